// SPDX-License-Identifier: GPL-3.0-or-later
// The set check: every problem at once in the panel under the capacity line,
// a click that shows its kit and pad, and Export refused while an error
// stands (warnings asked about once), with nothing written.
#include "app/datalocation.h"
#include "app/scriptedprompter.h"
#include "app/startup.h"
#include "common/testsupport.h"
#include "common/windowpanels.h"
#include "content/checkpanel.h"
#include "kits/padproblemmarks.h"
#include "media/audioconverter.h"
#include "media/conversioncache.h"
#include "media/wavehead.h"
#include "mediafixture.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <unistd.h>

using testsupport::writeAll;

// Each test gets a new MainWindow over its own temporary data folder through init() and cleanup(),
// while the prompter answers the window's dialogs from queued answers and records every one it is
// asked, so the tests can check what was asked as well as what was written.
class TestSetCheck : public QObject
{
    Q_OBJECT

private slots:
    // Runs once; the two tones it makes in the media folder serve every test.
    void initTestCase();
    void init();
    void cleanup();

    // Each row names a setup keyword read by problems() and the problem lines expected from the
    // check, in the order the check gives them.
    void problems_data();
    void problems();
    void warningsAskOnce();
    void problemShowsItsKitAndPad();
    void libraryProblemShowsItsEntry();
    void problemsMarkedOnPadsAndEntries();
    void unconvertibleMarkSurvivesARestart();
    void nameAddedIsToldOnTheStatusLine();
    void screenshots();

private:
    // Runs the check anew on each call, so it always reflects the workspace as it is now.
    QStringList lines() const;
    QStringList written() const;
    // The pad index is zero-based, so pad 2 shows as PAD3; b selects the B sound and file instead
    // of the A pair.
    void setSound(KitSelector kit, int pad, const QString &name, const QString &file, bool b = false);
    // Adds the entries as the group "Mine" and waits for their conversion.
    void addToLibrary(const QVector<strSoundOrMidiItem> &items);
    QString entryTip(const QString &name) const;

    // Lives for the whole run, unlike work, which is made again for each test so that files from
    // one test never reach the next.
    QTemporaryDir media;
    QString kick, snare;
    std::unique_ptr<QTemporaryDir> work;
    QString previousDataDir;
    // Held by pointer so a test can drop the window and open a new one over the same data folder,
    // as after a restart.
    std::unique_ptr<MainWindow> w;
    // Outlives every window and is handed to each new one, so it must be cleared between tests.
    ScriptedPrompter prompter;
};

// The two tones differ, which the "two different sounds" case needs, since it gives both files the
// same name.
void TestSetCheck::initTestCase()
{
    kick = media.filePath("kick.wav");
    snare = media.filePath("snare.wav");
    QVERIFY(makeTone(kick, 0.2, 48000, 1, 110));
    QVERIFY(makeTone(snare, 0.2, 48000, 1, 330));
}

// The data folder is switched before the window is built, so everything the window reads or stores
// lies under this test's work folder; the old setting is kept for cleanup().
void TestSetCheck::init()
{
    work.reset(new QTemporaryDir);
    previousDataDir = datalocation::dataDirectory();
    datalocation::setDataDirectory(work->filePath("data"));
    w.reset(new MainWindow);
    // Without this, answers left queued by an earlier test would be used up by this one.
    prompter.clear();
    w->setPrompter(&prompter);
}

// The window goes first, while its data folder still exists and is still set; the setting is then
// restored and only then is the work folder deleted.
void TestSetCheck::cleanup()
{
    w.reset();
    datalocation::setDataDirectory(previousDataDir);
    work.reset();
}

QStringList TestSetCheck::lines() const
{
    QStringList out;
    // The severity prefix lets one comparison check severity and wording together, for example
    // "error|Kit \"NewKit\" PAD3: File not found: …".
    for (const setcheck::Problem &p : w->checkPanel()->runCheck())
        out.append(QString(p.severity == setcheck::Severity::Error ? "error|" : "warning|")
                   + CheckPanel::problemLine(p));
    return out;
}

