// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/carddialog.h"

#include "app/windowtext.h"
#include "delivery/cardchoice.h"
#include "delivery/eject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QVBoxLayout>

using windowtext::tr;

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Compares cleaned absolute paths and adds a slash before the prefix test, so the root
// "/media/card" does not contain "/media/card2". A root such as "/" already ends in a slash and is
// used as it is.
bool insideOf(const QString &path, const QString &root)
{
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString r = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    return p == r || p.startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/'));
}

} // namespace

// Builds every widget before connecting them. The final setDataFile runs refresh, which fills both
// lists and sets the button states, so it must come after all the widgets exist.
CardDialog::CardDialog(Prompter *p, volumes::VolumeSource *volumeSource, cardwriter::CardIo *cardIo,
                       const QString &directory, QSettings *store, QWidget *parent)
    : QDialog(parent), prompter(p), source(volumeSource), io(cardIo), dataDir(directory), settings(store)
{
    setWindowTitle(tr("Write to card"));
    auto *layout = new QVBoxLayout(this);

    auto *fileRow = new QHBoxLayout;
    fileLine = new QLabel(this);
    fileLine->setWordWrap(true);
    btFile = new QPushButton(tr("Choose data file…"), this);
    fileRow->addWidget(fileLine, 1);
    fileRow->addWidget(btFile);
    layout->addLayout(fileRow);

    layout->addWidget(new QLabel(tr("Cards and sticks:"), this));
    volumesView = new QListWidget(this);
    layout->addWidget(volumesView);
    volumeLine = new QLabel(this);
    volumeLine->setWordWrap(true);
    layout->addWidget(volumeLine);
    auto *volumeRow = new QHBoxLayout;
    folderLine = new QLabel(this);
    folderLine->setWordWrap(true);
    btFolder = new QPushButton(tr("Folder on the card…"), this);
    btPlain = new QPushButton(tr("Use a folder…"), this);
    btRefresh = new QPushButton(tr("Refresh"), this);
    volumeRow->addWidget(folderLine, 1);
    volumeRow->addWidget(btFolder);
    volumeRow->addWidget(btPlain);
    volumeRow->addWidget(btRefresh);
    layout->addLayout(volumeRow);

    layout->addWidget(new QLabel(tr("Backups of the cards' previous files:"), this));
    backupsView = new QListWidget(this);
    layout->addWidget(backupsView);

    progress = new QProgressBar(this);
    // A range of 0 to 0 shows a busy bar, because the write reports no steps.
    progress->setRange(0, 0);
    progress->setVisible(false);
    layout->addWidget(progress);
    result = new QLabel(this);
    result->setWordWrap(true);
    layout->addWidget(result);

    auto *buttons = new QHBoxLayout;
    btWrite = new QPushButton(tr("Write"), this);
    btRestore = new QPushButton(tr("Restore previous card content"), this);
    btEject = new QPushButton(tr("Eject"), this);
    auto *btClose = new QPushButton(tr("Close"), this);
    buttons->addWidget(btWrite);
    buttons->addWidget(btRestore);
    buttons->addWidget(btEject);
    buttons->addStretch(1);
    buttons->addWidget(btClose);
    layout->addLayout(buttons);

    connect(btFile, &QPushButton::clicked, this, &CardDialog::chooseDataFile);
    connect(btPlain, &QPushButton::clicked, this, &CardDialog::useFolder);
    connect(btFolder, &QPushButton::clicked, this, &CardDialog::chooseCardFolder);
    connect(btRefresh, &QPushButton::clicked, this, &CardDialog::refresh);
    connect(btWrite, &QPushButton::clicked, this, &CardDialog::write);
    connect(btRestore, &QPushButton::clicked, this, &CardDialog::restoreBackup);
    connect(btEject, &QPushButton::clicked, this, &CardDialog::ejectCard);
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(volumesView, &QListWidget::currentRowChanged, this, [this] {
        showVolumeLine();
        updateButtons();
    });
    connect(backupsView, &QListWidget::currentRowChanged, this, &CardDialog::updateButtons);

    setDataFile(QString());
    resize(620, 520);
}

// The worker's lambda writes into pendingResult on this dialog, so the thread must have ended
// before the dialog is freed.
CardDialog::~CardDialog()
{
    // The write is not interrupted: a card left half written is what this
    // dialog exists to prevent.
    if (worker) {
        worker->wait();
        delete worker;
    }
}

// A remembered data file is restored only when none is chosen yet and it still exists as a regular
// file. Either branch ends in a refresh.
void CardDialog::setSettings(QSettings *store)
{
    settings = store;
    const QString remembered = settings ? settings->value(QStringLiteral("card/dataFile")).toString() : QString();
    if (file.isEmpty() && !remembered.isEmpty() && QFileInfo(remembered).isFile())
        setDataFile(remembered);
    else
        refresh();
}

