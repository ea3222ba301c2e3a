// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/collect.h"

#include "content/datacopy.h"
#include "content/shapedsound.h"
#include "datafile/prcdbytes.h"
#include "content/filereference.h"
#include "media/batchconverter.h"
#include "media/convertererror.h"
#include "media/wavehead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace content {

namespace {

// Gathers every distinct sound and MIDI file that the kits and the MIDI library refer to, numbers
// each once, and prepares its data for writing. Files on disk are converted into the temporary
// directory, while entries already inside a loaded data file are located by offset and size.
// collectUserSounds and collectUserMidis each rebuild their info list through an EntryCollector,
// rewrite the pad references to the new numbers, then resolve every element; they show their own
// message and return false at the first failure or cancel. renderSound handles a single sound,
// either converting a file or extracting a stored entry as WAV. removeConvertedFiles deletes the
// temporary outputs afterwards.
void showError(Prompter *prompter, const QString &text)
{
    if (prompter)
        prompter->information(QCoreApplication::translate("MainWindow", "Error"), text, Prompter::Ok);
}

// Like showError, but with the converter's output as the expandable details part; nothing is shown
// without a prompter.
void showDetailedError(Prompter *prompter, const convertererror::Message &message)
{
    if (prompter)
        prompter->messageWithDetails(Prompter::Box::Information,
                                     QCoreApplication::translate("MainWindow", "Error"), message.text,
                                     message.details, Prompter::Ok);
}

// A null sink is skipped, so callers without a progress display pass nullptr.
void setProgress(ProgressSink *progress, int value)
{
    if (progress)
        progress->setValue(value);
}

// Only references into a data file count. The path part is appended once, so the list keeps
// first-seen order.
void addDataFilePath(const QString &ref, QStringList &list)
{
    if (ref.isEmpty() || !fileref::isDataFileRef(ref))
        return;
    const QString path = fileref::dataFilePath(ref);
    if (!findPrcdFile(path, list))
        list.append(path);
}

// The collected elements of one kind with a lookup by reference, so that
// every distinct file becomes exactly one entry.
class EntryCollector
{
public:
    // Clearing the list makes each element's index equal its position in the new table. The
    // collector holds a reference, so it must not outlive the vector.
    explicit EntryCollector(QVector<SOUND_LIST_INFO> &entries) : list(entries)
    {
        list.clear();
    }

