// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion cache: a hit converts nothing, a changed input or a damaged
// entry is converted again, the size limit drops the least recently used
// entries, and padsmith-tool build --no-cache (or PADSMITH_NO_CACHE) leaves
// the cache alone. Generation through the cache writes the same file as
// without it, whatever was done to the cache's files.
#include "content/generate.h"
#include "content/preconverter.h"
#include "content/soundconversion.h"
#include "content/soundduplicates.h"
#include "contentworkspace.h"
#include "media/audioconverter.h"
#include "media/batchconverter.h"
#include "media/conversioncache.h"
#include "common/testsupport.h"
#include "mediafixture.h"
#include "prcdfixture.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMutex>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

using testsupport::readAll;
using testsupport::readRange;

QStringList pcmEntries(const QString &directory)
{
    return QDir(directory).entryList({"*.pcm"}, QDir::Files);
}

} // namespace

class TestContentCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void rebuildConvertsOnlyWhatChanged();
    void entryChecks_data();
    void entryChecks();
    void sizeLimitDropsLeastRecentlyUsed();
    void toolBuildWithoutCache_data();
    void toolBuildWithoutCache();
    void damagedCacheBuildsAsWithout_data();
    void damagedCacheBuildsAsWithout();
    void backgroundConversionFillsTheCache();
    void twinsFoundFromRememberedSampleHashes();

private:
    // Converter runs since init() (lines of the converter's log with "-i").
    QStringList conversions() const;
    QByteArray generate(const QStringList &sounds, ConversionCache *cache);

    QTemporaryDir dir;
    QString log;
    QString cacheDir;
    QStringList sounds;
};

void TestContentCache::initTestCase()
{
    // The real converter behind a script that notes every run.
    const QString real = QStandardPaths::findExecutable("ffmpeg");
    QVERIFY(!real.isEmpty());
    log = dir.filePath("runs.log");
    QFile script(dir.filePath("ffmpeg"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\nexec '%2' \"$@\"\n").arg(log, real).toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    audioconverter::setConverterDirectory(dir.path());

    for (int i = 0; i < 4; ++i) {
        sounds.append(dir.filePath(QStringLiteral("s%1.%2").arg(i).arg(i % 2 ? "flac" : "wav")));
        QVERIFY(makeTone(sounds.last(), 0.2 + 0.1 * i, 44100, 2, 300 + 50 * i));
    }
    // Settled, so that the cache trusts their stamps in its index.
    QTest::qWait(2100);
}

void TestContentCache::init()
{
    QFile::remove(log);
    cacheDir = dir.filePath(QStringLiteral("cache-%1").arg(QTest::currentTestFunction()));
    QDir(cacheDir).removeRecursively();
}

void TestContentCache::cleanupTestCase()
{
    audioconverter::setConverterDirectory(QString());
}

QStringList TestContentCache::conversions() const
{
    QStringList runs;
    for (const QString &line : QString::fromUtf8(readAll(log)).split('\n', Qt::SkipEmptyParts)) {
        if (line.contains("-i "))
            runs.append(line);
    }
    return runs;
}

QByteArray TestContentCache::generate(const QStringList &files, ConversionCache *cache)
{
    ContentWorkspace ws;
    soundKit kit = makeKit("Cached");
    for (int i = 0; i < files.size(); ++i) {
        kit.pad[i].soundNameA = QStringLiteral("s%1").arg(i);
        kit.pad[i].soundFileA = files.at(i);
    }
    ws.userKits.append(kit);
    QTemporaryDir temp;
    ws.ctx.tempPath = temp.path();
    ws.ctx.cache = cache;
    const QString out = temp.filePath("out.prcd");
    if (!content::generateDataFile(ws.ctx, out, nullptr).ok)
        return QByteArray();
    return readAll(out);
}

void TestContentCache::rebuildConvertsOnlyWhatChanged()
{
    ConversionCache cache(cacheDir);
    const QByteArray first = generate(sounds.mid(0, 3), &cache);
    QVERIFY(!first.isEmpty());
    QVERIFY(!conversions().isEmpty());
    QCOMPARE(pcmEntries(cacheDir).size(), 3);

    // Unchanged: nothing converted, the same file.
    QFile::remove(log);
    QCOMPARE(generate(sounds.mid(0, 3), &cache), first);
    QCOMPARE(conversions(), QStringList());

    // One pad changed to another sound: only that sound is converted, and
    // the file is the one a build without cache writes.
    QFile::remove(log);
    const QStringList changed = {sounds.at(0), sounds.at(3), sounds.at(2)};
    const QByteArray second = generate(changed, &cache);
    QCOMPARE(conversions().size(), 1);
    QCOMPARE(conversions().at(0).count("-i "), 1);
    QVERIFY(conversions().at(0).contains(sounds.at(3)));
    QCOMPARE(second, generate(changed, nullptr));

    // The size of a converted sound is known without converting.
    QCOMPARE(cache.cachedSampleBytes(sounds.at(3), audioconverter::converterProgram()),
             std::optional<qint64>(oneFileConversion(sounds.at(3), dir.filePath("one.raw")).size()));
    const QString fresh = dir.filePath("fresh.wav");
    QVERIFY(makeTone(fresh, 0.1, 48000, 1, 999));
    QCOMPARE(cache.cachedSampleBytes(fresh, audioconverter::converterProgram()), std::optional<qint64>());
}

void TestContentCache::entryChecks_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("runs");
    QTest::newRow("hit") << "none" << 0;
    QTest::newRow("input changed") << "input" << 1;
    QTest::newRow("a sample byte damaged") << "flip" << 1;
    QTest::newRow("entry cut short") << "cut" << 1;
    QTest::newRow("record damaged") << "record" << 1;
    QTest::newRow("entry of the older format") << "older" << 1;
}

