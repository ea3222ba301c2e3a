// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/checkpanel.h"

#include "app/windowtext.h"
#include "content/capacityline.h"
#include "library/librarymodel.h"
#include "ui_mainwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

using windowtext::tr;

namespace {

// Shows the set check as a strip under the capacity line. The strip has a summary label coloured
// by the worst severity found, a toggle button, and a hidden list of every problem. Results are
// not computed here: runCheck asks the capacity line to count, and its counted signal feeds take,
// which stores the problems in found and rebuilds the strip through show. The expanded flag
// survives rebuilds, but setExpanded forces it false whenever found is empty. A list item leads
// through activate either to problemActivated for a kit and pad, or to showEntry, which selects a
// file's library entry.
const char *const kClearStyle = "QLabel{color:white;}";
const char *const kErrorStyle = "QLabel{color:#FF8080; font-weight:bold;}";
const char *const kWarningStyle = "QLabel{color:#FFC040;}";

} // namespace

CheckPanel::CheckPanel(Ui::MainWindow *form, Workspace &workspace, CapacityLine *line, QWidget *window)
    : QObject(window), ws(workspace), capacity(line), ui(form)
{
    // The strip goes into the main window's middle widget and is appended to verticalLayout_3. The
    // list starts hidden, so a fresh panel shows only the summary line.
    stripWidget = new QWidget(ui->middle_widget);
    stripWidget->setObjectName(QStringLiteral("checkPanel"));
    // As tall as its content: the line alone, or the line over the list.
    stripWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *column = new QVBoxLayout(stripWidget);
    column->setContentsMargins(0, 0, 0, 4);
    column->setSpacing(2);
    auto *row = new QHBoxLayout;
    summaryLabel = new QLabel(stripWidget);
    toggleButton = new QToolButton(stripWidget);
    toggleButton->setAutoRaise(true);
    toggleButton->setStyleSheet(QStringLiteral("QToolButton{color:white; text-decoration:underline;}"));
    row->addWidget(summaryLabel);
    row->addWidget(toggleButton);
    row->addStretch(1);
    column->addLayout(row);
    problemList = new QListWidget(stripWidget);
    problemList->setMaximumHeight(140);
    problemList->setStyleSheet(QStringLiteral("QListWidget{color:white; background:#303030;}"));
    problemList->hide();
    column->addWidget(problemList);
    ui->verticalLayout_3->addWidget(stripWidget);

    // The toggle only flips the flag; setExpanded refuses to open an empty list.
    connect(toggleButton, &QToolButton::clicked, this, [this] { setExpanded(!expanded); });
    // Clicks and activations both lead to activate, which maps the item back to found.
    connect(problemList, &QListWidget::itemClicked, this, &CheckPanel::activate);
    connect(problemList, &QListWidget::itemActivated, this, &CheckPanel::activate);

    // The capacity line counts the check with its figures, after every edit.
    connect(capacity, &CapacityLine::counted, this,
            [this](const CapacityCounter::Result &result) { take(result.problems, result.atStart); });
    // A sound the converter just failed on is listed at once.
    connect(&ws, &Workspace::soundUnconvertible, capacity, &CapacityLine::scheduleCapacityLine);
    // Until the first count arrives: nothing found yet.
    show();
}

// Returns found as it stands once updateCapacityLine returns. It holds the new count only if
// counted was emitted during that call.
QVector<setcheck::Problem> CheckPanel::runCheck()
{
    // Counted and shown now; the count arrives here through counted().
    capacity->updateCapacityLine();
    return found;
}

void CheckPanel::take(const QVector<setcheck::Problem> &problems, bool atStart)
{
    // found is replaced first, so show and activate read the new list.
    found = problems;
    // Told once, when the name comes in; names already there at start are
    // in the list.
    QString told;
    // Every new foreign name is remembered, but only the first one is told. Example: names A (told
    // before), B and C give told = B, and namesTold gains B and C, so C is never announced. During
    // the count at start, names are remembered without a message, so they stay silent later too.
    for (const setcheck::Problem &p : found) {
        if (p.kind != setcheck::Kind::NameNotLatin1 || namesTold.contains(p.text))
            continue;
        namesTold.insert(p.text);
        if (told.isEmpty())
            told = p.text;
    }
    if (!atStart && !told.isEmpty())
        emit statusMessage(told);
    show();
}

