<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppMenu</name>
    <message>
        <source>Menu: recent files, shortcuts, help, about, quit</source>
        <translation>菜单：最近的文件、快捷键、帮助、关于、退出</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Recent data files, the data folder, keyboard shortcuts, help, about Padsmith and quit</source>
        <translation>最近的数据文件、数据文件夹、键盘快捷键、帮助、关于 Padsmith 和退出</translation>
    </message>
    <message>
        <source>Recent data files</source>
        <translation>最近的数据文件</translation>
    </message>
    <message>
        <source>Open data folder</source>
        <translation>打开数据文件夹</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About Padsmith</source>
        <translation>关于 Padsmith</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>No data file imported yet</source>
        <translation>尚未导入数据文件</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the list.</source>
        <translation>%1 已不存在，已从列表中移除。</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>没有程序能打开 %1。</translation>
    </message>
    <message>
        <source>The handbook is not installed.</source>
        <translation>手册未安装。</translation>
    </message>
    <message>
        <source>Padsmith %1

Prepares the kits, sounds and MIDI songs of an electronic percussion pad, and the data file that carries them to the instrument.

Copyright 2026 The Padsmith developers.
Padsmith is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with NO WARRANTY.

Credits: built with Qt; sounds are converted by FFmpeg; MIDI input through RtMidi; sets are packed with libzip.</source>
        <translation>Padsmith %1

为电子打击垫准备鼓组、音色和 MIDI 歌曲，并生成把它们带到乐器上的数据文件。

版权所有 2026 Padsmith 开发者。
Padsmith 是自由软件，以 GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later）发布，不提供任何担保。

致谢：基于 Qt 构建；音色由 FFmpeg 转换；MIDI 输入使用 RtMidi；套装由 libzip 打包。</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>关于 Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CapacityLine</name>
    <message>
        <source>Sounds %1 of %2</source>
        <translation>音色 %1 / %2</translation>
    </message>
    <message>
        <source>Generation will refuse: a data file holds at most %1 sounds.</source>
        <translation>生成时将被拒绝：一个数据文件最多容纳 %1 个音色。</translation>
    </message>
    <message>
        <source>Distinct sounds the kits use</source>
        <translation>鼓组使用的不同音色</translation>
    </message>
    <message>
        <source>Songs %1 of %2</source>
        <translation>歌曲 %1 / %2</translation>
    </message>
    <message>
        <source>Generation will refuse: at most %1 songs go into a data file.</source>
        <translation>生成时将被拒绝：一个数据文件最多容纳 %1 首歌曲。</translation>
    </message>
    <message>
        <source>Songs of the pads and of the MIDI library</source>
        <translation>打击垫和 MIDI 库中的歌曲</translation>
    </message>
    <message>
        <source>Kits %1 of %2</source>
        <translation>鼓组 %1 / %2</translation>
    </message>
    <message>
        <source>Generation will refuse: a data file holds at most %1 kits.</source>
        <translation>生成时将被拒绝：一个数据文件最多容纳 %1 个鼓组。</translation>
    </message>
    <message>
        <source>Generation will refuse: at most %1 user kits are allowed.</source>
        <translation>生成时将被拒绝：最多允许 %1 个用户鼓组。</translation>
    </message>
    <message>
        <source>Preset and user kits; at most %1 user kits</source>
        <translation>预置鼓组和用户鼓组；最多 %1 个用户鼓组</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>文件 %1</translation>
    </message>
    <message>
        <source>File about %1</source>
        <translation>文件约 %1</translation>
    </message>
    <message>
        <source>Generation will refuse: the data is larger than a data file can hold.</source>
        <translation>生成时将被拒绝：数据超出一个数据文件所能容纳的大小。</translation>
    </message>
    <message>
        <source>The size of the data file</source>
        <translation>数据文件的大小</translation>
    </message>
    <message>
        <source>Estimated from the sounds&apos; durations where they are not converted yet</source>
        <translation>尚未转换的音色按其时长估算</translation>
    </message>
    <message>
        <source>Largest sound -</source>
        <translation>最大音色 -</translation>
    </message>
    <message>
        <source>No sounds yet</source>
        <translation>还没有音色</translation>
    </message>
    <message>
        <source>Largest sound %1 of 32 MiB</source>
        <translation>最大音色 %1 / 32 MiB</translation>
    </message>
    <message>
        <source>Largest sound about %1 of 32 MiB</source>
        <translation>最大音色约 %1 / 32 MiB</translation>
    </message>
    <message>
        <source>Generation will refuse &quot;%1&quot;: a sound may have at most 32 MiB once converted.</source>
        <translation>生成时将拒绝“%1”：转换后的音色最大为 32 MiB。</translation>
    </message>
    <message>
        <source>Largest sound: %1</source>
        <translation>最大音色：%1</translation>
    </message>
</context>
<context>
    <name>CardDialog</name>
    <message>
        <source>Write to card</source>
        <translation>写入存储卡</translation>
    </message>
    <message>
        <source>Choose data file…</source>
        <translation>选择数据文件…</translation>
    </message>
    <message>
        <source>Cards and sticks:</source>
        <translation>存储卡和U盘：</translation>
    </message>
    <message>
        <source>Folder on the card…</source>
        <translation>卡上的文件夹…</translation>
    </message>
    <message>
        <source>Use a folder…</source>
        <translation>使用文件夹…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Backups of the cards&apos; previous files:</source>
        <translation>存储卡原有文件的备份：</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Restore previous card content</source>
        <translation>恢复存储卡之前的内容</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>弹出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No data file chosen.</source>
        <translation>未选择数据文件。</translation>
    </message>
    <message>
        <source>Data file: %1 (%2)</source>
        <translation>数据文件：%1（%2）</translation>
    </message>
    <message>
        <source>No card or stick is mounted. Insert one and press Refresh, or use a folder.</source>
        <translation>没有挂载的存储卡或U盘。请插入后点击“刷新”，或使用文件夹。</translation>
    </message>
    <message>
        <source>%1 from %2, %3</source>
        <translation>%1，来自 %2，%3</translation>
    </message>
    <message>
        <source>The file goes to %1</source>
        <translation>文件将写入 %1</translation>
    </message>
    <message>
        <source>%1: the file does not fit.</source>
        <translation>%1：空间不足，放不下该文件。</translation>
    </message>
    <message>
        <source>Data file to write</source>
        <translation>要写入的数据文件</translation>
    </message>
    <message>
        <source>Data files (*.prcd)</source>
        <translation>数据文件 (*.prcd)</translation>
    </message>
    <message>
        <source>Folder to write to</source>
        <translation>要写入的文件夹</translation>
    </message>
    <message>
        <source>Folder on the card</source>
        <translation>卡上的文件夹</translation>
    </message>
    <message>
        <source>%1 is not on the card %2.</source>
        <translation>%1 不在存储卡 %2 上。</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>正在写入…</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>没有问题</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 个问题</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 个警告</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 个问题</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>%1 problems, %2 warnings</source>
        <translation>%1 个问题，%2 个警告</translation>
    </message>
</context>
<context>
    <name>DeliveryMenu</name>
    <message>
        <source>Card</source>
        <translation>存储卡</translation>
    </message>
    <message>
        <source>Write to the card, move a set, find missing files</source>
        <translation>写入存储卡、迁移整套内容、查找丢失的文件</translation>
    </message>
    <message>
        <source>Write to card…</source>
        <translation>写入存储卡…</translation>
    </message>
    <message>
        <source>Export set…</source>
        <translation>导出整套…</translation>
    </message>
    <message>
        <source>Import set…</source>
        <translation>导入整套…</translation>
    </message>
    <message>
        <source>Find missing files…</source>
        <translation>查找丢失的文件…</translation>
    </message>
</context>
<context>
    <name>GenerationRunner</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>prcd files(*.prcd)</source>
        <translation>prcd文件(*.prcd)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The output file is not set.</source>
        <translation>未设置输出文件。</translation>
    </message>
    <message>
        <source>Generation cancelled.</source>
        <translation>已取消生成。</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>1 problem must be fixed before Export:</source>
        <translation>导出前必须修正 1 个问题：</translation>
    </message>
    <message>
        <source>%1 problems must be fixed before Export:</source>
        <translation>导出前必须修正 %1 个问题：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>1 warning:</source>
        <translation>1 个警告：</translation>
    </message>
    <message>
        <source>%1 warnings:</source>
        <translation>%1 个警告：</translation>
    </message>
    <message>
        <source>Export anyway?</source>
        <translation>仍要导出吗？</translation>
    </message>
</context>
<context>
    <name>KitListPanel</name>
    <message>
        <source>Add kit</source>
        <translation>添加鼓组</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The number of drum kits has reached its maximum. If you want to generate new drum kit, please delete some user drum kits!</source>
        <translation>鼓组数量已达到上限。如需新建鼓组，请删除一些用户鼓组！</translation>
    </message>
    <message>
        <source>Remove kit</source>
        <translation>删除鼓组</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure to Delete?</source>
        <translation type="vanished">确定要删除吗？</translation>
    </message>
    <message>
        <source>Only the user drum kit can be deleted!</source>
        <translation>只能删除用户鼓组！</translation>
    </message>
    <message>
        <source>Move kit</source>
        <translation>移动鼓组</translation>
    </message>
    <message>
        <source>Only the user drum kit can be moved!</source>
        <translation>只能移动用户鼓组！</translation>
    </message>
    <message>
        <source>Only the user drum kit can be moved, please select from the user drum kits!</source>
        <translation>只能移动用户鼓组，请从用户鼓组中选择！</translation>
    </message>
    <message>
        <source>Select file to import</source>
        <translation>选择要导入的文件</translation>
    </message>
    <message>
        <source>Percussion Pad Data Files(*.prcd)</source>
        <translation>打击垫数据文件(*.prcd)</translation>
    </message>
    <message>
        <source>Choose no file!</source>
        <translation>未选择文件！</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is wrong: it may be damaged. Import anyway?</source>
        <translation>文件的校验和有误：文件可能已损坏。仍要导入吗？</translation>
    </message>
    <message>
        <source>%1 is already loaded.
Yes: Replace its kits
No: Add again
Cancel: import nothing</source>
        <translation>%1 已经载入。
是：替换其鼓组
否：再次添加
取消：不导入</translation>
    </message>
    <message>
        <source>Delete every kit of &quot;%1&quot;?</source>
        <translation>删除“%1”中的所有鼓组？</translation>
    </message>
    <message>
        <source>Delete kit &quot;%1&quot;?</source>
        <translation>删除鼓组“%1”？</translation>
    </message>
</context>
<context>
    <name>LibraryEmptyHint</name>
    <message>
        <source>No songs yet. Add MIDI files, or drop them here.</source>
        <translation>还没有歌曲。请添加 MIDI 文件，或将文件拖放到这里。</translation>
    </message>
    <message>
        <source>No sounds yet. Add audio files, or drop them here.</source>
        <translation>还没有音色。请添加音频文件，或将文件拖放到这里。</translation>
    </message>
    <message>
        <source>Add songs...</source>
        <translation>添加歌曲...</translation>
    </message>
    <message>
        <source>Add sounds...</source>
        <translation>添加音色...</translation>
    </message>
    <message>
        <source>Choose MIDI files to add to the library</source>
        <translation>选择要添加到库中的 MIDI 文件</translation>
    </message>
    <message>
        <source>Choose audio files to add to the library</source>
        <translation>选择要添加到库中的音频文件</translation>
    </message>
</context>
<context>
    <name>LibraryPages</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>%1 midi not found.</source>
        <translation>未找到MIDI %1。</translation>
    </message>
    <message>
        <source>%1 sound not found.</source>
        <translation>未找到音色 %1。</translation>
    </message>
