// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BATCHCONVERTER_H
#define BATCHCONVERTER_H

// Several audio files converted to raw 48000 Hz mono 16-bit PCM by one
// converter run: every input gets its own "-map N:a" output with the same
// options the one-file conversion uses, so each output holds the bytes the
// one-file command writes. Starting the converter costs far more than a
// short conversion, so one run for many files is much faster.

#include "media/convertererror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

class QProcess;

namespace batchconverter {

// The arguments of one run: input i is converted to outputs[i].
QStringList rawArguments(const QStringList &inputs, const QStringList &outputs);
// The same with the output options of each (options[i]; a missing or
// empty one: conversionOptions()).
QStringList rawArguments(const QStringList &inputs, const QStringList &outputs,
                         const QVector<QStringList> &options);

// The options every conversion uses, as they enter a cache key.
QStringList conversionOptions();
// The options of a conversion through the audio filters `chain` ("-af"
// before the others); an empty chain gives conversionOptions() exactly.
QStringList conversionOptions(const QString &chain);

// The first line of "PROGRAM -version"; empty when the program does not run
// or cancel becomes true first.
QString versionLine(const QString &program, const std::atomic_bool *cancel = nullptr);

// The last line of a converter's diagnostic text that says something, with
// a leading "file:PATH: " left out: the short reason a file failed.
QString shortReason(const QString &errorText);

// True when a converter's diagnostic text says the conversion failed even
// though it may have exited normally.
bool reportsFailure(const QString &errorText);

// True when a run's stream mapping (in its diagnostic text) sent more than
// one stream into some output: an input with several audio streams, where
// the one-file command would pick a single one.
bool mappedExtraStreams(const QString &errorText);

// One converter run, started with start() and checked with poll(), so that
// a caller can keep several running and end them all when asked to stop.
class Run
{
public:
    Run();
    ~Run();
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    // lowPriority runs the converter under "nice" where there is one.
    void start(const QString &program, const QStringList &arguments, bool lowPriority = false);
    // Waits at most msecs; true once the run has ended.
    bool poll(int msecs);
    // Ends the converter at once and waits for it.
    void kill();
    // After the end: true when the converter ran and exited with status 0.
    bool succeeded() const;
    // After the end: how it ended (Finished for any exit code).
    ConverterRun::End end() const { return how; }
    QString errorText() const { return QString::fromUtf8(error); }

private:
    QProcess *process = nullptr;
    QByteArray error;
    bool ok = false;
    bool ended = false;
    ConverterRun::End how = ConverterRun::End::Finished;
    bool niced = false;
};

} // namespace batchconverter

#endif // BATCHCONVERTER_H
