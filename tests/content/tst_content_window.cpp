// SPDX-License-Identifier: GPL-3.0-or-later
// Generation, import and export end to end through the window's slots, with
// the real converter, audio in several formats and songs made by abc2midi.
#include "app/datalocation.h"
#include "common/windowpanels.h"
#include "app/scriptedprompter.h"
#include "app/tempfiles.h"
#include "media/singletrackmidi.h"
#include "media/wavehead.h"
#include "mediafixture.h"
#include "prcdfixture.h"
#include "readback.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QProgressDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records, with each message box, what the progress window looked like.
class WindowPrompter : public ScriptedPrompter
{
public:
    // Null until startWindow sets it. Messages shown while it is null are recorded as "none".
    MainWindow *window = nullptr;
    QStringList progressAtMessage;   // "none" or title|label|modality|min duration|max|parent|cancel

    // Takes a snapshot of the progress window before the message is passed on. The entry therefore
    // shows whether the window was still open when the box appeared, and how it was set up.
    int message(Box box, const QString &title, const QString &text, int buttons) override
    {
        QString state = QStringLiteral("none");
        // generationProgressDialog() is null once the window is closed, and the state stays
        // "none".
        if (window && window->generation()->generationProgressDialog()) {
            const QProgressDialog *d = window->generation()->generationProgressDialog();
            state = QStringList({d->windowTitle(), d->labelText(),
                                 QString::number(int(d->windowModality())),
                                 QString::number(d->minimumDuration()), QString::number(d->maximum()),
                                 d->parent() ? "parent" : "no parent",
                                 d->findChild<QPushButton *>() ? "cancel" : "no cancel"})
                        .join('|');
        }
        progressAtMessage.append(state);
        return ScriptedPrompter::message(box, title, text, buttons);
    }
};

// What an open progress window must look like: title, label, modality 1 (Qt::WindowModal), a
// minimum duration of 5, a maximum of 100, no parent and a cancel button.
const char *const kProgressShown = "Please wait...|File is being generated...|1|5|100|no parent|cancel";

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Entry i of a library group, as "name=file".
QStringList groupItems(const QAbstractItemModel *model, int row)
{
    QStringList out;
    const QModelIndex g = model->index(row, 0);
    for (int i = 0; g.isValid() && i < model->rowCount(g); ++i)
        out.append(model->index(i, 0, g).data().toString() + "=" + model->index(i, 1, g).data().toString());
    return out;
}

// Only the top-level rows, which are the group names.
QStringList groupNames(const QAbstractItemModel *model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out.append(model->index(r, 0).data().toString());
    return out;
}

QStringList kitNames(const QVector<soundKit> &kits)
{
    QStringList out;
    for (const soundKit &k : kits)
        out.append(k.name);
    return out;
}


} // namespace

class TestContentWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void generatesEveryChunk();
    void exactFiguresAfterGeneration();
    void refusals_data();
    void refusals();
    void convertedSoundOf32MiB_data();
    void convertedSoundOf32MiB();
    void generatingOverAnExistingFile();
    void outputAlwaysEndsInPrcd_data();
    void outputAlwaysEndsInPrcd();
    void replacingThePresetSourceResetsTheKitList();
    void presetSourceGivesOnlyParaInteAndTables();
    void roundTrip_data();
    void roundTrip();
    void importRefusals_data();
    void importRefusals();
    void presetGroupsReplacedOnReimport();
    void exportThroughTheSelection();
    void importOfADamagedFileAsks();
    void importAgainAsks_data();
    void importAgainAsks();
    void namesSurviveARoundTrip_data();
    void namesSurviveARoundTrip();

private:
    void startWindow();
    void stopWindow();
    bool import(const QString &path, bool presetKits, bool userKits);
    bool generate(const QString &path);
    QStringList messages() const;
    QString makeSource(const QString &name);
    void addSongs(const QString &group, const QList<QPair<QString, QString>> &items);

    // Made once for the whole test case. initTestCase fills it with the sounds and songs that
    // every test shares.
    QTemporaryDir mediaDir;
    QString kick, snare, hat, tom, groove, fill, loose;
    // A data file description, written out again by makeSource whenever a test needs a copy.
    FixtureFile sourceFixture;

    // A new directory for each test. It becomes both the current directory and the data directory
    // while the window runs.
    std::unique_ptr<QTemporaryDir> work;
    // The current and data directories in use before startWindow, put back by stopWindow.
    QString previousDir;
    QString previousDataDir;
    std::unique_ptr<MainWindow> w;
    WindowPrompter prompter;
};

// Builds audio in four containers and three songs once. A failure to make any of them fails the
// whole test case before any test runs.
void TestContentWindow::initTestCase()
{
    kick = mediaDir.filePath("kick.wav");
    snare = mediaDir.filePath("snare.flac");
    hat = mediaDir.filePath("hat.mp3");
    tom = mediaDir.filePath("tom.ogg");
    QVERIFY(makeTone(kick, 0.40, 44100, 2, 110));
    QVERIFY(makeTone(snare, 0.25, 48000, 1, 330));
    QVERIFY(makeTone(hat, 0.15, 44100, 1, 880));
    QVERIFY(makeTone(tom, 0.30, 48000, 2, 220));
    groove = mediaDir.filePath("groove.mid");
    fill = mediaDir.filePath("fill.mid");
    loose = mediaDir.filePath("loose.mid");
    QVERIFY(makeSong(groove, "Groove", 3));
    QVERIFY(makeSong(fill, "Fill", 1));
    QVERIFY(makeSong(loose, "Loose", 2));

    // A data file as the instrument's maker might supply it: its own PARA
    // data, built-in names, two preset kits and one user kit with stored content.
    sourceFixture.paraPayload = QByteArray::fromHex("A1A2A3A4A5A6A7A8A9AAABACADAEAFB0");
    sourceFixture.builtinMidiNames = {"Rock", "Pop", "Jazz"};
    sourceFixture.builtinSoundNames = {"Kick 1", "Snare 1", "Hat 1", "Tom 1", "Clap 1"};
    sourceFixture.rowTable = QByteArray::fromHex("0102030405060708").repeated(5);
    sourceFixture.tailTable = QByteArray("fifteen bytes!!");
    FixtureKit preset;
    preset.name = "Studio";
    preset.pads[0].soundRefA = 1;            // built-in "Snare 1"
    preset.pads[1].soundRefA = 0x8001;       // stored "Bell"
    preset.pads[2].midiRef = 0x8000;         // stored "Groove.mid"
    FixtureKit second;
    second.name = "Arena";
    second.pads[4].midiRef = 2;              // built-in "Jazz"
    FixtureKit user;
    user.name = "Practice";
    user.pads[0].soundRefB = 0x8000;         // stored "Clap"
    sourceFixture.presetKits = {preset, second};
    sourceFixture.userKits = {user};
    // Stored sounds of 4000 and 2222 bytes, so they can be told apart by size when read back or
    // exported.
    sourceFixture.sounds = {{"Clap", QByteArray(4000, 'c')}, {"Bell", QByteArray(2222, 'b')}};
    // Stored songs whose bytes are those of groove and fill. Generation copies them without
    // conversion.
    sourceFixture.midis = {{"Groove.mid", readAll(groove)}, {"Break", readAll(fill)}};
}

void TestContentWindow::init()
{
    // The directory must exist before startWindow points the current and data directories at it.
    work.reset(new QTemporaryDir);
    startWindow();
}

