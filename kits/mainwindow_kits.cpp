// The kit editor's part of MainWindow: the kit list (add, rename, select,
// delete, move, clear), kits taken from a data-file object, and the pad board
// with its drag and drop. The decisions that need no widget live in
// kits/kitlist, kits/kitnaming, kits/kitsetting and kits/padassign.

#include "app/mainwindow.h"
#include "kits/kitlistrows.h"
#include "kits/displayname.h"
#include "kits/kitlist.h"
#include "kits/kitnaming.h"
#include "kits/kitsetting.h"
#include "kits/padassign.h"
#include "ui_mainwindow.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPalette>
#include <QStandardItem>
#include <QStandardItemModel>

#include <memory>

using kitlistrows::findGroup;
using kitlistrows::isGroup;
using kitlistrows::kitRow;

namespace {

// Frame images of the pads, one style sheet per state.
const char *const kFrameNone = "QGroupBox{border-image:url(:/new/prefix1/res/nNone.png);}";
// Main pad showing a single name: one sound (on the sound page the two sound names are joined, and
// at most one of them is set there) or the song.
const char *const kFrameOne = "QGroupBox{border-image:url(:/new/prefix1/res/s4.png);}";
// Main pad on the sound page with both sound A and sound B named; A goes on the top label and B on
// the bottom one.
const char *const kFrameTwo = "QGroupBox{border-image:url(:/new/prefix1/res/s3.png);}";
// External input or foot switch with nothing to show; dispPadList also puts it on every non-main
// pad when it empties the board.
const char *const kFrameExNone = "QGroupBox{border-image:url(:/new/prefix1/res/exNone.png);}";
// External input or foot switch with a name on its one line.
const char *const kFrameExBlank = "QGroupBox{border-image:url(:/new/prefix1/res/exBlank.png);}";

// The note icon in front of a name, sized after the label's point size.
QString noteIcon(int pointSize)
{
    // Takes the largest icon size not above the point size, capped at 16: 11 points gives 10, 14
    // gives 14, and 20 gives 16.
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
    // Below 8 points no icon is shown; the empty string also makes dispPad reserve no icon width.
    if (px == 0)
        return QString();
    // Both %1 placeholders take the same value, so 14 points gives a 14x14 image name.
    return QStringLiteral("<img src = :/new/prefix1/res/song%1x%1.png>").arg(px);
}

// Delete, up and down treat an empty board like a user kit on it: the row
// selected in the list decides what they touch.
bool userKitBranch(KitSelector shown)
{
    return !shown.isPreset();
}

// A one-kit data-file object with its own pad table.
struct OneKitFile {
    // Once setPadTable has run, file points into pads, so the two are kept in one object and are
    // destroyed together.
    percussionpadfile file;
    padTableType pads;
};

} // namespace

// --------------------------------------------------------------- kit list

void MainWindow::addNewKit(QString name)
{
    // Defaults come first; only the name is set here.
    soundKit kit;
    ::soundKitInit(&kit);
    kit.name = name;
    // The one-kit file lives only for this call: addKitToKitList copies the kit out through
    // getKitSetting before the unique_ptr releases it.
    auto source = std::make_unique<OneKitFile>();
    // The pad table must be attached before writeKitRecords fills pads[0]; per the header, a file
    // without a pad table reads back as defaults only.
    source->file.setPadTable(&source->pads);
    // No presets and one user kit, so kits()[0] is that user kit's record, and addKitToKitList
    // appends exactly one user row without touching the preset group.
    source->file.presetKitCount = 0;
    source->file.userKitCount = 1;
    kitsetting::writeKitRecords(kit, &source->file.kits()[0], source->pads[0]);
    // Unmarked: the new row's mark column stays empty. Only the user branch of addKitToKitList
    // runs for this source.
    addKitToKitList(&source->file, kitItemModel, kitlist::KitSource::UserKitsUnmarked);

    ui->treeViewKitList->setItemsExpandable(true);
    ui->treeViewKitList->expandAll();
    // The new kit is the last entry of ws->userKits. With three user kits before the add, it sits
    // at row 3 of the user group.
    QStandardItem *group = findGroup(kitItemModel, kitlist::userGroupKey());
    // Nothing to select when the user group was not created or no kit was appended.
    if (!group || ws->userKits.isEmpty())
        return;
    const int row = ws->userKits.size() - 1;
    ui->treeViewKitList->setCurrentIndex(kitItemModel->index(row, 0, group->index()));
    ws->curKit = KitSelector::user(row);
    dispPadList(ws->userKits, ws->curKit);
}

