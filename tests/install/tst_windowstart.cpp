// SPDX-License-Identifier: GPL-3.0-or-later
// The window's part in start-up: every file dialog starts in the folder it was
// last used in, a data file given on the command line is imported with its
// preset and user kits whatever the boxes say, the reserved output name
// follows the output folder, the geometry is kept between runs and adopted
// lists are announced in one line.

#include "app/dialogfolders.h"
#include "app/windowstate.h"
#include "content/importfile.h"
#include "library/librarywindowfixture.h"
#include "prcdfixture.h"

#include <QCheckBox>
#include <QStandardPaths>
#include <QtTest>

class TstWindowStart : public QObject
{
    Q_OBJECT

private slots:
    void dialogsStartInTheirLastFolder_data();
    void dialogsStartInTheirLastFolder();
    void commandLineImportTakesBothKinds();
    void reservedOutputNameFollowsOutputFolder();
    void geometryKeptBetweenRuns();
    void geometryTooLargeForTheScreenIsNotUsed();
    void adoptionToldInOneLine();
};

namespace {

enum Dialog { KitImport, Output, ExportSound, AddSound, AddMidi };

// Opens the dialog once, answering with a file or folder inside folder.
void openDialog(LibraryWindowFixture &f, Dialog dialog, const QString &folder)
{
    MainWindow &w = *f.w;
    switch (dialog) {
    case KitImport:
        f.sp.fileListAnswers.enqueue({folder + QStringLiteral("/kits.prcd")});
        w.kitList()->on_btKitImport_clicked();
        break;
    case Output:
        f.sp.fileAnswers.enqueue(folder + QStringLiteral("/pad-content.prcd"));
        // The fixture's library names files that are not there: the check
        // before Export would refuse before the dialog this test is about.
        w.generation()->setSetCheck(nullptr);
        w.generation()->on_btKitCreate_clicked();
        break;
    case ExportSound:
        f.sp.fileAnswers.enqueue(folder);
        w.library()->panel(false)->exportSelection();
        break;
    case AddSound:
    case AddMidi: {
        const bool midi = dialog == AddMidi;
        f.tree(midi)->setCurrentIndex(f.group(midi, QStringLiteral("Mine")));
        f.sp.fileListAnswers.enqueue({folder + (midi ? QStringLiteral("/a.mid") : QStringLiteral("/a.wav"))});
        midi ? w.library()->panel(true)->on_btMidiImport_clicked() : w.library()->panel(false)->on_btSoundImport_clicked();
        break;
    }
    }
}

// The user's Music folder where it exists, else home.
QString music()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

void TstWindowStart::dialogsStartInTheirLastFolder_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("kind");       // the prompter's record of the dialog
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstStart"); // before any use
    QTest::addColumn<QString>("fileName");   // a save dialog proposes a name in the folder

    QTest::newRow("kit import") << int(KitImport) << "getOpenFileNames" << "Select file to import"
                                << QDir::homePath() << QString();
    QTest::newRow("generation output") << int(Output) << "getSaveFileName" << "Output"
                                       << documents() + "/pad-content" << "/pad-content";
    QTest::newRow("export") << int(ExportSound) << "getExistingDirectory" << "Output" << documents()
                            << QString();
    QTest::newRow("add sound") << int(AddSound) << "getOpenFileNames" << "Select file to add" << music()
                               << QString();
    QTest::newRow("add MIDI") << int(AddMidi) << "getOpenFileNames" << "Select file to add" << music()
                              << QString();
}

void TstWindowStart::dialogsStartInTheirLastFolder()
{
    QFETCH(int, dialog);
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, firstStart);
    QFETCH(QString, fileName);
    LibraryWindowFixture f;
    f.start();
    f.addGroup(false, QStringLiteral("Mine"), {f.path(QStringLiteral("kick.wav"))});
    f.addGroup(true, QStringLiteral("Mine"), {f.path(QStringLiteral("beat.mid"))});
    QTemporaryDir first, second;

    openDialog(f, Dialog(dialog), first.path());
    openDialog(f, Dialog(dialog), second.path());
    // Another dialog's folder stays its own.
    openDialog(f, dialog == KitImport ? ExportSound : KitImport, QDir::rootPath());
    openDialog(f, Dialog(dialog), second.path());

    QStringList starts;
    for (const ScriptedPrompter::Record &r : f.sp.records) {
        if (r.kind == kind && r.title == title)
            starts << r.text;
    }
    QCOMPARE(starts, QStringList({firstStart, first.path() + fileName, second.path() + fileName}));
    f.stop();
}

