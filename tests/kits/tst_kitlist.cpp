// SPDX-License-Identifier: GPL-3.0-or-later
// The kit list of the main window: adding, renaming, selecting, deleting,
// moving and clearing kits with their messages, and kits taken from
// data-file objects.

#include "kitfixture.h"
#include "kitwindow.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTreeView>
#include <QtTest>

namespace {

// Expected error text for a name that breaks the character rule. In addKit and renameKit it is
// compared whole against the box text, so its wording and its \r\n must match the panel's exactly.
const QString kInvalidKitName = QStringLiteral(
    "The kit name must begin and end with an alphanumeric character and can be interspersed "
    "with an alphanumeric character, a space, and the following symbols:\r\n- _ . ~");
// Expected error text for a name longer than 13 characters. In the addKit rows it applies only
// when every character is allowed.
const QString kTooLong = QStringLiteral("The maximum number of kit name's character can't exceed 13!");
// The button mask the delete confirmation is expected to carry: Yes and No OR-ed into one int, as
// the record's buttons field stores it.
const int kYesNo = Prompter::Yes | Prompter::No;

// Adds user kits directly, named as given.
void addKits(KitWindow &w, const QStringList &names)
{
    // Goes straight to the workspace and skips the name dialog, so the prompter records nothing
    // and no naming rule is applied. Tests can then build a list without queuing answers first.
    for (const QString &n : names)
        w->workspace()->addNewKit(n);
}

} // namespace

// Qt Test runs each private slot below as a separate test, in declaration order. Each test builds
// its own KitWindow, so no state carries from one test to the next. Each reads its results back
// from three places: the workspace's kit lists, the tree model's rows, and the shown kit's label.
class TestKitList : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    // By the Qt Test naming rule, this supplies the rows that addKit runs once each.
    void addKit_data();
    void addKit();
    void addAtLimit();
    void renameKit_data();
    void renameKit();
    void removeUserKitRenumbers();
    void removeLastUserKit();
    void removeGroups();
    void removeGroupWithoutCurrentIndex();
    void presetKitsRefuseChanges();
    void moveUpAndDown();
    void clearAll();
    void groupRowChangesNothing();
    void loadPresetAndUserKits();
    void loadResolvesReferences();
    void charArray2String();
};

// A fresh window holds one user group with one kit, NewKit, which is current and shown.
void TestKitList::startState()
{
    KitWindow w;
    // Only the user group sits at the top level, because no preset kits have been taken yet.
    QCOMPARE(w.model()->rowCount(), 1);
    // Each row string joins a kit's number, name and mark columns with "|". A kit the user made
    // has an empty mark.
    QCOMPARE(w.rows(w.userGroup()), QStringList{"1|NewKit|"});
    QCOMPARE(w.names(w->workspace()->userKits()), QStringList{"NewKit"});
    // Across these tests, curKit().toByte() reads 128 plus the row for a user kit, the row itself
    // for a preset kit, and 255 when no kit is shown. Here 128 is user kit 0.
    QCOMPARE(int(w->workspace()->curKit().toByte()), 128);
    QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("NewKit"));
    QCOMPARE(w.ui()->treeViewKitList->currentIndex(),
             w.model()->index(0, 0, w.userGroup()));
    // Group rows and the number and mark columns are not editable; names are.
    QVERIFY(!modeltext::editable(w.userGroup()));
    // Column 0 holds the number, column 1 the name and column 2 the mark. Only the name is
    // editable.
    QVERIFY(!modeltext::editable(modeltext::child(w.userGroup(), 0, 0)));
    QVERIFY(modeltext::editable(modeltext::child(w.userGroup(), 0, 1)));
    QVERIFY(!modeltext::editable(modeltext::child(w.userGroup(), 0, 2)));
}

void TestKitList::addKit_data()
{
    QTest::addColumn<QString>("typed");   // a null string cancels the dialog
    QTest::addColumn<QString>("message"); // empty: accepted (or cancelled)
    QTest::addColumn<QString>("why");     // the line naming what is wrong
    QTest::newRow("cancel") << QString() << "" << "";
    QTest::newRow("blank") << "" << "New kit can't be blank" << "";
    // The "why" line puts the offending character in curly quotes.
    QTest::newRow("leading hyphen") << "-A" << kInvalidKitName << "\u201C-\u201D cannot begin a name.";
    QTest::newRow("trailing hyphen") << "A-" << kInvalidKitName << "\u201C-\u201D cannot end a name.";
    // A blank is named by its code point rather than quoted, since a quoted space would not show.
    QTest::newRow("leading blank") << " A" << kInvalidKitName << "U+0020 cannot begin a name.";
    QTest::newRow("14 characters") << "ABCDEFGHIJKLMN" << kTooLong << "\"ABCDEFGHIJKLMN\" has 14 characters.";
    // The name is both too long and holds a bad symbol. The character rule is the one reported, so
    // it is checked first.
    QTest::newRow("14 characters, bad symbol") << "ABCDEFGHIJKL!N" << kInvalidKitName
                                               << "\u201C!\u201D is not allowed in a name.";
    // A character outside the allowed set is refused even though it is alphanumeric in Unicode.
    QTest::newRow("not Latin") << QString::fromUtf8("Kit \u519B") << kInvalidKitName
                               << QString::fromUtf8("\u201C\u519B\u201D is not allowed in a name.");
    // Thirteen characters is the longest name that is accepted.
    QTest::newRow("13 characters") << "ABCDEFGHIJKLM" << "" << "";
    QTest::newRow("one letter") << "A" << "" << "";
    QTest::newRow("symbols") << "Kit 1.2" << "" << "";
    // Names need not be unique, so a second NewKit is added beside the first.
    QTest::newRow("duplicate") << "NewKit" << "" << "";
}

