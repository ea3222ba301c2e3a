// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/kitnaming.h"

#include "kits/displayname.h"

#include <QCoreApplication>

namespace kitnaming {

namespace {
// The list of allowed symbols is appended untranslated, after a line break.
const char* const kSymbols = "\r\n- _ . ~";

// The naming rule is checked before the length. A 20-character name containing "#" therefore
// reports Invalid, not TooLong.
Problem checkAfterBlank(const QString& name)
{
    if (!isValidDisplayName(name))
        return Problem::Invalid;
    if (name.size() > kMaxKitNameLength)
        return Problem::TooLong;
    return Problem::None;
}
} // namespace

Problem checkNewKitName(const QString& name)
{
    if (name.isEmpty())
        return Problem::BlankNew;
    return checkAfterBlank(name);
}

Problem checkRenamedKitName(const QString& name)
{
    if (name.isEmpty())
        return Problem::BlankRename;
    return checkAfterBlank(name);
}

QString title(Problem problem)
{
    // Every problem other than None shares the one translated title.
    return problem == Problem::None ? QString()
                                    : QCoreApplication::translate("MainWindow", "Error");
}

QString message(Problem problem)
{
    switch (problem) {
    case Problem::None:
        return QString();
    case Problem::BlankNew:
        return QCoreApplication::translate("MainWindow", "New kit can't be blank");
    case Problem::BlankRename:
        return QCoreApplication::translate("MainWindow", "Kit name can't be blank!");
    case Problem::Invalid:
        // The list of symbols is appended untranslated, after a line break that kSymbols itself
        // starts with.
        return QCoreApplication::translate(
                   "MainWindow",
                   "The kit name must begin and end with an alphanumeric character and can "
                   "be interspersed with an alphanumeric character, a space, and the "
                   "following symbols:")
            + QLatin1String(kSymbols);
    case Problem::TooLong:
        return QCoreApplication::translate(
            "MainWindow", "The maximum number of kit name's character can't exceed 13!");
    }
    return QString();
}

namespace {
bool alphanumeric(QChar c)
{
    // Only ASCII counts: "é" is a letter, but its code is over 127, so it is not alphanumeric
    // here.
    return c.unicode() < 128 && c.isLetterOrNumber();
}

bool allowedInside(QChar c)
{
    // Allowed inside a name: ASCII letters and digits, hyphen, tilde, underscore, dot, apostrophe
    // and space.
    return alphanumeric(c) || QStringLiteral("-~_.' ").contains(c);
}

// A blank or an unprintable character is named by its code, which shows.
QString shown(QChar c)
{
    if (c.isPrint() && !c.isSpace())
        return QStringLiteral("“%1”").arg(c);
    // A space becomes "U+0020" and a tab becomes "U+0009": four hex digits, zero-padded and
    // upper-cased.
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"));
}
} // namespace

QString explain(const QString &name, Problem problem)
{
    // A 15-character name gives the name in quotes followed by "has 15 characters."
    if (problem == Problem::TooLong)
        return QCoreApplication::translate("MainWindow", "\"%1\" has %2 characters.").arg(name).arg(name.size());
    if (problem != Problem::Invalid || name.isEmpty())
        return QString();
    // Disallowed characters are looked for anywhere first, then the first and the last character.
    // For "-Kit" the hyphen passes the scan but fails as the first character. Empty when none of
    // these checks finds the cause.
    for (int i = 0; i < name.size(); ++i) {
        if (!allowedInside(name.at(i)))
            return QCoreApplication::translate("MainWindow", "%1 is not allowed in a name.").arg(shown(name.at(i)));
    }
    if (!alphanumeric(name.front()))
        return QCoreApplication::translate("MainWindow", "%1 cannot begin a name.").arg(shown(name.front()));
    if (!alphanumeric(name.back()))
        return QCoreApplication::translate("MainWindow", "%1 cannot end a name.").arg(shown(name.back()));
    return QString();
}

QString newKitDialogTitle()
{
    return QCoreApplication::translate("MainWindow", "Create a new kit");
}

QString newKitDialogLabel()
{
    return QCoreApplication::translate(
               "MainWindow",
               "The kit name must begin and end with an alphanumeric character \r\n and can "
               "be interspersed with an alphanumeric character, a space,\r\n and the "
               "following symbols:")
        + QLatin1String(kSymbols);
}

} // namespace kitnaming
