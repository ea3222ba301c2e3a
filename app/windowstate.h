#ifndef WINDOWSTATE_H
#define WINDOWSTATE_H

// What main() does around the window's life: the geometry kept in the
// settings between runs, and the one-line notice of adopted list files.

#include <QString>
#include <QStringList>

class MainWindow;

namespace windowstate {

// Puts the window where it was when it last closed (nothing on a first run).
void restore(MainWindow &w);

// Keeps the window's geometry for the next run.
void save(const MainWindow &w);

// Tells the user in one line which list files were copied from startDir;
// nothing when the list is empty.
void tellAdopted(MainWindow &w, const QStringList &adopted, const QString &startDir);

} // namespace windowstate

#endif // WINDOWSTATE_H
