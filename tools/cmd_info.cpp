// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool info: everything the reader sees in a data file, as text or
// as one JSON document.

#include "cliprompter.h"
#include "commands.h"
#include "padnames.h"
#include "prcdreading.h"
#include "toolcli.h"

#include "kits/kitsetting.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using tool::hex;

// Shown by tool::parseArgs for -h and --help.
const char kHelp[] =
    "Usage: padsmith-tool info FILE.prcd [--json]\n"
    "\n"
    "Shows a data file as the editor reads it: identity (magic, format, version,\n"
    "stored and computed checksum), the chunk index with offsets and sizes, the\n"
    "PARA and INTE sizes, the built-in MIDI and sound names, the preset and user\n"
    "kits with each pad's sound and MIDI references resolved to names, and the\n"
    "MIDI and sound entries with name, offset and size.\n"
    "\n"
    "Options:\n"
    "  --json       print one JSON document instead of text (see the handbook)\n"
    "  -h, --help   show this help\n";

// One pad slot: the stored value and what the kit import makes of it.
QJsonObject slotJson(quint16 stored, const percussionpadfile &file, kitsetting::Content content)
{
    // The reference is resolved the way the kit import does it. A result of kNoRef means the
    // stored value names nothing that exists.
    const kitsetting::ResolvedRef resolved = kitsetting::resolveReference(stored, file, content);
    QJsonObject o;
    o[QStringLiteral("ref")] = int(stored);
    // The stored "no reference" value gets only a kind, with no index and no name.
    if (stored == prcd::kNoRef) {
        o[QStringLiteral("kind")] = QStringLiteral("none");
    } else if (resolved.ref == prcd::kNoRef) {
        // Out of range: the editor treats it as none.
        o[QStringLiteral("kind")] = QStringLiteral("invalid");
        // The low 15 bits are kept as the index even though it is invalid; for example, 0x8040
        // gives 64.
        o[QStringLiteral("index")] = int(stored & 0x7FFF);
    } else {
        // The top bit chooses the group: 0x0005 is built-in entry 5, and 0x8005 is user entry 5.
        o[QStringLiteral("kind")] = (stored & 0x8000) ? QStringLiteral("user") : QStringLiteral("builtin");
        o[QStringLiteral("index")] = int(stored & 0x7FFF);
        o[QStringLiteral("name")] = resolved.name;
    }
    return o;
}

