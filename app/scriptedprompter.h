// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SCRIPTEDPROMPTER_H
#define SCRIPTEDPROMPTER_H

// A Prompter for tests and for running without a window: it records every
// request and answers from queues the test fills beforehand.

#include "app/prompter.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

class ScriptedPrompter : public Prompter
{
public:
    struct Record {
        QString kind;     // "information", "warning", "question", "critical", "getText",
                          // "getOpenFileNames", "getSaveFileName", "getExistingDirectory"
        QString title;    // title or caption
        QString text;     // text, label or start directory
        int buttons = 0;  // message boxes: the buttons offered
        QString extra;    // dialogs: the filter
        QString details;  // message boxes: the text behind "Show Details..."
    };

    int message(Box box, const QString &title, const QString &text, int buttons) override;
    int messageWithDetails(Box box, const QString &title, const QString &text,
                           const QString &details, int buttons) override;
    // Recorded as "choose", the choices in `extra` joined by "|".
    int choose(Box box, const QString &title, const QString &text, const QStringList &choices) override;
    QString getText(const QString &title, const QString &label, const QString &text,
                    bool *ok) override;
    QStringList getOpenFileNames(const QString &caption, const QString &dir,
                                 const QString &filter) override;
    QString getSaveFileName(const QString &caption, const QString &dir,
                            const QString &filter) override;
    QString getExistingDirectory(const QString &caption, const QString &dir) override;

    // Answers, taken in order. A message box with no scripted answer gets the
    // first offered button among Yes, Ok, No, Cancel; a dialog with none is cancelled.
    QQueue<int> buttonAnswers;
    QQueue<int> choiceAnswers;            // choose: the index; none answers the last choice
    QQueue<QString> textAnswers;          // getText; a null QString means Cancel
    QQueue<QStringList> fileListAnswers;  // getOpenFileNames
    QQueue<QString> fileAnswers;          // getSaveFileName and getExistingDirectory

    QList<Record> records;

    // The message boxes only (dialogs left out), and the last one.
    QList<Record> messages() const;
    Record lastMessage() const;
    void clear();
};

#endif // SCRIPTEDPROMPTER_H
