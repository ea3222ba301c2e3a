#ifndef SOUNDFILEXML_H
#define SOUNDFILEXML_H

// Reading and writing of the library list files ("soundlist.xml", "midilist.xml").

#include <QString>
#include <QVector>

class QDomElement;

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

    bool readSoundFileListXml(const QString &path, QVector<strSoundGroup> &list);
    void parseGroupsMembers(const QDomElement &root, QVector<strSoundGroup> &list);
    void parseGruopMembers(const QDomElement &group, strSoundGroup &result);
    void parseSoundMembers(const QDomElement &sound, QString &name, QString &file);
    void groupClear(strSoundGroup &group);
    void soundClear(strSoundItem &item);
    // Returns false when the file could not be written; the old file is then left as it was.
    bool writeSoundFileListXml(const QString &path, const QVector<strSoundGroup> &list);
};

#endif // SOUNDFILEXML_H
