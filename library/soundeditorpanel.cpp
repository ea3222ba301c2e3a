// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/soundeditorpanel.h"

#include "app/prompter.h"
#include "app/windowtext.h"
#include "content/shapedsound.h"
#include "library/backgroundjobs.h"
#include "library/librarymodel.h"
#include "library/librarynaming.h"
#include "library/previewplayer.h"
#include "library/shapeactions.h"
#include "library/waveformview.h"
#include "media/convertedpcm.h"
#include "media/wavehead.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

using windowtext::tr;

namespace {

// Targets offered when normalising is chosen: a peak just under full scale,
// and a loudness that leaves one-shots headroom.
constexpr double kDefaultPeakDb = -1.0;
// Used in two places: when the Normalise choice turns to index 2 (Loudness), and nowhere else; any
// other choice, and a shape without normalising, shows kDefaultPeakDb.
constexpr double kDefaultLufs = -16.0;

// What the load job hands back. With converted false the cache held no conversion yet; with
// converted true but no pcm, opening the cached samples failed and problem holds the reason.
struct Loaded {
    std::shared_ptr<const waveform::Pcm> pcm;
    bool converted = false;     // the cache holds the conversion
    QString problem;
};

// What the measuring job hands back. An empty level means no measurement, and problem then becomes
// the peak label's tooltip.
struct Measured {
    std::optional<SoundLevel> level;
    QString problem;
};

// What Play's job hands back: the shaped samples written after a WAV header, or none with a
// problem for the status line.
struct Shaped {
    std::optional<QByteArray> pcm;
    QString problem;
};

// Milliseconds as seconds with three decimals; for example, 1500 gives "1.500".
QString seconds(qint64 ms)
{
    return QString::number(ms / 1000.0, 'f', 3);
}

} // namespace

// The widgets are built before any connection, since every connect below names one of them.
SoundEditorPanel::SoundEditorPanel(Workspace &workspace, PreviewPlayer *preview, QWidget *parent)
    : QObject(parent), ws(workspace), player(preview), jobs(new BackgroundJobs(this))
{
    buildWidgets(parent);

    // Each control sends its change through commit as one named undo edit. The controls are
    // redrawn only when the workspace reports soundShapeChanged for the file shown.
    connect(wave, &WaveformView::shapeEdited, this,
            [this](const SoundShape &s) { commit(s, tr("Trim or fade sound")); });
    connect(gain, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { controlsChanged(tr("Change gain")); });
    connect(channel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { controlsChanged(tr("Choose channel")); });
    // The items are None, Peak and Loudness, so mode 2 is Loudness. Blocking target keeps its
    // valueChanged from committing a second edit. Choosing Loudness thus makes one "Normalise
    // sound" edit with the target at -16.
    connect(normalize, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int mode) {
        // A new choice starts from its usual target.
        const QSignalBlocker block(target);
        target->setValue(mode == 2 ? kDefaultLufs : kDefaultPeakDb);
        controlsChanged(tr("Normalise sound"));
    });
    connect(target, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { controlsChanged(tr("Normalise sound")); });
    connect(play, &QPushButton::clicked, this, &SoundEditorPanel::playShaped);
    connect(trim, &QPushButton::clicked, this, &SoundEditorPanel::trimSilence);
    connect(reset, &QPushButton::clicked, this, &SoundEditorPanel::resetShape);

    // shownFile is stored trimmed, so the reported file is trimmed before the two are compared.
    connect(&ws, &Workspace::soundShapeChanged, this, [this](const QString &f) {
        if (f.trimmed() == shownFile)
            showShape();
    });
    // Undo and redo put the list back as a whole; a removed entry leaves.
    connect(&ws, &Workspace::libraryChanged, this, [this](bool midi) {
        // A change of the MIDI library leaves the sounds alone.
        if (midi || shownFile.isEmpty())
            return;
        // A negative index means the entry is gone, so the panel empties.
        if (ws.findEntry(false, shownFile).first < 0)
            showSound(QString(), QString());
        else
            showShape();
    });
    // Only a conversion this panel is waiting for reloads the waveform.
    connect(&ws, &Workspace::soundConverted, this, [this](const QString &f) {
        if (converting && f.trimmed() == shownFile)
            load();
    });
    // Clearing converting means a later soundConverted for the file no longer reloads it. The
    // waveform shows the converter's reason instead.
    connect(&ws, &Workspace::soundUnconvertible, this, [this](const QString &f, const QString &reason) {
        if (f.trimmed() == shownFile) {
            converting = false;
            wave->setMessage(reason);
        }
    });
    // The filter catches root's Show event, which runs a load deferred while the panel was hidden.
    root->installEventFilter(this);
    // The panel starts empty: a hint in the waveform, controls disabled and labels cleared.
    showSound(QString(), QString());
}

