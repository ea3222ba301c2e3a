// SPDX-License-Identifier: GPL-3.0-or-later
// Shaping many sounds at once, without a window: which files a kit names,
// and the level of a shaped result from its measured level.

#include "library/shapeactions.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(SoundShape)

class TstShapeActions : public QObject
{
    Q_OBJECT
private slots:
    void kitSoundFiles();
    void resultLevel_data();
    void resultLevel();
};

// Both slots of every pad, each file once, built-in sounds and entries of
// data files left out (they are used as they are).
void TstShapeActions::kitSoundFiles()
{
    soundKit kit;
    kit.pad[0].soundFileA = QStringLiteral("/s/kick.wav");
    kit.pad[0].soundFileB = QStringLiteral("/s/snare.wav ");
    kit.pad[3].soundFileA = QStringLiteral("/s/kick.wav");
    kit.pad[8].soundFileB = QStringLiteral("/d/set.prcd:U00001");
    kit.pad[13].soundFileA = QStringLiteral("/s/hat.flac");
    QCOMPARE(shapeactions::kitSoundFiles(kit),
             (QStringList{QStringLiteral("/s/kick.wav"), QStringLiteral("/s/snare.wav"), QStringLiteral("/s/hat.flac")}));
    QVERIFY(!shapeactions::shapeable(QStringLiteral("/d/set.prcd:U00001")));
    QVERIFY(!shapeactions::shapeable(QStringLiteral("  ")));
}

void TstShapeActions::resultLevel_data()
{
    QTest::addColumn<SoundShape>("shape");
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("lufs");
    // Measured before levelling: peak -6 dBFS, loudness -20 LUFS.
    SoundShape gain;
    gain.gainDb = 9;
    QTest::newRow("gain only") << gain << 3.0 << -11.0;
    SoundShape peak;
    peak.normalize = SoundShape::Normalize::Peak;
    peak.targetDb = -1;
    peak.gainDb = 2;
    QTest::newRow("peak target, then gain") << peak << 1.0 << -13.0;
    SoundShape loud;
    loud.normalize = SoundShape::Normalize::Loudness;
    loud.targetDb = -14;
    QTest::newRow("loudness target") << loud << 0.0 << -14.0;
}

void TstShapeActions::resultLevel()
{
    QFETCH(SoundShape, shape);
    QFETCH(double, peak);
    QFETCH(double, lufs);
    const SoundLevel r = shapeactions::resultLevel({-6.0, -20.0}, shape);
    QCOMPARE(r.peakDb, peak);
    QCOMPARE(r.lufs, lufs);
    // Silence stays silence, whatever the target.
    const double inf = std::numeric_limits<double>::infinity();
    QVERIFY(std::isinf(shapeactions::resultLevel({-inf, -inf}, shape).peakDb));
}

QTEST_APPLESS_MAIN(TstShapeActions)
#include "tst_shapeactions.moc"