// Builds the whole report as JSON. Parsed values come from prcd, and the identity and index come
// straight from the raw bytes of the open file. toText reads only this object, so the text and
// --json outputs show the same data.
QJsonObject describe(const LoadedPrcd &prcd, QFile &file)
{
    const percussionpadfile &f = prcd.content();
    QJsonObject doc;
    doc[QStringLiteral("file")] = prcd.path;
    doc[QStringLiteral("fileSize")] = double(prcd.size);

    // The raw identity fields are read at fixed offsets: magic at 0 (4 bytes), format at 4 and
    // version at 6 (2 bytes each), and the stored checksum at 12 (4 bytes).
    quint32 magic = 0, formatId = 0, version = 0, stored = 0;
    rawprcd::readValue(file, 0, 4, &magic);
    rawprcd::readValue(file, 4, 2, &formatId);
    rawprcd::readValue(file, 6, 2, &version);
    rawprcd::readValue(file, 12, 4, &stored);
    // The checksum is recomputed over the file's bytes, so a stored value that does not match
    // shows up as checksumOk false.
    const quint32 computed = percussionpadfile::computeChecksum(file);
    QJsonObject identity;
    // QJsonValue stores numbers as double, and a double holds every 32-bit value exactly. num()
    // turns them back into integers.
    identity[QStringLiteral("magic")] = double(magic);
    identity[QStringLiteral("formatId")] = int(formatId);
    identity[QStringLiteral("version")] = int(version);
    identity[QStringLiteral("storedChecksum")] = double(stored);
    identity[QStringLiteral("computedChecksum")] = double(computed);
    identity[QStringLiteral("checksumOk")] = stored == computed;
    doc[QStringLiteral("identity")] = identity;

    quint32 indexTag = 0, indexSize = 0;
    quint16 count = 0;
    QVector<rawprcd::RawIndexEntry> entries;
    // At most 10 index entries are read, the largest count a data file can hold.
    rawprcd::readIndex(file, &indexTag, &indexSize, &count, &entries, 10);
    QJsonArray chunks;
    for (const rawprcd::RawIndexEntry &e : entries) {
        QJsonObject c;
        c[QStringLiteral("tag")] = rawprcd::tagText(e.tag);
        c[QStringLiteral("offset")] = double(e.offset);
        quint32 tag = 0, size = 0;
        // A size is given only when the header at the listed offset carries the same tag.
        // Otherwise the size is null, which the text shows as "?".
        if (rawprcd::readChunkHeader(file, e.offset, &tag, &size) && tag == e.tag)
            c[QStringLiteral("size")] = double(size);
        else
            c[QStringLiteral("size")] = QJsonValue();
        chunks.append(c);
    }
    QJsonObject index;
    index[QStringLiteral("size")] = double(indexSize);
    index[QStringLiteral("chunkCount")] = int(count);
    index[QStringLiteral("chunks")] = chunks;
    doc[QStringLiteral("index")] = index;
    doc[QStringLiteral("paraSize")] = double(f.paraSize);
    doc[QStringLiteral("inteSize")] = double(f.inteSize);
    doc[QStringLiteral("builtinMidiNames")] = QJsonArray::fromStringList(f.internalMidiNames);
    doc[QStringLiteral("builtinSoundNames")] = QJsonArray::fromStringList(f.internalSoundNames);

    QJsonArray kits;
    // Kits are numbered with the presets first and the user kits after them. padsOfKit and kits()
    // take this combined index.
    const int total = f.presetKitCount + f.userKitCount;
    for (int k = 0; k < total; ++k) {
        const bool user = k >= f.presetKitCount;
        // The number counts within the kit's own kind and is shown from 1. With 10 presets,
        // combined index 12 is user kit 3.
        const int number = user ? k - f.presetKitCount : k;
        QJsonArray pads;
        const padRecord *records = f.padsOfKit(k);
        // Every kit gets exactly kPadsPerKit pads, including empty ones. Only the text output
        // leaves empty pads out.
        for (int p = 0; p < prcd::kPadsPerKit; ++p) {
            QJsonObject pad;
            pad[QStringLiteral("pad")] = p + 1;
            pad[QStringLiteral("label")] = padnames::label(p);
            pad[QStringLiteral("soundA")] = slotJson(records[p].soundRefA, f, kitsetting::Content::Sound);
            pad[QStringLiteral("soundB")] = slotJson(records[p].soundRefB, f, kitsetting::Content::Sound);
            pad[QStringLiteral("midi")] = slotJson(records[p].midiRef, f, kitsetting::Content::Midi);
            pads.append(pad);
        }
        QJsonObject o;
        o[QStringLiteral("kind")] = user ? QStringLiteral("user") : QStringLiteral("preset");
        o[QStringLiteral("number")] = number + 1;
        o[QStringLiteral("name")] = percussionpadfile::charArray2String(f.kits()[k].name, prcd::kKitNameLen);
        o[QStringLiteral("pads")] = pads;
        kits.append(o);
    }
    doc[QStringLiteral("presetKitCount")] = int(f.presetKitCount);
    doc[QStringLiteral("userKitCount")] = int(f.userKitCount);
    doc[QStringLiteral("kits")] = kits;

    // offset is relative to the entry's chunk. fileOffset adds the chunk's offset in 64 bits, so
    // two large 32-bit values cannot wrap; for example, 0x4000 + 0x20 gives 0x4020.
    const auto entryJson = [](int i, const quint8 *name, quint32 chunkOffset, quint32 dataOffset,
                              quint32 size) {
        QJsonObject o;
        o[QStringLiteral("index")] = i;
        o[QStringLiteral("name")] = percussionpadfile::charArray2String(name, prcd::kEntryNameLen);
        o[QStringLiteral("offset")] = double(dataOffset);
        o[QStringLiteral("fileOffset")] = double(quint64(chunkOffset) + dataOffset);
        o[QStringLiteral("size")] = double(size);
        return o;
    };
    QJsonArray midi;
    // The table limit also bounds the loop, so a count larger than the table is never read past.
    for (int i = 0; i < f.midiCount && i < prcd::kMaxMidiEntries; ++i) {
        const midiEntry &e = f.midiEntries()[i];
        midi.append(entryJson(i, e.name, f.index[percussionpadfile::MIDI].offset, e.dataOffset, e.dataSize));
    }
    QJsonArray sounds;
    // Same as the MIDI loop, with the sound chunk's offset and table limit.
    for (int i = 0; i < f.soundCount && i < prcd::kMaxSoundEntries; ++i) {
        const soundEntry &e = f.soundEntries()[i];
        sounds.append(entryJson(i, e.name, f.index[percussionpadfile::SOUN].offset, e.dataOffset, e.dataSize));
    }
    doc[QStringLiteral("midi")] = midi;
    doc[QStringLiteral("sounds")] = sounds;
    return doc;
}

