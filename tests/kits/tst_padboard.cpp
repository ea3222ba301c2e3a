// SPDX-License-Identifier: GPL-3.0-or-later
// The pad board: drawing a kit, and library entries dropped on pads as real
// drag-enter, drag-move and drop events.

#include "kitfixture.h"
#include "kitwindow.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QStackedWidget>
#include "content/capacityline.h"

#include <QtTest>

namespace {

// Builds the whole style sheet the board puts on a pad's group box for one image name, so tests
// compare complete strings rather than substrings.
QString frame(const char *image)
{
    return QStringLiteral("QGroupBox{border-image:url(:/new/prefix1/res/%1.png);}")
        .arg(QLatin1String(image));
}

// The label text of a name with the note icon chosen for `label`'s font.
QString shown(const QLabel *label, const QString &name)
{
    // The icon is picked from the font actually in use, so the expected text follows whatever
    // point size the label ends up with.
    const int pt = label->fontInfo().pointSize();
    // This takes the largest of 16, 14, 12, 10 and 8 that does not exceed the point size. For
    // example, 14 pt gives 14 and 13 pt gives 12. Below 8 pt, px is 0 and no icon is added.
    const int px = pt >= 16 ? 16 : pt >= 14 ? 14 : pt >= 12 ? 12 : pt >= 10 ? 10 : pt >= 8 ? 8 : 0;
    const QString icon =
        px ? QStringLiteral("<img src = :/new/prefix1/res/song%1x%1.png>").arg(px) : QString();
    // The space stays even when there is no icon, so a tiny font yields " name".
    return icon + QLatin1Char(' ') + name;
}

// Each of the three drag stages is recorded separately, so a test can tell a refusal at drag enter
// from one at the drop.
struct DropResult {
    bool enterAccepted = false;
    bool moveAccepted = false;
    bool dropConsumed = false;
};

} // namespace

class TestPadBoard : public QObject
{
    Q_OBJECT

private:
    // The window is created in init and destroyed in cleanup, so every test slot starts from a
    // fresh window and its default kit.
    std::unique_ptr<KitWindow> w;

    // Pads 0 to 8 sit in widget_2 and pads 9 and up in bottom_widget, so events for a pad must go
    // to the frame that holds it, with positions in that frame's coordinates.
    QWidget *frameOf(int pad) const
    {
        return pad < 9 ? w->ui()->widget_2 : w->ui()->bottom_widget;
    }
    // This is the point a drop must hit to land on a pad. It is the group box's centre, mapped
    // into the frame that receives the events.
    QPoint centreOf(int pad) const
    {
        QGroupBox *box = w->window().board()->padWidgetOf(pad).group;
        return box->mapTo(frameOf(pad), box->rect().center());
    }
    // Drag enter, drag move and drop at `pos` of `target`, carrying `payload`
    // under `format`.
    DropResult drag(QWidget *target, const QPoint &pos, const QByteArray &payload,
                    const QString &format = QStringLiteral("mimeformat"))
    {
        // The events keep only a pointer to this mime data, so it must outlive all three of them;
        // here all three end inside this call.
        QMimeData mime;
        mime.setData(format, payload);
        DropResult r;
        QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        r.enterAccepted = enter.isAccepted();
        QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        r.moveAccepted = move.isAccepted();
        // The drop is not sent. The filter is called directly so that its bool return, which
        // sendEvent would not report, can be recorded as dropConsumed.
        QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Through QObject: the board's filter is what the frames have installed.
        r.dropConsumed = static_cast<QObject &>(*w->window().board()).eventFilter(target, &drop);
        return r;
    }
    DropResult dropOn(int pad, const QString &name, const QString &file)
    {
        // The library payload is the name, a '*' and the file path, as UTF-8, under the default
        // "mimeformat" format.
        return drag(frameOf(pad), centreOf(pad), (name + "*" + file).toUtf8());
    }
    // This dereferences currentKit unchecked, so it may only be used while a kit is shown. After
    // selecting no kit, tests read userKits() instead.
    const soundKit &shownKit() const { return *w->window().workspace()->currentKit(); }
    QGroupBox *box(int pad) const { return w->window().board()->padWidgetOf(pad).group; }
    QLabel *lab(int pad, char line) const
    {
        const auto &pw = w->window().board()->padWidgetOf(pad);
        // Any line letter other than 'a' or 'b' yields labC. On pads 9 to 14, labA and labC are
        // null, as labelFonts checks.
        return line == 'a' ? pw.labA : line == 'b' ? pw.labB : pw.labC;
    }

private slots:
    void init()
    {
        w = std::make_unique<KitWindow>();
        // The window is shown and exposed before any test, so box geometries and mapTo positions
        // are the laid-out ones.
        w->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
    }
    void cleanup() { w.reset(); }

