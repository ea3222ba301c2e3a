// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/generate.h"

#include "app/tempfiles.h"
#include "content/collect.h"
#include "content/datacopy.h"
#include "content/soundduplicates.h"
#include "datafile/prcdbytes.h"
#include "datafile/prcdread.h"
#include "library/latinname.h"
#include "kits/kitsetting.h"
#include "media/conversioncache.h"
#include "media/filestamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace content {

namespace {

void setProgress(GenerationProgress *progress, int value)
{
    if (progress)
        progress->setValue(value);
}

// Replaces `to` by `from` in one step where the system allows it, so that the
// chosen file is either the old or the complete new one.
bool moveIntoPlace(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    if (QFile::exists(to) && !QFile::remove(to))
        return false;
    return QFile::rename(from, to);
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData())
           == 0;
#endif
}

READ_PRCD_FILE *findLoadedFileForUpdate(QVector<READ_PRCD_FILE> &files, const QString &path)
{
    for (READ_PRCD_FILE &file : files) {
        if (file.fileName == path)
            return &file;
    }
    return nullptr;
}

// Size of the file fillFileChunk and calculateChunkSize describe, counted
// wide so that sizes past the 32-bit offsets of the format show.
quint64 describedFileSize(const percussionpadfile &f)
{
    quint64 size = 16 + 56 + quint64(f.paraSize) + f.inteSize;
    size += 79 + quint64(prcd::kKitRecordSize + 15 * prcd::kPadRecordSize)
                     * (f.presetKitCount + f.userKitCount);
    size += 16 + 32ull * f.midiCount;
    for (int i = 0; i < f.midiCount; ++i)
        size += f.midiEntries()[i].dataSize;
    size += 16 + 40ull * f.soundCount;
    for (int i = 0; i < f.soundCount; ++i)
        size += f.soundEntries()[i].dataSize;
    return size;
}

// collectUserMidis, remembering each song's single-track size by its
// input's bytes in the cache, so that the capacity line counts a song
// generated before exactly.
bool collectMidisRemembered(ContentContext &c)
{
    if (!c.cache || !c.media.singleTrackMidi)
        return collectUserMidis(c);
    const auto convert = c.media.singleTrackMidi;
    ConversionCache *cache = c.cache;
    c.media.singleTrackMidi = [convert, cache](const QString &in, const QString &out) {
        const QByteArray stamp = filestamp::ofPath(in);
        const QByteArray digest = cache->inputDigest(in);
        const int code = convert(in, out);
        // A song changed meanwhile may not be what was hashed.
        if (code == 0 && !digest.isEmpty() && filestamp::ofPath(in) == stamp)
            cache->rememberSongBytes(digest, QFileInfo(out).size());
        return code;
    };
    const bool ok = collectUserMidis(c);
    c.media.singleTrackMidi = convert;
    return ok;
}

// The samples' hash of a sound in the conversion cache is remembered by its
// entry: a warm rebuild then reads each sound once, to copy it.
std::function<QByteArray(const SampleRange &)> cachedSampleHashes(const ContentContext &c)
{
    ConversionCache *cache = c.cache;
    if (!cache)
        return {};
    const std::atomic_bool *cancel = c.cancel;
    return [cache, cancel](const SampleRange &r) {
        const bool whole = r.offset == 0;
        QByteArray hash = whole ? cache->knownSampleHash(r.file, qint64(r.size)) : QByteArray();
        if (hash.isEmpty()) {
            hash = sampleHash(r, cancel);
            if (whole)
                cache->rememberSampleHash(r.file, qint64(r.size), hash);
        }
        return hash;
    };
}

} // namespace

bool checkKitsForGeneration(const ContentContext &c)
{
    const auto refuse = [&](const QString &text) {
        if (c.prompter)
            c.prompter->information(QCoreApplication::translate("MainWindow", "Error"), text, Prompter::Ok);
        return false;
    };
    if (c.presetKits.isEmpty() && c.userKits.isEmpty())
        return refuse(QCoreApplication::translate("MainWindow", "No drum kit is set!"));
    // The kit table of a data file has room for 50 kits, preset and user together.
    if (c.userKits.size() > c.maxUserKits
        || c.presetKits.size() + c.userKits.size() > prcd::kMaxKits)
        return refuse(QCoreApplication::translate("MainWindow", "The number of drum kits has reached its maximum. Please delete some of user drum kits!"));
    return true;
}

