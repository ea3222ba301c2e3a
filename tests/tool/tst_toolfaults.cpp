// SPDX-License-Identifier: GPL-3.0-or-later
// padsmith-tool under faults and hostile input: names cannot drive the
// terminal, MIDI text is never echoed, a killed run's debris is cleared by
// the next run, and a file-size limit fails the write instead of killing the
// tool half-way.

#include "toolprcdfixture.h"
#include "toolprocess.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A 48000 Hz mono 16-bit WAV file of `samples` silent samples.
QByteArray silentWave(int samples)
{
    QByteArray b("RIFF");
    const auto le = [&b](quint32 v, int width) {
        for (int i = 0; i < width; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    le(36 + 2 * samples, 4);
    b.append("WAVEfmt ");
    le(16, 4);
    le(1, 2);
    le(1, 2);
    le(48000, 4);
    le(96000, 4);
    le(2, 2);
    le(16, 2);
    b.append("data");
    le(2 * samples, 4);
    b.append(QByteArray(2 * samples, '\0'));
    return b;
}

struct Run {
    int exitCode = -1;
    QByteArray out;
    QStringList err;
};

// Runs program with args, TMPDIR pointing at tempDir, through "sh -c" when
// a shell prefix (such as a ulimit) is given.
Run runWith(const QString &program, const QStringList &args, const QString &tempDir,
            const QString &shellPrefix = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tempDir);
    p.setProcessEnvironment(env);
    if (shellPrefix.isEmpty()) {
        p.start(program, args);
    } else {
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), shellPrefix + QStringLiteral("; exec \"$0\" \"$@\""), program}
                    + args);
    }
    Run run;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = p.exitCode();
    run.out = p.readAllStandardOutput();
    for (const QString &line : QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'))) {
        // The progress line of build is redrawn with carriage returns.
        const QString last = line.section(QLatin1Char('\r'), -1);
        if (!last.isEmpty())
            run.err.append(last);
    }
    return run;
}

// Runs the tool and returns its exit status and its largest resident size
// in kilobytes (-1 when it did not run).
QPair<int, long> runMeasured(const QStringList &args)
{
    QList<QByteArray> words{QFile::encodeName(toolPath())};
    for (const QString &a : args)
        words.append(QFile::encodeName(a));
    QVector<char *> argv;
    for (QByteArray &w : words)
        argv.append(w.data());
    argv.append(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return {-1, -1};
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return {-1, -1};
    return {WEXITSTATUS(status), usage.ru_maxrss};
}

// A file of size bytes that begins with head; the rest is a hole, which
// takes no room on the disk.
bool sparseFile(const QString &path, const QByteArray &head, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(head) == head.size() && f.resize(size);
}

} // namespace

class TstToolFaults : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void infoShowsControlCharactersEscaped();
    void midiTextIsNeverPrinted();
    void notARegularFileInAProject();
    void converterKilledIsSaidAsSuch();
    void killedRunIsClearedByTheNextRun();
    void fileSizeLimitFailsTheWrite();
    void specialInputIsRefusedAtOnce_data();
    void specialInputIsRefusedAtOnce();
    void singleTrackReadsTheHeaderFirst_data();
    void singleTrackReadsTheHeaderFirst();
};

void TstToolFaults::infoShowsControlCharactersEscaped()
{
    FixtureContents c;
    c.userKits = {FixtureKit(QStringLiteral("A\x1b[2J\nB"))};
    c.sounds = {{QStringLiteral("S\x07\tx"), QByteArray(96, '\0')}};
    const QString file = path(QStringLiteral("names.prcd"));
    QVERIFY(writePrcdFixture(file, c, dir.path()));
    const ToolRun run = runTool({QStringLiteral("info"), file});
    QCOMPARE(run.exitCode, 0);
    const QString text = QString::fromUtf8(run.out);
    QVERIFY2(text.contains(QStringLiteral("User kit 1: A\\x1b[2J\\nB\n")), run.out.constData());
    QVERIFY(text.contains(QStringLiteral("S\\x07\\tx")));
    for (char control : {'\x1b', '\x07', '\t'})
        QVERIFY(!run.out.contains(control));
}

