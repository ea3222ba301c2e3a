// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef AUDIOMIXER_H
#define AUDIOMIXER_H

// The voices of the audition: 48 kHz mono 16-bit samples mixed into one
// stream. Hits may come from any thread (keyboard, mouse, MIDI); the output
// calls render() from its own thread. A hit never waits for the output: it
// goes into a short queue that render() takes at its start.

#include <QVector>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

using PcmSamples = QVector<qint16>;
using PcmPtr = std::shared_ptr<const PcmSamples>;

class AudioMixer
{
public:
    static constexpr int kVoices = 16;
    // A stolen or stopped voice fades over 2 ms instead of stopping dead,
    // which would click.
    static constexpr int kFadeFrames = 96;
    static constexpr int kMaxPending = 256;

    AudioMixer();
    AudioMixer(const AudioMixer &) = delete;
    AudioMixer &operator=(const AudioMixer &) = delete;

    // Starts pcm at the level of velocity (1..127, 127 is the samples as
    // they are); velocity 0 or empty samples play nothing. Any thread.
    void trigger(PcmPtr pcm, int velocity);
    // Fades out every voice. Any thread.
    void stopAll();

    // Mixes the next frames into out (overwritten). The output's thread.
    void render(qint16 *out, int frames);

    // Voices sounding after the last render() (fading ones included).
    int activeVoices() const;

    // The level a velocity gives, in 1/32768 (127 gives 32768).
    static int gainOf(int velocity);

private:
    struct Play {
        PcmPtr pcm;
        int pos = 0;
        int gain = 0;       // 1/32768
        int fadeLeft = -1;  // frames of fade left; -1 plays to the end
    };
    struct Voice {
        Play main;
        Play tail;          // what was stolen, fading under the new sound
        quint64 started = 0;
    };
    struct Command {
        PcmPtr pcm;
        int velocity = 0;   // 0: stop all
    };

    void start(const Command &c);
    static void mixPlay(Play &play, int *acc, int frames);

    Voice voices[kVoices];
    quint64 serial = 0;
    std::atomic_int active{0};
    std::vector<int> acc;

    std::mutex queueMutex;
    std::vector<Command> queue;     // filled by trigger()
    std::vector<Command> taken;     // emptied by render()
};

#endif // AUDIOMIXER_H
