// Benchmark: generating a project of 50 kits that use 200 distinct sounds of
// varied formats and 20 MIDI songs, against the converter run plainly on the
// same files. Prints, in one run:
//   (a) the first build (empty conversion cache)
//   (b) a plain sequential loop of the one-file converter command
//   (c) the same commands two at a time
//   (d) an unchanged rebuild
//   (e) a rebuild after one pad changed to a new sound
//   (f) a plain copy of the output file
// and the ratios a/b, a/c, d/f and e/f (goals: a/b <= 0.15, a/c <= 0.3,
// d/f <= 2, e/f <= 2 plus one conversion).
//
// Usage: bench_content_generate [--no-plain]   (--no-plain skips b and c)
#include "content/generate.h"
#include "contentworkspace.h"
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

#include <memory>

namespace {

constexpr int kSounds = 200;
constexpr int kSongs = 20;
constexpr int kKits = 50;

// Where a run spends its time: before the sounds, the sounds, the songs, the writing.
struct PhaseTimer : GenerationProgress {
    QElapsedTimer clock;
    qint64 soundsStart = 0, soundsEnd = 0, midisEnd = 0;
    void open() override { clock.start(); }
    void setValue(int v) override
    {
        if (v == 8)
            soundsStart = clock.elapsed();
        else if (v == 92)
            soundsEnd = clock.elapsed();
        else if (v == 95)
            midisEnd = clock.elapsed();
    }
    QString text(qint64 total) const
    {
        return QString("start %1 ms, sounds %2 ms, MIDI %3 ms, writing %4 ms")
            .arg(soundsStart)
            .arg(soundsEnd - soundsStart)
            .arg(midisEnd - soundsEnd)
            .arg(total - midisEnd);
    }
};

QString converterPath()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("ffmpeg");
}

QStringList oneFileCommand(const QString &in, const QString &out)
{
    return {"-i", "file:" + in, "-ar", "48000", "-ac", "1", "-f", "s16le", "-y", "file:" + out};
}

// The one-file command for every sound, `atOnce` processes at a time.
qint64 plainLoop(const QStringList &sounds, const QString &outDir, int atOnce)
{
    QElapsedTimer t;
    t.start();
    std::vector<std::unique_ptr<QProcess>> running;
    int next = 0;
    while (next < sounds.size() || !running.empty()) {
        while (next < sounds.size() && int(running.size()) < atOnce) {
            auto p = std::make_unique<QProcess>();
            p->start(converterPath(), oneFileCommand(sounds[next], outDir + QString("/plain%1").arg(next)));
            running.push_back(std::move(p));
            ++next;
        }
        running.front()->waitForFinished(-1);
        running.erase(running.begin());
    }
    return t.elapsed();
}

void buildKits(ContentWorkspace &ws, const QStringList &sounds, const QStringList &songs)
{
    for (int k = 0; k < kKits; ++k) {
        soundKit kit = makeKit(QString("Kit %1").arg(k));
        for (int p = 0; p < 15; ++p) {
            const int a = (k * 30 + 2 * p) % kSounds;
            kit.pad[p].soundNameA = QString("Snd%1").arg(a);
            kit.pad[p].soundFileA = sounds[a];
            kit.pad[p].soundNameB = QString("Snd%1").arg(a + 1);
            kit.pad[p].soundFileB = sounds[(a + 1) % kSounds];
            if (p < 2) {
                kit.pad[p].midiName = QString("Song%1").arg((k + p) % kSongs);
                kit.pad[p].midiFile = songs[(k + p) % kSongs];
            }
        }
        (k < 30 ? ws.presetKits : ws.userKits).append(kit);
    }
}

// One generation into output with the given cache; -1 on failure.
qint64 build(const QStringList &sounds, const QStringList &songs, const QString &tempDir,
             const QString &output, ConversionCache *cache, QString *phases,
             const QString &changedSound = QString())
{
    ContentWorkspace ws;
    buildKits(ws, sounds, songs);
    if (!changedSound.isEmpty()) {
        ws.userKits[0].pad[0].soundNameA = QStringLiteral("Changed");
        ws.userKits[0].pad[0].soundFileA = changedSound;
    }
    QDir().mkpath(tempDir);
    ws.ctx.tempPath = tempDir;
    ws.ctx.cache = cache;
    PhaseTimer timer;
    QElapsedTimer t;
    t.start();
    const content::GenerationResult result = content::generateDataFile(ws.ctx, output, &timer);
    const qint64 elapsed = t.elapsed();
    *phases = timer.text(timer.clock.elapsed());
    if (!result.ok) {
        QTextStream(stdout) << "generation failed: " << ws.prompter.lastMessage().text << "\n";
        return -1;
    }
    return elapsed;
}

