#ifndef PROGRESSDIALOGSINK_H
#define PROGRESSDIALOGSINK_H

#include "content/generationprogress.h"

class QProgressDialog;

// Shows a generation's progress in a window-modal QProgressDialog without
// parent or cancel button, and keeps the window painted by processing pending
// events after every step. The dialog is kept in the caller's pointer (the
// window's progressDialog) while it exists.
class ProgressDialogSink : public GenerationProgress
{
public:
    explicit ProgressDialogSink(QProgressDialog *&dialogSlot) : dialog(dialogSlot) {}
    ~ProgressDialogSink() override { close(); }

    void open() override;
    void close() override;
    void setValue(int value) override;

private:
    QProgressDialog *&dialog;
};

#endif // PROGRESSDIALOGSINK_H
