// SPDX-License-Identifier: GPL-3.0-or-later
// The library lists are never lost: a list file that cannot be read is kept
// aside and reported, every change is on disk at once (so a killed program
// loses nothing), and a second start on the same data directory is refused.

#include "common/windowindatadir.h"
#include "app/datalocation.h"
#include "app/instancelock.h"
#include "common/windowpanels.h"
#include "app/scriptedprompter.h"
#include "common/testsupport.h"
#include "library/soundfilexml.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// When this variable is set in the environment, main runs childAddsAndWaits on the directory it
// names instead of the tests; killedAfterChange sets it for the copy of this program it starts.
const char *const kChildDir = "LISTFILESAFETY_CHILD_DIR";
// killedAfterChange expects exactly this many entries after the kill, the last named "take 59"
// (from "/samples/take 59.wav", with the folder and extension dropped).
constexpr int kChildFiles = 60;

// A list of three groups as the program writes it.
QByteArray goodList()
{
    // Three groups of four entries, so 12 entries in all; damagedListAtStart counts these 12 in
    // the list that is not damaged.
    QVector<soundfilexml::strSoundGroup> list;
    for (int g = 0; g < 3; ++g) {
        soundfilexml::strSoundGroup group{QStringLiteral("Group %1").arg(g), {}};
        for (int i = 0; i < 4; ++i)
            group.items.append({QStringLiteral("s%1").arg(i), QStringLiteral("/s/%1/%2.wav").arg(g).arg(i)});
        list.append(group);
    }
    // The bytes come from the program's own writer through a scratch file, so a later comparison
    // with what the program saves matches byte for byte.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("l.xml"));
    soundfilexml().writeSoundFileListXml(file, list);
    return testsupport::readAll(file);
}

QByteArray entityBomb()
{
    // Each entity from e1 to e9 holds ten references to the one before, so &e9; would expand to
    // 10^9 copies of "boom boom ".
    QByteArray dtd = "<!DOCTYPE groups [\n<!ENTITY e0 \"boom boom \">\n";
    for (int i = 1; i < 10; ++i) {
        dtd += "<!ENTITY e" + QByteArray::number(i) + " \"";
        for (int k = 0; k < 10; ++k)
            dtd += "&e" + QByteArray::number(i - 1) + ";";
        dtd += "\">\n";
    }
    return dtd + "]>\n<groups><group name=\"g\"><sound><name>&e9;</name><file>/x.wav</file>"
                 "</sound></group></groups>\n";
}

QByteArray deeplyNested(int depth)
{
    // Nests depth <a> elements inside one name, giving a file that is well formed but nested very
    // deeply.
    return "<groups><group name=\"g\"><sound><name>" + QByteArray("<a>").repeated(depth) + "x"
           + QByteArray("</a>").repeated(depth) + "</name><file>/x.wav</file></sound></group></groups>\n";
}

// The child process of killedAfterChange: adds files to the sound list,
// says so, and waits to be killed.
int childAddsAndWaits(const QString &dir)
{
    // The child needs its own data directory set before the window reads its lists, just as the
    // parent's open() would.
    QDir::setCurrent(dir);
    datalocation::setDataDirectory(dir);
    ScriptedPrompter prompter;
    MainWindow w;
    w.setPrompter(&prompter);
    strSoundOrMidiGroup batch;
    batch.name = QStringLiteral("Mine");
    for (int i = 0; i < kChildFiles; ++i)
        batch.items.append({QString(), QStringLiteral("/samples/take %1.wav").arg(i)});
    // Entries get empty names here; the library names them from the file, as everyChangeIsSaved
    // checks with "funk".
    w.library()->panel(false)->addFileToGroupList(&batch, AddEntries::IntoNamedGroup);
    // The store writes on its own thread; once the change is on disk, a kill loses nothing.
    w.store()->flush();
    // The parent reads stdout for "added"; without the flush the text could stay buffered until
    // exit, which never comes.
    std::printf("added\n");
    std::fflush(stdout);
    // Sleeps forever so the only way out is the parent's kill, never a normal exit that might save
    // on its way out.
    for (;;)
        QThread::sleep(1);
}

} // namespace

