// SPDX-License-Identifier: GPL-3.0-or-later
// The pad board as a drummer fills and fixes it: each pad's context menu,
// Delete and Space on a focused pad, pads dragged onto pads, a pad's sounds
// played, files dropped from the desktop (text/uri-list) on pads, library
// lists and the window, the marks, numbers, page name and capacity line,
// and names too long for their place. Everything through real events or the
// menu's own actions, boxes through the scripted prompter.

#include "kitwindow.h"
#include "content/prcdfixture.h"

#include "content/capacity.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStatusBar>
#include <QTreeView>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

namespace {

const char *const kPadMime = "application/x-padsmith-pad";

QByteArray wav(int seconds100)
{
    const int data = 48000 * 2 * seconds100 / 100;
    QByteArray b("RIFF");
    auto put32 = [&b](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
    auto put16 = [&b](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
    put32(36 + data);
    b.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(48000);
    put32(96000);
    put16(2);
    put16(16);
    b.append("data");
    put32(quint32(data));
    for (int i = 0; i < data / 2; ++i) {
        const qint16 v = qint16((i % 96) < 48 ? 300 : -300);
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    }
    return b;
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : "(off)"));
    return out;
}

} // namespace

class TestPadBoardEdit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KitWindow> w;
    std::unique_ptr<QTemporaryDir> files;

    QWidget *frameOf(int pad) const { return w->frameOf(pad); }
    QGroupBox *box(int pad) const { return w->window().board()->padWidgetOf(pad).group; }
    QPoint centreOf(int pad) const { return w->centreOf(pad); }
    const soundKit &kit() const { return *w->window().workspace()->currentKit(); }
    QString file(const QString &name) const { return QDir::toNativeSeparators(files->filePath(name)); }
    QString status() const { return w->window().statusBar()->currentMessage(); }

    bool dropEntry(int pad, const QString &name, const QString &ref) { return w->dropEntry(pad, name, ref); }
    // Files from a file manager: drag enter, move and drop on `target` at `pos`.
    bool dropFiles(QWidget *target, const QPoint &pos, const QStringList &paths,
                   Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << QUrl::fromLocalFile(p);
        mime.setUrls(urls);
        QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
    bool dropFilesOnPad(int pad, const QStringList &paths)
    {
        return dropFiles(frameOf(pad), centreOf(pad), paths);
    }
    // A pad dragged onto another pad, as the board's own drag carries it.
    bool dragPad(int from, int to, bool ctrl)
    {
        QMimeData mime;
        mime.setData(kPadMime, QByteArray::number(w->window().workspace()->curKit().toByte()) + ':' + QByteArray::number(from));
        const Qt::KeyboardModifiers mods = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        QDragEnterEvent enter(centreOf(to), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(frameOf(to), &enter);
        QDragMoveEvent move(centreOf(to), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(frameOf(to), &move);
        if (!move.isAccepted() || move.dropAction() != (ctrl ? Qt::CopyAction : Qt::MoveAction))
            return false;
        QDropEvent drop(QPointF(centreOf(to)), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(frameOf(to), &drop);
        return drop.isAccepted();
    }
    void trigger(int pad, const QString &text)
    {
        std::unique_ptr<QMenu> menu(w->window().board()->padContextMenu(pad));
        for (QAction *a : menu->actions()) {
            if (a->text() == text) {
                QVERIFY2(a->isEnabled(), qPrintable(text));
                a->trigger();
                return;
            }
        }
        QFAIL(qPrintable("no action " + text));
    }
    // "A|B|song" of a pad of the shown kit.
    QString pad(int p) const
    {
        const PAD_SETTING &s = kit().pad[p];
        return s.soundNameA + "|" + s.soundNameB + "|" + s.midiName;
    }
    QModelIndex soundGroup(const QString &name) const
    {
        return modeltext::topRow(w->window().library()->panel(false)->model(), name);
    }
    // Pad 0: Kick + Snare and the song Groove; pad 9: Clap.
    void fillBoard()
    {
        dropEntry(0, "Kick", file("kick.wav"));
        dropEntry(0, "Snare", file("snare.wav"));
        dropEntry(9, "Clap", file("clap.wav"));
        w->showPage(1);
        dropEntry(0, "Groove", file("groove.mid"));
        w->showPage(0);
    }

private slots:
    void init()
    {
        files = std::make_unique<QTemporaryDir>();
        for (const char *name : {"kick.wav", "snare.wav", "clap.wav"})
            QVERIFY(testsupport::writeAll(files->filePath(name), wav(30)));
        QVERIFY(testsupport::writeAll(files->filePath("groove.mid"), QByteArray("MThd") + QByteArray(40, 'g')));
        QVERIFY(testsupport::writeAll(files->filePath("notes.txt"), "not a sound"));
        w = std::make_unique<KitWindow>();
        w->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
    }
    void cleanup()
    {
        w.reset();
        files.reset();
    }

    void contextMenu();
    void deleteKeyClearsThePage_data();
    void deleteKeyClearsThePage();
    void padsDraggedOntoPads_data();
    void padsDraggedOntoPads();
    void marksNumbersAndPageName();
    void capacityLine();
    void capacityCountsSoundsConvertedAhead();
    void previewOfAPad();
    void filesDroppedOnPads();
    void filesDroppedOnLibraryLists();
    void dataFileDroppedOnWindow();
    void libraryDeleteKeyAndPlayerName();
    void longNamesNeverWidenTheWindow();
    void songOnFootSwitchExplained();
    void screenshot();
    void xdndFromFileManager();
};

void TestPadBoardEdit::contextMenu()
{
    fillBoard();
    std::unique_ptr<QMenu> menu(w->window().board()->padContextMenu(0));
    QCOMPARE(actionTexts(menu.get()),
             QStringList({"Play sound A", "Play sound B", "Edit sound…", "-", "Clear sound A", "Clear sound B",
                          "Clear song", "Clear pad", "-", "Copy pad", "Paste pad(off)"}));
    // An empty pad offers the same edits, none of them possible yet.
    menu.reset(w->window().board()->padContextMenu(5));
    QCOMPARE(actionTexts(menu.get()),
             QStringList({"Clear sound A(off)", "Clear sound B(off)", "Clear song(off)",
                          "Clear pad(off)", "-", "Copy pad(off)", "Paste pad(off)"}));

    trigger(0, "Clear sound B");
    QCOMPARE(pad(0), QStringLiteral("Kick||Groove"));
    QCOMPARE(box(0)->styleSheet(), QStringLiteral("QGroupBox{border-image:url(:/new/prefix1/res/s4.png);}"));
    trigger(0, "Copy pad");
    trigger(5, "Paste pad");
    // The kit keeps one song: it went with the pasted pad.
    QCOMPARE(pad(5), QStringLiteral("Kick||Groove"));
    QCOMPARE(pad(0), QStringLiteral("Kick||"));
    // Pasted on a foot switch, only the sound arrives, and the status line says why.
    trigger(14, "Paste pad");
    QCOMPARE(pad(14), QStringLiteral("Kick||"));
    QVERIFY(status().contains("song"));
    trigger(5, "Clear song");
    QCOMPARE(pad(5), QStringLiteral("Kick||"));
    trigger(5, "Clear pad");
    QCOMPARE(pad(5), QStringLiteral("||"));
    QCOMPARE(box(5)->styleSheet(), QStringLiteral("QGroupBox{border-image:url(:/new/prefix1/res/nNone.png);}"));
    trigger(9, "Clear sound A");
    QCOMPARE(pad(9), QStringLiteral("||"));
    QCOMPARE(box(9)->styleSheet(), QStringLiteral("QGroupBox{border-image:url(:/new/prefix1/res/exNone.png);}"));
    QVERIFY(w->prompter.messages().isEmpty());
}

void TestPadBoardEdit::deleteKeyClearsThePage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("after");
    QTest::newRow("sound page") << 0 << "||Groove";
    QTest::newRow("MIDI page") << 1 << "Kick|Snare|";
}

void TestPadBoardEdit::deleteKeyClearsThePage()
{
    QFETCH(int, page);
    QFETCH(QString, after);
    fillBoard();
    w->showPage(page);
    box(0)->setFocus();
    QTRY_VERIFY(box(0)->hasFocus());
    QTest::keyClick(box(0), Qt::Key_Delete);
    QCOMPARE(pad(0), after);
    // The key reaches the focused pad only.
    QCOMPARE(pad(9), QStringLiteral("Clap||"));
}

void TestPadBoardEdit::padsDraggedOntoPads_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("move") << 0 << 8 << false << "||" << "Kick|Snare|Groove";
    QTest::newRow("copy with Ctrl") << 0 << 8 << true << "Kick|Snare|" << "Kick|Snare|Groove";
    QTest::newRow("move to EXT TRIG") << 0 << 12 << false << "Snare||Groove" << "Kick||";
    QTest::newRow("move EXT to pad") << 9 << 2 << false << "||" << "Clap||";
}

void TestPadBoardEdit::padsDraggedOntoPads()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, ctrl);
    QFETCH(QString, source);
    QFETCH(QString, target);
    fillBoard();
    QVERIFY(dragPad(from, to, ctrl));
    QCOMPARE(pad(from), source);
    QCOMPARE(pad(to), target);
    // Both pads are drawn anew.
    QCOMPARE(box(to)->styleSheet().contains("none", Qt::CaseInsensitive), target == "||");
    QCOMPARE(box(from)->styleSheet().contains("none", Qt::CaseInsensitive), source == "||");
}