</context>
<context>
    <name>LibraryPanel</name>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Create new group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Please enter name for new group.</source>
        <translation>请输入新分组的名称。</translation>
    </message>
    <message>
        <source>Create a new group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Please enter name for the group</source>
        <translation>请输入分组名称</translation>
    </message>
    <message>
        <source>New group name can&apos;t be blank</source>
        <translation>新分组名称不能为空</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The group already exists,please recreate a new group.</source>
        <translation>该分组已存在，请重新创建分组。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Choose no file and the midi group will be deleted!</source>
        <translation>未选择文件，该MIDI分组将被删除！</translation>
    </message>
    <message>
        <source>Choose no file and the sound group will be delete!</source>
        <translation>未选择文件，该音色分组将被删除！</translation>
    </message>
    <message>
        <source>Choose no file!</source>
        <translation>未选择文件！</translation>
    </message>
    <message>
        <source>These files were not found and are not added:</source>
        <translation>以下文件不存在，未添加：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Some files already exist. Do you want to add duplicate files?</source>
        <translation>部分文件已存在，是否添加重复的文件？</translation>
    </message>
    <message>
        <source>Add songs</source>
        <translation>添加歌曲</translation>
    </message>
    <message>
        <source>Add sounds</source>
        <translation>添加音色</translation>
    </message>
    <message>
        <source>Choose no group</source>
        <translation>未选择分组</translation>
    </message>
    <message>
        <source>Choose a group to add midi</source>
        <translation>请选择要添加MIDI的分组</translation>
    </message>
    <message>
        <source>Choose a group to add sound</source>
        <translation>请选择要添加音色的分组</translation>
    </message>
    <message>
        <source>Select file to add</source>
        <translation>选择要添加的文件</translation>
    </message>
    <message>
        <source>Midi Files(*.mid);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</source>
        <translation>MIDI文件(*.mid);;打击垫数据文件(*.prcd);;其他文件(*.*)</translation>
    </message>
    <message>
        <source>Sound Files(*.wav *.ape *.flac);;Sound Files(*.mp3 *.wma *.aac *.aa3 *.ogg);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</source>
        <translation>音频文件(*.wav *.ape *.flac);;音频文件(*.mp3 *.wma *.aac *.aa3 *.ogg);;打击垫数据文件(*.prcd);;其他文件(*.*)</translation>
    </message>
    <message>
        <source>Remove songs</source>
        <translation>删除歌曲</translation>
    </message>
    <message>
        <source>Remove sounds</source>
        <translation>删除音色</translation>
    </message>
    <message>
        <source>Please select the object to delete</source>
        <translation>请选择要删除的对象</translation>
    </message>
    <message>
        <source>Deleting prcd file is not supported!</source>
        <translation>不支持删除prcd文件！</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure to delete it?</source>
        <translation type="vanished">确定要删除它吗？</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>The output file path is not set.</source>
        <translation>未设置输出文件路径。</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Not MIDI files, not added: %1</source>
        <translation>不是 MIDI 文件，未添加：%1</translation>
    </message>
    <message>
        <source>Not sound files, not added: %1</source>
        <translation>不是音频文件，未添加：%1</translation>
    </message>
    <message>
        <source>My songs</source>
        <translation>我的歌曲</translation>
    </message>
    <message>
        <source>My sounds</source>
        <translation>我的音色</translation>
    </message>
    <message>
        <source>Songs are not previewed: the instrument plays them with its own sounds.</source>
        <translation>歌曲不能试听：乐器会用自己的音色演奏它们。</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot; and everything in it?</source>
        <translation>删除分组“%1”及其中的全部内容？</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>删除 %1？</translation>
    </message>
    <message>
        <source>Delete %1 and %2 more?</source>
        <translation>删除 %1 以及另外 %2 项？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation></translation>
    </message>
    <message>
        <source>Preset Kit</source>
        <translation>预置鼓组</translation>
    </message>
    <message>
        <source>User Kit</source>
        <translation>用户鼓组</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Kit List</source>
        <translation>鼓组列表</translation>
    </message>
    <message>
        <source>New Kit</source>
        <translation>新建鼓组</translation>
    </message>
    <message>
        <source>Delete Kit</source>
        <translation>删除鼓组</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>NewKit</source>
        <translation>新鼓组</translation>
    </message>
    <message>
        <source>EXT TRIG1</source>
        <translation>外部触发1</translation>
    </message>
    <message>
        <source>EXT TRIG2</source>
        <translation>外部触发2</translation>
    </message>
    <message>
        <source>EXT TRIG3</source>
        <translation>外部触发3</translation>
    </message>
    <message>
        <source>EXT TRIG4</source>
        <translation>外部触发4</translation>
    </message>
    <message>
        <source>FOOT SW1</source>
        <translation>脚踏开关1</translation>
    </message>
    <message>
        <source>FOOT SW2</source>
        <translation>脚踏开关2</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Press Enter key to search</source>
        <translation>按回车键搜索</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Sound List</source>
        <translation>音色列表</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音色</translation>
    </message>
    <message>
        <source>Switch to Midi List</source>
        <translation>切换到MIDI列表</translation>
    </message>
    <message>
        <source>Midi</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Add new sound group</source>
        <translation>新建音色分组</translation>
    </message>
    <message>
        <source>Add new sound/prcd files</source>
        <translation>添加音色/prcd文件</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>删除音色</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Song1</source>
        <translation>歌曲1</translation>
    </message>
    <message>
        <source>Switch to Sound List</source>
        <translation>切换到音色列表</translation>
    </message>
    <message>
        <source>MIDI List</source>
        <translation>MIDI列表</translation>
    </message>
    <message>
        <source>Add new midi group</source>
        <translation>新建MIDI分组</translation>
    </message>
    <message>
        <source>Add new midi/prcd files</source>
        <translation>添加MIDI/prcd文件</translation>
    </message>
    <message>
        <source>Delete MIDI</source>
        <translation>删除MIDI</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Kit No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Kit Name</source>
        <translation>鼓组名称</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to create temporary directory!</source>
        <translation>创建临时目录失败！</translation>
    </message>
    <message>
        <source>add sound group</source>
        <translation>添加音色分组</translation>
    </message>
    <message>
        <source>delet sound group/sound</source>
        <translation>删除音色分组/音色</translation>
    </message>
    <message>
        <source>export sound</source>
        <translation>导出音色</translation>
    </message>
    <message>
        <source> is successfully exported.</source>
        <translation> 导出成功。</translation>
    </message>
    <message>
        <source> midi file already exists on the computer</source>
        <translation> MIDI文件已存在于计算机中</translation>
    </message>
    <message>
        <source> sound file already exists on the computer</source>
        <translation> 音色文件已存在于计算机中</translation>
    </message>
    <message>
        <source>%1 midi not found.</source>
        <translation>未找到MIDI %1。</translation>
    </message>
    <message>
        <source>%1 sound not found.</source>
        <translation>未找到音色 %1。</translation>
    </message>
    <message>
        <source>Are you sure to Delete?</source>
        <translation type="vanished">确定要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete it?</source>
        <translation type="vanished">确定要删除它吗？</translation>
    </message>
    <message>
        <source>Can&apos;t open this file!</source>
        <translation type="vanished">不能打开这个文件！</translation>
    </message>
    <message>
        <source>Failed to open file!</source>
        <translation>不能打开这个文件！</translation>
    </message>
    <message>
        <source>Choose a group to add midi</source>
        <translation>请选择要添加MIDI的分组</translation>
    </message>
    <message>
        <source>Choose a group to add sound</source>
        <translation>请选择要添加音色的分组</translation>
    </message>
    <message>
        <source>Choose no file and the midi group will be deleted!</source>
        <translation>未选择文件，该MIDI分组将被删除！</translation>
    </message>
    <message>
        <source>Choose no file and the sound group will be delete!</source>
        <translation>未选择文件，该音色分组将被删除！</translation>
    </message>
    <message>
        <source>Choose no file!</source>
        <translation>未选择文件！</translation>
    </message>
    <message>
        <source>Choose no group</source>
        <translation>未选择分组</translation>
    </message>
    <message>
        <source>Create a new group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Create a new kit</source>
        <translation>新建鼓组</translation>
    </message>
    <message>
        <source>Create new group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Deleting prcd file is not supported!</source>
        <translation>不支持删除prcd文件！</translation>
    </message>
    <message>
        <source>Don&apos;t create the same group name </source>
        <translation>不能创建同名分组 </translation>
    </message>
    <message>
        <source>Don&apos;t create the same group name</source>
        <translation>不能创建同名分组</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Error converting MIDI!</source>
        <translation>MIDI转换错误！</translation>
    </message>
    <message>
        <source>Error opening MIDI file!</source>
        <translation>打开MIDI文件错误！</translation>
    </message>
    <message>
        <source>Error writing MIDI file!</source>
        <translation>写入MIDI文件错误！</translation>
    </message>
    <message>
        <source>Exporting preset midi is not supported!</source>
        <translation>不支持导出预置MIDI！</translation>
    </message>
    <message>
        <source>Exporting preset sound is not supported!</source>
        <translation>不支持导出预置音色！</translation>
    </message>
    <message>
        <source>Failed to get MIDI list!</source>
        <translation>获取MIDI列表失败！</translation>
    </message>
    <message>
        <source>Failed to get sound list!</source>
        <translation>获取音色列表失败！</translation>
    </message>
    <message>
        <source>Failed to read the file</source>
        <translation>读取文件失败</translation>
    </message>
    <message>
        <source>Failed to write MIDI data!</source>
        <translation>写入MIDI数据失败！</translation>
    </message>
    <message>
        <source>Failed to write sound data!</source>
        <translation>写入音色数据失败！</translation>
    </message>
    <message>
        <source>Failed to write the file</source>
        <translation>写入文件失败</translation>
    </message>
    <message>
        <source>File data error!</source>
        <translation>文件数据错误！</translation>
    </message>
    <message>
        <source>File is being generated...</source>
        <translation>正在生成文件...</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>文件位置：</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>找不到文件：</translation>
    </message>
    <message>
        <source>Group name can&apos;t be blank!</source>
        <translation>分组名称不能为空！</translation>
    </message>
    <message>
        <source>Group name can&apos;t be blank</source>
        <translation>分组名称不能为空</translation>
    </message>
    <message>
        <source>If you want to view the file information,import the file after generating.</source>
        <translation>如需查看文件信息，请在生成后导入该文件。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Invalid data file!</source>
        <translation>无效的数据文件！</translation>
    </message>
    <message>
        <source>It is detected that the number of files with the same name has exceeded 100, and the exceeding part will not be exported</source>
        <translation>检测到同名文件数量已超过100个，超出部分将不会导出</translation>
    </message>
    <message>
        <source>Kit name can&apos;t be blank!</source>
        <translation>鼓组名称不能为空！</translation>
    </message>
    <message>
        <source>MIDI format error!</source>
        <translation>MIDI格式错误！</translation>
    </message>
    <message>
        <source>MIDI name can&apos;t be blank!</source>
        <translation>MIDI名称不能为空！</translation>
    </message>
    <message>
        <source>Midi Files(*.mid);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</source>
        <translation>MIDI文件(*.mid);;打击垫数据文件(*.prcd);;其他文件(*.*)</translation>
    </message>
    <message>
        <source>Missing some files for the program!</source>
        <translation>程序缺少部分文件！</translation>
    </message>
    <message>
        <source>Name of the import file and output file cannot be same, please modify the file name and import again.</source>
        <translation>导入文件与输出文件的名称不能相同，请修改文件名后重新导入。</translation>
    </message>
    <message>
        <source>New group name can&apos;t be blank</source>
        <translation>新分组名称不能为空</translation>
    </message>
    <message>
        <source>New kit can&apos;t be blank</source>
        <translation>新鼓组名称不能为空</translation>
    </message>
    <message>
        <source>No drum kit is set!</source>
        <translation>没有设置鼓组！</translation>
    </message>
    <message>
        <source>Only the user drum kit can be deleted!</source>
        <translation>只能删除用户鼓组！</translation>
    </message>
    <message>
        <source>Only the user drum kit can be moved!</source>
        <translation>只能移动用户鼓组！</translation>
    </message>
    <message>
        <source>Only the user drum kit can be moved, please select from the user drum kits!</source>
        <translation>只能移动用户鼓组，请从用户鼓组中选择！</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play error!</source>
        <translation>播放错误！</translation>
    </message>
    <message>
        <source>Percussion Pad Data Files(*.prcd)</source>
        <translation>打击垫数据文件(*.prcd)</translation>
    </message>
    <message>
        <source>Play preset sound is not supported!</source>
        <translation>不支持播放预置音色！</translation>
    </message>
    <message>
        <source>Please enter name for new group.</source>
        <translation>请输入新分组的名称。</translation>
    </message>
    <message>
        <source>Please enter name for the group</source>
        <translation>请输入分组名称</translation>
    </message>
    <message>
        <source>Please select the object to delete</source>
        <translation>请选择要删除的对象</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Select file to add</source>
        <translation>选择要添加的文件</translation>
    </message>
    <message>
        <source>Select file to import</source>
        <translation>选择要导入的文件</translation>
    </message>
    <message>
        <source>Some files already exist. Do you want to add duplicate files?</source>
        <translation>部分文件已存在，是否添加重复的文件？</translation>
    </message>
    <message>
        <source>Sound Files(*.wav *.ape *.flac);;Sound Files(*.mp3 *.wma *.aac *.aa3 *.ogg);;Percussion Pad Data Files(*.prcd);;Other Files(*.*)</source>
        <translation>音频文件(*.wav *.ape *.flac);;音频文件(*.mp3 *.wma *.aac *.aa3 *.ogg);;打击垫数据文件(*.prcd);;其他文件(*.*)</translation>
    </message>
    <message>
        <source>Sound name can&apos;t be blank!</source>
        <translation>音色名称不能为空！</translation>
    </message>
    <message>
        <source>The MIDI name must begin and end with an alphanumeric character and can be interspersed with an alphanumeric character, a space, and the following symbols:</source>
        <translation>MIDI名称必须以字母或数字开头和结尾，中间可以包含字母、数字、空格以及以下符号：</translation>
    </message>
    <message>
        <source>The sound name must begin and end with an alphanumeric character and can be interspersed with an alphanumeric character, a space, and the following symbols:</source>
        <translation>音色名称必须以字母或数字开头和结尾，中间可以包含字母、数字、空格以及以下符号：</translation>
    </message>
    <message>
        <source>The kit name must begin and end with an alphanumeric character and can be interspersed with an alphanumeric character, a space, and the following symbols:</source>
        <translation>鼓组名称必须以字母或数字开头和结尾，中间可以包含字母、数字、空格以及以下符号：</translation>
    </message>
    <message>
        <source>The kit name must begin and end with an alphanumeric character <byte value="xd"/>
 and can be interspersed with an alphanumeric character, a space,<byte value="xd"/>
 and the following symbols:</source>
        <translation>鼓组名称必须以字母或数字开头和结尾，<byte value="xd"/>
