// SPDX-License-Identifier: GPL-3.0-or-later
// The main window shell: widget tree, pad table, fonts by language, the
// Enter key in the search field, context actions and the scratch directory.

#include "app/datalocation.h"
#include "common/windowpanels.h"
#include "app/scriptedprompter.h"
#include "app/startup.h"
#include "library/mytreeview.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QMessageBox>
#include <QTranslator>
#include <QTreeView>

#include <memory>

namespace {

// Looks up a descendant of the window by object name, searching recursively. It returns null when
// no object has that name or when the one found is not a T, so callers either QVERIFY the result
// or rely on the form to hold the widget.
template <typename T = QWidget>
T *child(const MainWindow &w, const char *name)
{
    return w.findChild<T *>(QLatin1String(name));
}

// Installs the translation main() would choose for a locale, for one test.
class LanguageScope
{
public:
    // `previous` is built from QLocale() before setDefault runs, so it holds the default that was
    // in force on entry. The new default is set before loading, so QLocale().language() gives the
    // language of the locale passed in. The translator is installed before the caller builds a
    // window, so the constructor sees the translated texts.
    explicit LanguageScope(const QLocale &locale) : previous(QLocale())
    {
        QLocale::setDefault(locale);
        loaded = translator.load(startup::translationResource(QLocale().language()), QString(),
                                 QString(), QString());
        QCoreApplication::installTranslator(&translator);
    }
    // Undoes the constructor in reverse order: it takes the translator out of the application
    // before the member is destroyed, then puts the earlier default locale back.
    ~LanguageScope()
    {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(previous);
    }
    // True only when the translation resource for the locale's language loaded. A row whose
    // resource cannot be found fails the test instead of silently comparing untranslated texts.
    bool loaded = false;

private:
    QLocale previous;
    QTranslator translator;
};

} // namespace

// Qt Test runs these private slots in declaration order. It feeds each `_data` slot's rows to the
// slot of the same name, and it runs initTestCase first and cleanupTestCase last.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void widgetTree_data();
    void widgetTree();
    void layouts();
    void slotsConnectByName();
    void imagesExist_data();
    void imagesExist();
    void styleSheetImagesExist();
    void startState();
    void padTable();
    void fontsFollowLanguage_data();
    void fontsFollowLanguage();
    void enterKeyFocus_data();
    void enterKeyFocus();
    void midiContextActionsStartDisabled();
    void tempDirLivesWithWindow();
    void contextActionsAndSearchConnected();
    void tempDirFailureReported();
    // Destroys the window shared by widgetTree once all tests have run.
    void cleanupTestCase() { shared.reset(); }

private:
    // One window for the read-only checks of the form.
    MainWindow &sharedWindow()
    {
        // The window is built on the first call only. Every widgetTree row reuses it, so the form
        // is constructed once for that whole table. Tests that change state build their own window
        // instead.
        if (!shared)
            shared.reset(new MainWindow);
        return *shared;
    }

    // The temporary directory becomes both the current directory and the window's data directory
    // for the whole run. Files the windows create land there and go when the directory is removed.
    QTemporaryDir workDir;
    std::unique_ptr<MainWindow> shared;
};

