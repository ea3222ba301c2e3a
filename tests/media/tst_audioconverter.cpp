// SPDX-License-Identifier: GPL-3.0-or-later
// The converter run: argument list, where ffmpeg is looked for, what comes
// back, and real conversions of awkwardly named files.

#include "media/audioconverter.h"

#include <QtTest>

namespace {

// Writes body behind a "#!/bin/sh" line and lets only the owner read, write and run the file. It
// returns false when the file cannot be opened or the permissions cannot be set, but a short write
// is not caught.
bool makeScript(const QString &path, const QByteArray &body)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("#!/bin/sh\n" + body);
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Stereo 44.1 kHz, one second.
bool makeStereoSource(const QString &path)
{
    // sox reads no input (-n) and makes a one-second 440 Hz sine at 44.1 kHz, two channels, 16
    // bits. Every conversion below must therefore resample and mix down to reach 48 kHz mono.
    QProcess sox;
    sox.start(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                      QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                                      QStringLiteral("16"), path, QStringLiteral("synth"),
                                      QStringLiteral("1"), QStringLiteral("sine"), QStringLiteral("440")});
    // waitForFinished(-1) waits with no time limit and returns false when sox could not start. A
    // size above 44 bytes, the length of a plain WAV header, shows that sample data was written.
    return sox.waitForFinished(-1) && sox.exitCode() == 0 && QFileInfo(path).size() > 44;
}

// Zero and -1 mean "not found". dataSize stays -1 when no data chunk is reached, which tells a
// missing chunk apart from an empty one.
struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    qint64 dataSize = -1;
};

// Reads width bytes at `at` as a little-endian number, starting from the last byte and shifting
// each earlier byte in below it: bytes 80 BB 00 00 give 0xBB80, that is 48000. The caller must
// keep at + width within b.
quint32 le(const QByteArray &b, int at, int width)
{
    quint32 v = 0;
    for (int k = width - 1; k >= 0; --k)
        v = (v << 8) | quint8(b.at(at + k));
    return v;
}

// Walks the RIFF chunks (ffmpeg adds a LIST chunk before the data).
WaveFormat readWave(const QString &path)
{
    QFile f(path);
    WaveFormat w;
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const QByteArray b = f.readAll();
    // A RIFF file opens with "RIFF", a four-byte size and the form type "WAVE", and the chunks
    // start after these twelve bytes.
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    int at = 12;
    // The loop goes on while a whole eight-byte chunk header (tag and size) fits in the buffer.
    while (at + 8 <= b.size()) {
        const QByteArray tag = b.mid(at, 4);
        const int size = int(le(b, at + 4, 4));
        // Inside "fmt " the fields follow the eight-byte header: channels at +10, sample rate at
        // +12, bits per sample at +22. The at + 24 check keeps the last of them inside the buffer.
        if (tag == "fmt " && at + 24 <= b.size()) {
            w.channels = int(le(b, at + 10, 2));
            w.sampleRate = int(le(b, at + 12, 4));
            w.bits = int(le(b, at + 22, 2));
        } else if (tag == "data") {
            // The size is clamped to the bytes actually present, so a cut-off file reports what it
            // holds rather than what its header claims.
            w.dataSize = qMin<qint64>(size, b.size() - at - 8);
            break;
        }
        // Chunks are padded to an even length: a 25-byte chunk moves on 8 + 25 + 1 = 34 bytes, and
        // a 26-byte one moves on 8 + 26 = 34.
        at += 8 + size + (size & 1);
    }
    return w;
}

} // namespace

class TstAudioConverter : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void findsConverterBesideProgramThenOnPath();
    void missingConverterGivesEmptyText_data();
    void missingConverterGivesEmptyText();
    void argumentsAndStandardError_data();
    void argumentsAndStandardError();
    void failedRunLeavesNoOutput();
    void convertsAwkwardPaths_data();
    void convertsAwkwardPaths();
    void overwritesExistingOutput();
    void unreadableInputReportsFailure();
};

// Qt Test calls cleanup() after each test function, so a converter directory set by one test is
// not left pointing at a folder its QTemporaryDir has already removed.
void TstAudioConverter::cleanup()
{
    audioconverter::setConverterDirectory(QString());
}