void MainWindow::on_btKitAdd_clicked()
{
    const Edit edit(this, tr("Add kit"));
    // The limit is checked before the name dialog, so a full list never asks for a name.
    if (ws->userKits.size() >= ws->maxUserKits) {
        prompter->warning(tr("Warning"),
                          tr("The number of drum kits has reached its maximum. If you want to "
                             "generate new drum kit, please delete some user drum kits!"),
                          Prompter::Yes);
        return;
    }
    // The OK flag is not consulted: Cancel gives an empty name, which is refused.
    bool ok = false;
    newKitName = prompter->getText(kitnaming::newKitDialogTitle(),
                                   kitnaming::newKitDialogLabel(), QString(), &ok);
    // Any problem other than None shows that problem's title and message, and no kit is added.
    const kitnaming::Problem problem = kitnaming::checkNewKitName(newKitName);
    if (problem != kitnaming::Problem::None) {
        prompter->information(kitnaming::title(problem), kitnaming::message(problem),
                              Prompter::Ok);
        return;
    }
    addNewKit(newKitName);
    ui->treeViewKitList->viewport()->update();
    // Called after both ws and the model hold the new kit.
    kitListChanged();
}

QStandardItem *MainWindow::newKitGroup(const QString &key) const
{
    // Any key other than the preset key yields a user group.
    const bool preset = key == kitlist::presetGroupKey();
    auto *group = new QStandardItem(preset ? tr("Preset Kit") : tr("User Kit"));
    // The key stored in kGroupKeyRole identifies the group for findGroup, isGroup and
    // on_treeViewKitList_clicked; the translated text is only for display.
    group->setData(preset ? kitlist::presetGroupKey() : kitlist::userGroupKey(),
                   kitlist::kGroupKeyRole);
    // Groups are not editable, so kitListItemModelChanged ignores them through its flag test.
    group->setEditable(false);
    return group;
}

void MainWindow::kitListItemModelChanged(QStandardItem *item)
{
    const Edit edit(this, tr("Rename kit"));
    // Non-editable items are left alone, including the group rows made by newKitGroup.
    if (!item || !(item->flags() & Qt::ItemIsEditable))
        return;
    QStandardItem *parent = item->parent();
    // Only column 1 of a user-group row holds a kit name; column 0 holds the row number and column
    // 2 the mark. The size test skips a row that has no ws->userKits entry.
    if (!isGroup(parent, kitlist::userGroupKey()) || item->column() != 1
        || item->row() >= ws->userKits.size())
        return;
    const int row = item->row();
    const QString text = item->text();
    // The stored name itself (a name put back, or the rows rewritten by a
    // move) needs no check.
    if (text == ws->userKits[row].name)
        return;
    const kitnaming::Problem problem = kitnaming::checkRenamedKitName(text);
    if (problem != kitnaming::Problem::None) {
        prompter->information(kitnaming::title(problem), kitnaming::message(problem),
                              Prompter::Ok);
        // Putting the stored name back re-enters this handler, and the equal-name test above stops
        // it there.
        item->setText(ws->userKits[row].name);
        return;
    }
    ws->renameUserKit(row, text);
    // The label is updated only when the renamed kit is the one on the board.
    if (ws->curKit == KitSelector::user(row))
        ui->labelKitName->setText(text);
    kitListChanged();
}

bool MainWindow::checkDisplayName(QString name)
{
    return isValidDisplayName(name);
}

QString MainWindow::getDisplayName(QString name, QStandardItemModel *model, QString fallback,
                                   unsigned char maxLen)
{
    // Candidates are checked against column 0 of the given model through findItemFromModel;
    // fallback and maxLen are passed on unchanged.
    return uniqueDisplayName(name, fallback, maxLen, [this, model](const QString &candidate) {
        return findItemFromModel(candidate, model, 0);
    });
}

