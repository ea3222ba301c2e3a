// SPDX-License-Identifier: GPL-3.0-or-later
// Browsing the library: search and stepping, the page switches with the
// context actions they enable, and dragging an entry.

#include "librarywindowfixture.h"
#include "library/mytreeview.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

// Each test gets a fresh fixture from init with two sound groups (Drums: Kick 1, Snare, Kick 2;
// Perc: Kick 3, Clap) and two MIDI groups (Songs: Funk, Rock; Kick: Kick Groove). cleanup stops
// and deletes the fixture, so no state passes from one test to the next.
class TstLibraryBrowse : public QObject
{
    Q_OBJECT

private:
    // Created in init and deleted in cleanup; every test reaches the window, the recorded prompter
    // messages (sp) and both trees through it.
    LibraryWindowFixture *f = nullptr;

    // Typing and then pressing Return runs the search the way a user does it.
    void search(const QString &text)
    {
        f->ui()->lineEdit->setText(text);
        QTest::keyClick(f->ui()->lineEdit, Qt::Key_Return);
    }

    // Text of the current item's first column: an entry gives its name, a group row gives its
    // group name.
    QString current(bool midi) const
    {
        return f->tree(midi)->currentIndex().data().toString();
    }

    // Collects the names of the enabled actions in a fixed order (sound actions first, then MIDI),
    // so expectations can be written as plain lists.
    static QStringList actionStates(const MyTreeView *view)
    {
        QStringList on;
        const QList<QPair<QString, QAction *>> actions{
            {"add_sound", view->add_sound},   {"del_sound", view->del_sound},
            {"export_sound", view->export_sound}, {"add_midi", view->add_midi},
            {"del_midi", view->del_midi},     {"export_midi", view->export_midi}};
        for (const auto &a : actions) {
            if (a.second->isEnabled())
                on << a.first;
        }
        return on;
    }

    // The enabled context actions; both views' menus must agree.
    QStringList actionStates() const
    {
        const QStringList sound = actionStates(f->ui()->treeViewSoundList);
        const QStringList midi = actionStates(f->ui()->treeViewMidiList);
        // When the views disagree, the result is a marker plus both lists. No expected list can
        // match that, and the failure message shows both.
        return sound == midi ? sound : QStringList{"views differ:", sound.join(','), midi.join(',')};
    }

private slots:
    void init()
    {
        f = new LibraryWindowFixture;
        f->start();
        // The group order sets the order of the hits below: Kick 1 and Kick 2 in Drums, then Kick
        // 3 in Perc.
        f->addGroup(false, "Drums", {"/s/Kick 1.wav", "/s/Snare.wav", "/s/Kick 2.wav"});
        f->addGroup(false, "Perc", {"/s/Kick 3.wav", "/s/Clap.wav"});
        f->addGroup(true, "Songs", {"/m/Funk.mid", "/m/Rock.mid"});
        f->addGroup(true, "Kick", {"/m/Kick Groove.mid"});
    }

    void cleanup()
    {
        f->stop();
        delete f;
        f = nullptr;
    }

    void stepsThroughThreeHits()
    {
        search("Kick");
        // Three sound entries contain "Kick". The search makes the first of them current and also
        // makes it the preview file.
        QCOMPARE(f->w->library()->searchHits(false).size(), 3);
        QCOMPARE(current(false), QStringLiteral("Kick 1"));
        QCOMPARE(f->w->player()->selectedSoundFile(), QStringLiteral("/s/Kick 1.wav"));
        QStringList shown;
        // Next does not wrap. From Kick 1, three steps give Kick 2, Kick 3, then Kick 3 again.
        for (int i = 0; i < 3; ++i) {
            f->w->library()->on_btFindNext_clicked();
            shown << current(false);
        }
        // Previous stops at the first hit. Three steps give Kick 2, Kick 1, then Kick 1 again.
        for (int i = 0; i < 3; ++i) {
            f->w->library()->on_btFindPrevious_clicked();
            shown << current(false);
        }
        QCOMPARE(shown, (QStringList{"Kick 2", "Kick 3", "Kick 3", "Kick 2", "Kick 1", "Kick 1"}));
        // Every step makes the hit the preview target.
        QCOMPARE(f->w->player()->selectedSoundFile(), QStringLiteral("/s/Kick 1.wav"));
        QVERIFY(f->sp.messages().isEmpty());   // the MIDI list's group "Kick" was found
    }

