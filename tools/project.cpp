// SPDX-License-Identifier: GPL-3.0-or-later
#include "project.h"

#include "padnames.h"

#include "app/regularfile.h"
#include "content/filereference.h"
#include "content/importfile.h"
#include "kits/kitnaming.h"
#include "kits/kitsetting.h"
#include "library/librarynaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <optional>

namespace {

// Far beyond any hand-written or generated project.
constexpr qint64 kMaxProjectSize = 64 * 1024 * 1024;

// Thrown-free parsing: the first problem is kept and every later step checks it.
class Reader
{
public:
    // baseDir is the project file's directory. Every relative path in the JSON, data files and
    // sound files alike, is resolved against it, not against the working directory.
    Reader(Project &p, const QString &projectPath, Prompter *pr)
        : project(p), baseDir(QFileInfo(projectPath).absoluteDir()), prompter(pr) {}

    // Only the first message is kept (see fail). refused is set instead when a data file failed to
    // load; its message has already gone through the prompter, so error can stay empty on a failed
    // read.
    QString error;
    bool refused = false;   // a data file was refused (reported through the prompter)

    // Every step tests this, so after the first problem the rest of the project is passed over
    // without further messages or loads.
    bool ok() const { return error.isEmpty() && !refused; }

private:
    // Library groups per resolved data-file path, filled lazily by groupsOf.
    QHash<QString, content::ImportGroups> groupsByFile;

public:

    // Unknown top-level keys stop the read at once. presetSource is resolved and loaded before any
    // kit, because "presetKits": "source" copies its kits and a built-in reference is refused
    // while it is empty. A source that fails to load ends the read there.
    void read(const QJsonObject &root)
    {
        checkKeys(root, {"presetSource", "presetKits", "userKits", "midiLibrary"}, QString());
        if (!ok())
            return;
        if (root.contains(QLatin1String("presetSource"))) {
            const QString source = string(root.value(QLatin1String("presetSource")), QStringLiteral("presetSource"));
            if (!ok())
                return;
            project.presetSource = resolve(source);
            if (!dataFile(project.presetSource))
                return;
        }
        const QJsonValue presets = root.value(QLatin1String("presetKits"));
        // The string "source" takes every preset kit of presetSource. Any other value, including a
        // missing key, goes through kits, which skips an undefined value and refuses a non-array.
        if (presets.isString() && presets.toString() == QLatin1String("source"))
            presetKitsOfSource();
        else
            kits(presets, QStringLiteral("presetKits"), &project.presetKits);
        kits(root.value(QLatin1String("userKits")), QStringLiteral("userKits"), &project.userKits);
        midiLibrary(root.value(QLatin1String("midiLibrary")));
    }

private:
    Project &project;
    const QDir baseDir;
    Prompter *prompter;

    // Later calls do nothing, so the first problem found is the one reported, prefixed by its
    // path, e.g. "userKits[0].name: expected a string".
    void fail(const QString &where, const QString &text)
    {
        if (error.isEmpty())
            error = where.isEmpty() ? text : where + QStringLiteral(": ") + text;
    }

