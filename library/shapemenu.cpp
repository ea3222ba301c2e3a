// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/shapemenu.h"

#include "app/windowtext.h"
#include "library/backgroundjobs.h"
#include "library/librarymodel.h"
#include "library/shapeactions.h"

#include <QAction>
#include <QMenu>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QWidget>

using windowtext::tr;

// jobs and the three actions are children of this object. The menu only uses the actions once
// addActionsTo has added them.
ShapeMenu::ShapeMenu(Workspace &workspace, QTreeView *soundTree, QWidget *parentWindow)
    : QObject(parentWindow), ws(workspace), tree(soundTree), window(parentWindow),
      jobs(new BackgroundJobs(this)),
      editor(new QAction(tr("Sound editor"), this)),
      normaliseSounds(new QAction(tr("Normalise…"), this)),
      trimSounds(new QAction(tr("Trim silence"), this))
{
    // ask is a function member. By default it shows NormaliseDialog over the window, and it can be
    // replaced to answer without the dialog.
    ask = [this](int selected, const QString &kitName) { return NormaliseDialog::ask(selected, kitName, window); };
    trimSounds->setToolTip(tr("Trims the silence before and after each selected sound"));
    connect(editor, &QAction::triggered, this, &ShapeMenu::editorRequested);
    connect(normaliseSounds, &QAction::triggered, this, &ShapeMenu::normaliseChosen);
    connect(trimSounds, &QAction::triggered, this, &ShapeMenu::trimSelected);
}

// jobs is deleted here, in the destructor body, before the QObject base deletes the remaining
// children.
ShapeMenu::~ShapeMenu()
{
    delete jobs;
    jobs = nullptr;
}

void ShapeMenu::addActionsTo(QMenu *menu)
{
    menu->addSeparator();
    menu->addAction(editor);
    menu->addAction(normaliseSounds);
    menu->addAction(trimSounds);
}

QStringList ShapeMenu::selectedFiles() const
{
    QStringList files;
    // Without a selection model the list is empty.
    if (!tree->selectionModel())
        return files;
    for (const QModelIndex &index : tree->selectionModel()->selectedIndexes()) {
        // Top-level rows are groups and are skipped. Each selected column of an entry row is
        // reported separately, and the contains check keeps one file per row.
        if (!index.parent().isValid())
            continue;
        const QString f = index.sibling(index.row(), 1).data().toString().trimmed();
        if (shapeactions::shapeable(f) && !files.contains(f))
            files.append(f);
    }
    return files;
}

int ShapeMenu::normalise(const NormaliseChoice &choice)
{
    QStringList files;
    // CurrentKit with no kit on the board leaves files empty, which leads to the "No sound"
    // message.
    switch (choice.scope) {
    case NormaliseChoice::Scope::Selection:
        files = selectedFiles();
        break;
    case NormaliseChoice::Scope::CurrentKit:
        if (const soundKit *kit = ws.currentKit())
            files = shapeactions::kitSoundFiles(*kit);
        break;
    case NormaliseChoice::Scope::AllKits:
        files = shapeactions::allKitSoundFiles(ws);
        break;
    }
    // normalised keeps only library entries, so the count can be below files.size().
    const QHash<QString, SoundShape> shapes = shapeactions::normalised(ws, files, choice.mode, choice.targetDb);
    if (shapes.isEmpty()) {
        emit statusMessage(tr("No sound of the library to normalise."));
        return 0;
    }
    // A false result (nothing changed) is not checked, so the message still reports every shape.
    shapeactions::applyShapes(ws, shapes, tr("Normalise sounds"));
    emit statusMessage(tr("Normalised %1 sounds.").arg(shapes.size()));
    return shapes.size();
}

void ShapeMenu::normaliseChosen()
{
    const soundKit *kit = ws.currentKit();
    // The count shown in the dialog is the number of shapeable files selected, not the number of
    // selected rows.
    const std::optional<NormaliseChoice> choice = ask(selectedFiles().size(), kit ? kit->name.trimmed() : QString());
    if (choice)
        normalise(*choice);
}

void ShapeMenu::trimSelected()
{
    const QStringList files = selectedFiles();
    ConversionCache *cache = ws.cache();
    // An unset converterProgram function gives an empty program, which is refused below.
    const QString program = ws.generationMedia.converterProgram ? ws.generationMedia.converterProgram() : QString();
    if (files.isEmpty()) {
        emit statusMessage(tr("Select sounds in the library first."));
        return;
    }
    if (!cache || program.isEmpty()) {
        emit statusMessage(tr("Without the conversion cache the sounds cannot be measured."));
        return;
    }
    struct Found {
        QHash<QString, shapeactions::AudibleSound> parts;
        QStringList missing;
    };
    // The background lambda captures copies and the stop flag, not this. audibleParts stops early
    // once the flag is set.
    const auto stop = jobs->stopFlag();
    jobs->run<Found>(
        [cache, program, files, stop] {
            Found f;
            f.parts = shapeactions::audibleParts(*cache, program, files, &f.missing, stop.get());
            return f;
        },
        [this](Found f) {
            // The shapes as they are now, should they have changed meanwhile.
            const QHash<QString, SoundShape> shapes = shapeactions::trimmedToAudible(ws, f.parts);
            // Only files found in the cache are trimmed now. The missing ones are sent for
            // conversion, and the user has to choose the action again later.
            shapeactions::applyShapes(ws, shapes, tr("Trim silence"));
            if (!f.missing.isEmpty()) {
                ws.preconvertSounds(f.missing);
                emit statusMessage(tr("%1 sounds are converted first; choose \"Trim silence\" again when they are ready.")
                                       .arg(f.missing.size()));
            } else {
                // The count covers only files with an audible part found, which can be fewer than
                // the files selected.
                emit statusMessage(tr("Trimmed the silence of %1 sounds.").arg(shapes.size()));
            }
        });
}

void ShapeMenu::waitIdle()
{
    // At most three rounds of waitAll, so this returns even if jobs keep arriving.
    for (int i = 0; i < 3 && jobs->busy(); ++i)
        jobs->waitAll();
}
