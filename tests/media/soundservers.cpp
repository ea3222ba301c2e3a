// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundservers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

namespace {

// Until check() holds or msecs pass.
template <typename F>
bool waitFor(F check, int msecs)
{
    // This polls every 20 ms. The last check after the time runs out still counts a condition that
    // became true during the final sleep.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msecs) {
        if (check())
            return true;
        QThread::msleep(20);
    }
    return check();
}

// It returns true only when the program exits normally with code 0 within 5 s. The output is read
// by no one.
bool runQuiet(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Home and runtime folders inside the temporary folder give the servers and their clients their
// own place for sockets and settings. The runtime folder gets owner-only permissions, as a runtime
// folder is expected to have. The variables change for this process and for every program it
// starts afterwards.
void useFolder(const QString &folder)
{
    QDir(folder).mkpath(QStringLiteral("home"));
    QDir(folder).mkpath(QStringLiteral("run"));
    QFile::setPermissions(folder + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", (folder + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (folder + QStringLiteral("/run")).toLocal8Bit());
}

QString serverLog(const QString &folder)
{
    QFile log(folder + QStringLiteral("/server.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

} // namespace

// Nothing beyond the members' own destructors runs here, so the subclasses call stop() themselves.
SoundServer::~SoundServer() = default;

// notInstalled is set only when the program is missing from PATH, which keeps that case apart from
// a start that fails. Standard error goes into server.log with standard output, so serverLog() can
// show why a server did not answer.
bool SoundServer::launch(const QString &program, const QStringList &args)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        notInstalled = true;
        why = program + QStringLiteral(" is not installed");
        return false;
    }
    if (!dir.isValid()) {
        why = QStringLiteral("no temporary folder");
        return false;
    }
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(dir.path() + QStringLiteral("/server.log"));
    process.start(path, args);
    if (!process.waitForStarted(5000)) {
        why = program + QStringLiteral(" does not start: ") + process.errorString();
        return false;
    }
    return true;
}

// SIGTERM is sent first so the server can shut down by itself. Only when it is still running after
// 5 s is it killed.
void SoundServer::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// The recorder is stopped before the server it records from.
PulseServer::~PulseServer()
{
    if (recorder.state() != QProcess::NotRunning) {
        recorder.kill();
        recorder.waitForFinished(3000);
    }
    stop();
}

// PULSE_SERVER makes every client started afterwards, including pactl and the audition engine,
// connect to this server's socket.
bool PulseServer::start()
{
    useFolder(dir.path());
    const QString socket = dir.path() + QStringLiteral("/native");
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    // No user configuration, no autospawn of another server.
    qputenv("PULSE_CLIENTCONFIG", "/dev/null");
    // -n skips the default startup script, so only the two modules given with -L load. An exit
    // idle time of -1 keeps the server running while idle. The null sink has 48 kHz mono s16le,
    // and anonymous auth lets clients connect without a cookie.
    const QStringList args = {
        QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
        QStringLiteral("--use-pid-file=no"), QStringLiteral("--disallow-module-loading=no"),
        QStringLiteral("--log-target=stderr"),
        QStringLiteral("-L"),
        QStringLiteral("module-null-sink sink_name=%1 rate=48000 channels=1 format=s16le").arg(sink()),
        QStringLiteral("-L"),
        QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket),
    };
    if (!launch(QStringLiteral("pulseaudio"), args))
        return false;
    // The server counts as up only when its socket exists and pactl can query it, both within 10
    // s.
    if (!waitFor([&] { return QFile::exists(socket) && runQuiet(QStringLiteral("pactl"), {QStringLiteral("info")}); },
                 10000)) {
        why = QStringLiteral("pulseaudio did not answer: ") + serverLog(dir.path());
        return false;
    }
    // The result is not checked; a failure here does not fail start().
    runQuiet(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), sink()});
    return true;
}

// parec records the null sink's monitor into monitor.raw in the sink's own format, with a 10 ms
// latency.
bool PulseServer::startRecording()
{
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (parec.isEmpty())
        return false;
    recordPath = dir.path() + QStringLiteral("/monitor.raw");
    recorder.setStandardOutputFile(recordPath);
    recorder.start(parec, {QStringLiteral("--device=") + sink() + QStringLiteral(".monitor"),
                           QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                           QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
    if (!recorder.waitForStarted(5000))
        return false;
    // Recording has begun once bytes arrive (the null sink's monitor runs
    // in real time, silence included).
    return waitFor([&] { return QFile(recordPath).size() > 0; }, 5000);
}

QByteArray PulseServer::stopRecording()
{
    if (recorder.state() != QProcess::NotRunning) {
        ::kill(pid_t(recorder.processId()), SIGINT);
        if (!recorder.waitForFinished(3000)) {
            recorder.kill();
            recorder.waitForFinished(3000);
        }
    }
    QFile f(recordPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

JackServer::~JackServer()
{
    stop();
}

// The name includes this process's id so that parallel runs do not share a server.
// JACK_DEFAULT_SERVER points clients at it, and JACK_NO_START_SERVER keeps a client from starting
// another server. The dummy driver runs period frames per cycle at 48 kHz.
bool JackServer::start(int period)
{
    useFolder(dir.path());
    serverName = QStringLiteral("padsmith-test-%1").arg(QCoreApplication::applicationPid());
    qputenv("JACK_DEFAULT_SERVER", serverName.toLocal8Bit());
    qputenv("JACK_NO_AUDIO_RESERVATION", "1");
    qputenv("JACK_NO_START_SERVER", "1");
    if (!launch(QStringLiteral("jackd"),
                {QStringLiteral("-n"), serverName, QStringLiteral("--no-realtime"), QStringLiteral("-d"),
                 QStringLiteral("dummy"), QStringLiteral("-r"), QStringLiteral("48000"),
                 QStringLiteral("-p"), QString::number(period)}))
        return false;
    // jack_lsp answers once the server runs.
    const QString lsp = QStandardPaths::findExecutable(QStringLiteral("jack_lsp"));
    const bool up = waitFor([&] {
        if (process.state() == QProcess::NotRunning)
            return false;
        // When jack_lsp is not installed, a process that is still running is taken as a server
        // that is up.
        return lsp.isEmpty() ? true : runQuiet(lsp, {QStringLiteral("-s"), serverName});
    }, 10000);
    if (!up) {
        why = QStringLiteral("jackd did not start: ") + serverLog(dir.path());
        return false;
    }
    return true;
}