SoundEditorPanel::~SoundEditorPanel()
{
    // The jobs end before the widgets they report to.
    delete jobs;
    jobs = nullptr;
}

void SoundEditorPanel::buildWidgets(QWidget *parent)
{
    root = new QWidget(parent);
    root->setObjectName(QStringLiteral("soundEditor"));
    // The background rule matches only root, by its object name; the label rule colours every
    // label inside it.
    root->setStyleSheet(QStringLiteral("QWidget#soundEditor{background:#353535;} QLabel{color:white;}"));
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);

    title = new QLabel(root);
    title->setObjectName(QStringLiteral("soundEditorTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);

    wave = new WaveformView(root);
    wave->setObjectName(QStringLiteral("soundEditorWaveform"));
    wave->setMinimumHeight(110);
    wave->setToolTip(tr("Drag the yellow markers to trim the sound, the orange handles to fade it in and out.")
                     + QLatin1Char('\n')
                     + tr("Keys: 1 to 4 choose a marker, the arrow keys move it, Shift with an arrow further."));
    // Stretch 1 gives the waveform the spare height of the column.
    column->addWidget(wave, 1);

    times = new QLabel(root);
    column->addWidget(times);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(6);
    // Each label is made buddy of the control it names and is owned by root.
    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, root);
        l->setBuddy(buddy);
        return l;
    };
    gain = new QDoubleSpinBox(root);
    gain->setObjectName(QStringLiteral("soundEditorGain"));
    gain->setRange(-48.0, 48.0);
    gain->setDecimals(1);
    gain->setSingleStep(0.5);
    gain->setSuffix(tr(" dB"));
    // Typing changes the sound once, when the entry is done.
    gain->setKeyboardTracking(false);
    channel = new QComboBox(root);
    channel->setObjectName(QStringLiteral("soundEditorChannel"));
    // The order must match SoundShape::Channel, because showShape and controlsChanged cast between
    // the index and the enum.
    channel->addItems({tr("Mix"), tr("Left"), tr("Right")});
    channel->setToolTip(tr("How a stereo sound becomes mono"));
    normalize = new QComboBox(root);
    normalize->setObjectName(QStringLiteral("soundEditorNormalize"));
    // The order must match SoundShape::Normalize: 0 None, 1 Peak, 2 Loudness.
    normalize->addItems({tr("None"), tr("Peak (dBFS)"), tr("Loudness (LUFS)")});
    target = new QDoubleSpinBox(root);
    target->setObjectName(QStringLiteral("soundEditorTarget"));
    // The range has no suffix here; showShape sets " LUFS" or " dBFS" from the stored mode.
    target->setRange(-70.0, 0.0);
    target->setDecimals(1);
    target->setSingleStep(0.5);
    target->setKeyboardTracking(false);
    target->setToolTip(tr("The peak (dBFS) or loudness (LUFS) the sound is brought to"));
    controls->addWidget(label(tr("Gain"), gain));
    controls->addWidget(gain);
    controls->addSpacing(8);
    controls->addWidget(label(tr("Channel"), channel));
    controls->addWidget(channel);
    controls->addSpacing(8);
    controls->addWidget(label(tr("Normalise"), normalize));
    controls->addWidget(normalize);
    controls->addWidget(target);
    controls->addStretch(1);
    peak = new QLabel(root);
    peak->setObjectName(QStringLiteral("soundEditorPeak"));
    lufs = new QLabel(root);
    lufs->setObjectName(QStringLiteral("soundEditorLoudness"));
    controls->addWidget(peak);
    controls->addSpacing(12);
    controls->addWidget(lufs);
    column->addLayout(controls);

    auto *buttons = new QHBoxLayout;
    play = new QPushButton(tr("Play"), root);
    play->setToolTip(tr("Plays the sound trimmed, faded and levelled as it will be written"));
    trim = new QPushButton(tr("Trim silence"), root);
    trim->setToolTip(tr("Trims the silence before and after the sound, keeping 5 ms before the hit"));
    reset = new QPushButton(tr("Reset"), root);
    reset->setToolTip(tr("Takes the sound as it is: no trim, fades, gain or normalising"));
    // The threshold is not part of the shape and is never committed. Only trimSilence reads it.
    threshold = new QDoubleSpinBox(root);
    threshold->setObjectName(QStringLiteral("soundEditorThreshold"));
    threshold->setRange(-96.0, -12.0);
    threshold->setDecimals(0);
    threshold->setSingleStep(6.0);
    threshold->setValue(waveform::kSilenceThresholdDb);
    threshold->setSuffix(tr(" dBFS"));
    threshold->setToolTip(tr("What is quieter than this counts as silence"));
    buttons->addWidget(play);
    buttons->addWidget(trim);
    buttons->addWidget(label(tr("under"), threshold));
    buttons->addWidget(threshold);
    buttons->addSpacing(8);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    column->addLayout(buttons);
}

