// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "app/appmenu.h"
#include "app/accessiblenames.h"
#include "app/datalocation.h"
#include "app/fontscale.h"
#include "app/qtprompter.h"
#include "app/startup.h"
#include "app/undohistory.h"
#include "app/version.h"
#include "app/workspacestore.h"
#include "content/capacityline.h"
#include "content/checkpanel.h"
#include "content/generationrunner.h"
#include "delivery/deliverymenu.h"
#include "kits/kitlistpanel.h"
#include "kits/padassign.h"
#include "kits/padboard.h"
#include "kits/padproblemmarks.h"
#include "kits/playmode.h"
#include "library/droppedfiles.h"
#include "library/librarypages.h"
#include "library/librarymodel.h"
#include "library/librarypanel.h"
#include "library/clipmarks.h"
#include "library/mytreeview.h"
#include "library/previewplayer.h"
#include "library/soundtwins.h"
#include "library/shapemenu.h"
#include "library/soundeditorpanel.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QLabel>
#include <QDragEnterEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>

// With no workspace given, the window makes one of its own.
MainWindow::MainWindow(QWidget *parent) : MainWindow(nullptr, parent) {}

// ownWorkspace is filled only when workspace is null, and ws is read from it, so ownWorkspace must
// be declared before ws for this list to see it filled; every panel works through ws.
MainWindow::MainWindow(Workspace *workspace, QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui::MainWindow),
      ownWorkspace(workspace ? nullptr : new Workspace),
      ws(workspace ? workspace : ownWorkspace.get()),
      ownPrompter(new QtPrompter(this))
{
    // The window's own prompter is used until setPrompter hands another one to the window and its
    // panels.
    prompter = ownPrompter.get();
    // The user's files are read while the form is built; every view starts
    // with their content.
    files = std::make_unique<WorkspaceStore>(*ws, datalocation::dataDirectory());
    // The read-only state is given to the store before it reads anything.
    files->setReadOnly(datalocation::isReadOnly());
    files->startReading();
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Padsmith V" PADSMITH_VERSION));
    // Needed by initDisplay, which builds every font from this family.
    uiFontFamily = startup::interfaceFontFamily(QLocale().language());

    // The search field shows a magnifier at its leading edge. The action
    // belongs to the field, which does not own the actions added to it.
    QAction *searchAction = new QAction(QIcon(QStringLiteral(":/new/prefix1/res/find.png")),
                                        QString(), ui->lineEdit);
    ui->lineEdit->addAction(searchAction, QLineEdit::LeadingPosition);
    ui->lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);

    // Loading comes after the form is built and before any panel exists, so each panel is made on
    // the loaded content.
    files->load();
    // The problems are kept here and shown only from the event loop, once the constructor has
    // returned.
    startupProblems = files->takeProblems();

    // The order matters: later panels are given earlier ones, as PlayMode the board, LibraryPages
    // the preview player and CheckPanel the capacity line.
    kits = new KitListPanel(ui, *ws, this);
    padBoard = new PadBoard(ui, *ws, this);
    play = new PlayMode(ui, *ws, padBoard, this);
    preview = new PreviewPlayer(ui, *ws, this);
    pages = new LibraryPages(ui, *ws, preview, this);
    capacity = new CapacityLine(ui, *ws, this);
    check = new CheckPanel(ui, *ws, capacity, this);
    runner = new GenerationRunner(ui, *ws, this);
    // The runner asks for the set check through this call, which reaches check at the time of the
    // call.
    runner->setSetCheck([this] { return check->runCheck(); });
    undo = new UndoHistory(*ws, this, ui->btUndo, ui->btRedo);
    deliveryMenu = new DeliveryMenu(ui->btKitCreate, *ws, files.get(), this);
    connect(deliveryMenu, &DeliveryMenu::statusMessage, this, [this](const QString &text) { showStatus(text); });
    shapeActions = new ShapeMenu(*ws, ui->treeViewSoundList, this);
    shapeActions->addActionsTo(ui->treeViewSoundList->menu());
    clips = new ClipMarks(*ws, pages->panel(false)->model(), this);
    // An import chosen from the menu goes through the kit list, which therefore must be made
    // before the menu.
    menu = new AppMenu(this, ui->horizontalLayout_2, *ws, [this](const QString &file) { kits->importDataFile(file); });
    // Hands the prompter to every panel once all of them exist; the sound editor is not built yet
    // and is skipped.
    setPrompter(prompter);
    initDisplay();
    initKeyboard();

    padBoard->setLibraries(pages->panel(false), pages->panel(true));
    connect(padBoard, &PadBoard::previewRequested, preview, &PreviewPlayer::playPad);
    connect(shapeActions, &ShapeMenu::editorRequested, this, [this] { soundEditorDock()->show(); });
    connect(padBoard, &PadBoard::editSoundRequested, this, [this](const QString &name, const QString &file) {
        soundEditorDock()->show();
        shapeEditor->showSound(name, file);
    });
    connect(padBoard, &PadBoard::dataFilesDropped, kits, &KitListPanel::importDroppedDataFiles);
    connect(runner, &GenerationRunner::runningChanged, undo, &UndoHistory::setBlocked);
    connect(runner, &GenerationRunner::overwroteLoadedFile, preview, &PreviewPlayer::forgetLoaded);
    // The close is deferred with a zero timer, so it runs from the event loop rather than inside
    // the runner's own signal.
    connect(runner, &GenerationRunner::closeAfterRun, this, [this] { QTimer::singleShot(0, this, &QWidget::close); });
    // These are string-based connections, which Qt checks only at run time: a source without a
    // statusMessage(QString) signal gives a warning, not a build error, and no timeout is passed.
    for (QObject *source : {static_cast<QObject *>(padBoard), static_cast<QObject *>(play), static_cast<QObject *>(preview),
                            static_cast<QObject *>(pages->panel(false)), static_cast<QObject *>(pages->panel(true)),
                            static_cast<QObject *>(shapeActions)})
        connect(source, SIGNAL(statusMessage(QString)), this, SLOT(showStatus(QString)));
    // Messages from the check and the runner stay ten seconds.
    connect(check, &CheckPanel::statusMessage, this, [this](const QString &text) { showStatus(text, 10000); });
    connect(check, &CheckPanel::problemActivated, this, [this](KitSelector kit, int pad) {
        ws->selectKit(kit);
        // A pad below zero marks a problem of the whole kit; when the pad has no group widget,
        // only the kit is selected.
        if (pad >= 0 && padBoard->padWidgetOf(pad).group)
            padBoard->padWidgetOf(pad).group->setFocus();
    });
    connect(runner, &GenerationRunner::statusMessage, this, [this](const QString &text) { showStatus(text, 10000); });

    // Sounds found to be twins are written once, and counted once in the size.
    SoundTwinFinder *twins = pages->panel(false)->model()->twinFinder();
    // The twin finder belongs to the first library panel's model; the lookup is called when the
    // capacity is counted, not now.
    capacity->setTwinsLookup([twins] { return twins->allTwins(); });
    // What the set check finds is marked where it is: on the pads of the
    // kit on the board and on the library's entries.
    padProblems = new PadProblemMarks(padBoard, *ws, this);
    connect(capacity, &CapacityLine::counted, this, [this](const CapacityCounter::Result &result) {
        padProblems->setProblems(result.problems);
        QHash<QString, QString> byFile;
        // Only the first problem of each file is kept: two problems on one file show just the text
        // of the one listed first. Both library panels get the same map.
        for (const setcheck::Problem &p : result.problems) {
            if (!p.file.isEmpty() && !byFile.contains(p.file))
                byFile.insert(p.file, p.text);
        }
        pages->panel(false)->model()->setProblems(byFile);
        pages->panel(true)->model()->setProblems(byFile);
        // A sound replaced since the converter failed on it is tried again.
        ws->convertAgain(result.retry);
    });
    // A change in the twins changes the size, so the capacity line is counted again.
    connect(twins, &SoundTwinFinder::twinsChanged, capacity, &CapacityLine::scheduleCapacityLine);

    // Hints are read on the window's own dark ground, whatever the desktop's palette.
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar{color:white; background:#353535;}"));
    statusBar()->setSizeGripEnabled(false);
    // A save that fails is never silent: told once, marked until a save works.
    notSaved = new QLabel(tr("Not saved"), this);
    notSaved->setObjectName(QStringLiteral("notSavedMark"));
    notSaved->setStyleSheet(QStringLiteral("QLabel{color:white; background:#B00020; padding:1px 6px; font-weight:bold;}"));
    notSaved->hide();
    statusBar()->addPermanentWidget(notSaved);
    // A read-only run says so twice: in the title and in a permanent mark whose tooltip names the
    // data folder.
    if (files->isReadOnly()) {
        setWindowTitle(tr("%1 (read-only)").arg(windowTitle()));
        QLabel *readOnlyMark = new QLabel(tr("Read-only"), this);
        readOnlyMark->setObjectName(QStringLiteral("readOnlyMark"));
        readOnlyMark->setToolTip(tr("Nothing is saved in %1 during this run.")
                                     .arg(QDir::toNativeSeparators(datalocation::dataDirectory())));
        readOnlyMark->setStyleSheet(QStringLiteral("QLabel{color:black; background:#FFD54F; padding:1px 6px; font-weight:bold;}"));
        statusBar()->addPermanentWidget(readOnlyMark);
    }
    // writeFailed shows the Not saved mark, and saved hides it once nothing is left unsaved.
    connect(files.get(), &WorkspaceStore::writeFailed, this, &MainWindow::saveFailed);
    connect(files.get(), &WorkspaceStore::saved, this, &MainWindow::fileSaved);
    setAcceptDrops(true);

    if (!startupProblems.isEmpty())
        QTimer::singleShot(0, this, &MainWindow::reportStartupProblems);
    // Without a scratch directory the window still opens; the user is told once here.
    if (!ws->hasScratchDirectory())
        prompter->information(tr("Error"), tr("Failed to create temporary directory!"), Prompter::Ok);
}

