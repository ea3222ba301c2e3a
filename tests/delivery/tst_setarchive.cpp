// SPDX-License-Identifier: GPL-3.0-or-later
// Set archives: a round trip through export and import gives the same data
// file, and a table of hostile archives is refused with nothing changed.

#include "setfixture.h"

#include "app/scriptedprompter.h"
#include "app/workspace.h"
#include "delivery/setarchive.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <zip.h>

using namespace setfixture;

namespace {

// Generates the data file of a data directory's kits and MIDI list, as the window does.
QByteArray generate(const QString &dataDir, const QString &out)
{
    workspacefile::Workspace saved;
    // Returns an empty array when workspace.json cannot be read; callers treat empty as failure.
    if (workspacefile::read(dataDir + QStringLiteral("/workspace.json"), saved) != workspacefile::Read::Read)
        return QByteArray();
    Workspace ws(QStringLiteral("padsmith-test"));
    Workspace::State state;
    // Only the kits and the MIDI list are loaded. The sound list does not reach this workspace.
    state.kits.presetKits = saved.presetKits;
    state.kits.userKits = saved.userKits;
    state.kits.userMarks = saved.userMarks;
    state.kits.presetKitFile = saved.presetKitFile;
    state.kits.maxUserKits = saved.maxUserKits;
    soundfilexml().readListFile(dataDir + QStringLiteral("/midilist.xml"), state.midis.groups);
    ws.loadState(state);
    ScriptedPrompter prompter;
    const content::GenerationResult r = ws.generate(out, &prompter, nullptr);
    // On failure, the prompter's recorded texts are printed as warnings so the cause appears in
    // the test log.
    if (!r.ok) {
        for (const auto &rec : prompter.records)
            qWarning("%s", qPrintable(rec.text));
        return QByteArray();
    }
    return bytesOf(out);
}

struct Member {
    // The member's path inside the archive.
    QString name;
    QByteArray bytes;
    // symlink marks the entry as a Unix symbolic link whose bytes are its target. inManifest false
    // leaves the entry out of the manifest.
    bool symlink = false;
    bool inManifest = true;
};

// Lower-case hex SHA-256, the form written into the manifest.
QByteArray sha(const QByteArray &b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

// A ZIP of members, with a manifest listing them unless manifest is false;
// wrongHash names a member whose listed checksum is wrong.
void writeZip(const QString &path, const QVector<Member> &members, bool manifest = true,
              const QString &wrongHash = QString())
{
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    QVERIFY(za);
    QJsonArray listed, files;
    // libzip reads these buffers only at zip_close, and with freep 0 it never frees them. They
    // must therefore stay alive until the archive is closed.
    QVector<QByteArray> keep;
    keep.reserve(members.size() + 1);
    for (const Member &m : members) {
        keep.append(m.bytes);
        zip_source_t *src = zip_source_buffer(za, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
        const zip_int64_t i = zip_file_add(za, m.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        QVERIFY(i >= 0);
        if (m.symlink)
            zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
        if (!m.inManifest)
            continue;
        listed.append(QJsonObject{{"name", m.name},
                                  {"size", double(m.bytes.size())},
                                  {"sha256", QString::fromLatin1(m.name == wrongHash ? sha("other") : sha(m.bytes))}});
        // Every listed member except workspace.json and the .xml lists also gets a "files" entry
        // mapping it to an original path under /old/.
        if (m.name != QLatin1String("workspace.json") && !m.name.endsWith(QLatin1String(".xml")))
            files.append(QJsonObject{{"member", m.name}, {"original", QStringLiteral("/old/") + m.name}});
    }
    if (manifest) {
        // Version 1 manifest. The manifest does not list itself among the members.
        keep.append(QJsonDocument(QJsonObject{{"format", "padsmith-set"}, {"version", 1},
                                              {"members", listed}, {"files", files}})
                        .toJson());
        zip_source_t *src = zip_source_buffer(za, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
        QVERIFY(zip_file_add(za, "manifest.json", src, 0) >= 0);
    }
    QCOMPARE(zip_close(za), 0);
}

// Sets the uncompressed size of every member to `size` in both headers.
void lieAboutSizes(const QString &path, quint32 size)
{
    QByteArray b = bytesOf(path);
    QByteArray le(4, 0);
    // Little-endian, as ZIP stores sizes.
    qToLittleEndian<quint32>(size, le.data());
    // In a local file header the uncompressed size is at offset 22. The loop patches it in every
    // header found after each signature.
    for (int i = 0; (i = b.indexOf("PK\x03\x04", i)) >= 0; i += 4)
        b.replace(i + 22, 4, le);
    // In a central directory header the same size is at offset 24, so both copies carry the false
    // size.
    for (int i = 0; (i = b.indexOf("PK\x01\x02", i)) >= 0; i += 4)
        b.replace(i + 24, 4, le);
    put(path, b);
}

} // namespace

class TestSetArchive : public QObject
{
    Q_OBJECT

private slots:
    void roundTripGivesTheSameDataFile()
    {
        QTemporaryDir tmp;
        const Made m = make(tmp.path());
        // The data file generated from the original directory, compared byte for byte after the
        // round trip.
        const QByteArray before = generate(m.dataDir, tmp.filePath(QStringLiteral("before.prcd")));
        QVERIFY(!before.isEmpty());

        const QString set = tmp.filePath(QStringLiteral("my.padsmith-set"));
        const setarchive::ExportResult exported = setarchive::exportSet(m.dataDir, set);
        QVERIFY2(exported.status.ok, qPrintable(exported.status.message));
        // Four files are packed into the set.
        QCOMPARE(exported.fileCount, 4);
        // Export writes to a temporary name that includes the process ID and must not leave that
        // file behind.
        QVERIFY(!QFileInfo::exists(set + QStringLiteral(".padsmith-") + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".part")));

        // The next computer has none of the original files.
        QVERIFY(QDir(m.samples).removeRecursively());
        const QString newData = tmp.filePath(QStringLiteral("newdata"));
        const QString folder = tmp.filePath(QStringLiteral("imported samples"));
        // Imports into a fresh data directory, with the samples unpacked into a folder whose name
        // contains a space.
        const setarchive::ImportResult imported = setarchive::importSet(set, folder, newData);
        QVERIFY2(imported.status.ok, qPrintable(imported.status.message));
        QCOMPARE(imported.plan.kitsAdded, 2);
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 (QStringList{"beat.mid", "kick-2.wav", "kick.wav", "snare.wav"}));

        const QByteArray after = generate(newData, tmp.filePath(QStringLiteral("after.prcd")));
        // Sizes are compared first, so a length mismatch reads plainly before the byte comparison.
        QCOMPARE(after.size(), before.size());
        QVERIFY(after == before);

        // The references point into the folder, and the list's unknown settings travelled.
        workspacefile::Workspace ws;
        QCOMPARE(workspacefile::read(newData + QStringLiteral("/workspace.json"), ws), workspacefile::Read::Read);
        QVERIFY(ws.userKits.at(0).pad[0].soundFileA.startsWith(QDir::toNativeSeparators(folder)));
        QCOMPARE(ws.currentKit, KitSelector::user(1));
        const QByteArray list = bytesOf(newData + QStringLiteral("/soundlist.xml"));
        QVERIFY(list.contains("<settings gain=\"3\"/>"));
        // No path to the removed original samples remains in the imported sound list.
        QVERIFY(!list.contains(m.samples.toUtf8()));

        // Importing again into the same place: kit names made unique as the kit
        // list does, no new files (same content), groups merged without doubles.
        const setarchive::ImportResult again = setarchive::importSet(set, folder, newData);
        QVERIFY2(again.status.ok, qPrintable(again.status.message));
        // Every sample is already in the folder with the same content, so nothing is unpacked
        // again.
        QCOMPARE(again.plan.unpack.size(), 0);
        // Clashing kit names get a ~00001 suffix, giving four user kits in all.
        QCOMPARE(again.plan.renamedKits, (QStringList{"Rock -> Rock~00001", "Jazz -> Jazz~00001"}));
        QCOMPARE(workspacefile::read(newData + QStringLiteral("/workspace.json"), ws), workspacefile::Read::Read);
        QCOMPARE(ws.userKits.size(), 4);
        QVector<soundfilexml::strSoundGroup> sounds;
        soundfilexml().readListFile(newData + QStringLiteral("/soundlist.xml"), sounds);
        // The second import merges into the existing group: one group of three items, not six.
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(sounds.at(0).items.size(), 3);
    }

    void exportNamesEveryMissingFile()
    {
        QTemporaryDir tmp;
        const Made m = make(tmp.path());
        // Removes two of the referenced files. The export must fail and name both.
        QFile::remove(m.files.at(0));
        QFile::remove(m.files.at(3));
        const QString set = tmp.filePath(QStringLiteral("x.padsmith-set"));
        const setarchive::ExportResult r = setarchive::exportSet(m.dataDir, set);
        QVERIFY(!r.status.ok);
        QCOMPARE(r.missing.size(), 2);
        QVERIFY(r.status.message.contains(QDir::toNativeSeparators(m.files.at(0))));
        QVERIFY(r.status.message.contains(QDir::toNativeSeparators(m.files.at(3))));
        // No file starting with the set's name is left, whether finished or partial.
        QCOMPARE(QDir(tmp.path()).entryList(QStringList{"x.padsmith-set*"}), QStringList());
    }

    void hostileArchivesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("traversal") << "traversal" << "outside the set";
        QTest::newRow("traversal inside samples/") << "traversal2" << "outside the set";
        QTest::newRow("absolute path") << "absolute" << "outside the set";
        QTest::newRow("nested folder") << "nested" << "outside the set";
        QTest::newRow("symlink") << "symlink" << "is a link";
        QTest::newRow("bad checksum") << "checksum" << "checksum of samples/kick.wav";
        QTest::newRow("member not in manifest") << "unlisted" << "manifest does not match";
        QTest::newRow("truncated") << "truncated" << "not a readable Padsmith set";
        QTest::newRow("zip bomb (ratio)") << "bomb" << "zip bomb";
        QTest::newRow("declared sizes lie") << "lie" << "not a readable Padsmith set";
        QTest::newRow("too many members") << "count" << "too many members";
        QTest::newRow("too much in total") << "total" << "unpacks to more than";
        QTest::newRow("foreign ZIP") << "foreign" << "not a Padsmith set (it has no manifest)";
        QTest::newRow("not a ZIP") << "garbage" << "not a readable Padsmith set";
        QTest::newRow("newer format") << "version" << "newer Padsmith";
    }

    void hostileArchivesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        QTemporaryDir tmp;
        const Made m = make(tmp.path());
        const QString set = tmp.filePath(QStringLiteral("hostile.padsmith-set"));
        const QByteArray kick = bytesOf(m.files.at(0));
        const QByteArray ws = bytesOf(m.dataDir + QStringLiteral("/workspace.json"));
        // Default limits, lowered only by the "count" and "total" rows.
        setarchive::Limits limits;
        if (kind == "traversal")
            writeZip(set, {{"workspace.json", ws}, {"../evil.wav", kick}});
        else if (kind == "traversal2")
            writeZip(set, {{"samples/../../evil.wav", kick}});
        else if (kind == "absolute")
            writeZip(set, {{QDir::tempPath() + "/evil.wav", kick}});
        else if (kind == "nested")
            writeZip(set, {{"samples/a/evil.wav", kick}});
        else if (kind == "symlink")
            writeZip(set, {{"samples/kick.wav", "/etc/passwd", true}});
        else if (kind == "checksum")
            writeZip(set, {{"workspace.json", ws}, {"samples/kick.wav", kick}}, true, "samples/kick.wav");
        else if (kind == "unlisted")
            writeZip(set, {{"samples/kick.wav", kick}, {"samples/extra.wav", kick, false, false}});
        else if (kind == "truncated") {
            QVERIFY(setarchive::exportSet(m.dataDir, set).status.ok);
            QByteArray b = bytesOf(set);
            // Cuts off the last third, where ZIP keeps its central directory.
            b.truncate(b.size() * 2 / 3);
            put(set, b);
        } else if (kind == "bomb")
            writeZip(set, {{"samples/big.wav", QByteArray(16 * 1024 * 1024, '\0')}});
        else if (kind == "lie") {
            // 200000 zeros whose headers are then patched to claim 1000 bytes.
            writeZip(set, {{"samples/zeros.wav", QByteArray(200000, '\0')}});
            lieAboutSizes(set, 1000);
        } else if (kind == "count") {
            limits.maxMembers = 3;
            // Three samples plus the manifest make four members, which exceeds maxMembers of 3.
            writeZip(set, {{"samples/a.wav", "a"}, {"samples/b.wav", "b"}, {"samples/c.wav", "c"}});
        } else if (kind == "total") {
            limits.maxTotalBytes = 10000;
            // The total limit is lowered to 10000 bytes, so the single kick sample alone is
            // expected to exceed it.
            writeZip(set, {{"samples/kick.wav", kick}});
        } else if (kind == "foreign")
            writeZip(set, {{"readme.txt", "hello"}, {"samples/kick.wav", kick}}, false);
        else if (kind == "garbage")
            put(set, QByteArray(5000, 'x'));
        else if (kind == "version") {
            // Written without a manifest, then reopened to add a hand-written manifest. Its format
            // is right but its version is 7.
            writeZip(set, {{"samples/kick.wav", kick}}, false);
            int err = 0;
            zip_t *za = zip_open(QFile::encodeName(set).constData(), 0, &err);
            static const char manifest[] = "{\"format\":\"padsmith-set\",\"version\":7,\"members\":[]}";
            // sizeof minus one leaves out the array's terminating NUL.
            zip_file_add(za, "manifest.json", zip_source_buffer(za, manifest, sizeof manifest - 1, 0), 0);
            QCOMPARE(zip_close(za), 0);
        }
        // Failures inside writeZip return only from that helper, so the import is skipped once
        // building the archive has failed.
        if (QTest::currentTestFailed())
            return;

        const QString folder = tmp.filePath(QStringLiteral("unpacked"));
        // Snapshots of the whole temp folder before and after: a refused import must leave every
        // file as it was.
        const auto before = snapshot(tmp.path());
        const setarchive::ImportResult r = setarchive::importSet(set, folder, m.dataDir, limits);
        QVERIFY(!r.status.ok);
        // badSet separates a refused archive from a cancel or a refusal for space.
        QVERIFY(r.badSet);
        QVERIFY2(r.status.message.contains(says), qPrintable(r.status.message));
        QVERIFY(r.status.message.contains(QLatin1String("Nothing was changed")));
        QCOMPARE(snapshot(tmp.path()), before);
        // Checks that nothing was written to the temp folder's top level as evil.wav.
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("evil.wav"))));
    }

    void cancelledRunsChangeNothing()
    {
        QTemporaryDir tmp;
        const Made m = make(tmp.path());
        const QString set = tmp.filePath(QStringLiteral("s.padsmith-set"));
        // Set before the call, so the export cancels without leaving a partial archive.
        std::atomic_bool cancel{true};
        const auto before = snapshot(tmp.path());
        const setarchive::ExportResult e = setarchive::exportSet(m.dataDir, set, &cancel);
        QVERIFY(!e.status.ok);
        QVERIFY(e.status.cancelled);
        QCOMPARE(snapshot(tmp.path()), before);

        cancel = false;
        // The flag is cleared to make a real set, then set again so the import cancels.
        QVERIFY(setarchive::exportSet(m.dataDir, set, &cancel).status.ok);
        cancel = true;
        const auto exported = snapshot(tmp.path());
        const setarchive::ImportResult i = setarchive::importSet(set, tmp.filePath(QStringLiteral("f")), m.dataDir,
                                                                 setarchive::Limits(), &cancel);
        QVERIFY(i.status.cancelled);
        // A cancel is not a bad set.
        QVERIFY(!i.badSet);
        QCOMPARE(snapshot(tmp.path()), exported);
    }

    // A set whose kits would pass the user-kit limit is refused before any file is unpacked.
    void kitsThatDoNotFitChangeNothing()
    {
        QTemporaryDir tmp;
        const Made m = make(tmp.path());
        const QString set = tmp.filePath(QStringLiteral("s.padsmith-set"));
        QVERIFY(setarchive::exportSet(m.dataDir, set).status.ok);
        workspacefile::Workspace full;
        // A data directory already at its limit: three user kits with a maximum of 3.
        full.maxUserKits = 3;
        soundKit k;
        soundKitInit(&k);
        for (int i = 0; i < 3; ++i) {
            k.name = QStringLiteral("Kit%1").arg(i);
            full.userKits.append(k);
        }
        // The marks are resized to match the three kits.
        full.userMarks.resize(3);
        const QString target = tmp.filePath(QStringLiteral("target"));
        QDir().mkpath(target);
        QVERIFY(workspacefile::write(target + QStringLiteral("/workspace.json"), full));
        const auto before = snapshot(tmp.path());
        const setarchive::ImportResult r = setarchive::importSet(set, tmp.filePath(QStringLiteral("f")), target);
        QVERIFY(!r.status.ok);
        // A refusal because the kits do not fit is not a bad set, and nothing is unpacked or
        // written.
        QVERIFY(!r.badSet);
        QVERIFY(r.status.message.contains(QLatin1String("do not fit")));
        QCOMPARE(snapshot(tmp.path()), before);
    }

    // Entries of a data file keep their ":U" suffix when the data file moves.
    void dataFileReferencesKeepTheirEntry()
    {
        QTemporaryDir tmp;
        const Made m = make(tmp.path());
        const QString prcd = m.samples + QStringLiteral("/stock.prcd");
        // Export copies these bytes without parsing them as a data file.
        put(prcd, "not read by export");
        // The sound list references entry U00003 of that data file.
        put(m.dataDir + QStringLiteral("/soundlist.xml"),
            QStringLiteral("<groups><group name=\"Stock\"><sound><name>x</name><file>%1:U00003</file></sound>"
                           "</group></groups>")
                .arg(prcd)
                .toUtf8());
        const QString set = tmp.filePath(QStringLiteral("s.padsmith-set"));
        QVERIFY(setarchive::exportSet(m.dataDir, set).status.ok);
        const setarchive::ImportResult r
            = setarchive::importSet(set, tmp.filePath(QStringLiteral("f")), tmp.filePath(QStringLiteral("d")));
        QVERIFY2(r.status.ok, qPrintable(r.status.message));
        QVector<soundfilexml::strSoundGroup> list;
        soundfilexml().readListFile(tmp.filePath(QStringLiteral("d/soundlist.xml")), list);
        // After import the reference points into the samples folder and keeps its ":U00003"
        // suffix.
        QCOMPARE(list.at(0).items.at(0).file,
                 QDir::toNativeSeparators(tmp.filePath(QStringLiteral("f/stock.prcd"))) + QStringLiteral(":U00003"));
        QCOMPARE(bytesOf(tmp.filePath(QStringLiteral("f/stock.prcd"))), QByteArray("not read by export"));
    }
};

QTEST_GUILESS_MAIN(TestSetArchive)
#include "tst_setarchive.moc"
