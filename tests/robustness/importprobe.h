// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef IMPORTPROBE_H
#define IMPORTPROBE_H

// Reads a data file the way the import does and says what the user would be
// told: "" when it was read, or the import's message. On top it checks what
// the callers of the reader rely on and that no table overran its storage.

#include "datafile/percussionpadfile.h"

#include <QString>
#include <memory>

struct ImportProbe {
    QString message;          // "", "Invalid data file!", "File data error!", "Failed to open file!"
    QString broken;           // non-empty: a promise of the reader was broken
    std::unique_ptr<percussionpadfile> file;
};

ImportProbe probeImport(const QString &path);

// Message texts of the import.
extern const QString kInvalidDataFile;
extern const QString kFileDataError;

#endif // IMPORTPROBE_H
