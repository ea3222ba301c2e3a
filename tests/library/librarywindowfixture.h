// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LIBRARYWINDOWFIXTURE_H
#define LIBRARYWINDOWFIXTURE_H

// A main window in a temporary directory, which is its working directory and
// its data directory (it reads and writes the library list files there),
// answering through a ScriptedPrompter.

#include "app/datalocation.h"
#include "app/scriptedprompter.h"
#include "common/windowpanels.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

class LibraryWindowFixture
{
public:
    QTemporaryDir dir;
    ScriptedPrompter sp;
    std::unique_ptr<MainWindow> w;

    // Starts the window in the temporary directory, with list files already there if given.
    void start(const QByteArray &soundList = QByteArray(), const QByteArray &midiList = QByteArray())
    {
        oldDir = QDir::currentPath();
        oldDataDir = datalocation::dataDirectory();
        QDir::setCurrent(dir.path());
        datalocation::setDataDirectory(dir.path());
        if (!soundList.isNull())
            writeFile(QStringLiteral("soundlist.xml"), soundList);
        if (!midiList.isNull())
            writeFile(QStringLiteral("midilist.xml"), midiList);
        w.reset(new MainWindow);
        w->setPrompter(&sp);
    }

    // Closes the window (which writes the list files) and leaves the directory.
    void stop()
    {
        w.reset();
        if (!oldDir.isEmpty()) {
            QDir::setCurrent(oldDir);
            datalocation::setDataDirectory(oldDataDir);
        }
        oldDir.clear();
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    void writeFile(const QString &name, const QByteArray &content) const
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
    }

    QByteArray readFile(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    Ui::MainWindow *ui() const { return w->widgets(); }
    LibraryModel *model(bool midi) const { return w->library()->panel(midi)->model(); }
    QTreeView *tree(bool midi) const
    {
        return midi ? static_cast<QTreeView *>(ui()->treeViewMidiList)
                    : static_cast<QTreeView *>(ui()->treeViewSoundList);
    }

    // Adds entries (files on disk, named after them) to a group, making it if needed.
    void addGroup(bool midi, const QString &group, const QStringList &files)
    {
        strSoundOrMidiGroup batch;
        batch.name = group;
        for (const QString &f : files)
            batch.items.append({QString(), f});
        w->library()->panel(midi)->addFileToGroupList(&batch, AddEntries::IntoNamedGroup);
    }

    // Adds a group of data-file entries ("<path>:U00000" ...) as a data-file source does.
    void addDataGroup(bool midi, const QString &dataFile, const QStringList &names,
                      AddEntries mode = AddEntries::AsNewGroup)
    {
        strSoundOrMidiGroup batch;
        batch.name = dataFile;
        for (int i = 0; i < names.size(); ++i)
            batch.items.append({names.at(i), dataFile + QStringLiteral(":U%1").arg(i, 5, 10, QLatin1Char('0'))});
        w->library()->panel(midi)->addFileToGroupList(&batch, mode);
    }

    QModelIndex group(bool midi, const QString &name) const { return modeltext::topRow(model(midi), name); }

    // "Group[entry,entry] Group[]" for the whole list.
    QString describe(bool midi) const
    {
        QStringList groups;
        for (int r = 0; r < model(midi)->rowCount(); ++r) {
            const QModelIndex g = model(midi)->index(r, 0);
            QStringList entries;
            for (int e = 0; e < model(midi)->rowCount(g); ++e)
                entries << model(midi)->index(e, 0, g).data().toString();
            groups << g.data().toString() + QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        return groups.join(QLatin1Char(' '));
    }

    // The same from the mirror, which must always match the model.
    QString describeMirror(bool midi) const
    {
        QStringList groups;
        for (const soundfilexml::strSoundGroup &g : midi ? w->workspace()->midiGroups() : w->workspace()->soundGroups()) {
            QStringList entries;
            for (const soundfilexml::strSoundItem &i : g.items)
                entries << i.name;
            groups << g.name + QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        return groups.join(QLatin1Char(' '));
    }

    // Selects rows given as "Group" or "Group/entry".
    void select(bool midi, const QStringList &rows)
    {
        QItemSelectionModel *sel = tree(midi)->selectionModel();
        sel->clearSelection();
        for (const QString &row : rows) {
            const QStringList parts = row.split(QLatin1Char('/'));
            const QModelIndex g = group(midi, parts.at(0));
            QModelIndex item = g;
            for (int e = 0; parts.size() > 1 && e < model(midi)->rowCount(g); ++e) {
                if (model(midi)->index(e, 0, g).data().toString() == parts.at(1))
                    item = model(midi)->index(e, 0, g);
            }
            sel->select(item, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

private:
    QString oldDir;
    QString oldDataDir;
};

#endif // LIBRARYWINDOWFIXTURE_H
