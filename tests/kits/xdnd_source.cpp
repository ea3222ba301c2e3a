// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for a file manager in the Xvfb drag test: a small window at the
// given place that, when pressed, drags the given files as text/uri-list
// through the real X drag-and-drop protocol (XDND), then quits.
//   xdnd_source X Y FILE...
// Prints "ready" once its window is on the screen.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class Source : public QWidget
{
public:
    explicit Source(const QList<QUrl> &files) : urls(files) {}

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *mime = new QMimeData;
        mime->setUrls(urls);
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("dropped %d\n", int(done));
        std::fflush(stdout);
        // The target fetches the data after the drop: the source stays a while.
        QTimer::singleShot(5000, qApp, &QApplication::quit);
    }
    void showEvent(QShowEvent *) override
    {
        QTimer::singleShot(300, [] {
            std::printf("ready\n");
            std::fflush(stdout);
        });
    }

private:
    QList<QUrl> urls;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    QList<QUrl> urls;
    for (int i = 3; i < argc; ++i)
        urls << QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i]));
    Source source(urls);
    source.setWindowTitle(QStringLiteral("xdnd source"));
    source.setGeometry(atoi(argv[1]), atoi(argv[2]), 80, 80);
    source.show();
    // A drag that never starts must not keep the test waiting.
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}
