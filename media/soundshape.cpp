// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/soundshape.h"

#include "app/windowtext.h"

#include <QJsonValue>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace soundshape {

namespace {

QString number(double value)
{
    // The shortest form that reads back as the same double, so 0.5 prints as "0.5" rather than
    // with fixed digits.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Same order as the fields timeField returns, so index i names field i in messages and JSON.
const char *const kTimeKeys[] = {"startMs", "endMs", "fadeInMs", "fadeOutMs"};

qint64 *timeField(SoundShape &shape, int i)
{
    // Takes a non-const shape, so callers holding a const one work on a copy.
    qint64 *fields[] = {&shape.startMs, &shape.endMs, &shape.fadeInMs, &shape.fadeOutMs};
    return fields[i];
}

} // namespace

// The checks run in a fixed order, and only the first failure is reported.
QString problem(const SoundShape &shape, qint64 soundMs)
{
    SoundShape copy = shape;
    for (int i = 0; i < 4; ++i) {
        const qint64 value = *timeField(copy, i);
        // kMaxMs is 86,400,000 ms, one day.
        if (value < 0 || value > kMaxMs)
            return windowtext::tr("The sound setting %1 must lie between 0 and %2 ms; it is %3.")
                .arg(QLatin1String(kTimeKeys[i]))
                .arg(kMaxMs)
                .arg(value);
    }
    // An endMs of 0 means the sound's end and is exempt.
    if (shape.endMs != 0 && shape.endMs <= shape.startMs)
        return windowtext::tr("The end (%1 ms) is not after the start (%2 ms).")
            .arg(shape.endMs)
            .arg(shape.startMs);
    // Skipped when soundMs is unknown (negative); a start of 0 passes even for an empty sound.
    if (soundMs >= 0 && shape.startMs >= soundMs && shape.startMs > 0)
        return windowtext::tr("The start (%1 ms) is past the end of the sound (%2 ms).")
            .arg(shape.startMs)
            .arg(soundMs);
    // NaN and infinities fail isfinite; otherwise the gain must lie within plus or minus 48 dB.
    if (!std::isfinite(shape.gainDb) || std::fabs(shape.gainDb) > kMaxGainDb)
        return windowtext::tr("The gain (%1 dB) is beyond %2 dB either way.")
            .arg(number(shape.gainDb), number(kMaxGainDb));
    // The target is checked only when normalising; with None it is ignored.
    if (shape.normalize != SoundShape::Normalize::None
        && (!std::isfinite(shape.targetDb) || shape.targetDb > 0 || shape.targetDb < kMinTargetDb))
        return windowtext::tr("The normalising target (%1) must lie between %2 and 0.")
            .arg(number(shape.targetDb), number(kMinTargetDb));
    return QString();
}

namespace {

constexpr qint64 kSamplesPerMs = 48;

// Milliseconds to samples at 48 per ms: 250 ms gives "12000".
QString samples(qint64 ms)
{
    return QString::number(ms * kSamplesPerMs);
}

} // namespace

QString unlevelledChain(const SoundShape &shape)
{
    // A shape whose only changes are gain or normalising needs no filters here; filterChain adds
    // the conversion when a volume is applied.
    if (shape.startMs == 0 && shape.endMs == 0 && shape.fadeInMs == 0 && shape.fadeOutMs == 0
        && shape.channel == SoundShape::Channel::Mix)
        return QString();
    QStringList filters;
    // One side of a stereo sound; the centre channel makes a mono sound's
    // one channel count as either side.
    switch (shape.channel) {
    case SoundShape::Channel::Left:
        // Downmixes to one channel, then resamples to 48000 Hz.
        filters << QStringLiteral("pan=mono|c0=FL+FC") << QStringLiteral("aresample=48000");
        break;
    case SoundShape::Channel::Right:
        filters << QStringLiteral("pan=mono|c0=FR+FC") << QStringLiteral("aresample=48000");
        break;
    case SoundShape::Channel::Mix:
        // The downmix "-ac 1" makes, early, so the cuts count in output
        // samples; into 16 bits as there, for the same mixing levels.
        filters << QStringLiteral("aresample=48000:ochl=mono:osf=s16");
        break;
    }
    // Trims by sample index and restarts timestamps from the sample count, so the fades below
    // count from the new start. startMs 250 and endMs 1000 give
    // atrim=start_sample=12000:end_sample=48000.
    if (shape.startMs > 0 || shape.endMs > 0) {
        QString trim = QStringLiteral("atrim=start_sample=") + samples(shape.startMs);
        if (shape.endMs > 0)
            trim += QStringLiteral(":end_sample=") + samples(shape.endMs);
        filters << trim << QStringLiteral("asetpts=N/SR/TB");
    }
    if (shape.fadeInMs > 0)
        filters << QStringLiteral("afade=t=in:ns=") + samples(shape.fadeInMs);
    // A fade-out is a fade-in of the reversed sound: its start needs no
    // length known in advance.
    if (shape.fadeOutMs > 0)
        filters << QStringLiteral("areverse") << QStringLiteral("asetpts=N/SR/TB")
                << QStringLiteral("afade=t=in:ns=") + samples(shape.fadeOutMs) << QStringLiteral("areverse");
    // Comma-joined into one filter graph, applied in the listed order.
    return filters.join(QLatin1Char(','));
}

QString filterChain(const SoundShape &shape, double volume)
{
    QString chain = unlevelledChain(shape);
    // Rounded so that the chain, which enters the cache key, is stable.
    const QString db = QString::number(volume, 'f', 3);
    // Either sign of zero after rounding means no volume, so -0.0004 dB leaves the chain as it is.
    if (db == QLatin1String("0.000") || db == QLatin1String("-0.000"))
        return chain;
    if (chain.isEmpty())
        chain = QStringLiteral("aresample=48000:ochl=mono:osf=s16");
    // A volume of -3.25 appends ",volume=-3.250dB".
    return chain + QStringLiteral(",volume=") + db + QStringLiteral("dB");
}

double volumeDb(const SoundShape &shape, double measured)
{
    double gain = shape.gainDb;
    // A Peak target of -1 with measured -7.5 and gain 2 gives 2 + 6.5 = 8.5 dB; a measured
    // -infinity adds nothing.
    if (shape.normalize != SoundShape::Normalize::None && std::isfinite(measured))
        gain += shape.targetDb - measured;
    return gain;
}

QString channelName(SoundShape::Channel channel)
{
    switch (channel) {
    case SoundShape::Channel::Left:
        return QStringLiteral("left");
    case SoundShape::Channel::Right:
        return QStringLiteral("right");
    case SoundShape::Channel::Mix:
        break;
    }
    return QStringLiteral("mix");
}

std::optional<SoundShape::Channel> channelFromName(const QString &name)
{
    // Exact, case-sensitive matches of the names channelName writes; anything else gives nullopt.
    if (name == QLatin1String("mix"))
        return SoundShape::Channel::Mix;
    if (name == QLatin1String("left"))
        return SoundShape::Channel::Left;
    if (name == QLatin1String("right"))
        return SoundShape::Channel::Right;
    return std::nullopt;
}

QJsonObject toJson(const SoundShape &shape)
{
    QJsonObject o;
    SoundShape copy = shape;
    for (int i = 0; i < 4; ++i) {
        // Only nonzero times are written, as JSON numbers.
        if (*timeField(copy, i) != 0)
            o.insert(QLatin1String(kTimeKeys[i]), double(*timeField(copy, i)));
    }
    if (shape.gainDb != 0.0)
        o.insert(QStringLiteral("gainDb"), shape.gainDb);
    if (shape.channel != SoundShape::Channel::Mix)
        o.insert(QStringLiteral("channel"), channelName(shape.channel));
    // With Normalize::None neither the key nor targetDb is written.
    if (shape.normalize == SoundShape::Normalize::Peak)
        o.insert(QStringLiteral("normalize"), QJsonObject{{QStringLiteral("peakDb"), shape.targetDb}});
    else if (shape.normalize == SoundShape::Normalize::Loudness)
        o.insert(QStringLiteral("normalize"), QJsonObject{{QStringLiteral("lufs"), shape.targetDb}});
    return o;
}

std::optional<SoundShape> fromJson(const QJsonObject &object, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<SoundShape> {
        // Stores the message only when error was given.
        if (error)
            *error = why;
        return std::nullopt;
    };
    SoundShape shape;
    // Each key is checked as it comes, and the first bad one ends parsing; keys left out keep
    // their defaults.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        int time = -1;
        for (int i = 0; i < 4; ++i) {
            if (key == QLatin1String(kTimeKeys[i]))
                time = i;
        }
        if (time >= 0) {
            const double ms = value.toDouble(-1);
            // A non-number reads as -1, and fractions such as 1.5 fail the floor test.
            if (!value.isDouble() || ms != std::floor(ms) || ms < 0 || ms > double(kMaxMs))
                return fail(windowtext::tr("The sound setting %1 must be a whole number of "
                                           "milliseconds between 0 and %2.")
                                .arg(key)
                                .arg(kMaxMs));
            *timeField(shape, time) = qint64(ms);
        } else if (key == QLatin1String("gainDb")) {
            if (!value.isDouble())
                return fail(windowtext::tr("The sound setting gainDb must be a number."));
            shape.gainDb = value.toDouble();
        } else if (key == QLatin1String("channel")) {
            const auto channel = channelFromName(value.toString());
            // A non-string reads as an empty name, which channelFromName also refuses.
            if (!value.isString() || !channel)
                return fail(windowtext::tr("The sound setting channel must be \"mix\", \"left\" "
                                           "or \"right\"."));
            shape.channel = *channel;
        } else if (key == QLatin1String("normalize")) {
            const QJsonObject n = value.toObject();
            const QStringList keys = n.keys();
            const bool peak = keys == QStringList{QStringLiteral("peakDb")};
            const bool lufs = keys == QStringList{QStringLiteral("lufs")};
            // The object must hold exactly one key, so {"peakDb": -1, "lufs": -23} is refused; a
            // non-object reads as an empty object with no keys.
            if (!value.isObject() || !(peak || lufs) || !n.value(keys.value(0)).isDouble())
                return fail(windowtext::tr("The sound setting normalize must be {\"peakDb\": N} "
                                           "or {\"lufs\": N}."));
            shape.normalize = peak ? SoundShape::Normalize::Peak : SoundShape::Normalize::Loudness;
            // at(0) is within range, because exactly one key passed the test above.
            shape.targetDb = n.value(keys.at(0)).toDouble();
        } else {
            return fail(windowtext::tr("Unknown sound setting \"%1\".").arg(key));
        }
    }
    // No sound length is known here, so the start is not checked against the sound's length.
    const QString why = problem(shape);
    if (!why.isEmpty())
        return fail(why);
    return shape;
}

} // namespace soundshape
