// Placeholder bodies until the kit editor lands.
#include "app/mainwindow.h"

void MainWindow::addNewKit(QString) {}
bool MainWindow::checkDisplayName(QString) { return false; }
QString MainWindow::getDisplayName(QString, QStandardItemModel *, QString, unsigned char) { return QString(); }
void MainWindow::dispKitinList(bool, unsigned char) {}
void MainWindow::soundKitInit(soundKit *kit) { ::soundKitInit(kit); }
void MainWindow::addKitToKitList(percussionpadfile *, QStandardItemModel *, unsigned char) {}
void MainWindow::getKitSetting(soundKit *, const percussionpadfile &, int) {}
QString MainWindow::charArray2String(const unsigned char *bytes, unsigned int n) { return percussionpadfile::charArray2String(bytes, n); }
void MainWindow::initPadDisplayStyle() {}
void MainWindow::dispPad(soundKit *, unsigned char) {}
void MainWindow::dispPadList(QVector<soundKit>, unsigned char) {}
bool MainWindow::replaceNameToPadSetting(unsigned char, QString, QString) { return false; }
void MainWindow::on_treeViewKitList_clicked(const QModelIndex &) {}
void MainWindow::on_btKitAdd_clicked() {}
void MainWindow::on_btKitRemove_clicked() {}
void MainWindow::on_btKitUp_clicked() {}
void MainWindow::on_btKitDown_clicked() {}
void MainWindow::kitListItemModelChanged(QStandardItem *) {}
void MainWindow::on_btKitConfigClear_clicked() {}
bool MainWindow::eventFilter(QObject *watched, QEvent *event) { return QMainWindow::eventFilter(watched, event); }
