// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/soundlevel.h"

#include <QtEndian>

#include <ebur128.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace soundlevel {

namespace {

constexpr unsigned kRate = 48000;
constexpr double kSilence = -std::numeric_limits<double>::infinity();

std::vector<qint16> samplesOf(const QByteArray &pcm)
{
    // An odd trailing byte is dropped.
    std::vector<qint16> out(size_t(pcm.size() / 2));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    return out;
}

} // namespace

double peakDb(const QByteArray &pcm)
{
    int peak = 0;
    const int count = pcm.size() / 2;
    for (int i = 0; i < count; ++i)
        peak = qMax(peak, std::abs(int(qFromLittleEndian<qint16>(pcm.constData() + 2 * i))));
    // dBFS against 32768: a peak of 16384 gives about -6.02, and a sample of -32768 gives exactly
    // 0.
    return peak == 0 ? kSilence : 20.0 * std::log10(peak / 32768.0);
}

double loudness(const QByteArray &pcm)
{
    const std::vector<qint16> samples = samplesOf(pcm);
    if (samples.empty())
        return kSilence;
    // Under 400 ms means fewer than 19200 samples.
    const bool shortSound = samples.size() < kRate * 4 / 10;
    std::unique_ptr<ebur128_state, void (*)(ebur128_state *)> state(
        ebur128_init(1, kRate, EBUR128_MODE_I), [](ebur128_state *s) { ebur128_destroy(&s); });
    if (!state)
        return kSilence;
    // The whole length in ms, rounded down, plus one: 4800 samples give 101.
    const unsigned long windowMs = (unsigned long)(samples.size() * 1000 / kRate) + 1;
    // Shorter than the 400 ms window it already has: nothing to change.
    const int window = shortSound ? ebur128_set_max_window(state.get(), windowMs) : EBUR128_SUCCESS;
    // NO_CHANGE is accepted as well, since the requested window may equal the current one.
    if (window != EBUR128_SUCCESS && window != EBUR128_ERROR_NO_CHANGE)
        return kSilence;
    if (ebur128_add_frames_short(state.get(), samples.data(), samples.size()) != EBUR128_SUCCESS)
        return kSilence;
    double value = kSilence;
    // A short sound is measured over one window covering all of it, and a longer one gets the
    // integrated value; a non-finite result counts as silence.
    const int status = shortSound ? ebur128_loudness_window(state.get(), windowMs, &value)
                                  : ebur128_loudness_global(state.get(), &value);
    if (status != EBUR128_SUCCESS || !std::isfinite(value))
        return kSilence;
    return value;
}

SoundLevel measure(const QByteArray &pcm)
{
    return {peakDb(pcm), loudness(pcm)};
}

} // namespace soundlevel
