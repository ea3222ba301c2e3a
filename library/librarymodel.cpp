// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/librarymodel.h"

#include "library/librarydrag.h"
#include "library/librarygroupitem.h"
#include "library/soundtwins.h"
#include "app/windowtext.h"
#include "media/conversioncache.h"
#include "media/conversionfailures.h"

#include <QApplication>
#include <QIcon>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStyle>

namespace {

// Resource path of the entry icon, used plainly and as the base of the twin badge.
const char *const kEntryIcon = ":/new/prefix1/res/song16x16.png";
// Entry rows carry their group (plus one) in the index; group rows carry 0.
constexpr quintptr kGroupRow = 0;

// The entry icon with a small badge of two bars: the same sound is elsewhere too.
const QIcon &twinIcon()
{
    // Built once, on the first call. If the resource gives no pixmap, a transparent 16×16 base
    // still carries the badge: a blue 8×8 square in the bottom-right quarter with two white 6×1
    // bars at y 10 and 13.
    static const QIcon icon = [] {
        QPixmap pixmap = QIcon(QString::fromLatin1(kEntryIcon)).pixmap(16, 16);
        if (pixmap.isNull()) {
            pixmap = QPixmap(16, 16);
            pixmap.fill(Qt::transparent);
        }
        QPainter painter(&pixmap);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1E, 0x88, 0xE5));
        painter.drawRect(8, 8, 8, 8);
        painter.setBrush(Qt::white);
        painter.drawRect(9, 10, 6, 1);
        painter.drawRect(9, 13, 6, 1);
        return QIcon(pixmap);
    }();
    return icon;
}

// A wave cut flat at full scale, in red: the entry's result clips.
QIcon clipIcon()
{
    // Painted once into a static icon, and each call returns a copy. A red rounded square holds a
    // white line held flat at y 3.5 and y 12.5, the cut tops and bottoms of the wave.
    static const QIcon icon = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd3, 0x2f, 0x2f));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        p.setPen(QPen(Qt::white, 1.6));
        p.drawPolyline(QPolygonF({QPointF(2, 8), QPointF(4, 3.5), QPointF(7, 3.5), QPointF(9, 12.5),
                                  QPointF(12, 12.5), QPointF(14, 8)}));
        return QIcon(pm);
    }();
    return icon;
}

} // namespace

LibraryModel::LibraryModel(Workspace &workspace, bool isMidi, QObject *parent)
    : QAbstractItemModel(parent), ws(workspace), midi(isMidi)
{
    // Changes to the other list (sound versus MIDI) are ignored. A change to this list resets the
    // whole model, because indexes hold only row numbers and a group number and nothing else could
    // follow rows that were added, removed or moved.
    connect(&ws, &Workspace::libraryChanged, this, [this](bool m) {
        if (m != midi)
            return;
        beginResetModel();
        endResetModel();
    });
    connect(&ws, &Workspace::libraryRenamed, this, [this](bool m, int group, int entry) {
        if (m != midi)
            return;
        // A negative entry means the group itself was renamed; only that one cell is repainted.
        const QModelIndex changed = entry < 0 ? groupIndex(group) : entryIndex(group, entry);
        if (changed.isValid())
            emit dataChanged(changed, changed);
    });
    // Only the sound list finds twins and follows conversions. The MIDI list leaves twins null, so
    // twinMark gives nothing there.
    if (!midi) {
        twins = new SoundTwinFinder(ws, this);
        connect(twins, &SoundTwinFinder::twinsChanged, this, &LibraryModel::twinsFound);
        // A sound that converts after all loses its mark.
        connect(&ws, &Workspace::soundConverted, this, [this](const QString &file) {
            // The mark is removed under the trimmed path, the same form data() and
            // entriesChanged() use to look entries up.
            if (unconvertible.remove(file.trimmed()) > 0)
                entriesChanged(file.trimmed());
        });
    }
}

QString LibraryModel::mimeFormat()
{
    return QStringLiteral("mimeformat");
}