// Turns a JSON number back into an integer. Whole numbers up to 2^53 survive the trip through
// double exactly.
qint64 num(const QJsonValue &v)
{
    return qint64(v.toDouble());
}

// Text for one pad slot: "-" for none, the raw value for invalid, otherwise the name with its
// kind, its group and its index.
QString slotText(const QJsonObject &s, const char *what)
{
    const QString kind = s[QStringLiteral("kind")].toString();
    const int index = s[QStringLiteral("index")].toInt();
    if (kind == QLatin1String("none"))
        return QStringLiteral("-");
    if (kind == QLatin1String("invalid"))
        return QStringLiteral("%1 (invalid)").arg(hex(quint32(s[QStringLiteral("ref")].toInt()), 4));
    // For example: "Clap (user sound 3)" or "Song1 (built-in MIDI 0)".
    return QStringLiteral("%1 (%2 %3 %4)")
        .arg(tool::printable(s[QStringLiteral("name")].toString()),
             kind == QLatin1String("user") ? QStringLiteral("user") : QStringLiteral("built-in"),
             QLatin1String(what))
        .arg(index);
}

// Renders the JSON from describe() as aligned text. Names are passed through tool::printable
// before they are shown.
QString toText(const QJsonObject &doc)
{
    QString t;
    const QJsonObject id = doc[QStringLiteral("identity")].toObject();
    t += QStringLiteral("File:      %1 (%2 bytes)\n").arg(tool::printable(doc[QStringLiteral("file")].toString()))
             .arg(num(doc[QStringLiteral("fileSize")]));
    t += QStringLiteral("Identity:  magic %1, format %2, version %3\n")
             .arg(hex(quint32(num(id[QStringLiteral("magic")]))))
             .arg(id[QStringLiteral("formatId")].toInt())
             .arg(id[QStringLiteral("version")].toInt());
    t += QStringLiteral("Checksum:  stored %1, computed %2 (%3)\n")
             .arg(hex(quint32(num(id[QStringLiteral("storedChecksum")]))),
                  hex(quint32(num(id[QStringLiteral("computedChecksum")]))),
                  id[QStringLiteral("checksumOk")].toBool() ? QStringLiteral("ok") : QStringLiteral("MISMATCH"));
    const QJsonObject index = doc[QStringLiteral("index")].toObject();
    t += QStringLiteral("Index:     %1 chunks, %2 bytes\n").arg(index[QStringLiteral("chunkCount")].toInt())
             .arg(num(index[QStringLiteral("size")]));
    for (const QJsonValue &v : index[QStringLiteral("chunks")].toArray()) {
        const QJsonObject c = v.toObject();
        const QJsonValue size = c[QStringLiteral("size")];
        // Width 10 right-aligns the offsets and sizes into columns.
        t += QStringLiteral("  %1  offset %2  size %3\n").arg(c[QStringLiteral("tag")].toString())
                 .arg(num(c[QStringLiteral("offset")]), 10)
                 .arg(size.isNull() ? QStringLiteral("?") : QString::number(num(size)), 10);
    }
    t += QStringLiteral("PARA:      %1 bytes\n").arg(num(doc[QStringLiteral("paraSize")]));
    t += QStringLiteral("INTE:      %1 bytes\n").arg(num(doc[QStringLiteral("inteSize")]));
    // Prints the list title with its count, then each name with its index right-aligned in 5
    // columns.
    const auto nameList = [&t](const QString &title, const QJsonArray &names) {
        t += QStringLiteral("%1: %2\n").arg(title).arg(names.size());
        for (int i = 0; i < names.size(); ++i)
            t += QStringLiteral("  %1  %2\n").arg(i, 5).arg(tool::printable(names.at(i).toString()));
    };
    nameList(QStringLiteral("Built-in MIDI songs"), doc[QStringLiteral("builtinMidiNames")].toArray());
    nameList(QStringLiteral("Built-in sounds"), doc[QStringLiteral("builtinSoundNames")].toArray());
    t += QStringLiteral("Kits: %1 preset, %2 user\n").arg(doc[QStringLiteral("presetKitCount")].toInt())
             .arg(doc[QStringLiteral("userKitCount")].toInt());
    for (const QJsonValue &kv : doc[QStringLiteral("kits")].toArray()) {
        const QJsonObject kit = kv.toObject();
        t += QStringLiteral("  %1 kit %2: %3\n")
                 .arg(kit[QStringLiteral("kind")].toString() == QLatin1String("user") ? QStringLiteral("User")
                                                                                    : QStringLiteral("Preset"))
                 .arg(kit[QStringLiteral("number")].toInt())
                 .arg(tool::printable(kit[QStringLiteral("name")].toString()));
        // Pads with nothing assigned are left out of the text (not of the JSON).
        int shown = 0;
        // A pad is left out only when all three of its slots have kind "none".
        for (const QJsonValue &pv : kit[QStringLiteral("pads")].toArray()) {
            const QJsonObject pad = pv.toObject();
            bool empty = true;
            for (const char *slot : {"soundA", "soundB", "midi"})
                empty = empty && pad[QLatin1String(slot)].toObject()[QStringLiteral("kind")].toString()
                                     == QLatin1String("none");
            if (empty)
                continue;
            ++shown;
            // A width of -9 left-aligns the pad label in 9 columns.
            t += QStringLiteral("    %1  sound A: %2  sound B: %3  MIDI: %4\n")
                     .arg(pad[QStringLiteral("label")].toString(), -9)
                     .arg(slotText(pad[QStringLiteral("soundA")].toObject(), "sound"),
                          slotText(pad[QStringLiteral("soundB")].toObject(), "sound"),
                          slotText(pad[QStringLiteral("midi")].toObject(), "MIDI"));
        }
        // A kit whose pads are all empty still gets a line, so it is not mistaken for a missing
        // kit.
        if (shown == 0)
            t += QStringLiteral("    (no pad assigned)\n");
    }
    const auto entryList = [&t](const QString &title, const QJsonArray &entries) {
        t += QStringLiteral("%1: %2\n").arg(title).arg(entries.size());
        for (const QJsonValue &v : entries) {
            const QJsonObject e = v.toObject();
            // The name is left-aligned in 20 columns; the index, offset and size are
            // right-aligned.
            t += QStringLiteral("  %1  %2  offset %3  size %4\n")
                     .arg(e[QStringLiteral("index")].toInt(), 5)
                     .arg(tool::printable(e[QStringLiteral("name")].toString()), -20)
                     .arg(num(e[QStringLiteral("offset")]), 10)
                     .arg(num(e[QStringLiteral("size")]), 10);
        }
    };
    entryList(QStringLiteral("MIDI entries"), doc[QStringLiteral("midi")].toArray());
    entryList(QStringLiteral("Sound entries"), doc[QStringLiteral("sounds")].toArray());
    return t;
}

} // namespace

// Loads the file through the editor's reader, then opens it again for the raw reads in describe().
// A file that cannot be loaded or opened exits with ExitUsage.
int runInfo(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption json(QStringLiteral("json"));
    parser.addOption(json);
    const tool::ParsedArgs parsed = tool::parseArgs(QStringLiteral("info"), QLatin1String(kHelp), parser,
                                                    args, {QStringLiteral("FILE.prcd")});
    if (parsed.done)
        return parsed.exitCode;

    LoadedPrcd prcd;
    CliPrompter prompter;
    // The entries are checked in Report mode. A refusal has already been reported through the
    // prompter.
    if (!prcd.load(parsed.positional.at(0), &prompter, prcdread::EntryCheck::Report))
        return tool::ExitUsage;
    QFile file;
    // describe() reads the identity and the index from this handle, so it must be open before the
    // call.
    if (!tool::openForReading(file, prcd.path))
        return tool::ExitUsage;
    const QJsonObject doc = describe(prcd, file);
    // --json prints the same object that the text is made from, indented and encoded as UTF-8.
    tool::printOut(parser.isSet(json) ? QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Indented))
                                      : toText(doc));
    return tool::ExitOk;
}
