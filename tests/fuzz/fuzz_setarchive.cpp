// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the check of a set archive on arbitrary bytes. A refusal must say
// why; an archive that passes must plan to unpack only into the chosen
// folder, with every member's checksum known.

#include "delivery/setarchive.h"
#include "fuzzinput.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzInputFile input("set");
    static QTemporaryDir scratch;
    static const QString folder = scratch.filePath(QStringLiteral("samples"));
    input.fill(data, size);

    setarchive::Limits limits;
    limits.maxMembers = 64;
    limits.maxMemberBytes = 1 << 20;
    limits.maxTotalBytes = 4 << 20;
    limits.maxTextBytes = 1 << 20;
    setarchive::CheckedSet set;
    const setarchive::Status checked = setarchive::checkSet(input.path, &set, limits);
    if (!checked.ok) {
        require(!checked.message.isEmpty());
        return 0;
    }
    for (auto it = set.originals.constBegin(); it != set.originals.constEnd(); ++it)
        require(set.sha256.contains(it.key()));

    setarchive::MergePlan plan;
    const setarchive::Status planned
        = setarchive::planImport(set, folder, workspacefile::Workspace(), QByteArray(), QByteArray(), &plan);
    if (!planned.ok)
        return 0;
    for (const auto &step : plan.unpack)
        require(QFileInfo(step.second).absolutePath() == QDir(folder).absolutePath());
    return 0;
}
