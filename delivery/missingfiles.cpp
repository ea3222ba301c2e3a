// SPDX-License-Identifier: GPL-3.0-or-later
#include "delivery/missingfiles.h"

#include "content/filereference.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>

namespace missingfiles {

namespace {

// The window's texts, translated in its context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// For a data-file reference the file that must exist is the data file itself, not the entry. An
// empty reference gives an empty path, which every caller skips.
QString diskPath(const QString &ref)
{
    if (ref.isEmpty())
        return QString();
    return fileref::isDataFileRef(ref) ? fileref::dataFilePath(ref) : ref;
}

// Labels of the 15 pad slots in index order, used in the "used by" texts; findMissing walks
// exactly these 15 slots.
const char *const kPadNames[15] = {"PAD1", "PAD2", "PAD3", "PAD4", "PAD5", "PAD6", "PAD7", "PAD8",
                                   "PAD9", "EXT TRIG1", "EXT TRIG2", "EXT TRIG3", "EXT TRIG4",
                                   "FOOT SW1", "FOOT SW2"};

// Trailing path components two paths share (the file name not counted).
int sharedFolders(const QString &a, const QString &b)
{
    const QStringList x = QDir::fromNativeSeparators(a).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList y = QDir::fromNativeSeparators(b).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int n = 0;
    // Starting at size() - 2 skips the file names, then folders are compared from the end.
    // Example: "/old/drums/kick.wav" and "/new/drums/kick.wav" match on "drums", stop at "old"
    // versus "new", and give 1.
    for (int i = x.size() - 2, j = y.size() - 2; i >= 0 && j >= 0 && x.at(i) == y.at(j); --i, --j)
        ++n;
    return n;
}

} // namespace

// present caches one existence test per disk path, so a file named by many pads is checked once.
// index maps a missing path to its slot in out, so each file is listed once with all its users.
// The order is: preset kit file, preset kits, user kits, sound groups, MIDI groups.
QVector<MissingFile> findMissing(const QVector<soundKit> &presetKits, const QVector<soundKit> &userKits,
                                 const QVector<soundfilexml::strSoundGroup> &soundGroups,
                                 const QVector<soundfilexml::strSoundGroup> &midiGroups,
                                 const QString &presetKitFile)
{
    QVector<MissingFile> out;
    QHash<QString, int> index;
    QHash<QString, bool> present;
    const auto note = [&](const QString &ref, const QString &where) {
        const QString path = diskPath(ref);
        if (path.isEmpty())
            return;
        auto p = present.find(path);
        if (p == present.end())
            p = present.insert(path, QFileInfo(path).isFile());
        if (p.value())
            return;
        auto it = index.find(path);
        if (it == index.end()) {
            it = index.insert(path, out.size());
            out.append(MissingFile{path, {}});
        }
        out[it.value()].usedBy.append(where);
    };
    // With the default empty presetKitFile, note returns at once and adds nothing.
    note(presetKitFile, Text::tr("the preset kits' data file"));
    const auto kits = [&](const QVector<soundKit> &list) {
        for (const soundKit &kit : list) {
            for (int p = 0; p < 15; ++p) {
                const PAD_SETTING &pad = kit.pad[p];
                // For example "Kit 'Rock' PAD1", to which each of the three slots below appends
                // its own word.
                const QString where = Text::tr("Kit '%1' %2").arg(kit.name, QLatin1String(kPadNames[p]));
                note(pad.soundFileA, where + QLatin1Char(' ') + Text::tr("sound A"));
                note(pad.soundFileB, where + QLatin1Char(' ') + Text::tr("sound B"));
                note(pad.midiFile, where + QLatin1Char(' ') + Text::tr("MIDI"));
            }
        }
    };
    kits(presetKits);
    kits(userKits);
    for (const soundfilexml::strSoundGroup &g : soundGroups) {
        for (const soundfilexml::strSoundItem &item : g.items)
            note(item.file, Text::tr("Sound library '%1' / '%2'").arg(g.name, item.name));
    }
    for (const soundfilexml::strSoundGroup &g : midiGroups) {
        for (const soundfilexml::strSoundItem &item : g.items)
            note(item.file, Text::tr("MIDI library '%1' / '%2'").arg(g.name, item.name));
    }
    return out;
}

// Only the paths are listed, not what uses them. An empty list still gives the heading and a
// trailing newline.
QString missingText(const QVector<MissingFile> &missing)
{
    QStringList lines;
    for (const MissingFile &m : missing)
        lines.append(QDir::toNativeSeparators(m.path));
    return Text::tr("These files are missing:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

// An unopenable or unreadable file gives the default Fingerprint (size -1, no hash), which isValid
// rejects. addData reads the file to its end.
Fingerprint fingerprintOf(const QString &path)
{
    Fingerprint f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return f;
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&file))
        return f;
    f.size = file.size();
    f.sha256 = h.result().toHex();
    return f;
}

// ------------------------------------------------------------ fingerprints

FingerprintStore::FingerprintStore(const QString &dataDir) : path(QDir(dataDir).filePath(fileName()))
{
    // A missing or unreadable store simply leaves entries empty.
    load();
}

QString FingerprintStore::fileName() { return QStringLiteral("file-fingerprints.json"); }

void FingerprintStore::load()
{
    QFile file(path);
    // A store larger than 64 MiB is ignored as a whole. The next remember that changes anything
    // then rewrites it from the current files alone.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024)
        return;
    // Bytes that are not a JSON object give an empty object, so no entry is loaded.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        const QJsonObject o = it.value().toObject();
        Stored s;
        // JSON numbers are doubles, hence the casts. An absent size stays -1, so isValid drops the
        // entry.
        s.fingerprint.size = qint64(o.value(QStringLiteral("size")).toDouble(-1));
        s.fingerprint.sha256 = o.value(QStringLiteral("sha256")).toString().toLatin1();
        s.modified = qint64(o.value(QStringLiteral("modified")).toDouble());
        if (s.fingerprint.isValid())
            entries.insert(it.key(), s);
    }
}

