// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/exportentries.h"

#include "app/regularfile.h"
#include "content/collect.h"
#include "content/datacopy.h"
#include "datafile/prcdbytes.h"
#include "media/wavehead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace content {

namespace {

// Copies one entry; false after showing the message. *written gets the
// byte count of the output file.
bool copyEntry(const percussionpadfile &content, quint8 kind, quint16 index,
               const QString &outPath, Prompter *prompter, quint32 *written)
{
    // Always returns false, so each failing step can end with return fail(...); the message is
    // shown only when there is a prompter.
    const auto fail = [&](const QString &text) {
        if (prompter)
            prompter->warning(QCoreApplication::translate("MainWindow", "Error"), text, Prompter::Ok);
        return false;
    };

    QFile data;
    // Entries are read from the data file the content was loaded from, not from any copy in
    // memory.
    if (regularfile::open(data, content.filePath) != regularfile::Status::Opened)
        return fail(QCoreApplication::translate("MainWindow", "Failed to read the file"));

    quint64 offset = 0;
    quint32 size = 0;
    if (kind == ExportMidi) {
        // Only entries the file's table holds can be read.
        if (index >= content.midiCount || index >= prcd::kMaxMidiEntries)
            return fail(QCoreApplication::translate("MainWindow", "Failed to read the file"));
        // The entry offset is relative to its chunk. The sum is taken in 64 bits so that two
        // 32-bit values cannot wrap; for example, a chunk at 0x1000 plus dataOffset 0x20 reads
        // from 0x1020.
        const midiEntry &e = content.midiEntries()[index];
        offset = quint64(content.index[percussionpadfile::MIDI].offset) + e.dataOffset;
        size = e.dataSize;
    } else {
        // Both the file's own count and the format's table size bound the index, as for MIDI
        // above.
        if (index >= content.soundCount || index >= prcd::kMaxSoundEntries)
            return fail(QCoreApplication::translate("MainWindow", "Failed to read the file"));
        const soundEntry &e = content.soundEntries()[index];
        offset = quint64(content.index[percussionpadfile::SOUN].offset) + e.dataOffset;
        size = e.dataSize;
    }

    QFile out(outPath);
    // Truncate keeps a shorter entry from leaving the old file's tail behind. This failure carries
    // the system's reason.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(withSystemReason(QCoreApplication::translate("MainWindow", "Failed to write the file"), out));
    quint32 headerSize = 0;
    bool ok = true;
    // Only ExportWave and other unknown kinds get a WAV header, built from a default WAVE_PARA and
    // the data size. MIDI and raw PCM are copied bare.
    if (kind != ExportMidi && kind != ExportRawSound) {
        char header[wavehead::kHeaderSize];
        wavehead::getWaveHead(header, WAVE_PARA(), size);
        headerSize = sizeof header;
        ok = out.write(header, headerSize) == qint64(headerSize);
    }
    // Short-circuits, so nothing is copied after a failed header write, and the flush only follows
    // a complete copy.
    ok = ok && copyRange(data, offset, size, out) && prcd::flushFully(out);
    // The error and its text are taken while the file is still open, for the message after close.
    const bool writeFailed = out.error() != QFileDevice::NoError;
    const QString writeText = withSystemReason(QCoreApplication::translate("MainWindow", "Failed to write the file"), out);
    out.close();
    if (!ok) {
        // The partial output is removed. With no write error on the output, the failure came from
        // reading the source, hence the read message.
        out.remove();
        return fail(writeFailed ? writeText : QCoreApplication::translate("MainWindow", "Failed to read the file"));
    }
    *written = headerSize + size;
    return true;
}

bool isReservedDeviceName(const QString &name)
{
    // Built once. It matches the reserved device names of Windows in any letter case.
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the part before the first dot is tested, so "con.wav" and "Nul.tar.gz" match as well.
    return reserved.match(name.section(QLatin1Char('.'), 0, 0)).hasMatch();
}

} // namespace

quint32 getDataFromPrcd(const percussionpadfile &content, quint8 kind, quint16 index,
                        const QString &outPath, Prompter *prompter)
{
    quint32 written = 0;
    // A failed copy leaves written untouched, so failure returns 0.
    return copyEntry(content, kind, index, outPath, prompter, &written) ? written : 0;
}

QString safeExportName(const QString &name, const QString &fallback)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString s;
    s.reserve(name.size());
    for (const QChar ch : name) {
        const ushort u = ch.unicode();
        // Control characters, DEL and the refused characters each become "_". For example, "a/b:c"
        // gives "a_b_c".
        s += (u < 0x20 || u == 0x7F || refused.contains(ch)) ? QChar(QLatin1Char('_')) : ch;
    }
    // "a...b" becomes "a_.b". The loop repeats until no ".." is left.
    while (s.contains(QLatin1String("..")))
        s.replace(QLatin1String(".."), QLatin1String("_"));
    // Leading dots hide a file; trailing dots and blanks are dropped by some systems.
    while (!s.isEmpty() && (s.front() == QLatin1Char('.') || s.front() == QLatin1Char(' ')))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == QLatin1Char('.') || s.back() == QLatin1Char(' ')))
        s.chop(1);
    // A name of only dots and blanks, such as "." or "  ", ends here as the fallback.
    if (s.isEmpty())
        return fallback;
    // "CON" becomes "_CON", and "lpt1.x" becomes "_lpt1.x".
    if (isReservedDeviceName(s))
        s.prepend(QLatin1Char('_'));
    return s;
}

