// SPDX-License-Identifier: GPL-3.0-or-later
// Generation runs in a worker thread behind a progress dialog that only its
// Cancel button ends. Cancel (at the first, a middle or the last conversion)
// ends the running converter and leaves no file under the chosen name, no
// temporary file, a previous file byte for byte and the kits as they were;
// closing the window during generation cancels, then closes. While it runs,
// the kit list, the pads and the library are locked. Sounds added to the
// library are converted ahead, and one the converter cannot read is marked.
#include "common/windowpanels.h"
#include "app/scriptedprompter.h"
#include "media/audioconverter.h"
#include "mediafixture.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

namespace {

// A file that cannot be opened comes back as an empty array, so a missing file and an empty file
// compare the same.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only if the file opens for writing, which truncates any old content, and every byte of
// bytes is written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// What the window looked like while a conversion hung.
struct DuringRun {
    // Set by the first tick that finds the hanging marker; later ticks return at once, so the
    // other flags are recorded only once.
    bool seen = false;
    bool kitListLocked = false;
    bool padsLocked = false;
    bool libraryLocked = false;
    bool dataFileDropRefused = false;
    bool dialogShown = false;
    // True only if Escape and close() both left the same dialog object visible and still held by
    // the generation panel.
    bool dialogStaysAfterEscapeAndClose = false;
    bool hasCancel = false;
};

} // namespace

class TestContentCancel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void cancelDuringConversion_data();
    void cancelDuringConversion();
    void closingTheWindowCancelsFirst();
    void libraryMarksFilesTheConverterCannotRead();

private:
    // Generates into chosen; when the converter run number hangAt starts,
    // `act` runs (with the window still generating) and the state is noted.
    DuringRun generateAndInterrupt(const QString &chosen, int hangAt, const std::function<void()> &act);

    // Holds the three tone files, made once for the whole test case.
    QTemporaryDir media;
    // Holds the wrapper script and its count, hang-at and hanging files.
    QTemporaryDir fake;
    QStringList sounds;
    // Created fresh by init and removed by cleanup, so each test has its own current directory and
    // cache.
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<MainWindow> w;
    ScriptedPrompter prompter;
    // Restored in cleanup before work is deleted, so the process does not keep a removed folder as
    // its current directory.
    QString previousDir;
};

