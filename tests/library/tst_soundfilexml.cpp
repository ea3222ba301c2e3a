// SPDX-License-Identifier: GPL-3.0-or-later
// The library list files: the written form, reading back, tolerant parsing
// and a save that never truncates the old list.

#include "library/soundfilexml.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using Group = soundfilexml::strSoundGroup;
using Item = soundfilexml::strSoundItem;

class TstSoundFileXml : public QObject
{
    Q_OBJECT

private:
    // Created once for the whole test object and removed with it, so every slot writes into one
    // shared directory; names such as in.xml are reused and overwritten from slot to slot.
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    static QByteArray readAll(const QString &file)
    {
        QFile f(file);
        // A file that cannot be opened yields an empty array, so a byte comparison against
        // expected text also fails when the file is missing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Writes the bytes to in.xml with truncation, so only the given text is parsed, then reads it
    // into a fresh list. The parse result goes to ok when given, and the list is returned even on
    // failure so callers can check that it stayed empty.
    QVector<Group> readText(const QByteArray &text, bool *ok = nullptr)
    {
        const QString file = path(QStringLiteral("in.xml"));
        QFile f(file);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text);
        f.close();
        QVector<Group> list;
        const bool result = soundfilexml().readSoundFileListXml(file, list);
        if (ok)
            *ok = result;
        return list;
    }

private slots:
    void writtenForm()
    {
        // One group with two sounds and one with none, so both element forms of a group appear in
        // the output.
        QVector<Group> list;
        list.append({QStringLiteral("Drums"),
                     {{QStringLiteral("kick"), QStringLiteral("/s/kick.wav")},
                      {QStringLiteral("snare"), QStringLiteral("/s/snare.wav")}}});
        list.append({QStringLiteral("Empty"), {}});
        const QString file = path(QStringLiteral("form.xml"));
        QVERIFY(soundfilexml().writeSoundFileListXml(file, list));
        // The saved form is pinned byte for byte: no XML declaration, four spaces per level, a
        // group without sounds as a self-closing element, and a final newline.
        const QByteArray expected =
            "<groups>\n"
            "    <group name=\"Drums\">\n"
            "        <sound>\n"
            "            <name>kick</name>\n"
            "            <file>/s/kick.wav</file>\n"
            "        </sound>\n"
            "        <sound>\n"
            "            <name>snare</name>\n"
            "            <file>/s/snare.wav</file>\n"
            "        </sound>\n"
            "    </group>\n"
            "    <group name=\"Empty\"/>\n"
            "</groups>\n";
        QCOMPARE(readAll(file), expected);
    }

    void emptyListIsAnEmptyRoot()
    {
        const QString file = path(QStringLiteral("empty.xml"));
        // An empty list must still produce the root element, and reading it back must succeed
        // while adding nothing.
        QVERIFY(soundfilexml().writeSoundFileListXml(file, {}));
        QCOMPARE(readAll(file), QByteArray("<groups/>\n"));
        QVector<Group> list;
        QVERIFY(soundfilexml().readSoundFileListXml(file, list));
        QVERIFY(list.isEmpty());
    }