QStringList exportEntries(const QVector<ExportRow> &rows, bool midi, const QString &outDir,
                          const QVector<READ_PRCD_FILE> &files, Prompter *prompter)
{
    const QString extension = midi ? QStringLiteral(".mid") : QStringLiteral(".wav");
    const QDir dir(outDir);
    QStringList exported;

    for (const ExportRow &row : rows) {
        // A group row gets a warning of its own and is skipped; the rows after it still export.
        if (row.isGroup) {
            if (prompter) {
                prompter->warning(QCoreApplication::translate("MainWindow", "Warning"),
                                  midi ? QCoreApplication::translate("MainWindow", "The export of midi group is not supported,") + QStringLiteral("\r\n")
                                             + QCoreApplication::translate("MainWindow", "but this will not affect the midi export.")
                                       : QCoreApplication::translate("MainWindow", "The export of sound group is not supported,") + QStringLiteral("\r\n")
                                             + QCoreApplication::translate("MainWindow", "but this will not affect the sound export."),
                                  Prompter::Ok);
            }
            continue;
        }
        const QString name = row.name.trimmed();
        const QString key = row.key.trimmed();

        // A user entry stored in a loaded data file. The path is the text before the last colon:
        // "D:/kits/a.prcd:U00003" gives "D:/kits/a.prcd", whose drive colon is kept.
        if (key.contains(QLatin1String(":U"))) {
            const QString path = key.left(key.lastIndexOf(QLatin1Char(':'))).trimmed();
            const READ_PRCD_FILE *file = findLoadedFile(files, path);
            // An unknown data file ends the whole export without a message. The files written so
            // far are returned, but no summary is shown.
            if (!file)
                return exported;
            const int count = midi ? file->content.midiCount : file->content.soundCount;
            // An index outside the file's table also ends the export, skipping all later rows and
            // the summary.
            if (row.entry < 0 || row.entry >= count) {
                if (prompter) {
                    prompter->warning(QCoreApplication::translate("MainWindow", "Error"),
                                      midi ? QCoreApplication::translate("MainWindow", "The index is not exist!") : QCoreApplication::translate("MainWindow", "The index does not exist!"),
                                      Prompter::Yes);
                }
                return exported;
            }

            const QString base = safeExportName(name, midi ? QStringLiteral("midi")
                                                           : QStringLiteral("sound"));
            QString fileName = base + extension;
            // The names tried are base.wav, then base~1.wav up to base~99.wav, so 100 names per
            // base.
            for (int n = 1; n <= 99 && dir.exists(fileName); ++n)
                fileName = base + QLatin1Char('~') + QString::number(n) + extension;
            // With all 100 names taken, only this row is skipped.
            if (dir.exists(fileName)) {
                if (prompter) {
                    prompter->warning(QCoreApplication::translate("MainWindow", "Error"),
                                      QCoreApplication::translate("MainWindow", "It is detected that the number of files with the same name has exceeded 100, and the exceeding part will not be exported"),
                                      Prompter::Ok);
                }
                continue;
            }
            const QString outPath = QDir::toNativeSeparators(dir.filePath(fileName));
            // The name is a single path component; never write anywhere but outDir.
            if (QFileInfo(outPath).absolutePath() != dir.absolutePath())
                continue;
            quint32 written = 0;
            // copyEntry shows its own message on failure, so a failed row is just left out of the
            // list.
            if (copyEntry(file->content, midi ? ExportMidi : ExportWave, quint16(row.entry),
                          outPath, prompter, &written))
                exported.append(fileName);
        } else if (key.contains(QLatin1String(":I"))) {
            if (prompter) {
                prompter->information(QCoreApplication::translate("MainWindow", "Tip"),
                                      midi ? QCoreApplication::translate("MainWindow", "Exporting preset midi is not supported!")
                                           : QCoreApplication::translate("MainWindow", "Exporting preset sound is not supported!"),
                                      Prompter::Ok);
            }
        } else if (prompter) {
            // Any other key is a plain path to a file that already exists on disk, so only its
            // location is shown.
            prompter->information(QCoreApplication::translate("MainWindow", "Tip"),
                                  name + (midi ? QCoreApplication::translate("MainWindow", " midi file already exists on the computer")
                                               : QCoreApplication::translate("MainWindow", " sound file already exists on the computer"))
                                      + QStringLiteral("\r\n") + QCoreApplication::translate("MainWindow", "File location:")
                                      + QStringLiteral("\r\n") + key,
                                  Prompter::Ok);
        }
    }

    // The summary appears only when at least one file was written and there is a prompter.
    if (exported.isEmpty() || !prompter)
        return exported;
    QString summary;
    // One line per written file, then the directory.
    for (const QString &fileName : exported)
        summary += fileName + QCoreApplication::translate("MainWindow", " is successfully exported.") + QStringLiteral("\r\n");
    summary += QCoreApplication::translate("MainWindow", "File location:") + QStringLiteral("\r\n") + outDir;
    prompter->information(QCoreApplication::translate("MainWindow", "Done"), summary, Prompter::Ok);
    return exported;
}

} // namespace content
