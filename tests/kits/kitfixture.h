// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KITFIXTURE_H
#define KITFIXTURE_H

// Data-file objects built in the tests, shaped as the reader leaves them.

#include "datafile/percussionpadfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>

// Holds a percussionpadfile together with the pad table it reads. The constructor gives the file
// the address of this object's own pads member, so a test should keep the fixture at one address;
// the tests create it with make_unique for that reason.
struct FileFixture {
    percussionpadfile file;
    padTableType pads;

    explicit FileFixture(const QString &path = QStringLiteral("/data/F.prcd"))
    {
        file.setPadTable(&pads);
        file.filePath = path;
        // Every pad record of every kit starts as a value-initialised padRecord, so anything a
        // test does not set stays zero.
        for (auto &kit : pads)
            for (padRecord &pad : kit)
                pad = padRecord();
    }
    // Zero-fills the whole field and then copies at most width bytes. A name exactly width bytes
    // long is left with no terminating zero, and a longer one is cut: with width 4, "snd12"
    // becomes "snd1".
    static void setName(quint8 *dest, int width, const QByteArray &name)
    {
        std::memset(dest, 0, size_t(width));
        std::memcpy(dest, name.constData(), size_t(std::min(width, int(name.size()))));
    }
    // Kit records named "<prefix>P<k>" for presets and "<prefix>U<k>" for user kits.
    void addKits(int presets, int users, const QByteArray &prefix = QByteArray())
    {
        // The counts are narrowed to quint8. Records hold the presets first and then the user
        // kits, numbered by record index. So addKits(2, 2) names them P0, P1, U2, U3, and user kit
        // k is record presets + k.
        file.presetKitCount = quint8(presets);
        file.userKitCount = quint8(users);
        for (int k = 0; k < presets + users; ++k)
            setName(file.kits()[k].name, prcd::kKitNameLen,
                    prefix + (k < presets ? "P" : "U") + QByteArray::number(k));
    }
    void addSounds(int count)
    {
        file.soundCount = quint16(count);
        for (int i = 0; i < count; ++i)
            setName(file.soundEntries()[i].name, prcd::kEntryNameLen, "snd" + QByteArray::number(i));
    }
    void addMidis(int count)
    {
        file.midiCount = quint16(count);
        for (int i = 0; i < count; ++i)
            setName(file.midiEntries()[i].name, prcd::kEntryNameLen, "song" + QByteArray::number(i));
    }
    // Sets the names and their count together so the two always match.
    void addBuiltinSounds(const QStringList &names)
    {
        file.internalSoundNames = names;
        file.internalSoundCount = quint16(names.size());
    }
};

#endif // KITFIXTURE_H