// Files whose stored size and modification time still match are not read again. The store is
// written only when an entry changed, so true is also returned when nothing needed saving. Entries
// of files no longer referenced are kept.
bool FingerprintStore::remember(const QStringList &paths)
{
    bool changed = false;
    for (const QString &ref : paths) {
        const QString file = diskPath(ref);
        const QFileInfo info(file);
        // A reference whose file is gone is skipped, so its earlier fingerprint survives for the
        // search to match against.
        if (file.isEmpty() || !info.isFile())
            continue;
        const qint64 modified = info.lastModified().toMSecsSinceEpoch();
        const auto it = entries.constFind(file);
        // Size and time are compared rather than content. A change that keeps both is not seen.
        if (it != entries.constEnd() && it->fingerprint.size == info.size() && it->modified == modified)
            continue;
        Stored s;
        s.fingerprint = fingerprintOf(file);
        s.modified = modified;
        // A file that cannot be read keeps whatever entry it had.
        if (!s.fingerprint.isValid())
            continue;
        entries.insert(file, s);
        changed = true;
    }
    if (!changed)
        return true;
    QJsonObject root;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        root.insert(it.key(), QJsonObject{{QStringLiteral("size"), double(it->fingerprint.size)},
                                          {QStringLiteral("sha256"), QString::fromLatin1(it->fingerprint.sha256)},
                                          {QStringLiteral("modified"), double(it->modified)}});
    }
    // QSaveFile writes beside the target and replaces it only on commit. A failed write leaves the
    // previous store in place and is discarded when out is destroyed.
    QSaveFile out(path);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

// Hands out the fingerprints without their modification times.
QHash<QString, Fingerprint> FingerprintStore::known() const
{
    QHash<QString, Fingerprint> out;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        out.insert(it.key(), it->fingerprint);
    return out;
}

// ------------------------------------------------------------ search