// saveAll comes first, while the workspace and every panel still exist.
MainWindow::~MainWindow()
{
    // The library lists and the kit list are written on every exit, changed or not.
    files->saveAll();
    // The panels go before the widgets they watch and the form they reach
    // through: the widgets' last events must find no filter of theirs.
    // The history goes before the buttons it updates.
    delete undo;
    undo = nullptr;
    // Their background work reads the workspace's cache: it ends first.
    delete clips;
    delete shapeActions;
    delete shapeEditor;
    // Each pointer is nulled once its panel is deleted, so none still points at a freed object
    // while the rest are torn down.
    clips = nullptr;
    shapeActions = nullptr;
    shapeEditor = nullptr;
    delete play;
    play = nullptr;
    delete runner;
    delete capacity;
    delete padProblems;
    padProblems = nullptr;
    delete pages;
    delete preview;
    delete padBoard;
    delete kits;
    runner = nullptr;
    capacity = nullptr;
    pages = nullptr;
    preview = nullptr;
    padBoard = nullptr;
    kits = nullptr;
    // The form goes last, after every panel that was given it.
    delete ui;
    ui = nullptr;
    // The workspace removes the scratch directory with everything in it.
}

void MainWindow::setPrompter(Prompter *p)
{
    // Stored first, since makeSoundEditor later hands this same member to an editor built after
    // this call.
    prompter = p;
    kits->setPrompter(p);
    pages->setPrompter(p);
    preview->setPrompter(p);
    // The sound editor is built on first use and may not exist yet.
    if (shapeEditor)
        shapeEditor->setPrompter(p);
    runner->setPrompter(p);
    deliveryMenu->setPrompter(p);
    menu->setPrompter(p);
}

