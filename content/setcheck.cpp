// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/setcheck.h"

#include "content/collect.h"
#include "content/filereference.h"
#include "delivery/missingfiles.h"
#include "library/latinname.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

namespace setcheck {

namespace {

// Texts are translated in the "MainWindow" context, like the window's own strings.
QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

using latinname::fitsLatin1;

// The file on disk a reference needs: the data file of an entry of one.
QString diskFile(const QString &ref)
{
    // A data-file reference resolves to its data file's path; any other reference is used as the
    // path itself.
    return fileref::isDataFileRef(ref) ? fileref::dataFilePath(ref) : ref;
}

// One filled slot of a pad: ref is the reference as the kit stores it, and midi is true for the
// pad's MIDI file.
struct Slot {
    KitSelector kit;
    int pad;
    QString name;
    QString ref;
    bool midi;
};

// Every filled slot of every kit, in the order generation collects them.
QVector<Slot> slotsOf(const Input &in)
{
    // Preset kits come first (g 0), then user kits (g 1); a null group is skipped. Each pad gives
    // up to three slots, in this order: sound A, sound B, MIDI.
    QVector<Slot> out;
    const QVector<soundKit> *groups[2] = {in.presetKits, in.userKits};
    for (int g = 0; g < 2; ++g) {
        if (!groups[g])
            continue;
        for (int k = 0; k < groups[g]->size(); ++k) {
            const soundKit &kit = groups[g]->at(k);
            for (int p = 0; p < prcd::kPadsPerKit; ++p) {
                const PAD_SETTING &pad = kit.pad[p];
                const KitSelector sel = KitSelector::of(g == 1, k);
                if (!pad.soundFileA.isEmpty())
                    out.append({sel, p, pad.soundNameA, pad.soundFileA, false});
                if (!pad.soundFileB.isEmpty())
                    out.append({sel, p, pad.soundNameB, pad.soundFileB, false});
                if (!pad.midiFile.isEmpty())
                    out.append({sel, p, pad.midiName, pad.midiFile, true});
            }
        }
    }
    return out;
}

const soundKit *kitOf(const Input &in, KitSelector sel)
{
    // A none selector, a missing group or an index past the end gives null, and add() then leaves
    // the place empty.
    const QVector<soundKit> *kits = sel.isUser() ? in.userKits : in.presetKits;
    if (sel.isNone() || !kits || sel.index() >= kits->size())
        return nullptr;
    return &kits->at(sel.index());
}

QString nameText(const QString &name, latinname::Field field)
{
    return tr("The name \"%1\" has characters the data file cannot hold; it is written as \"%2\".")
        .arg(name, latinname::writtenName(name, field));
}

// Why a file on disk that is there cannot be read: a directory, a FIFO or
// a device, or one the user may not read. Nothing when it can be read or
// is not there at all (that is a missing file).
std::optional<convertererror::Cause> unreadable(const QString &file)
{
    // When stat fails, as for a file that is not there, nothing is returned, so the missing-file
    // check reports it instead.
    const QByteArray path = QFile::encodeName(file);
    struct stat st;
    if (file.isEmpty() || ::stat(path.constData(), &st) != 0)
        return std::nullopt;
    // The type is tested before permission, so a directory is NotRegular even when it cannot be
    // read either.
    if (!S_ISREG(st.st_mode))
        return convertererror::Cause::NotRegular;
    if (::access(path.constData(), R_OK) != 0)
        return convertererror::Cause::NoPermission;
    return std::nullopt;
}

QString unreadableText(const QString &file, convertererror::Cause cause)
{
    return tr("Cannot read %1: %2").arg(file, convertererror::causeText(cause));
}

} // namespace

QString padLabel(int pad)
{
    // Pads 0-8 are PAD1-9, 9-12 are EXT TRIG1-4, and 13 and up are FOOT SW; for example, pad 9
    // gives EXT TRIG1 and pad 14 gives FOOT SW2.
    return pad < 9 ? QStringLiteral("PAD%1").arg(pad + 1)
           : pad < 13 ? QStringLiteral("EXT TRIG%1").arg(pad - 8)
                      : QStringLiteral("FOOT SW%1").arg(pad - 12);
}

QVector<Problem> check(const Input &in, const capacity::ConvertedSize &converted,
                       capacity::Estimates &estimates)
{
    QVector<Problem> out;
    // The place is filled only when kit resolves to a kit; with pad below 0 it names the kit
    // alone.
    const auto add = [&](Kind kind, Severity severity, const QString &text, KitSelector kit = {},
                         int pad = -1) {
        Problem p;
        p.kind = kind;
        p.severity = severity;
        p.text = text;
        p.kit = kit;
        p.pad = pad;
        if (const soundKit *k = kitOf(in, kit)) {
            p.place = pad < 0 ? tr("Kit \"%1\"").arg(k->name)
                                  : tr("Kit \"%1\" %2").arg(k->name, padLabel(pad));
        }
        out.append(p);
    };

    // The set as a whole.
    const capacity::Report &r = in.report;
    // Problems of the whole set come first and concern no kit.
    if (r.soundsOver())
        add(Kind::TooManySounds, Severity::Error,
            tr("%1 sounds: a data file holds at most %2.").arg(r.sounds).arg(capacity::kSoundLimit));
    if (r.songsOver())
        add(Kind::TooManySongs, Severity::Error,
            tr("%1 songs: a data file holds at most %2.").arg(r.songs).arg(capacity::kSongLimit));
    // The user-kit limit is tested only when the total is within the kit limit, so at most one
    // TooManyKits is added.
    if (r.kits > capacity::kKitLimit)
        add(Kind::TooManyKits, Severity::Error,
            tr("%1 kits: a data file holds at most %2.").arg(r.kits).arg(capacity::kKitLimit));
    else if (r.userKits > r.maxUserKits)
        add(Kind::TooManyKits, Severity::Error,
            tr("%1 user kits: at most %2 are allowed with these preset kits.")
                .arg(r.userKits)
                .arg(r.maxUserKits));
    // An empty or whitespace-only path means there is no preset data file to look for.
    if (!in.presetKitFile.trimmed().isEmpty() && !QFileInfo(in.presetKitFile).isFile())
        add(Kind::DataFileGone, Severity::Error,
            tr("The data file of the preset kits is gone: %1").arg(in.presetKitFile));

    // A null group is passed to findMissing as an empty one.
    static const QVector<soundKit> noKits;
    static const QVector<soundfilexml::strSoundGroup> noGroups;
    const QVector<missingfiles::MissingFile> missing = missingfiles::findMissing(
        in.presetKits ? *in.presetKits : noKits, in.userKits ? *in.userKits : noKits,
        in.soundGroups ? *in.soundGroups : noGroups, in.midiGroups ? *in.midiGroups : noGroups);
    QSet<QString> gone;
    for (const missingfiles::MissingFile &m : missing)
        gone.insert(m.path);

    // Files on disk that are there but cannot be read, or that the
    // converter failed on: looked at once each.
    QHash<QString, std::optional<convertererror::Cause>> unreadableFiles;
    // Each path is stat'ed once, however many slots name it; a result of "readable or absent" is
    // cached as well.
    const auto unreadableCause = [&](const QString &file) {
        auto it = unreadableFiles.find(file);
        if (it == unreadableFiles.end())
            it = unreadableFiles.insert(file, unreadable(file));
        return *it;
    };
    // The problem of a plain file, as kind and text; false when it has none.
    const auto fileProblem = [&](const QString &file, bool song, Kind *kind, QString *text, QString *details) {
        // An unreadable file wins. A converter failure is reported only for a sound (not a song)
        // that is not gone and has an entry in in.unconvertible, and then kind, text and details
        // are filled.
        if (const auto cause = unreadableCause(file)) {
            *kind = Kind::UnreadableFile;
            *text = unreadableText(file, *cause);
            return true;
        }
        const auto failed = in.unconvertible.constFind(file);
        if (song || gone.contains(file) || failed == in.unconvertible.constEnd())
            return false;
        *kind = Kind::UnconvertibleFile;
        *text = ConversionFailures::problemText(file, failed->cause);
        *details = failed->details;
        return true;
    };
    // Files with a problem found through a pad; the size check below skips them.
    QSet<QString> troubled;

    const QVector<Slot> padSlots = slotsOf(in);
    QSet<QString> usedFiles;
    QSet<QString> reported;
    for (const Slot &s : padSlots) {
        const QString file = diskFile(s.ref);
        usedFiles.insert(file);
        Kind kind = Kind::MissingFile;
        QString text, details;
        // Data-file references never go through fileProblem; they count only when their data file
        // is in gone.
        const bool found = !fileref::isDataFileRef(s.ref) && fileProblem(file, s.midi, &kind, &text, &details);
        if (!found && !gone.contains(file))
            continue;
        troubled.insert(file);
        // One problem for each pad and file, though both sounds of a pad may name it.
        const QString key = QStringLiteral("%1/%2/%3/%4")
                                .arg(int(s.kit.group()))
                                .arg(s.kit.index())
                                .arg(s.pad)
                                .arg(file);
        if (reported.contains(key))
            continue;
        reported.insert(key);
        // kind stays MissingFile only when fileProblem found nothing, which here means the file is
        // gone.
        if (fileref::isDataFileRef(s.ref))
            add(Kind::DataFileGone, Severity::Error, tr("The data file is gone: %1").arg(file), s.kit, s.pad);
        else if (kind == Kind::MissingFile)
            add(Kind::MissingFile, Severity::Error, tr("File not found: %1").arg(file), s.kit, s.pad);
        else
            add(kind, Severity::Error, text, s.kit, s.pad);
        // The problem keeps the reference as the slot holds it, not the disk path.
        out.last().file = s.ref;
        out.last().details = details;
    }
    // Songs of the MIDI library go into the file too; sounds of the library
    // only when a pad uses them.
    const auto libraryMissing = [&](const QVector<soundfilexml::strSoundGroup> *groups, bool songs) {
        if (!groups)
            return;
        for (const soundfilexml::strSoundGroup &g : *groups) {
            for (const soundfilexml::strSoundItem &item : g.items) {
                const QString file = diskFile(item.file.trimmed());
                // reported holds pad keys and plain paths; only the plain paths added here can
                // match, so each library file is told once across both libraries.
                if (usedFiles.contains(file) || reported.contains(file))
                    continue;
                Kind kind = Kind::MissingFile;
                QString text, details;
                // An unreadable or unconvertible file is reported before the missing-file test.
                if (!fileref::isDataFileRef(item.file.trimmed()) && fileProblem(file, songs, &kind, &text, &details)) {
                    reported.insert(file);
                    // A sound of the library alone is not written: told, not refused.
                    add(kind, songs ? Severity::Error : Severity::Warning,
                        (songs ? tr("Song \"%1\" of group \"%2\": %3") : tr("Sound \"%1\" of group \"%2\": %3"))
                            .arg(item.name, g.name, text));
                    out.last().file = item.file.trimmed();
                    out.last().details = details;
                    continue;
                }
                if (!gone.contains(file))
                    continue;
                reported.insert(file);
                if (songs)
                    add(Kind::MissingFile, Severity::Error,
                        tr("Song \"%1\" of group \"%2\": file not found: %3").arg(item.name, g.name, file));
                else
                    add(Kind::MissingFile, Severity::Warning,
                        tr("Sound \"%1\" of group \"%2\": file not found: %3").arg(item.name, g.name, file));
                out.last().file = item.file.trimmed();
            }
        }
    };
    // MIDI groups go first, so a file listed in both libraries is reported as a song error.
    libraryMissing(in.midiGroups, true);
    libraryMissing(in.soundGroups, false);

    // Sizes, names and duplicates of the entries, each for the first pad
    // that uses it (the entry takes that slot's name, as generation does).
    QHash<QString, QString> nameOfSound;   // reference -> entry name
    QHash<QString, QString> soundOfName;   // entry name -> first reference
    QSet<QString> checkedNames;
    for (const Slot &s : padSlots) {
        // Only the first sound slot of each non-builtin reference is handled, and its slot name
        // becomes the entry name.
        if (!s.midi && !fileref::isBuiltin(s.ref) && !nameOfSound.contains(s.ref)) {
            nameOfSound.insert(s.ref, s.name);
            // User entries, gone files and troubled files get no size check.
            if (!fileref::isUserEntry(s.ref) && !gone.contains(s.ref) && !troubled.contains(s.ref)) {
                bool exact = true;
                // The exact converted size is used when converted is set and knows the file;
                // otherwise the estimate is used, and when neither gives a size there is no check.
                std::optional<qint64> bytes = converted ? converted(s.ref) : std::nullopt;
                if (!bytes) {
                    exact = false;
                    bytes = estimates.bytes(s.ref);
                }
                // An estimate close to the limit may be either side of it.
                const qint64 limit = capacity::kSoundBytesLimit;
                if (bytes && *bytes > limit) {
                    // A limit/50 margin decides the severity: with a limit of 5000 bytes, an
                    // estimate of 5100 is a warning and 5101 an error, while any exact size over
                    // the limit is an error.
                    const bool sure = exact || *bytes > limit + limit / 50;
                    add(Kind::SoundTooLarge, sure ? Severity::Error : Severity::Warning,
                        (exact ? tr("\"%1\" is %2 once converted; a sound may have at most 32 MiB.")
                               : tr("\"%1\" is about %2 once converted; a sound may have at most 32 MiB."))
                            .arg(s.name, capacity::sizeText(*bytes)),
                        s.kit, s.pad);
                    out.last().file = s.ref;
                }
            }
            // The first reference seen keeps the name; each later entry with the same name and a
            // different reference adds a warning at its own slot.
            const auto other = soundOfName.constFind(s.name);
            if (other == soundOfName.constEnd())
                soundOfName.insert(s.name, s.ref);
            else if (*other != s.ref)
                add(Kind::DuplicateName, Severity::Warning,
                    tr("The name \"%1\" is used for two different sounds.").arg(s.name), s.kit, s.pad);
        }
        // Every non-builtin slot, sound or MIDI, is checked, with each name told once.
        // checkedNames is shared with the song loop below, so a song name already told for a pad
        // is not repeated.
        if (!fileref::isBuiltin(s.ref) && !fitsLatin1(s.name) && !checkedNames.contains(s.name)) {
            checkedNames.insert(s.name);
            add(Kind::NameNotLatin1, Severity::Warning,
                nameText(s.name, s.midi ? latinname::Field::Song : latinname::Field::Sound), s.kit, s.pad);
        }
    }
    // Kit names are checked for each kit without deduplication, and the problem names only the
    // kit.
    const QVector<soundKit> *kitGroups[2] = {in.presetKits, in.userKits};
    for (int g = 0; g < 2; ++g) {
        for (int k = 0; kitGroups[g] && k < kitGroups[g]->size(); ++k) {
            const QString &name = kitGroups[g]->at(k).name;
            if (!fitsLatin1(name))
                add(Kind::NameNotLatin1, Severity::Warning, nameText(name, latinname::Field::Kit),
                    KitSelector::of(g == 1, k));
        }
    }
    if (in.midiGroups) {
        for (const soundfilexml::strSoundGroup &g : *in.midiGroups) {
            for (const soundfilexml::strSoundItem &item : g.items) {
                // Library songs concern no kit, so their problem has an empty place.
                if (fileref::isBuiltin(item.file) || fitsLatin1(item.name) || checkedNames.contains(item.name))
                    continue;
                checkedNames.insert(item.name);
                add(Kind::NameNotLatin1, Severity::Warning, nameText(item.name, latinname::Field::Song));
            }
        }
    }
    return out;
}

int errorCount(const QVector<Problem> &problems)
{
    // Each Error adds one and each Warning adds nothing.
    int n = 0;
    for (const Problem &p : problems)
        n += p.severity == Severity::Error;
    return n;
}

} // namespace setcheck