中间可以包含字母、数字、空格<byte value="xd"/>
以及以下符号：</translation>
    </message>
    <message>
        <source>The export of midi group is not supported,</source>
        <translation>不支持导出MIDI分组，</translation>
    </message>
    <message>
        <source>The export of sound group is not supported,</source>
        <translation>不支持导出音色分组，</translation>
    </message>
    <message>
        <source>but this will not affect the midi export.</source>
        <translation>但这不会影响MIDI的导出。</translation>
    </message>
    <message>
        <source>but this will not affect the sound export.</source>
        <translation>但这不会影响音色的导出。</translation>
    </message>
    <message>
        <source>The file has been generated:</source>
        <translation>文件已生成：</translation>
    </message>
    <message>
        <source>The group already exists,please recreate a new group.</source>
        <translation>该分组已存在，请重新创建分组。</translation>
    </message>
    <message>
        <source>The index does not exist!</source>
        <translation>此索引不存在</translation>
    </message>
    <message>
        <source>The index is not exist!</source>
        <translation>此索引不存在</translation>
    </message>
    <message>
        <source>The maximum number of MIDI name&apos;s character can&apos;t exceed 10!</source>
        <translation>MIDI名称不能超过10个字符！</translation>
    </message>
    <message>
        <source>The maximum number of kit name&apos;s character can&apos;t exceed 13!</source>
        <translation>鼓组名称不能超过13个字符！</translation>
    </message>
    <message>
        <source>The maximum number of sound name&apos;s character can&apos;t exceed 16!</source>
        <translation>音色名称不能超过16个字符！</translation>
    </message>
    <message>
        <source>The number of MIDI file is exceeded 100!</source>
        <translation>MIDI文件数量超过了100个！</translation>
    </message>
    <message>
        <source>The number of drum kits has reached its maximum. If you want to generate new drum kit, please delete some user drum kits!</source>
        <translation>鼓组数量已达到上限。如需新建鼓组，请删除一些用户鼓组！</translation>
    </message>
    <message>
        <source>The number of drum kits has reached its maximum. Please delete some of user drum kits!</source>
        <translation>鼓组数量已达到上限，请删除一些用户鼓组！</translation>
    </message>
    <message>
        <source>The output file is not set.</source>
        <translation>未设置输出文件。</translation>
    </message>
    <message>
        <source>The output file path is not set.</source>
        <translation>未设置输出文件路径。</translation>
    </message>
    <message>
        <source>The valid data is greater than 32M bytes!</source>
        <translation>有效数据超过32M字节！</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Wrong data in file：</source>
        <translation>文件中的数据有误：</translation>
    </message>
    <message>
        <source>prcd file error!</source>
        <translation>prcd文件错误！</translation>
    </message>
    <message>
        <source>prcd files(*.prcd)</source>
        <translation>prcd文件(*.prcd)</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The number of sound file is exceeded 1200!</source>
        <translation>音色文件数量超过了1200个！</translation>
    </message>
    <message>
        <source>The sound and MIDI data exceed the size of a data file!</source>
        <translation>音色和MIDI数据超出了数据文件的容量！</translation>
    </message>
    <message>
        <source>Padsmith is already running</source>
        <translation>Padsmith 已在运行</translation>
    </message>
    <message>
        <source>Padsmith is already running with the library and kits in %1. Only one window can work on them at a time; please use the window that is open.</source>
        <translation>Padsmith 已在使用 %1 中的音色库和鼓组。同一时间只能有一个窗口处理它们，请使用已打开的窗口。</translation>
    </message>
    <message>
        <source>%1 could not be read, and it could not be renamed either. It is left as it is, and Padsmith will not write to it until the next start.</source>
        <translation>无法读取 %1，也无法将其改名。该文件保持原样，在下次启动之前 Padsmith 不会写入它。</translation>
    </message>
    <message>
        <source>%1 could not be read. It has been kept unchanged as %2, and Padsmith starts without its content.</source>
        <translation>无法读取 %1。该文件已原样保留为 %2，Padsmith 将不带其内容启动。</translation>
    </message>
    <message>
        <source>Your library lists (%1) were copied from %2 to %3.</source>
        <translation>您的音色库列表（%1）已从 %2 复制到 %3。</translation>
    </message>
    <message>
        <source>These files were not found and are not added:</source>
        <translation>以下文件不存在，未添加：</translation>
    </message>
    <message>
        <source>The converter stopped unexpectedly</source>
        <translation>转换程序意外终止</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>Used in kit &quot;%1&quot; on %2</source>
        <translation>用于鼓组“%1”的 %2</translation>
    </message>
    <message>
        <source>Generation cancelled.</source>
        <translation>已取消生成。</translation>
    </message>
    <message>
        <source>The file cannot be converted.</source>
        <translation>无法转换该文件。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>A song goes on pads 1 to 9 only: external inputs and foot switches play sounds.</source>
        <translation>歌曲只能放在 1 到 9 号打击垫上：外部触发和脚踏开关只播放音色。</translation>
    </message>
    <message>
        <source>External inputs and foot switches take sounds only: there is no sound to paste.</source>
        <translation>外部触发和脚踏开关只接受音色：没有可粘贴的音色。</translation>
    </message>
    <message>
        <source>The song was left out: external inputs and foot switches take sounds only.</source>
        <translation>歌曲未粘贴：外部触发和脚踏开关只接受音色。</translation>
    </message>
    <message>
        <source>External inputs and foot switches take sounds only: a song cannot go there.</source>
        <translation>外部触发和脚踏开关只接受音色：歌曲不能放在那里。</translation>
    </message>
    <message>
        <source>The song stays on its pad: external inputs and foot switches take sounds only.</source>
        <translation>歌曲留在原打击垫上：外部触发和脚踏开关只接受音色。</translation>
    </message>
    <message>
        <source>This pad has no sound to play.</source>
        <translation>这个打击垫没有可播放的音色。</translation>
    </message>
    <message>
        <source>Play sound A</source>
        <translation>播放音色 A</translation>
    </message>
    <message>
        <source>Play sound B</source>
        <translation>播放音色 B</translation>
    </message>
    <message>
        <source>Clear sound A</source>
        <translation>清除音色 A</translation>
    </message>
    <message>
        <source>Clear sound B</source>
        <translation>清除音色 B</translation>
    </message>
    <message>
        <source>Clear song</source>
        <translation>清除歌曲</translation>
    </message>
    <message>
        <source>Clear pad</source>
        <translation>清除打击垫</translation>
    </message>
    <message>
        <source>Copy pad</source>
        <translation>复制打击垫</translation>
    </message>
    <message>
        <source>Paste pad</source>
        <translation>粘贴打击垫</translation>
    </message>
    <message>
        <source>Pads show: sounds</source>
        <translation>打击垫显示：音色</translation>
    </message>
    <message>
        <source>Pads show: MIDI songs</source>
        <translation>打击垫显示：MIDI 歌曲</translation>
    </message>
    <message>
        <source>Sound A: %1</source>
        <translation>音色 A：%1</translation>
    </message>
    <message>
        <source>Sound B: %1</source>
        <translation>音色 B：%1</translation>
    </message>
    <message>
        <source>Song: %1</source>
        <translation>歌曲：%1</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Sounds %1 of %2</source>
        <translation>音色 %1 / %2</translation>
    </message>
    <message>
        <source>Generation will refuse: a data file holds at most %1 sounds.</source>
        <translation>生成时将被拒绝：一个数据文件最多容纳 %1 个音色。</translation>
    </message>
    <message>
        <source>Distinct sounds the kits use</source>
        <translation>鼓组使用的不同音色</translation>
    </message>
    <message>
        <source>Songs %1 of %2</source>
        <translation>歌曲 %1 / %2</translation>
    </message>
    <message>
        <source>Generation will refuse: at most %1 songs go into a data file.</source>
        <translation>生成时将被拒绝：一个数据文件最多容纳 %1 首歌曲。</translation>
    </message>
    <message>
        <source>Songs of the pads and of the MIDI library</source>
        <translation>打击垫和 MIDI 库中的歌曲</translation>
    </message>
    <message>
        <source>Kits %1 of %2</source>
        <translation>鼓组 %1 / %2</translation>
    </message>
    <message>
        <source>Generation will refuse: a data file holds at most %1 kits.</source>
        <translation>生成时将被拒绝：一个数据文件最多容纳 %1 个鼓组。</translation>
    </message>
    <message>
        <source>Generation will refuse: at most %1 user kits are allowed.</source>
        <translation>生成时将被拒绝：最多允许 %1 个用户鼓组。</translation>
    </message>
    <message>
        <source>Preset and user kits; at most %1 user kits</source>
        <translation>预置鼓组和用户鼓组；最多 %1 个用户鼓组</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>文件 %1</translation>
    </message>
    <message>
        <source>File about %1</source>
        <translation>文件约 %1</translation>
    </message>
    <message>
        <source>Generation will refuse: the data is larger than a data file can hold.</source>
        <translation>生成时将被拒绝：数据超出一个数据文件所能容纳的大小。</translation>
    </message>
    <message>
        <source>The size of the data file</source>
        <translation>数据文件的大小</translation>
    </message>
    <message>
        <source>Estimated from the sounds&apos; durations where they are not converted yet</source>
        <translation>尚未转换的音色按其时长估算</translation>
    </message>
    <message>
        <source>Largest sound -</source>
        <translation>最大音色 -</translation>
    </message>
    <message>
        <source>No sounds yet</source>
        <translation>还没有音色</translation>
    </message>
    <message>
        <source>Largest sound %1 of 32 MiB</source>
        <translation>最大音色 %1 / 32 MiB</translation>
    </message>
    <message>
        <source>Largest sound about %1 of 32 MiB</source>
        <translation>最大音色约 %1 / 32 MiB</translation>
    </message>
    <message>
        <source>Generation will refuse &quot;%1&quot;: a sound may have at most 32 MiB once converted.</source>
        <translation>生成时将拒绝“%1”：转换后的音色最大为 32 MiB。</translation>
    </message>
    <message>
        <source>Largest sound: %1</source>
        <translation>最大音色：%1</translation>
    </message>
    <message>
        <source>Audio Files(%1)</source>
        <translation>所有音频文件(%1)</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>拖入</translation>
    </message>
    <message>
        <source>Not MIDI files, not added: %1</source>
        <translation>不是 MIDI 文件，未添加：%1</translation>
    </message>
    <message>
        <source>Not sound files, not added: %1</source>
        <translation>不是音频文件，未添加：%1</translation>
    </message>
    <message>
        <source>Neither sounds nor songs, not added: %1</source>
        <translation>既不是音色也不是歌曲，未添加：%1</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>没有可重做的操作</translation>
    </message>
    <message>
        <source>Add kit</source>
        <translation>添加鼓组</translation>
    </message>
    <message>
        <source>Rename kit</source>
        <translation>重命名鼓组</translation>
    </message>
    <message>
        <source>Remove kit</source>
        <translation>删除鼓组</translation>
    </message>
    <message>
        <source>Move kit</source>
        <translation>移动鼓组</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>拖放</translation>
    </message>
    <message>
        <source>Clear page</source>
        <translation>清除本页</translation>
    </message>
    <message>
        <source>Move pad</source>
        <translation>移动打击垫</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Add sounds</source>
        <translation>添加音色</translation>
    </message>
    <message>
        <source>Add songs</source>
        <translation>添加歌曲</translation>
    </message>
    <message>
        <source>Remove sounds</source>
        <translation>删除音色</translation>
    </message>
    <message>
        <source>Remove songs</source>
        <translation>删除歌曲</translation>
    </message>
    <message>
        <source>Preset Sound</source>
        <translation>预设音色</translation>
    </message>
    <message>
        <source>User Sound</source>
        <translation>用户音色</translation>
    </message>
    <message>
        <source>Preset MIDI</source>
        <translation>预设 MIDI</translation>
    </message>
    <message>
        <source>User MIDI</source>
        <translation>用户 MIDI</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <translation>无法播放 %1：%2</translation>
    </message>
    <message>
        <source>No audio output device: the pads cannot be heard.</source>
        <translation>没有音频输出设备：无法听到打击垫的声音。</translation>
    </message>
    <message>
        <source>The audio output device cannot play 48 kHz mono sound.</source>
        <translation>音频输出设备无法播放 48 kHz 单声道声音。</translation>
    </message>
    <message>
        <source>The audio output stopped: the pads cannot be heard.</source>
        <translation>音频输出已停止：无法听到打击垫的声音。</translation>
    </message>
    <message>
        <source>Cannot open the MIDI input %1.</source>
        <translation>无法打开 MIDI 输入 %1。</translation>
    </message>
    <message>
        <source>The MIDI input %1 is gone; the pads still play from the keyboard.</source>
        <translation>MIDI 输入 %1 已断开；仍可用键盘演奏打击垫。</translation>
    </message>
    <message>
        <source>Written and verified: %1 (%2)</source>
        <translation>已写入并校验：%1（%2）</translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>Not enough room on the card: the file needs %1, the card has %2 free. Nothing was written.</source>
        <translation>存储卡空间不足：文件需要 %1，存储卡剩余 %2。未写入任何内容。</translation>
    </message>
    <message>
        <source>Not enough room on the card: the file needs %1. Nothing was written under %2.</source>
        <translation>存储卡空间不足：文件需要 %1。%2 未被写入。</translation>
    </message>
    <message>
        <source>The card was removed: %1 is not there any more.</source>
        <translation>存储卡已被移除：%1 已不存在。</translation>
    </message>
    <message>
        <source>The card is read-only (is its lock switch on?): nothing was written to %1.</source>
        <translation>存储卡为只读（写保护开关是否打开？）：未向 %1 写入任何内容。</translation>
    </message>
    <message>
        <source>The file on the card could not be backed up, so nothing was written: %1</source>
        <translation>无法备份存储卡上的文件，因此未写入任何内容：%1</translation>
    </message>
    <message>
        <source>Writing to the card failed: %1</source>
        <translation>写入存储卡失败：%1</translation>
    </message>
    <message>
        <source>Verification failed: the card gave back other bytes than were written.</source>
        <translation>校验失败：从存储卡读回的数据与写入的不同。</translation>
    </message>
    <message>
        <source>The card&apos;s previous file is kept: %1</source>
        <translation>存储卡上原来的文件已保留：%1</translation>
    </message>
    <message>
        <source>Nothing was left under %1.</source>
        <translation>%1 下没有留下任何文件。</translation>
    </message>
    <message>
        <source>Backup of the previous file: %1</source>
        <translation>原文件的备份：%1</translation>
    </message>
    <message>
        <source>It is safe to remove %1 once the system has unmounted it (Eject in the file manager).</source>
        <translation>系统卸载 %1 后即可安全移除（在文件管理器中点击“弹出”）。</translation>
    </message>
    <message>
        <source>%1 could not be unmounted: %2</source>
        <translation>无法卸载 %1：%2</translation>
    </message>
    <message>
        <source>%1 is unmounted: it is safe to remove.</source>
        <translation>%1 已卸载，可以安全移除。</translation>
    </message>
    <message>
        <source>the preset kits&apos; data file</source>
        <translation>预置鼓组的数据文件</translation>
    </message>
    <message>
        <source>Kit &apos;%1&apos; %2</source>
        <translation>鼓组“%1” %2</translation>
    </message>
    <message>
        <source>sound A</source>
        <translation>音色 A</translation>
    </message>
    <message>
        <source>sound B</source>
        <translation>音色 B</translation>
    </message>
    <message>
        <source>Sound library &apos;%1&apos; / &apos;%2&apos;</source>
        <translation>音色库“%1” / “%2”</translation>
    </message>
    <message>
        <source>MIDI library &apos;%1&apos; / &apos;%2&apos;</source>
        <translation>MIDI 库“%1” / “%2”</translation>
    </message>
    <message>
        <source>These files are missing:</source>
        <translation>以下文件缺失：</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was changed.</source>
        <translation>已取消。未做任何更改。</translation>
    </message>
    <message>
        <source>%1 is not a readable Padsmith set (%2). Nothing was changed.</source>
        <translation>%1 不是可读取的 Padsmith 套装（%2）。未做任何更改。</translation>
    </message>
    <message>
        <source>a member is larger than it declares</source>
        <translation>某个成员比其声明的大小更大</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>a member is shorter than it declares</source>
        <translation>某个成员比其声明的大小更小</translation>
    </message>
    <message>
        <source>There is nothing to export: %1 holds no kits and no library lists.</source>
        <translation>没有可导出的内容：%1 中没有鼓组，也没有音色库列表。</translation>
    </message>
    <message>
        <source>The kit list cannot be read: %1</source>
        <translation>无法读取鼓组列表：%1</translation>
    </message>
    <message>
        <source>A library list cannot be read: %1</source>
        <translation>无法读取音色库列表：%1</translation>
    </message>
    <message>
        <source>The set was not written: these files are missing:
%1</source>
        <translation>未写入套装：以下文件缺失：
%1</translation>
    </message>
    <message>
        <source>The set could not be written to %1: %2</source>
        <translation>无法将套装写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>cannot rename</source>
        <translation>无法重命名</translation>
    </message>
    <message>
        <source>The set has been written: %1 (%2 files)</source>
        <translation>套装已写入：%1（%2 个文件）</translation>
    </message>
    <message>
        <source>%1 is not a Padsmith set (it has no manifest). Nothing was changed.</source>
        <translation>%1 不是 Padsmith 套装（没有清单）。未做任何更改。</translation>
    </message>
    <message>
        <source>too many members</source>
        <translation>成员过多</translation>
    </message>
    <message>
        <source>a member lies outside the set: %1</source>
        <translation>某个成员位于套装之外：%1</translation>
    </message>
    <message>
        <source>a member is a link: %1</source>
        <translation>某个成员是链接：%1</translation>
    </message>
    <message>
        <source>a member is encrypted: %1</source>
        <translation>某个成员已加密：%1</translation>
    </message>
    <message>
        <source>a member is there twice: %1</source>
        <translation>某个成员出现了两次：%1</translation>
    </message>
    <message>
        <source>a member is too large: %1</source>
        <translation>某个成员过大：%1</translation>
    </message>
    <message>
        <source>a member unpacks to far more than it takes (a zip bomb?): %1</source>
        <translation>某个成员解压后远大于其压缩大小（压缩炸弹？）：%1</translation>
    </message>
    <message>
        <source>the set unpacks to more than %1 bytes</source>
        <translation>套装解压后超过 %1 字节</translation>
    </message>
    <message>
        <source>the manifest is too large</source>
        <translation>清单过大</translation>
    </message>
    <message>
        <source>%1 was made by a newer Padsmith (set format %2). Nothing was changed.</source>
        <translation>%1 由更新版本的 Padsmith 制作（套装格式 %2）。未做任何更改。</translation>
    </message>
    <message>
        <source>the manifest does not match the members</source>
        <translation>清单与成员不符</translation>
    </message>
    <message>
        <source>the checksum of %1 does not match</source>
        <translation>%1 的校验和不符</translation>
    </message>
    <message>
        <source>its kit list cannot be read</source>
        <translation>其鼓组列表无法读取</translation>
    </message>
    <message>
        <source>a library list cannot be read</source>
        <translation>某个音色库列表无法读取</translation>
    </message>
    <message>
        <source>The library lists of the data directory cannot be read. Nothing was changed.</source>
        <translation>无法读取数据目录中的音色库列表。未做任何更改。</translation>
    </message>
    <message>
        <source>The set&apos;s kits do not fit: there would be %1 user kits, at most %2 are allowed. Nothing was changed.</source>
        <translation>套装中的鼓组放不下：将会有 %1 个用户鼓组，最多允许 %2 个。未做任何更改。</translation>
    </message>
    <message>
        <source>The set could not be unpacked: %1. Nothing was changed.</source>
        <translation>无法解压套装：%1。未做任何更改。</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>cannot make %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>%1 exists</source>
        <translation>%1 已存在</translation>
    </message>
    <message>
        <source>The set could not be imported: %1 cannot be written. Nothing was changed.</source>
        <translation>无法导入套装：无法写入 %1。未做任何更改。</translation>
    </message>
    <message>
        <source>The set has been imported: %1 kits, %2 files in %3</source>
        <translation>套装已导入：%1 个鼓组，%2 个文件位于 %3</translation>
    </message>
    <message>
        <source>%1: free space unknown, the file takes %2</source>
        <translation>%1：剩余空间未知，文件占用 %2</translation>
    </message>
    <message>
        <source>%1: %2 free, the file takes %3: not enough room</source>
        <translation>%1：剩余 %2，文件占用 %3：空间不足</translation>
    </message>
    <message>
        <source>%1: %2 free, the file takes %3</source>
        <translation>%1：剩余 %2，文件占用 %3</translation>
    </message>
    <message>
        <source>Padsmith cannot lock its data folder</source>
        <translation>Padsmith 无法锁定其数据文件夹</translation>
    </message>
    <message>
        <source>The lock file %1 was left by a Padsmith that is no longer running, and it cannot be removed: %2.

