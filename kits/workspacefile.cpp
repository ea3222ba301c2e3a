// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/workspacefile.h"

#include "app/regularfile.h"
#include "kits/kitnaming.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cctype>
#include <cmath>
#include <cstring>

namespace workspacefile {

namespace {

// parse requires the "format" value to equal this text exactly, so any other JSON file is refused
// as Damaged.
const char *const kFormat = "padsmith-workspace";
// parse accepts only this version; a file that gives any other version is refused.
constexpr int kVersion = 1;
// Each kit's "pads" array must have exactly this many entries, one for each element of
// soundKit::pad, read back by position.
constexpr int kPads = 15;
// The kit selector keeps the index in 7 bits.
constexpr int kMaxKitsPerGroup = 128;
// Far above any real workspace; a larger file is not one of ours.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// The longest texts this program ever saves. Kit names keep to the kit
// rule (13 characters; a kit from a data file has a 13-byte field). A pad's
// sound or song takes its library entry's name, which for a file added to
// the library is the file's name: up to 255 bytes, so the 16 and 10
// characters of a typed name cannot bound it. Paths are at most PATH_MAX,
// plus ":U00000" for an entry of a data file. The kit list's mark is "*" or
// nothing. A longer text is not one this program wrote.
constexpr int kMaxEntryName = 255;
// getString uses this as its default bound, so every file field, the format text and presetSource
// are held to it.
constexpr int kMaxPath = 4096 + 7;
// Applied to each user kit's "mark": a mark of two or more characters makes the whole file
// refused.
constexpr int kMaxMark = 1;

// QByteArray::toHex gives lower-case hex with two characters per byte, so the 6 padParams bytes
// become 12 characters, the exact length getBytes demands on reading.
QString hex(const quint8 *bytes, int n)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), n).toHex());
}

// The keys written here are the keys padFrom reads. The 16-bit refs go out as ints, so an unset
// 0xFFFF ref is written as 65535.
QJsonObject padObject(const PAD_SETTING &p)
{
    QJsonObject o;
    o[QStringLiteral("soundNameA")] = p.soundNameA;
    o[QStringLiteral("soundFileA")] = p.soundFileA;
    o[QStringLiteral("soundRefA")] = int(p.soundRefA);
    o[QStringLiteral("soundNameB")] = p.soundNameB;
    o[QStringLiteral("soundFileB")] = p.soundFileB;
    o[QStringLiteral("soundRefB")] = int(p.soundRefB);
    o[QStringLiteral("midiName")] = p.midiName;
    o[QStringLiteral("midiFile")] = p.midiFile;
    o[QStringLiteral("midiRef")] = int(p.midiRef);
    o[QStringLiteral("paramA")] = int(p.paramA);
    o[QStringLiteral("paramB")] = int(p.paramB);
    o[QStringLiteral("padParams")] = hex(p.padParams, int(sizeof p.padParams));
    // padType is an unsigned 32-bit value that can exceed int, so it goes out as a double, which
    // holds every quint32 value exactly; kitValue1 and kitValue2 are written the same way.
    o[QStringLiteral("padType")] = double(p.padType);
    o[QStringLiteral("padParam2")] = int(p.padParam2);
    o[QStringLiteral("padReserved")] = hex(p.padReserved, int(sizeof p.padReserved));
    o[QStringLiteral("padExtra")] = hex(p.padExtra, int(sizeof p.padExtra));
    return o;
}

QJsonObject kitObject(const soundKit &k)
{
    QJsonObject o;
    o[QStringLiteral("name")] = k.name;
    o[QStringLiteral("kitParams")] = hex(k.kitParams, int(sizeof k.kitParams));
    o[QStringLiteral("kitValue1")] = double(k.kitValue1);
    o[QStringLiteral("kitValue2")] = double(k.kitValue2);
    o[QStringLiteral("kitExtra")] = hex(k.kitExtra, int(sizeof k.kitExtra));
    QJsonArray pads;
    // All 15 pads are written in index order, because kitFrom reads them back by position and not
    // by key.
    for (const PAD_SETTING &p : k.pad)
        pads.append(padObject(p));
    o[QStringLiteral("pads")] = pads;
    return o;
}

