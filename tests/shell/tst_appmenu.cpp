// SPDX-License-Identifier: GPL-3.0-or-later
// The "☰" menu: its entries, recent data files (kept across starts, imported
// again through the import, a vanished one taken off), the data folder and
// the handbook opened by the desktop, the shortcuts window, the About box
// and Quit (Ctrl+Q).

#include "app/appmenu.h"
#include "app/qtprompter.h"
#include "app/shortcutsdialog.h"
#include "app/version.h"
#include "kits/kitwindow.h"
#include "prcdfixture.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <QAction>
#include <QMessageBox>
#include <QTimer>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// Flattens a menu into the texts of its entries, with each separator written as "-". This lets one
// QCOMPARE check a whole menu layout against a list such as {"Help", "-", "Quit"}.
QStringList actionTexts(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Builds a fixture holding one user kit named kitName and one stored sound of 960 zero bytes, then
// writes it to path. It returns path on success and an empty QString on failure, so callers test
// isEmpty().
QString writeDataFile(const QString &path, const QByteArray &kitName)
{
    FixtureFile f;
    f.userKits = {FixtureKit{kitName, {}}};
    f.sounds = {{"Stored", QByteArray(960, '\0')}};
    return testsupport::writeAll(path, buildPrcd(f)) ? path : QString();
}

// The a11y-pictures folder is made under the build folder on each call. If it cannot be made, this
// shows up later as a failed save() in the caller's QVERIFY.
QString picturePath(const QString &name)
{
    const QString dir = QStringLiteral(PADSMITH_BINARY_DIR "/a11y-pictures");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

} // namespace

class TestAppMenu : public QObject
{
    Q_OBJECT

private slots:
    // Checks the button glyph and its parent widget_3, and the order of the menu entries with
    // separators as "-". It also checks that Quit is added to the window's own actions, because a
    // shortcut only fires for an action placed on a shown widget; a closed menu alone would not
    // catch Ctrl+Q.
    void entries()
    {
        KitWindow w;
        AppMenu *menu = w->appMenu();
        QCOMPARE(menu->button()->text(), QStringLiteral("☰"));
        QCOMPARE(menu->button()->parentWidget(), w.ui()->widget_3);
        QCOMPARE(actionTexts(menu->menu()),
                 (QStringList{"Recent data files", "Open data folder", "-", "Keyboard shortcuts", "Help",
                              "About Padsmith", "-", "Quit"}));
        QCOMPARE(menu->quitAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QVERIFY(w->actions().contains(menu->quitAction()));
    }

    // The window must be exposed before the key press, because the shortcut only reaches a shown
    // window. Afterwards the window is hidden and the prompter holds no message, so Quit closes
    // the window without asking anything.
    void quitWithCtrlQ()
    {
        KitWindow w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        QTest::keyClick(&w.window(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w->isVisible());
        QVERIFY(w.prompter.messages().isEmpty());
    }

    // Imported files are remembered newest first, across starts; choosing
    // one imports it as Import does; one that is gone is told and dropped.
    void recentDataFiles()
    {
        KitWindow w;
        // Both data files are written into the current directory, so their full paths are what
        // recentFiles() stores.
        const QString dir = QDir::currentPath();
        const QString first = writeDataFile(dir + "/first.prcd", "First");
        const QString second = writeDataFile(dir + "/second.prcd", "Second");
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QVERIFY(w->kitList()->importKitFile(first, true, true));
        QVERIFY(w->kitList()->importKitFile(second, true, true));
        QCOMPARE(AppMenu::recentFiles(), (QStringList{second, first}));

        // The submenu is found by its object name "recentMenu". Its entries show bare file names,
        // while recentFiles() holds full paths.
        QMenu *recent = w->appMenu()->menu()->findChild<QMenu *>(QStringLiteral("recentMenu"));
        QVERIFY(recent);
        QCOMPARE(actionTexts(recent), (QStringList{"second.prcd", "first.prcd"}));

        // Chosen from the menu: imported again, through the import's own question.
        const int kits = w->workspace()->userKits().size();
        w.prompter.buttonAnswers.enqueue(Prompter::No);   // "already loaded": add again
        // Index 1 is first.prcd, because the list is newest first: {second.prcd, first.prcd}.
        recent->actions().at(1)->trigger();
        QVERIFY(w.prompter.lastMessage().text.startsWith(first + QStringLiteral(" is already loaded.")));
        // The count grows by exactly one because the file holds one kit, and "First" lands at the
        // end of the user kits.
        QCOMPARE(w->workspace()->userKits().size(), kits + 1);
        QCOMPARE(w->workspace()->userKits().last().name, QStringLiteral("First"));

        // A file that is gone.
        QVERIFY(QFile::remove(second));
        // Clearing the prompter makes lastMessage() the message about the missing file and nothing
        // older.
        w.prompter.clear();
        // Index 0 is second.prcd, which QFile::remove took away just before.
        recent->actions().at(0)->trigger();
        QCOMPARE(w.prompter.lastMessage().title, QStringLiteral("Recent data files"));
        QCOMPARE(w.prompter.lastMessage().text,
                 second + QStringLiteral(" is no longer there; it is taken off the list."));
        QCOMPARE(AppMenu::recentFiles(), QStringList{first});
        // The count stays at kits + 1: choosing a vanished file imports nothing.
        QCOMPARE(w->workspace()->userKits().size(), kits + 1);
    }

    void dataFolderAndHandbook()
    {
        KitWindow w;
        QList<QUrl> opened;
        bool opens = true;
        // The opener is replaced by a lambda that records each URL and returns the captured
        // `opens`. No desktop program is started, and setting `opens` to false drives the failure
        // path.
        w->appMenu()->setUrlOpener([&](const QUrl &url) {
            opened << url;
            return opens;
        });
        w->appMenu()->openDataFolder();
        // QList::value(0) gives an empty QUrl when nothing was opened, so a missing call makes the
        // comparison fail instead of going out of bounds.
        QCOMPARE(opened.value(0), QUrl::fromLocalFile(datalocation::dataDirectory()));

        // Run from the build, the handbook is the source tree's.
        const QString handbook = AppMenu::handbookPath();
        QVERIFY2(QFileInfo(handbook).isFile(), qPrintable(handbook));
        QVERIFY(handbook.endsWith(QLatin1String("/doc/handbook.md")));
        w->appMenu()->showHelp();
        QCOMPARE(opened.value(1), QUrl::fromLocalFile(handbook));
        QVERIFY(w.prompter.messages().isEmpty());

        // Nothing on the desktop opens it: told, not silent.
        opens = false;
        w->appMenu()->showHelp();
        QCOMPARE(w.prompter.lastMessage().title, QStringLiteral("Help"));
        QCOMPARE(w.prompter.lastMessage().text, QStringLiteral("No program could open %1.").arg(handbook));
    }

    // The shortcuts window lists every shortcut the window's actions have.
    void shortcutsWindow()
    {
        KitWindow w;
        w->appMenu()->showShortcuts();
        auto *dialog = w->findChild<ShortcutsDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // Each row is a (keys, description) pair, and `has` needs an exact match of both.
        const auto rows = dialog->rows();
        const auto has = [&rows](const QString &keys, const QString &what) {
            return rows.contains(qMakePair(keys, what));
        };
        QVERIFY(has("Ctrl+Z", "Undo"));
        QVERIFY(has("Ctrl+Shift+Z or Ctrl+Y", "Redo"));
        QVERIFY(has("Ctrl+P", "Play mode"));
        QVERIFY(has("Ctrl+Q", "Quit"));
        QVERIFY(has("F1", "Help"));
        QVERIFY(has("Space or Enter (on a pad)", "Play the pad's sound"));
        QVERIFY(has("Left, Right (on the waveform)", "Move the marker by 1 ms, with Shift by 50 ms"));
        // Each shortcut of each window action, in native text, must appear as a substring of some
        // row's key column. A substring is enough, so "Ctrl+Y" is found in "Ctrl+Shift+Z or
        // Ctrl+Y".
        for (QAction *action : w->actions()) {
            for (const QKeySequence &key : action->shortcuts()) {
                bool listed = false;
                for (const auto &row : rows)
                    listed = listed || row.first.contains(key.toString(QKeySequence::NativeText));
                QVERIFY2(listed, qPrintable(key.toString()));
            }
        }
        // Nothing in it is cut.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTreeWidget *table = dialog->table();
        const QFontMetrics fm(table->font());
        for (int r = 0; r < table->topLevelItemCount(); ++r) {
            for (int c = 0; c < 2; ++c) {
                const QString text = table->topLevelItem(r)->text(c);
                // room is the row's full visual width, and column 1 gets what is left after column
                // 0. For example, with a 400 px row and column 0 at 150, column 1 has 250 and its
                // text must advance at most 244, leaving 6 px to spare.
                const int room = table->visualItemRect(table->topLevelItem(r)).width();
                const int cell = c == 0 ? table->columnWidth(0) : room - table->columnWidth(0);
                QVERIFY2(cell >= fm.horizontalAdvance(text) + 6, qPrintable(text));
            }
        }
    }

    void about()
    {
        KitWindow w;
        w->appMenu()->showAbout();
        // The scripted prompter records the box instead of showing it. Here kind "choose" means a
        // box with its own buttons, whose labels are listed in extra joined by '|'.
        const ScriptedPrompter::Record box = w.prompter.lastMessage();
        QCOMPARE(box.kind, QStringLiteral("choose"));
        QCOMPARE(box.title, QStringLiteral("About Padsmith"));
        // The version text comes from PADSMITH_VERSION, joined to the literal at compile time, and
        // a newline must follow it.
        QVERIFY(box.text.startsWith(QStringLiteral("Padsmith " PADSMITH_VERSION "\n")));
        QVERIFY(box.text.contains(QLatin1String("GPL-3.0-or-later")));
        QVERIFY(box.text.contains(QLatin1String("Qt")));
        QCOMPARE(box.extra, QStringLiteral("About Qt|Close"));
    }

    // Pictures of the menu, the shortcuts window and the About box as the
    // window shows them, in the build folder's a11y-pictures/.
    void pictures()
    {
        KitWindow w;
        // A fixed 1280×800 size keeps the pictures the same from run to run.
        w->resize(1280, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        QToolButton *button = w->appMenu()->button();
        QMenu *menu = w->appMenu()->menu();
        // The menu pops up at the button's bottom-left corner, mapped to screen coordinates, as a
        // click would place it.
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QVERIFY(menu->grab().save(picturePath(QStringLiteral("menu.png"))));
        menu->hide();

        w->appMenu()->showShortcuts();
        auto *dialog = w->findChild<ShortcutsDialog *>();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(dialog->grab().save(picturePath(QStringLiteral("shortcuts.png"))));
        dialog->close();

        // A real QtPrompter replaces the scripted one so the About box is a real modal
        // QMessageBox. showAbout() then blocks in the box's event loop, so a 50 ms timer finds the
        // active modal box, grabs it and rejects it so the call returns.
        QtPrompter real(&w.window());
        w->appMenu()->setPrompter(&real);
        bool saved = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            saved = box->grab().save(picturePath(QStringLiteral("about.png")));
            box->reject();
        });
        poll.start(50);
        w->appMenu()->showAbout();
        // saved turns true only if the timer saw a visible box and saved its picture before
        // showAbout() returned.
        QVERIFY(saved);
    }
};

QTEST_MAIN(TestAppMenu)
#include "tst_appmenu.moc"