void TestContentCancel::initTestCase()
{
    for (int i = 0; i < 3; ++i) {
        sounds.append(media.filePath(QStringLiteral("s%1.wav").arg(i)));
        // The last argument rises by 100 per file (300, 400, 500), so the three sounds differ.
        QVERIFY(makeTone(sounds.last(), 0.3, 44100, 1, 300 + 100 * i));
    }
    // A converter that counts its runs and hangs at the run named in "hang-at".
    const QString real = QStandardPaths::findExecutable("ffmpeg");
    // The wrapper below runs the real ffmpeg, so the test case stops here if none is on PATH.
    QVERIFY(!real.isEmpty());
    // The script reads count (0 if the file is absent), adds one and writes it back; at the run
    // equal to hang-at it creates hanging and replaces itself with sleep 60, so that conversion
    // stays alive until it is ended, and otherwise it execs the real converter with all its
    // arguments.
    const QString script = QStringLiteral(
        "#!/bin/sh\n"
        "d='%1'\n"
        "n=$(cat \"$d/count\" 2>/dev/null || echo 0); n=$((n+1)); echo $n > \"$d/count\"\n"
        "if [ \"$n\" = \"$(cat \"$d/hang-at\" 2>/dev/null)\" ]; then touch \"$d/hanging\"; exec sleep 60; fi\n"
        "exec '%2' \"$@\"\n").arg(fake.path(), real);
    QVERIFY(writeFile(fake.filePath("ffmpeg"), script.toUtf8()));
    // Owner execute is needed for the script to run as a program; setPermissions replaces the
    // whole permission set.
    QFile(fake.filePath("ffmpeg")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestContentCancel::init()
{
    work.reset(new QTemporaryDir);
    previousDir = QDir::currentPath();
    QDir::setCurrent(work->path());
    // Puts the cache inside the per-test directory, so it is deleted with it.
    qputenv("XDG_CACHE_HOME", work->filePath("cache").toUtf8());
    // Every sound converted, one converter run each, one at a time.
    qputenv("PADSMITH_NO_CACHE", "1");
    // The application runs the counting wrapper instead of the real converter.
    audioconverter::setConverterDirectory(fake.path());
    // Clearing the counter and markers makes run numbers start at 1 in every test, and keeps a
    // leftover hanging file from firing the poll at once.
    QFile::remove(fake.filePath("count"));
    QFile::remove(fake.filePath("hanging"));
    QFile::remove(fake.filePath("hang-at"));
    w.reset(new MainWindow);
    prompter.clear();
    w->setPrompter(&prompter);
    // With one file per batch and one batch at a time, converter run n is the nth sound, so hangAt
    // 1, 2 and 3 pick the first, middle and last of the three.
    w->workspace()->generationBatches.maxFiles = 1;
    w->workspace()->generationBatches.parallel = 1;
    // Pads 0 to 2 of user kit 0 get the three sounds; the other pads keep what the window gave
    // them.
    editKit(w->workspace(), KitSelector::user(0), [this](soundKit &kit) {
        for (int i = 0; i < sounds.size(); ++i) {
            kit.pad[i].soundNameA = QStringLiteral("s%1").arg(i);
            kit.pad[i].soundFileA = sounds.at(i);
        }
    });
    // The window must be shown for the visibility checks on the dialog and on the window after
    // close().
    w->show();
}

void TestContentCancel::cleanup()
{
    // The window goes first, then the old current directory comes back, and only then is the work
    // directory removed.
    w.reset();
    QDir::setCurrent(previousDir);
    work.reset();
}

void TestContentCancel::cleanupTestCase()
{
    // An empty directory brings back the real converter for later test cases in the process.
    audioconverter::setConverterDirectory(QString());
    qunsetenv("PADSMITH_NO_CACHE");
}

DuringRun TestContentCancel::generateAndInterrupt(const QString &chosen, int hangAt,
                                                 const std::function<void()> &act)
{
    // The wrapper compares its run count with this number as text.
    writeFile(fake.filePath("hang-at"), QByteArray::number(hangAt));
    // Answers the file dialog that generation opens to choose the output name.
    prompter.fileAnswers.enqueue(chosen);
    DuringRun during;
    // The poll timer and the lambda capture locals by reference; this is valid because
    // on_btKitCreate_clicked returns only after generation ends, and the timer is stopped before
    // during is returned.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        // Ticks before the converter reaches run hangAt do nothing.
        if (during.seen || !QFile::exists(fake.filePath("hanging")))
            return;
        during.seen = true;
        Ui::MainWindow *ui = w->widgets();
        during.kitListLocked = !ui->treeViewKitList->isEnabled() && !ui->btKitAdd->isEnabled()
                               && !ui->btKitConfigClear->isEnabled();
        during.padsLocked = !ui->groupPadGroup->isEnabled() && !ui->bottom_widget->isEnabled();
        during.libraryLocked = !ui->stackedWidget_SoundMidi->isEnabled();
        // A data file dropped on the window would change the kits mid-run.
        {
            // The dropped file is written into the fake directory, not the work directory, so the
            // file-count checks on work are not affected.
            const QString dropped = fake.filePath(QStringLiteral("dropped.prcd"));
            writeFile(dropped, QByteArray("not imported"));
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(dropped)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w.get(), &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            // The message count is taken before the drop; the drop counts as refused only if
            // neither event was accepted and no message was added.
            const int messages = prompter.messages().size();
            QCoreApplication::sendEvent(w.get(), &drop);
            during.dataFileDropRefused = !enter.isAccepted() && !drop.isAccepted()
                                         && prompter.messages().size() == messages;
        }
        QProgressDialog *dialog = w->generation()->generationProgressDialog();
        during.dialogShown = dialog && dialog->isVisible();
        if (dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            dialog->close();
            // Lets the close and key events that were posted run before visibility is checked.
            QCoreApplication::processEvents();
            during.dialogStaysAfterEscapeAndClose = dialog->isVisible() && w->generation()->generationProgressDialog() == dialog;
            // The dialog's first push button is taken to be its Cancel button; the test's act
            // relies on the same lookup.
            QPushButton *cancel = dialog->findChild<QPushButton *>();
            during.hasCancel = cancel && cancel->text() == QStringLiteral("Cancel");
            const QString shot = QStringLiteral(PADSMITH_BINARY_DIR "/content_generation_cancel.png");
            // The image is saved only when the middle conversion hangs, and only if no image
            // exists yet, so later rows do not overwrite it.
            if (hangAt == 2 && !QFile::exists(shot))
                dialog->grab().save(shot, "PNG");
        }
        // Runs inside the timer slot while generation is still pending, so act sees the window
        // mid-run.
        act();
    });
    poll.start();
    // Blocks while generation runs; the poll ticks come from the event loop that runs inside this
    // call.
    w->generation()->on_btKitCreate_clicked();
    poll.stop();
    return during;
}

