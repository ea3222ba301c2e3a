// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/datalocation.h"
#include "app/filehandoff.h"
#include "app/instancelock.h"
#include "app/mainwindow.h"
#include "kits/kitlistpanel.h"
#include "app/workspace.h"
#include "app/qtprompter.h"
#include "app/startup.h"
#include "app/windowstate.h"
#include "app/tempfiles.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {
QStringList rawArguments(int argc, char *argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

// Qt's own options (QApplication takes them out of the arguments later),
// with the values of those that take one.
const QStringList &qtOptionsWithValue()
{
    static const QStringList names{
        QStringLiteral("platform"),    QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("session"),
        QStringLiteral("display"),     QStringLiteral("geometry"),
        QStringLiteral("title"),       QStringLiteral("icon"),
        QStringLiteral("name"),        QStringLiteral("style"),
        QStringLiteral("stylesheet")};
    return names;
}

QString qtOptionName(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return {};
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

// The arguments without Qt's options, for a look at the command line before
// the application (which needs a display) exists.
QStringList withoutQtOptions(const QStringList &arguments, bool *platformGiven)
{
    static const QStringList flags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"), QStringLiteral("dograb"),
                                   QStringLiteral("sync"), QStringLiteral("testability"),
                                   QStringLiteral("qmljsdebugger")};
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            rest += arguments.mid(i);
            break;
        }
        const QString name = i > 0 ? qtOptionName(argument) : QString();
        if (qtOptionsWithValue().contains(name)) {
            if (name == QLatin1String("platform"))
                *platformGiven = true;
            if (!argument.contains(QLatin1Char('=')))
                ++i;
            continue;
        }
        if (flags.contains(name))
            continue;
        rest << argument;
    }
    return rest;
}
} // namespace

int main(int argc, char *argv[])
{
    // --help, --version and bad usage are answered before anything needs a
    // display: a mistyped option is told as such, not as a missing display.
    bool platformGiven = false;
    const startup::CommandLine early =
        startup::parseCommandLine(withoutQtOptions(rawArguments(argc, argv), &platformGiven));
    if (early.help || early.version) {
        const QCoreApplication withoutDisplay(argc, argv);
        std::fputs(qPrintable(early.help ? startup::helpText() : startup::versionText()), stdout);
        return 0;
    }
    if (!early.error.isEmpty()) {
        std::fprintf(stderr, "padsmith: %s (see 'padsmith --help')\n", qPrintable(early.error));
        return 2;
    }

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display the platform plugin would abort with a long report
    // (unless -platform names one that needs none).
    if (!platformGiven && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "padsmith: no graphical display (DISPLAY is not set); "
                             "start Padsmith from a desktop session.\n");
        return 1;
    }
#endif

    // High-DPI scaling is set up before the application object exists. The
    // screen's factor is used as it is (1.25, 1.5): rounded up to 2, a 150 %
    // desktop would get a window too big for its screen.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("padsmith"));
    QApplication::setDesktopFileName(QStringLiteral("padsmith"));
    // The icon theme's, as the desktop shows it; the built-in one without it.
    QIcon builtInIcon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        builtInIcon.addFile(QStringLiteral(":/icons/padsmith-%1.png").arg(size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("padsmith"), builtInIcon));
    tempfiles::startUp();

    // Qt's own options (-platform, -style ...) are gone from arguments() now.
    const startup::CommandLine line = startup::parseCommandLine(QApplication::arguments());
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "padsmith: %s (see 'padsmith --help')\n", qPrintable(line.error));
        return 2;
    }
    if (!line.dataDirectory.isEmpty())
        datalocation::setDataDirectory(line.dataDirectory);
    const QStringList adopted = datalocation::adoptListsFrom(QDir::currentPath());

    // The translators live for the whole run. Without a translation for the
    // user's languages the interface stays in its English source texts.
    QTranslator translator;
    QTranslator qtTranslator;
    startup::loadTranslations(translator, qtTranslator, QLocale());
    app.installTranslator(&qtTranslator);
    app.installTranslator(&translator);

    // A start with data files while a window is open on the same folder
    // hands them to that window; a second start without files is told that
    // one is open, and ends.
    if (!line.files.isEmpty() && FileHandoff::send(datalocation::dataDirectory(), line.files)) {
        std::fprintf(stderr, "padsmith: the files were handed to the Padsmith window that is open.\n");
        return 0;
    }
    InstanceLock instanceLock(datalocation::dataDirectory());
    QtPrompter startPrompter(nullptr);
    const InstanceLock::Claim claim = instanceLock.claim(&startPrompter);
    if (claim == InstanceLock::Claim::Refused)
        return 1;
    datalocation::setReadOnly(claim == InstanceLock::Claim::ReadOnly);
    if (claim == InstanceLock::Claim::Locked)
        tempfiles::removeNotedPartials(datalocation::dataDirectory());

    // The editor's state; the window shows and edits it.
    Workspace workspace;
    MainWindow w(&workspace);
    windowstate::fitFirstScreen(w);
    windowstate::restore(w);
    w.show();
    QTimer::singleShot(0, &w, [&w, adopted, line] {
        windowstate::tellAdopted(w, adopted, QDir::currentPath());
        for (const QString &file : line.files)
            w.kitList()->importKitFile(file, true, true);
    });
    FileHandoff handoff;
    if (claim == InstanceLock::Claim::Locked && handoff.listen(datalocation::dataDirectory())) {
        QObject::connect(&handoff, &FileHandoff::filesReceived, &w, [&w](const QStringList &files) {
            w.setWindowState((w.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            w.raise();
            w.activateWindow();
            for (const QString &file : files)
                w.kitList()->importKitFile(file, true, true);
        });
    }
    const int code = app.exec();
    windowstate::save(w);
    return code;
}
