// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PROJECT_H
#define PROJECT_H

// A build project: the JSON description of the kits, the preset source file
// and the MIDI library that 'padsmith-tool build' turns into a data file.
// Reading it gives the same records the window holds before generation.

#include "prcdreading.h"

#include "content/contentrecords.h"
#include "kits/soundkit.h"
#include "library/libraryrecords.h"
#include "media/soundshape.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <memory>

class Prompter;

struct Project {
    QString presetSource;                   // native path; empty when none
    QVector<soundKit> presetKits;
    QVector<soundKit> userKits;
    QVector<strSoundOrMidiGroup> midiLibrary;
    // The shapes the sound slots give their files ("shape"), with where in
    // the project each was given.
    QHash<QString, SoundShape> soundShapes;
    QHash<QString, QString> shapeGivenAt;
    // Every data file the project names, read as the import reads it, in the
    // order they were first named (the preset source first).
    std::vector<std::unique_ptr<LoadedPrcd>> dataFiles;

    // The limit the window would have after importing the preset source.
    int maxUserKits() const;
    // The loaded data files as the window's list of them.
    QVector<READ_PRCD_FILE> prcdFileList() const;
};

// Reads the project at path. Relative paths in it count from the project's
// directory. On failure returns false: a refused data file has been reported
// through prompter, any other problem is described in *error.
// A FIFO or a device as the project is refused without a wait.
bool readProject(const QString &path, Project *project, Prompter *prompter, QString *error);

// The same from the project's bytes; path is where it lies (relative paths
// count from its directory, messages name it).
bool parseProject(const QByteArray &json, const QString &path, Project *project, Prompter *prompter,
                  QString *error);

#endif // PROJECT_H