void TstAudioConverter::findsConverterBesideProgramThenOnPath()
{
    // The stubs hold only a shebang line and the owner's execute bit, and no conversion runs in
    // this test.
    QTemporaryDir program, path, empty;
    const auto makeStub = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write("#!/bin/sh\n") > 0
               && f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    };
    const QString besideStub = program.filePath(QStringLiteral("ffmpeg"));
    const QString pathStub = path.filePath(QStringLiteral("ffmpeg"));
    QVERIFY(makeStub(pathStub));
    const QByteArray oldPath = qgetenv("PATH");
    // PATH is narrowed to one temporary folder, so an ffmpeg installed on the machine cannot be
    // found instead of the stub.
    qputenv("PATH", QFile::encodeName(path.path()));

    // An installed program has no converter beside it: the one on PATH.
    const QString fromPath = audioconverter::findConverter(program.path());
    // One beside the program wins over PATH.
    QVERIFY(makeStub(besideStub));
    const QString fromBeside = audioconverter::findConverter(program.path());
    // Neither: the path beside the program, which then fails to start.
    qputenv("PATH", QFile::encodeName(empty.path()));
    QFile::remove(besideStub);
    const QString none = audioconverter::findConverter(program.path());
    // PATH is put back before any QCOMPARE, because a failing comparison returns from the function
    // and would leave the narrowed PATH for the tests that follow.
    qputenv("PATH", oldPath);

    QCOMPARE(fromPath, pathStub);
    QCOMPARE(fromBeside, besideStub);
    QCOMPARE(none, besideStub);
}

void TstAudioConverter::missingConverterGivesEmptyText_data()
{
    QTest::addColumn<bool>("wave");
    QTest::newRow("raw") << false;
    QTest::newRow("wav") << true;
}

void TstAudioConverter::missingConverterGivesEmptyText()
{
    QFETCH(bool, wave);
    QTemporaryDir dir;
    // The converter directory is an empty folder and the input file does not exist.
    audioconverter::setConverterDirectory(dir.path());
    const QString out = dir.filePath(QStringLiteral("out"));
    // The text is filled beforehand so the test shows that the run empties it rather than leaving
    // it alone.
    QString text = QStringLiteral("left over");
    audioconverter conv;
    if (wave)
        conv.audioConverterWaveRun(dir.filePath(QStringLiteral("in.wav")), out, text);
    else
        conv.audioConverterRun(dir.filePath(QStringLiteral("in.wav")), out, text);
    QCOMPARE(text, QString());
    QVERIFY(!QFile::exists(out));
}

void TstAudioConverter::argumentsAndStandardError_data()
{
    QTest::addColumn<bool>("wave");
    QTest::addColumn<QString>("format");
    // format is the value expected after -f: raw output is signed 16-bit little-endian, and the
    // wave run writes a WAV file.
    QTest::newRow("raw") << false << QStringLiteral("s16le");
    QTest::newRow("wav") << true << QStringLiteral("wav");
}

// A stand-in converter echoes its arguments on standard error, one a line,
// followed by a non-ASCII word: the text must come back whole, as UTF-8.
void TstAudioConverter::argumentsAndStandardError()
{
    QFETCH(bool, wave);
    QFETCH(QString, format);
    QTemporaryDir dir;
    // Each argument goes out on a line of its own, so the split below gives back the argument list
    // in order. "in put.mp3" showing up as one line proves it arrived as a single argument.
    QVERIFY(makeScript(dir.filePath(QStringLiteral("ffmpeg")),
                       "for a in \"$@\"; do printf '%s\\n' \"$a\" >&2; done\nprintf 'Klänge' >&2\n"));
    audioconverter::setConverterDirectory(dir.path());
    const QString in = dir.filePath(QStringLiteral("in put.mp3"));
    const QString out = dir.filePath(QStringLiteral("out.raw"));
    QString text;
    audioconverter conv;
    if (wave)
        conv.audioConverterWaveRun(in, out, text);
    else
        conv.audioConverterRun(in, out, text);
    // Both paths carry ffmpeg's "file:" protocol prefix. -ar 48000 and -ac 1 ask for 48 kHz mono,
    // and -y overwrites an existing output.
    const QStringList expected = {QStringLiteral("-i"), QStringLiteral("file:") + in,
                                  QStringLiteral("-ar"), QStringLiteral("48000"),
                                  QStringLiteral("-ac"), QStringLiteral("1"),
                                  QStringLiteral("-f"), format, QStringLiteral("-y"),
                                  QStringLiteral("file:") + out, QStringLiteral("Klänge")};
    // The last printf has no newline, so the split ends on "Klänge" with no empty element after
    // it.
    QCOMPARE(text.split(QLatin1Char('\n')), expected);
}