QString ratio(qint64 x, qint64 y)
{
    return QString::number(double(x) / double(qMax<qint64>(1, y)), 'f', 3);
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

    QTemporaryDir tmp;
    const QString media = tmp.filePath("media");
    QDir().mkpath(media);
    QStringList sounds;
    static const char *const formats[] = {"wav", "flac", "mp3", "ogg", "aiff"};
    for (int i = 0; i <= kSounds; ++i) {   // one more: the changed pad's new sound
        const QString path = QString("%1/s%2.%3").arg(media).arg(i).arg(formats[i % 5]);
        const double seconds = 0.3 + (i % 8) * 0.25;
        static const int rates[] = {22050, 44100, 48000, 96000};
        if (!makeTone(path, seconds, rates[i % 4], i % 3 ? 2 : 1, 200 + 7 * i)) {
            out << "could not make " << path << "\n";
            return 1;
        }
        sounds.append(path);
    }
    const QString newSound = sounds.takeLast();
    QStringList songs;
    for (int i = 0; i < kSongs; ++i) {
        const QString path = QString("%1/song%2.mid").arg(media).arg(i);
        if (!makeSong(path, QString("Song %1").arg(i), 1 + i % 3)) {
            out << "could not make " << path << "\n";
            return 1;
        }
        songs.append(path);
    }

    out << "Generation of " << kKits << " kits, " << kSounds << " distinct sounds (wav, flac, mp3, ogg, aiff; "
        << "22.05 to 96 kHz), " << kSongs << " MIDI songs\n";
    out.flush();

    const QString plainDir = tmp.filePath("plain");
    QDir().mkpath(plainDir);
    const bool plain = !app.arguments().contains(QStringLiteral("--no-plain"));
    const qint64 b = plain ? plainLoop(sounds, plainDir, 1) : 0;
    const qint64 c = plain ? plainLoop(sounds, plainDir, 2) : 0;

    ConversionCache cache(tmp.filePath("cache"));
    const QString output = tmp.filePath("bench.prcd");
    QString pa, pd, pe;
    const qint64 a = build(sounds, songs, tmp.filePath("t1"), output, &cache, &pa);
    const qint64 d = build(sounds, songs, tmp.filePath("t2"), output, &cache, &pd);
    const qint64 e = build(sounds, songs, tmp.filePath("t3"), output, &cache, &pe, newSound);
    if (a < 0 || d < 0 || e < 0)
        return 1;
    QElapsedTimer t;
    t.start();
    runProgram(converterPath(), oneFileCommand(newSound, tmp.filePath("one.raw")));
    const qint64 oneConversion = t.elapsed();
    t.restart();
    QFile::copy(output, tmp.filePath("copy.prcd"));
    const qint64 f = t.elapsed() > 0 ? t.elapsed() : 1;
    // Milliseconds hide a copy that takes less than one; time it finer.
    QElapsedTimer fine;
    fine.start();
    QFile::remove(tmp.filePath("copy2.prcd"));
    QFile::copy(output, tmp.filePath("copy2.prcd"));
    const double fMs = double(fine.nsecsElapsed()) / 1e6;

    out << QString("output file: %1 bytes\n").arg(QFileInfo(output).size());
    out << QString("(a) first build              %1 ms (%2)\n").arg(a).arg(pa);
    out << QString("(b) one-file loop            %1 ms\n").arg(b);
    out << QString("(c) one-file, two at a time  %1 ms\n").arg(c);
    out << QString("(d) unchanged rebuild        %1 ms (%2)\n").arg(d).arg(pd);
    out << QString("(e) rebuild, one pad changed %1 ms (%2; one conversion alone: %3 ms)\n").arg(e).arg(pe).arg(oneConversion);
    out << QString("(f) copy of the output file  %1 ms (%2 ms measured finer)\n").arg(f).arg(fMs, 0, 'f', 2);
    out << QString("a/b = %1 (goal <= 0.15)\n").arg(ratio(a, b));
    out << QString("a/c = %1 (goal <= 0.3)\n").arg(ratio(a, c));
    out << QString("d/f = %1 (goal <= 2)\n").arg(double(d) / qMax(0.01, fMs), 0, 'f', 2);
    out << QString("e/f = %1; (e - one conversion)/f = %2 (goal <= 2)\n")
               .arg(double(e) / qMax(0.01, fMs), 0, 'f', 2)
               .arg(double(e - oneConversion) / qMax(0.01, fMs), 0, 'f', 2);
    return 0;
}
