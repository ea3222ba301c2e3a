// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PROGRESSDIALOGSINK_H
#define PROGRESSDIALOGSINK_H

#include "content/generationprogress.h"

#include <atomic>

class QProgressDialog;

// Shows a generation's progress in a window-modal QProgressDialog without
// parent, and keeps the window painted by processing pending events after
// every step. With a cancel flag the dialog has a Cancel button that sets
// it; Escape and closing the dialog do nothing, so the dialog stays until
// the run has ended. The dialog is kept in the caller's pointer (the
// window's progressDialog) while it exists.
class ProgressDialogSink : public GenerationProgress
{
public:
    explicit ProgressDialogSink(QProgressDialog *&dialogSlot, std::atomic_bool *cancelFlag = nullptr)
        : dialog(dialogSlot), cancel(cancelFlag) {}
    ~ProgressDialogSink() override { close(); }

    void open() override;
    void close() override;
    void setValue(int value) override;

private:
    QProgressDialog *&dialog;
    std::atomic_bool *cancel;
};

#endif // PROGRESSDIALOGSINK_H