// A converter that fails after writing part of its output must not leave a
// file that would pass for a result.
void TstAudioConverter::failedRunLeavesNoOutput()
{
    QTemporaryDir dir;
    // The loop leaves the last argument, the output with its "file:" prefix, in out. ${out#file:}
    // strips the prefix, so "partial" lands in the output file before the script exits with status
    // 1.
    QVERIFY(makeScript(dir.filePath(QStringLiteral("ffmpeg")),
                       "for a in \"$@\"; do out=\"$a\"; done\n"
                       "printf 'partial' > \"${out#file:}\"\necho 'Conversion failed!' >&2\nexit 1\n"));
    audioconverter::setConverterDirectory(dir.path());
    const QString out = dir.filePath(QStringLiteral("out.raw"));
    QString text;
    audioconverter().audioConverterRun(dir.filePath(QStringLiteral("in.wav")), out, text);
    // The text is the converter's standard error exactly as written, newline included.
    QCOMPARE(text, QStringLiteral("Conversion failed!\n"));
    QVERIFY(!QFile::exists(out));
}

void TstAudioConverter::convertsAwkwardPaths_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("wave");
    // Each row is a name ffmpeg could misread. A colon makes a name look like a protocol ("http:",
    // or "pipe:1", which would write to standard output), a leading dash looks like an option, and
    // %, ? and # look like parts of a URL.
    QTest::newRow("plain") << "in.wav" << "out.raw" << false;
    QTest::newRow("spaces") << "my sound.wav" << "out put.raw" << false;
    QTest::newRow("non-ASCII") << QStringLiteral("Klänge 音.wav") << QStringLiteral("ausgabe ü.wav") << true;
    QTest::newRow("colon") << "a:b.wav" << "c:d.raw" << false;
    QTest::newRow("protocol-like") << "http:x.wav" << "pipe:1" << true;
    QTest::newRow("leading dash") << "-in.wav" << "-out.wav" << true;
    QTest::newRow("URL characters") << "we%20ird?x#y.wav" << "o%41?#.raw" << false;
}

// Relative names in the working directory: ffmpeg must read each as the file
// it names, never as an option or a protocol.
void TstAudioConverter::convertsAwkwardPaths()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, wave);
    // The real converter is expected beside the test program; without it the test fails and
    // reports the path it looked for.
    const QString converter = QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg");
    QVERIFY2(QFileInfo(converter).isExecutable(), qPrintable(converter + " missing"));

    QTemporaryDir dir;
    const QString oldCurrent = QDir::currentPath();
    // The names are passed relative to this folder. sox gets the full path, so only the converter
    // sees the awkward relative name.
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool made = makeStereoSource(dir.filePath(input));
    QString text;
    audioconverter conv;
    if (made) {
        if (wave)
            conv.audioConverterWaveRun(input, output, text);
        else
            conv.audioConverterRun(input, output, text);
    }
    // The working directory is put back before the first QVERIFY2, because a failed check returns
    // at once and would leave the process in a folder deleted at the end of the function.
    QDir::setCurrent(oldCurrent);
    QVERIFY2(made, "sox could not make the source");
    // Empty text means the converter never ran, as missingConverterGivesEmptyText shows.
    QVERIFY2(!text.isEmpty(), "the converter did not run");

    const QString result = dir.filePath(output);
    QVERIFY2(QFileInfo(result).isFile(), qPrintable(text));
    // One second at 48 kHz, mono, 16 bits is 48000 × 1 × 2 = 96000 bytes, whether counted as the
    // WAV data chunk or as the whole raw file.
    if (wave) {
        const WaveFormat w = readWave(result);
        QCOMPARE(w.channels, 1);
        QCOMPARE(w.sampleRate, 48000);
        QCOMPARE(w.bits, 16);
        QCOMPARE(w.dataSize, qint64(96000));
    } else {
        QCOMPARE(QFileInfo(result).size(), qint64(96000));   // one second, mono, 16 bits
    }
}

// This uses whichever converter is found by default, since cleanup() left no directory set.
void TstAudioConverter::overwritesExistingOutput()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.wav"));
    const QString out = dir.filePath(QStringLiteral("out.raw"));
    QVERIFY(makeStereoSource(in));
    QFile old(out);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // 200000 bytes is more than the 96000 a conversion writes. A run that wrote into the old file
    // without truncating it would leave the size at 200000.
    old.write(QByteArray(200000, 'x'));
    old.close();
    QString text;
    audioconverter().audioConverterRun(in, out, text);
    QCOMPARE(QFileInfo(out).size(), qint64(96000));
}

// Plain text named as a WAV file: ffmpeg's own error must reach the text, and no output may be
// left behind.
void TstAudioConverter::unreadableInputReportsFailure()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("not audio.wav"));
    const QString out = dir.filePath(QStringLiteral("out.raw"));
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("just some text\n");
    f.close();
    QString text;
    audioconverter().audioConverterRun(in, out, text);
    QVERIFY2(text.contains(QStringLiteral("Invalid data found when processing input")), qPrintable(text));
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(TstAudioConverter)
#include "tst_audioconverter.moc"
