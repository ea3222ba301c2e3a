// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the data-file reader the way import, library import and generation
// use it: identity check, index, the four chunk reads on whatever bytes come
// in, then the names and counts that those callers take from what was read;
// and the import itself: its reading, its library groups and every kit with
// its pad references resolved; then the export of its first entries, which
// follows the stored offsets and sizes.

#include "content/exportentries.h"
#include "content/importfile.h"
#include "datafile/percussionpadfile.h"
#include "fuzzinput.h"
#include "kits/kitsetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

// Reads every character, so a string built from bad memory shows up.
void touch(const QString &text)
{
    volatile unsigned sink = 0;
    for (QChar c : text)
        sink = sink + c.unicode();
}

struct PadTableBox {
    padTableType table;
};

void readNames(const percussionpadfile &file, bool inte, bool skit, bool midi, bool sound)
{
    if (inte) {
        // Import lists internalMidiCount / internalSoundCount built-in names.
        require(file.internalMidiNames.size() >= int(file.internalMidiCount));
        require(file.internalSoundNames.size() >= int(file.internalSoundCount));
        for (int i = 0; i < file.internalMidiCount; ++i)
            touch(file.internalMidiNames.at(i));
        for (int i = 0; i < file.internalSoundCount; ++i)
            touch(file.internalSoundNames.at(i));
    }
    if (skit) {
        const int kits = file.presetKitCount + file.userKitCount;
        require(kits <= prcd::kMaxKits);
        for (int k = 0; k < kits; ++k) {
            touch(percussionpadfile::charArray2String(file.kits()[k].name, prcd::kKitNameLen));
            const padRecord *pads = file.padsOfKit(k);
            volatile unsigned sink = 0;
            for (int p = 0; p < prcd::kPadsPerKit; ++p)
                sink = sink + pads[p].soundRefA + pads[p].soundRefB + pads[p].midiRef;
        }
    }
    if (midi) {
        require(file.midiCount <= prcd::kMaxMidiEntries);
        for (int i = 0; i < file.midiCount; ++i)
            touch(percussionpadfile::charArray2String(file.midiEntries()[i].name,
                                                      prcd::kEntryNameLen));
    }
    if (sound) {
        require(file.soundCount <= prcd::kMaxSoundEntries);
        for (int i = 0; i < file.soundCount; ++i)
            touch(percussionpadfile::charArray2String(file.soundEntries()[i].name,
                                                      prcd::kEntryNameLen));
    }
}

// What the kit import does with a file: read it, list its library groups,
// turn each of its kits into the editor's record.
void importFile(const QString &path, padTableType *pads)
{
    const std::unique_ptr<READ_PRCD_FILE> record =
        content::readDataFileForImport(path, QString(), pads, nullptr);
    if (!record)
        return;
    const percussionpadfile &f = record->content;
    const content::ImportGroups groups = content::libraryGroupsOf(f, path);
    for (const strSoundOrMidiGroup *g : {&groups.builtinSounds, &groups.builtinMidis,
                                         &groups.userSounds, &groups.userMidis}) {
        for (const strSoundOrMidiItem &item : g->items)
            touch(item.name);
    }
    auto kit = std::make_unique<soundKit>();
    for (int i = 0; i < f.presetKitCount; ++i)
        kitsetting::readKitSetting(kit.get(), f, KitSelector::preset(i));
    for (int j = 0; j < f.userKitCount && j < 128; ++j)
        kitsetting::readKitSetting(kit.get(), f, KitSelector::user(j));

    static QTemporaryDir scratch;
    static const QString out = QDir(scratch.path()).filePath(QStringLiteral("export"));
    for (int i = 0; i < f.midiCount && i < 2; ++i)
        require(content::getDataFromPrcd(f, content::ExportMidi, quint16(i), out, nullptr)
                <= f.midiEntries()[i].dataSize);
    for (int i = 0; i < f.soundCount && i < 2; ++i)
        require(content::getDataFromPrcd(f, content::ExportWave, quint16(i), out, nullptr)
                <= f.soundEntries()[i].dataSize + 44ull);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input("prcd");
    input.fill(data, size);

    // Generation re-reads data files without the identity check, so the
    // chunk reads below run whatever it says.
    percussionpadfile::isValidFile(input.path);

    QFile f(input.path);
    if (!f.open(QIODevice::ReadOnly))
        abort();
    bool sumOk = false;
    percussionpadfile::computeChecksum(f, &sumOk);

    auto pads = std::make_unique<PadTableBox>();
    auto file = std::make_unique<percussionpadfile>();
    file->setPadTable(&pads->table);
    if (!file->getChunkIndex(f))
        return 0;

    // SKIT first: on a fresh object the MIDI and SOUN headers are still zero,
    // so a table read that overruns its storage inside the object shows here.
    const bool skit = file->readSkitChunk(f);
    require(file->midiTag == 0 && file->midiSize == 0 && file->midiCount == 0);
    require(file->soundTag == 0 && file->soundSize == 0 && file->soundCount == 0);
    const bool inte = file->readInteChunk(f);
    const bool midi = file->readMidiChunk(f);
    const bool sound = file->readSoundChunk(f);

    readNames(*file, inte, skit, midi, sound);

    // Import keeps a copy of the object in the data file list and export
    // works on a further copy: the copy must hold the same tables, also once
    // the original is gone.
    auto copy = std::make_unique<percussionpadfile>(*file);
    require(copy->midiCount == file->midiCount && copy->soundCount == file->soundCount);
    file.reset();
    readNames(*copy, inte, skit, midi, sound);
    copy.reset();

    importFile(input.path, &pads->table);
    return 0;
}