void TestContentWindow::cleanup()
{
    // The window is stopped before its directory is removed. The window's state files live in
    // work, and roundTrip removes two of them only after stopWindow.
    stopWindow();
    work.reset();
}

// The current and data directories are pointed at work before the window is built, so the window's
// state files land there. A second startWindow in the same test reads what the first window left,
// which exactFiguresAfterGeneration and roundTrip rely on.
void TestContentWindow::startWindow()
{
    previousDir = QDir::currentPath();
    previousDataDir = datalocation::dataDirectory();
    QDir::setCurrent(work->path());
    datalocation::setDataDirectory(work->path());
    w.reset(new MainWindow);
    // Messages, records and progress entries of a previous window are cleared before the new
    // window is given the prompter.
    prompter.clear();
    prompter.progressAtMessage.clear();
    prompter.window = w.get();
    w->setPrompter(&prompter);
}

void TestContentWindow::stopWindow()
{
    w.reset();
    prompter.window = nullptr;
    // Empty when no window was started, as when a test has already called stopWindow and cleanup
    // calls it again.
    if (!previousDir.isEmpty())
        QDir::setCurrent(previousDir);
    previousDir.clear();
    datalocation::setDataDirectory(previousDataDir);
}

// Sets both import boxes and queues the path as the answer to the file dialog. Returns true only
// when one more data file is loaded. A refusal, a No or Cancel to a question, or Replace, which
// keeps the count, returns false.
bool TestContentWindow::import(const QString &path, bool presetKits, bool userKits)
{
    w->widgets()->checkBox_PersetKit->setChecked(presetKits);
    w->widgets()->checkBox_UserKit->setChecked(userKits);
    const int before = w->workspace()->prcdFileList().size();
    prompter.fileListAnswers.enqueue({path});
    w->kitList()->on_btKitImport_clicked();
    return w->workspace()->prcdFileList().size() == before + 1;
}

// Queues the path as the answer to the save dialog. Returns true only when the last message is
// titled "Done", so a Tip shown earlier in the run does not change the result.
bool TestContentWindow::generate(const QString &path)
{
    prompter.fileAnswers.enqueue(path);
    w->generation()->on_btKitCreate_clicked();
    return prompter.lastMessage().title == "Done";
}

QStringList TestContentWindow::messages() const
{
    QStringList out;
    for (const auto &m : prompter.messages())
        out.append(m.kind + "|" + m.title + "|" + m.text);
    return out;
}

// Each call writes a fresh copy of sourceFixture under the given name. The path is returned with
// native separators, as the window shows paths.
QString TestContentWindow::makeSource(const QString &name)
{
    const QString path = native(work->filePath(name));
    writeAll(path, buildPrcd(sourceFixture));
    return path;
}

// Adds the items as one named group to the MIDI panel. panel(true) is the song library and
// panel(false) the sound library.
void TestContentWindow::addSongs(const QString &group, const QList<QPair<QString, QString>> &items)
{
    strSoundOrMidiGroup batch;
    batch.name = group;
    for (const auto &item : items)
        batch.items.append({item.first, item.second});
    w->library()->panel(true)->addFileToGroupList(&batch, AddEntries::IntoNamedGroup);
}