// The editor is a dock under the window, shown from the library's or a
// pad's menu; it follows the library's current sound. Nothing of it is
// seen before that, so it is not built before the window's first paint.
void MainWindow::makeSoundEditor()
{
    // Called once, from the first soundEditor or soundEditorDock call, which check shapeEditor and
    // editorDock first.
    shapeEditor = new SoundEditorPanel(*ws, preview, this);
    shapeEditor->setPrompter(prompter);
    connect(shapeEditor, SIGNAL(statusMessage(QString)), this, SLOT(showStatus(QString)));
    const QModelIndex current = ui->treeViewSoundList->currentIndex();
    // Only a row under a parent is taken as a sound; its column 0 gives the name and column 1 the
    // file, both trimmed.
    if (current.isValid() && current.parent().isValid())
        shapeEditor->showSound(current.sibling(current.row(), 0).data().toString().trimmed(),
                               current.sibling(current.row(), 1).data().toString().trimmed());
    shapeEditor->follow(ui->treeViewSoundList);
    editorDock = new QDockWidget(tr("Sound editor"), this);
    editorDock->setObjectName(QStringLiteral("soundEditorDock"));
    editorDock->setWidget(shapeEditor->widget());
    addDockWidget(Qt::BottomDockWidgetArea, editorDock);
    // Made hidden; callers show it when they need it, as the menu and pad connections in the
    // constructor do.
    editorDock->hide();
}

