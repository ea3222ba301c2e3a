// Files dragged in from a file manager (text/uri-list): onto a library list
// they are added as the add button adds them, onto a pad they are added to
// the "Dropped" group and assigned, and data files dropped on the window are
// imported. Also the library views' own keys and tool tips.

#include "app/mainwindow.h"
#include "library/librarygroupitem.h"
#include "kits/padassign.h"
#include "library/droppedfiles.h"
#include "library/libraryadd.h"
#include "library/librarynaming.h"
#include "ui_mainwindow.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QToolTip>
#include <QTreeView>

namespace {

// Drags that carry this format started on a pad. fileDragEvent treats them as pad moves or copies
// when they are over the pad frames, never as file drops.
const char *const kPadMime = "application/x-padsmith-pad";

// Keeps, in their original order, the files whose droppedfiles kind equals `kind`. Callers use it
// to split a mixed drop into data files, sounds, songs and others.
QStringList ofKind(const QStringList &files, droppedfiles::Kind kind)
{
    QStringList out;
    for (const QString &f : files) {
        if (droppedfiles::kindOf(f) == kind)
            out << f;
    }
    return out;
}

// Display names for the status line, each made by libraryname::nameFromFile.
QStringList fileNames(const QStringList &files)
{
    QStringList out;
    for (const QString &f : files)
        out << libraryname::nameFromFile(f);
    return out;
}

// The entry of the list whose file reference is `file`, preferring group `group`.
const QStandardItem *entryOf(const QStandardItemModel *model, const QString &file, int group = -1)
{
    // Every group's column 1 (the file reference, compared trimmed) is scanned, and the column-0
    // name item of the matching row is returned. A match inside `group` is returned at once;
    // otherwise the first match in list order wins. With the default -1 no row equals `group`, so
    // the first match anywhere is taken. For example, if the file is in groups 0 and 3 and `group`
    // is 3, the entry in group 3 is returned.
    const QStandardItem *found = nullptr;
    for (int g = 0; g < model->rowCount(); ++g) {
        const QStandardItem *groupItem = model->item(g);
        for (int e = 0; groupItem && e < groupItem->rowCount(); ++e) {
            const QStandardItem *f = groupItem->child(e, 1);
            if (f && f->text().trimmed() == file) {
                if (g == group)
                    return groupItem->child(e, 0);
                if (!found)
                    found = groupItem->child(e, 0);
            }
        }
    }
    return found;
}

// A group name not yet in the list: `base`, else base~1, base~2, ...
QString freeGroupName(const QStandardItemModel *model, const QString &base)
{
    // Trimmed keys of all groups. Each candidate is built from `base` and is never appended to the
    // one before it. With "Dropped" and "Dropped~1" taken, n=1 gives a taken name and n=2 returns
    // "Dropped~2".
    QStringList taken;
    for (int g = 0; g < model->rowCount(); ++g)
        taken << librarygroup::key(model->item(g)).trimmed();
    QString name = base;
    for (int n = 1; taken.contains(name); ++n)
        name = base + QLatin1Char('~') + QString::number(n);
    return name;
}

// The group drops on pads go to: "Dropped", unless that name is taken by a
// group that refers into a data file, whose entries come from that file.
QString droppedGroupName(const MainWindow *w, const QStandardItemModel *model, bool isMidi)
{
    // Each candidate name is looked up. If several rows carry it, the last one counts. A name no
    // group carries is returned at once. An existing group is reused unless it is a data-file
    // group or this list's preset group; then the next suffix (~1, ~2, ...) is tried.
    const QString base = librarygroup::droppedKey();
    QString name = base;
    for (int n = 1;; ++n) {
        int row = -1;
        for (int g = 0; g < model->rowCount(); ++g) {
            if (model->item(g) && librarygroup::key(model->item(g)).trimmed() == name)
                row = g;
        }
        if (row < 0)
            return name;
        const QStandardItem *group = model->item(row);
        // Only the first entry decides. An empty group therefore counts as a user group and is
        // reused.
        const bool dataGroup = group->rowCount() > 0 && group->child(0, 1)
            && libraryname::isDataFileReference(group->child(0, 1)->text());
        const bool presetGroup = name == (isMidi ? w->workspace()->presetMidiGroup : w->workspace()->presetSoundGroup);
        if (!dataGroup && !presetGroup)
            return name;
        name = base + QLatin1Char('~') + QString::number(n);
    }
}

} // namespace