// A refused name is told with what is wrong in it and offered again as it
// was typed; Cancel adds nothing and says nothing.
void TestKitList::addKit()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, why);
    KitWindow w;
    // The answer is queued before the click because the scripted getText dialog takes it from the
    // queue while the slot runs.
    w.prompter.textAnswers.enqueue(typed);
    w->kitList()->on_btKitAdd_clicked();

    // An accepted or cancelled name leaves one record, the ask. A refused one leaves three: the
    // ask, the error box and the repeated ask, after which nothing more is recorded.
    QCOMPARE(w.prompter.records.size(), message.isEmpty() ? 1 : 3);
    const ScriptedPrompter::Record ask = w.prompter.records.first();
    QCOMPARE(ask.kind, QStringLiteral("getText"));
    QCOMPARE(ask.title, QStringLiteral("Create a new kit"));
    QCOMPARE(ask.text,
             QStringLiteral("The kit name must begin and end with an alphanumeric character \r\n"
                            " and can be interspersed with an alphanumeric character, a space,\r\n"
                            " and the following symbols:\r\n- _ . ~"));
    // The first ask offers no preset text. Only the repeat carries the refused name.
    QVERIFY(ask.extra.isEmpty());
    // The panel keeps the last typed text. A cancel leaves it as an empty string, not a null one.
    QCOMPARE(w->kitList()->typedKitName(), typed.isNull() ? QString("") : typed);

    if (typed.isNull() || !message.isEmpty()) {
        if (!message.isEmpty()) {
            const ScriptedPrompter::Record box = w.prompter.records.at(1);
            QCOMPARE(box.kind, QStringLiteral("information"));
            QCOMPARE(box.title, QStringLiteral("Error"));
            // The box shows the message alone, or the message, a blank line and the why line. For
            // "leading hyphen" that is kInvalidKitName, then "\n\n", then the quoted-hyphen
            // sentence.
            QCOMPARE(box.text, why.isEmpty() ? message : message + "\n\n" + why);
            QCOMPARE(box.buttons, int(Prompter::Ok));
            // Asked again with the refused text, ready to be corrected.
            QCOMPARE(w.prompter.records.at(2).kind, QStringLiteral("getText"));
            QCOMPARE(w.prompter.records.at(2).extra, typed);
        }
        // A refused or cancelled name changes neither the kits, the rows nor the current kit.
        QCOMPARE(w.names(w->workspace()->userKits()), QStringList{"NewKit"});
        QCOMPARE(w.rows(w.userGroup()), QStringList{"1|NewKit|"});
        QCOMPARE(int(w->workspace()->curKit().toByte()), 128);
        return;
    }
    // An accepted name is appended after NewKit as row 2. It becomes current (129 = user row 1)
    // and is shown.
    QCOMPARE(w.names(w->workspace()->userKits()), (QStringList{"NewKit", typed}));
    QCOMPARE(w.rows(w.userGroup()), (QStringList{"1|NewKit|", "2|" + typed + "|"}));
    QCOMPARE(int(w->workspace()->curKit().toByte()), 129);
    QCOMPARE(w.ui()->labelKitName->text(), typed);
    QCOMPARE(w.ui()->treeViewKitList->currentIndex(),
             w.model()->index(1, 0, w.userGroup()));
    // A newly added kit is expected to carry these pad and kit defaults.
    QCOMPARE(w->workspace()->userKits()[1].pad[13].padType, 7u);
    QCOMPARE(w->workspace()->userKits()[1].kitValue1, 2000u);
}

