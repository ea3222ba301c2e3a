// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef AUDIOCONVERTER_H
#define AUDIOCONVERTER_H

// Brings any audio file into 48000 Hz mono 16-bit PCM by running the external
// converter "ffmpeg", found beside the program or else on PATH. The caller judges the
// outcome from the converter's standard-error text (empty when the converter
// could not be started) and from the output file.

#include "media/convertererror.h"
#include "media/wavehead.h"

#include <QString>

class QProcess;

class audioconverter
{
public:
    using WAVE_PARA = ::WAVE_PARA;

    audioconverter() = default;
    ~audioconverter();
    audioconverter(const audioconverter &) = delete;
    audioconverter &operator=(const audioconverter &) = delete;

    // Output: headerless little-endian PCM.
    void audioConverterRun(QString input, QString output, QString &error);
    // Output: a WAV file.
    void audioConverterWaveRun(QString input, QString output, QString &error);

    // A run whose output grows past limit bytes is stopped then (and its
    // output removed) rather than after writing the whole output; 0, the
    // default, sets no limit.
    void setOutputLimit(qint64 limit) { outputLimit = limit; }
    // The audio filters ("-af") of the next runs; empty: none.
    void setFilters(const QString &chain) { filters = chain; }
    // A flag that, once true, stops the running converter (no flag: never).
    void setCancelFlag(const std::atomic_bool *flag) { cancelFlag = flag; }
    // How the last run ended.
    ConverterRun::End lastEnd() const { return end; }

    // The WAV header helpers, shared with MainWindow.
    static void getWaveHead(char *buffer, WAVE_PARA para, unsigned int dataSize);
    static void write16bit(char *dest, unsigned short value);
    static void write32bit(char *dest, unsigned int value);
    static void writeFlag(char *dest, const QString &text);

    // Directory searched for "ffmpeg"; empty (the default) means the running
    // program's own directory, then PATH. Only tests set it, to run without a
    // converter or with a stand-in (then PATH is not searched).
    static void setConverterDirectory(const QString &directory);

    // The converter's argument for a path: ffmpeg reads "name:rest" as a
    // protocol and a leading "-" as an option, so an absolute path behind an
    // explicit "file:" protocol names exactly that file.
    static QString fileArgument(const QString &path);

    static QString converterProgram();
    // "ffmpeg" in programDirectory when it is there, else the one on PATH;
    // the path beside the program when there is none at all.
    static QString findConverter(const QString &programDirectory);

private:
    void run(const QString &input, const QString &output, const QString &format, QString &error);

    QProcess *process = nullptr;
    qint64 outputLimit = 0;
    QString filters;
    const std::atomic_bool *cancelFlag = nullptr;
    ConverterRun::End end = ConverterRun::End::Finished;
};

#endif // AUDIOCONVERTER_H
