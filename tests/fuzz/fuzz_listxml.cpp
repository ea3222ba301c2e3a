// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the library list files ("soundlist.xml",
// "midilist.xml") on arbitrary bytes, and checks that whatever it accepted
// is written and read back exactly: a name that the writer turns into broken
// XML would cost the user the whole list at the next start, and one it
// changes would be "File not found" after a restart.

#include "library/soundfilexml.h"
#include "fuzzinput.h"

#include <QDir>
#include <QTemporaryDir>
#include <QVector>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input("listxml");
    static QTemporaryDir scratch;
    static const QString saved = QDir(scratch.path()).filePath(QStringLiteral("soundlist.xml"));
    input.fill(data, size);

    soundfilexml xml;
    QVector<soundfilexml::strSoundGroup> list;
    if (!xml.readSoundFileListXml(input.path, list))
        return 0;

    require(xml.writeSoundFileListXml(saved, list));
    QVector<soundfilexml::strSoundGroup> again;
    require(xml.readSoundFileListXml(saved, again));
    // What was read comes back exactly: names and paths with characters XML
    // cannot carry are written escaped.
    require(again.size() == list.size());
    for (int g = 0; g < list.size(); ++g) {
        require(again[g].name == list[g].name);
        require(again[g].items.size() == list[g].items.size());
        for (int i = 0; i < list[g].items.size(); ++i) {
            require(again[g].items[i].name == list[g].items[i].name);
            require(again[g].items[i].file == list[g].items[i].file);
        }
    }
    return 0;
}