void TestKitList::addAtLimit()
{
    KitWindow w;
    // i runs from 1 to 19, which with NewKit makes 20 user kits, the default ceiling.
    for (int i = 1; i < 20; ++i)
        w->workspace()->addNewKit(QStringLiteral("K%1").arg(i));
    QCOMPARE(w->workspace()->userKits().size(), 20);
    w.prompter.textAnswers.enqueue("More");
    w->kitList()->on_btKitAdd_clicked();
    // Only the warning is recorded, and no getText. The limit is checked before the name is asked
    // for, so the queued "More" is never used.
    QCOMPARE(w.prompter.records.size(), 1);
    const ScriptedPrompter::Record box = w.prompter.lastMessage();
    QCOMPARE(box.kind, QStringLiteral("warning"));
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.text, QStringLiteral("The number of drum kits has reached its maximum. If you "
                                      "want to generate new drum kit, please delete some user "
                                      "drum kits!"));
    // The limit warning offers Yes alone.
    QCOMPARE(box.buttons, int(Prompter::Yes));
    QCOMPARE(w->workspace()->userKits().size(), 20);
    // The list still shows 20 rows, so the model and the workspace agree after the refusal.
    QCOMPARE(modeltext::rows(w.userGroup()), 20);

    // The limit an import sets is honoured the same way.
    Workspace::State limit = w->workspace()->state();
    // The ceiling comes from the workspace state, so loading a state with 21 lets one more kit in.
    limit.kits.maxUserKits = 21;
    w->workspace()->loadState(limit);
    // Records from the first phase are dropped so the count below sees only this click.
    w.prompter.clear();
    w.prompter.textAnswers.enqueue("More");
    w->kitList()->on_btKitAdd_clicked();
    QCOMPARE(w->workspace()->userKits().size(), 21);
    QCOMPARE(w.prompter.messages().size(), 0);
}

void TestKitList::renameKit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted
    // Renaming has its own blank-name wording, which differs from the add dialog's.
    QTest::newRow("blank") << "" << "Kit name can't be blank!";
    QTest::newRow("invalid") << "Kit!" << kInvalidKitName;
    // A trailing blank breaks the rule that a name must end with an alphanumeric character.
    QTest::newRow("trailing blank") << "Kit " << kInvalidKitName;
    QTest::newRow("14 characters") << "ABCDEFGHIJKLMN" << kTooLong;
    QTest::newRow("13 characters") << "ABCDEFGHIJKLM" << "";
    QTest::newRow("apostrophe") << "Joe's kit" << "";
}

void TestKitList::renameKit()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    KitWindow w;
    addKits(w, {"Second"});
    // Clicking user row 0 makes NewKit the kit on the board, so its label should follow the
    // rename.
    w.click(w.userGroup(), 0);
    const QPersistentModelIndex name = modeltext::child(w.userGroup(), 0, 1);
    modeltext::setText(name, typed);  // what the editor commits

    // Accepted: the kit, the model cell and the board label all take the typed text, and no box is
    // shown.
    if (message.isEmpty()) {
        QCOMPARE(w.prompter.records.size(), 0);
        QCOMPARE(w->workspace()->userKits()[0].name, typed);
        QCOMPARE(name.data().toString(), typed);
        QCOMPARE(w.ui()->labelKitName->text(), typed);
    } else {
        QCOMPARE(w.prompter.records.size(), 1);
        const ScriptedPrompter::Record box = w.prompter.lastMessage();
        QCOMPARE(box.kind, QStringLiteral("information"));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.text, message);
        QCOMPARE(box.buttons, int(Prompter::Ok));
        // Refused: after the error box the model cell is set back as well, so the tree never shows
        // a name the kit does not have.
        QCOMPARE(w->workspace()->userKits()[0].name, QStringLiteral("NewKit"));
        QCOMPARE(name.data().toString(), QStringLiteral("NewKit"));
        QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("NewKit"));
    }
    // In either branch the other kit is untouched.
    QCOMPARE(w->workspace()->userKits()[1].name, QStringLiteral("Second"));

    // A kit that is not on the board is renamed without touching the board's title.
    modeltext::setText(modeltext::child(w.userGroup(), 1, 1), "Third");
    // Renaming kit 1 while kit 0 is shown leaves the label on kit 0's name, whatever the first
    // rename did.
    QCOMPARE(w->workspace()->userKits()[1].name, QStringLiteral("Third"));
    QCOMPARE(w.ui()->labelKitName->text(), w->workspace()->userKits()[0].name);
}

