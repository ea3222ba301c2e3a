// Editing single pads of the shown kit: the pad's context menu, Delete and
// Space on a focused pad, a pad dragged onto another (move, or copy with
// Ctrl), copy and paste, and the preview of a pad's sounds through the
// library's player. The edits themselves are kits/padedit.

#include "app/mainwindow.h"
#include "kits/kitlist.h"
#include "kits/padassign.h"
#include "kits/padedit.h"
#include "library/librarynaming.h"
#include "library/librarywindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>

namespace {

// A pad dragged onto another pad: "kit selector:pad index".
const char *const kPadMime = "application/x-padsmith-pad";

// A slot counts when it has a name or a file, whether for sound A or for sound B.
bool contentHasSound(const padedit::PadContent &c)
{
    return !c.soundNameA.isEmpty() || !c.soundFileA.isEmpty() || !c.soundNameB.isEmpty()
        || !c.soundFileB.isEmpty();
}
bool contentHasSong(const padedit::PadContent &c)
{
    // A song counts when it has either a name or a file.
    return !c.midiName.isEmpty() || !c.midiFile.isEmpty();
}

} // namespace

soundKit *MainWindow::shownKit()
{
    // Null when the board is empty or curKit points past its vector.
    return kitlist::selectedKit(ws->presetKits, ws->userKits, ws->curKit);
}

void MainWindow::showStatus(const QString &text)
{
    // The message stays for 8000 ms, that is eight seconds.
    statusBar()->showMessage(text, 8000);
}

int MainWindow::padOfWidget(const QObject *watched) const
{
    for (int p = 0; p < padassign::kPadCount; ++p) {
        // Null group entries are skipped, so a null watched object never matches; -1 means the
        // object is not a pad.
        if (padWidget[p].group && padWidget[p].group == watched)
            return p;
    }
    return -1;
}

// Only the given pads are redrawn, and only if a kit is shown; the change signal and the capacity
// line run either way.
void MainWindow::afterPadEdit(const QVector<int> &pads)
{
    soundKit *kit = shownKit();
    if (kit) {
        for (int p : pads)
            dispPad(kit, quint8(p));
    }
    kitListChanged();
    scheduleCapacityLine();
}

QString MainWindow::padEditName(PadEdit edit)
{
    switch (edit) {
    case PadEdit::ClearSoundA: return tr("Clear sound A");
    case PadEdit::ClearSoundB: return tr("Clear sound B");
    case PadEdit::ClearSong: return tr("Clear song");
    case PadEdit::ClearPad: return tr("Clear pad");
    case PadEdit::ClearPage: return tr("Clear page");
    case PadEdit::Paste: return tr("Paste pad");
    }
    // Only reached with a value outside the listed cases.
    return QString();
}

bool MainWindow::editPad(int pad, PadEdit edit)
{
    // The Edit exists before the checks, so it is also made when nothing changes.
    const Edit step(this, padEditName(edit));
    soundKit *kit = shownKit();
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return false;
    const bool main = padassign::isMainPad(pad);
    // The edited pad is always redrawn; a pasted song widens the list to all nine main pads.
    QVector<int> touched{pad};
    bool changed = false;
    switch (edit) {
    case PadEdit::ClearSoundA: changed = padedit::clearSoundA(*kit, pad); break;
    case PadEdit::ClearSoundB: changed = padedit::clearSoundB(*kit, pad); break;
    case PadEdit::ClearSong: changed = padedit::clearSong(*kit, pad); break;
    case PadEdit::ClearPad: changed = padedit::clearPad(*kit, pad); break;
    case PadEdit::ClearPage:
        // Clears the sound or the song, whichever page is shown.
        changed = padedit::clearPage(*kit, pad, ui->stackedWidget_SoundMidi->currentIndex() == 0);
        break;
    case PadEdit::Paste:
        if (!padClipboard)
            return false;
        // External pads need a sound in the clipboard.
        if (!main && !contentHasSound(*padClipboard)) {
            showStatus(tr("External inputs and foot switches take sounds only: there is no sound to paste."));
            return false;
        }
        // The status message is shown before pastePad runs, even if the paste then changes
        // nothing.
        if (!main && contentHasSong(*padClipboard))
            showStatus(tr("The song was left out: external inputs and foot switches take sounds only."));
        // A pasted song leaves every other main pad without one.
        if (main && contentHasSong(*padClipboard))
            touched = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        changed = padedit::pastePad(*kit, pad, *padClipboard);
        break;
    }
    // Nothing is redrawn or signalled when the edit changed nothing.
    if (changed)
        afterPadEdit(touched);
    return changed;
}