void TestMainWindow::initTestCase()
{
    // The window reads and writes its list files in its data directory.
    QVERIFY(workDir.isValid());
    // Makes relative paths resolve inside the temporary directory too, not only the data-directory
    // lookups.
    QVERIFY(QDir::setCurrent(workDir.path()));
    datalocation::setDataDirectory(workDir.path());
    // Every expected text in widgetTree and startState is English. LanguageScope restores this
    // default after each fontsFollowLanguage row.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Holds one row per form widget: object name, exact class name, expected text and expected tool
// tip. An empty string means the widget must show no text or have no tool tip. The object name
// doubles as the row tag.
void TestMainWindow::widgetTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // Text and tip default to empty strings, so a row that omits them asserts that the widget has
    // no text and no tool tip.
    auto row = [](const char *name, const char *cls, const char *text = "", const char *tip = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(cls)
                            << QString::fromLatin1(text) << QString::fromLatin1(tip);
    };
    row("centralwidget", "QWidget");
    // Left column: kit list.
    row("groupBox_3", "QGroupBox");
    row("logo_widget", "QWidget");
    row("logolabel", "QLabel");
    row("groupBox", "QGroupBox");
    row("checkBox_PersetKit", "QCheckBox", "Preset Kit");
    row("checkBox_UserKit", "QCheckBox", "User Kit");
    row("btKitImport", "QPushButton", "Import");
    row("label_4", "QLabel", "Kit List");
    row("btKitAdd", "QPushButton", "", "New Kit");
    row("btKitRemove", "QPushButton", "", "Delete Kit");
    row("treeViewKitList", "QTreeView");
    row("btKitUp", "QPushButton", "", "Move Up");
    row("btKitDown", "QPushButton", "", "Move Down");
    row("label_2", "QLabel", "Move Up");
    row("label_3", "QLabel", "Move Down");
    // Middle column: pad board.
    row("middle_widget", "QWidget");
    row("widget_3", "QWidget");
    row("labelKitName", "QLabel");
    row("groupPadGroup", "QGroupBox");
    row("widget_2", "QWidget");
    row("bottom_widget", "QWidget");
    // Generates rows for groupPad1 to groupPad15, one group box per pad.
    for (int i = 1; i <= 15; ++i) {
        const QByteArray group = "groupPad" + QByteArray::number(i);
        QTest::newRow(group.constData()) << QString::fromLatin1(group) << "QGroupBox" << QString()
                                         << QString();
    }
    // Pads 1 to 9 have three label lines, named with a two-digit number. For example, i = 3 with
    // line 'b' gives "labPad03b".
    for (int i = 1; i <= 9; ++i) {
        for (char line : {'a', 'b', 'c'}) {
            const QString name = QString::asprintf("labPad%02d%c", i, line);
            QTest::newRow(qPrintable(name)) << name << "QLabel" << QString() << QString();
        }
    }
    // Pads 10 to 15 have only the 'b' line and no zero padding. For example, i = 12 gives
    // "labPad12b".
    for (int i = 10; i <= 15; ++i) {
        const QString name = QString::asprintf("labPad%db", i);
        QTest::newRow(qPrintable(name)) << name << "QLabel" << QString() << QString();
    }
    row("labExtTrig1", "QLabel", "EXT TRIG1");
    row("labExtTrig2", "QLabel", "EXT TRIG2");
    row("labExtTrig3", "QLabel", "EXT TRIG3");
    row("labExtTrig4", "QLabel", "EXT TRIG4");
    row("labFootSw1", "QLabel", "FOOT SW1");
    row("labFootSw2", "QLabel", "FOOT SW2");
    row("label_65", "QLabel");
    row("label_66", "QLabel");
    row("groupBox_13", "QGroupBox");
    row("label", "QLabel");
    row("groupBox_12", "QGroupBox");
    row("btKitConfigClear", "QToolButton", "Clear All");
    row("btKitCreate", "QToolButton", "Export");
    // Right column: libraries.
    row("right_widget", "QWidget");
    row("widget_4", "QWidget");
    row("lineEdit", "QLineEdit");
    row("btFindPrevious", "QToolButton", "", "Find Previous");
    row("btFindNext", "QToolButton", "", "Find Next");
    row("stackedWidget_SoundMidi", "QStackedWidget");
    row("stackedWidget_SoundPage", "QWidget");
    row("widget_6", "QWidget");
    row("btYinSe", "QPushButton", "Sound", "Sound List");
    row("btMidi", "QPushButton", "Midi", "Switch to Midi List");
    row("btSoundAdd", "QPushButton", "", "Add new sound group");
    row("btSoundImport", "QPushButton", "", "Add new sound/prcd files");
    row("btSoundRemove", "QPushButton", "", "Delete Sound");
    row("treeViewSoundList", "MyTreeView");
    row("widget_5", "QWidget");
    row("btPlay", "QToolButton");
    row("btStop", "QPushButton", "", "Stop");
    row("labTotalTime", "QLabel", "00:00");
    row("horizontalSliderPlay", "QSlider");
    row("labProcessTime", "QLabel", "00:00");
    row("labSong", "QLabel", "Song1");
    row("stackedWidget_MidiPage", "QWidget");
    row("widget_7", "QWidget");
    row("btYinSe_2", "QPushButton", "Sound", "Switch to Sound List");
    row("btMidi_2", "QPushButton", "Midi", "MIDI List");
    row("btMidiAdd", "QPushButton", "", "Add new midi group");
    row("btMidiImport", "QPushButton", "", "Add new midi/prcd files");
    row("btMidiRemove", "QPushButton", "", "Delete MIDI");
    row("treeViewMidiList", "MyTreeView");
}

// Checks one widget against its row.
void TestMainWindow::widgetTree()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    const MainWindow &w = sharedWindow();
    const QList<QWidget *> found = w.findChildren<QWidget *>(name);
    // Requiring exactly one match catches a duplicated object name as well as a missing one.
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.first();
    // Compares the most-derived class name exactly. A MyTreeView row fails against a plain
    // QTreeView, and a QTreeView row fails against a subclass.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);

    // These label texts are not checked. Their class and tool tip still are.
    if (name.startsWith(QLatin1String("labPad")) || name == QLatin1String("labelKitName"))
        return; // drawn by the pad board from the kit shown
    // Only labels and buttons have their text compared. The text of group boxes, line edits and
    // plain widgets is not checked, even though their rows carry an empty string.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    // For every other widget, an empty tip column asserts that no tool tip is set.
    if (name != QLatin1String("btPlay")) // its tool tip follows the player state
        QCOMPARE(widget->toolTip(), toolTip);
}

