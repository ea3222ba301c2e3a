// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark: generating a project of 50 kits that use N distinct sounds of
// varied formats, rates and lengths (N = 200, and 1200 with --large), against
// references run in the same process, in interleaved rounds:
//   cold   a build with an empty conversion cache, against the same files
//          converted by two ffmpeg processes at once, each given half of
//          them as inputs (its PCM is checked to be byte-identical to the
//          build's)
//   warm   an unchanged rebuild (a fresh cache object, as a new process has),
//          against `cp` of the output file
//   added  the files queued for conversion ahead of time until all are in
//          the cache, against the two-process reference; and when the first
//          one is done
// Prints min and median of each and the ratios (goals: cold <= 1.15,
// warm <= 2, added <= 1.3 with the first result within 0.15 s).
//
// Usage: bench_content_generate [--large] [--rounds N] [--profile-warm N]
//                               [--files-per-run N]
// (--profile-warm: only N warm rebuilds, to run under a profiler;
// --files-per-run: another limit of inputs per converter run, to compare)
#include "benchseries.h"
#include "benchsounds.h"
#include "content/generate.h"
#include "content/preconverter.h"
#include "contentworkspace.h"
#include "media/batchconverter.h"
#include "media/conversioncache.h"
#include "mediafixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kKits = 50;
// Inputs per converter run (--files-per-run); 0: the generation's default.
int filesPerRun = 0;

QString converterPath()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("ffmpeg");
}

void buildKits(ContentWorkspace &ws, const QStringList &sounds)
{
    const int n = sounds.size();
    for (int k = 0; k < kKits; ++k) {
        soundKit kit = makeKit(QString("Kit %1").arg(k));
        for (int p = 0; p < 15; ++p) {
            const int a = (k * 30 + 2 * p) % n;
            kit.pad[p].soundNameA = QString("Snd%1").arg(a);
            kit.pad[p].soundFileA = sounds[a];
            kit.pad[p].soundNameB = QString("Snd%1").arg((a + 1) % n);
            kit.pad[p].soundFileB = sounds[(a + 1) % n];
        }
        (k < 30 ? ws.presetKits : ws.userKits).append(kit);
    }
}

// Where a run spends its time: before the sounds, the sounds, the rest, and
// the time at each step of the progress.
struct PhaseTimer : GenerationProgress {
    QElapsedTimer clock;
    qint64 soundsStart = 0, soundsEnd = 0;
    QStringList steps;
    int lastValue = -1;
    void open() override { clock.start(); }
    void setValue(int v) override
    {
        if (v == 8)
            soundsStart = clock.nsecsElapsed();
        else if (v == 92)
            soundsEnd = clock.nsecsElapsed();
        if (v != lastValue)
            steps.append(QString("%1:%2").arg(v).arg(clock.nsecsElapsed() / 1e6, 0, 'f', 1));
        lastValue = v;
    }
    QString text() const
    {
        return QString("start %1 ms, sounds %2 ms, MIDI and writing %3 ms (end %4)\n  steps (progress:ms) %5")
            .arg(soundsStart / 1e6, 0, 'f', 1)
            .arg((soundsEnd - soundsStart) / 1e6, 0, 'f', 1)
            .arg((clock.nsecsElapsed() - soundsEnd) / 1e6, 0, 'f', 1)
            .arg(clock.nsecsElapsed() / 1e6, 0, 'f', 1)
            .arg(steps.join(' '));
    }
};

// One generation into output with the given cache; -1 on failure.
qint64 build(const QStringList &sounds, const QString &tempDir, const QString &output, ConversionCache *cache,
             QString *phases = nullptr)
{
    ContentWorkspace ws;
    buildKits(ws, sounds);
    QDir(tempDir).removeRecursively();
    QDir().mkpath(tempDir);
    // A new file, as cp writes one: replacing the last output would add
    // dropping its pages to the time.
    QFile::remove(output);
    ws.ctx.tempPath = tempDir;
    ws.ctx.cache = cache;
    if (filesPerRun > 0)
        ws.ctx.batches.maxFiles = filesPerRun;
    QElapsedTimer t;
    t.start();
    PhaseTimer timer;
    const content::GenerationResult result = content::generateDataFile(ws.ctx, output, phases ? &timer : nullptr);
    const qint64 elapsed = t.nsecsElapsed();
    if (phases)
        *phases = timer.text();
    if (!result.ok) {
        QTextStream(stdout) << "generation failed: " << ws.prompter.lastMessage().text << "\n";
        return -1;
    }
    return elapsed;
}

