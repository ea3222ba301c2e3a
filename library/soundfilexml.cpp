#include "library/soundfilexml.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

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

} // namespace

soundfilexml::ListRead soundfilexml::readListFile(const QString &path,
                                                  QVector<strSoundGroup> &list)
{
    QFile file(path);
    if (!file.exists())
        return ListRead::Missing;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ListRead::Damaged;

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
            while (xml.readNextStartElement()) {
                if (xml.qualifiedName().trimmed() != QLatin1String("sound")) {
                    skipElement(xml, 3);
                    continue;
                }
                strSoundItem item;
                soundClear(item);
                while (xml.readNextStartElement()) {
                    if (xml.qualifiedName() == QLatin1String("name"))
                        item.name = elementText(xml, 4);
                    else if (xml.qualifiedName() == QLatin1String("file"))
                        item.file = elementText(xml, 4);
                    else
                        skipElement(xml, 4);
                }
                completeItem(item);
                group.items.append(item);
            }
            groups.append(group);
        }
    }
    if (xml.hasError() || !rootSeen)
        return ListRead::Damaged;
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
}

namespace {

// XML 1.0 cannot hold every character a QString can (control characters,
// U+FFFE, U+FFFF, unpaired surrogates), not even as a character reference:
// written as they are, they would make the whole list unreadable at the next
// start. Each becomes U+FFFD.
QString xmlSafe(const QString &text)
{
    QString safe = text;
    for (int i = 0; i < safe.size(); ++i) {
        const ushort c = safe.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < safe.size() && safe.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xD800)
                             || (c >= 0xE000 && c < 0xFFFE);
        if (!allowed)
            safe[i] = QChar::ReplacementCharacter;
    }
    return safe;
}

} // namespace

bool soundfilexml::writeSoundFileListXml(const QString &path, const QVector<strSoundGroup> &list)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("groups"));
    doc.appendChild(root);
    for (const strSoundGroup &group : list) {
        QDomElement groupElement = doc.createElement(QStringLiteral("group"));
        groupElement.setAttribute(QStringLiteral("name"), xmlSafe(group.name));
        for (const strSoundItem &item : group.items) {
            QDomElement sound = doc.createElement(QStringLiteral("sound"));
            QDomElement name = doc.createElement(QStringLiteral("name"));
            name.appendChild(doc.createTextNode(xmlSafe(item.name)));
            QDomElement file = doc.createElement(QStringLiteral("file"));
            file.appendChild(doc.createTextNode(xmlSafe(item.file)));
            sound.appendChild(name);
            sound.appendChild(file);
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