void TestContentCache::entryChecks()
{
    QFETCH(QString, change);
    QFETCH(int, runs);
    const QString input = dir.filePath(QStringLiteral("entry-%1.wav").arg(change));
    QVERIFY(makeTone(input, 0.3, 44100, 1, 440));
    // Settled, so that its hash is remembered by its stamp; a later write
    // has to be seen all the same.
    QTest::qWait(2100);

    ConversionCache cache(cacheDir);
    QVERIFY(!generate({input}, &cache).isEmpty());
    const QStringList entries = pcmEntries(cacheDir);
    QCOMPARE(entries.size(), 1);
    const QString entry = cacheDir + "/" + entries.at(0);

    if (change == "input") {
        QVERIFY(makeTone(input, 0.3, 44100, 1, 660));
    } else if (change != "none") {
        QFile f(entry);
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (change == "flip") {
            QVERIFY(f.seek(100));
            char c = 0;
            QVERIFY(f.getChar(&c));
            QVERIFY(f.seek(100));
            QVERIFY(f.putChar(char(c ^ 0x01)));
        } else if (change == "cut") {
            QVERIFY(f.resize(f.size() - 2));
        } else if (change == "record") {
            QVERIFY(f.seek(f.size() - ConversionCache::kRecordSize));
            QVERIFY(f.putChar('X'));
        } else {
            // The layout before records: a header, then the samples.
            const QByteArray samples = f.read(f.size() - ConversionCache::kRecordSize);
            QByteArray header("PSCACHE1");
            header += QByteArray(24, '\0');
            QVERIFY(f.seek(0));
            QVERIFY(f.resize(0));
            QCOMPARE(f.write(header + samples), qint64(header.size() + samples.size()));
        }
    }

    // A damaged entry is found while it is copied into the data file, and
    // the sound converted again: the file is the one built without cache.
    QFile::remove(log);
    const QByteArray built = generate({input}, &cache);
    QCOMPARE(conversions().size(), runs);
    QCOMPARE(built, generate({input}, nullptr));
    const QString version = cache.converterVersion(audioconverter::converterProgram());
    const auto r = cache.find(cache.key(input, version, batchconverter::conversionOptions()));
    QVERIFY(r);
    QCOMPARE(readRange(r->path, r->offset, r->length), oneFileConversion(input, dir.filePath("one.raw")));
}

