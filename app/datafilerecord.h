// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DATAFILERECORD_H
#define DATAFILERECORD_H

// The data files a workspace has loaded, kept between runs in
// "datafiles.json" beside the workspace file: each file with how it was
// loaded and its size and time then, and the library groups its entries
// make (which the list files leave out), with their places in the lists.
// At the next start the files are read again through the one reader, so
// their groups, sizes and generation work as before.

#include "app/workspacestate.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace datafilerecord {

QString fileName(); // "datafiles.json"

struct File {
    QString path;
    quint8 kind = 0;          // as READ_PRCD_FILE::kind: 3 kit import, 0 library source
    qint64 size = -1;
    qint64 modified = -1;     // ms since the epoch, UTC
};

struct Group {
    int row = 0;
    soundfilexml::strSoundGroup group;
};

struct Record {
    QVector<File> files;
    QVector<Group> groups[2];     // [0] sounds, [1] songs
    QString presetGroup[2];
};

// What a state holds of its data files (stat of each file included).
Record of(const workspacestate::State &state);
QByteArray serialise(const Record &record);
// False for anything but a file serialise wrote.
bool parse(const QByteArray &bytes, Record &record);

// The groups of a list that refer into data files, which the list file leaves out.
bool isDataFileGroup(const soundfilexml::strSoundGroup &group);

} // namespace datafilerecord

#endif // DATAFILERECORD_H
