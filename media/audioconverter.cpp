// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/audioconverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
// How often, in milliseconds, the run loop wakes to check the cancel flag and the output size; the
// output can grow for up to this long past the limit before the check sees it.
constexpr int kPollMilliseconds = 20;

// A function-local static, so it is built on first use and shared by every converter in the
// process; setConverterDirectory writes it and converterProgram reads it.
QString &converterDirectoryOverride()
{
    static QString directory;
    return directory;
}
} // namespace

// Makes a relative path absolute first, so "-x.wav" in /tmp becomes "file:/tmp/-x.wav" and is
// neither taken for an option nor resolved against a different directory.
QString audioconverter::fileArgument(const QString &path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

// Only matters when a run did not reach its end; a finished run() has already deleted the process
// and set it to null.
audioconverter::~audioconverter()
{
    delete process;
}

void audioconverter::setConverterDirectory(const QString &directory)
{
    converterDirectoryOverride() = directory;
}

QString audioconverter::converterProgram()
{
    const QString &directory = converterDirectoryOverride();
    // With an override set, its "ffmpeg" is returned whether or not it exists, and PATH is not
    // searched.
    if (!directory.isEmpty())
        return directory + QDir::separator() + QStringLiteral("ffmpeg");
    return findConverter(QCoreApplication::applicationDirPath());
}

QString audioconverter::findConverter(const QString &programDirectory)
{
    const QString name = QStringLiteral("ffmpeg");
    // Beside the program first (a build tree, a portable copy), then the
    // system's converter on PATH (an installed program).
    const QString beside = programDirectory + QDir::separator() + name;
    if (QFileInfo(beside).isExecutable())
        return beside;
    const QString onPath = QStandardPaths::findExecutable(name);
    // When neither place has one, the path beside the program is returned anyway; starting it then
    // fails and the run ends as NotStarted.
    return onPath.isEmpty() ? beside : onPath;
}

void audioconverter::audioConverterRun(QString input, QString output, QString &error)
{
    run(input, output, QStringLiteral("s16le"), error);
}

void audioconverter::audioConverterWaveRun(QString input, QString output, QString &error)
{
    run(input, output, QStringLiteral("wav"), error);
}

void audioconverter::run(const QString &input, const QString &output, const QString &format,
                         QString &error)
{
    delete process;
    process = new QProcess;
    QStringList arguments = {QStringLiteral("-i"), fileArgument(input)};
    // The filter chain comes after the input and before the output options, so it applies to this
    // input's audio.
    if (!filters.isEmpty())
        arguments << QStringLiteral("-af") << filters;
    arguments << QStringList{
        QStringLiteral("-ar"), QStringLiteral("48000"),
        QStringLiteral("-ac"), QStringLiteral("1"),
        QStringLiteral("-f"), format,
        QStringLiteral("-y"), fileArgument(output)};
    process->start(converterProgram(), arguments, QIODevice::ReadWrite);
    // Assumed until the loop or the start check records another end.
    end = ConverterRun::End::Finished;
    // -1 waits with no timeout; false means the program could not be launched at all.
    if (!process->waitForStarted(-1)) {
        end = ConverterRun::End::NotStarted;
    } else {
        // Watch the output while the converter runs, so an endless or huge
        // input is stopped at the limit instead of filling the disk.
        while (!process->waitForFinished(kPollMilliseconds)) {
            // Leaves the loop once the process has stopped, even if waitForFinished keeps
            // returning false.
            if (process->state() == QProcess::NotRunning)
                break;
            if (cancelFlag && cancelFlag->load()) {
                process->kill();
                process->waitForFinished(-1);
                end = ConverterRun::End::Cancelled;
                break;
            }
            // The size is read from disk on each poll; a limit of 0 skips the check.
            if (outputLimit > 0 && QFileInfo(output).size() > outputLimit) {
                process->kill();
                process->waitForFinished(-1);
                end = ConverterRun::End::OutputTooLarge;
                break;
            }
        }
        // Only an end still marked Finished is checked, so a kill for cancel or size keeps its own
        // reason.
        if (end == ConverterRun::End::Finished && process->exitStatus() == QProcess::CrashExit)
            end = ConverterRun::End::Crashed;
    }
    error = QString::fromUtf8(process->readAllStandardError());
    // A converter that ran but failed must not leave a partial file that
    // would pass for a conversion.
    const bool failed = end != ConverterRun::End::NotStarted
                        && (end != ConverterRun::End::Finished || process->exitCode() != 0);
    // A nonzero exit code or any stopped run removes the output; NotStarted leaves the output path
    // untouched, since no converter wrote to it.
    if (failed)
        QFile::remove(output);
    process->close();
    delete process;
    process = nullptr;
}

// Forwards to wavehead, as do the three helpers below.
void audioconverter::getWaveHead(char *buffer, WAVE_PARA para, unsigned int dataSize)
{
    wavehead::getWaveHead(buffer, para, dataSize);
}

void audioconverter::write16bit(char *dest, unsigned short value)
{
    wavehead::write16bit(dest, value);
}

void audioconverter::write32bit(char *dest, unsigned int value)
{
    wavehead::write32bit(dest, value);
}

void audioconverter::writeFlag(char *dest, const QString &text)
{
    wavehead::writeFlag(dest, text);
}
