// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool verify: checks a data file more strictly than the editor's
// reader does, naming every problem on its own line.

#include "commands.h"
#include "padnames.h"
#include "prcdreading.h"
#include "toolcli.h"

#include "app/scriptedprompter.h"
#include "kits/kitsetting.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

using tool::hex;

// Shown by tool::parseArgs for -h and --help. The exit statuses it lists are the ones runVerify
// returns.
const char kHelp[] =
    "Usage: padsmith-tool verify FILE.prcd\n"
    "\n"
    "Checks the identity, the chunk index, the bounds of every chunk, that the data\n"
    "of every MIDI and sound entry lies inside its chunk and the file, that every\n"
    "pad reference is none, an existing built-in number or an existing user entry,\n"
    "and the checksum. Prints one line per problem on standard error; silent when\n"
    "the file is sound.\n"
    "\n"
    "Exit status: 0 sound, 1 problems found, 2 the file cannot be read.\n"
    "\n"
    "Options:\n"
    "  -h, --help   show this help\n";

// What the checks learned about one of the five known chunks.
struct ChunkCheck {
    // Filled in by the initialiser of Verifier::chunks. It serves both as the tag to look for in
    // the index and as the prefix of messages.
    const char *tag;
    quint32 offset = 0;   // 0: absent
    quint32 size = 0;
    bool usable = false;  // header found, inside the file, its tables fit
};

// Runs the checks in a fixed order and appends each problem as one line to the caller's list.
// checkIndex fills indexSize, indexEnd and the chunk offsets. checkChunks fills the chunk sizes
// and usable flags, which checkOverlaps and checkContent rely on.
class Verifier
{
public:
    // Keeps references to the file and the problem list, so both must outlive run(). The file size
    // is read once, here.
    Verifier(QFile &file, const QString &filePath, QStringList &problems)
        : f(file), path(filePath), out(problems), fileSize(file.size()) {}

    void run()
    {
        // Without a valid identity and a readable index there are no chunk offsets, so nothing
        // further is checked.
        if (!checkIdentity() || !checkIndex())
            return;
        // Must come before checkOverlaps and checkContent, which rely on the sizes and usable
        // flags it sets.
        checkChunks();
        checkOverlaps();
        checkContent();
        checkChecksum();
    }

private:
    QFile &f;
    QString path;
    QStringList &out;
    const qint64 fileSize;
    quint32 indexSize = 0;
    quint64 indexEnd = 0;   // where the index entries end
    // The order must follow percussionpadfile's slot numbers, because checkChunks, minimumSize and
    // checkContent index this array by slot.
    ChunkCheck chunks[percussionpadfile::ChunkSlots] = {{"PARA"}, {"INTE"}, {"SKIT"}, {"MIDI"}, {"SOUN"}};

    void problem(const QString &text) { out.append(text); }

    // Reads a field of width bytes at the given offset of the open file and returns it by value.
    quint32 value(qint64 offset, int width)
    {
        quint32 v = 0;
        rawprcd::readValue(f, offset, width, &v);
        return v;
    }

    bool checkIdentity()
    {
        // The first 16 bytes hold the magic, format, version and, at 12, the checksum. A shorter
        // file cannot even be identified.
        if (fileSize < 16) {
            problem(QStringLiteral("identity: the file is %1 bytes, shorter than the 16-byte identity").arg(fileSize));
            return false;
        }
        const quint32 magic = value(0, 4), format = value(4, 2), version = value(6, 2);
        if (magic != prcd::kMagic || format != prcd::kFormatId || version != prcd::kVersion) {
            problem(QStringLiteral("identity: magic %1, format %2, version %3 (a data file has %4, %5, %6)")
                        .arg(hex(magic)).arg(format).arg(version)
                        .arg(hex(prcd::kMagic)).arg(prcd::kFormatId).arg(prcd::kVersion));
            return false;
        }
        return true;
    }

