// What the board shows beside the pads' names: the pad numbers, a mark for
// what the other page holds, the name of the page shown, the status line and
// the capacity line under the board, updated as the content changes.

#include "app/mainwindow.h"
#include "content/capacity.h"
#include "content/filereference.h"
#include "kits/kitlist.h"
#include "kits/padassign.h"
#include "kits/padedit.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>

namespace {

const char *const kMarkStyle =
    "QLabel{color:#FFD24C; background:rgba(0,0,0,120); border-radius:3px; padding:0px 3px;"
    " font-size:10px; font-weight:bold;}";
const char *const kNumberStyle = "QLabel{color:rgba(255,255,255,170); font-size:11px; font-weight:bold;}";
const char *const kFigureStyle = "QLabel{color:white; font-size:12px;}";
const char *const kFigureOverStyle = "QLabel{color:#FF4040; font-size:12px; font-weight:bold;}";

void setFigure(QLabel *label, const QString &text, bool over, const QString &refusal,
               const QString &normalTip)
{
    label->setText(text);
    label->setStyleSheet(QLatin1String(over ? kFigureOverStyle : kFigureStyle));
    label->setToolTip(over ? refusal : normalTip);
    label->setProperty("over", over);
}

} // namespace

void MainWindow::initBoardExtras()
{
    // Pads take the keyboard focus for Delete, Space, copy and paste; the
    // focus frame shows which one has it.
    auto *focusFrame = new QFocusFrame(ui->widget_2);
    focusFrame->setStyleSheet(QStringLiteral("color:#1E90FF;"));
    // Compares pointers only: focus also moves while the window is torn down.
    QVector<QWidget *> boxes;
    for (const PAD_WIDGET &pw : padWidget)
        boxes.append(pw.group);
    connect(qApp, &QApplication::focusChanged, focusFrame, [boxes, focusFrame](QWidget *, QWidget *now) {
        focusFrame->setWidget(now && boxes.contains(now) ? now : nullptr);
    });
    for (int p = 0; p < padassign::kPadCount; ++p) {
        QGroupBox *box = padWidget[p].group;
        if (!box)
            continue;
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
        // Names never widen a pad, and so never the window: they are elided.
        for (QLabel *label : {padWidget[p].labA, padWidget[p].labB, padWidget[p].labC}) {
            if (label) {
                label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
                label->setMinimumWidth(0);
                // The pad takes the clicks, drags and tool tips: a rich-text
                // label would keep the mouse moves of a press to itself.
                label->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
        }
        if (padassign::isMainPad(p)) {
            padNumber[p] = new QLabel(QString::number(p + 1), box);
            padNumber[p]->setStyleSheet(QLatin1String(kNumberStyle));
            padNumber[p]->setAttribute(Qt::WA_TransparentForMouseEvents);
            padNumber[p]->adjustSize();
        }
        padMark[p] = new QLabel(box);
        padMark[p]->setStyleSheet(QLatin1String(kMarkStyle));
        padMark[p]->hide();
        placePadExtras(p);
    }

    // The page shown, named above the board.
    boardPageLabel = new QLabel(ui->middle_widget);
    boardPageLabel->setObjectName(QStringLiteral("boardPageLabel"));
    boardPageLabel->setAlignment(Qt::AlignCenter);
    boardPageLabel->setStyleSheet(QStringLiteral("color:#C8C8C8; font-size:12px; padding:2px;"));
    const int boardRow = ui->verticalLayout_3->indexOf(ui->groupPadGroup);
    ui->verticalLayout_3->insertWidget(boardRow < 0 ? 1 : boardRow, boardPageLabel);
    auto updatePageName = [this] {
        boardPageLabel->setText(ui->stackedWidget_SoundMidi->currentIndex() == 0
                                    ? tr("Pads show: sounds")
                                    : tr("Pads show: MIDI songs"));
    };
    connect(ui->stackedWidget_SoundMidi, &QStackedWidget::currentChanged, this, updatePageName);
    updatePageName();

    // The capacity line under the board: the counts on one row, the sizes on
    // the next, each figure with its own tool tip.
    capacityLine.line = new QWidget(ui->middle_widget);
    capacityLine.line->setObjectName(QStringLiteral("capacityLine"));
    auto *grid = new QGridLayout(capacityLine.line);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    QLabel **const figures[5] = {&capacityLine.sounds, &capacityLine.songs, &capacityLine.kits, &capacityLine.size,
                                 &capacityLine.largest};
    for (int i = 0; i < 5; ++i) {
        QLabel *label = new QLabel(capacityLine.line);
        label->setStyleSheet(QLatin1String(kFigureStyle));
        *figures[i] = label;
    }
    grid->addWidget(capacityLine.sounds, 0, 0);
    grid->addWidget(capacityLine.songs, 0, 1);
    grid->addWidget(capacityLine.kits, 0, 2);
    grid->addWidget(capacityLine.size, 1, 0);
    grid->addWidget(capacityLine.largest, 1, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    ui->verticalLayout_3->addWidget(capacityLine.line);

    statusBar()->setStyleSheet(QStringLiteral("QStatusBar{color:white;}"));
    statusBar()->setSizeGripEnabled(false);

    capacityTimer = new QTimer(this);
    capacityTimer->setSingleShot(true);
    capacityTimer->setInterval(0);
    connect(capacityTimer, &QTimer::timeout, this, &MainWindow::updateCapacityLine);
    // Kits come and go through the kit model, songs of the MIDI library
    // through its model; pad edits schedule the update themselves.
    for (QStandardItemModel *model : {kitItemModel, midiItemModel, soundItemModel}) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &MainWindow::scheduleCapacityLine);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &MainWindow::scheduleCapacityLine);
        connect(model, &QAbstractItemModel::modelReset, this, &MainWindow::scheduleCapacityLine);
    }

    // Library names are elided at the view's width, the full name in the tool tip.
    for (QTreeView *view : {static_cast<QTreeView *>(ui->treeViewSoundList),
                            static_cast<QTreeView *>(ui->treeViewMidiList)}) {
        view->setTextElideMode(Qt::ElideRight);
        view->viewport()->setAcceptDrops(true);
        view->viewport()->installEventFilter(this);
    }
    // The player's name takes the row between its spacers, centred, and is
    // elided there.
    ui->labSong->setSizePolicy(QSizePolicy::Ignored, ui->labSong->sizePolicy().verticalPolicy());
    ui->labSong->setMinimumWidth(0);
    ui->labSong->setAlignment(Qt::AlignCenter);
    ui->horizontalLayout_10->setStretchFactor(ui->labSong, 1);
    ui->labSong->installEventFilter(this);

    // Data files dropped anywhere on the window are imported.
    setAcceptDrops(true);

    if (soundKit *kit = shownKit()) {
        for (int p = 0; p < padassign::kPadCount; ++p)
            dispPad(kit, quint8(p));
    }
    updateCapacityLine();
}

