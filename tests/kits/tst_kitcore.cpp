// SPDX-License-Identifier: GPL-3.0-or-later
// Widget-free kit logic: naming rule, kit records read from a data-file
// object, drop rules on a kit, "Clear All", rename propagation and the
// kit-list decisions.

#include "datafile/percussionpadfile.h"
#include "kits/displayname.h"
#include "kits/kitlist.h"
#include "kits/kitnaming.h"
#include "kits/kitselector.h"
#include "kits/kitsetting.h"
#include "kits/padassign.h"
#include "kits/soundkit.h"
#include "kitfixture.h"

#include <QDir>
#include <QSet>
#include <QtTest>

#include <cstring>
#include <memory>

// Registering these types lets them serve as QTest data columns: addColumn and QFETCH both need a
// known metatype.
Q_DECLARE_METATYPE(kitnaming::Problem)
Q_DECLARE_METATYPE(KitSelector)

namespace {

// Builds the name/file pair that padassign::parsePayload would return, so the drop tests can skip
// the byte payload.
padassign::Payload payload(const QString &name, const QString &file)
{
    return {name, file};
}

// soundKitInit resets every field to its default; only the name is then set.
soundKit defaultKit(const QString &name = QString())
{
    soundKit k;
    soundKitInit(&k);
    k.name = name;
    return k;
}

} // namespace

class TestKitCore : public QObject
{
    Q_OBJECT

private slots:
    // Each *_data slot fills the rows for the slot of the same name without the suffix; QTest runs
    // that slot once per row.
    void selectorBytes_data();
    void selectorBytes();
    void namingRule_data();
    void namingRule();
    void kitNameChecks_data();
    void kitNameChecks();
    void kitNameMessages();
    void uniqueName();

    void defaults();
    void resolveReference_data();
    void resolveReference();
    void readKitSetting();
    void readKitSettingSelectors();
    void writeThenRead_data();
    void writeThenRead();

    void payloadParsing_data();
    void payloadParsing();
    void threeSoundsOnMainPad();
    void externalInputKeepsOneSound();
    void emptyFileReferenceChangesNothing();
    void midiMovesBetweenPads();
    void midiRefusedOnExternalInputs();
    void clearAllKeepsOtherPage();
    void replaceNameInKits();

    void selectorAndShow();
    void moveKit();
};

// The rule these rows define: a name starts and ends with an ASCII letter or digit, and inside it
// may also hold blanks and the symbols - ~ _ . '. Empty text, a trailing blank or newline, '!',
// '*' and any non-ASCII character all fail.
void TestKitCore::namingRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("one letter") << "A" << true;
    QTest::newRow("one digit") << "7" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << " " << false;
    QTest::newRow("lone hyphen") << "-" << false;
    QTest::newRow("leading hyphen") << "-A" << false;
    QTest::newRow("trailing hyphen") << "A-" << false;
    QTest::newRow("dot and blank") << "Kit 1.2" << true;
    QTest::newRow("all symbols") << "a-b~c_d.e'f g" << true;
    QTest::newRow("two letters") << "Ab" << true;
    QTest::newRow("exclamation") << "Kit!1" << false;
    QTest::newRow("trailing blank") << "Kit " << false;
    QTest::newRow("trailing newline") << "Kit\n" << false;
    QTest::newRow("inner newline") << "Ki\nt" << false;
    // Rejected even though it is a letter, because it is outside ASCII.
    QTest::newRow("umlaut") << QString::fromUtf8("K\xc3\xa4t") << false;
    QTest::newRow("non-ascii single") << QString::fromUtf8("\xc3\xa9") << false;
    QTest::newRow("star") << "a*b" << false;
}

void TestKitCore::namingRule()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(isValidDisplayName(name), valid);
}

// Validity is checked before length: the 14-character name ending in '!' reports Invalid, not
// TooLong. Thirteen characters is the longest accepted.
void TestKitCore::kitNameChecks_data()
{
    using P = kitnaming::Problem;
    QTest::addColumn<QString>("name");
    QTest::addColumn<P>("asNew");
    QTest::addColumn<P>("asRename");
    // Only an empty name tells a new kit from a rename; the two problems choose different
    // messages.
    QTest::newRow("empty") << "" << P::BlankNew << P::BlankRename;
    QTest::newRow("invalid") << "-A" << P::Invalid << P::Invalid;
    QTest::newRow("13 chars") << "ABCDEFGHIJKLM" << P::None << P::None;
    QTest::newRow("14 chars valid") << "ABCDEFGHIJKLMN" << P::TooLong << P::TooLong;
    QTest::newRow("14 chars invalid") << "ABCDEFGHIJKLM!" << P::Invalid << P::Invalid;
    QTest::newRow("one char") << "A" << P::None << P::None;
}