void fillFileChunk(ContentContext &c)
{
    percussionpadfile &f = c.padFile;
    const int presetCount = qMin(c.presetKits.size(), prcd::kMaxKits);
    const int userCount = qMin(c.userKits.size(), prcd::kMaxKits - presetCount);
    f.presetKitCount = quint8(presetCount);
    f.userKitCount = quint8(userCount);
    // The records are written at their fixed sizes, whatever a preset source
    // file's header said; the header has to describe what is written.
    f.kitRecordSize = prcd::kKitRecordSize;
    f.padRecordSize = prcd::kPadRecordSize;
    f.tableBytes = prcd::kTableRows * prcd::kTableRowLength + prcd::kTailLength;
    f.tableRows = prcd::kTableRows;
    f.tableRowLength = prcd::kTableRowLength;
    f.tailLength = prcd::kTailLength;

    kitRecord *records = f.kits();
    const auto putKit = [&](const soundKit &kit, int r) {
        // Fresh records (padOffset 0), then the kit's own fields.
        kitRecord &rec = records[r];
        rec = kitRecord();
        padRecord *pads = f.padsOfKit(r);
        for (int p = 0; p < prcd::kPadsPerKit; ++p)
            pads[p] = padRecord();
        kitsetting::writeKitRecords(kit, &rec, pads);
    };
    for (int r = 0; r < presetCount; ++r)
        putKit(c.presetKits.at(r), r);
    for (int r = 0; r < userCount; ++r)
        putKit(c.userKits.at(r), presetCount + r);

    const int soundCount = qMin(c.userSoundInfo.size(), prcd::kMaxSoundEntries);
    f.soundCount = quint16(soundCount);
    f.soundChecks.assign(size_t(soundCount), nullptr);
    for (int i = 0; i < soundCount; ++i) {
        const SOUND_LIST_INFO &info = c.userSoundInfo.at(i);
        soundEntry &e = f.soundEntries()[i];
        e = soundEntry();
        percussionpadfile::str2CharArray(latinname::writtenName(info.name, latinname::Field::Sound), e.name,
                                         prcd::kEntryNameLen);
        e.sourceFile = info.sourceFile;
        e.sourceOffset = info.sourceOffset;
        e.dataSize = info.dataSize;
        f.soundChecks[size_t(i)] = info.check;
    }
    const int midiCount = qMin(c.userMidiInfo.size(), prcd::kMaxMidiEntries);
    f.midiCount = quint16(midiCount);
    for (int i = 0; i < midiCount; ++i) {
        const SOUND_LIST_INFO &info = c.userMidiInfo.at(i);
        midiEntry &e = f.midiEntries()[i];
        e = midiEntry();
        percussionpadfile::str2CharArray(latinname::writtenName(info.name, latinname::Field::Song), e.name,
                                         prcd::kEntryNameLen);
        e.sourceFile = info.sourceFile;
        e.sourceOffset = info.sourceOffset;
        e.dataSize = info.dataSize;
    }
}