void CardDialog::setDataFile(const QString &path)
{
    file = path;
    const QFileInfo info(path);
    // With no file, fileSize is 0, and describe and fits are given that 0.
    fileSize = path.isEmpty() ? 0 : info.size();
    fileLine->setText(path.isEmpty() ? tr("No data file chosen.")
                                     : tr("Data file: %1 (%2)").arg(nativePath(path), QLocale().formattedDataSize(fileSize)));
    refresh();
}

void CardDialog::refresh()
{
    // The selection is kept by rootPath, read before shown is rebuilt, because pointers into shown
    // become invalid once it is rebuilt.
    const QString previous = chosenVolume() ? chosenVolume()->rootPath : QString();
    shown = source ? source->list() : QVector<volumes::Volume>();
    // Plain folders are listed after the mounted volumes. Each takes the details of the volume
    // that holds it, with rootPath and label replaced by the folder itself.
    for (const QString &folder : plainFolders) {
        volumes::Volume v = volumes::volumeOf(folder);
        v.rootPath = folder;
        v.label = QFileInfo(folder).fileName();
        shown.append(v);
    }
    volumesView->clear();
    int select = shown.isEmpty() ? -1 : 0;
    for (int i = 0; i < shown.size(); ++i) {
        auto *item = new QListWidgetItem(volumes::describe(shown.at(i), fileSize), volumesView);
        item->setToolTip(nativePath(shown.at(i).rootPath));
        // Only marked red once a file is chosen, since fileSize is then known.
        if (!file.isEmpty() && !volumes::fits(shown.at(i), fileSize))
            item->setForeground(Qt::red);
        if (shown.at(i).rootPath == previous)
            select = i;
    }
    // showVolumeLine leaves volumeLine alone when no volume is chosen, so this hint stays in view.
    if (shown.isEmpty())
        volumeLine->setText(tr("No card or stick is mounted. Insert one and press Refresh, or use a folder."));
    volumesView->setCurrentRow(select);

    backups = cardwriter::listBackups(cardwriter::backupDirectory(dataDir));
    backupsView->clear();
    for (const cardwriter::Backup &b : backups)
        new QListWidgetItem(tr("%1 from %2, %3")
                                .arg(b.fileName, b.volumeName, QLocale().toString(b.taken, QLocale::ShortFormat)),
                            backupsView);
    if (!backups.isEmpty())
        backupsView->setCurrentRow(0);
    showVolumeLine();
    // Called explicitly as well as through currentRowChanged, so the lines and buttons are updated
    // even when setting the row emits no change.
    updateButtons();
}

// Returns a pointer into shown, which the next refresh invalidates.
const volumes::Volume *CardDialog::chosenVolume() const
{
    const int row = volumesView->currentRow();
    return row >= 0 && row < shown.size() ? &shown.at(row) : nullptr;
}

// Plain folders, and any volume when there are no settings, use the root. Otherwise the remembered
// folder is used, which cardchoice falls back to the root when it is gone.
QString CardDialog::cardFolder() const
{
    const volumes::Volume *v = chosenVolume();
    if (!v)
        return QString();
    if (plainFolders.contains(v->rootPath) || !settings)
        return v->rootPath;
    return cardchoice::folderFor(*settings, *v);
}

void CardDialog::showVolumeLine()
{
    const volumes::Volume *v = chosenVolume();
    folderLine->setText(v ? tr("The file goes to %1").arg(nativePath(cardFolder())) : QString());
    if (v)
        volumeLine->setText(file.isEmpty() || volumes::fits(*v, fileSize)
                                ? volumes::describe(*v, fileSize)
                                : tr("%1: the file does not fit.").arg(volumes::describe(*v, fileSize)));
}

void CardDialog::updateButtons()
{
    // Every button is disabled while a worker is running.
    const bool idle = !worker;
    const bool haveVolume = chosenVolume() != nullptr;
    btWrite->setEnabled(idle && haveVolume && !file.isEmpty());
    btRestore->setEnabled(idle && haveVolume && backupsView->currentRow() >= 0);
    // A plain folder is no card: Eject would take its whole disk.
    btEject->setEnabled(idle && haveVolume && !chosenVolume()->device.isEmpty()
                        && !plainFolders.contains(chosenVolume()->rootPath));
    // The loop enables btFolder whenever the dialog is idle. The next line must come after it to
    // narrow that to card volumes.
    for (QPushButton *b : {btFile, btPlain, btFolder, btRefresh})
        b->setEnabled(idle);
    btFolder->setEnabled(idle && haveVolume && !plainFolders.contains(chosenVolume()->rootPath));
}

void CardDialog::chooseDataFile()
{
    const QStringList chosen = prompter->getOpenFileNames(tr("Data file to write"), QFileInfo(file).path(),
                                                          tr("Data files (*.prcd)"));
    if (chosen.isEmpty())
        return;
    setDataFile(chosen.first());
    if (settings)
        settings->setValue(QStringLiteral("card/dataFile"), chosen.first());
}

