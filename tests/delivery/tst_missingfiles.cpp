// SPDX-License-Identifier: GPL-3.0-or-later
// Missing files: what the kits and lists name that is gone, the search of a
// tree of 1,000 files by name and by content, and the relink plan applied.

#include "delivery/missingfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace missingfiles;

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    // Creates every missing parent folder before the file is written.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A failing QVERIFY or QCOMPARE here returns only from put; the failure is still recorded for
    // the running test.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// File n of the tree: one of ten sizes, so the size filter alone never decides.
QByteArray content(int n)
{
    // The file number as eight digits, repeated, so every file's bytes differ. For n = 777,
    // "00000777" is repeated 64 + 7 × 8 = 120 times, giving 960 bytes. Sizes run from 512 bytes (n
    // % 10 == 0) to 1088 bytes (n % 10 == 9).
    QByteArray b = QByteArray::number(n).rightJustified(8, '0');
    return b.repeated(64 + (n % 10) * 8);
}

QString treeFile(const QString &root, int n)
{
    // Spreads the files over 25 folders, 40 in each. For example, n = 123 gives
    // folder23/take_0123.wav.
    return QStringLiteral("%1/folder%2/take_%3.wav").arg(root).arg(n % 25, 2, 10, QLatin1Char('0')).arg(n, 4, 10, QLatin1Char('0'));
}

} // namespace

class TestMissingFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Built once for all tests: 1000 tree files plus the four below, giving the 1004 that the
        // search reports seeing.
        QVERIFY(tree.isValid());
        for (int n = 0; n < 1000; ++n)
            put(treeFile(tree.path(), n), content(n));
        // Two files of one name in different folders, and a decoy of another's name.
        put(tree.path() + QStringLiteral("/drums/rock/kick.wav"), "rock kick");
        put(tree.path() + QStringLiteral("/drums/jazz/kick.wav"), "jazz kick");
        put(tree.path() + QStringLiteral("/decoy/snare.wav"), "not the snare");
        put(tree.path() + QStringLiteral("/sets/stock.prcd"), "data file");
    }

    void findsByNameAndByContent()
    {
        // A folder that does not exist, so every path under it is missing.
        const QString old = QStringLiteral("/gone/home/samples");
        QHash<QString, Fingerprint> known;
        // Moved: same name, other folder.
        const QString moved = old + QStringLiteral("/take_0123.wav");
        // Renamed: known content, now under another name.
        const QString renamed = old + QStringLiteral("/my snare.wav");
        // Known content under an old name: file 777's fingerprint is recorded for "my snare.wav".
        known.insert(renamed, fingerprintOf(treeFile(tree.path(), 777)));
        // A file of the same name exists but holds other bytes: the content decides.
        const QString decoyed = old + QStringLiteral("/snare.wav");
        // The fingerprint is file 555's content, while decoy/snare.wav matches only by name. The
        // plan must follow the content.
        known.insert(decoyed, fingerprintOf(treeFile(tree.path(), 555)));
        // Renamed and never fingerprinted: not found.
        const QString lost = old + QStringLiteral("/lost.wav");
        // Of two candidates the one whose folders match.
        const QString jazz = old + QStringLiteral("/jazz/kick.wav");
        // No fingerprint; found only by name, at sets/stock.prcd.
        const QString prcd = old + QStringLiteral("/stock.prcd");

        // The known map is keyed by the old paths, which searchFolder uses to match by content.
        const SearchResult r = searchFolder({moved, renamed, decoyed, lost, jazz, prcd}, tree.path(), known);
        QCOMPARE(r.filesSeen, 1004);
        QVERIFY(!r.cancelled);
        // lost.wav is the only path left unplanned: it has no fingerprint and no file of that name
        // exists.
        QCOMPARE(r.notFound, QStringList{lost});
        QHash<QString, Relink> plan;
        for (const Relink &l : r.plan)
            plan.insert(l.from, l);
        QCOMPARE(plan.size(), 5);
        // Plan targets come back with native separators, so the expected paths are converted the
        // same way.
        QCOMPARE(plan.value(moved).to, QDir::toNativeSeparators(treeFile(tree.path(), 123)));
        QVERIFY(!plan.value(moved).byContent);
        QCOMPARE(plan.value(renamed).to, QDir::toNativeSeparators(treeFile(tree.path(), 777)));
        QVERIFY(plan.value(renamed).byContent);
        QCOMPARE(plan.value(decoyed).to, QDir::toNativeSeparators(treeFile(tree.path(), 555)));
        QVERIFY(plan.value(decoyed).byContent);
        // Both drums/rock and drums/jazz hold kick.wav. The one whose parent folder matches the
        // old path's "jazz" wins.
        QCOMPARE(plan.value(jazz).to, QDir::toNativeSeparators(tree.path() + QStringLiteral("/drums/jazz/kick.wav")));
        QCOMPARE(plan.value(prcd).to, QDir::toNativeSeparators(tree.path() + QStringLiteral("/sets/stock.prcd")));
    }

    void cancelledSearchPlansNothing()
    {
        // The flag is already set on entry, so the search stops and returns an empty plan marked
        // cancelled.
        std::atomic_bool cancel{true};
        const SearchResult r = searchFolder({QStringLiteral("/gone/a.wav")}, tree.path(), {}, &cancel);
        QVERIFY(r.cancelled);
        QVERIFY(r.plan.isEmpty());
    }

    void missingAreListedWithTheirUsersAndRelinked()
    {
        const QString gone = QStringLiteral("/gone/kick.wav");
        const QString goneData = QStringLiteral("/gone/stock.prcd");
        const QString here = treeFile(tree.path(), 1);
        soundKit kit;
        soundKitInit(&kit);
        kit.name = QStringLiteral("Rock");
        kit.pad[0].soundFileA = gone;
        // Pad 13 is reported as FOOT SW1. The ":U00002" entry suffix is not part of the missing
        // path, which is the data file itself.
        kit.pad[13].soundFileB = goneData + QStringLiteral(":U00002");
        // This path exists in the tree, so it must not be listed and must not change.
        kit.pad[1].soundFileA = here;
        QVector<soundKit> presets, users{kit};
        QVector<soundfilexml::strSoundGroup> sounds{{QStringLiteral("Drums"), {{QStringLiteral("kick"), gone}}}};
        QVector<soundfilexml::strSoundGroup> midis{{QStringLiteral("Songs"), {{QStringLiteral("x"), goneData + QStringLiteral(":I00001")}}}};

        const QVector<MissingFile> missing = findMissing(presets, users, sounds, midis);
        // Two distinct missing paths, in first-use order. Each lists its kit users first, then its
        // library users.
        QCOMPARE(missing.size(), 2);
        QCOMPARE(missing.at(0).path, gone);
        QCOMPARE(missing.at(0).usedBy, (QStringList{"Kit 'Rock' PAD1 sound A", "Sound library 'Drums' / 'kick'"}));
        QCOMPARE(missing.at(1).path, goneData);
        QCOMPARE(missing.at(1).usedBy, (QStringList{"Kit 'Rock' FOOT SW1 sound B", "MIDI library 'Songs' / 'x'"}));
        QVERIFY(missingText(missing).contains(gone));
        QVERIFY(missingText(missing).contains(goneData));

        const QVector<Relink> plan{{gone, QStringLiteral("/new/kick.wav"), false},
                                   {goneData, QStringLiteral("/new/stock.prcd"), true}};
        // Four references are rewritten: pad 0 A, pad 13 B, the sound item and the MIDI item. The
        // suffixes ":U00002" and ":I00001" stay on the new data file path.
        QCOMPARE(applyPlan(plan, presets, users, sounds, midis), 4);
        QCOMPARE(users.at(0).pad[0].soundFileA, QStringLiteral("/new/kick.wav"));
        QCOMPARE(users.at(0).pad[13].soundFileB, QStringLiteral("/new/stock.prcd:U00002"));
        QCOMPARE(users.at(0).pad[1].soundFileA, here);
        QCOMPARE(sounds.at(0).items.at(0).file, QStringLiteral("/new/kick.wav"));
        QCOMPARE(midis.at(0).items.at(0).file, QStringLiteral("/new/stock.prcd:I00001"));
        // The /new targets do not exist, so the kits still name two missing files after the
        // relink.
        QVERIFY(findMissing(presets, users, {}, {}).size() == 2);   // the plan's targets are made up
    }

    void fingerprintsAreKeptBetweenRuns()
    {
        QTemporaryDir data;
        const QString file = data.filePath(QStringLiteral("kick.wav"));
        put(file, "first");
        {
            // The store is scoped so it is destroyed before a second store reopens the same
            // folder. This proves the fingerprints were written to disk.
            FingerprintStore store(data.path());
            // One existing file, one absent path and an empty string: only the existing file is
            // kept.
            QVERIFY(store.remember({file, file + QStringLiteral("-absent"), QString()}));
        }
        FingerprintStore again(data.path());
        QCOMPARE(again.known().size(), 1);
        QCOMPARE(again.known().value(file).sha256, fingerprintOf(file).sha256);
        // Five bytes, the length of "first".
        QCOMPARE(again.known().value(file).size, qint64(5));
        // Once the file is gone the fingerprint still finds it under its new name.
        const QString moved = tree.path() + QStringLiteral("/renamed-kick.wav");
        // Moved into the shared tree under a new name, so only its remembered fingerprint can find
        // it.
        QVERIFY(QFile::rename(file, moved));
        const SearchResult r = searchFolder({file}, tree.path(), again.known());
        QCOMPARE(r.plan.size(), 1);
        QCOMPARE(r.plan.at(0).to, QDir::toNativeSeparators(moved));
        QVERIFY(r.plan.at(0).byContent);
        // Removed afterwards so the shared tree keeps the file set that the other tests count on.
        QFile::remove(moved);
    }

private:
    // Shared by every test of the class and deleted with the object.
    QTemporaryDir tree;
};

QTEST_GUILESS_MAIN(TestMissingFiles)
#include "tst_missingfiles.moc"
