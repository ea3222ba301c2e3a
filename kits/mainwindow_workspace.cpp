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

// Returns true only when the file was read and its kits shown; a missing file and a damaged one
// both return false, the damaged one after being handed to keepDamagedFileAside.
bool MainWindow::restoreWorkspace()
{
    workspacefile::Workspace saved;
    switch (workspacefile::read(workspaceFile, saved)) {
    case workspacefile::Read::Missing:
        return false;
    case workspacefile::Read::Damaged:
        keepDamagedFileAside(workspaceFile);
        return false;
    case workspacefile::Read::Read:
        break;
    }
    // Only these two values are copied here; the kit lists and user marks reach ws through
    // showRestoredKits.
    ws->presetKitFile = saved.presetKitFile;
    ws->maxUserKits = saved.maxUserKits;
    showRestoredKits(saved.presetKits, saved.userKits, saved.userMarks, saved.userGroup, saved.currentKit);
    return true;
}

void MainWindow::showRestoredKits(const QVector<soundKit> &presets, const QVector<soundKit> &users,
                                  const QVector<QString> &userMarks, bool userGroup, KitSelector current)
{
    // Everything is emptied first, so a restore replaces what was shown instead of adding to it.
    ws->presetKits.clear();
    ws->userKits.clear();
    ws->userMarks.clear();
    ws->userGroup = userGroup;
    kitItemModel->removeRows(0, kitItemModel->rowCount());

    // The preset group appears only when there are presets; its rows are numbered from 1 and each
    // gets the mark "*".
    if (!presets.isEmpty()) {
        QStandardItem *group = newKitGroup(kitlist::presetGroupKey());
        for (int i = 0; i < presets.size(); ++i)
            group->appendRow(kitRow(i + 1, presets.at(i).name, QStringLiteral("*"), false));
        kitItemModel->appendRow(group);
        ws->presetKits = presets;
    }
    // The user group appears whenever userGroup is set, even with no user kits in it.
    if (userGroup) {
        QStandardItem *group = newKitGroup(kitlist::userGroupKey());
        ws->userKits = users;
        ws->userMarks = userMarks;
        // One mark per user kit: extra marks are dropped and missing ones are empty, as
        // userMarks.value(i) also gives for rows past the end.
        ws->userMarks.resize(users.size());
        for (int i = 0; i < users.size(); ++i)
            group->appendRow(kitRow(i + 1, users.at(i).name, userMarks.value(i), true));
        kitItemModel->appendRow(group);
    }
    ui->treeViewKitList->setItemsExpandable(true);
    ui->treeViewKitList->expandAll();

    // The kit that was on the board, or the first there is.
    if (kitlist::selectedKit(ws->presetKits, ws->userKits, current))
        dispKitinList(current.isUser(), quint8(current.index()));
    else if (!ws->userKits.isEmpty())
        dispKitinList(true, 0);
    else if (!ws->presetKits.isEmpty())
        dispKitinList(false, 0);
    else
        dispKitinList(true, kitlist::kNoKit);
}

// Returns false without writing when the file is in untouchableFiles; a failed write is logged and
// also returns false.
bool MainWindow::saveWorkspace()
{
    if (untouchableFiles.contains(workspaceFile))
        return false;
    if (workspacefile::write(workspaceFile, ws->state().kitList()))
        return true;
    qWarning("Could not write the workspace file %s", qPrintable(workspaceFile));
    return false;
}