// A song whose text events hold an escape sequence and a bell: the
// single-track conversion writes its file and prints nothing.
void TstToolFaults::midiTextIsNeverPrinted()
{
    const QByteArray events = QByteArray::fromHex("00ff01051b5b324a41" "00ff050207" "00903c40" "6080"
                                                  "3c00" "00ff2f00");
    QByteArray song = QByteArray::fromHex("4d546864000000060000000100604d54726b");
    for (int i = 3; i >= 0; --i)
        song.append(char((events.size() >> (8 * i)) & 0xFF));
    song.append(events);
    const QString in = path(QStringLiteral("text.mid"));
    const QString out = path(QStringLiteral("text-single.mid"));
    QVERIFY(write(in, song));
    const ToolRun run = runTool({QStringLiteral("single-track"), in, out});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    QVERIFY(QFileInfo(out).size() > 0);
}

void TstToolFaults::notARegularFileInAProject()
{
    const QString fifo = path(QStringLiteral("sound.fifo"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString project = path(QStringLiteral("fifo.json"));
    QVERIFY(write(project, "{\"userKits\": [{\"name\": \"K\", \"pads\": {\"PAD1\": {\"soundA\": \"sound.fifo\"}}}]}"));
    const ToolRun run = runTool({QStringLiteral("build"), project, QStringLiteral("-o"), path("fifo.prcd")});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.errLines().first().endsWith(fifo + QStringLiteral(": not a regular file")), run.err.constData());
    QVERIFY(!QFile::exists(path("fifo.prcd")));
}

// A converter killed by a signal is reported as stopped, in the short form
// of the window's message, not as a missing program.
void TstToolFaults::converterKilledIsSaidAsSuch()
{
    const QString bin = path(QStringLiteral("crashbin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QFile::copy(toolPath(), bin + QStringLiteral("/padsmith-tool")));
    QVERIFY(write(bin + QStringLiteral("/ffmpeg"),
                  "#!/bin/sh\necho 'ffmpeg version 9.9' >&2\necho '  configuration: --x' >&2\nkill -9 $$\n"));
    QVERIFY(QFile::setPermissions(bin + QStringLiteral("/ffmpeg"), QFile::ReadOwner | QFile::ExeOwner));
    const QString sound = path(QStringLiteral("snare.wav"));
    QVERIFY(write(sound, silentWave(4800)));
    const QString project = path(QStringLiteral("snare.json"));
    QVERIFY(write(project, "{\"userKits\": [{\"name\": \"Rock\", \"pads\": {\"FOOT SW2\": {\"soundA\": \"snare.wav\"}}}]}"));
    const QString out = path(QStringLiteral("snare.prcd"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("tmp"))));
    const Run run = runWith(bin + QStringLiteral("/padsmith-tool"),
                            {QStringLiteral("build"), project, QStringLiteral("-o"), out}, path(QStringLiteral("tmp")));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err.mid(run.err.size() - 2),
             QStringList({QStringLiteral("padsmith-tool: %1: The converter stopped unexpectedly Used in kit \"Rock\" on FOOT SW2")
                              .arg(sound),
                          QStringLiteral("padsmith-tool: Failed to get sound list!")}));
    QVERIFY(!QFile::exists(out));
}

// A run killed with SIGKILL while converting keeps its temporary folder; so
// would a partial output beside the chosen file. The next run removes both,
// and leaves what belongs to running processes.
void TstToolFaults::killedRunIsClearedByTheNextRun()
{
    // The tool beside a converter that only waits, in a folder of its own.
    const QString bin = path(QStringLiteral("slowbin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QFile::copy(toolPath(), bin + QStringLiteral("/padsmith-tool")));
    QVERIFY(write(bin + QStringLiteral("/ffmpeg"), "#!/bin/sh\nexec sleep 3\n"));
    QVERIFY(QFile::setPermissions(bin + QStringLiteral("/ffmpeg"), QFile::ReadOwner | QFile::ExeOwner));
    const QString temp = path(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temp));
    QVERIFY(write(path(QStringLiteral("kick.wav")), silentWave(4800)));
    const QString project = path(QStringLiteral("kick.json"));
    QVERIFY(write(project, "{\"userKits\": [{\"name\": \"K\", \"pads\": {\"PAD1\": {\"soundA\": \"kick.wav\"}}}]}"));
    const QString out = path(QStringLiteral("kick.prcd"));

    QProcess slow;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temp);
    slow.setProcessEnvironment(env);
    slow.start(bin + QStringLiteral("/padsmith-tool"), {QStringLiteral("build"), project, QStringLiteral("-o"), out});
    QVERIFY(slow.waitForStarted());
    const qint64 pid = slow.processId();
    const QString folderPattern = QStringLiteral("padsmith-tool-%1-*").arg(pid);
    QTRY_COMPARE_WITH_TIMEOUT(QDir(temp).entryList({folderPattern}, QDir::Dirs).size(), 1, 10000);
    ::kill(pid_t(pid), SIGKILL);
    QVERIFY(slow.waitForFinished());
    QCOMPARE(QDir(temp).entryList({folderPattern}, QDir::Dirs).size(), 1);
    // The name the killed run gave its partial output, and debris of a
    // process that still runs (pid 1), which must stay.
    const QString partial = QStringLiteral("%1.padsmith-%2-0.part").arg(out).arg(pid);
    QVERIFY(write(partial, "half a file"));
    const QString living = temp + QStringLiteral("/padsmith-tool-1-abcdef");
    QVERIFY(QDir().mkpath(living));

    const Run next = runWith(toolPath(), {QStringLiteral("build"), project, QStringLiteral("-o"), out}, temp);
    QCOMPARE(next.exitCode, 0);
    QCOMPARE(QDir(temp).entryList({folderPattern}, QDir::Dirs).size(), 0);
    QVERIFY(!QFile::exists(partial));
    QVERIFY(QFileInfo(living).isDir());
    QVERIFY(QFileInfo(out).size() > 9600);
    // The run's own folder went with it.
    QCOMPARE(QDir(temp).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"padsmith-tool-1-abcdef"});
}