// Column 0 of the row gives the entry's name and column 1 its file. Rows whose parent is invalid
// are groups and are ignored.
void SoundEditorPanel::follow(QAbstractItemView *tree)
{
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                // Entries only: a group row keeps the sound shown.
                if (!current.isValid() || !current.parent().isValid())
                    return;
                showSound(current.sibling(current.row(), 0).data().toString().trimmed(),
                          current.sibling(current.row(), 1).data().toString().trimmed());
            });
}

bool SoundEditorPanel::hasWaveform() const
{
    return pcm != nullptr;
}

void SoundEditorPanel::setControlsEnabled(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{gain, channel, normalize, target, play, trim, threshold, reset})
        w->setEnabled(on);
    // The loop enables everything, and then target is re-evaluated: it stays disabled while
    // Normalise is None.
    target->setEnabled(on && normalize->currentIndex() != 0);
}

void SoundEditorPanel::showSound(const QString &name, const QString &file)
{
    const QString f = file.trimmed();
    // Same file again: only the name and controls are refreshed. The loaded waveform is kept, with
    // no reconversion.
    if (f == shownFile && !f.isEmpty()) {
        shownName = name;
        title->setText(name);
        showShape();
        return;
    }
    // A new file drops the old samples and any pending or waiting load.
    shownName = name;
    shownFile = f;
    pendingLoad = false;
    pcm.reset();
    converting = false;
    // Bumping the round makes a measurement still running for the previous file be ignored when it
    // ends.
    ++measureRound;
    title->setText(name.isEmpty() ? tr("Sound editor") : name);
    if (f.isEmpty()) {
        wave->setMessage(tr("Choose a sound in the library to see and shape it."));
        setControlsEnabled(false);
        times->clear();
        peak->clear();
        lufs->clear();
        return;
    }
    showShape();
    // A hidden editor loads once it is shown.
    pendingLoad = !root->isVisible();
    if (!pendingLoad)
        load();
}

bool SoundEditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false lets the Show event reach root as usual.
    if (watched == root && event->type() == QEvent::Show && pendingLoad) {
        pendingLoad = false;
        load();
    }
    return false;
}

