// SPDX-License-Identifier: GPL-3.0-or-later
#include "contentworkspace.h"

#include <QFile>

MediaTools FakeMedia::tools()
{
    MediaTools t;
    // The lambdas capture this, so the FakeMedia must outlive the returned MediaTools. Without a
    // size entry the input is copied to the output. A negative size leaves the output path
    // untouched.
    t.convertAudio = [this](const QString &in, const QString &out, bool, ConverterRun &run) {
        audioCalls.append(in);
        run.output = audioTexts.value(in, QStringLiteral("fake converter"));
        if (!audioSizes.contains(in)) {
            QFile::remove(out);
            QFile::copy(in, out);
            return;
        }
        const qint64 size = audioSizes.value(in);
        if (size < 0)
            return;
        QFile f(out);
        // Truncating and then resizing gives an all-zero file of exactly the requested size.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.resize(size);
    };
    t.singleTrackMidi = [this](const QString &in, const QString &out) {
        midiCalls.append(in);
        const int code = midiCodes.value(in, 0);
        // A non-zero code writes nothing and is passed back as the result.
        if (code == 0) {
            QFile::remove(out);
            QFile::copy(in, out);
        }
        return code;
    };
    return t;
}

// ctx is declared last, so the records, the pad file and the tables it refers to are built before
// it. The kit table holds prcd::kMaxKits records; the pad table holds one.
ContentWorkspace::ContentWorkspace()
    : padFile(new percussionpadfile),
      kitTable(new kitRecord[prcd::kMaxKits]),
      padTable(new padTableType[1]),
      ctx(presetKits, userKits, files, sounds, midis, *padFile, kitTable.get(), &padTable[0])
{
    // The pad file and the context share the same single pad table.
    padFile->setPadTable(&padTable[0]);
    ctx.prompter = &prompter;
}

soundKit makeKit(const QString &name)
{
    soundKit kit;
    // Defaults come from soundKitInit before the name is set.
    soundKitInit(&kit);
    kit.name = name;
    return kit;
}
