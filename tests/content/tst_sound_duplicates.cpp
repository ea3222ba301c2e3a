// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds with the same samples written once: the entries kept, the pads'
// references, and every pad still playing its own sound after an import.
#include "app/scriptedprompter.h"
#include "app/workspace.h"
#include "content/collect.h"
#include "content/generate.h"
#include "content/importfile.h"
#include "contentworkspace.h"
#include "mediafixture.h"
#include "prcdfixture.h"
#include "readback.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Two routes check the same rule. twinsWrittenOnce generates straight from a ContentWorkspace and
// compares the SOUN chunk byte for byte with a fixture-built file. importedPadsKeepTheirSounds
// goes through a full Workspace, generates, imports into a fresh Workspace and plays every pad
// back.
class TestSoundDuplicates : public QObject
{
    Q_OBJECT

private slots:
    // The temporary directory holds every file that make writes and every data file generated, so
    // a failure here would make every later path meaningless.
    void initTestCase();
    void twinsWrittenOnce_data();
    void twinsWrittenOnce();
    void importedPadsKeepTheirSounds();

private:
    // Makes the audio file `spec` names: "440" a tone, "440.flac" the same
    // tone as FLAC, "copy:a" a copy of a, "tweak:a" a with one sample changed.
    QString make(const QString &name, const QString &spec);

    QTemporaryDir dir;
};

void TestSoundDuplicates::initTestCase()
{
    QVERIFY(dir.isValid());
}

// Returns the new file's path, or an empty string if copying, writing or making the tone failed,
// so callers test isEmpty before using it.
QString TestSoundDuplicates::make(const QString &name, const QString &spec)
{
    const QString path = dir.filePath(name);
    if (spec.startsWith("copy:")) {
        // QFile::copy will not overwrite an existing file, and data rows reuse names such as
        // b.wav, so the old copy must go first.
        QFile::remove(path);
        if (!QFile::copy(dir.filePath(spec.mid(5)), path))
            return QString();
    } else if (spec.startsWith("tweak:")) {
        // The source is read from a file an earlier entry of the same row made, so in a row
        // "tweak:a.wav" must come after "a.wav".
        QByteArray bytes = readAll(dir.filePath(spec.mid(6)));
        // The low byte of the last sample: one step of the 16-bit scale.
        bytes[bytes.size() - 2] = char(bytes.at(bytes.size() - 2) ^ 1);
        if (!writeAll(path, bytes))
            return QString();
    } else if (!makeTone(path, 0.25, 48000, 1, spec.toInt())) {
        return QString();
    }
    return path;
}

// The expected column lists, for each file in order, the index of the sound entry its pad must
// refer to once twins are merged.
void TestSoundDuplicates::twinsWrittenOnce_data()
{
    // Files in pad order ("name=spec"), each on its own pad of the first kit,
    // the second file on a pad of the second kit too; the entry each must
    // refer to. "stored:a" is a data file's entry holding the samples of a.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QVector<int>>("entries");
    QTest::newRow("copy under another name") << QStringList{"a.wav=440", "b.wav=copy:a.wav"} << QVector<int>{0, 0};
    QTest::newRow("WAV and FLAC of one tone") << QStringList{"a.wav=440", "b.flac=440"} << QVector<int>{0, 0};
    // Flipping one bit of one sample is enough to give two entries, so twins must have exactly
    // equal samples, not merely close ones.
    QTest::newRow("one sample apart") << QStringList{"a.wav=440", "b.wav=tweak:a.wav"} << QVector<int>{0, 1};
    // Trace: a and its copy share entry 0, c and its copy share 1, and e takes 2, so each kept
    // entry moves up past the dropped twins.
    QTest::newRow("later entries move up")
        << QStringList{"a.wav=440", "b.wav=copy:a.wav", "c.wav=660", "d.wav=copy:c.wav", "e.wav=880"}
        << QVector<int>{0, 0, 1, 1, 2};
    // A sound already stored in a data file counts as a twin of a converted file with the same
    // samples.
    QTest::newRow("stored entry of a data file") << QStringList{"a.wav=440", "s=stored:a.wav"} << QVector<int>{0, 0};
    QTest::newRow("no twins") << QStringList{"a.wav=440", "c.wav=660", "e.wav=880"} << QVector<int>{0, 1, 2};
}

