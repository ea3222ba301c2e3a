// SPDX-License-Identifier: GPL-3.0-or-later
// The library lists in the window: adding batches, renames with their
// messages, new groups, adding files and data files, removing, list files.

#include "librarywindowfixture.h"
#include "prcdfixture.h"
#include "common/testsupport.h"
#include "app/dialogfolders.h"
#include "library/libraryemptyhint.h"
#include "library/removalplan.h"

#include <QMimeData>
#include <QtTest>

#include <memory>

namespace {
// Every character-rule message ends with this text; each test row prepends "The sound name" or
// "The MIDI name" to it.
const QString kRuleTail = QStringLiteral(
    " must begin and end with an alphanumeric character and can be interspersed with an "
    "alphanumeric character, a space, and the following symbols:\r\n- _ . ~");
// The add dialog offers one filter with every audio extension the converter
// takes, then the filters of the sound list.
const QString kSoundFilter = QStringLiteral(
    "Audio Files(*.wav *.flac *.mp3 *.ogg *.oga *.opus *.aif *.aiff *.m4a *.wma *.ape);;"
    "Sound Files(*.wav *.ape *.flac);;Sound Files(*.mp3 *.wma *.aac *.aa3 *.ogg);;"
    "Percussion Pad Data Files(*.prcd);;Other Files(*.*)");
} // namespace

// Each test starts from an empty library: init starts a fresh fixture, and cleanup stops and
// deletes it.
class TstLibraryLists : public QObject
{
    Q_OBJECT

private:
    // Owned by the test between init and cleanup.
    LibraryWindowFixture *f = nullptr;

    // Two user groups in each list; file names give the entry names.
    void fillLists()
    {
        // Both lists get the same groups and .wav paths, so the MIDI rows use the same names: G0
        // holds a, b, c and G1 holds d, e.
        for (bool midi : {false, true}) {
            f->addGroup(midi, "G0", {"/s/a.wav", "/s/b.wav", "/s/c.wav"});
            f->addGroup(midi, "G1", {"/s/d.wav", "/s/e.wav"});
        }
    }

private slots:
    void init()
    {
        f = new LibraryWindowFixture;
        f->start();
    }

    void cleanup()
    {
        f->stop();
        delete f;
        f = nullptr;
    }

    // ---- what an entry carries when dragged to the board --------------------

    void dragPayloadFromTheModel()
    {
        fillLists();
        for (bool midi : {false, true}) {
            LibraryModel *model = f->model(midi);
            QCOMPARE(model->mimeTypes(), QStringList{QStringLiteral("mimeformat")});
            // Row 1 is G1; its child at row 1 is the entry e.
            const QModelIndex group = model->index(1, 0);
            // The file cell of a row carries the row's entry.
            const std::unique_ptr<QMimeData> entry(
                model->mimeData({group, model->index(1, 1, group)}));
            QVERIFY(entry);
            QCOMPARE(entry->data(QStringLiteral("mimeformat")), QByteArray("e*/s/e.wav"));
            QCOMPARE(entry->text(), QStringLiteral("e"));
            // A group alone is not dragged, and the lists take no drops.
            QVERIFY(!model->mimeData({group}));
            QCOMPARE(model->supportedDropActions(), Qt::DropActions(Qt::IgnoreAction));
        }
    }

    // ---- adding batches -----------------------------------------------------

    void batchModesAndReferences()
    {
        f->addGroup(false, "Mine", {"/s/kick.wav"});
        f->addDataGroup(false, "/d/Kit.prcd", {"Bell", "Gong"}, AddEntries::AsPresetGroup);
        // The preset group is named after the data file's base name, followed by " Preset Sound".
        QCOMPARE(f->w->workspace()->presetGroup(false), QStringLiteral("Kit Preset Sound"));
        QStringList names;
        for (int i = 0; i < 8; ++i)
            names << QStringLiteral("U%1").arg(i);
        f->addDataGroup(false, "/d/Kit.prcd", names, AddEntries::AsDataFileGroup);
        // Three data files share one base name from different folders. The first gets "Drums"; the
        // later ones get "Drums~1" and "Drums~2".
        f->addDataGroup(false, "/d/Drums.prcd", {"A"}, AddEntries::AsNewGroup);
        f->addDataGroup(false, "/e/Drums.prcd", {"B"}, AddEntries::AsNewGroup);
        f->addDataGroup(false, "/f/Drums.prcd", {"C"}, AddEntries::AsNewGroup);
        // The preset group stays at row 0 and Kit's user group goes right after it, ahead of Mine.
        // Groups added with AsNewGroup are appended at the end.
        QCOMPARE(f->describe(false),
                 QStringLiteral("Kit Preset Sound[Bell,Gong] Kit User Sound[U0,U1,U2,U3,U4,U5,U6,U7] "
                                "Mine[kick] Drums User Sound[A] Drums~1 User Sound[B] "
                                "Drums~2 User Sound[C]"));
        // The workspace's copy of the list must hold the same groups and entries as the model.
        QCOMPARE(f->describeMirror(false), f->describe(false));

        const QModelIndex preset = f->model(false)->index(0, 0);
        QCOMPARE(modeltext::child(preset, 1, 1).data().toString(), QStringLiteral("/d/Kit.prcd:I00001"));
        // Names of preset entries cannot be edited.
        QVERIFY(!modeltext::editable(modeltext::child(preset, 0, 0)));
        const QModelIndex user = f->model(false)->index(1, 0);
        QCOMPARE(modeltext::child(user, 7, 1).data().toString(), QStringLiteral("/d/Kit.prcd:U00007"));
        // In a user group an entry's name can be edited, but its file cell cannot.
        QVERIFY(modeltext::editable(modeltext::child(user, 7, 0)));
        QVERIFY(!modeltext::editable(modeltext::child(user, 7, 1)));
        // The preset group's own name can still be edited.
        QVERIFY(modeltext::editable(preset));

        // Without a preset group at row 0 a user group goes first.
        f->addDataGroup(true, "/d/Kit.prcd", {"Song"}, AddEntries::AsDataFileGroup);
        f->addDataGroup(true, "/d/Kit.prcd", {"Song"}, AddEntries::AsDataFileGroup);
        QCOMPARE(f->describe(true), QStringLiteral("Kit~1 User MIDI[Song] Kit User MIDI[Song]"));
    }