void TstWindowStart::commandLineImportTakesBothKinds()
{
    LibraryWindowFixture f;
    f.start();
    FixtureFile file;
    FixtureKit preset, user;
    preset.name = "Factory";
    user.name = "Mine";
    file.presetKits = {preset};
    file.userKits = {user};
    const QString path = f.path(QStringLiteral("given.prcd"));
    QVERIFY(writeAll(path, buildPrcd(file)));
    // The boxes are the Import button's; the command line takes both kinds.
    f.ui()->checkBox_PersetKit->setChecked(false);
    f.ui()->checkBox_UserKit->setChecked(false);

    QVERIFY(f.w->kitList()->importKitFile(path, true, true));
    QCOMPARE(f.w->workspace()->presetKits().size(), 1);
    QCOMPARE(f.w->workspace()->presetKits().first().name, QStringLiteral("Factory"));
    QVERIFY(!f.w->workspace()->userKits().isEmpty());
    QCOMPARE(f.w->workspace()->userKits().last().name, QStringLiteral("Mine"));
    QCOMPARE(f.w->workspace()->presetKitFile(), path);
    QVERIFY(f.sp.messages().isEmpty());

    // A file that is no data file is refused with the import's message.
    QVERIFY(writeAll(f.path(QStringLiteral("bad.prcd")), "not a data file"));
    QVERIFY(!f.w->kitList()->importKitFile(f.path(QStringLiteral("bad.prcd")), true, true));
    QCOMPARE(f.sp.lastMessage().text, f.path(QStringLiteral("bad.prcd")) + QStringLiteral(":Invalid data file!"));
    f.stop();
}

void TstWindowStart::reservedOutputNameFollowsOutputFolder()
{
    LibraryWindowFixture f;
    f.start();
    QCOMPARE(content::reservedOutputPath(), QDir::toNativeSeparators(documents() + "/output/pad-content.prcd"));
    QTemporaryDir out;
    dialogfolders::remember(dialogfolders::kOutput, out.filePath(QStringLiteral("x.prcd")));
    const QString reserved = out.filePath(QStringLiteral("output/pad-content.prcd"));
    QCOMPARE(content::reservedOutputPath(), QDir::toNativeSeparators(reserved));
    QVERIFY(!f.w->kitList()->importKitFile(reserved, true, true));
    QCOMPARE(f.sp.lastMessage().title, QStringLiteral("Warning"));
    QVERIFY(f.sp.lastMessage().text.startsWith(QLatin1String("Name of the import file and output file")));
    f.stop();
}

void TstWindowStart::geometryKeptBetweenRuns()
{
    LibraryWindowFixture f;
    f.start();
    f.w->setGeometry(40, 50, 1111, 777);
    windowstate::save(*f.w);
    const QSize size = f.w->size();
    f.stop();

    // On a screen it fits.
    const QList<QRect> fullHd{QRect(0, 0, 1920, 1080)};
    f.start();
    QVERIFY(f.w->size() != size);
    windowstate::restore(*f.w, fullHd);
    QCOMPARE(f.w->size(), size);
    f.stop();
}

// A geometry no screen can show (a window once stretched to 32767 pixels by
// a huge kit name) is not restored; the window keeps its own size.
void TstWindowStart::geometryTooLargeForTheScreenIsNotUsed()
{
    LibraryWindowFixture f;
    f.start();
    f.w->setGeometry(0, 0, 32767, 700);
    QCOMPARE(f.w->width(), 32767);
    windowstate::save(*f.w);
    f.stop();

    f.start();
    const QSize own = f.w->size();
    windowstate::restore(*f.w, {QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)});
    QCOMPARE(f.w->size(), own);
    QVERIFY(!f.w->isMaximized());
    // The same with the platform's own screens.
    windowstate::restore(*f.w);
    QCOMPARE(f.w->size(), own);
    f.stop();

    QVERIFY(windowstate::fitsAScreen(QSize(1920, 1080), {QRect(0, 0, 800, 600), QRect(800, 0, 1920, 1080)}));
    QVERIFY(!windowstate::fitsAScreen(QSize(1921, 600), {QRect(0, 0, 1920, 1080)}));
    QVERIFY(!windowstate::fitsAScreen(QSize(100, 100), {}));
}

void TstWindowStart::adoptionToldInOneLine()
{
    LibraryWindowFixture f;
    f.start();
    windowstate::tellAdopted(*f.w, {}, QStringLiteral("/home/me"));
    QVERIFY(f.sp.records.isEmpty());
    windowstate::tellAdopted(*f.w, {QStringLiteral("soundlist.xml"), QStringLiteral("midilist.xml")},
                             QStringLiteral("/home/me"));
    QCOMPARE(f.sp.records.size(), 1);
    const ScriptedPrompter::Record r = f.sp.records.first();
    QCOMPARE(r.kind, QStringLiteral("information"));
    QCOMPARE(r.title, QStringLiteral("Information"));
    QCOMPARE(r.text, QStringLiteral("Your library lists (soundlist.xml, midilist.xml) were copied from "
                                    "/home/me to %1.").arg(f.dir.path()));
    f.stop();
}

QTEST_MAIN(TstWindowStart)
#include "tst_windowstart.moc"
