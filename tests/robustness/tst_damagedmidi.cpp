// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI files cut at every length and with bytes damaged: the single-track
// writer converts them or refuses them with its code, never hangs, and leaves
// no output behind a refusal; the engine's walks over them end.

#include "common/testsupport.h"
#include "media/midiengine.h"
#include "media/singletrackmidi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cstring>
#include <memory>

using testsupport::readAll;

namespace {

const QString kCorpus = QStringLiteral(PADSMITH_SOURCE_DIR "/tests/fuzz/corpus/fuzz_single_track/");

struct Song {
    std::unique_ptr<TMidi> m{new TMidi};
    int code = -1;
    explicit Song(const QString &path)
    {
        std::memset(m.get(), 0, sizeof(TMidi));
        TMidiSetting(m.get());
        code = MidiFileOpen(QFile::encodeName(path).constData(), m.get());
    }
    ~Song()
    {
        if (code == 0)
            Midi_Destroy(m.get());
    }
};

} // namespace

class tst_DamagedMidi : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString write(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("song.mid"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Converts bytes and checks the outcome; returns the writer's code.
    int convert(const QByteArray &bytes, const QString &what)
    {
        const QString source = write(bytes);
        const QString output = dir.filePath(QStringLiteral("M00000"));
        QFile::remove(output);
        const int code = create_single_track_midi(QFile::encodeName(source).constData(),
                                                  QFile::encodeName(output).constData());
        if (code != 0) {
            if (QFile::exists(output))
                qWarning("%s: output left behind code %d", qPrintable(what), code);
            return QFile::exists(output) ? -code : code;
        }
        // A converted file opens again as one track that spans the file.
        Song song(output);
        if (song.code != 0 || song.m->track_count != 1
            || uint64_t(song.m->track_len[0]) + 22 != song.m->file_size) {
            qWarning("%s: converted file does not open as one track", qPrintable(what));
            return -1;
        }
        return 0;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void cutAtEveryLength_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("format 0, every kind of event") << "format0-rich.mid";
        QTest::newRow("format 1, three tracks") << "format1-three-tracks.mid";
        QTest::newRow("format 1, bars") << "format1-bars.mid";
    }

    void cutAtEveryLength()
    {
        QFETCH(QString, file);
        const QByteArray song = readAll(kCorpus + file);
        QVERIFY(song.size() > 40);
        QCOMPARE(convert(song, file), 0);
        for (int length = 0; length < song.size(); ++length) {
            const QString what = QStringLiteral("%1 cut at %2").arg(file).arg(length);
            const int code = convert(song.left(length), what);
            QVERIFY2(code == 0 || code == 11, qPrintable(what + ": " + QString::number(code)));
            // Without a whole header and first track header there is no song.
            if (length < 22)
                QVERIFY2(code == 11, qPrintable(what));
        }
    }

    // Every byte of a song set to values that upset lengths, statuses and
    // delta-times: converted or refused, and the engine's walks end.
    void everyByteDamaged()
    {
        const QByteArray song = readAll(kCorpus + QStringLiteral("format1-three-tracks.mid"));
        QVERIFY(!song.isEmpty());
        for (int at = 0; at < song.size(); ++at) {
            for (const char value : {'\x00', '\x7F', '\x80', '\xFF'}) {
                QByteArray bytes = song;
                bytes[at] = value;
                const QString what = QStringLiteral("byte %1 = %2").arg(at).arg(uchar(value));
                const int code = convert(bytes, what);
                QVERIFY2(code == 0 || code == 11, qPrintable(what + ": " + QString::number(code)));

                Song walked(write(bytes));
                if (walked.code != 0)
                    continue;
                resume(walked.m.get());
                QVERIFY(Midi_Get_Reverse_Ticks(walked.m.get()) >= 0);
                Midi_Get_Reverse_Time(walked.m.get());
                goto_bar(walked.m.get(), 3, nullptr, nullptr);
            }
        }
    }

    // Inputs on which fuzzing found the bar seek walking a song one tick at a
    // time through gaps of billions of ticks: a bar already passed by the
    // first step, a beat count past a new signature's numerator, a signature
    // of 0 beats per bar. Each seek must end, and so must the other walks.
    void seeksFoundByFuzzing_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"seek-bar-passed-by-zero-step.mid", "seek-beat-past-numerator.mid",
                                 "seek-zero-beats-per-bar.mid"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void seeksFoundByFuzzing()
    {
        QFETCH(QString, file);
        const QString path = QStringLiteral(PADSMITH_SOURCE_DIR "/tests/robustness/data/") + file;
        const QByteArray bytes = readAll(path);
        QVERIFY(!bytes.isEmpty());
        for (int bar = 0; bar < 6; ++bar) {
            Song song(write(bytes));
            QCOMPARE(song.code, 0);
            resume(song.m.get());
            goto_bar(song.m.get(), bar, nullptr, nullptr);
            Midi_Get_Reverse_Ticks(song.m.get());
            Midi_Get_Reverse_Time(song.m.get());
        }
        const int code = convert(bytes, file);
        QVERIFY2(code == 0 || code == 11, qPrintable(QString::number(code)));
    }

    void missingSourceIsCode10()
    {
        const QString output = dir.filePath(QStringLiteral("M00001"));
        QCOMPARE(int(create_single_track_midi(QFile::encodeName(dir.filePath("absent.mid")).constData(),
                                              QFile::encodeName(output).constData())),
                 10);
        QVERIFY(!QFile::exists(output));
    }
};

QTEST_GUILESS_MAIN(tst_DamagedMidi)
#include "tst_damagedmidi.moc"
