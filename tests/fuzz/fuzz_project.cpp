// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of padsmith-tool build's project file on arbitrary
// bytes, in a folder that holds what the project's references may name: a
// data file "stock.prcd" (the fuzz corpus's valid data file), a sound
// "samples/kick.wav" and a song "songs/beat.mid". Whatever it accepts is a
// set of kits the generation can take: names within the kit rule, every
// reference to a data file naming one that was read, and no more kits than
// a data file holds, and sound shapes within their ranges.

#include "app/scriptedprompter.h"
#include "content/filereference.h"
#include "kits/kitnaming.h"
#include "tools/project.h"
#include "fuzzinput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

struct Folder {
    QTemporaryDir scratch;
    QString project;

    Folder()
    {
        QDir root(scratch.path());
        root.mkpath(QStringLiteral("samples"));
        root.mkpath(QStringLiteral("songs"));
        if (!QFile::copy(QStringLiteral(PADSMITH_FUZZ_CORPUS "/fuzz_datafile/kits-and-entries.prcd"),
                         root.filePath(QStringLiteral("stock.prcd"))))
            abort();
        QFile wav(root.filePath(QStringLiteral("samples/kick.wav")));
        QFile mid(root.filePath(QStringLiteral("songs/beat.mid")));
        if (!wav.open(QIODevice::WriteOnly) || !mid.open(QIODevice::WriteOnly))
            abort();
        wav.write("RIFF");
        mid.write("MThd");
        project = root.filePath(QStringLiteral("project.json"));
    }
};

void checkKits(const Project &p, const QVector<soundKit> &kits)
{
    for (const soundKit &kit : kits) {
        require(kit.name.size() <= kitnaming::kMaxKitNameLength);
        for (const PAD_SETTING &pad : kit.pad) {
            for (const QString *file : {&pad.soundFileA, &pad.soundFileB, &pad.midiFile}) {
                if (!fileref::isDataFileRef(*file))
                    continue;
                const QString path = fileref::dataFilePath(*file);
                bool loaded = false;
                for (const auto &f : p.dataFiles)
                    loaded = loaded || f->path == path;
                require(loaded);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Folder folder;
    const QByteArray json(reinterpret_cast<const char *>(data), int(size));

    Project project;
    ScriptedPrompter prompter;
    QString error;
    const bool ok = parseProject(json, folder.project, &project, &prompter, &error);
    if (!ok) {
        // A refusal is always said: in the error or through the prompter.
        require(!error.isEmpty() || !prompter.messages().isEmpty());
        return 0;
    }
    require(error.isEmpty());
    require(project.maxUserKits() >= 1 && project.maxUserKits() <= 50);
    checkKits(project, project.presetKits);
    checkKits(project, project.userKits);
    // Every shape accepted is one the converter can be given: within its
    // ranges, of a file on disk.
    for (auto it = project.soundShapes.begin(); it != project.soundShapes.end(); ++it) {
        require(soundshape::problem(it.value()).isEmpty());
        require(!fileref::isDataFileRef(it.key()));
        require(project.shapeGivenAt.contains(it.key()));
    }
    (void)project.prcdFileList();
    return 0;
}
