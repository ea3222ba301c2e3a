// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUNDTWINS_H
#define SOUNDTWINS_H

// Which sound entries of the library hold the same samples once converted,
// found from what is converted already (the conversion cache) and from the
// entries stored in data files; nothing is converted here. The search runs
// on a thread of its own and starts again when the library, the data files
// loaded or a conversion change; twinsChanged says when the answer changed.

#include "content/soundduplicates.h"
#include "datafile/percussionpadfile.h"
#include "library/soundfilexml.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <optional>

class QThread;
class QTimer;
class Workspace;

class SoundTwinFinder : public QObject
{
    Q_OBJECT

public:
    // One library sound: its samples where they are known now, or the
    // audio file to look up in the conversion cache.
    struct Source {
        QString ref;
        std::optional<content::SampleRange> stored;
    };
    // Where the converted samples of an audio file are, if converted.
    using CacheLookup = std::function<std::optional<content::SampleRange>(const QString &file)>;

    // Follows ws (library, data files, conversions) and looks converted
    // files up in its conversion cache.
    explicit SoundTwinFinder(Workspace &ws, QObject *parent = nullptr);
    ~SoundTwinFinder() override;

    // The sounds of a library's groups, each reference once, in list
    // order; entries of data files are looked up in files.
    static QVector<Source> librarySources(const QVector<soundfilexml::strSoundGroup> &groups,
                                          const QVector<READ_PRCD_FILE> &files);
    // A lookup in ws's conversion cache, safe to call from another thread;
    // empty without a cache or a known converter.
    static CacheLookup cacheLookup(Workspace &ws);

    // The other references whose samples equal ref's, in list order.
    QStringList twinsOf(const QString &ref) const { return twins.value(ref); }
    const QHash<QString, QStringList> &allTwins() const { return twins; }
    // Searches now rather than after the usual short wait.
    void refresh();
    // Waits (without an event loop) until no search is under way or
    // waiting; false on timeout. For tests, with an event loop afterwards
    // for twinsChanged.
    bool waitIdle(int msecs);

signals:
    void twinsChanged();

private:
    void takeResult(const QHash<QString, QStringList> &found);
    void schedule();
    void work();
    QHash<QString, QStringList> search(const QVector<Source> &sources, const CacheLookup &lookup);

    Workspace &ws;
    QTimer *delay = nullptr;
    QHash<QString, QStringList> twins;

    QThread *thread = nullptr;
    QMutex mutex;
    QWaitCondition wake;
    QWaitCondition idle;
    // What the next search looks at: copies of the records (shared until
    // the window changes them), turned into sources on the search thread.
    struct Request {
        QVector<soundfilexml::strSoundGroup> groups;
        QVector<READ_PRCD_FILE> files;
    };
    std::optional<Request> pending;
    CacheLookup pendingLookup;
    bool busy = false;
    std::atomic_bool stopping{false};
    std::atomic_bool superseded{false};
    // Hashes of samples already read, by where they are (worker only).
    QHash<QString, QByteArray> known;
    // The last answer sent to the window (worker only).
    QHash<QString, QStringList> sent;
};

#endif // SOUNDTWINS_H