// Readers of one value each: false when the value is missing, of another
// type or out of range, so that a damaged file is refused as a whole.
bool getString(const QJsonObject &o, const char *key, QString &out, int maxLength = kMaxPath)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return false;
    out = v.toString();
    // The length counts UTF-16 units. A text that is too long is already in out when false
    // returns, but the caller then throws away the whole object it was filling.
    return out.size() <= maxLength;
}

// Each caller passes the largest value of the destination type as max, so the cast at the end
// keeps the value: 0xFFFF for a quint16 ref, 4294967295 for a quint32.
template<typename T>
bool getNumber(const QJsonObject &o, const char *key, double max, T &out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // The negated test also refuses NaN, and the floor test refuses fractions. For example, 3.0
    // passes, while 2.5 and -1 fail.
    if (!(d >= 0 && d <= max) || std::floor(d) != d)
        return false;
    out = T(d);
    return true;
}

bool getBytes(const QJsonObject &o, const char *key, quint8 *dest, int n)
{
    QString text;
    // The length is checked first: 6 bytes need exactly 12 characters.
    if (!getString(o, key, text) || text.size() != 2 * n)
        return false;
    // fromHex skips characters that are not hex digits instead of failing, so each character is
    // checked here. QChar::toLatin1 gives 0 for a character outside Latin-1, and isxdigit refuses
    // 0.
    for (QChar c : text) {
        if (!isxdigit(c.toLatin1()))
            return false;
    }
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    if (bytes.size() != n)
        return false;
    std::memcpy(dest, bytes.constData(), size_t(n));
    return true;
}

bool padFrom(const QJsonValue &v, PAD_SETTING &p)
{
    if (!v.isObject())
        return false;
    const QJsonObject o = v.toObject();
    // && stops at the first field that fails, so earlier fields of p may already be overwritten.
    // Every caller drops p in that case. Names are held to kMaxEntryName and file fields to
    // kMaxPath.
    return getString(o, "soundNameA", p.soundNameA, kMaxEntryName) && getString(o, "soundFileA", p.soundFileA)
        && getNumber(o, "soundRefA", 0xFFFF, p.soundRefA)
        && getString(o, "soundNameB", p.soundNameB, kMaxEntryName) && getString(o, "soundFileB", p.soundFileB)
        && getNumber(o, "soundRefB", 0xFFFF, p.soundRefB)
        && getString(o, "midiName", p.midiName, kMaxEntryName) && getString(o, "midiFile", p.midiFile)
        && getNumber(o, "midiRef", 0xFFFF, p.midiRef)
        && getNumber(o, "paramA", 0xFF, p.paramA) && getNumber(o, "paramB", 0xFF, p.paramB)
        && getBytes(o, "padParams", p.padParams, int(sizeof p.padParams))
        && getNumber(o, "padType", 4294967295.0, p.padType)
        && getNumber(o, "padParam2", 0xFF, p.padParam2)
        && getBytes(o, "padReserved", p.padReserved, int(sizeof p.padReserved))
        && getBytes(o, "padExtra", p.padExtra, int(sizeof p.padExtra));
}

bool kitFrom(const QJsonValue &v, soundKit &k)
{
    if (!v.isObject())
        return false;
    const QJsonObject o = v.toObject();
    // The kit name is held to kitnaming's kit-name limit, not to the path bound that other texts
    // use.
    if (!getString(o, "name", k.name, kitnaming::kMaxKitNameLength) || !getBytes(o, "kitParams", k.kitParams, int(sizeof k.kitParams))
        || !getNumber(o, "kitValue1", 4294967295.0, k.kitValue1)
        || !getNumber(o, "kitValue2", 4294967295.0, k.kitValue2)
        || !getBytes(o, "kitExtra", k.kitExtra, int(sizeof k.kitExtra)))
        return false;
    const QJsonValue pads = o.value(QLatin1String("pads"));
    // Exactly kPads entries are required; a shorter or a longer array is refused.
    if (!pads.isArray() || pads.toArray().size() != kPads)
        return false;
    for (int i = 0; i < kPads; ++i) {
        if (!padFrom(pads.toArray().at(i), k.pad[i]))
            return false;
    }
    return true;
}