// Generates from kits that use sounds in four formats, songs to convert, and built-in and stored
// entries of a loaded file, then checks each chunk. The run must also change nothing in the kit
// list, the libraries or the loaded files.
void TestContentWindow::generatesEveryChunk()
{
    // Built-in and stored content of a file that is loaded but not the preset source.
    const QString library = makeSource("library.prcd");
    // Both boxes off: the file is loaded for its entries, but gives no kits and does not become
    // the preset source.
    QVERIFY(import(library, false, false));
    QVERIFY(w->workspace()->presetKitFile().isEmpty());
    // Cleared so that messages() below holds only what the generation showed.
    prompter.clear();

    // The kit the window starts with, "NewKit".
    soundKit first = w->workspace()->userKits()[0];
    first.pad[0].soundNameA = "Kick";
    first.pad[0].soundFileA = kick;
    first.pad[0].soundNameB = "Snare";
    first.pad[0].soundFileB = snare;
    first.pad[1].soundNameA = "Hat";
    first.pad[1].soundFileA = hat;
    first.pad[2].midiName = "Groove";
    first.pad[2].midiFile = groove;
    first.pad[3].soundNameA = "Kick 1";
    // Built-in index 0 of a file that is not the preset source. It gets 0xFFFF below and adds no
    // sound entry.
    first.pad[3].soundFileA = library + ":I00000";
    first.pad[4].soundNameA = "Bell";
    // U00001 in the stored sounds is "Bell", whose 2222 bytes are copied as they are.
    first.pad[4].soundFileA = library + ":U00001";
    w->workspace()->setKit(KitSelector::user(0), first);
    w->workspace()->addNewKit("Second");
    soundKit second = w->workspace()->userKits()[1];
    second.pad[8].soundNameB = "Kick";
    second.pad[8].soundFileB = kick;
    second.pad[9].soundNameA = "Tom";
    second.pad[9].soundFileA = tom;
    second.pad[14].midiName = "Break";
    // U00001 in the stored songs is "Break", whose bytes are fill's.
    second.pad[14].midiFile = library + ":U00001";
    w->workspace()->setKit(KitSelector::user(1), second);
    addSongs("Songs", {{"Groove", groove}, {"Loose", loose}});

    const QString out = native(work->filePath("pad-content.prcd"));
    QVERIFY2(generate(out), qPrintable(messages().join('\n')));
    QCOMPARE(messages(), QStringList({"information|Done|The file has been generated:\r\nFile location:\r\n" + out}));
    // The progress window is closed before the Done box appears, and no window is left afterwards.
    QCOMPARE(prompter.progressAtMessage, QStringList({"none"}));
    QVERIFY(!w->generation()->generationProgressDialog());
    // The first prompt is the save dialog: title "Output", a default name of pad-content in the
    // documents folder, and a .prcd filter.
    const ScriptedPrompter::Record dialog = prompter.records.first();
    QCOMPARE(dialog.kind, QString("getSaveFileName"));
    QCOMPARE(dialog.title, QString("Output"));
    QCOMPARE(dialog.text, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              + QDir::separator() + "pad-content");
    QCOMPARE(dialog.extra, QString("prcd files(*.prcd)"));

    const auto r = readBack(out);
    QVERIFY(r->ok);
    QCOMPARE(r->image.left(8), QByteArray::fromHex("F10C9015327E0100"));
    QCOMPARE(le32(r->image, 12), prcdChecksum(r->image));
    QCOMPARE(chunkOffset(r->image, "PARA"), 72);
    QCOMPARE(r->chunk("PARA").size(), 16);
    QCOMPARE(r->chunk("INTE").size(), 32);
    QCOMPARE(chunkOffset(r->image, "SKIT"), 120);
    // 79 + 2 × 1360 = 2799 bytes for two kits. With kit 1's pads at 79 + 320 + 1200, this matches
    // 79 + 2 × 160 + 2 × 1200.
    QCOMPARE(r->chunk("SKIT").size(), 79 + 2 * 1360);
    QCOMPARE(int(r->file->presetKitCount), 0);
    QCOMPARE(int(r->file->userKitCount), 2);
    QCOMPARE(r->kitName(0), QString("NewKit"));
    QCOMPARE(r->kitName(1), QString("Second"));
    QCOMPARE(r->file->kits()[1].padOffset, 79u + 320u + 1200u);
    const int soun = chunkOffset(r->image, "SOUN");
    // The file ends exactly where the SOUN chunk ends.
    QCOMPARE(qint64(r->image.size()), qint64(soun) + le32(r->image, soun + 4));

    QCOMPARE(int(r->file->soundCount), 5);
    // The order of first use: kit 0 pad 0 A and B, pad 1 A, pad 4 A, then kit 1. There, Kick on
    // pad 8 is already listed and Tom is new. The built-in on pad 3 adds no entry.
    const QStringList soundNames = {"Kick", "Snare", "Hat", "Bell", "Tom"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(r->soundName(i), soundNames[i]);
    // ffmpegRaw gives the bytes expected after conversion, using scratch as a work file.
    const QString scratch = work->filePath("expected.raw");
    QCOMPARE(r->soundData(0), ffmpegRaw(kick, scratch));
    QCOMPARE(r->soundData(1), ffmpegRaw(snare, scratch));
    QCOMPARE(r->soundData(2), ffmpegRaw(hat, scratch));
    QCOMPARE(r->soundData(3), QByteArray(2222, 'b'));
    QCOMPARE(r->soundData(4), ffmpegRaw(tom, scratch));
    // Shows that the kick's converted data is far from empty, so the equal comparisons above are
    // not between empty arrays.
    QVERIFY(r->soundData(0).size() > 30000);

    // Pads first, then the songs of the library no pad uses (the stored
    // group of library.prcd, then "Songs").
    QCOMPARE(int(r->file->midiCount), 4);
    QCOMPARE(r->midiName(0), QString("Groove.mid"));
    QCOMPARE(r->midiName(1), QString("Break.mid"));
    // The stored Groove.mid of library.prcd, kept as its own entry with its stored bytes next to
    // the converted Groove from the pad.
    QCOMPARE(r->midiName(2), QString("Groove.mid"));
    QCOMPARE(r->midiName(3), QString("Loose.mid"));
    const QString single = work->filePath("expected.mid");
    // Converts groove the way generation does and expects a return of 0. The result is the
    // reference for the pad's song.
    QCOMPARE(int(create_single_track_midi(QFile::encodeName(groove).constData(),
                                          QFile::encodeName(single).constData())),
             0);
    QCOMPARE(r->midiData(0), readAll(single));
    // The first 12 bytes of the converted song are pinned.
    QCOMPARE(r->midiData(0).left(12), QByteArray::fromHex("4D546864000000060000" "0001"));
    QCOMPARE(r->midiData(1), readAll(fill));       // stored bytes, copied as they are
    QCOMPARE(r->midiData(2), readAll(groove));
    QCOMPARE(int(create_single_track_midi(QFile::encodeName(loose).constData(),
                                          QFile::encodeName(single).constData())),
             0);
    QCOMPARE(r->midiData(3), readAll(single));

    const padRecord *a = r->file->padsOfKit(0);
    const padRecord *b = r->file->padsOfKit(1);
    // Kit 0's references follow the sound order above: 0x8000 to 0x8003. Pad 4's stored Bell is
    // 0x8003.
    QCOMPARE(a[0].soundRefA, quint16(0x8000));
    QCOMPARE(a[0].soundRefB, quint16(0x8001));
    QCOMPARE(a[1].soundRefA, quint16(0x8002));
    QCOMPARE(a[2].midiRef, quint16(0x8000));
    QCOMPARE(a[3].soundRefA, quint16(0xFFFF));     // built-in without a preset source
    QCOMPARE(a[4].soundRefA, quint16(0x8003));
    QCOMPARE(b[8].soundRefB, quint16(0x8000));     // shares the first pad's entry
    QCOMPARE(b[9].soundRefA, quint16(0x8004));
    // Break is the second song entry, after the pad's Groove.
    QCOMPARE(b[14].midiRef, quint16(0x8001));
    // The generation writes the new references back into the workspace's kits, not only into the
    // file.
    QCOMPARE(w->workspace()->userKits()[1].pad[9].soundRefA, quint16(0x8004));

    // A new name changes nothing of the kit list, libraries or loaded files.
    QCOMPARE(w->workspace()->prcdFileList().size(), 1);
    QCOMPARE(kitNames(w->workspace()->userKits()), QStringList({"NewKit", "Second"}));
    // The file's stored sounds keep their group, named after the file's base name.
    QVERIFY(groupNames(w->library()->panel(false)->model()).contains("library User Sound"));
}

// The capacity line estimates song sizes until a generation has written them. Afterwards it shows
// the size of the file on disk and the largest sound. A new start of the window knows these sizes
// as well.
void TestContentWindow::exactFiguresAfterGeneration()
{
    // Songs on a pad and in the library only, new to the cache (the tests
    // share one); sounds of several formats.
    const QString song = work->filePath("exact.mid");
    // The name includes the current time in milliseconds, so the song is new to the cache that the
    // tests share and begins as an estimate.
    QVERIFY(makeSong(song, QString("Exact %1").arg(QDateTime::currentMSecsSinceEpoch()), 2));
    soundKit kit = w->workspace()->userKits()[0];
    kit.pad[0].soundNameA = "Kick";
    kit.pad[0].soundFileA = kick;
    kit.pad[1].soundNameA = "Snare";
    kit.pad[1].soundFileA = snare;
    kit.pad[2].soundNameB = "Hat";
    kit.pad[2].soundFileB = hat;
    kit.pad[3].midiName = "Groove";
    kit.pad[3].midiFile = groove;
    w->workspace()->setKit(KitSelector::user(0), kit);
    addSongs("Songs", {{"Exact", song}});
    // Held by reference. Its labels are read again after updates that arrive later, which the QTRY
    // checks wait for.
    const CapacityLine::Labels &line = w->capacityLine()->labels();
    // Songs are estimated until a generation has written them.
    QTRY_VERIFY(line.size->text().startsWith("File about "));

    const QString out = native(work->filePath("exact.prcd"));
    QVERIFY2(generate(out), qPrintable(messages().join('\n')));
    // The size on disk is the figure the line must show exactly.
    const qint64 written = QFileInfo(out).size();
    const auto shown = [&] { return line.size->text() + "|" + line.largest->text(); };
    // The largest sound is entry 0, the kick, read back from the file and shown against the 32 MiB
    // limit.
    QTRY_COMPARE(shown(), "File " + capacity::sizeText(written) + "|Largest sound "
                              + capacity::sizeText(readBack(out)->soundData(0).size()) + " of 32 MiB");
    const capacity::Report report = w->capacityLine()->capacityReport();
    QVERIFY(report.fileExact);
    QCOMPARE(report.fileBytes, written);

    // A new start knows the songs' sizes too.
    stopWindow();
    // The state written by the first window in work is read by this new one.
    startWindow();
    const CapacityLine::Labels &again = w->capacityLine()->labels();
    QTRY_COMPARE(again.size->text(), "File " + capacity::sizeText(written));
    QCOMPARE(w->capacityLine()->capacityReport().fileBytes, written);
}

// Each row gives the messages in order, what the progress window looked like at each message, and
// whether the save dialog was asked for. The kit-count refusals come before the dialog. Only the
// song limit is reached with the progress window open.
void TestContentWindow::refusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("messages");      // %1 = the working directory
    QTest::addColumn<QStringList>("progress");
    QTest::addColumn<bool>("dialogAsked");
    const QString maxKits = "information|Error|The number of drum kits has reached its maximum. Please delete some of user drum kits!";
    QTest::newRow("no kits") << "no kits" << QStringList{"information|Error|No drum kit is set!"}
                             << QStringList{"none"} << false;
    QTest::newRow("21 user kits") << "21 kits" << QStringList{maxKits} << QStringList{"none"} << false;
    QTest::newRow("50 preset kits and a user kit")
        << "51 kits" << QStringList{maxKits} << QStringList{"none"} << false;
    QTest::newRow("dialog cancelled") << "cancel"
                                      << QStringList{"information|Error|The output file is not set."}
                                      << QStringList{"none"} << true;
    QTest::newRow("preset file missing")
        << "preset missing" << QStringList{"warning|Error|%1/gone.prcd:Failed to open file!"}
        << QStringList{"none"} << true;
    QTest::newRow("data file not loaded")
        << "unloaded" << QStringList{"warning|Error|%1/never.prcd:Failed to open file!"}
        << QStringList{"none"} << true;
    QTest::newRow("101 MIDI songs")
        << "101 songs"
        << QStringList{"information|Error|The number of MIDI file is exceeded 100!",
                       "information|Error|Failed to get MIDI list!"}
        << QStringList{kProgressShown, "none"} << true;
}

