// SPDX-License-Identifier: GPL-3.0-or-later
// The kit list survives a restart: kits built in the window come back after
// it is closed and opened again, every change is on disk at once, and a
// workspace file that cannot be read is kept aside and reported.

#include "common/windowindatadir.h"
#include "app/datalocation.h"
#include "common/windowpanels.h"
#include "app/scriptedprompter.h"
#include "app/startup.h"
#include "common/testsupport.h"
#include "kits/kitlist.h"
#include "kits/workspacefile.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

class TestWorkspaceWindow : public QObject, protected WindowInDataDir
{
    Q_OBJECT

private:
    QString workspacePath() const { return path(QStringLiteral("workspace.json")); }


    // Opens the window and imports a data file with preset and user kits
    // (copied into the data directory); returns its path.
    QString importStock()
    {
        const QString data = path(QStringLiteral("stock.prcd"));
        if (!QFile::copy(QStringLiteral(PADSMITH_SOURCE_DIR "/tests/fuzz/corpus/fuzz_datafile/kits-and-entries.prcd"),
                         data))
            return QString();
        open();
        sp.fileListAnswers << QStringList{data};
        w->kitList()->on_btKitImport_clicked();
        return data;
    }

    // Every group of a library list with its entries and references.
    QString describeGroups(bool midi) const
    {
        QStringList out;
        for (const soundfilexml::strSoundGroup &g : w->workspace()->libraryList(midi)) {
            QStringList items;
            for (const soundfilexml::strSoundItem &i : g.items)
                items << i.name + QLatin1Char('=') + i.file;
            out << g.name + QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        return out.join(QLatin1Char(' '));
    }
    QModelIndex group(const QString &text) const { return modeltext::topRow(w->kitList()->model(), text); }
    QStringList rows() const
    {
        const QAbstractItemModel *model = w->kitList()->model();
        QStringList out;
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex grp = model->index(g, 0);
            out << grp.data().toString();
            for (int r = 0; r < model->rowCount(grp); ++r)
                out << QStringLiteral("  %1|%2|%3(%4)")
                           .arg(modeltext::child(grp, r, 0).data().toString(),
                                modeltext::child(grp, r, 1).data().toString(),
                                modeltext::child(grp, r, 2).data().toString())
                           .arg(modeltext::editable(modeltext::child(grp, r, 1)));
        }
        return out;
    }

    // A library entry dropped on a pad of the kit on the board.
    void dropOn(int pad, const QString &name, const QString &file)
    {
        QWidget *frame = pad < 9 ? w->widgets()->widget_2 : w->widgets()->bottom_widget;
        QGroupBox *box = w->board()->padWidgetOf(pad).group;
        const QPoint pos = box->mapTo(frame, box->rect().center());
        QMimeData mime;
        mime.setData(QStringLiteral("mimeformat"), (name + QLatin1Char('*') + file).toUtf8());
        QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window's filter, which the frames have installed.
        QVERIFY(static_cast<QObject &>(*w->board()).eventFilter(frame, &drop));
    }

    static QByteArray kitBytes(const QVector<soundKit> &kits)
    {
        // Names and files are compared as texts, the rest byte for byte.
        QByteArray out;
        for (const soundKit &k : kits) {
            out += k.name.toUtf8() + '|';
            out += QByteArray(reinterpret_cast<const char *>(k.kitParams), 6);
            out += QByteArray::number(k.kitValue1) + '|' + QByteArray::number(k.kitValue2);
            out += QByteArray(reinterpret_cast<const char *>(k.kitExtra), 129);
            for (const PAD_SETTING &p : k.pad) {
                out += (QStringList{p.soundNameA, p.soundFileA, p.soundNameB, p.soundFileB,
                                    p.midiName, p.midiFile}.join(QLatin1Char('|')))
                           .toUtf8();
                out += QByteArray::number(p.paramA) + ',' + QByteArray::number(p.paramB) + ','
                       + QByteArray::number(p.padType) + ',' + QByteArray::number(p.soundRefA)
                       + ',' + QByteArray::number(p.soundRefB) + ','
                       + QByteArray::number(p.midiRef) + ',' + QByteArray::number(p.padParam2);
                out += QByteArray(reinterpret_cast<const char *>(p.padParams), 6);
                out += QByteArray(reinterpret_cast<const char *>(p.padExtra), 62);
            }
        }
        return out;
    }

