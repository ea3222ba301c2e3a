// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the editor's edits: each edit kind is made through the
// window's own slots and events, undone and redone, and the whole visible and
// saved state (kit list, board, both library trees, the workspace and list
// files byte for byte, the data files loaded) must be exactly the state
// before, then exactly the state after.

#include "kitwindow.h"
#include "content/prcdfixture.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>
#include <QtTest>

namespace {

// Each value names one user action. prepare and makeEdit switch on it, and undoThenRedo_data pairs
// it with the undo text its step must carry.
enum class EditKind {
    DropOnPad,
    ClearAll,
    AddKit,
    RenameKit,
    RemoveKit,
    RemoveUserGroup,
    MoveKit,
    Import,
    RenameEntry,
    RenameGroup,
    AddEntries,
    RemoveEntry,
    NewGroup,
    ClearPad,
    MovePad,
    PastePad,
};

// Flattens two levels of a model into lines: a "[name]" line for each top row, then one line per
// child row with its column texts joined by '|'. "(fixed)" follows any cell that is not editable,
// so a change in editability also shows in a comparison. Deeper levels are not read.
QStringList dumpModel(const QAbstractItemModel *model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex group = model->index(r, 0);
        out << QStringLiteral("[%1]").arg(group.data().toString());
        for (int c = 0; c < model->rowCount(group); ++c) {
            QStringList cols;
            for (int k = 0; k < model->columnCount(group); ++k) {
                const QModelIndex cell = model->index(c, k, group);
                cols << cell.data().toString()
                            + ((cell.flags() & Qt::ItemIsEditable) ? QString() : QStringLiteral("(fixed)"));
            }
            out << cols.join(QLatin1Char('|'));
        }
    }
    return out;
}

} // namespace

// Registering EditKind with QVariant lets QTest::addColumn and QFETCH carry it.
Q_DECLARE_METATYPE(EditKind)

class TestUndo : public QObject
{
    Q_OBJECT

private:
    // Made in init and reset in cleanup, so every test function starts from the same freshly built
    // window.
    std::unique_ptr<KitWindow> w;
    // Reset after the window in cleanup, so the files outlive everything that refers to them.
    std::unique_ptr<QTemporaryDir> files;

    // init compares the path stored on a pad with this string, so both must use the same native
    // separator form.
    QString file(const QString &name) const { return QDir::toNativeSeparators(files->filePath(name)); }
    MainWindow &mw() const { return w->window(); }
    QUndoStack *history() const { return mw().history()->stack(); }