void MainWindow::on_treeViewKitList_clicked(const QModelIndex &index)
{
    // Clicks on group rows or on empty space select no kit.
    if (!index.isValid() || !index.parent().isValid())
        return;
    const int row = index.row();
    if (row > 127)
        return;
    // Any group whose key is not the user key is treated as the preset group.
    if (index.parent().data(kitlist::kGroupKeyRole).toString() != kitlist::userGroupKey()) {
        ws->curKit = KitSelector::preset(row);
        // dispPadList empties the board and sets curKit to none when the row has no kit in the
        // vector.
        dispPadList(ws->presetKits, ws->curKit);
    } else {
        ws->curKit = KitSelector::user(row);
        dispPadList(ws->userKits, ws->curKit);
    }
}

void MainWindow::dispKitinList(bool isUser, unsigned char index)
{
    if (isUser) {
        QStandardItem *group = findGroup(kitItemModel, kitlist::userGroupKey());
        // A missing user kit empties the board, while a missing preset kit (below) leaves the
        // board as it was.
        if (index >= ws->userKits.size() || !group) {
            dispPadList(QVector<soundKit>(), KitSelector::none());
            return;
        }
        // setCurrentIndex does not emit clicked, so curKit and the board are set here directly.
        ui->treeViewKitList->setCurrentIndex(kitItemModel->index(index, 0, group->index()));
        ws->curKit = KitSelector::user(index);
        dispPadList(ws->userKits, ws->curKit);
        return;
    }
    QStandardItem *group = findGroup(kitItemModel, kitlist::presetGroupKey());
    if (index >= ws->presetKits.size() || !group)
        return;
    ui->treeViewKitList->setCurrentIndex(kitItemModel->index(index, 0, group->index()));
    ws->curKit = KitSelector::preset(index);
    dispPadList(ws->presetKits, ws->curKit);
}

void MainWindow::on_btKitRemove_clicked()
{
    const Edit edit(this, tr("Remove kit"));
    const QModelIndex current = ui->treeViewKitList->currentIndex();
    // The question is asked before any branch runs; only the group and user-kit branches consult
    // the answer.
    const int answer =
        prompter->warning(tr("Delete"), tr("Are you sure to Delete?"), Prompter::Yes | Prompter::No);

    // A group row, or no selection at all, removes a whole group.
    if (!current.parent().isValid()) {
        if (answer != Prompter::Yes)
            return;
        // Remove the group that is really cleared: the selected group row, or
        // the user group when no row is selected.
        QStandardItem *group = current.isValid()
            ? kitItemModel->item(current.row(), 0)
            : findGroup(kitItemModel, kitlist::userGroupKey());
        if (group) {
            // ws is told whether the preset group goes before the model row is removed.
            ws->removeKitGroup(isGroup(group, kitlist::presetGroupKey()));
            kitItemModel->removeRow(group->row());
        }
        // afterGroupRemoval chooses from the remaining counts which kit to show next.
        const kitlist::Show show = kitlist::afterGroupRemoval(ws->presetKits.size(), ws->userKits.size());
        dispKitinList(show.isUser, show.index);
        kitListChanged();
        return;
    }

    // This branch is also taken when the board is empty; the group test below then decides.
    if (userKitBranch(ws->curKit)) {
        if (ws->userKits.isEmpty() || answer != Prompter::Yes)
            return;
        QStandardItem *group = kitItemModel->itemFromIndex(current.parent());
        const int row = current.row();
        // A preset row selected while the board is empty removes nothing.
        if (!isGroup(group, kitlist::userGroupKey()) || row >= ws->userKits.size())
            return;
        ws->removeUserKit(row);
        group->removeRow(row);
        // Renumbers column 0 from the removed row on: removing row 1 of four turns the numbers 3
        // and 4 into 2 and 3.
        for (int r = row; r < group->rowCount(); ++r)
            kitItemModel->setData(kitItemModel->index(r, 0, group->index()),
                                  QString::number(r + 1), Qt::EditRole);
        ui->treeViewKitList->viewport()->update();
        const kitlist::Show show =
            kitlist::afterUserKitRemoval(row, ws->presetKits.size(), ws->userKits.size());
        dispKitinList(show.isUser, show.index);
        kitListChanged();
        return;
    }

    // Reached when a preset kit is on the board and a kit row is selected.
    prompter->warning(tr("Warning"), tr("Only the user drum kit can be deleted!"), Prompter::Yes);
}

