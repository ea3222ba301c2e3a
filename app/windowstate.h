// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WINDOWSTATE_H
#define WINDOWSTATE_H

// What main() does around the window's life: the geometry kept in the
// settings between runs, and the one-line notice of adopted list files.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class MainWindow;

namespace windowstate {

// The available area of every screen.
QList<QRect> availableScreens();

// True when a window of size fits inside one of screens.
bool fitsAScreen(const QSize &size, const QList<QRect> &screens);

// The form's size is a first size for a large screen; on a smaller (or a
// scaled) one the window is made to fit the first of screens, down to its
// minimum size.
void fitFirstScreen(MainWindow &w, const QList<QRect> &screens = availableScreens());

// Puts the window where it was when it last closed (nothing on a first run),
// when that size fits one of screens; otherwise the window keeps its size.
void restore(MainWindow &w, const QList<QRect> &screens = availableScreens());

// Keeps the window's geometry for the next run.
void save(const MainWindow &w);

// Tells the user in one line which list files were copied from startDir;
// nothing when the list is empty.
void tellAdopted(MainWindow &w, const QStringList &adopted, const QString &startDir);

} // namespace windowstate

#endif // WINDOWSTATE_H
