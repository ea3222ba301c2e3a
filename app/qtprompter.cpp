// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qtprompter.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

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

int QtPrompter::message(Box box, const QString &title, const QString &text, int buttons)
{
    const auto b = QMessageBox::StandardButtons(buttons);
    switch (shownBox(box, title)) {
    case Box::Information: return QMessageBox::information(parentWidget, title, text, b);
    case Box::Warning: return QMessageBox::warning(parentWidget, title, text, b);
    case Box::Question: return QMessageBox::question(parentWidget, title, text, b);
    case Box::Critical: return QMessageBox::critical(parentWidget, title, text, b);
    }
    return NoButton;
}

int QtPrompter::messageWithDetails(Box box, const QString &title, const QString &text,
                                   const QString &details, int buttons)
{
    if (details.isEmpty())
        return message(box, title, text, buttons);
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (box) {
    case Box::Information: icon = QMessageBox::Information; break;
    case Box::Warning: icon = QMessageBox::Warning; break;
    case Box::Question: icon = QMessageBox::Question; break;
    case Box::Critical: icon = QMessageBox::Critical; break;
    }
    QMessageBox dialog(icon, title, text, QMessageBox::StandardButtons(buttons), parentWidget);
    dialog.setDetailedText(details);
    return dialog.exec();
}

int QtPrompter::choose(Box box, const QString &title, const QString &text, const QStringList &choices)
{
    QMessageBox dialog(box == Box::Warning ? QMessageBox::Warning
                       : box == Box::Question ? QMessageBox::Question
                       : box == Box::Critical ? QMessageBox::Critical : QMessageBox::Information,
                       title, text, QMessageBox::NoButton, parentWidget);
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < choices.size(); ++i)
        buttons << dialog.addButton(choices.at(i), i == choices.size() - 1 ? QMessageBox::RejectRole
                                                                            : QMessageBox::AcceptRole);
    if (!buttons.isEmpty())
        dialog.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
    dialog.exec();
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