void SoundEditorPanel::load()
{
    const QString f = shownFile;
    // An unshapeable sound gets no waveform and its controls stay disabled.
    if (!shapeactions::shapeable(f)) {
        wave->setMessage(tr("Built-in sounds and sounds of a data file are used as they are."));
        setControlsEnabled(false);
        return;
    }
    ConversionCache *cache = ws.cache();
    // The converter program is asked for only when its function is set. Without it, or without a
    // cache, nothing can be loaded.
    const QString program = ws.generationMedia.converterProgram ? ws.generationMedia.converterProgram() : QString();
    if (!cache || program.isEmpty()) {
        wave->setMessage(tr("Without the conversion cache the waveform cannot be shown."));
        return;
    }
    // On a reload of the same file, the drawn waveform stays up until the new one arrives.
    if (!pcm)
        wave->setMessage(tr("Converting…"));
    // converting already true means this load follows a conversion the panel asked for.
    const bool askedBefore = converting;
    converting = true;
    jobs->run<Loaded>(
        [cache, program, f] {
            Loaded out;
            // find returns nothing when the cache holds no conversion of the file for this
            // program.
            const std::optional<ConversionCache::Entry> entry = convertedpcm::find(*cache, program, f);
            if (!entry)
                return out;
            out.converted = true;
            auto p = std::make_shared<waveform::Pcm>();
            // The samples are read from the cache file at the entry's offset and length.
            if (p->open(entry->path, entry->offset, entry->length))
                out.pcm = p;
            else
                out.problem = p->errorString();
            return out;
        },
        [this, f, askedBefore](Loaded result) {
            // A result for a file no longer shown is dropped.
            if (f != shownFile)
                return;
            // First miss: ask for a conversion; its soundConverted signal runs load again. A miss
            // after asking means either the conversion is still running, in which case converting
            // stays true and the next signal retries, or the result was never stored.
            if (!result.converted) {
                if (askedBefore) {
                    // Another conversion of the file ended first: wait for ours.
                    if (ws.preconversion() && !ws.preconversion()->waitIdle(0))
                        return;
                    // Converted, yet not in the cache (it could not store it).
                    converting = false;
                    wave->setMessage(tr("The converted sound could not be read from the conversion cache."));
                } else {
                    // Only the first miss asks for a conversion; the reload after it does not.
                    requestPlainConversion(f);
                }
                return;
            }
            // From here on the panel is no longer waiting on a conversion.
            converting = false;
            if (!result.pcm) {
                wave->setMessage(result.problem);
                return;
            }
            // Once the pcm is set, hasWaveform is true and Play, trimming and measuring can use
            // it.
            pcm = result.pcm;
            wave->setSound(pcm);
            showShape();
        });
}

// With no preconverter, the workspace is first asked to preconvert the file. The file is then
// added to whichever preconverter exists.
void SoundEditorPanel::requestPlainConversion(const QString &f)
{
    // The waveform shows the sound as it is: its plain conversion, whatever
    // its shape (the preconverter converts a shaped sound with its shape).
    if (!ws.preconversion())
        ws.preconvertSounds({f});
    if (Preconverter *p = ws.preconversion())
        p->add({f});
}

