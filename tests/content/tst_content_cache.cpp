// The conversion cache: a hit converts nothing, a changed input or a damaged
// entry is converted again, the size limit drops the least recently used
// entries, and padsmith-tool build --no-cache (or PADSMITH_NO_CACHE) leaves
// the cache alone. Generation through the cache writes the same file as
// without it.
#include "content/generate.h"
#include "content/soundconversion.h"
#include "contentworkspace.h"
#include "media/audioconverter.h"
#include "media/batchconverter.h"
#include "media/conversioncache.h"
#include "common/testsupport.h"
#include "mediafixture.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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
    QTest::newRow("header damaged") << "header" << 1;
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
    content::SoundConversion how;
    how.program = audioconverter::converterProgram();
    how.cache = &cache;
    QVector<content::ConvertedSound> results;
    const QString target = dir.filePath("entry.raw");
    QVERIFY(content::convertSounds({input}, {target}, how, results, {}));
    QVERIFY(results.at(0).done);
    const QStringList entries = pcmEntries(cacheDir);
    QCOMPARE(entries.size(), 1);
    const QString entry = cacheDir + "/" + entries.at(0);

    if (change == "input") {
        QVERIFY(makeTone(input, 0.3, 44100, 1, 660));
    } else if (change != "none") {
        QFile f(entry);
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (change == "flip") {
            QVERIFY(f.seek(ConversionCache::kHeaderSize + 100));
            char c = 0;
            QVERIFY(f.getChar(&c));
            QVERIFY(f.seek(ConversionCache::kHeaderSize + 100));
            QVERIFY(f.putChar(char(c ^ 0x01)));
        } else if (change == "cut") {
            QVERIFY(f.resize(f.size() - 2));
        } else {
            QVERIFY(f.seek(0));
            QVERIFY(f.putChar('X'));
        }
    }

    QFile::remove(log);
    QVERIFY(content::convertSounds({input}, {target}, how, results, {}));
    QCOMPARE(conversions().size(), runs);
    QVERIFY(results.at(0).done);
    const content::ConvertedSound &r = results.at(0);
    QCOMPARE(readRange(r.file, r.offset, r.size), oneFileConversion(input, dir.filePath("one.raw")));
    QCOMPARE(QFileInfo(r.file).path(), cacheDir);
}

void TestContentCache::sizeLimitDropsLeastRecentlyUsed()
{
    const QString samples = dir.filePath("samples.raw");
    {
        QFile f(samples);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 's'));
    }
    const qint64 entrySize = 1000 + ConversionCache::kHeaderSize;
    // Room for two entries of three.
    ConversionCache cache(cacheDir, 2 * entrySize + entrySize / 2);
    const QStringList keys = {"aaaa", "bbbb", "cccc"};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < keys.size(); ++i) {
        const auto entry = cache.store(keys.at(i), samples);
        QVERIFY(entry);
        QFile f(entry->path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // aaaa used longest ago; bbbb used recently through find() below.
        QVERIFY(f.setFileTime(now.addSecs(-3600 * (3 - i)), QFileDevice::FileModificationTime));
    }
    QVERIFY(cache.find("bbbb"));   // used now: the most recent
    cache.trim();
    QCOMPARE(pcmEntries(cacheDir), QStringList({"bbbb.pcm", "cccc.pcm"}));

    // Entries in use by the run stay, even when they are the oldest.
    QVERIFY(cache.store("dddd", samples));
    cache.trim({"cccc"});
    QCOMPARE(pcmEntries(cacheDir), QStringList({"cccc.pcm", "dddd.pcm"}));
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

QTEST_GUILESS_MAIN(TestContentCache)
#include "tst_content_cache.moc"