void TestKitList::removeUserKitRenumbers()
{
    KitWindow w;
    addKits(w, {"B", "C", "D"});
    // Row 1 is "B", so current becomes 129.
    w.click(w.userGroup(), 1);
    QCOMPARE(int(w->workspace()->curKit().toByte()), 129);

    // "No" keeps everything.
    w.prompter.buttonAnswers.enqueue(Prompter::No);
    w->kitList()->on_btKitRemove_clicked();
    QCOMPARE(w->workspace()->userKits().size(), 4);

    // With nothing queued, this second call goes on to delete.
    w->kitList()->on_btKitRemove_clicked();
    const ScriptedPrompter::Record box = w.prompter.lastMessage();
    QCOMPARE(box.kind, QStringLiteral("warning"));
    QCOMPARE(box.title, QStringLiteral("Delete"));
    QCOMPARE(box.text, QStringLiteral("Delete kit \"B\"?"));
    QCOMPARE(box.buttons, kYesNo);
    // Two confirmations are recorded, one per call, both asking about B.
    QCOMPARE(w.prompter.messages().size(), 2);
    QCOMPARE(w.names(w->workspace()->userKits()), (QStringList{"NewKit", "C", "D"}));
    // Numbers are recomputed after the removal, so C and D move up to 2 and 3.
    QCOMPARE(w.rows(w.userGroup()), (QStringList{"1|NewKit|", "2|C|", "3|D|"}));
    // The kit now at the removed place is shown.
    QCOMPARE(int(w->workspace()->curKit().toByte()), 129);
    QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("C"));
    QCOMPARE(w.ui()->treeViewKitList->currentIndex().row(), 1);

    // Removing the last row shows the new last kit.
    w.click(w.userGroup(), 2);
    w->kitList()->on_btKitRemove_clicked();
    QCOMPARE(w.names(w->workspace()->userKits()), (QStringList{"NewKit", "C"}));
    // Removing row 2 (D) leaves two kits, and the new last row, 1 (C), becomes current as 129.
    QCOMPARE(int(w->workspace()->curKit().toByte()), 129);
    QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("C"));
}

void TestKitList::removeLastUserKit()
{
    // With preset kits: the last preset kit is shown.
    {
        KitWindow w;
        auto fx = std::make_unique<FileFixture>();
        // The fixture names kits P0, P1, P2 for three preset kits and no user kits, with an empty
        // prefix.
        fx->addKits(3, 0);
        w->workspace()->takeKits(fx->file, kitlist::KitSource::PresetKits);
        w.click(w.userGroup(), 0);
        w->kitList()->on_btKitRemove_clicked();
        QVERIFY(w->workspace()->userKits().isEmpty());
        QCOMPARE(modeltext::rows(w.userGroup()), 0);
        // 2 is the last preset row, P2.
        QCOMPARE(int(w->workspace()->curKit().toByte()), 2);
        QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("P2"));
    }
    // Without: an empty board.
    {
        KitWindow w;
        w->kitList()->on_btKitRemove_clicked();
        QVERIFY(w->workspace()->userKits().isEmpty());
        // With no kit left anywhere, current is 255 and the label is cleared, but the empty user
        // group row stays.
        QCOMPARE(int(w->workspace()->curKit().toByte()), 255);
        QVERIFY(w.ui()->labelKitName->text().isEmpty());
        // A further delete removes the emptied group itself.
        w->kitList()->on_btKitRemove_clicked();
        // The second call finds an empty group and removes the group row, leaving the model empty.
        QCOMPARE(w.model()->rowCount(), 0);
        QCOMPARE(int(w->workspace()->curKit().toByte()), 255);
    }
}

void TestKitList::removeGroups()
{
    KitWindow w;
    addKits(w, {"B"});
    auto fx = std::make_unique<FileFixture>();
    fx->addKits(2, 0);
    w->workspace()->takeKits(fx->file, kitlist::KitSource::PresetKits);

    // The preset group: "No" keeps it, "Yes" removes it and shows user kit 1.
    w.click(w.presetGroup());
    w.prompter.buttonAnswers.enqueue(Prompter::No);
    w->kitList()->on_btKitRemove_clicked();
    QCOMPARE(w->workspace()->presetKits().size(), 2);
    // After "No", both group rows remain.
    QCOMPARE(w.model()->rowCount(), 2);
    w->kitList()->on_btKitRemove_clicked();
    QVERIFY(w->workspace()->presetKits().isEmpty());
    // The preset group index no longer resolves once its row is removed.
    QVERIFY(!w.presetGroup().isValid());
    QCOMPARE(w.model()->rowCount(), 1);
    QCOMPARE(w.names(w->workspace()->userKits()), (QStringList{"NewKit", "B"}));
    // With the preset group gone, the first user kit, NewKit (128), is shown.
    QCOMPARE(int(w->workspace()->curKit().toByte()), 128);
    QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("NewKit"));

    // The user group, now row 0: everything gone, empty board.
    w.click(w.userGroup());
    // Deleting the user group removes every user kit in one step.
    w->kitList()->on_btKitRemove_clicked();
    QVERIFY(w->workspace()->userKits().isEmpty());
    QCOMPARE(w.model()->rowCount(), 0);
    QCOMPARE(int(w->workspace()->curKit().toByte()), 255);

    // The user group below a preset group: the first preset kit is shown.
    KitWindow v;
    auto fy = std::make_unique<FileFixture>();
    fy->addKits(2, 0);
    v->workspace()->takeKits(fy->file, kitlist::KitSource::PresetKits);
    v.click(v.userGroup());
    v->kitList()->on_btKitRemove_clicked();
    QVERIFY(v->workspace()->userKits().isEmpty());
    QVERIFY(!v.userGroup().isValid());
    QCOMPARE(v->workspace()->presetKits().size(), 2);
    // With user kits gone, the first preset kit, P0, is shown as 0.
    QCOMPARE(int(v->workspace()->curKit().toByte()), 0);
    QCOMPARE(v.ui()->labelKitName->text(), QStringLiteral("P0"));
}