// The reference: two converter processes at once, each with half the files.
qint64 twoProcesses(const QStringList &sounds, const QString &outDir)
{
    QDir(outDir).removeRecursively();
    QDir().mkpath(outDir);
    QElapsedTimer t;
    t.start();
    QProcess halves[2];
    const int middle = sounds.size() / 2;
    for (int h = 0; h < 2; ++h) {
        QStringList ins, outs;
        for (int i = h ? middle : 0; i < (h ? sounds.size() : middle); ++i) {
            ins.append(sounds.at(i));
            outs.append(QString("%1/%2.raw").arg(outDir).arg(i));
        }
        halves[h].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        halves[h].start(converterPath(), QStringList{"-loglevel", "error"} + batchconverter::rawArguments(ins, outs));
    }
    for (QProcess &p : halves)
        p.waitForFinished(-1);
    return t.nsecsElapsed();
}

qint64 copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    QElapsedTimer t;
    t.start();
    QProcess::execute("cp", {from, to});
    return t.nsecsElapsed();
}

// Conversion ahead of time of every sound until all are in the cache.
qint64 preconvert(const QStringList &sounds, const QString &cacheDir, qint64 *first)
{
    QDir(cacheDir).removeRecursively();
    ConversionCache cache(cacheDir);
    QElapsedTimer t;
    t.start();
    *first = -1;
    Preconverter pre(&cache, [] { return converterPath(); });
    QObject::connect(&pre, &Preconverter::converted, &pre, [&](const QString &) {
        if (*first < 0)
            *first = t.nsecsElapsed();
    }, Qt::DirectConnection);
    pre.add(sounds);
    if (!pre.waitIdle(600000))
        return -1;
    return t.nsecsElapsed();
}

QString row(const QString &what, const Series &x, const Series &reference, const QString &goal)
{
    return QString("  %1 %2 / %3 ms   reference %4 / %5 ms   ratio %6 (median %7), goal %8\n")
        .arg(what, -28)
        .arg(x.min(), 8, 'f', 1)
        .arg(x.median(), 8, 'f', 1)
        .arg(reference.min(), 8, 'f', 1)
        .arg(reference.median(), 8, 'f', 1)
        .arg(x.min() / qMax(0.001, reference.min()), 0, 'f', 2)
        .arg(x.median() / qMax(0.001, reference.median()), 0, 'f', 2)
        .arg(goal);
}

// True when every sound's samples in the cache equal the reference's.
bool sameAsReference(const QStringList &sounds, const QString &refDir, const ConversionCache &cache)
{
    const QString version = cache.converterVersion(converterPath());
    for (int i = 0; i < sounds.size(); ++i) {
        const auto entry = cache.find(cache.key(sounds.at(i), version, batchconverter::conversionOptions()));
        QFile ref(QString("%1/%2.raw").arg(refDir).arg(i));
        QFile got(entry ? entry->path : QString());
        if (!entry || !ref.open(QIODevice::ReadOnly) || !got.open(QIODevice::ReadOnly))
            return false;
        got.seek(entry->offset);
        if (got.read(entry->length) != ref.readAll())
            return false;
    }
    return true;
}

