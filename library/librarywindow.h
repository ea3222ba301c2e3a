#ifndef LIBRARYWINDOW_H
#define LIBRARYWINDOW_H

// Helpers shared by the library's parts of MainWindow.

#include <QString>

class MainWindow;

namespace librarywindow {

// The look of btPlay while it would start playback.
extern const char *const kPlayLook;
// The same look as set after a press in the sound tree (without the final semicolon).
extern const char *const kPressPlayLook;

// Takes the sound tree's selected row as preview target, giving btPlay the
// play look `playLook`.
void choosePreviewTarget(MainWindow *w, const QString &playLook);

// Shows the name of the preview target in labSong, elided to its width with
// the full name in the tool tip.
void showSongName(MainWindow *w, const QString &name);

} // namespace librarywindow

#endif // LIBRARYWINDOW_H
