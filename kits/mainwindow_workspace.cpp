// The kit list kept between runs: collected from the window into the
// workspace file after every change, and shown again at start-up.

#include "app/mainwindow.h"
#include "kits/kitlistrows.h"
#include "kits/kitlist.h"
#include "kits/workspacefile.h"
#include "ui_mainwindow.h"

#include <QStandardItem>
#include <QStandardItemModel>

using kitlistrows::kitRow;

bool MainWindow::restoreWorkspace()
{
    workspacefile::Workspace ws;
    switch (workspacefile::read(workspaceFile, ws)) {
    case workspacefile::Read::Missing:
        return false;
    case workspacefile::Read::Damaged:
        keepDamagedFileAside(workspaceFile);
        return false;
    case workspacefile::Read::Read:
        break;
    }
    presetKitFile = ws.presetKitFile;
    maxUserKits = ws.maxUserKits;
    showRestoredKits(ws.presetKits, ws.userKits, ws.userMarks, ws.userGroup, ws.currentKit);
    return true;
}

void MainWindow::showRestoredKits(const QVector<soundKit> &presets, const QVector<soundKit> &users,
                                  const QVector<QString> &userMarks, bool userGroup, KitSelector current)
{
    presetKits.clear();
    userKits.clear();
    kitItemModel->removeRows(0, kitItemModel->rowCount());

    if (!presets.isEmpty()) {
        QStandardItem *group = newKitGroup(kitlist::presetGroupKey());
        for (int i = 0; i < presets.size(); ++i)
            group->appendRow(kitRow(i + 1, presets.at(i).name, QStringLiteral("*"), false));
        kitItemModel->appendRow(group);
        presetKits = presets;
    }
    if (userGroup) {
        QStandardItem *group = newKitGroup(kitlist::userGroupKey());
        userKits = users;
        for (int i = 0; i < users.size(); ++i)
            group->appendRow(kitRow(i + 1, users.at(i).name, userMarks.value(i), true));
        kitItemModel->appendRow(group);
    }
    ui->treeViewKitList->setItemsExpandable(true);
    ui->treeViewKitList->expandAll();

    // The kit that was on the board, or the first there is.
    if (kitlist::selectedKit(presetKits, userKits, current))
        dispKitinList(current.isUser(), quint8(current.index()));
    else if (!userKits.isEmpty())
        dispKitinList(true, 0);
    else if (!presetKits.isEmpty())
        dispKitinList(false, 0);
    else
        dispKitinList(true, kitlist::kNoKit);
}

bool MainWindow::saveWorkspace()
{
    if (untouchableFiles.contains(workspaceFile))
        return false;
    workspacefile::Workspace ws;
    ws.presetKits = presetKits;
    ws.userKits = userKits;
    ws.presetKitFile = presetKitFile;
    ws.maxUserKits = maxUserKits;
    ws.currentKit = curKit;
    QStandardItem *group = kitlistrows::findGroup(kitItemModel, kitlist::userGroupKey());
    ws.userGroup = group != nullptr || !userKits.isEmpty();
    for (int i = 0; i < userKits.size(); ++i) {
        const QStandardItem *mark = group ? group->child(i, 2) : nullptr;
        ws.userMarks.append(mark ? mark->text() : QString());
    }
    if (workspacefile::write(workspaceFile, ws))
        return true;
    qWarning("Could not write the workspace file %s", qPrintable(workspaceFile));
    return false;
}