QString CheckPanel::problemLine(const setcheck::Problem &p)
{
    // Example: place "Kit \"Rock\" PAD3" and text "x" give "Kit \"Rock\" PAD3: x"; an empty place
    // gives "x" alone.
    return p.place.isEmpty() ? p.text : p.place + QStringLiteral(": ") + p.text;
}

void CheckPanel::setExpanded(bool open)
{
    // The list may only be open while it has rows. An empty count also hides the toggle, and it
    // leaves the flag false, so the next non-empty count starts closed.
    expanded = open && !found.isEmpty();
    problemList->setVisible(expanded);
    toggleButton->setText(expanded ? tr("Hide") : tr("Show"));
    toggleButton->setVisible(!found.isEmpty());
}

void CheckPanel::show()
{
    // Everything that is not an error counts as a warning. Example: 5 problems with 2 errors give
    // "2 problems, 3 warnings", in the error style, since errors win over warnings.
    const int errors = setcheck::errorCount(found);
    const int warnings = found.size() - errors;
    QString text;
    if (found.isEmpty())
        text = tr("No problems");
    else if (found.size() == 1)
        text = errors ? tr("1 problem") : tr("1 warning");
    else if (warnings == 0)
        text = tr("%1 problems").arg(errors);
    else if (errors == 0)
        text = tr("%1 warnings").arg(warnings);
    else
        text = tr("%1 problems, %2 warnings").arg(errors).arg(warnings);
    summaryLabel->setText(text);
    summaryLabel->setStyleSheet(QLatin1String(errors ? kErrorStyle : warnings ? kWarningStyle : kClearStyle));

    // The list is rebuilt from scratch. Each row keeps its index into found, so activate needs no
    // text lookup.
    problemList->clear();
    QStyle *style = problemList->style();
    for (int i = 0; i < found.size(); ++i) {
        const setcheck::Problem &p = found[i];
        auto *item = new QListWidgetItem(
            style->standardIcon(p.severity == setcheck::Severity::Error ? QStyle::SP_MessageBoxCritical
                                                                        : QStyle::SP_MessageBoxWarning),
            problemLine(p), problemList);
        item->setData(Qt::UserRole, i);
        // The converter's own lines, when it failed, behind the readable reason.
        item->setToolTip(p.details.isEmpty() ? problemLine(p) : problemLine(p) + QStringLiteral("\n\n") + p.details);
    }
    // Re-applied so the toggle's text and visibility match the new count.
    setExpanded(expanded);
}

void CheckPanel::activate(QListWidgetItem *item)
{
    // A null item gives -1 and is ignored. The range check keeps a stale index from reading past
    // found.
    const int i = item ? item->data(Qt::UserRole).toInt() : -1;
    if (i < 0 || i >= found.size())
        return;
    // A problem tied to no kit points at a library file instead.
    if (found[i].kit.isNone())
        showEntry(found[i].file);
    else
        emit problemActivated(found[i].kit, found[i].pad);
}

void CheckPanel::showEntry(const QString &file)
{
    // The sound list is searched before the MIDI list, and the first hit wins.
    if (file.isEmpty())
        return;
    for (const bool midi : {false, true}) {
        const QPair<int, int> at = ws.findEntry(midi, file);
        if (at.first < 0)
            continue;
        // The page switches as its button does.
        const bool shown = ui->stackedWidget_SoundMidi->currentIndex() == (midi ? 1 : 0);
        if (!shown)
            (midi ? ui->btMidi : ui->btYinSe_2)->click();
        QTreeView *view = midi ? ui->treeViewMidiList : ui->treeViewSoundList;
        const auto *model = qobject_cast<const LibraryModel *>(view->model());
        // A view whose model is not a LibraryModel ends the search without trying the other list.
        if (!model)
            return;
        const QModelIndex entry = model->entryIndex(at.first, at.second);
        // The parent group is opened first, so the selected entry is visible when scrolled to.
        view->expand(entry.parent());
        view->setCurrentIndex(entry);
        view->scrollTo(entry);
        view->setFocus();
        return;
    }
}
