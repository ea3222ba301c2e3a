// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GENERATIONRUNNER_H
#define GENERATIONRUNNER_H

// Export: asks for the output file, runs the generation in a worker thread
// on copies of the kits with a progress dialog that can cancel it, keeps
// the kit list and the board from being edited meanwhile, and takes the
// result over only when the file has been written.

#include "app/workspace.h"
#include "content/setcheck.h"

#include <QObject>

#include <atomic>
#include <functional>

class Prompter;
class QProgressDialog;
class QWidget;

namespace Ui {
class MainWindow;
}

class GenerationRunner : public QObject
{
    Q_OBJECT

public:
    GenerationRunner(Ui::MainWindow *ui, Workspace &ws, QWidget *window);

    void setPrompter(Prompter *p) { prompter = p; }
    // The check run before Export: an error refuses it, warnings ask once.
    // Without one, generation's own checks are the only ones.
    using SetCheck = std::function<QVector<setcheck::Problem>()>;
    void setSetCheck(SetCheck check) { setCheck = std::move(check); }
    // Open while a generation runs; null otherwise.
    QProgressDialog *generationProgressDialog() const { return progressDialog; }
    bool isGenerating() const { return generationRunning; }
    // The window is closing: the run stops at its next step, and the window
    // is closed again once it has ended.
    void cancelForClose();

public slots:
    void on_btKitCreate_clicked();

signals:
    void runningChanged(bool running);
    // A message for the status line.
    void statusMessage(const QString &text);
    // The new file replaced a data file that was loaded.
    void overwroteLoadedFile(const QString &path);
    // Closing was asked for during the run, which has now ended.
    void closeAfterRun();

private:
    void setEditingLocked(bool locked);
    bool setPassesCheck();

    Ui::MainWindow *ui;
    Workspace &ws;
    Prompter *prompter = nullptr;
    SetCheck setCheck;
    QString acceptedWarnings;
    QProgressDialog *progressDialog = nullptr;
    bool generationRunning = false;
    bool closeAfterGeneration = false;
    std::atomic_bool generationCancel{false};
};

#endif // GENERATIONRUNNER_H
