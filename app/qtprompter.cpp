// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qtprompter.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

// The title is compared both translated and in English, so a box titled either way is caught.
// Every other kind of box comes back unchanged.
Prompter::Box QtPrompter::shownBox(Box box, const QString &title)
{
    // A box titled "Error" reports a problem: it carries the warning icon
    // even where it is asked for as an information box.
    if (box == Box::Information
        && (title == QCoreApplication::translate("MainWindow", "Error")
            || title == QLatin1String("Error")))
        return Box::Warning;
    return box;
}

namespace {

// Maps each kind of box to its QMessageBox icon, one to one. NoIcon is reached only for a value
// outside the enum.
QMessageBox::Icon iconOf(Prompter::Box box)
{
    switch (box) {
    case Prompter::Box::Information: return QMessageBox::Information;
    case Prompter::Box::Warning: return QMessageBox::Warning;
    case Prompter::Box::Question: return QMessageBox::Question;
    case Prompter::Box::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A box whose only button is Yes acknowledges, it asks nothing: its button
// reads OK, in Qt's own words, and still answers Yes.
void labelAcknowledgement(QMessageBox &dialog, int buttons)
{
    // Only a box whose sole button is Yes is relabelled; a Yes|No box keeps its "Yes".
    if (buttons == Prompter::Yes) {
        if (QAbstractButton *yes = dialog.button(QMessageBox::Yes))
            yes->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
    }
}

} // namespace

int QtPrompter::message(Box box, const QString &title, const QString &text, int buttons)
{
    // The button mask passes straight to QMessageBox because Prompter::Button shares its values.
    // exec then returns the standard button that was pressed.
    QMessageBox dialog(iconOf(shownBox(box, title)), title, text, QMessageBox::StandardButtons(buttons),
                       parentWidget);
    labelAcknowledgement(dialog, buttons);
    return dialog.exec();
}

int QtPrompter::messageWithDetails(Box box, const QString &title, const QString &text,
                                   const QString &details, int buttons)
{
    // With no details, the plain box is shown, so no empty "Show Details..." button appears.
    if (details.isEmpty())
        return message(box, title, text, buttons);
    QMessageBox dialog(iconOf(box), title, text, QMessageBox::StandardButtons(buttons), parentWidget);
    labelAcknowledgement(dialog, buttons);
    dialog.setDetailedText(details);
    return dialog.exec();
}

int QtPrompter::choose(Box box, const QString &title, const QString &text, const QStringList &choices)
{
    // Any kind of box not named here falls back to the information icon.
    QMessageBox dialog(box == Box::Warning ? QMessageBox::Warning
                       : box == Box::Question ? QMessageBox::Question
                       : box == Box::Critical ? QMessageBox::Critical : QMessageBox::Information,
                       title, text, QMessageBox::NoButton, parentWidget);
    QList<QAbstractButton *> buttons;
    // The last choice takes the reject role: with choices {"Replace", "Keep both", "Cancel"}, only
    // "Cancel" does. Being the lone rejecting button, it becomes the box's escape button, so
    // Escape picks it, matching the base class's default.
    for (int i = 0; i < choices.size(); ++i)
        buttons << dialog.addButton(choices.at(i), i == choices.size() - 1 ? QMessageBox::RejectRole
                                                                            : QMessageBox::AcceptRole);
    // The first choice is the default button. The guard keeps an empty list from setting one.
    if (!buttons.isEmpty())
        dialog.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    dialog.exec();
    // clickedButton is null when nothing in the list was clicked, and indexOf then returns -1.
    // With no choices at all, the answer is always -1.
    return buttons.indexOf(dialog.clickedButton());
}

QString QtPrompter::getText(const QString &title, const QString &label, const QString &text,
                            bool *ok)
{
    return QInputDialog::getText(parentWidget, title, label, QLineEdit::Normal, text, ok);
}

QStringList QtPrompter::getOpenFileNames(const QString &caption, const QString &dir,
                                         const QString &filter)
{
    return QFileDialog::getOpenFileNames(parentWidget, caption, dir, filter);
}

QString QtPrompter::getSaveFileName(const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(parentWidget, caption, dir, filter);
}

QString QtPrompter::getExistingDirectory(const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parentWidget, caption, dir,
                                             QFileDialog::ShowDirsOnly
                                                 | QFileDialog::DontResolveSymlinks);
}