void TestContentCache::sizeLimitDropsLeastRecentlyUsed()
{
    const QString samples = dir.filePath("samples.raw");
    {
        QFile f(samples);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 's'));
    }
    const qint64 entrySize = 1000 + ConversionCache::kRecordSize;
    // Room for two entries of three.
    ConversionCache cache(cacheDir, 2 * entrySize + entrySize / 2);
    // Keys are 32 hexadecimal digits.
    const auto k = [](char c) { return QString(32, QLatin1Char(c)); };
    const QStringList keys = {k('a'), k('b'), k('c')};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < keys.size(); ++i) {
        const auto entry = cache.store(keys.at(i), samples);
        QVERIFY(entry);
        QFile f(entry->path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // a used longest ago; b used recently through find() below.
        QVERIFY(f.setFileTime(now.addSecs(-3600 * (3 - i)), QFileDevice::FileModificationTime));
    }
    QVERIFY(cache.find(k('b')));   // used now: the most recent
    cache.trim();
    QCOMPARE(pcmEntries(cacheDir), QStringList({k('b') + ".pcm", k('c') + ".pcm"}));

    // Entries in use by the run stay, even when they are the oldest.
    QVERIFY(cache.store(k('d'), samples));
    cache.trim({k('c')});
    QCOMPARE(pcmEntries(cacheDir), QStringList({k('c') + ".pcm", k('d') + ".pcm"}));
}

void TestContentCache::toolBuildWithoutCache_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<bool>("cached");
    QTest::newRow("cache") << QStringList() << QString() << true;
    QTest::newRow("--no-cache") << QStringList({"--no-cache"}) << QString() << false;
    QTest::newRow("PADSMITH_NO_CACHE=1") << QStringList() << "1" << false;
}

