// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool against the window: a project built by the tool gives the
// same bytes as the same kits generated through MainWindow.

#include "toolmediafixture.h"
#include "toolprcdfixture.h"
#include "toolprocess.h"
#include "common/testsupport.h"

#include "app/datalocation.h"
#include "common/windowpanels.h"
#include "app/scriptedprompter.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTreeView>

#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::pattern;
using testsupport::readAll;
using testsupport::writeAll;

// Runs the command-line tool and the MainWindow on the same inputs and compares their output files
// byte for byte. initTestCase writes the fixtures once into the shared temporary directory, and
// both tests read them from there.
class TstToolWindow : public QObject
{
    Q_OBJECT

private:
    // The directory outlives each test function, so the stock file and media written in
    // initTestCase serve both tests.
    QTemporaryDir dir;
    // Uses native separators so that expected paths match what the window stores, for example the
    // presetKitFile compared after the import.
    QString path(const QString &name) const { return QDir::toNativeSeparators(dir.filePath(name)); }

private slots:
    void initTestCase();
    void buildMatchesWindow();
    void extractMatchesWindowExport();
};

void TstToolWindow::initTestCase()
{
    // Every later path is built on this directory, so nothing else can run if it was not created.
    QVERIFY(dir.isValid());
    // The window keeps its list files in its data directory.
    QVERIFY(QDir::setCurrent(dir.path()));
    // The window's list files, such as the datafiles.json removed in the second test, land here
    // and not in the user's real data directory.
    datalocation::setDataDirectory(dir.path());

    // A stock data file with built-in names, one preset and one user kit.
    QVERIFY(writeAll(path("builtin.prcd"), builtinNamesFile({"Rock Beat", "Funk"}, {"Kick 1", "Snare 1", "HiHat"})));
    // The stock file has one preset kit, one user kit, one user song and two user sounds. Its
    // built-in names come from builtin.prcd, so "stock.prcd:I00002" resolves to the third built-in
    // name, "HiHat".
    FixtureContents stock;
    stock.presetSource = path("builtin.prcd");
    FixtureKit factory(QStringLiteral("Factory"));
    factory.refs[0][0] = 0x0002;
    factory.refs[0][2] = 0x0001;
    factory.refs[4][1] = 0x8001;
    // Each kit sets only a few refs entries and leaves the rest at the FixtureKit defaults.
    FixtureKit rock(QStringLiteral("Rock"));
    rock.refs[0][0] = 0x8000;
    rock.refs[1][2] = 0x8000;
    rock.refs[13][1] = 0x8001;
    stock.presetKits = {factory};
    stock.userKits = {rock};
    // The song is named "Groove.mid", but pad5 and the library later expect "Groove", so the
    // extension is dropped from the name. The second user sound, "Snare", is what
    // "stock.prcd:U00001" refers to.
    stock.midis = {{QStringLiteral("Groove.mid"), pattern(41, 1, 13)}};
    stock.sounds = {{QStringLiteral("Kick"), pattern(9600, 2, 13)}, {QStringLiteral("Snare"), pattern(4801, 3, 13)}};
    QVERIFY(writePrcdFixture(path("stock.prcd"), stock, dir.path()));

    // These are the media files that both the project JSON and the hand-built window kits name by
    // the same relative paths.
    QVERIFY(QDir().mkpath(path("media")));
    QVERIFY(writeAll(path("media/kick.wav"), mediafixture::wav(44100, 2, 11025, 60)));
    QVERIFY(writeAll(path("media/snare.wav"), mediafixture::wav(22050, 1, 4410, 200)));
    QVERIFY(writeAll(path("media/groove.mid"), mediafixture::midiFormat1()));
    QVERIFY(writeAll(path("media/fill.mid"), mediafixture::midiFormat0()));
}

