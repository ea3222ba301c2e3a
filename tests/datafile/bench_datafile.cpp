// SPDX-License-Identifier: GPL-3.0-or-later
// Generation speed of a large data file: writes a file of about 1 GiB from
// sound entries whose data lies in other files, stores its checksum, and
// prints the time next to a plain copy of the same bytes made in the same run.
//
// usage: bench_datafile [directory] [MiB] [rounds]   (defaults: the temp dir, 1024, 3)
// All files are created in a fresh subdirectory and removed at the end.

#include "datafile/percussionpadfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {
constexpr qint64 kSourceBytes = 32 << 20; // the collection's limit per sound
constexpr qint64 kHeaderBytes = 44;       // data behind a WAV-like header
// One MiB, the buffer size used for both writing the sources and copying them.
constexpr qint64 kBlock = 1 << 20;

// Each source is a header-sized prefix followed by kSourceBytes of xorshift output; the content
// depends only on the seed, so every run gets the same sources.
bool makeSource(const QString &path, quint32 seed)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(kBlock, Qt::Uninitialized);
    // For seed 0 this gives 1 rather than 0, a state xorshift could never leave.
    quint32 x = seed * 2654435761u + 1;
    for (qint64 done = 0; done < kHeaderBytes + kSourceBytes; done += block.size()) {
        quint32 *w = reinterpret_cast<quint32 *>(block.data());
        for (int i = 0; i < block.size() / 4; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            w[i] = x;
        }
        // The total is 44 + 32 MiB, so after 32 full blocks done is 32 MiB and the last write is
        // only the remaining 44 bytes.
        const qint64 n = qMin<qint64>(block.size(), kHeaderBytes + kSourceBytes - done);
        if (f.write(block.constData(), n) != n)
            return false;
    }
    return true;
}

// The baseline: the same data bytes copied into one file, block by block.
bool plainCopy(const QStringList &sources, const QString &target)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block(kBlock, Qt::Uninitialized);
    for (const QString &s : sources) {
        QFile in(s);
        // Each read starts past the header and takes exactly kSourceBytes from each source, the
        // same data range that generate gives to its entries.
        if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !in.seek(kHeaderBytes))
            return false;
        for (qint64 left = kSourceBytes; left > 0;) {
            const qint64 n = in.read(block.data(), qMin<qint64>(left, block.size()));
            // n <= 0 covers both a read error and a source that ends early, and either one fails
            // the copy.
            if (n <= 0 || out.write(block.constData(), n) != n)
                return false;
            left -= n;
        }
    }
    // flush only hands Qt's buffer to the operating system, which matches generate, where only
    // close falls inside the timing.
    return out.flush();
}

// All times are in seconds; same is true only when the checksum read back from the file equals the
// one that was written.
struct GenerationTimes {
    double total = 0, sounds = 0, checksum = 0, reread = 0;
    bool same = false;
};

