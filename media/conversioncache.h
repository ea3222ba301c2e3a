// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CONVERSIONCACHE_H
#define CONVERSIONCACHE_H

// Converted samples kept between runs, so that a sound is converted once.
// An entry is keyed by a hash of the input file's bytes, the converter's
// version line and the conversion's arguments. It holds the samples, then
// a record: their length, the key it was stored under and a checksum over
// all of it. An entry that does not match its record, or whose record names
// another key, is never used. Entries are written under a temporary name
// and renamed into place; the least recently used go first when the cache
// grows past its limit. Every file of the cache is opened without blocking
// and used only when it is a regular file.

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

class ConversionFailures;
class SourceCheck;

class ConversionCache
{
public:
    static constexpr qint64 kDefaultLimit = 2LL * 1024 * 1024 * 1024;
    // The record behind an entry's samples.
    static constexpr qint64 kRecordSize = 48;
    // What an entry adds to its samples, under its older name.
    static constexpr qint64 kHeaderSize = kRecordSize;

    // Entries live in directory (made on first store); limit in bytes.
    explicit ConversionCache(const QString &directory = defaultDirectory(), qint64 limit = kDefaultLimit);
    ~ConversionCache();
    ConversionCache(const ConversionCache &) = delete;
    ConversionCache &operator=(const ConversionCache &) = delete;

    // "padsmith/conversions" in the user's cache directory (the window's
    // cache location, also used by padsmith-tool).
    static QString defaultDirectory();
    // True when PADSMITH_NO_CACHE is set to anything but "" or "0".
    static bool disabledByEnvironment();

    QString directory() const { return dir; }
    qint64 limit() const { return maxBytes; }

    // The key of converting inputFile with the given converter version and
    // arguments; empty when the file cannot be read.
    static QString keyOf(const QString &inputFile, const QString &converterVersion,
                         const QStringList &arguments);
    // The key of an input whose bytes hash to digest (from inputDigest()).
    static QString keyFromDigest(const QByteArray &digest, const QString &converterVersion,
                                 const QStringList &arguments);
    // The hash of inputFile's bytes; empty when it is not a readable regular
    // file. Remembered in the cache's index beside the file's size, times,
    // device and inode, and used again while they are unchanged (any write
    // to the file changes its status-change time), so an unchanged input is
    // not read again. Every index line carries its own checksum; a line that
    // fails it is dropped and the index rewritten. Safe to call from several
    // threads.
    // With rememberedOnly, a file not remembered is not read: empty then.
    QByteArray inputDigest(const QString &inputFile, bool rememberedOnly = false) const;
    // keyFromDigest(inputDigest(inputFile), ...).
    QString key(const QString &inputFile, const QString &converterVersion,
                const QStringList &arguments) const;
    // Writes the remembered input hashes (also done on destruction).
    void saveInputHashes() const;

    struct Entry {
        QString path;       // the entry file; the samples start at offset
        qint64 offset = 0;
        qint64 length = 0;
        // From lookup(): checks the samples as they are copied; a damaged
        // entry fails it and is removed.
        std::shared_ptr<SourceCheck> check;
    };

    // The entry for key after checking its record and checksum; a damaged
    // entry is removed. Using an entry makes it the most recently used.
    std::optional<Entry> find(const QString &key) const;
    // The same after checking the record alone; the samples are checked by
    // the entry's check while they are copied, so they are read once.
    std::optional<Entry> lookup(const QString &key) const;
    // Stores a copy of the samples of samplesFile under key; nothing on failure.
    std::optional<Entry> store(const QString &key, const QString &samplesFile) const;
    // A fresh name in the cache directory for a converter to write samples
    // to, to be taken over by adopt(); empty when the directory cannot be
    // made. What a killed process left under such names, trim() removes.
    QString temporaryPath() const;
    // Makes the samples in temporary (from temporaryPath()) the entry for
    // key: the record is appended and the file renamed into place. On
    // failure the file is left as it was, for the caller to use or remove.
    std::optional<Entry> adopt(const QString &key, const QString &temporary) const;
    // Removes least recently used entries until the cache fits its limit;
    // entries whose keys are in keep stay. Also removes what killed runs left.
    void trim(const QSet<QString> &keep = {}) const;
    // After an index that failed its checks: removes the entries that no
    // remembered input leads to (with this version and these arguments)
    // and that are not in keep. Does nothing while the index was sound.
    void trimOrphans(const QString &converterVersion, const QStringList &arguments,
                     const QSet<QString> &keep) const;