void TestContentCancel::cancelDuringConversion_data()
{
    // Each conversion position is run with and without an existing file under the chosen name.
    QTest::addColumn<int>("hangAt");
    QTest::addColumn<bool>("previousFile");
    QTest::newRow("first conversion, new file") << 1 << false;
    QTest::newRow("middle conversion, new file") << 2 << false;
    QTest::newRow("last conversion, new file") << 3 << false;
    QTest::newRow("first conversion, previous file") << 1 << true;
    QTest::newRow("middle conversion, previous file") << 2 << true;
    QTest::newRow("last conversion, previous file") << 3 << true;
}

void TestContentCancel::cancelDuringConversion()
{
    QFETCH(int, hangAt);
    QFETCH(bool, previousFile);
    const QString chosen = work->filePath("out.prcd");
    // Kept shorter than a generated file, so the final size check shows that the second run
    // replaced it.
    const QByteArray previous("the user's previous data file");
    if (previousFile)
        QVERIFY(writeFile(chosen, previous));
    // A copy taken before the run, to compare pad references after cancelling.
    const QVector<soundKit> kitsBefore = w->workspace()->userKits();

    const DuringRun during = generateAndInterrupt(chosen, hangAt, [&] {
        // Clicks the dialog's first push button, the one hasCancel checked for the Cancel label.
        w->generation()->generationProgressDialog()->findChild<QPushButton *>()->click();
    });
    QVERIFY(during.seen);
    QVERIFY(during.dialogShown);
    QVERIFY(during.hasCancel);
    QVERIFY(during.dialogStaysAfterEscapeAndClose);
    QVERIFY(during.kitListLocked);
    QVERIFY(during.padsLocked);
    QVERIFY(during.libraryLocked);
    QVERIFY(during.dataFileDropRefused);

    // Ended: nothing written, nothing left over, nothing changed, no "Done".
    if (previousFile)
        QCOMPARE(readAll(chosen), previous);
    else
        QVERIFY(!QFile::exists(chosen));
    // out.prcd?* matches names that start with out.prcd and have at least one more character, so
    // the chosen file itself does not match, but any file left beside it does.
    QCOMPARE(QDir(work->path()).entryList({"out.prcd?*"}, QDir::Files), QStringList());
    QCOMPARE(QDir(w->workspace()->tempPath()).entryList(QDir::Files), QStringList());
    for (const ScriptedPrompter::Record &m : prompter.messages())
        QVERIFY2(m.title != "Done", qPrintable(m.text));
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Generation cancelled."));
    QVERIFY(!w->generation()->generationProgressDialog());
    QVERIFY(!w->generation()->isGenerating());
    QVERIFY(w->widgets()->treeViewKitList->isEnabled());
    QVERIFY(w->widgets()->stackedWidget_SoundMidi->isEnabled());
    QCOMPARE(w->workspace()->userKits().size(), kitsBefore.size());
    // Collecting rewrites soundRefA into 0x8000-based numbers, so references equal to the saved
    // copy show that the cancelled run wrote none back.
    for (int p = 0; p < 15; ++p)
        QCOMPARE(w->workspace()->userKits()[0].pad[p].soundRefA, kitsBefore[0].pad[p].soundRefA);

    // The window generates normally afterwards.
    QFile::remove(fake.filePath("hang-at"));
    prompter.fileAnswers.enqueue(chosen);
    w->generation()->on_btKitCreate_clicked();
    QCOMPARE(prompter.lastMessage().title, QStringLiteral("Done"));
    // A generated file is larger than the short previous content, so this shows the new data
    // replaced it.
    QVERIFY(readAll(chosen).size() > previous.size());
}