    void notFoundOnlyForThePageOnDisplay()
    {
        search("kick");   // case-sensitive: no sound hit; the MIDI list is not on display
        // The lowercase text matches neither list, but only the page on display (the sound list)
        // reports it, so exactly one Tip is shown.
        QCOMPARE(f->sp.messages().size(), 1);
        QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("information"));
        QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Tip"));
        QCOMPARE(f->sp.lastMessage().text, QStringLiteral("kick sound not found."));

        f->w->library()->on_btMidi_clicked();
        // Clearing the records after the page switch, so only the searches below are counted.
        f->sp.clear();
        // The padded text still finds Funk. The message below, by contrast, repeats the text as
        // typed, spaces included.
        search(" Funk ");   // MIDI hit, no sound hit: nothing shown
        QVERIFY(f->sp.messages().isEmpty());
        QCOMPARE(current(true), QStringLiteral("Funk"));
        search(" zz ");
        QCOMPARE(f->sp.messages().size(), 1);
        QCOMPARE(f->sp.lastMessage().text, QStringLiteral(" zz  midi not found."));
    }

    void groupNameSelectsTheGroup()
    {
        f->w->library()->on_btMidi_clicked();
        search("Kick");
        QCOMPARE(current(true), QStringLiteral("Kick"));
        // An invalid parent means the current index is a top-level group row, not an entry.
        QVERIFY(!f->tree(true)->currentIndex().parent().isValid());
        // A match on a group name adds no stepping hits, so Next below leaves the group current
        // and shows no message.
        QVERIFY(f->w->library()->searchHits(true).isEmpty());
        f->w->library()->on_btFindNext_clicked();
        QCOMPARE(current(true), QStringLiteral("Kick"));
        QVERIFY(f->sp.messages().isEmpty());
    }

    void emptySearchMatchesEverything()
    {
        search("");
        // An empty text matches every entry but no group: 3 + 2 sound entries and 2 + 1 MIDI
        // entries.
        QCOMPARE(f->w->library()->searchHits(false).size(), 5);
        QCOMPARE(f->w->library()->searchHits(true).size(), 3);
    }

    void hitsDroppedWhenRowsChange()
    {
        search("Kick");
        f->select(false, {"Perc"});
        // The queued Yes answers the delete question for Perc, which holds Kick 3, one of the
        // three hits.
        f->sp.buttonAnswers << int(Prompter::Yes);
        f->w->library()->panel(false)->on_btSoundRemove_clicked();
        // Changing rows drops the whole hit list, even though Kick 1 and Kick 2 are still in the
        // list.
        QVERIFY(f->w->library()->searchHits(false).isEmpty());
        f->tree(false)->setCurrentIndex(modeltext::child(f->group(false, "Drums"), 0, 0));
        // With no hits left, Next keeps the entry that was made current just before.
        f->w->library()->on_btFindNext_clicked();   // nothing left to step to
        QCOMPARE(current(false), QStringLiteral("Kick 1"));
    }

    void pageSwitchesAndActions()
    {
        QStackedWidget *pages = f->ui()->stackedWidget_SoundMidi;
        // Page 0 of the stack is the sound list; page 1 is the MIDI list.
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(actionStates(), (QStringList{"add_sound", "del_sound", "export_sound"}));

        // A MIDI selection and a search are set up before the switch, so the checks below can show
        // what on_btMidi_clicked clears.
        f->select(true, {"Songs/Funk"});
        search("Rock");
        f->w->library()->on_btMidi_clicked();
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(actionStates(), (QStringList{"add_midi", "del_midi", "export_midi"}));
        // This switch clears the search text, the hit list and the MIDI tree's selection.
        QVERIFY(f->ui()->lineEdit->text().isEmpty());
        QVERIFY(f->w->library()->searchHits(true).isEmpty());
        QVERIFY(!f->tree(true)->selectionModel()->hasSelection());
        // On the MIDI page, its own MIDI button is disabled and its sound button is enabled.
        QVERIFY(!f->ui()->btMidi_2->isEnabled());
        QVERIFY(f->ui()->btYinSe_2->isEnabled());

        // The keeping switches leave the export actions and the selection alone.
        f->select(false, {"Drums/Snare"});
        f->w->library()->on_btYinSe_clicked();
        QCOMPARE(pages->currentIndex(), 0);
        // After this switch back, export_midi stays enabled; the add and delete actions follow the
        // page.
        QCOMPARE(actionStates(), (QStringList{"add_sound", "del_sound", "export_midi"}));
        QVERIFY(f->tree(false)->selectionModel()->hasSelection());
        QVERIFY(!f->ui()->btYinSe->isEnabled());
        QVERIFY(f->ui()->btMidi->isEnabled());
        f->w->library()->on_btMidi_2_clicked();
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(actionStates(), (QStringList{"add_midi", "del_midi", "export_midi"}));
        f->w->library()->on_btYinSe_2_clicked();
        // The other switch back restores export_sound. Unlike btYinSe, it clears the sound
        // selection made above.
        QCOMPARE(actionStates(), (QStringList{"add_sound", "del_sound", "export_sound"}));
        QVERIFY(!f->tree(false)->selectionModel()->hasSelection());
    }

    void contextDeleteWorksOnTheSelection()
    {
        f->w->library()->on_btMidi_clicked();
        f->select(false, {"Drums/Kick 1", "Drums/Kick 2"});
        // Triggering the sound view's delete action while the MIDI page is shown brings the sound
        // page back before acting.
        f->ui()->treeViewSoundList->del_sound->trigger();
        QCOMPARE(f->ui()->stackedWidget_SoundMidi->currentIndex(), 0);
        QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Delete"));
        // Both selected Kick entries are gone; Drums keeps only Snare and Perc is untouched.
        QCOMPARE(f->describe(false), QStringLiteral("Drums[Snare] Perc[Kick 3,Clap]"));
    }

    void dragCarriesNameAndReference()
    {
        f->w->show();
        QTreeView *tree = f->tree(false);
        tree->expandAll();
        // The window has to be exposed so that visualRect gives real positions for the mouse
        // events.
        QVERIFY(QTest::qWaitForWindowExposed(f->w.get()));
        // Row 1 of Drums is Snare.
        const QModelIndex snare = modeltext::child(f->group(false, "Drums"), 1, 0);
        const QPoint where = tree->visualRect(snare).center();

        // The drag object outlives its (here immediate) run until deferred deletion.
        auto takeDrag = [&](QByteArray *payload, QString *text) {
            // The drag is looked up as a child of the window. It is found only between the start
            // of a drag and its deferred deletion.
            QDrag *drag = f->w->findChild<QDrag *>();
            if (drag && payload) {
                *payload = drag->mimeData()->data(QStringLiteral("mimeformat"));
                *text = drag->mimeData()->text();
            }
            // Flushing deferred deletes destroys the drag, so a later lookup cannot find this one
            // again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return drag != nullptr;
        };
        // Removes any drag left from earlier events before the first press.
        takeDrag(nullptr, nullptr);

        QByteArray payload;
        QString text;
        // Here a press alone starts the drag; no mouse move is sent.
        QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        QVERIFY(takeDrag(&payload, &text));
        QCOMPARE(payload, QByteArray("Snare*/s/Snare.wav"));
        QCOMPARE(text, QStringLiteral("Snare"));
        // The same press also makes Snare the preview file and enables the play button with this
        // style.
        QCOMPARE(f->w->player()->selectedSoundFile(), QStringLiteral("/s/Snare.wav"));
        QCOMPARE(f->ui()->btPlay->styleSheet(), QStringLiteral("border-image:url(:/new/prefix1/res/play4.png)"));
        QVERIFY(f->ui()->btPlay->isEnabled());
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, where);

        // A group row carries nothing.
        const QPoint groupAt = tree->visualRect(f->group(false, "Perc")).center();
        QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, groupAt);
        // Pressing on a group row starts no drag.
        QVERIFY(!takeDrag(nullptr, nullptr));
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, groupAt);

        // A right click opens the menu and drags nothing.
        bool menuShown = false;
        // The menu runs inside the press, which does not return until the menu closes. A timer
        // therefore inspects the popup and closes it from within.
        QTimer::singleShot(50, [&]() {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                // The six library actions, then the sound editor's three.
                menuShown = menu->actions().size() == 11
                            && menu->actions().at(1)->text() == QLatin1String("delet sound group/sound")
                            && menu->actions().at(9)->text() == QStringLiteral("Normalise…");
                menu->close();
            }
        });
        QTest::mousePress(tree->viewport(), Qt::RightButton, Qt::NoModifier, where);
        QVERIFY(menuShown);
        QVERIFY(rBO);
        QVERIFY(!takeDrag(nullptr, nullptr));
        QTest::mouseRelease(tree->viewport(), Qt::RightButton, Qt::NoModifier, where);

        // A left click below the rows clears the selection.
        f->select(false, {"Drums/Snare"});
        // This point is 5 pixels in from the left and 3 up from the viewport's bottom edge, below
        // the rows of the tree.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(5, tree->viewport()->height() - 3));
        QVERIFY(!rBO);
        QVERIFY(!tree->selectionModel()->hasSelection());
    }
};

QTEST_MAIN(TstLibraryBrowse)
#include "tst_librarybrowse.moc"