// Under "ulimit -f" the write past the limit fails with the system's reason
// (SIGXFSZ is ignored), and the partial file is removed.
void TstToolFaults::fileSizeLimitFailsTheWrite()
{
    FixtureContents c;
    c.sounds = {{QStringLiteral("Big"), QByteArray(100000, 'b')}};
    const QString source = path(QStringLiteral("big.prcd"));
    QVERIFY(writePrcdFixture(source, c, dir.path()));
    const QString project = path(QStringLiteral("big.json"));
    QVERIFY(write(project, "{\"userKits\": [{\"name\": \"K\", \"pads\": {\"PAD1\": {\"soundA\": \"big.prcd:U00000\"}}}]}"));
    const QString outDir = path(QStringLiteral("limited"));
    QVERIFY(QDir().mkpath(outDir));
    const QString out = outDir + QStringLiteral("/big-out.prcd");
    const Run run = runWith(toolPath(), {QStringLiteral("build"), project, QStringLiteral("-o"), out},
                            path(QStringLiteral("tmp")), QStringLiteral("ulimit -f 40"));
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.err.isEmpty());
    QCOMPARE(run.err.last(), QStringLiteral("padsmith-tool: Failed to write sound data! File too large"));
    QCOMPARE(QDir(outDir).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A FIFO or a device given to any command, or named in a build project, is
// refused at once as "not a regular file"; nothing waits on it or reads it
// without end (the run's time limit stands for a hang).
void TstToolFaults::specialInputIsRefusedAtOnce_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("refused");   // %F: the FIFO
    const QString out = QStringLiteral("%D/out");
    QTest::newRow("info") << QStringList{"info", "%F"} << "%F";
    QTest::newRow("info --json") << QStringList{"info", "%F", "--json"} << "%F";
    QTest::newRow("verify") << QStringList{"verify", "%F"} << "%F";
    QTest::newRow("verify /dev/zero") << QStringList{"verify", "/dev/zero"} << "/dev/zero";
    QTest::newRow("info /dev/zero") << QStringList{"info", "/dev/zero"} << "/dev/zero";
    QTest::newRow("extract") << QStringList{"extract", "%F", "--all", "-o", out} << "%F";
    QTest::newRow("single-track") << QStringList{"single-track", "%F", "%D/out.mid"} << "%F";
    QTest::newRow("single-track /dev/zero") << QStringList{"single-track", "/dev/zero", "%D/out.mid"} << "/dev/zero";
    QTest::newRow("build: the project") << QStringList{"build", "%F", "-o", "%D/out.prcd"} << "%F";
    QTest::newRow("build: presetSource")
        << QStringList{"build", "{\"presetSource\": \"%F\", \"userKits\": [{\"name\": \"K\"}]}", "-o", "%D/out.prcd"}
        << "%F";
    QTest::newRow("build: a kit from a data file")
        << QStringList{"build", "{\"userKits\": [{\"from\": {\"file\": \"%F\", \"user\": 1}}]}", "-o", "%D/out.prcd"}
        << "%F";
    QTest::newRow("build: an entry of a data file")
        << QStringList{"build", "{\"userKits\": [{\"name\": \"K\", \"pads\": {\"PAD1\": {\"soundA\": \"%F:U00000\"}}}]}",
                       "-o", "%D/out.prcd"}
        << "%F";
    QTest::newRow("build: a song")
        << QStringList{"build", "{\"midiLibrary\": [\"%F\"], \"userKits\": [{\"name\": \"K\"}]}", "-o", "%D/out.prcd"}
        << "%F";
}

