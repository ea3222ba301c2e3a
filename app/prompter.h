// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PROMPTER_H
#define PROMPTER_H

// Every message box and file/input dialog of Padsmith goes through a Prompter.
// The window uses QtPrompter (QMessageBox / QFileDialog / QInputDialog);
// tests use ScriptedPrompter, which records what was asked and answers from a
// script; the command-line tool prints messages to standard error.
// This header needs QtCore only, so the widget-free core can report through it.

#include <QString>
#include <QStringList>

class Prompter
{
public:
    enum class Box { Information, Warning, Question, Critical };

    // Same values as QMessageBox::StandardButton, so they convert one to one.
    enum Button : int {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Yes = 0x00004000,
        No = 0x00010000,
        Cancel = 0x00400000,
    };

    virtual ~Prompter() = default;

    // Shows a modal message box; returns the button chosen.
    virtual int message(Box box, const QString &title, const QString &text, int buttons) = 0;

    // A message box that also holds details behind "Show Details..."
    // (QMessageBox::setDetailedText), such as a converter's whole output.
    // A prompter without such a part shows the text alone.
    virtual int messageWithDetails(Box box, const QString &title, const QString &text,
                                   const QString &details, int buttons)
    {
        (void)details;
        return message(box, title, text, buttons);
    }

    // A box whose buttons are the given choices, in order; returns the
    // index of the one chosen, or -1 when the box was closed without one.
    // A prompter without such boxes offers the last choice.
    virtual int choose(Box box, const QString &title, const QString &text, const QStringList &choices)
    {
        (void)box, (void)title, (void)text;
        return choices.size() - 1;
    }

    // QInputDialog::getText with normal echo; *ok tells whether OK was pressed.
    virtual QString getText(const QString &title, const QString &label, const QString &text,
                            bool *ok) = 0;
    // QFileDialog::getOpenFileNames.
    virtual QStringList getOpenFileNames(const QString &caption, const QString &dir,
                                         const QString &filter) = 0;
    // QFileDialog::getSaveFileName.
    virtual QString getSaveFileName(const QString &caption, const QString &dir,
                                    const QString &filter) = 0;
    // QFileDialog::getExistingDirectory (show dirs only, don't resolve symlinks).
    virtual QString getExistingDirectory(const QString &caption, const QString &dir) = 0;

    // Shorthands for the boxes the program uses.
    int information(const QString &title, const QString &text, int buttons = Ok)
    { return message(Box::Information, title, text, buttons); }
    int warning(const QString &title, const QString &text, int buttons = Yes)
    { return message(Box::Warning, title, text, buttons); }
    int question(const QString &title, const QString &text, int buttons)
    { return message(Box::Question, title, text, buttons); }
};

// Progress of a long operation (generation). The window shows a QProgressDialog
// and processes pending events on each step; tests and the tool record or print.
class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    virtual void setValue(int value) = 0;
};

#endif // PROMPTER_H
