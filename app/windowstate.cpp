// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowstate.h"

#include "app/datalocation.h"
#include "app/mainwindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace windowstate {

namespace {
// Key of the saved geometry; restore reads and save writes the same entry, so a first run finds it
// empty.
const QString kGeometry = QStringLiteral("window/geometry");
}

QList<QRect> availableScreens()
{
    QList<QRect> screens;
    // availableGeometry leaves out areas the window system reserves, such as task bars.
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

bool fitsAScreen(const QSize &size, const QList<QRect> &screens)
{
    for (const QRect &screen : screens) {
        // Only size counts, not position: 1200x800 fits a 1280x1024 screen.
        if (size.width() <= screen.width() && size.height() <= screen.height())
            return true;
    }
    return false;
}

void fitFirstScreen(MainWindow &w, const QList<QRect> &screens)
{
    // mid(0, 1) limits the check to the first screen; with no screens the window keeps its size.
    if (screens.isEmpty() || fitsAScreen(w.size(), screens.mid(0, 1)))
        return;
    const QSize room = screens.first().size() * 0.9;
    // Each side is cut to 90% of the first screen, then raised to the minimum size hint, which
    // wins on a smaller screen: on 1920x1080, 2000x900 becomes 1728x900.
    w.resize(w.size().boundedTo(room).expandedTo(w.minimumSizeHint()));
}

void restore(MainWindow &w, const QList<QRect> &screens)
{
    const QByteArray geometry = datalocation::settings()->value(kGeometry).toByteArray();
    if (geometry.isEmpty())
        return;
    // Geometry and state are taken before restoreGeometry changes them, so a refused size can be
    // undone.
    const QRect before = w.geometry();
    const Qt::WindowStates state = w.windowState();
    if (!w.restoreGeometry(geometry))
        return;
    // A size no screen can show (a window once stretched by a huge name) is
    // not taken over: the window keeps its own size.
    const QRect normal = w.normalGeometry().isValid() ? w.normalGeometry() : w.geometry();
    if (!fitsAScreen(normal.size(), screens)) {
        w.setWindowState(state);
        w.setGeometry(before);
    }
}

void save(const MainWindow &w)
{
    datalocation::settings()->setValue(kGeometry, w.saveGeometry());
}

void tellAdopted(MainWindow &w, const QStringList &adopted, const QString &startDir)
{
    if (adopted.isEmpty())
        return;
    w.currentPrompter()->information(
        MainWindow::tr("Information"),
        MainWindow::tr("Your library lists (%1) were copied from %2 to %3.")
            .arg(adopted.join(QStringLiteral(", ")), QDir::toNativeSeparators(startDir),
                 QDir::toNativeSeparators(datalocation::dataDirectory())),
        Prompter::Ok);
}

} // namespace windowstate