    void roundTripKeepsSpecialCharacters()
    {
        QVector<Group> list;
        // Markup characters appear in an attribute, in a text and in a path, next to non-ASCII
        // text that must survive the encoding.
        list.append({QStringLiteral("Rock & <Roll> \"live\""),
                     {{QStringLiteral("a&b <c>"), QStringLiteral("/x/R&B <1>/t'a\"e.wav")},
                      {QStringLiteral("Ünïcödé 鼓"), QStringLiteral("/x/鼓.flac")}}});
        // A group with an empty name and no sounds checks that an empty attribute value comes back
        // rather than being dropped.
        list.append({QString(), {}});
        const QString file = path(QStringLiteral("special.xml"));
        QVERIFY(soundfilexml().writeSoundFileListXml(file, list));
        QVector<Group> back;
        QVERIFY(soundfilexml().readSoundFileListXml(file, back));
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0].name, list[0].name);
        QCOMPARE(back[0].items.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(back[0].items[i].name, list[0].items[i].name);
            QCOMPARE(back[0].items[i].file, list[0].items[i].file);
        }
        QCOMPARE(back[1].name, QString());
        QVERIFY(back[1].items.isEmpty());
    }

    // Names and paths XML cannot carry as they are come back exactly after a
    // save and a read; the file stays well-formed, and only such values are
    // marked as escaped.
    void charactersXmlCannotCarry_data()
    {
        QTest::addColumn<QString>("value");
        // ESC is a C0 control, which XML 1.0 does not allow in any form, not even as a character
        // reference.
        const QChar esc(0x1b);
        QTest::newRow("ESC in a path") << QStringLiteral("/s/kick") + esc + QStringLiteral("[1m.wav");
        QTest::newRow("NUL and BEL") << QStringLiteral("a") + QChar(0) + QChar(7) + QStringLiteral("b");
        // Unpaired surrogates, U+FFFE and U+FFFF are likewise outside the XML character range.
        QTest::newRow("lone high surrogate") << QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y");
        QTest::newRow("lone low surrogate at the start") << QString(QChar(0xDC01)) + QStringLiteral("z");
        QTest::newRow("U+FFFE and U+FFFF") << QStringLiteral("n") + QChar(0xFFFE) + QChar(0xFFFF);
        // Backslashes and text that looks like an escape, beside a control.
        QTest::newRow("backslashes") << QStringLiteral("C:\\x1b\\u0041\\\\") + esc;
        // Blanks, tab, line feed and return are legal XML characters. A parser still turns tab,
        // line feed and return into spaces in attribute values, and CR LF into one line feed in
        // text, so these values must also come back unchanged.
        QTest::newRow("blanks only") << QStringLiteral("  ");
        QTest::newRow("tab, line feed, return only") << QStringLiteral("\t\n\r");
        QTest::newRow("line ends and tab") << QStringLiteral("a\r\nb\tc") + QChar(0x1f);
        // A valid surrogate pair is followed by a lone high half: the pair must survive while the
        // lone half still forces an escape.
        QTest::newRow("pair beside a lone half")
            << QString(QChar(0xD83E)) + QChar(0xDD41) + QChar(0xD83E) + QStringLiteral("!");
    }

    void charactersXmlCannotCarry()
    {
        QFETCH(QString, value);
        // One group whose name, first sound name and first file all hold the value. Beside it is a
        // plain sound whose path has backslashes and x1b text but nothing that needs escaping.
        const QVector<Group> list{{value, {{value, value}, {QStringLiteral("plain"), QStringLiteral("C:\\s\\x1b.wav")}}}};
        const QString file = path(QStringLiteral("odd.xml"));
        QVERIFY(soundfilexml().writeSoundFileListXml(file, list));
        const QByteArray written = readAll(file);
        QDomDocument doc;
        // setContent fails on malformed input, so this proves the written bytes are still
        // well-formed XML.
        QVERIFY(doc.setContent(written));
        // The plain entry is written as it is, even with its backslashes.
        QVERIFY(written.contains("<file>C:\\s\\x1b.wav</file>"));
        // The plain sound's name must not carry the escaped mark; only values that need it are
        // marked.
        QVERIFY(!written.contains("<name escaped=\"yes\">plain"));

        QVector<Group> back;
        QVERIFY(soundfilexml().readSoundFileListXml(file, back));
        QCOMPARE(back.size(), 1);
        QCOMPARE(back[0].name, value);
        QCOMPARE(back[0].items.size(), 2);
        QCOMPARE(back[0].items[0].file, value);
        // A name of blanks only is completed from the file, as when read before.
        Item expected{value, value};
        soundfilexml().completeItem(expected);
        QCOMPARE(back[0].items[0].name, expected.name);
        QCOMPARE(back[0].items[1].file, QStringLiteral("C:\\s\\x1b.wav"));
    }

    // Files without the mark (all files of earlier versions) read exactly as
    // before: backslashes are plain text. Marked values are unescaped; a
    // backslash that starts no escape stays.
    void escapesOnlyWhereMarked()
    {
        bool ok = false;
        const QVector<Group> list = readText(
            "<groups>\n"
            "  <group name=\"G\\x1b\">\n"
            "    <sound><name>old\\x41</name><file>C:\\x1b\\u0041.wav</file></sound>\n"
            "  </group>\n"
            "  <group name=\"G\\x1b\\\\\" nameEscaped=\"yes\">\n"
            "    <sound><name escaped=\"yes\">k\\u00e9\\x1b</name>"
            "<file escaped=\"yes\">\\q\\x1\\u12\\x4G\\</file></sound>\n"
            "    <sound><name escaped=\"no\">n\\x1b</name><file>f</file></sound>\n"
            "  </group>\n"
            "</groups>\n",
            &ok);
        QVERIFY(ok);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].name, QStringLiteral("G\\x1b"));
        QCOMPARE(list[0].items[0].name, QStringLiteral("old\\x41"));
        QCOMPARE(list[0].items[0].file, QStringLiteral("C:\\x1b\\u0041.wav"));
        // The attribute text is G\x1b\\, which unescapes to G, ESC and one backslash.
        QCOMPARE(list[1].name, QStringLiteral("G") + QChar(0x1b) + QLatin1Char('\\'));
        QCOMPARE(list[1].items[0].name, QStringLiteral("k\u00e9") + QChar(0x1b));
        QCOMPARE(list[1].items[0].file, QStringLiteral("\\q\\x1\\u12\\x4G\\"));
        // escaped="no" is treated like no mark, so the backslash text stays.
        QCOMPARE(list[1].items[1].name, QStringLiteral("n\\x1b"));
    }

    void tolerantReading()
    {
        bool ok = false;
        // A group without a name attribute holds sounds that lack a name, lack a file, or repeat
        // their children. Elements other than group and sound sit among them and must be skipped.
        const QVector<Group> list = readText(
            "<groups>\n"
            "  <group>\n"                                   // no name attribute
            "    <sound><file>/a/b.c/name.tar.wav</file></sound>\n"  // no name child
            "    <sound><name>only name</name></sound>\n"   // no file child
            "    <sound><name>first</name><name>second</name>"
            "<file>/1.wav</file><file>/2.wav</file><extra>x</extra></sound>\n"
            "    <note>ignored</note>\n"
            "  </group>\n"
            "  <other name=\"ignored\"/>\n"
            "  <group name=\"B\"><sound><name>   </name><file>plain</file></sound></group>\n"
            "</groups>\n",
            &ok);
        QVERIFY(ok);
        QCOMPARE(list.size(), 2);
        // A missing name attribute gives an empty group name; the group itself is kept.
        QCOMPARE(list[0].name, QString());
        QCOMPARE(list[0].items.size(), 3);
        // The name comes from the file: the last path segment name.tar.wav loses only its final
        // suffix, and the dot in the directory b.c plays no part.
        QCOMPARE(list[0].items[0].name, QStringLiteral("name.tar"));
        QCOMPARE(list[0].items[0].file, QStringLiteral("/a/b.c/name.tar.wav"));
        QCOMPARE(list[0].items[1].name, QStringLiteral("only name"));
        // Without a file child the file stays empty, but the sound is still kept.
        QCOMPARE(list[0].items[1].file, QString());
        // With repeated children the last one wins, and the unknown extra child is ignored.
        QCOMPARE(list[0].items[2].name, QStringLiteral("second"));
        QCOMPARE(list[0].items[2].file, QStringLiteral("/2.wav"));
        QCOMPARE(list[1].name, QStringLiteral("B"));
        // A name of blanks only is replaced from the file plain, which has no suffix to remove.
        QCOMPARE(list[1].items[0].name, QStringLiteral("plain"));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Every row must make the read fail and leave the list empty, as checked in
        // unreadableFiles.
        QTest::newRow("malformed") << QByteArray("<groups><group name=\"a\"></groups>");
        QTest::newRow("wrong root") << QByteArray("<sounds><group name=\"a\"/></sounds>");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("cut in the middle of a tag") << QByteArray("<groups><group name=\"a\"><sou");
        // Two top-level elements do not form a well-formed document.
        QTest::newRow("a second root") << QByteArray("<groups/>\n<groups/>\n");
        // Without a DTD only the five predefined entities exist, so &nope; is an error.
        QTest::newRow("undeclared entity") << QByteArray("<groups><group name=\"&nope;\"/></groups>");
        // Each level multiplies by ten: a billion characters if it were expanded.
        QByteArray bomb = "<!DOCTYPE groups [<!ENTITY e0 \"0123456789\">";
        // Entities e1 to e9 each hold ten references to the level below; e1 alone already expands
        // to 100 characters.
        for (int i = 1; i < 10; ++i)
            bomb += "<!ENTITY e" + QByteArray::number(i) + " \""
                    + QByteArray("&e" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        bomb += "]>";
        // The same entities are used once in element text and once in an attribute, and both
        // documents must be rejected rather than expanded.
        QTest::newRow("entity bomb in a text") << bomb + "<groups><group><sound><name>&e9;</name></sound></group></groups>";
        QTest::newRow("entity bomb in an attribute") << bomb + "<groups><group name=\"&e9;\"/></groups>";
        // Depth 65: one more than the reader takes; 25000 would overflow a recursive parser.
        for (int depth : {61, 25000})
            QTest::newRow(qPrintable(QStringLiteral("%1 levels in a name").arg(depth + 4)))
                << "<groups><group><sound><name>" + QByteArray("<a>").repeated(depth) + "x"
                       + QByteArray("</a>").repeated(depth) + "</name></sound></group></groups>";
        // Sixty-four ignored x elements under groups make 65 levels, so the depth limit also holds
        // for elements the reader skips.
        QTest::newRow("65 levels in an ignored element")
            << "<groups>" + QByteArray("<x>").repeated(64) + QByteArray("</x>").repeated(64) + "</groups>";
    }

    void deepButAllowed()
    {
        // 64 levels: the text of the nested elements is the name, as before.
        bool ok = false;
        // The groups, group, sound and name elements plus 60 nested a elements make 64 levels, the
        // most that still reads.
        const QVector<Group> list = readText("<groups><group><sound><name>" + QByteArray("<a>").repeated(60)
                                                 + "deep" + QByteArray("</a>").repeated(60)
                                                 + "</name><file>/d.wav</file></sound></group></groups>",
                                             &ok);
        QVERIFY(ok);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].items[0].name, QStringLiteral("deep"));
    }

    void missingIsNotDamaged()
    {
        QVector<Group> list;
        // A path that does not exist reports Missing, which callers can tell apart from a file
        // that exists but cannot be parsed.
        QCOMPARE(soundfilexml().readListFile(path(QStringLiteral("none.xml")), list),
                 soundfilexml::ListRead::Missing);
        // Leaves a cut-off root tag in in.xml, so the next read finds a file that exists and is
        // Damaged.
        readText("<groups");
        QCOMPARE(soundfilexml().readListFile(path(QStringLiteral("in.xml")), list),
                 soundfilexml::ListRead::Damaged);
        // A damaged read adds nothing to the list.
        QVERIFY(list.isEmpty());
    }

