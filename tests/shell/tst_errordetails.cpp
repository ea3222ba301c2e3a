// SPDX-License-Identifier: GPL-3.0-or-later
// A file the converter cannot read, through the window's generation with the
// real ffmpeg: the message names the file, the kit and the pad and shows
// ffmpeg's own error lines without its banner; the whole output sits behind
// "Show Details...". A screenshot of that box is kept in the build folder.

#include "common/windowpanels.h"
#include "app/qtprompter.h"
#include "app/scriptedprompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TstErrorDetails : public QObject
{
    Q_OBJECT

private:
    // Each test runs with this temporary folder as its current directory, so anything written to a
    // relative path lands there.
    QTemporaryDir dir;
    // Holds the directory from before init(), which cleanup() restores.
    QString oldDir;
    // init() builds a new window for each test function, and cleanup() destroys it.
    std::unique_ptr<MainWindow> w;
    // The one scripted prompter is shared by all tests and cleared in init(), so messages() holds
    // only the current test's boxes.
    ScriptedPrompter prompter;

private slots:
    void init()
    {
        // Test mode points QStandardPaths at test-only locations, so the window does not read or
        // write the user's real data.
        QStandardPaths::setTestModeEnabled(true);
        oldDir = QDir::currentPath();
        // The current directory is changed before MainWindow is built, so paths it resolves while
        // starting up fall inside the temporary folder.
        QDir::setCurrent(dir.path());
        w.reset(new MainWindow);
        prompter.clear();
        w->setPrompter(&prompter);
    }

    void cleanup()
    {
        // The window is destroyed first, while the temporary folder is still the current
        // directory.
        w.reset();
        QDir::setCurrent(oldDir);
    }

    void temporaryFolderCarriesTheProcessId()
    {
        // Expects the folder name "padsmith-", then the process id, then six letters or digits.
        // With pid 4242 that gives, for example, "padsmith-4242-a1B2c3".
        QVERIFY(QRegularExpression(QStringLiteral("^padsmith-%1-[A-Za-z0-9]{6}$")
                                       .arg(QCoreApplication::applicationPid()))
                    .match(QFileInfo(w->workspace()->tempPath()).fileName())
                    .hasMatch());
    }

    // A box that only acknowledges reads OK and still answers Yes; a box
    // that asks keeps Yes and No.
    void acknowledgementsReadOk_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("labels");
        // The buttons are stored as int because the Prompter flags are combined with |.
        QTest::newRow("acknowledgement") << int(Prompter::Yes) << QStringList{"OK"};
        QTest::newRow("question") << int(Prompter::Yes | Prompter::No) << QStringList{"&Yes", "&No"};
    }

    void acknowledgementsReadOk()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, labels);
        QWidget parent;
        QtPrompter real(&parent);
        QStringList shown;
        // A zero-delay single shot fires inside the modal loop of warning(). It records the labels
        // and clicks the Yes button, so button(Yes) must exist even when it reads OK.
        QTimer::singleShot(0, [&]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton *b : box->buttons())
                shown << b->text();
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(real.warning(QStringLiteral("Warning"), QStringLiteral("Choose no file!"), buttons), int(Prompter::Yes));
        // Both lists are sorted because QMessageBox orders its buttons by platform layout.
        shown.sort();
        labels.sort();
        QCOMPARE(shown, labels);
    }

    void unreadableSoundInGeneration_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text renamed .wav") << QByteArray("just some text, no audio at all\n");
        QTest::newRow("zero bytes") << QByteArray();
    }

    void unreadableSoundInGeneration()
    {
        QFETCH(QByteArray, content);
        const QString sound = QDir::toNativeSeparators(dir.filePath(QStringLiteral("fake.wav")));
        QFile f(sound);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        // pad[2] is shown as PAD3, which the message must name, and user kit 0 is "NewKit".
        editKit(w->workspace(), KitSelector::user(0), [&sound](soundKit &kit) {
            kit.pad[2].soundNameA = QStringLiteral("fake");
            kit.pad[2].soundFileA = sound;
        });
        const QString out = QDir::toNativeSeparators(dir.filePath(QStringLiteral("out.prcd")));
        // The queued answer is the save path that generation asks for.
        prompter.fileAnswers.enqueue(out);
        w->generation()->on_btKitCreate_clicked();

        const auto messages = prompter.messages();
        // Exactly two boxes appear: the converter error, then "Failed to get sound list!".
        QCOMPARE(messages.size(), 2);
        const QString text = messages[0].text;
        const QString details = messages[0].details;
        QVERIFY2(text.startsWith(QString::fromUtf8("Wrong data in file：\r\n") + sound + QStringLiteral("\r\n")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\r\nUsed in kit \"NewKit\" on PAD3")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Invalid data found when processing input")), qPrintable(text));
        for (const char *banner : {"ffmpeg version", "configuration:", "built with", "libavutil"}) {
            QVERIFY2(!text.contains(QLatin1String(banner)), qPrintable(text));
            QVERIFY2(details.contains(QLatin1String(banner)), qPrintable(details));
        }
        // Fewer than 8 line breaks shows the ffmpeg banner was left out of the short text.
        QVERIFY(text.count(QStringLiteral("\r\n")) < 8);
        QCOMPARE(messages[1].text, QStringLiteral("Failed to get sound list!"));
        // A failed generation leaves no output file behind.
        QVERIFY(!QFile::exists(out));

        // Only the zero-byte row takes the screenshot, so it is taken once per run.
        if (!content.isEmpty())
            return;
        // The box as the user sees it, details shown.
        QWidget parent;
        parent.resize(640, 480);
        QtPrompter real(&parent);
        QString shownDetails;
        QString shotPath;
        QTimer::singleShot(0, [&]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownDetails = box->detailedText();
            for (QAbstractButton *b : box->buttons()) {
                // The ActionRole button is the details toggle, and clicking it opens the details
                // before the grab.
                if (box->buttonRole(b) == QMessageBox::ActionRole)
                    b->click();   // "Show Details..."
            }
            // processEvents lets the box lay out its expanded details so the picture includes
            // them.
            QApplication::processEvents();
            shotPath = QStringLiteral(PADSMITH_BINARY_DIR "/converter_error_details.png");
            // A failed save empties shotPath, which the later QVERIFY catches.
            if (!box->grab().save(shotPath, "PNG"))
                shotPath.clear();
            // accept() ends the modal loop so messageWithDetails() returns.
            box->accept();
        });
        real.messageWithDetails(Prompter::Box::Information, QStringLiteral("Error"), text, details, Prompter::Ok);
        QCOMPARE(shownDetails, details);
        QVERIFY(!shotPath.isEmpty());
        qInfo("converter error screenshot: %s", qPrintable(shotPath));
    }
};

QTEST_MAIN(TstErrorDetails)
#include "tst_errordetails.moc"