void TestContentWindow::refusals()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, progress);
    QFETCH(bool, dialogAsked);
    const QString out = native(work->filePath("refused.prcd"));
    if (setup == "no kits") {
        // A copy of the state with no user kits and no user marks, loaded back so that the window
        // has no kits.
        Workspace::State none = w->workspace()->state();
        none.kits.userKits.clear();
        none.kits.userMarks.clear();
        w->workspace()->loadState(none);
    } else if (setup == "21 kits") {
        // Adds 20 kits to the starting NewKit, making 21.
        for (int i = 1; i < 21; ++i)
            w->workspace()->addNewKit(QString("Kit%1").arg(i));
    } else if (setup == "51 kits") {
        // A file of 50 preset kits leaves the limit of user kits at 20.
        FixtureFile f;
        for (int i = 0; i < 50; ++i) {
            FixtureKit k;
            k.name = "P" + QByteArray::number(i);
            f.presetKits.append(k);
        }
        writeAll(work->filePath("fifty.prcd"), buildPrcd(f));
        // Only the preset box is set, so the file's 50 kits become preset kits next to NewKit.
        QVERIFY(import(native(work->filePath("fifty.prcd")), true, false));
        QCOMPARE(int(w->workspace()->maxUserKits()), 20);
        QCOMPARE(w->workspace()->presetKits().size() + w->workspace()->userKits().size(), 51);
        // Cleared so that only the generation's messages and progress states are compared.
        prompter.clear();
        prompter.progressAtMessage.clear();
    } else if (setup == "preset missing") {
        Workspace::State gone = w->workspace()->state();
        gone.kits.presetKitFile = native(work->filePath("gone.prcd"));
        w->workspace()->loadState(gone);
    } else if (setup == "unloaded") {
        editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[0].soundFileA = native(work->filePath("never.prcd")) + ":U00000"; });
    } else if (setup == "101 songs") {
        // 101 separate copies of fill in one group, one more song than the limit.
        QList<QPair<QString, QString>> songs;
        for (int i = 0; i < 101; ++i) {
            const QString copy = work->filePath(QString("song%1.mid").arg(i));
            QFile::copy(fill, copy);
            songs.append({QString("Song%1").arg(i), copy});
        }
        addSongs("Many", songs);
    }
    // In the "cancel" row no file name is queued, so the save dialog gives no name.
    if (setup != "cancel")
        prompter.fileAnswers.enqueue(out);
    // Generation's own refusals, for what gets past the check before Export
    // (the check's refusals are tst_setcheck's).
    w->generation()->setSetCheck(nullptr);
    w->generation()->on_btKitCreate_clicked();

    QCOMPARE(this->messages(), messages.replaceInStrings("%1", native(work->path())));
    // In the "101 songs" row, the first message appears with the progress window open and the
    // second after it has closed.
    QCOMPARE(prompter.progressAtMessage, progress);
    bool asked = false;
    for (const auto &rec : prompter.records)
        asked = asked || rec.kind == "getSaveFileName";
    QCOMPARE(asked, dialogAsked);
    QVERIFY(!QFile::exists(out));
    // No partial file named after the refused output remains.
    QVERIFY(QDir(work->path()).entryList({"refused.prcd*"}).isEmpty());
    QVERIFY(!w->generation()->generationProgressDialog());
}

// Each sample counts as two bytes in the check below: 16777216 samples give 33554432 bytes,
// exactly 32 MiB, and one more sample gives 33554434.
void TestContentWindow::convertedSoundOf32MiB_data()
{
    QTest::addColumn<qint64>("samples");
    QTest::newRow("33554432 bytes") << qint64(16777216);
    QTest::newRow("33554434 bytes") << qint64(16777217);
}

void TestContentWindow::convertedSoundOf32MiB()
{
    QFETCH(qint64, samples);
    const QString big = native(work->filePath("long.wav"));
    QVERIFY(writeSilentWave(big, samples));
    // Two editKit calls: one names the sound, the other sets its file to the long wave.
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[0].soundNameA = "Long"; });
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[0].soundFileA = big; });
    const QString out = native(work->filePath("big.prcd"));
    // Generation's own limit, for what gets past the check before Export.
    w->generation()->setSetCheck(nullptr);
    const bool done = generate(out);
    // Data of exactly 33554432 bytes is still accepted and written with that size. Anything larger
    // is refused.
    if (samples * 2 <= 33554432) {
        QVERIFY(done);
        const auto r = readBack(out);
        QVERIFY(r->ok);
        QCOMPARE(r->file->soundEntries()[0].dataSize, 33554432u);
        return;
    }
    QVERIFY(!done);
    QCOMPARE(messages(), QStringList({"information|Error|" + big + ":\r\nThe valid data is greater than 32M bytes!\r\n"
                                      "Used in kit \"NewKit\" on PAD1",
                                      "information|Error|Failed to get sound list!"}));
    // The size message appears with the progress window open, and the general message after it has
    // closed.
    QCOMPARE(prompter.progressAtMessage, QStringList({kProgressShown, "none"}));
    QVERIFY(!QFile::exists(out));
}

// Through the window: an existing file is replaced by way of the next free partial name. A Tip
// comes first, then Done. The name taken by someone else keeps its bytes, and the kit list is not
// changed by the run.
void TestContentWindow::generatingOverAnExistingFile()
{
    const QString out = native(work->filePath("pad.prcd"));
    writeAll(out, "an older file");
    // This process's first partial name is taken: the next one is used and removed.
    writeAll(tempfiles::partialOutputName(out, 0), "not ours");
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.name = "Fresh"; });
    QVERIFY(generate(out));
    QCOMPARE(messages().first(),
             QString("information|Tip|If you want to view the file information,import the file after generating."));
    QCOMPARE(readAll(tempfiles::partialOutputName(out, 0)), QByteArray("not ours"));
    QVERIFY(!QFile::exists(tempfiles::partialOutputName(out, 1)));
    const auto r = readBack(out);
    QVERIFY(r->ok);
    QCOMPARE(r->kitName(0), QString("Fresh"));
    QCOMPARE(kitNames(w->workspace()->userKits()), QStringList({"Fresh"}));
}