#ifdef Q_OS_UNIX
    // A FIFO or a device under the list's name is refused at once, with the
    // reason, and never waited on.
    void specialFileIsRefusedAtOnce_data()
    {
        // Reading /dev/zero never reaches an end, and opening a FIFO for reading blocks until a
        // writer appears, so either would hang a reader that tried.
        QTest::addColumn<QString>("special");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("character device") << QStringLiteral("/dev/zero");
        QTest::newRow("directory") << QStringLiteral("dir");
    }

    void specialFileIsRefusedAtOnce()
    {
        QFETCH(QString, special);
        QString file = special;
        if (special == QLatin1String("fifo")) {
            file = path(QStringLiteral("soundlist.xml"));
            QFile::remove(file);
            // mkfifo fails when the path already exists, hence the remove above; 0 means the FIFO
            // was created.
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (special == QLatin1String("dir")) {
            file = path(QStringLiteral("listdir.xml"));
            QVERIFY(QDir().mkpath(file));
        }
        QVector<Group> list;
        QString reason;
        // The one-second bound fails the test if the read waits on the special file.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(soundfilexml().readListFile(file, list, &reason), soundfilexml::ListRead::Damaged);
        QVERIFY(clock.elapsed() < 1000);
        // A directory gets its own reason, while the FIFO and the device share one.
        QCOMPARE(reason, special == QLatin1String("dir") ? QStringLiteral("is a directory")
                                                         : QStringLiteral("not a regular file"));
        QVERIFY(list.isEmpty());
        // Removes the FIFO so a later run can create it again at the same path.
        if (special == QLatin1String("fifo"))
            QFile::remove(file);
    }
#endif

    void unreadableFiles()
    {
        QFETCH(QByteArray, text);
        // ok starts as true, so the check proves the reader set it to false.
        bool ok = true;
        QVERIFY(readText(text, &ok).isEmpty());
        QVERIFY(!ok);
    }

    void readAppendsToTheList()
    {
        QVector<Group> list{{QStringLiteral("kept"), {}}};
        // A failed read must not clear what the list already held.
        QVERIFY(!soundfilexml().readSoundFileListXml(path(QStringLiteral("missing.xml")), list));
        QCOMPARE(list.size(), 1);
        const QString file = path(QStringLiteral("one.xml"));
        QVERIFY(soundfilexml().writeSoundFileListXml(file, {{QStringLiteral("new"), {}}}));
        // A successful read appends after the existing group instead of replacing it.
        QVERIFY(soundfilexml().readSoundFileListXml(file, list));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[1].name, QStringLiteral("new"));
    }

    void unwritablePathReportsFailure()
    {
        // The parent of the target is a plain file, so nothing can be created.
        const QString blocker = path(QStringLiteral("blocker"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Nothing can be created under a plain file, so the save must return false.
        QVERIFY(!soundfilexml().writeSoundFileListXml(blocker + QStringLiteral("/list.xml"), {}));
    }

#ifdef Q_OS_UNIX
    void failedSaveKeepsTheOldList()
    {
        // A size limit on written files stands in for a full disk.
        const QString file = path(QStringLiteral("keep.xml"));
        const QVector<Group> old{{QStringLiteral("Mine"),
                                  {{QStringLiteral("kick"), QStringLiteral("/s/kick.wav")}}}};
        QVERIFY(soundfilexml().writeSoundFileListXml(file, old));
        const QByteArray before = readAll(file);

        QVector<Group> big{{QStringLiteral("Big"), {}}};
        // Two thousand sounds of several dozen bytes each give a file far larger than the
        // 4096-byte limit set below.
        for (int i = 0; i < 2000; ++i)
            big[0].items.append({QStringLiteral("sound %1").arg(i),
                                 QStringLiteral("/very/long/path/to/sound/number/%1.wav").arg(i)});

        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        small.rlim_cur = 4096;
        // By default SIGXFSZ ends the process when the size limit is passed; ignoring it makes the
        // oversized write fail with an error instead.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, so it can be raised back to the saved value afterwards.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = soundfilexml().writeSoundFileListXml(file, big);
        // Limit and handler are restored before any check, because a failing QVERIFY returns at
        // once and would leave them in force for later slots.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        // The old bytes must be untouched after the failed save.
        QCOMPARE(readAll(file), before);
        // Only keep.xml itself may remain; no other file starting with that name, hidden ones
        // included, is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QStringList() << QStringLiteral("keep.xml*"),
                                           QDir::Files | QDir::Hidden).size(), 1);
    }
#endif
};

// Runs the slots under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TstSoundFileXml)
#include "tst_soundfilexml.moc"