Remove it, or make %3 writable, and start Padsmith again.</source>
        <translation>锁文件 %1 由一个已不再运行的 Padsmith 留下，且无法删除：%2。

请删除该文件，或使 %3 可写，然后重新启动 Padsmith。</translation>
    </message>
    <message>
        <source>Padsmith cannot create its lock file %1: %2.

Without the lock a second Padsmith could write over the library and kits in %3, so Padsmith does not start. Make the folder writable, or start Padsmith with another data folder (--data-dir).</source>
        <translation type="vanished">Padsmith 无法创建其锁文件 %1：%2。

没有锁，另一个 Padsmith 可能会覆盖 %3 中的音色库和鼓组，因此 Padsmith 不会启动。请使该文件夹可写，或使用另一个数据文件夹启动 Padsmith（--data-dir）。</translation>
    </message>
    <message>
        <source>the preset kits</source>
        <translation>预设鼓组</translation>
    </message>
    <message>
        <source>The data file %1 could not be read again; its sounds and songs cannot be used until it is back.</source>
        <translation>无法再次读取数据文件 %1；在它恢复之前，其中的音色和 MIDI 无法使用。</translation>
    </message>
    <message>
        <source>The data file %1 could not be read again; its sounds and songs cannot be used until it is back. It is used by: %2.</source>
        <translation>无法再次读取数据文件 %1；在它恢复之前，其中的音色和 MIDI 无法使用。使用它的鼓组：%2。</translation>
    </message>
    <message>
        <source>The data file %1 has changed since it was loaded; its sounds and songs are read from it as it is now.</source>
        <translation>数据文件 %1 在载入后已被修改；其中的音色和 MIDI 将按文件当前的内容读取。</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>无法写入：%1</translation>
    </message>
    <message>
        <source>Padsmith could not save %1: %2.

Your changes are kept in the window, and Padsmith saves again after the next change. Closing asks what to do with them.</source>
        <translation>Padsmith 无法保存 %1：%2。

您的修改仍保留在窗口中，下一次修改后 Padsmith 会再次保存。关闭窗口时会询问如何处理这些修改。</translation>
    </message>
    <message>
        <source>These files could not be written: %1.

What should be done with your changes?</source>
        <translation>以下文件无法写入：%1。

要如何处理您的修改？</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Save to another folder...</source>
        <translation>保存到其他文件夹...</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>不保存并关闭</translation>
    </message>
    <message>
        <source>Save to another folder</source>
        <translation>保存到其他文件夹</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Your kits and library lists are saved in %1. Start Padsmith with --data-dir and that folder to go on with them.</source>
        <translation>您的鼓组和音色库列表已保存在 %1。用 --data-dir 指定该文件夹启动 Padsmith 即可继续使用。</translation>
    </message>
    <message>
        <source>Could not save in %1: %2.</source>
        <translation>无法保存到 %1：%2。</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation>无法替换该文件</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI 输入</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Hit the controller&apos;s pad that is to play the chosen pad</source>
        <translation>敲击控制器上要演奏所选打击垫的打击垫</translation>
    </message>
    <message>
        <source>Reset to General MIDI</source>
        <translation>恢复为通用 MIDI</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Pad:</source>
        <translation>打击垫：</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>音符：</translation>
    </message>
    <message>
        <source>Note %1 now plays %2.</source>
        <translation>音符 %1 现在演奏 %2。</translation>
    </message>
    <message>
        <source>There is no MIDI input to open.</source>
        <translation>没有可打开的 MIDI 输入。</translation>
    </message>
    <message>
        <source>Learning...</source>
        <translation>正在学习...</translation>
    </message>
    <message>
        <source>Hit the controller&apos;s pad for %1.</source>
        <translation>请敲击控制器上对应 %1 的打击垫。</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>已打开：%1</translation>
    </message>
    <message>
        <source>No MIDI input found: plug in the controller and press Refresh.</source>
        <translation>未找到 MIDI 输入：请连接控制器后按“刷新”。</translation>
    </message>
    <message>
        <source>No MIDI input open.</source>
        <translation>未打开 MIDI 输入。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>演奏模式</translation>
    </message>
    <message>
        <source>Play the pads from the keyboard, the mouse and a MIDI controller (Ctrl+P)</source>
        <translation>用键盘、鼠标和 MIDI 控制器演奏打击垫 (Ctrl+P)</translation>
    </message>
    <message>
        <source>MIDI...</source>
        <translation>MIDI...</translation>
    </message>
    <message>
        <source>MIDI input: the controller&apos;s port and which note plays which pad</source>
        <translation>MIDI 输入：控制器的端口，以及哪个音符演奏哪个打击垫</translation>
    </message>
    <message>
        <source>Write to card</source>
        <translation>写入存储卡</translation>
    </message>
    <message>
        <source>Choose data file…</source>
        <translation>选择数据文件…</translation>
    </message>
    <message>
        <source>Cards and sticks:</source>
        <translation>存储卡和U盘：</translation>
    </message>
    <message>
        <source>Folder on the card…</source>
        <translation>卡上的文件夹…</translation>
    </message>
    <message>
        <source>Use a folder…</source>
        <translation>使用文件夹…</translation>
    </message>
    <message>
        <source>Backups of the cards&apos; previous files:</source>
        <translation>存储卡原有文件的备份：</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Restore previous card content</source>
        <translation>恢复存储卡之前的内容</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>弹出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No data file chosen.</source>
        <translation>未选择数据文件。</translation>
    </message>
    <message>
        <source>Data file: %1 (%2)</source>
        <translation>数据文件：%1（%2）</translation>
    </message>
    <message>
        <source>No card or stick is mounted. Insert one and press Refresh, or use a folder.</source>
        <translation>没有挂载的存储卡或U盘。请插入后点击“刷新”，或使用文件夹。</translation>
    </message>
    <message>
        <source>%1 from %2, %3</source>
        <translation>%1，来自 %2，%3</translation>
    </message>
    <message>
        <source>The file goes to %1</source>
        <translation>文件将写入 %1</translation>
    </message>
    <message>
        <source>%1: the file does not fit.</source>
        <translation>%1：空间不足，放不下该文件。</translation>
    </message>
    <message>
        <source>Data file to write</source>
        <translation>要写入的数据文件</translation>
    </message>
    <message>
        <source>Data files (*.prcd)</source>
        <translation>数据文件 (*.prcd)</translation>
    </message>
    <message>
        <source>Folder to write to</source>
        <translation>要写入的文件夹</translation>
    </message>
    <message>
        <source>Folder on the card</source>
        <translation>卡上的文件夹</translation>
    </message>
    <message>
        <source>%1 is not on the card %2.</source>
        <translation>%1 不在存储卡 %2 上。</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>正在写入…</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>存储卡</translation>
    </message>
    <message>
        <source>Write to the card, move a set, find missing files</source>
        <translation>写入存储卡、迁移整套内容、查找丢失的文件</translation>
    </message>
    <message>
        <source>Write to card…</source>
        <translation>写入存储卡…</translation>
    </message>
    <message>
        <source>Export set…</source>
        <translation>导出整套…</translation>
    </message>
    <message>
        <source>Import set…</source>
        <translation>导入整套…</translation>
    </message>
    <message>
        <source>Find missing files…</source>
        <translation>查找丢失的文件…</translation>
    </message>
    <message>
        <source>Find missing files</source>
        <translation>查找丢失的文件</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>丢失的文件</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>找到的文件</translation>
    </message>
    <message>
        <source>Search a folder…</source>
        <translation>搜索文件夹…</translation>
    </message>
    <message>
        <source>Cancel search</source>
        <translation>取消搜索</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>重新链接</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>%1 (same content)</source>
        <translation>%1（内容相同）</translation>
    </message>
    <message>
        <source>%1 (same name)</source>
        <translation>%1（名称相同）</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>No file is missing.</source>
        <translation>没有丢失的文件。</translation>
    </message>
    <message>
        <source>Missing files: %1. Choose a folder to search for them.</source>
        <translation>丢失的文件：%1 个。请选择一个文件夹进行搜索。</translation>
    </message>
    <message>
        <source>Folder to search</source>
        <translation>要搜索的文件夹</translation>
    </message>
    <message>
        <source>Searching %1…</source>
        <translation>正在搜索 %1…</translation>
    </message>
    <message>
        <source>The search was cancelled.</source>
        <translation>搜索已取消。</translation>
    </message>
    <message>
        <source>%1 of %2 missing files found among %3 files. Check them, then press Relink.</source>
        <translation>在 %3 个文件中找到了 %2 个丢失文件中的 %1 个。请检查后点击“重新链接”。</translation>
    </message>
    <message>
        <source>Relink missing files</source>
        <translation>重新链接丢失的文件</translation>
    </message>
    <message>
        <source>References relinked: %1.</source>
        <translation>已重新链接的引用：%1 个。</translation>
    </message>
    <message>
        <source>Export set</source>
        <translation>导出整套</translation>
    </message>
    <message>
        <source>Padsmith sets (*%1)</source>
        <translation>Padsmith 整套文件 (*%1)</translation>
    </message>
    <message>
        <source>Exporting the set…</source>
        <translation>正在导出整套…</translation>
    </message>
    <message>
        <source>Set exported to %1 with its %2 sound, song and data files.</source>
        <translation>整套已导出到 %1，包含 %2 个音色、乐曲和数据文件。</translation>
    </message>
    <message>
        <source>Import set</source>
        <translation>导入整套</translation>
    </message>
    <message>
        <source>Folder for the set&apos;s samples</source>
        <translation>存放整套采样的文件夹</translation>
    </message>
    <message>
        <source>Checking the set…</source>
        <translation>正在检查整套文件…</translation>
    </message>
    <message>
        <source>Unpacking the set&apos;s samples…</source>
        <translation>正在解压整套采样…</translation>
    </message>
    <message>
        <source>The set was imported: kits added: %1; its samples are in %2.</source>
        <translation>整套已导入：新增套鼓 %1 个；采样位于 %2。</translation>
    </message>
    <message>
        <source>Kits renamed because their names were taken: %1</source>
        <translation>因名称已被占用而重命名的套鼓：%1</translation>
    </message>
    <message>
        <source>Stop the generation and quit?</source>
        <translation>停止生成并退出吗？</translation>
    </message>
    <message>
        <source>add midi group</source>
        <translation>添加MIDI分组</translation>
    </message>
    <message>
        <source>delete midi group/midi</source>
        <translation>删除MIDI分组/MIDI</translation>
    </message>
    <message>
        <source>export midi</source>
        <translation>导出MIDI</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 项</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>没有问题</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 个问题</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 个警告</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 个问题</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>%1 problems, %2 warnings</source>
        <translation>%1 个问题，%2 个警告</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>1 problem must be fixed before Export:</source>
        <translation>导出前必须修正 1 个问题：</translation>
    </message>
    <message>
        <source>%1 problems must be fixed before Export:</source>
        <translation>导出前必须修正 %1 个问题：</translation>
    </message>
    <message>
        <source>1 warning:</source>
        <translation>1 个警告：</translation>
    </message>
    <message>
        <source>%1 warnings:</source>
        <translation>%1 个警告：</translation>
    </message>
    <message>
        <source>Export anyway?</source>
        <translation>仍要导出吗？</translation>
    </message>
    <message>
        <source>The file&apos;s checksum is wrong: it may be damaged. Import anyway?</source>
        <translation>文件的校验和有误：文件可能已损坏。仍要导入吗？</translation>
    </message>
    <message>
        <source>%1 is already loaded.
Yes: Replace its kits
No: Add again
Cancel: import nothing</source>
        <translation>%1 已经载入。
是：替换其鼓组
否：再次添加
取消：不导入</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; has characters the data file cannot hold; it is written as &quot;%2&quot;.</source>
        <translation>名称“%1”含有数据文件无法保存的字符，将写为“%2”。</translation>
    </message>
    <message>
        <source>Kit &quot;%1&quot;</source>
        <translation>鼓组“%1”</translation>
    </message>
    <message>
        <source>Kit &quot;%1&quot; %2</source>
        <translation>鼓组“%1” %2</translation>
    </message>
    <message>
        <source>%1 sounds: a data file holds at most %2.</source>
        <translation>%1 个音色：数据文件最多容纳 %2 个。</translation>
    </message>
    <message>
        <source>%1 songs: a data file holds at most %2.</source>
        <translation>%1 首乐曲：数据文件最多容纳 %2 首。</translation>
    </message>
    <message>
        <source>%1 kits: a data file holds at most %2.</source>
        <translation>%1 个鼓组：数据文件最多容纳 %2 个。</translation>
    </message>
    <message>
        <source>%1 user kits: at most %2 are allowed with these preset kits.</source>
        <translation>%1 个用户鼓组：在这些预置鼓组下最多允许 %2 个。</translation>
    </message>
    <message>
        <source>The data file of the preset kits is gone: %1</source>
        <translation>预置鼓组的数据文件不存在：%1</translation>
    </message>
    <message>
        <source>The data file is gone: %1</source>
        <translation>数据文件不存在：%1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>Song &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</source>
        <translation>分组“%2”的乐曲“%1”：找不到文件：%3</translation>
    </message>
    <message>
        <source>Sound &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</source>
        <translation>分组“%2”的音色“%1”：找不到文件：%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 once converted; a sound may have at most 32 MiB.</source>
        <translation>“%1”转换后为 %2；一个音色最多 32 MiB。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is about %2 once converted; a sound may have at most 32 MiB.</source>
        <translation>“%1”转换后约为 %2；一个音色最多 32 MiB。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is used for two different sounds.</source>
        <translation>名称“%1”被用于两个不同的音色。</translation>
    </message>
    <message>
        <source>Padsmith cannot create its lock file %1: %2.

Without the lock a second Padsmith could write over the library and kits in %3. Make the folder writable, or start Padsmith with another data folder (--data-dir).</source>
        <translation>Padsmith 无法创建锁文件 %1：%2。