void TestKitCore::kitNameChecks()
{
    QFETCH(QString, name);
    QFETCH(kitnaming::Problem, asNew);
    QFETCH(kitnaming::Problem, asRename);
    QCOMPARE(kitnaming::checkNewKitName(name), asNew);
    QCOMPARE(kitnaming::checkRenamedKitName(name), asRename);
}

// Every problem gets the title "Error", and None has no message. The messages break lines with
// \r\n.
void TestKitCore::kitNameMessages()
{
    using P = kitnaming::Problem;
    for (P p : {P::BlankNew, P::BlankRename, P::Invalid, P::TooLong})
        QCOMPARE(kitnaming::title(p), QStringLiteral("Error"));
    QCOMPARE(kitnaming::message(P::BlankNew), QStringLiteral("New kit can't be blank"));
    QCOMPARE(kitnaming::message(P::BlankRename), QStringLiteral("Kit name can't be blank!"));
    QCOMPARE(kitnaming::message(P::Invalid),
             QStringLiteral("The kit name must begin and end with an alphanumeric character and "
                            "can be interspersed with an alphanumeric character, a space, and the "
                            "following symbols:\r\n- _ . ~"));
    QCOMPARE(kitnaming::message(P::TooLong),
             QStringLiteral("The maximum number of kit name's character can't exceed 13!"));
    QVERIFY(kitnaming::message(P::None).isEmpty());
    QCOMPARE(kitnaming::newKitDialogTitle(), QStringLiteral("Create a new kit"));
    QCOMPARE(kitnaming::newKitDialogLabel(),
             QStringLiteral("The kit name must begin and end with an alphanumeric character \r\n"
                            " and can be interspersed with an alphanumeric character, a space,\r\n"
                            " and the following symbols:\r\n- _ . ~"));
}

// Six characters are kept for "~" plus five digits. With a limit of 16 that leaves 10 characters
// of the name, and with 10 it leaves 4.
void TestKitCore::uniqueName()
{
    QSet<QString> taken;
    auto isTaken = [&](const QString &s) { return taken.contains(s); };
    // Sound limit 16: the first ten characters, then ~ and five digits.
    QCOMPARE(uniqueDisplayName("Snare Drum Left", "SOUND", 16, isTaken),
             QStringLiteral("Snare Drum~00001"));
    // The cut "Snare Dru " ends in a blank and breaks the rule: the fallback.
    QCOMPARE(uniqueDisplayName("Snare Dru xx", "SOUND", 16, isTaken),
             QStringLiteral("SOUND~00001"));
    // "!bad" already breaks the rule, so the fallback prefix is used.
    QCOMPARE(uniqueDisplayName("!bad", "MIDI", 10, isTaken), QStringLiteral("MIDI~00001"));
    taken << "Kick~00001" << "Kick~00002";
    // The counter starts at 00001 and skips every name isTaken reports; with 00001 and 00002
    // taken, "Kick" gets 00003. A name shorter than the cut is kept whole.
    QCOMPARE(uniqueDisplayName("Kick", "SOUND", 16, isTaken), QStringLiteral("Kick~00003"));
    // MIDI limit 10: four characters.
    QCOMPARE(uniqueDisplayName("Groove", "MIDI", 10, isTaken), QStringLiteral("Groo~00001"));
}

// Fields are set to non-defaults before soundKitInit to show that it overwrites them, rather than
// relying on fresh values.
void TestKitCore::defaults()
{
    soundKit kit;
    kit.name = "x";
    kit.kitParams[0] = 1;
    kit.kitExtra[128] = 9;
    kit.pad[3].soundNameA = "s";
    kit.pad[3].padParams[0] = 5;
    kit.pad[14].padExtra[61] = 7;
    kit.pad[10].padType = 99;
    soundKitInit(&kit);

    QVERIFY(kit.name.isEmpty());
    // Kit defaults: parameters {100, 0, 4, 0, 64, 64}, values 2000 and 3, and zeroed extra bytes.
    const quint8 kitParams[6] = {100, 0, 4, 0, 64, 64};
    QCOMPARE(std::memcmp(kit.kitParams, kitParams, 6), 0);
    QCOMPARE(kit.kitValue1, 2000u);
    QCOMPARE(kit.kitValue2, 3u);
    QCOMPARE(kit.kitExtra[128], quint8(0));
    const quint8 padParams[6] = {127, 0, 0, 0, 0, 0};
    for (int p = 0; p < 15; ++p) {
        const PAD_SETTING &pad = kit.pad[p];
        QVERIFY(pad.soundNameA.isEmpty() && pad.soundFileA.isEmpty() && pad.soundNameB.isEmpty()
                && pad.soundFileB.isEmpty() && pad.midiName.isEmpty() && pad.midiFile.isEmpty());
        QCOMPARE(pad.paramA, quint8(100));
        QCOMPARE(pad.paramB, quint8(100));
        QCOMPARE(std::memcmp(pad.padParams, padParams, 6), 0);
        // The pad type depends on the index. Pads 0–8 get type 0, 9–12 get type 1, and 13–14 get
        // type 7; for example, pad 10 gives 1 and pad 13 gives 7.
        QCOMPARE(pad.padType, quint32(p < 9 ? 0 : p < 13 ? 1 : 7));
        // 0xFFFF is the "no reference" value for every reference slot.
        QCOMPARE(pad.soundRefA, quint16(0xFFFF));
        QCOMPARE(pad.soundRefB, quint16(0xFFFF));
        QCOMPARE(pad.midiRef, quint16(0xFFFF));
        QCOMPARE(pad.padParam2, quint8(127));
        QCOMPARE(pad.padExtra[61], quint8(0));
    }
}

