#ifndef KITWINDOW_H
#define KITWINDOW_H

// A main window for the kit-editor GUI tests: created in a scratch working
// directory (the window reads and writes its list files there), with a
// ScriptedPrompter installed.

#include "app/datalocation.h"
#include "app/mainwindow.h"
#include "app/scriptedprompter.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QMimeData>
#include <QStandardItem>
#include <QStandardItemModel>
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
    QStandardItemModel *model() const { return w->kitModel(); }

    QStandardItem *group(const QString &text) const
    {
        for (int r = 0; r < model()->rowCount(); ++r) {
            if (model()->item(r)->text() == text)
                return model()->item(r);
        }
        return nullptr;
    }
    QStandardItem *userGroup() const { return group(QStringLiteral("User Kit")); }
    QStandardItem *presetGroup() const { return group(QStringLiteral("Preset Kit")); }

    // The three column texts of every kit row of a group, as "1|name|mark".
    QStringList rows(QStandardItem *g) const
    {
        QStringList out;
        for (int r = 0; g && r < g->rowCount(); ++r) {
            QStringList cols;
            for (int c = 0; c < 3; ++c)
                cols << (g->child(r, c) ? g->child(r, c)->text() : QStringLiteral("<none>"));
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }
    QStringList names(const QVector<soundKit> &kits) const
    {
        QStringList out;
        for (const soundKit &k : kits)
            out << k.name;
        return out;
    }

    // Clicks a kit row (or a group row with group only) the way the view does.
    void click(QStandardItem *g, int row = -1)
    {
        const QModelIndex index = row < 0 ? g->index() : model()->index(row, 0, g->index());
        ui()->treeViewKitList->setCurrentIndex(index);
        w->on_treeViewKitList_clicked(index);
    }

    // Shows the sound page (0) or the MIDI page (1) through the page buttons,
    // which redraw the board.
    void showPage(int page)
    {
        if (page == 0)
            w->on_btYinSe_2_clicked();
        else
            w->on_btMidi_clicked();
        QCOMPARE(ui()->stackedWidget_SoundMidi->currentIndex(), page);
    }

    // The frame a pad sits in (the board or the row below it), and the
    // pad's centre in that frame.
    QWidget *frameOf(int pad) const { return pad < 9 ? ui()->widget_2 : ui()->bottom_widget; }
    QPoint centreOf(int pad) const
    {
        const QGroupBox *box = w->padWidgetOf(pad).group;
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
