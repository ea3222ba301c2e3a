// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/fingerprintkeeper.h"

#include "app/workspace.h"
#include "delivery/missingfiles.h"
#include "library/librarynaming.h"

#include <QSet>
#include <QThread>
#include <QTimer>

namespace {

// Collects each distinct file named by the pads of both kit lists and by the entries of both
// library lists. Empty names and those libraryname::isDataFileReference accepts are left out. The
// result is sorted, so every run hashes in the same order.
QStringList referencedFiles(const Workspace &ws)
{
    QSet<QString> files;
    const auto add = [&](const QString &file) {
        if (!file.isEmpty() && !libraryname::isDataFileReference(file))
            files.insert(file);
    };
    for (const QVector<soundKit> *kits : {&ws.presetKits(), &ws.userKits()})
        for (const soundKit &kit : *kits)
            for (const PAD_SETTING &pad : kit.pad) {
                add(pad.soundFileA);
                add(pad.soundFileB);
                add(pad.midiFile);
            }
    // false, then true: the sound list, then the MIDI list.
    for (bool midi : {false, true})
        for (const soundfilexml::strSoundGroup &group : ws.libraryList(midi))
            for (const soundfilexml::strSoundItem &item : group.items)
                add(item.file);
    QStringList out(files.begin(), files.end());
    out.sort();
    return out;
}

} // namespace

// Each edit of kits or lists restarts the five-second single-shot timer, so fingerprints are taken
// once edits pause that long. The start at the end schedules a first run.
FingerprintKeeper::FingerprintKeeper(Workspace &workspace, const QString &directory, QObject *parent)
    : QObject(parent), ws(workspace), dataDir(directory), delay(new QTimer(this))
{
    delay->setSingleShot(true);
    delay->setInterval(5000);
    connect(delay, &QTimer::timeout, this, &FingerprintKeeper::rememberNow);
    connect(&ws, &Workspace::edited, this, [this](Workspace::Parts parts) {
        if (parts & (Workspace::Part::Kit | Workspace::Part::KitList | Workspace::Part::SoundLibrary
                     | Workspace::Part::MidiLibrary))
            delay->start();
    });
    delay->start();
}

// The worker has no cancel flag, so destruction waits until its hashing ends.
FingerprintKeeper::~FingerprintKeeper()
{
    if (worker) {
        worker->wait();
        delete worker;
    }
}

void FingerprintKeeper::rememberNow()
{
    // While a run is busy, any number of calls collapse into the single rerun that the finished
    // handler starts.
    if (worker) {
        again = true;
        return;
    }
    const QStringList files = referencedFiles(ws);
    const QString directory = dataDir;
    // Files and directory are copied into the thread, so the worker never reads the workspace. The
    // store is loaded and saved on that thread.
    worker = QThread::create([files, directory] {
        missingfiles::FingerprintStore store(directory);
        store.remember(files);
    });
    connect(worker, &QThread::finished, this, [this] {
        // finished arrives in this object's thread; wait() ensures the thread has fully ended
        // before it is deleted.
        worker->wait();
        delete worker;
        worker = nullptr;
        // Files named while this run worked are taken at once.
        if (again) {
            again = false;
            rememberNow();
        }
    });
    worker->start(QThread::LowestPriority);
}