// Rows give the typed name, the one name expected among gig* files afterwards, whether that name
// already exists, and the answer queued for "Replace it?". A replace of 0 means the question is
// not expected.
void TestContentWindow::outputAlwaysEndsInPrcd_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("existing");   // the written name is there already
    QTest::addColumn<int>("replace");     // the answer to "Replace it?", 0 when not asked
    QTest::newRow("no suffix") << "gig" << "gig.prcd" << false << 0;
    QTest::newRow("other suffix") << "gig.bin" << "gig.bin.prcd" << false << 0;
    QTest::newRow("upper case kept") << "gig.PRCD" << "gig.PRCD" << false << 0;
    QTest::newRow("added name exists, keep it") << "gig" << "gig.prcd" << true << int(Prompter::No);
    QTest::newRow("added name exists, replace") << "gig" << "gig.prcd" << true << int(Prompter::Yes);
}

// ".prcd" is added unless the typed name already ends in it in any case. When the name with the
// suffix added already exists, the window asks before replacing it.
void TestContentWindow::outputAlwaysEndsInPrcd()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, existing);
    QFETCH(int, replace);
    const QString path = native(work->filePath(written));
    if (existing)
        writeAll(path, "an older file");
    // Queued only when the question is expected, so an unexpected question finds no answer.
    if (replace)
        prompter.buttonAnswers.enqueue(replace);
    const bool done = generate(native(work->filePath(typed)));
    // The only gig* file is the expected name. "gig.bin" typed, for example, gives only
    // "gig.bin.prcd", and nothing named "gig.bin".
    const QStringList files = QDir(work->path()).entryList({"gig*"}, QDir::Files);
    QCOMPARE(files, QStringList({written}));
    // No keeps the old file. The question is then the only message, and no Done follows.
    if (replace == int(Prompter::No)) {
        QVERIFY(!done);
        QCOMPARE(messages(), QStringList({"question|Output|" + path + " already exists. Replace it?"}));
        QCOMPARE(readAll(path), QByteArray("an older file"));
        return;
    }
    QVERIFY2(done, qPrintable(messages().join('\n')));
    QCOMPARE(prompter.lastMessage().text,
             "The file has been generated:\r\nFile location:\r\n" + path);
    QVERIFY(readBack(path)->ok);
}

// Generating over the file that is the preset source resets the workspace afterwards. Only NewKit
// remains as a user kit, the preset source is cleared, and the file's groups and loaded record are
// gone while other groups stay. The file written still holds the source's kits and stored data.
void TestContentWindow::replacingThePresetSourceResetsTheKitList()
{
    const QString source = makeSource("maker.prcd");
    const QByteArray before = readAll(source);
    // Both boxes set: the file becomes the preset source and gives its two preset kits.
    QVERIFY(import(source, true, true));
    QCOMPARE(w->workspace()->presetKitFile(), source);
    QCOMPARE(kitNames(w->workspace()->presetKits()), QStringList({"Studio", "Arena"}));
    strSoundOrMidiGroup mine;
    mine.name = "Mine";
    // A group of the user's own, which must survive the reset.
    mine.items = {{"Kick", kick}};
    w->library()->panel(false)->addFileToGroupList(&mine, AddEntries::IntoNamedGroup);
    QCOMPARE(groupNames(w->library()->panel(false)->model()),
             QStringList({"maker Preset Sound", "maker User Sound", "Mine"}));
    prompter.clear();

    // The output is the source itself.
    QVERIFY2(generate(source), qPrintable(messages().join('\n')));
    const auto r = readBack(source);
    QVERIFY(r->ok);
    // PARA and INTE equal the bytes read before the run, although the run wrote over that same
    // file.
    QCOMPARE(r->chunk("PARA"), chunkBytes(before, "PARA"));
    QCOMPARE(r->chunk("INTE"), chunkBytes(before, "INTE"));
    QCOMPARE(kitNames(w->workspace()->presetKits()), QStringList());
    QCOMPARE(kitNames(w->workspace()->userKits()), QStringList({"NewKit"}));
    QVERIFY(w->workspace()->presetKitFile().isEmpty());
    QCOMPARE(w->kitList()->model()->rowCount(), 1);
    // One "User Kit" row holding a single child, NewKit.
    QCOMPARE(modeltext::text(w->kitList()->model(), 0), QString("User Kit"));
    QCOMPARE(w->kitList()->model()->rowCount(w->kitList()->model()->index(0, 0)), 1);
    QCOMPARE(modeltext::child(w->kitList()->model()->index(0, 0), 0, 1).data().toString(), QString("NewKit"));
    QCOMPARE(groupNames(w->library()->panel(false)->model()), QStringList({"Mine"}));
    QCOMPARE(groupNames(w->library()->panel(true)->model()), QStringList());
    QCOMPARE(w->workspace()->soundGroups().size(), 1);
    QVERIFY(w->workspace()->presetGroup(false).isEmpty());
    QVERIFY(w->workspace()->prcdFileList().isEmpty());
    // The replaced file carries the kits and entries of the generation.
    QCOMPARE(int(r->file->presetKitCount), 2);
    QCOMPARE(r->kitName(0), QString("Studio"));
    QCOMPARE(r->soundData(0), QByteArray(2222, 'b'));
}

// Generating with a preset source: PARA, INTE and the two tables come from it, along with its
// built-in references. Edited kits, the user kit's new sound and exactly the source's two stored
// songs make up the rest.
void TestContentWindow::presetSourceGivesOnlyParaInteAndTables()
{
    const QString source = makeSource("maker.prcd");
    const QByteArray sourceImage = readAll(source);
    QVERIFY(import(source, true, false));
    editKit(w->workspace(), KitSelector::preset(0), [&](soundKit &k) { k.name = "Edited"; });
    // "Clap 1" is built-in index 4, the last of five names, and is kept as 4. Index 5 on pad 6
    // lies past the end and becomes 0xFFFF.
    editKit(w->workspace(), KitSelector::preset(0), [&](soundKit &k) { k.pad[5].soundNameA = "Clap 1"; });
    editKit(w->workspace(), KitSelector::preset(0), [&](soundKit &k) { k.pad[5].soundFileA = source + ":I00004"; });
    editKit(w->workspace(), KitSelector::preset(0), [&](soundKit &k) { k.pad[6].soundFileA = source + ":I00005"; });
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[0].soundNameA = "Kick"; });
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[0].soundFileA = kick; });
    prompter.clear();

    const QString out = native(work->filePath("new.prcd"));
    QVERIFY2(generate(out), qPrintable(messages().join('\n')));
    const auto r = readBack(out);
    QVERIFY(r->ok);
    QCOMPARE(r->chunk("PARA"), chunkBytes(sourceImage, "PARA"));
    QCOMPARE(r->chunk("INTE"), chunkBytes(sourceImage, "INTE"));
    const int skit = chunkOffset(r->image, "SKIT");
    QCOMPARE(r->image.mid(skit + 24, 40), sourceFixture.rowTable);
    QCOMPARE(r->image.mid(skit + 64, 15), sourceFixture.tailTable);
    QCOMPARE(int(r->file->presetKitCount), 2);
    QCOMPARE(int(r->file->userKitCount), 1);
    QCOMPARE(r->kitName(0), QString("Edited"));
    QCOMPARE(r->kitName(1), QString("Arena"));
    QCOMPARE(r->kitName(2), QString("NewKit"));
    const padRecord *studio = r->file->padsOfKit(0);
    QCOMPARE(studio[0].soundRefA, quint16(1));        // built-in, kept from the import
    // Bell becomes stored entry 0 in the new file, and the user kit's Kick becomes 0x8001.
    QCOMPARE(studio[1].soundRefA, quint16(0x8000));   // the source's stored Bell, copied
    QCOMPARE(studio[5].soundRefA, quint16(4));
    QCOMPARE(studio[6].soundRefA, quint16(0xFFFF));
    QCOMPARE(studio[2].midiRef, quint16(0x8000));
    // Arena, unedited, keeps its built-in song reference 2.
    QCOMPARE(r->file->padsOfKit(1)[4].midiRef, quint16(2));
    QCOMPARE(r->file->padsOfKit(2)[0].soundRefA, quint16(0x8001));
    QCOMPARE(r->soundData(0), QByteArray(2222, 'b'));
    QCOMPARE(r->soundData(1), ffmpegRaw(kick, work->filePath("k.raw")));
    // Both stored songs of the source's library group, and nothing else.
    QCOMPARE(int(r->file->midiCount), 2);
    QCOMPARE(r->midiName(0), QString("Groove.mid"));
    QCOMPARE(r->midiName(1), QString("Break.mid"));
}