// The fixture holds 20 user sounds, 2 user songs, 5 built-in sound names and 1 built-in song name.
// A reference with 0x8000 set names a user entry by its low bits, and its file is "<path>:U" plus
// five digits. Without that bit it indexes the built-in names and has no file. Anything out of
// range comes back as 0xFFFF with empty strings.
void TestKitCore::resolveReference_data()
{
    QTest::addColumn<int>("ref");
    QTest::addColumn<bool>("midi");
    QTest::addColumn<int>("expRef");
    QTest::addColumn<QString>("expName");
    QTest::addColumn<QString>("expFile");
    const QString f = "/data/F.prcd";
    QTest::newRow("user sound 12") << 0x800C << false << 0x800C << "snd12" << f + ":U00012";
    QTest::newRow("user sound 0") << 0x8000 << false << 0x8000 << "snd0" << f + ":U00000";
    // 0x8013 is index 19, the last of 20 entries; 0x8014 is index 20, one past the table.
    QTest::newRow("last user sound") << 0x8013 << false << 0x8013 << "snd19" << f + ":U00019";
    QTest::newRow("user sound past table") << 0x8014 << false << 0xFFFF << "" << "";
    // Built-in entries carry a name but never a file path.
    QTest::newRow("built-in sound 3") << 3 << false << 3 << "Bi3" << "";
    QTest::newRow("built-in past names") << 5 << false << 0xFFFF << "" << "";
    QTest::newRow("none") << 0xFFFF << false << 0xFFFF << "" << "";
    QTest::newRow("user midi 1") << 0x8001 << true << 0x8001 << "song1" << f + ":U00001";
    QTest::newRow("user midi past table") << 0x8002 << true << 0xFFFF << "" << "";
    QTest::newRow("built-in midi 0") << 0 << true << 0 << "Song A" << "";
    QTest::newRow("built-in midi past") << 1 << true << 0xFFFF << "" << "";
}

void TestKitCore::resolveReference()
{
    QFETCH(int, ref);
    QFETCH(bool, midi);
    QFETCH(int, expRef);
    QFETCH(QString, expName);
    QFETCH(QString, expFile);
    // Heap-allocated so the fixture keeps the single address its file was given for the pad table.
    auto fx = std::make_unique<FileFixture>();
    fx->addSounds(20);
    fx->addMidis(2);
    fx->file.internalSoundNames = QStringList{"Bi0", "Bi1", "Bi2", "Bi3", "Bi4"};
    fx->file.internalSoundCount = 5;
    fx->file.internalMidiNames = QStringList{"Song A"};
    fx->file.internalMidiCount = 1;
    // The Content argument picks which tables are searched; the same 0x8001 can be a valid song
    // and a different sound.
    const auto r = kitsetting::resolveReference(
        quint16(ref), fx->file, midi ? kitsetting::Content::Midi : kitsetting::Content::Sound);
    QCOMPARE(int(r.ref), expRef);
    QCOMPARE(r.name, expName);
    QCOMPARE(r.file, expFile);
}

