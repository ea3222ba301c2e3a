<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppMenu</name>
    <message>
        <source>Menu: recent files, shortcuts, help, about, quit</source>
        <translation>Menu: recent files, shortcuts, help, about, quit</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Recent data files, the data folder, keyboard shortcuts, help, about Padsmith and quit</source>
        <translation>Recent data files, the data folder, keyboard shortcuts, help, about Padsmith and quit</translation>
    </message>
    <message>
        <source>Recent data files</source>
        <translation>Recent data files</translation>
    </message>
    <message>
        <source>Open data folder</source>
        <translation>Open data folder</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About Padsmith</source>
        <translation>About Padsmith</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>No data file imported yet</source>
        <translation>No data file imported yet</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the list.</source>
        <translation>%1 is no longer there; it is taken off the list.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>No program could open %1.</translation>
    </message>
    <message>
        <source>The handbook is not installed.</source>
        <translation>The handbook is not installed.</translation>
    </message>
    <message>
        <source>Padsmith %1

Prepares the kits, sounds and MIDI songs of an electronic percussion pad, and the data file that carries them to the instrument.

Copyright 2026 The Padsmith developers.
Padsmith is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with NO WARRANTY.

Credits: built with Qt; sounds are converted by FFmpeg; MIDI input through RtMidi; sets are packed with libzip.</source>
        <translation>Padsmith %1

Prepares the kits, sounds and MIDI songs of an electronic percussion pad, and the data file that carries them to the instrument.

Copyright 2026 The Padsmith developers.
Padsmith is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with NO WARRANTY.

Credits: built with Qt; sounds are converted by FFmpeg; MIDI input through RtMidi; sets are packed with libzip.</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CapacityLine</name>
    <message>
        <source>Sounds %1 of %2</source>
        <translation>Sounds %1 of %2</translation>
    </message>
    <message>
        <source>Generation will refuse: a data file holds at most %1 sounds.</source>
        <translation>Generation will refuse: a data file holds at most %1 sounds.</translation>
    </message>
    <message>
        <source>Distinct sounds the kits use</source>
        <translation>Distinct sounds the kits use</translation>
    </message>
    <message>
        <source>Songs %1 of %2</source>
        <translation>Songs %1 of %2</translation>
    </message>
    <message>
        <source>Generation will refuse: at most %1 songs go into a data file.</source>
        <translation>Generation will refuse: at most %1 songs go into a data file.</translation>
    </message>
    <message>
        <source>Songs of the pads and of the MIDI library</source>
        <translation>Songs of the pads and of the MIDI library</translation>
    </message>
    <message>
        <source>Kits %1 of %2</source>
        <translation>Kits %1 of %2</translation>
    </message>
    <message>
        <source>Generation will refuse: a data file holds at most %1 kits.</source>
        <translation>Generation will refuse: a data file holds at most %1 kits.</translation>
    </message>
    <message>
        <source>Generation will refuse: at most %1 user kits are allowed.</source>
        <translation>Generation will refuse: at most %1 user kits are allowed.</translation>
    </message>
    <message>
        <source>Preset and user kits; at most %1 user kits</source>
        <translation>Preset and user kits; at most %1 user kits</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>File about %1</source>
        <translation>File about %1</translation>
    </message>
    <message>
        <source>Generation will refuse: the data is larger than a data file can hold.</source>
        <translation>Generation will refuse: the data is larger than a data file can hold.</translation>
    </message>
    <message>
        <source>The size of the data file</source>
        <translation>The size of the data file</translation>
    </message>
    <message>
        <source>Estimated from the sounds&apos; durations where they are not converted yet</source>
        <translation>Estimated from the sounds&apos; durations where they are not converted yet</translation>
    </message>
    <message>
        <source>Largest sound -</source>
        <translation>Largest sound -</translation>
    </message>
    <message>
        <source>No sounds yet</source>
        <translation>No sounds yet</translation>
    </message>
    <message>
        <source>Largest sound %1 of 32 MiB</source>
        <translation>Largest sound %1 of 32 MiB</translation>
    </message>
    <message>
        <source>Largest sound about %1 of 32 MiB</source>
        <translation>Largest sound about %1 of 32 MiB</translation>
    </message>
    <message>
        <source>Generation will refuse &quot;%1&quot;: a sound may have at most 32 MiB once converted.</source>
        <translation>Generation will refuse &quot;%1&quot;: a sound may have at most 32 MiB once converted.</translation>
    </message>
    <message>
        <source>Largest sound: %1</source>
        <translation>Largest sound: %1</translation>
    </message>
</context>
<context>
    <name>CardDialog</name>
    <message>
        <source>Write to card</source>
        <translation>Write to card</translation>
    </message>
    <message>
        <source>Choose data file…</source>
        <translation>Choose data file…</translation>
    </message>
    <message>
        <source>Cards and sticks:</source>
        <translation>Cards and sticks:</translation>
    </message>
    <message>
        <source>Folder on the card…</source>
        <translation>Folder on the card…</translation>
    </message>
    <message>
        <source>Use a folder…</source>
        <translation>Use a folder…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Backups of the cards&apos; previous files:</source>
        <translation>Backups of the cards&apos; previous files:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Restore previous card content</source>
        <translation>Restore previous card content</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Eject</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No data file chosen.</source>
        <translation>No data file chosen.</translation>
    </message>
    <message>
        <source>Data file: %1 (%2)</source>
        <translation>Data file: %1 (%2)</translation>
    </message>
    <message>
        <source>No card or stick is mounted. Insert one and press Refresh, or use a folder.</source>
        <translation>No card or stick is mounted. Insert one and press Refresh, or use a folder.</translation>
    </message>
    <message>
        <source>%1 from %2, %3</source>
        <translation>%1 from %2, %3</translation>
    </message>
    <message>
        <source>The file goes to %1</source>
        <translation>The file goes to %1</translation>
    </message>
    <message>
        <source>%1: the file does not fit.</source>
        <translation>%1: the file does not fit.</translation>
    </message>
    <message>
        <source>Data file to write</source>
        <translation>Data file to write</translation>
    </message>
    <message>
        <source>Data files (*.prcd)</source>
        <translation>Data files (*.prcd)</translation>
    </message>
    <message>
        <source>Folder to write to</source>
        <translation>Folder to write to</translation>
    </message>
    <message>
        <source>Folder on the card</source>
        <translation>Folder on the card</translation>
    </message>
    <message>
        <source>%1 is not on the card %2.</source>
        <translation>%1 is not on the card %2.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Writing…</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>No problems</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 problem</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 warning</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 problems</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>%1 problems, %2 warnings</source>
        <translation>%1 problems, %2 warnings</translation>
    </message>
</context>
<context>
    <name>DeliveryMenu</name>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Write to the card, move a set, find missing files</source>
        <translation>Write to the card, move a set, find missing files</translation>
    </message>
    <message>
        <source>Write to card…</source>
        <translation>Write to card…</translation>
    </message>
    <message>
        <source>Export set…</source>
        <translation>Export set…</translation>
    </message>
    <message>
        <source>Import set…</source>
        <translation>Import set…</translation>
    </message>
    <message>
        <source>Find missing files…</source>
        <translation>Find missing files…</translation>
    </message>
</context>
<context>
    <name>GenerationRunner</name>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>prcd files(*.prcd)</source>
        <translation>prcd files(*.prcd)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The output file is not set.</source>
        <translation>The output file is not set.</translation>
    </message>
    <message>
        <source>Generation cancelled.</source>
        <translation>Generation cancelled.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>1 problem must be fixed before Export:</source>
        <translation>1 problem must be fixed before Export:</translation>
    </message>
    <message>
        <source>%1 problems must be fixed before Export:</source>
        <translation>%1 problems must be fixed before Export:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>1 warning:</source>
        <translation>1 warning:</translation>
    </message>
    <message>
        <source>%1 warnings:</source>
        <translation>%1 warnings:</translation>
    </message>
    <message>
        <source>Export anyway?</source>
        <translation>Export anyway?</translation>
    </message>
</context>
<context>
    <name>KitListPanel</name>
    <message>
        <source>Add kit</source>
        <translation>Add kit</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The number of drum kits has reached its maximum. If you want to generate new drum kit, please delete some user drum kits!</source>
        <translation>The number of drum kits has reached its maximum. If you want to generate new drum kit, please delete some user drum kits!</translation>
    </message>
    <message>
        <source>Remove kit</source>
        <translation>Remove kit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Are you sure to Delete?</source>
        <translation type="vanished">Are you sure to Delete?</translation>
    </message>
    <message>
        <source>Only the user drum kit can be deleted!</source>
        <translation>Only the user drum kit can be deleted!</translation>
    </message>
    <message>
        <source>Move kit</source>
        <translation>Move kit</translation>
    </message>
    <message>
        <source>Only the user drum kit can be moved!</source>
        <translation>Only the user drum kit can be moved!</translation>
    </message>
    <message>
        <source>Only the user drum kit can be moved, please select from the user drum kits!</source>
        <translation>Only the user drum kit can be moved, please select from the user drum kits!</translation>
    </message>
    <message>
        <source>Select file to import</source>
        <translation>Select file to import</translation>
    </message>
    <message>
        <source>Percussion Pad Data Files(*.prcd)</source>
        <translation>Percussion Pad Data Files(*.prcd)</translation>
    </message>
    <message>
        <source>Choose no file!</source>
        <translation>Choose no file!</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is wrong: it may be damaged. Import anyway?</source>
        <translation>The file&apos;s checksum is wrong: it may be damaged. Import anyway?</translation>
    </message>
    <message>
        <source>%1 is already loaded.
Yes: Replace its kits
No: Add again
Cancel: import nothing</source>
        <translation>%1 is already loaded.
Yes: Replace its kits
No: Add again
Cancel: import nothing</translation>
    </message>
    <message>
        <source>Delete every kit of &quot;%1&quot;?</source>
        <translation>Delete every kit of &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete kit &quot;%1&quot;?</source>
        <translation>Delete kit &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>LibraryEmptyHint</name>
    <message>
        <source>No songs yet. Add MIDI files, or drop them here.</source>
        <translation>No songs yet. Add MIDI files, or drop them here.</translation>
    </message>
    <message>
        <source>No sounds yet. Add audio files, or drop them here.</source>
        <translation>No sounds yet. Add audio files, or drop them here.</translation>
    </message>
    <message>
        <source>Add songs...</source>
        <translation>Add songs...</translation>
    </message>
    <message>
        <source>Add sounds...</source>
        <translation>Add sounds...</translation>
    </message>
    <message>
        <source>Choose MIDI files to add to the library</source>
        <translation>Choose MIDI files to add to the library</translation>
    </message>
    <message>
        <source>Choose audio files to add to the library</source>
        <translation>Choose audio files to add to the library</translation>
    </message>
</context>
<context>
    <name>LibraryPages</name>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>%1 midi not found.</source>
        <translation>%1 midi not found.</translation>
    </message>
    <message>
        <source>%1 sound not found.</source>
        <translation>%1 sound not found.</translation>
    </message>
