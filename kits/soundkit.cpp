// SPDX-License-Identifier: GPL-3.0-or-later
#include "kits/soundkit.h"

void soundKitInit(soundKit *kit)
{
    *kit = soundKit();
    // Pads 0-8 get type 0, 9-12 type 1, 13-14 type 7.
    for (int p = 0; p < 15; ++p)
        kit->pad[p].padType = p < 9 ? 0 : (p < 13 ? 1 : 7);
}
