// SPDX-License-Identifier: GPL-3.0-or-later
// The window without a mouse: the Tab chain reaches every control in the
// order kit list, board, library, player; every control tells a screen
// reader its name and purpose (the accessibility tree a reader walks);
// the trees announce their rows; a pad says which pad it is and what it
// holds; arrow keys move between pads and Enter plays one.

#include "kits/kitwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTreeView>

namespace {

QString nameOf(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    return w->objectName().isEmpty() ? QStringLiteral("%1 in %2").arg(QLatin1String(w->metaObject()->className()),
                                                                      nameOf(w->parentWidget()))
                                     : w->objectName();
}

// Every widget Tab can reach in the window as it is shown now.
QList<QWidget *> reachableControls(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractItemView *>(w)
            || qobject_cast<QLineEdit *>(w) || qobject_cast<QSlider *>(w);
        // The search field's magnifier is part of the field.
        if (qobject_cast<QLineEdit *>(w->parentWidget()))
            continue;
        if (control && w->isVisibleTo(window) && w->isEnabled())
            out << w;
    }
    return out;
}

// The widgets focus visits with real Tab presses, from `start` until it comes back.
QList<QWidget *> tabWalk(QWidget *start)
{
    QList<QWidget *> visited;
    start->setFocus(Qt::TabFocusReason);
    QWidget *now = QApplication::focusWidget();
    for (int i = 0; i < 200 && now; ++i) {
        visited << now;
        QTest::keyClick(now, Qt::Key_Tab);
        now = QApplication::focusWidget();
        if (now == visited.first())
            break;
    }
    return visited;
}

