#ifndef CONVERSIONCACHE_H
#define CONVERSIONCACHE_H

// Converted samples kept between runs, so that a sound is converted once.
// An entry is keyed by a hash of the input file's bytes, the converter's
// version line and the conversion's arguments; it holds a header with the
// samples' length and checksum, then the samples. An entry that does not
// match its header is removed and never used. Entries are written under a
// temporary name and renamed into place; the least recently used go first
// when the cache grows past its limit.

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class ConversionCache
{
public:
    static constexpr qint64 kDefaultLimit = 2LL * 1024 * 1024 * 1024;
    static constexpr qint64 kHeaderSize = 32;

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
    // The same key; the hash of the input's bytes is remembered in the cache
    // beside the file's size, modification and status-change times, and
    // used again while they are unchanged (any write to the file changes
    // its status-change time), so an unchanged input is not read again.
    // Safe to call from several threads.
    QString key(const QString &inputFile, const QString &converterVersion,
                const QStringList &arguments) const;
    // Writes the remembered input hashes (also done on destruction).
    void saveInputHashes() const;

    struct Entry {
        QString path;       // the entry file; the samples start at offset
        qint64 offset = kHeaderSize;
        qint64 length = 0;
    };

    // The entry for key after checking its length and checksum; a damaged
    // entry is removed. Using an entry makes it the most recently used.
    std::optional<Entry> find(const QString &key) const;
    // Stores the samples of samplesFile under key; nothing on failure.
    std::optional<Entry> store(const QString &key, const QString &samplesFile) const;
    // Removes least recently used entries until the cache fits its limit;
    // entries whose keys are in keep stay.
    void trim(const QSet<QString> &keep = {}) const;

    // The sample length of key's entry from its header alone (no checksum,
    // no conversion): cheap enough for a size estimate.
    std::optional<qint64> storedLength(const QString &key) const;

    // The converter's version line, remembered in the cache directory for
    // as long as the program file is unchanged, so a warm run need not start
    // the converter just to ask. Empty when the converter does not run.
    QString converterVersion(const QString &program) const;

    // The exact size of the samples the cache holds for converting file
    // with program's default arguments, or nothing when it has not been
    // converted yet. Reads the file to hash it, converts nothing.
    std::optional<qint64> cachedSampleBytes(const QString &file, const QString &program) const;

    // A 128-bit checksum of data, as 32 hexadecimal digits.
    static QByteArray checksum(const char *data, qint64 size);

private:
    QString entryPath(const QString &key) const;

    QString dir;
    qint64 maxBytes;
    // Input path -> (stamp, hash of its bytes), kept in one file.
    mutable QMutex memoMutex;
    mutable QHash<QString, QPair<QByteArray, QByteArray>> memo;
    mutable bool memoLoaded = false;
    mutable bool memoChanged = false;
};

#endif // CONVERSIONCACHE_H