QVector<strSoundOrMidiItem> MainWindow::addDroppedFiles(bool isMidi, const QStringList &files,
                                                        const QModelIndex &at)
{
    const Edit edit(this, tr("Add files"));
    QVector<strSoundOrMidiItem> entries;
    QStandardItemModel *model = isMidi ? midiItemModel : soundItemModel;
    QTreeView *tree = isMidi ? static_cast<QTreeView *>(ui->treeViewMidiList)
                             : static_cast<QTreeView *>(ui->treeViewSoundList);
    const droppedfiles::Kind wanted = isMidi ? droppedfiles::Kind::Midi : droppedfiles::Kind::Audio;
    QStringList accepted, refused;
    // Files of this list's own kind and data files are accepted. Everything else, including files
    // of the other list's kind, is refused and named on the status line, while the accepted files
    // still go ahead.
    for (const QString &f : files) {
        const droppedfiles::Kind kind = droppedfiles::kindOf(f);
        (kind == wanted || kind == droppedfiles::Kind::DataFile ? accepted : refused) << f;
    }
    if (!refused.isEmpty())
        showStatus((isMidi ? tr("Not MIDI files, not added: %1") : tr("Not sound files, not added: %1"))
                       .arg(fileNames(refused).join(QStringLiteral(", "))));
    // With nothing accepted, the list is left untouched and the result is empty.
    if (accepted.isEmpty())
        return entries;

    // The group under the drop point, or a new group on empty space.
    QString groupName;
    QStandardItem *newGroup = nullptr;
    if (at.isValid()) {
        // A valid parent means `at` is an entry, so its group is used. Otherwise `at` is a group
        // row, possibly its column-1 cell, and sibling(row, 0) reaches the column-0 item that
        // holds the key.
        const QModelIndex group = at.parent().isValid() ? at.parent() : at.sibling(at.row(), 0);
        groupName = librarygroup::key(group);
    } else {
        // The new group is appended before the files are added, so that addChosenFiles finds it by
        // its name.
        groupName = freeGroupName(model, librarygroup::droppedKey());
        newGroup = librarygroup::make(groupName);
        model->appendRow(newGroup);
    }
    libraryadd::addChosenFiles(this, isMidi, groupName, accepted);
    if (newGroup && newGroup->rowCount() == 0) {
        // Nothing went into it (duplicates refused, or only data files).
        model->removeRow(newGroup->row());
        newGroup = nullptr;
    }
    // getGroupIndexFromModel returns rowCount() when no group matches. In that case, for instance
    // after the empty new group was removed, nothing is expanded or reported.
    const int groupRow = getGroupIndexFromModel(groupName.trimmed(), model);
    if (groupRow < model->rowCount()) {
        tree->expand(model->index(groupRow, 0));
        for (const QString &f : accepted) {
            if (droppedfiles::kindOf(f) == droppedfiles::Kind::DataFile)
                continue;
            // Entries are looked up with native separators and inside the target group first. Data
            // files are skipped because their entries refer into the data file, not to the dropped
            // path itself.
            if (const QStandardItem *entry = entryOf(model, QDir::toNativeSeparators(f), groupRow))
                entries.append({entry->text(), QDir::toNativeSeparators(f)});
        }
    }
    libraryChanged();
    return entries;
}