void MainWindow::moveCurrentUserKit(int step)
{
    const Edit edit(this, tr("Move kit"));
    const QModelIndex current = ui->treeViewKitList->currentIndex();
    QStandardItem *group = kitItemModel->itemFromIndex(current.parent());
    const int row = current.row();
    // ws->moveUserKit refuses a move it cannot make; the model is changed only after it succeeds.
    if (!isGroup(group, kitlist::userGroupKey()) || !ws->moveUserKit(row, step))
        return;
    const int other = row + step;
    const QModelIndex parent = group->index();
    // Both names are rewritten from the already swapped vector; each equals its stored name, so
    // kitListItemModelChanged returns early instead of checking them as renames.
    for (int r : {row, other})
        kitItemModel->setData(kitItemModel->index(r, 1, parent), ws->userKits[r].name, Qt::EditRole);
    // The marks in column 2 are swapped by hand, while the numbers in column 0 stay with their row
    // positions.
    const QModelIndex markA = kitItemModel->index(row, 2, parent);
    const QModelIndex markB = kitItemModel->index(other, 2, parent);
    // Column A's mark is saved before it is overwritten.
    const QVariant a = markA.data(Qt::EditRole);
    kitItemModel->setData(markA, markB.data(Qt::EditRole), Qt::EditRole);
    kitItemModel->setData(markB, a, Qt::EditRole);
    // The selection and the board follow the moved kit to its new row.
    dispKitinList(true, quint8(other));
    ui->treeViewKitList->viewport()->update();
    kitListChanged();
}

void MainWindow::on_btKitUp_clicked()
{
    // A group row or no selection does nothing, with no warning.
    if (!ui->treeViewKitList->currentIndex().parent().isValid())
        return;
    if (userKitBranch(ws->curKit)) {
        moveCurrentUserKit(-1);
        return;
    }
    prompter->warning(tr("Warning"), tr("Only the user drum kit can be moved!"), Prompter::Yes);
}

void MainWindow::on_btKitDown_clicked()
{
    if (!ui->treeViewKitList->currentIndex().parent().isValid())
        return;
    if (userKitBranch(ws->curKit)) {
        moveCurrentUserKit(+1);
        return;
    }
    prompter->warning(
        tr("Warning"),
        tr("Only the user drum kit can be moved, please select from the user drum kits!"),
        Prompter::Yes);
}

void MainWindow::on_btKitConfigClear_clicked()
{
    const Edit edit(this, tr("Clear All"));
    // The flag tells clearPage whether the sound page or the song page is shown; a false result
    // ends here with no refresh.
    if (!ws->clearPage(ui->stackedWidget_SoundMidi->currentIndex() == 0))
        return;
    scheduleCapacityLine();
    // Redraws the kit on the board after it was cleared.
    dispKitinList(ws->curKit.isUser(), quint8(ws->curKit.index()));
    kitListChanged();
}

// Forwards to the free function; the :: qualifier keeps the call from resolving to this member
// itself.
void MainWindow::soundKitInit(soundKit *kit)
{
    ::soundKitInit(kit);
}

// ------------------------------------------------------ kits from a data file

