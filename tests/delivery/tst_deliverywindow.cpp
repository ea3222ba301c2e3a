// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of getting content out: the card dialog over a folder
// standing in for the card (its failures injected at the card's seam), set
// import merged as one undo step, and missing files relinked as one.

#include "common/windowindatadir.h"
#include "delivery/carddialog.h"
#include "delivery/deliverymenu.h"
#include "delivery/fingerprintkeeper.h"
#include "delivery/missingfilesdialog.h"
#include "delivery/setarchive.h"
#include "delivery/settransfer.h"
#include "delivery/setfixture.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

// The card's file operations with one failure injected.
class FaultyCard : public cardwriter::CardIo
{
public:
    enum Fault { None, ReadOnly, NoRoom, ReadBackDiffers };
    Fault fault = None;
    qint64 bytesFree(const QString &dir) override
    {
        // NoRoom reports 16 bytes free in place of the folder's real space, so the space check
        // sees too little room; the cardFailures row expects this to end in
        // Outcome::NotEnoughRoom. Every other fault defers to the real card folder.
        return fault == NoRoom ? 16 : CardIo::bytesFree(dir);
    }
    bool isReadOnly(const QString &dir) override
    {
        // ReadOnly makes the folder look read-only whatever its real permissions are. Under any
        // other fault the base implementation decides.
        return fault == ReadOnly || CardIo::isReadOnly(dir);
    }
    bool readBack(const QString &path, QByteArray *bytes, int *errorNumber) override
    {
        // The real read runs first, so the injected fault changes only the content and never the
        // success flag. Verification therefore has to notice a byte difference, not an I/O error.
        const bool ok = CardIo::readBack(path, bytes, errorNumber);
        // XOR with a nonzero constant always changes the byte. So the middle byte read back
        // differs from the one written, for example byte 4000 of an 8000-byte file. The empty
        // check keeps size()/2 == 0 from indexing an empty array.
        if (ok && fault == ReadBackDiffers && !bytes->isEmpty())
            (*bytes)[bytes->size() / 2] = char((*bytes)[bytes->size() / 2] ^ 0x5a);
        return ok;
    }
};

QString shotPath(const QString &name)
{
    // PADSMITH_BINARY_DIR must be a string literal, because it is joined to the pattern at compile
    // time. %1 takes the picture's file name.
    return QStringLiteral(PADSMITH_BINARY_DIR "/screenshots/%1").arg(name);
}

} // namespace

class TestDeliveryWindow : public QObject, public WindowInDataDir
{
    Q_OBJECT

    // The card and a folder off it, fresh for each test.
    std::unique_ptr<QTemporaryDir> cardDir;
    // outsideDir holds the data file and the set archives. It stands for a folder that is not on
    // the card, so every write copies across folders.
    std::unique_ptr<QTemporaryDir> outsideDir;
    // The dialog keeps a pointer to this object through setCardIo(&cardIo). It therefore lives as
    // long as the test object, not one test, which is why init resets its fault to None.
    FaultyCard cardIo;

    QString dataFile(const QByteArray &bytes)
    {
        // The name is always gig.prcd, so a second call overwrites the first file. The copy on the
        // card takes this same name, which the tests read back from cardDir.
        const QString path = outsideDir->filePath(QStringLiteral("gig.prcd"));
        setfixture::put(path, bytes);
        return path;
    }
    CardDialog *openCard()
    {
        // Each call installs a fresh volume source that lists only the card folder, so the dialog
        // shows exactly one volume. The refresh below makes it pick up both the source and the
        // injected card I/O.
        w->delivery()->setVolumeSource(std::make_unique<volumes::FolderVolumes>(QStringList{cardDir->path()}));
        w->delivery()->setCardIo(&cardIo);
        CardDialog *dialog = w->delivery()->cardDialog();
        dialog->refresh();
        return dialog;
    }
    void writeAndWait(CardDialog *dialog, QPushButton *button)
    {
        // A failing QVERIFY returns only from this helper. The calling test goes on, but the
        // failure is still recorded.
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // Right after the click, the write is either still running or already finished and
        // reported. Accepting either keeps a fast write from failing the test.
        QVERIFY(dialog->busy() || !dialog->resultLine()->text().isEmpty());
        // Polls the event loop for up to 20 seconds so the background write can finish and update
        // the dialog.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->busy(), 20000);
    }
    // The tests compare this count before and after an action to prove it added exactly one undo
    // step.
    int undoSteps() const { return w->history()->stack()->count(); }

private slots:
    void init()
    {
        // The data directory is made before the window opens, and the fault is cleared before any
        // dialog can use cardIo.
        makeDataDir();
        cardDir = std::make_unique<QTemporaryDir>();
        outsideDir = std::make_unique<QTemporaryDir>();
        cardIo.fault = FaultyCard::None;
        open();
    }
    void cleanup()
    {
        // Shown for the pictures; hidden before the window goes, as a user's
        // window is closed before it is destroyed.
        for (QWidget *top : QApplication::topLevelWidgets())
            top->hide();
        // The temporary folders are reset only after the data directory is left. Resetting them
        // deletes their contents from disk.
        leaveDataDir();
        cardDir.reset();
        outsideDir.reset();
    }

