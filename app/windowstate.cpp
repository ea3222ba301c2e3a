#include "app/windowstate.h"

#include "app/datalocation.h"
#include "app/mainwindow.h"

#include <QDir>
#include <QSettings>

namespace windowstate {

namespace {
const QString kGeometry = QStringLiteral("window/geometry");
}

void restore(MainWindow &w)
{
    const QByteArray geometry = datalocation::settings()->value(kGeometry).toByteArray();
    if (!geometry.isEmpty())
        w.restoreGeometry(geometry);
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