    void batchSkipsEntriesWithoutFile()
    {
        // The group name is padded; one entry has a blank file and one has an empty name.
        strSoundOrMidiGroup batch{QStringLiteral(" Mine "),
                                  {{QStringLiteral("x"), QStringLiteral("  ")},
                                   {QString(), QStringLiteral("/s/snare.flac")}}};
        f->addGroup(false, "Mine", {"/s/kick.wav"});
        // IntoNamedGroup finds Mine despite the padding. The entry with a blank file is skipped,
        // and the unnamed one takes its file's base name, snare.
        f->w->library()->panel(false)->addFileToGroupList(&batch, AddEntries::IntoNamedGroup);
        QCOMPARE(f->describe(false), QStringLiteral("Mine[kick,snare]"));
        strSoundOrMidiGroup blank{QStringLiteral("  "), {{QString(), QStringLiteral("/s/a.wav")}}};
        f->w->library()->panel(false)->addFileToGroupList(&blank, AddEntries::IntoNamedGroup);
        // A blank group name adds nothing: the list still holds only Mine.
        QCOMPARE(f->model(false)->rowCount(), 1);
    }

    // ---- renames ------------------------------------------------------------

    void entryRenames_data()
    {
        QTest::addColumn<bool>("midi");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");   // empty: accepted
        const QString tooLongSound =
            QStringLiteral("The maximum number of sound name's character can't exceed 16!");
        const QString tooLongMidi = QStringLiteral("The maximum number of MIDI name's character can't exceed 10!");
        // The length limits are 16 characters for sounds and 10 for MIDI. A name at the limit
        // passes; one more character is refused with that list's own message.
        QTest::newRow("sound 16") << false << "abcdefghijklmnop" << "";
        QTest::newRow("sound 17") << false << "abcdefghijklmnopq" << tooLongSound;
        QTest::newRow("midi 10") << true << "abcdefghij" << "";
        QTest::newRow("midi 11") << true << "abcdefghijk" << tooLongMidi;
        QTest::newRow("one letter") << false << "a" << "";
        QTest::newRow("one digit") << true << "7" << "";
        // A lone hyphen breaks the rule that a name begins and ends with a letter or digit.
        QTest::newRow("single hyphen") << false << "-" << "The sound name" + kRuleTail;
        QTest::newRow("ends in hyphen") << true << "ab-" << "The MIDI name" + kRuleTail;
        // With letters or digits at both ends, a space and ' . ~ _ - are accepted inside.
        QTest::newRow("inner punctuation") << false << "A b'c.d~e_f-g" << "";
        QTest::newRow("exclamation mark") << false << "Boom!" << "The sound name" + kRuleTail;
        QTest::newRow("blank sound") << false << "" << "Sound name can't be blank!";
        QTest::newRow("blank midi") << true << "" << "MIDI name can't be blank!";
        // An 18-character name ending in '!' gets the rule message, not the length message, so the
        // rule is checked first.
        QTest::newRow("rule before length") << false << "abcdefghijklmnopq!" << "The sound name" + kRuleTail;
    }

