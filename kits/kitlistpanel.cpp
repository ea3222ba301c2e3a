// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/kitlistpanel.h"

#include "app/dialogfolders.h"
#include "app/prompter.h"
#include "app/windowtext.h"
#include "content/importfile.h"
#include "datafile/percussionpadfile.h"
#include "kits/kitlist.h"
#include "kits/kitsetting.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QtEndian>

#include <memory>
#include <QHeaderView>

using windowtext::tr;

namespace {

// False only when the file is readable and its stored checksum differs from
// the one its bytes give; what cannot be read is the import's to refuse.
bool checksumMatches(const QString &path)
{
    // Every early exit returns true, so a file that is not a valid data file, cannot be opened, or
    // is shorter than 16 bytes goes on to the import, which decides about it.
    QFile f(path);
    if (!percussionpadfile::isValidFile(path) || !f.open(QIODevice::ReadOnly) || f.size() < 16)
        return true;
    const QByteArray head = f.read(16);
    if (head.size() < 16)
        return true;
    bool ok = false;
    const quint32 computed = percussionpadfile::computeChecksum(f, &ok);
    // The stored checksum is the little-endian 32-bit value in bytes 12 to 15 of the 16-byte head.
    // A computation that reports failure through ok counts as a match.
    return !ok || computed == qFromLittleEndian<quint32>(head.constData() + 12);
}

bool sameKit(const soundKit &a, const soundKit &b)
{
    // Only the name and, for each pad, the sound A, sound B and MIDI names and files are compared.
    // Two kits that differ only in pad or kit parameters count as the same.
    if (a.name != b.name)
        return false;
    for (int p = 0; p < prcd::kPadsPerKit; ++p) {
        const PAD_SETTING &x = a.pad[p];
        const PAD_SETTING &y = b.pad[p];
        if (x.soundNameA != y.soundNameA || x.soundFileA != y.soundFileA || x.soundNameB != y.soundNameB
            || x.soundFileB != y.soundFileB || x.midiName != y.midiName || x.midiFile != y.midiFile)
            return false;
    }
    return true;
}

} // namespace

KitListPanel::KitListPanel(Ui::MainWindow *form, Workspace &workspace, QWidget *window)
    : QObject(window), ui(form), ws(workspace)
{
    // The model has this panel as its Qt parent, so it lives as long as the panel.
    kitModel = new KitListModel(ws, this);
    ui->treeViewKitList->setModel(kitModel);
    ui->treeViewKitList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->treeViewKitList->header()->setStretchLastSection(true);
    // Both import boxes start checked, so an import takes preset and user kits alike until the
    // user clears one.
    ui->checkBox_PersetKit->setChecked(true);
    ui->checkBox_UserKit->setChecked(true);

    connect(ui->btKitAdd, &QPushButton::clicked, this, &KitListPanel::on_btKitAdd_clicked);
    connect(ui->btKitRemove, &QPushButton::clicked, this, &KitListPanel::on_btKitRemove_clicked);
    connect(ui->btKitUp, &QPushButton::clicked, this, &KitListPanel::on_btKitUp_clicked);
    connect(ui->btKitDown, &QPushButton::clicked, this, &KitListPanel::on_btKitDown_clicked);
    connect(ui->btKitImport, &QPushButton::clicked, this, &KitListPanel::on_btKitImport_clicked);
    connect(ui->treeViewKitList, &QTreeView::clicked, this, &KitListPanel::on_treeViewKitList_clicked);
    // Without a mouse: Enter on a row puts that kit on the board, as a click does.
    ui->treeViewKitList->installEventFilter(this);

    connect(kitModel, &KitListModel::renameRefused, this, [this](kitnaming::Problem problem) {
        prompter->information(kitnaming::title(problem), kitnaming::message(problem), Prompter::Ok);
    });
    // The tree shows every kit, with the kit on the board as its current row.
    connect(kitModel, &QAbstractItemModel::modelReset, this, &KitListPanel::showCurrentKit);
    connect(&ws, &Workspace::currentKitChanged, this, &KitListPanel::showCurrentKit);
    // Called once here so the tree is expanded and the board's kit is selected before any reset or
    // kit change arrives.
    showCurrentKit();
}

void KitListPanel::showCurrentKit()
{
    ui->treeViewKitList->setItemsExpandable(true);
    // Expanded again on every call, because a model reset drops the tree view's expanded state.
    ui->treeViewKitList->expandAll();
    const QModelIndex row = kitModel->kitIndex(ws.curKit());
    // An invalid row (no kit on the board, or its group not shown) leaves the selection alone. The
    // current index is set only when it differs, so a repeated call does not signal again.
    if (row.isValid() && ui->treeViewKitList->currentIndex() != row)
        ui->treeViewKitList->setCurrentIndex(row);
}

