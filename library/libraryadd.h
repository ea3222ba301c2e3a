#ifndef LIBRARYADD_H
#define LIBRARYADD_H

// The add action of the library lists from the chosen files on, shared by
// the add button and files dropped from the desktop.

#include <QString>
#include <QStringList>

class MainWindow;

namespace libraryadd {

// Adds `chosen` as the add button does once its dialog has returned: the
// duplicate question, data files as sources, the other files into the group
// `groupName` (made at the end of the list when it does not exist). False
// when nothing was left to add.
bool addChosenFiles(MainWindow *w, bool isMidi, const QString &groupName, const QStringList &chosen);

// Stops the preview and clears the player's name: its entry is gone.
void forgetPreviewTarget(MainWindow *w);

} // namespace libraryadd

#endif // LIBRARYADD_H
