// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef STARTUP_H
#define STARTUP_H

// Choices made at start-up: the command line, which translations main()
// loads and which font family the interface uses.

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace startup {

// ":/new/prefix1/cn.qm" for Chinese, ":/new/prefix1/en.qm" for every other language.
QString translationResource(QLocale::Language language);

// "Microsoft YaHei" for Chinese, "Tahoma" for every other language.
QString interfaceFontFamily(QLocale::Language language);

// Loads the program's translation for the first language of the locale's
// list that has one (Chinese or English; none leaves the English source
// texts), and Qt's own translation of standard buttons and dialogs from
// QLibraryInfo::TranslationsPath. Returns whether each one loaded.
struct LoadedTranslations {
    bool program = false;
    bool qt = false;
};
LoadedTranslations loadTranslations(QTranslator &program, QTranslator &qt, const QLocale &locale);

// The window's command line.
struct CommandLine {
    bool help = false;
    bool version = false;
    QString dataDirectory;   // --data-dir DIR
    QStringList files;       // data files to import, absolute
    QString error;           // not empty: bad usage, said in one line
};

// Parses the arguments (the program name first). Qt's own options such as
// -platform must already have been taken out (QApplication does that),
// except when only --help and --version are looked for.
CommandLine parseCommandLine(const QStringList &arguments);

// The text of --help (an application object must exist) and the line of --version.
QString helpText();
QString versionText();

} // namespace startup

#endif // STARTUP_H
