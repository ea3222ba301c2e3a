// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/progressdialogsink.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>

namespace {

// A progress dialog that only its Cancel button can end: Escape and the
// window's close button would hide it while the run goes on.
class GenerationDialog : public QProgressDialog
{
public:
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

void ProgressDialogSink::open()
{
    close();
    dialog = cancel ? new GenerationDialog() : new QProgressDialog();
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(QCoreApplication::translate("MainWindow", "Please wait..."));
    dialog->setLabelText(QCoreApplication::translate("MainWindow", "File is being generated..."));
    if (cancel) {
        auto *button = new QPushButton(QCoreApplication::translate("MainWindow", "Cancel"));
        dialog->setCancelButton(button);
        // The dialog's own cancel() would hide it at once; the run ends it.
        QObject::disconnect(dialog, &QProgressDialog::canceled, dialog, &QProgressDialog::cancel);
        QProgressDialog *shown = dialog;
        std::atomic_bool *flag = cancel;
        QObject::connect(dialog, &QProgressDialog::canceled, dialog, [shown, flag, button] {
            flag->store(true);
            button->setEnabled(false);
            shown->setLabelText(QCoreApplication::translate("MainWindow", "Cancelling..."));
        });
    } else {
        dialog->setCancelButton(nullptr);
    }
    dialog->setMinimumDuration(5);
    dialog->setRange(0, 100);
    dialog->setValue(1);
    dialog->show();
    QCoreApplication::processEvents();
}

void ProgressDialogSink::close()
{
    if (!dialog)
        return;
    dialog->hide();
    delete dialog;
    dialog = nullptr;
}

void ProgressDialogSink::setValue(int value)
{
    if (dialog)
        dialog->setValue(value);
    // A modal dialog's setValue processes pending events, among them perhaps
    // the run's close(), which deletes the dialog: look again.
    if (dialog)
        dialog->repaint();
    QCoreApplication::processEvents();
}