// Uses a fresh window and checks layout structure: column order, spacing, margins and stretch
// factors.
void TestMainWindow::layouts()
{
    MainWindow w;
    auto *columns = child<QHBoxLayout>(w, "horizontalLayout_14");
    QVERIFY(columns);
    QCOMPARE(columns->spacing(), 0);
    QCOMPARE(columns->contentsMargins(), QMargins(0, 0, 0, 0));
    // itemAt follows insertion order, so these calls fix the left-to-right order of the three
    // columns.
    QCOMPARE(columns->itemAt(0)->widget(), child(w, "groupBox_3"));
    QCOMPARE(columns->itemAt(1)->widget(), child(w, "middle_widget"));
    QCOMPARE(columns->itemAt(2)->widget(), child(w, "right_widget"));
    // With stretch factors 1:3:1, the middle column gets three fifths of any extra width and each
    // side column gets one fifth.
    QCOMPARE(columns->stretch(0), 1);
    QCOMPARE(columns->stretch(1), 3);
    QCOMPARE(columns->stretch(2), 1);

    auto *left = child<QVBoxLayout>(w, "verticalLayout_4");
    QVERIFY(left);
    QCOMPARE(left->spacing(), 5);

    auto *middle = child<QVBoxLayout>(w, "verticalLayout_3");
    QVERIFY(middle);
    QCOMPARE(middle->contentsMargins().left(), 20);
    QCOMPARE(middle->contentsMargins().right(), 20);

    auto *board = child<QGridLayout>(w, "gridLayout");
    QVERIFY(board);
    // Row 0 gets twice the extra height that row 1 gets.
    QCOMPARE(board->rowStretch(0), 2);
    QCOMPARE(board->rowStretch(1), 1);

    // Pads 1-9 in a 3 x 3 grid, left to right and top to bottom.
    auto *pads = child<QGridLayout>(w, "gridLayout_2");
    QVERIFY(pads);
    QCOMPARE(pads->horizontalSpacing(), 12);
    QCOMPARE(pads->verticalSpacing(), 20);
    // i / 3 gives the row and i % 3 the column. For example, i = 5 lands at row 1, column 2 and
    // must be groupPad6.
    for (int i = 0; i < 9; ++i) {
        QLayoutItem *item = pads->itemAtPosition(i / 3, i % 3);
        QVERIFY(item);
        QCOMPARE(item->widget()->objectName(), QStringLiteral("groupPad%1").arg(i + 1));
    }
    // External inputs: captions above their pads.
    auto *bottom = child<QGridLayout>(w, "gridLayout_5");
    QVERIFY(bottom);
    // Column i holds the caption labExtTrig(i+1) in row 0 and groupPad(10+i) in row 1. For
    // example, i = 3 gives labExtTrig4 over groupPad13.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(bottom->itemAtPosition(0, i)->widget()->objectName(),
                 QStringLiteral("labExtTrig%1").arg(i + 1));
        QCOMPARE(bottom->itemAtPosition(1, i)->widget()->objectName(),
                 QStringLiteral("groupPad%1").arg(10 + i));
    }
    // The foot-switch caption sits in row 2. Pads 14 and 15 share row 3, with groupBox_12 in
    // column 3 of that row.
    QCOMPARE(bottom->itemAtPosition(2, 0)->widget()->objectName(), QStringLiteral("labFootSw1"));
    QCOMPARE(bottom->itemAtPosition(3, 0)->widget()->objectName(), QStringLiteral("groupPad14"));
    QCOMPARE(bottom->itemAtPosition(3, 1)->widget()->objectName(), QStringLiteral("groupPad15"));
    QCOMPARE(bottom->itemAtPosition(3, 3)->widget()->objectName(), QStringLiteral("groupBox_12"));

    // Index 0 is the sound page and index 1 the MIDI page. enterKeyFocus selects the page by these
    // numbers.
    auto *stack = child<QStackedWidget>(w, "stackedWidget_SoundMidi");
    QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("stackedWidget_SoundPage"));
    QCOMPARE(stack->widget(1)->objectName(), QStringLiteral("stackedWidget_MidiPage"));
}

