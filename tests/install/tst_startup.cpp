// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up without a window: the command line, the translations chosen from
// the locale, the data directory with its one-time adoption of list files,
// the last-used folders of the dialogs, and the MIME type of data files.

#include "app/datalocation.h"
#include "app/dialogfolders.h"
#include "app/startup.h"
#include "app/version.h"
#include "common/testsupport.h"

#include <QDir>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using testsupport::readAll;
using testsupport::writeAll;

// Tests of start-up that need no window. The shared scratch directory lives for the whole run and
// holds the compiled MIME database and the overridden data directories. cleanup runs after every
// test function, so a change to the data directory or its environment variable never reaches the
// next test.
class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void commandLine_data();
    void commandLine();
    void helpAndVersionTexts();
    void translationsFollowLocale_data();
    void translationsFollowLocale();
    void dataDirectoryPrecedence();
    void adoptsListsOnce_data();
    void adoptsListsOnce();
    void dialogFolders();
    void dataFilesRecognised_data();
    void dataFilesRecognised();

private:
    // Holds the MIME database and the data directories made by dataDirectoryPrecedence until the
    // process ends.
    QTemporaryDir scratch;
    // The data directory in effect before any test ran, restored by cleanup.
    QString testDataDir;
    QString mimeDir;
};

void TstStartup::initTestCase()
{
    QVERIFY(scratch.isValid());
    // Read before any test overrides it, so cleanup can put back the directory the run started
    // with.
    testDataDir = datalocation::dataDirectory();

    // The MIME package compiled into a directory of its own, which QMimeDatabase
    // reads beside the system's (before its first use in this process).
    mimeDir = scratch.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(mimeDir + QStringLiteral("/mime/packages")));
    QVERIFY(QFile::copy(QStringLiteral(PADSMITH_MIME_XML),
                        mimeDir + QStringLiteral("/mime/packages/padsmith.xml")));
    QProcess update;
    update.start(QStringLiteral("update-mime-database"), {mimeDir + QStringLiteral("/mime")});
    QVERIFY2(update.waitForFinished(60000) && update.exitCode() == 0,
             update.readAllStandardError().constData());
    QVERIFY(QFile::exists(mimeDir + QStringLiteral("/mime/mime.cache")));
    // The scratch directory comes first and the usual system directories follow, so the type is
    // added while the system's own types stay visible.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(mimeDir) + ":/usr/local/share:/usr/share");
}

void TstStartup::cleanup()
{
    // Both the environment variable and the set directory are reset, because
    // dataDirectoryPrecedence changes both and the variable alone would still override later
    // tests.
    qunsetenv(datalocation::environmentVariable());
    datalocation::setDataDirectory(testDataDir);
}

void TstStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("error");

    // A relative file argument is expected to come back made absolute against the current
    // directory, while an absolute one is kept as given: "kits.prcd" becomes cwd + "/kits.prcd".
    const QString cwd = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{} << false << false << QString() << QStringList{} << false;
    QTest::newRow("--help") << QStringList{"--help"} << true << false << QString() << QStringList{} << false;
    QTest::newRow("-h") << QStringList{"-h"} << true << false << QString() << QStringList{} << false;
    QTest::newRow("--version") << QStringList{"--version"} << false << true << QString() << QStringList{} << false;
    QTest::newRow("data dir and files")
        << QStringList{"--data-dir", "/tmp/portable", "kits.prcd", "/abs/other.prcd"} << false << false
        << QString("/tmp/portable") << QStringList{cwd + "/kits.prcd", "/abs/other.prcd"} << false;
    QTest::newRow("--data-dir=DIR") << QStringList{"--data-dir=/x y/z"} << false << false
                                    << QString("/x y/z") << QStringList{} << false;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << false << false << QString()
                                    << QStringList{} << true;
    // A bare --data-dir with nothing after it and --data-dir= with an empty value are both errors,
    // not an empty directory.
    QTest::newRow("data dir missing its value") << QStringList{"--data-dir"} << false << false
                                                << QString() << QStringList{} << true;
    QTest::newRow("empty data dir") << QStringList{"--data-dir="} << false << false << QString()
                                    << QStringList{} << true;
    // Before QApplication has taken out Qt's own options, --version still counts.
    QTest::newRow("Qt option before the application")
        << QStringList{"-platform", "offscreen", "--version"} << false << true << QString()
        << QStringList{} << true;
}

void TstStartup::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(QString, dataDir);
    QFETCH(QStringList, files);
    QFETCH(bool, error);
    // The program name is put in front as the first argument, the way a real command line has it.
    const startup::CommandLine line = startup::parseCommandLine(QStringList{"padsmith"} + args);
    QCOMPARE(line.help, help);
    QCOMPARE(line.version, version);
    QCOMPARE(!line.error.isEmpty(), error);
    // On error rows the directory and file list are not compared, so those rows only pin the help,
    // version and error results.
    if (!error) {
        QCOMPARE(line.dataDirectory, dataDir);
        QCOMPARE(line.files, files);
    }
}

