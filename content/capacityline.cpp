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

    counter = new CapacityCounter(this);
    connect(counter, &CapacityCounter::counted, this, &CapacityLine::show);
    capacityTimer = new QTimer(this);
    capacityTimer->setSingleShot(true);
    capacityTimer->setInterval(0);
    connect(capacityTimer, &QTimer::timeout, this, [this] { counter->request(job()); });
    // Whatever the workspace changes counts; a sound converted ahead of
    // time now counts with its exact size.
    connect(&ws, &Workspace::edited, this, &CapacityLine::scheduleCapacityLine);
    connect(&ws, &Workspace::soundConverted, this, [this](const QString &file) {
        counter->forget(file);
        scheduleCapacityLine();
    });
    // Figures of the same form until the first count arrives, so that the
    // window is laid out for them from its first paint.
    showFigures(capacity::Report());
    // The state at start, counted as it is (the check names what it finds
    // then without telling it again).
    CapacityCounter::Job first = job();
    first.atStart = true;
    counter->request(std::move(first));
}

void CapacityLine::setConvertedSizeLookup(capacity::ConvertedSize lookup)
{
    convertedSize = std::move(lookup);
    scheduleCapacityLine();
}

void CapacityLine::setTwinsLookup(std::function<QHash<QString, QStringList>()> lookup)
{
    twins = std::move(lookup);
    scheduleCapacityLine();
}

void CapacityLine::scheduleCapacityLine()
{
    capacityTimer->start();
}

// Copies of the records (shared until the window changes them): the count
// runs while the window goes on.
CapacityCounter::Job CapacityLine::job()
{
    CapacityCounter::Job j;
    j.serial = ++jobSerial;
    j.presetKits = ws.presetKits();
    j.userKits = ws.userKits();
    j.dataFiles = ws.prcdFileList();
    j.soundGroups = ws.soundGroups();
    j.midiGroups = ws.midiGroups();
    j.midiLibrary = ws.midiLibrary();
    j.shapes = ws.soundShapes();
    j.presetKitFile = ws.presetKitFile();
    j.maxUserKits = ws.maxUserKits();
    if (twins)
        j.twins = twins();
    // A preset source carries its own PARA and INTE chunks into the file.
    for (const READ_PRCD_FILE &f : ws.prcdFileList()) {
        if (!ws.presetKitFile().isEmpty() && f.fileName == ws.presetKitFile()) {
            j.paraBytes = qMax<qint64>(16, f.content.paraSize);
            j.inteBytes = qMax<qint64>(32, f.content.inteSize);
            break;
        }
    }
    j.cache = ws.cache();
    j.converterProgram = ws.generationMedia.converterProgram;
    j.convertedOverride = convertedSize;
    return j;
}

CapacityCounter::Result CapacityLine::countNow()
{
    return counter->countNow(job());
}

void CapacityLine::updateCapacityLine()
{
    capacityTimer->stop();
    show(countNow());
}

void CapacityLine::show(const CapacityCounter::Result &result)
{
    // A count of an older state that arrives late is not shown over a newer one.
    if (result.serial < shownSerial)
        return;
    shownSerial = result.serial;
    showFigures(result.report);
    emit counted(result);
}

void CapacityLine::showFigures(const capacity::Report &r)
{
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
    // Room for the figure's usual form from the start ("-" before the first
    // sound), so that the line does not grow and shift its neighbours
    // when the first count arrives; a longer text takes its own room.
    QLabel *largest = capacityLine.largest;
    largest->setMinimumWidth(0);
    const int usual = largest->fontMetrics().horizontalAdvance(
        tr("Largest sound about %1 of 32 MiB").arg(capacity::sizeText(999 * 1024)));
    largest->setMinimumWidth(qMax(usual, largest->minimumSizeHint().width()));
}
