// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef READBACK_H
#define READBACK_H

// A generated data file read back with the program's reader, with its bytes.

#include "datafile/percussionpadfile.h"

#include <QByteArray>
#include <QString>
#include <memory>

struct ReadBack {
    QByteArray image;
    std::unique_ptr<percussionpadfile> file{new percussionpadfile};
    std::unique_ptr<padTableType[]> pads{new padTableType[1]};
    bool ok = false;

    QString kitName(int k) const;
    QString soundName(int i) const;
    QString midiName(int i) const;
    QByteArray soundData(int i) const;
    QByteArray midiData(int i) const;
    // The whole chunk with this tag, as the index locates it.
    QByteArray chunk(const char tag[4]) const;
};

std::unique_ptr<ReadBack> readBack(const QString &path);

#endif // READBACK_H
