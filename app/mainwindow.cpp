#include "app/mainwindow.h"
#include "app/qtprompter.h"
#include "ui_mainwindow.h"

#include <QKeyEvent>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui::MainWindow),
      padFileStorage(new percussionpadfile),
      padFile(*padFileStorage),
      kitTable(new kitRecord[prcd::kMaxKits]),
      padTable(new padTableType[1]),
      ownPrompter(new QtPrompter(this))
{
    prompter = ownPrompter.get();
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Padsmith V0.30"));
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::initPadWidgetPoint() {}
void MainWindow::initDisplay() {}

void MainWindow::getWaveHead(char *buffer, WAVE_PARA para, unsigned int dataSize)
{
    wavehead::getWaveHead(buffer, para, dataSize);
}
void MainWindow::write16bit(char *dest, unsigned short value) { wavehead::write16bit(dest, value); }
void MainWindow::write32bit(char *dest, unsigned int value) { wavehead::write32bit(dest, value); }
void MainWindow::writeFlag(char *dest, const QString &text) { wavehead::writeFlag(dest, text); }

void MainWindow::keyPressEvent(QKeyEvent *e)
{
    QMainWindow::keyPressEvent(e);
}
