// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/midiinput.h"

#include "app/datalocation.h"
#include "media/auditionengine.h"

#include <QCoreApplication>
#include <QSettings>

#include <rtmidi/RtMidi.h>

namespace {

const char kClientName[] = "Padsmith";

// Jack maps to RtMidi's JACK API; every other value maps to ALSA.
RtMidi::Api rtApi(MidiInput::Api api)
{
    return api == MidiInput::Api::Jack ? RtMidi::UNIX_JACK : RtMidi::LINUX_ALSA;
}

// RtMidi reports through this rather than by exceptions or on stderr; a
// failure then shows as a missing port or a failed open.
void quietErrors(RtMidiError::Type, const std::string &, void *) {}

// Runs on RtMidi's thread. self is the MidiInput that open passes to setCallback.
void receive(double, std::vector<unsigned char> *message, void *self)
{
    if (message)
        static_cast<MidiInput *>(self)->handleMessage(message->data(), message->size());
}

} // namespace

QString MidiInput::Port::label() const
{
    return (api == Api::Jack ? QStringLiteral("JACK: ") : QStringLiteral("ALSA: ")) + name;
}

MidiInput::MidiInput(const QString &settingsFile, QObject *parent)
    : QObject(parent), settingsPath(settingsFile)
{
    // The note map is loaded once, here; learning and reset save it again.
    map.load(*settings());
    // Learning happens on RtMidi's thread; it is kept from here.
    connect(this, &MidiInput::learned, this, &MidiInput::keepMap, Qt::QueuedConnection);
    // Polled every 500 ms, but only while a port is open: open starts the timer and close stops
    // it.
    watch.setInterval(500);
    connect(&watch, &QTimer::timeout, this, &MidiInput::checkPort);
}

MidiInput::~MidiInput()
{
    close();
}

std::unique_ptr<QSettings> MidiInput::settings() const
{
    // Without a settings path the application's settings are used. Otherwise an INI file at that
    // path is used, with a new QSettings made for each call.
    if (settingsPath.isEmpty())
        return datalocation::settings();
    return std::make_unique<QSettings>(settingsPath, QSettings::IniFormat);
}

void MidiInput::setHitHandler(HitHandler h)
{
    handler = std::move(h);
}

void MidiInput::playInto(AuditionEngine *engine)
{
    // The engine pointer is captured as is, so it must stay valid while hits arrive.
    setHitHandler([engine](int pad, int velocity) { engine->hitPad(pad, velocity); });
}

// Keeps one listing object per API, apart from the opened input. A construction failure is cached
// as null, so enumerator returns null for that API from then on.
RtMidiIn *MidiInput::enumerator(Api api)
{
    const int key = int(api);
    auto it = enumerators.find(key);
    if (it != enumerators.end())
        return it->get();
    try {
        auto in = std::make_shared<RtMidiIn>(rtApi(api), std::string(kClientName) + " ports");
        in->setErrorCallback(quietErrors, nullptr);
        enumerators.insert(key, in);
        return in.get();
    } catch (const RtMidiError &) {
        // No sequencer (ALSA) or no such API: no ports from it, and not
        // asked again (each try prints the library's complaint).
        enumerators.insert(key, nullptr);
        return nullptr;
    }
}

QVector<MidiInput::Port> MidiInput::ports()
{
    QVector<Port> list;
    // ALSA ports are listed before JACK ports.
    for (Api api : {Api::Alsa, Api::Jack}) {
        RtMidiIn *in = enumerator(api);
        if (!in)
            continue;
        const unsigned int count = in->getPortCount();
        for (unsigned int i = 0; i < count; ++i) {
            const QString name = QString::fromStdString(in->getPortName(i));
            // Our own input port is no source to listen to.
            if (!name.isEmpty() && !name.startsWith(QLatin1String(kClientName)))
                list.append({api, name});
        }
    }
    return list;
}