// Data files in the work folder, wherever they came from.
QStringList TestSetCheck::written() const
{
    // Lists only files directly in the work folder: the data subfolder is a directory and is
    // skipped, and the trailing * also catches names that go on after .prcd.
    return QDir(work->path()).entryList({"*.prcd*"}, QDir::Files);
}

void TestSetCheck::setSound(KitSelector kit, int pad, const QString &name, const QString &file, bool b)
{
    // editKit applies the change to the kit picked by the selector in the workspace.
    editKit(w->workspace(), kit, [&](soundKit &k) {
        (b ? k.pad[pad].soundNameB : k.pad[pad].soundNameA) = name;
        (b ? k.pad[pad].soundFileB : k.pad[pad].soundFileA) = file;
    });
}

void TestSetCheck::addToLibrary(const QVector<strSoundOrMidiItem> &items)
{
    // A failed QVERIFY here only returns from this helper, so the calling test carries on after
    // the failure is recorded.
    strSoundOrMidiGroup batch;
    batch.name = "Mine";
    batch.items = items;
    w->workspace()->addEntries(false, batch, AddEntries::AsNewGroup);
    // Adding entries must have started a conversion; waiting for it lets tests see its result,
    // with a cap of 60 seconds.
    QVERIFY(w->workspace()->preconversion());
    QVERIFY(w->workspace()->preconversion()->waitIdle(60000));
}

// The tool tip of the sound library's entry of that name.
QString TestSetCheck::entryTip(const QString &name) const
{
    // Walks the two levels of the model, groups then their entries, and returns the first entry
    // with that name; the "(no entry)" text makes a missing entry fail comparisons visibly.
    LibraryModel *model = w->library()->panel(false)->model();
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        for (int e = 0; e < model->rowCount(group); ++e) {
            if (modeltext::child(group, e, 0).data().toString() == name)
                return modeltext::child(group, e, 0).data(Qt::ToolTipRole).toString();
        }
    }
    return "(no entry)";
}

void TestSetCheck::problems_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("expected");   // %1 = the work folder
    QTest::newRow("missing file")
        << "missing" << QStringList{"error|Kit \"NewKit\" PAD3: File not found: %1/gone.wav"};
    QTest::newRow("sound over 32 MiB")
        << "long" << QStringList{"error|Kit \"NewKit\" EXT TRIG1: \"Long\" is about 32.8 MiB once converted; "
                                 "a sound may have at most 32 MiB."};
    // 21 is the kit the window starts with plus the twenty that the "kits" setup adds.
    QTest::newRow("too many user kits")
        << "kits" << QStringList{"error|21 user kits: at most 20 are allowed with these preset kits."};
    QTest::newRow("preset data file gone")
        << "preset" << QStringList{"error|The data file of the preset kits is gone: %1/maker.prcd"};
    QTest::newRow("entry of a data file gone")
        << "entry" << QStringList{"error|Kit \"NewKit\" FOOT SW2: The data file is gone: %1/old.prcd"};
    QTest::newRow("name outside Latin-1")
        << "name" << QStringList{"warning|Kit \"NewKit\" PAD1: The name \"小军鼓\" has characters the data file "
                                 "cannot hold; it is written as \"xiao jun gu\"."};
    QTest::newRow("one name, two sounds")
        << "duplicate" << QStringList{"warning|Kit \"NewKit\" PAD2: The name \"Kick\" is used for two different sounds."};
    QTest::newRow("sound the converter cannot read")
        << "unconvertible" << QStringList{"error|Kit \"NewKit\" PAD5: Cannot convert %1/text.wav: not an audio file"};
    QTest::newRow("WAV cut after its header")
        << "cut" << QStringList{"error|Kit \"NewKit\" PAD5: Cannot convert %1/cut.wav: the file is damaged or cut short"};
    QTest::newRow("not a regular file")
        << "directory" << QStringList{"error|Kit \"NewKit\" PAD6: Cannot read %1/folder.wav: not a regular file"};
    QTest::newRow("no permission to read")
        << "noperm" << QStringList{"error|Kit \"NewKit\" PAD6: Cannot read %1/locked.wav: no permission to read it"};
    QTest::newRow("library sound the converter cannot read")
        << "library" << QStringList{"warning|Sound \"Bad\" of group \"Mine User Sound\": Cannot convert %1/bad.wav: "
                                    "not an audio file"};
    // Errors come first here although PAD2 is the lowest pad, so this row also fixes that errors
    // are listed before warnings.
    QTest::newRow("all at once")
        << "all" << QStringList{"error|Kit \"NewKit\" PAD3: File not found: %1/gone.wav",
                                "error|Kit \"NewKit\" FOOT SW2: The data file is gone: %1/old.prcd",
                                "warning|Kit \"NewKit\" PAD2: The name \"Kick\" is used for two different sounds."};
}

