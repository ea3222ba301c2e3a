// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessiblenames.h"

#include "app/windowtext.h"
#include "ui_mainwindow.h"

using windowtext::tr;

namespace accessiblenames {

namespace {
// Sets both texts on the widget; a null QString() description, as the two time labels pass, leaves
// the control with a name and an empty description.
void name(QWidget *w, const QString &text, const QString &description)
{
    w->setAccessibleName(text);
    w->setAccessibleDescription(description);
}
} // namespace

// Dereferences every widget it names through ui, so ui must be non-null and its form already
// built; each text goes through windowtext's tr, so it follows the current translation.
void nameControls(Ui::MainWindow *ui)
{
    name(ui->checkBox_PersetKit, tr("Import preset kits"), tr("Import takes the preset kits of the data file"));
    name(ui->checkBox_UserKit, tr("Import user kits"), tr("Import takes the user kits of the data file"));
    name(ui->btKitImport, tr("Import data file"), tr("Imports the kits and library entries of a .prcd data file"));
    name(ui->treeViewKitList, tr("Kit list"), tr("The preset and user kits; the selected kit is shown on the pads"));
    name(ui->btKitAdd, tr("New kit"), tr("Adds a user kit"));
    name(ui->btKitRemove, tr("Delete kit"), tr("Deletes the selected user kit"));
    name(ui->btKitUp, tr("Move kit up"), tr("Moves the selected user kit up the list"));
    name(ui->btKitDown, tr("Move kit down"), tr("Moves the selected user kit down the list"));
    name(ui->btKitConfigClear, tr("Clear all pads"), tr("Clears every pad of the kit on the board"));
    name(ui->btUndo, tr("Undo"), tr("Takes back the last edit (Ctrl+Z)"));
    name(ui->btRedo, tr("Redo"), tr("Makes the last undone edit again (Ctrl+Shift+Z)"));
    name(ui->btKitCreate, tr("Export data file"), tr("Generates the data file for the instrument"));
    name(ui->lineEdit, tr("Search the library"), tr("Type a name and press Enter to find it in the library"));
    name(ui->btFindPrevious, tr("Find previous"), tr("Goes to the previous entry that matches the search"));
    name(ui->btFindNext, tr("Find next"), tr("Goes to the next entry that matches the search"));
    // Both buttons of the pair get the same name and description, so a screen reader speaks them
    // alike whichever one is reached; the static_cast gives the braced list a single element type,
    // which the range-for needs to deduce an initializer list of QWidget pointers.
    for (QWidget *w : {static_cast<QWidget *>(ui->btYinSe), static_cast<QWidget *>(ui->btYinSe_2)})
        name(w, tr("Show sounds"), tr("Shows the sound library, and the sounds on the pads"));
    for (QWidget *w : {static_cast<QWidget *>(ui->btMidi), static_cast<QWidget *>(ui->btMidi_2)})
        name(w, tr("Show MIDI songs"), tr("Shows the MIDI library, and the songs on the pads"));
    name(ui->stackedWidget_SoundMidi, tr("Library"), tr("The sound library or the MIDI library, as chosen above"));
    name(ui->btSoundAdd, tr("New sound group"), tr("Adds a group to the sound library"));
    name(ui->btSoundImport, tr("Add sound files"), tr("Adds sound files or the sounds of a data file to the library"));
    name(ui->btSoundRemove, tr("Delete sounds"), tr("Deletes the selected sounds or groups from the library"));
    name(ui->treeViewSoundList, tr("Sound library"),
         tr("Sound groups and their sounds; drag a sound onto a pad, or copy it and paste it on a pad"));
    name(ui->btMidiAdd, tr("New MIDI group"), tr("Adds a group to the MIDI library"));
    name(ui->btMidiImport, tr("Add MIDI files"), tr("Adds MIDI files or the songs of a data file to the library"));
    name(ui->btMidiRemove, tr("Delete songs"), tr("Deletes the selected songs or groups from the library"));
    name(ui->treeViewMidiList, tr("MIDI library"), tr("MIDI groups and their songs; drag a song onto a pad"));
    name(ui->btPlay, tr("Play"), tr("Plays or pauses the selected sound or song"));
    name(ui->btStop, tr("Stop"), tr("Stops the preview"));
    name(ui->horizontalSliderPlay, tr("Playing position"), tr("Where the preview is in the sound or song"));
    // The time labels carry only a name: their shown text is the time itself, and no description
    // is set beside it.
    name(ui->labProcessTime, tr("Time played"), QString());
    name(ui->labTotalTime, tr("Length"), QString());
}

// Links each non-null widget to the next non-null one, so nulls never break the chain: {a,
// nullptr, b} gives a single setTabOrder(a, b). With fewer than two non-null widgets nothing is
// changed.
void setTabChain(const QList<QWidget *> &chain)
{
    // Holds the last non-null widget seen, so the next one is ordered after it rather than after a
    // skipped null.
    QWidget *previous = nullptr;
    for (QWidget *w : chain) {
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace accessiblenames