    void dropEntry(int pad, const QString &name, const QString &ref) { w->dropEntry(pad, name, ref); }
    QModelIndex userRow(int row, int column) const { return modeltext::child(w->userGroup(), row, column); }
    // Selects one row of the sound library tree, both as its current index and as a whole-row
    // selection. The remove button of RemoveEntry acts on that selection.
    void selectSoundEntry(int group, int row) const
    {
        QTreeView *tree = w->ui()->treeViewSoundList;
        const QModelIndex index = mw().library()->panel(false)->model()->index(row, 0, mw().library()->panel(false)->model()->index(group, 0));
        tree->setCurrentIndex(index);
        tree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The name is resolved against the current working directory; a hex SHA-1 lets dump compare
    // whole files byte for byte as short strings.
    QByteArray fileHash(const QString &name) const
    {
        return QCryptographicHash::hash(testsupport::readAll(QDir::current().filePath(name)),
                                        QCryptographicHash::Sha1)
            .toHex();
    }

    // Everything an edit can change that a user sees or that is kept.
    QStringList dump() const
    {
        QStringList out;
        out << QStringLiteral("kits:") << dumpModel(mw().kitList()->model());
        // toByte() records which kit is on the board, so switching kits shows as a difference.
        out << QStringLiteral("board: kit %1").arg(mw().workspace()->curKit().toByte());
        // Pads 0 to 14. A missing label adds an empty text, so every pad line keeps three fields.
        for (int p = 0; p < 15; ++p) {
            const PadBoard::PAD_WIDGET &pw = mw().board()->padWidgetOf(p);
            QStringList texts;
            for (const QLabel *label : {pw.labA, pw.labB, pw.labC})
                texts << (label ? label->text() : QString());
            out << QStringLiteral("pad %1: ").arg(p) + texts.join(QLatin1Char('|'));
        }
        out << QStringLiteral("sounds:") << dumpModel(mw().library()->panel(false)->model());
        out << QStringLiteral("songs:") << dumpModel(mw().library()->panel(true)->model());
        for (const READ_PRCD_FILE &f : mw().workspace()->prcdFileList())
            out << QStringLiteral("loaded: ") + f.fileName;
        out << QStringLiteral("max user kits %1").arg(mw().workspace()->maxUserKits());
        // Flushing first makes the hashes cover pending writes rather than files left behind
        // earlier.
        mw().store()->flush();
        for (const char *name : {"workspace.json", "soundlist.xml", "midilist.xml"})
            out << QString::fromLatin1(name) + QLatin1Char(' ') + QString::fromLatin1(fileHash(QString::fromLatin1(name)));
        return out;
    }

    // What the user does before the edit, which is no edit itself.
    void prepare(EditKind kind)
    {
        // Both edits act on the selected kit. Row 1 of the user group is "Second" from init, which
        // has a kit above it to move past.
        if (kind == EditKind::RemoveKit || kind == EditKind::MoveKit)
            w->click(w->userGroup(), 1);
        // Clicking the group row itself selects the whole user group, so the remove button takes
        // the group and not a single kit.
        if (kind == EditKind::RemoveUserGroup)
            w->click(w->userGroup());
        // Group 0 holds kick and snare from init; this selects snare.
        if (kind == EditKind::RemoveEntry)
            selectSoundEntry(0, 1);
        // Pad 0 holds kick from init, so the clipboard has content for the paste onto pad 5.
        if (kind == EditKind::PastePad)
            mw().board()->copyPad(0);
        // The kit on the board is written with the next change; write it now,
        // so that the files before the edit are comparable.
        mw().store()->saveAll();
    }

    // Each case performs exactly one user action. Every dialog the action opens is answered from
    // answers queued on the prompter beforehand, in the order the questions come.
    void makeEdit(EditKind kind)
    {
        switch (kind) {
        case EditKind::DropOnPad:
            dropEntry(2, QStringLiteral("snare"), file("snare.wav"));
            break;
        case EditKind::ClearAll:
            mw().board()->on_btKitConfigClear_clicked();
            break;
        case EditKind::AddKit:
            // The queued text answers the name prompt that the add button opens.
            w->prompter.textAnswers.enqueue(QStringLiteral("Third"));
            mw().kitList()->on_btKitAdd_clicked();
            break;
        case EditKind::RenameKit:
            modeltext::setText(userRow(0, 1), QStringLiteral("Renamed"));
            break;
        case EditKind::RemoveKit:
        case EditKind::RemoveUserGroup:
            mw().kitList()->on_btKitRemove_clicked();
            break;
        case EditKind::MoveKit:
            mw().kitList()->on_btKitUp_clicked();
            break;
        case EditKind::Import:
            QVERIFY(mw().kitList()->importKitFile(file("stock.prcd"), true, true));
            break;
        case EditKind::RenameEntry:
            modeltext::setText(modeltext::child(mw().library()->panel(false)->model()->index(0, 0), 0, 0), QStringLiteral("Bass"));
            break;
        case EditKind::RenameGroup:
            modeltext::setText(mw().library()->panel(false)->model()->index(0, 0), QStringLiteral("Mine"));
            break;
        case EditKind::AddEntries:
            mw().library()->panel(false)->addDroppedFiles({file("hat.wav")}, mw().library()->panel(false)->model()->index(0, 0));
            break;
        case EditKind::RemoveEntry:
            // Answers the confirmation of the removal with Yes.
            w->prompter.buttonAnswers.enqueue(Prompter::Yes);
            mw().library()->panel(false)->on_btSoundRemove_clicked();
            break;
        case EditKind::NewGroup:
            w->prompter.textAnswers.enqueue(QStringLiteral("Toms"));
            // The new-group action asks for a name and then for files, so both answers are queued.
            w->prompter.fileListAnswers.enqueue({file("hat.wav")});
            mw().library()->panel(false)->on_btSoundAdd_clicked();
            break;
        case EditKind::ClearPad:
            QVERIFY(mw().board()->editPad(0, PadBoard::PadEdit::ClearPad));
            break;
        case EditKind::MovePad:
            QVERIFY(mw().board()->transferPad(0, 4, false));
            break;
        case EditKind::PastePad:
            QVERIFY(mw().board()->editPad(5, PadBoard::PadEdit::Paste));
            break;
        }
    }

private slots:
    // Builds the baseline for every test: three small mono wav files and stock.prcd, which the
    // Import edit loads. stock.prcd has one preset kit, one user kit, one stored sound and one
    // built-in sound name.
    void init()
    {
        files = std::make_unique<QTemporaryDir>();
        QVERIFY(files->isValid());
        for (const char *name : {"kick.wav", "snare.wav", "hat.wav"})
            QVERIFY(testsupport::writeAll(file(QString::fromLatin1(name)), testsupport::monoWav(4800, '\x10')));
        FixtureFile stock;
        stock.presetKits = {FixtureKit{"Rock", {}}};
        stock.userKits = {FixtureKit{"Stock", {}}};
        // 960 zero bytes serve as the stored sound's data.
        stock.sounds = {{"Stored", QByteArray(960, '\0')}};
        stock.builtinSoundNames = {"Bell"};
        QVERIFY(testsupport::writeAll(file("stock.prcd"), buildPrcd(stock)));

        // A library group with two sounds, two user kits, a sound on pad 1.
        w = std::make_unique<KitWindow>();
        // No target group is given; the two files end up in library group 0, which RenameEntry,
        // RenameGroup, AddEntries and RemoveEntry all address.
        mw().library()->panel(false)->addDroppedFiles({file("kick.wav"), file("snare.wav")}, QModelIndex());
        w->prompter.textAnswers.enqueue(QStringLiteral("Second"));
        mw().kitList()->on_btKitAdd_clicked();
        // Puts the first user kit on the board, so the drop on pad 0 lands in it, as the check on
        // userKits()[0] confirms.
        w->click(w->userGroup(), 0);
        dropEntry(0, QStringLiteral("kick"), file("kick.wav"));
        QCOMPARE(mw().workspace()->userKits().size(), 2);
        QCOMPARE(mw().workspace()->userKits()[0].pad[0].soundFileA, file("kick.wav"));
        // Clearing the history and the prompter hides the setup from the tests: undo starts
        // disabled and no answers or messages carry over.
        history()->clear();
        w->prompter.clear();
    }
    void cleanup()
    {
        w.reset();
        files.reset();
    }

    // Each row name is the undo text the step must show. Both kit removals share "Remove kit", and
    // the entry and group renames share "Rename".
    void undoThenRedo_data()
    {
        QTest::addColumn<EditKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("entry dropped on a pad") << EditKind::DropOnPad << "Drop";
        QTest::newRow("Clear All") << EditKind::ClearAll << "Clear All";
        QTest::newRow("kit added") << EditKind::AddKit << "Add kit";
        QTest::newRow("kit renamed") << EditKind::RenameKit << "Rename kit";
        QTest::newRow("kit removed") << EditKind::RemoveKit << "Remove kit";
        QTest::newRow("user group removed") << EditKind::RemoveUserGroup << "Remove kit";
        QTest::newRow("kit moved") << EditKind::MoveKit << "Move kit";
        QTest::newRow("data file imported") << EditKind::Import << "Import";
        QTest::newRow("entry renamed") << EditKind::RenameEntry << "Rename";
        QTest::newRow("group renamed") << EditKind::RenameGroup << "Rename";
        QTest::newRow("entries added") << EditKind::AddEntries << "Add files";
        QTest::newRow("entry removed") << EditKind::RemoveEntry << "Remove sounds";
        QTest::newRow("group added with files") << EditKind::NewGroup << "New group";
        QTest::newRow("pad cleared") << EditKind::ClearPad << "Clear pad";
        QTest::newRow("pad moved") << EditKind::MovePad << "Move pad";
        QTest::newRow("pad pasted") << EditKind::PastePad << "Paste pad";
    }
    // For every kind, one edit is made, undone with the button to exactly the dump before and
    // redone to exactly the dump after. The file hashes are part of both dumps, and the tooltips
    // must name the step.
    void undoThenRedo()
    {
        QFETCH(EditKind, kind);
        QFETCH(QString, name);
        prepare(kind);
        const QStringList before = dump();
        QVERIFY(!w->ui()->btUndo->isEnabled());

        makeEdit(kind);
        // Drops unused answers and earlier messages, so the final check on messages sees only what
        // undo and redo produced.
        w->prompter.clear();
        const QStringList after = dump();
        // Without this guard, an edit that did nothing would make the undo comparison pass
        // trivially.
        QVERIFY2(after != before, "the edit changed nothing");
        QCOMPARE(history()->count(), 1);
        QCOMPARE(history()->undoText(), name);
        QVERIFY(w->ui()->btUndo->isEnabled());
        QCOMPARE(w->ui()->btUndo->toolTip(), QStringLiteral("Undo: ") + name + QStringLiteral(" (Ctrl+Z)"));

        w->ui()->btUndo->click();
        QCOMPARE(dump(), before);
        // With the only step undone, the undo button turns disabled.
        QVERIFY(!w->ui()->btUndo->isEnabled());
        QCOMPARE(w->ui()->btRedo->toolTip(), QStringLiteral("Redo: ") + name + QStringLiteral(" (Ctrl+Shift+Z)"));

        w->ui()->btRedo->click();
        QCOMPARE(dump(), after);

        // Undoing and redoing is no edit of its own, and nothing is asked.
        QCOMPARE(history()->count(), 1);
        QVERIFY(w->prompter.messages().isEmpty());
    }

    // A series of edits goes back step by step to the start, through the keys.
    void keysWalkTheHistory()
    {
        // The window must be shown and exposed so that key clicks reach its shortcuts.
        mw().show();
        QVERIFY(QTest::qWaitForWindowExposed(&mw()));
        const QStringList start = dump();
        makeEdit(EditKind::DropOnPad);
        const QStringList afterDrop = dump();
        makeEdit(EditKind::Import);
        const QStringList afterImport = dump();
        makeEdit(EditKind::RenameKit);
        QCOMPARE(history()->count(), 3);

        // Two undos out of three steps take back RenameKit and Import, leaving the state after the
        // drop.
        QTest::keyClick(&mw(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&mw(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(dump(), afterDrop);
        // Ctrl+Y redoes the import here; Ctrl+Shift+Z below is checked as the other redo key.
        QTest::keyClick(&mw(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(dump(), afterImport);
        QTest::keyClick(&mw(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&mw(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(dump(), start);
        // From the start, one redo brings back the drop.
        QTest::keyClick(&mw(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dump(), afterDrop);

        // A new edit after an undo drops the steps that were undone.
        makeEdit(EditKind::ClearAll);
        // Two steps remain: the redone drop and the new Clear All. The undone import and rename
        // are gone.
        QCOMPARE(history()->count(), 2);
        QVERIFY(!history()->canRedo());
    }

    // An edit that was refused changes nothing and leaves no step.
    void refusedEditLeavesNoStep()
    {
        // An empty answer to the kit name prompt refuses the add.
        w->prompter.textAnswers.enqueue(QString());
        mw().kitList()->on_btKitAdd_clicked();
        QCOMPARE(history()->count(), 0);
        QVERIFY(!w->ui()->btUndo->isEnabled());
        QCOMPARE(w->ui()->btUndo->toolTip(), QStringLiteral("Nothing to undo (Ctrl+Z)"));
    }

    // Saves an image of the window after one drop into the build directory. The test checks only
    // that saving succeeds.
    void screenshot()
    {
        makeEdit(EditKind::DropOnPad);
        mw().resize(1280, 800);
        mw().show();
        QVERIFY(QTest::qWaitForWindowExposed(&mw()));
        const QString out = QStringLiteral(PADSMITH_BINARY_DIR "/kits_undo.png");
        QVERIFY(mw().grab().save(out));
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