void TstStartup::helpAndVersionTexts()
{
    const QString help = startup::helpText();
    QVERIFY2(help.startsWith(QLatin1String("Usage: padsmith [options] [FILE.prcd...]\n")), qPrintable(help));
    for (const char *option : {"-h, --help", "--version", "--data-dir <DIR>", "PADSMITH_DATA_DIR"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    QCOMPARE(startup::versionText(), QStringLiteral("padsmith " PADSMITH_VERSION "\n"));
    // Pins the version itself, so this line changes together with PADSMITH_VERSION.
    QCOMPARE(QStringLiteral(PADSMITH_VERSION), QStringLiteral("0.30"));
}

void TstStartup::translationsFollowLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("program");
    QTest::addColumn<QString>("exportText"); // "Export" in the program's translation
    QTest::addColumn<QString>("yes");      // Qt's standard button

    // An empty expected string means that translation is not compared: zh_TW checks only the
    // program's text, and en_GB only that the program's translation loaded.
    QTest::newRow("zh_CN") << "zh_CN" << true << QString::fromUtf8("生成") << QString::fromUtf8("是(&Y)");
    QTest::newRow("zh_TW") << "zh_TW" << true << QString::fromUtf8("生成") << QString();
    QTest::newRow("en_GB") << "en_GB" << true << QString() << QString();
    // German has no program translation (program is false), yet Qt's own buttons are still
    // expected in German.
    QTest::newRow("de_DE: English source texts, German buttons") << "de_DE" << false << QString() << QString("&Ja");
}

void TstStartup::translationsFollowLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, program);
    QFETCH(QString, exportText);
    QFETCH(QString, yes);
    QTranslator own, qt;
    const startup::LoadedTranslations loaded = startup::loadTranslations(own, qt, QLocale(locale));
    QCOMPARE(loaded.program, program);
    if (!exportText.isEmpty())
        QCOMPARE(own.translate("MainWindow", "Export"), exportText);
    if (!yes.isEmpty()) {
        QVERIFY2(loaded.qt, "Qt's translations are missing (qttranslations5-l10n)");
        QCOMPARE(qt.translate("QPlatformTheme", "&Yes"), yes);
    }
}

void TstStartup::dataDirectoryPrecedence()
{
    // XDG: the program's directory under the data home (test mode here).
    datalocation::setDataDirectory(QString());
    // An empty directory removes the override, so the location falls back to the XDG data home.
    QVERIFY(!datalocation::isOverridden());
    const QString xdg = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + QStringLiteral("/padsmith");
    const bool existed = QFileInfo::exists(xdg);
    QCOMPARE(datalocation::dataDirectory(), xdg);
    QVERIFY(QFileInfo(xdg).isDir());
    if (!existed)
        QDir().rmdir(xdg);   // Qt's test-mode area, left as found

    // The environment variable, then --data-dir, each created when needed.
    const QString fromEnv = scratch.filePath(QStringLiteral("env/data"));
    qputenv(datalocation::environmentVariable(), QFile::encodeName(fromEnv));
    QVERIFY(datalocation::isOverridden());
    QCOMPARE(datalocation::filePath(QStringLiteral("soundlist.xml")), fromEnv + QStringLiteral("/soundlist.xml"));
    QVERIFY(QFileInfo(fromEnv).isDir());
    const QString fromOption = scratch.filePath(QStringLiteral("option"));
    // The environment variable is still set here, so this shows that the option wins over the
    // variable.
    datalocation::setDataDirectory(fromOption);
    QCOMPARE(datalocation::dataDirectory(), fromOption);

    // Settings go with an overridden data directory.
    datalocation::settings()->setValue(QStringLiteral("probe"), 1);
    QVERIFY(QFile::exists(fromOption + QStringLiteral("/padsmith.conf")));
}

void TstStartup::adoptsListsOnce_data()
{
    QTest::addColumn<QStringList>("inStart");
    QTest::addColumn<QStringList>("inData");
    QTest::addColumn<QStringList>("adopted");
    const QStringList both{"soundlist.xml", "midilist.xml"};
    // A list is adopted only if it is in the start directory and the data directory holds none of
    // the lists; one list already there blocks both.
    QTest::newRow("both lists") << both << QStringList{} << both;
    QTest::newRow("only the sound list") << QStringList{"soundlist.xml"} << QStringList{}
                                         << QStringList{"soundlist.xml"};
    QTest::newRow("nothing to adopt") << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("data directory already in use") << both << QStringList{"midilist.xml"}
                                                   << QStringList{};
}

