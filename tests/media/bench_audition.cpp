// SPDX-License-Identifier: GPL-3.0-or-later
// How fast a hit is heard: the time from a hit to its first non-silent
// sample handed to the sound server, for a key press (a synthetic key event
// through the key map), a MIDI message (through a JACK server and RtMidi,
// and from RtMidi's callback on), and a bare mixer trigger as the reference;
// the output buffer's length; and the CPU that 16 voices mixing take, with
// an idle mixer as the reference. Min and median over interleaved rounds.
//
// It starts its own PulseAudio and JACK servers (as the tests do) when they
// are installed. Goals: hit to buffer <= 2 ms median, buffer <= 10 ms,
// 16 voices <= 5 % of one core.

#include "auditionfixture.h"
#include "soundservers.h"

#include "media/auditionengine.h"
#include "media/midiinput.h"
#include "media/playkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

std::atomic<qint64> armedAt{0};
std::atomic<qint64> measured{-1};

std::atomic<qint64> handed{0};
void tap(const qint16 *frames, int count)
{
    handed += count;
    const qint64 t0 = armedAt.load();
    if (t0 == 0)
        return;
    for (int i = 0; i < count; ++i) {
        if (frames[i] != 0) {
            measured.store(nowNs() - t0);
            armedAt.store(0);
            return;
        }
    }
}

struct Series {
    const char *name;
    QVector<double> ms;
    void print() const
    {
        if (ms.isEmpty()) {
            std::printf("  %-34s (not measured)\n", name);
            return;
        }
        QVector<double> s = ms;
        std::sort(s.begin(), s.end());
        std::printf("  %-34s min %6.3f ms  median %6.3f ms  (%d hits)\n", name, s.first(),
                    s.at(s.size() / 2), int(s.size()));
    }
};