// Before the setup, a new window must show no problems, read "No problems" and keep the Show
// toggle hidden.
void TestSetCheck::problems()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, expected);
    // The first user kit, the one named "NewKit" in the expected lines.
    const KitSelector first = KitSelector::user(0);
    QCOMPARE(lines(), QStringList());
    QCOMPARE(w->checkPanel()->summary()->text(), QString("No problems"));
    QVERIFY(!w->checkPanel()->toggle()->isVisibleTo(w->checkPanel()->strip()));

    // The setups are separate ifs so that "all" can combine several of them in one workspace.
    if (setup == "missing" || setup == "all")
        setSound(first, 2, "Gone", work->filePath("gone.wav"));
    if (setup == "long") {
        // The file is silent; only its length matters, and the data row expects it to come to
        // about 32.8 MiB once converted.
        QVERIFY(writeSilentWave(work->filePath("long.wav"), 17200000));
        // Pad index 9 is the one shown as EXT TRIG1.
        setSound(first, 9, "Long", work->filePath("long.wav"));
    }
    if (setup == "kits") {
        for (int i = 1; i < 21; ++i)
            w->workspace()->addNewKit(QString("Kit%1").arg(i));
    }
    if (setup == "preset") {
        // Copies the state, points the preset kit file at a path that does not exist and loads it
        // back.
        Workspace::State gone = w->workspace()->state();
        gone.kits.presetKitFile = work->filePath("maker.prcd");
        w->workspace()->loadState(gone);
    }
    if (setup == "entry" || setup == "all")
        setSound(first, 14, "Old", work->filePath("old.prcd") + ":U00000");
    if (setup == "name")
        setSound(first, 0, "小军鼓", kick);
    if (setup == "unconvertible" || setup == "cut") {
        const QString bad = work->filePath(setup == "cut" ? "cut.wav" : "text.wav");
        // The cut file keeps only the first 44 bytes of a valid WAV, its header without any
        // samples; the other file is plain text.
        QVERIFY(writeAll(bad, setup == "cut" ? testsupport::monoWav(96000).left(44)
                                             : QByteArray("These are the drum parts for Friday.\n")));
        setSound(first, 4, "Bad", bad);
        // Found by the converter in the background, as for a sound added.
        w->workspace()->preconvertSounds({bad});
        QVERIFY(w->workspace()->preconversion()->waitIdle(60000));
    }
    if (setup == "directory") {
        // A folder with a .wav name, so the path exists but is not a regular file.
        QVERIFY(QDir().mkpath(work->filePath("folder.wav")));
        setSound(first, 5, "Folder", work->filePath("folder.wav"));
    }
    if (setup == "noperm") {
        // For root, reading would not fail, so the case cannot be shown.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QVERIFY(QFile::copy(kick, work->filePath("locked.wav")));
        // An empty permission set removes every read right from the copy.
        QVERIFY(QFile::setPermissions(work->filePath("locked.wav"), {}));
        setSound(first, 5, "Locked", work->filePath("locked.wav"));
    }
    if (setup == "library") {
        QVERIFY(writeAll(work->filePath("bad.wav"), "These are the drum parts for Friday.\n"));
        // Used by no kit, so the expected line is a warning rather than an error.
        addToLibrary({{"Bad", work->filePath("bad.wav")}});
    }
    if (setup == "duplicate" || setup == "all") {
        // The same name on two pads for two different files.
        setSound(first, 0, "Kick", kick);
        setSound(first, 1, "Kick", snare);
    }
    expected.replaceInStrings("%1", work->path());
    QCOMPARE(lines(), expected);

    // The panel: a line with the count, a list behind "Show".
    CheckPanel *panel = w->checkPanel();
    QVERIFY(panel->summary()->text() != "No problems");
    QCOMPARE(panel->toggle()->text(), QString("Show"));
    QVERIFY(panel->list()->isHidden());
    panel->toggle()->click();
    QVERIFY(!panel->list()->isHidden());
    QCOMPARE(panel->list()->count(), expected.size());
    // The list shows the line without its severity prefix, which section() strips here.
    QCOMPARE(panel->list()->item(0)->text(), expected.first().section('|', 1));

    // Export: refused on an error, asked about on warnings only; either way
    // nothing is written unless the user goes on.
    const bool errors = expected.first().startsWith("error|");
    prompter.clear();
    // Used only on the warnings path; when errors refuse Export it stays queued, as does the file
    // answer.
    prompter.buttonAnswers.enqueue(Prompter::No);   // "Export anyway?" on warnings
    prompter.fileAnswers.enqueue(work->filePath("out.prcd"));
    w->generation()->on_btKitCreate_clicked();
    // Exactly one prompt on both paths: the refusal when errors stand, or the question answered
    // No, so the file dialog never opens.
    QCOMPARE(prompter.records.size(), 1);
    const ScriptedPrompter::Record asked = prompter.records.first();
    QCOMPARE(asked.title, QString("Export"));
    if (errors) {
        // Counts the error lines; in the "all" row there are 2, so the text must begin "2 problems
        // must be fixed before Export:".
        const int n = expected.filter(QRegularExpression("^error\\|")).size();
        QCOMPARE(asked.kind, QString("warning"));
        QVERIFY2(asked.text.startsWith(n == 1 ? QString("1 problem must be fixed before Export:\n")
                                              : QString("%1 problems must be fixed before Export:\n").arg(n)),
                 qPrintable(asked.text));
        QVERIFY(asked.text.contains(expected.first().section('|', 1)));
    } else {
        QCOMPARE(asked.kind, QString("question"));
        QVERIFY(asked.text.endsWith("Export anyway?"));
    }
    // Neither a refusal nor a No may leave a data file in the work folder.
    QCOMPARE(written(), QStringList());
}