    void labelFonts();
    void dragEnterNeedsFormat();
    void threeSoundsOnAPad();
    void externalInputReplacesItsSound();
    void midiMovesFromPadToPad();
    void midiRefusedOnExternalInputs();
    void nothingWithoutKitOrPad();
    void presetKitsAcceptDrops();
    void pageSwitchRedraws();
    void namesShownAsText();
    void screenshot();
};

// The nine main pads have three white, translucent 14 pt Arial lines. The six pads 9 to 14 have
// only the middle line, centred.
void TestPadBoard::labelFonts()
{
    for (int p = 0; p < 9; ++p) {
        for (char line : {'a', 'b', 'c'}) {
            QCOMPARE(lab(p, line)->font().pointSize(), 14);
            QCOMPARE(lab(p, line)->font().family(), QStringLiteral("Arial"));
            QCOMPARE(lab(p, line)->palette().color(QPalette::WindowText), QColor(Qt::white));
            QVERIFY(lab(p, line)->testAttribute(Qt::WA_TranslucentBackground));
        }
    }
    for (int p = 9; p < 15; ++p) {
        QVERIFY(!lab(p, 'a') && !lab(p, 'c'));
        QCOMPARE(lab(p, 'b')->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(lab(p, 'b')->testAttribute(Qt::WA_TranslucentBackground));
    }
    // The 14-point pads use the 14-pixel note.
    QCOMPARE(lab(0, 'b')->fontInfo().pointSize(), 14);
}

void TestPadBoard::dragEnterNeedsFormat()
{
    // This is the accepted path: the right format passes drag enter, drag move and the drop
    // itself.
    const DropResult ok = drag(w->ui()->widget_2, centreOf(4), "S*/s.wav");
    QVERIFY(ok.enterAccepted);
    QVERIFY(ok.moveAccepted);
    QVERIFY(ok.dropConsumed);
    // The same payload under text/plain is refused at every stage, and pad 5 keeps no sound.
    const DropResult other = drag(w->ui()->widget_2, centreOf(5), "S*/t.wav", "text/plain");
    QVERIFY(!other.enterAccepted);
    QVERIFY(!other.moveAccepted);
    QVERIFY(!other.dropConsumed);
    QVERIFY(shownKit().pad[5].soundNameA.isEmpty());
    // A drop delivered to the frame reaches the window's filter.
    QMimeData sent;
    sent.setData("mimeformat", "Hat*/h.wav");
    QDropEvent delivered(QPointF(centreOf(7)), Qt::CopyAction, &sent, Qt::LeftButton,
                         Qt::NoModifier);
    // Delivered by normal dispatch rather than a direct filter call, this drop still lands. That
    // shows the board's filter is installed on widget_2.
    QApplication::sendEvent(w->ui()->widget_2, &delivered);
    QCOMPARE(shownKit().pad[7].soundNameA, QStringLiteral("Hat"));
    QCOMPARE(box(7)->styleSheet(), frame("s4"));
    // Other watched objects are left to the base class.
    QMimeData mime;
    mime.setData("mimeformat", "S*/s.wav");
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // labelKitName is not a pad frame, so the filter returns false even for a valid payload.
    QVERIFY(!static_cast<QObject &>(*w->window().board()).eventFilter(w->ui()->labelKitName, &drop));
}

void TestPadBoard::threeSoundsOnAPad()
{
    const int pad = 4;
    // An empty main pad shows nNone.
    QCOMPARE(box(pad)->styleSheet(), frame("nNone"));

    // One sound gives frame s4, the name on the middle line and padParams[0] of 127.
    QVERIFY(dropOn(pad, "Kick", "/s/kick.wav").dropConsumed);
    QCOMPARE(box(pad)->styleSheet(), frame("s4"));
    QVERIFY(lab(pad, 'a')->text().isEmpty());
    QCOMPARE(lab(pad, 'b')->text(), QStringLiteral("<img src = :/new/prefix1/res/song14x14.png> Kick"));
    QVERIFY(lab(pad, 'c')->text().isEmpty());
    QCOMPARE(shownKit().pad[pad].soundFileA, QDir::toNativeSeparators("/s/kick.wav"));
    QCOMPARE(shownKit().pad[pad].padParams[0], quint8(127));

    // A second sound moves to frame s3, with A on the top line and B on the bottom. padParams[0]
    // becomes 100 and padParams[1] becomes 2.
    QVERIFY(dropOn(pad, "Snare", "/s/snare.wav").dropConsumed);
    QCOMPARE(box(pad)->styleSheet(), frame("s3"));
    QCOMPARE(lab(pad, 'a')->text(), shown(lab(pad, 'b'), "Kick"));
    QVERIFY(lab(pad, 'b')->text().isEmpty());
    QCOMPARE(lab(pad, 'c')->text(), shown(lab(pad, 'b'), "Snare"));
    QCOMPARE(shownKit().pad[pad].padParams[0], quint8(100));
    QCOMPARE(shownKit().pad[pad].padParams[1], quint8(2));

    // A third drop does not add a sound: it leaves Tom as sound A alone, empties B and resets
    // padParams[1] to 0.
    QVERIFY(dropOn(pad, "Tom", "/s/tom.wav").dropConsumed);
    QCOMPARE(box(pad)->styleSheet(), frame("s4"));
    QVERIFY(lab(pad, 'a')->text().isEmpty());
    QCOMPARE(lab(pad, 'b')->text(), shown(lab(pad, 'b'), "Tom"));
    QVERIFY(lab(pad, 'c')->text().isEmpty());
    QCOMPARE(shownKit().pad[pad].soundNameA, QStringLiteral("Tom"));
    QVERIFY(shownKit().pad[pad].soundNameB.isEmpty());
    QCOMPARE(shownKit().pad[pad].padParams[1], quint8(0));

    // The neighbours are untouched.
    for (int p : {3, 5, 1, 7})
        QCOMPARE(box(p)->styleSheet(), frame("nNone"));
}

// External inputs hold a single sound, so the second drop replaces the first, and the frame stays
// exBlank. Pad 10, never dropped on, stays exNone.
void TestPadBoard::externalInputReplacesItsSound()
{
    for (int pad : {9, 12, 14}) {
        QCOMPARE(box(pad)->styleSheet(), frame("exNone"));
        for (const char *name : {"Clap", "Cowbell"}) {
            QVERIFY(dropOn(pad, name, QStringLiteral("/s/%1.wav").arg(name)).dropConsumed);
            QCOMPARE(box(pad)->styleSheet(), frame("exBlank"));
            QCOMPARE(lab(pad, 'b')->text(), shown(lab(pad, 'b'), name));
            QCOMPARE(shownKit().pad[pad].soundNameA, QString(name));
            QVERIFY(shownKit().pad[pad].soundNameB.isEmpty());
        }
    }
    QCOMPARE(box(10)->styleSheet(), frame("exNone"));
}

void TestPadBoard::midiMovesFromPadToPad()
{
    // On page 1 the board takes songs.
    w->showPage(1);
    QVERIFY(dropOn(2, "Groove", "/m/groove.mid").dropConsumed);
    QCOMPARE(box(2)->styleSheet(), frame("s4"));
    QCOMPARE(lab(2, 'b')->text(), shown(lab(2, 'b'), "Groove"));

    // Dropping a song on pad 5 empties pad 2. The count over all pads confirms the kit still holds
    // exactly one song.
    QVERIFY(dropOn(5, "Fill", "/m/fill.mid").dropConsumed);
    QCOMPARE(box(2)->styleSheet(), frame("nNone"));
    QVERIFY(lab(2, 'b')->text().isEmpty());
    QCOMPARE(box(5)->styleSheet(), frame("s4"));
    QCOMPARE(lab(5, 'b')->text(), shown(lab(5, 'b'), "Fill"));
    int songs = 0;
    for (const PAD_SETTING &pad : shownKit().pad)
        songs += pad.midiName.isEmpty() ? 0 : 1;
    QCOMPARE(songs, 1);
    QCOMPARE(shownKit().pad[5].midiFile, QDir::toNativeSeparators("/m/fill.mid"));
    QVERIFY(shownKit().pad[2].midiFile.isEmpty());
}

void TestPadBoard::midiRefusedOnExternalInputs()
{
    w->showPage(1);
    QVERIFY(dropOn(0, "Groove", "/m/groove.mid").dropConsumed);
    for (int pad : {9, 11, 13, 14}) {
        // A song over an external input passes drag enter but the drop is not consumed. The pad
        // stays exNone, and the song on pad 0 is kept.
        const DropResult r = dropOn(pad, "Fill", "/m/fill.mid");
        QVERIFY(r.enterAccepted);
        QVERIFY(!r.dropConsumed);
        QVERIFY(shownKit().pad[pad].midiName.isEmpty());
        QCOMPARE(box(pad)->styleSheet(), frame("exNone"));
    }
    QCOMPARE(shownKit().pad[0].midiName, QStringLiteral("Groove"));
    QCOMPARE(box(0)->styleSheet(), frame("s4"));
}

void TestPadBoard::nothingWithoutKitOrPad()
{
    // Between pad 1 and pad 2.
    const QRect one = box(0)->geometry();
    const QRect two = box(1)->geometry();
    // This check makes sure the boxes leave room between them, so the midpoint lies in neither.
    // For example, right edge 100 and left edge 110 give x = 105.
    QVERIFY(two.left() > one.right() + 1);
    const QPoint gap((one.right() + two.left()) / 2, one.center().y());
    const DropResult between = drag(w->ui()->widget_2, gap, "Kick*/s/kick.wav");
    QVERIFY(!between.dropConsumed);
    // No payload after the name, or no data at all.
    QVERIFY(drag(w->ui()->widget_2, centreOf(0), "Kick").dropConsumed);
    QVERIFY(drag(w->ui()->widget_2, centreOf(0), "").dropConsumed);
    for (const PAD_SETTING &pad : shownKit().pad)
        QVERIFY(pad.soundNameA.isEmpty());
    for (int p = 0; p < 9; ++p)
        QCOMPARE(box(p)->styleSheet(), frame("nNone"));

    // No kit shown: the drop is taken and nothing changes.
    w->window().workspace()->selectKit(KitSelector::none());
    // With no kit selected, the current kit reads as byte 255.
    QCOMPARE(int(w->window().workspace()->curKit().toByte()), 255);
    QVERIFY(dropOn(4, "Kick", "/s/kick.wav").dropConsumed);
    // userKits()[0] is read here because shownKit would dereference a current kit that no longer
    // exists.
    QVERIFY(w->window().workspace()->userKits()[0].pad[4].soundNameA.isEmpty());
    QCOMPARE(box(4)->styleSheet(), frame("nNone"));
    QVERIFY(w->ui()->labelKitName->text().isEmpty());
}

void TestPadBoard::presetKitsAcceptDrops()
{
    auto fx = std::make_unique<FileFixture>();
    fx->addKits(2, 0);
    w->window().workspace()->takeKits(fx->file, kitlist::KitSource::PresetKits);
    // Clicking preset button 1 makes preset kit 1 current, so the drop changes only that kit.
    w->click(w->presetGroup(), 1);
    QCOMPARE(int(w->window().workspace()->curKit().toByte()), 1);
    QVERIFY(dropOn(6, "Ride", "/s/ride.wav").dropConsumed);
    QCOMPARE(w->window().workspace()->presetKits()[1].pad[6].soundNameA, QStringLiteral("Ride"));
    QVERIFY(w->window().workspace()->presetKits()[0].pad[6].soundNameA.isEmpty());
    QVERIFY(w->window().workspace()->userKits()[0].pad[6].soundNameA.isEmpty());
    QCOMPARE(box(6)->styleSheet(), frame("s4"));
}

void TestPadBoard::pageSwitchRedraws()
{
    dropOn(0, "Kick", "/s/kick.wav");
    dropOn(0, "Snare", "/s/snare.wav");
    dropOn(10, "Clap", "/s/clap.wav");
    w->showPage(1);
    dropOn(3, "Groove", "/m/groove.mid");

    // On the MIDI page pads without a song are empty even when they hold sounds.
    w->showPage(0);
    // Leaving the page and coming back makes the board redraw every pad from the kit data, not
    // from what the earlier drops left drawn.
    w->showPage(1);
    QCOMPARE(box(0)->styleSheet(), frame("nNone"));
    QVERIFY(lab(0, 'a')->text().isEmpty() && lab(0, 'c')->text().isEmpty());
    QCOMPARE(box(10)->styleSheet(), frame("exNone"));
    QCOMPARE(box(3)->styleSheet(), frame("s4"));
    QCOMPARE(lab(3, 'b')->text(), shown(lab(3, 'b'), "Groove"));

    w->showPage(0);
    // Back on the sound page, pad 0 shows its two sounds again, and pad 3's song is not drawn.
    QCOMPARE(box(0)->styleSheet(), frame("s3"));
    QCOMPARE(lab(0, 'a')->text(), shown(lab(0, 'b'), "Kick"));
    QCOMPARE(box(10)->styleSheet(), frame("exBlank"));
    QCOMPARE(box(3)->styleSheet(), frame("nNone"));
    QVERIFY(lab(3, 'b')->text().isEmpty());

    // Another kit is drawn whole, and the first comes back as it was.
    w->window().workspace()->addNewKit("Other");
    QCOMPARE(box(0)->styleSheet(), frame("nNone"));
    QCOMPARE(w->ui()->labelKitName->text(), QStringLiteral("Other"));
    w->click(w->userGroup(), 0);
    QCOMPARE(box(0)->styleSheet(), frame("s3"));
    QCOMPARE(w->ui()->labelKitName->text(), QStringLiteral("NewKit"));
}

void TestPadBoard::namesShownAsText()
{
    // A name taken from a file name may hold markup characters.
    dropOn(1, "R&B <b>x</b>", "/s/rb.wav");
    // The kit keeps the raw name. The label gets &, < and > as entities, so no markup is applied.
    QCOMPARE(shownKit().pad[1].soundNameA, QStringLiteral("R&B <b>x</b>"));
    QCOMPARE(lab(1, 'b')->text(), shown(lab(1, 'b'), "R&amp;B &lt;b&gt;x&lt;/b&gt;"));
}

void TestPadBoard::screenshot()
{
    dropOn(0, "Kick", "/s/kick.wav");
    dropOn(4, "Snare", "/s/snare.wav");
    dropOn(4, "Rim", "/s/rim.wav");
    dropOn(9, "Clap", "/s/clap.wav");
    w->ui()->labelKitName->setText(w->window().workspace()->userKits()[0].name);
    // The capacity line as it stands, not as a count on its way left it.
    w->window().capacityLine()->updateCapacityLine();
    // A second pass handles events posted while the first one ran.
    QApplication::processEvents();
    QApplication::processEvents();
    // Through the central widget, so that its dark background is drawn too.
    const QPixmap shot = w->ui()->centralwidget->grab(w->ui()->middle_widget->geometry());
    QVERIFY(!shot.isNull());
    // The Xvfb run of this test names its own file (see tests/common/screenshot-xvfb.sh).
    const QString path = qEnvironmentVariable("PADBOARD_SCREENSHOT",
                                              QStringLiteral(PADSMITH_BINARY_DIR "/kits_padboard.png"));
    // A failed save fails the test, so a missing screenshot is reported rather than silently
    // skipped.
    QVERIFY(shot.save(path, "PNG"));
    qInfo("pad board screenshot: %s", qPrintable(path));
}

// QTEST_MAIN creates the application and runs each private slot, with init before it and cleanup
// after it.
QTEST_MAIN(TestPadBoard)
#include "tst_padboard.moc"
