#include "library/soundfilexml.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

bool soundfilexml::readSoundFileListXml(const QString &path, QVector<strSoundGroup> &list)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    QDomDocument doc;
    if (!doc.setContent(&file, false))
        return false;
    file.close();

    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("groups"))
        return false;
    parseGroupsMembers(root, list);
    return true;
}

void soundfilexml::parseGroupsMembers(const QDomElement &root, QVector<strSoundGroup> &list)
{
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName() != QLatin1String("group"))
            continue;
        strSoundGroup group;
        groupClear(group);
        parseGruopMembers(element, group);
        list.append(group);
    }
}

void soundfilexml::parseGruopMembers(const QDomElement &group, strSoundGroup &result)
{
    result.name = group.attribute(QStringLiteral("name"));
    for (QDomNode node = group.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName().trimmed() != QLatin1String("sound"))
            continue;
        strSoundItem item;
        soundClear(item);
        parseSoundMembers(element, item.name, item.file);
        result.items.append(item);
    }
}

void soundfilexml::parseSoundMembers(const QDomElement &sound, QString &name, QString &file)
{
    name = QString("");
    file = QString("");
    for (QDomNode node = sound.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        if (element.tagName() == QLatin1String("name"))
            name = element.text();
        else if (element.tagName() == QLatin1String("file"))
            file = element.text();
    }
    if (name.trimmed().isEmpty()) {
        // An entry without a usable name is shown under its file name.
        QString base = file.mid(file.lastIndexOf(QDir::separator()) + 1);
        const int dot = base.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            base.truncate(dot);
        name = base;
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