// Same name on two pads gives a warning only; answering Yes lets Export go on to the file dialog
// and write the file.
void TestSetCheck::warningsAskOnce()
{
    setSound(KitSelector::user(0), 0, "Kick", kick);
    setSound(KitSelector::user(0), 1, "Kick", snare);
    const QString out = work->filePath("gig.prcd");
    prompter.buttonAnswers.enqueue(Prompter::Yes);
    prompter.fileAnswers.enqueue(out);
    w->generation()->on_btKitCreate_clicked();
    QCOMPARE(prompter.records.first().kind, QString("question"));
    QCOMPARE(prompter.lastMessage().title, QString("Done"));
    QVERIFY(QFile::exists(out));

    // The same warnings again: no second question.
    prompter.clear();
    prompter.fileAnswers.enqueue(out);
    w->generation()->on_btKitCreate_clicked();
    // The first prompt is now the file dialog itself, so the same warnings are not asked about a
    // second time.
    QCOMPARE(prompter.records.first().kind, QString("getSaveFileName"));
    QCOMPARE(prompter.lastMessage().title, QString("Done"));
}

// A file that is gone is marked on the pads of the kit on the board and on
// its library entry, with the problem as tool tip; after a restart too,
// as the check runs at start.
void TestSetCheck::problemsMarkedOnPadsAndEntries()
{
    // The file exists while it is added, so adding succeeds, and is deleted only after the state
    // is flushed to disk.
    const QString gone = work->filePath("gone.wav");
    QVERIFY(QFile::copy(kick, gone));
    strSoundOrMidiGroup batch;
    batch.name = "Mine";
    batch.items = {{"Gone", gone}, {"Kick", kick}};
    w->workspace()->addEntries(false, batch, AddEntries::AsNewGroup);
    setSound(KitSelector::user(0), 2, "Gone", gone);
    setSound(KitSelector::user(0), 3, "Kick", kick);
    // The second pass opens a new window on the same data folder, so the state must be on disk
    // before then.
    w->store()->flush();
    QVERIFY(QFile::remove(gone));
    // Pass 0 checks the running window; pass 1 checks a new window opened on the same data folder.
    for (int start = 0; start < 2; ++start) {
        if (start) {
            // The same data folder opened again.
            w.reset(new MainWindow);
            w->setPrompter(&prompter);
        }
        w->workspace()->selectKit(KitSelector::user(0));
        PadProblemMarks *marks = w->padProblemMarks();
        // Polls, since the mark may appear only after the call returns.
        QTRY_VERIFY(!marks->markOf(2)->isHidden());
        QCOMPARE(marks->markOf(2)->toolTip(), QStringLiteral("File not found: %1").arg(gone));
        // Pad index 3 uses the kick file, which is still there, so it has no mark.
        QVERIFY(marks->markOf(3)->isHidden());
        LibraryModel *model = w->library()->panel(false)->model();
        // The entries' tool tips, by their names.
        QHash<QString, QString> tips;
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex group = model->index(g, 0);
            for (int e = 0; e < model->rowCount(group); ++e)
                tips.insert(modeltext::child(group, e, 0).data().toString(),
                            modeltext::child(group, e, 0).data(Qt::ToolTipRole).toString());
        }
        QCOMPARE(tips.value("Gone"), QStringLiteral("File not found: %1").arg(gone));
        QVERIFY(tips.contains("Kick"));
        QVERIFY(!tips.value("Kick").contains("not found"));
    }
    // Found again: the marks go.
    QVERIFY(QFile::copy(kick, gone));
    w->workspace()->selectKit(KitSelector::user(0));
    setSound(KitSelector::user(0), 4, "Kick", kick);
    QTRY_VERIFY(w->padProblemMarks()->markOf(2)->isHidden());
}

