// SPDX-License-Identifier: GPL-3.0-or-later
#include "prcdfixture.h"

#include <QFile>

namespace {

// Low byte first, matching the little-endian format.
void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void put32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// Cuts the name to width and pads it with zero bytes. A name of exactly width bytes has no
// terminator.
void putName(QByteArray &b, const QByteArray &name, int width)
{
    b.append(name.left(width));
    b.append(QByteArray(width - qMin(width, name.size()), '\0'));
}

// Layout: a 16-byte head (tag, total size, 16-bit count, 6 zero bytes), then entrySize-byte table
// entries, then the data back to back. Each entry holds a 20-byte name, an offset and a size,
// padded to entrySize.
QByteArray entryChunk(const char *tag, const QVector<FixtureEntry> &entries, int entrySize)
{
    QByteArray table;
    QByteArray data;
    // Offsets count from the chunk start. With two 32-byte entries the first data sits at 80; if
    // it is 100 bytes long, the second sits at 180.
    quint32 offset = quint32(16 + entrySize * entries.size());
    for (const FixtureEntry &e : entries) {
        putName(table, e.name, 20);
        put32(table, offset);
        put32(table, quint32(e.data.size()));
        table.append(QByteArray(entrySize - 28, '\0'));
        offset += quint32(e.data.size());
        data.append(e.data);
    }
    QByteArray chunk(tag, 4);
    put32(chunk, quint32(16 + table.size() + data.size()));
    put16(chunk, quint16(entries.size()));
    chunk.append(QByteArray(6, '\0'));
    return chunk + table + data;
}

} // namespace

QByteArray buildPrcd(const FixtureFile &f)
{
    QByteArray para("PARA", 4);
    put32(para, quint32(8 + f.paraPayload.size()));
    para.append(f.paraPayload);

    QByteArray inte("INTE", 4);
    // The 32-byte head is tag and size (8), two counts (4), 18 bytes of 0xFF and 2 zero bytes.
    // Each name adds 20 bytes.
    put32(inte, quint32(32 + 20 * (f.builtinMidiNames.size() + f.builtinSoundNames.size())));
    put16(inte, quint16(f.builtinMidiNames.size()));
    put16(inte, quint16(f.builtinSoundNames.size()));
    inte.append(QByteArray(18, char(0xFF)));
    inte.append(QByteArray(2, '\0'));
    for (const QByteArray &n : f.builtinMidiNames)
        putName(inte, n, 20);
    for (const QByteArray &n : f.builtinSoundNames)
        putName(inte, n, 20);

    const QVector<FixtureKit> kits = f.presetKits + f.userKits;
    // The damaged tag lives only inside the chunk; the INDE entry still says SKIT.
    QByteArray skit(f.damagedSkitTag ? "SKIX" : "SKIT", 4);
    // The 79-byte head is tag and size, 12 bytes of fields, 5 zero bytes, the 40-byte row table
    // and the 15-byte tail table. Each kit adds a 160-byte record and 15 pads of 80 bytes, 1360 in
    // all.
    put32(skit, quint32(79 + 1360 * kits.size()));
    skit.append(char(f.presetKits.size()));
    skit.append(char(f.userKits.size()));
    skit.append(char(160));
    skit.append(char(80));
    put16(skit, 55);
    put16(skit, 0);
    skit.append(char(5));
    skit.append(char(8));
    skit.append(char(15));
    skit.append(QByteArray(5, '\0'));
    skit.append(f.rowTable.left(40));
    skit.append(f.tailTable.left(15));
    // A kit's pads start after every kit record and follow in kit order, 1200 bytes per kit. With
    // two kits the offsets are 399 and 1599.
    quint32 padOffset = quint32(79 + 160 * kits.size());
    for (const FixtureKit &k : kits) {
        putName(skit, k.name, 13);
        put32(skit, padOffset);
        for (char v : {100, 0, 4, 0, 64, 64})
            skit.append(v);
        put32(skit, 2000);
        put32(skit, 3);
        skit.append(QByteArray(129, '\0'));
        padOffset += 1200;
    }
    for (const FixtureKit &k : kits) {
        for (int p = 0; p < 15; ++p) {
            const FixturePad &pad = k.pads[p];
            put16(skit, pad.soundRefA);
            skit.append(char(100));
            put16(skit, pad.soundRefB);
            skit.append(char(100));
            put16(skit, pad.midiRef);
            for (char v : {127, 0, 0, 0, 0})
                skit.append(v);
            // Pads 0–8 get 0, pads 9–12 get 1 and pads 13–14 get 7.
            put32(skit, p < 9 ? 0 : (p < 13 ? 1 : 7));
            skit.append(char(127));
            skit.append(QByteArray(62, '\0'));
        }
    }

    const QByteArray midi = entryChunk("MIDI", f.midis, 32);
    const QByteArray soun = entryChunk("SOUN", f.sounds, 40);

    // The 16-byte file header ends with two 32-bit zeros. Bytes 12–15 are the checksum slot,
    // filled in at the end.
    QByteArray file;
    put32(file, 0x15900CF1u);
    put16(file, 0x7E32);
    put16(file, 1);
    put32(file, 0);
    put32(file, 0);
    // INDE is a 16-byte head followed by five 8-byte entries (tag, offset), 56 bytes in all. Its
    // count sits at byte 24 of the file.
    file.append("INDE", 4);
    put32(file, 56);
    put16(file, 5);
    file.append(QByteArray(6, '\0'));
    // The first chunk follows the 16-byte file header and the 56-byte index.
    quint32 at = 72;
    const QByteArray *chunks[] = {&para, &inte, &skit, &midi, &soun};
    for (const QByteArray *chunk : chunks) {
        file.append(chunk->left(4) == "SKIX" ? QByteArray("SKIT", 4) : chunk->left(4));
        put32(file, at);
        at += quint32(chunk->size());
    }
    file += para + inte + skit + midi + soun;
    // The slot is still zero here, as prcdChecksum requires. The sum is then stored low byte first
    // at 12.
    const quint32 sum = prcdChecksum(file);
    for (int i = 0; i < 4; ++i)
        file[12 + i] = char((sum >> (8 * i)) & 0xFF);
    return file;
}