    bool checkIndex()
    {
        quint32 tag = 0;
        quint16 count = 0;
        QVector<rawprcd::RawIndexEntry> entries;
        // The INDE chunk header sits at offset 16 and the entries start at 32, so a file under 32
        // bytes cannot hold an index.
        if (fileSize < 32 || !rawprcd::readChunkHeader(f, 16, &tag, &indexSize)) {
            problem(QStringLiteral("index: the file ends before the INDE chunk"));
            return false;
        }
        if (tag != percussionpadfile::str2int(QStringLiteral("INDE"))) {
            problem(QStringLiteral("index: offset 16 holds '%1', not the INDE chunk").arg(rawprcd::tagText(tag)));
            return false;
        }
        count = quint16(value(24, 2));
        // The count is read from offset 24. Outside 5 to 10, the entries are not read at all.
        if (count < 5 || count > 10) {
            problem(QStringLiteral("index: %1 chunk entries (a data file has 5 to 10)").arg(count));
            return false;
        }
        // Each entry takes 8 bytes from offset 32; for example, 5 entries need a file of at least
        // 72 bytes.
        if (32 + 8 * qint64(count) > fileSize
            || !rawprcd::readIndex(f, &tag, &indexSize, &count, &entries, count)) {
            problem(QStringLiteral("index: its %1 entries run past the end of the file").arg(count));
            return false;
        }
        indexEnd = 32 + 8 * quint64(count);
        // The expected size is 16 plus 8 per entry; for example, 6 entries give 64. A mismatch is
        // reported, but the check goes on.
        if (indexSize != 16 + 8 * quint32(count))
            problem(QStringLiteral("index: chunk size %1 does not match its %2 entries (expected %3)")
                        .arg(indexSize).arg(count).arg(16 + 8 * count));
        // For each known tag, only the first index entry with that tag sets the offset. An offset
        // of 0 leaves the chunk treated as absent by checkChunks.
        for (ChunkCheck &c : chunks) {
            const quint32 want = percussionpadfile::str2int(QLatin1String(c.tag));
            int seen = 0;
            for (const rawprcd::RawIndexEntry &e : entries) {
                if (e.tag != want)
                    continue;
                if (seen++ == 0)
                    c.offset = e.offset;
            }
            if (seen == 0)
                problem(QStringLiteral("index: no %1 chunk").arg(QLatin1String(c.tag)));
            else if (c.offset == 0)
                problem(QStringLiteral("index: the %1 entry has offset 0").arg(QLatin1String(c.tag)));
            else if (seen > 1)
                problem(QStringLiteral("index: %1 is listed %2 times (the first is used)")
                            .arg(QLatin1String(c.tag)).arg(seen));
        }
        return true;
    }

    // Smallest size the chunk must have for what its header declares, or a
    // problem text when a count exceeds what a data file may hold.
    quint64 minimumSize(int slot, quint32 offset, QString *tooMany)
    {
        switch (slot) {
        case percussionpadfile::PARA:
            return 8;
        case percussionpadfile::INTE:
            // A 32-byte header plus 20 bytes for each item of the two counts at +8 and +10. Counts
            // of 3 and 4 need 32 + 140 = 172 bytes.
            return 32 + 20 * (quint64(value(offset + 8, 2)) + value(offset + 10, 2));
        case percussionpadfile::SKIT: {
            // The two kit counts are single bytes at +8 and +9. The table's rows, row length and
            // tail are single bytes at +16, +17 and +18.
            const quint32 kits = value(offset + 8, 1) + value(offset + 9, 1);
            const quint32 rows = value(offset + 16, 1), rowLength = value(offset + 17, 1),
                          tail = value(offset + 18, 1);
            if (kits > quint32(prcd::kMaxKits))
                *tooMany = QStringLiteral("%1 kits (at most %2)").arg(kits).arg(prcd::kMaxKits);
            else if (rows > quint32(prcd::kTableRows) || rowLength > quint32(prcd::kTableRowLength)
                     || tail > quint32(prcd::kTailLength))
                *tooMany = QStringLiteral("a table of %1 rows of %2 bytes and a %3-byte tail (at most %4 of %5 and %6)")
                               .arg(rows).arg(rowLength).arg(tail)
                               .arg(prcd::kTableRows).arg(prcd::kTableRowLength).arg(prcd::kTailLength);
            // Computed in 64 bits, so large declared counts cannot wrap. The result is still
            // returned when a count is too large, but the caller then uses the tooMany text
            // instead.
            return 24 + quint64(rows) * rowLength + tail
                   + quint64(kits) * (prcd::kKitRecordSize + prcd::kPadsPerKit * prcd::kPadRecordSize);
        }
        case percussionpadfile::MIDI: {
            const quint32 n = value(offset + 8, 2);
            if (n > quint32(prcd::kMaxMidiEntries))
                *tooMany = QStringLiteral("%1 entries (at most %2)").arg(n).arg(prcd::kMaxMidiEntries);
            // A 16-byte header plus 32 bytes per entry; for example, 2 entries need 80 bytes.
            return 16 + 32 * quint64(n);
        }
        // The only slot left is SOUN: a 16-byte header plus 40 bytes per entry.
        default: {
            const quint32 n = value(offset + 8, 2);
            if (n > quint32(prcd::kMaxSoundEntries))
                *tooMany = QStringLiteral("%1 entries (at most %2)").arg(n).arg(prcd::kMaxSoundEntries);
            return 16 + 40 * quint64(n);
        }
        }
    }

