// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef AUDITIONENGINE_H
#define AUDITIONENGINE_H

// Plays the kit as the instrument will: the samples the data file will hold
// (see auditionsource.h), mixed by AudioMixer and heard through
// AuditionOutput. Hits may come from any thread and never block: a sound
// already in memory starts with the output's next read; one that is not is
// loaded (converted if need be) on a worker and played when it is there.
//
// The pad board tells the engine the current kit's sounds with setBoard();
// hitPad(pad, velocity) then plays a pad, alternating A and B on a pad that
// has both, as the instrument does.

#include "media/audiomixer.h"
#include "media/auditionoutput.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QVector>

#include <memory>

class ConversionCache;
struct soundKit;

class AuditionEngine : public QObject
{
    Q_OBJECT
public:
    // PAD1-9, EXT TRIG1-4, FOOT SW1-2.
    static constexpr int kPads = 15;
    // Samples kept in memory, in bytes; the current board's always stay.
    static constexpr qint64 kMemoryLimit = 64LL * 1024 * 1024;

    explicit AuditionEngine(QObject *parent = nullptr);
    ~AuditionEngine() override;

    // The cache conversions go through (not owned; it must outlive the
    // engine); set it before the first hit. Unset: the user's cache, unless
    // PADSMITH_NO_CACHE says not.
    void setConversionCache(ConversionCache *cache);
    // Called with every block handed to the sound server (on the output's
    // thread); set before startOutput().
    void setOutputTap(AuditionOutput::Tap tap);

    // Opens the default output device (on the engine's output thread). Emits
    // outputStarted, or statusMessage once when there is no device.
    void startOutput(int bufferMs = 8);
    void stopOutput();

    // The sounds of the shown kit: padRefs[pad] holds the pad's references
    // (A, B; empty strings for none). kitKey names the kit, so each kit keeps
    // its own A/B turn. Loads what is not in memory yet.
    void setBoard(const QString &kitKey, const QVector<QStringList> &padRefs);
    // The sounds of kit's pads as setBoard() takes them (A, B of each pad).
    static QVector<QStringList> padSounds(const soundKit &kit);
    // Plays pad (0-14) of the board at velocity (1-127). Any thread.
    void hitPad(int pad, int velocity);
    // Plays a pad given its sounds directly; kitPadKey keeps its A/B turn.
    void hitPad(const QString &kitPadKey, const QStringList &refs, int velocity);
    // Plays one sound reference. Any thread.
    void play(const QString &ref, int velocity);
    // Loads refs into memory ahead of their first hit.
    void prepare(const QStringList &refs);
    bool isLoaded(const QString &ref) const;
    // Fades out everything that sounds.
    void stopAll();

    AudioMixer &mixer() { return audioMixer; }

signals:
    // A text for the status line (no device, a sound that cannot be played).
    void statusMessage(const QString &text);
    // A pad was hit (emitted on the hitting thread; queue it to light the pad).
    void padHit(int pad, int velocity);
    void outputStarted(const QString &plugin, const QString &device, int bufferBytes, int periodBytes);
    void soundLoaded(const QString &ref);
    void soundFailed(const QString &ref, const QString &text);

private:
    struct Held {
        PcmPtr pcm;
        QByteArray stamp;
        quint64 used = 0;
    };

    void load(const QString &ref, bool urgent);
    void loaded(const QString &ref, const QByteArray &stamp, PcmPtr pcm, const QString &error);
    void trimMemory();
    void outputFailed(const QString &text);
    static QByteArray stampOf(const QString &ref);

    AudioMixer audioMixer;
    AuditionOutput::Tap tap;
    QThread outputThread;
    AuditionOutput *output = nullptr;
    bool outputReported = false;

    ConversionCache *cache = nullptr;
    std::unique_ptr<ConversionCache> ownCache;
    QString converter;
    QTemporaryDir scratch;
    QThreadPool loaders;

    mutable QMutex mutex;
    QHash<QString, Held> memory;
    QSet<QString> loading;
    QHash<QString, int> waitingHits;      // ref -> velocity of its first hit
    QSet<QString> failedRefs;             // reported once until the board changes
    QString boardKey;
    QVector<QStringList> board;
    QHash<QString, int> nextSound;        // kit/pad -> 0 (A) or 1 (B)
    quint64 useCount = 0;
};

#endif // AUDITIONENGINE_H
