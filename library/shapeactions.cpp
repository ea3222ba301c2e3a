// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/shapeactions.h"

#include "kits/padassign.h"
#include "library/librarynaming.h"

namespace shapeactions {

// Surrounding whitespace is ignored, so a blank reference is not shapeable.
bool shapeable(const QString &file)
{
    const QString f = file.trimmed();
    return !f.isEmpty() && !libraryname::isPresetReference(f) && !libraryname::isDataFileReference(f);
}

QStringList kitSoundFiles(const soundKit &kit)
{
    QStringList files;
    // Files are taken in the order pad 0 A, pad 0 B, pad 1 A, and so on. Only the first occurrence
    // of a file is kept.
    for (int p = 0; p < padassign::kPadCount; ++p) {
        for (const QString &f : {kit.pad[p].soundFileA.trimmed(), kit.pad[p].soundFileB.trimmed()}) {
            if (shapeable(f) && !files.contains(f))
                files.append(f);
        }
    }
    return files;
}

QStringList allKitSoundFiles(const Workspace &ws)
{
    QStringList files;
    // Preset kits come before user kits, and a file shared between kits is listed once.
    for (const QVector<soundKit> *kits : {&ws.presetKits(), &ws.userKits()}) {
        for (const soundKit &kit : *kits) {
            for (const QString &f : kitSoundFiles(kit)) {
                if (!files.contains(f))
                    files.append(f);
            }
        }
    }
    return files;
}

QStringList inLibrary(const Workspace &ws, const QStringList &files)
{
    QStringList out;
    for (const QString &f : files) {
        // The trimmed name is both looked up and returned, so " a.wav" and "a.wav" give one entry.
        if (shapeable(f) && ws.findEntry(false, f.trimmed()).first >= 0 && !out.contains(f.trimmed()))
            out.append(f.trimmed());
    }
    return out;
}

QHash<QString, SoundShape> normalised(const Workspace &ws, const QStringList &files,
                                      SoundShape::Normalize mode, double targetDb)
{
    QHash<QString, SoundShape> out;
    for (const QString &f : inLibrary(ws, files)) {
        SoundShape s = ws.soundShape(f);
        s.normalize = mode;
        // With mode None the target is stored as 0, whatever value was passed.
        s.targetDb = mode == SoundShape::Normalize::None ? 0.0 : targetDb;
        out.insert(f, s);
    }
    return out;
}

bool applyShapes(Workspace &ws, const QHash<QString, SoundShape> &shapes, const QString &name)
{
    bool changed = false;
    // The || stops comparing at the first difference. If every shape equals the current one, no
    // edit is made.
    for (auto it = shapes.begin(); it != shapes.end(); ++it)
        changed = changed || ws.soundShape(it.key()) != it.value();
    if (!changed)
        return false;
    // The Edit object is held while setSoundShapes runs, under the given name. Every shape passed
    // is set, including unchanged ones.
    const Workspace::Edit edit(ws, name);
    ws.setSoundShapes(shapes);
    return true;
}

QHash<QString, AudibleSound> audibleParts(const ConversionCache &cache, const QString &program,
                                          const QStringList &files, QStringList *missing,
                                          const std::atomic_bool *stop)
{
    QHash<QString, AudibleSound> out;
    for (const QString &f : files) {
        // stop is checked once per file. Files after the stop are in neither out nor missing.
        if (stop && *stop)
            break;
        const std::optional<ConversionCache::Entry> entry = convertedpcm::find(cache, program, f);
        waveform::Pcm pcm;
        // A file with no cache entry and a file whose PCM cannot be opened both end up in missing.
        if (!entry || !pcm.open(entry->path, entry->offset, entry->length)) {
            if (missing)
                missing->append(f);
            continue;
        }
        // The count is kept with the audible part for trimmedToAudible.
        out.insert(f, {waveform::audiblePart(pcm.data(), pcm.count()), pcm.count()});
    }
    return out;
}

QHash<QString, SoundShape> trimmedToAudible(const Workspace &ws, const QHash<QString, AudibleSound> &parts)
{
    QHash<QString, SoundShape> out;
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        // Files where no audible part was found get no new shape and keep their current one.
        if (it->audible.found)
            out.insert(it.key(), waveform::trimmedToAudible(ws.soundShape(it.key()), it->audible, it->count));
    }
    return out;
}

SoundLevel resultLevel(const SoundLevel &unlevelled, const SoundShape &shape)
{
    // Both levels move by the same gain. For example, if volumeDb gives +5 for a -6 dBFS peak, the
    // result is a -1 dBFS peak and a loudness 5 dB higher.
    const double measured = shape.normalize == SoundShape::Normalize::Loudness ? unlevelled.lufs : unlevelled.peakDb;
    const double volume = soundshape::volumeDb(shape, measured);
    return {unlevelled.peakDb + volume, unlevelled.lufs + volume};
}

} // namespace shapeactions