// A group row's own row is its group number. An entry's internal id is its group plus one, so an
// id of 3 means group 2. An invalid index gives -1.
int LibraryModel::groupOf(const QModelIndex &index)
{
    if (!index.isValid())
        return -1;
    return index.internalId() == kGroupRow ? index.row() : int(index.internalId() - 1);
}

// Gives -1 for group rows and invalid indexes; otherwise the entry's row within its group.
int LibraryModel::entryOf(const QModelIndex &index)
{
    return index.isValid() && index.internalId() != kGroupRow ? index.row() : -1;
}

// Only two columns exist. Top-level rows are groups with id kGroupRow, and children exist only
// under column 0 of a group. For example, entry 4 of group 2 in column 1 becomes createIndex(4, 1,
// 3), keeping id 0 free for groups.
QModelIndex LibraryModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= 2)
        return QModelIndex();
    if (!parent.isValid())
        return row < groups().size() ? createIndex(row, column, kGroupRow) : QModelIndex();
    if (parent.internalId() != kGroupRow || parent.column() != 0)
        return QModelIndex();
    const int group = parent.row();
    if (group >= groups().size() || row >= groups().at(group).items.size())
        return QModelIndex();
    return createIndex(row, column, quintptr(group + 1));
}

QModelIndex LibraryModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kGroupRow)
        return QModelIndex();
    // The parent is rebuilt from the entry's id: the group row is id minus one, always in column
    // 0.
    return createIndex(int(child.internalId() - 1), 0, kGroupRow);
}

int LibraryModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return groups().size();
    // Entries and column 1 of a group report no children, so only column 0 expands. An
    // out-of-range group gives 0.
    if (parent.internalId() != kGroupRow || parent.column() != 0 || parent.row() >= groups().size())
        return 0;
    return groups().at(parent.row()).items.size();
}

int LibraryModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant LibraryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int group = groupOf(index);
    if (group < 0 || group >= groups().size())
        return QVariant();
    const soundfilexml::strSoundGroup &g = groups().at(group);
    const int entry = entryOf(index);
    // Group rows have data only in column 0. Display and edit both give the translated text, and
    // kKeyRole gives the stored name, which lookups need.
    if (entry < 0) {
        if (index.column() != 0)
            return QVariant();
        switch (role) {
        case Qt::DisplayRole: return librarygroup::display(g.name);
        case Qt::EditRole: return librarygroup::display(g.name);
        // The stored name, which differs from the shown text whenever a group word is translated.
        case kKeyRole: return g.name;
        default: return QVariant();
        }
    }
    if (entry >= g.items.size())
        return QVariant();
    const soundfilexml::strSoundItem &item = g.items.at(entry);
    // Column 1 shows the file reference as stored, untrimmed.
    if (index.column() == 1)
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(item.file) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item.name;
    case Qt::DecorationRole: {
        // The marks are checked in order, with the trimmed path: a warning (not convertible, or a
        // set-check problem) comes before the clip mark, which comes before the twin badge, which
        // comes before the plain icon.
        if (unconvertible.contains(item.file.trimmed()) || fileProblems.contains(item.file.trimmed()))
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        if (clipPeaks.contains(item.file.trimmed()))
            return clipIcon();
        const QVariant twin = twinMark(item, role);
        if (twin.isValid())
            return twin;
        static const QIcon icon(QString::fromLatin1(kEntryIcon));
        return icon;
    }
    case Qt::ToolTipRole: {
        // The set check's words; the converter's own lines below them.
        const QString file = item.file.trimmed();
        // The set check's text is preferred over the converter's reason. If either exists, the
        // converter's remembered lines follow after a blank line.
        QString problem = fileProblems.value(file);
        if (problem.isEmpty())
            problem = unconvertible.value(file);
        if (!problem.isEmpty()) {
            const QString details = failureDetails(file);
            return details.isEmpty() ? problem : problem + QStringLiteral("\n\n") + details;
        }
        const auto clip = clipPeaks.constFind(item.file.trimmed());
        if (clip != clipPeaks.constEnd()) {
            // The peak is shown with one decimal, so a peak of 1.234 reads "1.2 dBFS". Twin lines,
            // if any, follow on the next line.
            const QString clips = windowtext::tr("Clips after gain: the peak is %1 dBFS").arg(*clip, 0, 'f', 1);
            const QVariant twin = twinMark(item, role);
            return twin.isValid() ? clips + QLatin1Char('\n') + twin.toString() : clips;
        }
        // This may be an invalid QVariant, meaning the entry has no tool tip.
        return twinMark(item, role);
    }
    default:
        return QVariant();
    }
}