void TestKitList::removeGroupWithoutCurrentIndex()
{
    // Only the user group, no current index: the group that is emptied is
    // the one removed, so list and kits agree.
    KitWindow w;
    addKits(w, {"B"});
    // The current index is cleared, so the delete has no selected row to act on.
    w.ui()->treeViewKitList->setCurrentIndex(QModelIndex());
    w->kitList()->on_btKitRemove_clicked();
    QVERIFY(w->workspace()->userKits().isEmpty());
    // Both the kits and the group row are gone, so the list and the workspace agree.
    QCOMPARE(w.model()->rowCount(), 0);
    QCOMPARE(int(w->workspace()->curKit().toByte()), 255);

    // Both groups: the user group goes, the preset group stays.
    KitWindow v;
    auto fx = std::make_unique<FileFixture>();
    fx->addKits(1, 0);
    v->workspace()->takeKits(fx->file, kitlist::KitSource::PresetKits);
    v.ui()->treeViewKitList->setCurrentIndex(QModelIndex());
    // Without a current index, the user group is still the one removed.
    v->kitList()->on_btKitRemove_clicked();
    QVERIFY(v->workspace()->userKits().isEmpty());
    QCOMPARE(v.model()->rowCount(), 1);
    QVERIFY(v.presetGroup().isValid());
    QCOMPARE(v->workspace()->presetKits().size(), 1);
    // The remaining preset kit, row 0, becomes current.
    QCOMPARE(int(v->workspace()->curKit().toByte()), 0);
}

void TestKitList::presetKitsRefuseChanges()
{
    KitWindow w;
    auto fx = std::make_unique<FileFixture>();
    fx->addKits(2, 0);
    w->workspace()->takeKits(fx->file, kitlist::KitSource::PresetKits);
    // Selecting preset row 1 makes curKit 1.
    w.click(w.presetGroup(), 1);
    QCOMPARE(int(w->workspace()->curKit().toByte()), 1);

    // One row per refused action. slot is the panel slot to call, text is the expected warning,
    // and boxes is how many message records that call leaves.
    struct Case {
        void (KitListPanel::*slot)();
        QString text;
        int boxes;
    };
    // Delete is expected to leave two message records and each move one. Each record ends with the
    // same Yes-only warning.
    const Case cases[] = {
        {&KitListPanel::on_btKitRemove_clicked, "Only the user drum kit can be deleted!", 2},
        {&KitListPanel::on_btKitUp_clicked, "Only the user drum kit can be moved!", 1},
        {&KitListPanel::on_btKitDown_clicked,
         "Only the user drum kit can be moved, please select from the user drum kits!", 1},
    };
    for (const Case &c : cases) {
        // Each action runs once with Yes queued and once with No, and neither answer changes
        // anything.
        for (int answer : {int(Prompter::Yes), int(Prompter::No)}) {
            w.prompter.clear();
            w.prompter.buttonAnswers.enqueue(answer);
            (w->kitList()->*c.slot)();
            QCOMPARE(w.prompter.messages().size(), c.boxes);
            const ScriptedPrompter::Record box = w.prompter.lastMessage();
            QCOMPARE(box.kind, QStringLiteral("warning"));
            QCOMPARE(box.title, QStringLiteral("Warning"));
            QCOMPARE(box.text, c.text);
            QCOMPARE(box.buttons, int(Prompter::Yes));
            QCOMPARE(w.names(w->workspace()->presetKits()), (QStringList{"P0", "P1"}));
            // Preset rows are always shown with the "*" mark.
            QCOMPARE(w.rows(w.presetGroup()), (QStringList{"1|P0|*", "2|P1|*"}));
            QCOMPARE(w.names(w->workspace()->userKits()), QStringList{"NewKit"});
        }
    }
}

