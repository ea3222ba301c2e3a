#ifndef PENDINGCORE_H
#define PENDINGCORE_H

// Stand-ins for core functions that are still being written by their owners;
// each goes away when the core one lands.

#include "datafile/percussionpadfile.h"
#include "kits/soundkit.h"

// Kit sel of file as the kit import reads it (bit 7 of sel: user kit).
void pendingKitFromFile(soundKit *kit, const percussionpadfile &file, int sel);

#endif // PENDINGCORE_H
