// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/capacityline.h"

#include "app/windowtext.h"
#include "ui_mainwindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>

using windowtext::tr;

namespace {

const char *const kFigureStyle = "QLabel{color:white;}";
const char *const kFigureOverStyle = "QLabel{color:#FF8080; font-weight:bold;}";

void setFigure(QLabel *label, const QString &text, bool over, const QString &refusal,
               const QString &normalTip)
{
    label->setText(text);
    label->setStyleSheet(QLatin1String(over ? kFigureOverStyle : kFigureStyle));
    label->setToolTip(over ? refusal : normalTip);
    label->setProperty("over", over);
}

} // namespace

CapacityLine::CapacityLine(Ui::MainWindow *ui, Workspace &workspace, QWidget *window)
    : QObject(window), ws(workspace)
{
    // The counts on one row, the sizes on the next, each figure with its own tool tip.
    capacityLine.line = new QWidget(ui->middle_widget);
    capacityLine.line->setObjectName(QStringLiteral("capacityLine"));
    auto *grid = new QGridLayout(capacityLine.line);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    QLabel **const figures[5] = {&capacityLine.sounds, &capacityLine.songs, &capacityLine.kits,
                                 &capacityLine.size, &capacityLine.largest};
    for (QLabel **figure : figures) {
        *figure = new QLabel(capacityLine.line);
        (*figure)->setStyleSheet(QLatin1String(kFigureStyle));
    }
    grid->addWidget(capacityLine.sounds, 0, 0);
    grid->addWidget(capacityLine.songs, 0, 1);
    grid->addWidget(capacityLine.kits, 0, 2);
    grid->addWidget(capacityLine.size, 1, 0);
    grid->addWidget(capacityLine.largest, 1, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    ui->verticalLayout_3->addWidget(capacityLine.line);

    capacityTimer = new QTimer(this);
    capacityTimer->setSingleShot(true);
    capacityTimer->setInterval(0);
    connect(capacityTimer, &QTimer::timeout, this, &CapacityLine::updateCapacityLine);
    // Whatever the workspace changes counts; a sound converted ahead of
    // time now counts with its exact size.
    connect(&ws, &Workspace::edited, this, &CapacityLine::scheduleCapacityLine);
    connect(&ws, &Workspace::soundConverted, this, &CapacityLine::scheduleCapacityLine);
    updateCapacityLine();
}

void CapacityLine::setConvertedSizeLookup(capacity::ConvertedSize lookup)
{
    convertedSize = std::move(lookup);
    scheduleCapacityLine();
}

void CapacityLine::scheduleCapacityLine()
{
    capacityTimer->start();
}

capacity::Report CapacityLine::capacityReport()
{
    capacity::Input in;
    in.presetKits = &ws.presetKits();
    in.userKits = &ws.userKits();
    in.dataFiles = &ws.prcdFileList();
    in.maxUserKits = ws.maxUserKits();
    in.midiLibrary = ws.midiLibrary();
    // A preset source carries its own PARA and INTE chunks into the file.
    for (const READ_PRCD_FILE &f : ws.prcdFileList()) {
        if (!ws.presetKitFile().isEmpty() && f.fileName == ws.presetKitFile()) {
            in.paraBytes = qMax<qint64>(16, f.content.paraSize);
            in.inteBytes = qMax<qint64>(32, f.content.inteSize);
            break;
        }
    }
    return capacity::compute(in, convertedSize, capacityEstimates);
}

void CapacityLine::updateCapacityLine()
{
    const capacity::Report r = capacityReport();
    setFigure(capacityLine.sounds, tr("Sounds %1 of %2").arg(r.sounds).arg(capacity::kSoundLimit),
              r.soundsOver(),
              tr("Generation will refuse: a data file holds at most %1 sounds.").arg(capacity::kSoundLimit),
              tr("Distinct sounds the kits use"));
    setFigure(capacityLine.songs, tr("Songs %1 of %2").arg(r.songs).arg(capacity::kSongLimit),
              r.songsOver(),
              tr("Generation will refuse: at most %1 songs go into a data file.").arg(capacity::kSongLimit),
              tr("Songs of the pads and of the MIDI library"));
    // Against the limit in force: the preset kits plus the user kits allowed
    // beside them, at most the file's 50.
    const int kitLimit = qMin(capacity::kKitLimit, r.kits - r.userKits + r.maxUserKits);
    setFigure(capacityLine.kits, tr("Kits %1 of %2").arg(r.kits).arg(kitLimit), r.kitsOver(),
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
