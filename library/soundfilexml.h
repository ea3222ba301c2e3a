#ifndef SOUNDFILEXML_H
#define SOUNDFILEXML_H

// Reading and writing of the library list files ("soundlist.xml", "midilist.xml").

#include <QString>
#include <QVector>

class soundfilexml
{
public:
    struct strSoundItem {
        QString name;
        QString file;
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
    ListRead readListFile(const QString &path, QVector<strSoundGroup> &list);
    // True when readListFile read the file.
    bool readSoundFileListXml(const QString &path, QVector<strSoundGroup> &list);
    // An entry without a name takes its file name without directory and extension.
    void completeItem(strSoundItem &item);
    void groupClear(strSoundGroup &group);
    void soundClear(strSoundItem &item);
    // Returns false when the file could not be written; the old file is then left as it was.
    bool writeSoundFileListXml(const QString &path, const QVector<strSoundGroup> &list);
};

#endif // SOUNDFILEXML_H