void TestContentCancel::closingTheWindowCancelsFirst()
{
    const QString chosen = work->filePath("out.prcd");
    const QByteArray previous("kept");
    QVERIFY(writeFile(chosen, previous));
    // Hangs at the second of three conversions, then asks the window to close mid-run.
    const DuringRun during = generateAndInterrupt(chosen, 2, [&] { w->close(); });
    QVERIFY(during.seen);
    // Retried, because the window is hidden only after the cancel finishes.
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(readAll(chosen), previous);
    QCOMPARE(QDir(work->path()).entryList({"out.prcd?*"}, QDir::Files), QStringList());
    QCOMPARE(QDir(w->workspace()->tempPath()).entryList(QDir::Files), QStringList());
    for (const ScriptedPrompter::Record &m : prompter.messages())
        QVERIFY2(m.title != "Done", qPrintable(m.text));
    bool asked = false;
    for (const ScriptedPrompter::Record &m : prompter.messages())
        asked = asked || (m.kind == "question" && m.text == "Stop the generation and quit?");
    QVERIFY(asked);
}

void TestContentCancel::libraryMarksFilesTheConverterCannotRead()
{
    // The real converter and the cache, in this test's own cache directory.
    audioconverter::setConverterDirectory(QString());
    // Turns the cache back on, inside this test's XDG_CACHE_HOME under work.
    qunsetenv("PADSMITH_NO_CACHE");
    const QString bad = work->filePath("broken.wav");
    // 2048 bytes of one letter, which the converter cannot read as audio.
    QVERIFY(writeFile(bad, QByteArray(2048, 'z')));

    strSoundOrMidiGroup group;
    group.name = "Drums";
    group.items = {{"good", sounds.at(0)}, {"broken", bad}};
    w->library()->panel(false)->addFileToGroupList(&group, AddEntries::AsNewGroup);
    QVERIFY(w->workspace()->preconversion());
    // Waits up to 60 seconds for the ahead-of-time conversion to go idle.
    QVERIFY(w->workspace()->preconversion()->waitIdle(60000));

    LibraryModel *model = w->library()->panel(false)->model();
    // The group just added is the last top-level row.
    const QModelIndex groupItem = model->groupIndex(model->rowCount() - 1);
    QCOMPARE(model->rowCount(groupItem), 2);
    // Persistent indexes keep pointing to these rows if the model changes while the test waits.
    const QPersistentModelIndex good = model->index(0, 0, groupItem);
    const QPersistentModelIndex broken = model->index(1, 0, groupItem);
    // Retried, because the mark can arrive after the conversion reports idle.
    QTRY_VERIFY(!broken.data(Qt::ToolTipRole).toString().isEmpty());
    // The readable reason, with the converter's own line below it.
    const QString tip = broken.data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.startsWith(QStringLiteral("Cannot convert %1: not an audio file\n\n").arg(bad)), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("Invalid data found when processing input")), qPrintable(tip));
    QVERIFY(good.data(Qt::ToolTipRole).toString().isEmpty());
    QCOMPARE(broken.data().toString(), QStringLiteral("broken"));   // a mark, not a rename
    QVERIFY(w->workspace()->cache());
    // The readable sound's converted bytes are cached under its source path and the converter
    // program.
    QVERIFY(w->workspace()->cache()->cachedSampleBytes(sounds.at(0), audioconverter::converterProgram()).has_value());

    // Expanded so that the marked child row appears in the saved image.
    w->widgets()->treeViewSoundList->expandAll();
    QCoreApplication::processEvents();
    // Through the central widget, so that its dark background is drawn too.
    Ui::MainWindow *ui = w->widgets();
    QVERIFY(ui->centralwidget->grab(ui->right_widget->geometry()).save(
        QStringLiteral(PADSMITH_BINARY_DIR "/content_library_mark.png"), "PNG"));
}

QTEST_MAIN(TestContentCancel)
#include "tst_content_cancel.moc"
