// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef EXPORTENTRIES_H
#define EXPORTENTRIES_H

// Writing user sounds (as WAV files) and user MIDI songs (as MIDI files) out
// of the data files they are stored in.

#include "app/prompter.h"
#include "content/contentrecords.h"

#include <QString>
#include <QVector>

namespace content {

enum ExportKind : quint8 { ExportMidi = 0, ExportRawSound = 1, ExportWave = 2 };

// Copies entry `index` of content's data file to outPath: MIDI bytes (kind 0),
// raw PCM (kind 1) or a WAV file (any other kind). Returns the bytes written,
// 0 after showing a message (a partial output is removed).
quint32 getDataFromPrcd(const percussionpadfile &content, quint8 kind, quint16 index,
                        const QString &outPath, Prompter *prompter);

// A file name made from an entry name that cannot leave the chosen directory
// or be refused by the file system: separators, "..", control characters and
// reserved characters replaced; empty results replaced by fallback.
QString safeExportName(const QString &name, const QString &fallback);

// One selected row of a library list.
struct ExportRow {
    bool isGroup = false;
    QString name;   // column 0
    QString key;    // column 1, the file reference
    int entry = 0;  // row within its group
};

// Exports the rows into outDir with every message of the export; midi
// chooses MIDI entries (".mid") over sounds (".wav"). Returns the file names
// written.
QStringList exportEntries(const QVector<ExportRow> &rows, bool midi, const QString &outDir,
                          const QVector<READ_PRCD_FILE> &files, Prompter *prompter);

} // namespace content

#endif // EXPORTENTRIES_H