// addKits(1, 2) makes records P0, U1 and U2, so user kit 1 is record 2. The pad table is indexed
// by that same record number, hence pads[2].
void TestKitCore::readKitSetting()
{
    auto fx = std::make_unique<FileFixture>();
    fx->addKits(1, 2);
    fx->addSounds(13);
    fx->addMidis(1);
    fx->file.internalSoundNames = QStringList{"Bi0", "Bi1", "Bi2", "Bi3"};
    fx->file.internalSoundCount = 4;
    // User kit 1 is kit record 2; its name fills all 13 bytes (no zero byte).
    kitRecord &rec = fx->file.kits()[2];
    // The name fills all 13 bytes; the read must stop at the field width and still give 13
    // characters.
    std::memcpy(rec.name, "ABCDEFGHIJKLM", 13);
    const quint8 kp[6] = {1, 2, 3, 4, 5, 6};
    std::memcpy(rec.kitParams, kp, 6);
    rec.kitValue1 = 123456;
    rec.kitValue2 = 7;
    rec.kitExtra[0] = 11;
    rec.kitExtra[128] = 12;
    for (int p = 0; p < 15; ++p) {
        padRecord &pad = fx->pads[2][p];
        pad = padRecord();
        pad.paramA = quint8(p);
        pad.paramB = quint8(p + 1);
        pad.padParam2 = quint8(p + 2);
        pad.padType = quint32(40 + p);
        // Only five of the six parameter bytes are set; the sixth keeps the zero from padRecord(),
        // which the check below expects.
        const quint8 pp[5] = {9, 8, 7, 6, quint8(p)};
        std::memcpy(pad.padParams, pp, 5);
        pad.padExtra[0] = quint8(p + 3);
        pad.padExtra[61] = quint8(p + 4);
    }
    // With 13 user sounds, 0x800C (index 12) is the last valid entry and 0x800D is past it. With 4
    // built-in names, index 3 is valid and 4 is not.
    fx->pads[2][0].soundRefA = 0x800C;  // user sound 12
    fx->pads[2][0].soundRefB = 3;       // built-in sound 3
    fx->pads[2][0].midiRef = 0x8000;    // user MIDI 0
    fx->pads[2][4].soundRefA = 0x800D;  // beyond the sound table
    fx->pads[2][4].soundRefB = 4;       // beyond the built-in names
    fx->pads[2][4].midiRef = 0;         // no built-in MIDI names at all

    // The stale name on pad 7 must be gone after the read, which shows the kit is reset to
    // defaults before it is filled.
    soundKit kit;
    kit.pad[7].soundNameA = "stale";
    kitsetting::readKitSetting(&kit, fx->file, KitSelector::user(1));

    QCOMPARE(kit.name, QStringLiteral("ABCDEFGHIJKLM"));
    QCOMPARE(std::memcmp(kit.kitParams, kp, 6), 0);
    QCOMPARE(kit.kitValue1, 123456u);
    QCOMPARE(kit.kitValue2, 7u);
    QCOMPARE(kit.kitExtra[0], quint8(11));
    QCOMPARE(kit.kitExtra[128], quint8(12));
    for (int p = 0; p < 15; ++p) {
        const PAD_SETTING &pad = kit.pad[p];
        QCOMPARE(pad.paramA, quint8(p));
        QCOMPARE(pad.paramB, quint8(p + 1));
        QCOMPARE(pad.padParam2, quint8(p + 2));
        QCOMPARE(pad.padType, quint32(40 + p));
        const quint8 pp[6] = {9, 8, 7, 6, quint8(p), 0};
        QCOMPARE(std::memcmp(pad.padParams, pp, 6), 0);
        QCOMPARE(pad.padExtra[0], quint8(p + 3));
        QCOMPARE(pad.padExtra[61], quint8(p + 4));
    }
    QVERIFY(kit.pad[7].soundNameA.isEmpty());

    const PAD_SETTING &p0 = kit.pad[0];
    QCOMPARE(p0.soundRefA, quint16(0x800C));
    QCOMPARE(p0.soundNameA, QStringLiteral("snd12"));
    QCOMPARE(p0.soundFileA, QStringLiteral("/data/F.prcd:U00012"));
    QCOMPARE(p0.soundRefB, quint16(3));
    QCOMPARE(p0.soundNameB, QStringLiteral("Bi3"));
    QVERIFY(p0.soundFileB.isEmpty());
    QCOMPARE(p0.midiRef, quint16(0x8000));
    QCOMPARE(p0.midiName, QStringLiteral("song0"));
    QCOMPARE(p0.midiFile, QStringLiteral("/data/F.prcd:U00000"));

    const PAD_SETTING &p4 = kit.pad[4];
    QCOMPARE(p4.soundRefA, quint16(0xFFFF));
    QVERIFY(p4.soundNameA.isEmpty() && p4.soundFileA.isEmpty());
    QCOMPARE(p4.soundRefB, quint16(0xFFFF));
    QVERIFY(p4.soundNameB.isEmpty());
    QCOMPARE(p4.midiRef, quint16(0xFFFF));
    QVERIFY(p4.midiName.isEmpty() && p4.midiFile.isEmpty());
}

// With two presets and two user kits, preset 1 is record 1 ("P1") and user 0 is record 2 ("U2").
// User 2 would be record 4, past the four records, and the kit is left at defaults, replacing what
// the earlier read put there.
void TestKitCore::readKitSettingSelectors()
{
    auto fx = std::make_unique<FileFixture>();
    fx->addKits(2, 2);
    soundKit kit;
    kitsetting::readKitSetting(&kit, fx->file, KitSelector::preset(1));
    QCOMPARE(kit.name, QStringLiteral("P1"));
    kitsetting::readKitSetting(&kit, fx->file, KitSelector::user(0));
    QCOMPARE(kit.name, QStringLiteral("U2"));
    // A kit the file does not hold leaves the defaults.
    kitsetting::readKitSetting(&kit, fx->file, KitSelector::user(2));
    QVERIFY(kit.name.isEmpty());
    QCOMPARE(kit.kitValue1, 2000u);
    QCOMPARE(kit.pad[13].padType, 7u);
    // Without a pad table the kit record is still read, the pads stay default.
    fx->file.setPadTable(nullptr);
    kitsetting::readKitSetting(&kit, fx->file, KitSelector::preset(0));
    QCOMPARE(kit.name, QStringLiteral("P0"));
    QCOMPARE(kit.pad[9].padType, 1u);
}

