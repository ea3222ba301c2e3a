// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUNDSERVERS_H
#define SOUNDSERVERS_H

// Sound servers a test starts for itself: a PulseAudio server with a 48 kHz
// mono null sink on a socket in a temporary folder, and a JACK server with
// the dummy driver under a name of its own. HOME and XDG_RUNTIME_DIR point
// into the temporary folder, so neither touches the user's configuration or
// a running server. Each is stopped by its process id.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class SoundServer
{
public:
    virtual ~SoundServer();
    // Why the server could not start (empty once it runs).
    QString problem() const { return why; }
    // True when the server's program is not installed: the test skips.
    bool missing() const { return notInstalled; }
    QString folder() const { return dir.path(); }

protected:
    bool launch(const QString &program, const QStringList &args);
    void stop();

    QTemporaryDir dir;
    QProcess process;
    QString why;
    bool notInstalled = false;
};

class PulseServer : public SoundServer
{
public:
    ~PulseServer() override;
    // Starts the server and points this process at it (PULSE_SERVER, HOME,
    // XDG_RUNTIME_DIR); false with problem() on failure.
    bool start();
    QString sink() const { return QStringLiteral("audition_test"); }

    // Records the sink's monitor with parec into a file until stopRecording().
    bool startRecording();
    QByteArray stopRecording();

private:
    QProcess recorder;
    QString recordPath;
};

class JackServer : public SoundServer
{
public:
    ~JackServer() override;
    // Starts jackd with the dummy driver at 48 kHz and points this process
    // at it (JACK_DEFAULT_SERVER, HOME, XDG_RUNTIME_DIR, JACK_NO_AUDIO_RESERVATION);
    // period: frames per JACK cycle, which MIDI events wait for.
    bool start(int period = 256);
    QString name() const { return serverName; }

private:
    QString serverName;
};

#endif // SOUNDSERVERS_H
