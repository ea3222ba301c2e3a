#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/tempfiles.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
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
    tempfiles::startUp();

    // The translator lives for the whole run. A resource that cannot be
    // loaded leaves the interface in its English source texts.
    QTranslator translator;
    (void)translator.load(startup::translationResource(QLocale().language()), QString(),
                          QString(), QString());
    app.installTranslator(&translator);

    MainWindow w;
    w.show();
    return app.exec();
}
