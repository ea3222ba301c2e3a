// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MIDIINPUT_H
#define MIDIINPUT_H

// A drum controller's notes played on the pads, through RtMidi (the ALSA
// sequencer on a desktop, JACK where a JACK server runs). Messages arrive on
// RtMidi's thread and go from there straight to the hit handler (the audition
// engine), never through the GUI thread. The note map, with "Learn", and the
// chosen port are kept in the settings. A port that disappears is reported
// once and closed; nothing else changes.

#include "media/midinotemap.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class AuditionEngine;
class QSettings;
class RtMidiIn;

class MidiInput : public QObject
{
    Q_OBJECT
public:
    enum class Api { Alsa, Jack };
    struct Port {
        Api api = Api::Alsa;
        QString name;
        // "ALSA: name" / "JACK: name", for a list of ports.
        QString label() const;
        bool operator==(const Port &o) const { return api == o.api && name == o.name; }
    };
    using HitHandler = std::function<void(int pad, int velocity)>;

    // settingsFile: where the note map and the port are kept; empty means
    // the program's settings (datalocation::settings()).
    explicit MidiInput(const QString &settingsFile = QString(), QObject *parent = nullptr);
    ~MidiInput() override;

    // Called on RtMidi's thread for every mapped note-on; set before open().
    void setHitHandler(HitHandler handler);
    // The handler that plays engine's pads.
    void playInto(AuditionEngine *engine);

    // The input ports of both APIs that are there now.
    QVector<Port> ports();
    // Opens port (closing the one open); false after a status message.
    bool open(const Port &port);
    // Opens the port kept in the settings when it is there; false otherwise
    // (no message: a controller that is not plugged in is no error).
    bool openSaved();
    void close();
    bool isOpen() const { return bool(input); }
    Port currentPort() const { return current; }

    MidiNoteMap &noteMap() { return map; }
    // The next note-on maps to pad (0-14), is kept, and plays it; -1 stops
    // learning.
    void learn(int pad);
    int learningPad() const { return learnPad.load(); }
    void resetNoteMap();

    // How often the open port is looked for (default 500 ms).
    void setWatchInterval(int msecs) { watch.setInterval(msecs); }

    // The note-on handling, as RtMidi's thread runs it (status, note, velocity).
    void handleMessage(const unsigned char *bytes, size_t size);

signals:
    // A mapped note-on (emitted on RtMidi's thread).
    void noteHit(int pad, int velocity);
    void learned(int pad, int note);
    void portLost(const QString &label);
    void statusMessage(const QString &text);

private:
    RtMidiIn *enumerator(Api api);
    void checkPort();
    void keepMap(int pad, int note);
    std::unique_ptr<QSettings> settings() const;

    QString settingsPath;
    MidiNoteMap map;
    HitHandler handler;
    std::atomic_int learnPad{-1};
    std::unique_ptr<RtMidiIn> input;
    Port current;
    QHash<int, std::shared_ptr<RtMidiIn>> enumerators;
    QTimer watch;
};

#endif // MIDIINPUT_H