void SoundEditorPanel::showShape()
{
    if (shownFile.isEmpty())
        return;
    const SoundShape s = ws.soundShape(shownFile);
    {
        // Blocking the four controls keeps their change signals from reaching controlsChanged.
        // Without it, showing a shape would commit a new edit, and that edit would show the shape
        // again.
        const QSignalBlocker b1(gain), b2(channel), b3(normalize), b4(target);
        gain->setValue(s.gainDb);
        channel->setCurrentIndex(int(s.channel));
        normalize->setCurrentIndex(int(s.normalize));
        // With no normalising, the target shows the peak default, so a later Peak choice starts
        // from -1.
        target->setValue(s.normalize == SoundShape::Normalize::None ? kDefaultPeakDb : s.targetDb);
        target->setSuffix(s.normalize == SoundShape::Normalize::Loudness ? tr(" LUFS") : tr(" dBFS"));
    }
    wave->setShape(s);
    // A sound the library does not hold, such as a pad's sound, is shown read-only.
    setControlsEnabled(shapeactions::shapeable(shownFile) && ws.findEntry(false, shownFile).first >= 0);
    if (pcm) {
        // An endMs of 0 means the sound's own end. For example, startMs 250 on a 2000 ms sound
        // reads "Start 0.250 s, end 2.000 s of 2.000 s".
        const qint64 durationMs = waveform::samplesToMs(pcm->count());
        times->setText(tr("Start %1 s, end %2 s of %3 s, fade in %4 ms, fade out %5 ms")
                           .arg(seconds(s.startMs), seconds(s.endMs > 0 ? s.endMs : durationMs),
                                seconds(durationMs))
                           .arg(s.fadeInMs)
                           .arg(s.fadeOutMs));
    } else {
        times->clear();
    }
    measure();
}

void SoundEditorPanel::measure()
{
    // Each call takes a new round number, so only the newest measurement updates the labels.
    const int round = ++measureRound;
    ConversionCache *cache = ws.cache();
    const QString program = ws.generationMedia.converterProgram ? ws.generationMedia.converterProgram() : QString();
    if (!pcm || program.isEmpty()) {
        peak->clear();
        lufs->clear();
        return;
    }
    peak->setText(tr("Peak: measuring…"));
    peak->setStyleSheet(QString());
    lufs->setText(tr("Loudness: measuring…"));
    const QString f = shownFile;
    const SoundShape s = ws.soundShape(f);
    // The stop flag goes with the job, so the jobs object can stop the measurement.
    const auto stop = jobs->stopFlag();
    jobs->run<Measured>(
        [f, s, cache, program, stop] {
            // Measured as the converter shapes it (the channel, trim and
            // fades), then levelled as the conversion will level it.
            Measured m;
            m.level = content::unlevelledLevel(f, s, {program, cache, stop.get()}, &m.problem);
            if (m.level)
                m.level = shapeactions::resultLevel(*m.level, s);
            return m;
        },
        [this, round](Measured m) {
            // A result from an older round, or from a sound no longer shown, is dropped.
            if (round != measureRound)
                return;
            if (!m.level) {
                peak->setText(tr("Peak: not measured"));
                lufs->setText(tr("Loudness: not measured"));
                peak->setToolTip(m.problem);
                return;
            }
            peak->setToolTip(QString());
            // A peak that is not finite means no signal at all.
            if (!std::isfinite(m.level->peakDb)) {
                peak->setText(tr("Peak: silence"));
            } else {
                // A clipping peak is shown in bold red, and the style is cleared again otherwise.
                const bool clipping = waveform::clips(m.level->peakDb);
                peak->setText(clipping ? tr("Peak %1 dBFS, clips").arg(m.level->peakDb, 0, 'f', 1)
                                       : tr("Peak %1 dBFS").arg(m.level->peakDb, 0, 'f', 1));
                peak->setStyleSheet(clipping ? QStringLiteral("QLabel{color:#ff6b6b; font-weight:bold;}")
                                             : QString());
            }
            lufs->setText(std::isfinite(m.level->lufs) ? tr("Loudness %1 LUFS").arg(m.level->lufs, 0, 'f', 1)
                                                       : tr("Loudness: silence"));
        });
}

void SoundEditorPanel::commit(const SoundShape &shape, const QString &editName)
{
    // An unshapeable or absent sound takes no edit.
    if (shownFile.isEmpty() || !shapeactions::shapeable(shownFile))
        return;
    // The settings live with the library's entry: a pad's sound that the
    // library does not hold has none.
    if (ws.findEntry(false, shownFile).first < 0) {
        emit statusMessage(tr("Only sounds of the library can be shaped: add this sound to the library first."));
        showShape();
        return;
    }
    // On false, the controls are set back from the stored shape, undoing what the user set.
    if (!shapeactions::applyShapes(ws, {{shownFile, shape}}, editName))
        showShape();    // nothing changed (or refused): show what holds
}