    // The top-level row of the kit-list group `key`, found by its key.
    QModelIndex groupByKey(const QString &key) const
    {
        const QAbstractItemModel *model = w->kitList()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->index(r, 0).data(kitlist::kGroupKeyRole).toString() == key)
                return model->index(r, 0);
        }
        return QModelIndex();
    }

    // The same edits in either language: import a data file, show a preset
    // kit, add, rename, move and delete user kits. Returns the group texts
    // shown and the three user files as written when the window closed.
    QStringList editKitsAndLists(const QString &dataFile, QStringList *shownGroups)
    {
        open();
        sp.fileListAnswers << QStringList{dataFile};
        w->kitList()->on_btKitImport_clicked();
        const QModelIndex presets = groupByKey(kitlist::presetGroupKey());
        const QModelIndex users = groupByKey(kitlist::userGroupKey());
        if (!presets.isValid() || !users.isValid() || modeltext::rows(presets) == 0 || modeltext::rows(users) < 2)
            return {};
        for (int r = 0; r < w->kitList()->model()->rowCount(); ++r)
            *shownGroups << modeltext::text(w->kitList()->model(), r);

        w->widgets()->treeViewKitList->setCurrentIndex(modeltext::child(presets, 0));
        w->kitList()->on_treeViewKitList_clicked(modeltext::child(presets, 0));
        const KitSelector presetShown = w->workspace()->curKit();
        sp.textAnswers << QStringLiteral("Added");
        w->kitList()->on_btKitAdd_clicked();
        modeltext::setText(modeltext::child(users, 0, 1), QStringLiteral("Renamed"));
        w->widgets()->treeViewKitList->setCurrentIndex(modeltext::child(users, 0));
        w->kitList()->on_treeViewKitList_clicked(modeltext::child(users, 0));
        w->kitList()->on_btKitDown_clicked();
        // The kit now first (the renamed one went down) is deleted.
        w->widgets()->treeViewKitList->setCurrentIndex(modeltext::child(users, 0));
        w->kitList()->on_treeViewKitList_clicked(modeltext::child(users, 0));
        sp.buttonAnswers << Prompter::Yes;
        w->kitList()->on_btKitRemove_clicked();
        *shownGroups << QString::number(presetShown.isPreset()) << w->workspace()->userKits().first().name;
        close();
        QStringList files;
        for (const char *name : {"workspace.json", "soundlist.xml", "midilist.xml"}) {
            files << QString::fromUtf8(testsupport::readAll(path(QLatin1String(name))));
            QFile::remove(path(QLatin1String(name)));
        }
        return files;
    }

    QStringList asideFiles() const
    {
        return QDir(dir->path()).entryList({QStringLiteral("workspace.json.damaged-*")}, QDir::Files);
    }