    // The Card button sits right of Export and offers the four actions.
    void cardButtonBesideExport()
    {
        QToolButton *button = w->delivery()->button();
        QToolButton *exportButton = w->widgets()->btKitCreate;
        QLayout *row = exportButton->parentWidget()->layout();
        // The Card button must be the very next item after Export in the same layout.
        QCOMPARE(row->indexOf(button), row->indexOf(exportButton) + 1);
        QStringList texts;
        // Separators are skipped, so the menu may be regrouped without failing. The four texts
        // must still appear in this order.
        for (QAction *a : button->menu()->actions())
            if (!a->isSeparator())
                texts << a->text();
        QCOMPARE(texts, (QStringList{QStringLiteral("Write to card…"), QStringLiteral("Export set…"),
                                     QStringLiteral("Import set…"), QStringLiteral("Find missing files…")}));
        // Creating the parent of a placeholder path makes the screenshots folder; the file "x"
        // itself is never created.
        QDir().mkpath(QFileInfo(shotPath(QStringLiteral("x"))).path());
        QVERIFY(exportButton->parentWidget()->grab().save(shotPath(QStringLiteral("cardbutton.png"))));
    }

    // A write, a second write that keeps the first file as a backup, and the
    // restore of that backup; the card's line names its space and the size.
    void cardWriteBackupRestore()
    {
        // Two different fixtures, so a byte comparison tells the first write from the second.
        const QByteArray first = setfixture::wav(20000, 7);
        const QByteArray second = setfixture::wav(30000, 11);
        CardDialog *dialog = openCard();
        dialog->setDataFile(dataFile(first));
        QCOMPARE(dialog->volumeList()->count(), 1);
        const QString line = dialog->volumeList()->item(0)->text();
        QVERIFY2(line.contains(QStringLiteral("free")) && line.contains(QStringLiteral("the file takes")), qPrintable(line));
        // cleanPath removes separators and dots that differ between the temp path and the dialog's
        // folder.
        QCOMPARE(dialog->cardFolder(), QDir::cleanPath(cardDir->path()));

        writeAndWait(dialog, dialog->writeButton());
        QVERIFY(dialog->lastResult().ok());
        QVERIFY(dialog->resultLine()->text().startsWith(QStringLiteral("Written and verified")));
        QCOMPARE(setfixture::bytesOf(cardDir->filePath(QStringLiteral("gig.prcd"))), first);
        // The card held no gig.prcd before the first write, so there is nothing to back up yet.
        QCOMPARE(dialog->backupList()->count(), 0);
        QVERIFY(sp.messages().isEmpty());

        // Overwrites the same outside gig.prcd with the second content. The card copy it replaces
        // must then appear as a backup.
        dialog->setDataFile(dataFile(second));
        writeAndWait(dialog, dialog->writeButton());
        QVERIFY(dialog->lastResult().ok());
        QCOMPARE(setfixture::bytesOf(cardDir->filePath(QStringLiteral("gig.prcd"))), second);
        QCOMPARE(dialog->backupList()->count(), 1);
        QVERIFY(dialog->backupList()->item(0)->text().startsWith(QStringLiteral("gig.prcd from ")));

        QDir().mkpath(QFileInfo(shotPath(QStringLiteral("x"))).path());
        dialog->show();
        QVERIFY(dialog->grab().save(shotPath(QStringLiteral("carddialog.png"))));

        // Selects the only backup, which holds the first content, before clicking Restore.
        dialog->backupList()->setCurrentRow(0);
        writeAndWait(dialog, dialog->restoreButton());
        QVERIFY(dialog->lastResult().ok());
        QCOMPARE(setfixture::bytesOf(cardDir->filePath(QStringLiteral("gig.prcd"))), first);
        // The file the restore replaced is itself kept.
        QCOMPARE(dialog->backupList()->count(), 2);
        QVERIFY(sp.messages().isEmpty());
    }

