// SPDX-License-Identifier: GPL-3.0-or-later
// The sound settings as records: list files with and without them, the
// project form the tool reads, the workspace's edit of them with its undo,
// and the data-file record that keeps the entries of data-file groups.

#include "shapefixture.h"
#include "app/datafilerecord.h"
#include "app/workspace.h"
#include "app/workspacestore.h"
#include "delivery/setarchive.h"
#include "library/soundfilexml.h"
#include "media/soundshape.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Group = soundfilexml::strSoundGroup;
using Item = soundfilexml::strSoundItem;

// Registering SoundShape lets it serve as a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(SoundShape)

namespace {

// Gives an empty array if the file cannot be opened, so a comparison fails instead of the test
// stopping.
QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


} // namespace

// Covers each place a SoundShape is stored or read: XML list attributes, the tool's JSON form and
// its problem messages, the Workspace edit with undo, WorkspaceStore and the data-file record, and
// set archives. Most checks are round trips compared with operator==.
class TstSoundShape : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Each row gives one shape and its expected attributes, sorted and joined with a leading
    // space. Neutral values, such as a zero fade or the mix channel, are not written.
    void listFileCarriesShapes_data()
    {
        QTest::addColumn<SoundShape>("shape");
        QTest::addColumn<QByteArray>("attributes");
        // A trim writes only startMs and endMs. Zero fades and gain produce no attribute.
        QTest::newRow("trim") << shapeOf(120, 900, 0, 0, 0) << QByteArray(" endMs=\"900\" startMs=\"120\"");
        QTest::newRow("fades and gain") << shapeOf(0, 0, 5, 250, -3.5)
                                        << QByteArray(" fadeInMs=\"5\" fadeOutMs=\"250\" gainDb=\"-3.5\"");
        QTest::newRow("right channel") << shapeOf(0, 0, 0, 0, 0, SoundShape::Channel::Right)
                                       << QByteArray(" channel=\"right\"");
        // A whole-number target is written as "-1", without a fractional part.
        QTest::newRow("peak") << shapeOf(0, 0, 0, 0, 0, SoundShape::Channel::Left, SoundShape::Normalize::Peak, -1)
                              << QByteArray(" channel=\"left\" normalize=\"peak\" targetDb=\"-1\"");
        // Mix is the default channel, so it is left out, while left and right are written.
        QTest::newRow("loudness") << shapeOf(10, 0, 0, 0, 1.25, SoundShape::Channel::Mix,
                                             SoundShape::Normalize::Loudness, -23.5)
                                  << QByteArray(" gainDb=\"1.25\" normalize=\"loudness\" startMs=\"10\" targetDb=\"-23.5\"");
    }
    // A shaped entry carries its settings as attributes and reads back the
    // same; its unshaped neighbour is written exactly as before.
    void listFileCarriesShapes()
    {
        QFETCH(SoundShape, shape);
        QFETCH(QByteArray, attributes);
        // One shaped and one unshaped item in the same group show that the shape attributes stay
        // on their own element.
        const QVector<Group> list{{QStringLiteral("Drums"),
                                   {Item(QStringLiteral("kick"), QStringLiteral("/s/kick.wav"), shape),
                                    Item(QStringLiteral("snare"), QStringLiteral("/s/snare.wav"))}}};
        const QString file = dir.filePath(QStringLiteral("shaped.xml"));
        QVERIFY(soundfilexml().writeSoundFileListXml(file, list));
        const QByteArray text = readAll(file);
        // The element's attributes, sorted (the writer's order is its own).
        const int open = text.indexOf("<sound ");
        QVERIFY2(open > 0, text.constData());
        // open + 6 lands on the space after "<sound", and the length runs up to the first '>'.
        // Splitting on spaces works because no attribute value contains one.
        const QByteArray element = text.mid(open + 6, text.indexOf('>', open) - open - 6);
        QList<QByteArray> parts = element.trimmed().split(' ');
        std::sort(parts.begin(), parts.end());
        QCOMPARE(" " + parts.toVector().toList().join(' '), attributes);
        // The unshaped entry must keep the bare element and exact indentation, so lists without
        // shapes are written unchanged.
        QVERIFY(text.contains("        <sound>\n"
                              "            <name>snare</name>\n"
                              "            <file>/s/snare.wav</file>\n"
                              "        </sound>\n"));

        QVector<Group> back;
        QVERIFY(soundfilexml().readSoundFileListXml(file, back));
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.at(0).items.size(), 2);
        // Reading the list back must restore the shape exactly, and the unshaped item must come
        // back neutral.
        QVERIFY(back.at(0).items.at(0).shape == shape);
        QVERIFY(back.at(0).items.at(1).shape.isNeutral());
    }

    // A list of earlier versions reads with neutral shapes; values that are
    // no usable setting are dropped, the entry kept.
    void listFileWithoutOrWithBadSettings()
    {
        // Written by hand: entry a has no attributes, b has a mix of bad and good values, and c
        // has an end before its start.
        const QString file = dir.filePath(QStringLiteral("old.xml"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<groups><group name=\"G\">"
                "<sound><name>a</name><file>/s/a.wav</file></sound>"
                "<sound startMs=\"-5\" endMs=\"x\" gainDb=\"99\" channel=\"middle\" normalize=\"peak\" "
                "targetDb=\"3\" fadeInMs=\"7\"><name>b</name><file>/s/b.wav</file></sound>"
                "<sound startMs=\"500\" endMs=\"400\"><name>c</name><file>/s/c.wav</file></sound>"
                "</group></groups>");
        f.close();
        QVector<Group> list;
        QVERIFY(soundfilexml().readSoundFileListXml(file, list));
        QCOMPARE(list.at(0).items.size(), 3);
        QVERIFY(list.at(0).items.at(0).shape.isNeutral());
        // Of b's attributes only fadeInMs survives. The negative start, non-numeric end, gain of
        // 99, unknown channel and peak target of 3 are each dropped on their own.
        QVERIFY(list.at(0).items.at(1).shape == shapeOf(0, 0, 7, 0, 0));
        // An end before the start is dropped, the start kept.
        QVERIFY(list.at(0).items.at(2).shape == shapeOf(500, 0, 0, 0, 0));
    }

    // A row with an empty problem must parse, and any other row must fail with exactly that
    // message.
    void projectForm_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("problem");      // empty: accepted
        // Sets every key at once, with a loudness target given as {"lufs": N}.
        QTest::newRow("all") << QByteArray(R"({"startMs": 10, "endMs": 900, "fadeInMs": 2, "fadeOutMs": 40,
            "gainDb": -6, "channel": "left", "normalize": {"lufs": -18}})") << QString();
        QTest::newRow("peak") << QByteArray(R"({"normalize": {"peakDb": -0.5}})") << QString();
        QTest::newRow("end before start") << QByteArray(R"({"startMs": 500, "endMs": 100})")
                                          << QStringLiteral("The end (100 ms) is not after the start (500 ms).");
        QTest::newRow("gain") << QByteArray(R"({"gainDb": 48.5})")
                              << QStringLiteral("The gain (48.5 dB) is beyond 48 dB either way.");
        QTest::newRow("channel") << QByteArray(R"({"channel": "centre"})")
                                 << QStringLiteral("The sound setting channel must be \"mix\", \"left\" or \"right\".");
        // Keys are matched exactly, so "startMS" is refused rather than read as startMs.
        QTest::newRow("unknown key") << QByteArray(R"({"startMS": 5})")
                                     << QStringLiteral("Unknown sound setting \"startMS\".");
        QTest::newRow("negative time") << QByteArray(R"({"fadeOutMs": -1})")
                                       << QStringLiteral("The sound setting fadeOutMs must be a whole number of "
                                                         "milliseconds between 0 and 86400000.");
        // normalize takes exactly one of its two targets.
        QTest::newRow("two targets") << QByteArray(R"({"normalize": {"peakDb": -1, "lufs": -20}})")
                                     << QStringLiteral("The sound setting normalize must be {\"peakDb\": N} or {\"lufs\": N}.");
        // Targets are limited to -70 to 0, so a loudness of 2 is refused.
        QTest::newRow("target above 0") << QByteArray(R"({"normalize": {"lufs": 2}})")
                                        << QStringLiteral("The normalising target (2) must lie between -70 and 0.");
    }
    // The tool's form: accepted shapes survive a round trip, the others are
    // refused with the reason.
    void projectForm()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, problem);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        QVERIFY(!object.isEmpty());
        QString why;
        const auto shape = soundshape::fromJson(object, &why);
        QCOMPARE(why, problem);
        // A shape is returned exactly when no problem was reported.
        QCOMPARE(bool(shape), problem.isEmpty());
        if (shape) {
            // For each accepted row, toJson gives back the very object parsed, so the form has one
            // spelling per shape.
            QCOMPARE(soundshape::toJson(*shape), object);
            QCOMPARE(soundshape::fromJson(soundshape::toJson(*shape)), shape);
        }
    }

    // problem checks a shape against the sound's length in milliseconds, and an empty string means
    // the shape fits.
    void startPastTheSoundsEnd()
    {
        QCOMPARE(soundshape::problem(shapeOf(2000, 0, 0, 0, 0), 1500),
                 QStringLiteral("The start (2000 ms) is past the end of the sound (1500 ms)."));
        QVERIFY(soundshape::problem(shapeOf(1000, 0, 0, 0, 0), 1500).isEmpty());
    }

    // Every entry of the file takes the shape, the edit is one step, and
    // the step's undo puts the old shapes back (and says so per file).
    void workspaceEditAndUndo()
    {
        // kick.wav appears in two groups, so one file has two entries, and both must take its
        // shape.
        Workspace ws(QStringLiteral("padsmith-test"));
        ws.addEntries(false, {QStringLiteral("A"), {{QStringLiteral("kick"), QStringLiteral("/s/kick.wav")},
                                                     {QStringLiteral("snare"), QStringLiteral("/s/snare.wav")}}},
                      AddEntries::IntoNamedGroup);
        ws.addEntries(false, {QStringLiteral("B"), {{QStringLiteral("kick 2"), QStringLiteral("/s/kick.wav")}}},
                      AddEntries::IntoNamedGroup);
        const SoundShape first = shapeOf(0, 0, 0, 30, 2);
        // snare.wav is shaped before the spies start, so undo must return it to this shape, not to
        // neutral.
        ws.setSoundShapes({{QStringLiteral("/s/snare.wav"), first}});

        QSignalSpy steps(&ws, &Workspace::stepRecorded);
        QSignalSpy shaped(&ws, &Workspace::soundShapeChanged);
        QSignalSpy library(&ws, &Workspace::libraryChanged);
        const SoundShape trim = shapeOf(15, 800, 0, 0, 0, SoundShape::Channel::Left);
        const SoundShape level = shapeOf(0, 0, 0, 30, 2, SoundShape::Channel::Mix,
                                         SoundShape::Normalize::Loudness, -20);
        {
            // Edits inside the Edit's scope are recorded as one step when it goes out of scope.
            const Workspace::Edit edit(ws, QStringLiteral("Shape"));
            ws.setSoundShapes({{QStringLiteral("/s/kick.wav"), trim}, {QStringLiteral("/s/snare.wav"), level}});
        }
        QCOMPARE(steps.count(), 1);
        QCOMPARE(library.count(), 1);
        // One soundShapeChanged per file, not per entry: kick.wav has two entries but signals
        // once.
        QCOMPARE(shaped.count(), 2);
        QVERIFY(ws.soundGroups().at(0).items.at(0).shape == trim);
        QVERIFY(ws.soundGroups().at(1).items.at(0).shape == trim);
        QVERIFY(ws.soundShape(QStringLiteral("/s/snare.wav")) == level);

        // The same shapes again change nothing.
        ws.setSoundShapes({{QStringLiteral("/s/kick.wav"), trim}});
        // No new step is recorded, because kick.wav already has trim.
        QCOMPARE(steps.count(), 1);

        // The recorded step travels as the first argument of stepRecorded.
        const auto step = steps.last().at(0).value<QSharedPointer<const Workspace::Step>>();
        shaped.clear();
        // With true, apply undoes the step, as the checks below show, and with false it redoes it.
        ws.apply(*step, true);
        QVERIFY(ws.soundShape(QStringLiteral("/s/kick.wav")).isNeutral());
        QVERIFY(ws.soundGroups().at(1).items.at(0).shape.isNeutral());
        QVERIFY(ws.soundShape(QStringLiteral("/s/snare.wav")) == first);
        // Undoing signals once for each of the two files again.
        QCOMPARE(shaped.count(), 2);
        ws.apply(*step, false);
        QVERIFY(ws.soundShape(QStringLiteral("/s/kick.wav")) == trim);
    }

    // The store writes the shapes into the list file and, for the groups of
    // data files, into their record; a second start reads them back.
    void storedAndReadBack()
    {
        const QString data = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        const SoundShape shape = shapeOf(5, 0, 1, 2, -1, SoundShape::Channel::Right);
        {
            Workspace ws(QStringLiteral("padsmith-test"));
            WorkspaceStore store(ws, data);
            store.load();
            ws.addEntries(false, {QStringLiteral("A"), {{QStringLiteral("kick"), QStringLiteral("/s/kick.wav")}}},
                          AddEntries::IntoNamedGroup);
            ws.setSoundShapes({{QStringLiteral("/s/kick.wav"), shape}});
            store.flush();
        }
        Workspace ws(QStringLiteral("padsmith-test"));
        WorkspaceStore store(ws, data);
        store.load();
        QVERIFY(ws.soundShape(QStringLiteral("/s/kick.wav")) == shape);

        // A data-file group's entries keep theirs in the record.
        workspacestate::State state;
        // A group named after a data file, with items referring into it, is kept in the data-file
        // record rather than in the list.
        state.sounds.groups.append({QStringLiteral("card.prcd"),
                                    {Item(QStringLiteral("s1"), QStringLiteral("/c/card.prcd:U0"), shape),
                                     Item(QStringLiteral("s2"), QStringLiteral("/c/card.prcd:U1"))}});
        const datafilerecord::Record record = datafilerecord::of(state);
        // Both items belong to one group of the data file.
        QCOMPARE(record.groups[0].size(), 1);
        datafilerecord::Record back;
        // A serialise and parse round trip must keep the shaped item's shape and leave its
        // unshaped neighbour neutral.
        QVERIFY(datafilerecord::parse(datafilerecord::serialise(record), back));
        QCOMPARE(back.groups[0].size(), 1);
        QVERIFY(back.groups[0].at(0).group.items.at(0).shape == shape);
        QVERIFY(back.groups[0].at(0).group.items.at(1).shape.isNeutral());
    }

    // A set exported and imported into another data folder keeps each
    // entry's sound settings, the merge into an existing list included.
    void setArchiveKeepsShapes()
    {
        // The exported set is built from a data folder whose list holds one shaped entry for a
        // file on disk.
        const QString data = dir.filePath("set-data");
        const QString sample = dir.filePath("samples/kick.wav");
        QVERIFY(QDir().mkpath(dir.filePath("samples")));
        QFile f(sample);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("RIFF") + QByteArray(60, '\0'));
        f.close();
        const SoundShape shape = shapeOf(20, 300, 0, 15, 0, SoundShape::Channel::Mix,
                                         SoundShape::Normalize::Peak, -2);
        QVERIFY(QDir().mkpath(data));
        QVERIFY(soundfilexml().writeSoundFileListXml(
            QDir(data).filePath("soundlist.xml"),
            {{QStringLiteral("Drums"), {Item(QStringLiteral("kick"), sample, shape)}}}));
        const QString set = dir.filePath("shaped.padsmith-set");
        const setarchive::ExportResult exported = setarchive::exportSet(data, set);
        QVERIFY2(exported.status.ok, qPrintable(exported.status.message));

        const QString other = dir.filePath("other-data");
        QVERIFY(QDir().mkpath(other));
        // The target folder already has a list of its own, so the import must merge rather than
        // replace it.
        QVERIFY(soundfilexml().writeSoundFileListXml(
            QDir(other).filePath("soundlist.xml"),
            {{QStringLiteral("Mine"), {Item(QStringLiteral("tom"), QStringLiteral("/s/tom.wav"))}}}));
        const setarchive::ImportResult imported = setarchive::importSet(set, dir.filePath("unpacked"), other);
        QVERIFY2(imported.status.ok, qPrintable(imported.status.message));
        QVector<Group> list;
        QVERIFY(soundfilexml().readSoundFileListXml(QDir(other).filePath("soundlist.xml"), list));
        // After the merge, the existing group comes first and the imported group second.
        QCOMPARE(list.size(), 2);
        QVERIFY(list.at(0).items.at(0).shape.isNeutral());
        QCOMPARE(list.at(1).items.size(), 1);
        QVERIFY(list.at(1).items.at(0).shape == shape);
        QVERIFY(list.at(1).items.at(0).file != sample);   // relinked into the folder unpacked to
    }
};

QTEST_GUILESS_MAIN(TstSoundShape)
#include "tst_soundshape.moc"