void TestContentCache::toolBuildWithoutCache()
{
    QFETCH(QStringList, options);
    QFETCH(QString, environment);
    QFETCH(bool, cached);
    QTemporaryDir work;
    QFile project(work.filePath("p.json"));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write(QStringLiteral("{\"userKits\": [{\"name\": \"A\", \"pads\": {\"PAD1\": {\"soundA\": \"%1\"}}}]}")
                      .arg(sounds.at(0))
                      .toUtf8());
    project.close();

    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CACHE_HOME", work.filePath("xdg-cache"));
    env.remove("PADSMITH_NO_CACHE");
    if (!environment.isEmpty())
        env.insert("PADSMITH_NO_CACHE", environment);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(PADSMITH_BINARY_DIR "/bin/padsmith-tool"),
               QStringList({"build", project.fileName(), "-o", work.filePath("out.prcd")}) + options);
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY(QFileInfo(work.filePath("out.prcd")).size() > 0);
    QStringList entries;
    QDirIterator it(work.filePath("xdg-cache"), {"*.pcm"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(it.next());
    QCOMPARE(entries.size(), cached ? 1 : 0);
}

namespace {

// padsmith-tool build of a project using files, with the cache under
// xdgCache (or none); the output's bytes, empty on failure or after 60 s.
QByteArray toolBuild(const QStringList &files, const QString &xdgCache, const QString &workDir, bool cached,
                     qint64 *elapsed = nullptr)
{
    QString pads;
    for (int i = 0; i < files.size(); ++i)
        pads += QStringLiteral("%1\"PAD%2\": {\"soundA\": \"%3\"}").arg(i ? ", " : "").arg(i + 1).arg(files.at(i));
    const QString project = workDir + "/p.json";
    testsupport::writeAll(project, QStringLiteral("{\"userKits\": [{\"name\": \"A\", \"pads\": {%1}}]}").arg(pads).toUtf8());
    const QString out = workDir + "/out.prcd";
    QFile::remove(out);
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CACHE_HOME", xdgCache);
    env.remove("PADSMITH_NO_CACHE");
    tool.setProcessEnvironment(env);
    QStringList args = {"build", project, "-o", out};
    if (!cached)
        args << "--no-cache";
    QElapsedTimer clock;
    clock.start();
    tool.start(QStringLiteral(PADSMITH_BINARY_DIR "/bin/padsmith-tool"), args);
    const bool finished = tool.waitForFinished(60000);
    if (elapsed)
        *elapsed = clock.elapsed();
    if (!finished) {
        tool.kill();
        tool.waitForFinished();
        return QByteArray();
    }
    return tool.exitCode() == 0 ? readAll(out) : QByteArray();
}

bool makeFifo(const QString &path)
{
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

} // namespace

void TestContentCache::damagedCacheBuildsAsWithout_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("index lines given the next line's digest") << "index-next-digest";
    QTest::newRow("index lines' paths swapped") << "index-swap-paths";
    QTest::newRow("index line duplicated onto another input") << "index-duplicate";
    QTest::newRow("index lines duplicated in place") << "index-twice";
    QTest::newRow("index cut short") << "index-cut";
    QTest::newRow("index of the older format") << "index-older";
    QTest::newRow("index a FIFO") << "index-fifo";
    QTest::newRow("entries swapped between inputs") << "entries-swapped";
    QTest::newRow("entry copied over another input's") << "entry-copied";
    QTest::newRow("entry cut short") << "entry-cut";
    QTest::newRow("entry's samples damaged") << "entry-flip";
    QTest::newRow("entry a FIFO") << "entry-fifo";
    QTest::newRow("converter version file a FIFO") << "version-fifo";
    QTest::newRow("converter version file edited") << "version-edited";
}

void TestContentCache::damagedCacheBuildsAsWithout()
{
    QFETCH(QString, damage);
    QTemporaryDir work;
    const QString xdg = work.filePath("xdg-cache");
    const QString cacheFolder = xdg + "/padsmith/conversions";
    // Settled inputs (made in initTestCase), so the index is used.
    const QStringList files = sounds;
    const QByteArray expected = toolBuild(files, xdg, work.path(), false);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(toolBuild(files, xdg, work.path(), true), expected);

    const QString program = QStandardPaths::findExecutable("ffmpeg");
    QString version;
    {
        ConversionCache cache(cacheFolder);
        version = cache.converterVersion(program);
    }
    QVERIFY(!version.isEmpty());
    const auto entryOf = [&](int i) {
        return cacheFolder + "/" + ConversionCache::keyOf(files.at(i), version, batchconverter::conversionOptions()) + ".pcm";
    };
    for (int i = 0; i < files.size(); ++i)
        QVERIFY2(QFileInfo(entryOf(i)).isFile(), qPrintable(entryOf(i)));
    const QString index = cacheFolder + "/inputs.idx";
    QList<QByteArray> lines = readAll(index).split('\n');
    QCOMPARE(lines.size(), files.size() + 2);   // the first line names the format, the last is empty
    QList<QByteArray> body = lines.mid(1, files.size());
    const auto fields = [](const QByteArray &line) { return line.split(' '); };
    const auto joined = [](const QList<QByteArray> &f) {
        QByteArray line;
        for (const QByteArray &x : f)
            line += (line.isEmpty() ? "" : " ") + x;
        return line;
    };
    const auto writeIndex = [&](const QList<QByteArray> &newBody) {
        QVERIFY(testsupport::writeAll(index, lines.first() + '\n' + newBody.toVector().toList().join('\n') + '\n'));
    };

    if (damage == "index-next-digest") {
        QList<QByteArray> changed;
        for (int i = 0; i < body.size(); ++i) {
            QList<QByteArray> f = fields(body.at(i));
            f[0] = fields(body.at((i + 1) % body.size())).at(0);
            changed.append(joined(f));
        }
        writeIndex(changed);
    } else if (damage == "index-swap-paths") {
        QList<QByteArray> a = fields(body.at(0)), b = fields(body.at(1));
        std::swap(a[6], b[6]);
        body[0] = joined(a);
        body[1] = joined(b);
        writeIndex(body);
    } else if (damage == "index-duplicate") {
        // Input 0's line, with its path and stamp, stands for input 1.
        QList<QByteArray> a = fields(body.at(0)), b = fields(body.at(1));
        a[6] = b[6];
        body[1] = joined(a);
        writeIndex(body);
    } else if (damage == "index-twice") {
        writeIndex(body + body);
    } else if (damage == "index-cut") {
        const QByteArray bytes = readAll(index);
        QVERIFY(testsupport::writeAll(index, bytes.left(bytes.size() / 2)));
    } else if (damage == "index-older") {
        // The earlier layout (hash, size, times, path), every hash another input's.
        QList<QByteArray> older;
        for (int i = 0; i < body.size(); ++i) {
            const QList<QByteArray> f = fields(body.at(i));
            older.append(fields(body.at((i + 1) % body.size())).at(0) + ' ' + f.at(1) + ' ' + f.at(2) + ' ' + f.at(3) + ' ' + f.at(6));
        }
        QVERIFY(testsupport::writeAll(index, older.toVector().toList().join('\n') + '\n'));
    } else if (damage == "index-fifo") {
        QVERIFY(makeFifo(index));
    } else if (damage == "entries-swapped") {
        QVERIFY(QFile::rename(entryOf(0), work.filePath("x")));
        QVERIFY(QFile::rename(entryOf(1), entryOf(0)));
        QVERIFY(QFile::rename(work.filePath("x"), entryOf(1)));
    } else if (damage == "entry-copied") {
        QVERIFY(QFile::remove(entryOf(1)));
        QVERIFY(QFile::copy(entryOf(0), entryOf(1)));
    } else if (damage == "entry-cut") {
        QFile f(entryOf(2));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(f.size() / 2));
    } else if (damage == "entry-flip") {
        QFile f(entryOf(1));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(100));
        QVERIFY(f.putChar(char(f.peek(1).at(0) ^ 0x40)));
    } else if (damage == "entry-fifo") {
        QVERIFY(makeFifo(entryOf(0)));
        // Asking the size, as the window's capacity line does, does not wait.
        QElapsedTimer clock;
        clock.start();
        ConversionCache cache(cacheFolder);
        QCOMPARE(cache.cachedSampleBytes(files.at(0), program), std::optional<qint64>());
        QVERIFY(!cache.find(ConversionCache::keyOf(files.at(0), version, batchconverter::conversionOptions())));
        QVERIFY(clock.elapsed() < 1000);
    } else if (damage.startsWith("version")) {
        const QStringList known = QDir(cacheFolder).entryList({"converter-*"}, QDir::Files);
        QCOMPARE(known.size(), 1);
        const QString path = cacheFolder + "/" + known.first();
        if (damage == "version-fifo")
            QVERIFY(makeFifo(path));
        else
            QVERIFY(testsupport::writeAll(path, "ffmpeg version 0.0 a lie\n"));
    }

    // Every damage costs at most a conversion: the file is the one built
    // without the cache, and nothing hangs.
    qint64 elapsed = 0;
    QCOMPARE(toolBuild(files, xdg, work.path(), true, &elapsed), expected);
    QVERIFY2(elapsed < 30000, "the build hung");
    // The cache is sound again: a further build still agrees, and a damaged
    // index was written anew with every line passing its check.
    QCOMPARE(toolBuild(files, xdg, work.path(), true), expected);
    const QList<QByteArray> rebuilt = readAll(index).split('\n');
    QCOMPARE(rebuilt.first(), QByteArray("padsmith-inputs 2"));
    QCOMPARE(rebuilt.size(), files.size() + 2);
    QCOMPARE(pcmEntries(cacheFolder).size(), files.size());
}

