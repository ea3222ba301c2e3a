// SPDX-License-Identifier: GPL-3.0-or-later
// The workspace file: every kit field survives a write and a read, and a
// file that is not a complete workspace is refused as a whole.

#include "common/testsupport.h"
#include "kits/workspacefile.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/stat.h>

namespace {

bool samePad(const PAD_SETTING &a, const PAD_SETTING &b)
{
    return a.soundNameA == b.soundNameA && a.soundFileA == b.soundFileA
        && a.soundNameB == b.soundNameB && a.soundFileB == b.soundFileB
        && a.midiName == b.midiName && a.midiFile == b.midiFile && a.paramA == b.paramA
        && a.paramB == b.paramB && !std::memcmp(a.padParams, b.padParams, sizeof a.padParams)
        && a.padType == b.padType && a.soundRefA == b.soundRefA && a.soundRefB == b.soundRefB
        && a.midiRef == b.midiRef && a.padParam2 == b.padParam2
        && !std::memcmp(a.padReserved, b.padReserved, sizeof a.padReserved)
        && !std::memcmp(a.padExtra, b.padExtra, sizeof a.padExtra);
}

bool sameKit(const soundKit &a, const soundKit &b)
{
    if (a.name != b.name || std::memcmp(a.kitParams, b.kitParams, sizeof a.kitParams)
        || a.kitValue1 != b.kitValue1 || a.kitValue2 != b.kitValue2
        || std::memcmp(a.kitExtra, b.kitExtra, sizeof a.kitExtra))
        return false;
    for (int p = 0; p < 15; ++p) {
        if (!samePad(a.pad[p], b.pad[p]))
            return false;
    }
    return true;
}

// A kit with a value different from the default in every field.
soundKit unusualKit(const QString &name, int seed)
{
    soundKit k;
    soundKitInit(&k);
    k.name = name;
    for (int i = 0; i < 6; ++i)
        k.kitParams[i] = quint8(seed + i);
    k.kitValue1 = 0xFFFFFFFFu - quint32(seed);
    k.kitValue2 = quint32(seed);
    for (int i = 0; i < 129; ++i)
        k.kitExtra[i] = quint8(i * 7 + seed);
    for (int p = 0; p < 15; ++p) {
        PAD_SETTING &s = k.pad[p];
        s.soundNameA = QString::fromUtf8("Dr\u00FCm \u9F13 %1").arg(p);
        s.soundFileA = QStringLiteral("/gone/away/kick %1.wav").arg(p);
        s.soundNameB = QStringLiteral("B&<\"%1\">").arg(seed);
        s.soundFileB = QStringLiteral("/data/stock.prcd:U%1").arg(p, 5, 10, QLatin1Char('0'));
        s.midiName = QStringLiteral("song.mid");
        s.midiFile = p % 2 ? QString() : QStringLiteral("/m/song.mid");
        s.paramA = quint8(p);
        s.paramB = 255;
        for (int i = 0; i < 6; ++i)
            s.padParams[i] = quint8(p + i + seed);
        s.padType = 0x80000000u + quint32(p);
        s.soundRefA = quint16(0x8000 | p);
        s.soundRefB = 0xFFFF;
        s.midiRef = quint16(p);
        s.padParam2 = quint8(200 + p);
        for (int i = 0; i < 5; ++i)
            s.padReserved[i] = quint8(i + 1);
        for (int i = 0; i < 62; ++i)
            s.padExtra[i] = quint8(255 - i - p);
    }
    return k;
}

} // namespace

class TestWorkspaceFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void everyFieldSurvives()
    {
        workspacefile::Workspace ws;
        ws.presetKits = {unusualKit(QStringLiteral("Preset 1"), 1), unusualKit(QStringLiteral("P2"), 2)};
        ws.userKits = {unusualKit(QStringLiteral("Rock"), 3), unusualKit(QStringLiteral("Jazz 2"), 4)};
        ws.userMarks = {QStringLiteral("*"), QString()};
        ws.presetKitFile = QString::fromUtf8("/home/me/st\u00F6ck \u9F13.prcd");
        ws.maxUserKits = 48;
        ws.currentKit = KitSelector::user(1);
        const QString path = dir.filePath(QStringLiteral("all.json"));
        QVERIFY(workspacefile::write(path, ws));

        workspacefile::Workspace back;
        QCOMPARE(workspacefile::read(path, back), workspacefile::Read::Read);
        QCOMPARE(back.presetKits.size(), 2);
        QCOMPARE(back.userKits.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(sameKit(back.presetKits[i], ws.presetKits[i]));
            QVERIFY(sameKit(back.userKits[i], ws.userKits[i]));
        }
        QCOMPARE(back.userMarks, ws.userMarks);
        QCOMPARE(back.presetKitFile, ws.presetKitFile);
        QCOMPARE(back.maxUserKits, quint8(48));
        QCOMPARE(back.currentKit.toByte(), quint8(0x81));
        QVERIFY(back.userGroup);
        // Written again, the same bytes.
        QCOMPARE(workspacefile::serialise(back), testsupport::readAll(path));
    }

    void noKitsAndNoUserGroup()
    {
        workspacefile::Workspace ws;
        ws.userGroup = false;
        ws.currentKit = KitSelector::none();
        workspacefile::Workspace back;
        back.userKits = {unusualKit(QStringLiteral("old"), 1)};
        QVERIFY(workspacefile::parse(workspacefile::serialise(ws), back));
        QVERIFY(back.userKits.isEmpty() && back.presetKits.isEmpty());
        QVERIFY(!back.userGroup);
        QCOMPARE(back.currentKit.toByte(), quint8(255));
    }

    void missingFile()
    {
        workspacefile::Workspace ws;
        QCOMPARE(workspacefile::read(dir.filePath(QStringLiteral("none.json")), ws),
                 workspacefile::Read::Missing);
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        workspacefile::Workspace ws;
        ws.userKits = {unusualKit(QStringLiteral("Rock"), 3)};
        ws.userMarks = {QString()};
        const QByteArray good = workspacefile::serialise(ws);
        auto replaced = [&good](const char *from, const char *to) {
            QByteArray b = good;
            const int at = b.indexOf(from);
            return at < 0 ? QByteArray() : b.replace(at, int(qstrlen(from)), to);
        };

        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("cut in half") << good.left(good.size() / 2);
        QTest::newRow("not a workspace") << QByteArray("{\"groups\": []}");
        QTest::newRow("array at the root") << QByteArray("[1, 2]");
        QTest::newRow("later version") << replaced("\"version\": 1", "\"version\": 2");
        QTest::newRow("limit out of range") << replaced("\"maxUserKits\": 20", "\"maxUserKits\": 300");
        QTest::newRow("negative value") << replaced("\"paramB\": 255", "\"paramB\": -1");
        QTest::newRow("fraction") << replaced("\"kitValue2\": 3", "\"kitValue2\": 3.5");
        QTest::newRow("reference too large") << replaced("\"soundRefB\": 65535", "\"soundRefB\": 65536");
        QTest::newRow("bytes too short") << replaced("\"padReserved\": \"0102030405\"",
                                                     "\"padReserved\": \"01020304\"");
        QTest::newRow("not hexadecimal") << replaced("\"padReserved\": \"0102030405\"",
                                                     "\"padReserved\": \"01020304zz\"");
        QTest::newRow("name of another type") << replaced("\"name\": \"Rock\"", "\"name\": 7");
        QJsonObject root = QJsonDocument::fromJson(good).object();
        QJsonArray users = root.value(QStringLiteral("userKits")).toArray();
        QJsonObject kit = users.at(0).toObject();
        QJsonArray pads = kit.value(QStringLiteral("pads")).toArray();
        pads.removeLast();
        kit[QStringLiteral("pads")] = pads;
        users[0] = kit;
        root[QStringLiteral("userKits")] = users;
        QTest::newRow("14 pads") << QJsonDocument(root).toJson();
        QTest::newRow("deeply nested") << QByteArray(25000, '[') + QByteArray(25000, ']');
        // Longer texts than this program saves: kept aside, never shown.
        QTest::newRow("kit name of 14 characters")
            << replaced("\"name\": \"Rock\"", "\"name\": \"Rock and Roll2\"");
        QTest::newRow("kit name of a million characters")
            << replaced("\"name\": \"Rock\"", "\"name\": \"" + QByteArray(1000000, 'W') + "\"");
        QTest::newRow("sound name longer than a file name")
            << replaced("\"soundNameB\": \"B&<\\\"3\\\">\"", "\"soundNameB\": \"" + QByteArray(256, 'n') + "\"");
        QTest::newRow("song name longer than a file name")
            << replaced("\"midiName\": \"song.mid\"", "\"midiName\": \"" + QByteArray(256, 's') + "\"");
        QTest::newRow("path longer than a path can be")
            << replaced("\"soundFileA\": \"/gone", "\"soundFileA\": \"/" + QByteArray(4200, 'p') + "/gone");
        QTest::newRow("mark of two characters") << replaced("\"mark\": \"\"", "\"mark\": \"**\"");
        QTest::newRow("binary") << testsupport::pattern(4096, 3, 11);
    }

    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!bytes.isNull());
        const QString path = dir.filePath(QStringLiteral("damaged.json"));
        QVERIFY(testsupport::writeAll(path, bytes));
        workspacefile::Workspace ws;
        ws.presetKitFile = QStringLiteral("untouched");
        QString reason;
        QCOMPARE(workspacefile::read(path, ws, &reason), workspacefile::Read::Damaged);
        QCOMPARE(ws.presetKitFile, QStringLiteral("untouched"));
        QVERIFY(ws.userKits.isEmpty());
        QVERIFY(!reason.isEmpty());
    }

    // The longest texts this program saves are read: kit names made unique
    // with a counter, a 13-byte kit name of a data file, a library entry
    // named after a file of 255 characters, the longest path with an entry
    // number. Names and paths with control characters, unpaired surrogates
    // and U+FFFE/U+FFFF come back exactly.
    void longestAndOddTextsSurvive()
    {
        workspacefile::Workspace ws;
        const QString odd = QStringLiteral("k") + QChar(0x1b) + QChar(0) + QChar(0xD800) + QChar(0xFFFE)
                            + QChar(0xFFFF) + QChar(0xDC00) + QStringLiteral("\n\r\t\"\\");
        soundKit longest = unusualKit(QStringLiteral("Abcdef~00001"), 5);
        longest.pad[0].soundNameA = QString(255, QLatin1Char('n'));
        longest.pad[0].soundFileA = QLatin1Char('/') + QString(4095, QLatin1Char('p')) + QStringLiteral(":U00001");
        longest.pad[1].midiName = QString(255, QChar(0x9F13));
        soundKit oddKit = unusualKit(QString(13, QChar::ReplacementCharacter), 6);
        oddKit.pad[2].soundNameA = odd;
        oddKit.pad[2].soundFileA = QStringLiteral("/s/") + odd + QStringLiteral(".wav");
        oddKit.pad[3].midiFile = odd;
        ws.presetKits = {oddKit};
        ws.userKits = {longest, unusualKit(QStringLiteral("Rock 2 Roll's"), 7)};
        ws.userMarks = {QStringLiteral("*"), QString()};
        ws.presetKitFile = QStringLiteral("/p/") + odd + QStringLiteral(".prcd");
        const QString path = dir.filePath(QStringLiteral("longest.json"));
        QVERIFY(workspacefile::write(path, ws));

        workspacefile::Workspace back;
        QCOMPARE(workspacefile::read(path, back), workspacefile::Read::Read);
        QCOMPARE(back.userKits.size(), 2);
        QVERIFY(sameKit(back.presetKits[0], oddKit));
        QVERIFY(sameKit(back.userKits[0], longest));
        QVERIFY(sameKit(back.userKits[1], ws.userKits[1]));
        QCOMPARE(back.presetKitFile, ws.presetKitFile);
    }

    // A FIFO or a device as the workspace is refused at once, with the reason.
    void specialFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("special");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("character device") << QStringLiteral("/dev/zero");
    }

    void specialFileIsRefusedAtOnce()
    {
        QFETCH(QString, special);
        QString path = special;
        if (special == QLatin1String("fifo")) {
            path = dir.filePath(QStringLiteral("workspace.json"));
            QFile::remove(path);
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        workspacefile::Workspace ws;
        QString reason;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(workspacefile::read(path, ws, &reason), workspacefile::Read::Damaged);
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(reason, QStringLiteral("not a regular file"));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceFile)
#include "tst_workspacefile.moc"