// A sound the converter cannot read is marked with the check's words, and
// after a restart at once, before anything is converted; replaced by a good
// sound it loses its marks and is converted again.
void TestSetCheck::unconvertibleMarkSurvivesARestart()
{
    // A text file with a .wav name, which the converter cannot read.
    const QString bad = work->filePath("snare.wav");
    QVERIFY(writeAll(bad, "These are the drum parts for Friday.\n"));
    const QString problem = QStringLiteral("Cannot convert %1: not an audio file").arg(bad);
    // The same file is both a library entry and the sound of pad index 2, shown as PAD3.
    addToLibrary({{"Snare", bad}});
    setSound(KitSelector::user(0), 2, "Snare", bad);
    w->store()->flush();
    for (int start = 0; start < 2; ++start) {
        if (start) {
            // The same data folder opened again.
            w.reset(new MainWindow);
            w->setPrompter(&prompter);
        }
        w->workspace()->selectKit(KitSelector::user(0));
        PadProblemMarks *marks = w->padProblemMarks();
        QTRY_VERIFY(!marks->markOf(2)->isHidden());
        QCOMPARE(marks->markOf(2)->toolTip(), problem);
        // The readable reason first, the converter's own line below it.
        QVERIFY2(entryTip("Snare").startsWith(problem + "\n\n"), qPrintable(entryTip("Snare")));
        // The converter's own error message, which the test expects in the tip.
        QVERIFY(entryTip("Snare").contains("Invalid data found when processing input"));
        QCOMPARE(lines(), QStringList{"error|Kit \"NewKit\" PAD3: " + problem});
        const QString listTip = w->checkPanel()->list()->item(0)->toolTip();
        QVERIFY2(listTip.endsWith("Invalid data found when processing input"), qPrintable(listTip));
        // After the restart no conversion may have started, so the mark must come from what was
        // stored before.
        QVERIFY2(start == 0 || !w->workspace()->preconversion(), "converted again at start");
    }
    // Replaced by a good sound: no mark, and converted again at once.
    QVERIFY(QFile::remove(bad));
    QVERIFY(QFile::copy(kick, bad));
    // The check drops the problem at once, before any new conversion has finished.
    QCOMPARE(lines(), QStringList());
    QTRY_VERIFY(w->padProblemMarks()->markOf(2)->isHidden());
    QVERIFY(!entryTip("Snare").contains("Cannot convert"));
    QVERIFY(w->workspace()->preconversion());
    QVERIFY(w->workspace()->preconversion()->waitIdle(60000));
    ConversionCache *cache = w->workspace()->cache();
    // The conversion succeeded and is cached for this path and converter program.
    QVERIFY(cache->cachedSampleBytes(bad, audioconverter::converterProgram()).has_value());
    // The stored failure record for the file is gone as well.
    QVERIFY(!testsupport::readAll(cache->directory() + "/failures.json").contains("snare.wav"));
}

