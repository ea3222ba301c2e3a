// SPDX-License-Identifier: GPL-3.0-or-later
// The library's mark on sounds whose converted samples equal another
// entry's: found from the conversion cache and from data files, updated as
// the library changes.
#include "app/scriptedprompter.h"
#include "app/workspace.h"
#include "content/importfile.h"
#include "library/librarymodel.h"
#include "library/soundtwins.h"
#include "content/mediafixture.h"
#include "content/prcdfixture.h"

#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

class TestSoundTwins : public QObject
{
    Q_OBJECT

private slots:
    void twinsMarked();
};

// Four audio files are made: kick.wav and kick.flac from the same tone, tweaked.wav differing in
// one byte, and a copy that joins the library only later. A data file entry is then built from the
// first file's converted samples. The marks are checked through tooltips and icons, and then again
// after a rename and after a later addition.
void TestSoundTwins::twinsMarked()
{
    QTemporaryDir dir;
    const QString a = dir.filePath("kick.wav");
    const QString b = dir.filePath("kick.flac");
    const QString tweaked = dir.filePath("tweaked.wav");
    const QString third = dir.filePath("kick-again.wav");
    QVERIFY(makeTone(a, 0.25, 48000, 1, 440));
    QVERIFY(makeTone(b, 0.25, 48000, 1, 440));
    QByteArray bytes = readAll(a);
    // Tweaked must differ by the smallest possible change, so its empty tooltip below shows that
    // only exact sample equality earns a mark.
    bytes[bytes.size() - 2] = char(bytes.at(bytes.size() - 2) ^ 1);   // one sample one step off
    QVERIFY(writeAll(tweaked, bytes));
    // The copy stays out of the library until the first checks are done, so it can test a twin
    // that is found after conversion.
    QVERIFY(QFile::copy(a, third));
    // A data file whose second entry holds the same samples.
    FixtureFile f;
    // The 64 bytes of 'x' match nothing, so "Other" must stay unmarked. "Stored" holds the first
    // file's samples as ffmpeg converts them, which lets it match entries that came from the
    // conversion cache.
    f.sounds = {{"Other", QByteArray(64, 'x')}, {"Stored", ffmpegRaw(a, dir.filePath("raw.pcm"))}};
    const QString data = dir.filePath("stored.prcd");
    QVERIFY(writeAll(data, buildPrcd(f)));

    Workspace ws(QStringLiteral("padsmith-test"));
    LibraryModel model(ws, false);
    // Without a twin finder on the model, no marks would be produced and every tooltip check below
    // would fail.
    QVERIFY(model.twinFinder());
    ScriptedPrompter prompter;
    ws.addEntries(false, {"Drums", {{"Kick", a}, {"Kick Copy", b}, {"Tweaked", tweaked}}}, AddEntries::AsNewGroup);
    const auto record = content::readDataFileForImport(data, QString(), ws.padTable(), &prompter);
    QVERIFY(record);
    ws.addDataFileSource(false, *record);
    // This waits up to 60 s for conversion to finish, so the cache holds the samples before any
    // comparison. The marks may still arrive later, which is why the first check uses
    // QTRY_COMPARE.
    QVERIFY(ws.preconversion()->waitIdle(60000));

    // This does a linear search by display text over every group and entry. When no name matches
    // it returns an invalid index, whose tooltip reads as an empty string.
    const auto entry = [&](const QString &name) {
        for (int g = 0; g < model.rowCount(); ++g) {
            for (int e = 0; e < model.rowCount(model.groupIndex(g)); ++e) {
                if (model.entryIndex(g, e).data().toString() == name)
                    return model.entryIndex(g, e);
            }
        }
        return QModelIndex();
    };
    const auto tip = [&](const QString &name) { return entry(name).data(Qt::ToolTipRole).toString(); };
    const auto icon = [&](const QString &name) {
        return qvariant_cast<QIcon>(entry(name).data(Qt::DecorationRole)).pixmap(16, 16).toImage();
    };
    // Each tooltip lists the other twins one per line. As the expected strings show, the library's
    // entries come before the data file's entry.
    QTRY_COMPARE(tip("Kick"), QString("Same sound as \"Kick Copy\"\nSame sound as \"Stored\""));
    QCOMPARE(tip("Kick Copy"), QString("Same sound as \"Kick\"\nSame sound as \"Stored\""));
    QCOMPARE(tip("Stored"), QString("Same sound as \"Kick\"\nSame sound as \"Kick Copy\""));
    QCOMPARE(tip("Tweaked"), QString());
    QCOMPARE(tip("Other"), QString());
    QVERIFY(!icon("Kick").isNull());
    // Twins share one icon, and an unmarked entry's icon differs from it. The icons are compared
    // as rendered 16x16 images.
    QVERIFY(icon("Kick") == icon("Kick Copy"));
    QVERIFY(icon("Kick") != icon("Tweaked"));
    {
        // A picture of the marks for the eye (not compared).
        QTreeView view;
        view.setModel(&model);
        view.expandAll();
        view.resize(420, 200);
        view.header()->resizeSection(0, 160);
        view.grab().save(QStringLiteral(PADSMITH_BINARY_DIR "/library_twin_marks.png"));
    }

    // A rename shows at once; a new twin is found once it is converted.
    const QModelIndex copy = entry("Kick Copy");
    // The rename alone must update Kick's tooltip, with no conversion wait in between.
    QCOMPARE(ws.renameLibraryEntry(false, LibraryModel::groupOf(copy), copy.row(), "Kick Two"),
             libraryname::EntryNameProblem::None);
    QCOMPARE(tip("Kick"), QString("Same sound as \"Kick Two\"\nSame sound as \"Stored\""));
    // The group's key is read so that Kick Three joins the same group through IntoNamedGroup.
    const QString drums = model.groupIndex(LibraryModel::groupOf(copy)).data(LibraryModel::kKeyRole).toString();
    ws.addEntries(false, {drums, {{"Kick Three", third}}}, AddEntries::IntoNamedGroup);
    QVERIFY(ws.preconversion()->waitIdle(60000));
    // Kick Three can only be marked once its conversion is done, so the comparison retries until
    // then.
    QTRY_COMPARE(tip("Kick"),
                 QString("Same sound as \"Kick Two\"\nSame sound as \"Kick Three\"\nSame sound as \"Stored\""));
}

QTEST_MAIN(TestSoundTwins)
#include "tst_soundtwins.moc"