// The image is taken by value, so zeroing the slot does not touch the caller's copy.
quint32 prcdChecksum(QByteArray image)
{
    for (int i = 12; i < 16 && i < image.size(); ++i)
        image[i] = 0;
    quint32 sum = 0;
    unsigned char word[4] = {0, 0, 0, 0};
    // word keeps its old bytes past n. For a 6-byte image, the last word is bytes 4 and 5 plus
    // bytes 2 and 3 of the word before.
    for (int at = 0; at < image.size(); at += 4) {
        const int n = qMin(4, image.size() - at);
        for (int i = 0; i < n; ++i)
            word[i] = uchar(image[at + i]);
        sum += quint32(word[0]) | quint32(word[1]) << 8 | quint32(word[2]) << 16
               | quint32(word[3]) << 24;
    }
    // The sum wraps modulo 2^32 before it is complemented.
    return ~sum;
}

quint16 le16(const QByteArray &b, int at)
{
    return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}

quint32 le32(const QByteArray &b, int at)
{
    return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16;
}

int chunkOffset(const QByteArray &image, const char tag[4])
{
    if (image.size() < 32)
        return -1;
    // The count is INDE's count field; its entries begin at 32, 8 bytes each. The loop stops at
    // the count or at the end of the image, whichever comes first.
    const int count = le16(image, 24);
    for (int i = 0; i < count && 32 + 8 * i + 8 <= image.size(); ++i) {
        if (image.mid(32 + 8 * i, 4) == QByteArray(tag, 4))
            return int(le32(image, 36 + 8 * i));
    }
    return -1;
}

QByteArray chunkBytes(const QByteArray &image, const char tag[4])
{
    const int at = chunkOffset(image, tag);
    // The size at chunk + 4 covers the whole chunk, so mid returns tag, size and body. A size that
    // runs past the image yields only the bytes present.
    return at < 0 || at + 8 > image.size() ? QByteArray() : image.mid(at, int(le32(image, at + 4)));
}
