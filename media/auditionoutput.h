// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef AUDITIONOUTPUT_H
#define AUDITIONOUTPUT_H

// The audition's way to the sound server: QAudioOutput with a buffer of
// about 10 ms, topped up from the mixer every 2 ms by a precise timer on a
// thread of its own, so the mixing never waits for the GUI thread and a hit
// is handed to the server within one tick.
//
// (Qt's PulseAudio back end, read in pull mode, asks for one 10 ms period
// per 10 ms tick and only when a whole period is free: with a 10 ms buffer
// that leaves gaps in the sound, and a longer buffer adds its length to
// every hit. Writing small blocks ourselves keeps both short.)

#include "media/audiomixer.h"

#include <QObject>
#include <QVector>

#include <functional>

class QAudioOutput;
class QIODevice;
class QTimer;

class AuditionOutput : public QObject
{
    Q_OBJECT
public:
    // Called with every block handed to the sound server, just before.
    using Tap = std::function<void(const qint16 *frames, int count)>;
    static constexpr int kTickMs = 2;

    AuditionOutput(AudioMixer *mixer, Tap tap);
    ~AuditionOutput() override;

public slots:
    // Opens the default output device with a buffer of about bufferMs.
    void open(int bufferMs);
    void close();

signals:
    // plugin: the Qt Multimedia back end's key ("default" is PulseAudio).
    void opened(const QString &plugin, const QString &device, int bufferBytes, int periodBytes);
    // The device is missing or stopped working; text for the status line.
    void failed(const QString &text);

private:
    void feed();
    void stateChanged();

    AudioMixer *mixer;
    Tap tap;
    QAudioOutput *output = nullptr;
    QIODevice *sink = nullptr;
    QTimer *timer = nullptr;
    QVector<qint16> block;
    int pendingFrom = 0;    // frames of block not yet taken by the server
    int pendingTo = 0;
};

#endif // AUDITIONOUTPUT_H