没有这个锁，另一个 Padsmith 可能会覆盖 %3 中的音色库和鼓组。请让该文件夹可写，或用另一个数据文件夹启动 Padsmith（--data-dir）。</translation>
    </message>
    <message>
        <source>Open read-only</source>
        <translation>以只读方式打开</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>You can open the folder read-only: you can look and edit, but nothing is saved there. Closing offers to save your changes in another folder.</source>
        <translation>可以以只读方式打开该文件夹：可以查看和编辑，但不会在其中保存任何内容。关闭时可以把更改保存到另一个文件夹。</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1（只读）</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Nothing is saved in %1 during this run.</source>
        <translation>本次运行期间不会在 %1 中保存任何内容。</translation>
    </message>
    <message>
        <source>The data folder is open read-only, so these files were not written: %1.

What should be done with your changes?</source>
        <translation>数据文件夹以只读方式打开，因此以下文件未写入：%1。

要如何处理您的更改？</translation>
    </message>
    <message>
        <source>No songs yet. Add MIDI files, or drop them here.</source>
        <translation>还没有歌曲。请添加 MIDI 文件，或将文件拖放到这里。</translation>
    </message>
    <message>
        <source>No sounds yet. Add audio files, or drop them here.</source>
        <translation>还没有音色。请添加音频文件，或将文件拖放到这里。</translation>
    </message>
    <message>
        <source>Add songs...</source>
        <translation>添加歌曲...</translation>
    </message>
    <message>
        <source>Add sounds...</source>
        <translation>添加音色...</translation>
    </message>
    <message>
        <source>My songs</source>
        <translation>我的歌曲</translation>
    </message>
    <message>
        <source>My sounds</source>
        <translation>我的音色</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 characters.</source>
        <translation>“%1”有 %2 个字符。</translation>
    </message>
    <message>
        <source>%1 is not allowed in a name.</source>
        <translation>名称中不能使用 %1。</translation>
    </message>
    <message>
        <source>%1 cannot begin a name.</source>
        <translation>名称不能以 %1 开头。</translation>
    </message>
    <message>
        <source>%1 cannot end a name.</source>
        <translation>名称不能以 %1 结尾。</translation>
    </message>
    <message>
        <source>Songs are not previewed: the instrument plays them with its own sounds.</source>
        <translation>歌曲不能试听：乐器会用自己的音色演奏它们。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Same sound as &quot;%1&quot;</source>
        <translation>与“%1”相同的音色</translation>
    </message>
    <message>
        <source>Sound editor</source>
        <translation>音色编辑器</translation>
    </message>
    <message>
        <source>The converted sound is shorter than its record says.</source>
        <translation>转换后的音色比其记录所示的短。</translation>
    </message>
    <message>
        <source>Nothing is left of the sound after its trim.</source>
        <translation>裁剪后声音已不剩任何内容。</translation>
    </message>
    <message>
        <source>Normalise</source>
        <translation>标准化</translation>
    </message>
    <message>
        <source>Bring these sounds to one level:</source>
        <translation>将这些音色调到统一电平：</translation>
    </message>
    <message>
        <source>The selected sounds (%1)</source>
        <translation>选中的音色（%1 个）</translation>
    </message>
    <message>
        <source>Every sound of the kit on the board</source>
        <translation>面板上鼓组的所有音色</translation>
    </message>
    <message>
        <source>Every sound of the kit &quot;%1&quot;</source>
        <translation>鼓组“%1”的所有音色</translation>
    </message>
    <message>
        <source>Every sound of every kit</source>
        <translation>所有鼓组的所有音色</translation>
    </message>
    <message>
        <source>Peak (dBFS)</source>
        <translation>峰值（dBFS）</translation>
    </message>
    <message>
        <source>Loudness (LUFS)</source>
        <translation>响度（LUFS）</translation>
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
        <translation>标准化方式</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Edit sound…</source>
        <translation>编辑音色…</translation>
    </message>
    <message>
        <source>Normalise…</source>
        <translation>标准化…</translation>
    </message>
    <message>
        <source>Trim silence</source>
        <translation>裁掉静音</translation>
    </message>
    <message>
        <source>Trims the silence before and after each selected sound</source>
        <translation>裁掉每个选中音色前后的静音</translation>
    </message>
    <message>
        <source>No sound of the library to normalise.</source>
        <translation>音色库中没有可标准化的音色。</translation>
    </message>
    <message>
        <source>Normalise sounds</source>
        <translation>标准化音色</translation>
    </message>
    <message>
        <source>Normalised %1 sounds.</source>
        <translation>已标准化 %1 个音色。</translation>
    </message>
    <message>
        <source>Select sounds in the library first.</source>
        <translation>请先在音色库中选择音色。</translation>
    </message>
    <message>
        <source>Without the conversion cache the sounds cannot be measured.</source>
        <translation>没有转换缓存，无法测量这些音色。</translation>
    </message>
    <message>
        <source>%1 sounds are converted first; choose &quot;Trim silence&quot; again when they are ready.</source>
        <translation>%1 个音色正在先行转换；转换完成后请再次选择“裁掉静音”。</translation>
    </message>
    <message>
        <source>Trimmed the silence of %1 sounds.</source>
        <translation>已裁掉 %1 个音色的静音。</translation>
    </message>
    <message>
        <source>Trim or fade sound</source>
        <translation>裁剪或淡化音色</translation>
    </message>
    <message>
        <source>Change gain</source>
        <translation>更改增益</translation>
    </message>
    <message>
        <source>Choose channel</source>
        <translation>选择声道</translation>
    </message>
    <message>
        <source>Normalise sound</source>
        <translation>标准化音色</translation>
    </message>
    <message>
        <source>Drag the yellow markers to trim the sound, the orange handles to fade it in and out.</source>
        <translation>拖动黄色标记裁剪音色，拖动橙色手柄设置淡入和淡出。</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左声道</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右声道</translation>
    </message>
    <message>
        <source>How a stereo sound becomes mono</source>
        <translation>立体声音色如何变为单声道</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The peak (dBFS) or loudness (LUFS) the sound is brought to</source>
        <translation>音色被调整到的峰值（dBFS）或响度（LUFS）</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Plays the sound trimmed, faded and levelled as it will be written</source>
        <translation>按写入时的样子（裁剪、淡化、调整电平后）播放音色</translation>
    </message>
    <message>
        <source>Trims the silence before and after the sound, keeping 5 ms before the hit</source>
        <translation>裁掉音色前后的静音，在起音前保留 5 毫秒</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Takes the sound as it is: no trim, fades, gain or normalising</source>
        <translation>按原样使用音色：不裁剪、不淡化、无增益、不标准化</translation>
    </message>
    <message>
        <source>What is quieter than this counts as silence</source>
        <translation>比此更安静的部分视为静音</translation>
    </message>
    <message>
        <source>under</source>
        <translation>低于</translation>
    </message>
    <message>
        <source>Choose a sound in the library to see and shape it.</source>
        <translation>在音色库中选择一个音色即可查看和编辑它。</translation>
    </message>
    <message>
        <source>Built-in sounds and sounds of a data file are used as they are.</source>
        <translation>内置音色和数据文件中的音色按原样使用。</translation>
    </message>
    <message>
        <source>Without the conversion cache the waveform cannot be shown.</source>
        <translation>没有转换缓存，无法显示波形。</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>正在转换…</translation>
    </message>
    <message>
        <source>The converted sound could not be read from the conversion cache.</source>
        <translation>无法从转换缓存中读取转换后的音色。</translation>
    </message>
    <message>
        <source>Start %1 s, end %2 s of %3 s, fade in %4 ms, fade out %5 ms</source>
        <translation>开始 %1 秒，结束 %2 秒（共 %3 秒），淡入 %4 毫秒，淡出 %5 毫秒</translation>
    </message>
    <message>
        <source>Peak: measuring…</source>
        <translation>峰值：测量中…</translation>
    </message>
    <message>
        <source>Loudness: measuring…</source>
        <translation>响度：测量中…</translation>
    </message>
    <message>
        <source>Peak: not measured</source>
        <translation>峰值：未测量</translation>
    </message>
    <message>
        <source>Loudness: not measured</source>
        <translation>响度：未测量</translation>
    </message>
    <message>
        <source>Peak: silence</source>
        <translation>峰值：静音</translation>
    </message>
    <message>
        <source>Peak %1 dBFS, clips</source>
        <translation>峰值 %1 dBFS，削波</translation>
    </message>
    <message>
        <source>Peak %1 dBFS</source>
        <translation>峰值 %1 dBFS</translation>
    </message>
    <message>
        <source>Loudness %1 LUFS</source>
        <translation>响度 %1 LUFS</translation>
    </message>
    <message>
        <source>Loudness: silence</source>
        <translation>响度：静音</translation>
    </message>
    <message>
        <source>Only sounds of the library can be shaped: add this sound to the library first.</source>
        <translation>只能编辑音色库中的音色：请先将此音色加入音色库。</translation>
    </message>
    <message>
        <source>The sound is not converted yet.</source>
        <translation>该音色尚未转换。</translation>
    </message>
    <message>
        <source>The sound is silent: nothing to trim.</source>
        <translation>该音色是静音：没有可裁剪的内容。</translation>
    </message>
    <message>
        <source>Reset sound</source>
        <translation>重置音色</translation>
    </message>
    <message>
        <source>Clips after gain: the peak is %1 dBFS</source>
        <translation>加增益后削波：峰值为 %1 dBFS</translation>
    </message>
    <message>
        <source>The sound setting %1 must lie between 0 and %2 ms; it is %3.</source>
        <translation>声音设置 %1 必须在 0 到 %2 毫秒之间；现在是 %3。</translation>
    </message>
    <message>
        <source>The end (%1 ms) is not after the start (%2 ms).</source>
        <translation>结束点（%1 毫秒）不在开始点（%2 毫秒）之后。</translation>
    </message>
    <message>
        <source>The start (%1 ms) is past the end of the sound (%2 ms).</source>
        <translation>开始点（%1 毫秒）超出了声音的结尾（%2 毫秒）。</translation>
    </message>
    <message>
        <source>The gain (%1 dB) is beyond %2 dB either way.</source>
        <translation>增益（%1 dB）超出了正负 %2 dB 的范围。</translation>
    </message>
    <message>
        <source>The normalising target (%1) must lie between %2 and 0.</source>
        <translation>标准化目标（%1）必须在 %2 到 0 之间。</translation>
    </message>
    <message>
        <source>The sound setting %1 must be a whole number of milliseconds between 0 and %2.</source>
        <translation>声音设置 %1 必须是 0 到 %2 之间的整数毫秒。</translation>
    </message>
    <message>
        <source>The sound setting gainDb must be a number.</source>
        <translation>声音设置 gainDb 必须是数字。</translation>
    </message>
    <message>
        <source>The sound setting channel must be &quot;mix&quot;, &quot;left&quot; or &quot;right&quot;.</source>
        <translation>声音设置 channel 必须是 &quot;mix&quot;、&quot;left&quot; 或 &quot;right&quot;。</translation>
    </message>
    <message>
        <source>The sound setting normalize must be {&quot;peakDb&quot;: N} or {&quot;lufs&quot;: N}.</source>
        <translation>声音设置 normalize 必须是 {&quot;peakDb&quot;: N} 或 {&quot;lufs&quot;: N}。</translation>
    </message>
    <message>
        <source>Unknown sound setting &quot;%1&quot;.</source>
        <translation>未知的声音设置 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Menu: recent files, shortcuts, help, about, quit</source>
        <translation>菜单：最近的文件、快捷键、帮助、关于、退出</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Recent data files, the data folder, keyboard shortcuts, help, about Padsmith and quit</source>
        <translation>最近的数据文件、数据文件夹、键盘快捷键、帮助、关于 Padsmith 和退出</translation>
    </message>
    <message>
        <source>Recent data files</source>
        <translation>最近的数据文件</translation>
    </message>
    <message>
        <source>Open data folder</source>
        <translation>打开数据文件夹</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About Padsmith</source>
        <translation>关于 Padsmith</translation>
    </message>
    <message>
        <source>No data file imported yet</source>
        <translation>尚未导入数据文件</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the list.</source>
        <translation>%1 已不存在，已从列表中移除。</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>没有程序能打开 %1。</translation>
    </message>
    <message>
        <source>The handbook is not installed.</source>
        <translation>手册未安装。</translation>
    </message>
    <message>
        <source>Padsmith %1

Prepares the kits, sounds and MIDI songs of an electronic percussion pad, and the data file that carries them to the instrument.

Copyright 2026 The Padsmith developers.
Padsmith is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with NO WARRANTY.

Credits: built with Qt; sounds are converted by FFmpeg; MIDI input through RtMidi; sets are packed with libzip.</source>
        <translation>Padsmith %1

为电子打击垫准备鼓组、音色和 MIDI 歌曲，并生成把它们带到乐器上的数据文件。

版权所有 2026 Padsmith 开发者。
Padsmith 是自由软件，以 GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later）发布，不提供任何担保。