SoundEditorPanel *MainWindow::soundEditor() const
{
    // The const getter builds the editor on first use, hence the const_cast.
    if (!shapeEditor)
        const_cast<MainWindow *>(this)->makeSoundEditor();
    return shapeEditor;
}

QDockWidget *MainWindow::soundEditorDock() const
{
    if (!editorDock)
        const_cast<MainWindow *>(this)->makeSoundEditor();
    return editorDock;
}

void MainWindow::initKeyboard()
{
    accessiblenames::nameControls(ui);
    // Tab goes as the eye does: the kit list, the board, the library, the player.
    auto named = [this](const char *name) { return findChild<QWidget *>(QLatin1String(name)); };
    // named looks up, by object name, widgets the form does not declare; a name no child has gives
    // a null entry in the chain.
    QList<QWidget *> chain{ui->checkBox_PersetKit, ui->checkBox_UserKit, ui->btKitImport, ui->treeViewKitList,
                           ui->btKitAdd,           ui->btKitRemove,      ui->btKitUp,     ui->btKitDown,
                           named("btPlayMode"),    named("btMidiInput"), menu->button()};
    // One entry per pad, in pad order from 0 to kPadCount - 1.
    for (int p = 0; p < padassign::kPadCount; ++p)
        chain << padBoard->padWidgetOf(p).group;
    chain << ui->btKitConfigClear << ui->btUndo << ui->btRedo << ui->btKitCreate << named("btDelivery")
          << ui->lineEdit << ui->btFindPrevious << ui->btFindNext << ui->btYinSe << ui->btMidi << ui->btSoundAdd
          << ui->btSoundImport << ui->btSoundRemove << ui->treeViewSoundList << ui->btYinSe_2 << ui->btMidi_2
          << ui->btMidiAdd << ui->btMidiImport << ui->btMidiRemove << ui->treeViewMidiList << ui->btPlay
          << ui->btStop << ui->horizontalSliderPlay;
    accessiblenames::setTabChain(chain);
}

