// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files against the code: every text passed through tr() or
// translate() must have a finished Chinese entry and an English entry equal
// to itself. The texts of the code are collected by running lupdate over the
// source folders at test time, so new texts are caught without any list.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString translation;
    QString type; // "", "unfinished", "vanished" or "obsolete"
};

using Key = QPair<QString, QString>; // context, source text
using TsFile = QHash<Key, Entry>;

// Text of the current element; lupdate writes control characters such as the
// carriage return as <byte value="xd"/>.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            bool ok = false;
            const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16)
                                                                  : value.toUInt(&ok, 10);
            if (ok)
                text += QChar(code);
            xml.skipCurrentElement();
        } else if (xml.isEndElement()) {
            break;
        }
    }
    return text;
}

bool readTs(const QString &path, TsFile *out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QLatin1String(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = readText(xml);
        } else if (xml.name() == QLatin1String("message")) {
            source.clear();
            entry = Entry();
        } else if (xml.name() == QLatin1String("source")) {
            source = readText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = readText(xml);
            out->insert(qMakePair(context, source), entry);
        }
    }
    if (xml.hasError()) {
        *error = path + QLatin1String(": ") + xml.errorString();
        return false;
    }
    return true;
}

QString resourcePath(const char *name)
{
    return QStringLiteral(PADSMITH_SOURCE_DIR "/resources/") + QLatin1String(name);
}

bool isLive(const Entry &e)
{
    return e.type != QLatin1String("vanished") && e.type != QLatin1String("obsolete");
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCodeTextHasChinese();
    void englishKeepsSourceTexts();
    void tellingRows_data();
    void tellingRows();
    void compiledFilesAreEmbedded();

private:
    TsFile code; // the texts lupdate finds in the sources now
    TsFile cn;
    TsFile en;
};

void TestTranslations::initTestCase()
{
    QString error;
    QVERIFY2(readTs(resourcePath("cn.ts"), &cn, &error), qPrintable(error));
    QVERIFY2(readTs(resourcePath("en.ts"), &en, &error), qPrintable(error));

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString scanned = tmp.filePath(QStringLiteral("code.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(PADSMITH_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(PADSMITH_LUPDATE),
                  {QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                   QStringLiteral("app"), QStringLiteral("datafile"), QStringLiteral("kits"),
                   QStringLiteral("library"), QStringLiteral("media"), QStringLiteral("content"),
                   QStringLiteral("tools"), QStringLiteral("-ts"), scanned});
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());
    QVERIFY2(readTs(scanned, &code, &error), qPrintable(error));
    // The form alone holds dozens of texts; an empty scan means a broken run.
    QVERIFY(code.size() > 30);
}

// The program looks every text up in the context "MainWindow" (MainWindow::tr,
// QCoreApplication::translate("MainWindow", ...) or a class declaring the
// window's translation functions), whatever context lupdate files it under
// when it cannot see that; so the entries are checked in that context.
static QString describe(const Key &key)
{
    QString text = QLatin1Char('"') + key.second + QLatin1Char('"');
    if (key.first != QLatin1String("MainWindow"))
        text += QLatin1String("  (lupdate files it under \"") + key.first
                + QLatin1String("\": make the code name the MainWindow context)");
    return text;
}

void TestTranslations::everyCodeTextHasChinese()
{
    QStringList missing;
    for (auto it = code.cbegin(); it != code.cend(); ++it) {
        const Key &key = it.key();
        const auto found = cn.constFind(qMakePair(QStringLiteral("MainWindow"), key.second));
        // The form's design-time title "MainWindow" is the one text whose
        // Chinese rendering is empty: the program sets the real title.
        const bool emptyAllowed = key.second == QLatin1String("MainWindow");
        if (found == cn.cend() || !isLive(*found) || found->type == QLatin1String("unfinished")
            || (found->translation.isEmpty() && !emptyAllowed))
            missing << describe(key);
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 text(s) without a finished MainWindow entry in "
                                       "resources/cn.ts (run scripts/update-translations.sh "
                                       "and translate):\n  %2")
                            .arg(missing.size())
                            .arg(missing.join(QLatin1String("\n  ")))));
}

void TestTranslations::englishKeepsSourceTexts()
{
    QStringList wrong;
    // Source texts kept as they are in the code, corrected in English.
    const QHash<QString, QString> corrected = {
        {QStringLiteral("delet sound group/sound"), QStringLiteral("Delete sound group/sound")},
    };
    for (auto it = code.cbegin(); it != code.cend(); ++it) {
        const auto found = en.constFind(qMakePair(QStringLiteral("MainWindow"), it.key().second));
        if (found == en.cend() || !isLive(*found) || found->type == QLatin1String("unfinished")
            || found->translation != corrected.value(it.key().second, it.key().second))
            wrong << describe(it.key());
    }
    wrong.sort();
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("resources/en.ts is not up to date:\n  ")
                                         + wrong.join(QLatin1String("\n  "))));
}

void TestTranslations::tellingRows_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("chinese");
    auto row = [](const char *source, const char *chinese) {
        QTest::newRow(source) << QString::fromUtf8(source) << QString::fromUtf8(chinese);
    };
    row("Export", "生成");
    row("Kit No.", "编号");
    row("Clear All", "清除");
    row("Preset Kit", "预置鼓组");
    row("User Kit", "用户鼓组");
    row("Tip", "提示");
    row("Failed to open file!", "不能打开这个文件！");
    row("Can't open this file!", "不能打开这个文件！");
    row("The index does not exist!", "此索引不存在");
    row("The index is not exist!", "此索引不存在");
    row("MainWindow", "");
}

void TestTranslations::tellingRows()
{
    // Some of these texts arrive with later code; their entries wait in the
    // file (as vanished ones) until lupdate finds them.
    QFETCH(QString, source);
    QFETCH(QString, chinese);
    const auto found = cn.constFind(qMakePair(QStringLiteral("MainWindow"), source));
    QVERIFY2(found != cn.cend(), qPrintable(source));
    QCOMPARE(found->translation, chinese);
    QVERIFY(found->type != QLatin1String("unfinished"));
}

void TestTranslations::compiledFilesAreEmbedded()
{
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/new/prefix1/cn.qm"), QString(), QString(), QString()));
    QCOMPARE(chinese.translate("MainWindow", "Export"), QString::fromUtf8("生成"));
    QCOMPARE(chinese.translate("MainWindow", "Kit No."), QString::fromUtf8("编号"));

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/new/prefix1/en.qm"), QString(), QString(), QString()));
    QCoreApplication::installTranslator(&english);
    QCOMPARE(QCoreApplication::translate("MainWindow", "Export"), QStringLiteral("Export"));
    // The misspelt source text stays; English shows it corrected.
    QCOMPARE(QCoreApplication::translate("MainWindow", "delet sound group/sound"),
             QStringLiteral("Delete sound group/sound"));
    QCoreApplication::removeTranslator(&english);
    // The MIDI items of the library menu are translated like the sound ones.
    QCOMPARE(chinese.translate("MainWindow", "export midi"), QString::fromUtf8("导出MIDI"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