// The two import boxes used when the generated file is read back in a fresh window.
void TestContentWindow::roundTrip_data()
{
    QTest::addColumn<bool>("presetBox");
    QTest::addColumn<bool>("userBox");
    QTest::newRow("both") << true << true;
    QTest::newRow("preset kits only") << true << false;
    QTest::newRow("user kits only") << false << true;
    QTest::newRow("neither") << false << false;
}

// Generates a file from imported and edited kits, starts a fresh window and imports the result. It
// checks kits, groups and references for each combination of boxes. With both boxes set, a second
// generation must give the same INTE, SOUN and MIDI chunks.
void TestContentWindow::roundTrip()
{
    QFETCH(bool, presetBox);
    QFETCH(bool, userBox);
    const QString source = makeSource("maker.prcd");
    QVERIFY(import(source, true, true));
    // NewKit becomes "Mine", with Kick and Loose on pad 3. Each editKit call changes one field.
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.name = "Mine"; });
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[3].soundNameA = "Kick"; });
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[3].soundFileA = kick; });
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[3].midiName = "Loose"; });
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[3].midiFile = loose; });
    const QString out = native(work->filePath("round.prcd"));
    QVERIFY2(generate(out), qPrintable(messages().join('\n')));
    stopWindow();

    // A fresh start: the first window's kit list and data files, kept
    // between runs, go.
    QVERIFY(QFile::remove(work->filePath("workspace.json")));
    QVERIFY(QFile::remove(work->filePath("datafiles.json")));
    startWindow();
    QVERIFY(import(out, presetBox, userBox));
    QVERIFY(messages().isEmpty());
    QCOMPARE(w->workspace()->prcdFileList().size(), 1);
    QCOMPARE(w->workspace()->prcdFileList()[0].fileName, out);
    QCOMPARE(int(w->workspace()->prcdFileList()[0].kind), 3);
    // The user kit limit is pinned at 48 after importing this file.
    QCOMPARE(int(w->workspace()->maxUserKits()), 48);
    QCOMPARE(w->workspace()->presetKitFile(), presetBox ? out : QString());
    QCOMPARE(kitNames(w->workspace()->presetKits()), presetBox ? QStringList({"Studio", "Arena"}) : QStringList());
    // NewKit is the fresh window's own kit. Mine and Practice come from the file only when the
    // user box is set.
    QCOMPARE(kitNames(w->workspace()->userKits()),
             userBox ? QStringList({"NewKit", "Mine", "Practice"}) : QStringList({"NewKit"}));
    // The groups come whatever the boxes say.
    QCOMPARE(groupNames(w->library()->panel(false)->model()), QStringList({"round Preset Sound", "round User Sound"}));
    QCOMPARE(groupItems(w->library()->panel(false)->model(), 0).first(), "Kick 1=" + out + ":I00000");
    // Preset kits' sounds first, then the user kits' (Mine before Practice).
    QCOMPARE(groupItems(w->library()->panel(false)->model(), 1),
             QStringList({"Bell=" + out + ":U00000", "Kick=" + out + ":U00001",
                          "Clap=" + out + ":U00002"}));
    QCOMPARE(groupItems(w->library()->panel(true)->model(), 1),
             QStringList({"Groove=" + out + ":U00000", "Loose=" + out + ":U00001",
                          "Break=" + out + ":U00002"}));
    if (userBox) {
        // userKits()[1] is Mine. Its Kick is stored entry 1 of the file, and the song name comes
        // back with ".mid".
        const PAD_SETTING &pad = w->workspace()->userKits()[1].pad[3];
        QCOMPARE(pad.soundNameA, QString("Kick"));
        QCOMPARE(pad.soundFileA, out + ":U00001");
        QCOMPARE(pad.soundRefA, quint16(0x8001));
        QCOMPARE(pad.midiName, QString("Loose.mid"));
        QCOMPARE(pad.midiFile, out + ":U00001");
        // Practice's sound B on pad 0 is Clap, stored entry 2.
        QCOMPARE(w->workspace()->userKits()[2].pad[0].soundFileB, out + ":U00002");
    }
    if (presetBox) {
        // A built-in reference is named from the file's built-in names: 1 is "Snare 1".
        QCOMPARE(w->workspace()->presetKits()[0].pad[0].soundNameA, QString("Snare 1"));
        QCOMPARE(w->workspace()->presetKits()[0].pad[0].soundRefA, quint16(1));
        QCOMPARE(w->workspace()->presetKits()[0].pad[1].soundFileA, out + ":U00000");
    }

    // And generated again from the imported state, the same kits come out.
    if (presetBox && userBox) {
        const QString again = native(work->filePath("again.prcd"));
        QVERIFY2(generate(again), qPrintable(messages().join('\n')));
        const auto r1 = readBack(out);
        const auto r2 = readBack(again);
        QCOMPARE(r2->chunk("INTE"), r1->chunk("INTE"));
        QCOMPARE(r2->chunk("SOUN"), r1->chunk("SOUN"));
        QCOMPARE(r2->chunk("MIDI"), r1->chunk("MIDI"));
        QCOMPARE(int(r2->file->userKitCount), 3);
        // Index 3 is Mine, after the two preset kits and the fresh window's NewKit.
        QCOMPARE(r2->kitName(3), QString("Mine"));
    }
}

// An empty file means no file is chosen in the dialog.
void TestContentWindow::importRefusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");   // %1 = the file
    QTest::newRow("cancelled") << "" << "warning|Warning|Choose no file!";
    QTest::newRow("reserved output name")
        << "reserved"
        << "question|Warning|Name of the import file and output file cannot be same, please modify the file name and import again.";
    QTest::newRow("damaged kit chunk") << "damaged" << "warning|Error|%1:Invalid data file!";
    QTest::newRow("not a data file") << "text" << "warning|Error|%1:Invalid data file!";
}