void MainWindow::dropFilesOnPad(int pad, const QStringList &files)
{
    const Edit edit(this, tr("Drop"));
    soundKit *kit = shownKit();
    // Without a shown kit, or with a pad outside 0..kPadCount-1, the drop does nothing.
    if (!kit || pad < 0 || pad >= padassign::kPadCount)
        return;
    const QStringList dataFiles = ofKind(files, droppedfiles::Kind::DataFile);
    const QStringList other = ofKind(files, droppedfiles::Kind::Other);
    if (!other.isEmpty())
        showStatus(tr("Neither sounds nor songs, not added: %1").arg(fileNames(other).join(QStringLiteral(", "))));

    bool libraryGrew = false;
    bool padChanged = false;
    // Sounds are handled before songs, and each kind on its own, so a refused song does not stop
    // the sounds of the same drop.
    for (bool isMidi : {false, true}) {
        const QStringList kindFiles = ofKind(files, isMidi ? droppedfiles::Kind::Midi : droppedfiles::Kind::Audio);
        if (kindFiles.isEmpty())
            continue;
        // Songs only go on the main pads. The message is shown and only the MIDI files are
        // skipped.
        if (isMidi && !padassign::isMainPad(pad)) {
            showStatus(tr("A song goes on pads 1 to 9 only: external inputs and foot switches play sounds."));
            continue;
        }
        QStandardItemModel *model = isMidi ? midiItemModel : soundItemModel;
        // Files the list already holds are taken as they are; the others
        // are added to the "Dropped" group first.
        QStringList toAdd;
        // No group is preferred here: a reference held in any group counts as already listed and
        // is not added again.
        for (const QString &f : kindFiles) {
            if (!entryOf(model, f))
                toAdd << f;
        }
        if (!toAdd.isEmpty()) {
            // The target group is chosen per list, since each list has its own preset group and
            // data-file groups.
            const QString group = droppedGroupName(this, model, isMidi);
            libraryadd::addChosenFiles(this, isMidi, group, toAdd);
            libraryGrew = true;
        }
        // Entries are looked up again after adding. A file that addChosenFiles did not take has no
        // entry and is left off the pad.
        for (const QString &f : kindFiles) {
            const QStandardItem *entry = entryOf(model, f);
            if (!entry)
                continue;
            // dropOnPad is called first, so the `||` never skips it. Every file is assigned, even
            // after an earlier one has already changed the pad.
            padChanged = ws->dropOnPad(pad, entry->text().trimmed(), f, !isMidi) || padChanged;
        }
    }
    if (libraryGrew)
        libraryChanged();
    // afterPadEdit is handed every pad index, 0 to kPadCount-1, not just `pad`.
    if (padChanged) {
        QVector<int> all;
        for (int p = 0; p < padassign::kPadCount; ++p)
            all.append(p);
        afterPadEdit(all);
    }
    // Data files are imported last, after the sounds and songs have been assigned.
    if (!dataFiles.isEmpty())
        importDroppedDataFiles(dataFiles);
}

void MainWindow::importDroppedDataFiles(const QStringList &files)
{
    const Edit edit(this, tr("Import"));
    for (const QString &f : files)
        importDataFile(f);
}

// ------------------------------------------------------------ drag events

bool MainWindow::fileDragEvent(QObject *watched, QEvent *event)
{
    // Only drag enter, drag move and drop are handled; false lets every other event go on.
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    QTreeView *tree = nullptr;
    // Drag events reach a tree's viewport, not the tree itself, so the viewports are compared.
    if (watched == ui->treeViewSoundList->viewport())
        tree = ui->treeViewSoundList;
    else if (watched == ui->treeViewMidiList->viewport())
        tree = ui->treeViewMidiList;
    // The two frames on which padAtPoint looks for a pad under the drop point.
    const bool frame = watched == ui->widget_2 || watched == ui->bottom_widget;
    if (!tree && !frame)
        return false;

    auto *drop = static_cast<QDropEvent *>(event);
    const QMimeData *mime = drop->mimeData();
    // Pad drags count only over the frames. A file drag that also carries the format in mimeFormat
    // is left alone, so the lists' own drags keep their normal handling.
    const bool padDrag = frame && mime && mime->hasFormat(QLatin1String(kPadMime));
    const bool files = droppedfiles::hasLocalFiles(mime) && !(mime && mime->hasFormat(mimeFormat));
    if (!padDrag && !files)
        return false;

    // The cast is used only when `frame` is true. On a tree, `pad` stays -1 and padDropEvent is
    // never reached.
    auto *frameWidget = static_cast<QWidget *>(watched);
    const int pad = frame ? padAtPoint(frameWidget, drop->pos()) : -1;
    // Enter and move: a pad drag is accepted on enter so later moves arrive, and on moves only
    // while over a pad. File drags are accepted everywhere.
    if (type != QEvent::Drop) {
        if (padDrag) {
            // Move by default, copy with Ctrl held.
            const bool copy = drop->keyboardModifiers() & Qt::ControlModifier;
            drop->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
            if (type == QEvent::DragEnter || pad >= 0)
                drop->accept();
            else
                drop->ignore();
        } else {
            drop->acceptProposedAction();
        }
        return true;
    }

    if (padDrag)
        return padDropEvent(frameWidget, drop, pad);
    drop->acceptProposedAction();
    const QStringList paths = droppedfiles::localFiles(mime);
    if (tree) {
        const bool isMidi = tree == ui->treeViewMidiList;
        // indexAt returns an invalid index over empty space, which makes addDroppedFiles create a
        // new group.
        addDroppedFiles(isMidi, paths, tree->indexAt(drop->pos()));
    } else if (pad >= 0) {
        dropFilesOnPad(pad, paths);
    } else {
        // A drop on a frame outside any pad imports only the data files; sounds and songs are
        // ignored there.
        importDroppedDataFiles(ofKind(paths, droppedfiles::Kind::DataFile));
    }
    return true;
}