    void entryRenames()
    {
        QFETCH(bool, midi);
        QFETCH(QString, name);
        QFETCH(QString, message);
        fillLists();
        // A persistent index lets the entry be read again after the rename; row 1 of G1 is e.
        const QPersistentModelIndex entry = modeltext::child(f->group(midi, "G1"), 1, 0);
        modeltext::setText(entry, name);
        // A refused name leaves the old name e in both the model and the workspace.
        const QString expected = message.isEmpty() ? name : QStringLiteral("e");
        QCOMPARE(entry.data().toString(), expected);
        // Item 1 of workspace group 1 is the same entry as row 1 of G1 in the model.
        QCOMPARE((midi ? f->w->workspace()->midiGroups() : f->w->workspace()->soundGroups())[1].items[1].name, expected);
        if (message.isEmpty()) {
            QVERIFY(f->sp.messages().isEmpty());
        } else {
            QCOMPARE(f->sp.messages().size(), 1);
            QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("information"));
            QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Error"));
            QCOMPARE(f->sp.lastMessage().text, message);
            // Every refusal is an information box titled Error, with only Ok.
            QCOMPARE(f->sp.lastMessage().buttons, int(Prompter::Ok));
        }
    }

    void entryRenameReachesThePads()
    {
        fillLists();
        soundKit kit;
        kit.pad[3].soundFileB = QStringLiteral("/s/d.wav");
        kit.pad[3].soundNameB = QStringLiteral("d");
        // A user kit whose pad 3 holds d's file and name in its B slot.
        f->w->workspace()->addUserKit(kit, QString());
        modeltext::setText(modeltext::child(f->group(false, "G1"), 0, 0), QStringLiteral("Deep"));
        // Renaming d in the list renames it in that pad too.
        QCOMPARE(f->w->workspace()->userKits().last().pad[3].soundNameB, QStringLiteral("Deep"));
    }

    void groupRenames_data()
    {
        QTest::addColumn<bool>("midi");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");     // the item's text afterwards
        QTest::addColumn<QString>("stored");   // the mirror's name afterwards
        QTest::addColumn<QString>("message");
        // Renaming a group to its own name is accepted silently.
        QTest::newRow("own name") << false << "G1" << "G1" << "G1" << "";
        QTest::newRow("other's name") << false << "G0" << "G1" << "G1" << "Don't create the same group name";
        // The two lists word this message differently: the MIDI one ends in a space, and the MIDI
        // blank message below has no '!'.
        QTest::newRow("other's name midi") << true << "G0" << "G1" << "G1" << "Don't create the same group name ";
        QTest::newRow("blank") << false << "  " << "G1" << "G1" << "Group name can't be blank!";
        QTest::newRow("blank midi") << true << "" << "G1" << "G1" << "Group name can't be blank";
        // The sound list keeps a group name's spaces; the MIDI list trims them.
        QTest::newRow("sound keeps blanks") << false << " Loops " << " Loops " << " Loops " << "";
        QTest::newRow("midi trims") << true << " Loops " << "Loops" << "Loops" << "";
        // The duplicate check compares the trimmed name, so " G0 " is refused even though the
        // sound list would otherwise keep the spaces.
        QTest::newRow("padded duplicate") << false << " G0 " << "G1" << "G1" << "Don't create the same group name";
    }

    void groupRenames()
    {
        QFETCH(bool, midi);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        fillLists();
        const QPersistentModelIndex g = f->group(midi, "G1");
        modeltext::setText(g, typed);
        QCOMPARE(g.data().toString(), text);
        QCOMPARE((midi ? f->w->workspace()->midiGroups() : f->w->workspace()->soundGroups())[1].name, stored);
        if (message.isEmpty()) {
            QVERIFY(f->sp.messages().isEmpty());
        } else {
            QCOMPARE(f->sp.messages().size(), 1);
            QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("question"));
            QCOMPARE(f->sp.lastMessage().title, QStringLiteral("warning"));
            QCOMPARE(f->sp.lastMessage().text, message);
            // Every refusal is a question box titled warning, with only Ok.
            QCOMPARE(f->sp.lastMessage().buttons, int(Prompter::Ok));
        }
    }

    void emptyGroupIsRenamedAsAGroup()
    {
        f->addGroup(false, "G0", {"/s/a.wav"});
        f->w->workspace()->addLibraryGroup(false, QStringLiteral("Empty"));
        // Empty has no entries but still gets the duplicate-name check that groups get.
        modeltext::setText(f->group(false, "Empty"), QStringLiteral("G0"));
        QCOMPARE(f->sp.lastMessage().text, QStringLiteral("Don't create the same group name"));
        QCOMPARE(modeltext::text(f->model(false), 1), QStringLiteral("Empty"));
    }

    // ---- new group ----------------------------------------------------------

    void newGroup()
    {
        f->addGroup(false, "Old", {"/s/a.wav"});
        // The name answer is padded. No file answer is queued, so the file dialog returns nothing.
        f->sp.textAnswers << QStringLiteral("  My \t new   group ");
        f->w->library()->panel(false)->on_btSoundAdd_clicked();
        // The group was made current and the file dialog opened for it; cancelling removes it.
        QCOMPARE(f->sp.records.size(), 3);
        QCOMPARE(f->sp.records[0].title, QStringLiteral("Create a new group"));
        QCOMPARE(f->sp.records[0].text, QStringLiteral("Please enter name for the group"));
        QCOMPARE(f->sp.records[1].kind, QStringLiteral("getOpenFileNames"));
        QCOMPARE(f->sp.records[1].title, QStringLiteral("Select file to add"));
        // A dialog not used before opens in the user's Music (or home) folder.
        QCOMPARE(f->sp.records[1].text, dialogfolders::firstFolder(true));
        // The filter string matches kSoundFilter above.
        QCOMPARE(f->sp.records[1].extra, kSoundFilter);
        QCOMPARE(f->sp.records[2].kind, QStringLiteral("warning"));
        QCOMPARE(f->sp.records[2].title, QStringLiteral("Warning"));
        QCOMPARE(f->sp.records[2].text, QStringLiteral("Choose no file and the sound group will be delete!"));
        QCOMPARE(f->sp.records[2].buttons, int(Prompter::Yes));
        // After the cancel only Old remains, in the workspace's copy as well.
        QCOMPARE(f->describe(false), QStringLiteral("Old[a]"));
        QCOMPARE(f->describeMirror(false), f->describe(false));

        // With a file chosen the group stays, with its entry.
        f->sp.clear();
        f->sp.textAnswers << QStringLiteral("Loops");
        f->writeFile("loop.wav", "RIFF");
        f->sp.fileListAnswers << QStringList{f->path("loop.wav")};
        f->w->library()->panel(false)->on_btSoundAdd_clicked();
        // The new group is appended after Old, and its entry takes the name loop from the file
        // name.
        QCOMPARE(f->describe(false), QStringLiteral("Old[a] Loops[loop]"));
        QVERIFY(f->sp.messages().isEmpty());
    }

    void newGroupRefused_data()
    {
        QTest::addColumn<bool>("midi");
        QTest::addColumn<QString>("answer");   // null: cancelled
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        // Cancelling (a null answer) and a blank name both end with the same message.
        QTest::newRow("cancelled") << false << QString() << "Error" << "New group name can't be blank";
        QTest::newRow("blank") << true << "   " << "Error" << "New group name can't be blank";
        // " G1 " matches G1 once trimmed.
        QTest::newRow("existing") << false << " G1 " << "Tip"
                                  << "The group already exists,please recreate a new group.";
        QTest::newRow("existing midi") << true << "G0" << "Tip"
                                       << "The group already exists,please recreate a new group.";
    }

    void newGroupRefused()
    {
        QFETCH(bool, midi);
        QFETCH(QString, answer);
        QFETCH(QString, title);
        QFETCH(QString, message);
        fillLists();
        const QString before = f->describe(midi);
        f->sp.textAnswers << answer;
        if (midi)
            f->w->library()->panel(true)->on_btMidiAdd_clicked();
        else
            f->w->library()->panel(false)->on_btSoundAdd_clicked();
        // The two lists word the name question differently.
        QCOMPARE(f->sp.records[0].title, midi ? QStringLiteral("Create new group") : QStringLiteral("Create a new group"));
        QCOMPARE(f->sp.records[0].text, midi ? QStringLiteral("Please enter name for new group.")
                                             : QStringLiteral("Please enter name for the group"));
        // Only the question and the refusal are recorded; no file dialog opens.
        QCOMPARE(f->sp.records.size(), 2);   // no file dialog
        QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("information"));
        QCOMPARE(f->sp.lastMessage().title, title);
        QCOMPARE(f->sp.lastMessage().text, message);
        QCOMPARE(f->describe(midi), before);
    }

    // ---- adding files -------------------------------------------------------

    void addDataFilesAndWavsInOneGo()
    {
        // A.prcd holds two sounds and one MIDI entry; B.prcd holds one sound.
        QVERIFY(prcdfixture::write(f->path("A.prcd"), {"Kick A", "Snare A"}, {"SongA"}));
        QVERIFY(prcdfixture::write(f->path("B.prcd"), {"Tom B"}));
        f->addGroup(false, "Mine", {"/s/old.wav"});
        // The current index is an entry of Mine, so the ordinary files go into Mine.
        f->tree(false)->setCurrentIndex(modeltext::child(f->group(false, "Mine"), 0, 0));
        f->writeFile("x.wav", "RIFF");
        f->writeFile("y.wav", "RIFF");
        // Data files and wavs are mixed in one selection.
        f->sp.fileListAnswers << QStringList{f->path("A.prcd"), f->path("x.wav"), f->path("B.prcd"),
                                             f->path("y.wav")};
        f->w->library()->panel(false)->on_btSoundImport_clicked();
        QVERIFY(f->sp.messages().isEmpty());
        // The wavs join Mine in order. Each data file gets its own user group, appended B before
        // A, because data files are handled from last to first.
        QCOMPARE(f->describe(false),
                 QStringLiteral("Mine[old,x,y] B User Sound[Tom B] A User Sound[Kick A,Snare A]"));
        // Snare A is index 1 of A's user group, so its reference ends in U00001.
        QCOMPARE(modeltext::child(f->group(false, "A User Sound"), 1, 1).data().toString(), f->path("A.prcd") + ":U00001");
        QCOMPARE(modeltext::child(f->group(false, "Mine"), 2, 1).data().toString(), f->path("y.wav"));
        QCOMPARE(f->w->workspace()->prcdFileList().size(), 2);
        // The data-file list follows the same last-to-first order: B, then A.
        QCOMPARE(f->w->workspace()->prcdFileList()[0].fileName, f->path("B.prcd"));
        QCOMPARE(f->w->workspace()->prcdFileList()[1].fileName, f->path("A.prcd"));
        QCOMPARE(int(f->w->workspace()->prcdFileList()[1].kind), 0);
        // A's record counts both its sounds and its MIDI entry, although only the sounds were
        // added here.
        QCOMPARE(int(f->w->workspace()->prcdFileList()[1].content.soundCount), 2);
        QCOMPARE(int(f->w->workspace()->prcdFileList()[1].content.midiCount), 1);
        QCOMPARE(f->describeMirror(false), f->describe(false));

        // The same data file again gets its own group, ~1, with the same references.
        f->sp.fileListAnswers << QStringList{f->path("B.prcd")};
        f->w->library()->panel(false)->on_btSoundImport_clicked();
        // Importing B a second time is not merged: it gets B~1 User Sound, whose first entry again
        // refers to B.prcd:U00000.
        QCOMPARE(modeltext::child(f->group(false, "B~1 User Sound"), 0, 1).data().toString(), f->path("B.prcd") + ":U00000");
    }

    void addDataFileToMidiList()
    {
        QVERIFY(prcdfixture::write(f->path("Grooves.prcd"), {"Kick"}, {"Funk", "Rock"}));
        f->addGroup(true, "Songs", {"/m/a.mid"});
        // Here the current index is the group row itself.
        f->tree(true)->setCurrentIndex(f->group(true, "Songs"));
        f->sp.fileListAnswers << QStringList{f->path("Grooves.prcd")};
        f->w->library()->panel(true)->on_btMidiImport_clicked();
        // The MIDI file dialog offers its own filter.
        QCOMPARE(f->sp.records[0].extra,
                 QStringLiteral("Midi Files(*.mid);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)"));
        // Only the MIDI entries of Grooves.prcd are added; its sound Kick is not.
        QCOMPARE(f->describe(true), QStringLiteral("Songs[a] Grooves User MIDI[Funk,Rock]"));
    }

    // A sound of a data file added as a source can be exported from its group.
    void addedDataFileEntryExports()
    {
        QVERIFY(prcdfixture::write(f->path("Kit.prcd"), {"Kick"}));
        f->addGroup(false, "Mine", {"/s/a.wav"});
        f->tree(false)->setCurrentIndex(f->group(false, "Mine"));
        f->sp.fileListAnswers << QStringList{f->path("Kit.prcd")};
        f->w->library()->panel(false)->on_btSoundImport_clicked();
        QCOMPARE(f->w->workspace()->prcdFileList().size(), 1);
        // The import records the data file's path with its content.
        QCOMPARE(f->w->workspace()->prcdFileList()[0].content.filePath, f->path("Kit.prcd"));

        // The export works on the view's selection, so Kick's whole row is selected.
        f->tree(false)->selectionModel()->select(modeltext::child(f->group(false, "Kit User Sound"), 0, 0),
                                                 QItemSelectionModel::ClearAndSelect
                                                     | QItemSelectionModel::Rows);
        QVERIFY(QDir().mkpath(f->path("out")));
        // The folder question is answered with out.
        f->sp.fileAnswers << f->path("out");
        f->w->library()->panel(false)->exportSelection();
        QFile wav(f->path("out/Kick.wav"));
        QVERIFY(wav.open(QIODevice::ReadOnly));
        // The exported file is a 44-byte WAV header followed by 960 bytes of value 1.
        QCOMPARE(wav.readAll().mid(44), QByteArray(960, char(1)));
    }

    void upperCaseDataFileIsAnOrdinaryFile()
    {
        // The upper-case extension is not taken as a data file.
        QVERIFY(prcdfixture::write(f->path("kick.PRCD"), {"Inner"}));
        f->addGroup(false, "Mine", {"/s/a.wav"});
        f->tree(false)->setCurrentIndex(f->group(false, "Mine"));
        f->sp.fileListAnswers << QStringList{f->path("kick.PRCD")};
        f->w->library()->panel(false)->on_btSoundImport_clicked();
        // kick.PRCD is added to Mine as an ordinary entry named kick, and the data-file list stays
        // empty.
        QCOMPARE(f->describe(false), QStringLiteral("Mine[a,kick]"));
        QVERIFY(f->w->workspace()->prcdFileList().isEmpty());
    }

    // Files that do not exist are named together in one message and left
    // out; the others are added.
    void missingFilesNamedInOneMessage()
    {
        fillLists();
        f->writeFile("here.wav", "RIFF");
        f->tree(false)->setCurrentIndex(f->group(false, "G1"));
        // Two missing files surround one file that exists.
        f->sp.fileListAnswers << QStringList{f->path("gone1.wav"), f->path("here.wav"), f->path("gone2.flac")};
        f->w->library()->panel(false)->on_btSoundImport_clicked();
        QCOMPARE(f->sp.messages().size(), 1);
        QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("warning"));
        QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Error"));
        // The missing paths appear in the order chosen, each after \r\n.
        QCOMPARE(f->sp.lastMessage().text,
                 QStringLiteral("These files were not found and are not added:\r\n") + f->path("gone1.wav")
                     + QStringLiteral("\r\n") + f->path("gone2.flac"));
        QCOMPARE(f->sp.lastMessage().buttons, int(Prompter::Yes));
        // here.wav is still added to G1, the current group.
        QCOMPARE(f->describe(false), QStringLiteral("G0[a,b,c] G1[d,e,here]"));
    }

    void duplicateQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("result");
        // Ok adds a to G1 again as well as new; No leaves a out. In both cases new.wav appears
        // only once.
        QTest::newRow("ok adds both") << int(Prompter::Ok) << "G0[a,b,c] G1[d,e,a,new]";
        QTest::newRow("no drops the known one") << int(Prompter::No) << "G0[a,b,c] G1[d,e,new]";
    }

    void duplicateQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QString, result);
        fillLists();
        // "a" of G0 refers to a file that exists.
        f->writeFile("a.wav", "RIFF");
        f->writeFile("new.wav", "RIFF");
        Workspace::State state = f->w->workspace()->state();
        // Points G0's entry a at the real a.wav by editing the workspace state, so the import
        // finds that file already listed.
        state.sounds.groups[0].items[0].file = f->path("a.wav");
        f->w->workspace()->loadState(state);
        f->tree(false)->setCurrentIndex(f->group(false, "G1"));
        f->sp.buttonAnswers << answer;
        // The same new file twice in one selection counts once.
        f->sp.fileListAnswers << QStringList{f->path("a.wav"), f->path("new.wav"), f->path("new.wav")};
        f->w->library()->panel(false)->on_btSoundImport_clicked();
        QCOMPARE(f->sp.messages().size(), 1);
        QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("question"));
        QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Information"));
        QCOMPARE(f->sp.lastMessage().text,
                 QStringLiteral("Some files already exist. Do you want to add duplicate files?"));
        // The question offers Ok and No.
        QCOMPARE(f->sp.lastMessage().buttons, int(Prompter::Ok | Prompter::No));
        QCOMPARE(f->describe(false), result);
    }

    void addRefusals_data()
    {
        QTest::addColumn<bool>("midi");
        QTest::addColumn<QString>("current");   // "", "G1" or "G1/d"
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("no group") << false << "" << "information" << "Choose no group"
                                  << "Choose a group to add sound";
        QTest::newRow("no group midi") << true << "" << "information" << "Choose no group"
                                       << "Choose a group to add midi";
        // A current group is set but no file answer is queued, so the dialog returns nothing and
        // the import is refused with a warning.
        QTest::newRow("cancel on filled group") << false << "G1" << "warning" << "Warning" << "Choose no file!";
        QTest::newRow("cancel on entry") << true << "G1/d" << "warning" << "Warning" << "Choose no file!";
    }

    void addRefusals()
    {
        QFETCH(bool, midi);
        QFETCH(QString, current);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, message);
        fillLists();
        // Start with no current index; the rows without a group keep it that way.
        f->tree(midi)->setCurrentIndex(QModelIndex());
        if (!current.isEmpty()) {
            f->select(midi, {current});
            // The selected row is made current, whether it is a group or an entry.
            f->tree(midi)->setCurrentIndex(f->tree(midi)->selectionModel()->selectedRows().first());
        }
        const QString before = f->describe(midi);
        if (midi)
            f->w->library()->panel(true)->on_btMidiImport_clicked();
        else
            f->w->library()->panel(false)->on_btSoundImport_clicked();
        QCOMPARE(f->sp.messages().size(), 1);
        QCOMPARE(f->sp.lastMessage().kind, kind);
        QCOMPARE(f->sp.lastMessage().title, title);
        QCOMPARE(f->sp.lastMessage().text, message);
        // A refusal leaves the list as it was.
        QCOMPARE(f->describe(midi), before);
    }

    // An empty list shows a hint with an Add button; a first add needs no
    // group: the files go into a group made for them, and the hint goes.
    void firstAddNeedsNoGroup_data()
    {
        QTest::addColumn<bool>("midi");
        QTest::addColumn<QString>("group");
        QTest::newRow("sounds") << false << "My sounds";
        QTest::newRow("songs") << true << "My songs";
    }

    void firstAddNeedsNoGroup()
    {
        QFETCH(bool, midi);
        QFETCH(QString, group);
        f->w->show();
        LibraryEmptyHint *hint = f->w->library()->panel(midi)->emptyHint();
        // The hint shows while the list is empty; QTRY waits until it appears.
        QTRY_VERIFY(!hint->widget()->isHidden());
        const QString file = f->path(midi ? QStringLiteral("beat.mid") : QStringLiteral("kick.wav"));
        QVERIFY(testsupport::writeAll(file, "RIFF"));
        // One file for the dialog opened by the hint's Add button.
        f->sp.fileListAnswers.enqueue({file});
        QTest::mouseClick(hint->addButton(), Qt::LeftButton);
        QCOMPARE(f->sp.messages().size(), 0);
        // The group gets the list's default name and the entry its file's base name: kick.wav
        // gives "My sounds[kick]".
        QCOMPARE(f->describe(midi), QStringLiteral("%1[%2]").arg(group, QFileInfo(file).completeBaseName()));
        QVERIFY(hint->widget()->isHidden());
        // Cancelling the dialog of a first add is no error and adds nothing.
        f->w->workspace()->removeLibraryRows(midi, [] {
            libraryremoval::Plan plan;
            plan.outcome = libraryremoval::Plan::Remove;
            plan.groups = {0};
            return plan;
        }());
        QTRY_VERIFY(!hint->widget()->isHidden());
        // An empty answer, as if the dialog were cancelled.
        f->sp.fileListAnswers.enqueue({});
        QTest::mouseClick(hint->addButton(), Qt::LeftButton);
        QCOMPARE(f->sp.messages().size(), 0);
        QVERIFY(f->w->workspace()->libraryList(midi).isEmpty());
    }

    void cancelRemovesEmptyMidiGroup()
    {
        fillLists();
        // An empty group is made current before the import.
        f->w->workspace()->addLibraryGroup(true, QStringLiteral("New"));
        f->tree(true)->setCurrentIndex(f->group(true, "New"));
        f->w->library()->panel(true)->on_btMidiImport_clicked();
        QCOMPARE(f->sp.lastMessage().text, QStringLiteral("Choose no file and the midi group will be deleted!"));
        // With no file chosen the empty group New is removed, leaving G0 and G1 as before, in the
        // workspace's copy as well.
        QCOMPARE(f->describe(true), QStringLiteral("G0[a,b,c] G1[d,e]"));
        QCOMPARE(f->describeMirror(true), f->describe(true));
    }

    void badDataFiles()
    {
        // An invalid data file is skipped; one whose index cannot be read stops
        // the action before the ordinary files are added.
        QVERIFY(prcdfixture::write(f->path("Good.prcd"), {"Kick"}));
        // Bad.prcd does not pass as a data file at all.
        f->writeFile("Bad.prcd", QByteArray("not a data file at all"));
        QByteArray broken = f->readFile("Good.prcd");
        // Overwriting bytes 16 to 19 of a valid file gives one that fails when its index is read.
        broken.replace(16, 4, "XXXX");
        f->writeFile("Broken.prcd", broken);
        fillLists();
        f->tree(false)->setCurrentIndex(f->group(false, "G1"));

        f->writeFile("z.wav", "RIFF");
        f->writeFile("w.wav", "RIFF");
        f->sp.fileListAnswers << QStringList{f->path("Good.prcd"), f->path("Bad.prcd"), f->path("z.wav")};
        f->w->library()->panel(false)->on_btSoundImport_clicked();
        QCOMPARE(f->sp.messages().size(), 1);
        QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("warning"));
        QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(f->sp.lastMessage().text, f->path("Bad.prcd") + QStringLiteral(":Invalid data file!"));
        QCOMPARE(f->sp.lastMessage().buttons, int(Prompter::Yes));
        // Good gets its group and z joins G1. Bad is left out, after the single warning.
        QCOMPARE(f->describe(false), QStringLiteral("G0[a,b,c] G1[d,e,z] Good User Sound[Kick]"));

        f->sp.clear();
        // Broken is first in the list, so it is read last. Good is added as Good~1 before Broken
        // stops the action, and w.wav never joins G1.
        f->sp.fileListAnswers << QStringList{f->path("Broken.prcd"), f->path("Good.prcd"), f->path("w.wav")};
        f->w->library()->panel(false)->on_btSoundImport_clicked();
        QCOMPARE(f->sp.messages().size(), 1);
        QCOMPARE(f->sp.lastMessage().text, f->path("Broken.prcd") + QStringLiteral(":File data error!"));
        // Good.prcd came first (data files are read last to first) and stays.
        QCOMPARE(f->describe(false),
                 QStringLiteral("G0[a,b,c] G1[d,e,z] Good User Sound[Kick] Good~1 User Sound[Kick]"));
        // The data-file list holds Good twice, once per import, and nothing for Bad or Broken.
        QCOMPARE(f->w->workspace()->prcdFileList().size(), 2);
    }

    // ---- removing -----------------------------------------------------------

    void removals_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("question");
        // Entries from two groups are removed, and the question names them in selection order.
        QTest::newRow("entries of two groups") << QStringList{"G0/a", "G1/e", "G0/c"}
                                               << "G0[b] G1[d] D User Sound[k]" << "Delete \"a\", \"e\", \"c\"?";
        // Removing every entry of G1 removes G1 itself.
        QTest::newRow("all entries of a group") << QStringList{"G1/e", "G1/d"} << "G0[a,b,c] D User Sound[k]"
                                                << "Delete \"e\", \"d\"?";
        // When a group is selected with only some of its entries, just those entries go.
        QTest::newRow("group and one entry") << QStringList{"G0", "G0/b"} << "G0[a,c] G1[d,e] D User Sound[k]"
                                             << "Delete \"G0\", \"b\"?";
        // A group selected alone gets the question about everything in it.
        QTest::newRow("group alone") << QStringList{"G0"} << "G1[d,e] D User Sound[k]"
                                     << "Delete the group \"G0\" and everything in it?";
        // With five names, the question quotes the first three and counts the rest: "and 2 more".
        QTest::newRow("whole group and another entry") << QStringList{"G0", "G0/a", "G0/b", "G0/c", "G1/d"}
                                                       << "G1[e] D User Sound[k]"
                                                       << "Delete \"G0\", \"a\", \"b\" and 2 more?";
        // A data-file group can be removed as a whole.
        QTest::newRow("data-file group whole") << QStringList{"D User Sound"} << "G0[a,b,c] G1[d,e]"
                                               << "Delete the group \"D User Sound\" and everything in it?";
        // One entry of a data-file group in the selection blocks the whole removal, G0/a included,
        // and no question is asked.
        QTest::newRow("data-file entry refused") << QStringList{"G0/a", "D User Sound/k"}
                                                 << "G0[a,b,c] G1[d,e] D User Sound[k]" << QString();
    }

    void removals()
    {
        QFETCH(QStringList, selection);
        QFETCH(QString, result);
        QFETCH(QString, question);
        fillLists();
        f->addDataGroup(false, "/d/D.prcd", {"k"});
        soundKit kit;
        kit.pad[0].soundNameA = QStringLiteral("a");
        kit.pad[0].soundFileA = QStringLiteral("/s/a.wav");
        // A user kit whose pad 0 uses entry a.
        f->w->workspace()->addUserKit(kit, QString());
        f->select(false, selection);
        f->w->library()->panel(false)->on_btSoundRemove_clicked();
        QCOMPARE(f->describe(false), result);
        QCOMPARE(f->describeMirror(false), result);
        // Removing an entry from the list leaves the pads that use it unchanged.
        QCOMPARE(f->w->workspace()->userKits().last().pad[0].soundNameA, QStringLiteral("a"));
        // Only the last row keeps all of G0, G1 and D User Sound, which marks it as the refused
        // case.
        const bool refused = result.endsWith(QStringLiteral("[k]")) && result.startsWith(QStringLiteral("G0[a,b,c] G1[d,e]"));
        QCOMPARE(f->sp.messages().size(), 1);
        if (refused) {
            QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("information"));
            QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Tip"));
            QCOMPARE(f->sp.lastMessage().text, QStringLiteral("Deleting prcd file is not supported!"));
        } else {
            QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("warning"));
            QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Delete"));
            // The question names what goes.
            QCOMPARE(f->sp.lastMessage().text, question);
            // The question offers Yes and No.
            QCOMPARE(f->sp.lastMessage().buttons, int(Prompter::Yes | Prompter::No));
        }
    }

    void removalAskedAndDeclined()
    {
        fillLists();
        // With no selection, the MIDI remove asks the user to select something.
        f->w->library()->panel(true)->on_btMidiRemove_clicked();
        QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("question"));
        QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Tip"));
        QCOMPARE(f->sp.lastMessage().text, QStringLiteral("Please select the object to delete"));

        f->select(true, {"G0/a"});
        // No declines the delete question that follows.
        f->sp.buttonAnswers << int(Prompter::No);
        f->w->library()->panel(true)->on_btMidiRemove_clicked();
        QCOMPARE(f->sp.lastMessage().kind, QStringLiteral("information"));   // an information box for MIDI
        QCOMPARE(f->sp.lastMessage().title, QStringLiteral("Delete"));
        // The declined removal leaves the list as it was.
        QCOMPARE(f->describe(true), QStringLiteral("G0[a,b,c] G1[d,e]"));
    }

    void removingThePresetGroupClearsItsName()
    {
        f->addDataGroup(false, "/d/Kit.prcd", {"Bell"}, AddEntries::AsPresetGroup);
        f->addGroup(false, "Mine", {"/s/a.wav"});
        f->select(false, {"Kit Preset Sound"});
        f->w->library()->panel(false)->on_btSoundRemove_clicked();
        // Removing the preset group also clears the workspace's preset-group name.
        QVERIFY(f->w->workspace()->presetGroup(false).isEmpty());
        // A later group of that name is an ordinary group with editable names.
        f->addGroup(false, "Kit Preset Sound", {"/s/b.wav"});
        // Its entry names can be edited, unlike those in a preset group.
        QVERIFY(modeltext::editable(modeltext::child(f->group(false, "Kit Preset Sound"), 0, 0)));
    }

    // ---- list files ---------------------------------------------------------

    void firstStartWritesTwoEmptyLists()
    {
        QCOMPARE(f->model(false)->rowCount(), 0);
        QCOMPARE(f->model(true)->rowCount(), 0);
        f->stop();
        // Each list is written as one empty root element and a newline.
        QCOMPARE(f->readFile("soundlist.xml"), QByteArray("<groups/>\n"));
        QCOMPARE(f->readFile("midilist.xml"), QByteArray("<groups/>\n"));
        f->start();   // for cleanup
    }

    void listFilesLoadAndSave()
    {
        f->stop();
        // The sound list uses &amp; and &lt; escapes. Its second group has no name attribute, and
        // that group's entry has no file.
        f->start("<groups>\n"
                 "    <group name=\"R&amp;B &lt;live&gt;\">\n"
                 "        <sound><name>Kick &amp; co</name><file>/s/a&amp;b.wav</file></sound>\n"
                 "        <sound><file>/s/dir.v2/snare.wav</file></sound>\n"
                 "    </group>\n"
                 "    <group><sound><name>x</name></sound></group>\n"
                 "</groups>\n",
                 "<groups><group name=\"Songs\"><sound><name>Funk</name><file>/m/funk.mid</file></sound>"
                 "</group></groups>");
        // Escapes are decoded. An entry without a name takes its file's base name, snare, and a
        // group without a name shows an empty name.
        QCOMPARE(f->describe(false), QStringLiteral("R&B <live>[Kick & co,snare] [x]"));
        QCOMPARE(f->describeMirror(false), f->describe(false));
        QCOMPARE(f->describe(true), QStringLiteral("Songs[Funk]"));
        // entryIndex takes the group row, the entry row and the column.
        const QModelIndex entry = f->model(false)->entryIndex(0, 0, 0);
        const QModelIndex file = f->model(false)->entryIndex(0, 0, 1);
        QCOMPARE(file.data().toString(), QStringLiteral("/s/a&b.wav"));
        QVERIFY(modeltext::editable(entry));
        QVERIFY(!modeltext::editable(file));
        for (const QModelIndex &item : {entry, file}) {
            // Entries never have children and accept no drops.
            QVERIFY(item.flags() & Qt::ItemNeverHasChildren);
            QVERIFY(!(item.flags() & Qt::ItemIsDropEnabled));
        }
        QCOMPARE(f->model(false)->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(f->model(false)->headerData(1, Qt::Horizontal).toString(), QStringLiteral("File"));

        // Data-file groups are not saved; an empty group is, as an empty element.
        f->addDataGroup(false, "/d/Kit.prcd", {"Bell"}, AddEntries::AsPresetGroup);
        f->addDataGroup(false, "/d/Kit.prcd", {"Tom"}, AddEntries::AsNewGroup);
        f->w->workspace()->addLibraryGroup(false, QStringLiteral("Empty"));
        f->stop();
        // On save every entry gets both a name and a file. The nameless group gets name="", x gets
        // an empty file, and the empty group is a single element. In the attribute, & and < are
        // escaped but > is not.
        QCOMPARE(f->readFile("soundlist.xml"),
                 QByteArray("<groups>\n"
                            "    <group name=\"R&amp;B &lt;live>\">\n"
                            "        <sound>\n"
                            "            <name>Kick &amp; co</name>\n"
                            "            <file>/s/a&amp;b.wav</file>\n"
                            "        </sound>\n"
                            "        <sound>\n"
                            "            <name>snare</name>\n"
                            "            <file>/s/dir.v2/snare.wav</file>\n"
                            "        </sound>\n"
                            "    </group>\n"
                            "    <group name=\"\">\n"
                            "        <sound>\n"
                            "            <name>x</name>\n"
                            "            <file></file>\n"
                            "        </sound>\n"
                            "    </group>\n"
                            "    <group name=\"Empty\"/>\n"
                            "</groups>\n"));
        // The data-file groups are kept beside the lists: they come back in
        // their places.
        f->start();
        // After the restart the preset group is back at row 0, Kit User Sound returns after [x]
        // where it was added, and Empty stays last.
        QCOMPARE(f->describe(false),
                 QStringLiteral("Kit Preset Sound[Bell] R&B <live>[Kick & co,snare] [x] Kit User Sound[Tom] Empty[]"));
        QCOMPARE(f->describe(true), QStringLiteral("Songs[Funk]"));
    }
};

QTEST_MAIN(TstLibraryLists)
#include "tst_librarylists.moc"
