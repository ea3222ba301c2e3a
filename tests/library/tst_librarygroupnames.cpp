// SPDX-License-Identifier: GPL-3.0-or-later
// Group names shown in the user's language: the words Padsmith gives the
// groups of a data file's entries, and the kit list's two groups, are shown
// translated, while the list files, the workspace and every lookup keep the
// stored names. Under a Chinese interface the lists must come out byte for
// byte as under English.

#include "librarywindowfixture.h"
#include "common/testsupport.h"
#include "app/startup.h"
#include "kits/kitlist.h"
#include "library/librarygroupitem.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

namespace {

// The program's translation for a language, installed for one scope.
class Language
{
public:
    explicit Language(QLocale::Language language)
    {
        if (language != QLocale::English) {
            QVERIFY(translator.load(startup::translationResource(language), QString(), QString(),
                                    QString()));
            QCoreApplication::installTranslator(&translator);
        }
    }
    ~Language() { QCoreApplication::removeTranslator(&translator); }

private:
    QTranslator translator;
};

} // namespace

class TstLibraryGroupNames : public QObject
{
    Q_OBJECT

    // The same edits under one interface language; returns the two list files.
    QByteArrayList editLists(LibraryWindowFixture &f)
    {
        f.writeFile(QStringLiteral("Kit.wav"), testsupport::monoWav(0));
        f.writeFile(QStringLiteral("Kit.mid"), QByteArray("MThd"));
        f.start();
        // A batch named after a file gets "<name> User Sound" / "<name> User MIDI".
        strSoundOrMidiGroup sounds{f.path(QStringLiteral("Kit.prcd")), {{QString(), f.path(QStringLiteral("Kit.wav"))}}};
        f.w->library()->panel(false)->addFileToGroupList(&sounds, AddEntries::AsNewGroup);
        strSoundOrMidiGroup songs{f.path(QStringLiteral("Kit.prcd")), {{QString(), f.path(QStringLiteral("Kit.mid"))}}};
        f.w->library()->panel(true)->addFileToGroupList(&songs, AddEntries::AsNewGroup);
        // Found again by its stored name: no second group.
        f.addGroup(false, QStringLiteral("Kit User Sound"), {f.path(QStringLiteral("Kit.wav"))});
        f.stop();
        // The lists with the directory (different for each run) left out.
        QByteArrayList lists;
        for (const char *name : {"soundlist.xml", "midilist.xml"})
            lists << f.readFile(QString::fromLatin1(name)).replace(f.dir.path().toUtf8(), "DIR");
        return lists;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void shownTranslatedStoredAsKeys()
    {
        LibraryWindowFixture english;
        const QByteArrayList englishLists = editLists(english);
        QVERIFY(englishLists.at(0).contains("Kit User Sound"));

        const Language chinese(QLocale::Chinese);
        LibraryWindowFixture f;
        const QByteArrayList chineseLists = editLists(f);
        QCOMPARE(chineseLists, englishLists);

        // Started again: the rows show the translation, the keys stay.
        f.start();
        QCOMPARE(f.model(false)->rowCount(), 1);
        const QModelIndex sound = f.model(false)->index(0, 0);
        QCOMPARE(sound.data().toString(), QString::fromUtf8("Kit 用户音色"));
        QCOMPARE(librarygroup::key(sound), QStringLiteral("Kit User Sound"));
        QCOMPARE(librarygroup::key(f.model(true)->index(0, 0)), QStringLiteral("Kit User MIDI"));
        QCOMPARE(modeltext::text(f.model(true), 0), QString::fromUtf8("Kit 用户 MIDI"));
        QCOMPARE(f.w->workspace()->soundGroups().at(0).name, QStringLiteral("Kit User Sound"));

        // A rename to a stored name that is taken is refused, whatever is shown.
        f.addGroup(false, QStringLiteral("Other"), {f.path(QStringLiteral("Kit.wav"))});
        modeltext::setText(f.model(false)->index(1, 0), QStringLiteral("Kit User Sound"));
        QCOMPARE(f.sp.messages().size(), 1);
        QCOMPARE(librarygroup::key(f.model(false)->index(1, 0)), QStringLiteral("Other"));
        QCOMPARE(modeltext::text(f.model(false), 1), QStringLiteral("Other"));

        // A rename to words of a data-file group is stored as typed and shown translated.
        modeltext::setText(f.model(false)->index(1, 0), QStringLiteral("Mine Preset Sound"));
        QCOMPARE(librarygroup::key(f.model(false)->index(1, 0)), QStringLiteral("Mine Preset Sound"));
        QCOMPARE(modeltext::text(f.model(false), 1), QString::fromUtf8("Mine 预设音色"));
        QCOMPARE(f.w->workspace()->soundGroups().at(1).name, QStringLiteral("Mine Preset Sound"));

        // Files dropped on an empty part of the list go to "Dropped", shown translated.
        f.w->library()->panel(false)->addDroppedFiles({f.path(QStringLiteral("Kit.wav"))}, QModelIndex());
        const QModelIndex dropped = f.model(false)->index(2, 0);
        QCOMPARE(librarygroup::key(dropped), QStringLiteral("Dropped"));
        QCOMPARE(dropped.data().toString(), QString::fromUtf8("拖入"));
        QCOMPARE(librarygroup::display(QStringLiteral("Dropped~2")), QString::fromUtf8("拖入~2"));
        QCOMPARE(librarygroup::display(QStringLiteral("Dropped~x")), QStringLiteral("Dropped~x"));

        // The kit list's groups: shown translated, found by their keys.
        const QModelIndex kits = f.w->kitList()->model()->index(0, 0);
        QCOMPARE(kits.data().toString(), QString::fromUtf8("用户鼓组"));
        QCOMPARE(kits.data(kitlist::kGroupKeyRole).toString(), kitlist::userGroupKey());
        f.w->resize(1280, 800);
        f.ui()->treeViewSoundList->expandAll();
        QVERIFY(f.w->grab().save(QStringLiteral(PADSMITH_BINARY_DIR "/library_group_names_cn.png")));
        f.stop();
        QVERIFY(f.readFile(QStringLiteral("soundlist.xml")).contains("Mine Preset Sound"));
        QVERIFY(f.readFile(QStringLiteral("soundlist.xml")).contains("\"Dropped\""));
    }
};

QTEST_MAIN(TstLibraryGroupNames)
#include "tst_librarygroupnames.moc"
