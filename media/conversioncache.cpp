// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/conversioncache.h"

#include "media/filestamp.h"

#include "media/batchconverter.h"
#include "media/conversioncachehash.h"
#include "media/conversionfailures.h"
#include "datafile/sourcecheck.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first 8 bytes of the record that ends every entry file.
const char kMagic[8] = {'P', 'S', 'C', 'A', 'C', 'H', 'E', '2'};
const char kSuffix[] = ".pcm";
const char kIndexName[] = "inputs.idx";
// The first line of each index file. A file whose first line differs is treated as damaged and
// written anew.
const QByteArray kIndexHeader = QByteArrayLiteral("padsmith-inputs 2");
const char kSongsName[] = "songs.idx";
// Raised when the single-track form of a song changes: older sizes then no longer count.
const QByteArray kSongsHeader = QByteArrayLiteral("padsmith-songs 1");
const char kSamplesName[] = "samples.idx";
const QByteArray kSamplesHeader = QByteArrayLiteral("padsmith-samples 1");
// Temporary names are "part-PID-N.tmp". trim() reads the PID back to find what a dead process left
// behind.
const char kPartPrefix[] = "part-";
const char kPartSuffix[] = ".tmp";
// At most 1 MiB goes to a single read or write call.
constexpr qint64 kChunk = 1 << 20;