void TestPadBoardEdit::marksNumbersAndPageName()
{
    fillBoard();
    MainWindow &mw = w->window();
    for (int p = 0; p < 9; ++p)
        QCOMPARE(mw.board()->padNumberLabel(p)->text(), QString::number(p + 1));
    QCOMPARE(mw.board()->boardPageName()->text(), QStringLiteral("Pads show: sounds"));
    // The sound page marks the pad that also carries the song.
    QVERIFY(mw.board()->padMarkLabel(0)->isVisible());
    QCOMPARE(mw.board()->padMarkLabel(0)->text(), QStringLiteral("MIDI"));
    QCOMPARE(mw.board()->padMarkLabel(0)->toolTip(), QStringLiteral("Song: Groove"));
    QVERIFY(!mw.board()->padMarkLabel(9)->isVisible());
    QVERIFY(box(0)->toolTip().contains("Sound B: Snare"));

    w->showPage(1);
    QCOMPARE(mw.board()->boardPageName()->text(), QStringLiteral("Pads show: MIDI songs"));
    // The MIDI page marks the pads with sounds.
    QCOMPARE(mw.board()->padMarkLabel(0)->text(), QStringLiteral("A+B"));
    QVERIFY(mw.board()->padMarkLabel(9)->isVisible());
    QCOMPARE(mw.board()->padMarkLabel(9)->text(), QStringLiteral("A"));
    QVERIFY(!mw.board()->padMarkLabel(4)->isVisible());
    // The mark sits inside its pad, in the top right corner.
    QVERIFY(box(0)->rect().contains(mw.board()->padMarkLabel(0)->geometry()));
    QVERIFY(mw.board()->padMarkLabel(0)->x() > box(0)->width() / 2);
}

