#ifndef MAINWINDOW_H
#define MAINWINDOW_H

// The main window: shows a Workspace (the kits, the library and the data
// files, owned there) in its lists and on the pad board, and turns the
// user's clicks, drops and keys into edits of it. Its methods are spread
// over the source files of app/, kits/, library/ and content/; the
// widget-free logic they call lives in the core library.

#include "app/prompter.h"
#include "app/workspace.h"
#include "content/capacity.h"
#include "content/contentrecords.h"
#include "content/mediatools.h"
#include "content/soundconversion.h"
#include "datafile/percussionpadfile.h"
#include "kits/kitlist.h"
#include "kits/kitselector.h"
#include "kits/padedit.h"
#include "kits/soundkit.h"
#include "library/librarylistmodel.h"
#include "library/libraryrecords.h"
#include "library/soundfilexml.h"
#include "media/conversioncache.h"
#include "media/wavehead.h"

#include <QMainWindow>
#include <QMediaPlayer>
#include <QModelIndex>
#include <QPoint>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QGroupBox;
class QKeyEvent;
class QMenu;
class QMimeData;
class QTimer;
class QLabel;
class QProgressDialog;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class QUndoStack;

QT_BEGIN_NAMESPACE
namespace Ui {
class MainWindow;
}
QT_END_NAMESPACE

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The records, visible under the names the rest of the program uses.
    using PAD_SETTING = ::PAD_SETTING;
    using soundKit = ::soundKit;
    using SOUND_LIST_INFO = ::SOUND_LIST_INFO;
    using READ_PRCD_FILE = ::READ_PRCD_FILE;
    using strSoundOrMidiItem = ::strSoundOrMidiItem;
    using strSoundOrMidiGroup = ::strSoundOrMidiGroup;
    using WAVE_PARA = ::WAVE_PARA;

    struct PAD_WIDGET {
        QGroupBox *group = nullptr;
        QLabel *labA = nullptr;
        QLabel *labB = nullptr;
        QLabel *labC = nullptr;
    };

    // The window shows and edits `workspace`, which must outlive it; without
    // one it makes its own.
    explicit MainWindow(Workspace *workspace, QWidget *parent = nullptr);
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Workspace *workspace() const { return ws; }

    // Message boxes and dialogs go through the prompter; tests install a
    // ScriptedPrompter (the window does not take ownership of it).
    void setPrompter(Prompter *p) { prompter = p; }
    Prompter *currentPrompter() const { return prompter; }

    // The widget tree, for tests.
    Ui::MainWindow *widgets() const { return ui; }

    // ------------------------------------------------------------------ shell
    void initPadWidgetPoint();
    void initDisplay();

    // WAV header helpers (one shared implementation in media/wavehead).
    static void getWaveHead(char *buffer, WAVE_PARA para, unsigned int dataSize);
    static void write16bit(char *dest, unsigned short value);
    static void write32bit(char *dest, unsigned int value);
    static void writeFlag(char *dest, const QString &text);

    // ------------------------------------------------------------------- kits
    void addNewKit(QString name);
    bool checkDisplayName(QString name);
    QString getDisplayName(QString name, QStandardItemModel *model, QString fallback,
                           unsigned char maxLen);
    void dispKitinList(bool isUser, unsigned char index);
    // A new group row of the kit list for kitlist::presetGroupKey() or
    // userGroupKey(): the key in kitlist::kGroupKeyRole, its translation shown.
    QStandardItem *newKitGroup(const QString &key) const;
    void soundKitInit(soundKit *kit);
    void addKitToKitList(percussionpadfile *file, QStandardItemModel *model,
                         kitlist::KitSources sources);
    void getKitSetting(soundKit *kit, const percussionpadfile &file, KitSelector sel);
    QString charArray2String(const unsigned char *bytes, unsigned int n);
    void initPadDisplayStyle();
    void dispPad(soundKit *kit, unsigned char pad);
    void dispPadList(QVector<soundKit> kits, KitSelector sel);
    bool replaceNameToPadSetting(unsigned char isMidi, QString file, QString name);

    // ---------------------------------------------------------------- library
    void addFileToGroupList(unsigned char isMidi, strSoundOrMidiGroup *group,
                            QStandardItemModel *model, AddEntries mode);
    QString getNameFromFile(QString path);
    int getGroupIndexFromModel(QString name, QStandardItemModel *model);
    bool findItemFromModel(QString text, QStandardItemModel *model, unsigned char column);
    void updateSoundGroupList(QStandardItemModel *model,
                              QVector<soundfilexml::strSoundGroup> &list);
    void importSoundList(QVector<soundfilexml::strSoundGroup> &list, QStandardItemModel *model,
                         QString path);
    void soundListToItemModel(QVector<soundfilexml::strSoundGroup> list,
                              QStandardItemModel *model);
    void saveSoundList(QString path, QStandardItemModel *model);
    void loadLibraryLists();
    void initSoundPlay();
    void searchSoundPlay();

    // ---------------------------------------------------------------- content
    void setFileChunk();
    QStringList getPrcdFileList();
    bool findPrcdFile(QString path, QStringList list);
    bool getUserSoundList(QString tempPath, ProgressSink *progress);
    bool getUserMidiList();
    unsigned int getRawFile(QString source, QString target, unsigned char wave);
    unsigned int getDataFromPrcd(percussionpadfile content, unsigned char kind,
                                 unsigned short index, QString outPath);
    // Imports a data file as the Import button does with the two boxes
    // given; false (after the message) when the file was refused.
    bool importKitFile(const QString &path, bool takePresetKits, bool takeUserKits);

