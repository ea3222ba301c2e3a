// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SETCHECK_H
#define SETCHECK_H

// Everything about the kits and libraries that would make the data file
// fail or differ from what the user sees, found at once before anything is
// written: each problem with the kit and pad it belongs to. Works on the
// records only (no conversion), so the window can run it after every edit.

#include "content/capacity.h"
#include "kits/kitselector.h"
#include "kits/soundkit.h"
#include "library/soundfilexml.h"
#include "media/conversionfailures.h"

#include <QString>
#include <QVector>

namespace setcheck {

enum class Severity { Error, Warning };

enum class Kind {
    MissingFile,      // an audio or MIDI file that is gone
    DataFileGone,     // a data file the content comes from that is gone
    SoundTooLarge,    // over 32 MiB once converted
    TooManySounds,
    TooManySongs,
    TooManyKits,
    NameNotLatin1,    // a name the file cannot hold as it is
    DuplicateName,    // one name for two different sounds
    UnreadableFile,   // there, but not a file that can be read
    UnconvertibleFile,// a sound the converter cannot read
};

struct Problem {
    Kind kind = Kind::MissingFile;
    Severity severity = Severity::Error;
    QString text;          // what is wrong, with the file or name
    KitSelector kit;       // none when no kit is concerned
    int pad = -1;          // 0-14, or -1
    QString place;         // Kit "Rock" PAD3, empty when no kit is concerned
    QString file;          // the sound or song file concerned, when there is one
    QString details;       // the converter's own lines, when it failed
};

struct Input {
    const QVector<soundKit> *presetKits = nullptr;
    const QVector<soundKit> *userKits = nullptr;
    const QVector<soundfilexml::strSoundGroup> *soundGroups = nullptr;
    const QVector<soundfilexml::strSoundGroup> *midiGroups = nullptr;
    QString presetKitFile;
    // The capacity of the same records (counts against the limits in force).
    capacity::Report report;
    // Sound files the converter failed on, unchanged since.
    QHash<QString, ConversionFailures::Failure> unconvertible;
};

// The caption of pad `pad` on the board: PAD1-9, EXT TRIG1-4, FOOT SW1-2.
QString padLabel(int pad);

// Every problem, errors and warnings, in kit and pad order after the ones of
// the whole set. `converted` and `estimates` give the sizes of sounds as the
// capacity line has them.
QVector<Problem> check(const Input &in, const capacity::ConvertedSize &converted,
                       capacity::Estimates &estimates);

int errorCount(const QVector<Problem> &problems);

} // namespace setcheck

#endif // SETCHECK_H
