// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free library logic: names from paths, reference forms, data-file
// group names, the rename checks, the removal plan and the search stepping.

#include "library/librarynaming.h"
#include "library/removalplan.h"
#include "library/searchstep.h"

#include <QtTest>

using namespace libraryname;
using libraryremoval::Plan;
using libraryremoval::SelectedRow;
using librarysearch::Direction;
using librarysearch::HitState;
using EntryPairs = QVector<QPair<int, int>>;

// Runs the widget-free library helpers through Qt Test data-driven cases. Each *_data slot fills a
// table of named rows, and the slot of the same name fetches one row's columns and compares the
// helper's result against them. The metatype declarations let EntryNameProblem and SelectedRow
// values be stored in those tables. Most checks are single pure calls. The search-stepping tests
// instead keep one HitState across calls and read how repeated steps move it, so the order of
// calls matters there.
Q_DECLARE_METATYPE(libraryname::EntryNameProblem)
Q_DECLARE_METATYPE(libraryremoval::SelectedRow)

class TstLibraryLogic : public QObject
{
    Q_OBJECT

private slots:
    void nameFromFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        // Only the last extension is dropped and the dot in the directory is ignored, so
        // name.tar.wav gives name.tar.
        QTest::newRow("dotted directory") << "/a/b.c/name.tar.wav" << "name.tar";
        QTest::newRow("bare name") << "kick" << "kick";
        QTest::newRow("no directory") << "kick.wav" << "kick";
        QTest::newRow("upper-case data file") << "/s/kick.PRCD" << "kick";
        // A file named only ".wav" yields an empty name, not ".wav".
        QTest::newRow("hidden file") << "/s/.wav" << "";
        // A data-file reference loses both its ":U00003" suffix and the .prcd extension.
        QTest::newRow("data-file reference") << "/d/Drums.prcd:U00003" << "Drums";
    }

    void nameFromFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(libraryname::nameFromFile(path), name);
    }

    void referenceForms()
    {
        QCOMPARE(userReference("/d/Drums.prcd", 7), QStringLiteral("/d/Drums.prcd:U00007"));
        QCOMPARE(presetReference("/d/Drums.prcd", 0), QStringLiteral("/d/Drums.prcd:I00000"));
        // 12345 already has five digits, so it is appended unpadded.
        QCOMPARE(userReference("x", 12345), QStringLiteral("x:U12345"));
        QVERIFY(isDataFileReference("/d/a.prcd:U00001"));
        QVERIFY(isDataFileReference("/d/a.prcd:I00001"));
        // The kind letter is matched case-sensitively, so a lower-case u is not a reference.
        QVERIFY(!isDataFileReference("/d/a.prcd:u00001"));
        QVERIFY(!isDataFileReference("/d/kick.wav"));
        QVERIFY(isPresetReference("/d/a.prcd:I00001"));
        QVERIFY(!isPresetReference("/d/a.prcd:U00001"));
    }

    void uniqueGroupNames()
    {
        QStringList groups{QStringLiteral("Mine")};
        // With no clash the result is the base name, the kind, then "Sound" for a sound list; the
        // existing "Mine" doesn't collide.
        QString name = uniqueGroupName("Drums", "User", false, groups);
        QCOMPARE(name, QStringLiteral("Drums User Sound"));
        groups << name;
        name = uniqueGroupName("Drums", "User", false, groups);
        // On a clash the counter ~1 is attached to the base name, not to the end of the whole
        // name.
        QCOMPARE(name, QStringLiteral("Drums~1 User Sound"));
        // The padded copy still blocks ~1 and forces ~2, which shows that stored names are trimmed
        // before comparing.
        groups << QStringLiteral("  ") + name + QStringLiteral(" ");   // compared trimmed
        QCOMPARE(uniqueGroupName("Drums", "User", false, groups), QStringLiteral("Drums~2 User Sound"));
        // MIDI lists end in "MIDI" instead of "Sound", and neither MIDI name is in the list yet,
        // so no counter is added.
        QCOMPARE(uniqueGroupName("Drums", "Preset", true, groups), QStringLiteral("Drums Preset MIDI"));
        QCOMPARE(uniqueGroupName("Drums", "User", true, groups), QStringLiteral("Drums User MIDI"));
    }

    void userGroupPlacement_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QString>("row0");
        QTest::addColumn<bool>("isMidi");
        QTest::addColumn<int>("row");
        // The expected row is 1 only when row 0 ends in exactly "Preset Sound", or "Preset MIDI"
        // for a MIDI list; every other case gives 0, including an empty list.
        QTest::newRow("empty list") << 0 << "" << false << 0;
        QTest::newRow("after preset sound") << 2 << "Kit Preset Sound" << false << 1;
        QTest::newRow("user group first") << 2 << "Mine" << false << 0;
        QTest::newRow("case matters") << 1 << "Kit preset sound" << false << 0;
        QTest::newRow("midi list after preset midi") << 1 << "Kit Preset MIDI" << true << 1;
        QTest::newRow("midi list, sound word") << 1 << "Kit Preset Sound" << true << 0;
    }

    void userGroupPlacement()
    {
        QFETCH(int, rowCount);
        QFETCH(QString, row0);
        QFETCH(bool, isMidi);
        QFETCH(int, row);
        QCOMPARE(userGroupRow(rowCount, row0, isMidi), row);
    }

    void entryNameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isMidi");
        QTest::addColumn<bool>("rule");
        QTest::addColumn<EntryNameProblem>("problem");
        // Sound names allow 16 characters and MIDI names 10, so a 17th or 11th character reports
        // TooLong.
        QTest::newRow("16 sound") << QString(16, 'a') << false << true << EntryNameProblem::None;
        QTest::newRow("17 sound") << QString(17, 'a') << false << true << EntryNameProblem::TooLong;
        QTest::newRow("10 midi") << QString(10, 'a') << true << true << EntryNameProblem::None;
        QTest::newRow("11 midi") << QString(11, 'a') << true << true << EntryNameProblem::TooLong;
        // Blank is reported even with the rule flag false, and three spaces count as blank, so
        // names are trimmed and the blank check runs first.
        QTest::newRow("blank") << "" << false << false << EntryNameProblem::Blank;
        QTest::newRow("blanks only") << "   " << true << false << EntryNameProblem::Blank;
        // With the rule flag false, a 20-character name reports BadCharacters rather than TooLong,
        // so the character check comes before the length check.
        QTest::newRow("rule before length") << QString(20, '!') << false << false
                                            << EntryNameProblem::BadCharacters;
    }

    void entryNameChecks()
    {
        QFETCH(QString, name);
        QFETCH(bool, isMidi);
        QFETCH(bool, rule);
        QFETCH(EntryNameProblem, problem);
        QCOMPARE(checkEntryName(name, isMidi, rule), problem);
    }

    void entryNameMessages()
    {
        // The messages are compared word for word, so any rewording must be matched here.
        QCOMPARE(entryNameMessage(EntryNameProblem::TooLong, false),
                 QStringLiteral("The maximum number of sound name's character can't exceed 16!"));
        QCOMPARE(entryNameMessage(EntryNameProblem::TooLong, true),
                 QStringLiteral("The maximum number of MIDI name's character can't exceed 10!"));
        QVERIFY(entryNameMessage(EntryNameProblem::BadCharacters, true)
                    .startsWith(QStringLiteral("The MIDI name must begin")));
        // The sound-list character message ends with a CRLF and then the list of allowed symbols.
        QVERIFY(entryNameMessage(EntryNameProblem::BadCharacters, false)
                    .endsWith(QStringLiteral("following symbols:\r\n- _ . ~")));
    }

    void groupRenames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isMidi");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        // Row 1 of the groups "Alpha", " Beta ", "Gamma" is renamed.
        QTest::newRow("own name") << "Beta" << false << int(GroupRename::Accepted) << "Beta" << "";
        // A rejected rename leaves storedName empty and carries the list-specific message.
        QTest::newRow("other's name") << "Alpha" << false << int(GroupRename::Duplicate) << ""
                                      << "Don't create the same group name";
        // The sound-list blank message ends in "!" and the MIDI one does not. The MIDI duplicate
        // message keeps a trailing space.
        QTest::newRow("blank sound") << "  " << false << int(GroupRename::Blank) << ""
                                     << "Group name can't be blank!";
        QTest::newRow("blank midi") << "" << true << int(GroupRename::Blank) << ""
                                    << "Group name can't be blank";
        QTest::newRow("midi duplicate") << "Gamma " << true << int(GroupRename::Duplicate) << ""
                                        << "Don't create the same group name ";
        // A sound list stores the typed text untouched, while a MIDI list stores it trimmed.
        QTest::newRow("sound keeps typed text") << " New " << false << int(GroupRename::Accepted)
                                                << " New " << "";
        QTest::newRow("midi stores trimmed") << " New " << true << int(GroupRename::Accepted)
                                             << "New" << "";
    }

    void groupRenames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, isMidi);
        QFETCH(int, outcome);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        // Row 1 holds the typed text itself and is also the row being renamed, so a name that
        // matches only its own row counts as Accepted.
        const QStringList groups{QStringLiteral("Alpha"), typed, QStringLiteral("Gamma")};
        const GroupRename r = checkGroupRename(typed, 1, groups, isMidi);
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.storedName, stored);
        QCOMPARE(r.message, message);
    }

    void groupRenameTrimDifference()
    {
        // Another group stored with blanks around it clashes only in the MIDI list.
        const QStringList groups{QStringLiteral(" Drums "), QStringLiteral("x")};
        // Row 1 is "x". The sound list doesn't trim " Drums " before comparing, so it is accepted,
        // while the MIDI list trims it and finds a duplicate.
        QCOMPARE(checkGroupRename("Drums", 1, groups, false).outcome, GroupRename::Accepted);
        QCOMPARE(checkGroupRename("Drums", 1, groups, true).outcome, GroupRename::Duplicate);
    }

    void newGroupNames()
    {
        // Inner runs of spaces and tabs collapse to a single space and the ends are trimmed.
        // All-blank input gives a null QString.
        QCOMPARE(newGroupName("  My \t  new   group "), QStringLiteral("My new group"));
        QCOMPARE(newGroupName(" \t "), QString());
    }

    void removalPlans_data()
    {
        // Groups: 0 has 3 entries, 1 has 2, 2 has 1 data-file entry, 3 is empty.
        QTest::addColumn<QVector<SelectedRow>>("selection");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<EntryPairs>("entries");
        QTest::addColumn<QVector<int>>("groups");
        using E = QVector<QPair<int, int>>;
        using G = QVector<int>;
        // e builds an entry row whose path is a plain file, not a data-file reference. g builds a
        // group row with entry -1 and no path.
        auto e = [](int g, int r) { return SelectedRow{g, r, QStringLiteral("/s/f.wav")}; };
        auto g = [](int row) { return SelectedRow{row, -1, QString()}; };
        QTest::newRow("nothing") << QVector<SelectedRow>{} << int(Plan::NothingSelected) << E{} << G{};
        // Entries come out with groups in ascending order and rows descending within each group.
        // For example, (0,0) and (0,2) become (0,2) then (0,0), so removing the higher row first
        // keeps the lower index valid.
        QTest::newRow("three entries of two groups")
            << QVector<SelectedRow>{e(0, 0), e(1, 1), e(0, 2)} << int(Plan::Remove)
            << E{{0, 2}, {0, 0}, {1, 1}} << G{};
        // Selecting both entries of group 1, which holds 2, turns into removing group 1 itself.
        QTest::newRow("all entries take the group")
            << QVector<SelectedRow>{e(1, 1), e(1, 0)} << int(Plan::Remove) << E{} << G{1};
        // A group selected together with only some of its entries is not removed; only the
        // selected entry is.
        QTest::newRow("group with one of its entries")
            << QVector<SelectedRow>{g(0), e(0, 1)} << int(Plan::Remove) << E{{0, 1}} << G{};
        QTest::newRow("group alone") << QVector<SelectedRow>{g(0)} << int(Plan::Remove) << E{} << G{0};
        // Group 1 with all of its entries selected is removed once, and its entries are not listed
        // separately, while the unrelated entry (0,1) stays.
        QTest::newRow("whole group and another entry")
            << QVector<SelectedRow>{g(1), e(1, 0), e(1, 1), e(0, 1)} << int(Plan::Remove)
            << E{{0, 1}} << G{1};
        // A single data-file entry refuses the whole plan, and both lists come out empty, even for
        // the ordinary entry (0,0).
        QTest::newRow("data-file entry refuses all")
            << QVector<SelectedRow>{e(0, 0), SelectedRow{2, 0, QStringLiteral("/d/a.prcd:U00000")}}
            << int(Plan::DataFileEntry) << E{} << G{};
        // A data-file group selected as a whole can still be removed.
        QTest::newRow("data-file group whole") << QVector<SelectedRow>{g(2)} << int(Plan::Remove)
                                               << E{} << G{2};
        // Groups are listed highest row first, and the empty group 3 is removed like any other.
        QTest::newRow("groups highest first, empty group too")
            << QVector<SelectedRow>{g(0), g(3), g(1)} << int(Plan::Remove) << E{} << G{3, 1, 0};
        // Repeated rows in the selection are counted once.
        QTest::newRow("row reported twice counts once")
            << QVector<SelectedRow>{e(0, 1), e(0, 1), g(2), g(2)} << int(Plan::Remove)
            << E{{0, 1}} << G{2};
    }

    void removalPlans()
    {
        QFETCH(QVector<SelectedRow>, selection);
        QFETCH(int, outcome);
        QFETCH(EntryPairs, entries);
        QFETCH(QVector<int>, groups);
        // The second argument gives each group's entry count, matching the layout in the comment
        // above.
        const Plan plan = libraryremoval::planRemoval(selection, {3, 2, 1, 0});
        QCOMPARE(int(plan.outcome), outcome);
        QCOMPARE(plan.entries, entries);
        QCOMPARE(plan.groups, groups);
    }

    void searchStepping()
    {
        // Three hits: Next, Next, Next shows 1, 2, 2; Previous then 1, 0, 0.
        HitState shown{3, 2, 0};
        // A default HitState stands for the other list with no hits.
        const HitState other;
        QList<int> seen;
        // step returns the hit index it shows and stores it as the new position. From position 0,
        // Next gives 1 and then 2, then stays at last (2) instead of wrapping.
        for (int i = 0; i < 3; ++i)
            seen << librarysearch::step(shown, other, true, Direction::Next);
        // Previous walks back from 2 to 1, then 0, and stays at 0.
        for (int i = 0; i < 3; ++i)
            seen << librarysearch::step(shown, other, true, Direction::Previous);
        QCOMPARE(seen, (QList<int>{1, 2, 2, 1, 0, 0}));
    }

    void searchSteppingDoesNothing_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("pos");
        QTest::addColumn<bool>("entryCurrent");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("shown");
        const int next = int(Direction::Next), prev = int(Direction::Previous);
        // A result of -1 means nothing is shown: there are no hits, a group rather than an entry
        // is current, or Next is stepping from position -1.
        QTest::newRow("no hits") << 0 << -1 << 0 << true << next << -1;
        QTest::newRow("group current") << 3 << 2 << 1 << false << next << -1;
        QTest::newRow("next from negative position") << 3 << 2 << -1 << true << next << -1;
        // Previous from position -1 lands on 0, and a single hit always stays at 0.
        QTest::newRow("previous from negative position") << 3 << 2 << -1 << true << prev << 0;
        QTest::newRow("one hit next") << 1 << 0 << 0 << true << next << 0;
        QTest::newRow("one hit previous") << 1 << 0 << 0 << true << prev << 0;
        // A position past the end is pulled back to last: Previous from 7 shows 2.
        QTest::newRow("position past the end") << 3 << 2 << 7 << true << prev << 2;
    }

    void searchSteppingDoesNothing()
    {
        QFETCH(int, count);
        QFETCH(int, last);
        QFETCH(int, pos);
        QFETCH(bool, entryCurrent);
        QFETCH(int, direction);
        QFETCH(int, shown);
        HitState state{count, last, pos};
        // Direction is stored in the table as an int and cast back before the call.
        QCOMPARE(librarysearch::step(state, HitState{}, entryCurrent, Direction(direction)), shown);
    }

    void searchSteppingLooksOnlyAtTheShownList()
    {
        // Hits only in the other list move nothing.
        HitState shown;
        const HitState other{2, 1, 0};
        // Hits in the other list are ignored, so an empty shown list returns -1.
        QCOMPARE(librarysearch::step(shown, other, true, Direction::Next), -1);
    }
};


// Builds a main that runs the tests under a QCoreApplication with no GUI. The .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TstLibraryLogic)
#include "tst_librarylogic.moc"
