// SPDX-License-Identifier: GPL-3.0-or-later
// The Latin form written for names the data file cannot hold.
#include "library/latinname.h"

#include <QtTest>

// A data-driven test: each row of writtenName_data runs writtenName once.
class TestLatinName : public QObject
{
    Q_OBJECT

private slots:
    void writtenName_data();
    void writtenName();
};

void TestLatinName::writtenName_data()
{
    using latinname::Field;
    QTest::addColumn<QString>("name");
    // The field is stored as an int column and turned back into latinname::Field in the test.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("written");
    QTest::newRow("Chinese") << QStringLiteral("小军鼓") << int(Field::Sound) << "xiao jun gu";
    // The Sound field keeps 16 characters: "xun huan Loop da" is exactly 16 long.
    QTest::newRow("mixed, cut to 16") << QStringLiteral("循环 Loop 打击") << int(Field::Sound) << "xun huan Loop da";
    QTest::newRow("Japanese kana") << QStringLiteral("スネア") << int(Field::Sound) << "sunea";
    QTest::newRow("Cyrillic") << QStringLiteral("Бочка") << int(Field::Sound) << "Bocka";   // ICU writes č, then drops the mark
    QTest::newRow("Greek") << QStringLiteral("Τύμπανο") << int(Field::Sound) << "Tympano";
    QTest::newRow("Latin-1 accents kept") << QStringLiteral("Café Crème Dröm") << int(Field::Sound)
                                          << QStringLiteral("Café Crème Dröm");
    // Twenty Latin-1 characters come back unchanged, so the length cut applies only to names that
    // needed converting.
    QTest::newRow("Latin-1 longer than the rule, untouched") << "ABCDEFGHIJKLMNOPQRST" << int(Field::Sound)
                                                             << "ABCDEFGHIJKLMNOPQRST";
    // Once a name needs converting, its accents are stripped too, so "Café" becomes "Cafe".
    QTest::newRow("accents beside other scripts") << QStringLiteral("Café 鼓") << int(Field::Sound) << "Cafe gu";
    // The stem is cut so that ".mid" still fits: "zhong qu E.mid" is 14 characters.
    QTest::newRow("song keeps .mid") << QStringLiteral("终曲 Encore.mid") << int(Field::Song) << "zhong qu E.mid";
    QTest::newRow("song without .mid") << QStringLiteral("终曲") << int(Field::Song) << "zhong qu";
    QTest::newRow("kit cut to 13") << QStringLiteral("Ударные звуки") << int(Field::Kit) << "Udarnye zvuki";
    // The Kit field keeps 13 characters, so the sixth syllable is cut to "g".
    QTest::newRow("grows past the field") << QStringLiteral("鼓鼓鼓鼓鼓鼓") << int(Field::Kit) << "gu gu gu gu g";
    // A character with no Latin form becomes underscores instead of being dropped.
    QTest::newRow("no Latin form") << QStringLiteral("Drum \U0001F941") << int(Field::Sound) << "Drum __";
}

void TestLatinName::writtenName()
{
    QFETCH(QString, name);
    QFETCH(int, field);
    QFETCH(QString, written);
    const QString out = latinname::writtenName(name, latinname::Field(field));
    QCOMPARE(out, written);
    // Whatever the conversion gives, the result must also be representable in Latin-1.
    QVERIFY(latinname::fitsLatin1(out));
}

QTEST_APPLESS_MAIN(TestLatinName)
#include "tst_latinname.moc"