void collectInterfaces(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out, int depth = 0)
{
    if (!iface || depth > 40)
        return;
    out << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        collectInterfaces(iface->child(i), out, depth + 1);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    // Tab goes kit list, board, library, player, and misses no control.
    void tabChain()
    {
        KitWindow w;
        w->resize(1280, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));

        const QList<QWidget *> walk = tabWalk(w.ui()->checkBox_PersetKit);
        QStringList names;
        for (QWidget *v : walk)
            names << nameOf(v);

        // The stops in their order (others may lie between them).
        const QStringList order{
            "checkBox_PersetKit", "checkBox_UserKit", "btKitImport", "treeViewKitList", "btKitAdd", "btKitRemove",
            "btKitUp", "btKitDown", "btPlayMode", "btAppMenu", "groupPad1", "groupPad5", "groupPad9",
            "groupPad10", "groupPad15", "btKitConfigClear", "btKitCreate", "lineEdit", "btFindPrevious",
            "btFindNext", "btYinSe", "btMidi", "btSoundAdd", "btSoundImport", "btSoundRemove",
            "treeViewSoundList", "horizontalSliderPlay"};
        int at = -1;
        for (const QString &stop : order) {
            const int found = names.indexOf(stop, at + 1);
            QVERIFY2(found > at, qPrintable(QStringLiteral("%1 not reached after %2 in: %3")
                                                .arg(stop, at < 0 ? QStringLiteral("the start") : names.at(at),
                                                     names.join(QLatin1Char(' ')))));
            at = found;
        }

        // Every enabled control on the screen is a stop.
        QStringList missed;
        for (QWidget *control : reachableControls(&w.window())) {
            if (!walk.contains(control))
                missed << nameOf(control);
        }
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("Tab never reaches: ") + missed.join(QLatin1Char(' '))));

        // The chain as Qt keeps it agrees with the walk: Shift+Tab goes back.
        QWidget *back = walk.at(5);
        back->setFocus(Qt::TabFocusReason);
        QTest::keyClick(back, Qt::Key_Backtab);
        QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(walk.at(4)));
    }

    // What a screen reader meets walking the window: every control that
    // takes the focus has a name and a description, in both pages of the
    // library.
    void accessibleTree_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("sounds") << 0;
        QTest::newRow("MIDI songs") << 1;
    }
    void accessibleTree()
    {
        QFETCH(int, page);
        KitWindow w;
        w->resize(1280, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        w.showPage(page);

        QList<QAccessibleInterface *> all;
        collectInterfaces(QAccessible::queryAccessibleInterface(&w.window()), all);
        QStringList unnamed;
        QSet<QObject *> seen;
        for (QAccessibleInterface *iface : all) {
            auto *widget = qobject_cast<QWidget *>(iface->object());
            // Item views do not call themselves focusable; their focus policy tells.
            if (!widget || iface->state().invisible || !widget->isVisible()
                || !(iface->state().focusable || (widget->focusPolicy() & Qt::TabFocus)))
                continue;
            seen.insert(widget);
            if (iface->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << nameOf(widget) + QStringLiteral(" (no name)");
            if (iface->text(QAccessible::Description).trimmed().isEmpty())
                unnamed << nameOf(widget) + QStringLiteral(" (no description)");
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // The tree is the window's: every control the user can tab to is in it.
        for (QWidget *control : reachableControls(&w.window()))
            QVERIFY2(seen.contains(control), qPrintable(nameOf(control) + QStringLiteral(" is not in the tree")));

        const QAccessibleInterface *pad = QAccessible::queryAccessibleInterface(w.ui()->groupPad1);
        QVERIFY(pad->text(QAccessible::Name).startsWith(QLatin1String("PAD1: ")));
        const QAccessibleInterface *search = QAccessible::queryAccessibleInterface(w.ui()->lineEdit);
        QCOMPARE(search->text(QAccessible::Name), QStringLiteral("Search the library"));
        QCOMPARE(search->role(), QAccessible::EditableText);
    }

    // The kit list and the library trees announce each row with the text it shows.
    void treesAnnounceRows()
    {
        KitWindow w;
        w->resize(1280, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        Workspace *ws = w->workspace();
        ws->addNewKit(QStringLiteral("Opener"));
        ws->addLibraryGroup(false, QStringLiteral("Drums"));
        w.ui()->treeViewKitList->expandAll();
        w.ui()->treeViewSoundList->expandAll();

        for (QTreeView *tree : {static_cast<QTreeView *>(w.ui()->treeViewKitList), static_cast<QTreeView *>(w.ui()->treeViewSoundList)}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(tree);
            QVERIFY(iface);
            QStringList announced;
            for (int i = 0; i < iface->childCount(); ++i)
                announced << iface->child(i)->text(QAccessible::Name);
            QStringList shown;
            const QAbstractItemModel *m = tree->model();
            std::function<void(const QModelIndex &)> visit = [&](const QModelIndex &parent) {
                for (int r = 0; r < m->rowCount(parent); ++r) {
                    const QModelIndex index = m->index(r, 0, parent);
                    shown << index.data().toString();
                    if (tree->isExpanded(index))
                        visit(index);
                }
            };
            visit(QModelIndex());
            QVERIFY2(!shown.isEmpty(), qPrintable(tree->objectName()));
            for (const QString &text : shown)
                QVERIFY2(announced.contains(text),
                         qPrintable(QStringLiteral("%1: row \"%2\" is not announced; announced: %3")
                                        .arg(tree->objectName(), text, announced.join(QLatin1Char('|')))));
        }
    }

    // The arrow keys walk the kit list; Enter puts the kit on the board, as
    // a click does.
    void enterChoosesTheKit()
    {
        KitWindow w;
        w->resize(1280, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        Workspace *ws = w->workspace();
        ws->addNewKit(QStringLiteral("Opener"));
        ws->addNewKit(QStringLiteral("Closer"));
        QTreeView *tree = w.ui()->treeViewKitList;
        QCOMPARE(ws->currentKit()->name, QStringLiteral("Closer"));
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(tree->currentIndex().siblingAtColumn(1).data().toString(), QStringLiteral("Opener"));
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(ws->currentKit()->name, QStringLiteral("Opener"));
        QCOMPARE(w.ui()->labelKitName->text(), QStringLiteral("Opener"));
        // The focus stays in the list, and Tab goes on to the kit buttons.
        QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(tree));
        QTest::keyClick(tree, Qt::Key_Tab);
        QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(w.ui()->btKitAdd));
    }

    // A pad's name says which pad it is and what it holds on the page shown,
    // and follows the kit's changes.
    void padNames_data()
    {
        QTest::addColumn<int>("pad");
        QTest::addColumn<QString>("soundA");
        QTest::addColumn<QString>("soundB");
        QTest::addColumn<QString>("song");
        QTest::addColumn<QString>("onSoundPage");
        QTest::addColumn<QString>("onMidiPage");
        QTest::newRow("empty main pad") << 0 << "" << "" << "" << "PAD1: no sound" << "PAD1: no song";
        QTest::newRow("sound A") << 4 << "Kick" << "" << "" << "PAD5: sound Kick" << "PAD5: no song";
        QTest::newRow("A and B") << 8 << "Kick" << "Snare" << "Beat"
                                 << "PAD9: sound A Kick, sound B Snare" << "PAD9: song Beat";
        QTest::newRow("external input") << 9 << "Rim" << "" << "" << "EXT TRIG1: sound Rim" << "EXT TRIG1: no song";
        QTest::newRow("foot switch") << 14 << "" << "" << "Fill" << "FOOT SW2: no sound" << "FOOT SW2: song Fill";
    }
    void padNames()
    {
        QFETCH(int, pad);
        QFETCH(QString, soundA);
        QFETCH(QString, soundB);
        QFETCH(QString, song);
        QFETCH(QString, onSoundPage);
        QFETCH(QString, onMidiPage);
        KitWindow w;
        Workspace *ws = w->workspace();
        const QString before = w->board()->padWidgetOf(pad).group->accessibleName();
        editKit(ws, ws->curKit(), [&](soundKit &kit) {
            kit.pad[pad].soundNameA = soundA;
            kit.pad[pad].soundFileA = soundA.isEmpty() ? QString() : QStringLiteral("/s/a.wav");
            kit.pad[pad].soundNameB = soundB;
            kit.pad[pad].soundFileB = soundB.isEmpty() ? QString() : QStringLiteral("/s/b.wav");
            kit.pad[pad].midiName = song;
            kit.pad[pad].midiFile = song.isEmpty() ? QString() : QStringLiteral("/m/s.mid");
        });
        QGroupBox *box = w->board()->padWidgetOf(pad).group;
        QCOMPARE(box->accessibleName(), onSoundPage);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), onSoundPage);
        QVERIFY(!box->accessibleDescription().isEmpty());
        w.showPage(1);
        QCOMPARE(box->accessibleName(), onMidiPage);
        // Cleared through the workspace, the name says so.
        w.showPage(0);
        editKit(ws, ws->curKit(), [&](soundKit &kit) { kit.pad[pad] = PAD_SETTING(); });
        QCOMPARE(box->accessibleName(), before);
    }

    // Arrow keys go to the pad on that side as the pads lie; at the edge the
    // focus stays.
    void arrowKeysMoveBetweenPads_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right") << 4 << int(Qt::Key_Right) << 5;
        QTest::newRow("left") << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("up") << 4 << int(Qt::Key_Up) << 1;
        QTest::newRow("down") << 4 << int(Qt::Key_Down) << 7;
        QTest::newRow("left edge") << 3 << int(Qt::Key_Left) << 3;
        QTest::newRow("top edge") << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("board to the triggers") << 6 << int(Qt::Key_Down) << 9;
        QTest::newRow("along the triggers") << 9 << int(Qt::Key_Right) << 10;
        QTest::newRow("trigger to foot switch") << 9 << int(Qt::Key_Down) << 13;
        QTest::newRow("triggers back up") << 10 << int(Qt::Key_Up) << 6;
    }
    void arrowKeysMoveBetweenPads()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        KitWindow w;
        w->resize(1280, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        QGroupBox *start = w->board()->padWidgetOf(from).group;
        start->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), start);
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(w->board()->padWidgetOf(to).group));
    }

    // Outside play mode Space, Return and Enter play the pad that has the focus.
    void enterPlaysThePad_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enterPlaysThePad()
    {
        QFETCH(int, key);
        KitWindow w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        Workspace *ws = w->workspace();
        editKit(ws, ws->curKit(), [](soundKit &kit) {
            kit.pad[2].soundNameA = QStringLiteral("Kick");
            kit.pad[2].soundFileA = QStringLiteral("/s/kick.wav");
        });
        QSignalSpy played(w->board(), &PadBoard::previewRequested);
        QGroupBox *box = w->board()->padWidgetOf(2).group;
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.first().at(0).toString(), QStringLiteral("Kick"));
        QCOMPARE(QApplication::focusWidget(), box);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
