// Fuzzes the reader of the library list files ("soundlist.xml",
// "midilist.xml") on arbitrary bytes, and checks that whatever it accepted
// can be written and read back: a name that the writer turns into broken XML
// would cost the user the whole list at the next start.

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
    require(again.size() == list.size());
    // Line ends and blanks in attributes are normalised by XML itself, so
    // only the shape of the list is compared.
    for (int g = 0; g < list.size(); ++g)
        require(again[g].items.size() == list[g].items.size());
    return 0;
}