bool LibraryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // While a rename is under way, any further setData is refused; every return path below clears
    // the flag again.
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0 || renaming)
        return false;
    const int group = groupOf(index);
    const int entry = entryOf(index);
    QString text = value.toString();
    const Workspace::Edit edit(ws, windowtext::tr("Rename"));
    renaming = true;
    bool stored = false;
    if (entry < 0) {
        // The text shown for the stored name is no rename.
        if (text == librarygroup::display(groups().value(group).name)) {
            renaming = false;
            return false;
        }
        // The MIDI list keeps group names trimmed.
        if (midi)
            text = text.trimmed();
        const libraryname::GroupRename check = ws.renameLibraryGroup(midi, group, text);
        // On refusal, the message goes out and the cell is repainted, so the view shows the stored
        // name again instead of the typed text.
        stored = check.outcome == libraryname::GroupRename::Accepted;
        renaming = false;
        if (!stored) {
            emit groupRenameRefused(check.message);
            emit dataChanged(index, index);
        }
        return stored;
    }
    // An unchanged entry name is no rename.
    if (text == groups().value(group).items.value(entry).name) {
        renaming = false;
        return false;
    }
    // The workspace checks the name and stores it. Any problem other than None means nothing was
    // stored.
    const libraryname::EntryNameProblem problem = ws.renameLibraryEntry(midi, group, entry, text);
    renaming = false;
    if (problem != libraryname::EntryNameProblem::None) {
        emit entryRenameRefused(libraryname::entryNameMessage(problem, midi));
        emit dataChanged(index, index);
        return false;
    }
    return true;
}

Qt::ItemFlags LibraryModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every row can be dragged and selected, though mimeData packs only entries. A group's name,
    // in column 0, can be edited.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    const int group = groupOf(index);
    if (entryOf(index) < 0) {
        if (index.column() == 0)
            f |= Qt::ItemIsEditable;
        return f;
    }
    f |= Qt::ItemNeverHasChildren;
    // The entries of the preset group keep their names.
    const QString &preset = ws.presetGroup(midi);
    // When the preset group name is empty, no group is locked. Column 1 is never editable.
    const bool locked = !preset.isEmpty() && groups().value(group).name == preset;
    if (index.column() == 0 && !locked)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return section == 0 ? windowtext::tr("Name") : windowtext::tr("File");
}

void LibraryModel::markUnconvertible(const QString &file, const QString &reason)
{
    // The key is stored as given, but data() looks it up with the trimmed entry file, so the mark
    // shows only for a path passed in trimmed.
    unconvertible.insert(file, reason);
    entriesChanged(file);
}

QString LibraryModel::failureDetails(const QString &file) const
{
    ConversionCache *cache = ws.cache();
    // Without a conversion cache there are no remembered details.
    if (!cache)
        return QString();
    const auto failure = cache->failures().of(file);
    return failure ? failure->details : QString();
}

bool LibraryModel::knownFailure(const QString &file) const
{
    ConversionCache *cache = ws.cache();
    // True only when a cache exists and remembers a failure for the file.
    return cache && cache->failures().of(file).has_value();
}

void LibraryModel::entriesChanged(const QString &file)
{
    // A file can appear in several groups, so every entry is scanned. Each match is repainted for
    // its mark and tool tip only.
    for (int g = 0; g < groups().size(); ++g) {
        for (int e = 0; e < groups().at(g).items.size(); ++e) {
            if (groups().at(g).items.at(e).file.trimmed() == file) {
                const QModelIndex i = entryIndex(g, e);
                emit dataChanged(i, i, {Qt::DecorationRole, Qt::ToolTipRole});
            }
        }
    }
}