void MainWindow::placePadExtras(int pad)
{
    QGroupBox *box = padWidget[pad].group;
    if (!box)
        return;
    if (pad < 9 && padNumber[pad])
        padNumber[pad]->move(8, 5);
    if (QLabel *mark = padMark[pad]) {
        mark->adjustSize();
        // Left of the lamp the artwork draws in the top right corner of a main pad.
        mark->move(qMax(0, box->width() - mark->width() - (padassign::isMainPad(pad) ? 26 : 6)),
                   padassign::isMainPad(pad) ? 5 : 2);
        mark->raise();
    }
}

void MainWindow::showPadExtras(const soundKit *kit, int pad)
{
    QGroupBox *box = padWidget[pad].group;
    QLabel *mark = padMark[pad];
    if (!box || !mark)
        return;
    if (!kit) {
        mark->hide();
        box->setToolTip(QString());
        return;
    }
    const PAD_SETTING &p = kit->pad[pad];
    const bool soundPage = ui->stackedWidget_SoundMidi->currentIndex() == 0;
    const bool main = padassign::isMainPad(pad);
    const bool hasA = padedit::hasSoundA(p);
    const bool hasB = main && padedit::hasSoundB(p);
    const bool hasSong = padedit::hasSong(p);

    QStringList tip;
    if (hasA)
        tip << tr("Sound A: %1").arg(p.soundNameA);
    if (hasB)
        tip << tr("Sound B: %1").arg(p.soundNameB);
    if (hasSong)
        tip << tr("Song: %1").arg(p.midiName);
    box->setToolTip(tip.join(QLatin1Char('\n')));

    // The mark tells what the other page holds.
    if (soundPage && hasSong) {
        mark->setText(tr("MIDI"));
        mark->setToolTip(tr("Song: %1").arg(p.midiName));
        mark->show();
    } else if (!soundPage && (hasA || hasB)) {
        mark->setText(hasA && hasB ? QStringLiteral("A+B") : hasA ? QStringLiteral("A") : QStringLiteral("B"));
        QStringList sounds;
        if (hasA)
            sounds << tr("Sound A: %1").arg(p.soundNameA);
        if (hasB)
            sounds << tr("Sound B: %1").arg(p.soundNameB);
        mark->setToolTip(sounds.join(QLatin1Char('\n')));
        mark->show();
    } else {
        mark->hide();
        mark->clear();
    }
    placePadExtras(pad);
}

