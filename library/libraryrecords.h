#ifndef LIBRARYRECORDS_H
#define LIBRARYRECORDS_H

#include <QString>
#include <QVector>

// A batch of entries handed to addFileToGroupList.
struct strSoundOrMidiItem {
    QString name;   // display name; empty = made from the file reference
    QString file;   // file reference
};

struct strSoundOrMidiGroup {
    QString name;   // group name, or the data file path for a batch from a data file
    QVector<strSoundOrMidiItem> items;
};

#endif // LIBRARYRECORDS_H
