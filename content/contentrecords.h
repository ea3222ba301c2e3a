// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CONTENTRECORDS_H
#define CONTENTRECORDS_H

#include "datafile/percussionpadfile.h"

#include <QString>
#include <QtGlobal>

// One collected sound or MIDI song: the order of a vector of these is the
// order of the entries in the generated data file.
struct SOUND_LIST_INFO {
    QString name;
    QString sourceFile;     // while collecting: the file reference; after conversion: the data's file
    quint32 sourceOffset = 0;
    quint32 dataSize = 0;
    std::shared_ptr<SourceCheck> check;     // checks the data as it is copied (a cache entry)
};

// One data file loaded for its sounds and songs.
struct READ_PRCD_FILE {
    QString fileName;
    quint8 kind = 0;        // 3 = loaded by the kit import, 0 = loaded as a library source
    percussionpadfile content;
};

#endif // CONTENTRECORDS_H
