// SPDX-License-Identifier: GPL-3.0-or-later
// A valid data file, cut at every length and with its header fields damaged,
// must never crash the reader or make it read or write past its storage: the
// import either reads it or says "Invalid data file!" / "File data error!".

#include "importprobe.h"

#include "app/scriptedprompter.h"
#include "content/importfile.h"
#include "kits/kitsetting.h"

#include <QtEndian>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Built byte by byte by tests/fuzz/make_seeds.py: 2 preset kits and 1 user
// kit, 2 built-in MIDI and 3 built-in sound names, 2 MIDI and 3 sound entries.
const char *const kFixture = PADSMITH_SOURCE_DIR "/tests/fuzz/corpus/fuzz_datafile/kits-and-entries.prcd";

// There is no bounds check: the caller must keep at+4 within the array, which holds for the intact
// fixture.
quint32 le32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData() + at));
}
quint16 le16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData() + at));
}

// A named byte range; damage writes width bytes of a value at offset, least significant byte
// first.
struct Field {
    QString name;
    int offset;
    int width;
};

// Every fixed header field of the fixture: identity, INDE and its entries,
// the chunk headers, the SKIT tables and the entry tables' offsets and sizes.
QVector<Field> headerFields(const QByteArray &file)
{
    QVector<Field> fields = {{"magic", 0, 4}, {"formatId", 4, 2}, {"version", 6, 2},
                             {"checksum", 12, 4}, {"INDE tag", 16, 4}, {"INDE size", 20, 4},
                             {"chunkCount", 24, 2}};
    QHash<QByteArray, int> at;
    // Index entries start at byte 32, 8 bytes each (tag, then 32-bit chunk offset); for example,
    // entry 2 has its tag at 48 and its offset at 52.
    const int count = le16(file, 24);
    for (int i = 0; i < count; ++i) {
        const int e = 32 + 8 * i;
        const QByteArray tag = file.mid(e, 4);
        // Maps each tag to its chunk offset. A tag absent from the index reads as 0 through
        // QHash::operator[], which would aim its fields at the file start.
        at[tag] = int(le32(file, e + 4));
        fields += {{"index tag " + tag, e, 4}, {"index offset " + tag, e + 4, 4}};
    }
    // Each chunk begins with a 4-byte tag and a 4-byte size.
    for (const char *tag : {"PARA", "INTE", "SKIT", "MIDI", "SOUN"})
        fields += {{QString(tag) + " tag", at[tag], 4}, {QString(tag) + " size", at[tag] + 4, 4}};
    const int inte = at["INTE"];
    fields += {{"internalMidiCount", inte + 8, 2}, {"internalSoundCount", inte + 10, 2}};
    const int skit = at["SKIT"];
    const char *skitNames[] = {"presetKitCount", "userKitCount", "kitRecordSize", "padRecordSize"};
    // Four one-byte SKIT fields at skit+8 to skit+11.
    for (int i = 0; i < 4; ++i)
        fields += {skitNames[i], skit + 8 + i, 1};
    fields += {{"tableBytes", skit + 12, 2}, {"tableRows", skit + 16, 1},
               {"tableRowLength", skit + 17, 1}, {"tailLength", skit + 18, 1}};
    // Kit records start at skit+79, 160 bytes each, with padOffset 13 bytes in. With the fixture's
    // 2 preset and 1 user kit, kit 1's padOffset lies at skit+252.
    const int kits = file[skit + 8] + file[skit + 9];
    for (int k = 0; k < kits; ++k)
        fields += {QStringLiteral("kit %1 padOffset").arg(k), skit + 79 + 160 * k + 13, 4};
    // Entries start 16 bytes into the chunk, with the data offset at +20 and the size at +24; for
    // example, SOUN entry 2's data offset is at chunk+16+80+20 = chunk+116.
    for (const auto &[tag, size] : {std::pair<const char *, int>{"MIDI", 32}, {"SOUN", 40}}) {
        const int chunk = at[tag];
        fields += {QString(tag) + " count", chunk + 8, 2};
        for (int i = 0; i < le16(file, chunk + 8); ++i) {
            const int e = chunk + 16 + size * i;
            fields += {{QStringLiteral("%1 entry %2 dataOffset").arg(tag).arg(i), e + 20, 4},
                       {QStringLiteral("%1 entry %2 size").arg(tag).arg(i), e + 24, 4}};
        }
    }
    return fields;
}

} // namespace