void TstToolWindow::buildMatchesWindow()
{
    // --- the tool ---------------------------------------------------------
    const QByteArray project = R"({
        "presetSource": "stock.prcd",
        "presetKits": "source",
        "userKits": [
            {"name": "Rock2",
             "settings": {"kitParams": [90, 1, 2, 3, 4, 5], "kitValue2": 7, "kitExtra": "0102ff"},
             "pads": {
                "PAD1": {"soundA": "media/kick.wav", "soundB": {"name": "Crack", "file": "media/snare.wav"},
                         "midi": "media/groove.mid"},
                "PAD5": {"soundA": "stock.prcd:U00001", "soundB": "stock.prcd:I00002", "midi": "stock.prcd:U00000"},
                "EXT TRIG1": {"soundA": "media/kick.wav", "settings": {"paramA": 80, "padParams": [1, 2, 3, 4, 5]}}}},
            {"name": "Copy", "from": {"file": "stock.prcd", "user": 1},
             "pads": {"FOOT SW2": {"soundB": "media/snare.wav", "settings": {"padExtra": [9, 8, 7]}}}}
        ],
        "midiLibrary": ["media/fill.mid", {"name": "Again", "file": "media/groove.mid"}, "stock.prcd:U00000"]
    })";
    // The project's pad keys PAD1, PAD5, EXT TRIG1 and FOOT SW2 match pad[0], pad[4], pad[9] and
    // pad[14] of the window kits below. "kitExtra": "0102ff" matches kitExtra bytes 1, 2 and 0xFF.
    QVERIFY(writeAll(path("project.json"), project));
    // The tool runs as a separate process and writes tool.prcd itself.
    const ToolRun run = runTool({"build", path("project.json"), "-o", path("tool.prcd")});
    QCOMPARE(run.exitCode, 0);
    const QByteArray toolBytes = readAll(path("tool.prcd"));
    // This size check guards against an empty or stub output before the byte comparison.
    QVERIFY(toolBytes.size() > 1000);

    // --- the window, holding the same kits and library --------------------
    MainWindow w;
    // The scripted prompter answers dialogs from queues: fileListAnswers feeds the open dialogs
    // and fileAnswers feeds the save and directory dialogs. It records every message box.
    ScriptedPrompter sp;
    w.setPrompter(&sp);
    // The stock file imported through the window, both boxes ticked: its
    // preset kit, its user kit, its library groups, the user-kit limit.
    QVERIFY(w.widgets()->checkBox_PersetKit->isChecked() && w.widgets()->checkBox_UserKit->isChecked());
    // This answer is taken by the file dialog that the import button opens.
    sp.fileListAnswers.enqueue({path("stock.prcd")});
    w.kitList()->on_btKitImport_clicked();
    QCOMPARE(sp.messages().size(), 0);
    QCOMPARE(w.workspace()->presetKitFile(), path("stock.prcd"));
    QCOMPARE(w.workspace()->maxUserKits(), quint8(49));
    QCOMPARE(w.workspace()->presetKits().size(), 1);
    QCOMPARE(w.workspace()->userKits().size(), 2);   // "NewKit" and the imported "Rock"
    // This is a copy of the imported "Rock" at index 1. Edits made below reach the workspace only
    // through loadState.
    soundKit copyKit = w.workspace()->userKits().at(1);
    soundKit rock2;
    // The kit starts from soundKitInit defaults, matching what the tool builds for a kit without
    // "from".
    soundKitInit(&rock2);
    rock2.name = QStringLiteral("Rock2");
    const quint8 kitParams[6] = {90, 1, 2, 3, 4, 5};
    std::copy(kitParams, kitParams + 6, rock2.kitParams);
    rock2.kitValue2 = 7;
    rock2.kitExtra[0] = 1;
    rock2.kitExtra[1] = 2;
    rock2.kitExtra[2] = 0xFF;
    // Plain file entries take their name from the file's base name ("kick.wav" gives "kick"). The
    // object form's "name" gives "Crack".
    PAD_SETTING &pad1 = rock2.pad[0];
    pad1.soundNameA = "kick";
    pad1.soundFileA = path("media/kick.wav");
    pad1.soundNameB = "Crack";
    pad1.soundFileB = path("media/snare.wav");
    pad1.midiName = "groove";
    pad1.midiFile = path("media/groove.mid");
    PAD_SETTING &pad5 = rock2.pad[4];
    pad5.soundNameA = "Snare";
    pad5.soundFileA = path("stock.prcd") + ":U00001";
    pad5.soundNameB = "HiHat";
    pad5.soundFileB = path("stock.prcd") + ":I00002";
    pad5.midiName = "Groove";
    pad5.midiFile = path("stock.prcd") + ":U00000";
    // pad[9] is EXT TRIG1. Its "settings" give paramA 80 and padParams 1 to 5.
    PAD_SETTING &trig1 = rock2.pad[9];
    trig1.soundNameA = "kick";
    trig1.soundFileA = path("media/kick.wav");
    trig1.paramA = 80;
    const quint8 padParams[5] = {1, 2, 3, 4, 5};
    std::copy(padParams, padParams + 5, trig1.padParams);
    copyKit.name = QStringLiteral("Copy");
    // Only soundB and padExtra change on FOOT SW2. Every other value stays as the imported Rock
    // has it.
    PAD_SETTING &foot2 = copyKit.pad[14];
    foot2.soundNameB = "snare";
    foot2.soundFileB = path("media/snare.wav");
    foot2.padExtra[0] = 9;
    foot2.padExtra[1] = 8;
    foot2.padExtra[2] = 7;
    // Starting from the window's current state keeps the imported preset kits, file list and
    // user-kit limit. Only the user kits are replaced.
    Workspace::State state = w.workspace()->state();
    state.kits.userKits = {rock2, copyKit};
    state.kits.userMarks.clear();
    w.workspace()->loadState(state);

    // This group mirrors the project's midiLibrary: "fill" comes from the file name, "Again" is
    // given explicitly, and "Groove" is the stock file's song with ".mid" dropped.
    strSoundOrMidiGroup songs;
    songs.name = QStringLiteral("Songs");
    songs.items = {{"fill", path("media/fill.mid")}, {"Again", path("media/groove.mid")},
                   {"Groove", path("stock.prcd") + ":U00000"}};
    // panel(true) is the MIDI library panel, as the export lambda in the next test also relies on.
    w.library()->panel(true)->addFileToGroupList(&songs, AddEntries::IntoNamedGroup);

    // This is the save-file answer for the generation's output dialog.
    sp.fileAnswers.enqueue(path("window.prcd"));
    w.generation()->on_btKitCreate_clicked();
    QCOMPARE(sp.lastMessage().title, QStringLiteral("Done"));

    const QByteArray windowBytes = readAll(path("window.prcd"));
    QCOMPARE(windowBytes.size(), toolBytes.size());
    // Sizes were compared first, so at() stays in range on both arrays. The loop stops at the
    // first differing offset so the failure message can name it.
    int differs = 16;   // the checksum differs whenever anything else does
    while (differs < toolBytes.size() && toolBytes.at(differs) == windowBytes.at(differs))
        ++differs;
    QVERIFY2(differs == toolBytes.size(), qPrintable(QStringLiteral("first difference at offset %1").arg(differs)));
}