    void checkChunks()
    {
        for (int slot = 0; slot < percussionpadfile::ChunkSlots; ++slot) {
            ChunkCheck &c = chunks[slot];
            const QString tag = QLatin1String(c.tag);
            // Absent chunks, including those whose index entry has offset 0, were already reported
            // by checkIndex.
            if (c.offset == 0)
                continue;
            quint32 found = 0;
            // The 8-byte chunk header must lie inside the file. Otherwise the chunk gets one
            // problem and is skipped.
            if (qint64(c.offset) + 8 > fileSize || !rawprcd::readChunkHeader(f, c.offset, &found, &c.size)) {
                problem(QStringLiteral("%1: offset %2 lies beyond the end of the file (%3 bytes)")
                            .arg(tag).arg(c.offset).arg(fileSize));
                continue;
            }
            if (found != percussionpadfile::str2int(tag)) {
                problem(QStringLiteral("%1: offset %2 holds '%3' instead of the %1 tag")
                            .arg(tag).arg(c.offset).arg(rawprcd::tagText(found)));
                continue;
            }
            // A chunk cut short is still read for its tables when they are
            // whole, so that the entries it lost are named too.
            bool ok = true;
            // A chunk that runs past the end of the file is reported, but ok stays true so that
            // its tables are still checked.
            if (qint64(c.offset) + c.size > fileSize)
                problem(QStringLiteral("%1: the chunk of %2 bytes at offset %3 runs past the end of the file (%4 bytes)")
                            .arg(tag).arg(c.size).arg(c.offset).arg(fileSize));
            QString tooMany;
            const quint64 needed = minimumSize(slot, c.offset, &tooMany);
            // A count that is too large takes precedence: the declared size is then not compared.
            if (!tooMany.isEmpty()) {
                problem(QStringLiteral("%1: the chunk declares %2").arg(tag, tooMany));
                ok = false;
            } else if (needed > c.size) {
                problem(QStringLiteral("%1: chunk size %2 is too small for what its header declares (%3 bytes)")
                            .arg(tag).arg(c.size).arg(needed));
                ok = false;
            } else if (qint64(c.offset) + qint64(needed) > fileSize) {
                ok = false;   // its tables are cut: already reported as running past the end
            }
            // Usable only when the declared counts are within limits and the tables fit in both
            // the declared size and the file.
            c.usable = ok;
        }
    }