class tst_DamagedDataFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QByteArray valid;

    // Every call overwrites the same file; a short write stops the run instead of judging a
    // partial copy.
    QString writeCopy(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("damaged.prcd"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The import's verdict on the bytes: the reader sequence with its promises
    // checked, then the import itself, which must say the same and turn what
    // it read into library groups and kits.
    QString verdict(const QByteArray &bytes, const QString &what)
    {
        // The probe runs first; a broken promise is returned at once, so the import never runs on
        // data that already overran storage.
        const QString path = writeCopy(bytes);
        const ImportProbe probe = probeImport(path);
        if (!probe.broken.isEmpty()) {
            qWarning("%s: %s", qPrintable(what), qPrintable(probe.broken));
            return QStringLiteral("broken: ") + probe.broken;
        }
        ScriptedPrompter prompter;
        // One table for the whole run, never freed, so nothing the import keeps can point at freed
        // memory.
        static padTableType *pads = new padTableType[1];
        const auto record = content::readDataFileForImport(path, QString(), pads, &prompter);
        const QString told = prompter.records.isEmpty() ? QString() : prompter.lastMessage().text;
        // The import must succeed exactly when the probe's message is empty. On failure its last
        // prompt must be the path, ':' and the same message, e.g. "…/damaged.prcd:File data
        // error!".
        if (bool(record) != probe.message.isEmpty()
            || (!record && told != path + QStringLiteral(":") + probe.message)) {
            qWarning("%s: the import said \"%s\"", qPrintable(what), qPrintable(told));
            return QStringLiteral("import differs: ") + told;
        }
        // Accepted data also goes through the library-group and kit readers, so damage they would
        // trip over shows up here; their results are discarded.
        if (record) {
            content::libraryGroupsOf(record->content, path);
            soundKit kit;
            for (int i = 0; i < record->content.presetKitCount; ++i)
                kitsetting::readKitSetting(&kit, record->content, KitSelector::preset(i));
            for (int j = 0; j < record->content.userKitCount; ++j)
                kitsetting::readKitSetting(&kit, record->content, KitSelector::user(j));
        }
        return probe.message;
    }

    // The only allowed outcomes; the "broken: " and "import differs: " verdicts never match.
    static bool acceptable(const QString &message)
    {
        return message.isEmpty() || message == kInvalidDataFile || message == kFileDataError;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QFile f(QString::fromUtf8(kFixture));
        QVERIFY(f.open(QIODevice::ReadOnly));
        valid = f.readAll();
        // Guards against a missing or truncated fixture, which would make the cut loop cover
        // almost nothing.
        QVERIFY(valid.size() > 4000);
    }

    void validFileImports()
    {
        // The intact copy must read with no message and no broken promise; the expected values
        // follow the fixture's description.
        const ImportProbe probe = probeImport(writeCopy(valid));
        QCOMPARE(probe.broken, QString());
        QCOMPARE(probe.message, QString());
        const percussionpadfile &f = *probe.file;
        QCOMPARE(int(f.presetKitCount), 2);
        QCOMPARE(int(f.userKitCount), 1);
        QCOMPARE(f.internalMidiNames, QStringList({"Rock1", "Jazz1"}));
        QCOMPARE(f.internalSoundNames, QStringList({"Bd1", "Sd1", "Hh1"}));
        QCOMPARE(int(f.midiCount), 2);
        QCOMPARE(int(f.soundCount), 3);
        QCOMPARE(percussionpadfile::charArray2String(f.kits()[2].name, prcd::kKitNameLen),
                 QStringLiteral("My Kit"));
        QCOMPARE(percussionpadfile::charArray2String(f.soundEntries()[1].name, prcd::kEntryNameLen),
                 QStringLiteral("Snare"));
        QCOMPARE(f.padsOfKit(0)[0].soundRefA, quint16(0x8000));
    }

    void cutAtEveryLength()
    {
        // Every prefix from the empty file up to one byte short of the whole.
        for (int length = 0; length < valid.size(); ++length) {
            const QString what = QStringLiteral("cut at %1").arg(length);
            const QString message = verdict(valid.left(length), what);
            QVERIFY2(acceptable(message), qPrintable(what + ": " + message));
            // Prefixes under 16 bytes end before the checksum field is complete and must get the
            // validity check's refusal.
            if (length < 16)
                QVERIFY2(message == kInvalidDataFile, qPrintable(what + ": " + message));
        }
    }

    // Named damages whose message is fixed.
    void damagedField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("magic") << "magic" << 0x15900CF0u << kInvalidDataFile;
        QTest::newRow("format id") << "formatId" << 0x7E33u << kInvalidDataFile;
        QTest::newRow("version 2") << "version" << 2u << kInvalidDataFile;
        // A wrong checksum must still import.
        QTest::newRow("checksum not verified") << "checksum" << 0x12345678u << QString();
        QTest::newRow("INDE tag") << "INDE tag" << 0x45444E4Au << kFileDataError;
        QTest::newRow("4 index entries") << "chunkCount" << 4u << kFileDataError;
        QTest::newRow("11 index entries") << "chunkCount" << 11u << kFileDataError;
        QTest::newRow("65535 index entries") << "chunkCount" << 0xFFFFu << kFileDataError;
        // A replaced PARA tag is still accepted.
        QTest::newRow("PARA tag: defaults") << "PARA tag" << 0x41524151u << QString();
        QTest::newRow("INTE tag") << "INTE tag" << 0x45544E4Au << kInvalidDataFile;
        QTest::newRow("SKIT tag") << "SKIT tag" << 0x54494B54u << kInvalidDataFile;
        QTest::newRow("MIDI tag") << "MIDI tag" << 0x4944494Eu << kInvalidDataFile;
        QTest::newRow("SOUN tag") << "SOUN tag" << 0x4E554F54u << kInvalidDataFile;
        QTest::newRow("SKIT index offset 0") << "index offset SKIT" << 0u << kInvalidDataFile;
        QTest::newRow("SOUN index offset past end") << "index offset SOUN" << 0x7FFFFFFFu
                                                    << kInvalidDataFile;
        QTest::newRow("51 kits") << "presetKitCount" << 49u << kInvalidDataFile;
    }

    void damagedField()
    {
        QFETCH(QString, field);
        QFETCH(quint32, value);
        QFETCH(QString, message);
        // The field is found by name, and the value is cut to its width: chunkCount (2 bytes) set
        // to 4 becomes bytes 04 00.
        for (const Field &f : headerFields(valid)) {
            if (f.name != field)
                continue;
            QByteArray bytes = valid;
            for (int i = 0; i < f.width; ++i)
                bytes[f.offset + i] = char((value >> (8 * i)) & 0xFF);
            QCOMPARE(verdict(bytes, field), message);
            return;
        }
        // A row naming an unknown field fails instead of passing without testing anything.
        QFAIL(qPrintable("no field " + field));
    }

    // Every header field set to values that overrun tables, counts and
    // offsets: the file is read or refused, never read beyond.
    void everyHeaderFieldDamaged()
    {
        // Boundaries of 8-, 16- and 32-bit fields, signed and unsigned. Wider values are
        // truncated, so 0x7FFF written to a 1-byte field gives 0xFF.
        const quint32 values[] = {0u, 1u, 0x7Fu, 0x80u, 0xFFu, 0x7FFFu, 0xFFFFu, 0x7FFFFFFFu,
                                  0xFFFFFFFFu};
        const QVector<Field> fields = headerFields(valid);
        // Guards against headerFields finding few fields, which would leave most of the header
        // untested.
        QVERIFY(fields.size() > 50);
        for (const Field &f : fields) {
            for (quint32 value : values) {
                QByteArray bytes = valid;
                for (int i = 0; i < f.width; ++i)
                    bytes[f.offset + i] = char((value >> (8 * i)) & 0xFF);
                const QString what = QStringLiteral("%1 = 0x%2").arg(f.name).arg(value, 0, 16);
                const QString message = verdict(bytes, what);
                QVERIFY2(acceptable(message), qPrintable(what + ": " + message));
            }
            // Each single bit is also flipped in place; for example, bit 9 of a 2-byte field
            // toggles bit 1 of its second byte.
            for (int bit = 0; bit < 8 * f.width; ++bit) {
                QByteArray bytes = valid;
                bytes[f.offset + bit / 8] = char(bytes[f.offset + bit / 8] ^ (1 << (bit % 8)));
                const QString what = QStringLiteral("%1 bit %2 flipped").arg(f.name).arg(bit);
                const QString message = verdict(bytes, what);
                QVERIFY2(acceptable(message), qPrintable(what + ": " + message));
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_DamagedDataFile)
#include "tst_damageddatafile.moc"
