<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</context>
<context>
    <name>MyTreeView</name>
    <message>
        <source>add sound group</source>
        <translation>add sound group</translation>
    </message>
    <message>
        <source>delet sound group/sound</source>
        <translation>delet sound group/sound</translation>
    </message>
    <message>
        <source>export sound</source>
        <translation>export sound</translation>
    </message>
</context>
</TS>
