// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/batchconverter.h"

#include "media/audioconverter.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace batchconverter {

// Raw output at 48000 Hz, one channel, signed 16-bit little-endian, given as "-ar 48000 -ac 1 -f
// s16le". The same list enters cache keys, so changing it changes every key.
QStringList conversionOptions()
{
    return {QStringLiteral("-ar"), QStringLiteral("48000"), QStringLiteral("-ac"), QStringLiteral("1"),
            QStringLiteral("-f"), QStringLiteral("s16le")};
}

QStringList conversionOptions(const QString &chain)
{
    if (chain.isEmpty())
        return conversionOptions();
    // For example, the chain "volume=2" gives "-af volume=2 -ar 48000 -ac 1 -f s16le".
    return QStringList{QStringLiteral("-af"), chain} + conversionOptions();
}

QStringList rawArguments(const QStringList &inputs, const QStringList &outputs)
{
    return rawArguments(inputs, outputs, {});
}

// All inputs come first, then for each output a map of input i's audio, its options and its path.
// For example, inputs a, b and outputs x, y give "-i a -i b -map 0:a OPTS x -map 1:a OPTS y". Only
// min(inputs, outputs) outputs are made; extra inputs are opened but not mapped.
QStringList rawArguments(const QStringList &inputs, const QStringList &outputs,
                         const QVector<QStringList> &options)
{
    // No progress lines: nobody reads them.
    QStringList arguments = {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                             QStringLiteral("-nostats"), QStringLiteral("-y")};
    for (const QString &input : inputs)
        arguments << QStringLiteral("-i") << audioconverter::fileArgument(input);
    const int count = qMin(inputs.size(), outputs.size());
    for (int i = 0; i < count; ++i) {
        arguments << QStringLiteral("-map") << QStringLiteral("%1:a").arg(i);
        // value() gives an empty list past the end of options, so a shorter options vector falls
        // back to the defaults.
        const QStringList own = options.value(i);
        arguments << (own.isEmpty() ? conversionOptions() : own) << audioconverter::fileArgument(outputs.at(i));
    }
    return arguments;
}

// Waits 20 ms at a time, so a cancel is seen within about that long, and gives up after 30 s. A
// run that is killed, crashes or exits with a nonzero code yields an empty string.
QString versionLine(const QString &program, const std::atomic_bool *cancel)
{
    QProcess process;
    process.start(program, {QStringLiteral("-version")}, QIODevice::ReadOnly);
    QElapsedTimer clock;
    clock.start();
    bool finished = false;
    while (!finished && clock.elapsed() < 30000 && !(cancel && cancel->load()))
        finished = process.waitForFinished(20) || process.state() == QProcess::NotRunning;
    if (!finished) {
        // Killed and waited for, so no version probe is left running.
        process.kill();
        process.waitForFinished();
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString shortReason(const QString &errorText)
{
    // Both CR and LF split lines, and runs of them give no empty parts. Whitespace-only lines can
    // remain and are skipped below, walking from the last line back.
    const QStringList lines = errorText.split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                              Qt::SkipEmptyParts);
    for (int i = lines.size() - 1; i >= 0; --i) {
        QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        // "file:/path/x.wav: Invalid data ..." -> "Invalid data ..."
        if (line.startsWith(QLatin1String("file:"))) {
            const int cut = line.indexOf(QLatin1String(": "));
            // With no ": " in the line, it is returned unchanged apart from trimming.
            if (cut > 0)
                line = line.mid(cut + 2).trimmed();
        }
        return line;
    }
    return QString();
}

bool reportsFailure(const QString &errorText)
{
    // Plain substring matches on the converter's text; a single phrase anywhere counts.
    static const char *const phrases[] = {
        "Invalid data found when processing input", "Error splitting the argument list",
        "Option not found", "Invalid argument", "Conversion failed"};
    for (const char *phrase : phrases) {
        if (errorText.contains(QLatin1String(phrase)))
            return true;
    }
    return false;
}

bool mappedExtraStreams(const QString &errorText)
{
    // "  Stream #3:1 -> #3:1 (...)": a second stream of output 3.
    static const QRegularExpression extra(QStringLiteral("->\\s*#\\d+:([1-9]\\d*)"));
    const int start = errorText.indexOf(QLatin1String("Stream mapping:"));
    return start >= 0 && extra.match(errorText, start).hasMatch();
}

Run::Run() = default;

Run::~Run()
{
    // A converter still running is killed and waited for, so it never outlives its Run.
    if (process && process->state() != QProcess::NotRunning)
        kill();
    delete process;
}

void Run::start(const QString &program, const QStringList &arguments, bool lowPriority)
{
    // Every result is reset, so one Run can be started again. The previous QProcess is deleted
    // first.
    delete process;
    process = new QProcess;
    error.clear();
    ok = false;
    ended = false;
    how = ConverterRun::End::Finished;
    // Without a "nice" on the search path, the converter runs at normal priority even when
    // lowPriority is asked for.
    const QString nice = lowPriority ? QStandardPaths::findExecutable(QStringLiteral("nice")) : QString();
    niced = !nice.isEmpty();
    if (nice.isEmpty())
        process->start(program, arguments, QIODevice::ReadOnly);
    else
        process->start(nice, QStringList{QStringLiteral("-n"), QStringLiteral("19"), program} + arguments,
                       QIODevice::ReadOnly);
}

bool Run::poll(int msecs)
{
    // Once ended, further polls return at once and keep the results fixed.
    if (ended)
        return true;
    if (!process)
        return ended = true;
    // Standard error is drained on each poll while the converter runs. The final read below takes
    // what came at the end.
    if (process->state() != QProcess::NotRunning && !process->waitForFinished(msecs)) {
        // Keep the pipe from filling while the converter runs.
        error += process->readAllStandardError();
        if (process->state() != QProcess::NotRunning)
            return false;
    }
    error += process->readAllStandardError();
    ok = process->error() != QProcess::FailedToStart && process->exitStatus() == QProcess::NormalExit
         && process->exitCode() == 0;
    // A failed start wins over a crash, a crash over nice's 126/127, and everything else counts as
    // Finished whatever its exit code.
    how = process->error() == QProcess::FailedToStart ? ConverterRun::End::NotStarted
          : process->exitStatus() == QProcess::CrashExit ? ConverterRun::End::Crashed
          // "nice" answers 126/127 when it cannot start the converter.
          : niced && process->exitCode() >= 126 ? ConverterRun::End::NotStarted
                                                 : ConverterRun::End::Finished;
    ended = true;
    return true;
}

void Run::kill()
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(-1);
    }
    // Marked Cancelled even when the process had already exited, so a killed run never reports
    // success.
    how = ConverterRun::End::Cancelled;
    ok = false;
    ended = true;
}

bool Run::succeeded() const
{
    // Both flags are needed: ok is set only in poll(), and kill() clears it.
    return ended && ok;
}

} // namespace batchconverter