    // Every key outside known is passed to fail, but only the first of them survives in error.
    void checkKeys(const QJsonObject &o, std::initializer_list<const char *> known, const QString &where)
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool found = false;
            for (const char *k : known)
                found = found || it.key() == QLatin1String(k);
            if (!found)
                fail(where, QStringLiteral("unknown key \"%1\"").arg(it.key()));
        }
    }

    // The text is returned even on failure (empty for a non-string), so callers test ok() before
    // relying on it.
    QString string(const QJsonValue &v, const QString &where)
    {
        if (!v.isString())
            fail(where, QStringLiteral("expected a string"));
        return v.toString();
    }

    quint32 number(const QJsonValue &v, const QString &where, double max)
    {
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d < 0 || d > max || d != double(quint64(d))) {
            fail(where, QStringLiteral("expected a whole number from 0 to %1").arg(quint64(max)));
            return 0;
        }
        return quint32(d);
    }

    // Bytes as an array of numbers or a string of hexadecimal digits; exact
    // says whether exactly `width` bytes must be given (else at most width).
    void bytes(const QJsonValue &v, const QString &where, quint8 *dest, int width, bool exact)
    {
        // Array elements go through number with max 255. Spaces are stripped from a hex string,
        // and fromHex skips characters that are not hex digits, so comparing sizes catches both
        // those and an odd count: "0a 1B" gives two bytes, "0g" fails. dest is zeroed across width
        // before copying, so 3 bytes given for padExtra's 62 leave the other 59 as zero.
        QByteArray data;
        if (v.isArray()) {
            const QJsonArray a = v.toArray();
            for (int i = 0; i < a.size() && ok(); ++i)
                data.append(char(number(a.at(i), QStringLiteral("%1[%2]").arg(where).arg(i), 255)));
        } else if (v.isString()) {
            const QString hex = v.toString().remove(QLatin1Char(' '));
            data = QByteArray::fromHex(hex.toLatin1());
            if (hex.size() % 2 || data.size() * 2 != hex.size())
                fail(where, QStringLiteral("expected hexadecimal digits in pairs"));
        } else {
            fail(where, QStringLiteral("expected an array of bytes or a hexadecimal string"));
        }
        if (!ok())
            return;
        if (exact ? data.size() != width : data.size() > width) {
            fail(where, exact ? QStringLiteral("expected %1 bytes").arg(width)
                              : QStringLiteral("expected at most %1 bytes").arg(width));
            return;
        }
        std::memset(dest, 0, size_t(width));
        std::memcpy(dest, data.constData(), size_t(data.size()));
    }

    QString resolve(const QString &path) const
    {
        // A path relative to baseDir is made absolute, cleaned and given native separators: with
        // baseDir /p, "../kits/./a.prcd" becomes /kits/a.prcd. The result is the key data files
        // are compared by, so two spellings of one file load it once.
        return QDir::toNativeSeparators(QDir::cleanPath(baseDir.absoluteFilePath(path)));
    }

    // The data file at native path, read once on first use.
    const LoadedPrcd *dataFile(const QString &path)
    {
        // This is a linear search over the loaded files by resolved path. A failed load sets
        // refused and is not stored. The LoadedPrcd objects are owned by project.dataFiles through
        // unique_ptr, so returned pointers stay valid while the Project lives, even as the vector
        // grows.
        for (const auto &loaded : project.dataFiles) {
            if (loaded->path == path)
                return loaded.get();
        }
        auto loaded = std::make_unique<LoadedPrcd>();
        if (!loaded->load(path, prompter)) {
            refused = true;
            return nullptr;
        }
        project.dataFiles.push_back(std::move(loaded));
        return project.dataFiles.back().get();
    }

    // The library groups of a data file, made once per file: a project with a
    // thousand references to one file would otherwise rebuild its name list
    // a thousand times.
    const content::ImportGroups &groupsOf(const QString &path, const percussionpadfile &f)
    {
        // Built by content::libraryGroupsOf on the first request for a path and reused afterwards.
        // entryReference reads the returned reference before any further insertion.
        auto it = groupsByFile.find(path);
        if (it == groupsByFile.end())
            it = groupsByFile.insert(path, content::libraryGroupsOf(f, path));
        return it.value();
    }

    void presetKitsOfSource()
    {
        // A non-empty presetSource here was already loaded successfully by read, so dataFile below
        // returns the cached file rather than null.
        if (project.presetSource.isEmpty()) {
            fail(QStringLiteral("presetKits"), QStringLiteral("\"source\" needs a presetSource"));
            return;
        }
        const percussionpadfile &f = dataFile(project.presetSource)->content();
        // Preset kits are taken in file order through kitsetting::readKitSetting with 0-based
        // selectors.
        for (int i = 0; i < f.presetKitCount; ++i) {
            soundKit kit;
            kitsetting::readKitSetting(&kit, f, KitSelector::preset(i));
            project.presetKits.append(kit);
        }
    }

    void kits(const QJsonValue &v, const QString &where, QVector<soundKit> *out)
    {
        // A missing key adds no kits. Each element's messages are prefixed with where[i], e.g.
        // userKits[2].
        if (v.isUndefined() || !ok())
            return;
        if (!v.isArray()) {
            fail(where, QStringLiteral("expected an array of kits"));
            return;
        }
        const QJsonArray a = v.toArray();
        for (int i = 0; i < a.size() && ok(); ++i) {
            soundKit kit;
            readKit(a.at(i), QStringLiteral("%1[%2]").arg(where).arg(i), &kit);
            out->append(kit);
        }
    }

    void readKit(const QJsonValue &v, const QString &where, soundKit *kit)
    {
        // The kit starts from soundKitInit, "from" fills it from a data file, and then an explicit
        // name, settings and pads overlay that kit, so {"from": ..., "pads": {"PAD1": ...}}
        // changes only PAD1. Without "from" a name is required: string() fails on the missing
        // value.
        if (!v.isObject()) {
            fail(where, QStringLiteral("expected a kit object"));
            return;
        }
        const QJsonObject o = v.toObject();
        checkKeys(o, {"name", "from", "settings", "pads"}, where);
        soundKitInit(kit);
        if (o.contains(QLatin1String("from")))
            readKitFrom(o.value(QLatin1String("from")), where + QStringLiteral(".from"), kit);
        if (o.contains(QLatin1String("name")) || !o.contains(QLatin1String("from")))
            kit->name = string(o.value(QLatin1String("name")), where + QStringLiteral(".name"));
        if (!ok())
            return;
        // A name given here follows the window's rule for a kit name; one
        // taken over from a data file stays as it is, as on import.
        const kitnaming::Problem problem = o.contains(QLatin1String("name"))
                                               ? kitnaming::checkRenamedKitName(kit->name)
                                               : kitnaming::Problem::None;
        if (problem != kitnaming::Problem::None) {
            fail(where + QStringLiteral(".name"), QStringLiteral("\"%1\": %2").arg(kit->name, kitnaming::message(problem)));
            return;
        }
        if (o.contains(QLatin1String("settings")))
            readKitSettings(o.value(QLatin1String("settings")), where + QStringLiteral(".settings"), kit);
        if (o.contains(QLatin1String("pads")))
            readPads(o.value(QLatin1String("pads")), where + QStringLiteral(".pads"), kit);
    }

    // A kit taken from a data file as the import takes it: {"file": F, "preset": n} or {"file": F, "user": n}.
    void readKitFrom(const QJsonValue &v, const QString &where, soundKit *kit)
    {
        // toObject() of a non-object is empty, so checkKeys finds nothing before the shape test
        // refuses it. Exactly one of "user" and "preset" must appear, together with "file". The
        // kit number is 1-based, accepted up to 50 and then checked against the file's count:
        // "user": 3 fails in a file with 2 user kits, while 2 reads KitSelector::of(true, 1).
        const QJsonObject o = v.toObject();
        checkKeys(o, {"file", "preset", "user"}, where);
        const bool user = o.contains(QLatin1String("user"));
        if (!v.isObject() || user == o.contains(QLatin1String("preset")) || !o.contains(QLatin1String("file"))) {
            fail(where, QStringLiteral("expected {\"file\": DATAFILE, \"preset\": N} or {\"file\": DATAFILE, \"user\": N}"));
            return;
        }
        const QString path = resolve(string(o.value(QLatin1String("file")), where + QStringLiteral(".file")));
        const quint32 n = number(o.value(QLatin1String(user ? "user" : "preset")),
                                 where + QLatin1String(user ? ".user" : ".preset"), 50);
        if (!ok())
            return;
        const LoadedPrcd *loaded = dataFile(path);
        if (!loaded)
            return;
        const percussionpadfile &f = loaded->content();
        const quint32 count = user ? f.userKitCount : f.presetKitCount;
        if (n < 1 || n > count) {
            fail(where, QStringLiteral("%1 has no %2 kit %3 (it has %4)")
                            .arg(path, QLatin1String(user ? "user" : "preset")).arg(n).arg(count));
            return;
        }
        kitsetting::readKitSetting(kit, f, KitSelector::of(user, int(n - 1)));
    }

    void readKitSettings(const QJsonValue &v, const QString &where, soundKit *kit)
    {
        // For a non-object, o is empty, so after the failure none of the keys below are found.
        // kitParams must be exactly 6 bytes and kitExtra at most 129 with zero padding. Both
        // 32-bit values take 0 to 4294967295.
        const QJsonObject o = v.toObject();
        if (!v.isObject())
            fail(where, QStringLiteral("expected an object"));
        checkKeys(o, {"kitParams", "kitValue1", "kitValue2", "kitExtra"}, where);
        if (o.contains(QLatin1String("kitParams")))
            bytes(o.value(QLatin1String("kitParams")), where + QStringLiteral(".kitParams"), kit->kitParams, 6, true);
        if (o.contains(QLatin1String("kitValue1")))
            kit->kitValue1 = number(o.value(QLatin1String("kitValue1")), where + QStringLiteral(".kitValue1"), 4294967295.0);
        if (o.contains(QLatin1String("kitValue2")))
            kit->kitValue2 = number(o.value(QLatin1String("kitValue2")), where + QStringLiteral(".kitValue2"), 4294967295.0);
        if (o.contains(QLatin1String("kitExtra")))
            bytes(o.value(QLatin1String("kitExtra")), where + QStringLiteral(".kitExtra"), kit->kitExtra, 129, false);
    }

    // Pads as an object keyed by pad name or number, or an array of objects with a "pad" key.
    void readPads(const QJsonValue &v, const QString &where, soundKit *kit)
    {
        // Both forms become (key, pad object) pairs first. In the array form "pad" may be a string
        // or a number, and a number becomes its decimal text, so {"pad": 3} and {"pad": "PAD3"}
        // both reach index 2. The whole element, "pad" included, goes to readPad, which therefore
        // accepts that key. A pad given twice is read twice, and the later values overlay the
        // earlier ones.
        QVector<QPair<QString, QJsonValue>> pads;
        if (v.isObject()) {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                pads.append({it.key(), it.value()});
        } else if (v.isArray()) {
            const QJsonArray a = v.toArray();
            for (int i = 0; i < a.size(); ++i) {
                const QJsonValue key = a.at(i).toObject().value(QLatin1String("pad"));
                if (!key.isString() && !key.isDouble()) {
                    fail(QStringLiteral("%1[%2]").arg(where).arg(i), QStringLiteral("expected an object with a \"pad\" key"));
                    return;
                }
                pads.append({key.isString() ? key.toString() : QString::number(key.toInt()), a.at(i)});
            }
        } else {
            fail(where, QStringLiteral("expected an object or an array of pads"));
            return;
        }
        for (const auto &pad : pads) {
            // Names the pad by its key as given, e.g. userKits[0].pads["EXT TRIG1"], before the
            // key is checked.
            const QString padWhere = QStringLiteral("%1[\"%2\"]").arg(where, pad.first);
            const int index = padnames::indexOf(pad.first);
            if (index < 0) {
                fail(padWhere, QStringLiteral("not a pad (PAD1 to PAD9, EXT TRIG1 to EXT TRIG4, FOOT SW1, FOOT SW2 or 1 to 15)"));
                return;
            }
            readPad(pad.second, padWhere, &kit->pad[index]);
            if (!ok())
                return;
        }
    }

    void readPad(const QJsonValue &v, const QString &where, PAD_SETTING *pad)
    {
        // Each slot key is optional, and an absent one keeps what the kit already had, so a pad
        // taken over through "from" keeps its other slots. Settings are read only after the slots
        // succeed. The one-byte fields take 0 to 255, padType a 32-bit value, padParams exactly 5
        // bytes, and padExtra up to 62 bytes with zero padding.
        const QJsonObject o = v.toObject();
        if (!v.isObject()) {
            fail(where, QStringLiteral("expected a pad object"));
            return;
        }
        checkKeys(o, {"pad", "soundA", "soundB", "midi", "settings"}, where);
        if (o.contains(QLatin1String("soundA")))
            readSlot(o.value(QLatin1String("soundA")), where + QStringLiteral(".soundA"), false,
                     &pad->soundNameA, &pad->soundFileA, &pad->soundRefA);
        if (o.contains(QLatin1String("soundB")))
            readSlot(o.value(QLatin1String("soundB")), where + QStringLiteral(".soundB"), false,
                     &pad->soundNameB, &pad->soundFileB, &pad->soundRefB);
        if (o.contains(QLatin1String("midi")))
            readSlot(o.value(QLatin1String("midi")), where + QStringLiteral(".midi"), true,
                     &pad->midiName, &pad->midiFile, &pad->midiRef);
        if (!o.contains(QLatin1String("settings")) || !ok())
            return;
        const QString sw = where + QStringLiteral(".settings");
        const QJsonObject s = o.value(QLatin1String("settings")).toObject();
        checkKeys(s, {"paramA", "paramB", "padParams", "padType", "padParam2", "padExtra"}, sw);
        if (s.contains(QLatin1String("paramA")))
            pad->paramA = quint8(number(s.value(QLatin1String("paramA")), sw + QStringLiteral(".paramA"), 255));
        if (s.contains(QLatin1String("paramB")))
            pad->paramB = quint8(number(s.value(QLatin1String("paramB")), sw + QStringLiteral(".paramB"), 255));
        if (s.contains(QLatin1String("padParams")))
            bytes(s.value(QLatin1String("padParams")), sw + QStringLiteral(".padParams"), pad->padParams, 5, true);
        if (s.contains(QLatin1String("padType")))
            pad->padType = number(s.value(QLatin1String("padType")), sw + QStringLiteral(".padType"), 4294967295.0);
        if (s.contains(QLatin1String("padParam2")))
            pad->padParam2 = quint8(number(s.value(QLatin1String("padParam2")), sw + QStringLiteral(".padParam2"), 255));
        if (s.contains(QLatin1String("padExtra")))
            bytes(s.value(QLatin1String("padExtra")), sw + QStringLiteral(".padExtra"), pad->padExtra, 62, false);
    }

    // One slot: a file reference, or {"name": N, "file": REF}; null empties it.
    void readSlot(const QJsonValue &v, const QString &where, bool midi, QString *name, QString *file, quint16 *ref)
    {
        // null empties a slot, for instance one taken over through "from". A string is the
        // reference alone. An object needs "file" and may give "name"; sounds alone may also give
        // "shape", which must be an object soundshape::fromJson accepts. A given name replaces the
        // one the library would show.
        if (v.isNull()) {
            name->clear();
            file->clear();
            *ref = prcd::kNoRef;
            return;
        }
        QString given, text;
        std::optional<SoundShape> shape;
        if (v.isString()) {
            text = v.toString();
        } else if (v.isObject()) {
            const QJsonObject o = v.toObject();
            if (midi)
                checkKeys(o, {"name", "file"}, where);
            else
                checkKeys(o, {"name", "file", "shape"}, where);
            text = string(o.value(QLatin1String("file")), where + QStringLiteral(".file"));
            if (o.contains(QLatin1String("name")))
                given = string(o.value(QLatin1String("name")), where + QStringLiteral(".name"));
            if (o.contains(QLatin1String("shape")) && ok()) {
                const QString shapeWhere = where + QStringLiteral(".shape");
                QString why;
                const auto read = o.value(QLatin1String("shape")).isObject()
                                      ? soundshape::fromJson(o.value(QLatin1String("shape")).toObject(), &why)
                                      : std::nullopt;
                if (!read)
                    fail(shapeWhere, why.isEmpty() ? QStringLiteral("expected an object") : why);
                else
                    shape = *read;
            }
        } else {
            fail(where, QStringLiteral("expected a file reference or {\"name\": NAME, \"file\": REFERENCE}"));
        }
        if (!ok())
            return;
        QString madeName;
        const QString reference = entryReference(text, where, midi, &madeName);
        if (!ok())
            return;
        // Shapes are kept per reference in project.soundShapes, so slots naming one sound file
        // must agree, and shapeGivenAt keeps where the first was given for the message. A neutral
        // shape is neither checked nor recorded, so it never conflicts. A data-file entry refuses
        // any non-neutral shape.
        if (!midi && shape && !shape->isNeutral()) {
            // Every slot of a file plays the same converted sound.
            const QString shapeWhere = where + QStringLiteral(".shape");
            if (fileref::isDataFileRef(reference)) {
                fail(shapeWhere, QStringLiteral("an entry of a data file is copied as stored and takes no shape"));
                return;
            }
            const auto known = project.soundShapes.constFind(reference);
            if (known != project.soundShapes.constEnd() && *known != *shape) {
                fail(shapeWhere, QStringLiteral("%1 has another shape at %2").arg(reference, project.shapeGivenAt.value(reference)));
                return;
            }
            project.soundShapes.insert(reference, *shape);
            project.shapeGivenAt.insert(reference, shapeWhere);
        }
        *file = reference;
        *name = given.isEmpty() ? madeName : given;
        *ref = prcd::kNoRef;   // numbered by the collection
    }

    // The reference as the window holds it (absolute native paths), checked
    // against what exists, and the name the library would show for it.
    QString entryReference(const QString &text, const QString &where, bool midi, QString *name)
    {
        const QString kind = midi ? QStringLiteral("MIDI song") : QStringLiteral("sound");
        if (!fileref::isDataFileRef(text)) {
            const QString path = resolve(text);
            const QFileInfo info(path);
            if (!info.isFile() || !info.isReadable()) {
                // A directory exists but is not a file, so it is reported as not a regular file.
                const QString why = !info.exists() ? QStringLiteral("no such file")
                                    : info.isFile() ? QStringLiteral("not a readable file")
                                                    : QStringLiteral("not a regular file");
                fail(where, QStringLiteral("%1: %2").arg(path, why));
                return QString();
            }
            *name = libraryname::nameFromFile(path);
            return path;
        }
        quint32 n = 0;
        const QString suffix = text.right(fileref::kSuffixLength);
        if (!(suffix.startsWith(QLatin1String(":I")) || suffix.startsWith(QLatin1String(":U")))
            || !fileref::entryNumber(text, &n)) {
            fail(where, QStringLiteral("\"%1\": expected DATAFILE:I or DATAFILE:U and five digits").arg(text));
            return QString();
        }
        const QString path = resolve(fileref::dataFilePath(text));
        const LoadedPrcd *loaded = dataFile(path);
        if (!loaded)
            return QString();
        const percussionpadfile &f = loaded->content();
        if (fileref::isUserEntry(suffix)) {
            const content::ImportGroups &groups = groupsOf(path, f);
            const QVector<strSoundOrMidiItem> &items = midi ? groups.userMidis.items : groups.userSounds.items;
            if (n >= quint32(items.size())) {
                fail(where, QStringLiteral("%1 has no user %2 %3 (it has %4)").arg(path, kind).arg(n).arg(items.size()));
                return QString();
            }
            const QString reference = libraryname::userReference(path, int(n));
            *name = items.at(int(n)).name.trimmed().isEmpty() ? libraryname::nameFromFile(reference)
                                                              : items.at(int(n)).name;
            return reference;
        }
        // A built-in number is written only when the preset source names it.
        const QStringList builtin = midi ? f.internalMidiNames : f.internalSoundNames;
        if (n >= quint32(builtin.size())) {
            fail(where, QStringLiteral("%1 names no built-in %2 %3 (it names %4)").arg(path, kind).arg(n).arg(builtin.size()));
            return QString();
        }
        if (project.presetSource.isEmpty()) {
            fail(where, QStringLiteral("a built-in %1 needs a presetSource that names it").arg(kind));
            return QString();
        }
        *name = builtin.at(int(n));
        return libraryname::presetReference(path, int(n));
    }

    void midiLibrary(const QJsonValue &v)
    {
        const QString where = QStringLiteral("midiLibrary");
        // Each item is read as a MIDI slot, so it is a reference or {"name", "file"}, and built-in
        // songs are refused. The items form one group named Project MIDI, added only when it has
        // items.
        if (v.isUndefined() || !ok())
            return;
        if (!v.isArray()) {
            fail(where, QStringLiteral("expected an array of MIDI songs"));
            return;
        }
        strSoundOrMidiGroup group;
        group.name = QStringLiteral("Project MIDI");
        const QJsonArray a = v.toArray();
        for (int i = 0; i < a.size() && ok(); ++i) {
            QString name, file;
            quint16 unused = 0;
            const QString itemWhere = QStringLiteral("%1[%2]").arg(where).arg(i);
            readSlot(a.at(i), itemWhere, true, &name, &file, &unused);
            if (ok() && fileref::isBuiltin(file))
                fail(itemWhere, QStringLiteral("a built-in song is no library entry to write"));
            group.items.append({name, file});
        }
        if (!group.items.isEmpty())
            project.midiLibrary.append(group);
    }
};

} // namespace