bool runSize(QTextStream &out, const QString &root, int count, int rounds, int profileWarm)
{
    const QString media = root + QString("/media%1").arg(count);
    QDir().mkpath(media);
    QElapsedTimer making;
    making.start();
    const QStringList sounds = makeBenchSounds(media, count, converterPath());
    if (sounds.size() != count) {
        out << "could not make the sounds\n";
        return false;
    }
    qint64 bytes = 0;
    for (const QString &s : sounds)
        bytes += QFileInfo(s).size();
    out << QString("%1 distinct sounds (%2 MB of input, made in %3 s), %4 kits, %5 rounds\n")
               .arg(count).arg(bytes / 1e6, 0, 'f', 1).arg(making.elapsed() / 1000.0, 0, 'f', 1).arg(kKits).arg(rounds);
    out.flush();

    const QString output = root + "/bench.prcd";
    const QString refDir = root + "/reference";
    if (profileWarm > 0) {
        // Only warm rebuilds, for a profiler.
        {
            ConversionCache cache(root + "/cache-profile");
            if (build(sounds, root + "/t", output, &cache) < 0)
                return false;
        }
        Series warm, copy;
        QString phases;
        for (int r = 0; r < profileWarm; ++r) {
            copy.values.append(copyFile(output, root + "/copy.prcd"));
            ConversionCache cache(root + "/cache-profile");
            warm.values.append(build(sounds, root + "/t", output, &cache, &phases));
        }
        out << row("warm rebuild (vs cp)", warm, copy, "<= 2") << "  last: " << phases << "\n";
        return true;
    }
    Series cold, reference, warm, copy, added, first, addedReference;
    bool identical = true;
    for (int r = 0; r < rounds; ++r) {
        reference.values.append(twoProcesses(sounds, refDir));
        const QString cacheDir = root + QString("/cache-cold-%1").arg(r);
        {
            ConversionCache cache(cacheDir);
            const qint64 c = build(sounds, root + "/t", output, &cache);
            if (c < 0)
                return false;
            cold.values.append(c);
            identical = identical && sameAsReference(sounds, refDir, cache);
        }
        // Warm: the cache just filled, read by a fresh cache object.
        copy.values.append(copyFile(output, root + "/copy.prcd"));
        {
            ConversionCache cache(cacheDir);
            const qint64 w = build(sounds, root + "/t", output, &cache);
            if (w < 0)
                return false;
            warm.values.append(w);
        }
        QDir(cacheDir).removeRecursively();
        addedReference.values.append(twoProcesses(sounds, refDir));
        qint64 firstDone = 0;
        const qint64 a = preconvert(sounds, root + "/cache-added", &firstDone);
        if (a < 0)
            return false;
        added.values.append(a);
        first.values.append(firstDone);
    }
    out << row("cold build", cold, reference, "<= 1.15") ;
    out << QString("  reference PCM byte-identical to the build's: %1\n").arg(identical ? "yes" : "NO");
    out << row("warm rebuild (vs cp)", warm, copy, "<= 2");
    out << row("added, until all cached", added, addedReference, "<= 1.3");
    out << QString("  first added sound done after %1 / %2 ms (goal <= 150)\n")
               .arg(first.min(), 0, 'f', 1).arg(first.median(), 0, 'f', 1);
    out << QString("  output file: %1 bytes\n").arg(QFileInfo(output).size());
    out.flush();
    return identical;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (!QFileInfo(converterPath()).isExecutable()) {
        out << "no converter beside the program: " << converterPath() << "\n";
        return 1;
    }
    const QStringList args = app.arguments();
    const int at = args.indexOf("--rounds");
    const int rounds = at > 0 && at + 1 < args.size() ? qMax(1, args.at(at + 1).toInt()) : 5;
    const int per = args.indexOf("--files-per-run");
    filesPerRun = per > 0 && per + 1 < args.size() ? args.at(per + 1).toInt() : 0;
    const int profile = args.indexOf("--profile-warm");
    const int profileWarm = profile > 0 && profile + 1 < args.size() ? args.at(profile + 1).toInt() : 0;
    QTemporaryDir tmp;
    out << "min / median over interleaved rounds\n";
    bool ok = runSize(out, tmp.filePath("n200"), 200, rounds, profileWarm);
    if (args.contains("--large"))
        ok = runSize(out, tmp.filePath("n1200"), 1200, qMax(1, rounds / 2), profileWarm) && ok;
    return ok ? 0 : 1;
}
