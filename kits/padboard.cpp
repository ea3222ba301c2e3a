// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/padboard.h"

#include "app/fontscale.h"
#include "app/windowtext.h"
#include "content/setcheck.h"
#include "kits/padassign.h"
#include "library/droppedfiles.h"
#include "library/librarynaming.h"
#include "library/librarypanel.h"
#include "media/playkeys.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>

#include <functional>
#include <memory>

using windowtext::tr;

namespace {

// Frame images of the pads, one style sheet per state.
const char *const kFrameNone = "QGroupBox{border-image:url(:/new/prefix1/res/nNone.png);}";
// dispPad uses kFrameNone for a main pad with nothing to show, kFrameOne when one name fills the
// middle line, and kFrameTwo when sounds A and B both show on the sound page.
const char *const kFrameOne = "QGroupBox{border-image:url(:/new/prefix1/res/s4.png);}";
const char *const kFrameTwo = "QGroupBox{border-image:url(:/new/prefix1/res/s3.png);}";
// External inputs use kFrameExNone while their single line is empty and kFrameExBlank once it
// shows a name.
const char *const kFrameExNone = "QGroupBox{border-image:url(:/new/prefix1/res/exNone.png);}";
const char *const kFrameExBlank = "QGroupBox{border-image:url(:/new/prefix1/res/exBlank.png);}";

// Style of the small mark that showPadExtras fills with what the other page holds and
// placePadExtras puts in the top right of the pad.
const char *const kMarkStyle =
    "QLabel{color:#FFD24C; background:rgba(0,0,0,120); border-radius:3px; padding:0px 3px;"
    " font-size:10px; font-weight:bold;}";
// Style of the key label whose text comes from playkeys::keyLabel; it stays hidden until
// setKeyLabelsShown(true).
const char *const kKeyStyle =
    "QLabel{color:#101010; background:rgba(255,255,255,200); border-radius:3px; padding:0px 4px;"
    " font-size:12px; font-weight:bold;}";
// Style of the pad number ("1" to "9") that initExtras puts in the top left of each main pad.
const char *const kNumberStyle = "QLabel{color:rgba(255,255,255,170); font-size:11px; font-weight:bold;}";

// A pad dragged onto another pad: "kit selector:pad index".
const char *const kPadMime = "application/x-padsmith-pad";
// Library entries carry their payload under this format, which padassign::parsePayload splits.
// fileDragEvent leaves any drag that carries it to entryDropEvent, even when the drag also lists
// local files.
const char *const kEntryMime = "mimeformat";

// The note icon in front of a name, sized after the label's point size.
QString noteIcon(int pointSize)
{
    // Rounds down to the nearest icon size. For example, a point size of 13 gives 12 and the
    // song12x12 image, and 17 gives 16.
    int px = 0;
    if (pointSize >= 16)
        px = 16;
    else if (pointSize >= 14)
        px = 14;
    else if (pointSize >= 12)
        px = 12;
    else if (pointSize >= 10)
        px = 10;
    else if (pointSize >= 8)
        px = 8;
    // Below 8 points no icon is used, and withIcon then reserves no width for it.
    if (px == 0)
        return QString();
    return QStringLiteral("<img src = :/new/prefix1/res/song%1x%1.png>").arg(px);
}

// A frame's style sheet is set only when it changes: setting one polishes
// the whole pad again.
void setFrame(QGroupBox *box, const char *style)
{
    // The comparison is against the exact sheet text, so the same constant set twice is a no-op.
    const QString sheet = QLatin1String(style);
    if (box->styleSheet() != sheet)
        box->setStyleSheet(sheet);
}

// A slot counts as filled when either its name or its file reference is set. editPad uses this to
// decide whether a clipboard has anything an external input can take.
bool contentHasSound(const padedit::PadContent &c)
{
    return !c.soundNameA.isEmpty() || !c.soundFileA.isEmpty() || !c.soundNameB.isEmpty()
        || !c.soundFileB.isEmpty();
}
// The song counts when either its name or its file reference is set.
bool contentHasSong(const padedit::PadContent &c)
{
    return !c.midiName.isEmpty() || !c.midiFile.isEmpty();
}

} // namespace

// The init steps run in this order because initPadDisplayStyle and initExtras both index
// padWidget, which initPadWidgetPoint fills.
PadBoard::PadBoard(Ui::MainWindow *form, Workspace &workspace, QWidget *w)
    : QObject(w), ui(form), ws(workspace), window(w)
{
    // padWidget must be complete before anything else touches a pad.
    initPadWidgetPoint();
    initPadDisplayStyle();
    initExtras();
    connect(ui->btKitConfigClear, &QToolButton::clicked, this, &PadBoard::on_btKitConfigClear_clicked);
    // The board follows the workspace: the kit shown, its pads, the list.
    connect(&ws, &Workspace::currentKitChanged, this, &PadBoard::dispPadList);
    // A new kit list may replace the kit shown, so the whole board is drawn again.
    connect(&ws, &Workspace::kitListChanged, this, &PadBoard::dispPadList);
    // kitChanged names the kit that changed, and redrawKit ignores it unless it is the kit on the
    // board.
    connect(&ws, &Workspace::kitChanged, this, &PadBoard::redrawKit);
    // Every pad's lines, frame, mark and accessible name depend on soundPage(), so a page switch
    // redraws all of them.
    connect(ui->stackedWidget_SoundMidi, &QStackedWidget::currentChanged, this, &PadBoard::dispPadList);
    // First draw, with whatever kit the workspace already selects.
    dispPadList();
}

// Page 0 of the stacked widget is the sound page, and any other index counts as the MIDI page.
bool PadBoard::soundPage() const
{
    return ui->stackedWidget_SoundMidi->currentIndex() == 0;
}