void TestMainWindow::slotsConnectByName()
{
    // Every on_<object>_<signal> slot of the window's panels names a widget
    // of the form and one of its signals.
    MainWindow w;
    // Counts the slots that were checked. The final QVERIFY ensures the loop did not pass just
    // because no on_ slots were found.
    int checked = 0;
    const QObject *panels[] = {w.kitList(), w.board(), w.library(), w.library()->panel(false),
                               w.library()->panel(true), w.player(), w.generation()};
    for (const QObject *panel : panels) {
    const QMetaObject *mo = panel->metaObject();
    // Starting at methodOffset skips methods inherited from base classes, so only slots declared
    // in the panel's own class are examined.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod slot = mo->method(i);
        const QByteArray name = slot.name();
        if (!name.startsWith("on_"))
            continue;
        // The object name lies between the "on_" prefix and the last underscore, which lets names
        // with underscores split correctly. For example, "on_btYinSe_2_clicked" gives object
        // "btYinSe_2" and signal "clicked".
        const int split = name.lastIndexOf('_');
        const QString object = QString::fromLatin1(name.mid(3, split - 3));
        const QByteArray signalName = name.mid(split + 1);
        QObject *target = w.findChild<QObject *>(object);
        QVERIFY2(target, qPrintable(object));
        // Appends the slot's parameter list from the normalized method signature. For example,
        // "on_checkBox_UserKit_toggled(bool)" yields "toggled(bool)", so the signal must take
        // exactly the slot's parameters.
        const QByteArray signature = signalName + slot.methodSignature().mid(name.size());
        QVERIFY2(target->metaObject()->indexOfSignal(signature.constData()) >= 0,
                 signature.constData());
        ++checked;
    }
    }
    QVERIFY(checked > 0);
}

// Lists the resource images the window uses, one row per file name.
void TestMainWindow::imagesExist_data()
{
    QTest::addColumn<QString>("name");
    const char *const images[] = {
        "backGround.png", "bt_close.png", "bt_expand.png", "delete.png", "down.png",
        "exBlank.png", "exNone.png", "ex_none.png", "export1.png", "find.png", "nNone.png",
        "new.png", "newGroup.png", "next.png", "none.png", "pause2.png", "play4.png",
        "previous.png", "reset.png", "s3.png", "s4.png", "song8x8.png", "song10x10.png",
        "song12x12.png", "song14x14.png", "song16x16.png", "stop.png", "up.png", "logo.png",
        "addGroup.png"};
    for (const char *name : images)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMainWindow::imagesExist()
{
    QFETCH(QString, name);
    // Loads the image from the compiled-in resource tree. A null image means the file is missing
    // or cannot be decoded.
    const QImage image(QStringLiteral(":/new/prefix1/res/") + name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    // For the song icons, the size is read from the name. For "song12x12.png", 'x' is at index 6,
    // so mid(4, 2) gives "12" and the image must be 12 by 12. For "song8x8.png", mid(4, 1) gives
    // "8".
    if (name.startsWith(QLatin1String("song")) && name.contains(QLatin1Char('x'))) {
        // The note icons are drawn at the size their name gives.
        const int size = name.mid(4, name.indexOf(QLatin1Char('x')) - 4).toInt();
        QCOMPARE(image.size(), QSize(size, size));
    }
}

void TestMainWindow::styleSheetImagesExist()
{
    // A misspelt resource in a style sheet shows nothing and warns only at run time.
    MainWindow w;
    // Captures whatever lies between "url(" and the next ")". The capture is trimmed before
    // QFile::exists checks it, and resource paths starting with ":" are resolved by QFile.
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    int seen = 0;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        auto it = url.globalMatch(widget->styleSheet());
        while (it.hasNext()) {
            const QString path = it.next().captured(1).trimmed();
            QVERIFY2(QFile::exists(path), qPrintable(widget->objectName() + QLatin1String(": ") + path));
            ++seen;
        }
        // A button with no text and no icon would show nothing. Text-less buttons other than
        // btPlay and check boxes must therefore have an icon.
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->objectName() != QLatin1String("btPlay") && button->text().isEmpty()
                && !qobject_cast<QCheckBox *>(button))
                QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        }
    }
    // Requires at least 15 url() references, so a regular expression that matched nothing could
    // not pass.
    QVERIFY(seen >= 15);
    QVERIFY(!child<QLabel>(w, "logolabel")->pixmap(Qt::ReturnByValue).isNull());
}