SearchResult searchFolder(const QStringList &missing, const QString &root, const QHash<QString, Fingerprint> &known,
                    const std::atomic_bool *cancel)
{
    // The whole tree is walked once to index every file by lower-case name and by size, then each
    // missing path is resolved from those indexes. Cancellation is checked per file in the walk
    // and per missing path afterwards.
    SearchResult result;
    QHash<QString, QStringList> byName;      // lower-case file name -> paths
    QHash<qint64, QStringList> bySize;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (cancel && cancel->load()) {
            result.cancelled = true;
            return result;
        }
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Entries that are not regular files, such as dangling links, are neither counted nor
        // indexed.
        if (!info.isFile())
            continue;
        ++result.filesSeen;
        byName[info.fileName().toLower()].append(path);
        bySize[info.size()].append(path);
    }

    // A candidate tried for several missing files is hashed once. An unreadable file caches an
    // empty hash, which never equals a valid fingerprint.
    QHash<QString, QByteArray> hashes;   // found path -> hex, computed once
    const auto hashOf = [&](const QString &path) {
        auto h = hashes.find(path);
        if (h == hashes.end())
            h = hashes.insert(path, fingerprintOf(path).sha256);
        return h.value();
    };
    for (const QString &old : missing) {
        if (cancel && cancel->load()) {
            result.cancelled = true;
            return result;
        }
        // A path never fingerprinted gets the invalid default, and then the best name match is
        // taken without reading it.
        const Fingerprint fp = known.value(old);
        const QString name = QFileInfo(QDir::fromNativeSeparators(old)).fileName();
        // Names match regardless of case; the sort below then prefers the exact spelling.
        QStringList candidates = byName.value(name.toLower());
        // An exact name beats one that differs only in case.
        std::stable_sort(candidates.begin(), candidates.end(), [&](const QString &a, const QString &b) {
            // Example: for old "/kits/rock/Kick.wav", "/b/Kick.wav" ranks before
            // "/a/rock/kick.wav", because exact case outranks shared folders. The stable sort
            // keeps walk order among ties.
            const bool ea = QFileInfo(a).fileName() == name, eb = QFileInfo(b).fileName() == name;
            if (ea != eb)
                return ea;
            return sharedFolders(a, old) > sharedFolders(b, old);
        });
        QString found;
        for (const QString &c : candidates) {
            // The size is compared first, so only candidates of the stored size are hashed.
            if (!fp.isValid() || (QFileInfo(c).size() == fp.size && hashOf(c) == fp.sha256)) {
                found = c;
                break;
            }
        }
        if (!found.isEmpty()) {
            result.plan.append(Relink{old, QDir::toNativeSeparators(found), false});
            continue;
        }
        // A fingerprint is the only way to search by content, so without one the path stays not
        // found.
        if (fp.isValid()) {
            // Only files of the right size are read.
            QStringList same = bySize.value(fp.size);
            // Sorted, so the first path in order wins among identical copies and the choice does
            // not depend on walk order.
            std::sort(same.begin(), same.end());
            for (const QString &c : same) {
                if (hashOf(c) == fp.sha256) {
                    found = c;
                    break;
                }
            }
        }
        if (!found.isEmpty())
            result.plan.append(Relink{old, QDir::toNativeSeparators(found), true});
        else
            result.notFound.append(old);
    }
    return result;
}

// For a data-file reference the data file is looked up, and the last fileref::kSuffixLength
// characters of the old reference are appended to its new path. A plain reference is looked up
// directly. Either is returned unchanged when moves does not name it.
QString relinkReference(const QString &ref, const QHash<QString, QString> &moves)
{
    if (ref.isEmpty())
        return ref;
    if (fileref::isDataFileRef(ref)) {
        const auto it = moves.constFind(fileref::dataFilePath(ref));
        return it == moves.constEnd() ? ref : it.value() + ref.right(fileref::kSuffixLength);
    }
    return moves.value(ref, ref);
}

// Every reference is counted separately, so one file used by three pads adds 3. If the plan names
// a path twice, QHash::insert keeps the later target.
int applyPlan(const QVector<Relink> &plan, QVector<soundKit> &presetKits, QVector<soundKit> &userKits,
              QVector<soundfilexml::strSoundGroup> &soundGroups, QVector<soundfilexml::strSoundGroup> &midiGroups,
              QString *presetKitFile)
{
    QHash<QString, QString> moves;
    for (const Relink &r : plan)
        moves.insert(r.from, r.to);
    int changed = 0;
    const auto fix = [&](QString &ref) {
        const QString next = relinkReference(ref, moves);
        if (next != ref) {
            ref = next;
            ++changed;
        }
    };
    for (QVector<soundKit> *kits : {&presetKits, &userKits}) {
        for (soundKit &kit : *kits) {
            for (PAD_SETTING &pad : kit.pad) {
                fix(pad.soundFileA);
                fix(pad.soundFileB);
                fix(pad.midiFile);
            }
        }
    }
    for (QVector<soundfilexml::strSoundGroup> *list : {&soundGroups, &midiGroups}) {
        for (soundfilexml::strSoundGroup &g : *list) {
            for (soundfilexml::strSoundItem &item : g.items)
                fix(item.file);
        }
    }
    // A null pointer leaves the preset kit file out of the relink.
    if (presetKitFile)
        fix(*presetKitFile);
    return changed;
}

} // namespace missingfiles
