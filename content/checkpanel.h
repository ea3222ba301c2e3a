// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CHECKPANEL_H
#define CHECKPANEL_H

// The set check under the capacity line: one line ("No problems" or
// "3 problems — Show") that opens into the list of every problem with its kit
// and pad. It checks again after every edit; a click on a problem asks for
// its kit and pad to be shown, or shows the library entry of a problem that
// concerns no kit.

#include "app/workspace.h"
#include "content/setcheck.h"

#include <QObject>
#include <QSet>

class CapacityLine;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTimer;
class QToolButton;
class QWidget;

namespace Ui {
class MainWindow;
}

class CheckPanel : public QObject
{
    Q_OBJECT

public:
    CheckPanel(Ui::MainWindow *ui, Workspace &ws, CapacityLine *capacity, QWidget *window);

    // Checks now and shows the result.
    QVector<setcheck::Problem> runCheck();
    const QVector<setcheck::Problem> &problems() const { return found; }

    QWidget *strip() const { return stripWidget; }
    QLabel *summary() const { return summaryLabel; }
    QToolButton *toggle() const { return toggleButton; }
    QListWidget *list() const { return problemList; }
    void setExpanded(bool expanded);

    // "Kit "Rock" PAD3: text", or the text alone.
    static QString problemLine(const setcheck::Problem &p);

signals:
    void problemActivated(KitSelector kit, int pad);
    // A name just typed, added or dropped that the file holds in another form.
    void statusMessage(const QString &text);

private:
    // The problems of the newest count: shown, and new foreign names told.
    void take(const QVector<setcheck::Problem> &problems, bool atStart);
    void show();
    void activate(QListWidgetItem *item);
    void showEntry(const QString &file);

    Workspace &ws;
    CapacityLine *capacity;
    Ui::MainWindow *ui;
    QVector<setcheck::Problem> found;
    QWidget *stripWidget = nullptr;
    QLabel *summaryLabel = nullptr;
    QToolButton *toggleButton = nullptr;
    QListWidget *problemList = nullptr;
    bool expanded = false;
    QSet<QString> namesTold;
};

#endif // CHECKPANEL_H