void MainWindow::addKitToKitList(percussionpadfile *file, QStandardItemModel *model,
                                 kitlist::KitSources sources)
{
    if (!file || !model)
        return;
    const int presets = file->presetKitCount;
    const int users = file->userKitCount;
    // A file with no kits changes nothing, not even the preset group.
    if (presets == 0 && users == 0)
        return;

    // The preset path replaces both the whole preset group and presetKits.
    if (sources & kitlist::KitSource::PresetKits) {
        // The file path is recorded even when the file has no presets, in which case the old group
        // is removed and no new one is added.
        ws->presetKitFile = file->filePath;
        if (QStandardItem *old = findGroup(model, kitlist::presetGroupKey())) {
            ws->presetKits.clear();
            model->removeRow(old->row());
        }
        if (presets > 0) {
            QStandardItem *group = newKitGroup(kitlist::presetGroupKey());
            for (int i = 0; i < presets; ++i) {
                soundKit kit;
                getKitSetting(&kit, *file, KitSelector::preset(i));
                group->appendRow(kitRow(i + 1, kit.name, QStringLiteral("*"), false));
                ws->presetKits.append(kit);
            }
            // Inserted at top-level row 0, so the presets come before the user group.
            model->insertRow(0, group);
        }
        // First child of top-level row 0. Without presets this is the user group's first kit, or
        // an invalid index when there is no group, which the click handler ignores.
        const QModelIndex first = model->index(0, 0, model->index(0, 0));
        if (model == kitItemModel)
            ui->treeViewKitList->setCurrentIndex(first);
        // Also runs when another model is filled: curKit and the board then follow that model's
        // first row, but the tree selection stays unchanged.
        on_treeViewKitList_clicked(first);
    }

    // The marked flag wins when both user flags are set.
    const bool marked = sources & kitlist::KitSource::UserKitsMarked;
    if (users > 0 && (marked || (sources & kitlist::KitSource::UserKitsUnmarked))) {
        const QString mark = marked ? QStringLiteral("*") : QString();
        QStandardItem *group = findGroup(model, kitlist::userGroupKey());
        if (!group) {
            group = newKitGroup(kitlist::userGroupKey());
            model->appendRow(group);
        }
        // Numbering continues after the rows already present: two existing rows and three new kits
        // give numbers 3, 4 and 5.
        const int first = group->rowCount();
        for (int j = 0; j < users; ++j) {
            soundKit kit;
            getKitSetting(&kit, *file, KitSelector::user(j));
            // The vector first: the kit-list slot then sees a row it knows.
            ws->addUserKit(kit, mark);
            group->appendRow(kitRow(first + j + 1, kit.name, mark, true));
        }
    }

    // Only the main kit list is expanded; other models are left as they are.
    if (model == kitItemModel)
        ui->treeViewKitList->expandAll();
    // A board left on a kit that is gone is emptied.
    if (!ws->curKit.isNone() && !kitlist::selectedKit(ws->presetKits, ws->userKits, ws->curKit))
        dispPadList(QVector<soundKit>(), KitSelector::none());
}

void MainWindow::getKitSetting(soundKit *kit, const percussionpadfile &file, KitSelector sel)
{
    kitsetting::readKitSetting(kit, file, sel);
}

QString MainWindow::charArray2String(const unsigned char *bytes, unsigned int n)
{
    return percussionpadfile::charArray2String(bytes, n);
}

// ---------------------------------------------------------------- pad board

void MainWindow::initPadDisplayStyle()
{
    // One font object is reused, and its point size is set before each use.
    QFont font(padFontFamily);
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::white);
    for (int p = 0; p < padassign::kPadCount; ++p) {
        const PAD_WIDGET &w = padWidget[p];
        // Main pads set all three labels to 14 points; the other pads have only the middle label,
        // set to 11 points and centred.
        if (padassign::isMainPad(p)) {
            font.setPointSize(14);
            for (QLabel *label : {w.labA, w.labB, w.labC}) {
                if (!label)
                    continue;
                label->setFont(font);
                label->setPalette(palette);
                label->setAttribute(Qt::WA_TranslucentBackground);
            }
        } else if (w.labB) {
            font.setPointSize(11);
            w.labB->setFont(font);
            w.labB->setPalette(palette);
            w.labB->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            w.labB->setAttribute(Qt::WA_TranslucentBackground);
        }
    }
}

