#include "kits/kitlistpanel.h"

#include "app/dialogfolders.h"
#include "app/prompter.h"
#include "app/windowtext.h"
#include "kits/kitlist.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QHeaderView>

using windowtext::tr;

KitListPanel::KitListPanel(Ui::MainWindow *form, Workspace &workspace, QWidget *window)
    : QObject(window), ui(form), ws(workspace)
{
    kitModel = new KitListModel(ws, this);
    ui->treeViewKitList->setModel(kitModel);
    ui->treeViewKitList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->treeViewKitList->header()->setStretchLastSection(true);
    ui->checkBox_PersetKit->setChecked(true);
    ui->checkBox_UserKit->setChecked(true);

    connect(ui->btKitAdd, &QPushButton::clicked, this, &KitListPanel::on_btKitAdd_clicked);
    connect(ui->btKitRemove, &QPushButton::clicked, this, &KitListPanel::on_btKitRemove_clicked);
    connect(ui->btKitUp, &QPushButton::clicked, this, &KitListPanel::on_btKitUp_clicked);
    connect(ui->btKitDown, &QPushButton::clicked, this, &KitListPanel::on_btKitDown_clicked);
    connect(ui->btKitImport, &QPushButton::clicked, this, &KitListPanel::on_btKitImport_clicked);
    connect(ui->treeViewKitList, &QTreeView::clicked, this, &KitListPanel::on_treeViewKitList_clicked);

    connect(kitModel, &KitListModel::renameRefused, this, [this](kitnaming::Problem problem) {
        prompter->information(kitnaming::title(problem), kitnaming::message(problem), Prompter::Ok);
    });
    // The tree shows every kit, with the kit on the board as its current row.
    connect(kitModel, &QAbstractItemModel::modelReset, this, &KitListPanel::showCurrentKit);
    connect(&ws, &Workspace::currentKitChanged, this, &KitListPanel::showCurrentKit);
    showCurrentKit();
}

void KitListPanel::showCurrentKit()
{
    ui->treeViewKitList->setItemsExpandable(true);
    ui->treeViewKitList->expandAll();
    const QModelIndex row = kitModel->kitIndex(ws.curKit());
    if (row.isValid() && ui->treeViewKitList->currentIndex() != row)
        ui->treeViewKitList->setCurrentIndex(row);
}

void KitListPanel::on_btKitAdd_clicked()
{
    const Workspace::Edit edit(ws, tr("Add kit"));
    if (ws.userKits().size() >= ws.maxUserKits()) {
        prompter->warning(tr("Warning"),
                          tr("The number of drum kits has reached its maximum. If you want to "
                             "generate new drum kit, please delete some user drum kits!"),
                          Prompter::Yes);
        return;
    }
    // The OK flag is not consulted: Cancel gives an empty name, which is refused.
    bool ok = false;
    newKitName = prompter->getText(kitnaming::newKitDialogTitle(), kitnaming::newKitDialogLabel(),
                                   QString(), &ok);
    const kitnaming::Problem problem = kitnaming::checkNewKitName(newKitName);
    if (problem != kitnaming::Problem::None) {
        prompter->information(kitnaming::title(problem), kitnaming::message(problem), Prompter::Ok);
        return;
    }
    ws.addNewKit(newKitName);
}

void KitListPanel::on_treeViewKitList_clicked(const QModelIndex &index)
{
    if (!index.isValid() || !index.parent().isValid() || index.row() > 127)
        return;
    ws.selectKit(kitModel->kitOf(index));
}

void KitListPanel::dispKitinList(bool isUser, unsigned char index)
{
    ws.selectKit(index == kitlist::kNoKit ? KitSelector::none() : KitSelector::of(isUser, index));
    showCurrentKit();
}

void KitListPanel::on_btKitRemove_clicked()
{
    const Workspace::Edit edit(ws, tr("Remove kit"));
    const QModelIndex current = ui->treeViewKitList->currentIndex();
    const int answer =
        prompter->warning(tr("Delete"), tr("Are you sure to Delete?"), Prompter::Yes | Prompter::No);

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
    if (!KitListModel::isUserGroup(current.parent()))
        return;
    ws.moveUserKit(current.row(), step);
}

void KitListPanel::on_btKitUp_clicked()
{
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
    const QString path = prompter->getOpenFileNames(tr("Select file to import"),
                                                    dialogfolders::lastFolder(dialogfolders::kImport, QString()),
                                                    tr("Percussion Pad Data Files(*.prcd)"))
                             .value(0);
    if (path.isEmpty()) {
        prompter->warning(tr("Warning"), tr("Choose no file!"), Prompter::Yes);
        return;
    }
    dialogfolders::remember(dialogfolders::kImport, path);
    importDataFile(path);
}

void KitListPanel::importDataFile(const QString &chosenPath)
{
    importKitFile(QDir::toNativeSeparators(chosenPath), ui->checkBox_PersetKit->isChecked(),
                  ui->checkBox_UserKit->isChecked());
}

bool KitListPanel::importKitFile(const QString &path, bool takePresetKits, bool takeUserKits)
{
    const Workspace::Edit edit(ws, tr("Import"));
    return ws.importDataFile(path, takePresetKits, takeUserKits, prompter);
}

void KitListPanel::importDroppedDataFiles(const QStringList &files)
{
    const Workspace::Edit edit(ws, tr("Import"));
    for (const QString &f : files)
        importDataFile(f);
}
