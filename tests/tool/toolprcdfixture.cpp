// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolprcdfixture.h"

#include "datafile/percussionpadfile.h"
#include "kits/soundkit.h"

#include <QDir>
#include <QFile>
#include <memory>

// Builds the value from the highest byte down, shifting left each step, so bytes 34 12 read with
// width 2 give 0x1234; width must not exceed 4, since the result is a quint32.
quint32 readLE(const QByteArray &bytes, int offset, int width)
{
    quint32 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(bytes.at(offset + i));
    return v;
}

// Overwrites width bytes already in the image, lowest byte first; writing 0x1234 with width 2
// stores 34 12.
void writeLE(QByteArray &bytes, int offset, int width, quint32 value)
{
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// The field at offset 12 is zeroed first, so the old stored checksum never feeds into the sum; the
// complement of the sum is stored there afterwards.
void fixChecksum(QByteArray &bytes)
{
    // Sum of little-endian words; a short last word keeps the high bytes of
    // the word before it.
    writeLE(bytes, 12, 4, 0);
    quint32 sum = 0;
    // Kept outside the loop, so a short last word reuses bytes from the word before; for a 6-byte
    // image the second word is bytes 4, 5, 2, 3.
    quint8 word[4] = {};
    for (int at = 0; at < bytes.size(); at += 4) {
        for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
            word[i] = quint8(bytes.at(at + i));
        // The quint32 sum wraps modulo 2^32, so large images need no wider type.
        sum += quint32(word[0]) | quint32(word[1]) << 8 | quint32(word[2]) << 16 | quint32(word[3]) << 24;
    }
    // Complement of the sum.
    writeLE(bytes, 12, 4, ~sum);
}

// Fills an in-memory percussionpadfile from contents and writes it with the editor's writer. It
// returns false when the preset source can't be read, the output can't be opened, or the MIDI,
// sound or checksum writes fail.
bool writePrcdFixture(const QString &path, const FixtureContents &contents, const QString &dataDir)
{
    // f only receives raw pointers to these tables, so they are owned here; the kit table holds
    // prcd::kMaxKits records.
    std::unique_ptr<percussionpadfile> f(new percussionpadfile);
    std::unique_ptr<padTableType[]> pads(new padTableType[1]);
    std::unique_ptr<kitRecord[]> kits(new kitRecord[prcd::kMaxKits]);
    f->initFileChunk();
    f->setKitTable(kits.get());
    f->setPadTable(&pads[0]);
    // Any failure here returns before path is opened, so no output file is created or truncated.
    if (!contents.presetSource.isEmpty()) {
        QFile src(contents.presetSource);
        if (!src.open(QIODevice::ReadOnly) || !f->getChunkIndex(src) || !f->readInteChunk(src)
            || !f->readSkitChunk(src))
            return false;
    }

    // Preset kits come first, so user kit i sits at kit index presetKits.size() + i.
    const QVector<FixtureKit> all = contents.presetKits + contents.userKits;
    f->presetKitCount = quint8(contents.presetKits.size());
    f->userKitCount = quint8(contents.userKits.size());
    for (int k = 0; k < all.size(); ++k) {
        // Each kit starts from the soundKitInit defaults; only its name and the three references
        // per pad come from contents.
        soundKit defaults;
        soundKitInit(&defaults);
        kitRecord &rec = f->kits()[k];
        percussionpadfile::str2CharArray(all[k].name, rec.name, prcd::kKitNameLen);
        std::copy(defaults.kitParams, defaults.kitParams + 6, rec.kitParams);
        rec.kitValue1 = defaults.kitValue1;
        rec.kitValue2 = defaults.kitValue2;
        for (int p = 0; p < prcd::kPadsPerKit; ++p) {
            const PAD_SETTING &d = defaults.pad[p];
            padRecord &pad = f->padsOfKit(k)[p];
            // The pad record is reset before filling, so fields not set below keep their
            // value-initialised state.
            pad = padRecord();
            pad.soundRefA = all[k].refs[p][0];
            pad.soundRefB = all[k].refs[p][1];
            pad.midiRef = all[k].refs[p][2];
            pad.paramA = d.paramA;
            pad.paramB = d.paramB;
            std::copy(d.padParams, d.padParams + 5, pad.padParams);
            pad.padType = d.padType;
            pad.padParam2 = d.padParam2;
        }
    }

    // Returns the full path written, or an empty string when the file can't be opened or fully
    // written.
    const auto dataFile = [&dataDir](const QString &stem, const QByteArray &data) {
        const QString name = QDir(dataDir).filePath(stem);
        QFile out(name);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
            return QString();
        return name;
    };
    for (int i = 0; i < contents.midis.size(); ++i) {
        midiEntry &e = f->midiEntries()[i];
        percussionpadfile::str2CharArray(contents.midis[i].name, e.name, prcd::kEntryNameLen);
        // With sourceOffset 0 and dataSize the full size, the writer takes the whole fixture file
        // as the entry's data.
        e.sourceFile = dataFile(QStringLiteral("fixture-midi-%1").arg(i), contents.midis[i].data);
        e.sourceOffset = 0;
        e.dataSize = quint32(contents.midis[i].data.size());
    }
    for (int i = 0; i < contents.sounds.size(); ++i) {
        soundEntry &e = f->soundEntries()[i];
        percussionpadfile::str2CharArray(contents.sounds[i].name, e.name, prcd::kEntryNameLen);
        e.sourceFile = dataFile(QStringLiteral("fixture-sound-%1").arg(i), contents.sounds[i].data);
        e.sourceOffset = 0;
        e.dataSize = quint32(contents.sounds[i].data.size());
    }
    // The counts and entries are all set before calculateChunkSize, which runs before any chunk is
    // written.
    f->midiCount = quint16(contents.midis.size());
    f->soundCount = quint16(contents.sounds.size());
    f->calculateChunkSize();

    QFile out(path);
    if (!out.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    // Chunks go out in file order, each kit record before the pad records; the checksum is written
    // last.
    f->writeIdentityChunk(out);
    f->writeIndexChunk(out);
    f->writeParaChunk(contents.presetSource, out);
    f->writeInternalChunk(contents.presetSource, out);
    f->writeSkitChunk(out);
    f->writeSkitChunkKit(out);
    f->writeSkitChunkPad(out);
    if (!f->writeMidiChunk(out) || !f->writeSoundChunk(out))
        return false;
    return f->writeChecksum(out);
}

// Assembles a data file image by hand: a 16-byte identity, a 56-byte index of five chunks, then
// empty PARA, INTE with the names, SKIT, MIDI and SOUN chunks. With two songs and three sounds,
// inteSize is 32 + 20 × 5 = 132, skit is 220, midi is 299 and soun is 315.
QByteArray builtinNamesFile(const QStringList &midiNames, const QStringList &soundNames)
{
    const auto tag = [](QByteArray &b, const char *t) { b.append(t, 4); };
    const auto le = [](QByteArray &b, int width, quint32 v) {
        for (int i = 0; i < width; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    // Names are cut to 20 Latin-1 bytes and padded with NULs, so a 20-character name has no
    // terminator.
    const auto name20 = [](QByteArray &b, const QString &n) {
        QByteArray bytes = n.toLatin1().left(20);
        bytes.append(QByteArray(20 - bytes.size(), '\0'));
        b.append(bytes);
    };
    const int names = midiNames.size() + soundNames.size();
    const quint32 para = 72, inte = 88, inteSize = 32 + 20 * quint32(names), skit = inte + inteSize,
                  midi = skit + 79, soun = midi + 16;
    QByteArray b;
    le(b, 4, 0x15900CF1u); le(b, 2, 0x7E32); le(b, 2, 1); le(b, 4, 0); le(b, 4, 0);
    // Index chunk: tag, size 56, count 5 and six zero bytes (16 bytes), then five 8-byte
    // tag/offset entries, ending at 72 where PARA begins.
    tag(b, "INDE"); le(b, 4, 56); le(b, 2, 5); b.append(6, '\0');
    tag(b, "PARA"); le(b, 4, para);
    tag(b, "INTE"); le(b, 4, inte);
    tag(b, "SKIT"); le(b, 4, skit);
    tag(b, "MIDI"); le(b, 4, midi);
    tag(b, "SOUN"); le(b, 4, soun);
    tag(b, "PARA"); le(b, 4, 16); b.append(8, '\0');
    tag(b, "INTE"); le(b, 4, inteSize); le(b, 2, quint32(midiNames.size())); le(b, 2, quint32(soundNames.size()));
    b.append(18, char(0xFF)); b.append(2, '\0');
    for (const QString &n : midiNames)
        name20(b, n);
    for (const QString &n : soundNames)
        name20(b, n);
    // The SKIT header is 79 bytes with no kits; its 160 and 80 equal the kit and pad record
    // strides that Layout in the tests uses.
    tag(b, "SKIT"); le(b, 4, 79); le(b, 1, 0); le(b, 1, 0); le(b, 1, 160); le(b, 1, 80); le(b, 2, 55);
    b.append(2, '\0'); le(b, 1, 5); le(b, 1, 8); le(b, 1, 15); b.append(5, '\0'); b.append(55, char(0xFF));
    tag(b, "MIDI"); le(b, 4, 16); b.append(8, '\0');
    tag(b, "SOUN"); le(b, 4, 16); b.append(8, '\0');
    // Run once every byte has been appended, because the checksum covers the whole image.
    fixChecksum(b);
    return b;
}