致谢：基于 Qt 构建；音色由 FFmpeg 转换；MIDI 输入使用 RtMidi；套装由 libzip 打包。</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>关于 Qt</translation>
    </message>
    <message>
        <source>Delete every kit of &quot;%1&quot;?</source>
        <translation>删除“%1”中的所有鼓组？</translation>
    </message>
    <message>
        <source>Delete kit &quot;%1&quot;?</source>
        <translation>删除鼓组“%1”？</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot; and everything in it?</source>
        <translation>删除分组“%1”及其中的全部内容？</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>删除 %1？</translation>
    </message>
    <message>
        <source>Delete %1 and %2 more?</source>
        <translation>删除 %1 以及另外 %2 项？</translation>
    </message>
    <message>
        <source>Space or Enter plays the pad, the arrow keys go to the next pad, Delete clears it, the menu key opens its menu</source>
        <translation>空格键或回车键播放打击垫，方向键移到相邻的打击垫，Delete 键清除它，菜单键打开它的菜单</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1：空</translation>
    </message>
    <message>
        <source>%1: no song</source>
        <translation>%1：没有歌曲</translation>
    </message>
    <message>
        <source>%1: song %2</source>
        <translation>%1：歌曲 %2</translation>
    </message>
    <message>
        <source>%1: sound A %2, sound B %3</source>
        <translation>%1：音色 A %2，音色 B %3</translation>
    </message>
    <message>
        <source>%1: no sound</source>
        <translation>%1：没有音色</translation>
    </message>
    <message>
        <source>%1: sound %2</source>
        <translation>%1：音色 %2</translation>
    </message>
    <message>
        <source>Each row: the keys, then what they do</source>
        <translation>每行：按键及其作用</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>作用</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>Next control, previous control</source>
        <translation>下一个控件、上一个控件</translation>
    </message>
    <message>
        <source>Arrow keys (on a pad)</source>
        <translation>方向键（在打击垫上）</translation>
    </message>
    <message>
        <source>Go to the pad beside</source>
        <translation>移到相邻的打击垫</translation>
    </message>
    <message>
        <source>Space or Enter (on a pad)</source>
        <translation>空格键或回车键（在打击垫上）</translation>
    </message>
    <message>
        <source>Play the pad&apos;s sound</source>
        <translation>播放打击垫的音色</translation>
    </message>
    <message>
        <source>Delete (on a pad)</source>
        <translation>Delete（在打击垫上）</translation>
    </message>
    <message>
        <source>Clear the pad&apos;s sounds or song</source>
        <translation>清除打击垫的音色或歌曲</translation>
    </message>
    <message>
        <source> (on a pad)</source>
        <translation>（在打击垫上）</translation>
    </message>
    <message>
        <source>Copy the pad</source>
        <translation>复制打击垫</translation>
    </message>
    <message>
        <source>Paste onto the pad</source>
        <translation>粘贴到打击垫</translation>
    </message>
    <message>
        <source>Menu key</source>
        <translation>菜单键</translation>
    </message>
    <message>
        <source>The context menu of a pad or a list entry</source>
        <translation>打击垫或列表项的右键菜单</translation>
    </message>
    <message>
        <source>Enter (in the search field)</source>
        <translation>回车键（在搜索框中）</translation>
    </message>
    <message>
        <source>Find the next match</source>
        <translation>查找下一个匹配项</translation>
    </message>
    <message>
        <source>Keypad 7 8 9 / 4 5 6 / 1 2 3 (play mode)</source>
        <translation>小键盘 7 8 9 / 4 5 6 / 1 2 3（演奏模式）</translation>
    </message>
    <message>
        <source>Play PAD1-9</source>
        <translation>演奏 PAD1-9</translation>
    </message>
    <message>
        <source>Q W E R (play mode)</source>
        <translation>Q W E R（演奏模式）</translation>
    </message>
    <message>
        <source>Play EXT TRIG1-4</source>
        <translation>演奏 EXT TRIG1-4</translation>
    </message>
    <message>
        <source>Z X (play mode)</source>
        <translation>Z X（演奏模式）</translation>
    </message>
    <message>
        <source>Play FOOT SW1-2</source>
        <translation>演奏 FOOT SW1-2</translation>
    </message>
    <message>
        <source>Import preset kits</source>
        <translation>导入预置鼓组</translation>
    </message>
    <message>
        <source>Import takes the preset kits of the data file</source>
        <translation>导入时包含数据文件中的预置鼓组</translation>
    </message>
    <message>
        <source>Import user kits</source>
        <translation>导入用户鼓组</translation>
    </message>
    <message>
        <source>Import takes the user kits of the data file</source>
        <translation>导入时包含数据文件中的用户鼓组</translation>
    </message>
    <message>
        <source>Import data file</source>
        <translation>导入数据文件</translation>
    </message>
    <message>
        <source>Imports the kits and library entries of a .prcd data file</source>
        <translation>导入 .prcd 数据文件中的鼓组和库条目</translation>
    </message>
    <message>
        <source>Kit list</source>
        <translation>鼓组列表</translation>
    </message>
    <message>
        <source>The preset and user kits; the selected kit is shown on the pads</source>
        <translation>预置鼓组和用户鼓组；选中的鼓组显示在打击垫上</translation>
    </message>
    <message>
        <source>New kit</source>
        <translation>新建鼓组</translation>
    </message>
    <message>
        <source>Adds a user kit</source>
        <translation>添加一个用户鼓组</translation>
    </message>
    <message>
        <source>Delete kit</source>
        <translation>删除鼓组</translation>
    </message>
    <message>
        <source>Deletes the selected user kit</source>
        <translation>删除选中的用户鼓组</translation>
    </message>
    <message>
        <source>Move kit up</source>
        <translation>上移鼓组</translation>
    </message>
    <message>
        <source>Moves the selected user kit up the list</source>
        <translation>在列表中上移选中的用户鼓组</translation>
    </message>
    <message>
        <source>Move kit down</source>
        <translation>下移鼓组</translation>
    </message>
    <message>
        <source>Moves the selected user kit down the list</source>
        <translation>在列表中下移选中的用户鼓组</translation>
    </message>
    <message>
        <source>Clear all pads</source>
        <translation>清除所有打击垫</translation>
    </message>
    <message>
        <source>Clears every pad of the kit on the board</source>
        <translation>清除当前鼓组的每个打击垫</translation>
    </message>
    <message>
        <source>Takes back the last edit (Ctrl+Z)</source>
        <translation>撤销上一次编辑（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Makes the last undone edit again (Ctrl+Shift+Z)</source>
        <translation>重做上一次撤销的编辑（Ctrl+Shift+Z）</translation>
    </message>
    <message>
        <source>Export data file</source>
        <translation>生成数据文件</translation>
    </message>
    <message>
        <source>Generates the data file for the instrument</source>
        <translation>为乐器生成数据文件</translation>
    </message>
    <message>
        <source>Search the library</source>
        <translation>搜索库</translation>
    </message>
    <message>
        <source>Type a name and press Enter to find it in the library</source>
        <translation>输入名称并按回车键在库中查找</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Goes to the previous entry that matches the search</source>
        <translation>转到上一个匹配的条目</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Goes to the next entry that matches the search</source>
        <translation>转到下一个匹配的条目</translation>
    </message>
    <message>
        <source>Show sounds</source>
        <translation>显示音色</translation>
    </message>
    <message>
        <source>Shows the sound library, and the sounds on the pads</source>
        <translation>显示音色库以及打击垫上的音色</translation>
    </message>
    <message>
        <source>Show MIDI songs</source>
        <translation>显示 MIDI 歌曲</translation>
    </message>
    <message>
        <source>Shows the MIDI library, and the songs on the pads</source>
        <translation>显示 MIDI 库以及打击垫上的歌曲</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>库</translation>
    </message>
    <message>
        <source>The sound library or the MIDI library, as chosen above</source>
        <translation>音色库或 MIDI 库，由上方按钮选择</translation>
    </message>
    <message>
        <source>New sound group</source>
        <translation>新建音色分组</translation>
    </message>
    <message>
        <source>Adds a group to the sound library</source>
        <translation>在音色库中添加分组</translation>
    </message>
    <message>
        <source>Add sound files</source>
        <translation>添加音色文件</translation>
    </message>
    <message>
        <source>Adds sound files or the sounds of a data file to the library</source>
        <translation>把音色文件或数据文件中的音色添加到库中</translation>
    </message>
    <message>
        <source>Delete sounds</source>
        <translation>删除音色</translation>
    </message>
    <message>
        <source>Deletes the selected sounds or groups from the library</source>
        <translation>从库中删除选中的音色或分组</translation>
    </message>
    <message>
        <source>Sound library</source>
        <translation>音色库</translation>
    </message>
    <message>
        <source>Sound groups and their sounds; drag a sound onto a pad, or copy it and paste it on a pad</source>
        <translation>音色分组及其音色；把音色拖到打击垫上，或复制后粘贴到打击垫上</translation>
    </message>
    <message>
        <source>New MIDI group</source>
        <translation>新建 MIDI 分组</translation>
    </message>
    <message>
        <source>Adds a group to the MIDI library</source>
        <translation>在 MIDI 库中添加分组</translation>
    </message>
    <message>
        <source>Add MIDI files</source>
        <translation>添加 MIDI 文件</translation>
    </message>
    <message>
        <source>Adds MIDI files or the songs of a data file to the library</source>
        <translation>把 MIDI 文件或数据文件中的歌曲添加到库中</translation>
    </message>
    <message>
        <source>Delete songs</source>
        <translation>删除歌曲</translation>
    </message>
    <message>
        <source>Deletes the selected songs or groups from the library</source>
        <translation>从库中删除选中的歌曲或分组</translation>
    </message>
    <message>
        <source>MIDI library</source>
        <translation>MIDI 库</translation>
    </message>
    <message>
        <source>MIDI groups and their songs; drag a song onto a pad</source>
        <translation>MIDI 分组及其歌曲；把歌曲拖到打击垫上</translation>
    </message>
    <message>
        <source>Plays or pauses the selected sound or song</source>
        <translation>播放或暂停选中的音色或歌曲</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>停止试听</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>Where the preview is in the sound or song</source>
        <translation>试听在音色或歌曲中的位置</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>已播放时间</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Choose MIDI files to add to the library</source>
        <translation>选择要添加到库中的 MIDI 文件</translation>
    </message>
    <message>
        <source>Choose audio files to add to the library</source>
        <translation>选择要添加到库中的音频文件</translation>
    </message>
    <message>
        <source>Cannot convert %1: %2</source>
        <translation>无法转换 %1：%2</translation>
    </message>
    <message>
        <source>not an audio file</source>
        <translation>不是音频文件</translation>
    </message>
    <message>
        <source>the file holds no sound</source>
        <translation>文件中没有声音</translation>
    </message>
    <message>
        <source>the file is damaged or cut short</source>
        <translation>文件已损坏或不完整</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>没有读取权限</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>文件已不存在</translation>
    </message>
    <message>
        <source>the converter stopped unexpectedly</source>
        <translation>转换程序意外停止</translation>
    </message>
    <message>
        <source>the converter is missing</source>
        <translation>找不到转换程序</translation>
    </message>
    <message>
        <source>the converter cannot read it</source>
        <translation>转换程序无法读取该文件</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Song &quot;%1&quot; of group &quot;%2&quot;: %3</source>
        <translation>分组“%2”的乐曲“%1”：%3</translation>
    </message>
    <message>
        <source>Sound &quot;%1&quot; of group &quot;%2&quot;: %3</source>
        <translation>分组“%2”的音色“%1”：%3</translation>
    </message>
    <message>
        <source>Enter (in the kit list)</source>
        <translation>回车键（在鼓组列表中）</translation>
    </message>
    <message>
        <source>Show the kit on the pads</source>
        <translation>在打击垫上显示该鼓组</translation>
    </message>
    <message>
        <source>1 2 3 4 or [ ] (on the waveform)</source>
        <translation>1 2 3 4 或 [ ]（在波形上）</translation>
    </message>
    <message>
        <source>Choose the trim start, fade in, fade out or trim end</source>
        <translation>选择裁剪开始、淡入、淡出或裁剪结束</translation>
    </message>
    <message>
        <source>Left, Right (on the waveform)</source>
        <translation>左、右方向键（在波形上）</translation>
    </message>
    <message>
        <source>Move the marker by 1 ms, with Shift by 50 ms</source>
        <translation>将标记移动 1 毫秒，按住 Shift 移动 50 毫秒</translation>
    </message>
    <message>
        <source>Home, End (on the waveform)</source>
        <translation>Home、End（在波形上）</translation>
    </message>
    <message>
        <source>Move the marker as far as it goes</source>
        <translation>将标记移到尽头</translation>
    </message>
    <message>
        <source>Keys: 1 to 4 choose a marker, the arrow keys move it, Shift with an arrow further.</source>
        <translation>按键：1 到 4 选择标记，方向键移动它，按住 Shift 移动得更远。</translation>
    </message>
    <message>
        <source>Trim start %1 s</source>
        <translation>裁剪开始 %1 秒</translation>
    </message>
    <message>
        <source>Trim end %1 s</source>
        <translation>裁剪结束 %1 秒</translation>
    </message>
    <message>
        <source>Fade in %1 ms</source>
        <translation>淡入 %1 毫秒</translation>
    </message>
    <message>
        <source>Fade out %1 ms</source>
        <translation>淡出 %1 毫秒</translation>
    </message>
    <message>
        <source>Sound waveform</source>
        <translation>音色波形</translation>
    </message>
    <message>
        <source>Keys 1 to 4 choose the trim start, fade in, fade out or trim end; the arrow keys move it by 1 ms, with Shift by 50 ms; Home and End take it as far as it goes.</source>
        <translation>按键 1 到 4 选择裁剪开始、淡入、淡出或裁剪结束；方向键每次移动 1 毫秒，按住 Shift 每次移动 50 毫秒；Home 和 End 把它移到尽头。</translation>
    </message>
</context>
<context>
    <name>MidiInputDialog</name>
    <message>
        <source>MIDI input</source>
        <translation>MIDI 输入</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>学习</translation>
    </message>
    <message>
        <source>Hit the controller&apos;s pad that is to play the chosen pad</source>
        <translation>敲击控制器上要演奏所选打击垫的打击垫</translation>
    </message>
    <message>
        <source>Reset to General MIDI</source>
        <translation>恢复为通用 MIDI</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Pad:</source>
        <translation>打击垫：</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>音符：</translation>
    </message>
    <message>
        <source>Note %1 now plays %2.</source>
        <translation>音符 %1 现在演奏 %2。</translation>
    </message>
    <message>
        <source>There is no MIDI input to open.</source>
        <translation>没有可打开的 MIDI 输入。</translation>
    </message>
    <message>
        <source>Learning...</source>
        <translation>正在学习...</translation>
    </message>
    <message>
        <source>Hit the controller&apos;s pad for %1.</source>
        <translation>请敲击控制器上对应 %1 的打击垫。</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>已打开：%1</translation>
    </message>
    <message>
        <source>No MIDI input found: plug in the controller and press Refresh.</source>
        <translation>未找到 MIDI 输入：请连接控制器后按“刷新”。</translation>
    </message>
    <message>
        <source>No MIDI input open.</source>
        <translation>未打开 MIDI 输入。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>MissingFilesDialog</name>
    <message>
        <source>Find missing files</source>
        <translation>查找丢失的文件</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>丢失的文件</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>找到的文件</translation>
    </message>
    <message>
        <source>Search a folder…</source>
        <translation>搜索文件夹…</translation>
    </message>
    <message>
        <source>Cancel search</source>
        <translation>取消搜索</translation>
    </message>
    <message>
        <source>Relink</source>
        <translation>重新链接</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>%1 (same content)</source>
        <translation>%1（内容相同）</translation>
    </message>
    <message>
        <source>%1 (same name)</source>
        <translation>%1（名称相同）</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>No file is missing.</source>
        <translation>没有丢失的文件。</translation>
    </message>
    <message>
        <source>Missing files: %1. Choose a folder to search for them.</source>
        <translation>丢失的文件：%1 个。请选择一个文件夹进行搜索。</translation>
    </message>
    <message>
        <source>Folder to search</source>
        <translation>要搜索的文件夹</translation>
    </message>
    <message>
        <source>Searching %1…</source>
        <translation>正在搜索 %1…</translation>
    </message>
    <message>
        <source>The search was cancelled.</source>
        <translation>搜索已取消。</translation>
    </message>
    <message>
        <source>%1 of %2 missing files found among %3 files. Check them, then press Relink.</source>
        <translation>在 %3 个文件中找到了 %2 个丢失文件中的 %1 个。请检查后点击“重新链接”。</translation>
    </message>
    <message>
        <source>Relink missing files</source>
        <translation>重新链接丢失的文件</translation>
    </message>
    <message>
        <source>References relinked: %1.</source>
        <translation>已重新链接的引用：%1 个。</translation>
    </message>
</context>
<context>
    <name>NormaliseDialog</name>
    <message>
        <source>Normalise</source>
        <translation>标准化</translation>
    </message>
    <message>
        <source>Bring these sounds to one level:</source>
        <translation>将这些音色调到统一电平：</translation>
    </message>
    <message>
        <source>The selected sounds (%1)</source>
        <translation>选中的音色（%1 个）</translation>
    </message>
    <message>
        <source>Every sound of the kit on the board</source>
        <translation>面板上鼓组的所有音色</translation>
    </message>
    <message>
        <source>Every sound of the kit &quot;%1&quot;</source>
        <translation>鼓组“%1”的所有音色</translation>
    </message>
    <message>
        <source>Every sound of every kit</source>
        <translation>所有鼓组的所有音色</translation>
    </message>
    <message>
        <source>Peak (dBFS)</source>
        <translation>峰值（dBFS）</translation>
    </message>
    <message>
        <source>Loudness (LUFS)</source>
        <translation>响度（LUFS）</translation>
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
        <translation>标准化方式</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
