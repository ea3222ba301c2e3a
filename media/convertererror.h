// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CONVERTERERROR_H
#define CONVERTERERROR_H

// How one run of the external converter ended, and the readable message
// made from it: the path that failed and the converter's own error lines,
// without its version banner; the whole output goes into the details.

#include <QString>
#include <atomic>

struct ConverterRun {
    enum class End {
        Finished,        // exited by itself, with any exit code
        NotStarted,      // the program is missing or cannot be run
        Crashed,         // killed by a signal, or it crashed
        OutputTooLarge,  // stopped because its output passed the size limit
        Cancelled,       // stopped because the user cancelled the work
    };
    End end = End::Finished;
    QString output;      // the converter's standard-error text
    // Set by the caller: when it turns true the converter is stopped.
    const std::atomic_bool *cancel = nullptr;
    // Set by the caller: the audio filters ("-af") of a shaped sound; empty
    // converts as an unshaped sound always has.
    QString filters;
};

namespace convertererror {

// The converter's output without the lines from "ffmpeg version" through
// its build, configuration and library lines, and without blank lines.
QString errorLines(const QString &output);

// A message made of firstLine, then the path, then the lines in `more`
// (each skipped when empty), joined by "\r\n"; and the whole output as
// details.
struct Message {
    QString text;
    QString details;
};
Message describe(const QString &firstLine, const QString &path, const QStringList &more,
                 const QString &output);

// "The converter stopped unexpectedly", translated.
QString stoppedText();
// "not a regular file", translated.
QString notRegularFileText();

// Why a file cannot be converted, in the user's words. The converter's
// own lines stay in the details.
enum class Cause {
    NotAudio,          // nothing the converter knows
    NoSound,           // a file without an audio stream
    Damaged,           // known, but damaged or cut short
    NoPermission,
    NotRegular,        // a directory, a FIFO, a device
    Gone,
    ConverterStopped,
    ConverterMissing,
    Other,
};
// The cause of a failed run from how it ended and its diagnostic output.
Cause causeOf(ConverterRun::End end, const QString &output);
// A short sentence for cause ("not an audio file"), translated.
QString causeText(Cause cause);
// A name that stays the same across versions and languages, for records
// kept on disk; an unknown name reads back as Other.
QString causeKey(Cause cause);
Cause causeFromKey(const QString &key);

} // namespace convertererror

#endif // CONVERTERERROR_H
