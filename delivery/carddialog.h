// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CARDDIALOG_H
#define CARDDIALOG_H

// "Write to card…": the removable volumes with their free space and the size
// of the file to write, the folder chosen on each card (remembered), a plain
// folder instead, the backups of what was on the cards with "Restore previous
// card content", the safe write on a worker thread, its result line, Eject.
// The volumes, the card's file operations and the messages come through
// seams, so a test stands a folder in for the card.

#include "app/prompter.h"
#include "delivery/cardwriter.h"
#include "delivery/volumes.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSettings;
class QThread;

class CardDialog : public QDialog
{
    Q_OBJECT

public:
    // source lists the volumes, io (null: the real card) does the card's file
    // operations; backups go to the data directory's card-backups/ and the
    // folder chosen per card is kept in settings. None is owned.
    CardDialog(Prompter *prompter, volumes::VolumeSource *source, cardwriter::CardIo *io,
               const QString &dataDir, QSettings *settings, QWidget *parent = nullptr);
    ~CardDialog() override;

    // Where the folder chosen per card and the last data file are kept (not owned).
    void setSettings(QSettings *store);
    // The data file to write (a generated .prcd).
    void setDataFile(const QString &path);
    QString dataFile() const { return file; }
    // The volume chosen in the list, and the folder on it the file goes to.
    const volumes::Volume *chosenVolume() const;
    QString cardFolder() const;
    bool busy() const { return worker != nullptr; }
    cardwriter::Result lastResult() const { return last; }

    QListWidget *volumeList() const { return volumesView; }
    QListWidget *backupList() const { return backupsView; }
    QLabel *resultLine() const { return result; }
    QPushButton *writeButton() const { return btWrite; }
    QPushButton *restoreButton() const { return btRestore; }
    QPushButton *ejectButton() const { return btEject; }

public slots:
    void refresh();
    void chooseDataFile();
    void useFolder();
    void chooseCardFolder();
    void write();
    void restoreBackup();
    void ejectCard();

private:
    void updateButtons();
    void showVolumeLine();
    void run(std::function<cardwriter::Result()> work);
    void finished();

    Prompter *prompter;
    volumes::VolumeSource *source;
    cardwriter::CardIo *io;
    QString dataDir;
    QSettings *settings;
    QString file;
    qint64 fileSize = 0;
    QVector<volumes::Volume> shown;
    QStringList plainFolders;
    QVector<cardwriter::Backup> backups;
    cardwriter::Result last;
    cardwriter::Result pendingResult;
    QThread *worker = nullptr;

    QLabel *fileLine;
    QListWidget *volumesView;
    QLabel *volumeLine;
    QLabel *folderLine;
    QListWidget *backupsView;
    QProgressBar *progress;
    QLabel *result;
    QPushButton *btFile;
    QPushButton *btPlain;
    QPushButton *btFolder;
    QPushButton *btRefresh;
    QPushButton *btWrite;
    QPushButton *btRestore;
    QPushButton *btEject;
};

#endif // CARDDIALOG_H
