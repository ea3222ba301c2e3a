// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/auditionsource.h"

#include "content/collect.h"
#include "content/filereference.h"
#include "content/soundconversion.h"
#include "datafile/percussionpadfile.h"
#include "datafile/prcdread.h"
#include "media/audioconverter.h"
#include "media/batchconverter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <memory>

namespace audition {

namespace {

// A result with null samples and the given text. An empty text is what loadSound() gives for a
// blank reference.
LoadedSound failed(const QString &why)
{
    LoadedSound s;
    s.error = why;
    return s;
}

// Takes the path and the entry number from the reference and reads only the entries chunk. The
// entry's samples then start at the SOUN chunk's offset plus the entry's own data offset.
LoadedSound fromDataFile(const QString &ref)
{
    const QString path = fileref::dataFilePath(ref);
    quint32 n = 0;
    if (!fileref::entryNumber(ref, &n))
        return failed(QCoreApplication::translate("MainWindow", "prcd file error!"));
    // The top bit of the number is dropped before it is used as an index, so 0x8003 and 3 name the
    // same entry.
    n &= 0x7FFF;
    auto content = std::make_unique<percussionpadfile>();
    const prcdread::Outcome read = prcdread::read(path, *content, prcdread::Chunks::Entries);
    // A file that cannot be opened is reported with the same text as a file that is not a data
    // file.
    if (!read.ok())
        return failed(prcdread::problemText(read.problem == prcdread::Problem::CannotOpen
                                                ? prcdread::Problem::NotDataFile
                                                : read.problem));
    // The index is checked against both the count the file claims and the fixed table size, so it
    // stays inside soundEntries().
    if (n >= content->soundCount || n >= quint32(prcd::kMaxSoundEntries))
        return failed(QCoreApplication::translate("MainWindow", "prcd file error!"));
    const soundEntry &e = content->soundEntries()[n];
    // The sum is taken in 64 bits, so a large chunk offset plus a data offset does not wrap.
    const quint64 offset = quint64(content->index[percussionpadfile::SOUN].offset) + e.dataOffset;
    LoadedSound s;
    s.pcm = readSamples(path, qint64(offset), qint64(e.dataSize));
    if (!s.pcm)
        s.error = QCoreApplication::translate("MainWindow", "Failed to read the file");
    return s;
}

// There are two attempts. The batch conversion, which may answer from the cache, comes first; a
// one-file audioconverter run comes only when the batch gives no finished result.
LoadedSound fromFile(const QString &file, ConversionCache *cache, const QString &converter,
                     const QString &scratchDir)
{
    const QFileInfo info(file);
    if (!info.exists())
        return failed(QCoreApplication::translate("MainWindow", "File not found:") + file);
    // The temporary file only reserves a unique name. It is closed at once so the converter can
    // write there, and the QTemporaryFile object still removes it when it goes out of scope.
    QTemporaryFile scratch(scratchDir + QStringLiteral("/audition-XXXXXX.pcm"));
    if (!scratch.open())
        return failed(QCoreApplication::translate("MainWindow", "Failed to create temporary directory!"));
    const QString target = scratch.fileName();
    scratch.close();

    content::SoundConversion how;
    how.program = converter;
    how.cache = cache;
    how.limits.parallel = 1;
    how.maxSamples = content::kMaxSoundDataSize;
    QVector<content::ConvertedSound> results;
    content::convertSounds({file}, {target}, how, results, {});
    // The result names its own file, offset and size, which may lie in the cache rather than in
    // target, so the samples are read from where it points.
    if (!results.isEmpty() && results.at(0).done) {
        const content::ConvertedSound &r = results.at(0);
        LoadedSound s;
        s.pcm = readSamples(r.file, r.offset, r.size);
        if (!s.pcm)
            s.error = QCoreApplication::translate("MainWindow", "Failed to read the file");
        return s;
    }
    // What the batch could not convert goes through the one-file
    // conversion, whose converter text says why.
    QString error;
    audioconverter converter1;
    converter1.setOutputLimit(qint64(content::kMaxSoundDataSize));
    QFile::remove(target);
    converter1.audioConverterRun(file, target, error);
    LoadedSound s;
    // A finished run is not enough. The converter can exit normally while its text reports a
    // failure, and then no samples are read.
    if (converter1.lastEnd() == ConverterRun::End::Finished && !batchconverter::reportsFailure(error))
        s.pcm = readSamples(target, 0, QFileInfo(target).size());
    QFile::remove(target);
    // When the converter's text gives no line at all, a general message stands in for the reason.
    if (!s.pcm) {
        const QString reason = batchconverter::shortReason(error);
        s.error = reason.isEmpty() ? QCoreApplication::translate("MainWindow", "Missing some files for the program!") : reason;
    }
    return s;
}

} // namespace

// Rejects sizes under one frame, negative offsets and ranges past the end of the file, and caps
// the size at kMaxSoundDataSize. For example, size 7 gives 3 frames read as 6 bytes, and the odd
// byte is left out.
PcmPtr readSamples(const QString &path, qint64 offset, qint64 size)
{
    QFile f(path);
    if (size < 2 || offset < 0 || !f.open(QIODevice::ReadOnly) || offset + size > f.size()
        || !f.seek(offset))
        return nullptr;
    const int frames = int(qMin<qint64>(size, content::kMaxSoundDataSize) / 2);
    auto pcm = std::make_shared<PcmSamples>(frames);
    const qint64 bytes = qint64(frames) * 2;
    if (f.read(reinterpret_cast<char *>(pcm->data()), bytes) != bytes)
        return nullptr;
    // The file holds little-endian samples; they are turned into host order in place.
    for (qint16 &s : *pcm)
        s = qFromLittleEndian(s);
    return pcm;
}

// The order matters: a blank reference, then a built-in sound, then an entry of a data file;
// anything else is taken as a file path.
LoadedSound loadSound(const QString &ref, ConversionCache *cache, const QString &converter,
                      const QString &scratchDir)
{
    if (ref.trimmed().isEmpty())
        return failed(QString());
    if (fileref::isBuiltin(ref))
        return failed(QCoreApplication::translate("MainWindow", "Play preset sound is not supported!"));
    if (fileref::isUserEntry(ref))
        return fromDataFile(ref);
    return fromFile(ref, cache, converter, scratchDir);
}

} // namespace audition