</context>
<context>
    <name>PadBoard</name>
    <message>
        <source>Pads show: sounds</source>
        <translation>打击垫显示：音色</translation>
    </message>
    <message>
        <source>Pads show: MIDI songs</source>
        <translation>打击垫显示：MIDI 歌曲</translation>
    </message>
    <message>
        <source>Sound A: %1</source>
        <translation>音色 A：%1</translation>
    </message>
    <message>
        <source>Sound B: %1</source>
        <translation>音色 B：%1</translation>
    </message>
    <message>
        <source>Song: %1</source>
        <translation>歌曲：%1</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Clear sound A</source>
        <translation>清除音色 A</translation>
    </message>
    <message>
        <source>Clear sound B</source>
        <translation>清除音色 B</translation>
    </message>
    <message>
        <source>Clear song</source>
        <translation>清除歌曲</translation>
    </message>
    <message>
        <source>Clear pad</source>
        <translation>清除打击垫</translation>
    </message>
    <message>
        <source>Clear page</source>
        <translation>清除本页</translation>
    </message>
    <message>
        <source>Paste pad</source>
        <translation>粘贴打击垫</translation>
    </message>
    <message>
        <source>External inputs and foot switches take sounds only: there is no sound to paste.</source>
        <translation>外部触发和脚踏开关只接受音色：没有可粘贴的音色。</translation>
    </message>
    <message>
        <source>The song was left out: external inputs and foot switches take sounds only.</source>
        <translation>歌曲未粘贴：外部触发和脚踏开关只接受音色。</translation>
    </message>
    <message>
        <source>Copy pad</source>
        <translation>复制打击垫</translation>
    </message>
    <message>
        <source>Move pad</source>
        <translation>移动打击垫</translation>
    </message>
    <message>
        <source>External inputs and foot switches take sounds only: a song cannot go there.</source>
        <translation>外部触发和脚踏开关只接受音色：歌曲不能放在那里。</translation>
    </message>
    <message>
        <source>The song stays on its pad: external inputs and foot switches take sounds only.</source>
        <translation>歌曲留在原打击垫上：外部触发和脚踏开关只接受音色。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>This pad has no sound to play.</source>
        <translation>这个打击垫没有可播放的音色。</translation>
    </message>
    <message>
        <source>Play sound A</source>
        <translation>播放音色 A</translation>
    </message>
    <message>
        <source>Play sound B</source>
        <translation>播放音色 B</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>拖放</translation>
    </message>
    <message>
        <source>Neither sounds nor songs, not added: %1</source>
        <translation>既不是音色也不是歌曲，未添加：%1</translation>
    </message>
    <message>
        <source>A song goes on pads 1 to 9 only: external inputs and foot switches play sounds.</source>
        <translation>歌曲只能放在 1 到 9 号打击垫上：外部触发和脚踏开关只播放音色。</translation>
    </message>
    <message>
        <source>Edit sound…</source>
        <translation>编辑音色…</translation>
    </message>
    <message>
        <source>Space or Enter plays the pad, the arrow keys go to the next pad, Delete clears it, the menu key opens its menu</source>
        <translation>空格键或回车键播放打击垫，方向键移到相邻的打击垫，Delete 键清除它，菜单键打开它的菜单</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1：空</translation>
    </message>
    <message>
        <source>%1: no song</source>
        <translation>%1：没有歌曲</translation>
    </message>
    <message>
        <source>%1: song %2</source>
        <translation>%1：歌曲 %2</translation>
    </message>
    <message>
        <source>%1: sound A %2, sound B %3</source>
        <translation>%1：音色 A %2，音色 B %3</translation>
    </message>
    <message>
        <source>%1: no sound</source>
        <translation>%1：没有音色</translation>
    </message>
    <message>
        <source>%1: sound %2</source>
        <translation>%1：音色 %2</translation>
    </message>
</context>
<context>
    <name>PlayMode</name>
    <message>
        <source>Play mode</source>
        <translation>演奏模式</translation>
    </message>
    <message>
        <source>Play the pads from the keyboard, the mouse and a MIDI controller (Ctrl+P)</source>
        <translation>用键盘、鼠标和 MIDI 控制器演奏打击垫 (Ctrl+P)</translation>
    </message>
    <message>
        <source>MIDI...</source>
        <translation>MIDI...</translation>
    </message>
    <message>
        <source>MIDI input: the controller&apos;s port and which note plays which pad</source>
        <translation>MIDI 输入：控制器的端口，以及哪个音符演奏哪个打击垫</translation>
    </message>
</context>
<context>
    <name>PreviewPlayer</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play preset sound is not supported!</source>
        <translation>不支持播放预置音色！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Play error!</source>
        <translation>播放错误！</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SetTransfer</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export set</source>
        <translation>导出整套</translation>
    </message>
    <message>
        <source>Padsmith sets (*%1)</source>
        <translation>Padsmith 整套文件 (*%1)</translation>
    </message>
    <message>
        <source>Exporting the set…</source>
        <translation>正在导出整套…</translation>
    </message>
    <message>
        <source>Set exported to %1 with its %2 sound, song and data files.</source>
        <translation>整套已导出到 %1，包含 %2 个音色、乐曲和数据文件。</translation>
    </message>
    <message>
        <source>Import set</source>
        <translation>导入整套</translation>
    </message>
    <message>
        <source>Folder for the set&apos;s samples</source>
        <translation>存放整套采样的文件夹</translation>
    </message>
    <message>
        <source>Checking the set…</source>
        <translation>正在检查整套文件…</translation>
    </message>
    <message>
        <source>Failed to create temporary directory!</source>
        <translation>创建临时目录失败！</translation>
    </message>
    <message>
        <source>Unpacking the set&apos;s samples…</source>
        <translation>正在解压整套采样…</translation>
    </message>
    <message>
        <source>The set was imported: kits added: %1; its samples are in %2.</source>
        <translation>整套已导入：新增套鼓 %1 个；采样位于 %2。</translation>
    </message>
    <message>
        <source>Kits renamed because their names were taken: %1</source>
        <translation>因名称已被占用而重命名的套鼓：%1</translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>Sound editor</source>
        <translation>音色编辑器</translation>
    </message>
    <message>
        <source>Normalise…</source>
        <translation>标准化…</translation>
    </message>
    <message>
        <source>Trim silence</source>
        <translation>裁掉静音</translation>
    </message>
    <message>
        <source>Trims the silence before and after each selected sound</source>
        <translation>裁掉每个选中音色前后的静音</translation>
    </message>
    <message>
        <source>No sound of the library to normalise.</source>
        <translation>音色库中没有可标准化的音色。</translation>
    </message>
    <message>
        <source>Normalise sounds</source>
        <translation>标准化音色</translation>
    </message>
    <message>
        <source>Normalised %1 sounds.</source>
        <translation>已标准化 %1 个音色。</translation>
    </message>
    <message>
        <source>Select sounds in the library first.</source>
        <translation>请先在音色库中选择音色。</translation>
    </message>
    <message>
        <source>Without the conversion cache the sounds cannot be measured.</source>
        <translation>没有转换缓存，无法测量这些音色。</translation>
    </message>
    <message>
        <source>%1 sounds are converted first; choose &quot;Trim silence&quot; again when they are ready.</source>
        <translation>%1 个音色正在先行转换；转换完成后请再次选择“裁掉静音”。</translation>
    </message>
    <message>
        <source>Trimmed the silence of %1 sounds.</source>
        <translation>已裁掉 %1 个音色的静音。</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Each row: the keys, then what they do</source>
        <translation>每行：按键及其作用</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>作用</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>Next control, previous control</source>
        <translation>下一个控件、上一个控件</translation>
    </message>
    <message>
        <source>Arrow keys (on a pad)</source>
        <translation>方向键（在打击垫上）</translation>
    </message>
    <message>
        <source>Go to the pad beside</source>
        <translation>移到相邻的打击垫</translation>
    </message>
    <message>
        <source>Space or Enter (on a pad)</source>
        <translation>空格键或回车键（在打击垫上）</translation>
    </message>
    <message>
        <source>Play the pad&apos;s sound</source>
        <translation>播放打击垫的音色</translation>
    </message>
    <message>
        <source>Delete (on a pad)</source>
        <translation>Delete（在打击垫上）</translation>
    </message>
    <message>
        <source>Clear the pad&apos;s sounds or song</source>
        <translation>清除打击垫的音色或歌曲</translation>
    </message>
    <message>
        <source> (on a pad)</source>
        <translation>（在打击垫上）</translation>
    </message>
    <message>
        <source>Copy the pad</source>
        <translation>复制打击垫</translation>
    </message>
    <message>
        <source>Paste onto the pad</source>
        <translation>粘贴到打击垫</translation>
    </message>
    <message>
        <source>Menu key</source>
        <translation>菜单键</translation>
    </message>
    <message>
        <source>The context menu of a pad or a list entry</source>
        <translation>打击垫或列表项的右键菜单</translation>
    </message>
    <message>
        <source>Enter (in the search field)</source>
        <translation>回车键（在搜索框中）</translation>
    </message>
    <message>
        <source>Find the next match</source>
        <translation>查找下一个匹配项</translation>
    </message>
    <message>
        <source>Keypad 7 8 9 / 4 5 6 / 1 2 3 (play mode)</source>
        <translation>小键盘 7 8 9 / 4 5 6 / 1 2 3（演奏模式）</translation>
    </message>
    <message>
        <source>Play PAD1-9</source>
        <translation>演奏 PAD1-9</translation>
    </message>
    <message>
        <source>Q W E R (play mode)</source>
        <translation>Q W E R（演奏模式）</translation>
    </message>
    <message>
        <source>Play EXT TRIG1-4</source>
        <translation>演奏 EXT TRIG1-4</translation>
    </message>
    <message>
        <source>Z X (play mode)</source>
        <translation>Z X（演奏模式）</translation>
    </message>
    <message>
        <source>Play FOOT SW1-2</source>
        <translation>演奏 FOOT SW1-2</translation>
    </message>
    <message>
        <source>Enter (in the kit list)</source>
        <translation>回车键（在鼓组列表中）</translation>
    </message>
    <message>
        <source>Show the kit on the pads</source>
        <translation>在打击垫上显示该鼓组</translation>
    </message>
    <message>
        <source>1 2 3 4 or [ ] (on the waveform)</source>
        <translation>1 2 3 4 或 [ ]（在波形上）</translation>
    </message>
    <message>
        <source>Choose the trim start, fade in, fade out or trim end</source>
        <translation>选择裁剪开始、淡入、淡出或裁剪结束</translation>
    </message>
    <message>
        <source>Left, Right (on the waveform)</source>
        <translation>左、右方向键（在波形上）</translation>
    </message>
    <message>
        <source>Move the marker by 1 ms, with Shift by 50 ms</source>
        <translation>将标记移动 1 毫秒，按住 Shift 移动 50 毫秒</translation>
    </message>
    <message>
        <source>Home, End (on the waveform)</source>
        <translation>Home、End（在波形上）</translation>
    </message>
    <message>
        <source>Move the marker as far as it goes</source>
        <translation>将标记移到尽头</translation>
    </message>
</context>
<context>
    <name>SoundEditorPanel</name>
    <message>
        <source>Trim or fade sound</source>
        <translation>裁剪或淡化音色</translation>
    </message>
    <message>
        <source>Change gain</source>
        <translation>更改增益</translation>
    </message>
    <message>
        <source>Choose channel</source>
        <translation>选择声道</translation>
    </message>
    <message>
        <source>Normalise sound</source>
        <translation>标准化音色</translation>
    </message>
    <message>
        <source>Drag the yellow markers to trim the sound, the orange handles to fade it in and out.</source>
        <translation>拖动黄色标记裁剪音色，拖动橙色手柄设置淡入和淡出。</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左声道</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右声道</translation>
    </message>
    <message>
        <source>How a stereo sound becomes mono</source>
        <translation>立体声音色如何变为单声道</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Peak (dBFS)</source>
        <translation>峰值（dBFS）</translation>
    </message>
    <message>
        <source>Loudness (LUFS)</source>
        <translation>响度（LUFS）</translation>
    </message>
    <message>
        <source>The peak (dBFS) or loudness (LUFS) the sound is brought to</source>
        <translation>音色被调整到的峰值（dBFS）或响度（LUFS）</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Normalise</source>
        <translation>标准化</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Plays the sound trimmed, faded and levelled as it will be written</source>
        <translation>按写入时的样子（裁剪、淡化、调整电平后）播放音色</translation>
    </message>
    <message>
        <source>Trim silence</source>
        <translation>裁掉静音</translation>
    </message>
    <message>
        <source>Trims the silence before and after the sound, keeping 5 ms before the hit</source>
        <translation>裁掉音色前后的静音，在起音前保留 5 毫秒</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Takes the sound as it is: no trim, fades, gain or normalising</source>
        <translation>按原样使用音色：不裁剪、不淡化、无增益、不标准化</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source>What is quieter than this counts as silence</source>
        <translation>比此更安静的部分视为静音</translation>
    </message>
    <message>
        <source>under</source>
        <translation>低于</translation>
    </message>
    <message>
        <source>Sound editor</source>
        <translation>音色编辑器</translation>
    </message>
    <message>
        <source>Choose a sound in the library to see and shape it.</source>
        <translation>在音色库中选择一个音色即可查看和编辑它。</translation>
    </message>
    <message>
        <source>Built-in sounds and sounds of a data file are used as they are.</source>
        <translation>内置音色和数据文件中的音色按原样使用。</translation>
    </message>
    <message>
        <source>Without the conversion cache the waveform cannot be shown.</source>
        <translation>没有转换缓存，无法显示波形。</translation>
    </message>
    <message>
        <source>Converting…</source>
        <translation>正在转换…</translation>
    </message>
    <message>
        <source>The converted sound could not be read from the conversion cache.</source>
        <translation>无法从转换缓存中读取转换后的音色。</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Start %1 s, end %2 s of %3 s, fade in %4 ms, fade out %5 ms</source>
        <translation>开始 %1 秒，结束 %2 秒（共 %3 秒），淡入 %4 毫秒，淡出 %5 毫秒</translation>
    </message>
    <message>
        <source>Peak: measuring…</source>
        <translation>峰值：测量中…</translation>
    </message>
    <message>
        <source>Loudness: measuring…</source>
        <translation>响度：测量中…</translation>
    </message>
    <message>
        <source>Peak: not measured</source>
        <translation>峰值：未测量</translation>
    </message>
    <message>
        <source>Loudness: not measured</source>
        <translation>响度：未测量</translation>
    </message>
    <message>
        <source>Peak: silence</source>
        <translation>峰值：静音</translation>
    </message>
    <message>
        <source>Peak %1 dBFS, clips</source>
        <translation>峰值 %1 dBFS，削波</translation>
    </message>
    <message>
        <source>Peak %1 dBFS</source>
        <translation>峰值 %1 dBFS</translation>
    </message>
    <message>
        <source>Loudness %1 LUFS</source>
        <translation>响度 %1 LUFS</translation>
    </message>
    <message>
        <source>Loudness: silence</source>
        <translation>响度：静音</translation>
    </message>
    <message>
        <source>Only sounds of the library can be shaped: add this sound to the library first.</source>
        <translation>只能编辑音色库中的音色：请先将此音色加入音色库。</translation>
    </message>
    <message>
        <source>The sound is not converted yet.</source>
        <translation>该音色尚未转换。</translation>
    </message>
    <message>
        <source>The sound is silent: nothing to trim.</source>
        <translation>该音色是静音：没有可裁剪的内容。</translation>
    </message>
    <message>
        <source>Reset sound</source>
        <translation>重置音色</translation>
    </message>
    <message>
        <source>Play error!</source>
        <translation>播放错误！</translation>
    </message>
    <message>
        <source>Keys: 1 to 4 choose a marker, the arrow keys move it, Shift with an arrow further.</source>
        <translation>按键：1 到 4 选择标记，方向键移动它，按住 Shift 移动得更远。</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>没有可重做的操作</translation>
    </message>