QString temporaryOutputName(const QString &chosenPath)
{
    for (int n = 0; n < 1000000; ++n) {
        const QString candidate = tempfiles::partialOutputName(chosenPath, n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

namespace {

// One attempt. A conversion-cache entry found damaged while it is copied
// ends the attempt quietly with *sourceDamaged set; the entry is gone then,
// and the next attempt converts that sound again.
GenerationResult generateOnce(ContentContext &c, const QString &chosenPath, GenerationProgress *progress,
                              bool again, bool *sourceDamaged)
{
    GenerationResult result;
    result.chosenPath = chosenPath;
    Prompter *prompter = c.prompter;
    const auto information = [&](const QString &text) {
        if (prompter)
            prompter->information(QCoreApplication::translate("MainWindow", "Error"), text, Prompter::Ok);
    };
    const auto warning = [&](const QString &path, const QString &text) {
        if (prompter)
            prompter->warning(QCoreApplication::translate("MainWindow", "Error"), path + QStringLiteral(":") + text, Prompter::Yes);
    };

    if (!checkKitsForGeneration(c))
        return result;
    if (chosenPath.isEmpty()) {
        information(QCoreApplication::translate("MainWindow", "The output file is not set."));
        return result;
    }

    const bool hasPresetSource = !c.presetKitFile.trimmed().isEmpty();
    if (hasPresetSource) {
        QFile source(c.presetKitFile);
        if (!source.open(QIODevice::ReadOnly)) {
            warning(c.presetKitFile, QCoreApplication::translate("MainWindow", "Failed to open file!"));
            return result;
        }
    }

    // The new file is always written under a temporary name beside the chosen
    // one, so the chosen name never holds a partial file and an existing file
    // stays untouched until the new one is complete.
    const bool chosenExists = QFileInfo::exists(chosenPath);
    if (chosenExists && prompter && !again) {
        prompter->information(QCoreApplication::translate("MainWindow", "Tip"),
                              QCoreApplication::translate("MainWindow", "If you want to view the file information,import the file after generating."),
                              Prompter::Ok);
    }
    // What a killed earlier run left beside this output goes first.
    tempfiles::removeStalePartials(chosenPath);
    const QString tempName = temporaryOutputName(chosenPath);
    const QString shownOutput = chosenExists ? tempName : chosenPath;

    QFile out(tempName);
    bool outputCreated = false;
    const auto stop = [&]() {
        if (out.isOpen())
            out.close();
        if (outputCreated)
            QFile::remove(tempName);
        if (progress)
            progress->close();
        return result;
    };
    const auto stopCancelled = [&]() {
        stop();
        removeConvertedFiles(c);
        result.cancelled = true;
        return result;
    };
    const auto stopWithWarning = [&](const QString &path, const QString &text) {
        stop();
        warning(path, text);
        return result;
    };
    const auto stopWithInformation = [&](const QString &text) {
        stop();
        information(text);
        return result;
    };

    if (progress && !again)
        progress->open();
    setProgress(progress, 1);

    // Re-read every data file the content comes from, so that the offsets of
    // their entries are those of the files as they are now.
    result.sourcePaths = referencedDataFiles(c.presetKits, c.userKits, c.midiLibrary);
    for (const QString &path : result.sourcePaths) {
        READ_PRCD_FILE *loaded = findLoadedFileForUpdate(c.prcdFileList, path);
        if (!loaded)
            return stopWithWarning(path, QCoreApplication::translate("MainWindow", "Failed to open file!"));
        loaded->content.setPadTable(c.padTable);
        const prcdread::Outcome read = prcdread::read(loaded->fileName, loaded->content,
                                                      prcdread::Chunks::All);
        if (!read.ok())
            return stopWithWarning(loaded->fileName, prcdread::problemText(read.problem));
    }

    setProgress(progress, 5);
    c.padFile.initFileChunk();
    c.padFile.setKitTable(c.kitTable);
    c.padFile.setPadTable(c.padTable);

    // The preset source file gives the PARA and INTE chunks, the built-in
    // name counts and the SKIT header tables; it may have changed since the
    // import, so a file that no longer reads stops the run.
    if (hasPresetSource) {
        // Read whole, so that a source whose entries run past its end is
        // refused here as everywhere else.
        const prcdread::Outcome read = prcdread::read(c.presetKitFile, c.padFile,
                                                      prcdread::Chunks::All);
        if (!read.ok())
            return stopWithWarning(c.presetKitFile, prcdread::problemText(read.problem));
        c.padFile.setKitTable(c.kitTable);
    }

    setProgress(progress, 8);
    if (c.cancelRequested())
        return stopCancelled();
    if (!collectUserSounds(c, progress)) {
        if (c.cancelRequested())
            return stopCancelled();
        return stopWithInformation(QCoreApplication::translate("MainWindow", "Failed to get sound list!"));
    }
    // Sounds of the same samples are written once.
    if (!mergeDuplicateSounds(c, cachedSampleHashes(c)))
        return stopCancelled();
    setProgress(progress, 92);
    if (!collectMidisRemembered(c)) {
        if (c.cancelRequested())
            return stopCancelled();
        return stopWithInformation(QCoreApplication::translate("MainWindow", "Failed to get MIDI list!"));
    }

    setProgress(progress, 95);
    fillFileChunk(c);
    c.padFile.calculateChunkSize();
    // Every offset in the file is 32 bits wide.
    if (describedFileSize(c.padFile) > 0xFFFFFFFFull)
        return stopWithInformation(QCoreApplication::translate("MainWindow", "The sound and MIDI data exceed the size of a data file!"));

    setProgress(progress, 96);
    if (c.cancelRequested())
        return stopCancelled();
    if (tempName.isEmpty() || !out.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        return stopWithWarning(shownOutput, QCoreApplication::translate("MainWindow", "Failed to open file!"));
    outputCreated = true;

    // Each chunk has to end exactly where the index says the next one starts;
    // anything else (a failed write, a shorter copy) is a broken file.
    const percussionpadfile &f = c.padFile;
    const auto at = [&](quint64 offset) { return quint64(out.pos()) == offset; };
    bool headerWritten = c.padFile.writeIdentityChunk(out) && at(16);
    headerWritten = headerWritten && c.padFile.writeIndexChunk(out) && at(f.index[percussionpadfile::PARA].offset);
    setProgress(progress, 97);
    headerWritten = headerWritten && c.padFile.writeParaChunk(c.presetKitFile, out)
                    && at(f.index[percussionpadfile::INTE].offset);
    headerWritten = headerWritten && c.padFile.writeInternalChunk(c.presetKitFile, out)
                    && at(f.index[percussionpadfile::SKIT].offset);
    headerWritten = headerWritten && c.padFile.writeSkitChunk(out)
                    && c.padFile.writeSkitChunkKit(out) && c.padFile.writeSkitChunkPad(out)
                    && at(f.index[percussionpadfile::MIDI].offset);
    if (!headerWritten)
        return stopWithWarning(shownOutput, withSystemReason(QCoreApplication::translate("MainWindow", "Failed to write the file"), out));
    setProgress(progress, 98);
    if (!c.padFile.writeMidiChunk(out) || !at(f.index[percussionpadfile::SOUN].offset))
        return stopWithInformation(withSystemReason(QCoreApplication::translate("MainWindow", "Failed to write MIDI data!"), out));
    setProgress(progress, 99);
    if (c.cancelRequested())
        return stopCancelled();
    if (!c.padFile.writeSoundChunk(out)
        || !at(quint64(f.index[percussionpadfile::SOUN].offset) + f.soundSize)) {
        if (c.padFile.damagedSound >= 0 && !again) {
            // The progress stays open for the next attempt.
            *sourceDamaged = true;
            out.close();
            QFile::remove(tempName);
            return result;
        }
        return stopWithInformation(withSystemReason(QCoreApplication::translate("MainWindow", "Failed to write sound data!"), out));
    }
    if (!prcd::flushFully(out) || !c.padFile.writeChecksum(out) || !prcd::flushFully(out))
        return stopWithWarning(shownOutput, withSystemReason(QCoreApplication::translate("MainWindow", "Failed to write the file"), out));
    out.close();
    if (out.error() != QFileDevice::NoError)
        return stopWithWarning(shownOutput, withSystemReason(QCoreApplication::translate("MainWindow", "Failed to write the file"), out));

    if (c.cancelRequested())
        return stopCancelled();
    if (!moveIntoPlace(tempName, chosenPath))
        return stopWithWarning(chosenPath, QCoreApplication::translate("MainWindow", "Failed to write the file"));
    outputCreated = false;

    result.ok = true;
    result.replacedExisting = chosenExists;
    return result;
}

} // namespace

GenerationResult generateDataFile(ContentContext &c, const QString &chosenPath,
                                  GenerationProgress *progress)
{
    bool sourceDamaged = false;
    GenerationResult result = generateOnce(c, chosenPath, progress, false, &sourceDamaged);
    if (sourceDamaged)
        result = generateOnce(c, chosenPath, progress, true, &sourceDamaged);
    return result;
}

void reportGenerated(Prompter *prompter, GenerationProgress *progress, const QString &path)
{
    if (progress) {
        progress->setValue(100);
        progress->close();
    }
    if (prompter) {
        prompter->information(QCoreApplication::translate("MainWindow", "Done"), QCoreApplication::translate("MainWindow", "The file has been generated:") + QStringLiteral("\r\n")
                                              + QCoreApplication::translate("MainWindow", "File location:") + QStringLiteral("\r\n") + path,
                              Prompter::Ok);
    }
}

} // namespace content