public slots:
    void on_btSoundAdd_clicked();
    void on_btMidiAdd_clicked();
    void on_btMidiRemove_clicked();
    void on_btSoundRemove_clicked();
    void on_btSoundImport_clicked();
    void on_btMidiImport_clicked();
    void on_treeViewSoundList_pressed(const QModelIndex &index);
    void on_btKitImport_clicked();
    void on_treeViewKitList_clicked(const QModelIndex &index);
    void on_btKitCreate_clicked();
    void on_btKitAdd_clicked();
    void on_btKitRemove_clicked();
    void on_btKitUp_clicked();
    void on_btKitDown_clicked();
    void kitListItemModelChanged(QStandardItem *item);
    void soundListItemModelChanged(QStandardItem *item);
    void midiListItemModelChanged(QStandardItem *item);
    void on_btKitConfigClear_clicked();
    void on_btPlay_clicked();
    void on_btStop_clicked();
    void updatePosition(qint64 position);
    void stateChanged(QMediaPlayer::State state);
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void showError(QMediaPlayer::Error error);
    void getduration();
    void on_horizontalSliderPlay_sliderMoved(int value);
    void on_treeViewMidiList_pressed(const QModelIndex &index);
    void on_btYinSe_clicked();
    void on_btMidi_clicked();
    void on_btYinSe_2_clicked();
    void on_btMidi_2_clicked();
    void exportSound();
    void exportMidi();
    void on_btFindPrevious_clicked();
    void on_btFindNext_clicked();
    // Search on Enter (connected in the constructor, not by name).
    void GetSoundNode();
    void GetMidiNode();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;
    // Closing during a generation cancels it first, then closes.
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    bool takesDataFileDrag(QDragMoveEvent *e) const;