</context>
<context>
    <name>LibraryPanel</name>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>Create new group</source>
        <translation>Create new group</translation>
    </message>
    <message>
        <source>Please enter name for new group.</source>
        <translation>Please enter name for new group.</translation>
    </message>
    <message>
        <source>Create a new group</source>
        <translation>Create a new group</translation>
    </message>
    <message>
        <source>Please enter name for the group</source>
        <translation>Please enter name for the group</translation>
    </message>
    <message>
        <source>New group name can&apos;t be blank</source>
        <translation>New group name can&apos;t be blank</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>The group already exists,please recreate a new group.</source>
        <translation>The group already exists,please recreate a new group.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Choose no file and the midi group will be deleted!</source>
        <translation>Choose no file and the midi group will be deleted!</translation>
    </message>
    <message>
        <source>Choose no file and the sound group will be delete!</source>
        <translation>Choose no file and the sound group will be delete!</translation>
    </message>
    <message>
        <source>Choose no file!</source>
        <translation>Choose no file!</translation>
    </message>
    <message>
        <source>These files were not found and are not added:</source>
        <translation>These files were not found and are not added:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Some files already exist. Do you want to add duplicate files?</source>
        <translation>Some files already exist. Do you want to add duplicate files?</translation>
    </message>
    <message>
        <source>Add songs</source>
        <translation>Add songs</translation>
    </message>
    <message>
        <source>Add sounds</source>
        <translation>Add sounds</translation>
    </message>
    <message>
        <source>Choose no group</source>
        <translation>Choose no group</translation>
    </message>
    <message>
        <source>Choose a group to add midi</source>
        <translation>Choose a group to add midi</translation>
    </message>
    <message>
        <source>Choose a group to add sound</source>
        <translation>Choose a group to add sound</translation>
    </message>
    <message>
        <source>Select file to add</source>
        <translation>Select file to add</translation>
    </message>
    <message>
        <source>Midi Files(*.mid);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</source>
        <translation>Midi Files(*.mid);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</translation>
    </message>
    <message>
        <source>Sound Files(*.wav *.ape *.flac);;Sound Files(*.mp3 *.wma *.aac *.aa3 *.ogg);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</source>
        <translation>Sound Files(*.wav *.ape *.flac);;Sound Files(*.mp3 *.wma *.aac *.aa3 *.ogg);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</translation>
    </message>
    <message>
        <source>Remove songs</source>
        <translation>Remove songs</translation>
    </message>
    <message>
        <source>Remove sounds</source>
        <translation>Remove sounds</translation>
    </message>
    <message>
        <source>Please select the object to delete</source>
        <translation>Please select the object to delete</translation>
    </message>
    <message>
        <source>Deleting prcd file is not supported!</source>
        <translation>Deleting prcd file is not supported!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Are you sure to delete it?</source>
        <translation type="vanished">Are you sure to delete it?</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>The output file path is not set.</source>
        <translation>The output file path is not set.</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>Not MIDI files, not added: %1</source>
        <translation>Not MIDI files, not added: %1</translation>
    </message>
    <message>
        <source>Not sound files, not added: %1</source>
        <translation>Not sound files, not added: %1</translation>
    </message>
    <message>
        <source>My songs</source>
        <translation>My songs</translation>
    </message>
    <message>
        <source>My sounds</source>
        <translation>My sounds</translation>
    </message>
    <message>
        <source>Songs are not previewed: the instrument plays them with its own sounds.</source>
        <translation>Songs are not previewed: the instrument plays them with its own sounds.</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot; and everything in it?</source>
        <translation>Delete the group &quot;%1&quot; and everything in it?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>Delete %1 and %2 more?</source>
        <translation>Delete %1 and %2 more?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Preset Kit</source>
        <translation>Preset Kit</translation>
    </message>
    <message>
        <source>User Kit</source>
        <translation>User Kit</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Kit List</source>
        <translation>Kit List</translation>
    </message>
    <message>
        <source>New Kit</source>
        <translation>New Kit</translation>
    </message>
    <message>
        <source>Delete Kit</source>
        <translation>Delete Kit</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>NewKit</source>
        <translation>NewKit</translation>
    </message>
    <message>
        <source>EXT TRIG1</source>
        <translation>EXT TRIG1</translation>
    </message>
    <message>
        <source>EXT TRIG2</source>
        <translation>EXT TRIG2</translation>
    </message>
    <message>
        <source>EXT TRIG3</source>
        <translation>EXT TRIG3</translation>
    </message>
    <message>
        <source>EXT TRIG4</source>
        <translation>EXT TRIG4</translation>
    </message>
    <message>
        <source>FOOT SW1</source>
        <translation>FOOT SW1</translation>
    </message>
    <message>
        <source>FOOT SW2</source>
        <translation>FOOT SW2</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Press Enter key to search</source>
        <translation>Press Enter key to search</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Sound List</source>
        <translation>Sound List</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Switch to Midi List</source>
        <translation>Switch to Midi List</translation>
    </message>
    <message>
        <source>Midi</source>
        <translation>Midi</translation>
    </message>
    <message>
        <source>Add new sound group</source>
        <translation>Add new sound group</translation>
    </message>
    <message>
        <source>Add new sound/prcd files</source>
        <translation>Add new sound/prcd files</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Delete Sound</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Song1</source>
        <translation>Song1</translation>
    </message>
    <message>
        <source>Switch to Sound List</source>
        <translation>Switch to Sound List</translation>
    </message>
    <message>
        <source>MIDI List</source>
        <translation>MIDI List</translation>
    </message>
    <message>
        <source>Add new midi group</source>
        <translation>Add new midi group</translation>
    </message>
    <message>
        <source>Add new midi/prcd files</source>
        <translation>Add new midi/prcd files</translation>
    </message>
    <message>
        <source>Delete MIDI</source>
        <translation>Delete MIDI</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Kit No.</source>
        <translation>Kit No.</translation>
    </message>
    <message>
        <source>Kit Name</source>
        <translation>Kit Name</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to create temporary directory!</source>
        <translation>Failed to create temporary directory!</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>New kit can&apos;t be blank</source>
        <translation>New kit can&apos;t be blank</translation>
    </message>
    <message>
        <source>Kit name can&apos;t be blank!</source>
        <translation>Kit name can&apos;t be blank!</translation>
    </message>
    <message>
        <source>The kit name must begin and end with an alphanumeric character and can be interspersed with an alphanumeric character, a space, and the following symbols:</source>
        <translation>The kit name must begin and end with an alphanumeric character and can be interspersed with an alphanumeric character, a space, and the following symbols:</translation>
    </message>
    <message>
        <source>The maximum number of kit name&apos;s character can&apos;t exceed 13!</source>
        <translation>The maximum number of kit name&apos;s character can&apos;t exceed 13!</translation>
    </message>
    <message>
        <source>Create a new kit</source>
        <translation>Create a new kit</translation>
    </message>
    <message>
        <source>The kit name must begin and end with an alphanumeric character <byte value="xd"/>
 and can be interspersed with an alphanumeric character, a space,<byte value="xd"/>
 and the following symbols:</source>
        <translation>The kit name must begin and end with an alphanumeric character <byte value="xd"/>
 and can be interspersed with an alphanumeric character, a space,<byte value="xd"/>
 and the following symbols:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The number of drum kits has reached its maximum. If you want to generate new drum kit, please delete some user drum kits!</source>
        <translation>The number of drum kits has reached its maximum. If you want to generate new drum kit, please delete some user drum kits!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Are you sure to Delete?</source>
        <translation type="vanished">Are you sure to Delete?</translation>
    </message>
    <message>
        <source>Only the user drum kit can be deleted!</source>
        <translation>Only the user drum kit can be deleted!</translation>
    </message>
    <message>
        <source>Only the user drum kit can be moved!</source>
        <translation>Only the user drum kit can be moved!</translation>
    </message>
    <message>
        <source>Only the user drum kit can be moved, please select from the user drum kits!</source>
        <translation>Only the user drum kit can be moved, please select from the user drum kits!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>New group name can&apos;t be blank</source>
        <translation>New group name can&apos;t be blank</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>The group already exists,please recreate a new group.</source>
        <translation>The group already exists,please recreate a new group.</translation>
    </message>
    <message>
        <source>Create a new group</source>
        <translation>Create a new group</translation>
    </message>
    <message>
        <source>Please enter name for the group</source>
        <translation>Please enter name for the group</translation>
    </message>
    <message>
        <source>Create new group</source>
        <translation>Create new group</translation>
    </message>
    <message>
        <source>Please enter name for new group.</source>
        <translation>Please enter name for new group.</translation>
    </message>
    <message>
        <source>Choose no file and the midi group will be deleted!</source>
        <translation>Choose no file and the midi group will be deleted!</translation>
    </message>
    <message>
        <source>Choose no file and the sound group will be delete!</source>
        <translation>Choose no file and the sound group will be delete!</translation>
    </message>
    <message>
        <source>Choose no file!</source>
        <translation>Choose no file!</translation>
    </message>
    <message>
        <source>Invalid data file!</source>
        <translation>Invalid data file!</translation>
    </message>
    <message>
        <source>Can&apos;t open this file!</source>
        <translation type="vanished">Can&apos;t open this file!</translation>
    </message>
    <message>
        <source>Failed to open file!</source>
        <translation>Failed to open file!</translation>
    </message>
    <message>
        <source>File data error!</source>
        <translation>File data error!</translation>
    </message>
    <message>
        <source>Choose no group</source>
        <translation>Choose no group</translation>
    </message>
    <message>
        <source>Choose a group to add midi</source>
        <translation>Choose a group to add midi</translation>
    </message>
    <message>
        <source>Choose a group to add sound</source>
        <translation>Choose a group to add sound</translation>
    </message>
    <message>
        <source>Select file to add</source>
        <translation>Select file to add</translation>
    </message>
    <message>
        <source>Midi Files(*.mid);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</source>
        <translation>Midi Files(*.mid);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</translation>
    </message>
    <message>
        <source>Sound Files(*.wav *.ape *.flac);;Sound Files(*.mp3 *.wma *.aac *.aa3 *.ogg);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</source>
        <translation>Sound Files(*.wav *.ape *.flac);;Sound Files(*.mp3 *.wma *.aac *.aa3 *.ogg);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Some files already exist. Do you want to add duplicate files?</source>
        <translation>Some files already exist. Do you want to add duplicate files?</translation>
    </message>
    <message>
        <source>Please select the object to delete</source>
        <translation>Please select the object to delete</translation>
    </message>
    <message>
        <source>Deleting prcd file is not supported!</source>
        <translation>Deleting prcd file is not supported!</translation>
    </message>
    <message>
        <source>Are you sure to delete it?</source>
        <translation type="vanished">Are you sure to delete it?</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Play preset sound is not supported!</source>
        <translation>Play preset sound is not supported!</translation>
    </message>
    <message>
        <source>Play error!</source>
        <translation>Play error!</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1 sound not found.</source>
        <translation>%1 sound not found.</translation>
    </message>
    <message>
        <source>%1 midi not found.</source>
        <translation>%1 midi not found.</translation>
    </message>
    <message>
        <source>add sound group</source>
        <translation>add sound group</translation>
    </message>
    <message>
        <source>delet sound group/sound</source>
        <translation>Delete sound group/sound</translation>
    </message>
    <message>
        <source>export sound</source>
        <translation>export sound</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>prcd files(*.prcd)</source>
        <translation>prcd files(*.prcd)</translation>
    </message>
    <message>
        <source>The output file is not set.</source>
        <translation>The output file is not set.</translation>
    </message>
    <message>
        <source>Select file to import</source>
        <translation>Select file to import</translation>
    </message>
    <message>
        <source>Percussion Pad Data Files(*.prcd)</source>
        <translation>Percussion Pad Data Files(*.prcd)</translation>
    </message>
    <message>
        <source>The output file path is not set.</source>
        <translation>The output file path is not set.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>File is being generated...</source>
        <translation>File is being generated...</translation>
    </message>
    <message>
        <source>Error opening MIDI file!</source>
        <translation>Error opening MIDI file!</translation>
    </message>
    <message>
        <source>MIDI format error!</source>
        <translation>MIDI format error!</translation>
    </message>
    <message>
        <source>Error writing MIDI file!</source>
        <translation>Error writing MIDI file!</translation>
    </message>
    <message>
        <source>Error converting MIDI!</source>
        <translation>Error converting MIDI!</translation>
    </message>
    <message>
        <source>The number of sound file is exceeded 1200!</source>
        <translation>The number of sound file is exceeded 1200!</translation>
    </message>
    <message>
        <source>prcd file error!</source>
        <translation>prcd file error!</translation>
    </message>
    <message>
        <source>The number of MIDI file is exceeded 100!</source>
        <translation>The number of MIDI file is exceeded 100!</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>File not found:</translation>
    </message>
    <message>
        <source>Missing some files for the program!</source>
        <translation>Missing some files for the program!</translation>
    </message>
    <message>
        <source>Wrong data in file：</source>
        <translation>Wrong data in file：</translation>
    </message>
    <message>
        <source>The valid data is greater than 32M bytes!</source>
        <translation>The valid data is greater than 32M bytes!</translation>
    </message>
    <message>
        <source>Failed to read the file</source>
        <translation>Failed to read the file</translation>
    </message>
    <message>
        <source>Failed to write the file</source>
        <translation>Failed to write the file</translation>
    </message>
    <message>
        <source>The export of midi group is not supported,</source>
        <translation>The export of midi group is not supported,</translation>
    </message>
    <message>
        <source>but this will not affect the midi export.</source>
        <translation>but this will not affect the midi export.</translation>
    </message>
    <message>
        <source>The export of sound group is not supported,</source>
        <translation>The export of sound group is not supported,</translation>
    </message>
    <message>
        <source>but this will not affect the sound export.</source>
        <translation>but this will not affect the sound export.</translation>
    </message>
    <message>
        <source>The index is not exist!</source>
        <translation>The index is not exist!</translation>
    </message>
    <message>
        <source>The index does not exist!</source>
        <translation>The index does not exist!</translation>
    </message>
    <message>
        <source>It is detected that the number of files with the same name has exceeded 100, and the exceeding part will not be exported</source>
        <translation>It is detected that the number of files with the same name has exceeded 100, and the exceeding part will not be exported</translation>
    </message>
    <message>
        <source>Exporting preset midi is not supported!</source>
        <translation>Exporting preset midi is not supported!</translation>
    </message>
    <message>
        <source>Exporting preset sound is not supported!</source>
        <translation>Exporting preset sound is not supported!</translation>
    </message>
    <message>
        <source> midi file already exists on the computer</source>
        <translation> midi file already exists on the computer</translation>
    </message>
    <message>
        <source> sound file already exists on the computer</source>
        <translation> sound file already exists on the computer</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>File location:</translation>
    </message>
    <message>
        <source> is successfully exported.</source>
        <translation> is successfully exported.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>No drum kit is set!</source>
        <translation>No drum kit is set!</translation>
    </message>
    <message>
        <source>The number of drum kits has reached its maximum. Please delete some of user drum kits!</source>
        <translation>The number of drum kits has reached its maximum. Please delete some of user drum kits!</translation>
    </message>
    <message>
        <source>If you want to view the file information,import the file after generating.</source>
        <translation>If you want to view the file information,import the file after generating.</translation>
    </message>
    <message>
        <source>Failed to get sound list!</source>
        <translation>Failed to get sound list!</translation>
    </message>
    <message>
        <source>Failed to get MIDI list!</source>
        <translation>Failed to get MIDI list!</translation>
    </message>
    <message>
        <source>The sound and MIDI data exceed the size of a data file!</source>
        <translation>The sound and MIDI data exceed the size of a data file!</translation>
    </message>
    <message>
        <source>Failed to write MIDI data!</source>
        <translation>Failed to write MIDI data!</translation>
    </message>
    <message>
        <source>Failed to write sound data!</source>
        <translation>Failed to write sound data!</translation>
    </message>
    <message>
        <source>The file has been generated:</source>
        <translation>The file has been generated:</translation>
    </message>
    <message>
        <source>Name of the import file and output file cannot be same, please modify the file name and import again.</source>
        <translation>Name of the import file and output file cannot be same, please modify the file name and import again.</translation>
    </message>
    <message>
        <source>MIDI name can&apos;t be blank!</source>
        <translation>MIDI name can&apos;t be blank!</translation>
    </message>
    <message>
        <source>Sound name can&apos;t be blank!</source>
        <translation>Sound name can&apos;t be blank!</translation>
    </message>
    <message>
        <source>The MIDI name must begin and end with an alphanumeric character and can be interspersed with an alphanumeric character, a space, and the following symbols:</source>
        <translation>The MIDI name must begin and end with an alphanumeric character and can be interspersed with an alphanumeric character, a space, and the following symbols:</translation>
    </message>
    <message>
        <source>The sound name must begin and end with an alphanumeric character and can be interspersed with an alphanumeric character, a space, and the following symbols:</source>
        <translation>The sound name must begin and end with an alphanumeric character and can be interspersed with an alphanumeric character, a space, and the following symbols:</translation>
    </message>
    <message>
        <source>The maximum number of MIDI name&apos;s character can&apos;t exceed 10!</source>
        <translation>The maximum number of MIDI name&apos;s character can&apos;t exceed 10!</translation>
    </message>
    <message>
        <source>The maximum number of sound name&apos;s character can&apos;t exceed 16!</source>
        <translation>The maximum number of sound name&apos;s character can&apos;t exceed 16!</translation>
    </message>
    <message>
        <source>Group name can&apos;t be blank</source>
        <translation>Group name can&apos;t be blank</translation>
    </message>
    <message>
        <source>Group name can&apos;t be blank!</source>
        <translation>Group name can&apos;t be blank!</translation>
    </message>
    <message>
        <source>Don&apos;t create the same group name </source>
        <translation>Don&apos;t create the same group name </translation>
    </message>
    <message>
        <source>Don&apos;t create the same group name</source>
        <translation>Don&apos;t create the same group name</translation>
    </message>
    <message>
        <source>Padsmith is already running</source>
        <translation>Padsmith is already running</translation>
    </message>
    <message>
        <source>Padsmith is already running with the library and kits in %1. Only one window can work on them at a time; please use the window that is open.</source>
        <translation>Padsmith is already running with the library and kits in %1. Only one window can work on them at a time; please use the window that is open.</translation>
    </message>
    <message>
        <source>%1 could not be read, and it could not be renamed either. It is left as it is, and Padsmith will not write to it until the next start.</source>
        <translation>%1 could not be read, and it could not be renamed either. It is left as it is, and Padsmith will not write to it until the next start.</translation>
    </message>
    <message>
        <source>%1 could not be read. It has been kept unchanged as %2, and Padsmith starts without its content.</source>
        <translation>%1 could not be read. It has been kept unchanged as %2, and Padsmith starts without its content.</translation>
    </message>
    <message>
        <source>Your library lists (%1) were copied from %2 to %3.</source>
        <translation>Your library lists (%1) were copied from %2 to %3.</translation>
    </message>
    <message>
        <source>These files were not found and are not added:</source>
        <translation>These files were not found and are not added:</translation>
    </message>
    <message>
        <source>The converter stopped unexpectedly</source>
        <translation>The converter stopped unexpectedly</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Used in kit &quot;%1&quot; on %2</source>
        <translation>Used in kit &quot;%1&quot; on %2</translation>
    </message>
    <message>
        <source>Generation cancelled.</source>
        <translation>Generation cancelled.</translation>
    </message>
    <message>
        <source>The file cannot be converted.</source>
        <translation>The file cannot be converted.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>A song goes on pads 1 to 9 only: external inputs and foot switches play sounds.</source>
        <translation>A song goes on pads 1 to 9 only: external inputs and foot switches play sounds.</translation>
    </message>
    <message>
        <source>External inputs and foot switches take sounds only: there is no sound to paste.</source>
        <translation>External inputs and foot switches take sounds only: there is no sound to paste.</translation>
    </message>
    <message>
        <source>The song was left out: external inputs and foot switches take sounds only.</source>
        <translation>The song was left out: external inputs and foot switches take sounds only.</translation>
    </message>
    <message>
        <source>External inputs and foot switches take sounds only: a song cannot go there.</source>
        <translation>External inputs and foot switches take sounds only: a song cannot go there.</translation>
    </message>
    <message>
        <source>The song stays on its pad: external inputs and foot switches take sounds only.</source>
        <translation>The song stays on its pad: external inputs and foot switches take sounds only.</translation>
    </message>
    <message>
        <source>This pad has no sound to play.</source>
        <translation>This pad has no sound to play.</translation>
    </message>
    <message>
        <source>Play sound A</source>
        <translation>Play sound A</translation>
    </message>
    <message>
        <source>Play sound B</source>
        <translation>Play sound B</translation>
    </message>
    <message>
        <source>Clear sound A</source>
        <translation>Clear sound A</translation>
    </message>
    <message>
        <source>Clear sound B</source>
        <translation>Clear sound B</translation>
    </message>
    <message>
        <source>Clear song</source>
        <translation>Clear song</translation>
    </message>
    <message>
        <source>Clear pad</source>
        <translation>Clear pad</translation>
    </message>
    <message>
        <source>Copy pad</source>
        <translation>Copy pad</translation>
    </message>
    <message>
        <source>Paste pad</source>
        <translation>Paste pad</translation>
    </message>
    <message>
        <source>Pads show: sounds</source>
        <translation>Pads show: sounds</translation>
    </message>
    <message>
        <source>Pads show: MIDI songs</source>
        <translation>Pads show: MIDI songs</translation>
    </message>
    <message>
        <source>Sound A: %1</source>
        <translation>Sound A: %1</translation>
    </message>
    <message>
        <source>Sound B: %1</source>
        <translation>Sound B: %1</translation>
    </message>
    <message>
        <source>Song: %1</source>
        <translation>Song: %1</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Sounds %1 of %2</source>
        <translation>Sounds %1 of %2</translation>
    </message>
    <message>
        <source>Generation will refuse: a data file holds at most %1 sounds.</source>
        <translation>Generation will refuse: a data file holds at most %1 sounds.</translation>
    </message>
    <message>
        <source>Distinct sounds the kits use</source>
        <translation>Distinct sounds the kits use</translation>
    </message>
    <message>
        <source>Songs %1 of %2</source>
        <translation>Songs %1 of %2</translation>
    </message>
    <message>
        <source>Generation will refuse: at most %1 songs go into a data file.</source>
        <translation>Generation will refuse: at most %1 songs go into a data file.</translation>
    </message>
    <message>
        <source>Songs of the pads and of the MIDI library</source>
        <translation>Songs of the pads and of the MIDI library</translation>
    </message>
    <message>
        <source>Kits %1 of %2</source>
        <translation>Kits %1 of %2</translation>
    </message>
    <message>
        <source>Generation will refuse: a data file holds at most %1 kits.</source>
        <translation>Generation will refuse: a data file holds at most %1 kits.</translation>
    </message>
    <message>
        <source>Generation will refuse: at most %1 user kits are allowed.</source>
        <translation>Generation will refuse: at most %1 user kits are allowed.</translation>
    </message>
    <message>
        <source>Preset and user kits; at most %1 user kits</source>
        <translation>Preset and user kits; at most %1 user kits</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>File about %1</source>
        <translation>File about %1</translation>
    </message>
    <message>
        <source>Generation will refuse: the data is larger than a data file can hold.</source>
        <translation>Generation will refuse: the data is larger than a data file can hold.</translation>
    </message>
    <message>
        <source>The size of the data file</source>
        <translation>The size of the data file</translation>
    </message>
    <message>
        <source>Estimated from the sounds&apos; durations where they are not converted yet</source>
        <translation>Estimated from the sounds&apos; durations where they are not converted yet</translation>
    </message>
    <message>
        <source>Largest sound -</source>
        <translation>Largest sound -</translation>
    </message>
    <message>
        <source>No sounds yet</source>
        <translation>No sounds yet</translation>
    </message>
    <message>
        <source>Largest sound %1 of 32 MiB</source>
        <translation>Largest sound %1 of 32 MiB</translation>
    </message>
    <message>
        <source>Largest sound about %1 of 32 MiB</source>
        <translation>Largest sound about %1 of 32 MiB</translation>
    </message>
    <message>
        <source>Generation will refuse &quot;%1&quot;: a sound may have at most 32 MiB once converted.</source>
        <translation>Generation will refuse &quot;%1&quot;: a sound may have at most 32 MiB once converted.</translation>
    </message>
    <message>
        <source>Largest sound: %1</source>
        <translation>Largest sound: %1</translation>
    </message>
    <message>
        <source>Audio Files(%1)</source>
        <translation>Audio Files(%1)</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Dropped</translation>
    </message>
    <message>
        <source>Not MIDI files, not added: %1</source>
        <translation>Not MIDI files, not added: %1</translation>
    </message>
    <message>
        <source>Not sound files, not added: %1</source>
        <translation>Not sound files, not added: %1</translation>
    </message>
    <message>
        <source>Neither sounds nor songs, not added: %1</source>
        <translation>Neither sounds nor songs, not added: %1</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>Add kit</source>
        <translation>Add kit</translation>
    </message>
    <message>
        <source>Rename kit</source>
        <translation>Rename kit</translation>
    </message>
    <message>
        <source>Remove kit</source>
        <translation>Remove kit</translation>
    </message>
    <message>
        <source>Move kit</source>
        <translation>Move kit</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>Clear page</source>
        <translation>Clear page</translation>
    </message>
    <message>
        <source>Move pad</source>
        <translation>Move pad</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>Add sounds</source>
        <translation>Add sounds</translation>
    </message>
    <message>
        <source>Add songs</source>
        <translation>Add songs</translation>
    </message>
    <message>
        <source>Remove sounds</source>
        <translation>Remove sounds</translation>
    </message>
    <message>
        <source>Remove songs</source>
        <translation>Remove songs</translation>
    </message>
    <message>
        <source>Preset Sound</source>
        <translation>Preset Sound</translation>
    </message>
    <message>
        <source>User Sound</source>
        <translation>User Sound</translation>
    </message>
    <message>
        <source>Preset MIDI</source>
        <translation>Preset MIDI</translation>
    </message>
    <message>
        <source>User MIDI</source>
        <translation>User MIDI</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>Cannot play %1: %2</translation>
    </message>
    <message>
        <source>No audio output device: the pads cannot be heard.</source>
        <translation>No audio output device: the pads cannot be heard.</translation>
    </message>
    <message>
        <source>The audio output device cannot play 48 kHz mono sound.</source>
        <translation>The audio output device cannot play 48 kHz mono sound.</translation>
    </message>
    <message>
        <source>The audio output stopped: the pads cannot be heard.</source>
        <translation>The audio output stopped: the pads cannot be heard.</translation>
    </message>
    <message>
        <source>Cannot open the MIDI input %1.</source>
        <translation>Cannot open the MIDI input %1.</translation>
    </message>
    <message>
        <source>The MIDI input %1 is gone; the pads still play from the keyboard.</source>
        <translation>The MIDI input %1 is gone; the pads still play from the keyboard.</translation>
    </message>
    <message>
        <source>Written and verified: %1 (%2)</source>
        <translation>Written and verified: %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>Cannot read %1.</translation>
    </message>
    <message>
        <source>Not enough room on the card: the file needs %1, the card has %2 free. Nothing was written.</source>
        <translation>Not enough room on the card: the file needs %1, the card has %2 free. Nothing was written.</translation>
    </message>
    <message>
        <source>Not enough room on the card: the file needs %1. Nothing was written under %2.</source>
        <translation>Not enough room on the card: the file needs %1. Nothing was written under %2.</translation>
    </message>
    <message>
        <source>The card was removed: %1 is not there any more.</source>
        <translation>The card was removed: %1 is not there any more.</translation>
    </message>
    <message>
        <source>The card is read-only (is its lock switch on?): nothing was written to %1.</source>
        <translation>The card is read-only (is its lock switch on?): nothing was written to %1.</translation>
    </message>
    <message>
        <source>The file on the card could not be backed up, so nothing was written: %1</source>
        <translation>The file on the card could not be backed up, so nothing was written: %1</translation>
    </message>
    <message>
        <source>Writing to the card failed: %1</source>
        <translation>Writing to the card failed: %1</translation>
    </message>
    <message>
        <source>Verification failed: the card gave back other bytes than were written.</source>
        <translation>Verification failed: the card gave back other bytes than were written.</translation>
    </message>
    <message>
        <source>The card&apos;s previous file is kept: %1</source>
        <translation>The card&apos;s previous file is kept: %1</translation>
    </message>
    <message>
        <source>Nothing was left under %1.</source>
        <translation>Nothing was left under %1.</translation>
    </message>
    <message>
        <source>Backup of the previous file: %1</source>
        <translation>Backup of the previous file: %1</translation>
    </message>
    <message>
        <source>It is safe to remove %1 once the system has unmounted it (Eject in the file manager).</source>
        <translation>It is safe to remove %1 once the system has unmounted it (Eject in the file manager).</translation>
    </message>
    <message>
        <source>%1 could not be unmounted: %2</source>
        <translation>%1 could not be unmounted: %2</translation>
    </message>
    <message>
        <source>%1 is unmounted: it is safe to remove.</source>
        <translation>%1 is unmounted: it is safe to remove.</translation>
    </message>
    <message>
        <source>the preset kits&apos; data file</source>
        <translation>the preset kits&apos; data file</translation>
    </message>
    <message>
        <source>Kit &apos;%1&apos; %2</source>
        <translation>Kit &apos;%1&apos; %2</translation>
    </message>
    <message>
        <source>sound A</source>
        <translation>sound A</translation>
    </message>
    <message>
        <source>sound B</source>
        <translation>sound B</translation>
    </message>
    <message>
        <source>Sound library &apos;%1&apos; / &apos;%2&apos;</source>
        <translation>Sound library &apos;%1&apos; / &apos;%2&apos;</translation>
    </message>
    <message>
        <source>MIDI library &apos;%1&apos; / &apos;%2&apos;</source>
        <translation>MIDI library &apos;%1&apos; / &apos;%2&apos;</translation>
    </message>
    <message>
        <source>These files are missing:</source>
        <translation>These files are missing:</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was changed.</source>
        <translation>Cancelled. Nothing was changed.</translation>
    </message>
    <message>
        <source>%1 is not a readable Padsmith set (%2). Nothing was changed.</source>
        <translation>%1 is not a readable Padsmith set (%2). Nothing was changed.</translation>
    </message>
    <message>
        <source>a member is larger than it declares</source>
        <translation>a member is larger than it declares</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>cannot write</translation>
    </message>
    <message>
        <source>a member is shorter than it declares</source>
        <translation>a member is shorter than it declares</translation>
    </message>
    <message>
        <source>There is nothing to export: %1 holds no kits and no library lists.</source>
        <translation>There is nothing to export: %1 holds no kits and no library lists.</translation>
    </message>
    <message>
        <source>The kit list cannot be read: %1</source>
        <translation>The kit list cannot be read: %1</translation>
    </message>
    <message>
        <source>A library list cannot be read: %1</source>
        <translation>A library list cannot be read: %1</translation>
    </message>
    <message>
        <source>The set was not written: these files are missing:
