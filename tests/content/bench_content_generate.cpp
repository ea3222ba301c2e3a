// Benchmark: generating a project of 50 kits that use 200 distinct sounds and
// 20 MIDI songs, next to running the converter alone on the same 200 files.
// What the generation adds to the converter's own time is printed as a share
// of that time (the goal is under 10 %).
//
// Usage: bench_content_generate [rounds]   (default 2)
#include "content/generate.h"
#include "contentworkspace.h"
#include "mediafixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr int kSounds = 200;
constexpr int kSongs = 20;
constexpr int kKits = 50;

// Records when the run passes the progress points of its phases.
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
};

QString converterPath()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("ffmpeg");
}

// The converter alone, with the program's own argument list, one file after another.
qint64 converterAlone(const QStringList &sounds, const QString &outDir)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < sounds.size(); ++i) {
        runProgram(converterPath(), {"-i", sounds[i], "-ar", "48000", "-ac", "1", "-f", "s16le", "-y",
                                     outDir + QString("/alone%1").arg(i)});
    }
    return t.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 2;
    QTextStream out(stdout);
    if (!QFileInfo(converterPath()).isExecutable()) {
        out << "no converter beside the program: " << converterPath() << "\n";
        return 1;
    }

    QTemporaryDir tmp;
    const QString media = tmp.filePath("media");
    QDir().mkpath(media);
    QStringList sounds;
    static const char *const formats[] = {"wav", "flac", "mp3", "ogg"};
    for (int i = 0; i < kSounds; ++i) {
        const QString path = QString("%1/s%2.%3").arg(media).arg(i).arg(formats[i % 4]);
        const double seconds = 0.3 + (i % 8) * 0.25;
        if (!makeTone(path, seconds, i % 2 ? 44100 : 48000, i % 3 ? 2 : 1, 200 + 7 * i)) {
            out << "could not make " << path << "\n";
            return 1;
        }
        sounds.append(path);
    }
    QStringList songs;
    for (int i = 0; i < kSongs; ++i) {
        const QString path = QString("%1/song%2.mid").arg(media).arg(i);
        if (!makeSong(path, QString("Song %1").arg(i), 1 + i % 3)) {
            out << "could not make " << path << "\n";
            return 1;
        }
        songs.append(path);
    }

    out << "Generation of " << kKits << " kits, " << kSounds << " distinct sounds, " << kSongs
        << " MIDI songs (" << rounds << " rounds)\n";
    out.flush();
    for (int round = 1; round <= rounds; ++round) {
        const QString aloneDir = tmp.filePath(QString("alone%1").arg(round));
        QDir().mkpath(aloneDir);
        const qint64 alone = converterAlone(sounds, aloneDir);

        ContentWorkspace ws;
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
        const QString convertDir = tmp.filePath(QString("convert%1").arg(round));
        QDir().mkpath(convertDir);
        ws.ctx.tempPath = convertDir;
        // Time spent inside the converter runs of the generation itself, so
        // that what the generation adds is also seen apart from the noise
        // between two separate converter passes.
        qint64 insideConverter = 0;
        const MediaTools standard = MediaTools::standard();
        ws.ctx.media.convertAudio = [&](const QString &in, const QString &o, bool wave, ConverterRun &run) {
            QElapsedTimer c;
            c.start();
            standard.convertAudio(in, o, wave, run);
            insideConverter += c.elapsed();
        };
        PhaseTimer phases;
        QElapsedTimer t;
        t.start();
        const content::GenerationResult result =
            content::generateDataFile(ws.ctx, tmp.filePath(QString("bench%1.prcd").arg(round)), &phases);
        const qint64 total = t.elapsed();
        if (!result.ok) {
            out << "generation failed: " << ws.prompter.lastMessage().text << "\n";
            return 1;
        }
        const qint64 soundPhase = phases.soundsEnd - phases.soundsStart;
        const qint64 added = total - alone;
        const qint64 own = total - insideConverter;
        out << QString("round %1: converter alone %2 ms | generation %3 ms (sounds %4 ms, MIDI %5 ms, "
                       "rest %6 ms) | added %7 ms = %8 % of the converter's time | file %9 bytes, "
                       "%10 sound entries\n"
                       "         inside the generation: converter %11 ms, Padsmith's own work %12 ms "
                       "= %13 % of the converter's time\n")
                   .arg(round)
                   .arg(alone)
                   .arg(total)
                   .arg(soundPhase)
                   .arg(phases.midisEnd - phases.soundsEnd)
                   .arg(total - phases.midisEnd + phases.soundsStart)
                   .arg(added)
                   .arg(100.0 * double(added) / double(alone), 0, 'f', 1)
                   .arg(QFileInfo(tmp.filePath(QString("bench%1.prcd").arg(round))).size())
                   .arg(ws.padFile->soundCount)
                   .arg(insideConverter)
                   .arg(own)
                   .arg(100.0 * double(own) / double(insideConverter), 0, 'f', 1);
        out.flush();
    }
    return 0;
}
