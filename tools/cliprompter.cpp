// SPDX-License-Identifier: GPL-3.0-or-later
#include "cliprompter.h"

#include "toolcli.h"

// Any title other than "Done" or "Tip" is printed as a problem and counted. The buttons are tried
// in the fixed order Yes, Ok, No, Cancel. For example, Yes|No returns Yes and No|Cancel returns
// No. If none of these is offered, NoButton is returned.
int CliPrompter::message(Box, const QString &title, const QString &text, int buttons)
{
    if (title != QLatin1String("Done") && title != QLatin1String("Tip")) {
        tool::printError(context.isEmpty() ? text : context + QStringLiteral(": ") + text);
        ++reported;
    }
    for (int button : {Yes, Ok, No, Cancel}) {
        if (buttons & button)
            return button;
    }
    return NoButton;
}

QString CliPrompter::getText(const QString &, const QString &, const QString &, bool *ok)
{
    // Clearing ok makes the caller see the text prompt as declined.
    if (ok)
        *ok = false;
    return QString();
}

QStringList CliPrompter::getOpenFileNames(const QString &, const QString &, const QString &)
{
    return {};
}

QString CliPrompter::getSaveFileName(const QString &, const QString &, const QString &)
{
    return QString();
}

QString CliPrompter::getExistingDirectory(const QString &, const QString &)
{
    return QString();
}
