// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KITWINDOW_H
#define KITWINDOW_H

// A main window for the kit-editor GUI tests: created in a scratch working
// directory (the window reads and writes its list files there), with a
// ScriptedPrompter installed.

#include "app/datalocation.h"
#include "app/scriptedprompter.h"
#include "common/windowpanels.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class KitWindow
{
public:
    KitWindow()
    {
        previousDir = QDir::currentPath();
        previousDataDir = datalocation::dataDirectory();
        QDir::setCurrent(workDir.path());
        datalocation::setDataDirectory(workDir.path());
        w = std::make_unique<MainWindow>();
        w->setPrompter(&prompter);
    }
    ~KitWindow()
    {
        w.reset();
        QDir::setCurrent(previousDir);
        datalocation::setDataDirectory(previousDataDir);
    }

    MainWindow *operator->() const { return w.get(); }
    MainWindow &window() const { return *w; }
    Ui::MainWindow *ui() const { return w->widgets(); }
    KitListModel *model() const { return w->kitList()->model(); }

    QModelIndex group(const QString &text) const { return modeltext::topRow(model(), text); }
    QModelIndex userGroup() const { return group(QStringLiteral("User Kit")); }
    QModelIndex presetGroup() const { return group(QStringLiteral("Preset Kit")); }

    // The three column texts of every kit row of a group, as "1|name|mark".
    QStringList rows(const QModelIndex &g) const
    {
        QStringList out;
        for (int r = 0; g.isValid() && r < model()->rowCount(g); ++r) {
            QStringList cols;
            for (int c = 0; c < 3; ++c)
                cols << model()->index(r, c, g).data().toString();
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }
    // A cell of a kit row.
    QModelIndex cell(const QModelIndex &g, int row, int column) const { return model()->index(row, column, g); }
    QStringList names(const QVector<soundKit> &kits) const
    {
        QStringList out;
        for (const soundKit &k : kits)
            out << k.name;
        return out;
    }

    // Clicks a kit row (or a group row with group only) the way the view does.
    void click(const QModelIndex &g, int row = -1)
    {
        const QModelIndex index = row < 0 ? g : model()->index(row, 0, g);
        ui()->treeViewKitList->setCurrentIndex(index);
        w->kitList()->on_treeViewKitList_clicked(index);
    }

    // Shows the sound page (0) or the MIDI page (1) through the page buttons,
    // which redraw the board.
    void showPage(int page)
    {
        if (page == 0)
            w->library()->on_btYinSe_2_clicked();
        else
            w->library()->on_btMidi_clicked();
        QCOMPARE(ui()->stackedWidget_SoundMidi->currentIndex(), page);
    }

    // The frame a pad sits in (the board or the row below it), and the
    // pad's centre in that frame.
    QWidget *frameOf(int pad) const { return pad < 9 ? ui()->widget_2 : ui()->bottom_widget; }
    QPoint centreOf(int pad) const
    {
        const QGroupBox *box = w->board()->padWidgetOf(pad).group;
        return box->mapTo(frameOf(pad), box->rect().center());
    }
    // A library entry dragged onto a pad (the library's own payload).
    bool dropEntry(int pad, const QString &name, const QString &ref) const
    {
        QMimeData mime;
        mime.setData("mimeformat", (name + "*" + ref).toUtf8());
        // The enter makes the frame the drag's target, which the drop then reaches.
        QDragEnterEvent enter(centreOf(pad), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frameOf(pad), &enter);
        QDropEvent drop(QPointF(centreOf(pad)), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frameOf(pad), &drop);
        return drop.isAccepted();
    }

    ScriptedPrompter prompter;

private:
    QTemporaryDir workDir;
    QString previousDir;
    QString previousDataDir;
    std::unique_ptr<MainWindow> w;
};

#endif // KITWINDOW_H
