#include "app/datalocation.h"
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
} // namespace

int main(int argc, char *argv[])
{
    // --help and --version are answered before anything needs a display.
    const startup::CommandLine early = startup::parseCommandLine(rawArguments(argc, argv));
    if (early.help || early.version) {
        const QCoreApplication withoutDisplay(argc, argv);
        std::fputs(qPrintable(early.help ? startup::helpText() : startup::versionText()), stdout);
        return 0;
    }

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display the platform plugin would abort with a long report.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "padsmith: no graphical display (DISPLAY is not set); "
                             "start Padsmith from a desktop session.\n");
        return 1;
    }
#endif

    // High-DPI scaling is set up before the application object exists.
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "2.0");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("padsmith"));
    QApplication::setDesktopFileName(QStringLiteral("padsmith"));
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

    // One window per data directory; a second start is told so and ends.
    InstanceLock instanceLock(datalocation::dataDirectory());
    QtPrompter startPrompter(nullptr);
    if (!instanceLock.claim(&startPrompter))
        return 1;

    // The editor's state; the window shows and edits it.
    Workspace workspace;
    MainWindow w(&workspace);
    windowstate::restore(w);
    w.show();
    QTimer::singleShot(0, &w, [&w, adopted, line] {
        windowstate::tellAdopted(w, adopted, QDir::currentPath());
        for (const QString &file : line.files)
            w.kitList()->importKitFile(file, true, true);
    });
    const int code = app.exec();
    windowstate::save(w);
    return code;
}
