// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/missingfilesdialog.h"

#include "app/windowtext.h"
#include "app/workspace.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

using windowtext::tr;

// Nothing has been searched yet, so refresh leaves the "Found" column empty and asks for a folder.
MissingFilesDialog::MissingFilesDialog(Workspace &workspace, Prompter *p, const QString &directory, QWidget *parent)
    : QDialog(parent), ws(workspace), prompter(p), dataDir(directory)
{
    setWindowTitle(tr("Find missing files"));
    auto *layout = new QVBoxLayout(this);
    view = new QTreeWidget(this);
    view->setColumnCount(2);
    view->setHeaderLabels({tr("Missing file"), tr("Found")});
    view->setTextElideMode(Qt::ElideMiddle);
    view->header()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(view);
    status = new QLabel(this);
    status->setWordWrap(true);
    layout->addWidget(status);
    auto *buttons = new QHBoxLayout;
    btSearch = new QPushButton(tr("Search a folder…"), this);
    btCancel = new QPushButton(tr("Cancel search"), this);
    btRelink = new QPushButton(tr("Relink"), this);
    auto *btClose = new QPushButton(tr("Close"), this);
    buttons->addWidget(btSearch);
    buttons->addWidget(btCancel);
    buttons->addWidget(btRelink);
    buttons->addStretch(1);
    buttons->addWidget(btClose);
    layout->addLayout(buttons);
    connect(btSearch, &QPushButton::clicked, this, &MissingFilesDialog::chooseAndSearch);
    connect(btCancel, &QPushButton::clicked, this, &MissingFilesDialog::cancelSearch);
    connect(btRelink, &QPushButton::clicked, this, &MissingFilesDialog::relink);
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 420);
    refresh();
}

// Setting cancel makes searchFolder return at its next check. The thread's lambda captures this,
// so the dialog must wait for it before it goes away.
MissingFilesDialog::~MissingFilesDialog()
{
    if (worker) {
        cancel = true;
        worker->wait();
        delete worker;
    }
}

void MissingFilesDialog::refresh()
{
    // The list is rebuilt from the workspace each time, so files relinked or restored meanwhile
    // drop out.
    gone = missingfiles::findMissing(ws.presetKits(), ws.userKits(), ws.soundGroups(), ws.midiGroups(),
                                     ws.presetKitFile());
    // Pointers into search.plan stay valid because search is not changed during this method.
    QHash<QString, const missingfiles::Relink *> byPath;
    for (const missingfiles::Relink &r : search.plan)
        byPath.insert(r.from, &r);
    view->clear();
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const missingfiles::MissingFile &m : gone) {
        auto *item = new QTreeWidgetItem(view, {QDir::toNativeSeparators(m.path)});
        item->setIcon(0, warning);
        item->setToolTip(0, tr("File not found"));
        if (const missingfiles::Relink *r = byPath.value(m.path)) {
            item->setText(1, (r->byContent ? tr("%1 (same content)") : tr("%1 (same name)"))
                                 .arg(QDir::toNativeSeparators(r->to)));
            item->setToolTip(1, item->text(1));
        } else if (search.filesSeen > 0) {
            item->setText(1, tr("Not found"));
        }
        // What uses the file reads across the whole row.
        for (const QString &user : m.usedBy)
            (new QTreeWidgetItem(item, {user}))->setFirstColumnSpanned(true);
        item->setExpanded(true);
    }
    // Otherwise the status line is left for searchFinished or relink, which set it right after
    // calling this.
    if (gone.isEmpty())
        status->setText(tr("No file is missing."));
    else if (search.filesSeen == 0)
        status->setText(tr("Missing files: %1. Choose a folder to search for them.").arg(gone.size()));
    updateButtons();
}

void MissingFilesDialog::updateButtons()
{
    btSearch->setEnabled(!worker && !gone.isEmpty());
    btCancel->setEnabled(worker != nullptr);
    btRelink->setEnabled(!worker && !search.plan.isEmpty());
}

void MissingFilesDialog::chooseAndSearch()
{
    // An empty result means the user dismissed the chooser, and nothing happens.
    const QString root = prompter->getExistingDirectory(tr("Folder to search"), QDir::homePath());
    if (!root.isEmpty())
        searchIn(root);
}

void MissingFilesDialog::searchIn(const QString &root)
{
    // One search runs at a time, and there is nothing to search for when nothing is missing.
    if (worker || gone.isEmpty())
        return;
    QStringList paths;
    for (const missingfiles::MissingFile &m : gone)
        paths.append(m.path);
    // The flag is cleared first, or a search cancelled earlier would stop this one at once.
    cancel = false;
    status->setText(tr("Searching %1…").arg(QDir::toNativeSeparators(root)));
    const QString directory = dataDir;
    // The worker writes only pendingSearch, and searchFinished reads it after wait(). The
    // fingerprint store is loaded inside the thread, off the window's thread.
    worker = QThread::create([this, paths, root, directory] {
        const missingfiles::FingerprintStore fingerprints(directory);
        pendingSearch = missingfiles::searchFolder(paths, root, fingerprints.known(), &cancel);
    });
    connect(worker, &QThread::finished, this, &MissingFilesDialog::searchFinished);
    updateButtons();
    worker->start();
}

void MissingFilesDialog::cancelSearch()
{
    // Only the flag is set; searchFinished cleans up once the thread returns.
    cancel = true;
}

void MissingFilesDialog::searchFinished()
{
    // wait() ensures the thread's function has returned before it is deleted.
    worker->wait();
    delete worker;
    worker = nullptr;
    if (pendingSearch.cancelled) {
        // A cancelled search changes nothing, not even what an earlier one found.
        status->setText(tr("The search was cancelled."));
        updateButtons();
        return;
    }
    // Only a completed search replaces the shown result. refresh redraws the list, then the status
    // line is overwritten with the counts.
    search = pendingSearch;
    refresh();
    status->setText(tr("%1 of %2 missing files found among %3 files. Check them, then press Relink.")
                        .arg(search.plan.size())
                        .arg(gone.size())
                        .arg(search.filesSeen));
}

int MissingFilesDialog::relink()
{
    if (worker || search.plan.isEmpty())
        return 0;
    int changed = 0;
    {
        // The Edit lives only for this block, so whatever it does when destroyed happens before
        // the list is rebuilt.
        const Workspace::Edit edit(ws, tr("Relink missing files"));
        changed = ws.relinkFiles(search.plan);
    }
    // The plan is cleared, so Relink is disabled and the "Found" column no longer shows results
    // for files that are now relinked.
    search = missingfiles::SearchResult();
    refresh();
    status->setText(tr("References relinked: %1.").arg(changed));
    return changed;
}
