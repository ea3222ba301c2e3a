// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/clipmarks.h"

#include "library/backgroundjobs.h"
#include "library/librarymodel.h"
#include "library/shapeactions.h"
#include "media/convertedpcm.h"
#include "media/waveform.h"

#include <cmath>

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

ClipMarks::~ClipMarks()
{
    delete jobs;
    jobs = nullptr;
}

void ClipMarks::refresh()
{
    pending.stop();
    const int mine = ++round;
    ConversionCache *cache = ws.cache();
    const QString program = ws.generationMedia.converterProgram ? ws.generationMedia.converterProgram() : QString();
    QHash<QString, SoundShape> shapes = ws.soundShapes();
    for (auto it = shapes.begin(); it != shapes.end();)
        it = shapeactions::shapeable(it.key()) ? std::next(it) : shapes.erase(it);
    if (!cache || program.isEmpty() || shapes.isEmpty()) {
        model->setClipping({});
        return;
    }
    const Loudness meter = loudness;
    const auto stop = jobs->stopFlag();
    jobs->run<QHash<QString, double>>(
        [cache, program, shapes, meter, stop] {
            QHash<QString, double> clipping;
            for (auto it = shapes.begin(); it != shapes.end() && !*stop; ++it) {
                const std::optional<ConversionCache::Entry> entry = convertedpcm::find(*cache, program, it.key());
                waveform::Pcm pcm;
                if (!entry || !pcm.open(entry->path, entry->offset, entry->length))
                    continue;   // measured once it is converted
                const double trimmed = waveform::trimmedPeakDb(pcm.data(), pcm.count(), *it);
                const double lufs = meter && it->normalize == SoundShape::Normalize::Loudness
                                        ? meter(pcm.data(), pcm.count(), *it)
                                        : qQNaN();
                const double peak = waveform::resultPeakDb(trimmed, *it, lufs);
                if (!std::isnan(peak) && waveform::clips(peak))
                    clipping.insert(it.key(), peak);
            }
            return clipping;
        },
        [this, mine](QHash<QString, double> clipping) {
            if (mine == round)
                model->setClipping(clipping);
        });
}

void ClipMarks::waitIdle()
{
    if (pending.isActive())
        refresh();
    for (int i = 0; i < 3 && jobs->busy(); ++i)
        jobs->waitAll();
}