void CardDialog::useFolder()
{
    const QString folder = prompter->getExistingDirectory(tr("Folder to write to"), QDir::homePath());
    if (folder.isEmpty())
        return;
    // The path is cleaned and made absolute so it matches the rootPath comparisons in refresh and
    // cardFolder, and the same folder is never added twice.
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!plainFolders.contains(clean))
        plainFolders.append(clean);
    refresh();
    for (int i = 0; i < shown.size(); ++i)
        if (shown.at(i).rootPath == clean)
            volumesView->setCurrentRow(i);
}

void CardDialog::chooseCardFolder()
{
    const volumes::Volume *v = chosenVolume();
    // Without settings the choice could not be remembered, so nothing is asked.
    if (!v || !settings)
        return;
    const QString folder = prompter->getExistingDirectory(tr("Folder on the card"), cardFolder());
    if (folder.isEmpty())
        return;
    // A folder outside the card is refused here with a warning; cardchoice::remember would also
    // drop any path relative to the root that begins with "..".
    if (!insideOf(folder, v->rootPath)) {
        prompter->warning(tr("Write to card"),
                          tr("%1 is not on the card %2.").arg(nativePath(folder), v->displayName()), Prompter::Ok);
        return;
    }
    cardchoice::remember(*settings, *v, folder);
    showVolumeLine();
}

void CardDialog::write()
{
    const volumes::Volume *v = chosenVolume();
    if (!v || file.isEmpty() || worker)
        return;
    // Everything the worker needs is copied into the lambda, so the worker thread reads no dialog
    // member and no pointer into shown.
    const QString dataPath = file;
    const QString folder = cardFolder();
    const QString name = v->displayName();
    const QString backupDir = cardwriter::backupDirectory(dataDir);
    cardwriter::CardIo *cardIo = io;
    run([dataPath, folder, name, backupDir, cardIo] {
        QFile in(dataPath);
        // An unreadable data file becomes a NoSource result naming the file, shown like any other
        // failure.
        if (!in.open(QIODevice::ReadOnly)) {
            cardwriter::Result r;
            r.outcome = cardwriter::Outcome::NoSource;
            r.cardFile = dataPath;
            return r;
        }
        // The whole data file is read into memory and handed to CardWriter under its own file
        // name.
        const QByteArray bytes = in.readAll();
        cardwriter::CardWriter writer(cardIo);
        return writer.write(bytes, folder, QFileInfo(dataPath).fileName(), backupDir, name);
    });
}

void CardDialog::restoreBackup()
{
    const volumes::Volume *v = chosenVolume();
    const int row = backupsView->currentRow();
    if (!v || row < 0 || row >= backups.size() || worker)
        return;
    // The backup is copied, because refresh rebuilds backups while the worker runs.
    const cardwriter::Backup backup = backups.at(row);
    const QString folder = cardFolder();
    const QString backupDir = cardwriter::backupDirectory(dataDir);
    cardwriter::CardIo *cardIo = io;
    run([backup, folder, backupDir, cardIo] {
        cardwriter::CardWriter writer(cardIo);
        return writer.restore(backup, folder, backupDir);
    });
}

void CardDialog::run(std::function<cardwriter::Result()> work)
{
    result->setText(tr("Writing…"));
    progress->setVisible(true);
    // The thread is started only after the finished connection is made, so that signal cannot be
    // missed. The receiver lives on the dialog's thread, so finished() runs there.
    worker = QThread::create([this, work] { pendingResult = work(); });
    connect(worker, &QThread::finished, this, &CardDialog::finished);
    // Called after worker is set, so every button reads as busy.
    updateButtons();
    worker->start();
}

void CardDialog::finished()
{
    // finished arrives when the thread's function has ended, and waiting first makes sure the
    // thread object is done before it is deleted and pendingResult is read.
    worker->wait();
    delete worker;
    worker = nullptr;
    last = pendingResult;
    progress->setVisible(false);
    result->setText(last.message());
    // Refreshed so that a backup made during the write appears in the list and free space is shown
    // anew.
    refresh();
    if (!last.ok())
        prompter->warning(tr("Write to card"), last.message(), Prompter::Ok);
}

void CardDialog::ejectCard()
{
    const volumes::Volume *v = chosenVolume();
    if (!v || worker)
        return;
    // Runs on the dialog's thread. Only Failed warns; any other result is shown as information,
    // and the list is refreshed after either.
    const eject::Outcome out = eject::ejectVolume(*v);
    if (out.result == eject::Result::Failed)
        prompter->warning(tr("Eject"), out.message, Prompter::Ok);
    else
        prompter->information(tr("Eject"), out.message, Prompter::Ok);
    refresh();
}