%1</source>
        <translation>The set was not written: these files are missing:
%1</translation>
    </message>
    <message>
        <source>The set could not be written to %1: %2</source>
        <translation>The set could not be written to %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>cannot rename</source>
        <translation>cannot rename</translation>
    </message>
    <message>
        <source>The set has been written: %1 (%2 files)</source>
        <translation>The set has been written: %1 (%2 files)</translation>
    </message>
    <message>
        <source>%1 is not a Padsmith set (it has no manifest). Nothing was changed.</source>
        <translation>%1 is not a Padsmith set (it has no manifest). Nothing was changed.</translation>
    </message>
    <message>
        <source>too many members</source>
        <translation>too many members</translation>
    </message>
    <message>
        <source>a member lies outside the set: %1</source>
        <translation>a member lies outside the set: %1</translation>
    </message>
    <message>
        <source>a member is a link: %1</source>
        <translation>a member is a link: %1</translation>
    </message>
    <message>
        <source>a member is encrypted: %1</source>
        <translation>a member is encrypted: %1</translation>
    </message>
    <message>
        <source>a member is there twice: %1</source>
        <translation>a member is there twice: %1</translation>
    </message>
    <message>
        <source>a member is too large: %1</source>
        <translation>a member is too large: %1</translation>
    </message>
    <message>
        <source>a member unpacks to far more than it takes (a zip bomb?): %1</source>
        <translation>a member unpacks to far more than it takes (a zip bomb?): %1</translation>
    </message>
    <message>
        <source>the set unpacks to more than %1 bytes</source>
        <translation>the set unpacks to more than %1 bytes</translation>
    </message>
    <message>
        <source>the manifest is too large</source>
        <translation>the manifest is too large</translation>
    </message>
    <message>
        <source>%1 was made by a newer Padsmith (set format %2). Nothing was changed.</source>
        <translation>%1 was made by a newer Padsmith (set format %2). Nothing was changed.</translation>
    </message>
    <message>
        <source>the manifest does not match the members</source>
        <translation>the manifest does not match the members</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match</source>
        <translation>the checksum of %1 does not match</translation>
    </message>
    <message>
        <source>its kit list cannot be read</source>
        <translation>its kit list cannot be read</translation>
    </message>
    <message>
        <source>a library list cannot be read</source>
        <translation>a library list cannot be read</translation>
    </message>
    <message>
        <source>The library lists of the data directory cannot be read. Nothing was changed.</source>
        <translation>The library lists of the data directory cannot be read. Nothing was changed.</translation>
    </message>
    <message>
        <source>The set&apos;s kits do not fit: there would be %1 user kits, at most %2 are allowed. Nothing was changed.</source>
        <translation>The set&apos;s kits do not fit: there would be %1 user kits, at most %2 are allowed. Nothing was changed.</translation>
    </message>
    <message>
        <source>The set could not be unpacked: %1. Nothing was changed.</source>
        <translation>The set could not be unpacked: %1. Nothing was changed.</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>cannot make %1</source>
        <translation>cannot make %1</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <translation>%1 exists</translation>
    </message>
    <message>
        <source>The set could not be imported: %1 cannot be written. Nothing was changed.</source>
        <translation>The set could not be imported: %1 cannot be written. Nothing was changed.</translation>
    </message>
    <message>
        <source>The set has been imported: %1 kits, %2 files in %3</source>
        <translation>The set has been imported: %1 kits, %2 files in %3</translation>
    </message>
    <message>
        <source>%1: free space unknown, the file takes %2</source>
        <translation>%1: free space unknown, the file takes %2</translation>
    </message>
    <message>
        <source>%1: %2 free, the file takes %3: not enough room</source>
        <translation>%1: %2 free, the file takes %3: not enough room</translation>
    </message>
    <message>
        <source>%1: %2 free, the file takes %3</source>
        <translation>%1: %2 free, the file takes %3</translation>
    </message>
    <message>
        <source>Padsmith cannot lock its data folder</source>
        <translation>Padsmith cannot lock its data folder</translation>
    </message>
    <message>
        <source>The lock file %1 was left by a Padsmith that is no longer running, and it cannot be removed: %2.

