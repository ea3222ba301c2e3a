// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a data file for the kit import: refusals, the shared pad table, and
// the library groups a file yields.
#include "content/importfile.h"
#include "app/scriptedprompter.h"
#include "prcdfixture.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

class TestContentImport : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void readsWholeFile();
    void libraryGroups();
};

namespace {

// One preset kit and two user kits share pad 4's stored reference 0x8001. The song names, with
// spaces, suffixes in both cases, no suffix and a bare ".mid", check how names are cleaned up.
FixtureFile sampleFile()
{
    FixtureFile f;
    f.builtinSoundNames = {"Kick 1", "Snare 2"};
    f.builtinMidiNames = {"Rock"};
    FixtureKit kit;
    kit.name = "Imported";
    kit.pads[4].soundRefA = 0x8001;
    f.presetKits = {kit};
    f.userKits = {kit, kit};
    f.sounds = {{"Clap", "cc"}, {"Bell", "bb"}};
    f.midis = {{" Groove.mid ", "MThd"}, {"Fill.MID", "MThd"}, {"Plain", "MThd"}, {".mid", "MThd"}};
    return f;
}

} // namespace

// Each row names damage done by refusals() and the single message expected, as kind|title|text. %1
// stands for the path of the file.
void TestContentImport::refusals_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");   // kind|title|text, %1 = the path
    QTest::newRow("reserved output name")
        << "reserved"
        << "question|Warning|Name of the import file and output file cannot be same, please modify the file name and import again.";
    QTest::newRow("not a data file") << "identity" << "warning|Error|%1:Invalid data file!";
    QTest::newRow("missing") << "missing" << "warning|Error|%1:Invalid data file!";
    QTest::newRow("index") << "index" << "warning|Error|%1:File data error!";
    QTest::newRow("damaged kit chunk") << "skit" << "warning|Error|%1:Invalid data file!";
    QTest::newRow("cut short") << "short" << "warning|Error|%1:Invalid data file!";
}

// However the file is refused, there is exactly one message with only the Yes button. The caller's
// pad table must keep the value seeded below.
void TestContentImport::refusals()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    const QString path = tmp.filePath("in.prcd");
    FixtureFile f = sampleFile();
    // Only the "skit" row builds the file with a damaged SKIT tag. Every other row starts from an
    // intact image.
    f.damagedSkitTag = damage == "skit";
    QByteArray image = buildPrcd(f);
    if (damage == "identity")
        image[0] = 0;
    else if (damage == "index")
        image.replace(16, 4, "EDNI");
    else if (damage == "short")
        image.truncate(chunkOffset(image, "SOUN") + 30);
    if (damage != "missing")
        QVERIFY(writeAll(path, image));

    ScriptedPrompter prompter;
    // A pad table with a known value. A refused import must not write into it.
    auto pads = std::make_unique<padTableType[]>(1);
    pads[0][0][0].soundRefA = 0x1234;
    // In the "reserved" row, the file to import is also the reserved output path. Any other row
    // gets a path in tmp that is never created.
    const QString reserved = damage == "reserved" ? path : tmp.filePath("output/pad-content.prcd");
    QVERIFY(!content::readDataFileForImport(path, reserved, &pads[0], &prompter));
    QCOMPARE(prompter.messages().size(), 1);
    const auto m = prompter.lastMessage();
    QCOMPARE(m.kind + "|" + m.title + "|" + m.text, QString(message).replace("%1", path));
    QCOMPARE(m.buttons, int(Prompter::Yes));
    QCOMPARE(pads[0][0][0].soundRefA, quint16(0x1234));
}

void TestContentImport::readsWholeFile()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("in.prcd");
    QVERIFY(writeAll(path, buildPrcd(sampleFile())));
    ScriptedPrompter prompter;
    auto pads = std::make_unique<padTableType[]>(1);
    // The real reserved path is passed, which differs from the test's path, so the file is read.
    auto record = content::readDataFileForImport(path, content::reservedOutputPath(), &pads[0],
                                                 &prompter);
    QVERIFY(record);
    QVERIFY(prompter.messages().isEmpty());
    QCOMPARE(record->fileName, path);
    QCOMPARE(record->content.filePath, path);
    // The kind is pinned at 3 for a file read this way.
    QCOMPARE(int(record->kind), 3);
    QCOMPARE(int(record->content.presetKitCount), 1);
    QCOMPARE(int(record->content.userKitCount), 2);
    // The record refers to the caller's pad table, which the import filled in place.
    QCOMPARE(record->content.getPadTable(), &pads[0]);
    // Kit 2 is the second user kit after the one preset kit and the first user kit. Its pad 4
    // carries the 0x8001 set in sampleFile.
    QCOMPARE(pads[0][2][4].soundRefA, quint16(0x8001));
    QVERIFY(content::reservedOutputPath().endsWith(QDir::toNativeSeparators("/output/pad-content.prcd")));
}

void TestContentImport::libraryGroups()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("in.prcd");
    QVERIFY(writeAll(path, buildPrcd(sampleFile())));
    ScriptedPrompter prompter;
    auto pads = std::make_unique<padTableType[]>(1);
    auto record = content::readDataFileForImport(path, QString(), &pads[0], &prompter);
    QVERIFY(record);
    // Each group is named after the path, and each item's file is its index as five digits.
    const content::ImportGroups g = content::libraryGroupsOf(record->content, path);
    const auto names = [](const strSoundOrMidiGroup &group) {
        QStringList out;
        for (const strSoundOrMidiItem &item : group.items)
            out.append(item.name + "=" + item.file);
        return out;
    };
    QCOMPARE(g.builtinSounds.name, path);
    QCOMPARE(g.userMidis.name, path);
    QCOMPARE(names(g.builtinSounds), QStringList({"Kick 1=00000", "Snare 2=00001"}));
    QCOMPARE(names(g.builtinMidis), QStringList({"Rock=00000"}));
    QCOMPARE(names(g.userSounds), QStringList({"Clap=00000", "Bell=00001"}));
    // Names are trimmed and lose ".mid" whatever its case. A bare ".mid" gives an empty name, and
    // "Plain", with no suffix, stays as it is.
    QCOMPARE(names(g.userMidis),
             QStringList({"Groove=00000", "Fill=00001", "Plain=00002", "=00003"}));
}

QTEST_GUILESS_MAIN(TestContentImport)
#include "tst_content_import.moc"
