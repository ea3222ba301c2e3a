// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CAPACITYCOUNTER_H
#define CAPACITYCOUNTER_H

// The capacity line's figures and the set check, counted on a thread of
// their own so that an edit never waits for the disk. A count works on a
// copy of the records (the job), and what it learns of each sound file is
// kept by the file's stamp: an edit of 1,200 sounds looks at each file once
// (one stat) and opens only what changed. A job asked for while one runs
// replaces any job still waiting; the window shows the newest result.

#include "content/capacity.h"
#include "content/setcheck.h"
#include "library/soundfilexml.h"
#include "media/soundshape.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class ConversionCache;

class CapacityCounter : public QObject
{
    Q_OBJECT

public:
    // Everything a count reads, by value: the window goes on editing while
    // it runs.
    struct Job {
        QVector<soundKit> presetKits;
        QVector<soundKit> userKits;
        QVector<READ_PRCD_FILE> dataFiles;
        QVector<soundfilexml::strSoundGroup> soundGroups;
        QVector<soundfilexml::strSoundGroup> midiGroups;
        QVector<strSoundOrMidiGroup> midiLibrary;
        QHash<QString, SoundShape> shapes;
        // Sounds known to hold the same samples (written once).
        QHash<QString, QStringList> twins;
        QString presetKitFile;
        int maxUserKits = 20;
        qint64 paraBytes = 16;
        qint64 inteBytes = 32;
        // Where exact sizes come from: the cache and the converter it was
        // made with (read on the counting thread).
        ConversionCache *cache = nullptr;
        std::function<QString()> converterProgram;
        // Instead of the cache (tests): the unshaped converted size of a file.
        capacity::ConvertedSize convertedOverride;
        bool atStart = false;       // the workspace as it was loaded
        quint64 serial = 0;         // newer jobs have larger numbers
    };

    struct Result {
        capacity::Report report;
        QVector<setcheck::Problem> problems;
        bool atStart = false;
        quint64 serial = 0;         // the job's
        // Files the converter failed on that have changed since: to be
        // converted again.
        QStringList retry;
    };

    explicit CapacityCounter(QObject *parent = nullptr);
    ~CapacityCounter() override;

    // Counts job on the counting thread; counted() brings the result.
    void request(Job job);
    // Counts job in the calling thread, now.
    Result countNow(const Job &job);
    // What is known of file is looked at again (it was just converted).
    void forget(const QString &file);

signals:
    void counted(const CapacityCounter::Result &result);

private:
    struct Known {
        QByteArray stamp;
        SoundShape shape;
        std::optional<qint64> bytes;
        quint64 cacheChanges = 0;   // for a miss: the cache's state it was taken in
    };

    Result count(const Job &job);
    std::optional<qint64> converted(const Job &job, const QString &file, const QString &program,
                                    const QString &version, bool shaped);
    void run();

    std::mutex countMutex;          // one count at a time; guards what is known
    QHash<QString, Known> known;
    capacity::Estimates estimates;

    std::mutex queueMutex;
    std::condition_variable wake;
    std::unique_ptr<Job> waiting;
    std::unique_ptr<Job> waitingStart;
    std::vector<std::unique_ptr<Job>> discarded;
    QSet<QString> forgotten;
    bool stopping = false;
    std::thread worker;
};

Q_DECLARE_METATYPE(CapacityCounter::Result)

#endif // CAPACITYCOUNTER_H
