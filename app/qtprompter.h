// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QTPROMPTER_H
#define QTPROMPTER_H

#include "app/prompter.h"

class QWidget;

// The production prompter: real message boxes and dialogs, parented to the window.
class QtPrompter : public Prompter
{
public:
    explicit QtPrompter(QWidget *parent) : parentWidget(parent) {}

    int message(Box box, const QString &title, const QString &text, int buttons) override;
    int messageWithDetails(Box box, const QString &title, const QString &text,
                           const QString &details, int buttons) override;
    int choose(Box box, const QString &title, const QString &text, const QStringList &choices) override;
    QString getText(const QString &title, const QString &label, const QString &text,
                    bool *ok) override;
    QStringList getOpenFileNames(const QString &caption, const QString &dir,
                                 const QString &filter) override;
    QString getSaveFileName(const QString &caption, const QString &dir,
                            const QString &filter) override;
    QString getExistingDirectory(const QString &caption, const QString &dir) override;

    // The box shown for a request: information boxes titled "Error" are
    // shown as warnings.
    static Box shownBox(Box box, const QString &title);

private:
    QWidget *parentWidget;
};

#endif // QTPROMPTER_H
