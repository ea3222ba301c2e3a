// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/soundfilexml.h"

#include "app/regularfile.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <QLocale>

#include <cctype>
#include <cmath>

namespace {

// Deeper than any list this program writes (groups/group/sound/name is 4),
// shallow enough that no reader can run out of stack.
constexpr int kMaxDepth = 64;
// Characters an entity may expand to in one list file.
constexpr int kEntityExpansionLimit = 4096;

// The text of the element the reader stands on, its descendants' included
// (as QDomElement::text() gives it; text of blanks only is dropped). Leaves
// the reader on the element's end.
QString elementText(QXmlStreamReader &xml, int depth)
{
    QString text;
    int level = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth + ++level > kMaxDepth) {
                xml.raiseError(QStringLiteral("nested too deeply"));
                return QString();
            }
            break;
        case QXmlStreamReader::EndElement:
            if (level-- == 0)
                return text;
            break;
        case QXmlStreamReader::Characters:
            if (xml.isCDATA() || !xml.isWhitespace())
                text += xml.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// Skips the element the reader stands on with everything inside it.
void skipElement(QXmlStreamReader &xml, int depth)
{
    elementText(xml, depth);
}

// Marks a value written in escaped form: on `name` and `file` elements
// escaped="yes", on a `group` nameEscaped="yes". Files without the mark
// (every file of earlier versions) are read exactly as written.
const QLatin1String kEscaped("escaped");
const QLatin1String kNameEscaped("nameEscaped");
const QLatin1String kYes("yes");

int hexValue(const QString &text, int from, int digits)
{
    if (from + digits > text.size())
        return -1;
    bool ok = false;
    const int value = text.midRef(from, digits).toInt(&ok, 16);
    // toInt takes a sign or blanks, which are not hexadecimal digits here.
    for (int i = from; ok && i < from + digits; ++i)
        ok = isxdigit(text.at(i).toLatin1()) && text.at(i).unicode() < 0x80;
    return ok ? value : -1;
}

} // namespace

soundfilexml::ListRead soundfilexml::readListFile(const QString &path,
                                                  QVector<strSoundGroup> &list, QString *reason)
{
    // A FIFO or a device under the list's name is refused at once, never
    // waited on.
    QFile file;
    QString why;
    switch (regularfile::open(file, path, &why)) {
    case regularfile::Status::Opened:
        break;
    case regularfile::Status::Missing:
        return ListRead::Missing;
    default:
        if (reason)
            *reason = why;
        return ListRead::Damaged;
    }

    // A streaming reader: nesting costs no stack, so a deep file is refused
    // by the depth limit instead of crashing the program.
    QXmlStreamReader xml(&file);
    xml.setNamespaceProcessing(false);
    xml.setEntityExpansionLimit(kEntityExpansionLimit);

    QVector<strSoundGroup> groups;
    bool rootSeen = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (rootSeen || xml.qualifiedName() != QLatin1String("groups"))
            return ListRead::Damaged;
        rootSeen = true;
        // The root's children: each `group` element is one group.
        while (xml.readNextStartElement()) {
            if (xml.qualifiedName() != QLatin1String("group")) {
                skipElement(xml, 2);
                continue;
            }
            strSoundGroup group;
            groupClear(group);
            group.name = xml.attributes().value(QStringLiteral("name")).toString();
            if (xml.attributes().value(kNameEscaped) == kYes)
                group.name = unescapeListText(group.name);
            while (xml.readNextStartElement()) {
                if (xml.qualifiedName().trimmed() != QLatin1String("sound")) {
                    skipElement(xml, 3);
                    continue;
                }
                strSoundItem item;
                soundClear(item);
                const QXmlStreamAttributes attributes = xml.attributes();
                item.shape = shapeFromAttributes(
                    [&attributes](const QString &name) { return attributes.value(name).toString(); });
                while (xml.readNextStartElement()) {
                    const bool escaped = xml.attributes().value(kEscaped) == kYes;
                    QString *value = xml.qualifiedName() == QLatin1String("name")   ? &item.name
                                     : xml.qualifiedName() == QLatin1String("file") ? &item.file
                                                                                    : nullptr;
                    if (!value) {
                        skipElement(xml, 4);
                        continue;
                    }
                    *value = elementText(xml, 4);
                    if (escaped)
                        *value = unescapeListText(*value);
                }
                completeItem(item);
                group.items.append(item);
            }
            groups.append(group);
        }
    }
    if (xml.hasError() || !rootSeen) {
        if (reason)
            *reason = xml.hasError() ? xml.errorString() : QStringLiteral("not a list file");
        return ListRead::Damaged;
    }
    list += groups;
    return ListRead::Read;
}