void SoundEditorPanel::controlsChanged(const QString &editName)
{
    // Starting from the stored shape keeps the trim and fades, which these controls do not hold.
    SoundShape s = ws.soundShape(shownFile);
    s.gainDb = gain->value();
    s.channel = SoundShape::Channel(channel->currentIndex());
    s.normalize = SoundShape::Normalize(normalize->currentIndex());
    // With no normalising, the target is stored as 0 whatever the box shows.
    s.targetDb = s.normalize == SoundShape::Normalize::None ? 0.0 : target->value();
    commit(s, editName);
}

void SoundEditorPanel::trimSilence()
{
    if (!pcm) {
        emit statusMessage(tr("The sound is not converted yet."));
        return;
    }
    // The audible part is searched in the loaded plain conversion, with the threshold box's level.
    const waveform::Audible a = waveform::audiblePart(pcm->data(), pcm->count(), threshold->value());
    if (!a.found) {
        emit statusMessage(tr("The sound is silent: nothing to trim."));
        return;
    }
    // The new shape comes from the stored shape, the audible span and the total sample count.
    commit(waveform::trimmedToAudible(ws.soundShape(shownFile), a, pcm->count()), tr("Trim silence"));
}

void SoundEditorPanel::resetShape()
{
    // A default SoundShape stands for the sound as it is, and is committed as one "Reset sound"
    // edit.
    commit(SoundShape(), tr("Reset sound"));
}

void SoundEditorPanel::playShaped()
{
    ConversionCache *cache = ws.cache();
    const QString program = ws.generationMedia.converterProgram ? ws.generationMedia.converterProgram() : QString();
    // Without a sound, a converter or a play directory, Play does nothing.
    if (shownFile.isEmpty() || program.isEmpty() || !player || player->playDirectory().isEmpty())
        return;
    const QString f = shownFile;
    const QString name = shownName;
    const SoundShape s = ws.soundShape(f);
    // Every Play overwrites the same file in the player's directory.
    const QString path = QDir(player->playDirectory()).filePath(QStringLiteral("shaped.wav"));
    const auto stop = jobs->stopFlag();
    // Play stays disabled until the job ends, so two writes of the file never overlap.
    play->setEnabled(false);
    jobs->run<Shaped>(
        [f, s, cache, program, stop] {
            // The very samples the data file will hold.
            Shaped out;
            out.pcm = content::shapedPcm(f, s, {program, cache, stop.get()}, &out.problem);
            return out;
        },
        [this, f, name, path](Shaped shaped) {
            // The button comes back whichever sound is shown, as long as one is.
            play->setEnabled(!shownFile.isEmpty());
            if (f != shownFile)
                return;
            if (!shaped.pcm) {
                emit statusMessage(shaped.problem.isEmpty() ? tr("Play error!") : shaped.problem);
                return;
            }
            // The header space is zeroed, then filled by getWaveHead with the data size of the
            // shaped samples.
            QByteArray wav(wavehead::kHeaderSize, '\0');
            wavehead::getWaveHead(wav.data(), WAVE_PARA(), quint32(shaped.pcm->size()));
            QFile out(path);
            // A failed open, or a short write of the header or the samples, ends with an error
            // instead of playing a broken file.
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(wav) != wav.size()
                || out.write(*shaped.pcm) != shaped.pcm->size()) {
                emit statusMessage(tr("Play error!"));
                return;
            }
            out.close();
            // lastPlayed is set only after a complete write.
            lastPlayed = path;
            player->playFile(name, path);
        });
}

void SoundEditorPanel::waitIdle()
{
    // A finished job can start another: a load's result calls showShape, which starts a
    // measurement. Waiting up to four times lets such a chain end.
    for (int i = 0; i < 4 && jobs->busy(); ++i)
        jobs->waitAll();
}