// Extracts every user entry of one fixture file through the window's export and through the tool's
// "extract --all". It then checks that both produce the same file names and contents.
void TstToolWindow::extractMatchesWindowExport()
{
    // Names that collide, one that is empty, a song with and one without
    // ".mid", and an empty song.
    FixtureContents contents;
    // The two "Kick" sounds collide with each other and with the Kick.wav already on disk. The
    // Snare sound has no data.
    contents.sounds = {{QStringLiteral("Kick"), pattern(3000, 4, 13)}, {QStringLiteral("Kick"), pattern(2000, 5, 13)},
                   {QString(), pattern(1000, 6, 13)}, {QStringLiteral("Snare"), pattern(0, 7, 13)}};
    contents.midis = {{QStringLiteral("Groove.mid"), pattern(33, 8, 13)}, {QStringLiteral("Fill"), pattern(17, 9, 13)},
                  {QStringLiteral("Empty"), QByteArray()}};
    contents.userKits = {FixtureKit(QStringLiteral("Any"))};
    const QString file = path("entries.prcd");
    QVERIFY(writePrcdFixture(file, contents, dir.path()));
    const QString windowDir = path("export-window"), toolDir = path("export-tool");
    // Both targets hold the same pre-existing Kick.wav, so both sides face the same name
    // collision. Kick.wav itself is compared later like the exported files.
    for (const QString &d : {windowDir, toolDir}) {
        QVERIFY(QDir().mkpath(d));
        QVERIFY(writeAll(d + "/Kick.wav", "already here"));
    }

    // The window: import, select every user entry, export. The data files
    // an earlier window of this test loaded stay out of it.
    QFile::remove(datalocation::filePath(QStringLiteral("datafiles.json")));
    MainWindow w;
    ScriptedPrompter sp;
    w.setPrompter(&sp);
    sp.fileListAnswers.enqueue({file});
    w.kitList()->on_btKitImport_clicked();
    // Selects every row under each group whose label ends with the suffix, queues the target
    // directory as the dialog answer, then exports from the sound panel or the MIDI panel.
    const auto exportGroup = [&](QAbstractItemModel *model, QTreeView *view, const QString &suffix, bool midi) {
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex group = model->index(g, 0);
            if (!group.data().toString().endsWith(suffix))
                continue;
            for (int r = 0; r < model->rowCount(group); ++r)
                view->selectionModel()->select(model->index(r, 0, group),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        sp.fileAnswers.enqueue(windowDir);
        midi ? w.library()->panel(true)->exportSelection() : w.library()->panel(false)->exportSelection();
    };
    // Sounds and songs sit in separate panels, so the export runs twice, once for each kind.
    exportGroup(w.library()->panel(false)->model(), w.widgets()->treeViewSoundList, QStringLiteral("User Sound"), false);
    exportGroup(w.library()->panel(true)->model(), w.widgets()->treeViewMidiList, QStringLiteral("User MIDI"), true);
    // Only the last message is checked, which comes from the MIDI export.
    QCOMPARE(sp.lastMessage().title, QStringLiteral("Done"));

    // The tool.
    const ToolRun run = runTool({"extract", file, "--all", "-o", toolDir});
    // An empty stderr shows that the tool printed no problem lines.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);

    const QStringList names = QDir(windowDir).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names.size(), 8);   // the file already there and the seven entries
    // The tool's directory must list the same names in the same sorted order.
    QCOMPARE(QDir(toolDir).entryList(QDir::Files, QDir::Name), names);
    // Each file is compared byte for byte, with the file name as the failure text.
    for (const QString &name : names)
        QVERIFY2(readAll(windowDir + "/" + name) == readAll(toolDir + "/" + name), qPrintable(name));
    // The second "Kick" lands in Kick~2.wav, and its data follows the first 44 bytes.
    QCOMPARE(readAll(toolDir + "/Kick~2.wav").mid(44), contents.sounds[1].data);
    // Zero-length sound data still yields a 44-byte file.
    QCOMPARE(readAll(toolDir + "/Snare.wav").size(), 44);
    // An empty song is written as an empty file, not skipped.
    QCOMPARE(readAll(toolDir + "/Empty.mid"), QByteArray());
}

// QTEST_MAIN sets up the application object that MainWindow needs.
QTEST_MAIN(TstToolWindow)
#include "tst_toolwindow.moc"
