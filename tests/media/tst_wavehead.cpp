// SPDX-License-Identifier: GPL-3.0-or-later
// The 44-byte WAV header and its byte writers.

#include "media/audioconverter.h"
#include "media/wavehead.h"

#include <QtTest>

// Tests the 44-byte WAV header writer and its little-endian and tag helpers against fixed byte
// strings. Each target buffer is filled with 0x55 beyond the bytes expected, so any write past
// them shows up as a changed filler byte.
class TstWaveHead : public QObject
{
    Q_OBJECT
private slots:
    void header_data();
    void header();
    void integersAreLittleEndian_data();
    void integersAreLittleEndian();
    void writeFlag_data();
    void writeFlag();
};

void TstWaveHead::header_data()
{
    QTest::addColumn<uint>("dataSize");
    QTest::addColumn<QByteArray>("expected");
    // The RIFF size is 36 plus the data size, so it is 0x24 when there is no data.
    QTest::newRow("empty") << 0u
        << QByteArray::fromHex("52494646" "24000000" "57415645666d7420" "10000000" "0100" "0100"
                               "80bb0000" "00770100" "0200" "1000" "64617461" "00000000");
    // 96000 is 0x17700, written 00 77 01 00 as the data size. The RIFF size 96036 is 0x17724,
    // written 24 77 01 00.
    QTest::newRow("one second") << 96000u
        << QByteArray::fromHex("52494646" "24770100" "57415645666d7420" "10000000" "0100" "0100"
                               "80bb0000" "00770100" "0200" "1000" "64617461" "00770100");
}

// Also checks that audioconverter's helpers are the very same ones.
void TstWaveHead::header()
{
    QFETCH(uint, dataSize);
    QFETCH(QByteArray, expected);
    // The four 0x55 bytes after the header must stay untouched.
    QByteArray head(wavehead::kHeaderSize + 4, '\x55');
    wavehead::getWaveHead(head.data(), WAVE_PARA(), dataSize);
    QCOMPARE(head.left(44), expected);
    QCOMPARE(head.mid(44), QByteArray(4, '\x55'));

    QByteArray viaConverter(44, '\0');
    audioconverter::getWaveHead(viaConverter.data(), audioconverter::WAVE_PARA(), dataSize);
    QCOMPARE(viaConverter, expected);
}

void TstWaveHead::integersAreLittleEndian_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("16 bit") << 0x1234u << 2 << QByteArray::fromHex("3412");
    QTest::newRow("16 bit max") << 0xFFFFu << 2 << QByteArray::fromHex("ffff");
    QTest::newRow("32 bit") << 0x12345678u << 4 << QByteArray::fromHex("78563412");
    QTest::newRow("32 bit high byte") << 0x80000001u << 4 << QByteArray::fromHex("01000080");
}

void TstWaveHead::integersAreLittleEndian()
{
    QFETCH(uint, value);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);
    // Six filler bytes show that exactly width bytes are written, low byte first.
    QByteArray out(6, '\x55');
    if (width == 2)
        wavehead::write16bit(out.data(), ushort(value));
    else
        wavehead::write32bit(out.data(), value);
    QCOMPARE(out.left(width), expected);
    QCOMPARE(out.mid(width), QByteArray(6 - width, '\x55'));
}

void TstWaveHead::writeFlag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty writes nothing") << QString() << QByteArray();
    QTest::newRow("tag") << QStringLiteral("fmt ") << QByteArray("fmt ");
    QTest::newRow("latin-1") << QStringLiteral("\u00e9") << QByteArray("\xe9");
    // A character beyond Latin-1 is written as a zero byte, still one byte per character.
    QTest::newRow("beyond latin-1 is zero") << QStringLiteral("a\u4e2db") << QByteArray("a\0b", 3);
}

void TstWaveHead::writeFlag()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QByteArray out(8, '\x55');
    wavehead::writeFlag(out.data(), text);
    QCOMPARE(out.left(expected.size()), expected);
    QCOMPARE(out.mid(expected.size()), QByteArray(8 - expected.size(), '\x55'));
}

QTEST_GUILESS_MAIN(TstWaveHead)
#include "tst_wavehead.moc"