void MainWindow::dispPad(soundKit *kit, unsigned char pad)
{
    // A null kit or a pad number past the board draws nothing.
    if (!kit || pad >= padassign::kPadCount)
        return;
    const PAD_WIDGET &w = padWidget[pad];
    // A pad without its group box or middle label cannot be drawn.
    if (!w.group || !w.labB)
        return;
    // The icon size follows the label's actual font, so 14 points gives a 14 px icon and 11 points
    // a 10 px one.
    const int iconPoints = w.labB->fontInfo().pointSize();
    const QString icon = noteIcon(iconPoints);
    // The pad's extras are updated before its names.
    showPadExtras(kit, pad);
    // Names are shown as rich text after the icon: escape them. Once the pad
    // has its size, a name is elided to the room beside the icon (the full
    // names are in the pad's tool tip).
    auto withIcon = [&icon, &w, iconPoints](const QString &name) {
        QString shown = name;
        // While the label is hidden or has no width yet, the full name is kept; the Resize case in
        // padEvent draws the pad again once it has a size.
        if (w.labB->isVisible() && w.labB->width() > 0) {
            const QFontMetrics fm = w.labB->fontMetrics();
            // An 11-point label reserves 13 px for the icon and its gap.
            const int iconWidth = icon.isEmpty() ? 0 : qMin(16, iconPoints) + 2;
            // With a contents width of 120, a 13 px icon and a 3 px space, room is 120 - 13 - 3 -
            // 4 = 100.
            const int room = w.labB->contentsRect().width() - iconWidth - fm.horizontalAdvance(QLatin1Char(' ')) - 4;
            // Never narrower than "W…", so a tight pad still shows one letter and the ellipsis.
            shown = fm.elidedText(name, Qt::ElideRight, qMax(room, fm.horizontalAdvance(QStringLiteral("W…"))));
        }
        // Escaping after elision, so widths are measured on the plain text.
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
    const bool soundPage = ui->stackedWidget_SoundMidi->currentIndex() == 0;
    // On the song page this is the pad's song name.
    const QString shown = soundPage ? s.soundNameA : s.midiName;

    if (!padassign::isMainPad(pad)) {
        // External inputs show one line: the first sound, or the song.
        if (shown.isEmpty()) {
            w.group->setStyleSheet(QLatin1String(kFrameExNone));
            w.labB->setText(QString());
        } else {
            w.group->setStyleSheet(QLatin1String(kFrameExBlank));
            w.labB->setText(withIcon(shown));
        }
        return;
    }
    // Both sound names set: two lines with an empty middle label.
    if (soundPage && !s.soundNameA.isEmpty() && !s.soundNameB.isEmpty()) {
        w.group->setStyleSheet(QLatin1String(kFrameTwo));
        setLines(withIcon(s.soundNameA), QString(), withIcon(s.soundNameB));
        return;
    }
    // At most one of the two sound names is set here, so joining them gives the one that is.
    const QString one = soundPage ? s.soundNameA + s.soundNameB : s.midiName;
    if (one.isEmpty()) {
        w.group->setStyleSheet(QLatin1String(kFrameNone));
        setLines(QString(), QString(), QString());
    } else {
        w.group->setStyleSheet(QLatin1String(kFrameOne));
        setLines(QString(), withIcon(one), QString());
    }
}

void MainWindow::dispPadList(QVector<soundKit> kits, KitSelector sel)
{
    // Only the index counts: the caller hands over the kit's group.
    const int index = sel.index();
    // A valid selector inside the vector draws all pads from that kit.
    if (!sel.isNone() && index >= 0 && index < kits.size()) {
        ui->labelKitName->setText(kits[index].name);
        for (int p = 0; p < padassign::kPadCount; ++p)
            dispPad(&kits[index], quint8(p));
        return;
    }
    // Anything else empties the board and also sets curKit to none; callers pass an empty vector
    // and none to force this.
    ui->labelKitName->clear();
    ws->curKit = KitSelector::none();
    for (int p = 0; p < padassign::kPadCount; ++p) {
        // showPadExtras is called with no kit for every pad.
        showPadExtras(nullptr, p);
        const PAD_WIDGET &w = padWidget[p];
        if (w.group)
            w.group->setStyleSheet(
                QLatin1String(padassign::isMainPad(p) ? kFrameNone : kFrameExNone));
        for (QLabel *label : {w.labA, w.labB, w.labC}) {
            if (label)
                label->clear();
        }
    }
}

bool MainWindow::replaceNameToPadSetting(unsigned char isMidi, QString file, QString name)
{
    // Values other than 0 (sounds) and 1 (songs) name no slot.
    return isMidi <= 1 && ws->renameOnPads(isMidi == 1, file, name);
}

int MainWindow::padAtPoint(QWidget *frame, const QPoint &pos) const
{
    // widget_2 holds the main pads and bottom_widget the remaining ones; any other frame has no
    // pads.
    const bool mainFrame = frame == ui->widget_2;
    if (!mainFrame && frame != ui->bottom_widget)
        return -1;
    const int firstPad = mainFrame ? 0 : padassign::kMainPads;
    const int endPad = mainFrame ? padassign::kMainPads : padassign::kPadCount;
    for (int p = firstPad; p < endPad; ++p) {
        QGroupBox *box = padWidget[p].group;
        // Pads that are not inside this frame are skipped.
        if (!box || !frame->isAncestorOf(box))
            continue;
        // mapTo gives the box's top-left corner in frame coordinates; the first box that contains
        // the point wins.
        if (QRect(box->mapTo(frame, QPoint(0, 0)), box->size()).contains(pos))
            return p;
    }
    return -1;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!event)
        return QMainWindow::eventFilter(watched, event);
    // Pad widgets are tried first, then the library view and file drags, and only then the two pad
    // frames.
    const int pad = padOfWidget(watched);
    // When padEvent does not take the event, the base filter still sees it.
    if (pad >= 0)
        return padEvent(pad, event) || QMainWindow::eventFilter(watched, event);
    if (libraryViewEvent(watched, event) || fileDragEvent(watched, event))
        return true;
    const bool mainFrame = watched == ui->widget_2;
    if ((!mainFrame && watched != ui->bottom_widget) || !event)
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *e = static_cast<QDragMoveEvent *>(event);
        // Only the mime format decides acceptance here; which pad was hit is decided on Drop.
        if (e->mimeData() && e->mimeData()->hasFormat(mimeFormat))
            e->accept();
        else
            e->ignore();
        return false;
    }
    case QEvent::Drop:
        break;
    default:
        return QMainWindow::eventFilter(watched, event);
    }

    auto *drop = static_cast<QDropEvent *>(event);
    const Edit edit(this, tr("Drop"));
    // Accepted before any check, so the later returns leave the drop accepted.
    drop->acceptProposedAction();
    const QMimeData *mime = drop->mimeData();
    if (!mime || !mime->hasFormat(mimeFormat))
        return false;
    // With no kit on the board the drop is consumed and nothing changes.
    soundKit *kit = kitlist::selectedKit(ws->presetKits, ws->userKits, ws->curKit);
    if (!kit)
        return true;

    // The first pad of the receiving frame whose frame contains the drop point.
    const int target = padAtPoint(static_cast<QWidget *>(watched), drop->pos());

    const bool soundPage = ui->stackedWidget_SoundMidi->currentIndex() == 0;
    // Songs go on the main pads only.
    if (target >= 0 && !soundPage && !mainFrame)
        showStatus(tr("A song goes on pads 1 to 9 only: external inputs and foot switches play sounds."));
    // A drop that misses every pad, or a song dropped on the bottom frame, returns false after the
    // status message above.
    if (target < 0 || (!soundPage && !mainFrame))
        return false;
    const QByteArray bytes = mime->data(mimeFormat);
    // An empty payload is consumed without a change.
    if (bytes.isEmpty())
        return true;
    const padassign::Payload payload = padassign::parsePayload(bytes);
    if (soundPage) {
        // A sound drop changes only the target pad, so only that pad is redrawn.
        if (ws->dropOnPad(target, payload.name, payload.file, true)) {
            dispPad(kit, quint8(target));
            kitListChanged();
        }
        // The capacity line is rescheduled even when dropOnPad changed nothing.
        scheduleCapacityLine();
        return true;
    }
    QVector<int> cleared;
    // dropOnPad lists in cleared the other pads it changed; they are redrawn before the target.
    if (ws->dropOnPad(target, payload.name, payload.file, false, &cleared)) {
        for (int p : cleared)
            dispPad(kit, quint8(p));
        dispPad(kit, quint8(target));
        kitListChanged();
    }
    scheduleCapacityLine();
    return true;
}
