// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef EJECT_H
#define EJECT_H

// Taking the card out after a verified write: through UDisks2 on the system
// bus (unmount, then power off the drive) where it is there, else one line
// saying the card may be removed once the system has unmounted it.

#include "delivery/volumes.h"

#include <QString>

namespace eject {

enum class Result {
    Ejected,      // unmounted (and powered off where the drive allows it)
    NoUDisks,     // no system bus or no UDisks2: the user unmounts
    Failed,       // UDisks2 refused (busy, not allowed)
};

struct Outcome {
    Result result = Result::NoUDisks;
    QString message;   // translated, for the window and the tool
};

Outcome ejectVolume(const volumes::Volume &volume);

} // namespace eject

#endif // EJECT_H
