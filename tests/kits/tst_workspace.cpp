// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's state without a window: the kit edits of the Workspace, the
// steps undo goes back through, and generation on copies, which leaves the
// workspace as it was when the run fails.

#include "app/scriptedprompter.h"
#include "app/workspace.h"

#include "app/workspacestate.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// soundKitInit resets the kit before it is named, so every test kit starts from the same
// initialised state.
soundKit kit(const QString &name)
{
    soundKit k;
    soundKitInit(&k);
    k.name = name;
    return k;
}

// Three user kits A, B (marked) and C; A on the board, with a sound on pad 1.
void fill(Workspace &ws)
{
    // The second argument is the mark kept beside the kit; describe appends it to the name, so B
    // reads "B*".
    ws.addUserKit(kit(QStringLiteral("A")), QString());
    ws.addUserKit(kit(QStringLiteral("B")), QStringLiteral("*"));
    ws.addUserKit(kit(QStringLiteral("C")), QString());
    ws.selectKit(KitSelector::user(0));
    // true drops a sound. padEdits passes false for the song file.
    QVERIFY(ws.dropOnPad(0, QStringLiteral("kick"), QStringLiteral("/s/kick.wav"), true));
}

// Returns each user kit's name plus its mark, joined by spaces. " (no group)" is appended when
// there is no user group, so a removed group reads as exactly that text.
QString describe(const Workspace &ws)
{
    QStringList kits;
    for (int i = 0; i < ws.userKits().size(); ++i)
        kits << ws.userKits().at(i).name + ws.userMarks().value(i);
    return kits.join(QLatin1Char(' ')) + (ws.userGroup() ? QString() : QStringLiteral(" (no group)"));
}

} // namespace