void TestSetCheck::problemShowsItsKitAndPad()
{
    // The first kit is selected, so the click must switch to the second one.
    w->workspace()->addNewKit("Second");
    w->workspace()->selectKit(KitSelector::user(0));
    // Puts the problem on the B sound of pad index 4 in the second user kit.
    setSound(KitSelector::user(1), 4, "Gone", work->filePath("gone.wav"), true);
    // The window must be shown for the mouse click and focus to work.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    CheckPanel *panel = w->checkPanel();
    panel->runCheck();
    panel->setExpanded(true);
    QCOMPARE(panel->list()->count(), 1);
    QListWidgetItem *item = panel->list()->item(0);
    // Clicks the centre of the item's rectangle, in viewport coordinates.
    QTest::mouseClick(panel->list()->viewport(), Qt::LeftButton, {},
                      panel->list()->visualItemRect(item).center());
    QCOMPARE(w->workspace()->curKit(), KitSelector::user(1));
    // The pad's group box gets the focus, which may happen after the click returns, hence the
    // polling.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->board()->padWidgetOf(4).group));
}

// A problem of a library entry no kit uses shows that entry, on its page.
void TestSetCheck::libraryProblemShowsItsEntry()
{
    const QString bad = work->filePath("bad.wav");
    QVERIFY(writeAll(bad, "These are the drum parts for Friday.\n"));
    // Kick converts fine, so only Bad yields a problem.
    addToLibrary({{"Kick", kick}, {"Bad", bad}});
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    Ui::MainWindow *ui = w->widgets();
    // Moves to the other page first, so the click must bring back the sound page at index 0.
    ui->btMidi->click();
    QCOMPARE(ui->stackedWidget_SoundMidi->currentIndex(), 1);
    CheckPanel *panel = w->checkPanel();
    panel->runCheck();
    panel->setExpanded(true);
    QCOMPARE(panel->list()->count(), 1);
    QListWidgetItem *item = panel->list()->item(0);
    QTest::mouseClick(panel->list()->viewport(), Qt::LeftButton, {}, panel->list()->visualItemRect(item).center());
    QCOMPARE(ui->stackedWidget_SoundMidi->currentIndex(), 0);
    QCOMPARE(ui->treeViewSoundList->currentIndex().data().toString(), QString("Bad"));
    // The entry's group is opened so the selected entry can be seen.
    QVERIFY(ui->treeViewSoundList->isExpanded(ui->treeViewSoundList->currentIndex().parent()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui->treeViewSoundList));
}