// Checks the state of a freshly constructed window that has not been shown.
void TestMainWindow::startState()
{
    MainWindow w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Padsmith V0.30"));
    QVERIFY(!w.isVisible());
    QCOMPARE(w.workspace()->maxUserKits(), quint8(20));
    QCOMPARE(w.library()->searchPosition(false), 0);
    QCOMPARE(w.library()->searchPosition(true), 0);
    QCOMPARE(LibraryModel::mimeFormat(), QStringLiteral("mimeformat"));
    // The list files resolve into the data directory set in initTestCase.
    QCOMPARE(w.store()->listFile(false), QDir(workDir.path()).filePath(QStringLiteral("soundlist.xml")));
    QCOMPARE(w.store()->listFile(true), QDir(workDir.path()).filePath(QStringLiteral("midilist.xml")));
    QCOMPARE(w.board()->padFont(), QStringLiteral("Arial"));
    QVERIFY(child<QCheckBox>(w, "checkBox_PersetKit")->isChecked());
    QVERIFY(child<QCheckBox>(w, "checkBox_UserKit")->isChecked());

    // The search field carries the magnifier action at its leading edge.
    auto *search = child<QLineEdit>(w, "lineEdit");
    QCOMPARE(search->actions().size(), 1);
    QVERIFY(!search->actions().first()->icon().isNull());
    QVERIFY(!search->testAttribute(Qt::WA_MacShowFocusRect));
    QCOMPARE(search->placeholderText(), QStringLiteral("Press Enter key to search"));

    const QString slider = child<QSlider>(w, "horizontalSliderPlay")->styleSheet();
    QVERIFY(slider.contains(QLatin1String("QSlider::groove:horizontal{height:2px;")));
    QVERIFY(slider.contains(QLatin1String("QSlider::handle:horizontal{width:12px;")));
    QVERIFY(slider.contains(QLatin1String("QSlider::sub-page:horizontal{background:#4C85FB;")));

    // Models: owned by their views, with the header labels.
    auto *sound = child<QTreeView>(w, "treeViewSoundList");
    auto *midi = child<QTreeView>(w, "treeViewMidiList");
    auto *kits = child<QTreeView>(w, "treeViewKitList");
    // Each view shows the model of its panel, and each model is a QObject child of that panel, so
    // the panel's destruction deletes its model.
    QCOMPARE(sound->model(), w.library()->panel(false)->model());
    QCOMPARE(midi->model(), w.library()->panel(true)->model());
    QCOMPARE(kits->model(), w.kitList()->model());
    QCOMPARE(w.library()->panel(false)->model()->QObject::parent(), w.library()->panel(false));
    QCOMPARE(w.library()->panel(true)->model()->QObject::parent(), w.library()->panel(true));
    QCOMPARE(w.kitList()->model()->QObject::parent(), w.kitList());
    QCOMPARE(w.library()->panel(false)->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(w.library()->panel(false)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("File"));
    QCOMPARE(w.library()->panel(true)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("File"));
    QCOMPARE(w.kitList()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Kit No."));
    QCOMPARE(w.kitList()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Kit Name"));
    QCOMPARE(w.kitList()->model()->columnCount(), 3);

    // The library views only drag (onto the pads), copying.
    for (QTreeView *view : {sound, midi}) {
        QVERIFY(view->dragEnabled());
        QCOMPARE(view->dragDropMode(), QAbstractItemView::DragOnly);
        QCOMPARE(view->defaultDropAction(), Qt::CopyAction);
        QCOMPARE(view->toolTipDuration(), 500);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!view->header()->stretchLastSection());
        QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(view->isHeaderHidden());
    }
    // Unlike the library views, the kit list stretches its last header section.
    QVERIFY(kits->header()->stretchLastSection());
    QVERIFY(child(w, "widget_2")->acceptDrops());
    QVERIFY(child(w, "bottom_widget")->acceptDrops());
}

// Checks the pad table. Pad indices run from 0 to 14, while object names are numbered from 1.
void TestMainWindow::padTable()
{
    MainWindow w;
    for (int pad = 0; pad < 15; ++pad) {
        const PadBoard::PAD_WIDGET &p = w.board()->padWidgetOf(pad);
        QVERIFY(p.group);
        QCOMPARE(p.group->objectName(), QStringLiteral("groupPad%1").arg(pad + 1));
        QVERIFY(p.labB);
        if (pad == 0) {
            // Pad 0 must point at the same widget objects the window exposes through widgets(),
            // not at copies with matching names.
            QCOMPARE(p.group, w.widgets()->groupPad1);
            QCOMPARE(p.labA, w.widgets()->labPad01a);
        }
        // Pads 0 to 8 carry all three labels, named with a two-digit stem. For example, pad 2
        // gives labPad03a, labPad03b and labPad03c.
        if (pad < 9) {
            const QString stem = QString::asprintf("labPad%02d", pad + 1);
            QVERIFY(p.labA && p.labC);
            QCOMPARE(p.labA->objectName(), stem + QLatin1Char('a'));
            QCOMPARE(p.labB->objectName(), stem + QLatin1Char('b'));
            QCOMPARE(p.labC->objectName(), stem + QLatin1Char('c'));
            QCOMPARE(p.labB->parentWidget(), p.group);
        } else {
            // External inputs and foot switches have one line only.
            QCOMPARE(p.labA, nullptr);
            QCOMPARE(p.labC, nullptr);
            // For example, pad 11 must hold labPad12b.
            QCOMPARE(p.labB->objectName(), QStringLiteral("labPad%1b").arg(pad + 1));
        }
    }
}

// Each row gives a locale, the expected interface font family, and the translated texts of two
// widgets. The Taiwan row expects the same texts as the China row because the translation is
// chosen from the language alone. The German row expects the English texts and Tahoma, yet its
// translation resource must still load.
void TestMainWindow::fontsFollowLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("exportText");
    QTest::addColumn<QString>("presetText");

    QTest::newRow("chinese") << QLocale(QLocale::Chinese, QLocale::China)
                             << "Microsoft YaHei" << QString::fromUtf8("生成")
                             << QString::fromUtf8("预置鼓组");
    QTest::newRow("taiwan") << QLocale(QLocale::Chinese, QLocale::Taiwan)
                            << "Microsoft YaHei" << QString::fromUtf8("生成")
                            << QString::fromUtf8("预置鼓组");
    QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << "Tahoma" << "Export" << "Preset Kit";
    QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany)
                            << "Tahoma" << "Export" << "Preset Kit";
}

