// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/soundduplicates.h"

#include "app/regularfile.h"
#include "content/datacopy.h"
#include "content/filereference.h"
#include "media/conversioncachehash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cstring>

namespace content {

namespace {

bool cancelled(const std::atomic_bool *cancel)
{
    return cancel && cancel->load();
}

bool openAt(QFile &file, const SampleRange &range)
{
    // The file must hold the whole range before the seek; otherwise the range is treated as
    // unreadable.
    return regularfile::open(file, range.file) == regularfile::Status::Opened
           && quint64(file.size()) >= range.offset + range.size && file.seek(qint64(range.offset));
}

SampleRange rangeOf(const SOUND_LIST_INFO &info)
{
    return {info.sourceFile, info.sourceOffset, info.dataSize};
}

// The new 16-bit reference of a user sound slot after the merge.
void renumber(quint16 &ref, const QString &file, const QVector<int> &newIndex)
{
    // Only user slots are renumbered: those with a file that is not built in and the 0x8000 flag
    // set.
    if (file.isEmpty() || fileref::isBuiltin(file) || !(ref & 0x8000))
        return;
    const int old = ref & 0x7FFF;
    // For example, ref 0x8005 with newIndex[5] == 2 becomes 0x8002. An index past newIndex is left
    // as it is.
    if (old < newIndex.size())
        ref = quint16(newIndex.at(old) | 0x8000);
}

} // namespace

// Reads the range in kCopyBlock pieces. Failing to open, a short or failed read, or a cancel gives
// an empty hash, which firstTwins treats as a sound that is never merged.
QByteArray sampleHash(const SampleRange &range, const std::atomic_bool *cancel)
{
    QFile file;
    if (!openAt(file, range))
        return QByteArray();
    LaneHash hash;
    QByteArray block(int(kCopyBlock), Qt::Uninitialized);
    for (quint64 left = range.size; left > 0;) {
        if (cancelled(cancel))
            return QByteArray();
        const qint64 n = file.read(block.data(), qint64(qMin<quint64>(left, kCopyBlock)));
        if (n <= 0)
            return QByteArray();
        hash.update(block.constData(), n);
        left -= quint64(n);
    }
    return hash.result();
}

// Different sizes are unequal without opening anything. Any read failure also gives false, so
// false means only "not shown to be equal".
bool sameSamples(const SampleRange &a, const SampleRange &b, const std::atomic_bool *cancel)
{
    if (a.size != b.size)
        return false;
    QFile fa, fb;
    if (!openAt(fa, a) || !openAt(fb, b))
        return false;
    QByteArray blockA(int(kCopyBlock), Qt::Uninitialized);
    QByteArray blockB(int(kCopyBlock), Qt::Uninitialized);
    for (quint64 left = a.size; left > 0;) {
        if (cancelled(cancel))
            return false;
        const qint64 want = qint64(qMin<quint64>(left, kCopyBlock));
        if (fa.read(blockA.data(), want) != want || fb.read(blockB.data(), want) != want
            || std::memcmp(blockA.constData(), blockB.constData(), size_t(want)) != 0)
            return false;
        left -= quint64(want);
    }
    return true;
}

// first[i] is the lowest index whose samples equal those of i, or i itself. Within a size group
// indices stay ascending, so a twin always points below itself: ranges 0, 1 and 2 of one size,
// with 0 and 2 equal, give [0, 1, 0].
QVector<int> firstTwins(const QVector<SampleRange> &ranges, const std::atomic_bool *cancel,
                        const std::function<QByteArray(const SampleRange &)> &hashOf)
{
    QVector<int> first(ranges.size());
    for (int i = 0; i < ranges.size(); ++i)
        first[i] = i;
    // Only sounds of equal length can be twins: the others are never read.
    QHash<quint64, QVector<int>> bySize;
    for (int i = 0; i < ranges.size(); ++i)
        bySize[ranges.at(i).size].append(i);
    for (const QVector<int> &sameSize : qAsConst(bySize)) {
        if (sameSize.size() < 2)
            continue;
        // Hash -> the sounds kept so far with that hash, in order.
        QHash<QByteArray, QVector<int>> kept;
        for (int i : sameSize) {
            // A caller's hashOf can supply hashes it already knows in place of reading the
            // samples.
            const QByteArray hash = hashOf ? hashOf(ranges.at(i)) : sampleHash(ranges.at(i), cancel);
            if (cancelled(cancel))
                return {};
            if (hash.isEmpty())
                continue;
            QVector<int> &candidates = kept[hash];
            for (int k : qAsConst(candidates)) {
                // A matching hash is confirmed byte for byte, so a hash collision never merges two
                // different sounds.
                if (sameSamples(ranges.at(k), ranges.at(i), cancel)) {
                    first[i] = k;
                    break;
                }
            }
            if (cancelled(cancel))
                return {};
            // Only sounds without a twin become candidates, so each twin maps straight to the
            // first of its set, never through a chain.
            if (first.at(i) == i)
                candidates.append(i);
        }
    }
    return first;
}

bool mergeDuplicateSounds(ContentContext &c, const std::function<QByteArray(const SampleRange &)> &hashOf)
{
    QVector<SampleRange> ranges;
    ranges.reserve(c.userSoundInfo.size());
    for (const SOUND_LIST_INFO &info : qAsConst(c.userSoundInfo))
        ranges.append(rangeOf(info));
    const QVector<int> first = firstTwins(ranges, c.cancel, hashOf);
    // A cancelled firstTwins returns an empty vector, so it must not be used.
    if (c.cancelRequested())
        return false;

    QVector<int> newIndex(first.size(), -1);
    QVector<SOUND_LIST_INFO> kept;
    for (int i = 0; i < first.size(); ++i) {
        if (first.at(i) == i) {
            newIndex[i] = kept.size();
            kept.append(c.userSoundInfo.at(i));
        } else {
            // first.at(i) is below i, so its new index is already set.
            newIndex[i] = newIndex.at(first.at(i));
            // A twin converted into the temporary directory is not needed:
            // what a cancelled run removes is counted from the entries kept.
            const QString &file = c.userSoundInfo.at(i).sourceFile;
            // The twin's file is removed only when it sits directly in the temporary directory.
            if (!c.tempPath.isEmpty()
                && QFileInfo(file).absolutePath() == QFileInfo(c.tempPath).absoluteFilePath())
                QFile::remove(file);
        }
    }
    // Without twins nothing changes and no reference is rewritten.
    if (kept.size() == c.userSoundInfo.size())
        return true;
    c.userSoundInfo = kept;
    // Every pad of preset and user kits refers to sounds by index, so both its A and B references
    // follow the new order.
    for (QVector<soundKit> *kits : {&c.presetKits, &c.userKits}) {
        for (soundKit &kit : *kits) {
            for (PAD_SETTING &pad : kit.pad) {
                renumber(pad.soundRefA, pad.soundFileA, newIndex);
                renumber(pad.soundRefB, pad.soundFileB, newIndex);
            }
        }
    }
    return true;
}

} // namespace content
