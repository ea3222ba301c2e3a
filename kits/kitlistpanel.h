// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KITLISTPANEL_H
#define KITLISTPANEL_H

// The kit list: its tree (a view of the workspace's kits), New and Delete,
// Up and Down, and the import of data files with its two boxes.

#include "app/workspace.h"
#include "kits/kitlistmodel.h"

#include <QObject>

class Prompter;
class QWidget;

namespace Ui {
class MainWindow;
}

class KitListPanel : public QObject
{
    Q_OBJECT

public:
    KitListPanel(Ui::MainWindow *ui, Workspace &ws, QWidget *window);

    void setPrompter(Prompter *p) { prompter = p; }
    KitListModel *model() const { return kitModel; }
    // The name typed for the last kit added.
    QString typedKitName() const { return newKitName; }

    // Shows a kit on the board and selects its row.
    void dispKitinList(bool isUser, unsigned char index);
    // Imports a data file as the Import button does with the two boxes
    // given; false (after the message) when the file was refused.
    bool importKitFile(const QString &path, bool takePresetKits, bool takeUserKits);
    // The import of the Import button, for a chosen path.
    void importDataFile(const QString &path);
    // Data files dropped on the window: imported one after another.
    void importDroppedDataFiles(const QStringList &files);

public slots:
    void on_btKitAdd_clicked();
    void on_btKitRemove_clicked();
    void on_btKitUp_clicked();
    void on_btKitDown_clicked();
    void on_btKitImport_clicked();
    void on_treeViewKitList_clicked(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveCurrentUserKit(int step);
    // Before an import: a damaged file and a file already loaded are asked
    // about. False when the user chose not to import.
    bool confirmImport(const QString &path);
    // The kits and library groups an earlier import of `path` brought.
    void removeImportOf(const QString &path);
    void showCurrentKit();

    Ui::MainWindow *ui;
    Workspace &ws;
    Prompter *prompter = nullptr;
    KitListModel *kitModel = nullptr;
    QString newKitName;
};

#endif // KITLISTPANEL_H