void TestContentCache::backgroundConversionFillsTheCache()
{
    // Sounds added to the library: every one is announced and in the cache,
    // with the one-file conversion's samples; the first comes before the rest.
    ConversionCache cache(cacheDir);
    QStringList added;
    for (int i = 0; i < 9; ++i) {
        added.append(dir.filePath(QStringLiteral("added%1.%2").arg(i).arg(i % 2 ? "ogg" : "wav")));
        QVERIFY(makeTone(added.last(), 0.2 + 0.05 * i, 22050 * (1 + i % 2), 1 + i % 2, 500 + 30 * i));
    }
    QStringList announced;
    QMutex mutex;
    Preconverter pre(&cache, [] { return audioconverter::converterProgram(); });
    connect(&pre, &Preconverter::converted, &pre, [&](const QString &file) {
        QMutexLocker lock(&mutex);
        announced.append(file);
    }, Qt::DirectConnection);
    pre.add(added);
    QVERIFY(pre.waitIdle(60000));
    QCOMPARE(QSet<QString>(announced.begin(), announced.end()), QSet<QString>(added.begin(), added.end()));
    QCOMPARE(announced.size(), added.size());
    for (const QString &file : added) {
        const QString version = cache.converterVersion(audioconverter::converterProgram());
        const auto entry = cache.find(cache.key(file, version, batchconverter::conversionOptions()));
        QVERIFY2(entry, qPrintable(file));
        QCOMPARE(readRange(entry->path, entry->offset, entry->length), oneFileConversion(file, dir.filePath("one.raw")));
    }
    // Nothing of the converter's work is left under a temporary name.
    QCOMPARE(QDir(cacheDir).entryList({"part-*"}, QDir::Files | QDir::System), QStringList());
}