void KitListPanel::on_btKitAdd_clicked()
{
    const Workspace::Edit edit(ws, tr("Add kit"));
    // The limit is checked before the name dialog opens, so a full list never asks for a name.
    if (ws.userKits().size() >= ws.maxUserKits()) {
        prompter->warning(tr("Warning"),
                          tr("The number of drum kits has reached its maximum. If you want to "
                             "generate new drum kit, please delete some user drum kits!"),
                          Prompter::Yes);
        return;
    }
    // A refused name is said with what is wrong in it, and offered again for
    // correction; Cancel adds nothing and says nothing.
    QString typed;
    // The loop ends only on an accepted name or on Cancel. Each refused answer is put back into
    // the dialog as its starting text.
    for (;;) {
        bool ok = false;
        const QString answer = prompter->getText(kitnaming::newKitDialogTitle(),
                                                 kitnaming::newKitDialogLabel(), typed, &ok);
        if (!ok)
            return;
        // Stored before the check, so after a refusal followed by Cancel, typedKitName() returns
        // the refused text.
        newKitName = answer;
        const kitnaming::Problem problem = kitnaming::checkNewKitName(newKitName);
        if (problem == kitnaming::Problem::None)
            break;
        const QString why = kitnaming::explain(newKitName, problem);
        prompter->information(kitnaming::title(problem),
                              kitnaming::message(problem) + (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why),
                              Prompter::Ok);
        typed = newKitName;
    }
    ws.addNewKit(newKitName);
}

void KitListPanel::on_treeViewKitList_clicked(const QModelIndex &index)
{
    // Group rows, whose parent is invalid, and an empty click do nothing. Rows past 127 are
    // ignored too; 127 is the largest index the 7-bit byte form of KitSelector holds.
    if (!index.isValid() || !index.parent().isValid() || index.row() > 127)
        return;
    ws.selectKit(kitModel->kitOf(index));
}

bool KitListPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->treeViewKitList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndex row = ui->treeViewKitList->currentIndex();
        // Taken here: the window would send an Enter it is given to the search.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && row.isValid() && row.parent().isValid()) {
            // Only Enter on a kit row is handled here, and it is consumed by returning true. Other
            // keys, and Enter on a group row, go on to the default filter.
            on_treeViewKitList_clicked(row);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void KitListPanel::dispKitinList(bool isUser, unsigned char index)
{
    // showCurrentKit is also called directly. It changes the selection only when the row differs,
    // so any extra call from currentKitChanged does no harm.
    ws.selectKit(index == kitlist::kNoKit ? KitSelector::none() : KitSelector::of(isUser, index));
    showCurrentKit();
}

void KitListPanel::on_btKitRemove_clicked()
{
    const Workspace::Edit edit(ws, tr("Remove kit"));
    const QModelIndex current = ui->treeViewKitList->currentIndex();
    // The question names what goes: the kit, or the whole group.
    QString question;
    if (!current.parent().isValid()) {
        // The group name lives in column 0, and the current index may be in another column. With
        // nothing selected (an invalid current), the user group is named.
        const QModelIndex group = current.isValid() ? current.sibling(current.row(), 0) : kitModel->groupIndex(true);
        question = tr("Delete every kit of \"%1\"?").arg(group.data().toString());
    } else {
        const soundKit *kit = ws.kitAt(kitModel->kitOf(current));
        // Falls back to the row's text when the workspace has no kit for the selector.
        question = tr("Delete kit \"%1\"?").arg(kit ? kit->name : current.data().toString());
    }
    // The question is asked in every case, before the checks below. So a preset kit is asked about
    // first and is then refused with the warning.
    const int answer = prompter->warning(tr("Delete"), question, Prompter::Yes | Prompter::No);

    if (!current.parent().isValid()) {
        if (answer != Prompter::Yes)
            return;
        // Remove the group that is really cleared: the selected group row, or
        // the user group when no row is selected.
        const QModelIndex group = current.isValid() ? current.sibling(current.row(), 0)
                                                    : kitModel->groupIndex(true);
        if (group.isValid())
            ws.removeKitGroup(!KitListModel::isUserGroup(group));
        return;
    }
    // Delete, up and down treat an empty board like a user kit on it: the
    // row selected in the list decides what they touch.
    if (!ws.curKit().isPreset()) {
        if (ws.userKits().isEmpty() || answer != Prompter::Yes)
            return;
        if (!KitListModel::isUserGroup(current.parent()) || current.row() >= ws.userKits().size())
            return;
        ws.removeUserKit(current.row());
        return;
    }
    prompter->warning(tr("Warning"), tr("Only the user drum kit can be deleted!"), Prompter::Yes);
}

void KitListPanel::moveCurrentUserKit(int step)
{
    const Workspace::Edit edit(ws, tr("Move kit"));
    const QModelIndex current = ui->treeViewKitList->currentIndex();
    // Only a row under the user group is moved. The step's bounds are left to moveUserKit.
    if (!KitListModel::isUserGroup(current.parent()))
        return;
    ws.moveUserKit(current.row(), step);
}

