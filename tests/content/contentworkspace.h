// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CONTENTWORKSPACE_H
#define CONTENTWORKSPACE_H

// The records a ContentContext refers to, owned by a test, and stand-ins for
// the converter and the MIDI writer that record what they were asked.

#include "app/scriptedprompter.h"
#include "content/contentcontext.h"

#include <QHash>
#include <QStringList>
#include <memory>

struct FakeMedia {
    QStringList audioCalls;                 // input paths, in call order
    QStringList midiCalls;
    QHash<QString, qint64> audioSizes;      // zero-filled output of this size (-1: none); default: a copy of the input
    QHash<QString, QString> audioTexts;     // diagnostic text per input (default "fake converter")
    QHash<QString, int> midiCodes;          // result per input (default 0: copies the input)

    MediaTools tools();
};

struct ContentWorkspace {
    ContentWorkspace();

    QVector<soundKit> presetKits;
    QVector<soundKit> userKits;
    QVector<READ_PRCD_FILE> files;
    QVector<SOUND_LIST_INFO> sounds;
    QVector<SOUND_LIST_INFO> midis;
    std::unique_ptr<percussionpadfile> padFile;
    std::unique_ptr<kitRecord[]> kitTable;
    std::unique_ptr<padTableType[]> padTable;
    ScriptedPrompter prompter;
    ContentContext ctx;
};

soundKit makeKit(const QString &name);

#endif // CONTENTWORKSPACE_H