void TestSetCheck::nameAddedIsToldOnTheStatusLine()
{
    // Mixes Chinese characters with Latin text; only the Chinese characters are replaced in the
    // name written out.
    setSound(KitSelector::user(0), 0, QStringLiteral("循环 Loop 打击"), kick);
    QTRY_COMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("The name \"循环 Loop 打击\" has characters the data file cannot hold; "
                                "it is written as \"xun huan Loop da\"."));
    // What the file holds is what the user was told.
    prompter.buttonAnswers.enqueue(Prompter::Yes);
    prompter.fileAnswers.enqueue(work->filePath("names.prcd"));
    w->generation()->on_btKitCreate_clicked();
    QCOMPARE(prompter.lastMessage().title, QString("Done"));
    QFile f(work->filePath("names.prcd"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // 17 bytes are the 16 characters of the written name plus a NUL, so the name must end with a
    // NUL in the file.
    QVERIFY(f.readAll().contains(QByteArray("xun huan Loop da\0", 17)));
}

// For each language it builds the same problem set and saves an image of the panel into the build
// directory.
void TestSetCheck::screenshots()
{
    for (const char *language : {"en", "zh"}) {
        QTranslator translator;
        const bool chinese = QByteArray(language) == "zh";
        if (chinese) {
            QVERIFY(translator.load(startup::translationResource(QLocale::Chinese), QString(), QString(), QString()));
            QCoreApplication::installTranslator(&translator);
        }
        // The old window goes before the data folder changes, and each language gets its own
        // folder so kits from the first pass are not added to again.
        w.reset();
        datalocation::setDataDirectory(work->filePath(QStringLiteral("data-") + language));
        w.reset(new MainWindow);
        w->setPrompter(&prompter);
        // Together: 21 kits, a missing file and an unconvertible file give 3 errors; the reused
        // name and the Chinese name on a B sound give 2 warnings, 5 lines in all.
        for (int i = 1; i < 21; ++i)
            w->workspace()->addNewKit(QString("Kit%1").arg(i));
        setSound(KitSelector::user(0), 2, "Gone", work->filePath("gone.wav"));
        setSound(KitSelector::user(0), 0, "Kick", kick);
        setSound(KitSelector::user(0), 1, "Kick", snare);
        setSound(KitSelector::user(0), 3, "小军鼓", kick, true);
        const QString text = work->filePath("notes.wav");
        QVERIFY(writeAll(text, "These are the drum parts for Friday.\n"));
        setSound(KitSelector::user(0), 4, "Notes", text);
        w->workspace()->preconvertSounds({text});
        QVERIFY(w->workspace()->preconversion()->waitIdle(60000));
        w->resize(1400, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->checkPanel()->runCheck();
        w->checkPanel()->setExpanded(true);
        // Lets the expanded panel lay itself out before the grab.
        QCoreApplication::processEvents();
        QCOMPARE(w->checkPanel()->list()->count(), 5);
        if (chinese)
            QVERIFY(w->checkPanel()->summary()->text() != "3 problems, 2 warnings");
        else
            QCOMPARE(w->checkPanel()->summary()->text(), QString("3 problems, 2 warnings"));
        Ui::MainWindow *ui = w->widgets();
        // Grabs the part of the central widget that the middle widget covers.
        QVERIFY(ui->centralwidget->grab(ui->middle_widget->geometry())
                    .save(QStringLiteral(PADSMITH_BINARY_DIR "/check_panel_%1.png").arg(language), "PNG"));
        // The window goes before the translator is removed, and the translator is removed before
        // it leaves scope at the end of the pass.
        w.reset();
        if (chinese)
            QCoreApplication::removeTranslator(&translator);
    }
}

QTEST_MAIN(TestSetCheck)
#include "tst_setcheck.moc"