// Closes first, so a failed open leaves no input open. The port is looked up by name in this new
// object's own list, and the first match is used.
bool MidiInput::open(const Port &port)
{
    close();
    try {
        auto in = std::make_unique<RtMidiIn>(rtApi(port.api), kClientName);
        in->setErrorCallback(quietErrors, nullptr);
        const unsigned int count = in->getPortCount();
        unsigned int found = count;
        for (unsigned int i = 0; i < count && found == count; ++i)
            if (QString::fromStdString(in->getPortName(i)) == port.name)
                found = i;
        if (found < count) {
            // Drops system exclusive, timing and active-sensing messages before they reach
            // receive.
            in->ignoreTypes(true, true, true);
            in->setCallback(receive, this);
            in->openPort(found, "drums in");
            // Only an open port is kept; otherwise in is destroyed when the try block ends.
            if (in->isPortOpen()) {
                input = std::move(in);
                current = port;
            }
        }
    } catch (const RtMidiError &) {
    }
    // An exception, a missing name or a port that did not open all end here.
    if (!input) {
        emit statusMessage(QCoreApplication::translate("MainWindow", "Cannot open the MIDI input %1.").arg(port.label()));
        return false;
    }
    // The API and port name saved here are what openSaved reads back.
    auto s = settings();
    s->setValue(QStringLiteral("midi/api"), port.api == Api::Jack ? QStringLiteral("JACK") : QStringLiteral("ALSA"));
    s->setValue(QStringLiteral("midi/port"), port.name);
    watch.start();
    return true;
}

bool MidiInput::openSaved()
{
    auto s = settings();
    const QString name = s->value(QStringLiteral("midi/port")).toString();
    if (name.isEmpty())
        return false;
    // Any stored API other than "JACK" reads as ALSA.
    const Port saved{s->value(QStringLiteral("midi/api")).toString() == QLatin1String("JACK") ? Api::Jack : Api::Alsa, name};
    // A saved port that is not listed now is skipped without the status message that open would
    // emit.
    if (!ports().contains(saved))
        return false;
    return open(saved);
}

void MidiInput::close()
{
    watch.stop();
    if (input) {
        // The callback is removed before the port closes, so no message reaches handleMessage
        // during teardown.
        input->cancelCallback();
        input->closePort();
        input.reset();
    }
    current = Port();
}

// Checks with the cached listing object, not the open input; if that object is null, the port
// counts as gone.
void MidiInput::checkPort()
{
    if (!input)
        return;
    RtMidiIn *in = enumerator(current.api);
    bool present = false;
    if (in) {
        const unsigned int count = in->getPortCount();
        for (unsigned int i = 0; i < count && !present; ++i)
            present = QString::fromStdString(in->getPortName(i)) == current.name;
    }
    if (present)
        return;
    const QString label = current.label();
    // close stops the timer and clears current, so the label is taken first.
    close();
    emit portLost(label);
    emit statusMessage(QCoreApplication::translate("MainWindow", "The MIDI input %1 is gone; the pads still play from the keyboard.").arg(label));
}

void MidiInput::learn(int pad)
{
    // Pads 0 to 14 are accepted; any other value, such as 15, stores -1 and cancels learning.
    learnPad.store(pad >= 0 && pad < 15 ? pad : -1);
}

void MidiInput::resetNoteMap()
{
    map.resetToDefault();
    auto s = settings();
    map.save(*s);
}

// The arguments are ignored; the whole map is saved.
void MidiInput::keepMap(int, int)
{
    auto s = settings();
    map.save(*s);
}

// Called on RtMidi's thread. A note-on on any channel counts: the high nibble is 0x90, the
// velocity is non-zero, and the note is at most 127.
void MidiInput::handleMessage(const unsigned char *bytes, size_t size)
{
    // Note-on with a velocity; note-on at 0 is a note-off, which a drum
    // sound ignores.
    if (size < 3 || (bytes[0] & 0xF0) != 0x90 || bytes[2] == 0 || bytes[1] > 127)
        return;
    const int note = bytes[1];
    // A velocity byte above 127 is clamped to 127.
    const int velocity = qMin<int>(bytes[2], 127);
    // exchange takes the learning request and clears it in one step, so only one note is learned
    // per request.
    const int learning = learnPad.exchange(-1);
    if (learning >= 0) {
        map.set(note, learning);
        emit learned(learning, note);
    }
    // A note just learned maps to its pad here and plays at once.
    const int pad = map.padOf(note);
    if (pad < 0)
        return;
    if (handler)
        handler(pad, velocity);
    emit noteHit(pad, velocity);
}