// Room for user kits follows the loaded preset source. With 1 to 49 preset kits it is
// prcd::kMaxKits minus that count, e.g. kMaxKits - 12 for 12 presets. Otherwise, including when no
// source is given, the answer is 20.
int Project::maxUserKits() const
{
    // Importing a data file with 1 to 49 preset kits leaves room for the rest.
    if (!presetSource.isEmpty()) {
        for (const auto &loaded : dataFiles) {
            const int presets = loaded->content().presetKitCount;
            if (loaded->path == presetSource && presets >= 1 && presets <= 49)
                return prcd::kMaxKits - presets;
        }
    }
    return 20;
}

QVector<READ_PRCD_FILE> Project::prcdFileList() const
{
    // Each loaded record is copied by value, in the order the files were first used.
    QVector<READ_PRCD_FILE> list;
    for (const auto &loaded : dataFiles)
        list.append(*loaded->record);
    return list;
}

bool readProject(const QString &path, Project *project, Prompter *prompter, QString *error)
{
    QFile file;
    QString why;
    const regularfile::Status status = regularfile::open(file, path, &why);
    // regularfile::open refuses non-regular files before any read. Only a Failed status gets the
    // "cannot be read: " prefix; other refusals show why alone.
    if (status != regularfile::Status::Opened) {
        *error = QStringLiteral("%1: %2").arg(path, status == regularfile::Status::Failed
                                                        ? QStringLiteral("cannot be read: ") + why
                                                        : why);
        return false;
    }
    // The 64 MiB cap is checked before readAll, so an oversized file is never read into memory.
    if (file.size() > kMaxProjectSize) {
        *error = QStringLiteral("%1: larger than %2 bytes, not a project").arg(path).arg(kMaxProjectSize);
        return false;
    }
    return parseProject(file.readAll(), path, project, prompter, error);
}

bool parseProject(const QByteArray &json, const QString &path, Project *project, Prompter *prompter,
                  QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // The message includes the parser's byte offset, e.g. "p.json: not valid JSON at offset 12:
    // ...".
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1: not valid JSON at offset %2: %3")
                     .arg(path).arg(parseError.offset).arg(parseError.errorString());
        return false;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("%1: expected a JSON object").arg(path);
        return false;
    }
    // The Reader fills *project in place, so a failed read can leave it partly filled.
    Reader reader(*project, path, prompter);
    reader.read(doc.object());
    // When only refused is set, *error is left as it was and false is returned; the data file's
    // message has gone through the prompter instead.
    if (!reader.error.isEmpty())
        *error = QStringLiteral("%1: %2").arg(path, reader.error);
    return reader.ok();
}