QVariant LibraryModel::twinMark(const soundfilexml::strSoundItem &item, int role) const
{
    // Null on the MIDI list, or for a file with no twins, gives nothing.
    if (!twins)
        return QVariant();
    const QStringList others = twins->twinsOf(item.file.trimmed());
    if (others.isEmpty())
        return QVariant();
    if (role == Qt::DecorationRole)
        return twinIcon();
    if (role != Qt::ToolTipRole)
        return QVariant();
    // One line for each other entry.
    QStringList lines;
    for (const QString &ref : others) {
        // Twin references are looked up in the sound list. References no longer found are skipped,
        // and if none are left, nothing is given.
        const QPair<int, int> at = ws.findEntry(false, ref);
        if (at.first >= 0) {
            const QString &name = groups().at(at.first).items.at(at.second).name;
            lines.append(windowtext::tr("Same sound as \"%1\"").arg(name));
        }
    }
    if (lines.isEmpty())
        return QVariant();
    return lines.join(QLatin1Char('\n'));
}

void LibraryModel::twinsFound()
{
    // Any entry's twin state may have changed, so each non-empty group repaints its entries as one
    // range.
    for (int g = 0; g < groups().size(); ++g) {
        const int n = groups().at(g).items.size();
        if (n > 0)
            emit dataChanged(entryIndex(g, 0), entryIndex(g, n - 1), {Qt::DecorationRole, Qt::ToolTipRole});
    }
}

void LibraryModel::setProblems(const QHash<QString, QString> &problems)
{
    // A mark of a file changed since it failed goes (it is tried again
    // where it is used).
    bool dropped = false;
    // A mark is kept only while the set check still reports the file or the cache still remembers
    // its failure. Otherwise the file has changed and will be tried again.
    for (auto it = unconvertible.begin(); it != unconvertible.end();) {
        if (!problems.contains(it.key()) && !knownFailure(it.key())) {
            it = unconvertible.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    // Nothing is repainted when the problems are the same and no mark was dropped.
    if (problems == fileProblems && !dropped)
        return;
    fileProblems = problems;
    for (int g = 0; g < groups().size(); ++g) {
        const int n = groups().at(g).items.size();
        if (n > 0)
            emit dataChanged(entryIndex(g, 0), entryIndex(g, n - 1), {Qt::DecorationRole, Qt::ToolTipRole});
    }
}

void LibraryModel::setClipping(const QHash<QString, double> &peaks)
{
    if (peaks == clipPeaks)
        return;
    // Old and new keys together cover entries that lose a mark and entries that gain one; only
    // those entries are repainted.
    QSet<QString> touched;
    for (auto it = clipPeaks.begin(); it != clipPeaks.end(); ++it)
        touched.insert(it.key());
    for (auto it = peaks.begin(); it != peaks.end(); ++it)
        touched.insert(it.key());
    clipPeaks = peaks;
    for (int g = 0; g < groups().size(); ++g) {
        for (int e = 0; e < groups().at(g).items.size(); ++e) {
            if (touched.contains(groups().at(g).items.at(e).file.trimmed())) {
                const QModelIndex i = entryIndex(g, e);
                emit dataChanged(i, i, {Qt::DecorationRole, Qt::ToolTipRole});
            }
        }
    }
}

QStringList LibraryModel::mimeTypes() const
{
    return {mimeFormat()};
}

QMimeData *LibraryModel::mimeData(const QModelIndexList &indexes) const
{
    for (const QModelIndex &index : indexes) {
        // Top-level rows have no valid parent, so groups are skipped. If the first entry lacks a
        // name or reference, no payload is made.
        if (!index.isValid() || !index.parent().isValid())
            continue;
        const QString name = index.sibling(index.row(), 0).data().toString().trimmed();
        const QString file = index.sibling(index.row(), 1).data().toString().trimmed();
        if (name.isEmpty() || file.isEmpty())
            return nullptr;
        return librarydrag::mimeData(mimeFormat(), name, file);
    }
    return nullptr;
}
