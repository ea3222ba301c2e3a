// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/clipmarks.h"

#include "library/backgroundjobs.h"
#include "library/librarymodel.h"
#include "library/shapeactions.h"
#include "content/shapedsound.h"
#include "media/waveform.h"

#include <cmath>

// Every trigger restarts the 150 ms single-shot timer, so a burst of changes leads to one refresh
// after the last change. MIDI library changes are ignored because only sounds are measured. The
// final start schedules one measuring after construction.
ClipMarks::ClipMarks(Workspace &workspace, LibraryModel *libraryModel, QObject *parent)
    : QObject(parent), ws(workspace), model(libraryModel), jobs(new BackgroundJobs(this))
{
    pending.setSingleShot(true);
    pending.setInterval(150);
    connect(&pending, &QTimer::timeout, this, &ClipMarks::refresh);
    auto later = [this] { pending.start(); };
    connect(&ws, &Workspace::soundShapeChanged, this, later);
    connect(&ws, &Workspace::soundConverted, this, later);
    connect(&ws, &Workspace::libraryChanged, this, [later](bool midi) {
        if (!midi)
            later();
    });
    pending.start();
}

// Deleting jobs sets the stop flag and waits for its threads, so no result is delivered to this
// ClipMarks after it is gone.
ClipMarks::~ClipMarks()
{
    delete jobs;
    jobs = nullptr;
}

void ClipMarks::refresh()
{
    pending.stop();
    // One measuring at a time; changes meanwhile are measured after it.
    if (running) {
        again = true;
        return;
    }
    // Each measuring takes a new round number. Its result is applied only while that number is
    // still the latest.
    const int mine = ++round;
    ConversionCache *cache = ws.cache();
    const QString program = ws.generationMedia.converterProgram ? ws.generationMedia.converterProgram() : QString();
    QHash<QString, SoundShape> shapes = ws.soundShapes();
    // Keeps only the shapes that shapeactions treats as shapeable; erase returns the next
    // iterator.
    for (auto it = shapes.begin(); it != shapes.end();)
        it = shapeactions::shapeable(it.key()) ? std::next(it) : shapes.erase(it);
    // Without a cache, a converter program or any shapes, nothing can be measured, so every
    // clipping mark is cleared.
    if (!cache || program.isEmpty() || shapes.isEmpty()) {
        model->setClipping({});
        return;
    }
    const auto stop = jobs->stopFlag();
    running = true;
    jobs->run<QHash<QString, double>>(
        [cache, program, shapes, stop] {
            QHash<QString, double> clipping;
            for (auto it = shapes.begin(); it != shapes.end() && !*stop; ++it) {
                // Measured through the converter (kept in the cache), so the
                // mark says what the data file will hold.
                const std::optional<SoundLevel> level =
                    content::unlevelledLevel(it.key(), *it, {program, cache, stop.get()});
                if (!level)
                    continue;   // unreadable: the library marks it otherwise
                const double peak = shapeactions::resultLevel(*level, *it).peakDb;
                // Only finite peaks that waveform::clips flags are kept, keyed by the shape's key
                // with the peak in dB.
                if (std::isfinite(peak) && waveform::clips(peak))
                    clipping.insert(it.key(), peak);
            }
            return clipping;
        },
        [this, mine](QHash<QString, double> clipping) {
            running = false;
            if (mine == round)
                model->setClipping(clipping);
            // However many refreshes were asked for during the run, exactly one follow-up
            // measuring starts.
            if (again) {
                again = false;
                refresh();
            }
        });
}

void ClipMarks::waitIdle()
{
    if (pending.isActive())
        refresh();
    // At most three rounds, because a delivered result can start a follow-up measuring that the
    // next round waits for.
    for (int i = 0; i < 3 && jobs->busy(); ++i)
        jobs->waitAll();
}
