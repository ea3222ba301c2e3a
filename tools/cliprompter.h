// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CLIPROMPTER_H
#define CLIPROMPTER_H

// The tool's Prompter: the message boxes of the core code become single
// lines on standard error. Nothing is asked: every box takes its first
// offered button and every dialog is cancelled. "Done" reports and "Tip"
// hints are meant for the window and stay silent.

#include "app/prompter.h"

class CliPrompter : public Prompter
{
public:
    int message(Box box, const QString &title, const QString &text, int buttons) override;
    QString getText(const QString &title, const QString &label, const QString &text,
                    bool *ok) override;
    QStringList getOpenFileNames(const QString &caption, const QString &dir,
                                 const QString &filter) override;
    QString getSaveFileName(const QString &caption, const QString &dir,
                            const QString &filter) override;
    QString getExistingDirectory(const QString &caption, const QString &dir) override;

    // Number of problem lines printed so far.
    int reported = 0;
    // Put before each message ("context: message") when the message itself
    // does not say which file it is about; empty for none.
    QString context;
};

#endif // CLIPROMPTER_H