</context>
<context>
    <name>WaveformView</name>
    <message>
        <source>Trim start %1 s</source>
        <translation>裁剪开始 %1 秒</translation>
    </message>
    <message>
        <source>Trim end %1 s</source>
        <translation>裁剪结束 %1 秒</translation>
    </message>
    <message>
        <source>Fade in %1 ms</source>
        <translation>淡入 %1 毫秒</translation>
    </message>
    <message>
        <source>Fade out %1 ms</source>
        <translation>淡出 %1 毫秒</translation>
    </message>
    <message>
        <source>Sound waveform</source>
        <translation>音色波形</translation>
    </message>
    <message>
        <source>Keys 1 to 4 choose the trim start, fade in, fade out or trim end; the arrow keys move it by 1 ms, with Shift by 50 ms; Home and End take it as far as it goes.</source>
        <translation>按键 1 到 4 选择裁剪开始、淡入、淡出或裁剪结束；方向键每次移动 1 毫秒，按住 Shift 每次移动 50 毫秒；Home 和 End 把它移到尽头。</translation>
    </message>
</context>
<context>
    <name>accessiblenames</name>
    <message>
        <source>Import preset kits</source>
        <translation>导入预置鼓组</translation>
    </message>
    <message>
        <source>Import takes the preset kits of the data file</source>
        <translation>导入时包含数据文件中的预置鼓组</translation>
    </message>
    <message>
        <source>Import user kits</source>
        <translation>导入用户鼓组</translation>
    </message>
    <message>
        <source>Import takes the user kits of the data file</source>
        <translation>导入时包含数据文件中的用户鼓组</translation>
    </message>
    <message>
        <source>Import data file</source>
        <translation>导入数据文件</translation>
    </message>
    <message>
        <source>Imports the kits and library entries of a .prcd data file</source>
        <translation>导入 .prcd 数据文件中的鼓组和库条目</translation>
    </message>
    <message>
        <source>Kit list</source>
        <translation>鼓组列表</translation>
    </message>
    <message>
        <source>The preset and user kits; the selected kit is shown on the pads</source>
        <translation>预置鼓组和用户鼓组；选中的鼓组显示在打击垫上</translation>
    </message>
    <message>
        <source>New kit</source>
        <translation>新建鼓组</translation>
    </message>
    <message>
        <source>Adds a user kit</source>
        <translation>添加一个用户鼓组</translation>
    </message>
    <message>
        <source>Delete kit</source>
        <translation>删除鼓组</translation>
    </message>
    <message>
        <source>Deletes the selected user kit</source>
        <translation>删除选中的用户鼓组</translation>
    </message>
    <message>
        <source>Move kit up</source>
        <translation>上移鼓组</translation>
    </message>
    <message>
        <source>Moves the selected user kit up the list</source>
        <translation>在列表中上移选中的用户鼓组</translation>
    </message>
    <message>
        <source>Move kit down</source>
        <translation>下移鼓组</translation>
    </message>
    <message>
        <source>Moves the selected user kit down the list</source>
        <translation>在列表中下移选中的用户鼓组</translation>
    </message>
    <message>
        <source>Clear all pads</source>
        <translation>清除所有打击垫</translation>
    </message>
    <message>
        <source>Clears every pad of the kit on the board</source>
        <translation>清除当前鼓组的每个打击垫</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Takes back the last edit (Ctrl+Z)</source>
        <translation>撤销上一次编辑（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Makes the last undone edit again (Ctrl+Shift+Z)</source>
        <translation>重做上一次撤销的编辑（Ctrl+Shift+Z）</translation>
    </message>
    <message>
        <source>Export data file</source>
        <translation>生成数据文件</translation>
    </message>
    <message>
        <source>Generates the data file for the instrument</source>
        <translation>为乐器生成数据文件</translation>
    </message>
    <message>
        <source>Search the library</source>
        <translation>搜索库</translation>
    </message>
    <message>
        <source>Type a name and press Enter to find it in the library</source>
        <translation>输入名称并按回车键在库中查找</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Goes to the previous entry that matches the search</source>
        <translation>转到上一个匹配的条目</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Goes to the next entry that matches the search</source>
        <translation>转到下一个匹配的条目</translation>
    </message>
    <message>
        <source>Show sounds</source>
        <translation>显示音色</translation>
    </message>
    <message>
        <source>Shows the sound library, and the sounds on the pads</source>
        <translation>显示音色库以及打击垫上的音色</translation>
    </message>
    <message>
        <source>Show MIDI songs</source>
        <translation>显示 MIDI 歌曲</translation>
    </message>
    <message>
        <source>Shows the MIDI library, and the songs on the pads</source>
        <translation>显示 MIDI 库以及打击垫上的歌曲</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>库</translation>
    </message>
    <message>
        <source>The sound library or the MIDI library, as chosen above</source>
        <translation>音色库或 MIDI 库，由上方按钮选择</translation>
    </message>
    <message>
        <source>New sound group</source>
        <translation>新建音色分组</translation>
    </message>
    <message>
        <source>Adds a group to the sound library</source>
        <translation>在音色库中添加分组</translation>
    </message>
    <message>
        <source>Add sound files</source>
        <translation>添加音色文件</translation>
    </message>
    <message>
        <source>Adds sound files or the sounds of a data file to the library</source>
        <translation>把音色文件或数据文件中的音色添加到库中</translation>
    </message>
    <message>
        <source>Delete sounds</source>
        <translation>删除音色</translation>
    </message>
    <message>
        <source>Deletes the selected sounds or groups from the library</source>
        <translation>从库中删除选中的音色或分组</translation>
    </message>
    <message>
        <source>Sound library</source>
        <translation>音色库</translation>
    </message>
    <message>
        <source>Sound groups and their sounds; drag a sound onto a pad, or copy it and paste it on a pad</source>
        <translation>音色分组及其音色；把音色拖到打击垫上，或复制后粘贴到打击垫上</translation>
    </message>
    <message>
        <source>New MIDI group</source>
        <translation>新建 MIDI 分组</translation>
    </message>
    <message>
        <source>Adds a group to the MIDI library</source>
        <translation>在 MIDI 库中添加分组</translation>
    </message>
    <message>
        <source>Add MIDI files</source>
        <translation>添加 MIDI 文件</translation>
    </message>
    <message>
        <source>Adds MIDI files or the songs of a data file to the library</source>
        <translation>把 MIDI 文件或数据文件中的歌曲添加到库中</translation>
    </message>
    <message>
        <source>Delete songs</source>
        <translation>删除歌曲</translation>
    </message>
    <message>
        <source>Deletes the selected songs or groups from the library</source>
        <translation>从库中删除选中的歌曲或分组</translation>
    </message>
    <message>
        <source>MIDI library</source>
        <translation>MIDI 库</translation>
    </message>
    <message>
        <source>MIDI groups and their songs; drag a song onto a pad</source>
        <translation>MIDI 分组及其歌曲；把歌曲拖到打击垫上</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Plays or pauses the selected sound or song</source>
        <translation>播放或暂停选中的音色或歌曲</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>停止试听</translation>
    </message>
    <message>
        <source>Playing position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>Where the preview is in the sound or song</source>
        <translation>试听在音色或歌曲中的位置</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>已播放时间</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>librarygroup</name>
    <message>
        <source>Preset Sound</source>
        <translation>预设音色</translation>
    </message>
    <message>
        <source>User Sound</source>
        <translation>用户音色</translation>
    </message>
    <message>
        <source>Preset MIDI</source>
        <translation>预设 MIDI</translation>
    </message>
    <message>
        <source>User MIDI</source>
        <translation>用户 MIDI</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>拖入</translation>
    </message>
</context>
<context>
    <name>setcheck</name>
    <message>
        <source>The name &quot;%1&quot; has characters the data file cannot hold; it is written as &quot;%2&quot;.</source>
        <translation>名称“%1”含有数据文件无法保存的字符，将写为“%2”。</translation>
    </message>
    <message>
        <source>Kit &quot;%1&quot;</source>
        <translation>鼓组“%1”</translation>
    </message>
    <message>
        <source>Kit &quot;%1&quot; %2</source>
        <translation>鼓组“%1” %2</translation>
    </message>
    <message>
        <source>%1 sounds: a data file holds at most %2.</source>
        <translation>%1 个音色：数据文件最多容纳 %2 个。</translation>
    </message>
    <message>
        <source>%1 songs: a data file holds at most %2.</source>
        <translation>%1 首乐曲：数据文件最多容纳 %2 首。</translation>
    </message>
    <message>
        <source>%1 kits: a data file holds at most %2.</source>
        <translation>%1 个鼓组：数据文件最多容纳 %2 个。</translation>
    </message>
    <message>
        <source>%1 user kits: at most %2 are allowed with these preset kits.</source>
        <translation>%1 个用户鼓组：在这些预置鼓组下最多允许 %2 个。</translation>
    </message>
    <message>
        <source>The data file of the preset kits is gone: %1</source>
        <translation>预置鼓组的数据文件不存在：%1</translation>
    </message>
    <message>
        <source>The data file is gone: %1</source>
        <translation>数据文件不存在：%1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>Song &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</source>
        <translation>分组“%2”的乐曲“%1”：找不到文件：%3</translation>
    </message>
    <message>
        <source>Sound &quot;%1&quot; of group &quot;%2&quot;: file not found: %3</source>
        <translation>分组“%2”的音色“%1”：找不到文件：%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 once converted; a sound may have at most 32 MiB.</source>
        <translation>“%1”转换后为 %2；一个音色最多 32 MiB。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is about %2 once converted; a sound may have at most 32 MiB.</source>
        <translation>“%1”转换后约为 %2；一个音色最多 32 MiB。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is used for two different sounds.</source>
        <translation>名称“%1”被用于两个不同的音色。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Song &quot;%1&quot; of group &quot;%2&quot;: %3</source>
        <translation>分组“%2”的乐曲“%1”：%3</translation>
    </message>
    <message>
        <source>Sound &quot;%1&quot; of group &quot;%2&quot;: %3</source>
        <translation>分组“%2”的音色“%1”：%3</translation>
    </message>
</context>
<context>
    <name>windowtext</name>
    <message>
        <source>%1 could not be read, and it could not be renamed either. It is left as it is, and Padsmith will not write to it until the next start.</source>
        <translation>无法读取 %1，也无法将其改名。该文件保持原样，在下次启动之前 Padsmith 不会写入它。</translation>
    </message>
    <message>
        <source>%1 could not be read. It has been kept unchanged as %2, and Padsmith starts without its content.</source>
        <translation>无法读取 %1。该文件已原样保留为 %2，Padsmith 将不带其内容启动。</translation>
    </message>
    <message>
        <source>User Kit</source>
        <translation>用户鼓组</translation>
    </message>
    <message>
        <source>Preset Kit</source>
        <translation>预置鼓组</translation>
    </message>
    <message>
        <source>Rename kit</source>
        <translation>重命名鼓组</translation>
    </message>
    <message>
        <source>Kit No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Kit Name</source>
        <translation>鼓组名称</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>the preset kits</source>
        <translation>预设鼓组</translation>
    </message>
    <message>
        <source>The data file %1 could not be read again; its sounds and songs cannot be used until it is back.</source>
        <translation>无法再次读取数据文件 %1；在它恢复之前，其中的音色和 MIDI 无法使用。</translation>
    </message>
    <message>
        <source>The data file %1 could not be read again; its sounds and songs cannot be used until it is back. It is used by: %2.</source>
        <translation>无法再次读取数据文件 %1；在它恢复之前，其中的音色和 MIDI 无法使用。使用它的鼓组：%2。</translation>
    </message>
    <message>
        <source>The data file %1 has changed since it was loaded; its sounds and songs are read from it as it is now.</source>
        <translation>数据文件 %1 在载入后已被修改；其中的音色和 MIDI 将按文件当前的内容读取。</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation>无法替换该文件</translation>
    </message>
    <message>
        <source>Same sound as &quot;%1&quot;</source>
        <translation>与“%1”相同的音色</translation>
    </message>
    <message>
        <source>Missing some files for the program!</source>
        <translation>程序缺少部分文件！</translation>
    </message>
    <message>
        <source>Clips after gain: the peak is %1 dBFS</source>
        <translation>加增益后削波：峰值为 %1 dBFS</translation>
    </message>
    <message>
        <source>The sound setting %1 must lie between 0 and %2 ms; it is %3.</source>
        <translation>声音设置 %1 必须在 0 到 %2 毫秒之间；现在是 %3。</translation>
    </message>
    <message>
        <source>The end (%1 ms) is not after the start (%2 ms).</source>
        <translation>结束点（%1 毫秒）不在开始点（%2 毫秒）之后。</translation>
    </message>
    <message>
        <source>The start (%1 ms) is past the end of the sound (%2 ms).</source>
        <translation>开始点（%1 毫秒）超出了声音的结尾（%2 毫秒）。</translation>
    </message>
    <message>
        <source>The gain (%1 dB) is beyond %2 dB either way.</source>
        <translation>增益（%1 dB）超出了正负 %2 dB 的范围。</translation>
    </message>
    <message>
        <source>The normalising target (%1) must lie between %2 and 0.</source>
        <translation>标准化目标（%1）必须在 %2 到 0 之间。</translation>
    </message>
    <message>
        <source>The sound setting %1 must be a whole number of milliseconds between 0 and %2.</source>
        <translation>声音设置 %1 必须是 0 到 %2 之间的整数毫秒。</translation>
    </message>
    <message>
        <source>The sound setting gainDb must be a number.</source>
        <translation>声音设置 gainDb 必须是数字。</translation>
    </message>
    <message>
        <source>The sound setting channel must be &quot;mix&quot;, &quot;left&quot; or &quot;right&quot;.</source>
        <translation>声音设置 channel 必须是 &quot;mix&quot;、&quot;left&quot; 或 &quot;right&quot;。</translation>
    </message>
    <message>
        <source>The sound setting normalize must be {&quot;peakDb&quot;: N} or {&quot;lufs&quot;: N}.</source>
        <translation>声音设置 normalize 必须是 {&quot;peakDb&quot;: N} 或 {&quot;lufs&quot;: N}。</translation>
    </message>
    <message>
        <source>Unknown sound setting &quot;%1&quot;.</source>
        <translation>未知的声音设置 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>The file cannot be converted.</source>
        <translation>无法转换该文件。</translation>
    </message>
    <message>
        <source>Failed to create temporary directory!</source>
        <translation>创建临时目录失败！</translation>
    </message>
    <message>
        <source>Nothing is left of the sound after its trim.</source>
        <translation>裁剪后声音已不剩任何内容。</translation>
    </message>
</context>
</TS>