bool soundfilexml::readSoundFileListXml(const QString &path, QVector<strSoundGroup> &list)
{
    return readListFile(path, list) == ListRead::Read;
}

void soundfilexml::completeItem(strSoundItem &item)
{
    if (item.name.trimmed().isEmpty()) {
        // An entry without a usable name is shown under its file name.
        const QString &file = item.file;
        QString base = file.mid(file.lastIndexOf(QDir::separator()) + 1);
        const int dot = base.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            base.truncate(dot);
        item.name = base;
    }
}

void soundfilexml::groupClear(strSoundGroup &group)
{
    group.name = QString("");
    group.items.clear();
}

void soundfilexml::soundClear(strSoundItem &item)
{
    item.name = QString("");
    item.file = QString("");
    item.shape = SoundShape();
}

namespace {

const char *const kShapeTimes[] = {"startMs", "endMs", "fadeInMs", "fadeOutMs"};

qint64 *shapeTime(SoundShape &shape, int i)
{
    qint64 *fields[] = {&shape.startMs, &shape.endMs, &shape.fadeInMs, &shape.fadeOutMs};
    return fields[i];
}

QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QVector<QPair<QString, QString>> soundfilexml::shapeAttributes(const SoundShape &shape)
{
    QVector<QPair<QString, QString>> out;
    SoundShape copy = shape;
    for (int i = 0; i < 4; ++i) {
        if (*shapeTime(copy, i) != 0)
            out.append({QLatin1String(kShapeTimes[i]), QString::number(*shapeTime(copy, i))});
    }
    if (shape.gainDb != 0.0)
        out.append({QStringLiteral("gainDb"), shortest(shape.gainDb)});
    if (shape.channel != SoundShape::Channel::Mix)
        out.append({QStringLiteral("channel"), soundshape::channelName(shape.channel)});
    if (shape.normalize != SoundShape::Normalize::None) {
        out.append({QStringLiteral("normalize"), shape.normalize == SoundShape::Normalize::Peak
                                                     ? QStringLiteral("peak")
                                                     : QStringLiteral("loudness")});
        out.append({QStringLiteral("targetDb"), shortest(shape.targetDb)});
    }
    return out;
}

SoundShape soundfilexml::shapeFromAttributes(const std::function<QString(const QString &)> &attribute)
{
    SoundShape shape;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const qint64 value = attribute(QLatin1String(kShapeTimes[i])).toLongLong(&ok);
        if (ok && value >= 0 && value <= soundshape::kMaxMs)
            *shapeTime(shape, i) = value;
    }
    // A value out of range is dropped rather than carried into a conversion.
    bool ok = false;
    const double gain = attribute(QStringLiteral("gainDb")).toDouble(&ok);
    if (ok && std::isfinite(gain) && std::fabs(gain) <= soundshape::kMaxGainDb)
        shape.gainDb = gain;
    if (const auto channel = soundshape::channelFromName(attribute(QStringLiteral("channel"))))
        shape.channel = *channel;
    const QString normalize = attribute(QStringLiteral("normalize"));
    const double target = attribute(QStringLiteral("targetDb")).toDouble(&ok);
    if (ok && std::isfinite(target) && target <= 0 && target >= soundshape::kMinTargetDb
        && (normalize == QLatin1String("peak") || normalize == QLatin1String("loudness"))) {
        shape.normalize = normalize == QLatin1String("peak") ? SoundShape::Normalize::Peak
                                                             : SoundShape::Normalize::Loudness;
        shape.targetDb = target;
    }
    if (shape.endMs != 0 && shape.endMs <= shape.startMs)
        shape.endMs = 0;
    return shape;
}