// Each row gives the name stored and the form read back. Latin-1 text survives as is, other text
// is stored in the Latin form given in the row, and the doubled name is cut to 13 characters
// ("xiao jun gu x" is 13).
void TestKitCore::writeThenRead_data()
{
    // A name the file cannot hold is written in its Latin form, cut to the field.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "NewKit" << "NewKit";
    QTest::newRow("Latin-1 kept") << QString::fromUtf8("Caf\u00e9 Kit") << QString::fromUtf8("Caf\u00e9 Kit");
    QTest::newRow("Chinese") << QString::fromUtf8("\u5c0f\u519b\u9f13") << "xiao jun gu";
    QTest::newRow("longer than the field") << QString::fromUtf8("\u5c0f\u519b\u9f13\u5c0f\u519b\u9f13")
                                           << "xiao jun gu x";
}

// Zero presets and one user kit make user(0) record 0, the record writeKitRecords fills.
void TestKitCore::writeThenRead()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    auto fx = std::make_unique<FileFixture>();
    fx->file.presetKitCount = 0;
    fx->file.userKitCount = 1;
    soundKit kit = defaultKit(name);
    // Writes both the kit record and that kit's row of pads, so the read below sees the pads too.
    kitsetting::writeKitRecords(kit, &fx->file.kits()[0], fx->pads[0]);
    soundKit back;
    kitsetting::readKitSetting(&back, fx->file, KitSelector::user(0));
    QCOMPARE(back.name, written);
    QCOMPARE(std::memcmp(back.kitParams, kit.kitParams, 6), 0);
    QCOMPARE(back.kitValue1, 2000u);
    for (int p = 0; p < 15; ++p) {
        QCOMPARE(back.pad[p].padType, kit.pad[p].padType);
        QCOMPARE(std::memcmp(back.pad[p].padParams, kit.pad[p].padParams, 6), 0);
        QCOMPARE(back.pad[p].paramA, quint8(100));
        QCOMPARE(back.pad[p].padParam2, quint8(127));
        // A default kit has no sounds, so every reference reads back as 0xFFFF with no name.
        QCOMPARE(back.pad[p].soundRefA, quint16(0xFFFF));
        QVERIFY(back.pad[p].soundNameA.isEmpty());
    }
}

// The payload is split at the first '*', both sides are trimmed and the bytes are decoded as
// UTF-8. With no '*' the whole text becomes the name and the file is empty.
void TestKitCore::payloadParsing_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << QByteArray("Kick*/s/kick.wav") << "Kick" << "/s/kick.wav";
    QTest::newRow("trimmed") << QByteArray("  Kick 2 * /s/k.wav \n") << "Kick 2" << "/s/k.wav";
    QTest::newRow("first star") << QByteArray("a*b*c") << "a" << "b*c";
    QTest::newRow("no star") << QByteArray("Kick") << "Kick" << "";
    QTest::newRow("empty") << QByteArray() << "" << "";
    QTest::newRow("data file ref") << QByteArray("Tom*/d/F.prcd:U00003") << "Tom"
                                   << QDir::toNativeSeparators("/d/F.prcd:U00003");
    QTest::newRow("utf-8 name") << QByteArray("Gr\xc3\xbc\xc3\x9f*/x.wav")
                                << QString::fromUtf8("Gr\xc3\xbc\xc3\x9f") << "/x.wav";
}

void TestKitCore::payloadParsing()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, name);
    QFETCH(QString, file);
    // The file is compared after toNativeSeparators, so the rows can be written with '/' on every
    // platform.
    const padassign::Payload p = padassign::parsePayload(data);
    QCOMPARE(p.name, name);
    QCOMPARE(p.file, QDir::toNativeSeparators(file));
}