void KitListPanel::on_btKitUp_clicked()
{
    // A group row or an empty selection makes Up do nothing, without a warning.
    if (!ui->treeViewKitList->currentIndex().parent().isValid())
        return;
    if (!ws.curKit().isPreset()) {
        moveCurrentUserKit(-1);
        return;
    }
    prompter->warning(tr("Warning"), tr("Only the user drum kit can be moved!"), Prompter::Yes);
}

void KitListPanel::on_btKitDown_clicked()
{
    // Same rule as Up: a group row or an empty selection does nothing, and the board's kit decides
    // between moving and warning.
    if (!ui->treeViewKitList->currentIndex().parent().isValid())
        return;
    if (!ws.curKit().isPreset()) {
        moveCurrentUserKit(+1);
        return;
    }
    prompter->warning(
        tr("Warning"),
        tr("Only the user drum kit can be moved, please select from the user drum kits!"),
        Prompter::Yes);
}

void KitListPanel::on_btKitImport_clicked()
{
    // Only the first chosen path is used. value(0) gives an empty path when the dialog returned
    // none, which leads to the warning below.
    const QString path = prompter->getOpenFileNames(tr("Select file to import"),
                                                    dialogfolders::lastFolder(dialogfolders::kImport, dialogfolders::firstFolder(false)),
                                                    tr("Percussion Pad Data Files(*.prcd)"))
                             .value(0);
    if (path.isEmpty()) {
        prompter->warning(tr("Warning"), tr("Choose no file!"), Prompter::Yes);
        return;
    }
    // The folder is remembered before the import, so the next dialog starts there even if this
    // import is refused.
    dialogfolders::remember(dialogfolders::kImport, path);
    importDataFile(path);
}

void KitListPanel::importDataFile(const QString &chosenPath)
{
    // The path is made native before confirmImport. Its check for an earlier load compares the
    // path as a string with each loaded file's name.
    importKitFile(QDir::toNativeSeparators(chosenPath), ui->checkBox_PersetKit->isChecked(),
                  ui->checkBox_UserKit->isChecked());
}

bool KitListPanel::importKitFile(const QString &path, bool takePresetKits, bool takeUserKits)
{
    const Workspace::Edit edit(ws, tr("Import"));
    // False both when the user declines a question in confirmImport and when the workspace refuses
    // the file.
    if (!confirmImport(path))
        return false;
    return ws.importDataFile(path, takePresetKits, takeUserKits, prompter);
}

bool KitListPanel::confirmImport(const QString &path)
{
    // Without a prompter nothing can be asked, so every import goes ahead, damaged or already
    // loaded.
    if (!prompter)
        return true;
    // A checksum mismatch stops the import unless the answer is Yes.
    if (!checksumMatches(path)
        && prompter->question(tr("Import"), tr("The file's checksum is wrong: it may be damaged. Import anyway?"),
                              Prompter::Yes | Prompter::No)
               != Prompter::Yes)
        return false;
    bool loaded = false;
    // A file counts as loaded only when its recorded name equals this path exactly.
    for (const READ_PRCD_FILE &f : ws.prcdFileList())
        loaded = loaded || f.fileName == path;
    if (!loaded)
        return true;
    const int answer = prompter->question(
        tr("Import"),
        tr("%1 is already loaded.\nYes: Replace its kits\nNo: Add again\nCancel: import nothing").arg(path),
        Prompter::Yes | Prompter::No | Prompter::Cancel);
    // Yes takes out the earlier import first and then imports. No imports the file again beside
    // the old one. Cancel, or any other answer, imports nothing.
    if (answer == Prompter::Yes) {
        removeImportOf(path);
        return true;
    }
    return answer == Prompter::No;
}

void KitListPanel::removeImportOf(const QString &path)
{
    // The user kits of the file as an import makes them; a kit changed
    // since is the user's work and stays.
    auto pads = std::make_unique<padTableType[]>(1);
    const std::unique_ptr<READ_PRCD_FILE> record =
        content::readDataFileForImport(path, QString(), &pads[0], nullptr);
    if (record) {
        const percussionpadfile &file = record->content;
        QVector<soundKit> imported;
        for (int j = 0; j < file.userKitCount; ++j) {
            soundKit kit;
            // A user selector j maps to the file's kit record at the preset count plus j.
            kitsetting::readKitSetting(&kit, file, KitSelector::user(j));
            imported.append(kit);
        }
        // The scan runs from the last row down, so removing a row does not shift the rows still to
        // be checked. Each row is removed at most once, because of the break.
        for (int row = ws.userKits().size() - 1; row >= 0; --row) {
            for (const soundKit &kit : imported) {
                if (sameKit(ws.userKits().at(row), kit)) {
                    ws.removeUserKit(row);
                    break;
                }
            }
        }
    }
    // Both the sound and the MIDI records of the path are forgotten, even when the file could not
    // be read again.
    for (bool midi : {false, true})
        ws.forgetDataFile(midi, path);
}

void KitListPanel::importDroppedDataFiles(const QStringList &files)
{
    // One Edit spans all dropped files, and each file's import also opens its own Edit inside it.
    const Workspace::Edit edit(ws, tr("Import"));
    for (const QString &f : files)
        importDataFile(f);
}