    // Sorts the index and the usable chunks by start and compares each span with the next. Ends
    // are exclusive, so INDE ending at 72 and PARA starting at 72 do not overlap.
    void checkOverlaps()
    {
        struct Span { QString tag; quint64 begin, end; };
        // The index span ends where its entries end, not at indexSize, so a wrong index size does
        // not also show up as an overlap.
        QVector<Span> spans{{QStringLiteral("INDE"), 16, indexEnd}};
        for (const ChunkCheck &c : chunks) {
            if (c.usable)
                spans.append({QLatin1String(c.tag), c.offset, quint64(c.offset) + c.size});
        }
        std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.begin < b.begin; });
        for (int i = 1; i < spans.size(); ++i) {
            if (spans[i - 1].end > spans[i].begin)
                problem(QStringLiteral("%1: the chunk overlaps the %2 chunk").arg(spans[i - 1].tag, spans[i].tag));
        }
    }

    // Names the stray entry by kind, index and stored name. It is given either as lying beyond the
    // file or as lying outside its chunk's data.
    void reportEntry(const percussionpadfile &file, const prcdread::EntryBounds &b)
    {
        const quint8 *name = b.midi ? file.midiEntries()[b.index].name : file.soundEntries()[b.index].name;
        const QString entry = QStringLiteral("%1 entry %2 \"%3\"")
                                  .arg(b.midi ? QStringLiteral("MIDI") : QStringLiteral("sound"))
                                  .arg(b.index)
                                  .arg(percussionpadfile::charArray2String(name, prcd::kEntryNameLen));
        if (b.outsideFile)
            problem(QStringLiteral("%1: its %2 bytes at file offset %3 lie beyond the end of the file (%4 bytes)")
                        .arg(entry).arg(b.dataSize).arg(b.fileOffset).arg(fileSize));
        else
            problem(QStringLiteral("%1: its %2 bytes at offset %3 lie outside the data of its chunk (%4 to %5)")
                        .arg(entry).arg(b.dataSize).arg(b.dataOffset).arg(b.tableEnd).arg(b.chunkSize));
    }

    void checkContent()
    {
        // PARA is not required here. Any unusable chunk from INTE onward stops the content checks.
        for (int slot = percussionpadfile::INTE; slot < percussionpadfile::ChunkSlots; ++slot) {
            if (!chunks[slot].usable)
                return;   // already reported; the reader cannot be trusted with the rest
        }
        // The editor's reader has the last word; its refusal is a problem.
        // Entries outside the file are listed below rather than refusing.
        LoadedPrcd prcd;
        // Collects the reader's message instead of showing it, so the refusal can be reported as
        // one problem.
        ScriptedPrompter refusal;
        if (!prcd.load(path, &refusal, prcdread::EntryCheck::Report)) {
            // oneLine keeps a message that spans several lines to the one-line-per-problem format.
            problem(QStringLiteral("the editor refuses the file: %1").arg(tool::oneLine(refusal.lastMessage().text)));
            return;
        }
        const percussionpadfile &file = prcd.content();
        // The entries are checked against the real file size, so data beyond the end of the file
        // is reported.
        for (const prcdread::EntryBounds &b : prcdread::strayEntries(file, fileSize))
            reportEntry(file, b);
        checkReferences(file);
    }

    void checkReferences(const percussionpadfile &file)
    {
        const int total = file.presetKitCount + file.userKitCount;
        // Kits are walked with the presets first, as padsOfKit expects. Each is named by its kind,
        // its number from 1 and its stored name.
        for (int k = 0; k < total; ++k) {
            const bool user = k >= file.presetKitCount;
            const int number = user ? k - file.presetKitCount : k;
            const QString kitText = QStringLiteral("%1 kit %2 \"%3\"")
                                        .arg(user ? QStringLiteral("user") : QStringLiteral("preset"))
                                        .arg(number + 1)
                                        .arg(percussionpadfile::charArray2String(file.kits()[k].name,
                                                                                 prcd::kKitNameLen));
            const padRecord *records = file.padsOfKit(k);
            for (int p = 0; p < prcd::kPadsPerKit; ++p) {
                const QString where = kitText + QStringLiteral(", ") + padnames::label(p);
                checkRef(file, where + QStringLiteral(", sound A"), records[p].soundRefA, kitsetting::Content::Sound);
                checkRef(file, where + QStringLiteral(", sound B"), records[p].soundRefB, kitsetting::Content::Sound);
                checkRef(file, where + QStringLiteral(", MIDI"), records[p].midiRef, kitsetting::Content::Midi);
            }
        }
    }

    // A stored reference that the kit import cannot resolve is a problem.
    void checkRef(const percussionpadfile &file, const QString &where, quint16 stored, kitsetting::Content content)
    {
        // Only references that are set but cannot be resolved are reported.
        if (stored == prcd::kNoRef || kitsetting::resolveReference(stored, file, content).ref != prcd::kNoRef)
            return;
        const bool midi = content == kitsetting::Content::Midi;
        const QString what = midi ? QStringLiteral("MIDI song") : QStringLiteral("sound");
        const int userCount = midi ? file.midiCount : file.soundCount;
        const int builtinCount = midi ? file.internalMidiNames.size() : file.internalSoundNames.size();
        // With the top bit set, the user index is the low 15 bits; for example, 0x8009 names user
        // entry 9.
        if (stored & 0x8000)
            problem(QStringLiteral("%1: reference %2 names user %3 %4, but the file has %5")
                        .arg(where, hex(stored, 4), what).arg(stored & 0x7FFF).arg(userCount));
        else
            problem(QStringLiteral("%1: reference %2 names built-in %3 %4, but the file names %5")
                        .arg(where, hex(stored, 4), what).arg(stored).arg(builtinCount));
    }

    // The stored checksum at offset 12 is compared with the recomputed one. When the computation
    // fails, nothing is reported.
    void checkChecksum()
    {
        const quint32 stored = value(12, 4);
        bool ok = false;
        const quint32 computed = percussionpadfile::computeChecksum(f, &ok);
        if (ok && stored != computed)
            problem(QStringLiteral("checksum: stored %1, computed %2").arg(hex(stored), hex(computed)));
    }
};

} // namespace

// Parses the single FILE.prcd argument, runs the checks and prints each problem prefixed with the
// path. The exit status is 0, 1 or 2 as in the help.
int runVerify(const QStringList &args)
{
    QCommandLineParser parser;
    const tool::ParsedArgs parsed = tool::parseArgs(QStringLiteral("verify"), QLatin1String(kHelp), parser,
                                                    args, {QStringLiteral("FILE.prcd")});
    if (parsed.done)
        return parsed.exitCode;
    const QString path = parsed.positional.at(0);
    // A device such as /dev/zero has no size to check against: only a
    // regular file is verified.
    QFile file;
    // A file that cannot be opened, or is not a regular file, exits with 2.
    if (!tool::openForReading(file, path))
        return tool::ExitUsage;
    QStringList problems;
    // A temporary Verifier fills problems during run(), and the problems are printed afterwards.
    Verifier(file, path, problems).run();
    for (const QString &p : problems)
        tool::printError(QStringLiteral("%1: %2").arg(path, p));
    // Any problem at all gives exit status 1.
    return problems.isEmpty() ? tool::ExitOk : tool::ExitFailed;
}