// Whatever the refusal, the dialog has its title and filter, exactly one message appears with only
// the Yes button, and nothing is loaded. The kits, the sound library and the limit of 20 stay as a
// new window has them.
void TestContentWindow::importRefusals()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QString path;
    if (file == "reserved") {
        // Reserved in the documents folder until a data file is generated elsewhere.
        path = native(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                      + "/output/pad-content.prcd");
    } else if (file == "damaged") {
        FixtureFile f = sourceFixture;
        f.damagedSkitTag = true;
        path = native(work->filePath("damaged.prcd"));
        writeAll(path, buildPrcd(f));
    } else if (file == "text") {
        path = native(work->filePath("notes.prcd"));
        writeAll(path, "just some text, not a data file");
    }
    // For the "cancelled" row, nothing is queued, so the file dialog returns no file.
    if (!path.isEmpty())
        prompter.fileListAnswers.enqueue({path});
    w->kitList()->on_btKitImport_clicked();
    QCOMPARE(messages(), QStringList({QString(message).replace("%1", path)}));
    QCOMPARE(prompter.lastMessage().buttons, int(Prompter::Yes));
    const ScriptedPrompter::Record dialog = prompter.records.first();
    QCOMPARE(dialog.title, QString("Select file to import"));
    QCOMPARE(dialog.extra, QString("Percussion Pad Data Files(*.prcd)"));
    QVERIFY(w->workspace()->prcdFileList().isEmpty());
    QCOMPARE(kitNames(w->workspace()->userKits()), QStringList({"NewKit"}));
    QVERIFY(w->workspace()->presetKits().isEmpty());
    QCOMPARE(w->library()->panel(false)->model()->rowCount(), 0);
    QCOMPARE(int(w->workspace()->maxUserKits()), 20);
}

// Importing a file again with the preset box set replaces its preset groups, while each import
// adds its user groups. With the box off, a second set of preset groups appears.
void TestContentWindow::presetGroupsReplacedOnReimport()
{
    const QString source = makeSource("maker.prcd");
    const auto presetGroups = [&](QAbstractItemModel *model, const QString &suffix) {
        return groupNames(model).filter(suffix).size();
    };
    QVERIFY(import(source, true, false));
    // "Add again" each time the file is imported once more.
    prompter.buttonAnswers.enqueue(Prompter::No);
    // Second import, preset box still set: one preset group each for sounds and songs, two user
    // sound groups and two loaded records.
    QVERIFY(import(source, true, false));
    QCOMPARE(presetGroups(w->library()->panel(false)->model(), "Preset Sound"), 1);
    QCOMPARE(presetGroups(w->library()->panel(true)->model(), "Preset MIDI"), 1);
    QCOMPARE(presetGroups(w->library()->panel(false)->model(), "User Sound"), 2);
    // Row 0 of the sound library is the group the workspace names as its preset group.
    QCOMPARE(modeltext::text(w->library()->panel(false)->model(), 0), w->workspace()->presetGroup(false));
    QCOMPARE(w->workspace()->prcdFileList().size(), 2);
    prompter.buttonAnswers.enqueue(Prompter::No);
    // Without the preset box, the preset groups are not replaced, so each library now has two.
    QVERIFY(import(source, false, false));
    QCOMPARE(presetGroups(w->library()->panel(false)->model(), "Preset Sound"), 2);
    QCOMPARE(presetGroups(w->library()->panel(true)->model(), "Preset MIDI"), 2);
    QCOMPARE(w->workspace()->prcdFileList().size(), 3);
}