class TestListFileSafety : public QObject, protected WindowInDataDir
{
    Q_OBJECT

private:


    QStringList asideFiles(const QString &name) const
    {
        // Damaged lists are kept beside the original as "<name>.damaged-*", for example
        // soundlist.xml.damaged-… in the data directory.
        return QDir(dir->path()).entryList({name + QStringLiteral(".damaged-*")}, QDir::Files);
    }

    static QString absolute(const QString &file)
    {
        // The program's messages show native, absolute paths, so the expected text is built the
        // same way.
        return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    }

    QStringList entryNames(bool midi) const
    {
        QStringList names = modeltext::entryTexts(w->library()->panel(midi)->model());
        return names;
    }

private slots:
    void init() { makeDataDir(); }
    void cleanup() { leaveDataDir(); }

    void damagedListAtStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = goodList();
        QTest::newRow("cut in half") << "soundlist.xml" << good.left(good.size() / 2);
        QTest::newRow("mismatched tag")
            << "soundlist.xml"
            << QByteArray("<groups><group name=\"a\"><sound><name>kick</file></sound></group></groups>\n");
        QTest::newRow("entity bomb") << "soundlist.xml" << entityBomb();
        QTest::newRow("25000 nested elements") << "soundlist.xml" << deeplyNested(25000);
        QTest::newRow("wrong root") << "soundlist.xml" << QByteArray("<sounds><group name=\"a\"/></sounds>\n");
        QTest::newRow("MIDI list cut in half") << "midilist.xml" << good.left(good.size() / 2);
    }

    void damagedListAtStart()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        // Only the MIDI row damages midilist.xml; every other row damages the sound list.
        const bool midi = file == QLatin1String("midilist.xml");
        const QString other = midi ? QStringLiteral("soundlist.xml") : QStringLiteral("midilist.xml");
        QVERIFY(testsupport::writeAll(path(file), bytes));
        // The other list is valid, so the checks show that only the damaged file is set aside and
        // the good one is read as usual.
        QVERIFY(testsupport::writeAll(path(other), goodList()));
        open();

        // The damaged list starts empty, the other one is read as always.
        QVERIFY(entryNames(midi).isEmpty());
        // 3 groups × 4 entries from goodList.
        QCOMPARE(entryNames(!midi).size(), 12);
        const QStringList aside = asideFiles(file);
        QCOMPARE(aside.size(), 1);
        const QString asidePath = path(aside.first());
        // The copy set aside holds the damaged bytes unchanged, so nothing the user had is lost.
        QCOMPARE(testsupport::readAll(asidePath), bytes);
        QVERIFY(asideFiles(other).isEmpty());
        verifyKeptAsideMessage(path(file), asidePath);
        // A failed message check ends the row here, so later checks do not report more failures on
        // top of the same fault.
        if (QTest::currentTestFailed())
            return;

        // Closing saves the empty list under the normal name only.
        close();
        // An empty list is saved as just the root element, replacing the damaged bytes under the
        // normal name.
        QCOMPARE(testsupport::readAll(path(file)), QByteArray("<groups/>\n"));
        QCOMPARE(testsupport::readAll(path(other)), goodList());
        QCOMPARE(testsupport::readAll(asidePath), bytes);
        open();
        // Reopening gives no new report and no second aside copy: the saved empty list is read
        // like any good one.
        QVERIFY(sp.records.isEmpty());
        QCOMPARE(asideFiles(file).size(), 1);
    }

    void messageAsTheUserSeesIt()
    {
        // The window's own message box, kept as a picture for a person to look at.
        QVERIFY(testsupport::writeAll(path(QStringLiteral("soundlist.xml")), "<groups><group name=\"cut"));
        // This test builds its own MainWindow rather than using open(), so the working and data
        // directories are set by hand.
        QDir::setCurrent(dir->path());
        datalocation::setDataDirectory(dir->path());
        MainWindow window;
        window.show();
        QString title, text;
        QTimer poll;
        // The warning box is modal; a timer started before the event loop is spun still fires
        // inside the box's loop and finds it through activeModalWidget.
        connect(&poll, &QTimer::timeout, [&]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            box->grab().save(QStringLiteral(PADSMITH_BINARY_DIR "/library_damaged_list_message.png"), "PNG");
            // Answering closes the box so the window's start can go on and the test can finish.
            box->done(QMessageBox::Yes);
        });
        poll.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 20000);
        QCOMPARE(title, QStringLiteral("Warning"));
        QVERIFY(text.startsWith(absolute(path(QStringLiteral("soundlist.xml"))) + QStringLiteral(" could not be read.")));
    }

    void everyChangeIsSaved()
    {
        open();
        // Both files go into one group "Mine", so the file on disk should hold one group with two
        // entries.
        strSoundOrMidiGroup batch{QStringLiteral("Mine"), {{QString(), QStringLiteral("/s/kick.wav")},
                                                           {QString(), QStringLiteral("/s/snare.wav")}}};
        w->library()->panel(false)->addFileToGroupList(&batch, AddEntries::IntoNamedGroup);
        QVector<soundfilexml::strSoundGroup> onDisk;
        // The store writes on its own thread; flushing first makes the read below see this change.
        w->store()->flush();
        QVERIFY(soundfilexml().readSoundFileListXml(path(QStringLiteral("soundlist.xml")), onDisk));
        QCOMPARE(onDisk.size(), 1);
        QCOMPARE(onDisk[0].items.size(), 2);

        // A rename is on disk at once too.
        LibraryModel *model = w->library()->panel(false)->model();
        // entryIndex(0, 1) is the second entry of the first group, the snare, checked below as
        // items[1].
        modeltext::edit(model, model->entryIndex(0, 1), QStringLiteral("Snare 2"));
        onDisk.clear();
        w->store()->flush();
        QVERIFY(soundfilexml().readSoundFileListXml(path(QStringLiteral("soundlist.xml")), onDisk));
        QCOMPARE(onDisk[0].items[1].name, QStringLiteral("Snare 2"));

        strSoundOrMidiGroup songs{QStringLiteral("Songs"), {{QString(), QStringLiteral("/m/funk.mid")}}};
        w->library()->panel(true)->addFileToGroupList(&songs, AddEntries::IntoNamedGroup);
        onDisk.clear();
        w->store()->flush();
        QVERIFY(soundfilexml().readSoundFileListXml(path(QStringLiteral("midilist.xml")), onDisk));
        QCOMPARE(onDisk.size(), 1);
        // The name comes from the file name without folder or extension.
        QCOMPARE(onDisk[0].items[0].name, QStringLiteral("funk"));
    }

    void killedAfterChange()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildDir), dir->path());
        child.setProcessEnvironment(env);
        // Starts this same test binary; the variable from kChildDir makes its main run
        // childAddsAndWaits.
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted(30000));
        QByteArray said;
        QElapsedTimer clock;
        clock.start();
        // Stops reading once "added" arrives, the child dies, or two minutes pass;
        // waitForReadyRead only limits each wait to one second.
        while (!said.contains("added") && child.state() == QProcess::Running
               && clock.elapsed() < 120000) {
            child.waitForReadyRead(1000);
            said += child.readAllStandardOutput();
        }
        // On failure the child's stderr is shown to explain why it never reported.
        QVERIFY2(said.contains("added"), child.readAllStandardError().constData());
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        // CrashExit confirms the child was killed and did not leave through a normal shutdown that
        // could have saved the list.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        open();
        QCOMPARE(entryNames(false).size(), kChildFiles);
        QCOMPARE(entryNames(false).last(), QStringLiteral("take %1").arg(kChildFiles - 1));
    }

    void secondStartRefused()
    {
        // The program itself, on the offscreen platform, with every user
        // location inside the temporary directory.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Every user location goes into the temporary directory, so the program started below
        // finds no settings or data of the real user.
        const char *const vars[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
        QList<QByteArray> saved;   // null: not set
        for (const char *var : vars) {
            saved.append(qEnvironmentVariableIsSet(var) ? qgetenv(var) : QByteArray());
            env.insert(QLatin1String(var), dir->path());
            // This process looks for the data directory the same way.
            qputenv(var, dir->path().toLocal8Bit());
        }
        // The guard puts back each variable, or unsets it, on every way out, including a failed
        // QVERIFY.
        const auto restore = qScopeGuard([&]() {
            for (int i = 0; i < saved.size(); ++i) {
                if (saved.at(i).isNull())
                    qunsetenv(vars[i]);
                else
                    qputenv(vars[i], saved.at(i));
            }
        });
        QDir::setCurrent(dir->path());
        // Both the program and this process on the same data directory.
        datalocation::setDataDirectory(dir->path());
        const QString dataDir = datalocation::dataDirectory();
        const QStringList args{QStringLiteral("--data-dir"), dir->path()};
        // Uses the same lock path the running program uses for this data directory.
        const QString lockPath = InstanceLock(dataDir).lockFilePath();
        const QString program = QStringLiteral(PADSMITH_BINARY_DIR "/bin/padsmith");

        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(dir->path());
        first.start(program, args);
        QVERIFY(first.waitForStarted(30000));
        // The lock file appearing is the sign that the first program has started and holds the
        // lock.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockPath), 60000);

        // A second start is told why, in one message, and does not go on.
        InstanceLock second(dataDir);
        // Claiming through the scripted prompter records the message a refused start would show,
        // without a real dialog.
        QCOMPARE(second.claim(&sp), InstanceLock::Claim::Refused);
        QCOMPARE(sp.messages().size(), 1);
        QCOMPARE(sp.lastMessage().kind, QStringLiteral("warning"));
        QCOMPARE(sp.lastMessage().title, QStringLiteral("Padsmith is already running"));
        QCOMPARE(sp.lastMessage().text,
                 QStringLiteral("Padsmith is already running with the library and kits in %1. "
                                "Only one window can work on them at a time; please use the "
                                "window that is open.")
                     .arg(absolute(dataDir.isEmpty() ? dir->path() : dataDir)));

        // The program's own second start says so too (and waits in its message box).
        QProcess again;
        again.setProcessEnvironment(env);
        again.setWorkingDirectory(dir->path());
        again.start(program, args);
        QVERIFY(again.waitForStarted(30000));
        QByteArray said;
        QElapsedTimer clock;
        clock.start();
        // The process state is not checked: the refused program is expected to stay in its message
        // box, so reading stops on the text or after a minute.
        while (!said.contains("already running") && clock.elapsed() < 60000) {
            again.waitForReadyRead(1000);
            said += again.readAllStandardError();
        }
        QVERIFY2(said.contains("padsmith: Padsmith is already running"), said.constData());
        again.kill();
        again.waitForFinished(30000);

        // The first one dies without unlocking: its lock is taken over.
        first.kill();
        QVERIFY(first.waitForFinished(30000));
        QVERIFY(QFile::exists(lockPath));
        InstanceLock third(dataDir);
        QCOMPARE(third.tryLock(), InstanceLock::Result::Locked);
    }
};

int main(int argc, char *argv[])
{
    // One QApplication serves both paths, since the child process also builds a MainWindow.
    QApplication app(argc, argv);
    const QString childDir = qEnvironmentVariable(kChildDir);
    // A set kChildDir marks this process as the child of killedAfterChange; it never reaches the
    // tests.
    if (!childDir.isEmpty())
        return childAddsAndWaits(childDir);
    TestListFileSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listfilesafety.moc"