void PadBoard::initPadWidgetPoint()
{
    // Pads 0-8: the 3 x 3 board, three text lines each.
    QGroupBox *const mainGroups[9] = {ui->groupPad1, ui->groupPad2, ui->groupPad3,
                                      ui->groupPad4, ui->groupPad5, ui->groupPad6,
                                      ui->groupPad7, ui->groupPad8, ui->groupPad9};
    // Line A is the top line, B the middle and C the bottom; dispPad uses B for a single name and
    // A with C for two sounds.
    QLabel *const linesA[9] = {ui->labPad01a, ui->labPad02a, ui->labPad03a,
                               ui->labPad04a, ui->labPad05a, ui->labPad06a,
                               ui->labPad07a, ui->labPad08a, ui->labPad09a};
    QLabel *const linesB[9] = {ui->labPad01b, ui->labPad02b, ui->labPad03b,
                               ui->labPad04b, ui->labPad05b, ui->labPad06b,
                               ui->labPad07b, ui->labPad08b, ui->labPad09b};
    QLabel *const linesC[9] = {ui->labPad01c, ui->labPad02c, ui->labPad03c,
                               ui->labPad04c, ui->labPad05c, ui->labPad06c,
                               ui->labPad07c, ui->labPad08c, ui->labPad09c};
    // Pad index i maps to the widgets named with number i + 1, so pad 0 is groupPad1.
    for (int i = 0; i < 9; ++i)
        padWidget[i] = PAD_WIDGET{mainGroups[i], linesA[i], linesB[i], linesC[i]};

    // Pads 9-14: EXT TRIG1-4 and FOOT SW1-2, one text line each.
    QGroupBox *const extGroups[6] = {ui->groupPad10, ui->groupPad11, ui->groupPad12,
                                     ui->groupPad13, ui->groupPad14, ui->groupPad15};
    // External pads have only the middle label, so labA and labC are null for pads 9 to 14. Every
    // later use of them checks for null.
    QLabel *const extLines[6] = {ui->labPad10b, ui->labPad11b, ui->labPad12b,
                                 ui->labPad13b, ui->labPad14b, ui->labPad15b};
    // External pads fill padWidget[9] to padWidget[14] after the nine main pads.
    for (int i = 0; i < 6; ++i)
        padWidget[9 + i] = PAD_WIDGET{extGroups[i], nullptr, extLines[i], nullptr};
}

void PadBoard::initPadDisplayStyle()
{
    // White text on the pad artwork, set on each label instead of the whole window.
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::white);
    for (int p = 0; p < padassign::kPadCount; ++p) {
        const PAD_WIDGET &w = padWidget[p];
        if (padassign::isMainPad(p)) {
            // Main pads use a scaled size of 14; external inputs use 11.
            const QFont font = fontscale::font(padFontFamily, 14);
            // The null check keeps this loop usable for pads that lack a line.
            for (QLabel *label : {w.labA, w.labB, w.labC}) {
                if (!label)
                    continue;
                label->setFont(font);
                label->setPalette(palette);
                label->setAttribute(Qt::WA_TranslucentBackground);
            }
            // Room for the three lines of names, however large the font.
            w.group->setMinimumHeight(3 * QFontMetrics(font).height() + 12);
        } else if (w.labB) {
            w.labB->setFont(fontscale::font(padFontFamily, 11));
            const int line = QFontMetrics(w.labB->font()).height() + 14;
            // Minimum and maximum are only raised to the line height, never lowered below what the
            // form already allows.
            w.group->setMinimumHeight(qMax(w.group->minimumHeight(), line));
            w.group->setMaximumHeight(qMax(w.group->maximumHeight(), line));
            w.labB->setPalette(palette);
            w.labB->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            w.labB->setAttribute(Qt::WA_TranslucentBackground);
        }
    }
}