// Selecting a group row only brings a warning, and its selected entries are still exported as WAV
// files. Built-in entries each bring a tip. A song is exported byte for byte, and an export with
// no directory chosen reports an error.
void TestContentWindow::exportThroughTheSelection()
{
    const QString source = makeSource("maker.prcd");
    QVERIFY(import(source, true, true));
    prompter.clear();
    QTreeView *sounds = w->widgets()->treeViewSoundList;
    QItemSelectionModel *selection = sounds->selectionModel();
    // Row 1 of the sound library is the file's user sound group.
    const QModelIndex userGroup = w->library()->panel(false)->model()->index(1, 0);
    QCOMPARE(userGroup.data().toString(), QString("maker User Sound"));
    const auto select = [&](const QModelIndex &index) {
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // The group row plus its entries 1 (Bell) and 0 (Clap).
    select(userGroup);
    select(w->library()->panel(false)->model()->index(1, 0, userGroup));
    select(w->library()->panel(false)->model()->index(0, 0, userGroup));
    const QString outDir = native(work->filePath("exported"));
    QDir().mkpath(outDir);
    prompter.fileAnswers.enqueue(outDir);
    w->library()->panel(false)->exportSelection();
    QCOMPARE(prompter.records.first().kind, QString("getExistingDirectory"));
    QCOMPARE(prompter.records.first().title, QString("Output"));
    QCOMPARE(messages(),
             QStringList({"warning|Warning|The export of sound group is not supported,\r\nbut this will not affect the sound export.",
                          "information|Done|Bell.wav is successfully exported.\r\nClap.wav is successfully exported.\r\nFile location:\r\n" + outDir}));
    // A 44-byte header followed by the stored bytes, unchanged.
    QCOMPARE(readAll(outDir + "/Clap.wav").mid(44), QByteArray(4000, 'c'));
    QCOMPARE(readAll(outDir + "/Bell.wav").size(), 44 + 2222);

    // Built-in entries only: their tips and no summary.
    prompter.clear();
    selection->clearSelection();
    const QModelIndex presetGroup = w->library()->panel(false)->model()->index(0, 0);
    // Built-in entries 0 and 3 of the preset group give one tip each and no Done summary.
    select(w->library()->panel(false)->model()->index(0, 0, presetGroup));
    select(w->library()->panel(false)->model()->index(3, 0, presetGroup));
    prompter.fileAnswers.enqueue(outDir);
    w->library()->panel(false)->exportSelection();
    QCOMPARE(messages(), QStringList({"information|Tip|Exporting preset sound is not supported!",
                                      "information|Tip|Exporting preset sound is not supported!"}));

    // A song, byte for byte; no directory chosen: nothing.
    prompter.clear();
    QTreeView *songs = w->widgets()->treeViewMidiList;
    const QModelIndex midiUser = w->library()->panel(true)->model()->index(1, 0);
    songs->selectionModel()->select(w->library()->panel(true)->model()->index(0, 0, midiUser),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompter.fileAnswers.enqueue(outDir);
    w->library()->panel(true)->exportSelection();
    // The stored Groove.mid holds groove's bytes, so the exported song equals that file.
    QCOMPARE(readAll(outDir + "/Groove.mid"), readAll(groove));
    prompter.clear();
    // No directory is queued this time, so the dialog gives none.
    w->library()->panel(true)->exportSelection();
    QCOMPARE(messages(), QStringList({"information|Error|The output file path is not set."}));
}

// A sound name goes into a data file, comes back by the import (library,
// pads), is written again by a second generation, names the exported WAV and
// is what padsmith-tool info reports.
void TestContentWindow::importOfADamagedFileAsks()
{
    const QString damaged = makeSource("damaged.prcd");
    QByteArray bytes = readAll(damaged);
    // Flipping bits in a byte 10 from the end changes the bytes without matching the stored
    // checksum.
    bytes[bytes.size() - 10] = char(bytes.at(bytes.size() - 10) ^ 0x5A);
    writeAll(damaged, bytes);
    const QString asked = "question|Import|The file's checksum is wrong: it may be damaged. Import anyway?";

    prompter.buttonAnswers.enqueue(Prompter::No);
    // No: the import returns false, and the kit list keeps only NewKit.
    QVERIFY(!import(damaged, true, true));
    QCOMPARE(messages(), QStringList({asked}));
    QCOMPARE(kitNames(w->workspace()->userKits()), QStringList({"NewKit"}));

    prompter.clear();
    prompter.buttonAnswers.enqueue(Prompter::Yes);
    // Yes: the file is loaded, and its user kit Practice is added.
    QVERIFY(import(damaged, true, true));
    QCOMPARE(messages(), QStringList({asked}));
    QCOMPARE(kitNames(w->workspace()->userKits()), QStringList({"NewKit", "Practice"}));

    // An intact file is not asked about.
    prompter.clear();
    QVERIFY(import(makeSource("intact.prcd"), true, true));
    QCOMPARE(messages(), QStringList());
}

// The answer to "already loaded", the user kits expected afterwards, and the count of sound groups
// whose names start with the file's base name.
void TestContentWindow::importAgainAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("kits");
    QTest::addColumn<int>("groups");   // sound groups from the file
    QTest::newRow("replace its kits") << int(Prompter::Yes) << QStringList({"NewKit", "Edited", "Practice"}) << 2;
    QTest::newRow("add again") << int(Prompter::No)
                               << QStringList({"NewKit", "Practice", "Edited", "Practice"}) << 4;
    QTest::newRow("cancel") << int(Prompter::Cancel) << QStringList({"NewKit", "Practice", "Edited"}) << 2;
}

// Importing an already loaded file asks Replace, Add again or Cancel. Replace swaps the file's
// kits for fresh ones and keeps the edited copy. Add again loads the file a second time with its
// groups. Cancel changes nothing.
void TestContentWindow::importAgainAsks()
{
    QFETCH(int, answer);
    QFETCH(QStringList, kits);
    QFETCH(int, groups);
    const QString source = makeSource("maker.prcd");
    // User box only: NewKit and the file's Practice.
    QVERIFY(import(source, false, true));
    // A second copy of the file's kit, edited: the user's work, kept on Replace.
    soundKit edited = w->workspace()->userKits()[1];
    edited.name = "Edited";
    // A copy of Practice renamed "Edited", added with an empty second argument.
    w->workspace()->addUserKit(edited, QString());
    const auto fileGroups = [&] {
        int n = 0;
        for (const auto &g : w->workspace()->soundGroups())
            n += g.name.startsWith("maker");
        return n;
    };
    QCOMPARE(fileGroups(), 2);
    prompter.clear();

    prompter.buttonAnswers.enqueue(answer);
    import(source, false, true);
    QCOMPARE(prompter.messages().first().kind, QString("question"));
    QCOMPARE(prompter.messages().first().text,
             source + " is already loaded.\nYes: Replace its kits\nNo: Add again\nCancel: import nothing");
    QCOMPARE(kitNames(w->workspace()->userKits()), kits);
    QVERIFY2(fileGroups() == groups, qPrintable(groupNames(w->library()->panel(false)->model()).join(", ")));
    int loaded = 0;
    for (const READ_PRCD_FILE &f : w->workspace()->prcdFileList())
        loaded += f.fileName == source;
    // Only Add again leaves the file loaded twice.
    QCOMPARE(loaded, answer == int(Prompter::No) ? 2 : 1);
}

// Each row gives a sound name and the name expected wherever it comes back: pad, library, second
// file, exported file name and the tool's output.
void TestContentWindow::namesSurviveARoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << "Big Kick" << "Big Kick";
    QTest::newRow("Latin-1 accents") << QString::fromUtf8("Big Kick Dr\u00FCm")
                                     << QString::fromUtf8("Big Kick Dr\u00FCm");
    // Names outside Latin-1 are written in their Latin form, cut to 16.
    QTest::newRow("Chinese") << QString::fromUtf8("\u5927\u9F13 Kick") << "da gu Kick";
    QTest::newRow("fills the field") << "ABCDEFGHIJKLMNOPQRST" << "ABCDEFGHIJKLMNOPQRST";
    QTest::newRow("accent at the field's edge") << QString::fromUtf8("Kick drum snare tom\u00E9")
                                                << QString::fromUtf8("Kick drum snare tom\u00E9");
    QTest::newRow("Chinese at the field's edge") << QString::fromUtf8("Kick drum snare tom\u9F13")
                                                 << "Kick drum snare";
}

void TestContentWindow::namesSurviveARoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    // The same name is given to a library entry and to pad 0 of NewKit.
    strSoundOrMidiGroup batch;
    batch.name = "Mine";
    batch.items.append({name, native(kick)});
    w->library()->panel(false)->addFileToGroupList(&batch, AddEntries::IntoNamedGroup);
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[0].soundNameA = name; });
    editKit(w->workspace(), KitSelector::user(0), [&](soundKit &k) { k.pad[0].soundFileA = native(kick); });
    const QString first = native(work->filePath("first.prcd"));
    QVERIFY(generate(first));

    // The import shows the name in the library and on the pad.
    QVERIFY(import(first, true, true));
    QCOMPARE(w->workspace()->userKits().size(), 2);
    QCOMPARE(w->workspace()->userKits()[1].pad[0].soundNameA, shown);
    // The group is found by its name, which comes from the first file's base name.
    const int group = w->workspace()->findGroup(false, "first User Sound");
    QCOMPARE(groupItems(w->library()->panel(false)->model(), group), QStringList({shown + "=" + first + ":U00000"}));

    // Generated again from the imported kit alone, the name is not cut.
    w->workspace()->removeUserKit(0);
    const QString second = native(work->filePath("second.prcd"));
    QVERIFY(generate(second));
    const auto back = readBack(second);
    QVERIFY(back && back->ok);
    QCOMPARE(back->file->soundCount, quint16(1));
    // The name written in the second file matches the first round's.
    QCOMPARE(back->soundName(0), shown);

    // The exported file is named after it.
    QTreeView *sounds = w->widgets()->treeViewSoundList;
    sounds->selectionModel()->select(w->library()->panel(false)->model()->index(0, 0, w->library()->panel(false)->model()->index(group, 0)),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString outDir = native(work->filePath("exported"));
    QVERIFY(QDir().mkpath(outDir));
    prompter.fileAnswers.enqueue(outDir);
    w->library()->panel(false)->exportSelection();
    // The only file in the directory is the name followed by ".wav".
    QCOMPARE(QDir(outDir).entryList(QDir::Files), QStringList({shown + ".wav"}));

    // The command-line tool reads it the same way.
    QProcess tool;
    // PADSMITH_BINARY_DIR is a macro the test is built with. The tool gets up to 60 seconds to
    // print its JSON.
    tool.start(QStringLiteral(PADSMITH_BINARY_DIR "/bin/padsmith-tool"), {"info", second, "--json"});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    const QJsonObject doc = QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
    QCOMPARE(doc["sounds"].toArray()[0].toObject()["name"].toString(), shown);
    // The first pad of the first kit. Its sound A must carry the same name.
    const QJsonObject slot = doc["kits"].toArray()[0].toObject()["pads"].toArray()[0].toObject();
    QCOMPARE(slot["soundA"].toObject()["name"].toString(), shown);
}


QTEST_MAIN(TestContentWindow)
#include "tst_content_window.moc"
