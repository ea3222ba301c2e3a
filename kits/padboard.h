// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PADBOARD_H
#define PADBOARD_H

// The pad board: the fifteen pads of the form (groupPad1 .. groupPad15 with
// their labels) showing the kit on the board, with the pad numbers, the
// marks of what the other page holds and the name of the page shown. It
// takes library entries, files and other pads dropped on the pads, and the
// single-pad edits of the context menu and the keys, and asks for previews.
// What it shows follows the workspace's signals.

#include "app/workspace.h"
#include "kits/padedit.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class LibraryPanel;
class QDropEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QWidget;

namespace Ui {
class MainWindow;
}

class PadBoard : public QObject
{
    Q_OBJECT

public:
    struct PAD_WIDGET {
        QGroupBox *group = nullptr;
        QLabel *labA = nullptr;
        QLabel *labB = nullptr;
        QLabel *labC = nullptr;
    };

    PadBoard(Ui::MainWindow *ui, Workspace &ws, QWidget *window);

    const PAD_WIDGET &padWidgetOf(int pad) const { return padWidget[pad]; }
    QLabel *boardPageName() const { return boardPageLabel; }
    QLabel *padNumberLabel(int pad) const { return padNumber[pad]; }
    QLabel *padMarkLabel(int pad) const { return padMark[pad]; }
    QString padFont() const { return padFontFamily; }
    bool soundPage() const;

    // Each edit of the shown kit is one step of the history; false when
    // nothing changed.
    using PadEdit = Workspace::PadEdit;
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

    // The lists that files dropped on a pad are added to.
    void setLibraries(LibraryPanel *sounds, LibraryPanel *songs);
    // Files dropped on pad `pad`: added to the "Dropped" group and assigned.
    void dropFilesOnPad(int pad, const QStringList &files);

    // Play mode's hook: a left press (pos in the pad's rect) that it takes
    // returns true and starts neither a drag nor a preview.
    using PadPressHook = std::function<bool(int pad, const QPoint &pos, const QRect &rect)>;
    void setPadPressHook(PadPressHook hook) { padPressHook = std::move(hook); }
    // The play keys printed on the pads (play mode).
    void setKeyLabelsShown(bool shown);
    QLabel *padKeyLabel(int pad) const { return padKey[pad]; }

    // Draws the kit on the board again, every pad.
    void dispPadList();
    void dispPad(const soundKit *kit, int pad);

public slots:
    void on_btKitConfigClear_clicked();

signals:
    // A pad's sound to play in the preview player.
    void previewRequested(const QString &name, const QString &file);
    // A pad's sound to show in the sound editor.
    void editSoundRequested(const QString &name, const QString &file);
    // A short message for the status line.
    void statusMessage(const QString &text);
    // Data files dropped on the board (or on a pad), to import.
    void dataFilesDropped(const QStringList &files);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initPadWidgetPoint();
    void initPadDisplayStyle();
    void initExtras();
    void placePadExtras(int pad);
    void showPadExtras(const soundKit *kit, int pad);
    void redrawKit(KitSelector kit);
    int padOfWidget(const QObject *watched) const;
    bool padEvent(int pad, QEvent *event);
    void startPadDrag(int pad);
    bool padDropEvent(QDropEvent *drop, int target);
    bool entryDropEvent(QWidget *frame, QEvent *event);
    bool fileDragEvent(QWidget *frame, QEvent *event);
    void previewPadSlot(int pad, int slot);
    QString padAccessibleName(const soundKit *kit, int pad) const;
    int padBeside(int pad, int key) const;

    Ui::MainWindow *ui;
    Workspace &ws;
    LibraryPanel *libraries[2] = {};
    QWidget *window;
    QString padFontFamily = QStringLiteral("Arial");
    PAD_WIDGET padWidget[15];
    QLabel *boardPageLabel = nullptr;
    QLabel *padNumber[9] = {};
    QLabel *padMark[15] = {};
    QLabel *padKey[15] = {};
    // The two pad frames, compared by pointer only: their events still come
    // while the window is torn down, after the form is gone.
    QWidget *padFrames[2] = {};
    PadPressHook padPressHook;
    std::optional<padedit::PadContent> padClipboard;
    int previewedPad = -1;
    int previewedSlot = 0;
    QPoint padPressPos;
    int padPressed = -1;
};

#endif // PADBOARD_H
