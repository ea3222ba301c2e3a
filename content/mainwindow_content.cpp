// Placeholder bodies until generation, import and export land.
#include "app/mainwindow.h"

void MainWindow::setFileChunk() {}
QStringList MainWindow::getPrcdFileList() { return {}; }
bool MainWindow::findPrcdFile(QString path, QStringList list) { return list.contains(path); }
bool MainWindow::getUserSoundList(QString, ProgressSink *) { return false; }
bool MainWindow::getUserMidiList() { return false; }
unsigned int MainWindow::getRawFile(QString, QString, unsigned char) { return 0; }
unsigned int MainWindow::getDataFromPrcd(percussionpadfile, unsigned char, unsigned short, QString) { return 0; }
void MainWindow::on_btKitImport_clicked() {}
void MainWindow::on_btKitCreate_clicked() {}
void MainWindow::exportSound() {}
void MainWindow::exportMidi() {}
