#include "app/mainwindow.h"
#include "app/damagedfile.h"
#include "app/datalocation.h"
#include "app/version.h"
#include "app/qtprompter.h"
#include "app/startup.h"
#include "kits/workspacefile.h"
#include "library/librarylistmodel.h"
#include "library/mytreeview.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QStandardItemModel>
#include <QTimer>
#include <QUndoStack>

namespace {

const char *const kSliderStyle =
    "QSlider::groove:horizontal{height:2px; left:0px; right:0px; border:0px; "
    "border-radius:1px; background:rgb(255,255,255);}"
    "QSlider::handle:horizontal{width:12px; background:rgb(255,255,255); "
    "border-radius:6px; margin:-5px 0px;}"
    "QSlider::sub-page:horizontal{background:#4C85FB; border:0px; border-radius:1px;}";

// Both library views drag their entries onto the pad board and never accept drops.
void setUpLibraryView(QTreeView *view)
{
    view->setDefaultDropAction(Qt::CopyAction);
    view->setDragEnabled(true);
    view->setDragDropMode(QAbstractItemView::DragOnly);
    view->setToolTipDuration(500);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->header()->setStretchLastSection(false);
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : MainWindow(nullptr, parent) {}

MainWindow::MainWindow(Workspace *workspace, QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui::MainWindow),
      ownWorkspace(workspace ? nullptr : new Workspace),
      ws(workspace ? workspace : ownWorkspace.get()),
      soundListFile(datalocation::filePath(QStringLiteral("soundlist.xml"))),
      midiListFile(datalocation::filePath(QStringLiteral("midilist.xml"))),
      ownPrompter(new QtPrompter(this))
{
    prompter = ownPrompter.get();
    // The player's signals carry these enums to queued and by-name slots.
    qRegisterMetaType<QMediaPlayer::State>("QMediaPlayer::State");
    qRegisterMetaType<QMediaPlayer::MediaStatus>("QMediaPlayer::MediaStatus");
    qRegisterMetaType<QMediaPlayer::Error>("QMediaPlayer::Error");

    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Padsmith V" PADSMITH_VERSION));
    // Polishes the whole tree once, so that sizes and style sheets are
    // settled before the fonts and models are applied.
    show();
    hide();

    // The search field shows a magnifier at its leading edge. The action
    // belongs to the field, which does not own the actions added to it.
    QAction *searchAction = new QAction(QIcon(QStringLiteral(":/new/prefix1/res/find.png")),
                                        QString(), ui->lineEdit);
    ui->lineEdit->addAction(searchAction, QLineEdit::LeadingPosition);
    ui->lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);

    ui->horizontalSliderPlay->setStyleSheet(QString::fromLatin1(kSliderStyle));

    uiFontFamily = startup::interfaceFontFamily(QLocale().language());
    padFontFamily = QStringLiteral("Arial");

    soundSearchPos = 0;
    midiSearchPos = 0;

    initPadWidgetPoint();
    initDisplay();

    ui->checkBox_PersetKit->setChecked(true);
    ui->checkBox_UserKit->setChecked(true);

    soundItemModel = new LibraryListModel(ui->treeViewSoundList);
    midiItemModel = new LibraryListModel(ui->treeViewMidiList);
    kitItemModel = new QStandardItemModel(ui->treeViewKitList);
    ui->treeViewSoundList->setModel(soundItemModel);
    ui->treeViewMidiList->setModel(midiItemModel);
    ui->treeViewKitList->setModel(kitItemModel);

    soundItemModel->setHorizontalHeaderLabels({tr("Name"), tr("File")});
    midiItemModel->setHorizontalHeaderLabels({tr("Name"), tr("File")});
    setUpLibraryView(ui->treeViewSoundList);
    setUpLibraryView(ui->treeViewMidiList);
    ui->treeViewKitList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->treeViewKitList->header()->setStretchLastSection(true);

    // Library entries are dropped on the two pad frames; eventFilter handles
    // the drags there and lets everything else pass.
    ui->widget_2->setAcceptDrops(true);
    ui->widget_2->installEventFilter(this);
    ui->bottom_widget->setAcceptDrops(true);
    ui->bottom_widget->installEventFilter(this);
    ui->treeViewSoundList->installEventFilter(this);
    ui->treeViewMidiList->installEventFilter(this);

    kitItemModel->setHorizontalHeaderLabels({tr("Kit No."), tr("Kit Name"), QString()});

    // The kit list of the last run; without a workspace file the list
    // starts with one user kit "NewKit".
    workspaceFile = datalocation::filePath(workspacefile::fileName());
    if (!restoreWorkspace())
        addNewKit(QStringLiteral("NewKit"));

    connect(kitItemModel, &QStandardItemModel::itemChanged, this,
            &MainWindow::kitListItemModelChanged);
    connect(soundItemModel, &QStandardItemModel::itemChanged, this,
            &MainWindow::soundListItemModelChanged);
    connect(midiItemModel, &QStandardItemModel::itemChanged, this,
            &MainWindow::midiListItemModelChanged);

    loadLibraryLists();
    syncLibrary();
    initUndo();
    // Sounds the converter cannot read get a mark; one converted ahead of
    // time now counts with its exact size.
    connect(ws, &Workspace::soundUnconvertible, this, &MainWindow::markUnconvertible);
    connect(ws, &Workspace::soundConverted, this, &MainWindow::scheduleCapacityLine);
    // Whatever the workspace changes counts on the capacity line.
    connect(ws, &Workspace::kitsChanged, this, &MainWindow::scheduleCapacityLine);
    connect(ws, &Workspace::libraryChanged, this, &MainWindow::scheduleCapacityLine);
    initSoundPlay();
    initBoardExtras();
    // Sounds already in the conversion cache count with their exact size on
    // the capacity line; the others are estimated.
    setConvertedSizeLookup([this](const QString &file) -> std::optional<qint64> {
        ConversionCache *converted = ws->cache();
        if (!converted || !ws->generationMedia.converterProgram)
            return std::nullopt;
        return converted->cachedSampleBytes(file, ws->generationMedia.converterProgram());
    });

    // From here on every change is written to the user's files at once.
    userFilesReady = true;
    if (!startupProblems.isEmpty())
        QTimer::singleShot(0, this, &MainWindow::reportStartupProblems);

    if (!ws->hasScratchDirectory()) {
        prompter->information(tr("Error"), tr("Failed to create temporary directory!"),
                              Prompter::Ok);
        return;
    }
    playPath = ws->tempPath() + QDir::separator() + QStringLiteral("play");
    QDir().mkpath(playPath);

    for (MyTreeView *view : {ui->treeViewSoundList, ui->treeViewMidiList}) {
        // The MIDI actions wait until the MIDI list is in use.
        view->del_midi->setEnabled(false);
        view->add_midi->setEnabled(false);
        view->export_midi->setEnabled(false);

        // The page switch is connected first, so it always runs before the action.
        connect(view->add_sound, &QAction::triggered, this, &MainWindow::on_btYinSe_2_clicked);
        connect(view->add_sound, &QAction::triggered, this, &MainWindow::on_btSoundAdd_clicked);
        connect(view->del_sound, &QAction::triggered, this, &MainWindow::on_btYinSe_clicked);
        connect(view->del_sound, &QAction::triggered, this, &MainWindow::on_btSoundRemove_clicked);
        connect(view->add_midi, &QAction::triggered, this, &MainWindow::on_btMidi_clicked);
        connect(view->add_midi, &QAction::triggered, this, &MainWindow::on_btMidiAdd_clicked);
        connect(view->del_midi, &QAction::triggered, this, &MainWindow::on_btMidi_2_clicked);
        connect(view->del_midi, &QAction::triggered, this, &MainWindow::on_btMidiRemove_clicked);
        connect(view->export_sound, &QAction::triggered, this, &MainWindow::exportSound);
        connect(view->export_midi, &QAction::triggered, this, &MainWindow::exportMidi);
    }

    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &MainWindow::GetSoundNode);
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &MainWindow::GetMidiNode);
}

