#include "content/progressdialogsink.h"

#include <QCoreApplication>
#include <QProgressDialog>

void ProgressDialogSink::open()
{
    close();
    dialog = new QProgressDialog();
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(QCoreApplication::translate("MainWindow", "Please wait..."));
    dialog->setLabelText(QCoreApplication::translate("MainWindow", "File is being generated..."));
    dialog->setCancelButton(nullptr);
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
    if (dialog) {
        dialog->setValue(value);
        dialog->repaint();
    }
    QCoreApplication::processEvents();
}