namespace {

bool xmlCanHold(const QString &text, int i)
{
    const ushort c = text.at(i).unicode();
    if (QChar::isHighSurrogate(c))
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i > 0 && text.at(i - 1).isHighSurrogate();
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xFFFE);
}

// XML 1.0 cannot hold every character a QString can (control characters,
// U+FFFE, U+FFFF, unpaired surrogates), not even as a character reference,
// and a reader drops text of blanks only. Such a value is written escaped
// and marked so; every other value is written as it is.
bool needsEscape(const QString &text)
{
    if (!text.isEmpty() && text.trimmed().isEmpty())
        return true;
    for (int i = 0; i < text.size(); ++i) {
        if (!xmlCanHold(text, i))
            return true;
    }
    return false;
}

} // namespace

QString soundfilexml::escapeListText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        // A first blank written as a reference keeps a value of blanks only
        // from being dropped as layout.
        const bool blankOnly = i == 0 && text.trimmed().isEmpty();
        if (c == '\\')
            out += QLatin1String("\\\\");
        else if (c < 0x20 && (blankOnly || !xmlCanHold(text, i)))
            out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else if (blankOnly || !xmlCanHold(text, i))
            out += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
        else
            out += text.at(i);
    }
    return out;
}

QString soundfilexml::unescapeListText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += text.at(i);
            continue;
        }
        const QChar kind = text.at(i + 1);
        const int digits = kind == QLatin1Char('x') ? 2 : kind == QLatin1Char('u') ? 4 : 0;
        const int value = digits ? hexValue(text, i + 2, digits) : -1;
        if (kind == QLatin1Char('\\')) {
            out += kind;
            i += 1;
        } else if (value >= 0) {
            out += QChar(ushort(value));
            i += 1 + digits;
        } else {
            // Not an escape this writer makes: kept as it stands.
            out += text.at(i);
        }
    }
    return out;
}

namespace {

QDomElement textElement(QDomDocument &doc, const QString &tag, const QString &value)
{
    QDomElement element = doc.createElement(tag);
    if (needsEscape(value)) {
        element.setAttribute(kEscaped, kYes);
        element.appendChild(doc.createTextNode(soundfilexml::escapeListText(value)));
    } else {
        element.appendChild(doc.createTextNode(value));
    }
    return element;
}

} // namespace

bool soundfilexml::writeSoundFileListXml(const QString &path, const QVector<strSoundGroup> &list)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("groups"));
    doc.appendChild(root);
    for (const strSoundGroup &group : list) {
        QDomElement groupElement = doc.createElement(QStringLiteral("group"));
        if (needsEscape(group.name)) {
            groupElement.setAttribute(QStringLiteral("name"), escapeListText(group.name));
            groupElement.setAttribute(kNameEscaped, kYes);
        } else {
            groupElement.setAttribute(QStringLiteral("name"), group.name);
        }
        for (const strSoundItem &item : group.items) {
            QDomElement sound = doc.createElement(QStringLiteral("sound"));
            for (const auto &attribute : shapeAttributes(item.shape))
                sound.setAttribute(attribute.first, attribute.second);
            sound.appendChild(textElement(doc, QStringLiteral("name"), item.name));
            sound.appendChild(textElement(doc, QStringLiteral("file"), item.file));
            groupElement.appendChild(sound);
        }
        root.appendChild(groupElement);
    }

    // Written beside the old file and renamed over it only when complete, so a
    // full disk or a crash never leaves a truncated list behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    doc.save(stream, 4);
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