void TestMainWindow::fontsFollowLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, family);
    QFETCH(QString, exportText);
    QFETCH(QString, presetText);

    // The scope is declared before the window, so the window is destroyed first and never outlives
    // the installed translator or the changed default locale.
    LanguageScope language(locale);
    QVERIFY(language.loaded);
    MainWindow w;
    QCOMPARE(w.interfaceFont(), family);
    QCOMPARE(child<QAbstractButton>(w, "btKitCreate")->text(), exportText);
    QCOMPARE(child<QAbstractButton>(w, "checkBox_PersetKit")->text(), presetText);

    struct Expected {
        const char *name;
        int points;
        bool bold;
    };
    // Each entry is a widget name with its expected point size and boldness. Every entry must also
    // use the row's family.
    const Expected fonts[] = {
        {"labExtTrig1", 10, true}, {"labExtTrig4", 10, true}, {"labFootSw2", 10, true},
        {"groupBox", 10, false}, {"groupBox_3", 10, false}, {"stackedWidget_SoundMidi", 10, false},
        {"checkBox_PersetKit", 12, false}, {"checkBox_UserKit", 12, false},
        {"btKitImport", 12, false}, {"labelKitName", 20, false}, {"treeViewKitList", 12, false},
        {"treeViewSoundList", 12, false}, {"treeViewMidiList", 12, false}};
    for (const Expected &e : fonts) {
        const QFont font = child(w, e.name)->font();
        // QVERIFY2 carries the widget name, so a failure says which widget has the wrong font.
        QVERIFY2(font.family() == family, e.name);
        QVERIFY2(font.pointSize() == e.points, e.name);
        QVERIFY2(font.bold() == e.bold, e.name);
    }
    QCOMPARE(child<QLabel>(w, "labelKitName")->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

// Return and Enter move the focus into the search field when the page shown has no hits, and move
// it out when it has hits. Hits on the page not shown do not count. Escape leaves the focus where
// it was.
void TestMainWindow::enterKeyFocus_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("soundHits");
    QTest::addColumn<int>("midiHits");
    QTest::addColumn<bool>("startInField");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("fieldFocused");

    // No hits on the page shown: the field gets (or keeps) the focus.
    QTest::newRow("sound page, no hits, focus elsewhere") << 0 << 0 << 0 << false << int(Qt::Key_Return) << true;
    QTest::newRow("sound page, no hits, in field") << 0 << 0 << 0 << true << int(Qt::Key_Enter) << true;
    QTest::newRow("midi page, only sound hits") << 1 << 2 << 0 << false << int(Qt::Key_Return) << true;
    // Hits on the page shown: the field gives the focus away.
    QTest::newRow("sound page, hits") << 0 << 1 << 0 << true << int(Qt::Key_Return) << false;
    QTest::newRow("midi page, hits") << 1 << 0 << 3 << true << int(Qt::Key_Enter) << false;
    QTest::newRow("sound page, only midi hits") << 0 << 0 << 1 << false << int(Qt::Key_Return) << true;
    // Other keys leave the focus alone.
    QTest::newRow("escape, no hits") << 0 << 0 << 0 << false << int(Qt::Key_Escape) << false;
}