    void cardFailures_data()
    {
        // QTest data columns carry the enums as int. They are cast back with FaultyCard::Fault and
        // compared as int.
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("says");
        QTest::newRow("read-only") << int(FaultyCard::ReadOnly) << int(cardwriter::Outcome::ReadOnly)
                                   << QStringLiteral("read-only");
        QTest::newRow("no room") << int(FaultyCard::NoRoom) << int(cardwriter::Outcome::NotEnoughRoom)
                                 << QStringLiteral("Not enough room");
        QTest::newRow("read-back differs") << int(FaultyCard::ReadBackDiffers)
                                           << int(cardwriter::Outcome::VerificationFailed)
                                           << QStringLiteral("Verification failed");
    }
    // Each failure is said through the prompter and in the result line; the
    // card keeps its whole old file and the backup of it exists.
    void cardFailures()
    {
        QFETCH(int, fault);
        QFETCH(int, outcome);
        QFETCH(QString, says);
        const QByteArray old = setfixture::wav(5000, 3);
        // The card already holds an older gig.prcd. The write is expected to leave it untouched
        // whichever fault occurs.
        setfixture::put(cardDir->filePath(QStringLiteral("gig.prcd")), old);
        CardDialog *dialog = openCard();
        dialog->setDataFile(dataFile(setfixture::wav(9000, 5)));
        // The fault is set only after the dialog has been opened and refreshed, so only the write
        // itself meets the failure.
        cardIo.fault = FaultyCard::Fault(fault);
        writeAndWait(dialog, dialog->writeButton());

        QCOMPARE(int(dialog->lastResult().outcome), outcome);
        // Exactly one message: the failure is reported once, not also by a second warning.
        QCOMPARE(sp.messages().size(), 1);
        QCOMPARE(sp.lastMessage().kind, QStringLiteral("warning"));
        QCOMPARE(sp.lastMessage().title, QStringLiteral("Write to card"));
        QVERIFY2(sp.lastMessage().text.contains(says), qPrintable(sp.lastMessage().text));
        QCOMPARE(sp.lastMessage().text, dialog->resultLine()->text());
        QCOMPARE(setfixture::bytesOf(cardDir->filePath(QStringLiteral("gig.prcd"))), old);
        // Only gig.prcd remains in the card's top folder, so no partial or temporary file is left
        // beside it.
        QCOMPARE(QDir(cardDir->path()).entryList(QDir::Files), QStringList{QStringLiteral("gig.prcd")});
        // The backup of the old file exists even though the write failed.
        QCOMPARE(dialog->backupList()->count(), 1);
    }

