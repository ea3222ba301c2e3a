// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FULLWORKSPACE_H
#define FULLWORKSPACE_H

// The instrument's limits filled, for the benchmarks: 50 user kits with 24
// distinct sounds each (0.1 s WAV files written into dir/s), the sound
// library holding all 1,200, and 200 songs in the MIDI library.

#include "app/workspace.h"
#include "common/testsupport.h"
#include "kits/soundkit.h"

#include <QDir>
#include <QFile>

inline Workspace::State fullWorkspace(const QString &dir)
{
    Workspace::State state;
    QDir().mkpath(dir + QStringLiteral("/s"));
    soundfilexml::strSoundGroup sounds{QStringLiteral("Samples"), {}};
    for (int k = 0; k < 50; ++k) {
        soundKit kit;
        soundKitInit(&kit);
        kit.name = QStringLiteral("Kit %1").arg(k);
        state.kits.userKits.append(kit);
    }
    state.kits.userGroup = true;
    const QByteArray wav = testsupport::monoWav(4800 * 2, '\1');
    for (int i = 0; i < 1200; ++i) {
        const QString path = dir + QStringLiteral("/s/s%1.wav").arg(i);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(wav);
        sounds.items.append({QStringLiteral("s%1").arg(i), path});
        PAD_SETTING &pad = state.kits.userKits[i / 24].pad[(i % 24) / 2];
        (i % 2 ? pad.soundFileB : pad.soundFileA) = path;
        (i % 2 ? pad.soundNameB : pad.soundNameA) = QStringLiteral("s%1").arg(i);
    }
    state.sounds.groups = {sounds};
    soundfilexml::strSoundGroup songs{QStringLiteral("Songs"), {}};
    for (int i = 0; i < 200; ++i)
        songs.items.append({QStringLiteral("m%1").arg(i), dir + QStringLiteral("/m%1.mid").arg(i)});
    state.midis.groups = {songs};
    state.current = KitSelector::user(0);
    return state;
}

#endif // FULLWORKSPACE_H