// On pads 0 and 8 the first drop fills slot A with parameters {127, 0}. The second fills slot B
// and sets {100, 2}. The third replaces A, empties B including the stale reference, and returns to
// {127, 0}.
void TestKitCore::threeSoundsOnMainPad()
{
    for (int padIndex : {0, 8}) {
        soundKit kit = defaultKit();
        PAD_SETTING &pad = kit.pad[padIndex];
        pad.soundRefB = 7;  // a stale reference is dropped with the second slot

        QVERIFY(padassign::dropSound(pad, padIndex, payload("S1", "/a.wav")));
        QCOMPARE(pad.soundNameA, QStringLiteral("S1"));
        QCOMPARE(pad.soundFileA, QStringLiteral("/a.wav"));
        QVERIFY(pad.soundNameB.isEmpty());
        QCOMPARE(pad.padParams[0], quint8(127));
        QCOMPARE(pad.padParams[1], quint8(0));

        QVERIFY(padassign::dropSound(pad, padIndex, payload("S2", "/b.wav")));
        QCOMPARE(pad.soundNameA, QStringLiteral("S1"));
        QCOMPARE(pad.soundNameB, QStringLiteral("S2"));
        QCOMPARE(pad.soundFileB, QStringLiteral("/b.wav"));
        QCOMPARE(pad.padParams[0], quint8(100));
        QCOMPARE(pad.padParams[1], quint8(2));

        QVERIFY(padassign::dropSound(pad, padIndex, payload("S3", "/c.wav")));
        QCOMPARE(pad.soundNameA, QStringLiteral("S3"));
        QCOMPARE(pad.soundFileA, QStringLiteral("/c.wav"));
        QVERIFY(pad.soundNameB.isEmpty() && pad.soundFileB.isEmpty());
        QCOMPARE(pad.soundRefB, quint16(0xFFFF));
        QCOMPARE(pad.padParams[0], quint8(127));
        QCOMPARE(pad.padParams[1], quint8(0));
    }
}

// On each listed pad a drop replaces slot A. Slot B stays empty and the parameters stay {127, 0},
// however many drops follow.
void TestKitCore::externalInputKeepsOneSound()
{
    for (int padIndex : {9, 12, 13, 14}) {
        soundKit kit = defaultKit();
        PAD_SETTING &pad = kit.pad[padIndex];
        for (const char *n : {"E1", "E2", "E3"}) {
            QVERIFY(padassign::dropSound(pad, padIndex, payload(n, QString("/") + n)));
            QCOMPARE(pad.soundNameA, QString(n));
            QCOMPARE(pad.soundFileA, QString("/") + n);
            QVERIFY(pad.soundNameB.isEmpty());
            QCOMPARE(pad.padParams[0], quint8(127));
            QCOMPARE(pad.padParams[1], quint8(0));
        }
    }
}

// An empty file, pad index 15, or a song with an empty file is refused with false, and the kit is
// left unchanged.
void TestKitCore::emptyFileReferenceChangesNothing()
{
    soundKit kit = defaultKit();
    kit.pad[2].soundNameA = "keep";
    kit.pad[2].soundFileA = "/keep";
    QVERIFY(!padassign::dropSound(kit.pad[2], 2, payload("X", "")));
    QVERIFY(!padassign::dropSound(kit.pad[2], 15, payload("X", "/x")));
    QVERIFY(!padassign::dropMidi(kit, 2, payload("X", "")));
    QCOMPARE(kit.pad[2].soundNameA, QStringLiteral("keep"));
    QVERIFY(kit.pad[2].soundNameB.isEmpty());
    QVERIFY(kit.pad[2].midiName.isEmpty());
}

// A song dropped on one pad is removed from every other pad, and the pads it was taken from are
// reported in cleared. Sounds on those pads stay.
void TestKitCore::midiMovesBetweenPads()
{
    soundKit kit = defaultKit();
    kit.pad[2].soundNameA = "snd";
    QVector<int> cleared;
    QVERIFY(padassign::dropMidi(kit, 2, payload("M1", "/m1.mid"), &cleared));
    QVERIFY(cleared.isEmpty());
    QCOMPARE(kit.pad[2].midiName, QStringLiteral("M1"));
    // A song read from a data file carries a reference; it is cleared too.
    kit.pad[7].midiName = "Old";
    // Pad 7 has a name and a reference but no file path, and it is still cleared.
    kit.pad[7].midiRef = 0x8001;
    QVERIFY(padassign::dropMidi(kit, 5, payload("M2", "/m2.mid"), &cleared));
    // Pad 2 from the first drop and pad 7 set above, in that order.
    QCOMPARE(cleared, (QVector<int>{2, 7}));
    for (int p = 0; p < 15; ++p) {
        if (p == 5)
            continue;
        QVERIFY(kit.pad[p].midiName.isEmpty());
        QVERIFY(kit.pad[p].midiFile.isEmpty());
        QCOMPARE(kit.pad[p].midiRef, quint16(0xFFFF));
    }
    QCOMPARE(kit.pad[5].midiName, QStringLiteral("M2"));
    QCOMPARE(kit.pad[5].midiFile, QStringLiteral("/m2.mid"));
    QCOMPARE(kit.pad[2].soundNameA, QStringLiteral("snd"));
}

// Songs are refused on pads 9, 12, 13 and 14 and on indexes outside 0–14; nothing is cleared
// elsewhere.
void TestKitCore::midiRefusedOnExternalInputs()
{
    soundKit kit = defaultKit();
    kit.pad[1].midiName = "Keep";
    kit.pad[1].midiFile = "/keep.mid";
    for (int p : {9, 12, 13, 14, -1, 15})
        QVERIFY(!padassign::dropMidi(kit, p, payload("M", "/m.mid")));
    QCOMPARE(kit.pad[1].midiName, QStringLiteral("Keep"));
    for (int p = 9; p < 15; ++p)
        QVERIFY(kit.pad[p].midiName.isEmpty());
}