QTEST_GUILESS_MAIN(TestContentCache)
void TestContentCache::twinsFoundFromRememberedSampleHashes()
{
    // Two tones of one length, and the first again in another format: the
    // same samples once converted, so it is written once.
    QTemporaryDir inputs;
    const QStringList files = {inputs.filePath("a.wav"), inputs.filePath("b.wav"), inputs.filePath("a.flac")};
    QVERIFY(makeTone(files.at(0), 0.3, 44100, 1, 440));
    QVERIFY(makeTone(files.at(1), 0.3, 44100, 1, 660));
    QVERIFY(runProgram(QStandardPaths::findExecutable("ffmpeg"),
                       {"-nostdin", "-loglevel", "error", "-y", "-i", files.at(0), files.at(2)}));
    QByteArray built;
    {
        ConversionCache cache(cacheDir);
        built = generate(files, &cache);
        QVERIFY(!built.isEmpty());
        // The hashes learned as the entries were stored are the samples' own.
        const QStringList entries = pcmEntries(cacheDir);
        QCOMPARE(entries.size(), 3);
        for (const QString &name : entries) {
            const QString path = cacheDir + "/" + name;
            const qint64 length = QFileInfo(path).size() - ConversionCache::kRecordSize;
            QCOMPARE(cache.knownSampleHash(path, length),
                     content::sampleHash({path, 0, quint64(length)}));
            QVERIFY(cache.knownSampleHash(path, length - 2).isEmpty());
        }
    }
    QCOMPARE(int(qFromLittleEndian<quint16>(built.constData() + chunkOffset(built, "SOUN") + 8)), 2);
    QCOMPARE(built, generate(files, nullptr));

    // A memo that claims every entry has one hash merges nothing more: the
    // bytes decide.
    const QString memo = cacheDir + "/samples.idx";
    QList<QByteArray> lines = readAll(memo).split('\n');
    QCOMPARE(lines.size(), 3 + 2);
    const QByteArray oneHash = lines.at(1).split(' ').at(2);
    QByteArray lie = lines.first() + '\n';
    for (int i = 1; i <= 3; ++i) {
        QList<QByteArray> f = lines.at(i).split(' ');
        const QByteArray line = f.at(0) + ' ' + f.at(1) + ' ' + oneHash;
        lie += line + ' ' + ConversionCache::checksum(line.constData(), line.size()) + '\n';
    }
    QVERIFY(testsupport::writeAll(memo, lie));
    ConversionCache cache(cacheDir);
    QCOMPARE(generate(files, &cache), built);
}

#include "tst_content_cache.moc"
