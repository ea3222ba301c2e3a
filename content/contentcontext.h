// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CONTENTCONTEXT_H
#define CONTENTCONTEXT_H

// The state that collection and generation work on, by reference: the main
// window hands in its own members, the command-line tool its own records, so
// both run exactly the same code and write the same bytes.

#include "app/prompter.h"
#include "content/contentrecords.h"
#include "content/mediatools.h"
#include "content/soundconversion.h"
#include "datafile/percussionpadfile.h"
#include "kits/soundkit.h"
#include "library/libraryrecords.h"
#include "media/soundshape.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <atomic>

struct ContentContext {
    ContentContext(QVector<soundKit> &preset, QVector<soundKit> &user,
                   QVector<READ_PRCD_FILE> &loadedFiles, QVector<SOUND_LIST_INFO> &sounds,
                   QVector<SOUND_LIST_INFO> &midis, percussionpadfile &workingFile,
                   kitRecord *kits, padTableType *pads)
        : presetKits(preset), userKits(user), prcdFileList(loadedFiles), userSoundInfo(sounds),
          userMidiInfo(midis), padFile(workingFile), kitTable(kits), padTable(pads)
    {
    }

    QVector<soundKit> &presetKits;
    QVector<soundKit> &userKits;
    QVector<READ_PRCD_FILE> &prcdFileList;
    QVector<SOUND_LIST_INFO> &userSoundInfo;
    QVector<SOUND_LIST_INFO> &userMidiInfo;
    percussionpadfile &padFile;
    kitRecord *kitTable;            // 50 kit records
    padTableType *padTable;         // 50 x 15 pad records

    QString presetKitFile;          // data file the preset kits came from; may be empty
    int maxUserKits = 20;
    QString tempPath;               // where converted files go
    // The MIDI library: per group, its items as (name, file reference), in list order.
    QVector<strSoundOrMidiGroup> midiLibrary;
    Prompter *prompter = nullptr;
    MediaTools media = MediaTools::standard();
    // How each sound file of the library is shaped on its way in (files
    // not here are not shaped); entries of data files are copied as stored.
    QHash<QString, SoundShape> soundShapes;
    // Converted samples kept between runs; null converts every sound.
    ConversionCache *cache = nullptr;
    content::BatchLimits batches;
    // Set from another thread to stop the run; it then ends without a
    // message and removes what it wrote.
    const std::atomic_bool *cancel = nullptr;

    bool cancelRequested() const { return cancel && cancel->load(); }
};

#endif // CONTENTCONTEXT_H