public:
    // ------------------------------------------------- pad editing and preview
    // (kits/mainwindow_padedit.cpp). Each edit of the shown kit is one call,
    // redraws what it touched and reports the change; false when nothing changed.
    enum class PadEdit { ClearSoundA, ClearSoundB, ClearSong, ClearPad, ClearPage, Paste };
    bool editPad(int pad, PadEdit edit);
    // The edit's name in the undo history.
    static QString padEditName(PadEdit edit);
    // Moves (copy false) or copies the content of pad `from` onto pad `to`.
    bool transferPad(int from, int to, bool copy);
    // Keeps the pad's content for "Paste pad".
    void copyPad(int pad);
    // Plays the pad's sound A, or B when the same pad was last played with A.
    void previewPad(int pad);
    // The context menu of a pad, built for its current content (caller owns it).
    QMenu *padContextMenu(int pad);
    // The pad of `frame` (widget_2 or bottom_widget) under `pos`, or -1.
    int padAtPoint(QWidget *frame, const QPoint &pos) const;
    // The pad whose frame is `watched`, or -1.
    int padOfWidget(const QObject *watched) const;
    // A short message on the status line.
    void showStatus(const QString &text);

    // ----------------------------------------- files dropped from the desktop
    // (library/mainwindow_filedrop.cpp)
    // Adds files to a library list as the add button does: into the group of
    // `at`, or into a new group when `at` is not valid. Returns the names and
    // references of the entries that are in the list afterwards, in order.
    QVector<strSoundOrMidiItem> addDroppedFiles(bool isMidi, const QStringList &files,
                                                const QModelIndex &at);
    // Files dropped on pad `pad`: added to the "Dropped" group and assigned.
    void dropFilesOnPad(int pad, const QStringList &files);
    // Data files dropped on the window: imported one after another.
    void importDroppedDataFiles(const QStringList &files);
    // The import of the Import button, for a chosen path.
    void importDataFile(const QString &path);

    // ---------------------------------------------- board extras and capacity
    // (kits/mainwindow_padview.cpp)
    void initBoardExtras();
    // Recomputes the capacity line now (changes schedule it on their own).
    void updateCapacityLine();
    void scheduleCapacityLine();
    // Where the capacity line learns the converted size of an audio file
    // already converted (the conversion cache); without it sizes are estimated.
    void setConvertedSizeLookup(capacity::ConvertedSize lookup)
    {
        convertedSize = std::move(lookup);
        scheduleCapacityLine();
    }
    capacity::Report capacityReport();

    // The labels of the board's extras, for tests.
    QLabel *boardPageName() const { return boardPageLabel; }
    QLabel *padNumberLabel(int pad) const { return padNumber[pad]; }
    QLabel *padMarkLabel(int pad) const { return padMark[pad]; }
    struct CapacityLabels {
        QWidget *line = nullptr;
        QLabel *sounds = nullptr;
        QLabel *songs = nullptr;
        QLabel *kits = nullptr;
        QLabel *size = nullptr;
        QLabel *largest = nullptr;
    };
    const CapacityLabels &capacityLabels() const { return capacityLine; }

    // ------------------------------------------------- views of the workspace
    QStandardItemModel *soundModel() const { return soundItemModel; }
    QStandardItemModel *midiModel() const { return midiItemModel; }
    QStandardItemModel *kitModel() const { return kitItemModel; }
    const PAD_WIDGET &padWidgetOf(int pad) const { return padWidget[pad]; }
    // The drag payload type of library entries.
    QString libraryMimeFormat() const { return mimeFormat; }
    QString libraryListFile(bool midi) const { return midi ? midiListFile : soundListFile; }
    QString interfaceFont() const { return uiFontFamily; }
    QString padFont() const { return padFontFamily; }
    // The name typed for the last kit added.
    QString typedKitName() const { return newKitName; }

    // ------------------------------------------------------ preview and search
    QMediaPlayer *mediaPlayer() const { return player; }
    QString playDirectory() const { return playPath; }
    // The file last chosen in the sound list, and the one the player holds.
    QString selectedSoundFile() const { return selectedSound; }
    QString loadedSoundFile() const { return loadedSound; }
    qint64 playbackPosition() const { return playPosition; }
    // The entries the last search found in each list, and the one shown.
    QList<QModelIndex> &searchHits(bool midi) { return midi ? midiSearchHits : soundSearchHits; }
    qint32 &searchPosition(bool midi) { return midi ? midiSearchPos : soundSearchPos; }
    qint32 &searchLastShown(bool midi) { return midi ? midiSearchLast : soundSearchLast; }
    void setSelectedSoundFile(const QString &file) { selectedSound = file; }

    // ---------------------------------------------------------- generation
    // Open while a generation runs; null otherwise.
    QProgressDialog *generationProgressDialog() const { return progressDialog; }
    bool isGenerating() const { return generationRunning; }

private:
    QLabel *boardPageLabel = nullptr;
    CapacityLabels capacityLine;
    QLabel *padNumber[9] = {};
    QLabel *padMark[15] = {};

    Ui::MainWindow *ui = nullptr;
    std::unique_ptr<Workspace> ownWorkspace;
    Workspace *ws = nullptr;
    qint32 soundSearchPos = 0;
    qint32 midiSearchPos = 0;
    qint32 soundSearchLast = -1;
    qint32 midiSearchLast = -1;
    QList<QModelIndex> soundSearchHits;
    QList<QModelIndex> midiSearchHits;
    qint64 playPosition = 0;
    QProgressDialog *progressDialog = nullptr;
    QString newKitName;
    PAD_WIDGET padWidget[15];
    QStandardItemModel *soundItemModel = nullptr;
    QStandardItemModel *midiItemModel = nullptr;
    QStandardItemModel *kitItemModel = nullptr;
    QString playPath;
    QString soundListFile;
    QString midiListFile;
    QMediaPlayer *player = nullptr;
    QString selectedSound;
    QString loadedSound;
    QString uiFontFamily;
    QString padFontFamily;
    QString mimeFormat = LibraryListModel::mimeFormat();

