// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MISSINGFILESDIALOG_H
#define MISSINGFILESDIALOG_H

// "Find missing files…": every file the kits and lists name that is gone,
// with what uses it; a folder tree searched on a worker thread (by name,
// then by content where the name differs), what was found shown for
// confirmation, and the relink applied as one undoable edit.

#include "app/prompter.h"
#include "delivery/missingfiles.h"

#include <QDialog>

#include <atomic>

class QLabel;
class QPushButton;
class QThread;
class QTreeWidget;
class Workspace;

class MissingFilesDialog : public QDialog
{
    Q_OBJECT

public:
    // Fingerprints of the files are kept in dataDir.
    MissingFilesDialog(Workspace &ws, Prompter *prompter, const QString &dataDir, QWidget *parent = nullptr);
    ~MissingFilesDialog() override;

    const QVector<missingfiles::MissingFile> &missing() const { return gone; }
    const missingfiles::SearchResult &found() const { return search; }
    bool busy() const { return worker != nullptr; }

    QTreeWidget *list() const { return view; }
    QLabel *statusLine() const { return status; }
    QPushButton *searchButton() const { return btSearch; }
    QPushButton *relinkButton() const { return btRelink; }

public slots:
    // Lists the missing files again (after the state changed).
    void refresh();
    // Asks for a folder and searches it.
    void chooseAndSearch();
    void searchIn(const QString &root);
    void cancelSearch();
    // Relinks what the search found, as one edit; returns the references changed.
    int relink();

private:
    void searchFinished();
    void updateButtons();

    Workspace &ws;
    Prompter *prompter;
    QString dataDir;
    QVector<missingfiles::MissingFile> gone;
    missingfiles::SearchResult search;
    missingfiles::SearchResult pendingSearch;
    std::atomic_bool cancel{false};
    QThread *worker = nullptr;

    QTreeWidget *view;
    QLabel *status;
    QPushButton *btSearch;
    QPushButton *btCancel;
    QPushButton *btRelink;
};

#endif // MISSINGFILESDIALOG_H