// clearSounds empties both sound slots and their references and resets the parameters to {127, 0},
// leaving songs alone. clearMidi does the reverse.
void TestKitCore::clearAllKeepsOtherPage()
{
    soundKit kit = defaultKit();
    for (int p = 0; p < 15; ++p) {
        PAD_SETTING &pad = kit.pad[p];
        pad.soundNameA = "a";
        pad.soundFileA = "/a";
        pad.soundNameB = "b";
        pad.soundFileB = "/b";
        pad.soundRefA = 1;
        pad.soundRefB = 2;
        pad.padParams[0] = 100;
        pad.padParams[1] = 2;
        pad.midiName = "m";
        pad.midiFile = "/m";
        pad.midiRef = 3;
    }
    // The copy is taken before either clear, so each clear starts from the same fully filled kit.
    soundKit songsCleared = kit;
    padassign::clearMidi(songsCleared);
    padassign::clearSounds(kit);
    for (int p = 0; p < 15; ++p) {
        const PAD_SETTING &s = kit.pad[p];
        QVERIFY(s.soundNameA.isEmpty() && s.soundFileA.isEmpty() && s.soundNameB.isEmpty()
                && s.soundFileB.isEmpty());
        QCOMPARE(s.soundRefA, quint16(0xFFFF));
        QCOMPARE(s.soundRefB, quint16(0xFFFF));
        QCOMPARE(s.padParams[0], quint8(127));
        QCOMPARE(s.padParams[1], quint8(0));
        QCOMPARE(s.midiName, QStringLiteral("m"));
        QCOMPARE(s.midiRef, quint16(3));

        const PAD_SETTING &m = songsCleared.pad[p];
        QVERIFY(m.midiName.isEmpty() && m.midiFile.isEmpty());
        QCOMPARE(m.midiRef, quint16(0xFFFF));
        QCOMPARE(m.soundNameA, QStringLiteral("a"));
        QCOMPARE(m.soundNameB, QStringLiteral("b"));
        QCOMPARE(m.soundRefA, quint16(1));
        QCOMPARE(m.padParams[1], quint8(2));
    }
}

// replaceName renames every slot of the given kind (0 sound, 1 song) whose file matches the
// trimmed path, in every kit, and trims the new name. It returns true only when the shown kit was
// changed; other kinds and a blank path return false.
void TestKitCore::replaceNameInKits()
{
    QVector<soundKit> presets{defaultKit("P0"), defaultKit("P1")};
    QVector<soundKit> users{defaultKit("U0")};
    presets[1].pad[0].soundFileA = "/s/a.wav";
    presets[1].pad[0].soundNameA = "old";
    users[0].pad[12].soundFileB = "/s/a.wav";
    users[0].pad[12].soundNameB = "old";
    // The path is compared case-sensitively.
    users[0].pad[3].soundFileA = "/s/A.wav";  // case differs: untouched
    users[0].pad[3].soundNameA = "other";
    users[0].pad[4].midiFile = "/s/a.wav";    // a song slot: untouched by a sound rename
    users[0].pad[4].midiName = "song";
    // A slot with a name but no file is never matched.
    users[0].pad[5].soundNameA = "builtin";   // built-in: no file reference

    // The shown kit is user kit 0: touched.
    QVERIFY(padassign::replaceName(presets, users, KitSelector::user(0), 0, " /s/a.wav ", " New "));
    QCOMPARE(presets[1].pad[0].soundNameA, QStringLiteral("New"));
    QCOMPARE(users[0].pad[12].soundNameB, QStringLiteral("New"));
    QCOMPARE(users[0].pad[3].soundNameA, QStringLiteral("other"));
    QCOMPARE(users[0].pad[4].midiName, QStringLiteral("song"));

    // Preset kit 0 shown, only preset kit 1 and the user kit touched.
    QVERIFY(!padassign::replaceName(presets, users, KitSelector::preset(0), 0, "/s/a.wav", "N2"));
    QCOMPARE(presets[1].pad[0].soundNameA, QStringLiteral("N2"));
    QVERIFY(padassign::replaceName(presets, users, KitSelector::preset(1), 0, "/s/a.wav", "N3"));
    // No kit is shown, so the result is false while the user kit is still renamed.
    QVERIFY(!padassign::replaceName(presets, users, KitSelector::none(), 0, "/s/a.wav", "N4"));
    QCOMPARE(users[0].pad[12].soundNameB, QStringLiteral("N4"));

    // Kind 1 touches only song slots, leaving the sound slot on pad 12 as N4.
    QVERIFY(padassign::replaceName(presets, users, KitSelector::user(0), 1, "/s/a.wav", "Song2"));
    QCOMPARE(users[0].pad[4].midiName, QStringLiteral("Song2"));
    QCOMPARE(users[0].pad[12].soundNameB, QStringLiteral("N4"));

    // Other kinds and an empty file reference change nothing.
    QVERIFY(!padassign::replaceName(presets, users, KitSelector::user(0), 2, "/s/a.wav", "X"));
    QVERIFY(!padassign::replaceName(presets, users, KitSelector::user(0), 0, "  ", "X"));
    QCOMPARE(users[0].pad[5].soundNameA, QStringLiteral("builtin"));
    QVERIFY(users[0].pad[6].soundNameA.isEmpty());
    QCOMPARE(users[0].pad[12].soundNameB, QStringLiteral("N4"));
}