private slots:
    void init() { makeDataDir(); }
    void cleanup() { leaveDataDir(); }

    void firstStartIsUnchanged()
    {
        open();
        QCOMPARE(rows(), QStringList({"User Kit", "  1|NewKit|(1)"}));
        QCOMPARE(w->workspace()->curKit().toByte(), quint8(0x80));
        QVERIFY(sp.records.isEmpty());
        close();
        // Closing writes the kit list.
        workspacefile::Workspace ws;
        QCOMPARE(workspacefile::read(workspacePath(), ws), workspacefile::Read::Read);
        QCOMPARE(ws.userKits.size(), 1);
        QCOMPARE(ws.userKits[0].name, QStringLiteral("NewKit"));
    }

    void kitsComeBack()
    {
        open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Two kits made through the window, with sounds dropped on their pads.
        sp.textAnswers << QStringLiteral("Rock") << QStringLiteral("Jazz 2");
        w->kitList()->on_btKitAdd_clicked();
        dropOn(0, QStringLiteral("Kick"), path(QStringLiteral("gone/kick.wav")));
        dropOn(13, QString::fromUtf8("Hat \u00E9"), QStringLiteral("/data/stock.prcd:U00007"));
        w->kitList()->on_btKitAdd_clicked();
        dropOn(4, QStringLiteral("Snare"), QStringLiteral("/s/snare.flac"));
        editKit(w->workspace(), KitSelector::user(2), [](soundKit &kit) {
            kit.pad[4].paramA = 42;
            kit.kitExtra[128] = 0xAB;
            kit.pad[14].padExtra[61] = 0xCD;
        });
        // Every change is written at once: the last drop is there.
        w->store()->flush();
        workspacefile::Workspace onDisk;
        QCOMPARE(workspacefile::read(workspacePath(), onDisk), workspacefile::Read::Read);
        QCOMPARE(onDisk.userKits.size(), 3);
        QCOMPARE(onDisk.userKits[2].pad[4].soundNameA, QStringLiteral("Snare"));
        // A rename in the list, and the first kit moved down.
        modeltext::setText(modeltext::child(group(QStringLiteral("User Kit")), 0, 1), QStringLiteral("Start"));
        w->widgets()->treeViewKitList->setCurrentIndex(modeltext::child(group(QStringLiteral("User Kit")), 0));
        w->kitList()->on_treeViewKitList_clicked(modeltext::child(group(QStringLiteral("User Kit")), 0));
        w->kitList()->on_btKitDown_clicked();
        Workspace::State state = w->workspace()->state();
        state.kits.maxUserKits = 33;
        state.kits.presetKitFile = QStringLiteral("/data/stock.prcd");
        w->workspace()->loadState(state);

        const QStringList rowsBefore = rows();
        const QByteArray kitsBefore = kitBytes(w->workspace()->userKits());
        const KitSelector shownBefore = w->workspace()->curKit();
        QCOMPARE(rowsBefore, QStringList({"User Kit", "  1|Rock|(1)", "  2|Start|(1)",
                                          "  3|Jazz 2|(1)"}));
        close();

        open();
        QVERIFY(sp.records.isEmpty());
        QCOMPARE(rows(), rowsBefore);
        QCOMPARE(kitBytes(w->workspace()->userKits()), kitsBefore);
        QVERIFY(w->workspace()->curKit() == shownBefore);
        QCOMPARE(w->workspace()->maxUserKits(), quint8(33));
        QCOMPARE(w->workspace()->presetKitFile(), QStringLiteral("/data/stock.prcd"));
        // The slot whose file is gone is still there, and shown.
        QCOMPARE(w->workspace()->userKits()[0].pad[0].soundFileA, path(QStringLiteral("gone/kick.wav")));
        QCOMPARE(w->widgets()->labelKitName->text(), QStringLiteral("Start"));
        const QModelIndex rock = modeltext::child(group(QStringLiteral("User Kit")), 0);
        w->widgets()->treeViewKitList->setCurrentIndex(rock);
        w->kitList()->on_treeViewKitList_clicked(rock);
        QVERIFY(w->board()->padWidgetOf(13).labB->text().contains(QString::fromUtf8("Hat \u00E9")));

        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QString shot = QStringLiteral(PADSMITH_BINARY_DIR "/kits_workspace_restored.png");
        QVERIFY(w->grab().save(shot, "PNG"));
    }

    void importedKitsComeBack()
    {
        const QString data = importStock();
        QVERIFY(!w->workspace()->presetKits().isEmpty());
        const QStringList rowsBefore = rows();
        const QByteArray presetsBefore = kitBytes(w->workspace()->presetKits());
        const QByteArray usersBefore = kitBytes(w->workspace()->userKits());
        const quint8 limit = w->workspace()->maxUserKits();
        // Killed once it is written, the import would not be lost.
        w->store()->flush();
        const QByteArray written = testsupport::readAll(workspacePath());
        close();
        QCOMPARE(testsupport::readAll(workspacePath()), written);

        open();
        QCOMPARE(rows(), rowsBefore);
        QCOMPARE(kitBytes(w->workspace()->presetKits()), presetsBefore);
        QCOMPARE(kitBytes(w->workspace()->userKits()), usersBefore);
        QCOMPARE(w->workspace()->presetKitFile(), data);
        QCOMPARE(w->workspace()->maxUserKits(), limit);
    }

    // A save that fails is told once, marked until a save works, and closing
    // asks what to do with the changes. (A folder where the workspace file
    // should be makes the write fail, also for root.)
    void failedSaveIsNeverSilent()
    {
        open();
        w->show();
        QVERIFY(QDir().mkpath(path(QStringLiteral("blocker"))));
        QVERIFY(QFile::remove(workspacePath()) || !QFileInfo::exists(workspacePath()));
        QVERIFY(QDir().mkpath(workspacePath() + QStringLiteral("/inside")));
        w->workspace()->addNewKit(QStringLiteral("Second"));
        w->store()->flush();
        QTRY_VERIFY(w->notSavedMark()->isVisible());
        QCOMPARE(sp.messages().size(), 1);
        QCOMPARE(sp.lastMessage().kind, QStringLiteral("warning"));
        QVERIFY(sp.lastMessage().text.startsWith(QStringLiteral("Padsmith could not save ")
                                                 + QDir::toNativeSeparators(workspacePath())));
        // Told once: the next failing save only keeps the mark.
        w->workspace()->addNewKit(QStringLiteral("Third"));
        w->store()->flush();
        QCoreApplication::processEvents();
        QCOMPARE(sp.messages().size(), 1);

        // Closing asks; Retry fails again and asks again; the window stays on Escape.
        sp.choiceAnswers << 0 << -1;
        QVERIFY(!w->close());
        const QList<ScriptedPrompter::Record> asked = sp.messages().mid(1);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).kind, QStringLiteral("choose"));
        QCOMPARE(asked.at(0).extra, QStringLiteral("Retry|Save to another folder...|Close without saving"));

        // With the folder gone, the next save works and the mark goes.
        QVERIFY(QDir(workspacePath()).removeRecursively());
        w->workspace()->addNewKit(QStringLiteral("Fourth"));
        w->store()->flush();
        QTRY_VERIFY(!w->notSavedMark()->isVisible());
        QVERIFY(w->close());
        workspacefile::Workspace onDisk;
        QCOMPARE(workspacefile::read(workspacePath(), onDisk), workspacefile::Read::Read);
        QCOMPARE(onDisk.userKits.size(), 4);
    }

    // A run that could not lock its data folder and goes on read-only writes
    // nothing there; closing names what was not saved and offers no retry.
    void readOnlyRunWritesNothing()
    {
        open();
        close();
        const QByteArray before = testsupport::readAll(workspacePath());
        QVERIFY(!before.isEmpty());
        datalocation::setReadOnly(true);
        const auto writable = qScopeGuard([] { datalocation::setReadOnly(false); });
        open();
        QVERIFY(w->windowTitle().endsWith(QStringLiteral("(read-only)")));
        QVERIFY(w->findChild<QLabel *>(QStringLiteral("readOnlyMark")));
        w->workspace()->addNewKit(QStringLiteral("Second"));
        w->store()->flush();
        QCOMPARE(testsupport::readAll(workspacePath()), before);
        QVERIFY(w->store()->unsavedFiles().contains(workspacePath()));
        QCOMPARE(sp.messages().size(), 0);

        sp.choiceAnswers << 1;
        QVERIFY(w->close());
        QCOMPARE(sp.lastMessage().kind, QStringLiteral("choose"));
        QCOMPARE(sp.lastMessage().extra, QStringLiteral("Save to another folder...|Close without saving"));
        w.reset();
        QCOMPARE(testsupport::readAll(workspacePath()), before);
    }

    // The data files of the last run are read again: their library groups
    // come back in their places, and Export writes the same bytes as before
    // the restart.
    void loadedDataFilesComeBack()
    {
        const QString data = importStock();
        // A pad plays a stored entry of the file.
        const QString stored = w->workspace()->soundGroups().value(1).items.value(0).file;
        QVERIFY(stored.startsWith(data + QStringLiteral(":U")));
        w->workspace()->selectKit(KitSelector::user(0));
        QVERIFY(w->workspace()->dropOnPad(0, QStringLiteral("Stored"), stored, true));
        const auto exportTo = [this](const QString &out) {
            sp.clear();
            sp.fileAnswers.enqueue(out);
            w->generation()->on_btKitCreate_clicked();
            return sp.lastMessage().title == QStringLiteral("Done");
        };
        QVERIFY2(exportTo(path(QStringLiteral("before.prcd"))), qPrintable(sp.lastMessage().text));
        const QString soundsBefore = describeGroups(false);
        const QString songsBefore = describeGroups(true);
        const QString presetGroup = w->workspace()->presetGroup(false);
        close();

        open();
        QVERIFY(sp.messages().isEmpty());
        QCOMPARE(describeGroups(false), soundsBefore);
        QCOMPARE(describeGroups(true), songsBefore);
        QCOMPARE(w->workspace()->presetGroup(false), presetGroup);
        QCOMPARE(w->workspace()->prcdFileList().size(), 1);
        QVERIFY2(exportTo(path(QStringLiteral("after.prcd"))), qPrintable(sp.lastMessage().text));
        QCOMPARE(testsupport::readAll(path(QStringLiteral("after.prcd"))),
                 testsupport::readAll(path(QStringLiteral("before.prcd"))));
        close();

        // A file gone since is named once, with the kits that use it.
        QVERIFY(QFile::remove(data));
        open();
        QCOMPARE(sp.messages().size(), 1);
        QVERIFY(sp.lastMessage().text.contains(QDir::toNativeSeparators(data)));
        QVERIFY(sp.lastMessage().text.contains(w->workspace()->userKits().at(0).name));
        QVERIFY(w->workspace()->prcdFileList().isEmpty());
    }

    // The kit list shows its group names translated, while the edits find the
    // groups as before and the files are written exactly as in English.
    void groupNamesTranslated()
    {
        const QString data = path(QStringLiteral("stock.prcd"));
        QVERIFY(QFile::copy(QStringLiteral(PADSMITH_SOURCE_DIR
                                           "/tests/fuzz/corpus/fuzz_datafile/kits-and-entries.prcd"),
                            data));
        QStringList english;
        const QStringList englishFiles = editKitsAndLists(data, &english);
        QVERIFY(!englishFiles.isEmpty());
        QCOMPARE(english.mid(0, 2), (QStringList{"Preset Kit", "User Kit"}));

        QTranslator chinese;
        QVERIFY(chinese.load(startup::translationResource(QLocale::Chinese), QString(), QString(),
                             QString()));
        QCoreApplication::installTranslator(&chinese);
        QStringList translated;
        const QStringList chineseFiles = editKitsAndLists(data, &translated);
        QVERIFY(testsupport::writeAll(workspacePath(), chineseFiles.value(0).toUtf8()));
        open();
        // Shown as restored from the file, for a person to look at (the
        // Chinese texts need a CJK font, fonts-wqy-microhei).
        w->show();
        const bool exposed = QTest::qWaitForWindowExposed(w.get());
        const QString shot = QStringLiteral(PADSMITH_BINARY_DIR "/kits_group_names_cn.png");
        const bool saved = w->grab().save(shot, "PNG");
        QStringList restored;
        for (int r = 0; r < w->kitList()->model()->rowCount(); ++r)
            restored << modeltext::text(w->kitList()->model(), r);
        close();
        QCoreApplication::removeTranslator(&chinese);

        QVERIFY(exposed && saved);
        const QStringList cn{QString::fromUtf8("预置鼓组"), QString::fromUtf8("用户鼓组")};
        QCOMPARE(translated.mid(0, 2), cn);
        QCOMPARE(restored, cn);
        // The same edits found the same groups and kits.
        QCOMPARE(translated.mid(2), english.mid(2));
        QCOMPARE(english.mid(2), (QStringList{"1", "Renamed"}));
        for (int i = 0; i < englishFiles.size(); ++i)
            QCOMPARE(chineseFiles.value(i), englishFiles.at(i));
        QVERIFY(englishFiles.at(0).contains(QStringLiteral("\"Renamed\"")));
    }

    void noKitsLeftStaysEmpty()
    {
        open();
        // The whole user group removed (no row selected).
        w->widgets()->treeViewKitList->setCurrentIndex(QModelIndex());
        sp.buttonAnswers << Prompter::Yes;
        w->kitList()->on_btKitRemove_clicked();
        QCOMPARE(w->kitList()->model()->rowCount(), 0);
        close();
        open();
        QCOMPARE(w->kitList()->model()->rowCount(), 0);
        QVERIFY(w->workspace()->userKits().isEmpty());
        QCOMPARE(w->workspace()->curKit().toByte(), quint8(255));
    }

    void damagedWorkspace_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("cut in half") << QByteArray("{\"format\": \"padsmith-workspace\", \"vers");
        QTest::newRow("another program's JSON") << QByteArray("{\"kits\": [1, 2, 3]}\n");
        QTest::newRow("deeply nested") << QByteArray(25000, '[') + QByteArray(25000, ']');
    }

    void damagedWorkspace()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(testsupport::writeAll(workspacePath(), bytes));
        open();
        // The start is the first start's, and the file is kept aside byte for byte.
        QCOMPARE(rows(), QStringList({"User Kit", "  1|NewKit|(1)"}));
        const QStringList aside = asideFiles();
        QCOMPARE(aside.size(), 1);
        const QString asidePath = path(aside.first());
        QCOMPARE(testsupport::readAll(asidePath), bytes);
        QVERIFY(!QFile::exists(workspacePath()));
        // One message, with both paths.
        verifyKeptAsideMessage(workspacePath(), asidePath);
        if (QTest::currentTestFailed())
            return;

        // A change is saved under the normal name only; the kept copy stays.
        sp.textAnswers << QStringLiteral("After");
        w->kitList()->on_btKitAdd_clicked();
        close();
        QCOMPARE(testsupport::readAll(asidePath), bytes);
        QCOMPARE(asideFiles().size(), 1);
        open();
        QVERIFY(sp.records.isEmpty());
        QCOMPARE(rows(), QStringList({"User Kit", "  1|NewKit|(1)", "  2|After|(1)"}));
    }

    void unreadableAndNotMovable()
    {
#ifdef Q_OS_UNIX
        if (QFileInfo(QStringLiteral("/")).isWritable())
            QSKIP("running as root: permissions do not stop renaming");
        QVERIFY(testsupport::writeAll(workspacePath(), "not json"));
        QFile(dir->path()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        open();
        QCOMPARE(rows(), QStringList({"User Kit", "  1|NewKit|(1)"}));
        QCOMPARE(sp.messages().size(), 1);
        QVERIFY(sp.lastMessage().text.contains(QStringLiteral("could not be renamed either")));
        close();
        QFile(dir->path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(testsupport::readAll(workspacePath()), QByteArray("not json"));
#endif
    }
};

QTEST_MAIN(TestWorkspaceWindow)
#include "tst_workspacewindow.moc"
