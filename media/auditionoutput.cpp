// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/auditionoutput.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QTimer>

namespace {

// The one format every opening asks for: 48000 Hz, one channel, signed 16-bit little-endian
// samples. One frame is therefore 2 bytes and one millisecond is 48 frames or 96 bytes, which are
// the factors used in open() and feed().
QAudioFormat pcmFormat()
{
    QAudioFormat f;
    f.setSampleRate(48000);
    f.setChannelCount(1);
    f.setSampleSize(16);
    f.setCodec(QStringLiteral("audio/pcm"));
    f.setByteOrder(QAudioFormat::LittleEndian);
    f.setSampleType(QAudioFormat::SignedInt);
    return f;
}

// The text shared by a missing default device and a device whose start fails.
QString noDevice()
{
    return QCoreApplication::translate("MainWindow", "No audio output device: the pads cannot be heard.");
}

} // namespace

// The mixer is held as a plain pointer and is never deleted here. The tap may be empty; feed()
// then skips it.
AuditionOutput::AuditionOutput(AudioMixer *m, Tap t) : mixer(m), tap(std::move(t)) {}

AuditionOutput::~AuditionOutput()
{
    close();
}

// close() comes first, so a second call reopens from nothing with the new buffer size. On every
// failure failed() is emitted and output stays null, so feed() and stateChanged() return at once.
void AuditionOutput::open(int bufferMs)
{
    close();
    const QAudioDeviceInfo info = QAudioDeviceInfo::defaultOutputDevice();
    const QAudioFormat format = pcmFormat();
    if (info.isNull()) {
        emit failed(noDevice());
        return;
    }
    if (!info.isFormatSupported(format)) {
        emit failed(QCoreApplication::translate("MainWindow", "The audio output device cannot play 48 kHz mono sound."));
        return;
    }
    output = new QAudioOutput(info, format, this);
    // Bytes are milliseconds times 48 frames times 2 bytes, never less than four ticks. For
    // example, bufferMs 10 asks for 960 bytes, and bufferMs 3 is raised to 8 ms, which is 768
    // bytes.
    output->setBufferSize(qMax(4 * kTickMs, bufferMs) * 48 * 2);
    // Drums want the shortest way through the sound server.
    output->setCategory(QStringLiteral("game"));
    // The connection is made before start(), so state changes from the start onward reach
    // stateChanged().
    connect(output, &QAudioOutput::stateChanged, this, &AuditionOutput::stateChanged);
    // Started without a device to read from, the output is in push mode: feed() writes the
    // returned device itself.
    sink = output->start();
    if (!sink || output->error() != QAudio::NoError || output->state() == QAudio::StoppedState) {
        close();
        emit failed(noDevice());
        return;
    }
    // Hits made while nothing was heard are not played late now.
    mixer->stopAll();
    // The block holds as many frames as the buffer the device actually granted, which may differ
    // from the request, so one feed can fill all of its room. A 960-byte buffer gives 480 frames.
    block.resize(output->bufferSize() / 2);
    pendingFrom = pendingTo = 0;
    timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(kTickMs);
    connect(timer, &QTimer::timeout, this, &AuditionOutput::feed);
    timer->start();
    // The first feed fills the buffer now instead of a tick later.
    feed();
    // The period bytes are one tick of frames, 2 ms × 96 = 192 bytes.
    emit opened(info.realm(), info.deviceName(), output->bufferSize(), kTickMs * 48 * 2);
}

void AuditionOutput::feed()
{
    if (!output)
        return;
    // First what the server did not take last time, then fresh frames for
    // all the room it has.
    if (pendingFrom < pendingTo) {
        // pendingFrom..pendingTo are the frames of block the sink refused last time. They are sent
        // before anything new, so the sound keeps its order.
        const qint64 wrote = sink->write(reinterpret_cast<const char *>(block.constData() + pendingFrom),
                                         qint64(pendingTo - pendingFrom) * 2);
        // A negative result from write() counts as nothing taken, and bytes are turned back into
        // frames.
        pendingFrom += int(qMax<qint64>(0, wrote) / 2);
        // Rendering now would overwrite the block while its tail is still unsent, so the rest
        // waits for the next tick.
        if (pendingFrom < pendingTo)
            return;
    }
    // The count is limited both by the room the server reports (bytes / 2) and by the block's
    // size.
    const int frames = qMin(output->bytesFree() / 2, block.size());
    if (frames <= 0)
        return;
    // The tap sees exactly the frames about to be written, in the same block.
    mixer->render(block.data(), frames);
    if (tap)
        tap(block.constData(), frames);
    const qint64 wrote = sink->write(reinterpret_cast<const char *>(block.constData()), qint64(frames) * 2);
    // Whatever the sink did not take becomes the pending range for the next call.
    pendingFrom = int(qMax<qint64>(0, wrote) / 2);
    pendingTo = frames;
}

void AuditionOutput::stateChanged()
{
    if (!output)
        return;
    // An underrun only means a quiet moment; other errors end the output.
    const QAudio::Error error = output->error();
    // The error is read only from the output itself, so any state change with no error or an
    // underrun leaves the output playing.
    if (error == QAudio::NoError || error == QAudio::UnderrunError)
        return;
    close();
    emit failed(QCoreApplication::translate("MainWindow", "The audio output stopped: the pads cannot be heard."));
}

void AuditionOutput::close()
{
    // Each pointer is null afterwards, so a second call does nothing and feed() and stateChanged()
    // return at once.
    delete timer;
    timer = nullptr;
    if (output) {
        // Disconnected before stop(), so the state change that stop() brings is not handled by
        // stateChanged() during the teardown.
        output->disconnect(this);
        output->stop();
        delete output;
        output = nullptr;
    }
    // The sink came from output->start() and is not deleted here; only the pointer is cleared.
    sink = nullptr;
}