void TstToolFaults::specialInputIsRefusedAtOnce()
{
    QFETCH(QStringList, args);
    QFETCH(QString, refused);
    QTemporaryDir scratch;
    const QString fifo = scratch.filePath(QStringLiteral("input.fifo"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (QString &a : args) {
        a.replace(QLatin1String("%F"), fifo).replace(QLatin1String("%D"), scratch.path());
        // A project given inline is written beside the FIFO first.
        if (a.startsWith(QLatin1Char('{'))) {
            const QString project = scratch.filePath(QStringLiteral("project.json"));
            QVERIFY(write(project, a.toUtf8()));
            a = project;
        }
    }
    refused.replace(QLatin1String("%F"), fifo);
    const ToolRun run = runTool(args, 10000);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errLines().size() == 1, run.err.constData());
    QVERIFY2(run.errLines().first().endsWith(refused + QStringLiteral(": not a regular file")), run.err.constData());
    // Nothing written.
    QCOMPARE(QDir(scratch.path()).entryList({QStringLiteral("out*")}, QDir::AllEntries), QStringList());
}

// single-track reads the header before the rest: a large file that is no
// MIDI file, or one past the reader's limit of 4 GiB, is refused without
// being read (the tool's largest resident size stays far below the file's).
void TstToolFaults::singleTrackReadsTheHeaderFirst_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    QTest::newRow("3 GiB of no MIDI") << QByteArray("RIFF\0\0\0\0WAVEfmt ", 16) << (qint64(3) << 30)
                                      << "MIDI format error! (code 11)";
    QTest::newRow("header of a song, 4 GiB and a byte")
        << QByteArray::fromHex("4d546864000000060000000100604d54726b") << (qint64(4) << 30) + 1
        << "Error opening MIDI file! (code 10)";
}

void TstToolFaults::singleTrackReadsTheHeaderFirst()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    const QString in = path(QStringLiteral("huge.mid"));
    if (!sparseFile(in, head, size))
        QSKIP("no room for a sparse file of this size here");
    const QString out = path(QStringLiteral("huge-out.mid"));
    const QPair<int, long> run = runMeasured({QStringLiteral("single-track"), in, out});
    QFile::remove(in);
    QCOMPARE(run.first, 2);
    QVERIFY2(run.second < 512 * 1024, qPrintable(QStringLiteral("largest resident size %1 kB").arg(run.second)));
    QVERIFY(!QFile::exists(out));
    // The message, as the other runs print it.
    QVERIFY(sparseFile(in, head, size));
    const ToolRun again = runTool({QStringLiteral("single-track"), in, out}, 60000);
    QFile::remove(in);
    QCOMPARE(again.errLines(), QStringList{QStringLiteral("padsmith-tool: %1: %2").arg(in, message)});
}

QTEST_GUILESS_MAIN(TstToolFaults)
#include "tst_toolfaults.moc"
