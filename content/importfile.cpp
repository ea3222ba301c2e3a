// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/importfile.h"

#include "app/dialogfolders.h"

#include "datafile/prcdread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstring>

namespace content {

namespace {

// Pads to five decimal digits with zeros: 7 gives "00007" and 123 gives "00123". Values above
// 99999 come out longer and are not cut.
QString itemNumber(int i)
{
    return QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
}

} // namespace

QString reservedOutputPath()
{
    // Beside the generated files: the last output folder, else the documents.
    const QString base = dialogfolders::lastFolder(
        dialogfolders::kOutput, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The parts are joined with the platform separator and then made native, so the result can be
    // compared as a plain string against import paths that are also in native separators.
    return QDir::toNativeSeparators(base + QDir::separator() + QStringLiteral("output")
                                    + QDir::separator() + QStringLiteral("pad-content.prcd"));
}

std::unique_ptr<READ_PRCD_FILE> readDataFileForImport(const QString &path,
                                                      const QString &reservedPath,
                                                      padTableType *padTable,
                                                      Prompter *prompter,
                                                      prcdread::EntryCheck check)
{
    // Every refusal goes through this lambda and returns null. Without a prompter a refusal is
    // silent, but it is still a refusal.
    const auto refuse = [&](const QString &text) {
        if (prompter)
            prompter->warning(QCoreApplication::translate("MainWindow", "Error"), path + QStringLiteral(":") + text, Prompter::Yes);
        return nullptr;
    };

    // This is an exact, case-sensitive string comparison. Only a path spelled the same way as the
    // reserved output name is caught.
    if (path == reservedPath) {
        if (prompter) {
            prompter->question(QCoreApplication::translate("MainWindow", "Warning"),
                               QCoreApplication::translate("MainWindow", "Name of the import file and output file cannot be same, please modify the file name and import again."),
                               Prompter::Yes);
        }
        return nullptr;
    }
    auto record = std::make_unique<READ_PRCD_FILE>();
    record->fileName = path;
    record->kind = 3;
    percussionpadfile &content = record->content;
    // The pads are read aside and reach the shared pad table only when the
    // whole file has been read, so a refused file leaves it as it was.
    auto pads = std::make_unique<padTableType[]>(1);
    // Until the read succeeds, pads are written only into this local buffer.
    content.setPadTable(&pads[0]);
    const prcdread::Outcome read = prcdread::read(path, content, prcdread::Chunks::All, check);
    // A file that cannot be opened cannot show that it is a data file.
    if (read.problem == prcdread::Problem::CannotOpen)
        return refuse(prcdread::problemText(prcdread::Problem::NotDataFile));
    if (!read.ok())
        return refuse(prcdread::problemText(read.problem));

    // The pads are copied byte for byte only after a full successful read. The content is then
    // repointed to the shared table, so nothing refers to the local buffer once it is freed on
    // return.
    std::memcpy(static_cast<void *>(padTable), static_cast<const void *>(&pads[0]),
                sizeof(padTableType));
    content.setPadTable(padTable);
    return record;
}

// All four groups carry the same path as their name. Item numbers restart at 00000 in each group,
// so only the group tells equal numbers apart.
ImportGroups libraryGroupsOf(const percussionpadfile &content, const QString &path)
{
    ImportGroups groups;
    for (strSoundOrMidiGroup *group : {&groups.builtinSounds, &groups.builtinMidis,
                                       &groups.userSounds, &groups.userMidis})
        group->name = path;

    // Each count is capped by the names actually stored. For example, internalSoundCount 40 with
    // 35 names gives 35 items, never an index past the list.
    const int builtinSounds = qMin(int(content.internalSoundCount), content.internalSoundNames.size());
    for (int i = 0; i < builtinSounds; ++i)
        groups.builtinSounds.items.append({content.internalSoundNames.at(i), itemNumber(i)});
    const int builtinMidis = qMin(int(content.internalMidiCount), content.internalMidiNames.size());
    for (int i = 0; i < builtinMidis; ++i)
        groups.builtinMidis.items.append({content.internalMidiNames.at(i), itemNumber(i)});

    // The header count is capped at the fixed entry capacity, so a larger stored count reads no
    // further than kMaxSoundEntries entries.
    const int sounds = qMin(int(content.soundCount), prcd::kMaxSoundEntries);
    for (int i = 0; i < sounds; ++i) {
        const QString name = percussionpadfile::charArray2String(content.soundEntries()[i].name,
                                                                 prcd::kEntryNameLen);
        groups.userSounds.items.append({name, itemNumber(i)});
    }
    const int midis = qMin(int(content.midiCount), prcd::kMaxMidiEntries);
    for (int i = 0; i < midis; ++i) {
        QString name = percussionpadfile::charArray2String(content.midiEntries()[i].name,
                                                           prcd::kEntryNameLen)
                           .trimmed();
        // Only MIDI names are trimmed and stripped of a case-insensitive ".mid" ending, so "
        // Kick.MID" becomes "Kick". Sound names keep both their whitespace and their extension.
        if (name.right(4).compare(QLatin1String(".mid"), Qt::CaseInsensitive) == 0)
            name.chop(4);
        groups.userMidis.items.append({name, itemNumber(i)});
    }
    return groups;
}

} // namespace content