// The one-byte form is what the workspace file and the pad drag carry: every
// byte comes back unchanged, 255 is none.
void TestKitCore::selectorBytes_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<KitSelector>("selector");
    // Bit 7 marks a user kit and the low seven bits give its index; 0xFF means none, so user kits
    // run 0 to 126. Preset 5 is 0x05 and user 3 is 0x83.
    QTest::newRow("preset 0") << 0x00 << KitSelector::preset(0);
    QTest::newRow("preset 5") << 0x05 << KitSelector::preset(5);
    QTest::newRow("user 0") << 0x80 << KitSelector::user(0);
    QTest::newRow("user 3") << 0x83 << KitSelector::user(3);
    QTest::newRow("user 126") << 0xFE << KitSelector::user(126);
    QTest::newRow("none") << 0xFF << KitSelector::none();
}

void TestKitCore::selectorBytes()
{
    QFETCH(int, byte);
    QFETCH(KitSelector, selector);
    QVERIFY(KitSelector::fromByte(quint8(byte)) == selector);
    QCOMPARE(int(selector.toByte()), byte);
    // isUser is true exactly for bytes 0x80–0xFE.
    QCOMPARE(selector.isUser(), byte != 0xFF && (byte & 0x80) != 0);
    QCOMPARE(selector.isNone(), byte == 0xFF);
    // Every byte 0–255 must come back unchanged after fromByte and toByte.
    for (int b = 0; b < 256; ++b)
        QCOMPARE(int(KitSelector::fromByte(quint8(b)).toByte()), b);
}

void TestKitCore::selectorAndShow()
{
    QVector<soundKit> presets{defaultKit("P0")};
    QVector<soundKit> users{defaultKit("U0"), defaultKit("U1")};
    // selectedKit returns a pointer into the vectors themselves, or null for a missing index or
    // none.
    QCOMPARE(kitlist::selectedKit(presets, users, KitSelector::preset(0)), &presets[0]);
    QCOMPARE(kitlist::selectedKit(presets, users, KitSelector::user(1)), &users[1]);
    QVERIFY(!kitlist::selectedKit(presets, users, KitSelector::preset(1)));
    QVERIFY(!kitlist::selectedKit(presets, users, KitSelector::user(2)));
    QVERIFY(!kitlist::selectedKit(presets, users, KitSelector::none()));

    using S = kitlist::Show;
    // A second field of 255 is the same value selectorBytes uses for none.
    QCOMPARE(kitlist::afterGroupRemoval(0, 0), (S{true, 255}));
    QCOMPARE(kitlist::afterGroupRemoval(0, 3), (S{true, 0}));
    QCOMPARE(kitlist::afterGroupRemoval(2, 0), (S{false, 0}));
    QCOMPARE(kitlist::afterUserKitRemoval(0, 0, 0), (S{true, 255}));
    QCOMPARE(kitlist::afterUserKitRemoval(0, 4, 0), (S{false, 3}));
    QCOMPARE(kitlist::afterUserKitRemoval(1, 0, 3), (S{true, 1}));
    QCOMPARE(kitlist::afterUserKitRemoval(3, 0, 3), (S{true, 2}));
}

// A step of -1 or +1 swaps the kit with its neighbour: ABC, moving index 1 by -1, gives BAC, and
// moving index 1 by +1 then gives BCA. Moves past either end or from an index outside the vector
// return false and leave the order unchanged.
void TestKitCore::moveKit()
{
    QVector<soundKit> kits{defaultKit("A"), defaultKit("B"), defaultKit("C")};
    QVERIFY(kitlist::moveKit(kits, 1, -1));
    QCOMPARE(kits[0].name + kits[1].name + kits[2].name, QStringLiteral("BAC"));
    QVERIFY(kitlist::moveKit(kits, 1, +1));
    QCOMPARE(kits[0].name + kits[1].name + kits[2].name, QStringLiteral("BCA"));
    QVERIFY(!kitlist::moveKit(kits, 0, -1));
    QVERIFY(!kitlist::moveKit(kits, 2, +1));
    QVERIFY(!kitlist::moveKit(kits, 5, -1));
    QCOMPARE(kits[0].name + kits[1].name + kits[2].name, QStringLiteral("BCA"));
}

// No widgets are used, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestKitCore)
#include "tst_kitcore.moc"