// The window's capacity line asks the conversion cache: once the sounds
// are converted ahead of time, their sizes are exact.
void TestPadBoardEdit::capacityCountsSoundsConvertedAhead()
{
    MainWindow &mw = w->window();
    fillBoard();
    mw.workspace()->preconvertSounds({file("kick.wav"), file("snare.wav"), file("clap.wav")});
    QTRY_COMPARE_WITH_TIMEOUT(mw.capacityLine()->labels().largest->text(), QStringLiteral("Largest sound 28 KiB of 32 MiB"),
                              30000);
}

void TestPadBoardEdit::capacityLine()
{
    MainWindow &mw = w->window();
    // Estimates first: no sound counts as converted ahead of time yet.
    mw.capacityLine()->setConvertedSizeLookup([](const QString &) { return std::optional<qint64>(); });
    QTRY_COMPARE(mw.capacityLine()->labels().sounds->text(), QStringLiteral("Sounds 0 of 1200"));
    QCOMPARE(mw.capacityLine()->labels().kits->text(), QStringLiteral("Kits 1 of 20"));
    fillBoard();
    // Updated live, after the events are processed.
    QTRY_COMPARE(mw.capacityLine()->labels().sounds->text(), QStringLiteral("Sounds 3 of 1200"));
    QCOMPARE(mw.capacityLine()->labels().songs->text(), QStringLiteral("Songs 1 of 100"));
    // Three 0.3 s sounds estimated from their headers, and the song's file.
    QVERIFY(mw.capacityLine()->labels().size->text().startsWith("File about "));
    QCOMPARE(mw.capacityLine()->labels().largest->text(), QStringLiteral("Largest sound about 28 KiB of 32 MiB"));
    QVERIFY(!mw.capacityLine()->labels().largest->property("over").toBool());

    // Sizes the conversion cache knows are exact; one over 32 MiB turns red.
    mw.capacityLine()->setConvertedSizeLookup([this](const QString &f) -> std::optional<qint64> {
        return f == file("snare.wav") ? capacity::kSoundBytesLimit + 2 : 28800;
    });
    mw.capacityLine()->updateCapacityLine();
    QVERIFY(mw.capacityLine()->labels().largest->property("over").toBool());
    QVERIFY(mw.capacityLine()->labels().largest->styleSheet().contains("#FF8080"));
    QCOMPARE(mw.capacityLine()->labels().largest->toolTip(),
             QStringLiteral("Generation will refuse \"Snare\": a sound may have at most 32 MiB once converted."));
    trigger(0, "Clear sound B");
    QTRY_VERIFY(!mw.capacityLine()->labels().largest->property("over").toBool());

    // More user kits than allowed: the kit figure turns red.
    Workspace::State one = mw.workspace()->state();
    one.kits.maxUserKits = 1;
    mw.workspace()->loadState(one);
    mw.workspace()->addNewKit("Second");
    QTRY_COMPARE(mw.capacityLine()->labels().kits->text(), QStringLiteral("Kits 2 of 1"));
    QVERIFY(mw.capacityLine()->labels().kits->property("over").toBool());
    QCOMPARE(mw.capacityLine()->labels().kits->toolTip(), QStringLiteral("Generation will refuse: at most 1 user kits are allowed."));
}