// Appends to kits instead of replacing it, so the caller passes an empty vector. An empty array is
// accepted, and up to 128 kits are allowed.
bool kitsFrom(const QJsonObject &o, const char *key, QVector<soundKit> &kits)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray() || v.toArray().size() > kMaxKitsPerGroup)
        return false;
    for (const QJsonValue &item : v.toArray()) {
        // Each item starts from soundKit's defaults, and kitFrom then overwrites every field.
        soundKit kit;
        if (!kitFrom(item, kit))
            return false;
        kits.append(kit);
    }
    return true;
}

} // namespace

QString fileName()
{
    return QStringLiteral("workspace.json");
}

QByteArray serialise(const Workspace &ws)
{
    QJsonObject root;
    root[QStringLiteral("format")] = QLatin1String(kFormat);
    root[QStringLiteral("version")] = kVersion;
    root[QStringLiteral("presetSource")] = ws.presetKitFile;
    root[QStringLiteral("maxUserKits")] = int(ws.maxUserKits);
    // The selector is stored in its one-byte form, and parse turns it back with
    // KitSelector::fromByte.
    root[QStringLiteral("currentKit")] = int(ws.currentKit.toByte());
    root[QStringLiteral("userGroup")] = ws.userGroup;
    QJsonArray presets;
    for (const soundKit &k : ws.presetKits)
        presets.append(kitObject(k));
    root[QStringLiteral("presetKits")] = presets;
    QJsonArray users;
    for (int i = 0; i < ws.userKits.size(); ++i) {
        QJsonObject kit = kitObject(ws.userKits.at(i));
        // value(i) gives an empty mark when userMarks is shorter than userKits. Every user kit
        // therefore gets the "mark" key that parse requires.
        kit[QStringLiteral("mark")] = ws.userMarks.value(i);
        users.append(kit);
    }
    root[QStringLiteral("userKits")] = users;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Everything is read into a local Workspace and copied to ws only after every check has passed, so
// any failure leaves ws unchanged.
bool parse(const QByteArray &bytes, Workspace &ws)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    Workspace read;
    QString format;
    int version = 0;
    quint8 currentKit = 0;
    // maxUserKits must be from 1 to 50, and currentKit may be any byte. userGroup is only checked
    // to be a bool here; its value is read below.
    if (!getString(root, "format", format) || format != QLatin1String(kFormat)
        || !getNumber(root, "version", 1000, version) || version != kVersion
        || !getString(root, "presetSource", read.presetKitFile)
        || !getNumber(root, "maxUserKits", 50, read.maxUserKits) || read.maxUserKits < 1
        || !getNumber(root, "currentKit", 255, currentKit)
        || !root.value(QLatin1String("userGroup")).isBool()
        || !kitsFrom(root, "presetKits", read.presetKits)
        || !kitsFrom(root, "userKits", read.userKits))
        return false;
    read.currentKit = KitSelector::fromByte(currentKit);
    read.userGroup = root.value(QLatin1String("userGroup")).toBool();
    // A workspace without the user group may not hold user kits.
    if (!read.userGroup && !read.userKits.isEmpty())
        return false;
    // Marks are read in userKits order, so userMarks[i] belongs to userKits[i]. kitsFrom has
    // already checked that each entry is an object.
    for (const QJsonValue &kit : root.value(QLatin1String("userKits")).toArray()) {
        QString mark;
        if (!getString(kit.toObject(), "mark", mark, kMaxMark))
            return false;
        read.userMarks.append(mark);
    }
    ws = read;
    return true;
}

Read read(const QString &path, Workspace &ws, QString *reason)
{
    QFile file;
    QString why;
    // Any status other than Missing or Opened falls through to Damaged, and why keeps the reason
    // that regularfile::open gave.
    const regularfile::Status opened = regularfile::open(file, path, &why);
    if (opened == regularfile::Status::Missing)
        return Read::Missing;
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (opened == regularfile::Status::Opened && file.size() > kMaxFileSize)
        why = QStringLiteral("larger than any workspace file");
    else if (opened == regularfile::Status::Opened && !parse(file.readAll(), ws))
        why = QStringLiteral("not a workspace file of this version");
    else if (opened == regularfile::Status::Opened)
        return Read::Read;
    if (reason)
        *reason = why;
    return Read::Damaged;
}

bool write(const QString &path, const Workspace &ws)
{
    // QSaveFile writes to a temporary file, and commit puts it in place of path. cancelWriting
    // throws the temporary file away, so path keeps its old content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = serialise(ws);
    // A short write counts as a failure, so a partly written workspace never replaces the old one.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace workspacefile
