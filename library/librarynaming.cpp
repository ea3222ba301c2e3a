// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/librarynaming.h"

#include <QCoreApplication>
#include <QDir>

namespace libraryname {

namespace {
QString reference(const QString &dataFile, const char *form, int index)
{
    // The index is padded to five digits. For example, index 7 of "a.dat" as a preset gives
    // "a.dat:I00007". An index above 99999 simply has more digits.
    return dataFile + QString::fromLatin1(form).arg(index, 5, 10, QLatin1Char('0'));
}
} // namespace

QString nameFromFile(const QString &path)
{
    // Only the native separator splits the path. With none, lastIndexOf gives -1 and the whole
    // text is kept. "song.v2.wav" becomes "song.v2", and ".wav" becomes empty.
    QString name = path.mid(path.lastIndexOf(QDir::separator()) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

QString typeWord(bool isMidi)
{
    return isMidi ? QStringLiteral("MIDI") : QStringLiteral("Sound");
}

QString presetReference(const QString &dataFile, int index)
{
    return reference(dataFile, ":I%1", index);
}

QString userReference(const QString &dataFile, int index)
{
    return reference(dataFile, ":U%1", index);
}

bool isDataFileReference(const QString &reference)
{
    // The markers are looked for anywhere in the text, not only before the digits.
    return reference.contains(QLatin1String(":U")) || reference.contains(QLatin1String(":I"));
}

bool isPresetReference(const QString &reference)
{
    return reference.contains(QLatin1String(":I"));
}

QString uniqueGroupName(const QString &base, const QString &kind, bool isMidi,
                        const QStringList &existing)
{
    QStringList taken;
    taken.reserve(existing.size());
    // Existing names are compared trimmed, so " Kit User Sound" counts as taken.
    for (const QString &name : existing)
        taken.append(name.trimmed());

    const QString tail = QLatin1Char(' ') + kind + QLatin1Char(' ') + typeWord(isMidi);
    QString candidate = base + tail;
    // For example, base "Kit" with kind "User" for sounds tries "Kit User Sound", then "Kit~1 User
    // Sound", "Kit~2 User Sound", and so on, until one is free.
    for (int n = 1; taken.contains(candidate); ++n)
        candidate = base + QLatin1Char('~') + QString::number(n) + tail;
    return candidate;
}

int userGroupRow(int rowCount, const QString &row0Text, bool isMidi)
{
    const QLatin1String preset = isMidi ? QLatin1String("Preset MIDI") : QLatin1String("Preset Sound");
    // The untranslated words are compared, so row0Text must be the stored name, not the shown
    // text.
    return rowCount > 0 && row0Text.endsWith(preset) ? 1 : 0;
}

int entryNameLimit(bool isMidi)
{
    return isMidi ? 10 : 16;
}

QString entryNameFallback(bool isMidi)
{
    return isMidi ? QStringLiteral("MIDI") : QStringLiteral("SOUND");
}

EntryNameProblem checkEntryName(const QString &name, bool isMidi, bool followsNamingRule)
{
    // Problems are checked in this order: blank, then the naming rule, then length. Length counts
    // the untrimmed name in UTF-16 units against 16 for sounds or 10 for MIDI.
    if (name.trimmed().isEmpty())
        return EntryNameProblem::Blank;
    if (!followsNamingRule)
        return EntryNameProblem::BadCharacters;
    if (name.size() > entryNameLimit(isMidi))
        return EntryNameProblem::TooLong;
    return EntryNameProblem::None;
}

// The texts belong to the window's translation context, like every other text.
QString entryNameMessage(EntryNameProblem problem, bool isMidi)
{
    switch (problem) {
    case EntryNameProblem::None:
        return QString();
    case EntryNameProblem::Blank:
        return isMidi ? QCoreApplication::translate("MainWindow", "MIDI name can't be blank!")
                      : QCoreApplication::translate("MainWindow", "Sound name can't be blank!");
    case EntryNameProblem::BadCharacters:
        // The list of allowed symbols is added untranslated, after a line break.
        return (isMidi ? QCoreApplication::translate(
                             "MainWindow",
                             "The MIDI name must begin and end with an alphanumeric character and can "
                             "be interspersed with an alphanumeric character, a space, and the "
                             "following symbols:")
                       : QCoreApplication::translate(
                             "MainWindow",
                             "The sound name must begin and end with an alphanumeric character and "
                             "can be interspersed with an alphanumeric character, a space, and the "
                             "following symbols:"))
            + QStringLiteral("\r\n- _ . ~");
    case EntryNameProblem::TooLong:
        return isMidi ? QCoreApplication::translate(
                            "MainWindow", "The maximum number of MIDI name's character can't exceed 10!")
                      : QCoreApplication::translate(
                            "MainWindow", "The maximum number of sound name's character can't exceed 16!");
    }
    // Reached only for a value outside the enum.
    return QString();
}

GroupRename checkGroupRename(const QString &typed, int row, const QStringList &groupTexts,
                             bool isMidi)
{
    GroupRename result;
    const QString name = typed.trimmed();
    if (name.isEmpty()) {
        result.outcome = GroupRename::Blank;
        result.message = isMidi ? QCoreApplication::translate("MainWindow", "Group name can't be blank")
                                : QCoreApplication::translate("MainWindow", "Group name can't be blank!");
        return result;
    }
    // The group's own row is skipped, so it may keep its name. For sounds, " Drums " is trimmed to
    // "Drums" and matches only a group whose text is exactly "Drums"; for MIDI, the other groups
    // are trimmed too.
    for (int i = 0; i < groupTexts.size(); ++i) {
        if (i == row)
            continue;
        const QString other = isMidi ? groupTexts.at(i).trimmed() : groupTexts.at(i);
        if (other == name) {
            result.outcome = GroupRename::Duplicate;
            result.message =
                isMidi ? QCoreApplication::translate("MainWindow", "Don't create the same group name ")
                       : QCoreApplication::translate("MainWindow", "Don't create the same group name");
            return result;
        }
    }
    // The sound list stores the text as typed, spaces included; the MIDI list stores it trimmed.
    result.storedName = isMidi ? name : typed;
    return result;
}

QString newGroupName(const QString &typed)
{
    // For example, "  my   kit " becomes "my kit".
    return typed.simplified();
}

} // namespace libraryname
