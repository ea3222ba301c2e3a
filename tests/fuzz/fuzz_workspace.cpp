// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the workspace file ("workspace.json") on arbitrary
// bytes. Whatever it accepts keeps to the bounds of a saved workspace (so no
// name can stretch the window) and is written and read back unchanged: a
// workspace the program cannot read again would cost the user every kit.

#include "kits/kitnaming.h"
#include "kits/workspacefile.h"
#include "fuzzinput.h"

#include <cstdint>

namespace {

void checkBounds(const QVector<soundKit> &kits)
{
    for (const soundKit &kit : kits) {
        require(kit.name.size() <= kitnaming::kMaxKitNameLength);
        for (const PAD_SETTING &pad : kit.pad)
            require(pad.soundNameA.size() <= 255 && pad.soundNameB.size() <= 255 && pad.midiName.size() <= 255);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input("workspace");
    input.fill(data, size);

    workspacefile::Workspace ws;
    QString reason;
    if (workspacefile::read(input.path, ws, &reason) != workspacefile::Read::Read) {
        require(!reason.isEmpty());
        return 0;
    }
    require(ws.presetKits.size() <= 128 && ws.userKits.size() <= 128);
    require(ws.userMarks.size() == ws.userKits.size());
    checkBounds(ws.presetKits);
    checkBounds(ws.userKits);

    const QByteArray written = workspacefile::serialise(ws);
    workspacefile::Workspace again;
    require(workspacefile::parse(written, again));
    require(workspacefile::serialise(again) == written);
    return 0;
}
