// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/audiomixer.h"

#include <algorithm>

AudioMixer::AudioMixer()
{
    // Reserving up to the queue's cap and 4096 mix frames keeps trigger() and render() from
    // allocating in the usual case.
    queue.reserve(kMaxPending);
    taken.reserve(kMaxPending);
    acc.resize(4096);
}

int AudioMixer::gainOf(int velocity)
{
    // Out-of-range velocities are clamped: 127 gives 32768 (unchanged after the >>15 in mixPlay),
    // 64 gives 2097152/127 = 16513, 200 gives 32768.
    return qBound(0, velocity, 127) * 32768 / 127;
}

void AudioMixer::trigger(PcmPtr pcm, int velocity)
{
    // Rejected before the lock, so invalid hits never touch the queue; velocities over 127 are
    // capped.
    if (!pcm || pcm->isEmpty() || velocity <= 0)
        return;
    std::lock_guard<std::mutex> lock(queueMutex);
    // Past this many hits between two renders the output is not running:
    // the oldest are dropped rather than growing without end.
    if (int(queue.size()) >= kMaxPending)
        queue.erase(queue.begin());
    queue.push_back({std::move(pcm), qMin(velocity, 127)});
}

void AudioMixer::stopAll()
{
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.clear();
    // A null command, which start() reads as "fade every voice"; hits queued after it in the same
    // render still start.
    queue.push_back({PcmPtr(), 0});
}

int AudioMixer::activeVoices() const
{
    return active;
}

// Runs only on the render thread, so the voices need no lock.
void AudioMixer::start(const Command &c)
{
    if (!c.pcm) {
        for (Voice &v : voices) {
            // A play already fading keeps its own fade.
            if (v.main.pcm && v.main.fadeLeft < 0) {
                v.tail = std::move(v.main);
                v.tail.fadeLeft = kFadeFrames;
                v.main = Play();
            }
        }
        return;
    }
    // A free voice, else the one started longest ago.
    Voice *target = nullptr;
    for (Voice &v : voices) {
        if (!v.main.pcm) {
            target = &v;
            break;
        }
    }
    if (!target) {
        // With all 16 voices busy, the smallest started serial is the oldest hit; its sound moves
        // to tail with a 96-frame fade, replacing any older tail.
        target = std::min_element(std::begin(voices), std::end(voices),
                                  [](const Voice &a, const Voice &b) { return a.started < b.started; });
        target->tail = std::move(target->main);
        target->tail.fadeLeft = kFadeFrames;
    }
    target->main = Play();
    target->main.pcm = c.pcm;
    target->main.gain = gainOf(c.velocity);
    target->started = ++serial;
}

void AudioMixer::mixPlay(Play &play, int *out, int frames)
{
    if (!play.pcm)
        return;
    const qint16 *s = play.pcm->constData() + play.pos;
    const int left = play.pcm->size() - play.pos;
    int n = qMin(frames, left);
    const int gain = play.gain;
    if (play.fadeLeft >= 0) {
        n = qMin(n, play.fadeLeft);
        for (int i = 0; i < n; ++i) {
            // A linear ramp carried across renders by fadeLeft: at gain 32768 and fadeLeft 96 the
            // first frame gets 32768*96/97 = 32430, the last 32768/97 = 337.
            const int g = int(qint64(gain) * (play.fadeLeft - i) / (kFadeFrames + 1));
            out[i] += (int(s[i]) * g) >> 15;
        }
        play.fadeLeft -= n;
    } else {
        for (int i = 0; i < n; ++i)
            out[i] += (int(s[i]) * gain) >> 15;
    }
    play.pos += n;
    // Reset at the end of the samples or of the fade, which frees the slot for start()'s
    // free-voice search.
    if (play.pos >= play.pcm->size() || play.fadeLeft == 0)
        play = Play();
}

void AudioMixer::render(qint16 *out, int frames)
{
    if (frames <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        // Swapping under the lock leaves the emptied, already reserved taken as the new queue, and
        // start() runs outside the lock.
        taken.swap(queue);
    }
    for (const Command &c : taken)
        start(c);
    taken.clear();

    if (int(acc.size()) < frames)
        acc.resize(size_t(frames));
    int *sum = acc.data();
    std::fill(sum, sum + frames, 0);
    int sounding = 0;
    for (Voice &v : voices) {
        mixPlay(v.tail, sum, frames);
        mixPlay(v.main, sum, frames);
        // Counted after mixing, so plays that ended in this block are not counted.
        sounding += (v.main.pcm ? 1 : 0) + (v.tail.pcm ? 1 : 0);
    }
    // An atomic store, read by activeVoices() from any thread.
    active = sounding;
    // Loud overlaps saturate at full scale; wrapping round would crack.
    for (int i = 0; i < frames; ++i)
        out[i] = qint16(qBound(-32768, sum[i], 32767));
}