// Arms the tap, runs hit, waits for the sound; the latency in ms or -1.
double measure(const std::function<void()> &hit)
{
    measured.store(-1);
    armedAt.store(nowNs());
    hit();
    for (int i = 0; i < 200 && measured.load() < 0; ++i)
        QThread::usleep(500);
    armedAt.store(0);
    // Let the short sound end before the next hit.
    QThread::msleep(15);
    return measured.load() < 0 ? -1 : measured.load() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;

    PulseServer pulse;
    const bool havePulse = pulse.start();
    std::printf("PulseAudio: %s\n", havePulse ? "own server, null sink 48 kHz mono"
                                              : qPrintable(pulse.problem()));
    JackServer jack;
    const bool haveJack = jack.start(64);
    std::printf("JACK: %s\n", haveJack ? "own server, dummy driver 48 kHz, 64 frames (1.3 ms) a cycle"
                                       : qPrintable(jack.problem()));

    // A short click on every pad, so one hit ends before the next.
    const PcmPtr click = constant(48, 8000);
    QVector<QStringList> board(AuditionEngine::kPads);
    const QString wav = dir.path() + QStringLiteral("/click.wav");
    writeWav(wav, *click);

    AuditionEngine engine;
    engine.setOutputTap(tap);
    QSignalSpy started(&engine, &AuditionEngine::outputStarted);
    QSignalSpy status(&engine, &AuditionEngine::statusMessage);
    // An output buffer other than the engine's default: bench_audition MS.
    engine.startOutput(argc > 1 ? QByteArray(argv[1]).toInt() : 8);
    if (!started.wait(10000)) {
        std::printf("no output: %s\n", status.isEmpty() ? "" : qPrintable(status.first().first().toString()));
        return 1;
    }
    const int bufferBytes = started.first().at(2).toInt();
    std::printf("output plugin \"%s\" device \"%s\"\n", qPrintable(started.first().at(0).toString()),
                qPrintable(started.first().at(1).toString()));
    std::printf("buffer: %d bytes = %.1f ms; top-up every %d ms\n\n", bufferBytes, bufferBytes / 96.0,
                AuditionOutput::kTickMs);

    for (QStringList &pad : board)
        pad = QStringList{wav};
    engine.setBoard(QStringLiteral("bench"), board);
    for (int i = 0; i < 3000 && !engine.isLoaded(wav); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10), QThread::msleep(10);
    if (!engine.isLoaded(wav)) {
        std::printf("the sound did not load\n");
        return 1;
    }

    MidiInput midi(dir.path() + QStringLiteral("/padsmith.conf"));
    midi.playInto(&engine);
    std::unique_ptr<RtMidiOut> controller;
    if (haveJack) {
        controller = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "benchkit");
        controller->openVirtualPort("out");
        if (!midi.open({MidiInput::Api::Jack, QStringLiteral("benchkit:out")}))
            controller.reset();
    }

    Series reference{"mixer trigger (reference)", {}};
    Series key{"key event -> key map -> engine", {}};
    Series callback{"MIDI callback -> note map -> engine", {}};
    Series viaJack{"MIDI note-on through JACK", {}};
    const unsigned char snare[3] = {0x99, 38, 100};
    // A null sink that was idle first renders one long block (over a second)
    // before it follows the stream's latency; the rounds measure the
    // running state, once the server takes the sound in real time.
    QElapsedTimer warm;
    warm.start();
    qint64 before = handed.load();
    while (warm.elapsed() < 10000) {
        QThread::msleep(100);
        const qint64 now = handed.load();
        if (now - before >= 4000)
            break;
        before = now;
    }
    std::printf("the server took the sound in real time after %lld ms\n\n", (long long)warm.elapsed());
    for (int round = 0; round < 40; ++round) {
        const double r = measure([&] { engine.mixer().trigger(click, 100); });
        const double k = measure([&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier);
            const int pad = playkeys::padForKey(press.key(), press.modifiers(), press.isAutoRepeat());
            engine.hitPad(pad, playkeys::kKeyVelocity);
        });
        const double c = measure([&] { midi.handleMessage(snare, 3); });
        if (r >= 0) reference.ms.append(r);
        if (k >= 0) key.ms.append(k);
        if (c >= 0) callback.ms.append(c);
        if (controller) {
            const double j = measure([&] {
                std::vector<unsigned char> message(snare, snare + 3);
                controller->sendMessage(&message);
            });
            if (j >= 0) viaJack.ms.append(j);
        }
    }
    std::printf("hit -> first non-silent sample handed to the sound server:\n");
    reference.print();
    key.print();
    callback.print();
    viaJack.print();

    // CPU: 16 long voices mixed in 10 ms blocks, against an idle mixer.
    std::printf("\nmixing CPU (share of one core, 10 ms blocks of 48 kHz):\n");
    const PcmPtr longTone = tone(48000 * 20, 220, 3000);
    QVector<double> busy, idle;
    for (int round = 0; round < 9; ++round) {
        for (bool loaded : {false, true}) {
            AudioMixer mixer;
            if (loaded)
                for (int v = 0; v < 16; ++v)
                    mixer.trigger(longTone, 100);
            PcmSamples out(480);
            const int blocks = 200;     // 2 s of sound
            const double t0 = threadCpuMs();
            for (int b = 0; b < blocks; ++b)
                mixer.render(out.data(), 480);
            const double used = threadCpuMs() - t0;
            (loaded ? busy : idle).append(100.0 * used / (blocks * 10.0));
            if (loaded && mixer.activeVoices() != 16)
                std::printf("  (only %d voices sounded)\n", mixer.activeVoices());
        }
    }
    std::sort(busy.begin(), busy.end());
    std::sort(idle.begin(), idle.end());
    std::printf("  %-34s min %6.3f %%  median %6.3f %%\n", "idle mixer (reference)", idle.first(), idle.at(idle.size() / 2));
    std::printf("  %-34s min %6.3f %%  median %6.3f %%\n", "16 voices", busy.first(), busy.at(busy.size() / 2));

    midi.close();
    controller.reset();
    engine.stopOutput();
    return 0;
}