MainWindow::~MainWindow()
{
    // The library lists and the kit list are written on every exit, changed or not.
    if (userFilesReady) {
        libraryChanged();
        saveWorkspace();
    }
    // The history goes before the buttons it updates.
    delete undoStack;
    undoStack = nullptr;
    delete ui;
    ui = nullptr;
    // The workspace removes the scratch directory with everything in it.
}

void MainWindow::initPadWidgetPoint()
{
    // Pads 0-8: the 3 x 3 board, three text lines each.
    QGroupBox *const mainGroups[9] = {ui->groupPad1, ui->groupPad2, ui->groupPad3,
                                      ui->groupPad4, ui->groupPad5, ui->groupPad6,
                                      ui->groupPad7, ui->groupPad8, ui->groupPad9};
    QLabel *const linesA[9] = {ui->labPad01a, ui->labPad02a, ui->labPad03a,
                               ui->labPad04a, ui->labPad05a, ui->labPad06a,
                               ui->labPad07a, ui->labPad08a, ui->labPad09a};
    QLabel *const linesB[9] = {ui->labPad01b, ui->labPad02b, ui->labPad03b,
                               ui->labPad04b, ui->labPad05b, ui->labPad06b,
                               ui->labPad07b, ui->labPad08b, ui->labPad09b};
    QLabel *const linesC[9] = {ui->labPad01c, ui->labPad02c, ui->labPad03c,
                               ui->labPad04c, ui->labPad05c, ui->labPad06c,
                               ui->labPad07c, ui->labPad08c, ui->labPad09c};
    for (int i = 0; i < 9; ++i)
        padWidget[i] = PAD_WIDGET{mainGroups[i], linesA[i], linesB[i], linesC[i]};

    // Pads 9-14: EXT TRIG1-4 and FOOT SW1-2, one text line each.
    QGroupBox *const extGroups[6] = {ui->groupPad10, ui->groupPad11, ui->groupPad12,
                                     ui->groupPad13, ui->groupPad14, ui->groupPad15};
    QLabel *const extLines[6] = {ui->labPad10b, ui->labPad11b, ui->labPad12b,
                                 ui->labPad13b, ui->labPad14b, ui->labPad15b};
    for (int i = 0; i < 6; ++i)
        padWidget[9 + i] = PAD_WIDGET{extGroups[i], nullptr, extLines[i], nullptr};
}