void MainWindow::initDisplay()
{
    // Sizes are design points scaled by fontscale: with a 15 pt desktop font the factor is 15 / 12
    // = 1.25, so this 10 pt caption becomes 12.5 pt; at 12.5 pt or less it stays 10 pt.
    const QFont captionFont = fontscale::font(uiFontFamily, 10, QFont::Bold);
    for (QWidget *w : {static_cast<QWidget *>(ui->labExtTrig1), static_cast<QWidget *>(ui->labExtTrig2),
                       static_cast<QWidget *>(ui->labExtTrig3), static_cast<QWidget *>(ui->labExtTrig4),
                       static_cast<QWidget *>(ui->labFootSw1), static_cast<QWidget *>(ui->labFootSw2)})
        w->setFont(captionFont);

    const QFont panelFont = fontscale::font(uiFontFamily, 10);
    ui->groupBox->setFont(panelFont);
    ui->groupBox_3->setFont(panelFont);
    ui->stackedWidget_SoundMidi->setFont(panelFont);

    const QFont kitFilterFont = fontscale::font(uiFontFamily, 12);
    ui->checkBox_PersetKit->setFont(kitFilterFont);
    ui->checkBox_UserKit->setFont(kitFilterFont);
    ui->btKitImport->setFont(kitFilterFont);

    ui->labelKitName->setFont(fontscale::font(uiFontFamily, 20));

    // Buttons with a text are never squeezed below it: the layout gives way instead.
    for (QWidget *w : {static_cast<QWidget *>(ui->btKitImport), static_cast<QWidget *>(ui->btKitConfigClear),
                       static_cast<QWidget *>(ui->btKitCreate), findChild<QWidget *>(QStringLiteral("btDelivery")),
                       static_cast<QWidget *>(ui->btYinSe), static_cast<QWidget *>(ui->btMidi),
                       static_cast<QWidget *>(ui->btYinSe_2), static_cast<QWidget *>(ui->btMidi_2)}) {
        // btDelivery is found by name and may be missing; a null entry is skipped.
        if (w)
            w->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    }

    const QFont listFont = fontscale::font(uiFontFamily, 12);
    ui->treeViewKitList->setFont(listFont);
    ui->treeViewSoundList->setFont(listFont);
    ui->treeViewMidiList->setFont(listFont);
}

void MainWindow::showStatus(const QString &text, int timeout)
{
    // A timeout of 0 keeps the message until another one replaces it.
    statusBar()->showMessage(text, timeout);
}

void MainWindow::reportStartupProblems()
{
    // The list is emptied before any warning is shown, so a second call made meanwhile finds
    // nothing left to report.
    const QStringList problems = startupProblems;
    startupProblems.clear();
    for (const QString &text : problems)
        prompter->warning(tr("Warning"), text, Prompter::Yes);
}

void MainWindow::saveFailed(const QString &file, const QString &reason)
{
    // The tooltip lists every file the store still has unsaved, not only the one that failed now.
    notSaved->setToolTip(tr("Could not be written: %1").arg(files->unsavedFiles().join(QStringLiteral(", "))));
    notSaved->show();
    // The warning is given once; fileSaved allows it again only after every file has been saved.
    if (saveFailureShown)
        return;
    saveFailureShown = true;
    prompter->warning(tr("Warning"),
                      tr("Padsmith could not save %1: %2.\n\nYour changes are kept in the window, and "
                         "Padsmith saves again after the next change. Closing asks what to do with them.")
                          .arg(QDir::toNativeSeparators(file), reason),
                      Prompter::Ok);
}

void MainWindow::fileSaved()
{
    // One file saved while another still fails keeps the mark shown and the warning held back.
    if (!files->unsavedFiles().isEmpty())
        return;
    notSaved->hide();
    saveFailureShown = false;
}