Remove it, or make %3 writable, and start Padsmith again.</source>
        <translation>The lock file %1 was left by a Padsmith that is no longer running, and it cannot be removed: %2.

Remove it, or make %3 writable, and start Padsmith again.</translation>
    </message>
    <message>
        <source>Padsmith cannot create its lock file %1: %2.

Without the lock a second Padsmith could write over the library and kits in %3, so Padsmith does not start. Make the folder writable, or start Padsmith with another data folder (--data-dir).</source>
        <translation type="vanished">Padsmith cannot create its lock file %1: %2.

Without the lock a second Padsmith could write over the library and kits in %3, so Padsmith does not start. Make the folder writable, or start Padsmith with another data folder (--data-dir).</translation>
    </message>
    <message>
        <source>the preset kits</source>
        <translation>the preset kits</translation>
    </message>
    <message>
        <source>The data file %1 could not be read again; its sounds and songs cannot be used until it is back.</source>
        <translation>The data file %1 could not be read again; its sounds and songs cannot be used until it is back.</translation>
    </message>
    <message>
        <source>The data file %1 could not be read again; its sounds and songs cannot be used until it is back. It is used by: %2.</source>
        <translation>The data file %1 could not be read again; its sounds and songs cannot be used until it is back. It is used by: %2.</translation>
    </message>
    <message>
        <source>The data file %1 has changed since it was loaded; its sounds and songs are read from it as it is now.</source>
        <translation>The data file %1 has changed since it was loaded; its sounds and songs are read from it as it is now.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>Could not be written: %1</translation>
    </message>
    <message>
        <source>Padsmith could not save %1: %2.

Your changes are kept in the window, and Padsmith saves again after the next change. Closing asks what to do with them.</source>
        <translation>Padsmith could not save %1: %2.

Your changes are kept in the window, and Padsmith saves again after the next change. Closing asks what to do with them.</translation>
    </message>
    <message>
        <source>These files could not be written: %1.

What should be done with your changes?</source>
        <translation>These files could not be written: %1.

What should be done with your changes?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Save to another folder...</source>
        <translation>Save to another folder...</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Save to another folder</source>
        <translation>Save to another folder</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Your kits and library lists are saved in %1. Start Padsmith with --data-dir and that folder to go on with them.</source>
        <translation>Your kits and library lists are saved in %1. Start Padsmith with --data-dir and that folder to go on with them.</translation>
    </message>
    <message>
        <source>Could not save in %1: %2.</source>
        <translation>Could not save in %1: %2.</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation>the file could not be replaced</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI input</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Learn</translation>
    </message>
    <message>
        <source>Hit the controller&apos;s pad that is to play the chosen pad</source>
        <translation>Hit the controller&apos;s pad that is to play the chosen pad</translation>
    </message>
    <message>
        <source>Reset to General MIDI</source>
        <translation>Reset to General MIDI</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Pad:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Note %1 now plays %2.</source>
        <translation>Note %1 now plays %2.</translation>
    </message>
    <message>
        <source>There is no MIDI input to open.</source>
        <translation>There is no MIDI input to open.</translation>
    </message>
    <message>
        <source>Learning...</source>
        <translation>Learning...</translation>
    </message>
    <message>
        <source>Hit the controller&apos;s pad for %1.</source>
        <translation>Hit the controller&apos;s pad for %1.</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Open: %1</translation>
    </message>
    <message>
        <source>No MIDI input found: plug in the controller and press Refresh.</source>
        <translation>No MIDI input found: plug in the controller and press Refresh.</translation>
    </message>
    <message>
        <source>No MIDI input open.</source>
        <translation>No MIDI input open.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>Play mode</translation>
    </message>
    <message>
        <source>Play the pads from the keyboard, the mouse and a MIDI controller (Ctrl+P)</source>
        <translation>Play the pads from the keyboard, the mouse and a MIDI controller (Ctrl+P)</translation>
    </message>
    <message>
        <source>MIDI...</source>
        <translation>MIDI...</translation>
    </message>
    <message>
        <source>MIDI input: the controller&apos;s port and which note plays which pad</source>
        <translation>MIDI input: the controller&apos;s port and which note plays which pad</translation>
    </message>
    <message>
        <source>Write to card</source>
        <translation>Write to card</translation>
    </message>
    <message>
        <source>Choose data file…</source>
        <translation>Choose data file…</translation>
    </message>
    <message>
        <source>Cards and sticks:</source>
        <translation>Cards and sticks:</translation>
    </message>
    <message>
        <source>Folder on the card…</source>
        <translation>Folder on the card…</translation>
    </message>
    <message>
        <source>Use a folder…</source>
        <translation>Use a folder…</translation>
    </message>
    <message>
        <source>Backups of the cards&apos; previous files:</source>
        <translation>Backups of the cards&apos; previous files:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Restore previous card content</source>
        <translation>Restore previous card content</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Eject</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No data file chosen.</source>
        <translation>No data file chosen.</translation>
    </message>
    <message>
        <source>Data file: %1 (%2)</source>
        <translation>Data file: %1 (%2)</translation>
    </message>
    <message>
        <source>No card or stick is mounted. Insert one and press Refresh, or use a folder.</source>
        <translation>No card or stick is mounted. Insert one and press Refresh, or use a folder.</translation>
    </message>
    <message>
        <source>%1 from %2, %3</source>
        <translation>%1 from %2, %3</translation>
    </message>
    <message>
        <source>The file goes to %1</source>
        <translation>The file goes to %1</translation>
    </message>
    <message>
        <source>%1: the file does not fit.</source>
        <translation>%1: the file does not fit.</translation>
    </message>
    <message>
        <source>Data file to write</source>
        <translation>Data file to write</translation>
    </message>
    <message>
        <source>Data files (*.prcd)</source>
        <translation>Data files (*.prcd)</translation>
    </message>
    <message>
        <source>Folder to write to</source>
        <translation>Folder to write to</translation>
    </message>
    <message>
        <source>Folder on the card</source>
        <translation>Folder on the card</translation>
    </message>
    <message>
        <source>%1 is not on the card %2.</source>
        <translation>%1 is not on the card %2.</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Writing…</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Write to the card, move a set, find missing files</source>
        <translation>Write to the card, move a set, find missing files</translation>
    </message>
    <message>
        <source>Write to card…</source>
        <translation>Write to card…</translation>
    </message>
    <message>
        <source>Export set…</source>
        <translation>Export set…</translation>
    </message>
    <message>
        <source>Import set…</source>
        <translation>Import set…</translation>
    </message>
    <message>
        <source>Find missing files…</source>
        <translation>Find missing files…</translation>
    </message>
    <message>
        <source>Find missing files</source>
        <translation>Find missing files</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Missing file</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>Search a folder…</source>
        <translation>Search a folder…</translation>
    </message>
    <message>
        <source>Cancel search</source>
        <translation>Cancel search</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Relink</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>%1 (same content)</source>
        <translation>%1 (same content)</translation>
    </message>
    <message>
        <source>%1 (same name)</source>
        <translation>%1 (same name)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>No file is missing.</source>
        <translation>No file is missing.</translation>
    </message>
    <message>
        <source>Missing files: %1. Choose a folder to search for them.</source>
        <translation>Missing files: %1. Choose a folder to search for them.</translation>
    </message>
    <message>
        <source>Folder to search</source>
        <translation>Folder to search</translation>
    </message>
    <message>
        <source>Searching %1…</source>
        <translation>Searching %1…</translation>
    </message>
    <message>
        <source>The search was cancelled.</source>
        <translation>The search was cancelled.</translation>
    </message>
    <message>
        <source>%1 of %2 missing files found among %3 files. Check them, then press Relink.</source>
        <translation>%1 of %2 missing files found among %3 files. Check them, then press Relink.</translation>
    </message>
    <message>
        <source>Relink missing files</source>
        <translation>Relink missing files</translation>
    </message>
    <message>
        <source>References relinked: %1.</source>
        <translation>References relinked: %1.</translation>
    </message>
    <message>
        <source>Export set</source>
        <translation>Export set</translation>
    </message>
    <message>
        <source>Padsmith sets (*%1)</source>
        <translation>Padsmith sets (*%1)</translation>
    </message>
    <message>
        <source>Exporting the set…</source>
        <translation>Exporting the set…</translation>
    </message>
    <message>
        <source>Set exported to %1 with its %2 sound, song and data files.</source>
        <translation>Set exported to %1 with its %2 sound, song and data files.</translation>
    </message>
    <message>
        <source>Import set</source>
        <translation>Import set</translation>
    </message>
    <message>
        <source>Folder for the set&apos;s samples</source>
        <translation>Folder for the set&apos;s samples</translation>
    </message>
    <message>
        <source>Checking the set…</source>
        <translation>Checking the set…</translation>
    </message>
    <message>
        <source>Unpacking the set&apos;s samples…</source>
        <translation>Unpacking the set&apos;s samples…</translation>
    </message>
    <message>
        <source>The set was imported: kits added: %1; its samples are in %2.</source>
        <translation>The set was imported: kits added: %1; its samples are in %2.</translation>
    </message>
    <message>
        <source>Kits renamed because their names were taken: %1</source>
        <translation>Kits renamed because their names were taken: %1</translation>
    </message>
    <message>
        <source>Stop the generation and quit?</source>
        <translation>Stop the generation and quit?</translation>
    </message>
    <message>
        <source>add midi group</source>
        <translation>add midi group</translation>
    </message>
    <message>
        <source>delete midi group/midi</source>
        <translation>delete midi group/midi</translation>
    </message>
    <message>
        <source>export midi</source>
        <translation>export midi</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>No problems</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 problem</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 warning</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 problems</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>%1 problems, %2 warnings</source>
        <translation>%1 problems, %2 warnings</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>1 problem must be fixed before Export:</source>
        <translation>1 problem must be fixed before Export:</translation>
    </message>
    <message>
        <source>%1 problems must be fixed before Export:</source>
        <translation>%1 problems must be fixed before Export:</translation>
    </message>
    <message>
        <source>1 warning:</source>
        <translation>1 warning:</translation>
    </message>
    <message>
        <source>%1 warnings:</source>
        <translation>%1 warnings:</translation>
    </message>
    <message>
        <source>Export anyway?</source>
        <translation>Export anyway?</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is wrong: it may be damaged. Import anyway?</source>
        <translation>The file&apos;s checksum is wrong: it may be damaged. Import anyway?</translation>
    </message>
    <message>
        <source>%1 is already loaded.
Yes: Replace its kits
No: Add again
Cancel: import nothing</source>
        <translation>%1 is already loaded.
Yes: Replace its kits
No: Add again
Cancel: import nothing</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; has characters the data file cannot hold; it is written as &quot;%2&quot;.</source>
        <translation>The name &quot;%1&quot; has characters the data file cannot hold; it is written as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Kit &quot;%1&quot;</source>
        <translation>Kit &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Kit &quot;%1&quot; %2</source>
        <translation>Kit &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>%1 sounds: a data file holds at most %2.</source>
        <translation>%1 sounds: a data file holds at most %2.</translation>
    </message>
    <message>
        <source>%1 songs: a data file holds at most %2.</source>
        <translation>%1 songs: a data file holds at most %2.</translation>
    </message>
    <message>
        <source>%1 kits: a data file holds at most %2.</source>
        <translation>%1 kits: a data file holds at most %2.</translation>
    </message>
    <message>
        <source>%1 user kits: at most %2 are allowed with these preset kits.</source>
        <translation>%1 user kits: at most %2 are allowed with these preset kits.</translation>
    </message>
    <message>
        <source>The data file of the preset kits is gone: %1</source>
        <translation>The data file of the preset kits is gone: %1</translation>
    </message>
    <message>
        <source>The data file is gone: %1</source>
        <translation>The data file is gone: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Song &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</source>
        <translation>Song &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</translation>
    </message>
    <message>
        <source>Sound &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</source>
        <translation>Sound &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 once converted; a sound may have at most 32 MiB.</source>
        <translation>&quot;%1&quot; is %2 once converted; a sound may have at most 32 MiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is about %2 once converted; a sound may have at most 32 MiB.</source>
        <translation>&quot;%1&quot; is about %2 once converted; a sound may have at most 32 MiB.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is used for two different sounds.</source>
        <translation>The name &quot;%1&quot; is used for two different sounds.</translation>
    </message>
    <message>
        <source>Padsmith cannot create its lock file %1: %2.