void MainWindow::initDisplay()
{
    const QFont captionFont(uiFontFamily, 10, QFont::Bold);
    for (QWidget *w : {static_cast<QWidget *>(ui->labExtTrig1), static_cast<QWidget *>(ui->labExtTrig2),
                       static_cast<QWidget *>(ui->labExtTrig3), static_cast<QWidget *>(ui->labExtTrig4),
                       static_cast<QWidget *>(ui->labFootSw1), static_cast<QWidget *>(ui->labFootSw2)})
        w->setFont(captionFont);

    const QFont panelFont(uiFontFamily, 10, QFont::Normal);
    ui->groupBox->setFont(panelFont);
    ui->groupBox_3->setFont(panelFont);
    ui->stackedWidget_SoundMidi->setFont(panelFont);

    const QFont kitFilterFont(uiFontFamily, 12, QFont::Normal);
    ui->checkBox_PersetKit->setFont(kitFilterFont);
    ui->checkBox_UserKit->setFont(kitFilterFont);
    ui->btKitImport->setFont(kitFilterFont);

    ui->labelKitName->setFont(QFont(uiFontFamily, 20, QFont::Normal));
    ui->labelKitName->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    const QFont listFont(uiFontFamily, 12, QFont::Normal);
    ui->treeViewKitList->setFont(listFont);
    ui->treeViewSoundList->setFont(listFont);
    ui->treeViewMidiList->setFont(listFont);

    initPadDisplayStyle();
}

void MainWindow::getWaveHead(char *buffer, WAVE_PARA para, unsigned int dataSize)
{
    wavehead::getWaveHead(buffer, para, dataSize);
}
void MainWindow::write16bit(char *dest, unsigned short value) { wavehead::write16bit(dest, value); }
void MainWindow::write32bit(char *dest, unsigned int value) { wavehead::write32bit(dest, value); }
void MainWindow::writeFlag(char *dest, const QString &text) { wavehead::writeFlag(dest, text); }

void MainWindow::keyPressEvent(QKeyEvent *e)
{
    // Enter searches (through returnPressed); with no hits on the visible
    // page the field keeps the focus for another try, with hits it gives the
    // focus away so that Enter does not run the same search again.
    if (e->key() == Qt::Key_Enter || e->key() == Qt::Key_Return) {
        const QList<QModelIndex> &hits = ui->stackedWidget_SoundMidi->currentIndex() == 0
                                             ? soundSearchHits
                                             : midiSearchHits;
        if (hits.isEmpty())
            ui->lineEdit->setFocus();
        else
            ui->lineEdit->clearFocus();
    }
    QMainWindow::keyPressEvent(e);
}

void MainWindow::kitListChanged()
{
    if (userFilesReady)
        saveWorkspace();
}

void MainWindow::libraryChanged()
{
    // The trees are where the library is edited: after every change the
    // workspace's lists are brought up to them, here and nowhere else.
    syncLibrary();
    if (!userFilesReady)
        return;
    if (!untouchableFiles.contains(soundListFile))
        saveSoundList(soundListFile, soundItemModel);
    if (!untouchableFiles.contains(midiListFile))
        saveSoundList(midiListFile, midiItemModel);
}

void MainWindow::keepDamagedFileAside(const QString &path)
{
    const QString aside = damagedfile::keepAside(path);
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (aside.isEmpty()) {
        untouchableFiles.append(path);
        startupProblems.append(
            tr("%1 could not be read, and it could not be renamed either. It is left as it "
               "is, and Padsmith will not write to it until the next start.")
                .arg(shown));
        return;
    }
    startupProblems.append(
        tr("%1 could not be read. It has been kept unchanged as %2, and Padsmith starts "
           "without its content.")
            .arg(shown, QDir::toNativeSeparators(QFileInfo(aside).absoluteFilePath())));
}

void MainWindow::reportStartupProblems()
{
    const QStringList problems = startupProblems;
    startupProblems.clear();
    for (const QString &text : problems)
        prompter->warning(tr("Warning"), text, Prompter::Yes);
}