    // Index of the element for ref, appended with the given name when new.
    int indexOf(const QString &name, const QString &ref)
    {
        // Lookup is by ref alone. Example: a.wav used first as "Kick" and later as "Kick2" yields
        // one element, index 0, named "Kick".
        const auto it = byRef.constFind(ref);
        if (it != byRef.constEnd())
            return it.value();
        SOUND_LIST_INFO info;
        info.name = name;
        info.sourceFile = ref;
        list.append(info);
        byRef.insert(ref, list.size() - 1);
        return list.size() - 1;
    }
    bool contains(const QString &ref) const { return byRef.contains(ref); }

private:
    QVector<SOUND_LIST_INFO> &list;
    QHash<QString, int> byRef;
};

// The 16-bit reference of one slot: a user element (index | 0x8000), or the
// built-in number, 0xFFFF when it is not one below builtinCount.
quint16 slotReference(EntryCollector &collector, const QString &name, const QString &ref,
                      quint32 builtinCount)
{
    // Example: the third distinct user file gets index 2 and the reference 0x8002. A built-in
    // number 50 with builtinCount 40 gives kNoRef.
    if (!fileref::isBuiltin(ref))
        return quint16(collector.indexOf(name, ref) | 0x8000);
    quint32 n = 0;
    if (!fileref::entryNumber(ref, &n) || n >= builtinCount)
        return prcd::kNoRef;
    return quint16(n);
}

void collectSoundSlots(EntryCollector &collector, QVector<soundKit> &kits, quint32 builtinCount)
{
    // Kits, then pads, then slot A before slot B, in that order, fix the entry numbers. A and B
    // share one collector, so one file on both slots is one element. An empty slot keeps its old
    // reference.
    for (soundKit &kit : kits) {
        for (PAD_SETTING &pad : kit.pad) {
            if (!pad.soundFileA.isEmpty())
                pad.soundRefA = slotReference(collector, pad.soundNameA, pad.soundFileA, builtinCount);
            if (!pad.soundFileB.isEmpty())
                pad.soundRefB = slotReference(collector, pad.soundNameB, pad.soundFileB, builtinCount);
        }
    }
}

void collectMidiSlots(EntryCollector &collector, QVector<soundKit> &kits, quint32 builtinCount)
{
    for (soundKit &kit : kits) {
        for (PAD_SETTING &pad : kit.pad) {
            // The same numbering for the single MIDI slot of each pad; empty slots keep their old
            // reference.
            if (!pad.midiFile.isEmpty())
                pad.midiRef = slotReference(collector, pad.midiName, pad.midiFile, builtinCount);
        }
    }
}

QString tempTarget(const QString &tempPath, const QString &prefix, int i)
{
    // Example: tempPath "/tmp/x", prefix "M" and i 7 give "/tmp/x/M00007" in native separators.
    // Five digits is only a minimum width.
    return QDir::toNativeSeparators(tempPath + QDir::separator() + prefix
                                    + QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
}

// Points a collected element at a user entry stored in a loaded data file.
// Returns 0, or 1 when the file is not loaded, 2 when the entry does not exist.
int resolveStoredEntry(SOUND_LIST_INFO &info, const QVector<READ_PRCD_FILE> &files, bool midi)
{
    // The element's sourceFile still holds the reference here; on success it is replaced by the
    // data file path.
    const QString path = fileref::dataFilePath(info.sourceFile);
    const READ_PRCD_FILE *file = findLoadedFile(files, path);
    if (!file)
        return 1;
    quint32 n = 0;
    if (!fileref::entryNumber(info.sourceFile, &n))
        return 2;
    // The user flag bit is dropped, so 0x8005 and 5 name the same entry.
    n &= 0x7FFF;
    const percussionpadfile &content = file->content;
    if (midi) {
        // Both the file's own count and the fixed table size bound n, so the entry array is never
        // read past either.
        if (n >= content.midiCount || n >= quint32(prcd::kMaxMidiEntries))
            return 2;
        const midiEntry &e = content.midiEntries()[n];
        info.dataSize = e.dataSize;
        // The offset is absolute: the section's offset from the file index plus the entry's offset
        // within it.
        info.sourceOffset = content.index[percussionpadfile::MIDI].offset + e.dataOffset;
    } else {
        if (n >= content.soundCount || n >= quint32(prcd::kMaxSoundEntries))
            return 2;
        const soundEntry &e = content.soundEntries()[n];
        info.dataSize = e.dataSize;
        info.sourceOffset = content.index[percussionpadfile::SOUN].offset + e.dataOffset;
    }
    info.sourceFile = path;
    return 0;
}

// Converted files go to the temporary directory; without one (it could not
// be created at start-up) nothing may be converted.
bool haveTempDirectory(const ContentContext &c, const QVector<SOUND_LIST_INFO> &entries)
{
    if (!c.tempPath.isEmpty())
        return true;
    // Without a temporary path, the list passes only if every element is a stored data-file entry.
    // The message is shown once, at the first element that needs converting.
    for (const SOUND_LIST_INFO &info : entries) {
        if (!fileref::isUserEntry(info.sourceFile)) {
            showError(c.prompter, QCoreApplication::translate("MainWindow", "Failed to create temporary directory!"));
            return false;
        }
    }
    return true;
}

} // namespace

QString midiErrorText(int code)
{
    // Codes 11 to 13 share one message. Any unlisted code falls to the general conversion error,
    // including the 10 that collectUserMidis uses when no writer is available.
    switch (code) {
    case 10: return QCoreApplication::translate("MainWindow", "Error opening MIDI file!");
    case 11:
    case 12:
    case 13: return QCoreApplication::translate("MainWindow", "MIDI format error!");
    case 20: return QCoreApplication::translate("MainWindow", "Error writing MIDI file!");
    default: return QCoreApplication::translate("MainWindow", "Error converting MIDI!");
    }
}

QString soundUsage(const QVector<soundKit> &presetKits, const QVector<soundKit> &userKits,
                   const QString &ref)
{
    // Preset kits are searched before user kits; only sound slots A and B are compared.
    for (const QVector<soundKit> *kits : {&presetKits, &userKits}) {
        for (const soundKit &kit : *kits) {
            for (int p = 0; p < prcd::kPadsPerKit; ++p) {
                const PAD_SETTING &pad = kit.pad[p];
                if (pad.soundFileA != ref && pad.soundFileB != ref)
                    continue;
                // The captions of the pad board: PAD1-9, EXT TRIG1-4, FOOT SW1-2.
                const QString label = p < 9 ? QStringLiteral("PAD%1").arg(p + 1)
                                      : p < 13 ? QStringLiteral("EXT TRIG%1").arg(p - 8)
                                               : QStringLiteral("FOOT SW%1").arg(p - 12);
                return QCoreApplication::translate("MainWindow", "Used in kit \"%1\" on %2").arg(kit.name, label);
            }
        }
    }
    return QString();
}

QStringList referencedDataFiles(const QVector<soundKit> &presetKits,
                                const QVector<soundKit> &userKits,
                                const QVector<strSoundOrMidiGroup> &midiLibrary)
{
    QStringList list;
    for (const QVector<soundKit> *kits : {&presetKits, &userKits}) {
        for (const soundKit &kit : *kits) {
            for (const PAD_SETTING &pad : kit.pad) {
                addDataFilePath(pad.soundFileA, list);
                addDataFilePath(pad.soundFileB, list);
            }
        }
    }
    for (const QVector<soundKit> *kits : {&presetKits, &userKits}) {
        for (const soundKit &kit : *kits) {
            for (const PAD_SETTING &pad : kit.pad)
                addDataFilePath(pad.midiFile, list);
        }
    }
    for (const strSoundOrMidiGroup &group : midiLibrary) {
        // Library names are trimmed, as in collectUserMidis, so stray spaces do not hide a
        // reference.
        for (const strSoundOrMidiItem &item : group.items)
            addDataFilePath(item.file.trimmed(), list);
    }
    return list;
}

bool findPrcdFile(const QString &path, const QStringList &list)
{
    // An exact, case-sensitive string match with no path normalisation, so two spellings of one
    // file count as two.
    return list.contains(path, Qt::CaseSensitive);
}

const READ_PRCD_FILE *findLoadedFile(const QVector<READ_PRCD_FILE> &files, const QString &path)
{
    // The returned pointer points into files and is valid only while that vector is left
    // unchanged.
    for (const READ_PRCD_FILE &file : files) {
        if (file.fileName == path)
            return &file;
    }
    return nullptr;
}

bool collectUserSounds(ContentContext &c, ProgressSink *progress)
{
    EntryCollector collector(c.userSoundInfo);
    const quint32 builtinCount = c.padFile.internalSoundCount;
    collectSoundSlots(collector, c.presetKits, builtinCount);
    // 9 and 11 mark the two kit scans; the conversion below fills 11 to 92.
    setProgress(progress, 9);
    collectSoundSlots(collector, c.userKits, builtinCount);
    setProgress(progress, 11);

    // A data file holds at most 1200 sound entries; refuse before converting anything.
    if (c.userSoundInfo.size() > prcd::kMaxSoundEntries) {
        showError(c.prompter, QCoreApplication::translate("MainWindow", "The number of sound file is exceeded 1200!"));
        return false;
    }
    if (!haveTempDirectory(c, c.userSoundInfo))
        return false;

    const int count = c.userSoundInfo.size();

    // Files on disk go through the batched, cached conversion first where
    // the converter program is known; what it leaves undone is converted
    // below one file at a time, in order, as before.
    QVector<ConvertedSound> converted;
    // The position of element i in the batch, or -1 for elements left out of it.
    QVector<int> convertedIndex(count, -1);
    // The filters of each shaped sound; normalising measures it first.
    QVector<QString> filters(count);
    const bool batched = c.media.converterProgram && count > 0;
    // Only elements that are files with a non-neutral shape get filters. Without a converter
    // program, the chain is built straight from the shape and its gain.
    for (int i = 0; i < count && !c.soundShapes.isEmpty(); ++i) {
        const QString ref = c.userSoundInfo.at(i).sourceFile;
        const auto shape = c.soundShapes.constFind(ref.trimmed());
        if (fileref::isUserEntry(ref) || shape == c.soundShapes.constEnd() || shape->isNeutral())
            continue;
        if (!batched) {
            filters[i] = soundshape::filterChain(*shape, shape->gainDb);
            continue;
        }
        if (!QFileInfo(ref).isFile())
            continue;   // the one-file conversion reports it
        if (c.cancelRequested())
            return false;
        QString why;
        // A failure caused by a cancel shows nothing; any other failure shows the file and the
        // reason.
        const auto options = shapedOptions(ref, *shape, {c.media.converterProgram(), c.cache, c.cancel}, &why);
        if (!options) {
            if (!c.cancelRequested())
                showError(c.prompter, ref + QStringLiteral(":\r\n") + why);
            return false;
        }
        // Only an option list opening with "-af" yields a filter string.
        if (options->size() > 1 && options->at(0) == QLatin1String("-af"))
            filters[i] = options->at(1);
    }
    if (batched) {
        QStringList sources, targets;
        QVector<QStringList> options;
        // Each target is named by the element's index, as the one-file fallback and
        // removeConvertedFiles expect.
        for (int i = 0; i < count; ++i) {
            if (fileref::isUserEntry(c.userSoundInfo.at(i).sourceFile))
                continue;
            convertedIndex[i] = sources.size();
            sources.append(c.userSoundInfo.at(i).sourceFile);
            targets.append(tempTarget(c.tempPath, QString(), i));
            options.append(batchconverter::conversionOptions(filters.at(i)));
        }
        SoundConversion how;
        how.options = options;
        how.program = c.media.converterProgram();
        how.cache = c.cache;
        how.limits = c.batches;
        how.cancel = c.cancel;
        how.maxSamples = kMaxSoundDataSize;
        // Stored entries count as done from the start. Example: count 10 with 4 stored gives done
        // 4; a report of 3 makes done 7, and progress becomes 11 + 567/10 = 67, computed in 64
        // bits.
        int done = count - sources.size();
        const auto soundsDone = [&](int n) {
            done += n;
            setProgress(progress, 11 + int(qint64(done) * 81 / count));
        };
        if (!convertSounds(sources, targets, how, converted, soundsDone))
            return false;
    }

    for (int i = 0; i < count; ++i) {
        if (c.cancelRequested())
            return false;
        SOUND_LIST_INFO &info = c.userSoundInfo[i];
        if (!fileref::isUserEntry(info.sourceFile)) {
            const int k = convertedIndex.at(i);
            // A batch result is used only when it is marked done; anything else is converted one
            // file at a time below.
            if (k >= 0 && converted.at(k).done) {
                info.sourceFile = converted.at(k).file;
                info.sourceOffset = converted.at(k).offset;
                info.dataSize = converted.at(k).size;
                info.check = converted.at(k).check;
                continue;
            }
            const QString target = tempTarget(c.tempPath, QString(), i);
            // Same target and filters as the batch, plus a line naming where the sound is used. A
            // result of 0 means a message was already shown.
            const quint32 size = renderSound(info.sourceFile, target, 0, c.prcdFileList, c.prompter,
                                             c.media, soundUsage(c.presetKits, c.userKits, info.sourceFile),
                                             c.cancel, filters.at(i));
            if (size == 0)
                return false;
            info.sourceFile = target;
            info.sourceOffset = 0;
            info.dataSize = size;
        } else {
            const int failure = resolveStoredEntry(info, c.prcdFileList, false);
            if (failure != 0) {
                // 1 means the data file is not loaded and 2 means the entry is missing, each with
                // its own code.
                showError(c.prompter, QCoreApplication::translate("MainWindow", "prcd file error!")
                                          + (failure == 1 ? QStringLiteral("\r\nError:0011")
                                                          : QStringLiteral("\r\nError:0012")));
                return false;
            }
        }
        if (!batched)
            setProgress(progress, ((i * 100 / count) * 81 / 100) + 11);
    }
    return true;
}

void removeConvertedFiles(const ContentContext &c)
{
    // With no temporary directory, nothing was converted there.
    if (c.tempPath.isEmpty())
        return;
    for (int i = 0; i < c.userSoundInfo.size(); ++i)
        QFile::remove(tempTarget(c.tempPath, QString(), i));
    // Merged twins leave the kept sounds' files under their first numbers.
    const QString tempDir = QFileInfo(c.tempPath).absoluteFilePath();
    // Stored entries point into data files outside the temporary directory, so they are kept.
    for (const SOUND_LIST_INFO &info : c.userSoundInfo) {
        if (QFileInfo(info.sourceFile).absolutePath() == tempDir)
            QFile::remove(info.sourceFile);
    }
    for (int i = 0; i < c.userMidiInfo.size(); ++i)
        QFile::remove(tempTarget(c.tempPath, QStringLiteral("M"), i));
}

bool collectUserMidis(ContentContext &c)
{
    EntryCollector collector(c.userMidiInfo);
    const quint32 builtinCount = c.padFile.internalMidiCount;
    collectMidiSlots(collector, c.presetKits, builtinCount);
    collectMidiSlots(collector, c.userKits, builtinCount);

    // Every user song of the library goes into the file, used by a pad or not;
    // a group of built-in songs is skipped whole.
    for (const strSoundOrMidiGroup &group : c.midiLibrary) {
        for (const strSoundOrMidiItem &item : group.items) {
            const QString ref = item.file.trimmed();
            // The break ends only this group at its first built-in item; user items before it are
            // already collected.
            if (fileref::isBuiltin(ref))
                break;
            // Songs already used by a pad keep their pad numbering.
            if (ref.isEmpty() || collector.contains(ref))
                continue;
            collector.indexOf(item.name.trimmed(), ref);
        }
    }

    if (c.userMidiInfo.size() > kMaxUserMidis) {
        showError(c.prompter, QCoreApplication::translate("MainWindow", "The number of MIDI file is exceeded 100!"));
        return false;
    }
    if (!haveTempDirectory(c, c.userMidiInfo))
        return false;

    for (int i = 0; i < c.userMidiInfo.size(); ++i) {
        if (c.cancelRequested())
            return false;
        SOUND_LIST_INFO &info = c.userMidiInfo[i];
        if (!fileref::isUserEntry(info.sourceFile)) {
            const QString target = tempTarget(c.tempPath, QStringLiteral("M"), i);
            // A file left by an earlier run must not pass for this conversion's output.
            QFile::remove(target);
            // With no single-track writer, the code 10 is used, which gives the open error.
            const int code = c.media.singleTrackMidi
                                 ? c.media.singleTrackMidi(info.sourceFile, target)
                                 : 10;
            if (code != 0) {
                showError(c.prompter,
                          info.sourceFile + QStringLiteral(":\r\n") + midiErrorText(code));
                return false;
            }
            const QFileInfo written(target);
            // An empty or missing output, or one too large for the 32-bit dataSize, ends the
            // collection.
            if (!written.isFile() || written.size() <= 0 || written.size() > 0xFFFFFFFFll)
                return false;
            info.sourceFile = target;
            info.sourceOffset = 0;
            info.dataSize = quint32(written.size());
        } else {
            const int failure = resolveStoredEntry(info, c.prcdFileList, true);
            if (failure != 0) {
                showError(c.prompter, QCoreApplication::translate("MainWindow", "prcd file error!")
                                          + (failure == 1 ? QStringLiteral("\r\nError:0021")
                                                          : QStringLiteral("\r\nError:0022")));
                return false;
            }
        }
        // Any case of ".mid" anywhere in the name counts. Example: "song.MID" stays, while "song"
        // becomes "song.mid". Stored entries are renamed too.
        if (!info.name.toLower().contains(QLatin1String(".mid")))
            info.name += QStringLiteral(".mid");
    }
    return true;
}

quint32 renderSound(const QString &source, const QString &target, quint8 wave,
                    const QVector<READ_PRCD_FILE> &files, Prompter *prompter,
                    const MediaTools &media, const QString &usage,
                    const std::atomic_bool *cancel, const QString &filters)
{
    // Files on disk are converted; otherwise source is a stored data-file entry.
    if (!fileref::isUserEntry(source)) {
        const QFileInfo info(source);
        if (!info.exists()) {
            showError(prompter, QCoreApplication::translate("MainWindow", "File not found:") + source);
            return 0;
        }
        // A directory, FIFO or device would block or never end in the converter.
        if (!info.isFile()) {
            showError(prompter, convertererror::describe(source + QLatin1Char(':'), QString(),
                                                         {convertererror::notRegularFileText(), usage},
                                                         QString()).text);
            return 0;
        }
        // A file left by an earlier run must not pass for this conversion's output.
        QFile::remove(target);
        // The run carries the cancel flag and the filters in, and carries back the end state and
        // the output.
        ConverterRun run;
        run.cancel = cancel;
        run.filters = filters;
        if (media.convertAudio)
            media.convertAudio(source, target, wave != 0, run);
        else
            run.end = ConverterRun::End::NotStarted;
        const QString &text = run.output;
        // A cancelled run says nothing: the caller reports the cancel.
        if (run.end == ConverterRun::End::Cancelled
            || (cancel && cancel->load() && run.end != ConverterRun::End::Finished)) {
            QFile::remove(target);
            return 0;
        }
        // A finished run that printed nothing is treated like a converter that could not start.
        if (run.end == ConverterRun::End::NotStarted
            || (run.end == ConverterRun::End::Finished && text.isEmpty())) {
            showError(prompter, QCoreApplication::translate("MainWindow", "Missing some files for the program!"));
            return 0;
        }
        if (run.end == ConverterRun::End::Crashed) {
            showDetailedError(prompter, convertererror::describe(
                                            source + QLatin1Char(':'), QString(),
                                            {convertererror::stoppedText(), convertererror::errorLines(text), usage},
                                            text));
            return 0;
        }
        const QFileInfo written(target);
        // Either the converter stopped at the limit or the written file exceeds 32 MiB.
        if (run.end == ConverterRun::End::OutputTooLarge || written.size() > qint64(kMaxSoundDataSize)) {
            QFile::remove(target);
            showError(prompter, source + QStringLiteral(":\r\n")
                                    + QCoreApplication::translate("MainWindow", "The valid data is greater than 32M bytes!")
                                    + (usage.isEmpty() ? QString() : QStringLiteral("\r\n") + usage));
            return 0;
        }
        // Filters applied, no failure reported, and an empty file: the shaped trim removed the
        // whole sound.
        if (!filters.isEmpty() && written.isFile() && written.size() == 0
            && !batchconverter::reportsFailure(text)) {
            QFile::remove(target);
            showError(prompter, source + QStringLiteral(":\r\n")
                                    + QCoreApplication::translate("MainWindow", "Nothing is left of the sound after its trim.")
                                    + (usage.isEmpty() ? QString() : QStringLiteral("\r\n") + usage));
            return 0;
        }
        if (batchconverter::reportsFailure(text) || !written.isFile() || written.size() <= 0) {
            QFile::remove(target);
            showDetailedError(prompter, convertererror::describe(
                                            QCoreApplication::translate("MainWindow", "Wrong data in file："), source,
                                            {convertererror::errorLines(text), usage}, text));
            return 0;
        }
        // The checks above bound the size by kMaxSoundDataSize, so it fits quint32.
        return quint32(written.size());
    }

    // A stored entry is only extracted as WAV; with wave 0 nothing is written and 0 is returned.
    if (wave == 0)
        return 0;
    const READ_PRCD_FILE *file = findLoadedFile(files, fileref::dataFilePath(source));
    quint32 n = 0;
    if (!file || !fileref::entryNumber(source, &n)) {
        showError(prompter, QCoreApplication::translate("MainWindow", "prcd file error!"));
        return 0;
    }
    n &= 0x7FFF;
    const percussionpadfile &content = file->content;
    // Only entries the file's table holds can be read.
    if (n >= content.soundCount || n >= quint32(prcd::kMaxSoundEntries)) {
        showError(prompter, QCoreApplication::translate("MainWindow", "prcd file error!"));
        return 0;
    }
    const soundEntry &entry = content.soundEntries()[n];

    QFile data(file->fileName);
    if (!data.open(QIODevice::ReadOnly)) {
        showError(prompter, QCoreApplication::translate("MainWindow", "Failed to read the file"));
        return 0;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        showError(prompter, withSystemReason(QCoreApplication::translate("MainWindow", "Failed to write the file"), out));
        return 0;
    }
    char header[wavehead::kHeaderSize];
    // The header uses default wave parameters and the entry's size; the raw bytes follow it from
    // their absolute offset.
    wavehead::getWaveHead(header, WAVE_PARA(), entry.dataSize);
    const quint64 offset = quint64(content.index[percussionpadfile::SOUN].offset) + entry.dataOffset;
    // Short-circuited: the copy is skipped if the header fails, and the flush is skipped if the
    // copy fails.
    const bool written = out.write(header, sizeof header) == qint64(sizeof header)
                         && copyRange(data, offset, entry.dataSize, out) && prcd::flushFully(out);
    // Picked from out's error state before closing. A write error gives the system reason;
    // otherwise reading the data file failed.
    const QString failure = out.error() != QFileDevice::NoError
                                ? withSystemReason(QCoreApplication::translate("MainWindow", "Failed to write the file"), out)
                                : QCoreApplication::translate("MainWindow", "Failed to read the file");
    out.close();
    if (!written) {
        // A partial output is deleted so it cannot be taken for a result.
        out.remove();
        showError(prompter, failure);
        return 0;
    }
    return entry.dataSize;
}

} // namespace content