// Each file goes on its own pad, the data file is generated, and then the SOUN chunk, each pad's
// reference and each referenced sound's samples are checked.
void TestSoundDuplicates::twinsWrittenOnce()
{
    QFETCH(QStringList, files);
    QFETCH(QVector<int>, entries);

    ContentWorkspace ws;
    ws.ctx.media = MediaTools::standard();
    // Each row gets its own temporary directory, named after the data tag with spaces turned to
    // dashes, so the file count at the end sees only this row's conversions.
    ws.ctx.tempPath = dir.filePath(QString("convert-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(QDir().mkpath(ws.ctx.tempPath));
    ws.userKits = {makeKit("One"), makeKit("Two")};

    QVector<QByteArray> samples;     // what each pad must play
    for (int i = 0; i < files.size(); ++i) {
        const QString name = files.at(i).section('=', 0, 0);
        const QString spec = files.at(i).section('=', 1);
        QString ref;
        // The data file holds two sounds, and the pad must play the second, which holds the raw
        // samples of the named file; the 64-byte first sound keeps the stored one from being entry
        // 0.
        if (spec.startsWith("stored:")) {
            FixtureFile f;
            f.sounds = {{"Other", QByteArray(64, 'x')},
                        {"Stored", ffmpegRaw(dir.filePath(spec.mid(7)), dir.filePath("raw.pcm"))}};
            const QString data = dir.filePath("stored.prcd");
            QVERIFY(writeAll(data, buildPrcd(f)));
            // Importing registers the data file in ws.files, so generation can read the entry the
            // reference points to.
            auto record = content::readDataFileForImport(data, QString(), ws.ctx.padTable, &ws.prompter);
            QVERIFY(record);
            ws.files.append(*record);
            ref = data + ":U00001";
            samples.append(f.sounds.at(1).data);
        } else {
            ref = make(name, spec);
            QVERIFY2(!ref.isEmpty(), qPrintable(name));
            // Expected samples come from ffmpegRaw, so the generated data must match what ffmpeg
            // writes.
            samples.append(ffmpegRaw(ref, dir.filePath("raw.pcm")));
        }
        PAD_SETTING &pad = ws.userKits[0].pad[i];
        pad.soundNameA = QString("S%1").arg(i);
        pad.soundFileA = ref;
        // The second file's whole pad setting is copied to pad 14 of kit Two, so one entry is
        // referred to from two kits.
        if (i == 1)
            ws.userKits[1].pad[14] = pad;
    }

    const QString out = dir.filePath(QString("%1.prcd").arg(QTest::currentDataTag()));
    const content::GenerationResult result = content::generateDataFile(ws.ctx, out, nullptr);
    QVERIFY2(result.ok, qPrintable(ws.prompter.lastMessage().text));
    const auto r = readBack(out);
    QVERIFY(r->ok);

    // The sound chunk as it must be: each kept entry under its first name.
    FixtureFile expected;
    int convertedKept = 0;
    for (int i = 0; i < entries.size(); ++i) {
        // An index equal to the number of entries kept so far marks a new entry. For {0, 0, 1, 1,
        // 2}, entries are appended at i = 0, 2 and 4, under the names S0, S2 and S4.
        if (entries.at(i) == expected.sounds.size()) {
            expected.sounds.append({QString("S%1").arg(i).toLatin1(), samples.at(i)});
            // Only entries that came from a converted file count towards the files expected to
            // remain in the temporary directory.
            convertedKept += files.at(i).contains("stored:") ? 0 : 1;
        }
    }
    QCOMPARE(int(r->file->soundCount), expected.sounds.size());
    QCOMPARE(r->chunk("SOUN"), chunkBytes(buildPrcd(expected), "SOUN"));
    for (int i = 0; i < entries.size(); ++i) {
        const quint16 ref = r->file->padsOfKit(0)[i].soundRefA;
        // A reference has bit 0x8000 set, with the entry index in the low bits. Entry 1 gives
        // 0x8001, and the mask 0x7FFF recovers 1 for soundData.
        QCOMPARE(ref, quint16(0x8000 | entries.at(i)));
        QVERIFY2(r->soundData(ref & 0x7FFF) == samples.at(i), qPrintable(files.at(i)));
    }
    QCOMPARE(r->file->padsOfKit(1)[14].soundRefA, quint16(0x8000 | entries.at(1)));
    // A converted twin leaves nothing behind in the temporary directory.
    QCOMPARE(QDir(ws.ctx.tempPath).entryList(QDir::Files).size(), convertedKept);
}

// Three files, two of which decode to the same samples, are placed on pads across two kits and on
// both sounds of one pad. After a round trip through generate and import, every slot must still
// render its own source's samples.
void TestSoundDuplicates::importedPadsKeepTheirSounds()
{
    const QString a = make("kick.wav", "440");
    const QString b = make("kick-copy.flac", "440");
    const QString c = make("snare.wav", "660");
    QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());
    const QHash<QString, QByteArray> original{
        {a, ffmpegRaw(a, dir.filePath("raw.pcm"))}, {b, ffmpegRaw(b, dir.filePath("raw.pcm"))}, {c, ffmpegRaw(c, dir.filePath("raw.pcm"))}};
    // The WAV and FLAC of one tone must decode alike, or the data file would not need to merge
    // them.
    QCOMPARE(original.value(a), original.value(b));

    ScriptedPrompter prompter;
    const QString out = dir.filePath("twins.prcd");
    {
        Workspace ws(QStringLiteral("padsmith-test"));
        ws.addEntries(false, {"Drums", {{"Kick", a}, {"Kick Copy", b}, {"Snare", c}}}, AddEntries::AsNewGroup);
        // Twins on different kits and pads, and both on one pad.
        soundKit one = makeKit("One");
        one.pad[0].soundNameA = "Kick";
        one.pad[0].soundFileA = a;
        one.pad[4].soundNameA = "Snare";
        one.pad[4].soundFileA = c;
        one.pad[4].soundNameB = "Kick Copy";
        one.pad[4].soundFileB = b;
        soundKit two = makeKit("Two");
        two.pad[13].soundNameA = "Kick Copy";
        two.pad[13].soundFileA = b;
        two.pad[2].soundNameB = "Kick";
        two.pad[2].soundFileB = a;
        ws.addUserKit(one, QString());
        ws.addUserKit(two, QString());
        const content::GenerationResult result = ws.generate(out, &prompter, nullptr);
        QVERIFY2(result.ok, qPrintable(prompter.lastMessage().text));
    }
    const auto r = readBack(out);
    QVERIFY(r->ok);
    // Three files are written as two entries because kick.wav and kick-copy.flac are twins.
    QCOMPARE(int(r->file->soundCount), 2);

    Workspace fresh(QStringLiteral("padsmith-test"));
    QVERIFY(fresh.importDataFile(out, false, true, &prompter));
    const soundKit *imported[2] = {nullptr, nullptr};
    // Kits are found by name, so the test does not depend on where the import puts them.
    for (const soundKit &kit : fresh.userKits()) {
        if (kit.name == "One")
            imported[0] = &kit;
        else if (kit.name == "Two")
            imported[1] = &kit;
    }
    QVERIFY(imported[0] && imported[1]);
    // kit indexes imported, and b chooses sound B of the pad instead of sound A.
    struct Slot {
        int kit, pad;
        bool b;
        QString source;
    };
    const Slot uses[] = {{0, 0, false, a}, {0, 4, false, c}, {0, 4, true, b}, {1, 13, false, b}, {1, 2, true, a}};
    for (const Slot &s : uses) {
        const PAD_SETTING &pad = imported[s.kit]->pad[s.pad];
        const QString ref = s.b ? pad.soundFileB : pad.soundFileA;
        const QString wav = dir.filePath("played.wav");
        QVERIFY2(content::renderSound(ref, wav, 1, fresh.prcdFileList(), &prompter, MediaTools::standard()) > 0,
                 qPrintable(ref));
        // mid(44) skips the 44-byte header of a plain WAV, leaving the samples to compare with the
        // source's raw conversion.
        QVERIFY2(readAll(wav).mid(44) == original.value(s.source),
                 qPrintable(QString("kit %1 pad %2").arg(s.kit).arg(s.pad)));
    }
}

QTEST_GUILESS_MAIN(TestSoundDuplicates)
#include "tst_sound_duplicates.moc"
