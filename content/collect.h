// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef COLLECT_H
#define COLLECT_H

// Collecting the sounds and songs a generation writes: which data files they
// come from, each distinct file converted once into the temporary directory,
// and every pad reference renumbered to the new entry tables.

#include "content/contentcontext.h"

#include <QStringList>

namespace content {

constexpr quint32 kMaxSoundDataSize = 33554432;   // 32 MiB of converted PCM per sound
constexpr int kMaxUserMidis = 100;

// Data file paths referenced by the kits' sound slots, their MIDI slots and
// the MIDI library, in that order, each once.
QStringList referencedDataFiles(const QVector<soundKit> &presetKits,
                                const QVector<soundKit> &userKits,
                                const QVector<strSoundOrMidiGroup> &midiLibrary);
bool findPrcdFile(const QString &path, const QStringList &list);

// First loaded data file whose fileName equals path, or null.
const READ_PRCD_FILE *findLoadedFile(const QVector<READ_PRCD_FILE> &files, const QString &path);

// Fills userSoundInfo and rewrites the kits' sound references; converts every
// audio file on disk to tempPath/00000, 00001, ... Shows its own message and
// returns false on failure.
bool collectUserSounds(ContentContext &c, ProgressSink *progress);
// Removes the files the collection converted into the temporary directory.
void removeConvertedFiles(const ContentContext &c);
// The same for MIDI songs (pads first, then the rest of the MIDI library),
// converted to single-track files tempPath/M00000, ...
bool collectUserMidis(ContentContext &c);

// The message for a nonzero result of the single-track MIDI writer (also
// shown by padsmith-tool single-track).
QString midiErrorText(int code);

// Renders one sound reference into target: raw PCM (wave 0) or a WAV file;
// filters, when given, are the audio filters ("-af") of a shaped sound.
// Returns the size of the data, 0 after showing a message; usage, when not
// empty, is a line saying where the sound is used (kit and pad).
quint32 renderSound(const QString &source, const QString &target, quint8 wave,
                    const QVector<READ_PRCD_FILE> &files, Prompter *prompter,
                    const MediaTools &media, const QString &usage = QString(),
                    const std::atomic_bool *cancel = nullptr, const QString &filters = QString());

// The line naming the first kit and pad whose sound slot holds ref, empty
// when no kit uses it.
QString soundUsage(const QVector<soundKit> &presetKits, const QVector<soundKit> &userKits,
                   const QString &ref);

} // namespace content

#endif // COLLECT_H
