// Placeholder bodies until the library lands.
#include "app/mainwindow.h"

void MainWindow::addFileToGroupList(unsigned char, strSoundOrMidiGroup *, QStandardItemModel *, unsigned char) {}
QString MainWindow::getNameFromFile(QString path) { return path; }
int MainWindow::getGroupIndexFromModel(QString, QStandardItemModel *) { return 0; }
bool MainWindow::findItemFromModel(QString, QStandardItemModel *, unsigned char) { return false; }
void MainWindow::updateSoundGroupList(QStandardItemModel *, QVector<soundfilexml::strSoundGroup> &) {}
void MainWindow::importSoundList(QVector<soundfilexml::strSoundGroup> &, QStandardItemModel *, QString) {}
void MainWindow::soundListToItemModel(QVector<soundfilexml::strSoundGroup>, QStandardItemModel *) {}
void MainWindow::saveSoundList(QString, QStandardItemModel *) {}
void MainWindow::initSoundPlay() {}
void MainWindow::searchSoundPlay() {}
void MainWindow::on_btSoundAdd_clicked() {}
void MainWindow::on_btMidiAdd_clicked() {}
void MainWindow::on_btMidiRemove_clicked() {}
void MainWindow::on_btSoundRemove_clicked() {}
void MainWindow::on_btSoundImport_clicked() {}
void MainWindow::on_btMidiImport_clicked() {}
void MainWindow::on_treeViewSoundList_pressed(const QModelIndex &) {}
void MainWindow::soundListItemModelChanged(QStandardItem *) {}
void MainWindow::midiListItemModelChanged(QStandardItem *) {}
void MainWindow::on_btPlay_clicked() {}
void MainWindow::on_btStop_clicked() {}
void MainWindow::updatePosition(qint64) {}
void MainWindow::stateChanged(QMediaPlayer::State) {}
void MainWindow::mediaStatusChanged(QMediaPlayer::MediaStatus) {}
void MainWindow::showError(QMediaPlayer::Error) {}
void MainWindow::getduration() {}
void MainWindow::on_horizontalSliderPlay_sliderMoved(int) {}
void MainWindow::on_treeViewMidiList_pressed(const QModelIndex &) {}
void MainWindow::on_btYinSe_clicked() {}
void MainWindow::on_btMidi_clicked() {}
void MainWindow::on_btYinSe_2_clicked() {}
void MainWindow::on_btMidi_2_clicked() {}
void MainWindow::on_btFindPrevious_clicked() {}
void MainWindow::on_btFindNext_clicked() {}
void MainWindow::GetSoundNode() {}
void MainWindow::GetMidiNode() {}