class TestWorkspace : public QObject
{
    Q_OBJECT

private slots:
    // kitEdits parses each edit string as a verb, a row and an argument. changed is both the
    // expected return value and whether kitListChanged fires once. kits is describe() afterwards.
    void kitEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("kits");
        QTest::newRow("rename") << "rename 1 Bee" << true << "A Bee* C";
        QTest::newRow("rename to the same name") << "rename 1 B" << false << "A B* C";
        QTest::newRow("rename past the end") << "rename 3 D" << false << "A B* C";
        // Moving row 1 down by one swaps B with C, and B's mark moves with it.
        QTest::newRow("move down, mark and all") << "move 1 1" << true << "A C B*";
        QTest::newRow("move up") << "move 1 -1" << true << "B* A C";
        QTest::newRow("first kit up") << "move 0 -1" << false << "A B* C";
        QTest::newRow("last kit down") << "move 2 1" << false << "A B* C";
        QTest::newRow("remove") << "remove 1" << true << "A C";
        QTest::newRow("remove past the end") << "remove 5" << false << "A B* C";
        // "group" falls through to the last branch, which removes the whole user group; result
        // stays true there.
        QTest::newRow("remove the user group") << "group" << true << " (no group)";
    }
    void kitEdits()
    {
        QFETCH(QString, edit);
        QFETCH(bool, changed);
        QFETCH(QString, kits);
        Workspace ws;
        fill(ws);
        QSignalSpy reported(&ws, &Workspace::kitListChanged);
        // value() returns an empty string when a word is missing, so a short edit string cannot
        // index past the list.
        const QStringList words = edit.split(QLatin1Char(' '));
        const int row = words.value(1).toInt();
        bool result = true;
        if (words.at(0) == QLatin1String("rename"))
            result = ws.renameUserKit(row, words.at(2));
        else if (words.at(0) == QLatin1String("move"))
            result = ws.moveUserKit(row, words.at(2).toInt());
        else if (words.at(0) == QLatin1String("remove"))
            result = ws.removeUserKit(row);
        else
            ws.removeKitGroup(false);
        QCOMPARE(result, changed);
        QCOMPARE(reported.count(), changed ? 1 : 0);
        QCOMPARE(describe(ws), kits);
        // Every edit, refused or not, must leave exactly one mark per kit.
        QCOMPARE(ws.userMarks().size(), ws.userKits().size());
    }

    // Pad edits are refused while no kit is on the board, and pad index 15 is refused as one past
    // pad 14.
    void padEdits()
    {
        Workspace ws;
        QVERIFY(!ws.clearPage(true));  // no kit on the board
        QVERIFY(!ws.dropOnPad(0, QStringLiteral("x"), QStringLiteral("/s/x.wav"), true));
        fill(ws);
        QCOMPARE(ws.currentKit()->pad[0].soundFileA, QStringLiteral("/s/kick.wav"));
        QVERIFY(!ws.dropOnPad(15, QStringLiteral("x"), QStringLiteral("/s/x.wav"), true));

        // One song per kit: dropping it on pad 3 takes it off pad 1.
        QVector<int> cleared;
        // cleared collects the pads a drop emptied; the second drop of the same song empties pad
        // 0.
        QVERIFY(ws.dropOnPad(0, QStringLiteral("Groove"), QStringLiteral("/m/g.mid"), false, &cleared));
        QVERIFY(ws.dropOnPad(2, QStringLiteral("Groove"), QStringLiteral("/m/g.mid"), false, &cleared));
        QVERIFY(cleared.contains(0));
        QVERIFY(ws.currentKit()->pad[0].midiFile.isEmpty());
        QCOMPARE(ws.currentKit()->pad[2].midiFile, QStringLiteral("/m/g.mid"));

        // clearPage(false) takes only the song off pad 2 and leaves the sound on pad 0;
        // clearPage(true) then clears the sounds.
        QVERIFY(ws.clearPage(false));
        QVERIFY(ws.currentKit()->pad[2].midiFile.isEmpty());
        QCOMPARE(ws.currentKit()->pad[0].soundFileA, QStringLiteral("/s/kick.wav"));
        QVERIFY(ws.clearPage(true));
        QVERIFY(ws.currentKit()->pad[0].soundFileA.isEmpty());
    }

    // An undo step keeps what its edit touched, as values: one kit for a
    // pad edit, the kit list once an edit touched two kits, a library list;
    // putting either side back restores exactly that.
    void stepsKeepWhatTheEditTouched()
    {
        Workspace ws;
        fill(ws);
        // Adds a library group 0, which the rename step below addresses.
        ws.addEntries(false, {QStringLiteral("Drums"), {{QStringLiteral("kick"), QStringLiteral("/s/kick.wav")}}},
                      AddEntries::IntoNamedGroup);
        // stepRecorded carries the step and its name; edited carries the parts that changed.
        QSignalSpy steps(&ws, &Workspace::stepRecorded);
        QSignalSpy edited(&ws, &Workspace::edited);
        // Takes the shared step from the first argument of the latest stepRecorded emission.
        const auto lastStep = [&steps] {
            return steps.last().at(0).value<QSharedPointer<const Workspace::Step>>();
        };

        // A pad edit: one kit, before and after.
        {
            // Edit works as a scope: all changes made while it lives become one step, recorded and
            // reported once it goes out of scope.
            const Workspace::Edit edit(ws, QStringLiteral("Drop"));
            ws.dropOnPad(1, QStringLiteral("snare"), QStringLiteral("/s/snare.wav"), true);
            ws.dropOnPad(2, QStringLiteral("hat"), QStringLiteral("/s/hat.wav"), true);
        }
        QCOMPARE(steps.count(), 1);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(steps.last().at(1).toString(), QStringLiteral("Drop"));
        QSharedPointer<const Workspace::Step> drop = lastStep();
        // Both drops touched the kit on the board, so only Part::Kit is kept. Neither the kit list
        // nor the sounds are copied, which keeps bytes() under 16 KiB.
        QCOMPARE(drop->parts, Workspace::Parts(Workspace::Part::Kit));
        QVERIFY(!drop->before.kitList && !drop->before.sounds);
        QVERIFY(drop->bytes() < 16 * 1024);
        // true puts the before side back and false the after side. Here pad 1 empties while the
        // earlier kick on pad 0 stays.
        ws.apply(*drop, true);
        QVERIFY(ws.currentKit()->pad[1].soundFileA.isEmpty());
        QCOMPARE(ws.currentKit()->pad[0].soundFileA, QStringLiteral("/s/kick.wav"));
        ws.apply(*drop, false);
        QCOMPARE(ws.currentKit()->pad[2].soundFileA, QStringLiteral("/s/hat.wav"));

        // Two kits in one edit: the step keeps the kit list, both come back.
        {
            const Workspace::Edit edit(ws, QStringLiteral("Both"));
            ws.dropOnPad(3, QStringLiteral("tom"), QStringLiteral("/s/tom.wav"), true);
            // Switching the board to kit C during the edit makes two kits change, so the step
            // keeps the kit list and the current kit.
            ws.selectKit(KitSelector::user(2));
            ws.dropOnPad(3, QStringLiteral("tom"), QStringLiteral("/s/tom.wav"), true);
            ws.renameUserKit(1, QStringLiteral("Bee"));
        }
        QSharedPointer<const Workspace::Step> both = lastStep();
        QVERIFY(both->parts & Workspace::Part::KitList);
        QVERIFY(both->parts & Workspace::Part::CurrentKit);
        // Putting the before side back removes both toms, restores B's name and mark, and returns
        // the board to kit 0. The snare from the first step stays.
        ws.apply(*both, true);
        QVERIFY(ws.userKits().at(0).pad[3].soundFileA.isEmpty());
        QVERIFY(ws.userKits().at(2).pad[3].soundFileA.isEmpty());
        QCOMPARE(describe(ws), QStringLiteral("A B* C"));
        QCOMPARE(ws.curKit(), KitSelector::user(0));
        QCOMPARE(ws.userKits().at(0).pad[1].soundFileA, QStringLiteral("/s/snare.wav"));

        // A library edit keeps that list only.
        ws.renameLibraryGroup(false, 0, QStringLiteral("Other"));
        QCOMPARE(steps.count(), 2);   // an edit without a name is no step
        {
            const Workspace::Edit edit(ws, QStringLiteral("Rename"));
            ws.renameLibraryGroup(false, 0, QStringLiteral("Kicks"));
        }
        QSharedPointer<const Workspace::Step> rename = lastStep();
        QCOMPARE(rename->parts, Workspace::Parts(Workspace::Part::SoundLibrary));
        ws.apply(*rename, true);
        QCOMPARE(ws.soundGroups().at(0).name, QStringLiteral("Other"));

        // Showing another kit is saved, but no step; nothing changed, nothing told.
        const int before = steps.count();
        {
            // Selecting a kit inside an Edit reports CurrentKit through edited but records no
            // step.
            const Workspace::Edit edit(ws, QStringLiteral("Select"));
            ws.selectKit(KitSelector::user(1));
        }
        QCOMPARE(steps.count(), before);
        QCOMPARE(edited.last().at(0).value<Workspace::Parts>(), Workspace::Parts(Workspace::Part::CurrentKit));
        const int editsSoFar = edited.count();
        {
            // A rename to the current name and a drop with no name and no path both leave the
            // state as it was, so neither edited nor a step follows.
            const Workspace::Edit edit(ws, QStringLiteral("Nothing"));
            ws.renameUserKit(1, ws.userKits().at(1).name);
            ws.dropOnPad(0, QString(), QString(), true);
        }
        QCOMPARE(edited.count(), editsSoFar);
        QCOMPARE(steps.count(), before);
    }

    // The ways entries enter a library list: where the group goes, its name,
    // the references and which entries keep their names.
    void libraryAdds_data()
    {
        // mode is an AddEntries value stored as int, and batch is the group name or data-file
        // path. groups lists the group names after the add, references the files of the added
        // group, and locked says whether its entries keep their names.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("references");
        QTest::addColumn<bool>("locked");
        // Before each add: "Kit Preset Sound" (the preset group), "Mine".
        QTest::newRow("preset group, a name taken") << int(AddEntries::AsPresetGroup) << "/d/Kit.prcd"
            << "Kit~1 Preset Sound|Kit Preset Sound|Mine" << "/d/Kit.prcd:I00000 /d/Kit.prcd:I00001" << true;
        // A data-file group goes right after the preset group and is named from the file's base
        // name. Its references take the form path, colon, U and a five-digit index. The row above
        // shows that a taken name gets "~1" and the new preset group goes first.
        QTest::newRow("data-file group after the preset group") << int(AddEntries::AsDataFileGroup) << "/d/Kit.prcd"
            << "Kit Preset Sound|Kit User Sound|Mine" << "/d/Kit.prcd:U00000 /d/Kit.prcd:U00001" << false;
        // A new group is appended after Mine and keeps the plain file paths.
        QTest::newRow("new group at the end") << int(AddEntries::AsNewGroup) << "/d/Kit.prcd"
            << "Kit Preset Sound|Mine|Kit User Sound" << "/s/a.wav /s/b.wav" << false;
        // The batch name is trimmed before lookup, so " Mine " finds Mine and the files follow
        // m.wav.
        QTest::newRow("into a group found trimmed") << int(AddEntries::IntoNamedGroup) << " Mine "
            << "Kit Preset Sound|Mine" << "/s/m.wav /s/a.wav /s/b.wav" << false;
        // Entries added to the preset group follow its Bell entry, and the group stays locked.
        QTest::newRow("into the preset group: kept names") << int(AddEntries::IntoNamedGroup) << "Kit Preset Sound"
            << "Kit Preset Sound|Mine" << "/d/Kit.prcd:I00000 /s/a.wav /s/b.wav" << true;
        // An unknown name makes a new group at the end.
        QTest::newRow("into a group that is made") << int(AddEntries::IntoNamedGroup) << "New"
            << "Kit Preset Sound|Mine|New" << "/s/a.wav /s/b.wav" << false;
    }
    void libraryAdds()
    {
        QFETCH(int, mode);
        QFETCH(QString, batch);
        QFETCH(QString, groups);
        QFETCH(QString, references);
        QFETCH(bool, locked);
        Workspace ws;
        // Before each add: a preset group read from /d/Kit.prcd and a user group Mine with one
        // file.
        ws.addEntries(false, {QStringLiteral("/d/Kit.prcd"), {{QStringLiteral("Bell"), QStringLiteral("x")}}},
                      AddEntries::AsPresetGroup);
        ws.addEntries(false, {QStringLiteral("Mine"), {{QString(), QStringLiteral("/s/m.wav")}}},
                      AddEntries::IntoNamedGroup);

        QSignalSpy reported(&ws, &Workspace::libraryChanged);
        // Two entries: one without a name, whose name comes from its file, and one named Bee.
        const Workspace::LibraryAddition added = ws.addEntries(
            false, {batch, {{QString(), QStringLiteral("/s/a.wav")}, {QStringLiteral("Bee"), QStringLiteral("/s/b.wav")}}},
            AddEntries(mode));
        QStringList names, refs;
        for (const soundfilexml::strSoundGroup &g : ws.soundGroups())
            names << g.name;
        for (const soundfilexml::strSoundItem &i : ws.soundGroups().at(added.groupRow).items)
            refs << i.file;
        QCOMPARE(names.join(QLatin1Char('|')), groups);
        QCOMPARE(refs.join(QLatin1Char(' ')), references);
        QCOMPARE(added.locked, locked);
        // Exactly one libraryChanged is emitted, with false for the sound list.
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.at(0).at(0).toBool(), false);
        // groupKey is the group's final name, for example "Kit~1 Preset Sound" when the plain name
        // was taken.
        QCOMPARE(added.groupKey, ws.soundGroups().at(added.groupRow).name);
        QCOMPARE(added.entries.last().name, QStringLiteral("Bee"));
        // Plain files are converted ahead; entries of data files are not.
        QStringList onDisk;
        for (const soundfilexml::strSoundItem &e : added.entries) {
            // An entry whose file contains ".prcd:" points into a data file. Every other entry
            // must be in filesOnDisk, in the same order.
            if (!e.file.contains(QLatin1String(".prcd:")))
                onDisk << e.file;
        }
        QCOMPARE(added.filesOnDisk, onDisk);
        // A batch without a name changes nothing.
        QCOMPARE(ws.addEntries(false, {QStringLiteral(" "), {{QString(), QStringLiteral("/s/c.wav")}}},
                               AddEntries::AsNewGroup).groupRow, -1);
    }

    // Rows are Kit Preset Sound (0), holding Bell, and Mine (1), holding a.wav and b.wav.
    void libraryRemoval()
    {
        Workspace ws;
        ws.addEntries(false, {QStringLiteral("/d/Kit.prcd"), {{QStringLiteral("Bell"), QStringLiteral("x")}}},
                      AddEntries::AsPresetGroup);
        ws.addEntries(false, {QStringLiteral("Mine"), {{QString(), QStringLiteral("/s/a.wav")},
                                                      {QString(), QStringLiteral("/s/b.wav")}}},
                      AddEntries::IntoNamedGroup);
        libraryremoval::Plan plan;
        plan.outcome = libraryremoval::Plan::Remove;
        // {1, 0} is row 0 of group 1, that is /s/a.wav; group 0 goes whole.
        plan.entries = {{1, 0}, {7, 0}};   // a row that is not there is left alone
        plan.groups = {0};
        const QStringList gone = ws.removeLibraryRows(false, plan);
        // The references of everything removed come back. Here the entry comes first, then the
        // preset group's Bell entry; removing that group also clears the remembered preset group.
        QCOMPARE(gone, QStringList({QStringLiteral("/s/a.wav"), QStringLiteral("/d/Kit.prcd:I00000")}));
        QCOMPARE(ws.soundGroups().size(), 1);
        QCOMPARE(ws.soundGroups().at(0).items.size(), 1);
        QVERIFY(ws.presetGroup(false).isEmpty());
        // A plan that refuses removes nothing.
        plan.outcome = libraryremoval::Plan::DataFileEntry;
        // With any outcome other than Remove, the call returns an empty list and the groups stay.
        QVERIFY(ws.removeLibraryRows(false, plan).isEmpty());
        QCOMPARE(ws.soundGroups().size(), 1);
    }

    void libraryRenames()
    {
        Workspace ws;
        ws.addEntries(false, {QStringLiteral("A"), {{QString(), QStringLiteral("/s/kick.wav")}}},
                      AddEntries::IntoNamedGroup);
        ws.addEntries(false, {QStringLiteral("B"), {{QString(), QStringLiteral("/s/hat.wav")}}},
                      AddEntries::IntoNamedGroup);
        // Group names must be unique in the list; the refused rename leaves B in place.
        QCOMPARE(ws.renameLibraryGroup(false, 1, QStringLiteral("A")).outcome,
                 libraryname::GroupRename::Duplicate);
        QCOMPARE(ws.soundGroups().at(1).name, QStringLiteral("B"));
        QCOMPARE(ws.renameLibraryGroup(false, 1, QStringLiteral("Hats")).outcome,
                 libraryname::GroupRename::Accepted);
        QCOMPARE(ws.soundGroups().at(1).name, QStringLiteral("Hats"));

        // Blank and too-long names are refused and the entry keeps "kick", its name taken from
        // kick.wav.
        QCOMPARE(ws.renameLibraryEntry(false, 0, 0, QStringLiteral("   ")),
                 libraryname::EntryNameProblem::Blank);
        QCOMPARE(ws.renameLibraryEntry(false, 0, 0, QStringLiteral("A name far too long")),
                 libraryname::EntryNameProblem::TooLong);
        QCOMPARE(ws.soundGroups().at(0).items.at(0).name, QStringLiteral("kick"));
        QCOMPARE(ws.renameLibraryEntry(false, 0, 0, QStringLiteral("Bass")),
                 libraryname::EntryNameProblem::None);
        QCOMPARE(ws.soundGroups().at(0).items.at(0).name, QStringLiteral("Bass"));

        // The pads that play the file take the new name.
        ws.addUserKit(kit(QStringLiteral("K")), QString());
        ws.selectKit(KitSelector::user(0));
        ws.dropOnPad(3, QStringLiteral("kick"), QStringLiteral("/s/kick.wav"), true);
        // false renames on the pads that play the file as a sound. With true no song uses the
        // file, so nothing changes and false is returned.
        QVERIFY(ws.renameOnPads(false, QStringLiteral("/s/kick.wav"), QStringLiteral("Bass")));
        QCOMPARE(ws.currentKit()->pad[3].soundNameA, QStringLiteral("Bass"));
        QVERIFY(!ws.renameOnPads(true, QStringLiteral("/s/kick.wav"), QStringLiteral("X")));
    }

    // A new preset import replaces the groups of the previous one only.
    void presetGroupReplaced()
    {
        Workspace ws;
        ws.addEntries(true, {QStringLiteral("/d/Old.prcd"), {{QStringLiteral("Beat"), QStringLiteral("x")}}},
                      AddEntries::AsPresetGroup);
        // For the song list the preset group is named from the file's base name plus " Preset
        // MIDI".
        QCOMPARE(ws.presetGroup(true), QStringLiteral("Old Preset MIDI"));
        QVERIFY(ws.removePresetGroup(true));
        QVERIFY(ws.midiGroups().isEmpty());
        QVERIFY(ws.presetGroup(true).isEmpty());

        // A user's group at row 0 under the remembered name's place stays.
        ws.addEntries(false, {QStringLiteral("/d/Old.prcd"), {{QStringLiteral("Bell"), QStringLiteral("x")}}},
                      AddEntries::AsPresetGroup);
        // loadState takes the changed copy whole. With Mine prepended, removePresetGroup refuses,
        // keeps both groups and clears the remembered preset group.
        Workspace::State mine = ws.state();
        mine.sounds.groups.prepend({QStringLiteral("Mine"), {}});
        ws.loadState(mine);
        QVERIFY(!ws.removePresetGroup(false));
        QCOMPARE(ws.soundGroups().size(), 2);
        QVERIFY(ws.presetGroup(false).isEmpty());

        // A data file with 30 preset kits leaves 20 to the user.
        READ_PRCD_FILE record;
        record.fileName = QStringLiteral("/d/New.prcd");
        record.content.presetKitCount = 30;
        // maxUserKits follows the latest imported file: 30 preset kits leave 20 and 45 leave 5, so
        // each pair adds up to 50.
        ws.addImportedFile(record);
        QCOMPARE(int(ws.maxUserKits()), 20);
        record.content.presetKitCount = 45;
        ws.addImportedFile(record);
        QCOMPARE(int(ws.maxUserKits()), 5);
        // Both records stay, even though they share one file name.
        QCOMPARE(ws.prcdFileList().size(), 2);
    }

    // A data file written over: its groups and its loaded copy go.
    void forgottenDataFile()
    {
        Workspace ws;
        ws.addEntries(false, {QStringLiteral("/d/Kit.prcd"), {{QStringLiteral("Bell"), QStringLiteral("x")}}},
                      AddEntries::AsPresetGroup);
        ws.addEntries(false, {QStringLiteral("Mine"), {{QString(), QStringLiteral("/s/a.wav")}}},
                      AddEntries::IntoNamedGroup);
        ws.addEntries(false, {QStringLiteral("/d/Kit.prcd"), {{QStringLiteral("U"), QStringLiteral("x")}}},
                      AddEntries::AsDataFileGroup);
        READ_PRCD_FILE record;
        record.fileName = QStringLiteral("/d/Kit.prcd");
        ws.addImportedFile(record);

        // Rows before: preset group 0, data-file group 1 (placed after it) and Mine 2. The removed
        // rows come back highest first, and the loaded record goes too.
        QCOMPARE(ws.forgetDataFile(false, QStringLiteral("/d/Kit.prcd")), QVector<int>({1, 0}));
        QCOMPARE(ws.soundGroups().size(), 1);
        QCOMPARE(ws.soundGroups().at(0).name, QStringLiteral("Mine"));
        QVERIFY(ws.presetGroup(false).isEmpty());
        QVERIFY(ws.prcdFileList().isEmpty());
    }

    // Generation works on copies: a run that cannot write its file leaves the
    // kits as they were; a run that succeeds writes the file.
    void generationOnCopies()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Workspace ws(QStringLiteral("padsmith-test"));
        QVERIFY(ws.hasScratchDirectory());
        ws.setCacheEnabled(false);
        ws.addUserKit(kit(QStringLiteral("Empty")), QString());
        const Workspace::State before = ws.state();
        QSignalSpy edited(&ws, &Workspace::edited);
        ScriptedPrompter prompter;

        // The folder "missing" does not exist, so writing fails. The prompter gets a message, the
        // kit list compares equal to before and edited never fires.
        const content::GenerationResult failed =
            ws.generate(dir.filePath(QStringLiteral("missing/out.prcd")), &prompter, nullptr);
        QVERIFY(!failed.ok);
        QVERIFY(!prompter.messages().isEmpty());
        QVERIFY(workspacestate::sameKitList(ws.state().kits, before.kits));
        QVERIFY(edited.isEmpty());

        prompter.clear();
        const content::GenerationResult written =
            ws.generate(dir.filePath(QStringLiteral("out.prcd")), &prompter, nullptr);
        QVERIFY(written.ok);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("out.prcd"))).size() > 0);
        // A successful run also leaves the user kit as it was.
        QCOMPARE(ws.userKits().at(0).name, QStringLiteral("Empty"));
    }
};

QTEST_GUILESS_MAIN(TestWorkspace)
#include "tst_workspace.moc"