void TstStartup::adoptsListsOnce()
{
    QFETCH(QStringList, inStart);
    QFETCH(QStringList, inData);
    QFETCH(QStringList, adopted);
    QTemporaryDir start, data;
    // Each file's content names where it was written, so the reads below show which copy ended up
    // in the data directory.
    datalocation::setDataDirectory(data.path());
    for (const QString &name : inStart)
        QVERIFY(writeAll(start.filePath(name), "start " + name.toUtf8()));
    for (const QString &name : inData)
        QVERIFY(writeAll(data.filePath(name), "data " + name.toUtf8()));

    QCOMPARE(datalocation::adoptListsFrom(start.path()), adopted);
    for (const QString &name : adopted)
        QCOMPARE(readAll(data.filePath(name)), "start " + name.toUtf8());
    for (const QString &name : inData)
        QCOMPARE(readAll(data.filePath(name)), "data " + name.toUtf8());
    // Copied, not moved; and only once.
    for (const QString &name : inStart)
        QCOMPARE(readAll(start.filePath(name)), "start " + name.toUtf8());
    // With nothing in the start directory the first call already returned nothing, so the repeat
    // is checked only when something could have been adopted.
    if (!inStart.isEmpty())
        QCOMPARE(datalocation::adoptListsFrom(start.path()), QStringList());
    // The start directory itself as the data directory: nothing to do.
    datalocation::setDataDirectory(start.path());
    QCOMPARE(datalocation::adoptListsFrom(start.path()), QStringList());
}

void TstStartup::dialogFolders()
{
    QTemporaryDir data, a, b;
    datalocation::setDataDirectory(data.path());
    using namespace dialogfolders;
    // Nothing is remembered yet, so the fallback comes back unchanged.
    QCOMPARE(lastFolder(kImport, QStringLiteral("/fallback")), QStringLiteral("/fallback"));

    // Remembering a file keeps its folder: lastFolder later returns a.path(), not the file.
    remember(kImport, a.filePath(QStringLiteral("kits.prcd")));
    // With true the given path is taken as the folder itself, so b.path() comes back as it is.
    remember(kExport, b.path(), true);
    remember(kExport, QString());   // a cancelled dialog changes nothing
    QCOMPARE(lastFolder(kImport, QString()), a.path());
    QCOMPARE(lastFolder(kExport, QString()), b.path());
    // The output folder was never remembered, so its fallback is returned.
    QCOMPARE(lastFolder(kOutput, QStringLiteral("/docs")), QStringLiteral("/docs"));
    // startFile joins the remembered import folder with the proposed name; the fallback is not
    // used because a folder is known.
    QCOMPARE(startFile(kImport, QStringLiteral("/docs"), QStringLiteral("pad-content")),
             a.filePath(QStringLiteral("pad-content")));

    // Kept in the settings of the data directory, and a folder that is gone
    // gives way to the fallback.
    QSettings kept(data.filePath(QStringLiteral("padsmith.conf")), QSettings::IniFormat);
    // The folder is stored under folders/import in the INI settings file of the data directory.
    QCOMPARE(kept.value(QStringLiteral("folders/import")).toString(), a.path());
    const QString gone = b.path();
    // Deleting the remembered export folder makes lastFolder fall back, even though a value is
    // still stored.
    b.remove();
    QCOMPARE(lastFolder(kExport, QStringLiteral("/docs")), QStringLiteral("/docs"));
    Q_UNUSED(gone);
}

void TstStartup::dataFilesRecognised_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("magic");
    QTest::addColumn<int>("mode");
    // Content alone must find the type when the name has no extension, and with MatchDefault the
    // content also wins over a foreign .bin extension.
    QTest::newRow("by magic, no extension") << "content" << true << int(QMimeDatabase::MatchContent);
    QTest::newRow("by magic, other extension") << "content.bin" << true << int(QMimeDatabase::MatchDefault);
    // Without the magic bytes, the name alone must find the type in extension mode.
    QTest::newRow("by name") << "kits.prcd" << false << int(QMimeDatabase::MatchExtension);
    QTest::newRow("by name and magic") << "kits.prcd" << true << int(QMimeDatabase::MatchDefault);
}

void TstStartup::dataFilesRecognised()
{
    QFETCH(QString, name);
    QFETCH(bool, magic);
    QFETCH(int, mode);
    QTemporaryDir dir;
    // Only the first four bytes differ between the rows, so the rows tell recognition by content
    // from recognition by name.
    const QByteArray head = magic ? QByteArray("\xF1\x0C\x90\x15", 4) : QByteArray("\x00\x01\x02\x03", 4);
    QVERIFY(writeAll(dir.filePath(name), head + testsupport::pattern(200, 7, 13)));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(dir.filePath(name),
                                                           QMimeDatabase::MatchMode(mode));
    // Every row must resolve to the data-file type that the compiled package defines.
    QCOMPARE(type.name(), QStringLiteral("application/x-padsmith-prcd"));
    // A non-empty comment shows that the package's description was loaded with the type.
    QCOMPARE(type.comment().isEmpty(), false);
}

// Runs the tests with a core application and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