// Drives one key press with preset hit lists and a chosen starting focus.
void TestMainWindow::enterKeyFocus()
{
    QFETCH(int, page);
    QFETCH(int, soundHits);
    QFETCH(int, midiHits);
    QFETCH(bool, startInField);
    QFETCH(int, key);
    QFETCH(bool, fieldFocused);

    MainWindow w;
    ScriptedPrompter prompter;
    w.setPrompter(&prompter);
    // The window must be shown and active, otherwise setFocus cannot make the field or tree the
    // focus widget.
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));

    child<QStackedWidget>(w, "stackedWidget_SoundMidi")->setCurrentIndex(page);
    // Only the number of entries in each hit list varies between rows. Every entry is the kit
    // model's first index.
    for (int i = 0; i < soundHits; ++i)
        w.library()->searchHits(false).append(w.kitList()->model()->index(0, 0));
    for (int i = 0; i < midiHits; ++i)
        w.library()->searchHits(true).append(w.kitList()->model()->index(0, 0));

    auto *field = child<QLineEdit>(w, "lineEdit");
    QWidget *start = startInField ? static_cast<QWidget *>(field) : child(w, "treeViewKitList");
    start->setFocus();
    // Waits until the focus has actually arrived, since focus changes may be delivered later
    // through events.
    QTRY_COMPARE(QApplication::focusWidget(), start);

    // Straight to the window's key handling: Enter in the field would also
    // run the library search (returnPressed), which sets the hits itself.
    QTest::keyClick(&w, Qt::Key(key));
    // A true row asserts the field now has the focus. A false row asserts it lost the focus or
    // never had it.
    QCOMPARE(field->hasFocus(), fieldFocused);
}

// In both library views, the three MIDI actions start disabled and the three sound actions start
// enabled.
void TestMainWindow::midiContextActionsStartDisabled()
{
    MainWindow w;
    for (const char *name : {"treeViewSoundList", "treeViewMidiList"}) {
        auto *view = child<MyTreeView>(w, name);
        QVERIFY(!view->add_midi->isEnabled());
        QVERIFY(!view->del_midi->isEnabled());
        QVERIFY(!view->export_midi->isEnabled());
        QVERIFY(view->add_sound->isEnabled());
        QVERIFY(view->del_sound->isEnabled());
        QVERIFY(view->export_sound->isEnabled());
    }
}

// Checks that each window has its own scratch directory and that the directory goes away with the
// window.
void TestMainWindow::tempDirLivesWithWindow()
{
    QString tempPath;
    QString playPath;
    {
        MainWindow w;
        tempPath = w.workspace()->tempPath();
        playPath = w.player()->playDirectory();
        QVERIFY(!tempPath.isEmpty());
        QVERIFY(QFileInfo(tempPath).isDir());
        // The play directory is the "play" subdirectory of the window's temporary path.
        QCOMPARE(playPath, tempPath + QDir::separator() + QStringLiteral("play"));
        QVERIFY(QFileInfo(playPath).isDir());
        // Anything left in it goes with it.
        QFile scratch(playPath + QStringLiteral("/play.wav"));
        QVERIFY(scratch.open(QIODevice::WriteOnly));
        scratch.write("RIFF");
        scratch.close();

        MainWindow other;
        // A second window at the same time gets a different temporary path, so two windows never
        // share scratch files.
        QVERIFY(other.workspace()->tempPath() != tempPath);
    }
    // Both windows are gone once the block ends.
    QVERIFY(!QFileInfo::exists(playPath));
    QVERIFY(!QFileInfo::exists(tempPath));
}

