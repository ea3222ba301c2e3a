// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CARDCHOICE_H
#define CARDCHOICE_H

// The folder the user chose on each card, kept in the settings under the
// card's key (filesystem UUID, else label), so a card is recognised again
// and written to the same place without asking.

#include "delivery/volumes.h"

#include <QString>

class QSettings;

namespace cardchoice {

// The folder chosen for the volume (absolute, inside its current mount
// point), or the volume's root when none was chosen or the folder is gone.
QString folderFor(QSettings &settings, const volumes::Volume &volume);
// Remembers folder (inside the volume) for the volume's key.
void remember(QSettings &settings, const volumes::Volume &volume, const QString &folder);

} // namespace cardchoice

#endif // CARDCHOICE_H