bool MainWindow::closeWithUnsavedFiles()
{
    // Repeats until nothing is unsaved or the user settles it; each round asks the store to flush
    // before the list is read.
    for (;;) {
        files->flush();
        const QStringList unsaved = files->unsavedFiles();
        if (unsaved.isEmpty())
            return true;
        // Read-only, a retry cannot succeed: only the other two are offered.
        const bool readOnly = files->isReadOnly();
        QStringList choices{tr("Retry"), tr("Save to another folder..."), tr("Close without saving")};
        if (readOnly)
            choices.removeFirst();
        const int answer = prompter->choose(
            Prompter::Box::Warning, tr("Not saved"),
            (readOnly ? tr("The data folder is open read-only, so these files were not written: %1.\n\nWhat "
                           "should be done with your changes?")
                      : tr("These files could not be written: %1.\n\nWhat should be done with your changes?"))
                .arg(unsaved.join(QStringLiteral(", "))),
            choices);
        // Maps the answer back to fixed meanings, 0 retry, 1 another folder, 2 close without
        // saving: read-only, picking the second offered choice gives 1 + 1 = 2. A negative answer
        // becomes -1 and refuses the close.
        const int choice = answer < 0 ? -1 : (readOnly ? answer + 1 : answer);
        if (choice == 0) {
            files->saveAll();
            continue;
        }
        if (choice == 1) {
            const QString folder = prompter->getExistingDirectory(tr("Save to another folder"), QString());
            // No folder chosen: the question is asked again.
            if (folder.isEmpty())
                continue;
            QString reason;
            // Success lets the window close; a failure is told and the question comes again.
            if (files->saveAllTo(folder, &reason)) {
                prompter->information(tr("Saved"),
                                      tr("Your kits and library lists are saved in %1. Start Padsmith "
                                         "with --data-dir and that folder to go on with them.")
                                          .arg(QDir::toNativeSeparators(folder)),
                                      Prompter::Ok);
                return true;
            }
            prompter->warning(tr("Warning"), tr("Could not save in %1: %2.").arg(folder, reason), Prompter::Ok);
            continue;
        }
        // Only Close without saving ends with true; -1 keeps the window open.
        return choice == 2;
    }
}

void MainWindow::keyPressEvent(QKeyEvent *e)
{
    // Enter searches (through returnPressed); the search decides where the focus goes.
    if (e->key() == Qt::Key_Enter || e->key() == Qt::Key_Return)
        pages->enterPressed();
    // The base handler still gets every key, Enter included.
    QMainWindow::keyPressEvent(e);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // While a file is generated the event is always ignored: No keeps the run going, Yes only asks
    // it to stop.
    if (runner->isGenerating()) {
        // A half-written file is not what anyone closing wants by accident.
        if (prompter->question(tr("Export"), tr("Stop the generation and quit?"), Prompter::Yes | Prompter::No)
            != Prompter::Yes) {
            event->ignore();
            return;
        }
        // The run ends at its next step; the window closes right after.
        runner->cancelForClose();
        event->ignore();
        return;
    }
    // Reached only with no generation running; a refused or cancelled choice keeps the window
    // open.
    if (!closeWithUnsavedFiles()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// Data files dragged over the window are taken; while a file is generated
// nothing is, so the kits stay as they are.
bool MainWindow::takesDataFileDrag(QDragMoveEvent *e) const
{
    if (runner->isGenerating())
        return false;
    // The first data file among the dragged files is enough; the others do not matter.
    for (const QString &f : droppedfiles::localFiles(e->mimeData())) {
        if (droppedfiles::kindOf(f) == droppedfiles::Kind::DataFile) {
            e->acceptProposedAction();
            return true;
        }
    }
    return false;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *e)
{
    // A drag not taken goes to QMainWindow's default handling.
    if (!takesDataFileDrag(e))
        QMainWindow::dragEnterEvent(e);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *e)
{
    if (!takesDataFileDrag(e))
        QMainWindow::dragMoveEvent(e);
}

void MainWindow::dropEvent(QDropEvent *e)
{
    // Checked again at the drop, since a generation may have started after the drag was taken.
    if (runner->isGenerating()) {
        e->ignore();
        return;
    }
    QStringList dataFiles;
    for (const QString &f : droppedfiles::localFiles(e->mimeData())) {
        if (droppedfiles::kindOf(f) == droppedfiles::Kind::DataFile)
            dataFiles << f;
    }
    // A drop with no data file goes to QMainWindow's default handling.
    if (dataFiles.isEmpty()) {
        QMainWindow::dropEvent(e);
        return;
    }
    e->acceptProposedAction();
    // Only the data files of the drop are imported; any other files in it are left out.
    kits->importDroppedDataFiles(dataFiles);
}
