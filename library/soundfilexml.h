// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUNDFILEXML_H
#define SOUNDFILEXML_H

// Reading and writing of the library list files ("soundlist.xml", "midilist.xml").

#include "media/soundshape.h"

#include <QString>
#include <QPair>
#include <QVector>

#include <functional>

class soundfilexml
{
public:
    struct strSoundItem {
        strSoundItem() = default;
        strSoundItem(QString n, QString f, SoundShape s = SoundShape())
            : name(std::move(n)), file(std::move(f)), shape(s)
        {
        }
        QString name;
        QString file;
        // How the sound is shaped on its way in; the same for every entry of
        // the file. Written as attributes of the entry's element, only those
        // that differ from the default.
        SoundShape shape;
    };
    struct strSoundGroup {
        QString name;
        QVector<strSoundItem> items;
    };

    enum class ListRead { Read, Missing, Damaged };
    // Appends the groups of the file at path to list. Missing: there is no
    // such file. Damaged: it exists but cannot be opened, is not well-formed
    // XML, has another root than `groups`, nests deeper than the reader
    // allows or expands entities beyond its limit; list is then unchanged.
    // A FIFO, device or directory under path is Damaged without a wait.
    // reason, when given, says what was wrong with a Damaged file.
    ListRead readListFile(const QString &path, QVector<strSoundGroup> &list,
                          QString *reason = nullptr);
    // True when readListFile read the file.
    bool readSoundFileListXml(const QString &path, QVector<strSoundGroup> &list);
    // An entry without a name takes its file name without directory and extension.
    void completeItem(strSoundItem &item);
    void groupClear(strSoundGroup &group);
    void soundClear(strSoundItem &item);
    // Returns false when the file could not be written; the old file is then left as it was.
    // A name or file that XML cannot carry as it is (control characters,
    // U+FFFE, U+FFFF, unpaired surrogates, blanks only) is written escaped and
    // marked so, and read back exactly.
    bool writeSoundFileListXml(const QString &path, const QVector<strSoundGroup> &list);

    // The escaped form of such a value: "\\" for a backslash, "\xHH" for a
    // control character, "\uHHHH" for the other characters XML cannot carry;
    // every other character stands for itself.
    static QString escapeListText(const QString &text);
    // The reverse; a backslash that starts no escape stays as it is.
    static QString unescapeListText(const QString &text);

    // The attributes of an entry's element that carry its shape, and the
    // shape they give (an attribute that is not a usable value is left at
    // its default).
    static QVector<QPair<QString, QString>> shapeAttributes(const SoundShape &shape);
    static SoundShape shapeFromAttributes(const std::function<QString(const QString &)> &attribute);
};

#endif // SOUNDFILEXML_H