void MainWindow::scheduleCapacityLine()
{
    if (capacityTimer)
        capacityTimer->start();
}

capacity::Report MainWindow::capacityReport()
{
    capacity::Input in;
    in.presetKits = &ws->presetKits;
    in.userKits = &ws->userKits;
    in.dataFiles = &ws->prcdFileList;
    in.maxUserKits = ws->maxUserKits;
    for (int g = 0; g < midiItemModel->rowCount(); ++g) {
        const QStandardItem *group = midiItemModel->item(g, 0);
        strSoundOrMidiGroup batch;
        for (int i = 0; group && i < group->rowCount(); ++i) {
            const QStandardItem *name = group->child(i, 0);
            const QStandardItem *file = group->child(i, 1);
            batch.items.append({name ? name->text() : QString(), file ? file->text() : QString()});
        }
        in.midiLibrary.append(batch);
    }
    // A preset source carries its own PARA and INTE chunks into the file.
    for (const READ_PRCD_FILE &f : ws->prcdFileList) {
        if (!ws->presetKitFile.isEmpty() && f.fileName == ws->presetKitFile) {
            in.paraBytes = qMax<qint64>(16, f.content.paraSize);
            in.inteBytes = qMax<qint64>(32, f.content.inteSize);
            break;
        }
    }
    return capacity::compute(in, convertedSize, capacityEstimates);
}

void MainWindow::updateCapacityLine()
{
    if (!capacityLine.line)
        return;
    const capacity::Report r = capacityReport();
    setFigure(capacityLine.sounds, tr("Sounds %1 of %2").arg(r.sounds).arg(capacity::kSoundLimit),
              r.soundsOver(),
              tr("Generation will refuse: a data file holds at most %1 sounds.").arg(capacity::kSoundLimit),
              tr("Distinct sounds the kits use"));
    setFigure(capacityLine.songs, tr("Songs %1 of %2").arg(r.songs).arg(capacity::kSongLimit),
              r.songsOver(),
              tr("Generation will refuse: at most %1 songs go into a data file.").arg(capacity::kSongLimit),
              tr("Songs of the pads and of the MIDI library"));
    setFigure(capacityLine.kits, tr("Kits %1 of %2").arg(r.kits).arg(capacity::kKitLimit), r.kitsOver(),
              r.kits > capacity::kKitLimit
                  ? tr("Generation will refuse: a data file holds at most %1 kits.").arg(capacity::kKitLimit)
                  : tr("Generation will refuse: at most %1 user kits are allowed.").arg(r.maxUserKits),
              tr("Preset and user kits; at most %1 user kits").arg(r.maxUserKits));
    const QString size = capacity::sizeText(r.fileBytes);
    setFigure(capacityLine.size, r.fileExact ? tr("File %1").arg(size) : tr("File about %1").arg(size),
              r.fileOver(), tr("Generation will refuse: the data is larger than a data file can hold."),
              r.fileExact ? tr("The size of the data file")
                          : tr("Estimated from the sounds' durations where they are not converted yet"));
    if (r.sounds == 0) {
        setFigure(capacityLine.largest, tr("Largest sound -"), false, QString(), tr("No sounds yet"));
    } else {
        const QString largest = capacity::sizeText(r.largestSound);
        setFigure(capacityLine.largest,
                  (r.largestExact ? tr("Largest sound %1 of 32 MiB") : tr("Largest sound about %1 of 32 MiB"))
                      .arg(largest),
                  r.largestOver(),
                  tr("Generation will refuse \"%1\": a sound may have at most 32 MiB once converted.")
                      .arg(r.largestName),
                  tr("Largest sound: %1").arg(r.largestName));
    }
}