Without the lock a second Padsmith could write over the library and kits in %3. Make the folder writable, or start Padsmith with another data folder (--data-dir).</source>
        <translation>Padsmith cannot create its lock file %1: %2.

Without the lock a second Padsmith could write over the library and kits in %3. Make the folder writable, or start Padsmith with another data folder (--data-dir).</translation>
    </message>
    <message>
        <source>Open read-only</source>
        <translation>Open read-only</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>You can open the folder read-only: you can look and edit, but nothing is saved there. Closing offers to save your changes in another folder.</source>
        <translation>You can open the folder read-only: you can look and edit, but nothing is saved there. Closing offers to save your changes in another folder.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (read-only)</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>Nothing is saved in %1 during this run.</source>
        <translation>Nothing is saved in %1 during this run.</translation>
    </message>
    <message>
        <source>The data folder is open read-only, so these files were not written: %1.

What should be done with your changes?</source>
        <translation>The data folder is open read-only, so these files were not written: %1.

What should be done with your changes?</translation>
    </message>
    <message>
        <source>No songs yet. Add MIDI files, or drop them here.</source>
        <translation>No songs yet. Add MIDI files, or drop them here.</translation>
    </message>
    <message>
        <source>No sounds yet. Add audio files, or drop them here.</source>
        <translation>No sounds yet. Add audio files, or drop them here.</translation>
    </message>
    <message>
        <source>Add songs...</source>
        <translation>Add songs...</translation>
    </message>
    <message>
        <source>Add sounds...</source>
        <translation>Add sounds...</translation>
    </message>
    <message>
        <source>My songs</source>
        <translation>My songs</translation>
    </message>
    <message>
        <source>My sounds</source>
        <translation>My sounds</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 characters.</source>
        <translation>&quot;%1&quot; has %2 characters.</translation>
    </message>
    <message>
        <source>%1 is not allowed in a name.</source>
        <translation>%1 is not allowed in a name.</translation>
    </message>
    <message>
        <source>%1 cannot begin a name.</source>
        <translation>%1 cannot begin a name.</translation>
    </message>
    <message>
        <source>%1 cannot end a name.</source>
        <translation>%1 cannot end a name.</translation>
    </message>
    <message>
        <source>Songs are not previewed: the instrument plays them with its own sounds.</source>
        <translation>Songs are not previewed: the instrument plays them with its own sounds.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Same sound as &quot;%1&quot;</source>
        <translation>Same sound as &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Sound editor</source>
        <translation>Sound editor</translation>
    </message>
    <message>
        <source>The converted sound is shorter than its record says.</source>
        <translation>The converted sound is shorter than its record says.</translation>
    </message>
    <message>
        <source>Nothing is left of the sound after its trim.</source>
        <translation>Nothing is left of the sound after its trim.</translation>
    </message>
    <message>
        <source>Normalise</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>Bring these sounds to one level:</source>
        <translation>Bring these sounds to one level:</translation>
    </message>
    <message>
        <source>The selected sounds (%1)</source>
        <translation>The selected sounds (%1)</translation>
    </message>
    <message>
        <source>Every sound of the kit on the board</source>
        <translation>Every sound of the kit on the board</translation>
    </message>
    <message>
        <source>Every sound of the kit &quot;%1&quot;</source>
        <translation>Every sound of the kit &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Every sound of every kit</source>
        <translation>Every sound of every kit</translation>
    </message>
    <message>
        <source>Peak (dBFS)</source>
        <translation>Peak (dBFS)</translation>
    </message>
    <message>
        <source>Loudness (LUFS)</source>
        <translation>Loudness (LUFS)</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Normalise to</source>
        <translation>Normalise to</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Edit sound…</source>
        <translation>Edit sound…</translation>
    </message>
    <message>
        <source>Normalise…</source>
        <translation>Normalise…</translation>
    </message>
    <message>
        <source>Trim silence</source>
        <translation>Trim silence</translation>
    </message>
    <message>
        <source>Trims the silence before and after each selected sound</source>
        <translation>Trims the silence before and after each selected sound</translation>
    </message>
    <message>
        <source>No sound of the library to normalise.</source>
        <translation>No sound of the library to normalise.</translation>
    </message>
    <message>
        <source>Normalise sounds</source>
        <translation>Normalise sounds</translation>
    </message>
    <message>
        <source>Normalised %1 sounds.</source>
        <translation>Normalised %1 sounds.</translation>
    </message>
    <message>
        <source>Select sounds in the library first.</source>
        <translation>Select sounds in the library first.</translation>
    </message>
    <message>
        <source>Without the conversion cache the sounds cannot be measured.</source>
        <translation>Without the conversion cache the sounds cannot be measured.</translation>
    </message>
    <message>
        <source>%1 sounds are converted first; choose &quot;Trim silence&quot; again when they are ready.</source>
        <translation>%1 sounds are converted first; choose &quot;Trim silence&quot; again when they are ready.</translation>
    </message>
    <message>
        <source>Trimmed the silence of %1 sounds.</source>
        <translation>Trimmed the silence of %1 sounds.</translation>
    </message>
    <message>
        <source>Trim or fade sound</source>
        <translation>Trim or fade sound</translation>
    </message>
    <message>
        <source>Change gain</source>
        <translation>Change gain</translation>
    </message>
    <message>
        <source>Choose channel</source>
        <translation>Choose channel</translation>
    </message>
    <message>
        <source>Normalise sound</source>
        <translation>Normalise sound</translation>
    </message>
    <message>
        <source>Drag the yellow markers to trim the sound, the orange handles to fade it in and out.</source>
        <translation>Drag the yellow markers to trim the sound, the orange handles to fade it in and out.</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>How a stereo sound becomes mono</source>
        <translation>How a stereo sound becomes mono</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>The peak (dBFS) or loudness (LUFS) the sound is brought to</source>
        <translation>The peak (dBFS) or loudness (LUFS) the sound is brought to</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Plays the sound trimmed, faded and levelled as it will be written</source>
        <translation>Plays the sound trimmed, faded and levelled as it will be written</translation>
    </message>
    <message>
        <source>Trims the silence before and after the sound, keeping 5 ms before the hit</source>
        <translation>Trims the silence before and after the sound, keeping 5 ms before the hit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Takes the sound as it is: no trim, fades, gain or normalising</source>
        <translation>Takes the sound as it is: no trim, fades, gain or normalising</translation>
    </message>
    <message>
        <source>What is quieter than this counts as silence</source>
        <translation>What is quieter than this counts as silence</translation>
    </message>
    <message>
        <source>under</source>
        <translation>under</translation>
    </message>
    <message>
        <source>Choose a sound in the library to see and shape it.</source>
        <translation>Choose a sound in the library to see and shape it.</translation>
    </message>
    <message>
        <source>Built-in sounds and sounds of a data file are used as they are.</source>
        <translation>Built-in sounds and sounds of a data file are used as they are.</translation>
    </message>
    <message>
        <source>Without the conversion cache the waveform cannot be shown.</source>
        <translation>Without the conversion cache the waveform cannot be shown.</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>Converting…</translation>
    </message>
    <message>
        <source>The converted sound could not be read from the conversion cache.</source>
        <translation>The converted sound could not be read from the conversion cache.</translation>
    </message>
    <message>
        <source>Start %1 s, end %2 s of %3 s, fade in %4 ms, fade out %5 ms</source>
        <translation>Start %1 s, end %2 s of %3 s, fade in %4 ms, fade out %5 ms</translation>
    </message>
    <message>
        <source>Peak: measuring…</source>
        <translation>Peak: measuring…</translation>
    </message>
    <message>
        <source>Loudness: measuring…</source>
        <translation>Loudness: measuring…</translation>
    </message>
    <message>
        <source>Peak: not measured</source>
        <translation>Peak: not measured</translation>
    </message>
    <message>
        <source>Loudness: not measured</source>
        <translation>Loudness: not measured</translation>
    </message>
    <message>
        <source>Peak: silence</source>
        <translation>Peak: silence</translation>
    </message>
    <message>
        <source>Peak %1 dBFS, clips</source>
        <translation>Peak %1 dBFS, clips</translation>
    </message>
    <message>
        <source>Peak %1 dBFS</source>
        <translation>Peak %1 dBFS</translation>
    </message>
    <message>
        <source>Loudness %1 LUFS</source>
        <translation>Loudness %1 LUFS</translation>
    </message>
    <message>
        <source>Loudness: silence</source>
        <translation>Loudness: silence</translation>
    </message>
    <message>
        <source>Only sounds of the library can be shaped: add this sound to the library first.</source>
        <translation>Only sounds of the library can be shaped: add this sound to the library first.</translation>
    </message>
    <message>
        <source>The sound is not converted yet.</source>
        <translation>The sound is not converted yet.</translation>
    </message>
    <message>
        <source>The sound is silent: nothing to trim.</source>
        <translation>The sound is silent: nothing to trim.</translation>
    </message>
    <message>
        <source>Reset sound</source>
        <translation>Reset sound</translation>
    </message>
    <message>
        <source>Clips after gain: the peak is %1 dBFS</source>
        <translation>Clips after gain: the peak is %1 dBFS</translation>
    </message>
    <message>
        <source>The sound setting %1 must lie between 0 and %2 ms; it is %3.</source>
        <translation>The sound setting %1 must lie between 0 and %2 ms; it is %3.</translation>
    </message>
    <message>
        <source>The end (%1 ms) is not after the start (%2 ms).</source>
        <translation>The end (%1 ms) is not after the start (%2 ms).</translation>
    </message>
    <message>
        <source>The start (%1 ms) is past the end of the sound (%2 ms).</source>
        <translation>The start (%1 ms) is past the end of the sound (%2 ms).</translation>
    </message>
    <message>
        <source>The gain (%1 dB) is beyond %2 dB either way.</source>
        <translation>The gain (%1 dB) is beyond %2 dB either way.</translation>
    </message>
    <message>
        <source>The normalising target (%1) must lie between %2 and 0.</source>
        <translation>The normalising target (%1) must lie between %2 and 0.</translation>
    </message>
    <message>
        <source>The sound setting %1 must be a whole number of milliseconds between 0 and %2.</source>
        <translation>The sound setting %1 must be a whole number of milliseconds between 0 and %2.</translation>
    </message>
    <message>
        <source>The sound setting gainDb must be a number.</source>
        <translation>The sound setting gainDb must be a number.</translation>
    </message>
    <message>
        <source>The sound setting channel must be &quot;mix&quot;, &quot;left&quot; or &quot;right&quot;.</source>
        <translation>The sound setting channel must be &quot;mix&quot;, &quot;left&quot; or &quot;right&quot;.</translation>
    </message>
    <message>
        <source>The sound setting normalize must be {&quot;peakDb&quot;: N} or {&quot;lufs&quot;: N}.</source>
        <translation>The sound setting normalize must be {&quot;peakDb&quot;: N} or {&quot;lufs&quot;: N}.</translation>
    </message>
    <message>
        <source>Unknown sound setting &quot;%1&quot;.</source>
        <translation>Unknown sound setting &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Menu: recent files, shortcuts, help, about, quit</source>
        <translation>Menu: recent files, shortcuts, help, about, quit</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Recent data files, the data folder, keyboard shortcuts, help, about Padsmith and quit</source>
        <translation>Recent data files, the data folder, keyboard shortcuts, help, about Padsmith and quit</translation>
    </message>
    <message>
        <source>Recent data files</source>
        <translation>Recent data files</translation>
    </message>
    <message>
        <source>Open data folder</source>
        <translation>Open data folder</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About Padsmith</source>
        <translation>About Padsmith</translation>
    </message>
    <message>
        <source>No data file imported yet</source>
        <translation>No data file imported yet</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the list.</source>
        <translation>%1 is no longer there; it is taken off the list.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>No program could open %1.</translation>
    </message>
    <message>
        <source>The handbook is not installed.</source>
        <translation>The handbook is not installed.</translation>
    </message>
    <message>
        <source>Padsmith %1

Prepares the kits, sounds and MIDI songs of an electronic percussion pad, and the data file that carries them to the instrument.

Copyright 2026 The Padsmith developers.
Padsmith is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with NO WARRANTY.

Credits: built with Qt; sounds are converted by FFmpeg; MIDI input through RtMidi; sets are packed with libzip.</source>
        <translation>Padsmith %1

Prepares the kits, sounds and MIDI songs of an electronic percussion pad, and the data file that carries them to the instrument.

Copyright 2026 The Padsmith developers.
Padsmith is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with NO WARRANTY.