    // The sample length of key's entry from its record alone (no checksum,
    // no conversion): cheap enough for a size estimate.
    std::optional<qint64> storedLength(const QString &key) const;

    // The converter's version line, remembered by the program file's size
    // and modification time in memory and in the cache directory, so the
    // converter is started to ask only once. Empty when it does not run or
    // cancel became true while it was asked.
    QString converterVersion(const QString &program, const std::atomic_bool *cancel = nullptr) const;
    // The same where it is remembered already; empty (and nothing started)
    // otherwise.
    QString knownConverterVersion(const QString &program) const;

    // The exact size of the samples the cache holds for converting file
    // with program's default arguments, or nothing when it has not been
    // converted yet. Reads the file to hash it, converts nothing.
    std::optional<qint64> cachedSampleBytes(const QString &file, const QString &program) const;

    // The single-track size generation wrote for a song whose bytes hash to
    // digest (from inputDigest()), so that the capacity count of a song
    // generated before is exact. Kept in the cache directory, written with
    // the input hashes.
    void rememberSongBytes(const QByteArray &digest, qint64 bytes) const;
    std::optional<qint64> songBytes(const QByteArray &digest) const;

    // The hash of an entry's samples (entryFile as an Entry's path gives
    // it, length its samples), as content::sampleHash gives it, remembered
    // by the entry's key: the samples of a key never change. Empty when
    // not known. Learned as entries are stored; kept beside the entries.
    QByteArray knownSampleHash(const QString &entryFile, qint64 length) const;
    void rememberSampleHash(const QString &entryFile, qint64 length, const QByteArray &hash) const;

    // Grows with every entry stored by this object, so that a figure taken
    // from what the cache did not hold yet can tell it may have come since.
    quint64 changeCount() const { return changes.load(std::memory_order_relaxed); }

    // The files the converter could not read, kept beside the index.
    ConversionFailures &failures() const { return *failed; }

    // A 128-bit checksum of data, as 32 hexadecimal digits.
    static QByteArray checksum(const char *data, qint64 size);

private:
    struct Known {
        QByteArray stamp;
        QByteArray digest;
    };

    QString entryPath(const QString &key) const;
    QString versionFile(const QString &program, QByteArray *identity) const;
    void loadIndex() const;
    void loadSongs() const;
    void loadSampleHashes() const;
    void saveMemos() const;
    QByteArray entryKeyOf(const QString &entryFile) const;
    void rememberSampleHash(const QByteArray &rawKey, qint64 length, const QByteArray &hash) const;

    QString dir;
    qint64 maxBytes;
    // Input path -> (stamp, hash of its bytes), kept in one file.
    mutable QMutex memoMutex;
    mutable QHash<QString, Known> memo;
    mutable bool memoLoaded = false;
    mutable bool memoChanged = false;
    mutable bool indexDamaged = false;
    // Song input hash -> its single-track size (under memoMutex).
    mutable QHash<QByteArray, qint64> songs;
    mutable bool songsLoaded = false;
    mutable bool songsChanged = false;
    // Entry key -> (sample length, hash of the samples) (under memoMutex).
    mutable QHash<QByteArray, QPair<qint64, QByteArray>> sampleHashes;
    mutable bool samplesLoaded = false;
    mutable bool samplesChanged = false;
    mutable std::atomic<quint64> changes{0};
    std::unique_ptr<ConversionFailures> failed;
};

#endif // CONVERSIONCACHE_H
