// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/datafilerecord.h"

#include "library/librarynaming.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace datafilerecord {

namespace {

// The tag parse requires under "format"; a file without it is refused.
const char *const kFormat = "padsmith-datafiles";

QJsonArray itemsJson(const QVector<soundfilexml::strSoundItem> &items)
{
    QJsonArray out;
    for (const soundfilexml::strSoundItem &item : items) {
        QJsonObject entry{{QStringLiteral("name"), item.name}, {QStringLiteral("file"), item.file}};
        // The shape is written only when it is not neutral; a missing "shape" key leaves an entry
        // with its default shape when read back.
        if (!item.shape.isNeutral())
            entry.insert(QStringLiteral("shape"), soundshape::toJson(item.shape));
        out.append(entry);
    }
    return out;
}

} // namespace

QString fileName()
{
    return QStringLiteral("datafiles.json");
}

bool isDataFileGroup(const soundfilexml::strSoundGroup &group)
{
    // Only the first entry is checked: a group counts as a data-file group when that entry refers
    // into a data file, and an empty group never does.
    return !group.items.isEmpty() && libraryname::isDataFileReference(group.items.at(0).file);
}

Record of(const workspacestate::State &state)
{
    Record r;
    for (const READ_PRCD_FILE &f : state.files) {
        const QFileInfo info(f.fileName);
        File file;
        file.path = f.fileName;
        file.kind = f.kind;
        // A file that no longer exists keeps size and modified at -1, the same values parse gives
        // for missing fields.
        if (info.exists()) {
            file.size = info.size();
            file.modified = info.lastModified().toMSecsSinceEpoch();
        }
        r.files.append(file);
    }
    // Index 0 is the sound list and 1 the MIDI list, matching the two-element arrays of Record.
    const workspacestate::LibraryList *lists[2] = {&state.sounds, &state.midis};
    for (int l = 0; l < 2; ++l) {
        r.presetGroup[l] = lists[l]->presetGroup;
        for (int row = 0; row < lists[l]->groups.size(); ++row) {
            // The row stored is the group's index in the whole list, other groups included, so the
            // group can be put back at the same place.
            if (isDataFileGroup(lists[l]->groups.at(row)))
                r.groups[l].append({row, lists[l]->groups.at(row)});
        }
    }
    return r;
}

QByteArray serialise(const Record &record)
{
    QJsonArray files;
    for (const File &f : record.files)
        files.append(QJsonObject{{QStringLiteral("path"), f.path},
                                 {QStringLiteral("kind"), int(f.kind)},
                                 {QStringLiteral("size"), double(f.size)},
                                 {QStringLiteral("modified"), double(f.modified)}});
    QJsonObject root{{QStringLiteral("format"), QLatin1String(kFormat)}, {QStringLiteral("files"), files}};
    // The MIDI list is stored under the key "songs".
    const char *const listNames[2] = {"sounds", "songs"};
    for (int l = 0; l < 2; ++l) {
        QJsonArray groups;
        for (const Group &g : record.groups[l])
            groups.append(QJsonObject{{QStringLiteral("row"), g.row},
                                      {QStringLiteral("name"), g.group.name},
                                      {QStringLiteral("entries"), itemsJson(g.group.items)}});
        root.insert(QLatin1String(listNames[l]),
                    QJsonObject{{QStringLiteral("presetGroup"), record.presetGroup[l]},
                                {QStringLiteral("groups"), groups}});
    }
    return QJsonDocument(root).toJson();
}

// All or nothing: the result is built in a local record and copied into record only when the whole
// file is valid, so on false record is left as it was.
bool parse(const QByteArray &bytes, Record &record)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("format")).toString() != QLatin1String(kFormat)
        || !root.value(QLatin1String("files")).isArray())
        return false;
    Record out;
    for (const QJsonValue &v : root.value(QLatin1String("files")).toArray()) {
        const QJsonObject o = v.toObject();
        if (!o.value(QLatin1String("path")).isString())
            return false;
        File f;
        f.path = o.value(QLatin1String("path")).toString();
        const int kind = o.value(QLatin1String("kind")).toInt(-1);
        // A missing or non-numeric kind reads as -1 and is refused along with any value other than
        // 0 and 3.
        if (kind != 0 && kind != 3)
            return false;
        f.kind = quint8(kind);
        f.size = qint64(o.value(QLatin1String("size")).toDouble(-1));
        f.modified = qint64(o.value(QLatin1String("modified")).toDouble(-1));
        out.files.append(f);
    }
    const char *const listNames[2] = {"sounds", "songs"};
    for (int l = 0; l < 2; ++l) {
        // A missing list object reads as empty: no groups and an empty preset group, which is not
        // an error.
        const QJsonObject list = root.value(QLatin1String(listNames[l])).toObject();
        out.presetGroup[l] = list.value(QLatin1String("presetGroup")).toString();
        for (const QJsonValue &v : list.value(QLatin1String("groups")).toArray()) {
            const QJsonObject o = v.toObject();
            Group g;
            g.row = o.value(QLatin1String("row")).toInt(-1);
            g.group.name = o.value(QLatin1String("name")).toString();
            // Rows outside 0 to 100000 make the whole file invalid.
            if (g.row < 0 || g.row > 100000)
                return false;
            for (const QJsonValue &e : o.value(QLatin1String("entries")).toArray()) {
                soundfilexml::strSoundItem item{e.toObject().value(QLatin1String("name")).toString(),
                                                e.toObject().value(QLatin1String("file")).toString()};
                // A shape that cannot be used is dropped, the entry kept.
                if (const auto shape = soundshape::fromJson(e.toObject().value(QLatin1String("shape")).toObject()))
                    item.shape = *shape;
                g.group.items.append(item);
            }
            // Only groups of data files are kept here.
            if (!isDataFileGroup(g.group))
                return false;
            out.groups[l].append(g);
        }
    }
    record = out;
    return true;
}

} // namespace datafilerecord