private:
    Prompter *prompter = nullptr;
    std::unique_ptr<Prompter> ownPrompter;

    // ---- kits area: private helpers of the kit editor go here ----
    std::optional<padedit::PadContent> padClipboard;
    int previewedPad = -1;
    int previewedSlot = 0;
    QPoint padPressPos;
    int padPressed = -1;
    bool padDragging = false;
    capacity::ConvertedSize convertedSize;
    capacity::Estimates capacityEstimates;
    QTimer *capacityTimer = nullptr;
    soundKit *shownKit();
    void afterPadEdit(const QVector<int> &pads);
    bool padEvent(int pad, QEvent *event);
    void startPadDrag(int pad);
    void previewPadSlot(int pad, int slot);
    bool padDropEvent(QWidget *frame, QDropEvent *drop, int target);
    void showPadExtras(const soundKit *kit, int pad);
    void placePadExtras(int pad);
    bool libraryViewEvent(QObject *watched, QEvent *event);
    bool fileDragEvent(QObject *watched, QEvent *event);
    // Moves the kit-list's current user kit one place (step -1 up, +1 down).
    void moveCurrentUserKit(int step);
    // ---- library area: private helpers of the library go here ----
    // Search: the entries of one group whose names contain the search text.
    void GetSoundItem(QStandardItem *group, QList<QModelIndex> *hits);
    void GetMidiItem(QStandardItem *group, QList<QModelIndex> *hits);
    // ---- content area: private helpers of generation/import/export go here ----
    // Kit list, pads and library cannot be edited while a generation runs.
    void setEditingLocked(bool locked);
    // Sounds of the library the converter cannot read get a warning mark.
    void markUnconvertible(const QString &file, const QString &reason);
    // The marks again, after the sound list was rebuilt.
    void reapplyUnconvertibleMarks();
    QHash<QString, QString> unconvertibleSounds;
    bool closeAfterGeneration = false;

    // Generation runs in a worker thread; Cancel in its progress dialog (or
    // closing the window) sets generationCancel.
    bool generationRunning = false;
    std::atomic_bool generationCancel{false};

public:
    // Called after every change to the kit list (kits, pads, import,
    // generation) and after every change to the sound or MIDI library, so
    // that the user's work can be kept at once.
    void kitListChanged();
    void libraryChanged();

    // ------------------------------------------------------------ undo, redo
    // Every edit of kits, pads and library is one step of the undo history.
    // An edit opens with the name the undo button shows; edits opened while
    // one is open join it. When the outermost one closes and the kit list or
    // library changed, the step is recorded.
    class Edit
    {
    public:
        Edit(MainWindow *window, const QString &name);
        ~Edit();
        Edit(const Edit &) = delete;
        Edit &operator=(const Edit &) = delete;

    private:
        MainWindow *w;
    };
    QUndoStack *undoHistory() const { return undoStack; }

    // ------------------------------------------------------- the user's files
    // Reads the workspace file into the kit list. False when there is none
    // or it could not be read (then kept aside and reported); the kit list
    // is then untouched.
    bool restoreWorkspace();
    // Writes the workspace file now; false when that failed.
    bool saveWorkspace();
    // Shows, once, what went wrong with the user's files at start-up.
    void reportStartupProblems();
    // The texts reportStartupProblems shows, for tests.
    QStringList pendingStartupProblems() const { return startupProblems; }

private:
    QUndoStack *undoStack = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    int openEdits = 0;
    bool showingState = false;
    Workspace::State stateBeforeEdit;
    QString openEditName;
    void initUndo();
    void updateUndoControls();
    void beginEdit(const QString &name);
    void endEdit();
    // Shows a state the workspace was taken back (or forward) to.
    void showState(const Workspace::State &state);
    // The library models' groups into the workspace's lists.
    void syncLibrary();

    // The workspace file (the kit list between runs) in the data directory.
    QString workspaceFile;
    // A user file that could not be read: renamed aside, or, if even that
    // fails, never written in this run. The user is told at start-up.
    void keepDamagedFileAside(const QString &path);
    // Rebuilds the kit list rows and vectors from a restored workspace.
    void showRestoredKits(const QVector<soundKit> &presets, const QVector<soundKit> &users,
                          const QVector<QString> &userMarks, bool userGroup, KitSelector current);
    // Until the start-up has read the user's files, changes are not saved.
    bool userFilesReady = false;
    QStringList startupProblems;
    // Files that could not be read nor kept aside: left untouched.
    QStringList untouchableFiles;
};

#endif // MAINWINDOW_H
