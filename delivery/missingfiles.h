// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MISSINGFILES_H
#define MISSINGFILES_H

// Library entries and pad slots whose file is gone, the search of a folder
// tree for them (by name, then by content where the name differs) and the
// relink plan that points them at what was found. Pure functions over the
// records, so the window applies a plan as one undoable edit.

#include "kits/soundkit.h"
#include "library/soundfilexml.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

namespace missingfiles {

// A file on disk that references need and that is not there.
struct MissingFile {
    QString path;          // the audio/MIDI file, or the data file of ":I"/":U" references
    QStringList usedBy;    // "Kit 'Rock' PAD1 sound A", "Sound library 'Drums' / 'kick'"
};

// Every missing file the kits, the preset source and the two lists name, in
// the order first met; `exists` is the test for a file (QFileInfo::isFile).
QVector<MissingFile> findMissing(const QVector<soundKit> &presetKits, const QVector<soundKit> &userKits,
                                 const QVector<soundfilexml::strSoundGroup> &soundGroups,
                                 const QVector<soundfilexml::strSoundGroup> &midiGroups,
                                 const QString &presetKitFile = QString());
// The names alone, native separators, for the message that lists them all.
QString missingText(const QVector<MissingFile> &missing);

// What is known of a file's content while it was there.
struct Fingerprint {
    qint64 size = -1;
    QByteArray sha256;     // hex
    bool isValid() const { return size >= 0 && !sha256.isEmpty(); }
};
Fingerprint fingerprintOf(const QString &path);

// The fingerprints of the files the user's references named, kept in the
// data directory ("file-fingerprints.json"), so that a renamed file can be
// recognised by its content once the old one is gone.
class FingerprintStore
{
public:
    explicit FingerprintStore(const QString &dataDir);
    static QString fileName();   // "file-fingerprints.json"
    // Hashes the files of paths that exist and have changed since stored
    // (size or modification time); returns false when the store cannot be saved.
    bool remember(const QStringList &paths);
    QHash<QString, Fingerprint> known() const;

private:
    void load();
    QString path;
    struct Stored {
        Fingerprint fingerprint;
        qint64 modified = 0;
    };
    QHash<QString, Stored> entries;
};

struct Relink {
    QString from;          // the missing path
    QString to;            // the file found
    bool byContent = false;
};

struct SearchResult {
    QVector<Relink> plan;
    QStringList notFound;
    int filesSeen = 0;
    bool cancelled = false;
};

// Searches the tree under root for each missing path: a file of the same name
// (of the same content when its fingerprint is known; among several, the one
// whose folders match the old path best), else a file of the known size and
// hash. Symbolic links to folders are not followed.
SearchResult searchFolder(const QStringList &missing, const QString &root,
                    const QHash<QString, Fingerprint> &known = {}, const std::atomic_bool *cancel = nullptr);

// The reference with its file relinked (the ":I"/":U" suffix of an entry of a
// data file kept); unchanged when the plan does not name its file.
QString relinkReference(const QString &ref, const QHash<QString, QString> &moves);

// Applies a plan to the records; returns the number of references changed.
int applyPlan(const QVector<Relink> &plan, QVector<soundKit> &presetKits, QVector<soundKit> &userKits,
              QVector<soundfilexml::strSoundGroup> &soundGroups, QVector<soundfilexml::strSoundGroup> &midiGroups,
              QString *presetKitFile = nullptr);

} // namespace missingfiles

#endif // MISSINGFILES_H