void TestKitList::moveUpAndDown()
{
    KitWindow w;
    auto fx = std::make_unique<FileFixture>();
    // An imported name the naming rule refuses moves without a message.
    fx->addKits(0, 1, "!");
    addKits(w, {"B"});
    w->workspace()->takeKits(fx->file, kitlist::KitSource::UserKitsMarked);  // "!U0" marked "*"
    QCOMPARE(w.rows(w.userGroup()), (QStringList{"1|NewKit|", "2|B|", "3|!U0|*"}));

    w.click(w.userGroup(), 2);
    // Moving up carries the selection with the kit, so "!U0" is current at row 1, as 129.
    w->kitList()->on_btKitUp_clicked();
    QCOMPARE(w.names(w->workspace()->userKits()), (QStringList{"NewKit", "!U0", "B"}));
    QCOMPARE(w.rows(w.userGroup()), (QStringList{"1|NewKit|", "2|!U0|*", "3|B|"}));
    QCOMPARE(int(w->workspace()->curKit().toByte()), 129);
    QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("!U0"));
    // The tree's current row follows the moved kit.
    QCOMPARE(w.ui()->treeViewKitList->currentIndex().row(), 1);

    w->kitList()->on_btKitUp_clicked();
    QCOMPARE(w.rows(w.userGroup()), (QStringList{"1|!U0|*", "2|NewKit|", "3|B|"}));
    QCOMPARE(int(w->workspace()->curKit().toByte()), 128);
    // At the top nothing moves.
    w->kitList()->on_btKitUp_clicked();
    QCOMPARE(w.rows(w.userGroup()), (QStringList{"1|!U0|*", "2|NewKit|", "3|B|"}));

    // Two moves down take "!U0" from row 0 to row 2, so current becomes 130.
    w->kitList()->on_btKitDown_clicked();
    w->kitList()->on_btKitDown_clicked();
    QCOMPARE(w.names(w->workspace()->userKits()), (QStringList{"NewKit", "B", "!U0"}));
    QCOMPARE(w.rows(w.userGroup()), (QStringList{"1|NewKit|", "2|B|", "3|!U0|*"}));
    QCOMPARE(int(w->workspace()->curKit().toByte()), 130);
    // At the bottom nothing moves.
    w->kitList()->on_btKitDown_clicked();
    QCOMPARE(w.rows(w.userGroup()), (QStringList{"1|NewKit|", "2|B|", "3|!U0|*"}));
    // No move raised any message, including those of the kit whose name breaks the rule.
    QCOMPARE(w.prompter.messages().size(), 0);
    // The moved kits keep their pads with them.
    QCOMPARE(w->workspace()->userKits()[2].name, QStringLiteral("!U0"));
}

void TestKitList::clearAll()
{
    // Fills every pad of a kit with sound, MIDI and parameter values so each clear can show which
    // fields it resets.
    auto fill = [](soundKit &kit) {
        for (PAD_SETTING &pad : kit.pad) {
            pad.soundNameA = "a";
            pad.soundFileA = "/a";
            pad.soundNameB = "b";
            pad.soundFileB = "/b";
            pad.padParams[0] = 100;
            pad.padParams[1] = 2;
            pad.midiName = "m";
            pad.midiFile = "/m";
        }
    };
    KitWindow w;
    // editKit changes the kit picked by the selector, here user kit 0.
    editKit(w->workspace(), KitSelector::user(0), fill);
    // On page 1 the clear empties the MIDI fields and keeps both sounds.
    w.showPage(1);
    w->board()->on_btKitConfigClear_clicked();
    QVERIFY(w->workspace()->userKits()[0].pad[4].midiName.isEmpty());
    QCOMPARE(w->workspace()->userKits()[0].pad[4].soundNameA, QStringLiteral("a"));
    QCOMPARE(w->workspace()->userKits()[0].pad[4].soundNameB, QStringLiteral("b"));

    editKit(w->workspace(), KitSelector::user(0), fill);
    // On page 0 the clear empties both sounds, resets the first two pad parameters to 127 and 0,
    // and keeps the MIDI name.
    w.showPage(0);
    w->board()->on_btKitConfigClear_clicked();
    const PAD_SETTING &pad = w->workspace()->userKits()[0].pad[4];
    QVERIFY(pad.soundNameA.isEmpty() && pad.soundNameB.isEmpty() && pad.soundFileB.isEmpty());
    QCOMPARE(pad.padParams[0], quint8(127));
    QCOMPARE(pad.padParams[1], quint8(0));
    QCOMPARE(pad.midiName, QStringLiteral("m"));
    QVERIFY(w.ui()->labPad05b->text().isEmpty());
    // Neither clear asks for confirmation.
    QCOMPARE(w.prompter.records.size(), 0);

    // Preset kits are cleared too.
    auto fx = std::make_unique<FileFixture>();
    fx->addKits(1, 0);
    // Taking presets makes preset 0 current, so the next clear acts on it.
    w->workspace()->takeKits(fx->file, kitlist::KitSource::PresetKits);
    editKit(w->workspace(), KitSelector::preset(0), fill);
    w->board()->on_btKitConfigClear_clicked();
    QVERIFY(w->workspace()->presetKits()[0].pad[0].soundNameA.isEmpty());
    QCOMPARE(int(w->workspace()->curKit().toByte()), 0);

    // No kit shown: nothing happens.
    w->workspace()->selectKit(KitSelector::none());
    editKit(w->workspace(), KitSelector::preset(0), fill);
    w->board()->on_btKitConfigClear_clicked();
    QCOMPARE(w->workspace()->presetKits()[0].pad[0].soundNameA, QStringLiteral("a"));
}