    // A set made elsewhere merges into the window's kits and lists as one
    // step, its samples in the chosen folder; undo puts the workspace back,
    // redo brings the set again. A damaged archive changes nothing.
    void importSetIsOneUndoStep()
    {
        QTemporaryDir elsewhere;
        // The set is built from a data directory outside this window's workspace and exported to
        // outsideDir. Its samples must then be unpacked into cardDir.
        const setfixture::Made made = setfixture::make(elsewhere.path());
        const QString setPath = outsideDir->filePath(QStringLiteral("gig.padsmith-set"));
        QVERIFY(setarchive::exportSet(made.dataDir, setPath).status.ok);
        // Begins with the ZIP local header signature but is not a readable archive, so it gets
        // past a magic-byte check and fails later.
        setfixture::put(outsideDir->filePath(QStringLiteral("bad.padsmith-set")), QByteArray("PK\3\4 not a set"));

        const Workspace::State before = w->workspace()->state();
        const int steps = undoSteps();
        // The failed import must add no undo step, leave the kit list as it was, and write nothing
        // into the chosen folder.
        QVERIFY(!w->delivery()->sets()->importFrom(outsideDir->filePath(QStringLiteral("bad.padsmith-set")), cardDir->path()));
        QCOMPARE(sp.lastMessage().kind, QStringLiteral("warning"));
        QCOMPARE(sp.lastMessage().title, QStringLiteral("Import set"));
        QCOMPARE(undoSteps(), steps);
        QVERIFY(workspacestate::sameKitList(w->workspace()->state().kits, before.kits));
        QVERIFY(QDir(cardDir->path()).isEmpty());

        QVERIFY(w->delivery()->sets()->importFrom(setPath, cardDir->path()));
        // One successful import adds exactly one undo step, labelled "Import set".
        QCOMPARE(undoSteps(), steps + 1);
        QCOMPARE(w->history()->stack()->undoText(), QStringLiteral("Import set"));
        const Workspace &ws = *w->workspace();
        // The imported set adds two user kits at the end; the second-to-last is Rock.
        QCOMPARE(ws.userKits().size(), before.kits.userKits.size() + 2);
        QCOMPARE(ws.userKits().at(ws.userKits().size() - 2).name, QStringLiteral("Rock"));
        const QString kick = ws.userKits().at(ws.userKits().size() - 2).pad[0].soundFileA;
        // Either form of the temp path is accepted, since canonicalPath resolves symbolic links in
        // the temporary folder's path.
        QVERIFY2(kick.startsWith(QDir(cardDir->path()).canonicalPath()) || kick.startsWith(cardDir->path()), qPrintable(kick));
        QCOMPARE(setfixture::bytesOf(kick), setfixture::bytesOf(made.files.at(0)));
        QCOMPARE(ws.findGroup(false, QStringLiteral("Drums")) >= 0, true);
        QCOMPARE(ws.findGroup(true, QStringLiteral("Songs")) >= 0, true);
        // Kept so that redo can be checked against the imported state rather than the original
        // one.
        const Workspace::State imported = ws.state();

        // A single undo must restore kits and both libraries, proving the import was one step.
        w->history()->stack()->undo();
        QVERIFY(workspacestate::sameKitList(ws.state().kits, before.kits));
        QVERIFY(workspacestate::sameLibrary(ws.state().sounds, before.sounds));
        QVERIFY(workspacestate::sameLibrary(ws.state().midis, before.midis));
        w->history()->stack()->redo();
        QVERIFY(workspacestate::sameKitList(ws.state().kits, imported.kits));

        // The window's export of the merged set is a set that passes the checks.
        const QString again = outsideDir->filePath(QStringLiteral("again.padsmith-set"));
        // Exports the workspace as it is after redo. The export must pass setarchive::checkSet
        // with a non-empty workspace.
        QVERIFY(w->delivery()->sets()->exportTo(again));
        setarchive::CheckedSet checked;
        QVERIFY(setarchive::checkSet(again, &checked).ok);
        QVERIFY(!checked.workspace.isEmpty());
    }