void PadBoard::initExtras()
{
    // Pads take the keyboard focus for Delete, Space, copy and paste; the
    // focus frame shows which one has it.
    auto *focusFrame = new QFocusFrame(ui->widget_2);
    // A single focus frame is moved between pads as the focus moves.
    focusFrame->setStyleSheet(QStringLiteral("color:#1E90FF;"));
    // Compares pointers only: focus also moves while the window is torn down.
    QVector<QWidget *> boxes;
    for (const PAD_WIDGET &pw : padWidget)
        boxes.append(pw.group);
    // The pad list is captured by value, so the lambda never reads padWidget. The frame is
    // detached when focus goes anywhere other than a pad.
    connect(qApp, &QApplication::focusChanged, focusFrame, [boxes, focusFrame](QWidget *, QWidget *now) {
        focusFrame->setWidget(now && boxes.contains(now) ? now : nullptr);
    });
    for (int p = 0; p < padassign::kPadCount; ++p) {
        QGroupBox *box = padWidget[p].group;
        if (!box)
            continue;
        // StrongFocus lets a pad take focus both by click and by Tab, so the keys handled in
        // padEvent reach it.
        box->setFocusPolicy(Qt::StrongFocus);
        box->setAccessibleDescription(
            tr("Space or Enter plays the pad, the arrow keys go to the next pad, Delete clears it, "
               "the menu key opens its menu"));
        // All mouse, key and resize events of the pad come to eventFilter, which hands them to
        // padEvent.
        box->installEventFilter(this);
        // Names never widen a pad, and so never the window: they are elided.
        for (QLabel *label : {padWidget[p].labA, padWidget[p].labB, padWidget[p].labC}) {
            if (label) {
                // With an Ignored horizontal policy and zero minimum width, the text length never
                // feeds back into the layout.
                label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
                label->setMinimumWidth(0);
                // The pad takes the clicks, drags and tool tips: a rich-text
                // label would keep the mouse moves of a press to itself.
                label->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
        }
        if (padassign::isMainPad(p)) {
            // Pads are numbered from 1 on screen, so pad index 0 shows "1".
            padNumber[p] = new QLabel(QString::number(p + 1), box);
            padNumber[p]->setStyleSheet(QLatin1String(kNumberStyle));
            padNumber[p]->setAttribute(Qt::WA_TransparentForMouseEvents);
            padNumber[p]->adjustSize();
        }
        // Every pad gets a mark, hidden until showPadExtras finds something on the other page.
        padMark[p] = new QLabel(box);
        padMark[p]->setStyleSheet(QLatin1String(kMarkStyle));
        padMark[p]->hide();
        // The key labels are created hidden for every pad; setKeyLabelsShown toggles them all
        // together.
        padKey[p] = new QLabel(playkeys::keyLabel(p), box);
        padKey[p]->setStyleSheet(QLatin1String(kKeyStyle));
        padKey[p]->setAttribute(Qt::WA_TransparentForMouseEvents);
        padKey[p]->hide();
        // Only the pad number is visible at this point, so only it is moved.
        placePadExtras(p);
    }

    // Library entries, pads and files are dropped on the two pad frames.
    padFrames[0] = ui->widget_2;
    padFrames[1] = ui->bottom_widget;
    for (QWidget *frame : padFrames) {
        // Drops land on the frames, not on the pads, and eventFilter routes them through
        // fileDragEvent and entryDropEvent.
        frame->setAcceptDrops(true);
        frame->installEventFilter(this);
    }

    // The page shown, named above the board.
    boardPageLabel = new QLabel(ui->middle_widget);
    boardPageLabel->setObjectName(QStringLiteral("boardPageLabel"));
    boardPageLabel->setAlignment(Qt::AlignCenter);
    boardPageLabel->setStyleSheet(QStringLiteral("color:#C8C8C8; padding:2px;"));
    // indexOf returns -1 when the board group is not in this layout, and the label then goes in at
    // row 1.
    const int boardRow = ui->verticalLayout_3->indexOf(ui->groupPadGroup);
    ui->verticalLayout_3->insertWidget(boardRow < 0 ? 1 : boardRow, boardPageLabel);
    auto updatePageName = [this] {
        // The text follows the same page test as dispPad, so the label and the pads always agree.
        boardPageLabel->setText(soundPage() ? tr("Pads show: sounds") : tr("Pads show: MIDI songs"));
    };
    connect(ui->stackedWidget_SoundMidi, &QStackedWidget::currentChanged, this, updatePageName);
    // Sets the text once for the page already shown, since currentChanged only fires on later
    // switches.
    updatePageName();
    ui->labelKitName->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void PadBoard::placePadExtras(int pad)
{
    QGroupBox *box = padWidget[pad].group;
    if (!box)
        return;
    // The number sits at a fixed offset from the top left corner.
    if (pad < 9 && padNumber[pad])
        padNumber[pad]->move(8, 5);
    // A hidden mark or key is placed when it is shown: sizing it polishes it.
    if (QLabel *mark = padMark[pad]; mark && !mark->isHidden()) {
        // Sizing comes before the move, because the x position depends on the mark's width.
        mark->adjustSize();
        // Left of the lamp the artwork draws in the top right corner of a main pad.
        mark->move(qMax(0, box->width() - mark->width() - (padassign::isMainPad(pad) ? 26 : 6)),
                   padassign::isMainPad(pad) ? 5 : 2);
        mark->raise();
    }
    if (QLabel *key = padKey[pad]; key && !key->isHidden()) {
        // Clear of the name in the middle and of the lamp the artwork draws:
        // bottom left on a main pad, bottom right on the others.
        key->adjustSize();
        // Example: on a 90 px high main pad, an 18 px key label goes to y = 90 - 18 - 8 = 64.
        const int y = qMax(0, box->height() - key->height() - (padassign::isMainPad(pad) ? 8 : 5));
        key->move(padassign::isMainPad(pad) ? 8 : qMax(0, box->width() - key->width() - 8), y);
        key->raise();
    }
}

// Each label is placed after it is shown, because placePadExtras skips hidden ones.
void PadBoard::setKeyLabelsShown(bool shown)
{
    for (int p = 0; p < padassign::kPadCount; ++p) {
        if (padKey[p]) {
            // Hiding happens here too, and placePadExtras then leaves the hidden label where it
            // was.
            padKey[p]->setVisible(shown);
            placePadExtras(p);
        }
    }
}

// The tool tip lists everything the pad holds on both pages, while the mark only tells what the
// page not shown holds.
void PadBoard::showPadExtras(const soundKit *kit, int pad)
{
    QGroupBox *box = padWidget[pad].group;
    QLabel *mark = padMark[pad];
    if (!box || !mark)
        return;
    // With no kit, the pad loses its mark and tool tip.
    if (!kit) {
        mark->hide();
        box->setToolTip(QString());
        return;
    }
    const PAD_SETTING &p = kit->pad[pad];
    const bool main = padassign::isMainPad(pad);
    const bool hasA = padedit::hasSoundA(p);
    // Slot B of an external input is never reported, because those pads play one sound.
    const bool hasB = main && padedit::hasSoundB(p);
    const bool hasSong = padedit::hasSong(p);

    QStringList tip;
    if (hasA)
        tip << tr("Sound A: %1").arg(p.soundNameA);
    if (hasB)
        tip << tr("Sound B: %1").arg(p.soundNameB);
    if (hasSong)
        tip << tr("Song: %1").arg(p.midiName);
    box->setToolTip(tip.join(QLatin1Char('\n')));

    // The mark tells what the other page holds.
    if (soundPage() && hasSong) {
        mark->setText(tr("MIDI"));
        mark->setToolTip(tr("Song: %1").arg(p.midiName));
        mark->show();
    } else if (!soundPage() && (hasA || hasB)) {
        // On the MIDI page, the mark reads "A+B", "A" or "B"; for example, a pad with only sound B
        // shows "B".
        mark->setText(hasA && hasB ? QStringLiteral("A+B") : hasA ? QStringLiteral("A") : QStringLiteral("B"));
        QStringList sounds;
        if (hasA)
            sounds << tr("Sound A: %1").arg(p.soundNameA);
        if (hasB)
            sounds << tr("Sound B: %1").arg(p.soundNameB);
        mark->setToolTip(sounds.join(QLatin1Char('\n')));
        mark->show();
    } else {
        mark->hide();
        // The text is cleared as well, so a later placement sizes an empty label.
        mark->clear();
    }
    placePadExtras(pad);
}

// -------------------------------------------------------------------- display

void PadBoard::dispPad(const soundKit *kit, int pad)
{
    // Out-of-range pads and a missing kit draw nothing and leave the widgets as they were.
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return;
    const PAD_WIDGET &w = padWidget[pad];
    // Every pad has a middle line, and it is the one that carries a single name.
    if (!w.group || !w.labB)
        return;
    w.group->setAccessibleName(padAccessibleName(kit, pad));
    // The icon size and the room left for the name both come from the middle line's font.
    const int iconPoints = w.labB->fontInfo().pointSize();
    const QString icon = noteIcon(iconPoints);
    // Mark, tool tip and key label are refreshed on every draw, so they follow the page and the
    // kit.
    showPadExtras(kit, pad);
    // Names are shown as rich text after the icon: escape them. Once the pad
    // has its size, a name is elided to the room beside the icon (the full
    // names are in the pad's tool tip).
    auto withIcon = [&icon, &w, iconPoints](const QString &name) {
        QString shown = name;
        // Before the pad is laid out the label has no width, so the name goes in whole. The Resize
        // branch of padEvent draws the pad again and elides it then.
        if (w.labB->isVisible() && w.labB->width() > 0) {
            const QFontMetrics fm = w.labB->fontMetrics();
            // Approximate icon width: the icon's pixel size, which is at most 16, plus 2.
            const int iconWidth = icon.isEmpty() ? 0 : qMin(16, iconPoints) + 2;
            // Example: a 150 px wide label with a 14 px icon leaves 150 - 14 - 4 (space) - 4 = 128
            // px, with a 4 px space width assumed.
            const int room = w.labB->contentsRect().width() - iconWidth - fm.horizontalAdvance(QLatin1Char(' ')) - 4;
            // The floor of "W…" keeps a very narrow pad from eliding a name to nothing.
            shown = fm.elidedText(name, Qt::ElideRight, qMax(room, fm.horizontalAdvance(QStringLiteral("W…"))));
        }
        // The name is escaped after eliding, so the width measured is that of the plain text.
        return icon + QLatin1Char(' ') + shown.toHtmlEscaped();
    };
    auto setLines = [&w](const QString &a, const QString &b, const QString &c) {
        if (w.labA)
            w.labA->setText(a);
        w.labB->setText(b);
        if (w.labC)
            w.labC->setText(c);
    };
    const PAD_SETTING &s = kit->pad[pad];
    const bool sounds = soundPage();
    // External inputs show sound A on the sound page and the song on the MIDI page; their slot B
    // is never drawn.
    const QString shown = sounds ? s.soundNameA : s.midiName;

    // This branch returns early, so external pads never reach the two-line layout below.
    if (!padassign::isMainPad(pad)) {
        // External inputs show one line: the first sound, or the song.
        if (shown.isEmpty()) {
            setFrame(w.group, kFrameExNone);
            w.labB->setText(QString());
        } else {
            setFrame(w.group, kFrameExBlank);
            w.labB->setText(withIcon(shown));
        }
        return;
    }
    // Both sounds use the top and bottom lines, and the middle line is emptied.
    if (sounds && !s.soundNameA.isEmpty() && !s.soundNameB.isEmpty()) {
        setFrame(w.group, kFrameTwo);
        setLines(withIcon(s.soundNameA), QString(), withIcon(s.soundNameB));
        return;
    }
    // When this line is reached on the sound page, at least one name is empty, so the sum is just
    // the name that is set.
    const QString one = sounds ? s.soundNameA + s.soundNameB : s.midiName;
    // An empty result covers a pad with nothing on the page shown, including a slot that has a
    // file but no name.
    if (one.isEmpty()) {
        setFrame(w.group, kFrameNone);
        setLines(QString(), QString(), QString());
    } else {
        setFrame(w.group, kFrameOne);
        setLines(QString(), withIcon(one), QString());
    }
}

void PadBoard::dispPadList()
{
    // With a kit, the name label and all 15 pads are drawn from it.
    if (const soundKit *kit = ws.currentKit()) {
        ui->labelKitName->setText(kit->name);
        for (int p = 0; p < padassign::kPadCount; ++p)
            dispPad(kit, p);
        return;
    }
    // With no kit, every pad is reset to its empty frame, its lines are cleared, and its mark and
    // tool tip are removed.
    ui->labelKitName->clear();
    for (int p = 0; p < padassign::kPadCount; ++p) {
        showPadExtras(nullptr, p);
        const PAD_WIDGET &w = padWidget[p];
        if (w.group) {
            setFrame(w.group, padassign::isMainPad(p) ? kFrameNone : kFrameExNone);
            w.group->setAccessibleName(padAccessibleName(nullptr, p));
        }
        for (QLabel *label : {w.labA, w.labB, w.labC}) {
            if (label)
                label->clear();
        }
    }
}

// What a screen reader says of a pad: which pad, and what it holds on the page shown.
QString PadBoard::padAccessibleName(const soundKit *kit, int pad) const
{
    // setcheck::padLabel gives the pad's spoken label; the rest follows the same cases as dispPad.
    const QString which = setcheck::padLabel(pad);
    if (!kit)
        return tr("%1: empty").arg(which);
    const PAD_SETTING &s = kit->pad[pad];
    if (!soundPage())
        return s.midiName.isEmpty() ? tr("%1: no song").arg(which) : tr("%1: song %2").arg(which, s.midiName);
    if (!s.soundNameA.isEmpty() && !s.soundNameB.isEmpty())
        return tr("%1: sound A %2, sound B %3").arg(which, s.soundNameA, s.soundNameB);
    // Only one of the two names can be set here, so the sum reads as that one sound.
    const QString one = s.soundNameA + s.soundNameB;
    return one.isEmpty() ? tr("%1: no sound").arg(which) : tr("%1: sound %2").arg(which, one);
}

// The pad an arrow key moves to from `pad`: the nearest one on that side,
// as the pads lie on the screen; -1 for other keys or at the edge.
int PadBoard::padBeside(int pad, int key) const
{
    QPoint step;
    switch (key) {
    case Qt::Key_Left: step = QPoint(-1, 0); break;
    case Qt::Key_Right: step = QPoint(1, 0); break;
    case Qt::Key_Up: step = QPoint(0, -1); break;
    case Qt::Key_Down: step = QPoint(0, 1); break;
    default: return -1;
    }
    // Centres are mapped into the window, so pads in the two frames can be compared in one
    // coordinate system.
    const auto centre = [this](int p) {
        const QGroupBox *box = padWidget[p].group;
        return box->mapTo(window, box->rect().center());
    };
    const QPoint from = centre(pad);
    int best = -1;
    int bestScore = 0;
    for (int p = 0; p < padassign::kPadCount; ++p) {
        if (p == pad || !padWidget[p].group || !padWidget[p].group->isVisible())
            continue;
        const QPoint d = centre(p) - from;
        // along is the distance in the key's direction and across is the sideways offset. Example:
        // Right with d = (100, 30) gives along 100 and across 30.
        const int along = d.x() * step.x() + d.y() * step.y();
        // For the Left or Right keys the sideways part is d.y(); for Up or Down it is d.x().
        const int across = qAbs(d.x() * step.y() + d.y() * step.x());
        // Only pads within 45 degrees of the key's direction.
        if (along <= 0 || across > along)
            continue;
        // Straight ahead first: a pad off to the side counts as farther.
        const int score = along + 3 * across;
        // Example: d = (100, 30) scores 100 + 90 = 190 and beats d = (150, 0), which scores 150.
        // On equal scores the lower pad index wins.
        if (best < 0 || score < bestScore) {
            best = p;
            bestScore = score;
        }
    }
    // -1 when no visible pad lies within 45 degrees on that side, for example at the edge of the
    // board.
    return best;
}

void PadBoard::redrawKit(KitSelector kit)
{
    // Edits to a kit that is not shown leave the board alone.
    if (kit == ws.curKit())
        dispPadList();
}

// ---------------------------------------------------------------- pad edits

QString PadBoard::padEditName(PadEdit edit)
{
    // These texts name the Workspace::Edit step that editPad opens for each kind of edit.
    switch (edit) {
    case PadEdit::ClearSoundA: return tr("Clear sound A");
    case PadEdit::ClearSoundB: return tr("Clear sound B");
    case PadEdit::ClearSong: return tr("Clear song");
    case PadEdit::ClearPad: return tr("Clear pad");
    case PadEdit::ClearPage: return tr("Clear page");
    case PadEdit::Paste: return tr("Paste pad");
    }
    // Only reached for a value outside the enum.
    return QString();
}

bool PadBoard::editPad(int pad, PadEdit edit)
{
    // The step object lives for the whole call, so ws.editPad runs inside it.
    const Workspace::Edit step(ws, padEditName(edit));
    const bool main = padassign::isMainPad(pad);
    if (edit == PadEdit::Paste) {
        // Without a copied pad, a paste does nothing and returns false.
        if (!padClipboard)
            return false;
        // A paste onto an external input is refused when the clipboard holds only a song, since
        // those pads take sounds only.
        if (!main && !contentHasSound(*padClipboard)) {
            emit statusMessage(tr("External inputs and foot switches take sounds only: there is no sound to paste."));
            return false;
        }
        // The paste still goes ahead through ws.editPad; here only the message is emitted.
        if (!main && contentHasSong(*padClipboard))
            emit statusMessage(tr("The song was left out: external inputs and foot switches take sounds only."));
    }
    // The page flag lets ws.editPad decide what ClearPage clears on this pad.
    return ws.editPad(pad, edit, soundPage(), padClipboard ? &*padClipboard : nullptr);
}

bool PadBoard::transferPad(int from, int to, bool copy)
{
    const Workspace::Edit step(ws, copy ? tr("Copy pad") : tr("Move pad"));
    const soundKit *kit = ws.currentKit();
    // A pad dropped on itself, or an index outside 0 to 14, changes nothing.
    if (!kit || from == to || from < 0 || to < 0 || from >= padassign::kPadCount
        || to >= padassign::kPadCount)
        return false;
    const PAD_SETTING &src = kit->pad[from];
    const bool toMain = padassign::isMainPad(to);
    // A pad with no sounds cannot go to an external input; the message is only shown when the
    // source held a song.
    if (!toMain && !padedit::hasSoundA(src) && !padedit::hasSoundB(src)) {
        if (padedit::hasSong(src))
            emit statusMessage(tr("External inputs and foot switches take sounds only: a song cannot go there."));
        return false;
    }
    // The move or copy still runs; the message only warns that the song does not go along.
    if (!toMain && padedit::hasSong(src))
        emit statusMessage(tr("The song stays on its pad: external inputs and foot switches take sounds only."));
    return ws.transferPad(from, to, copy);
}

void PadBoard::copyPad(int pad)
{
    const soundKit *kit = ws.currentKit();
    // Copying an empty pad keeps the earlier clipboard instead of replacing it.
    if (!kit || pad < 0 || pad >= padassign::kPadCount || padedit::isEmpty(kit->pad[pad]))
        return;
    padClipboard = padedit::copyPad(*kit, pad);
}

void PadBoard::on_btKitConfigClear_clicked()
{
    const Workspace::Edit edit(ws, tr("Clear All"));
    // Clear All empties only the page shown: sounds on the sound page, songs on the MIDI page.
    ws.clearPage(soundPage());
}

// ------------------------------------------------------------------ preview

void PadBoard::previewPad(int pad)
{
    const soundKit *kit = ws.currentKit();
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return;
    const PAD_SETTING &p = kit->pad[pad];
    // External inputs play their one sound.
    const bool hasA = padedit::hasSoundA(p);
    // Slot B only counts on main pads, so an external input always plays its one sound.
    const bool hasB = padassign::isMainPad(pad) && padedit::hasSoundB(p);
    if (!hasA && !hasB) {
        emit statusMessage(tr("This pad has no sound to play."));
        return;
    }
    int slot = 0;
    // With both sounds, repeated presses on one pad alternate. The first plays A, the second plays
    // B because the last preview was this pad's slot 0, and the third plays A again. A pad with
    // only B always plays B.
    if (!hasA || (hasB && previewedPad == pad && previewedSlot == 0))
        slot = 1;
    previewPadSlot(pad, slot);
}

void PadBoard::previewPadSlot(int pad, int slot)
{
    const soundKit *kit = ws.currentKit();
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return;
    const PAD_SETTING &p = kit->pad[pad];
    // Names and files are trimmed before being sent, and slot values other than 0 read slot B.
    const QString name = (slot == 0 ? p.soundNameA : p.soundNameB).trimmed();
    const QString file = (slot == 0 ? p.soundFileA : p.soundFileB).trimmed();
    // A slot with neither name nor file is not played, and the alternation state is left as it
    // was.
    if (name.isEmpty() && file.isEmpty())
        return;
    // Recorded before emitting, so the next previewPad call on this pad picks the other slot.
    previewedPad = pad;
    previewedSlot = slot;
    emit previewRequested(name, file);
}

QMenu *PadBoard::padContextMenu(int pad)
{
    // Never returns null. When the kit or pad is missing, the menu is returned empty, and the
    // caller owns it either way.
    auto *menu = new QMenu(window);
    const soundKit *kit = ws.currentKit();
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return menu;
    const PAD_SETTING &p = kit->pad[pad];
    const bool main = padassign::isMainPad(pad);
    // Each action runs its lambda with this as context, so nothing fires once the board is
    // destroyed.
    auto add = [this, menu](const QString &text, bool enabled, std::function<void()> run) {
        QAction *a = menu->addAction(text);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    if (padedit::hasSoundA(p))
        add(tr("Play sound A"), true, [this, pad] { previewPadSlot(pad, 0); });
    if (main && padedit::hasSoundB(p))
        add(tr("Play sound B"), true, [this, pad] { previewPadSlot(pad, 1); });
    // Edit sound opens sound A when it is set, otherwise sound B. The name and file are copied
    // when the menu is built.
    if (padedit::hasSoundA(p) || padedit::hasSoundB(p)) {
        const bool a = padedit::hasSoundA(p);
        const QString name = (a ? p.soundNameA : p.soundNameB).trimmed();
        const QString file = (a ? p.soundFileA : p.soundFileB).trimmed();
        add(tr("Edit sound…"), true, [this, name, file] { emit editSoundRequested(name, file); });
    }
    // The separator goes in only when a play or edit item was added above it.
    if (!menu->isEmpty())
        menu->addSeparator();
    // The clear items are always listed but disabled when there is nothing to clear, so the menu
    // keeps the same layout.
    add(tr("Clear sound A"), padedit::hasSoundA(p), [this, pad] { editPad(pad, PadEdit::ClearSoundA); });
    add(tr("Clear sound B"), padedit::hasSoundB(p), [this, pad] { editPad(pad, PadEdit::ClearSoundB); });
    add(tr("Clear song"), padedit::hasSong(p), [this, pad] { editPad(pad, PadEdit::ClearSong); });
    add(tr("Clear pad"), !padedit::isEmpty(p), [this, pad] { editPad(pad, PadEdit::ClearPad); });
    menu->addSeparator();
    add(tr("Copy pad"), !padedit::isEmpty(p), [this, pad] { copyPad(pad); });
    // Paste is enabled whenever something has been copied, whatever pad it came from.
    add(tr("Paste pad"), padClipboard.has_value(), [this, pad] { editPad(pad, PadEdit::Paste); });
    return menu;
}

// ----------------------------------------------------------------- events

int PadBoard::padOfWidget(const QObject *watched) const
{
    // Frames and other watched objects give -1, which sends eventFilter to its drag and drop
    // branch.
    for (int p = 0; p < padassign::kPadCount; ++p) {
        if (padWidget[p].group && padWidget[p].group == watched)
            return p;
    }
    return -1;
}

int PadBoard::padAtPoint(QWidget *frame, const QPoint &pos) const
{
    // The frame decides which pads are searched: main pads in widget_2, external inputs in
    // bottom_widget, nothing for any other frame.
    const bool mainFrame = frame == ui->widget_2;
    if (!mainFrame && frame != ui->bottom_widget)
        return -1;
    const int firstPad = mainFrame ? 0 : padassign::kMainPads;
    const int endPad = mainFrame ? padassign::kMainPads : padassign::kPadCount;
    for (int p = firstPad; p < endPad; ++p) {
        QGroupBox *box = padWidget[p].group;
        if (!box || !frame->isAncestorOf(box))
            continue;
        // The pad's rectangle is mapped into frame coordinates, the same system as the drop
        // position. A point between pads gives -1.
        if (QRect(box->mapTo(frame, QPoint(0, 0)), box->size()).contains(pos))
            return p;
    }
    return -1;
}

void PadBoard::startPadDrag(int pad)
{
    const soundKit *kit = ws.currentKit();
    // Empty pads cannot be dragged.
    if (!kit || padedit::isEmpty(kit->pad[pad]))
        return;
    auto *mime = new QMimeData;
    // The payload names the kit by its selector byte and the pad index, separated by ':'.
    // padDropEvent reads both parts back.
    mime->setData(QLatin1String(kPadMime), QByteArray::number(ws.curKit().toByte()) + ':' + QByteArray::number(pad));
    auto *drag = new QDrag(window);
    drag->setMimeData(mime);
    QGroupBox *box = padWidget[pad].group;
    // The drag image is the pad at half size, and the hot spot at a quarter of the pad is its
    // centre.
    drag->setPixmap(box->grab().scaled(box->size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    drag->setHotSpot(QPoint(box->width() / 4, box->height() / 4));
    // Move is the default action; copy is offered for when Ctrl is held.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

bool PadBoard::padDropEvent(QDropEvent *drop, int target)
{
    const QMimeData *mime = drop->mimeData();
    // false tells the caller this was not a pad drag.
    if (!mime || !mime->hasFormat(QLatin1String(kPadMime)))
        return false;
    // Missing or non-numeric parts fail the toInt checks below.
    const QList<QByteArray> parts = mime->data(QLatin1String(kPadMime)).split(':');
    bool okKit = false, okPad = false;
    const int kit = parts.value(0).toInt(&okKit);
    const int from = parts.value(1).toInt(&okPad);
    // Only a pad of the kit on the board, dropped on a pad.
    if (!okKit || !okPad || kit != int(ws.curKit().toByte()) || target < 0) {
        drop->ignore();
        return true;
    }
    // Ctrl at drop time turns the move into a copy, the same rule fileDragEvent applies while
    // dragging.
    const bool copy = drop->keyboardModifiers() & Qt::ControlModifier;
    drop->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    drop->accept();
    // transferPad may still refuse, for example a song-only pad onto an external input, with a
    // status message.
    transferPad(from, target, copy);
    return true;
}

bool PadBoard::padEvent(int pad, QEvent *event)
{
    QGroupBox *box = padWidget[pad].group;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto *e = static_cast<QContextMenuEvent *>(event);
        // The menu is deleted when exec returns and the action has run.
        std::unique_ptr<QMenu> menu(padContextMenu(pad));
        menu->exec(e->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *e = static_cast<QMouseEvent *>(event);
        // In play mode every press plays, a quick second one too.
        if (e->button() == Qt::LeftButton && padPressHook && padPressHook(pad, e->pos(), box->rect())) {
            padPressed = -1;
            return true;
        }
        // A double click that the hook does not take is passed on, so it starts neither a drag nor
        // a preview.
        if (event->type() == QEvent::MouseButtonDblClick)
            return false;
        if (e->button() == Qt::LeftButton) {
            // The press is remembered so that a later move can start a drag, or the release can
            // preview.
            padPressed = pad;
            padPressPos = e->pos();
            // Returning true keeps the press, and so its moves, on the pad, since the labels are
            // transparent to the mouse.
            box->setFocus(Qt::MouseFocusReason);
            // Taken here, so that the moves of this press come to the pad.
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        // A drag only starts once the mouse has moved the platform's drag distance from the press
        // point.
        if (padPressed == pad && (e->buttons() & Qt::LeftButton)
            && (e->pos() - padPressPos).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared first, so the release that ends the drag does not also preview.
            padPressed = -1;
            startPadDrag(pad);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton && padPressed == pad) {
            padPressed = -1;
            // The release is still passed on after the preview.
            previewPad(pad);
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto *e = static_cast<QKeyEvent *>(event);
        if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) {
            // Delete and Backspace clear what the page shown holds on this pad, not the whole pad.
            editPad(pad, PadEdit::ClearPage);
            return true;
        }
        if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            previewPad(pad);
            return true;
        }
        // KeypadModifier lets the keypad arrows move between pads too.
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            // padBeside returns -1 for keys that are not arrows, which then fall through to the
            // copy and paste checks.
            const int next = padBeside(pad, e->key());
            if (next >= 0) {
                padWidget[next].group->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        if (e->matches(QKeySequence::Copy)) {
            copyPad(pad);
            return true;
        }
        if (e->matches(QKeySequence::Paste)) {
            editPad(pad, PadEdit::Paste);
            return true;
        }
        return false;
    }
    case QEvent::Resize:
        // Extras are re-placed on every resize, because their positions depend on the pad size.
        placePadExtras(pad);
        // Names are elided to the pad's width.
        if (const soundKit *kit = ws.currentKit())
            dispPad(kit, pad);
        return false;
    default:
        return false;
    }
}

// Pads dragged between pads, and files from the desktop.
bool PadBoard::fileDragEvent(QWidget *frame, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QMimeData *mime = drop->mimeData();
    const bool padDrag = mime && mime->hasFormat(QLatin1String(kPadMime));
    // A drag that carries a library entry is left to entryDropEvent, even if it also lists local
    // files.
    const bool files = droppedfiles::hasLocalFiles(mime) && !(mime && mime->hasFormat(QLatin1String(kEntryMime)));
    if (!padDrag && !files)
        return false;

    // -1 when the point is not over one of this frame's pads.
    const int pad = padAtPoint(frame, drop->pos());
    if (type != QEvent::Drop) {
        if (padDrag) {
            // Move by default, copy with Ctrl held.
            const bool copy = drop->keyboardModifiers() & Qt::ControlModifier;
            drop->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
            // Pad drags are accepted on entering anywhere in the frame, so DragMove keeps
            // arriving. While moving, they are accepted only over a pad.
            if (type == QEvent::DragEnter || pad >= 0)
                drop->accept();
            else
                drop->ignore();
        } else {
            // Files are accepted anywhere in the frame, because data files dropped off the pads
            // are still taken.
            drop->acceptProposedAction();
        }
        return true;
    }
    // Whatever padDropEvent returns, the drop goes no further, since a pad drag is not a library
    // entry.
    if (padDrag)
        return padDropEvent(drop, pad);
    drop->acceptProposedAction();
    const QStringList paths = droppedfiles::localFiles(mime);
    if (pad >= 0) {
        dropFilesOnPad(pad, paths);
    } else {
        // Off the pads, only data files are passed on; sounds and songs dropped there are not
        // added.
        QStringList dataFiles;
        for (const QString &f : paths) {
            if (droppedfiles::kindOf(f) == droppedfiles::Kind::DataFile)
                dataFiles << f;
        }
        emit dataFilesDropped(dataFiles);
    }
    return true;
}

void PadBoard::setLibraries(LibraryPanel *sounds, LibraryPanel *songs)
{
    // Index 0 is the sound library and 1 the song library, matching the isMidi index used in
    // dropFilesOnPad.
    libraries[0] = sounds;
    libraries[1] = songs;
}

void PadBoard::dropFilesOnPad(int pad, const QStringList &files)
{
    const Workspace::Edit edit(ws, tr("Drop"));
    // The Drop step is opened before the guard, so this call does nothing when there is no kit or
    // the pad is out of range.
    if (!ws.currentKit() || pad < 0 || pad >= padassign::kPadCount)
        return;
    QStringList dataFiles, other;
    for (const QString &f : files) {
        // Each file is sorted by kind; audio and MIDI files are picked up again in the loop below.
        const droppedfiles::Kind kind = droppedfiles::kindOf(f);
        if (kind == droppedfiles::Kind::DataFile)
            dataFiles << f;
        else if (kind == droppedfiles::Kind::Other)
            other << f;
    }
    if (!other.isEmpty()) {
        QStringList names;
        for (const QString &f : other)
            names << libraryname::nameFromFile(f);
        // Files that are neither sounds, songs nor data files are named in one message and not
        // added.
        emit statusMessage(tr("Neither sounds nor songs, not added: %1").arg(names.join(QStringLiteral(", "))));
    }
    // Sounds are handled before songs, and each kind goes through its own library.
    for (bool isMidi : {false, true}) {
        const droppedfiles::Kind wanted = isMidi ? droppedfiles::Kind::Midi : droppedfiles::Kind::Audio;
        QStringList kindFiles;
        for (const QString &f : files) {
            if (droppedfiles::kindOf(f) == wanted)
                kindFiles << f;
        }
        // A kind with no files, or with no library set for it, is skipped.
        if (kindFiles.isEmpty() || !libraries[isMidi])
            continue;
        // Songs dropped on an external input are refused with a message, while sounds in the same
        // drop still go in.
        if (isMidi && !padassign::isMainPad(pad)) {
            emit statusMessage(tr("A song goes on pads 1 to 9 only: external inputs and foot switches play sounds."));
            continue;
        }
        // entriesForPad returns one name per file, in the same order as kindFiles, and the loop
        // below reads the two by index.
        const QStringList names = libraries[isMidi]->entriesForPad(kindFiles);
        for (int i = 0; i < kindFiles.size(); ++i) {
            // A file is placed when the library gave it a name or already holds it; otherwise it
            // is left out.
            if (!names.at(i).isEmpty() || libraries[isMidi]->holdsFile(kindFiles.at(i)))
                ws.dropOnPad(pad, names.at(i), kindFiles.at(i), !isMidi);
        }
    }
    // Data files in a drop on a pad are handed on as well.
    if (!dataFiles.isEmpty())
        emit dataFilesDropped(dataFiles);
}

// A library entry dropped on a pad.
bool PadBoard::entryDropEvent(QWidget *frame, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *e = static_cast<QDragMoveEvent *>(event);
        if (e->mimeData() && e->mimeData()->hasFormat(QLatin1String(kEntryMime)))
            e->accept();
        else
            e->ignore();
        // The event is accepted but not consumed, so the frame also sees it.
        return false;
    }
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    auto *drop = static_cast<QDropEvent *>(event);
    const bool mainFrame = frame == ui->widget_2;
    // The Drop step spans the whole drop handling below.
    const Workspace::Edit edit(ws, tr("Drop"));
    // The drop is accepted before the checks, so a drop that lands nowhere still counts as taken.
    drop->acceptProposedAction();
    const QMimeData *mime = drop->mimeData();
    if (!mime || !mime->hasFormat(QLatin1String(kEntryMime)))
        return false;
    // Without a kit the drop is consumed and nothing changes.
    if (!ws.currentKit())
        return true;

    // The first pad of the receiving frame whose frame contains the drop point.
    const int target = padAtPoint(frame, drop->pos());
    const bool sounds = soundPage();
    // Songs go on the main pads only.
    if (target >= 0 && !sounds && !mainFrame)
        emit statusMessage(tr("A song goes on pads 1 to 9 only: external inputs and foot switches play sounds."));
    // false passes the event on to the frame.
    if (target < 0 || (!sounds && !mainFrame))
        return false;
    const QByteArray bytes = mime->data(QLatin1String(kEntryMime));
    // An empty payload is consumed without changing the kit.
    if (bytes.isEmpty())
        return true;
    const padassign::Payload payload = padassign::parsePayload(bytes);
    // The page shown decides what the entry becomes: a sound on the sound page, a song on the MIDI
    // page.
    ws.dropOnPad(target, payload.name, payload.file, sounds);
    return true;
}

bool PadBoard::eventFilter(QObject *watched, QEvent *event)
{
    if (!event)
        return false;
    // Pads are checked first, because they are children of the frames that are also watched.
    const int pad = padOfWidget(watched);
    if (pad >= 0)
        return padEvent(pad, event);
    // Only the two pad frames are handled beyond this point; other objects pass through.
    if (watched != padFrames[0] && watched != padFrames[1])
        return false;
    auto *frame = static_cast<QWidget *>(watched);
    // File and pad drags are tried first, and library entries get whatever fileDragEvent leaves.
    if (fileDragEvent(frame, event))
        return true;
    return entryDropEvent(frame, event);
}