Credits: built with Qt; sounds are converted by FFmpeg; MIDI input through RtMidi; sets are packed with libzip.</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>Delete every kit of &quot;%1&quot;?</source>
        <translation>Delete every kit of &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete kit &quot;%1&quot;?</source>
        <translation>Delete kit &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot; and everything in it?</source>
        <translation>Delete the group &quot;%1&quot; and everything in it?</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>Delete %1 and %2 more?</source>
        <translation>Delete %1 and %2 more?</translation>
    </message>
    <message>
        <source>Space or Enter plays the pad, the arrow keys go to the next pad, Delete clears it, the menu key opens its menu</source>
        <translation>Space or Enter plays the pad, the arrow keys go to the next pad, Delete clears it, the menu key opens its menu</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: empty</translation>
    </message>
    <message>
        <source>%1: no song</source>
        <translation>%1: no song</translation>
    </message>
    <message>
        <source>%1: song %2</source>
        <translation>%1: song %2</translation>
    </message>
    <message>
        <source>%1: sound A %2, sound B %3</source>
        <translation>%1: sound A %2, sound B %3</translation>
    </message>
    <message>
        <source>%1: no sound</source>
        <translation>%1: no sound</translation>
    </message>
    <message>
        <source>%1: sound %2</source>
        <translation>%1: sound %2</translation>
    </message>
    <message>
        <source>Each row: the keys, then what they do</source>
        <translation>Each row: the keys, then what they do</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Next control, previous control</source>
        <translation>Next control, previous control</translation>
    </message>
    <message>
        <source>Arrow keys (on a pad)</source>
        <translation>Arrow keys (on a pad)</translation>
    </message>
    <message>
        <source>Go to the pad beside</source>
        <translation>Go to the pad beside</translation>
    </message>
    <message>
        <source>Space or Enter (on a pad)</source>
        <translation>Space or Enter (on a pad)</translation>
    </message>
    <message>
        <source>Play the pad&apos;s sound</source>
        <translation>Play the pad&apos;s sound</translation>
    </message>
    <message>
        <source>Delete (on a pad)</source>
        <translation>Delete (on a pad)</translation>
    </message>
    <message>
        <source>Clear the pad&apos;s sounds or song</source>
        <translation>Clear the pad&apos;s sounds or song</translation>
    </message>
    <message>
        <source> (on a pad)</source>
        <translation> (on a pad)</translation>
    </message>
    <message>
        <source>Copy the pad</source>
        <translation>Copy the pad</translation>
    </message>
    <message>
        <source>Paste onto the pad</source>
        <translation>Paste onto the pad</translation>
    </message>
    <message>
        <source>Menu key</source>
        <translation>Menu key</translation>
    </message>
    <message>
        <source>The context menu of a pad or a list entry</source>
        <translation>The context menu of a pad or a list entry</translation>
    </message>
    <message>
        <source>Enter (in the search field)</source>
        <translation>Enter (in the search field)</translation>
    </message>
    <message>
        <source>Find the next match</source>
        <translation>Find the next match</translation>
    </message>
    <message>
        <source>Keypad 7 8 9 / 4 5 6 / 1 2 3 (play mode)</source>
        <translation>Keypad 7 8 9 / 4 5 6 / 1 2 3 (play mode)</translation>
    </message>
    <message>
        <source>Play PAD1-9</source>
        <translation>Play PAD1-9</translation>
    </message>
    <message>
        <source>Q W E R (play mode)</source>
        <translation>Q W E R (play mode)</translation>
    </message>
    <message>
        <source>Play EXT TRIG1-4</source>
        <translation>Play EXT TRIG1-4</translation>
    </message>
    <message>
        <source>Z X (play mode)</source>
        <translation>Z X (play mode)</translation>
    </message>
    <message>
        <source>Play FOOT SW1-2</source>
        <translation>Play FOOT SW1-2</translation>
    </message>
    <message>
        <source>Import preset kits</source>
        <translation>Import preset kits</translation>
    </message>
    <message>
        <source>Import takes the preset kits of the data file</source>
        <translation>Import takes the preset kits of the data file</translation>
    </message>
    <message>
        <source>Import user kits</source>
        <translation>Import user kits</translation>
    </message>
    <message>
        <source>Import takes the user kits of the data file</source>
        <translation>Import takes the user kits of the data file</translation>
    </message>
    <message>
        <source>Import data file</source>
        <translation>Import data file</translation>
    </message>
    <message>
        <source>Imports the kits and library entries of a .prcd data file</source>
        <translation>Imports the kits and library entries of a .prcd data file</translation>
    </message>
    <message>
        <source>Kit list</source>
        <translation>Kit list</translation>
    </message>
    <message>
        <source>The preset and user kits; the selected kit is shown on the pads</source>
        <translation>The preset and user kits; the selected kit is shown on the pads</translation>
    </message>
    <message>
        <source>New kit</source>
        <translation>New kit</translation>
    </message>
    <message>
        <source>Adds a user kit</source>
        <translation>Adds a user kit</translation>
    </message>
    <message>
        <source>Delete kit</source>
        <translation>Delete kit</translation>
    </message>
    <message>
        <source>Deletes the selected user kit</source>
        <translation>Deletes the selected user kit</translation>
    </message>
    <message>
        <source>Move kit up</source>
        <translation>Move kit up</translation>
    </message>
    <message>
        <source>Moves the selected user kit up the list</source>
        <translation>Moves the selected user kit up the list</translation>
    </message>
    <message>
        <source>Move kit down</source>
        <translation>Move kit down</translation>
    </message>
    <message>
        <source>Moves the selected user kit down the list</source>
        <translation>Moves the selected user kit down the list</translation>
    </message>
    <message>
        <source>Clear all pads</source>
        <translation>Clear all pads</translation>
    </message>
    <message>
        <source>Clears every pad of the kit on the board</source>
        <translation>Clears every pad of the kit on the board</translation>
    </message>
    <message>
        <source>Takes back the last edit (Ctrl+Z)</source>
        <translation>Takes back the last edit (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Makes the last undone edit again (Ctrl+Shift+Z)</source>
        <translation>Makes the last undone edit again (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Export data file</source>
        <translation>Export data file</translation>
    </message>
    <message>
        <source>Generates the data file for the instrument</source>
        <translation>Generates the data file for the instrument</translation>
    </message>
    <message>
        <source>Search the library</source>
        <translation>Search the library</translation>
    </message>
    <message>
        <source>Type a name and press Enter to find it in the library</source>
        <translation>Type a name and press Enter to find it in the library</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>Goes to the previous entry that matches the search</source>
        <translation>Goes to the previous entry that matches the search</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Goes to the next entry that matches the search</source>
        <translation>Goes to the next entry that matches the search</translation>
    </message>
    <message>
        <source>Show sounds</source>
        <translation>Show sounds</translation>
    </message>
    <message>
        <source>Shows the sound library, and the sounds on the pads</source>
        <translation>Shows the sound library, and the sounds on the pads</translation>
    </message>
    <message>
        <source>Show MIDI songs</source>
        <translation>Show MIDI songs</translation>
    </message>
    <message>
        <source>Shows the MIDI library, and the songs on the pads</source>
        <translation>Shows the MIDI library, and the songs on the pads</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>The sound library or the MIDI library, as chosen above</source>
        <translation>The sound library or the MIDI library, as chosen above</translation>
    </message>
    <message>
        <source>New sound group</source>
        <translation>New sound group</translation>
    </message>
    <message>
        <source>Adds a group to the sound library</source>
        <translation>Adds a group to the sound library</translation>
    </message>
    <message>
        <source>Add sound files</source>
        <translation>Add sound files</translation>
    </message>
    <message>
        <source>Adds sound files or the sounds of a data file to the library</source>
        <translation>Adds sound files or the sounds of a data file to the library</translation>
    </message>
    <message>
        <source>Delete sounds</source>
        <translation>Delete sounds</translation>
    </message>
    <message>
        <source>Deletes the selected sounds or groups from the library</source>
        <translation>Deletes the selected sounds or groups from the library</translation>
    </message>
    <message>
        <source>Sound library</source>
        <translation>Sound library</translation>
    </message>
    <message>
        <source>Sound groups and their sounds; drag a sound onto a pad, or copy it and paste it on a pad</source>
        <translation>Sound groups and their sounds; drag a sound onto a pad, or copy it and paste it on a pad</translation>
    </message>
    <message>
        <source>New MIDI group</source>
        <translation>New MIDI group</translation>
    </message>
    <message>
        <source>Adds a group to the MIDI library</source>
        <translation>Adds a group to the MIDI library</translation>
    </message>
    <message>
        <source>Add MIDI files</source>
        <translation>Add MIDI files</translation>
    </message>
    <message>
        <source>Adds MIDI files or the songs of a data file to the library</source>
        <translation>Adds MIDI files or the songs of a data file to the library</translation>
    </message>
    <message>
        <source>Delete songs</source>
        <translation>Delete songs</translation>
    </message>
    <message>
        <source>Deletes the selected songs or groups from the library</source>
        <translation>Deletes the selected songs or groups from the library</translation>
    </message>
    <message>
        <source>MIDI library</source>
        <translation>MIDI library</translation>
    </message>
    <message>
        <source>MIDI groups and their songs; drag a song onto a pad</source>
        <translation>MIDI groups and their songs; drag a song onto a pad</translation>
    </message>
    <message>
        <source>Plays or pauses the selected sound or song</source>
        <translation>Plays or pauses the selected sound or song</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>Stops the preview</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Playing position</translation>
    </message>
    <message>
        <source>Where the preview is in the sound or song</source>
        <translation>Where the preview is in the sound or song</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Time played</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Choose MIDI files to add to the library</source>
        <translation>Choose MIDI files to add to the library</translation>
    </message>
    <message>
        <source>Choose audio files to add to the library</source>
        <translation>Choose audio files to add to the library</translation>
    </message>
    <message>
        <source>Cannot convert %1: %2</source>
        <translation>Cannot convert %1: %2</translation>
    </message>
    <message>
        <source>not an audio file</source>
        <translation>not an audio file</translation>
    </message>
    <message>
        <source>the file holds no sound</source>
        <translation>the file holds no sound</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>the file is damaged or cut short</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>the file is gone</translation>
    </message>
    <message>
        <source>the converter stopped unexpectedly</source>
        <translation>the converter stopped unexpectedly</translation>
    </message>
    <message>
        <source>the converter is missing</source>
        <translation>the converter is missing</translation>
    </message>
    <message>
        <source>the converter cannot read it</source>
        <translation>the converter cannot read it</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Song &quot;%1&quot; of group &quot;%2&quot;: %3</source>
        <translation>Song &quot;%1&quot; of group &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Sound &quot;%1&quot; of group &quot;%2&quot;: %3</source>
        <translation>Sound &quot;%1&quot; of group &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Enter (in the kit list)</source>
        <translation>Enter (in the kit list)</translation>
    </message>
    <message>
        <source>Show the kit on the pads</source>
        <translation>Show the kit on the pads</translation>
    </message>
    <message>
        <source>1 2 3 4 or [ ] (on the waveform)</source>
        <translation>1 2 3 4 or [ ] (on the waveform)</translation>
    </message>
    <message>
        <source>Choose the trim start, fade in, fade out or trim end</source>
        <translation>Choose the trim start, fade in, fade out or trim end</translation>
    </message>
    <message>
        <source>Left, Right (on the waveform)</source>
        <translation>Left, Right (on the waveform)</translation>
    </message>
    <message>
        <source>Move the marker by 1 ms, with Shift by 50 ms</source>
        <translation>Move the marker by 1 ms, with Shift by 50 ms</translation>
    </message>
    <message>
        <source>Home, End (on the waveform)</source>
        <translation>Home, End (on the waveform)</translation>
    </message>
    <message>
        <source>Move the marker as far as it goes</source>
        <translation>Move the marker as far as it goes</translation>
    </message>
    <message>
        <source>Keys: 1 to 4 choose a marker, the arrow keys move it, Shift with an arrow further.</source>
        <translation>Keys: 1 to 4 choose a marker, the arrow keys move it, Shift with an arrow further.</translation>
    </message>
    <message>
        <source>Trim start %1 s</source>
        <translation>Trim start %1 s</translation>
    </message>
    <message>
        <source>Trim end %1 s</source>
        <translation>Trim end %1 s</translation>
    </message>
    <message>
        <source>Fade in %1 ms</source>
        <translation>Fade in %1 ms</translation>
    </message>
    <message>
        <source>Fade out %1 ms</source>
        <translation>Fade out %1 ms</translation>
    </message>
    <message>
        <source>Sound waveform</source>
        <translation>Sound waveform</translation>
    </message>
    <message>
        <source>Keys 1 to 4 choose the trim start, fade in, fade out or trim end; the arrow keys move it by 1 ms, with Shift by 50 ms; Home and End take it as far as it goes.</source>
        <translation>Keys 1 to 4 choose the trim start, fade in, fade out or trim end; the arrow keys move it by 1 ms, with Shift by 50 ms; Home and End take it as far as it goes.</translation>
    </message>
</context>
<context>
    <name>MidiInputDialog</name>
    <message>
        <source>MIDI input</source>
        <translation>MIDI input</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Learn</translation>
    </message>
    <message>
        <source>Hit the controller&apos;s pad that is to play the chosen pad</source>
        <translation>Hit the controller&apos;s pad that is to play the chosen pad</translation>
    </message>
    <message>
        <source>Reset to General MIDI</source>
        <translation>Reset to General MIDI</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Pad:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Note %1 now plays %2.</source>
        <translation>Note %1 now plays %2.</translation>
    </message>
    <message>
        <source>There is no MIDI input to open.</source>
        <translation>There is no MIDI input to open.</translation>
    </message>
    <message>
        <source>Learning...</source>
        <translation>Learning...</translation>
    </message>
    <message>
        <source>Hit the controller&apos;s pad for %1.</source>
        <translation>Hit the controller&apos;s pad for %1.</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Open: %1</translation>
    </message>
    <message>
        <source>No MIDI input found: plug in the controller and press Refresh.</source>
        <translation>No MIDI input found: plug in the controller and press Refresh.</translation>
    </message>
    <message>
        <source>No MIDI input open.</source>
        <translation>No MIDI input open.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>MissingFilesDialog</name>
    <message>
        <source>Find missing files</source>
        <translation>Find missing files</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Missing file</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>Search a folder…</source>
        <translation>Search a folder…</translation>
    </message>
    <message>
        <source>Cancel search</source>
        <translation>Cancel search</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>Relink</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>%1 (same content)</source>
        <translation>%1 (same content)</translation>
    </message>
    <message>
        <source>%1 (same name)</source>
        <translation>%1 (same name)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>No file is missing.</source>
        <translation>No file is missing.</translation>
    </message>
    <message>
        <source>Missing files: %1. Choose a folder to search for them.</source>
        <translation>Missing files: %1. Choose a folder to search for them.</translation>
    </message>
    <message>
        <source>Folder to search</source>
        <translation>Folder to search</translation>
    </message>
    <message>
        <source>Searching %1…</source>
        <translation>Searching %1…</translation>
    </message>
    <message>
        <source>The search was cancelled.</source>
        <translation>The search was cancelled.</translation>
    </message>
    <message>
        <source>%1 of %2 missing files found among %3 files. Check them, then press Relink.</source>
        <translation>%1 of %2 missing files found among %3 files. Check them, then press Relink.</translation>
    </message>
    <message>
        <source>Relink missing files</source>
        <translation>Relink missing files</translation>
    </message>
    <message>
        <source>References relinked: %1.</source>
        <translation>References relinked: %1.</translation>
    </message>
</context>
<context>
    <name>NormaliseDialog</name>
    <message>
        <source>Normalise</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>Bring these sounds to one level:</source>
        <translation>Bring these sounds to one level:</translation>
    </message>
    <message>
        <source>The selected sounds (%1)</source>
        <translation>The selected sounds (%1)</translation>
    </message>
    <message>
        <source>Every sound of the kit on the board</source>
        <translation>Every sound of the kit on the board</translation>
    </message>
    <message>
        <source>Every sound of the kit &quot;%1&quot;</source>
        <translation>Every sound of the kit &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Every sound of every kit</source>
        <translation>Every sound of every kit</translation>
    </message>
    <message>
        <source>Peak (dBFS)</source>
        <translation>Peak (dBFS)</translation>
    </message>
    <message>
        <source>Loudness (LUFS)</source>
        <translation>Loudness (LUFS)</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Normalise to</source>
        <translation>Normalise to</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
</context>
<context>
    <name>PadBoard</name>
    <message>
        <source>Pads show: sounds</source>
        <translation>Pads show: sounds</translation>
    </message>
    <message>
        <source>Pads show: MIDI songs</source>
        <translation>Pads show: MIDI songs</translation>
    </message>
    <message>
        <source>Sound A: %1</source>
        <translation>Sound A: %1</translation>
    </message>
    <message>
        <source>Sound B: %1</source>
        <translation>Sound B: %1</translation>
    </message>
    <message>
        <source>Song: %1</source>
        <translation>Song: %1</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Clear sound A</source>
        <translation>Clear sound A</translation>
    </message>
    <message>
        <source>Clear sound B</source>
        <translation>Clear sound B</translation>
    </message>
    <message>
        <source>Clear song</source>
        <translation>Clear song</translation>
    </message>
    <message>
        <source>Clear pad</source>
        <translation>Clear pad</translation>
    </message>
    <message>
        <source>Clear page</source>
        <translation>Clear page</translation>
    </message>
    <message>
        <source>Paste pad</source>
        <translation>Paste pad</translation>
    </message>
    <message>
        <source>External inputs and foot switches take sounds only: there is no sound to paste.</source>
        <translation>External inputs and foot switches take sounds only: there is no sound to paste.</translation>
    </message>
    <message>
        <source>The song was left out: external inputs and foot switches take sounds only.</source>
        <translation>The song was left out: external inputs and foot switches take sounds only.</translation>
    </message>
    <message>
        <source>Copy pad</source>
        <translation>Copy pad</translation>
    </message>
    <message>
        <source>Move pad</source>
        <translation>Move pad</translation>
    </message>
    <message>
        <source>External inputs and foot switches take sounds only: a song cannot go there.</source>
        <translation>External inputs and foot switches take sounds only: a song cannot go there.</translation>
    </message>
    <message>
        <source>The song stays on its pad: external inputs and foot switches take sounds only.</source>
        <translation>The song stays on its pad: external inputs and foot switches take sounds only.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>This pad has no sound to play.</source>
        <translation>This pad has no sound to play.</translation>
    </message>
    <message>
        <source>Play sound A</source>
        <translation>Play sound A</translation>
    </message>
    <message>
        <source>Play sound B</source>
        <translation>Play sound B</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>Neither sounds nor songs, not added: %1</source>
        <translation>Neither sounds nor songs, not added: %1</translation>
    </message>
    <message>
        <source>A song goes on pads 1 to 9 only: external inputs and foot switches play sounds.</source>
        <translation>A song goes on pads 1 to 9 only: external inputs and foot switches play sounds.</translation>
    </message>
    <message>
        <source>Edit sound…</source>
        <translation>Edit sound…</translation>
    </message>
    <message>
        <source>Space or Enter plays the pad, the arrow keys go to the next pad, Delete clears it, the menu key opens its menu</source>
        <translation>Space or Enter plays the pad, the arrow keys go to the next pad, Delete clears it, the menu key opens its menu</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: empty</translation>
    </message>
    <message>
        <source>%1: no song</source>
        <translation>%1: no song</translation>
    </message>
    <message>
        <source>%1: song %2</source>
        <translation>%1: song %2</translation>
    </message>
    <message>
        <source>%1: sound A %2, sound B %3</source>
        <translation>%1: sound A %2, sound B %3</translation>
    </message>
    <message>
        <source>%1: no sound</source>
        <translation>%1: no sound</translation>
    </message>
    <message>
        <source>%1: sound %2</source>
        <translation>%1: sound %2</translation>
    </message>
</context>
<context>
    <name>PlayMode</name>
    <message>
        <source>Play mode</source>
        <translation>Play mode</translation>
    </message>
    <message>
        <source>Play the pads from the keyboard, the mouse and a MIDI controller (Ctrl+P)</source>
        <translation>Play the pads from the keyboard, the mouse and a MIDI controller (Ctrl+P)</translation>
    </message>
    <message>
        <source>MIDI...</source>
        <translation>MIDI...</translation>
    </message>
    <message>
        <source>MIDI input: the controller&apos;s port and which note plays which pad</source>
        <translation>MIDI input: the controller&apos;s port and which note plays which pad</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Play preset sound is not supported!</source>
        <translation>Play preset sound is not supported!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Play error!</source>
        <translation>Play error!</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SetTransfer</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export set</source>
        <translation>Export set</translation>
    </message>
    <message>
        <source>Padsmith sets (*%1)</source>
        <translation>Padsmith sets (*%1)</translation>
    </message>
    <message>
        <source>Exporting the set…</source>
        <translation>Exporting the set…</translation>
    </message>
    <message>
        <source>Set exported to %1 with its %2 sound, song and data files.</source>
        <translation>Set exported to %1 with its %2 sound, song and data files.</translation>
    </message>
    <message>
        <source>Import set</source>
        <translation>Import set</translation>
    </message>
    <message>
        <source>Folder for the set&apos;s samples</source>
        <translation>Folder for the set&apos;s samples</translation>
    </message>
    <message>
        <source>Checking the set…</source>
        <translation>Checking the set…</translation>
    </message>
    <message>
        <source>Failed to create temporary directory!</source>
        <translation>Failed to create temporary directory!</translation>
    </message>
    <message>
        <source>Unpacking the set&apos;s samples…</source>
        <translation>Unpacking the set&apos;s samples…</translation>
    </message>
    <message>
        <source>The set was imported: kits added: %1; its samples are in %2.</source>
        <translation>The set was imported: kits added: %1; its samples are in %2.</translation>
    </message>
    <message>
        <source>Kits renamed because their names were taken: %1</source>
        <translation>Kits renamed because their names were taken: %1</translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>Sound editor</source>
        <translation>Sound editor</translation>
    </message>
    <message>
        <source>Normalise…</source>
        <translation>Normalise…</translation>
    </message>
    <message>
        <source>Trim silence</source>
        <translation>Trim silence</translation>
    </message>
    <message>
        <source>Trims the silence before and after each selected sound</source>
        <translation>Trims the silence before and after each selected sound</translation>
    </message>
    <message>
        <source>No sound of the library to normalise.</source>
        <translation>No sound of the library to normalise.</translation>
    </message>
    <message>
        <source>Normalise sounds</source>
        <translation>Normalise sounds</translation>
    </message>
    <message>
        <source>Normalised %1 sounds.</source>
        <translation>Normalised %1 sounds.</translation>
    </message>
    <message>
        <source>Select sounds in the library first.</source>
        <translation>Select sounds in the library first.</translation>
    </message>
    <message>
        <source>Without the conversion cache the sounds cannot be measured.</source>
        <translation>Without the conversion cache the sounds cannot be measured.</translation>
    </message>
    <message>
        <source>%1 sounds are converted first; choose &quot;Trim silence&quot; again when they are ready.</source>
        <translation>%1 sounds are converted first; choose &quot;Trim silence&quot; again when they are ready.</translation>
    </message>
    <message>
        <source>Trimmed the silence of %1 sounds.</source>
        <translation>Trimmed the silence of %1 sounds.</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Each row: the keys, then what they do</source>
        <translation>Each row: the keys, then what they do</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Next control, previous control</source>
        <translation>Next control, previous control</translation>
    </message>
    <message>
        <source>Arrow keys (on a pad)</source>
        <translation>Arrow keys (on a pad)</translation>
    </message>
    <message>
        <source>Go to the pad beside</source>
        <translation>Go to the pad beside</translation>
    </message>
    <message>
        <source>Space or Enter (on a pad)</source>
        <translation>Space or Enter (on a pad)</translation>
    </message>
    <message>
        <source>Play the pad&apos;s sound</source>
        <translation>Play the pad&apos;s sound</translation>
    </message>
    <message>
        <source>Delete (on a pad)</source>
        <translation>Delete (on a pad)</translation>
    </message>
    <message>
        <source>Clear the pad&apos;s sounds or song</source>
        <translation>Clear the pad&apos;s sounds or song</translation>
    </message>
    <message>
        <source> (on a pad)</source>
        <translation> (on a pad)</translation>
    </message>
    <message>
        <source>Copy the pad</source>
        <translation>Copy the pad</translation>
    </message>
    <message>
        <source>Paste onto the pad</source>
        <translation>Paste onto the pad</translation>
    </message>
    <message>
        <source>Menu key</source>
        <translation>Menu key</translation>
    </message>
    <message>
        <source>The context menu of a pad or a list entry</source>
        <translation>The context menu of a pad or a list entry</translation>
    </message>
    <message>
        <source>Enter (in the search field)</source>
        <translation>Enter (in the search field)</translation>
    </message>
    <message>
        <source>Find the next match</source>
        <translation>Find the next match</translation>
    </message>
    <message>
        <source>Keypad 7 8 9 / 4 5 6 / 1 2 3 (play mode)</source>
        <translation>Keypad 7 8 9 / 4 5 6 / 1 2 3 (play mode)</translation>
    </message>
    <message>
        <source>Play PAD1-9</source>
        <translation>Play PAD1-9</translation>
    </message>
    <message>
        <source>Q W E R (play mode)</source>
        <translation>Q W E R (play mode)</translation>
    </message>
    <message>
        <source>Play EXT TRIG1-4</source>
        <translation>Play EXT TRIG1-4</translation>
    </message>
    <message>
        <source>Z X (play mode)</source>
        <translation>Z X (play mode)</translation>
    </message>
    <message>
        <source>Play FOOT SW1-2</source>
        <translation>Play FOOT SW1-2</translation>
    </message>
    <message>
        <source>Enter (in the kit list)</source>
        <translation>Enter (in the kit list)</translation>
    </message>
    <message>
        <source>Show the kit on the pads</source>
        <translation>Show the kit on the pads</translation>
    </message>
    <message>
        <source>1 2 3 4 or [ ] (on the waveform)</source>
        <translation>1 2 3 4 or [ ] (on the waveform)</translation>
    </message>
    <message>
        <source>Choose the trim start, fade in, fade out or trim end</source>
        <translation>Choose the trim start, fade in, fade out or trim end</translation>
    </message>
    <message>
        <source>Left, Right (on the waveform)</source>
        <translation>Left, Right (on the waveform)</translation>
    </message>
    <message>
        <source>Move the marker by 1 ms, with Shift by 50 ms</source>
        <translation>Move the marker by 1 ms, with Shift by 50 ms</translation>
    </message>
    <message>
        <source>Home, End (on the waveform)</source>
        <translation>Home, End (on the waveform)</translation>
    </message>
    <message>
        <source>Move the marker as far as it goes</source>
        <translation>Move the marker as far as it goes</translation>
    </message>
</context>
<context>
    <name>SoundEditorPanel</name>
    <message>
        <source>Trim or fade sound</source>
        <translation>Trim or fade sound</translation>
    </message>
    <message>
        <source>Change gain</source>
        <translation>Change gain</translation>
    </message>
    <message>
        <source>Choose channel</source>
        <translation>Choose channel</translation>
    </message>
    <message>
        <source>Normalise sound</source>
        <translation>Normalise sound</translation>
    </message>
    <message>
        <source>Drag the yellow markers to trim the sound, the orange handles to fade it in and out.</source>
        <translation>Drag the yellow markers to trim the sound, the orange handles to fade it in and out.</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>How a stereo sound becomes mono</source>
        <translation>How a stereo sound becomes mono</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Peak (dBFS)</source>
        <translation>Peak (dBFS)</translation>
    </message>
    <message>
        <source>Loudness (LUFS)</source>
        <translation>Loudness (LUFS)</translation>
    </message>
    <message>
        <source>The peak (dBFS) or loudness (LUFS) the sound is brought to</source>
        <translation>The peak (dBFS) or loudness (LUFS) the sound is brought to</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Normalise</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Plays the sound trimmed, faded and levelled as it will be written</source>
        <translation>Plays the sound trimmed, faded and levelled as it will be written</translation>
    </message>
    <message>
        <source>Trim silence</source>
        <translation>Trim silence</translation>
    </message>
    <message>
        <source>Trims the silence before and after the sound, keeping 5 ms before the hit</source>
        <translation>Trims the silence before and after the sound, keeping 5 ms before the hit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Takes the sound as it is: no trim, fades, gain or normalising</source>
        <translation>Takes the sound as it is: no trim, fades, gain or normalising</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source>What is quieter than this counts as silence</source>
        <translation>What is quieter than this counts as silence</translation>
    </message>
    <message>
        <source>under</source>
        <translation>under</translation>
    </message>
    <message>
        <source>Sound editor</source>
        <translation>Sound editor</translation>
    </message>
    <message>
        <source>Choose a sound in the library to see and shape it.</source>
        <translation>Choose a sound in the library to see and shape it.</translation>
    </message>
    <message>
        <source>Built-in sounds and sounds of a data file are used as they are.</source>
        <translation>Built-in sounds and sounds of a data file are used as they are.</translation>
    </message>
    <message>
        <source>Without the conversion cache the waveform cannot be shown.</source>
        <translation>Without the conversion cache the waveform cannot be shown.</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>Converting…</translation>
    </message>
    <message>
        <source>The converted sound could not be read from the conversion cache.</source>
        <translation>The converted sound could not be read from the conversion cache.</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Start %1 s, end %2 s of %3 s, fade in %4 ms, fade out %5 ms</source>
        <translation>Start %1 s, end %2 s of %3 s, fade in %4 ms, fade out %5 ms</translation>
    </message>
    <message>
        <source>Peak: measuring…</source>
        <translation>Peak: measuring…</translation>
    </message>
    <message>
        <source>Loudness: measuring…</source>
        <translation>Loudness: measuring…</translation>
    </message>
    <message>
        <source>Peak: not measured</source>
        <translation>Peak: not measured</translation>
    </message>
    <message>
        <source>Loudness: not measured</source>
        <translation>Loudness: not measured</translation>
    </message>
    <message>
        <source>Peak: silence</source>
        <translation>Peak: silence</translation>
    </message>
    <message>
        <source>Peak %1 dBFS, clips</source>
        <translation>Peak %1 dBFS, clips</translation>
    </message>
    <message>
        <source>Peak %1 dBFS</source>
        <translation>Peak %1 dBFS</translation>
    </message>
    <message>
        <source>Loudness %1 LUFS</source>
        <translation>Loudness %1 LUFS</translation>
    </message>
    <message>
        <source>Loudness: silence</source>
        <translation>Loudness: silence</translation>
    </message>
    <message>
        <source>Only sounds of the library can be shaped: add this sound to the library first.</source>
        <translation>Only sounds of the library can be shaped: add this sound to the library first.</translation>
    </message>
    <message>
        <source>The sound is not converted yet.</source>
        <translation>The sound is not converted yet.</translation>
    </message>
    <message>
        <source>The sound is silent: nothing to trim.</source>
        <translation>The sound is silent: nothing to trim.</translation>
    </message>
    <message>
        <source>Reset sound</source>
        <translation>Reset sound</translation>
    </message>
    <message>
        <source>Play error!</source>
        <translation>Play error!</translation>
    </message>
    <message>
        <source>Keys: 1 to 4 choose a marker, the arrow keys move it, Shift with an arrow further.</source>
        <translation>Keys: 1 to 4 choose a marker, the arrow keys move it, Shift with an arrow further.</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nothing to redo</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Trim start %1 s</source>
        <translation>Trim start %1 s</translation>
    </message>
    <message>
        <source>Trim end %1 s</source>
        <translation>Trim end %1 s</translation>
    </message>
    <message>
        <source>Fade in %1 ms</source>
        <translation>Fade in %1 ms</translation>
    </message>
    <message>
        <source>Fade out %1 ms</source>
        <translation>Fade out %1 ms</translation>
    </message>
    <message>
        <source>Sound waveform</source>
        <translation>Sound waveform</translation>
    </message>
    <message>
        <source>Keys 1 to 4 choose the trim start, fade in, fade out or trim end; the arrow keys move it by 1 ms, with Shift by 50 ms; Home and End take it as far as it goes.</source>
        <translation>Keys 1 to 4 choose the trim start, fade in, fade out or trim end; the arrow keys move it by 1 ms, with Shift by 50 ms; Home and End take it as far as it goes.</translation>
    </message>
</context>
<context>
    <name>accessiblenames</name>
    <message>
        <source>Import preset kits</source>
        <translation>Import preset kits</translation>
    </message>
    <message>
        <source>Import takes the preset kits of the data file</source>
        <translation>Import takes the preset kits of the data file</translation>
    </message>
    <message>
        <source>Import user kits</source>
        <translation>Import user kits</translation>
    </message>
    <message>
        <source>Import takes the user kits of the data file</source>
        <translation>Import takes the user kits of the data file</translation>
    </message>
    <message>
        <source>Import data file</source>
        <translation>Import data file</translation>
    </message>
    <message>
        <source>Imports the kits and library entries of a .prcd data file</source>
        <translation>Imports the kits and library entries of a .prcd data file</translation>
    </message>
    <message>
        <source>Kit list</source>
        <translation>Kit list</translation>
    </message>
    <message>
        <source>The preset and user kits; the selected kit is shown on the pads</source>
        <translation>The preset and user kits; the selected kit is shown on the pads</translation>
    </message>
    <message>
        <source>New kit</source>
        <translation>New kit</translation>
    </message>
    <message>
        <source>Adds a user kit</source>
        <translation>Adds a user kit</translation>
    </message>
    <message>
        <source>Delete kit</source>
        <translation>Delete kit</translation>
    </message>
    <message>
        <source>Deletes the selected user kit</source>
        <translation>Deletes the selected user kit</translation>
    </message>
    <message>
        <source>Move kit up</source>
        <translation>Move kit up</translation>
    </message>
    <message>
        <source>Moves the selected user kit up the list</source>
        <translation>Moves the selected user kit up the list</translation>
    </message>
    <message>
        <source>Move kit down</source>
        <translation>Move kit down</translation>
    </message>
    <message>
        <source>Moves the selected user kit down the list</source>
        <translation>Moves the selected user kit down the list</translation>
    </message>
    <message>
        <source>Clear all pads</source>
        <translation>Clear all pads</translation>
    </message>
    <message>
        <source>Clears every pad of the kit on the board</source>
        <translation>Clears every pad of the kit on the board</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Takes back the last edit (Ctrl+Z)</source>
        <translation>Takes back the last edit (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Makes the last undone edit again (Ctrl+Shift+Z)</source>
        <translation>Makes the last undone edit again (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Export data file</source>
        <translation>Export data file</translation>
    </message>
    <message>
        <source>Generates the data file for the instrument</source>
        <translation>Generates the data file for the instrument</translation>
    </message>
    <message>
        <source>Search the library</source>
        <translation>Search the library</translation>
    </message>
    <message>
        <source>Type a name and press Enter to find it in the library</source>
        <translation>Type a name and press Enter to find it in the library</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>Goes to the previous entry that matches the search</source>
        <translation>Goes to the previous entry that matches the search</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Goes to the next entry that matches the search</source>
        <translation>Goes to the next entry that matches the search</translation>
    </message>
    <message>
        <source>Show sounds</source>
        <translation>Show sounds</translation>
    </message>
    <message>
        <source>Shows the sound library, and the sounds on the pads</source>
        <translation>Shows the sound library, and the sounds on the pads</translation>
    </message>
    <message>
        <source>Show MIDI songs</source>
        <translation>Show MIDI songs</translation>
    </message>
    <message>
        <source>Shows the MIDI library, and the songs on the pads</source>
        <translation>Shows the MIDI library, and the songs on the pads</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>The sound library or the MIDI library, as chosen above</source>
        <translation>The sound library or the MIDI library, as chosen above</translation>
    </message>
    <message>
        <source>New sound group</source>
        <translation>New sound group</translation>
    </message>
    <message>
        <source>Adds a group to the sound library</source>
        <translation>Adds a group to the sound library</translation>
    </message>
    <message>
        <source>Add sound files</source>
        <translation>Add sound files</translation>
    </message>
    <message>
        <source>Adds sound files or the sounds of a data file to the library</source>
        <translation>Adds sound files or the sounds of a data file to the library</translation>
    </message>
    <message>
        <source>Delete sounds</source>
        <translation>Delete sounds</translation>
    </message>
    <message>
        <source>Deletes the selected sounds or groups from the library</source>
        <translation>Deletes the selected sounds or groups from the library</translation>
    </message>
    <message>
        <source>Sound library</source>
        <translation>Sound library</translation>
    </message>
    <message>
        <source>Sound groups and their sounds; drag a sound onto a pad, or copy it and paste it on a pad</source>
        <translation>Sound groups and their sounds; drag a sound onto a pad, or copy it and paste it on a pad</translation>
    </message>
    <message>
        <source>New MIDI group</source>
        <translation>New MIDI group</translation>
    </message>
    <message>
        <source>Adds a group to the MIDI library</source>
        <translation>Adds a group to the MIDI library</translation>
    </message>
    <message>
        <source>Add MIDI files</source>
        <translation>Add MIDI files</translation>
    </message>
    <message>
        <source>Adds MIDI files or the songs of a data file to the library</source>
        <translation>Adds MIDI files or the songs of a data file to the library</translation>
    </message>
    <message>
        <source>Delete songs</source>
        <translation>Delete songs</translation>
    </message>
    <message>
        <source>Deletes the selected songs or groups from the library</source>
        <translation>Deletes the selected songs or groups from the library</translation>
    </message>
    <message>
        <source>MIDI library</source>
        <translation>MIDI library</translation>
    </message>
    <message>
        <source>MIDI groups and their songs; drag a song onto a pad</source>
        <translation>MIDI groups and their songs; drag a song onto a pad</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Plays or pauses the selected sound or song</source>
        <translation>Plays or pauses the selected sound or song</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>Stops the preview</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>Playing position</translation>
    </message>
    <message>
        <source>Where the preview is in the sound or song</source>
        <translation>Where the preview is in the sound or song</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Time played</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
</context>
<context>
    <name>librarygroup</name>
    <message>
        <source>Preset Sound</source>
        <translation>Preset Sound</translation>
    </message>
    <message>
        <source>User Sound</source>
        <translation>User Sound</translation>
    </message>
    <message>
        <source>Preset MIDI</source>
        <translation>Preset MIDI</translation>
    </message>
    <message>
        <source>User MIDI</source>
        <translation>User MIDI</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Dropped</translation>
    </message>
</context>
<context>
    <name>setcheck</name>
    <message>
        <source>The name &quot;%1&quot; has characters the data file cannot hold; it is written as &quot;%2&quot;.</source>
        <translation>The name &quot;%1&quot; has characters the data file cannot hold; it is written as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Kit &quot;%1&quot;</source>
        <translation>Kit &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Kit &quot;%1&quot; %2</source>
        <translation>Kit &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>%1 sounds: a data file holds at most %2.</source>
        <translation>%1 sounds: a data file holds at most %2.</translation>
    </message>
    <message>
        <source>%1 songs: a data file holds at most %2.</source>
        <translation>%1 songs: a data file holds at most %2.</translation>
    </message>
    <message>
        <source>%1 kits: a data file holds at most %2.</source>
        <translation>%1 kits: a data file holds at most %2.</translation>
    </message>
    <message>
        <source>%1 user kits: at most %2 are allowed with these preset kits.</source>
        <translation>%1 user kits: at most %2 are allowed with these preset kits.</translation>
    </message>
    <message>
        <source>The data file of the preset kits is gone: %1</source>
        <translation>The data file of the preset kits is gone: %1</translation>
    </message>
    <message>
        <source>The data file is gone: %1</source>
        <translation>The data file is gone: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Song &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</source>
        <translation>Song &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</translation>
    </message>
    <message>
        <source>Sound &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</source>
        <translation>Sound &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 once converted; a sound may have at most 32 MiB.</source>
        <translation>&quot;%1&quot; is %2 once converted; a sound may have at most 32 MiB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is about %2 once converted; a sound may have at most 32 MiB.</source>
        <translation>&quot;%1&quot; is about %2 once converted; a sound may have at most 32 MiB.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is used for two different sounds.</source>
        <translation>The name &quot;%1&quot; is used for two different sounds.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Song &quot;%1&quot; of group &quot;%2&quot;: %3</source>
        <translation>Song &quot;%1&quot; of group &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Sound &quot;%1&quot; of group &quot;%2&quot;: %3</source>
        <translation>Sound &quot;%1&quot; of group &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>windowtext</name>
    <message>
        <source>%1 could not be read, and it could not be renamed either. It is left as it is, and Padsmith will not write to it until the next start.</source>
        <translation>%1 could not be read, and it could not be renamed either. It is left as it is, and Padsmith will not write to it until the next start.</translation>
    </message>
    <message>
        <source>%1 could not be read. It has been kept unchanged as %2, and Padsmith starts without its content.</source>
        <translation>%1 could not be read. It has been kept unchanged as %2, and Padsmith starts without its content.</translation>
    </message>
    <message>
        <source>User Kit</source>
        <translation>User Kit</translation>
    </message>
    <message>
        <source>Preset Kit</source>
        <translation>Preset Kit</translation>
    </message>
    <message>
        <source>Rename kit</source>
        <translation>Rename kit</translation>
    </message>
    <message>
        <source>Kit No.</source>
        <translation>Kit No.</translation>
    </message>
    <message>
        <source>Kit Name</source>
        <translation>Kit Name</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>the preset kits</source>
        <translation>the preset kits</translation>
    </message>
    <message>
        <source>The data file %1 could not be read again; its sounds and songs cannot be used until it is back.</source>
        <translation>The data file %1 could not be read again; its sounds and songs cannot be used until it is back.</translation>
    </message>
    <message>
        <source>The data file %1 could not be read again; its sounds and songs cannot be used until it is back. It is used by: %2.</source>
        <translation>The data file %1 could not be read again; its sounds and songs cannot be used until it is back. It is used by: %2.</translation>
    </message>
    <message>
        <source>The data file %1 has changed since it was loaded; its sounds and songs are read from it as it is now.</source>
        <translation>The data file %1 has changed since it was loaded; its sounds and songs are read from it as it is now.</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation>the file could not be replaced</translation>
    </message>
    <message>
        <source>Same sound as &quot;%1&quot;</source>
        <translation>Same sound as &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Missing some files for the program!</source>
        <translation>Missing some files for the program!</translation>
    </message>
    <message>
        <source>Clips after gain: the peak is %1 dBFS</source>
        <translation>Clips after gain: the peak is %1 dBFS</translation>
    </message>
    <message>
        <source>The sound setting %1 must lie between 0 and %2 ms; it is %3.</source>
        <translation>The sound setting %1 must lie between 0 and %2 ms; it is %3.</translation>
    </message>
    <message>
        <source>The end (%1 ms) is not after the start (%2 ms).</source>
        <translation>The end (%1 ms) is not after the start (%2 ms).</translation>
    </message>
    <message>
        <source>The start (%1 ms) is past the end of the sound (%2 ms).</source>
        <translation>The start (%1 ms) is past the end of the sound (%2 ms).</translation>
    </message>
    <message>
        <source>The gain (%1 dB) is beyond %2 dB either way.</source>
        <translation>The gain (%1 dB) is beyond %2 dB either way.</translation>
    </message>
    <message>
        <source>The normalising target (%1) must lie between %2 and 0.</source>
        <translation>The normalising target (%1) must lie between %2 and 0.</translation>
    </message>
    <message>
        <source>The sound setting %1 must be a whole number of milliseconds between 0 and %2.</source>
        <translation>The sound setting %1 must be a whole number of milliseconds between 0 and %2.</translation>
    </message>
    <message>
        <source>The sound setting gainDb must be a number.</source>
        <translation>The sound setting gainDb must be a number.</translation>
    </message>
    <message>
        <source>The sound setting channel must be &quot;mix&quot;, &quot;left&quot; or &quot;right&quot;.</source>
        <translation>The sound setting channel must be &quot;mix&quot;, &quot;left&quot; or &quot;right&quot;.</translation>
    </message>
    <message>
        <source>The sound setting normalize must be {&quot;peakDb&quot;: N} or {&quot;lufs&quot;: N}.</source>
        <translation>The sound setting normalize must be {&quot;peakDb&quot;: N} or {&quot;lufs&quot;: N}.</translation>
    </message>
    <message>
        <source>Unknown sound setting &quot;%1&quot;.</source>
        <translation>Unknown sound setting &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file cannot be converted.</source>
        <translation>The file cannot be converted.</translation>
    </message>
    <message>
        <source>Failed to create temporary directory!</source>
        <translation>Failed to create temporary directory!</translation>
    </message>
    <message>
        <source>Nothing is left of the sound after its trim.</source>
        <translation>Nothing is left of the sound after its trim.</translation>
    </message>
</context>
</TS>
