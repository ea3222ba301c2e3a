// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/librarygroupitem.h"

#include <QCoreApplication>
#include <QModelIndex>

namespace librarygroup {

namespace {

// The last words of the groups made for a data file's entries.
const char *const kGroupWords[] = {
    QT_TRANSLATE_NOOP("librarygroup", "Preset Sound"),
    QT_TRANSLATE_NOOP("librarygroup", "User Sound"),
    QT_TRANSLATE_NOOP("librarygroup", "Preset MIDI"),
    QT_TRANSLATE_NOOP("librarygroup", "User MIDI"),
};
// The group of files dropped from the desktop.
const char *const kDroppedWord = QT_TRANSLATE_NOOP("librarygroup", "Dropped");

} // namespace

// Rows that carry a stored name under kKeyRole give it back; rows made elsewhere without that role
// fall back to their shown text.
QString key(const QModelIndex &group)
{
    const QVariant stored = group.data(kKeyRole);
    return stored.isValid() ? stored.toString() : group.data().toString();
}

QString droppedKey()
{
    // The stored name is the untranslated word, so it stays the same in every language, and only
    // display() translates it.
    return QString::fromLatin1(kDroppedWord);
}

QString display(const QString &key)
{
    // "Dropped", "Dropped~2", ...
    const QString dropped = droppedKey();
    // Matches "Dropped" itself, or "Dropped~" followed by a number, for example "Dropped~2", where
    // the text after the tilde reads as 2. A key such as "Dropped~x" fails the number test and
    // goes on to the group words below.
    if (key == dropped || (key.startsWith(dropped + QLatin1Char('~')))) {
        bool number = false;
        key.midRef(dropped.size() + 1).toInt(&number);
        if (key == dropped || number)
            return QCoreApplication::translate("librarygroup", kDroppedWord) + key.mid(dropped.size());
    }
    // A key ending in a space and a group word keeps its head, including the space, and gets the
    // translated words. For example, "Kit~1 Preset Sound" (18 characters) against the tail "
    // Preset Sound" (13) keeps left(6) = "Kit~1 ".
    for (const char *words : kGroupWords) {
        const QString tail = QLatin1Char(' ') + QLatin1String(words);
        if (key.endsWith(tail))
            return key.left(key.size() - tail.size() + 1)
                   + QCoreApplication::translate("librarygroup", words);
    }
    // Names given by the user match no word and show as stored.
    return key;
}

} // namespace librarygroup
