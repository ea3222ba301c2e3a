// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/datalocation.h"
#include "app/version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace startup {

// Any language other than Chinese, AnyLanguage included, gets the English resource.
QString translationResource(QLocale::Language language)
{
    return language == QLocale::Chinese ? QStringLiteral(":/new/prefix1/cn.qm")
                                        : QStringLiteral(":/new/prefix1/en.qm");
}

QString interfaceFontFamily(QLocale::Language language)
{
    return language == QLocale::Chinese ? QStringLiteral("Microsoft YaHei")
                                        : QStringLiteral("Tahoma");
}

LoadedTranslations loadTranslations(QTranslator &program, QTranslator &qt, const QLocale &locale)
{
    LoadedTranslations loaded;
    // The resource holds the compiled files also as padsmith_zh.qm and
    // padsmith_en.qm, the names QTranslator tries for a locale list.
    loaded.program = program.load(locale, QStringLiteral("padsmith"), QStringLiteral("_"),
                                  QStringLiteral(":/new/prefix1"));
    // Qt's translations come from the library's installed translations path, not from the
    // resources.
    loaded.qt = qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    return loaded;
}

namespace {

// Bundles the parser with its options, so parseCommandLine and helpText build the same option set.
// Each call constructs a fresh one.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{QStringLiteral("version"),
                               QStringLiteral("Show the version and exit.")};
    // The description names the environment variable, which comes from datalocation and is filled
    // in through arg().
    QCommandLineOption dataDir{
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the library lists, the workspace and the settings in DIR "
                       "instead of ~/.local/share/padsmith (also set by the environment "
                       "variable %1).")
            .arg(QLatin1String(datalocation::environmentVariable())),
        QStringLiteral("DIR")};

    Parser()
    {
        parser.setApplicationDescription(
            QStringLiteral("Padsmith edits the content of an electronic percussion pad: kits, "
                           "a sound and a MIDI library, and the pad's data file (.prcd)."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(dataDir);
        parser.addPositionalArgument(
            QStringLiteral("FILE.prcd"),
            QStringLiteral("Data files to import at start, with their preset and user kits."),
            QStringLiteral("[FILE.prcd...]"));
    }
};

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    Parser p;
    CommandLine line;
    // parse() rather than process(): errors are handed back to the caller instead of being printed
    // with an exit.
    const bool ok = p.parser.parse(arguments);
    // help and version are read even when parsing fails, so a caller can still honour --help given
    // together with an unknown option.
    line.help = p.parser.isSet(p.help);
    line.version = p.parser.isSet(p.version);
    // On a parse error, dataDirectory and files stay empty.
    if (!ok) {
        line.error = p.parser.errorText();
        return line;
    }
    line.dataDirectory = p.parser.value(p.dataDir);
    // "--data-dir=" with an empty value is reported as an error, but the files are still filled
    // in.
    if (p.parser.isSet(p.dataDir) && line.dataDirectory.isEmpty())
        line.error = QStringLiteral("--data-dir needs a directory");
    for (const QString &file : p.parser.positionalArguments())
        line.files << QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    return line;
}

QString helpText()
{
    Parser p;
    // The usage line names the program, also before an application exists.
    QString text = p.parser.helpText();
    // The usage line is the first line of Qt's help, and 7 is the length of "Usage: ".
    const int end = text.indexOf(QLatin1Char('\n'));
    const int options = text.indexOf(QLatin1String(" ["), 0);
    // "Usage: ./build/padsmith [options] [FILE.prcd...]" becomes "Usage: padsmith [options] ...".
    // A first line of any other shape is left unchanged.
    if (text.startsWith(QLatin1String("Usage: ")) && options > 0 && options < end)
        text.replace(7, options - 7, QStringLiteral("padsmith"));
    return text;
}

QString versionText()
{
    // The version is pasted in at compile time, so PADSMITH_VERSION must expand to a string
    // literal.
    return QStringLiteral("padsmith " PADSMITH_VERSION "\n");
}

} // namespace startup