void TestKitList::groupRowChangesNothing()
{
    KitWindow w;
    addKits(w, {"B"});
    w.click(w.userGroup(), 1);
    // Clicking a group row does not change the current kit or the label.
    w->kitList()->on_treeViewKitList_clicked(w.userGroup());
    QCOMPARE(int(w->workspace()->curKit().toByte()), 129);
    QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("B"));
}

void TestKitList::loadPresetAndUserKits()
{
    KitWindow w;
    addKits(w, {"B", "C"});
    // The fixture's path is remembered as the preset kit file.
    auto first = std::make_unique<FileFixture>(QStringLiteral("/d/first.prcd"));
    // Three preset kits, aP0 to aP2, and one user kit, aU3, all named with prefix "a".
    first->addKits(3, 1, "a");
    w->workspace()->takeKits(first->file, kitlist::KitSource::PresetKits | kitlist::KitSource::UserKitsMarked);
    QCOMPARE(w->workspace()->presetKitFile(), QStringLiteral("/d/first.prcd"));
    // The preset group row comes first and the user group row second.
    QCOMPARE(modeltext::text(w.model(), 0), QStringLiteral("Preset Kit"));
    QCOMPARE(modeltext::text(w.model(), 1), QStringLiteral("User Kit"));
    QCOMPARE(w.rows(w.presetGroup()), (QStringList{"1|aP0|*", "2|aP1|*", "3|aP2|*"}));
    QCOMPARE(w.rows(w.userGroup()),
             (QStringList{"1|NewKit|", "2|B|", "3|C|", "4|aU3|*"}));
    QCOMPARE(w.names(w->workspace()->userKits()), (QStringList{"NewKit", "B", "C", "aU3"}));
    // The first preset kit is shown and current.
    QCOMPARE(int(w->workspace()->curKit().toByte()), 0);
    QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("aP0"));
    QCOMPARE(w.ui()->treeViewKitList->currentIndex(),
             w.model()->index(0, 0, w.presetGroup()));
    // Every column of a preset row is read-only.
    for (int c = 0; c < 3; ++c)
        QVERIFY(!modeltext::editable(modeltext::child(w.presetGroup(), 0, c)));
    // An imported user kit's name can be edited, but not its mark.
    QVERIFY(modeltext::editable(modeltext::child(w.userGroup(), 3, 1)));
    QVERIFY(!modeltext::editable(modeltext::child(w.userGroup(), 3, 2)));

    // Only the preset box: the preset group is replaced, the user kits stay.
    auto second = std::make_unique<FileFixture>(QStringLiteral("/d/second.prcd"));
    second->addKits(2, 2, "b");
    // Even with a user kit clicked, the import makes preset 0 current.
    w.click(w.userGroup(), 1);
    w->workspace()->takeKits(second->file, kitlist::KitSource::PresetKits);
    // Still two top-level rows: the preset group is replaced, not added.
    QCOMPARE(w.model()->rowCount(), 2);
    QCOMPARE(w.names(w->workspace()->presetKits()), (QStringList{"bP0", "bP1"}));
    QCOMPARE(w.rows(w.presetGroup()), (QStringList{"1|bP0|*", "2|bP1|*"}));
    QCOMPARE(w->workspace()->userKits().size(), 4);
    QCOMPARE(int(w->workspace()->curKit().toByte()), 0);
    QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("bP0"));

    // Only the user box, and the unmarked form addNewKit uses.
    w->workspace()->takeKits(second->file, kitlist::KitSource::UserKitsMarked);
    // Taking the same file twice appends its user kits twice, once with the "*" mark and once
    // without.
    w->workspace()->takeKits(second->file, kitlist::KitSource::UserKitsUnmarked);
    QCOMPARE(w.rows(w.userGroup()).mid(4),
             (QStringList{"5|bU2|*", "6|bU3|*", "7|bU2|", "8|bU3|"}));
    QCOMPARE(w->workspace()->userKits().size(), 8);
    QCOMPARE(w->workspace()->presetKits().size(), 2);

    // No flag for the kits the file has, or an empty file: nothing.
    auto empty = std::make_unique<FileFixture>();
    // The empty file with both flags changes nothing, and the preset file path stays the earlier
    // one.
    w->workspace()->takeKits(empty->file, kitlist::KitSource::PresetKits | kitlist::KitSource::UserKitsMarked);
    QCOMPARE(w->workspace()->presetKits().size(), 2);
    QCOMPARE(w->workspace()->presetKitFile(), QStringLiteral("/d/second.prcd"));
    // With no source flag set, nothing is taken even from a file that has kits.
    w->workspace()->takeKits(second->file, kitlist::KitSources());
    QCOMPARE(w->workspace()->userKits().size(), 8);
    QCOMPARE(modeltext::rows(w.userGroup()), 8);
}