namespace {

// Disconnects each connection the window makes once its scratch directory
// is there; a true result means the connection existed.
QVector<bool> dropScratchConnections(MainWindow &w)
{
    // Each disconnect returns true only when that exact sender, signal, receiver and slot
    // connection existed, and removes it. The window is left without these connections afterwards.
    // The vector holds ten entries per view for the two views, then two for the search field, 22
    // in all.
    QVector<bool> existed;
    auto *field = child<QLineEdit>(w, "lineEdit");
    LibraryPages *pages = w.library();
    LibraryPanel *sounds = pages->panel(false);
    LibraryPanel *songs = pages->panel(true);
    for (const char *name : {"treeViewSoundList", "treeViewMidiList"}) {
        auto *v = child<MyTreeView>(w, name);
        // Each add or delete action is checked against two receivers: a page slot and the matching
        // panel method. Export actions are checked against the panel only.
        existed << QObject::disconnect(v->add_sound, &QAction::triggered, pages, &LibraryPages::on_btYinSe_2_clicked)
                << QObject::disconnect(v->add_sound, &QAction::triggered, sounds, &LibraryPanel::addGroup)
                << QObject::disconnect(v->del_sound, &QAction::triggered, pages, &LibraryPages::on_btYinSe_clicked)
                << QObject::disconnect(v->del_sound, &QAction::triggered, sounds, &LibraryPanel::removeSelection)
                << QObject::disconnect(v->add_midi, &QAction::triggered, pages, &LibraryPages::on_btMidi_clicked)
                << QObject::disconnect(v->add_midi, &QAction::triggered, songs, &LibraryPanel::addGroup)
                << QObject::disconnect(v->del_midi, &QAction::triggered, pages, &LibraryPages::on_btMidi_2_clicked)
                << QObject::disconnect(v->del_midi, &QAction::triggered, songs, &LibraryPanel::removeSelection)
                << QObject::disconnect(v->export_sound, &QAction::triggered, sounds, &LibraryPanel::exportSelection)
                << QObject::disconnect(v->export_midi, &QAction::triggered, songs, &LibraryPanel::exportSelection);
    }
    // Return in the search field must reach both GetSoundNode and GetMidiNode.
    existed << QObject::disconnect(field, &QLineEdit::returnPressed, pages, &LibraryPages::GetSoundNode)
            << QObject::disconnect(field, &QLineEdit::returnPressed, pages, &LibraryPages::GetMidiNode);
    return existed;
}

} // namespace

// Two windows exist at once to prove that connections stay within each window.
void TestMainWindow::contextActionsAndSearchConnected()
{
    MainWindow w;
    MainWindow other;
    const QVector<bool> existed = dropScratchConnections(w);
    // All 22 connections must exist in a window whose scratch directory was created.
    QCOMPARE(existed, QVector<bool>(22, true));
    // Each window's views have their own actions: the second window is not
    // connected to the first one's.
    auto *view = child<MyTreeView>(w, "treeViewSoundList");
    // The first window's action has no connection to the second window's panel. The second
    // window's own action does, and disconnecting it returns true.
    QVERIFY(!QObject::disconnect(view->add_sound, &QAction::triggered, other.library()->panel(false),
                                 &LibraryPanel::addGroup));
    QVERIFY(QObject::disconnect(child<MyTreeView>(other, "treeViewSoundList")->add_sound,
                                &QAction::triggered, other.library()->panel(false), &LibraryPanel::addGroup));
}

void TestMainWindow::tempDirFailureReported()
{
    // The box comes from the constructor, before a test prompter can be
    // installed: answer the real message box from a timer.
    // A temporary location that is a plain file: no directory can be made
    // there, not even by root.
    const QString notADirectory = workDir.filePath(QStringLiteral("not-a-directory"));
    // The plain file that TMPDIR will point at.
    QFile blocker(notADirectory);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // qgetenv cannot tell an unset variable from an empty one, so an empty saved value is restored
    // by unsetting TMPDIR below.
    const QByteArray savedTmp = qgetenv("TMPDIR");
    // On Unix, QDir::tempPath takes TMPDIR, so temporary directories are requested inside a plain
    // file and creation fails.
    qputenv("TMPDIR", QFile::encodeName(notADirectory));
    QString title;
    QString text;
    QTimer answer;
    // Polls every 10 ms. The timer fires inside the message box's own event loop while the
    // constructor is blocked in it.
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            // Boxes titled "Error" carry the warning icon.
            QCOMPARE(box->icon(), QMessageBox::Warning);
            // Accepting the box lets the constructor continue.
            box->accept();
        }
    });
    answer.start();
    std::unique_ptr<MainWindow> w(new MainWindow);
    // The timer is stopped and TMPDIR restored before any check, so a failing comparison cannot
    // leave the environment changed for later tests.
    answer.stop();
    qputenv("TMPDIR", savedTmp);
    if (savedTmp.isEmpty())
        qunsetenv("TMPDIR");

    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(text, QStringLiteral("Failed to create temporary directory!"));
    // Without a directory, both the temporary path and the play directory stay empty.
    QVERIFY(w->workspace()->tempPath().isEmpty());
    QVERIFY(w->player()->playDirectory().isEmpty());
    // Start-up went on without the connections that need the directory.
    QVERIFY(child<MyTreeView>(*w, "treeViewSoundList")->add_midi->isEnabled());
    QVERIFY(child<MyTreeView>(*w, "treeViewMidiList")->add_midi->isEnabled());
    // None of the 22 connections were made, so every disconnect returns false.
    QCOMPARE(dropScratchConnections(*w), QVector<bool>(22, false));
    QCOMPARE(w->windowTitle(), QStringLiteral("Padsmith V0.30"));
}

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