// Data files dragged over the window are taken; while a file is generated
// nothing is, so the kits stay as they are.
bool MainWindow::takesDataFileDrag(QDragMoveEvent *e) const
{
    // While generationRunning is set, the drag is neither accepted here nor handed on; the
    // handlers below then pass it to QMainWindow.
    if (generationRunning
        || ofKind(droppedfiles::localFiles(e->mimeData()), droppedfiles::Kind::DataFile).isEmpty())
        return false;
    e->acceptProposedAction();
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *e)
{
    if (!takesDataFileDrag(e))
        QMainWindow::dragEnterEvent(e);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *e)
{
    if (!takesDataFileDrag(e))
        QMainWindow::dragMoveEvent(e);
}

void MainWindow::dropEvent(QDropEvent *e)
{
    // A drop during generation is ignored outright, even one that holds data files.
    if (generationRunning) {
        e->ignore();
        return;
    }
    const QStringList dataFiles = ofKind(droppedfiles::localFiles(e->mimeData()), droppedfiles::Kind::DataFile);
    if (dataFiles.isEmpty()) {
        QMainWindow::dropEvent(e);
        return;
    }
    e->acceptProposedAction();
    importDroppedDataFiles(dataFiles);
}

// ------------------------------------------------ library views: keys, tips

bool MainWindow::libraryViewEvent(QObject *watched, QEvent *event)
{
    // Key presses arrive at the tree itself, while the other events handled below arrive at its
    // viewport.
    const bool soundView = watched == ui->treeViewSoundList;
    const bool midiView = watched == ui->treeViewMidiList;
    if ((soundView || midiView) && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Delete without modifiers acts as the list's remove button. Any other key returns false
        // and keeps its usual handling.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            if (soundView)
                on_btSoundRemove_clicked();
            else
                on_btMidiRemove_clicked();
            return true;
        }
        return false;
    }
    QTreeView *tree = watched == ui->treeViewSoundList->viewport() ? static_cast<QTreeView *>(ui->treeViewSoundList)
                      : watched == ui->treeViewMidiList->viewport() ? static_cast<QTreeView *>(ui->treeViewMidiList)
                                                                    : nullptr;
    if (tree && event->type() == QEvent::Resize) {
        // No column grows past the view: long names are elided.
        tree->header()->setMaximumSectionSize(qMax(80, tree->viewport()->width()));
        return false;
    }
    if (tree && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = tree->indexAt(help->pos());
        // Items with a tool tip of their own keep it.
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return false;
        // Passing the item's rect hides the tip once the pointer leaves that cell.
        QToolTip::showText(help->globalPos(), text, tree->viewport(), tree->visualRect(index));
        return true;
    }
    if (watched == ui->labSong && event->type() == QEvent::Resize) {
        // The label's "fullText" property holds the unelided name, so every resize elides it again
        // from the full text, to at least 20 pixels. Returning false lets the label handle its own
        // resize as well.
        const QString full = ui->labSong->property("fullText").toString();
        if (!full.isEmpty())
            ui->labSong->setText(ui->labSong->fontMetrics().elidedText(full, Qt::ElideRight,
                                                                        qMax(20, ui->labSong->width())));
        return false;
    }
    return false;
}