// An open file of the cache, closed on destruction. A FIFO or device put
// in a cache file's place must not block the open or be read.
class RegularFile
{
public:
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer. fstat() then rejects anything
    // that is not a regular file, leaving fd at -1 and the status zeroed.
    explicit RegularFile(const QString &path, int flags = O_RDONLY)
    {
        fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            qWarning("%s: not a regular file", qUtf8Printable(QDir::toNativeSeparators(path)));
            ::close(fd);
            fd = -1;
        }
    }
    ~RegularFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return fd >= 0; }
    int handle() const { return fd; }
    qint64 size() const { return qint64(st.st_size); }
    const struct stat &status() const { return st; }

    // Reads exactly size bytes at offset.
    bool readAt(qint64 offset, char *data, qint64 size) const
    {
        while (size > 0) {
            // pread() leaves the file position alone. EINTR is retried, while an error or an early
            // end (0) fails the whole read.
            const ssize_t n = ::pread(fd, data, size_t(qMin<qint64>(size, kChunk)), off_t(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            data += n;
            offset += n;
            size -= n;
        }
        return true;
    }

    // Hashes size bytes from offset. Read through a buffer that stays in
    // the processor's cache: faster than mapping the file, whose page
    // faults cost more than the copy.
    bool hash(qint64 offset, qint64 size, LaneHash &sum) const
    {
        constexpr qint64 kBlock = 128 * 1024;
        // The buffer is thread_local, so threads hashing at the same time never share it, and
        // nothing is allocated per call.
        static thread_local QByteArray chunk(int(kBlock), Qt::Uninitialized);
        while (size > 0) {
            const qint64 n = qMin(size, kBlock);
            if (!readAt(offset, chunk.data(), n))
                return false;
            sum.update(chunk.constData(), n);
            offset += n;
            size -= n;
        }
        return true;
    }

    QByteArray readAll() const
    {
        // Files over 64 MiB give an empty array, the same as a failed read. The callers read only
        // small index files this way.
        if (size() > 64 * 1024 * 1024)
            return QByteArray();
        QByteArray bytes(int(size()), Qt::Uninitialized);
        return readAt(0, bytes.data(), bytes.size()) ? bytes : QByteArray();
    }

private:
    int fd = -1;
    struct stat st = {};
};

// Writes all of data to fd.
bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        // EINTR is retried, and a write that takes nothing counts as a failure.
        const ssize_t n = ::write(fd, data, size_t(qMin<qint64>(size, kChunk)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// The counter makes names unique within one process; the PID in the name makes them unique across
// processes.
std::atomic<quint64> partCounter{0};

QString partName(const QString &dir)
{
    return dir + QLatin1Char('/') + QLatin1String(kPartPrefix) + QString::number(::getpid()) + QLatin1Char('-')
           + QString::number(++partCounter) + QLatin1String(kPartSuffix);
}

// Writes bytes to path under a temporary name, then renames it into place.
// No fdatasync: every reader checks what it reads.
bool writeReplacing(const QString &dir, const QString &path, const QByteArray &bytes)
{
    const QString part = partName(dir);
    // O_EXCL means an existing file is never written into. The rename() then swaps the whole file
    // into place, so a reader sees either the old text or the new.
    const int fd = ::open(QFile::encodeName(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes.constData(), bytes.size());
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    QFile::remove(part);
    return false;
}

QByteArray hashHex(const QByteArray &text)
{
    LaneHash sum;
    sum.update(text.constData(), text.size());
    return sum.result().toHex();
}

// The lines of a small memo file (a header line, then lines of `fields`
// words and the checksum of them); a line that fails its check is left
// out, and *damaged tells that the file should be written anew.
QList<QList<QByteArray>> readMemo(const QString &path, const QByteArray &header, int fields, bool *damaged)
{
    QList<QList<QByteArray>> out;
    if (!QFileInfo::exists(path))
        return out;
    const RegularFile file(path);
    const QList<QByteArray> lines = file.isOpen() ? file.readAll().split('\n') : QList<QByteArray>();
    // A missing header marks damage and no lines are read; a missing file gives nothing and marks
    // no damage.
    if (lines.isEmpty() || lines.first() != header) {
        *damaged = true;
        return out;
    }
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const int cut = line.lastIndexOf(' ');
        QList<QByteArray> f = line.left(qMax(0, cut)).split(' ');
        if (cut < 0 || f.size() != fields || line.mid(cut + 1) != hashHex(line.left(cut))) {
            *damaged = *damaged || !line.isEmpty();
            continue;
        }
        out.append(f);
    }
    return out;
}

bool writeMemo(const QString &dir, const QString &path, const QByteArray &header, const QList<QByteArray> &lines)
{
    QByteArray text = header + '\n';
    for (const QByteArray &line : lines)
        text += line + ' ' + hashHex(line) + '\n';
    // The directory is created first, since a memo may be the first thing this cache writes.
    return QDir().mkpath(dir) && writeReplacing(dir, path, text);
}

// The record behind an entry's samples: magic, length, key, and a checksum
// over the samples, the key and the length.
QByteArray recordOf(qint64 length, const QByteArray &rawKey, LaneHash sum)
{
    // sum arrives by value, already holding the samples, so adding the key and the length here
    // leaves the caller's hash untouched. The layout is magic, then the 8-byte little-endian
    // length, then the key, then the checksum.
    char lengthBytes[8];
    qToLittleEndian<qint64>(length, lengthBytes);
    sum.update(rawKey.constData(), rawKey.size());
    sum.update(lengthBytes, 8);
    QByteArray record(kMagic, 8);
    record.append(lengthBytes, 8);
    record.append(rawKey);
    record.append(sum.result());
    return record;
}

// The sample length that file's record gives for rawKey; -1 when the
// record is not one of this cache's or names another key.
qint64 recordedLength(const RegularFile &file, const QByteArray &rawKey, QByteArray *recordOut = nullptr)
{
    const qint64 size = file.size();
    // The file must be larger than one record, so it holds at least one sample byte, and the key
    // must be 16 bytes.
    if (size <= ConversionCache::kRecordSize || rawKey.size() != 16)
        return -1;
    char record[ConversionCache::kRecordSize];
    if (!file.readAt(size - ConversionCache::kRecordSize, record, ConversionCache::kRecordSize))
        return -1;
    // The key is compared at byte 16, after the magic and the length.
    if (std::memcmp(record, kMagic, 8) != 0 || std::memcmp(record + 16, rawKey.constData(), 16) != 0)
        return -1;
    const qint64 length = qFromLittleEndian<qint64>(record + 8);
    // The length must equal the bytes before the record, so a file that was cut short or had bytes
    // added fails.
    if (length <= 0 || length != size - ConversionCache::kRecordSize)
        return -1;
    if (recordOut)
        *recordOut = QByteArray(record, ConversionCache::kRecordSize);
    return length;
}

// An entry's samples checked against its record while they are copied.
class EntryCheck : public SourceCheck
{
public:
    EntryCheck(const QString &entry, const QByteArray &key, qint64 size, const QByteArray &stored)
        : path(entry), rawKey(key), length(size), record(stored)
    {
    }
    void add(const char *data, qint64 size) override
    {
        sum.update(data, size);
        seen += size;
    }
    bool passed() override
    {
        const bool good = seen == length && recordOf(length, rawKey, sum) == record;
        if (!good)
            QFile::remove(path);   // converted again
        return good;
    }

    LaneHash sum;
    qint64 seen = 0;

private:
    QString path;
    QByteArray rawKey;
    qint64 length;
    QByteArray record;
};

// Remembered converter versions: program path -> (identity, version line).
QMutex versionMutex;
QHash<QString, QPair<QByteArray, QString>> &knownVersions()
{
    static QHash<QString, QPair<QByteArray, QString>> versions;
    return versions;
}

bool processGone(qint64 pid)
{
    // Signal 0 only tests whether the process exists. Only ESRCH counts as gone, so a process
    // owned by another user (EPERM) is kept, and a PID of 0 or one that does not parse is never
    // gone.
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

ConversionCache::ConversionCache(const QString &directory, qint64 limit)
    : dir(directory), maxBytes(limit), failed(std::make_unique<ConversionFailures>(directory))
{
}

ConversionCache::~ConversionCache()
{
    // Unsaved memos are written when the cache object is destroyed.
    saveInputHashes();
}

QString ConversionCache::defaultDirectory()
{
    // The editor's cache location (".../padsmith"), named here so that
    // padsmith-tool, whose application name differs, shares it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/padsmith/conversions");
}

bool ConversionCache::disabledByEnvironment()
{
    // Any non-empty value other than "0" turns the cache off.
    const QByteArray value = qgetenv("PADSMITH_NO_CACHE");
    return !value.isEmpty() && value != "0";
}

QByteArray ConversionCache::checksum(const char *data, qint64 size)
{
    LaneHash hash;
    hash.update(data, size);
    return hash.result().toHex();
}

QString ConversionCache::keyFromDigest(const QByteArray &digest, const QString &converterVersion,
                                       const QStringList &arguments)
{
    // An empty digest gives an empty key. storedLength(), lookup() and store() treat that as no
    // entry.
    if (digest.isEmpty())
        return QString();
    LaneHash hash;
    hash.update(digest.constData(), digest.size());
    // Length-prefixed, so no two different descriptions run together alike.
    const QByteArray description = (converterVersion + QLatin1Char('\n') + arguments.join(QLatin1Char('\n'))).toUtf8();
    // The description's byte length is hashed before it. Otherwise a version and argument list
    // could run together into the same bytes as a different pair.
    const quint64 length = quint64(description.size());
    hash.update(reinterpret_cast<const char *>(&length), sizeof length);
    hash.update(description.constData(), description.size());
    return QString::fromLatin1(hash.result().toHex());
}

// Hashes the whole input every time, without the input index that key() uses.
QString ConversionCache::keyOf(const QString &inputFile, const QString &converterVersion,
                               const QStringList &arguments)
{
    const RegularFile input(inputFile);
    LaneHash hash;
    if (!input.isOpen() || !input.hash(0, input.size(), hash))
        return QString();
    return keyFromDigest(hash.result(), converterVersion, arguments);
}

void ConversionCache::loadIndex() const
{
    // Called with memoMutex held.
    if (memoLoaded)
        return;
    memoLoaded = true;
    const QString path = dir + QLatin1Char('/') + QLatin1String(kIndexName);
    // A dangling symlink in the index's place is read too. Its open fails, which marks the index
    // damaged so that it is written anew.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return;
    const RegularFile known(path);
    const QList<QByteArray> lines = known.isOpen() ? known.readAll().split('\n') : QList<QByteArray>();
    // A file of another format, or one that cannot be read, is damaged: it
    // is written anew with the lines that pass their own check, and what
    // only the others led to is trimmed.
    indexDamaged = lines.isEmpty() || lines.first() != kIndexHeader;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.isEmpty())
            continue;
        // hash, size, mtime, ctime, device, inode, percent-encoded path,
        // then the checksum of everything before it.
        const int cut = line.lastIndexOf(' ');
        const QList<QByteArray> f = line.left(qMax(0, cut)).split(' ');
        const QByteArray digest = f.isEmpty() ? QByteArray() : QByteArray::fromHex(f.at(0));
        // A line needs seven fields, a 32-digit hash that decodes to 16 bytes, and a matching
        // checksum.
        if (cut < 0 || f.size() != 7 || f.at(0).size() != 32 || digest.size() != 16
            || line.mid(cut + 1) != hashHex(line.left(cut))) {
            indexDamaged = true;
            continue;
        }
        const QString input = QString::fromUtf8(QByteArray::fromPercentEncoding(f.at(6)));
        // The index is written with one line per input.
        indexDamaged = indexDamaged || memo.contains(input);
        // The five stamp words are kept joined, in the form filestamp::of() gives, so they compare
        // directly.
        memo.insert(input,
                    {f.at(1) + ' ' + f.at(2) + ' ' + f.at(3) + ' ' + f.at(4) + ' ' + f.at(5), digest});
    }
    if (indexDamaged)
        memoChanged = true;
}

QByteArray ConversionCache::inputDigest(const QString &inputFile, bool rememberedOnly) const
{
    const QString path = QFileInfo(inputFile).absoluteFilePath();
    // The stamp comes from the open descriptor, so the stamp and the bytes hashed belong to the
    // same file.
    const RegularFile input(path);
    if (!input.isOpen())
        return QByteArray();
    const QByteArray stamp = filestamp::of(input.status());
    {
        QMutexLocker lock(&memoMutex);
        loadIndex();
        const auto it = memo.constFind(path);
        if (it != memo.constEnd() && it->stamp == stamp)
            return it->digest;
    }
    // With rememberedOnly set, a miss in the memo returns empty instead of reading the whole
    // input.
    if (rememberedOnly)
        return QByteArray();
    LaneHash hash;
    if (!input.hash(0, input.size(), hash))
        return QByteArray();
    const QByteArray digest = hash.result();
    // A file changed within the clock's resolution of this moment could
    // change again under the same stamp; only settled files are remembered.
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Milliseconds since the inode last changed. For example, a file changed 1.5 s ago is hashed
    // but not remembered, and is hashed again on its next use.
    const qint64 changedMs = (qint64(now.tv_sec) - input.status().st_ctim.tv_sec) * 1000
                             + (now.tv_nsec - input.status().st_ctim.tv_nsec) / 1000000;
    const bool settled = changedMs > 2000;
    if (settled) {
        QMutexLocker lock(&memoMutex);
        memo.insert(path, {stamp, digest});
        memoChanged = true;
    }
    return digest;
}

QString ConversionCache::key(const QString &inputFile, const QString &converterVersion,
                             const QStringList &arguments) const
{
    return keyFromDigest(inputDigest(inputFile), converterVersion, arguments);
}

void ConversionCache::saveInputHashes() const
{
    QMutexLocker lock(&memoMutex);
    saveMemos();
    // memoChanged is cleared only after a successful write, so a failed save is tried again on the
    // next one.
    if (!memoChanged || !QDir().mkpath(dir))
        return;
    QByteArray text = kIndexHeader + '\n';
    for (auto it = memo.constBegin(); it != memo.constEnd(); ++it) {
        // Inputs that are gone are forgotten.
        if (!QFileInfo::exists(it.key()))
            continue;
        // The line holds the hex digest, the five stamp words and the percent-encoded path, so
        // spaces in paths cannot break the fields apart.
        const QByteArray line = it->digest.toHex() + ' ' + it->stamp + ' ' + it.key().toUtf8().toPercentEncoding();
        text += line + ' ' + hashHex(line) + '\n';
    }
    if (writeReplacing(dir, dir + QLatin1Char('/') + QLatin1String(kIndexName), text))
        memoChanged = false;
}

void ConversionCache::loadSongs() const
{
    // Called with memoMutex held.
    if (songsLoaded)
        return;
    songsLoaded = true;
    // hash, size
    for (const QList<QByteArray> &f :
         readMemo(dir + QLatin1Char('/') + QLatin1String(kSongsName), kSongsHeader, 2, &songsChanged)) {
        bool ok = false;
        const qint64 bytes = f.at(1).toLongLong(&ok);
        const QByteArray digest = QByteArray::fromHex(f.at(0));
        // Lines with a bad number or a digest of the wrong size are dropped here without marking
        // damage.
        if (ok && bytes > 0 && digest.size() == 16)
            songs.insert(digest, bytes);
    }
}

void ConversionCache::loadSampleHashes() const
{
    // Called with memoMutex held.
    if (samplesLoaded)
        return;
    samplesLoaded = true;
    // key, sample length, hash of the samples
    for (const QList<QByteArray> &f :
         readMemo(dir + QLatin1Char('/') + QLatin1String(kSamplesName), kSamplesHeader, 3, &samplesChanged)) {
        bool ok = false;
        const qint64 length = f.at(1).toLongLong(&ok);
        const QByteArray key = QByteArray::fromHex(f.at(0));
        const QByteArray hash = QByteArray::fromHex(f.at(2));
        if (ok && length > 0 && key.size() == 16 && hash.size() == 16)
            sampleHashes.insert(key, {length, hash});
    }
}

void ConversionCache::saveMemos() const
{
    // Called with memoMutex held.
    if (songsChanged) {
        QList<QByteArray> lines;
        for (auto it = songs.constBegin(); it != songs.constEnd(); ++it)
            lines.append(it.key().toHex() + ' ' + QByteArray::number(it.value()));
        if (writeMemo(dir, dir + QLatin1Char('/') + QLatin1String(kSongsName), kSongsHeader, lines))
            songsChanged = false;
    }
    if (samplesChanged) {
        QList<QByteArray> lines;
        for (auto it = sampleHashes.constBegin(); it != sampleHashes.constEnd(); ++it) {
            // Entries trimmed away are forgotten.
            if (QFileInfo::exists(entryPath(QString::fromLatin1(it.key().toHex()))))
                lines.append(it.key().toHex() + ' ' + QByteArray::number(it->first) + ' ' + it->second.toHex());
        }
        if (writeMemo(dir, dir + QLatin1Char('/') + QLatin1String(kSamplesName), kSamplesHeader, lines))
            samplesChanged = false;
    }
}

// Returns the 16 raw key bytes, or empty for any path not named as entryPath() names it, including
// one that uses uppercase hex digits.
QByteArray ConversionCache::entryKeyOf(const QString &entryFile) const
{
    // Named as entryPath() names it: the directory, the key in 32
    // hexadecimal digits, the suffix.
    const int suffix = int(sizeof kSuffix) - 1;
    if (entryFile.size() != dir.size() + 1 + 32 + suffix || !entryFile.startsWith(dir)
        || entryFile.at(dir.size()) != QLatin1Char('/') || !entryFile.endsWith(QLatin1String(kSuffix)))
        return QByteArray();
    const QString hex = entryFile.mid(dir.size() + 1, 32);
    for (const QChar ch : hex) {
        if (!ch.isDigit() && (ch < QLatin1Char('a') || ch > QLatin1Char('f')))
            return QByteArray();
    }
    return QByteArray::fromHex(hex.toLatin1());
}

QByteArray ConversionCache::knownSampleHash(const QString &entryFile, qint64 length) const
{
    const QByteArray key = entryKeyOf(entryFile);
    if (key.isEmpty())
        return QByteArray();
    QMutexLocker lock(&memoMutex);
    loadSampleHashes();
    const auto it = sampleHashes.constFind(key);
    // The remembered length must match as well; a hash kept for another length is not returned.
    return it != sampleHashes.constEnd() && it->first == length ? it->second : QByteArray();
}

void ConversionCache::rememberSampleHash(const QString &entryFile, qint64 length, const QByteArray &hash) const
{
    const QByteArray key = entryKeyOf(entryFile);
    if (key.isEmpty() || hash.size() != 16 || length <= 0)
        return;
    rememberSampleHash(key, length, hash);
}

void ConversionCache::rememberSampleHash(const QByteArray &rawKey, qint64 length, const QByteArray &hash) const
{
    QMutexLocker lock(&memoMutex);
    loadSampleHashes();
    const QPair<qint64, QByteArray> known(length, hash);
    // An unchanged pair does not set samplesChanged, so saveMemos() skips rewriting the file.
    if (sampleHashes.value(rawKey) == known)
        return;
    sampleHashes.insert(rawKey, known);
    samplesChanged = true;
}

// Digests not 16 bytes long and counts of zero or less are ignored.
void ConversionCache::rememberSongBytes(const QByteArray &digest, qint64 bytes) const
{
    if (digest.size() != 16 || bytes <= 0)
        return;
    QMutexLocker lock(&memoMutex);
    loadSongs();
    if (songs.value(digest) == bytes)
        return;
    songs.insert(digest, bytes);
    songsChanged = true;
}

std::optional<qint64> ConversionCache::songBytes(const QByteArray &digest) const
{
    QMutexLocker lock(&memoMutex);
    loadSongs();
    const auto it = songs.constFind(digest);
    if (it == songs.constEnd())
        return std::nullopt;
    return *it;
}

QString ConversionCache::entryPath(const QString &key) const
{
    return dir + QLatin1Char('/') + key + QLatin1String(kSuffix);
}

// Reads only the record, not the samples: quick, but the samples themselves are not checked.
std::optional<qint64> ConversionCache::storedLength(const QString &key) const
{
    if (key.isEmpty())
        return std::nullopt;
    const RegularFile entry(entryPath(key));
    if (!entry.isOpen())
        return std::nullopt;
    const qint64 length = recordedLength(entry, QByteArray::fromHex(key.toLatin1()));
    if (length <= 0)
        return std::nullopt;
    return length;
}

// Only the record is checked here. The returned Entry carries an EntryCheck, so whoever reads the
// samples checks them against the record; an entry whose record fails is deleted.
std::optional<ConversionCache::Entry> ConversionCache::lookup(const QString &key) const
{
    if (key.isEmpty())
        return std::nullopt;
    const QString path = entryPath(key);
    const RegularFile entry(path);
    if (!entry.isOpen())
        return std::nullopt;
    const QByteArray rawKey = QByteArray::fromHex(key.toLatin1());
    QByteArray record;
    const qint64 length = recordedLength(entry, rawKey, &record);
    if (length <= 0) {
        // Cut short, of an older format or another key's: never used,
        // converted again.
        QFile::remove(path);
        return std::nullopt;
    }
    // The modification time orders entries for trim(): most recently used
    // last. A minute is fine enough for that and spares the write.
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // UTIME_OMIT keeps the access time and UTIME_NOW sets the modification time, which trim()
    // sorts by.
    if (now.tv_sec - entry.status().st_mtim.tv_sec > 60) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
        ::futimens(entry.handle(), times);
    }
    Entry e;
    e.path = path;
    e.length = length;
    e.check = std::make_shared<EntryCheck>(path, rawKey, length, record);
    return e;
}

// Unlike lookup(), the whole entry is hashed here into the check's own sum. After it passes, the
// check is dropped, since there is nothing left to verify.
std::optional<ConversionCache::Entry> ConversionCache::find(const QString &key) const
{
    std::optional<Entry> e = lookup(key);
    if (!e)
        return std::nullopt;
    auto *check = static_cast<EntryCheck *>(e->check.get());
    const RegularFile entry(e->path);
    if (!entry.isOpen() || !entry.hash(0, e->length, check->sum)) {
        QFile::remove(e->path);
        return std::nullopt;
    }
    check->seen = e->length;
    if (!check->passed())
        return std::nullopt;
    e->check.reset();
    return e;
}

QString ConversionCache::temporaryPath() const
{
    if (!QDir().mkpath(dir))
        return QString();
    // The temporary file lives in the cache directory itself, so adopt() can rename it into place.
    return partName(dir);
}

// Appends the record to the temporary file in place, then renames it to the entry's path. For
// example, 96000 sample bytes get their record written at offset 96000.
std::optional<ConversionCache::Entry> ConversionCache::adopt(const QString &key, const QString &temporary) const
{
    const QByteArray rawKey = QByteArray::fromHex(key.toLatin1());
    if (rawKey.size() != 16)
        return std::nullopt;
    const RegularFile samples(temporary, O_RDWR);
    const qint64 length = samples.isOpen() ? samples.size() : 0;
    if (length <= 0)
        return std::nullopt;
    LaneHash sum;
    if (!samples.hash(0, length, sum))
        return std::nullopt;
    const QByteArray record = recordOf(length, rawKey, sum);
    // The samples' own hash comes with the record's: the merge of twins
    // need not read them again.
    LaneHash samplesOnly = sum;
    const QByteArray samplesHash = samplesOnly.result();
    bool ok = false;
    while (true) {
        const ssize_t n = ::pwrite(samples.handle(), record.constData(), size_t(record.size()), off_t(length));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n == record.size();
        break;
    }
    const QString path = entryPath(key);
    if (!ok || ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        // Left as it was: the samples alone.
        if (::ftruncate(samples.handle(), off_t(length)) != 0)
            QFile::remove(temporary);
        return std::nullopt;
    }
    // Counts the entries added to the cache.
    changes.fetch_add(1, std::memory_order_relaxed);
    rememberSampleHash(rawKey, length, samplesHash);
    Entry e;
    e.path = path;
    e.length = length;
    return e;
}

// Copies samplesFile into a fresh temporary file and adopts that copy, so the source file is left
// untouched.
std::optional<ConversionCache::Entry> ConversionCache::store(const QString &key, const QString &samplesFile) const
{
    if (key.isEmpty())
        return std::nullopt;
    const RegularFile samples(samplesFile);
    if (!samples.isOpen() || samples.size() <= 0)
        return std::nullopt;
    const QString part = temporaryPath();
    if (part.isEmpty())
        return std::nullopt;
    const int fd = ::open(QFile::encodeName(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::nullopt;
    bool ok = true;
    QByteArray chunk(int(kChunk), Qt::Uninitialized);
    for (qint64 at = 0; ok && at < samples.size(); at += kChunk) {
        const qint64 n = qMin(kChunk, samples.size() - at);
        ok = samples.readAt(at, chunk.data(), n) && writeAll(fd, chunk.constData(), n);
    }
    ok = ::close(fd) == 0 && ok;
    const auto entry = ok ? adopt(key, part) : std::nullopt;
    if (!entry)
        QFile::remove(part);
    return entry;
}

// Sums the sizes of every entry, then, if over maxBytes, deletes the oldest by modification time
// first until the total fits. Keys in keep are skipped, even if the total then stays over the
// limit.
void ConversionCache::trim(const QSet<QString> &keep) const
{
    // One pass over the directory, without the cost of QFileInfo: this runs
    // after every generation.
    DIR *directory = ::opendir(QFile::encodeName(dir).constData());
    if (!directory)
        return;
    struct Found {
        QByteArray name;
        qint64 size;
        struct timespec used;
    };
    std::vector<Found> entries;
    qint64 total = 0;
    const QByteArray partPrefix(kPartPrefix);
    const QByteArray suffix(kSuffix);
    while (const struct dirent *e = ::readdir(directory)) {
        const QByteArray name(e->d_name);
        struct stat st = {};
        if (name.startsWith(partPrefix) && name.endsWith(kPartSuffix)) {
            // What a killed process left half written.
            const qint64 pid = name.mid(partPrefix.size()).split('-').value(0).toLongLong();
            if (processGone(pid))
                ::unlinkat(::dirfd(directory), e->d_name, 0);
            continue;
        }
        // AT_SYMLINK_NOFOLLOW keeps symlinks and other non-regular names out of the total.
        if (!name.endsWith(suffix) || ::fstatat(::dirfd(directory), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(st.st_mode))
            continue;
        entries.push_back({name, qint64(st.st_size), st.st_mtim});
        total += qint64(st.st_size);
    }
    if (total > maxBytes) {
        std::sort(entries.begin(), entries.end(), [](const Found &a, const Found &b) {
            return a.used.tv_sec != b.used.tv_sec ? a.used.tv_sec < b.used.tv_sec : a.used.tv_nsec < b.used.tv_nsec;
        });
        for (const Found &found : entries) {
            if (total <= maxBytes)
                break;
            if (keep.contains(QString::fromLatin1(found.name.chopped(suffix.size()))))
                continue;
            // Only an unlink that succeeds lowers the total.
            if (::unlinkat(::dirfd(directory), found.name.constData(), 0) == 0)
                total -= found.size;
        }
    }
    ::closedir(directory);
}

// Runs only when loadIndex() found damage. Every .pcm whose key is neither in keep nor derived
// from an index digest with this version and these arguments is deleted. indexDamaged is cleared,
// so later calls return at once.
void ConversionCache::trimOrphans(const QString &converterVersion, const QStringList &arguments,
                                  const QSet<QString> &keep) const
{
    QSet<QString> reachable = keep;
    {
        QMutexLocker lock(&memoMutex);
        if (!indexDamaged)
            return;
        for (const Known &known : qAsConst(memo))
            reachable.insert(keyFromDigest(known.digest, converterVersion, arguments));
        indexDamaged = false;
    }
    QDir directory(dir);
    for (const QString &name : directory.entryList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files)) {
        if (!reachable.contains(name.chopped(int(sizeof kSuffix) - 1)))
            directory.remove(name);
    }
}

QString ConversionCache::versionFile(const QString &program, QByteArray *identity) const
{
    // canonicalFilePath() is empty for a program that does not exist, which ends the search with
    // an empty name.
    const QString target = QFileInfo(program).canonicalFilePath();
    struct stat st = {};
    if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QString();
    // The program file's identity: where it is, its size and its time.
    *identity = target.toUtf8() + '\n' + QByteArray::number(qint64(st.st_size)) + '\n'
                + QByteArray::number(qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec);
    // The memo file's name is a hash of the identity. A moved, resized or rebuilt program
    // therefore gets a new file and is probed again.
    return dir + QStringLiteral("/converter-") + QString::fromLatin1(hashHex(*identity));
}

QString ConversionCache::knownConverterVersion(const QString &program) const
{
    QByteArray identity;
    const QString remembered = versionFile(program, &identity);
    if (remembered.isEmpty())
        return QString();
    {
        QMutexLocker lock(&versionMutex);
        const auto it = knownVersions().constFind(program);
        // The in-memory answer counts only while the program file's identity is unchanged.
        if (it != knownVersions().constEnd() && it->first == identity)
            return it->second;
    }
    // The line, then its checksum: a file that fails it is probed again.
    const RegularFile known(remembered);
    const QList<QByteArray> lines = known.isOpen() ? known.readAll().split('\n') : QList<QByteArray>();
    // The second line must equal the hash of the identity and the first line. A file copied from
    // another program's identity, or a damaged one, fails this check.
    if (lines.size() < 2 || lines.at(0).trimmed().isEmpty() || lines.at(1) != hashHex(identity + '\n' + lines.at(0)))
        return QString();
    const QString line = QString::fromUtf8(lines.at(0)).trimmed();
    QMutexLocker lock(&versionMutex);
    knownVersions().insert(program, {identity, line});
    return line;
}

// Runs "PROGRAM -version" only when no remembered line is found. If the memo cannot be written,
// the probed line is still returned and remembered in memory.
QString ConversionCache::converterVersion(const QString &program, const std::atomic_bool *cancel) const
{
    const QString known = knownConverterVersion(program);
    if (!known.isEmpty())
        return known;
    QByteArray identity;
    const QString remembered = versionFile(program, &identity);
    if (remembered.isEmpty())
        return QString();
    const QString line = batchconverter::versionLine(program, cancel);
    if (line.isEmpty())
        return QString();
    const QByteArray bytes = line.toUtf8();
    if (QDir().mkpath(dir))
        writeReplacing(dir, remembered, bytes + '\n' + hashHex(identity + '\n' + bytes) + '\n');
    QMutexLocker lock(&versionMutex);
    knownVersions().insert(program, {identity, line});
    return line;
}

std::optional<qint64> ConversionCache::cachedSampleBytes(const QString &file, const QString &program) const
{
    // Uses the default options without a filter chain. The result is nullopt when there is no
    // version, the input cannot be read, or no entry has a valid record.
    const QString version = converterVersion(program);
    if (version.isEmpty())
        return std::nullopt;
    return storedLength(key(file, version, batchconverter::conversionOptions()));
}
