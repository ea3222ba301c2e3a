#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // High-DPI scaling is set up before the application object exists.
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "2.0");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);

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