bool MainWindow::transferPad(int from, int to, bool copy)
{
    const Edit step(this, copy ? tr("Copy pad") : tr("Move pad"));
    soundKit *kit = shownKit();
    // A transfer onto the same pad or outside the board is refused.
    if (!kit || from == to || from < 0 || to < 0 || from >= padassign::kPadCount
        || to >= padassign::kPadCount)
        return false;
    const PAD_SETTING &src = kit->pad[from];
    const bool toMain = padassign::isMainPad(to);
    // An external target needs sound A or B in the source: a source with only a song is refused
    // with a message, an empty one silently.
    if (!toMain && !padedit::hasSoundA(src) && !padedit::hasSoundB(src)) {
        if (padedit::hasSong(src))
            showStatus(tr("External inputs and foot switches take sounds only: a song cannot go there."));
        return false;
    }
    if (!toMain && padedit::hasSong(src))
        showStatus(tr("The song stays on its pad: external inputs and foot switches take sounds only."));
    if (!padedit::transferPad(*kit, from, to, copy))
        return false;
    // Every pad is redrawn, since both the source and the target change and others may too.
    QVector<int> all;
    for (int p = 0; p < padassign::kPadCount; ++p)
        all.append(p);
    afterPadEdit(all);
    return true;
}

void MainWindow::copyPad(int pad)
{
    soundKit *kit = shownKit();
    // An empty pad is not copied, so the clipboard keeps what it held before.
    if (!kit || pad < 0 || pad >= padassign::kPadCount || padedit::isEmpty(kit->pad[pad]))
        return;
    padClipboard = padedit::copyPad(*kit, pad);
}

void MainWindow::previewPad(int pad)
{
    soundKit *kit = shownKit();
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return;
    const PAD_SETTING &p = kit->pad[pad];
    // External inputs play their one sound.
    const bool hasA = padedit::hasSoundA(p);
    // On an external input only sound A is considered.
    const bool hasB = padassign::isMainPad(pad) && padedit::hasSoundB(p);
    if (!hasA && !hasB) {
        showStatus(tr("This pad has no sound to play."));
        return;
    }
    int slot = 0;
    // Alternates on the same pad: a pad with both sounds plays A, then B, then A again. A pad with
    // only sound B plays B.
    if (!hasA || (hasB && previewedPad == pad && previewedSlot == 0))
        slot = 1;
    previewPadSlot(pad, slot);
}

void MainWindow::previewPadSlot(int pad, int slot)
{
    soundKit *kit = shownKit();
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return;
    const PAD_SETTING &p = kit->pad[pad];
    // Names and files are trimmed, so whitespace alone counts as empty.
    const QString name = (slot == 0 ? p.soundNameA : p.soundNameB).trimmed();
    const QString file = (slot == 0 ? p.soundFileA : p.soundFileB).trimmed();
    if (name.isEmpty() && file.isEmpty())
        return;
    // Recorded before the play decision, so the A/B alternation also steps on sounds that are not
    // played.
    previewedPad = pad;
    previewedSlot = slot;
    librarywindow::showSongName(this, name);
    // A built-in sound (a preset entry, or a slot of an imported kit that
    // names built-in content) is not played, as in the library.
    if (file.isEmpty() || libraryname::isPresetReference(file)) {
        player->stop();
        ui->btPlay->setEnabled(false);
        ui->btStop->setEnabled(false);
        showStatus(tr("Play preset sound is not supported!"));
        return;
    }
    selectedSound = file;
    ui->btPlay->setEnabled(true);
    // The same sound again starts from its beginning.
    if (selectedSound == loadedSound)
        player->stop();
    on_btPlay_clicked();
}