bool generate(const QStringList &sources, const QString &target, GenerationTimes *t)
{
    std::unique_ptr<percussionpadfile> pf(new percussionpadfile);
    std::unique_ptr<padTableType[]> pads(new padTableType[1]);
    pf->initFileChunk();
    pf->setPadTable(&pads[0]);
    // Each entry points past its source's header and covers kSourceBytes, the same bytes that
    // plainCopy reads.
    for (int i = 0; i < sources.size(); ++i) {
        soundEntry &e = pf->soundEntries()[i];
        percussionpadfile::str2CharArray(QStringLiteral("Sound %1").arg(i), e.name, 20);
        e.sourceFile = sources[i];
        e.sourceOffset = kHeaderBytes;
        e.dataSize = quint32(kSourceBytes);
    }
    // soundCount is set only after the entries are filled.
    pf->soundCount = quint16(sources.size());

    // The total includes calculateChunkSize, every chunk write and the close, but not the
    // read-back.
    QElapsedTimer all;
    all.start();
    pf->calculateChunkSize();
    QFile out(target);
    if (!out.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    // The same order as the fixtures' full write sequence, with an empty preset path; only the
    // sound data and the checksum get separate timings.
    if (!pf->writeIdentityChunk(out) || !pf->writeIndexChunk(out) || !pf->writeParaChunk({}, out)
        || !pf->writeInternalChunk({}, out) || !pf->writeSkitChunk(out)
        || !pf->writeSkitChunkKit(out) || !pf->writeSkitChunkPad(out) || !pf->writeMidiChunk(out))
        return false;
    QElapsedTimer step;
    step.start();
    if (!pf->writeSoundChunk(out))
        return false;
    t->sounds = step.nsecsElapsed() / 1e9;
    step.restart();
    if (!pf->writeChecksum(out))
        return false;
    t->checksum = step.nsecsElapsed() / 1e9;
    // Closed before the total is taken, so flushing to the operating system counts as part of
    // generation.
    out.close();
    t->total = all.nsecsElapsed() / 1e9;

    // For comparison: the same checksum computed by reading the file back.
    QFile check(target);
    if (!check.open(QIODevice::ReadOnly))
        return false;
    step.restart();
    bool ok = false;
    // The file is read back from disk as a separate check on the checksum that writeChecksum
    // stored.
    const quint32 reread = percussionpadfile::computeChecksum(check, &ok);
    t->reread = step.nsecsElapsed() / 1e9;
    t->same = ok && reread == pf->checksum;
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString base = args.size() > 1 ? args[1] : QDir::tempPath();
    const int mib = args.size() > 2 ? args[2].toInt() : 1024;
    // One source per 32 MiB, at least one: 1024 gives 32 sources, while 10, or text that toInt
    // reads as 0, gives 1.
    const int count = qMax(1, int((qint64(mib) << 20) / kSourceBytes));
    const int rounds = args.size() > 3 ? qMax(1, args[3].toInt()) : 3;

    // The XXXXXX is replaced to make a unique name; the directory and all the sources in it are
    // removed when dir is destroyed.
    QTemporaryDir dir(base + QStringLiteral("/bench_datafile-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a directory in %s\n", qPrintable(base));
        return 1;
    }
    QStringList sources;
    for (int i = 0; i < count; ++i) {
        sources << dir.filePath(QStringLiteral("sound%1.raw").arg(i));
        if (!makeSource(sources.last(), quint32(i))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sources.last()));
            return 1;
        }
    }
    std::printf("%d sound entries of %lld MiB (%lld MiB of data) in %s\n", count,
                kSourceBytes >> 20, (count * kSourceBytes) >> 20, qPrintable(dir.path()));

    // Each step starts with no dirty pages (sync), and the two alternate in
    // order, so neither pays alone for the other's write-back.
    double bestCopy = 1e9, bestGen = 1e9;
    for (int r = 0; r < rounds; ++r) {
        double copy = 0;
        GenerationTimes g;
        qint64 size = 0;
        for (int step = 0; step < 2; ++step) {
            ::sync();
            // Even rounds copy first and odd rounds generate first: for r = 0 step 0 the test
            // gives true == true (copy), while for r = 1 it gives true == false (generate).
            if ((step == 0) == (r % 2 == 0)) {
                QElapsedTimer t;
                t.start();
                if (!plainCopy(sources, dir.filePath("copy.bin"))) {
                    std::fprintf(stderr, "plain copy failed\n");
                    return 1;
                }
                copy = t.nsecsElapsed() / 1e9;
                // Each output is removed right away, so the next step starts with neither file on
                // disk.
                QFile::remove(dir.filePath("copy.bin"));
            } else {
                if (!generate(sources, dir.filePath("bench.prcd"), &g)) {
                    std::fprintf(stderr, "generation failed\n");
                    return 1;
                }
                size = QFileInfo(dir.filePath("bench.prcd")).size();
                QFile::remove(dir.filePath("bench.prcd"));
            }
        }
        std::printf("round %d: plain copy %.3f s | generation %.3f s (sound data %.3f s, checksum "
                    "%.3f s), file %lld bytes, ratio %.2f | checksum read back from the file "
                    "%.3f s, %s\n",
                    r + 1, copy, g.total, g.sounds, g.checksum, size, g.total / copy, g.reread,
                    g.same ? "equal" : "DIFFERENT");
        std::fflush(stdout);
        // The round is printed before a checksum mismatch ends the run with status 1.
        if (!g.same)
            return 1;
        // The best of the rounds is kept for each method, so one slow round does not set the final
        // ratio.
        bestCopy = qMin(bestCopy, copy);
        bestGen = qMin(bestGen, g.total);
    }
    // The goal is only printed; the exit status is 0 whatever the ratio is.
    std::printf("best: plain copy %.3f s, generation + checksum %.3f s, ratio %.2f (goal <= 1.30)\n",
                bestCopy, bestGen, bestGen / bestCopy);
    std::fflush(stdout);
    return 0;
}
