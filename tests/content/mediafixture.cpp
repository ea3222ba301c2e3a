// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediafixture.h"

#include "media/audioconverter.h"
#include "media/wavehead.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

bool writeSilentWave(const QString &path, qint64 samples)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    char header[wavehead::kHeaderSize];
    // The header comes from wavehead with default WAVE_PARA and claims samples * 2 data bytes.
    // Resizing to 44 + samples * 2 bytes extends the file without writing the samples.
    wavehead::getWaveHead(header, WAVE_PARA(), quint32(samples * 2));
    return f.write(header, sizeof header) == qint64(sizeof header) && f.resize(44 + samples * 2);
}

bool runProgram(const QString &program, const QStringList &args, QString *errorText)
{
    QProcess p;
    p.start(program, args);
    // Waits up to 30 s for the start, then without limit for the end. errorText is filled only
    // after the program has finished, and a crash counts as failure.
    if (!p.waitForStarted(30000) || !p.waitForFinished(-1))
        return false;
    if (errorText)
        *errorText = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeTone(const QString &path, double seconds, int sampleRate, int channels, int frequency)
{
    // Uses ffmpeg's lavfi sine source, with the duration written to three decimals. "-y"
    // overwrites an existing output.
    QStringList args = {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                        QString("sine=frequency=%1:sample_rate=%2:duration=%3")
                            .arg(frequency)
                            .arg(sampleRate)
                            .arg(seconds, 0, 'f', 3),
                        "-ac", QString::number(channels)};
    const QString suffix = QFileInfo(path).suffix().toLower();
    // MP3 and Ogg get an explicit encoder; any other suffix is left to ffmpeg's choice for that
    // extension.
    if (suffix == "mp3")
        args << "-c:a" << "libmp3lame";
    else if (suffix == "ogg")
        args << "-c:a" << "libvorbis";
    args << "-y" << path;
    return runProgram("ffmpeg", args);
}

bool makeSong(const QString &path, const QString &title, int voices)
{
    // The ABC header sets 4/4 time, eighth-note units, 120 quarter notes per minute and C major.
    QString abc = QString("X:1\nT:%1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n").arg(title);
    static const char *const lines[] = {"CDEF GABc|cBAG FEDC|", "C,2E,2 G,2C2|G,2B,2 D2G,2|",
                                        "z2c2 z2e2|z2g2 z2c'2|"};
    // The voices cycle through the three lines. "V:" headers are written only when there is more
    // than one voice, so a single voice yields a plain one-track tune.
    for (int v = 0; v < voices; ++v) {
        if (voices > 1)
            abc += QString("V:%1\n").arg(v + 1);
        abc += QString(lines[v % 3]) + "\n";
    }
    const QString abcPath = path + ".abc";
    QFile f(abcPath);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(abc.toUtf8());
    f.close();
    // Success needs both a zero exit and a non-empty MIDI file. The .abc file is removed either
    // way.
    const bool ok = runProgram("abc2midi", {abcPath, "-o", path}) && QFileInfo(path).size() > 0;
    QFile::remove(abcPath);
    return ok;
}

QByteArray ffmpegRaw(const QString &input, const QString &scratchPath)
{
    // Produces raw signed 16-bit little-endian samples at 48 kHz mono. The result is empty when
    // ffmpeg fails or the scratch file cannot be read.
    if (!runProgram("ffmpeg", {"-i", input, "-ar", "48000", "-ac", "1", "-f", "s16le", "-y",
                               scratchPath}))
        return QByteArray();
    QFile f(scratchPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray oneFileConversion(const QString &input, const QString &scratchPath)
{
    audioconverter converter;
    QString text;
    // Removing the scratch file first keeps a stale result from being read when the converter
    // writes nothing. The converter's text is discarded.
    QFile::remove(scratchPath);
    converter.audioConverterRun(input, scratchPath, text);
    QFile f(scratchPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