void TestPadBoardEdit::previewOfAPad()
{
    MainWindow &mw = w->window();
    if (mw.player()->playDirectory().isEmpty())
        QSKIP("no temporary directory");
    fillBoard();
    // A click plays sound A, the next one sound B, then A again.
    QTest::mouseClick(box(0), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(mw.player()->loadedSoundFile(), file("kick.wav"));
    QCOMPARE(mw.widgets()->labSong->toolTip(), QStringLiteral("Kick"));
    QVERIFY(QFileInfo(mw.player()->playDirectory() + "/play.wav").size() > 44);
    QTest::mouseClick(box(0), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(mw.player()->loadedSoundFile(), file("snare.wav"));
    box(0)->setFocus();
    QTest::keyClick(box(0), Qt::Key_Space);
    QCOMPARE(mw.player()->loadedSoundFile(), file("kick.wav"));
    // An external input plays its one sound.
    QTest::keyClick(box(9), Qt::Key_Space);
    QCOMPARE(mw.player()->loadedSoundFile(), file("clap.wav"));

    // A built-in sound is not played, as in the library: no box, the player
    // buttons off and the reason on the status line.
    dropEntry(4, "Builtin", "/x/stock.prcd:I00003");
    QTest::mouseClick(box(4), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(mw.player()->loadedSoundFile(), file("clap.wav"));
    QVERIFY(!mw.widgets()->btPlay->isEnabled());
    QCOMPARE(status(), QStringLiteral("Play preset sound is not supported!"));

    // A sound stored in a data file is extracted as the library does.
    const QString prcd = file("stock.prcd");
    FixtureFile stock;
    stock.userKits = {FixtureKit{"Stock", {}}};
    stock.sounds = {{"Stored", QByteArray(9600, '\0')}};
    QVERIFY(testsupport::writeAll(prcd, buildPrcd(stock)));
    QVERIFY(dropFiles(mw.widgets()->treeViewSoundList->viewport(), QPoint(5, 200), {prcd}));
    dropEntry(6, "Stored", prcd + ":U00000");
    QTest::mouseClick(box(6), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(mw.player()->loadedSoundFile(), prcd + ":U00000");
    QCOMPARE(QFileInfo(mw.player()->playDirectory() + "/play.wav").size(), qint64(44 + 9600));
    QVERIFY(w->prompter.messages().isEmpty());
}

void TestPadBoardEdit::filesDroppedOnPads()
{
    MainWindow &mw = w->window();
    // Two sounds on a main pad: A, then B, added to the "Dropped" group.
    QVERIFY(dropFilesOnPad(4, {file("kick.wav"), file("snare.wav")}));
    QCOMPARE(pad(4), QStringLiteral("kick|snare|"));
    // The group is looked up afresh after each change of the list.
    QVERIFY(soundGroup("Dropped").isValid());
    QCOMPARE(modeltext::rows(soundGroup("Dropped")), 2);
    QCOMPARE(modeltext::child(soundGroup("Dropped"), 1, 1).data().toString(), file("snare.wav"));
    QVERIFY(mw.widgets()->treeViewSoundList->isExpanded(soundGroup("Dropped")));
    // A file the library holds already is taken from it, not added again.
    QVERIFY(dropFilesOnPad(10, {file("kick.wav")}));
    QCOMPARE(pad(10), QStringLiteral("kick||"));
    QCOMPARE(modeltext::rows(soundGroup("Dropped")), 2);
    QVERIFY(w->prompter.messages().isEmpty());
    // A song on a main pad goes to the MIDI library's "Dropped" group.
    QVERIFY(dropFilesOnPad(2, {file("groove.mid")}));
    QCOMPARE(pad(2), QStringLiteral("||groove"));
    QCOMPARE(modeltext::text(mw.library()->panel(true)->model(), 0), QStringLiteral("Dropped"));
    // Refused on a foot switch, with the reason on the status line.
    mw.statusBar()->clearMessage();
    QVERIFY(dropFilesOnPad(13, {file("groove.mid")}));
    QCOMPARE(pad(13), QStringLiteral("||"));
    QVERIFY(status().contains("pads 1 to 9"));
    // Something that is neither: nothing changes.
    QVERIFY(dropFilesOnPad(7, {file("notes.txt")}));
    QCOMPARE(pad(7), QStringLiteral("||"));
    QVERIFY(status().contains("notes"));
}

void TestPadBoardEdit::filesDroppedOnLibraryLists()
{
    MainWindow &mw = w->window();
    QTreeView *tree = mw.widgets()->treeViewSoundList;
    strSoundOrMidiGroup batch;
    batch.name = "Kit A";
    batch.items = {{QString(), file("kick.wav")}};
    mw.library()->panel(false)->addFileToGroupList(&batch, AddEntries::IntoNamedGroup);
    QApplication::processEvents();
    // The group is looked up afresh after each change of the list.
    // Onto the group's entry: into that group, named after the file.
    const QRect entryRect = tree->visualRect(modeltext::child(soundGroup("Kit A"), 0, 0));
    QVERIFY(entryRect.isValid());
    QVERIFY(dropFiles(tree->viewport(), entryRect.center(), {file("snare.wav"), file("notes.txt")}));
    QCOMPARE(modeltext::rows(soundGroup("Kit A")), 2);
    QCOMPARE(modeltext::child(soundGroup("Kit A"), 1, 0).data().toString(), QStringLiteral("snare"));
    QVERIFY(status().contains("notes"));
    // Onto empty space: a new group.
    QVERIFY(dropFiles(tree->viewport(), QPoint(5, tree->viewport()->height() - 5), {file("clap.wav")}));
    // The group is looked up afresh after each change of the list.
    QVERIFY(soundGroup("Dropped").isValid());
    QCOMPARE(modeltext::child(soundGroup("Dropped"), 0, 1).data().toString(), file("clap.wav"));
    QVERIFY(tree->isExpanded(soundGroup("Dropped")));
    // The add button's checks: a file already listed asks first; No adds nothing
    // and leaves no empty group.
    w->prompter.buttonAnswers.enqueue(Prompter::No);
    QVERIFY(dropFiles(tree->viewport(), QPoint(5, tree->viewport()->height() - 5), {file("clap.wav")}));
    QCOMPARE(w->prompter.lastMessage().title, QStringLiteral("Information"));
    QCOMPARE(w->prompter.lastMessage().text,
             QStringLiteral("Some files already exist. Do you want to add duplicate files?"));
    QVERIFY(!soundGroup("Dropped~1").isValid());
    // The MIDI list takes songs, not sounds.
    QVERIFY(dropFiles(mw.widgets()->treeViewMidiList->viewport(), QPoint(5, 5),
                      {file("groove.mid"), file("kick.wav")}));
    QCOMPARE(mw.library()->panel(true)->model()->rowCount(), 1);
    QCOMPARE(mw.library()->panel(true)->model()->rowCount(mw.library()->panel(true)->model()->index(0, 0)), 1);
    QCOMPARE(modeltext::child(mw.library()->panel(true)->model()->index(0, 0), 0, 0).data().toString(), QStringLiteral("groove"));
    QVERIFY(status().contains("kick"));
    // A library entry dragged over its own list is not taken as a file drop.
    QMimeData own;
    own.setData("mimeformat", "kick*" + file("kick.wav").toUtf8());
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &own, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
}

void TestPadBoardEdit::dataFileDroppedOnWindow()
{
    MainWindow &mw = w->window();
    FixtureFile f;
    f.userKits = {FixtureKit{"Rock", {}}, FixtureKit{"Jazz", {}}};
    f.sounds = {{"Boom", QByteArray(960, 'b')}};
    f.userKits[0].pads[3].soundRefA = 0x8000;
    const QString prcd = file("gig.prcd");
    QVERIFY(testsupport::writeAll(prcd, buildPrcd(f)));
    // On the window (outside pads and lists) a data file is imported.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(prcd)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&mw, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&mw, &drop);
    QCOMPARE(w->names(mw.workspace()->userKits()), QStringList({"NewKit", "Rock", "Jazz"}));
    QCOMPARE(mw.workspace()->userKits()[1].pad[3].soundNameA, QStringLiteral("Boom"));
    QVERIFY(mw.workspace()->prcdFileList().size() >= 1);
    // Other files dropped there are not taken.
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(file("kick.wav"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&mw, &refused);
    QVERIFY(!refused.isAccepted());
}

void TestPadBoardEdit::libraryDeleteKeyAndPlayerName()
{
    MainWindow &mw = w->window();
    QTreeView *tree = mw.widgets()->treeViewSoundList;
    strSoundOrMidiGroup batch;
    batch.name = "G";
    batch.items = {{QString(), file("kick.wav")}, {QString(), file("snare.wav")}};
    mw.library()->panel(false)->addFileToGroupList(&batch, AddEntries::IntoNamedGroup);
    // The group is looked up afresh after each change of the list.
    // Groups stay open after an add.
    QVERIFY(tree->isExpanded(soundGroup("G")));
    tree->setCurrentIndex(modeltext::child(soundGroup("G"), 1, 0));
    tree->selectionModel()->select(modeltext::child(soundGroup("G"), 1, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    mw.library()->searchSoundPlay();
    QCOMPARE(mw.widgets()->labSong->toolTip(), QStringLiteral("snare"));
    // Delete removes the selection after a confirmation that names it.
    w->prompter.buttonAnswers.enqueue(Prompter::Yes);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Delete);
    QCOMPARE(w->prompter.lastMessage().title, QStringLiteral("Delete"));
    QCOMPARE(w->prompter.lastMessage().text, QStringLiteral("Delete \"snare\"?"));
    QCOMPARE(modeltext::rows(soundGroup("G")), 1);
    // The player no longer names the removed entry.
    QVERIFY(mw.widgets()->labSong->text().isEmpty());
    QVERIFY(!mw.widgets()->btPlay->isEnabled());
    // Answered No, nothing goes.
    tree->selectionModel()->select(modeltext::child(soundGroup("G"), 0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    w->prompter.buttonAnswers.enqueue(Prompter::No);
    QTest::keyClick(tree, Qt::Key_Delete);
    QCOMPARE(modeltext::rows(soundGroup("G")), 1);
}

void TestPadBoardEdit::longNamesNeverWidenTheWindow()
{
    MainWindow &mw = w->window();
    const int width = mw.width();
    const int libraryRight = mw.widgets()->right_widget->geometry().right();
    const QString name = QString(4000, QLatin1Char('W'));
    dropEntry(1, name, file("kick.wav"));
    dropEntry(11, name, file("kick.wav"));
    strSoundOrMidiGroup batch;
    batch.name = "Long";
    batch.items = {{name, file("snare.wav")}};
    mw.library()->panel(false)->addFileToGroupList(&batch, AddEntries::IntoNamedGroup);
    // The group is looked up afresh after each change of the list.
    QTreeView *tree = mw.widgets()->treeViewSoundList;
    tree->selectionModel()->select(modeltext::child(soundGroup("Long"), 0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    mw.library()->searchSoundPlay();
    QApplication::processEvents();

    QCOMPARE(mw.width(), width);
    QCOMPARE(mw.widgets()->right_widget->geometry().right(), libraryRight);
    QVERIFY(mw.widgets()->btKitCreate->isVisible());
    // Pads, the player and the list show the name elided; the tool tips keep it whole.
    for (int p : {1, 11}) {
        const QString shownText = mw.board()->padWidgetOf(p).labB->text();
        QVERIFY2(shownText.size() < 300, qPrintable(QString::number(shownText.size())));
        QVERIFY(shownText.contains(QChar(0x2026)));
        QVERIFY(box(p)->toolTip().contains(name));
    }
    QVERIFY(mw.widgets()->labSong->text().size() < 300);
    QCOMPARE(mw.widgets()->labSong->toolTip(), name);
    QVERIFY(tree->header()->sectionSize(0) <= tree->viewport()->width());
    QHelpEvent tip(QEvent::ToolTip, tree->visualRect(modeltext::child(soundGroup("Long"), 0, 0)).center(), QPoint());
    QApplication::sendEvent(tree->viewport(), &tip);
    QTRY_VERIFY(tip.isAccepted());
}

void TestPadBoardEdit::songOnFootSwitchExplained()
{
    w->showPage(1);
    QVERIFY(status().isEmpty());
    dropEntry(14, "Groove", file("groove.mid"));
    QCOMPARE(pad(14), QStringLiteral("||"));
    QCOMPARE(status(),
             QStringLiteral("A song goes on pads 1 to 9 only: external inputs and foot switches play sounds."));
}

void TestPadBoardEdit::screenshot()
{
    fillBoard();
    dropEntry(4, "Ride", file("ride.wav"));
    dropEntry(6, "Tom", file("tom.wav"));
    dropEntry(6, "Floor", file("floor.wav"));
    dropEntry(13, "Hat pedal", file("hat.wav"));
    w->showPage(1);
    dropEntry(6, "Outro", file("outro.mid"));
    w->showPage(0);
    MainWindow &mw = w->window();
    box(4)->setFocus();
    mw.capacityLine()->updateCapacityLine();
    QApplication::processEvents();
    // Both pages side by side, each grabbed through the central widget so
    // that its dark background is drawn too.
    const QRect area = mw.widgets()->middle_widget->geometry();
    const QPixmap soundPage = mw.widgets()->centralwidget->grab(area);
    w->showPage(1);
    QApplication::processEvents();
    const QPixmap midiPage = mw.widgets()->centralwidget->grab(area);
    QVERIFY(!soundPage.isNull() && !midiPage.isNull());
    QPixmap both(soundPage.width() + midiPage.width() + 8, qMax(soundPage.height(), midiPage.height()));
    both.fill(Qt::black);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, soundPage);
    painter.drawPixmap(soundPage.width() + 8, 0, midiPage);
    painter.end();
    const QString path = qEnvironmentVariable("PADBOARDEDIT_SCREENSHOT",
                                              QStringLiteral(PADSMITH_BINARY_DIR "/kits_padboard_edit.png"));
    QVERIFY(both.save(path, "PNG"));
    qInfo("pad board screenshot: %s", qPrintable(path));
}

void TestPadBoardEdit::xdndFromFileManager()
{
    // Run by padboardedit-xvfb.sh on its own X display, with the drag source:
    // a file dragged in from another program, then pads dragged onto pads,
    // all with the real pointer that xdotool moves.
    const QString sourceBin = qEnvironmentVariable("XDND_SOURCE");
    if (sourceBin.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display and the drag source (padboardedit-xvfb.sh)");
    MainWindow &mw = w->window();
    mw.move(0, 0);
    QTRY_COMPARE(mw.pos(), QPoint(0, 0));
    QApplication::processEvents();
    const QPoint target = box(4)->mapToGlobal(box(4)->rect().center());

    // The source sits right of the window, outside it.
    QProcess source;
    source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    source.start(sourceBin, {"1190", "700", file("kick.wav")});
    QVERIFY(source.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += source.readAllStandardOutput()).contains("ready"), 15000);

    // Pressed on the source, the pointer travels to pad 5 and lets go there.
    const auto at = [](int x, int y) { return QStringList{"mousemove", QString::number(x), QString::number(y)}; };
    QStringList moves = at(1230, 740) + QStringList{"mousedown", "1", "sleep", "0.4"};
    for (const QPoint &p : {QPoint(1200, 720), QPoint(900, 500), QPoint(target.x() + 40, target.y() + 20),
                            target, target + QPoint(2, 2)})
        moves += at(p.x(), p.y()) + QStringList{"sleep", "0.4"};
    moves += QStringList{"mouseup", "1"};
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), moves);
    QVERIFY(xdotool.waitForStarted());
    // The window keeps handling events while the drag runs.
    QTRY_COMPARE_WITH_TIMEOUT(pad(4), QStringLiteral("kick||"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 10000);
    // The group is looked up afresh after each change of the list.
    QVERIFY(soundGroup("Dropped").isValid());
    QCOMPARE(modeltext::child(soundGroup("Dropped"), 0, 1).data().toString(), file("kick.wav"));
    QTRY_VERIFY_WITH_TIMEOUT((said += source.readAllStandardOutput()).contains("dropped 1"), 10000);
    source.waitForFinished(8000);

    // The board's own drag: pad 5 pressed and carried onto pad 9 moves it;
    // carried on to pad 3 with Ctrl held, it is copied.
    const auto centre = [this](int p) { return box(p)->mapToGlobal(box(p)->rect().center()); };
    const auto carry = [&at](const QPoint &from, const QPoint &to, bool ctrl) {
        QStringList steps = at(from.x(), from.y());
        if (ctrl)
            steps += QStringList{"keydown", "ctrl"};
        steps += QStringList{"mousedown", "1", "sleep", "0.3"};
        for (const QPoint &p : {from + QPoint(12, 12), (from + to) / 2, to, to + QPoint(2, 2)})
            steps += at(p.x(), p.y()) + QStringList{"sleep", "0.4"};
        steps += QStringList{"mouseup", "1"};
        if (ctrl)
            steps += QStringList{"keyup", "ctrl"};
        return steps;
    };
    QProcess move;
    move.start(QStringLiteral("xdotool"), carry(centre(4), centre(8), false));
    QVERIFY(move.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(pad(8), QStringLiteral("kick||"), 20000);
    QCOMPARE(pad(4), QStringLiteral("||"));
    QTRY_VERIFY_WITH_TIMEOUT(move.state() == QProcess::NotRunning, 10000);
    QProcess copy;
    copy.start(QStringLiteral("xdotool"), carry(centre(8), centre(2), true));
    QVERIFY(copy.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(pad(2), QStringLiteral("kick||"), 20000);
    QCOMPARE(pad(8), QStringLiteral("kick||"));
    QTRY_VERIFY_WITH_TIMEOUT(copy.state() == QProcess::NotRunning, 10000);
}

QTEST_MAIN(TestPadBoardEdit)
#include "tst_padboardedit.moc"