QMenu *MainWindow::padContextMenu(int pad)
{
    // The menu has this window as parent, and padEvent deletes it after exec; with no kit an empty
    // menu is returned.
    auto *menu = new QMenu(this);
    soundKit *kit = shownKit();
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return menu;
    const PAD_SETTING &p = kit->pad[pad];
    const bool main = padassign::isMainPad(pad);
    // Each action runs its function with this window as the connection context.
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
    // The separator is added only after at least one play entry.
    if (!menu->isEmpty())
        menu->addSeparator();
    add(tr("Clear sound A"), padedit::hasSoundA(p), [this, pad] { editPad(pad, PadEdit::ClearSoundA); });
    // Also offered on external pads, enabled only when sound B is set there.
    add(tr("Clear sound B"), padedit::hasSoundB(p), [this, pad] { editPad(pad, PadEdit::ClearSoundB); });
    add(tr("Clear song"), padedit::hasSong(p), [this, pad] { editPad(pad, PadEdit::ClearSong); });
    add(tr("Clear pad"), !padedit::isEmpty(p), [this, pad] { editPad(pad, PadEdit::ClearPad); });
    menu->addSeparator();
    add(tr("Copy pad"), !padedit::isEmpty(p), [this, pad] { copyPad(pad); });
    // Enabled by any clipboard content; editPad checks again whether the target can take it.
    add(tr("Paste pad"), padClipboard.has_value(), [this, pad] { editPad(pad, PadEdit::Paste); });
    return menu;
}

void MainWindow::startPadDrag(int pad)
{
    soundKit *kit = shownKit();
    // An empty pad cannot be dragged.
    if (!kit || padedit::isEmpty(kit->pad[pad]))
        return;
    auto *mime = new QMimeData;
    // The kit part is curKit.toByte(), which padDropEvent compares, so a pad dragged from another
    // kit's board is ignored.
    mime->setData(QLatin1String(kPadMime), QByteArray::number(ws->curKit.toByte()) + ':' + QByteArray::number(pad));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    QGroupBox *box = padWidget[pad].group;
    // The drag image is the pad at half size, and the hot spot at a quarter of the pad size is its
    // centre.
    drag->setPixmap(box->grab().scaled(box->size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    drag->setHotSpot(QPoint(box->width() / 4, box->height() / 4));
    // Move is the default action; Ctrl on the drop turns it into a copy.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

bool MainWindow::padDropEvent(QWidget *, QDropEvent *drop, int target)
{
    const QMimeData *mime = drop->mimeData();
    if (!mime || !mime->hasFormat(QLatin1String(kPadMime)))
        return false;
    // A missing part yields an empty array, whose toInt fails the ok flag.
    const QList<QByteArray> parts = mime->data(QLatin1String(kPadMime)).split(':');
    bool okKit = false, okPad = false;
    const int kit = parts.value(0).toInt(&okKit);
    const int from = parts.value(1).toInt(&okPad);
    // Only a pad of the kit on the board, dropped on a pad.
    if (!okKit || !okPad || kit != int(ws->curKit.toByte()) || target < 0) {
        drop->ignore();
        return true;
    }
    // Ctrl held at drop time copies; otherwise the pad is moved.
    const bool copy = drop->keyboardModifiers() & Qt::ControlModifier;
    drop->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    drop->accept();
    // The drop stays accepted even if transferPad refuses the transfer.
    transferPad(from, target, copy);
    return true;
}

bool MainWindow::padEvent(int pad, QEvent *event)
{
    QGroupBox *box = padWidget[pad].group;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto *e = static_cast<QContextMenuEvent *>(event);
        // The unique_ptr deletes the menu once exec returns.
        std::unique_ptr<QMenu> menu(padContextMenu(pad));
        menu->exec(e->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        // Only the left button records a press; other buttons are left to the base filter.
        if (e->button() == Qt::LeftButton) {
            padPressed = pad;
            padPressPos = e->pos();
            box->setFocus(Qt::MouseFocusReason);
            // Taken here, so that the moves of this press come to the pad.
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        // The drag starts once the press has moved at least startDragDistance (Manhattan length);
        // clearing padPressed keeps the release from also previewing.
        if (padPressed == pad && (e->buttons() & Qt::LeftButton)
            && (e->pos() - padPressPos).manhattanLength() >= QApplication::startDragDistance()) {
            padPressed = -1;
            startPadDrag(pad);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        // A left release with no drag in between plays the pad.
        if (e->button() == Qt::LeftButton && padPressed == pad) {
            padPressed = -1;
            previewPad(pad);
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto *e = static_cast<QKeyEvent *>(event);
        // Delete and Backspace clear the shown page of the pad: its sound or its song.
        if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) {
            editPad(pad, PadEdit::ClearPage);
            return true;
        }
        if (e->key() == Qt::Key_Space) {
            previewPad(pad);
            return true;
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
        // The extras are placed first, then the names are drawn again to fit the new width.
        placePadExtras(pad);
        // Names are elided to the pad's width.
        if (soundKit *kit = shownKit())
            dispPad(kit, quint8(pad));
        return false;
    default:
        return false;
    }
}