    // A moved file is listed with what uses it, found by the search, shown
    // for confirmation and relinked in one step that undo takes back.
    void missingFilesRelinkIsOneUndoStep()
    {
        // kick.wav moves under the same name; snare.wav is renamed, found by
        // the content the keeper fingerprinted while it was there.
        const QString gone = outsideDir->filePath(QStringLiteral("old/kick.wav"));
        // kick.wav reappears under its old name but in another folder, so the search can match it
        // by name.
        const QString moved = cardDir->filePath(QStringLiteral("samples/drums/kick.wav"));
        const QString snare = outsideDir->filePath(QStringLiteral("old/snare.wav"));
        const QString renamed = cardDir->filePath(QStringLiteral("samples/sn-01.wav"));
        setfixture::put(moved, setfixture::wav(4800, 37));
        // snare.wav is written at its old path first, so the fingerprint keeper can hash it before
        // it is renamed.
        setfixture::put(snare, setfixture::wav(2400, 91));
        // A third file in the search tree that neither missing file may be matched to.
        setfixture::put(cardDir->filePath(QStringLiteral("samples/other.wav")), setfixture::wav(100, 1));

        Workspace &ws = *w->workspace();
        // A copy of the state is extended with one sound group and one user kit and loaded back.
        // This is done directly, not through an undoable action.
        Workspace::State st = ws.state();
        soundfilexml::strSoundGroup group;
        group.name = QStringLiteral("Drums");
        soundfilexml::strSoundItem item;
        item.name = QStringLiteral("kick");
        item.file = gone;
        group.items.append(item);
        st.sounds.groups.append(group);
        soundKit kit;
        soundKitInit(&kit);
        kit.name = QStringLiteral("Gig");
        // Pad 0 uses the vanished kick, and pad 1 uses the snare that is renamed later.
        kit.pad[0].soundNameA = QStringLiteral("kick");
        kit.pad[0].soundFileA = gone;
        kit.pad[1].soundNameA = QStringLiteral("snare");
        kit.pad[1].soundFileA = snare;
        st.kits.userKits.append(kit);
        ws.loadState(st);
        // Fingerprints are taken while snare.wav still exists. The work runs in the background, so
        // the test waits until the keeper is no longer busy.
        w->delivery()->fingerprints()->rememberNow();
        QTRY_VERIFY_WITH_TIMEOUT(!w->delivery()->fingerprints()->busy(), 20000);
        // Renamed after fingerprinting, so only its content can lead the search to sn-01.wav.
        QVERIFY(QFile::rename(snare, renamed));
        // Taken after loadState, so only the relink itself is counted.
        const int steps = undoSteps();

        MissingFilesDialog *dialog = w->delivery()->missingFilesDialog();
        dialog->refresh();
        // Two paths are missing: the kick, used by pad 0 and the Drums group, and the snare, used
        // by pad 1.
        QCOMPARE(dialog->missing().size(), 2);
        QCOMPARE(dialog->list()->topLevelItemCount(), 2);
        QTreeWidgetItem *row = dialog->list()->topLevelItem(0);
        QCOMPARE(row->text(0), QDir::toNativeSeparators(gone));
        QCOMPARE(row->toolTip(0), QStringLiteral("File not found"));
        // The kick row's two children are its two users.
        QCOMPARE(row->childCount(), 2);
        // Relink stays disabled until a search has produced a plan.
        QVERIFY(!dialog->relinkButton()->isEnabled());

        // The search runs in the background; the dialog reports busy until it ends.
        dialog->searchIn(cardDir->path());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->busy(), 20000);
        // The plan follows the order of the missing list. The kick is matched by name, the snare
        // by content.
        QCOMPARE(dialog->found().plan.size(), 2);
        QCOMPARE(dialog->found().plan.at(0).to, moved);
        QVERIFY(!dialog->found().plan.at(0).byContent);
        QCOMPARE(dialog->found().plan.at(1).to, renamed);
        QVERIFY(dialog->found().plan.at(1).byContent);
        QVERIFY(dialog->relinkButton()->isEnabled());
        QVERIFY(dialog->list()->topLevelItem(0)->text(1).contains(QDir::toNativeSeparators(moved)));
        // A match found by content is shown with the suffix "(same content)".
        QVERIFY(dialog->list()->topLevelItem(1)->text(1).endsWith(QStringLiteral("(same content)")));
        QDir().mkpath(QFileInfo(shotPath(QStringLiteral("x"))).path());
        dialog->show();
        QVERIFY(dialog->grab().save(shotPath(QStringLiteral("missingfilesdialog.png"))));
        // Searching and showing the plan change nothing in the workspace.
        QCOMPARE(undoSteps(), steps);

        // Three references are rewritten: the kick on pad 0, the snare on pad 1 and the kick in
        // the Drums group.
        QCOMPARE(dialog->relink(), 3);
        QCOMPARE(undoSteps(), steps + 1);
        QCOMPARE(w->history()->stack()->undoText(), QStringLiteral("Relink missing files"));
        QCOMPARE(ws.userKits().last().pad[0].soundFileA, moved);
        QCOMPARE(ws.userKits().last().pad[1].soundFileA, renamed);
        QCOMPARE(ws.soundGroups().last().items.at(0).file, moved);
        // After the relink no path is missing, so the list is empty.
        QCOMPARE(dialog->list()->topLevelItemCount(), 0);

        // One undo restores all three references.
        w->history()->stack()->undo();
        QCOMPARE(ws.userKits().last().pad[0].soundFileA, gone);
        QCOMPARE(ws.userKits().last().pad[1].soundFileA, snare);
        QCOMPARE(ws.soundGroups().last().items.at(0).file, gone);
    }
};

QTEST_MAIN(TestDeliveryWindow)
#include "tst_deliverywindow.moc"
