// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SETARCHIVE_H
#define SETARCHIVE_H

// A set as one file (".padsmith-set", a ZIP): the workspace file and both
// library lists of a data directory, every sound, song and data file they
// reference (as they are on disk) and a manifest with the format version and
// the SHA-256 of every member. Import checks the whole archive before
// anything changes: member names, links, counts, sizes, compression ratios,
// checksums and the manifest itself.

#include "kits/workspacefile.h"
#include "library/soundfilexml.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

namespace setarchive {

QString fileSuffix();       // ".padsmith-set"
QString manifestName();     // "manifest.json"
constexpr int kFormatVersion = 1;

// What an archive may hold at most; beyond it the archive is refused.
struct Limits {
    qint64 maxMembers = 20000;
    qint64 maxMemberBytes = 2LL * 1024 * 1024 * 1024;
    qint64 maxTotalBytes = 8LL * 1024 * 1024 * 1024;
    // Unpacked to packed size, checked for members above ratioFloor bytes.
    qint64 maxRatio = 200;
    qint64 ratioFloor = 1024 * 1024;
    // The list and workspace members are read into memory.
    qint64 maxTextBytes = 64 * 1024 * 1024;
};

struct Status {
    bool ok = true;
    QString message;    // translated, for the window and the tool
    bool cancelled = false;
    static Status failure(const QString &text) { return Status{false, text, false}; }
};

// Every long step takes an optional flag that stops it when set (from the
// window's Cancel); a cancelled run leaves everything as it was.
using Cancel = const std::atomic_bool *;

// ------------------------------------------------------------------ export
struct ExportResult {
    Status status;
    int fileCount = 0;       // sound, song and data files stored
    QStringList missing;     // referenced files that are not there (export refused)
};
// Writes the set of dataDir to setPath (under a temporary name first; an
// existing set is replaced only when the new one is complete).
ExportResult exportSet(const QString &dataDir, const QString &setPath, Cancel cancel = nullptr);

// ------------------------------------------------------------------ import
// An archive that passed every check, with its small members in memory.
struct CheckedSet {
    QString path;
    QByteArray workspace;                 // empty when the set has no kits
    QByteArray soundList;
    QByteArray midiList;
    // member name ("samples/kick.wav") -> the path it had when exported
    QHash<QString, QString> originals;
    QHash<QString, QByteArray> sha256;    // member name -> hex digest
    QHash<QString, qint64> sizes;
};
Status checkSet(const QString &setPath, CheckedSet *out, const Limits &limits = Limits(),
                Cancel cancel = nullptr);

// The result of merging a checked set into a data directory's state.
struct MergePlan {
    workspacefile::Workspace workspace;
    QByteArray soundList;                 // the merged list files' bytes
    QByteArray midiList;
    QVector<QPair<QString, QString>> unpack;   // member -> target file (new files only)
    QHash<QString, QString> relinked;     // original path -> path in the folder
    QStringList renamedKits;              // "old -> new"
    int kitsAdded = 0;
};
// Plans the import of set into folder, merged with the current workspace and
// list files (their bytes; empty when there are none). Nothing is written.
Status planImport(const CheckedSet &set, const QString &folder, const workspacefile::Workspace &current,
                  const QByteArray &currentSoundList, const QByteArray &currentMidiList, MergePlan *plan);
// Writes the planned sample files (each checked against the manifest again);
// on failure the ones written are removed.
Status unpack(const CheckedSet &set, const MergePlan &plan, Cancel cancel = nullptr);

struct ImportResult {
    Status status;
    bool badSet = false;   // the archive itself was refused
    MergePlan plan;
};
// The whole import into a data directory: check, plan, unpack, then the
// workspace and list files; anything that fails puts back what was there.
ImportResult importSet(const QString &setPath, const QString &folder, const QString &dataDir,
                       const Limits &limits = Limits(), Cancel cancel = nullptr);

// The list records of list-file bytes (for the window, which keeps them in memory).
QVector<soundfilexml::strSoundGroup> listRecords(const QByteArray &listFile);

} // namespace setarchive

#endif // SETARCHIVE_H
