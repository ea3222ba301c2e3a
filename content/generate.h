// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GENERATE_H
#define GENERATE_H

// Writing the whole data file from the kits, the collected sounds and songs
// and the preset source file's PARA, INTE and SKIT header.

#include "content/contentcontext.h"
#include "content/generationprogress.h"

#include <QStringList>

namespace content {

struct GenerationResult {
    bool ok = false;
    QString chosenPath;
    bool cancelled = false;         // stopped on request: nothing written, no message shown
    bool replacedExisting = false;  // the chosen file existed and has been replaced
    QStringList sourcePaths;        // the data files the content was taken from
};

// The refusals before the output is asked for: no kits, more user kits than
// maxUserKits, more kits than a data file holds. Shows the message and
// returns false.
bool checkKitsForGeneration(const ContentContext &c);

// Copies the kits and the collected entries into the working data-file object.
void fillFileChunk(ContentContext &c);

// Writes the data file to chosenPath: through a temporary name beside it,
// moved into place only once complete and removed when the run fails.
// Every problem is shown through the prompter; progress is opened and closed
// here (on success it stays open for reportGenerated). A run cancelled
// through c.cancel shows nothing and removes every file it made.
GenerationResult generateDataFile(ContentContext &c, const QString &chosenPath,
                                  GenerationProgress *progress);

// The end of a successful run: progress 100, progress closed, "Done" shown.
void reportGenerated(Prompter *prompter, GenerationProgress *progress, const QString &path);

// The temporary name for chosenPath: the first partial-file name of this
// process (tempfiles::partialOutputName) that names no existing file.
QString temporaryOutputName(const QString &chosenPath);

} // namespace content

#endif // GENERATE_H