void TestKitList::loadResolvesReferences()
{
    KitWindow w;
    auto fx = std::make_unique<FileFixture>(QStringLiteral("/d/F.prcd"));
    // One preset kit (index 0) and one user kit (index 1). The user kit lands after NewKit as
    // userKits()[1].
    fx->addKits(1, 1);
    // Thirteen sounds, snd0 to snd12, one MIDI entry, song0, and four built-in sounds, by the
    // expectations below.
    fx->addSounds(13);
    fx->addMidis(1);
    fx->addBuiltinSounds({"Kick", "Snare", "HiHat", "Crash"});
    // As expected below, 0x800C resolves to the file's snd12 and 3 to the built-in Crash.
    fx->pads[0][0].soundRefA = 0x800C;
    fx->pads[0][0].soundRefB = 3;
    // 0x800D is one past the thirteen sounds and 4 one past the four built-ins. Both are expected
    // to resolve to nothing.
    fx->pads[0][1].soundRefA = 0x800D;
    fx->pads[0][1].soundRefB = 4;
    fx->pads[1][2].midiRef = 0x8000;
    w->workspace()->takeKits(fx->file, kitlist::KitSource::PresetKits | kitlist::KitSource::UserKitsMarked);

    const PAD_SETTING &p0 = w->workspace()->presetKits()[0].pad[0];
    QCOMPARE(p0.soundNameA, QStringLiteral("snd12"));
    // A file sound's path is the data file's path, ":U" and the five-digit entry index.
    QCOMPARE(p0.soundFileA, QStringLiteral("/d/F.prcd:U00012"));
    QCOMPARE(p0.soundRefA, quint16(0x800C));
    QCOMPARE(p0.soundNameB, QStringLiteral("Crash"));
    // A built-in sound gets a name but no file.
    QVERIFY(p0.soundFileB.isEmpty());
    QCOMPARE(p0.soundRefB, quint16(3));
    const PAD_SETTING &p1 = w->workspace()->presetKits()[0].pad[1];
    QVERIFY(p1.soundNameA.isEmpty() && p1.soundFileA.isEmpty() && p1.soundNameB.isEmpty());
    // Unresolved references come back reset to 0xFFFF, with their names and files empty.
    QCOMPARE(p1.soundRefA, quint16(0xFFFF));
    QCOMPARE(p1.soundRefB, quint16(0xFFFF));
    // 0x8000 on the user kit's pad 2 resolves to MIDI entry 0, song0.
    QCOMPARE(w->workspace()->userKits()[1].pad[2].midiFile, QStringLiteral("/d/F.prcd:U00000"));
    QCOMPARE(w->workspace()->userKits()[1].pad[2].midiName, QStringLiteral("song0"));

    // The shown preset kit draws its two sounds.
    QCOMPARE(w.ui()->groupPad1->styleSheet(),
             QStringLiteral("QGroupBox{border-image:url(:/new/prefix1/res/s3.png);}"));
    // The pad labels end with a space and the sound name.
    QVERIFY(w.ui()->labPad01a->text().endsWith(QStringLiteral(" snd12")));
    QVERIFY(w.ui()->labPad01c->text().endsWith(QStringLiteral(" Crash")));
}

void TestKitList::charArray2String()
{
    KitWindow w;
    const unsigned char full[13] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M'};
    // Reads up to the given length, here all 13 bytes with no terminator.
    QCOMPARE(percussionpadfile::charArray2String(full, 13), QStringLiteral("ABCDEFGHIJKLM"));
    // A shorter length cuts the result, so only 4 bytes are read.
    QCOMPARE(percussionpadfile::charArray2String(full, 4), QStringLiteral("ABCD"));
    const unsigned char zero[6] = {'K', 'i', 0, 'x', 'y', 'z'};
    // Reading stops at the first zero byte, and the bytes after it are ignored.
    QCOMPARE(percussionpadfile::charArray2String(zero, 6), QStringLiteral("Ki"));
    const unsigned char utf8[5] = {'G', 0xC3, 0xBC, 'n', 0};
    // The bytes are decoded as UTF-8, so the two-byte sequence becomes one character and the
    // trailing zero ends the name.
    QCOMPARE(percussionpadfile::charArray2String(utf8, 5), QString::fromUtf8("G\xc3\xbcn"));
}

// Generates the main function, which creates the application object and runs every test slot of
// TestKitList.
QTEST_MAIN(TestKitList)
#include "tst_kitlist.moc"
