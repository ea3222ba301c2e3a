// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WAVEFORMVIEW_H
#define WAVEFORMVIEW_H

// The waveform of a converted sound with its shape drawn over it: the part
// trimmed away dimmed, the fades as a ramp, and handles to drag the start,
// the end and both fades. A drag changes only the view until the button is
// released; then shapeEdited says where it ended, once. Without a mouse:
// 1-4 (or [ and ]) choose a marker, the arrows move it (Shift: further),
// Home and End take it as far as it goes; a key held or pressed again
// changes the view, and letting go is one edit, as a drag's release is.

#include "media/soundshape.h"
#include "media/waveform.h"

#include <QWidget>

#include <memory>

class QImage;

class WaveformView : public QWidget
{
    Q_OBJECT

public:
    explicit WaveformView(QWidget *parent = nullptr);
    ~WaveformView() override;

    // The sound to draw (null: none) and the shape shown over it.
    void setSound(std::shared_ptr<const waveform::Pcm> pcm);
    void setShape(const SoundShape &shape);
    const SoundShape &shape() const { return shown; }
    // A line shown instead of a waveform ("Converting…", a reason).
    void setMessage(const QString &text);

    enum class Handle { None, Start, End, FadeIn, FadeOut };
    // Where a handle is drawn, in widget coordinates (for tests and keys).
    QPoint handlePoint(Handle handle) const;
    // The marker the keys move, and what a screen reader says of it
    // ("Trim start 0.195 s").
    Handle chosenHandle() const { return chosen; }
    void chooseHandle(Handle handle);
    QString handleText(Handle handle) const;
    // How far an arrow key moves a marker, and Shift with an arrow.
    static constexpr qint64 kStepMs = 1;
    static constexpr qint64 kBigStepMs = 50;

    // Draws columns into rect of painter as the view does, for thumbnails
    // and the benchmark.
    static void paintWave(QPainter &painter, const QRect &rect, const QVector<waveform::Column> &columns);

    QSize sizeHint() const override { return {480, 120}; }
    QSize minimumSizeHint() const override { return {160, 60}; }

signals:
    void shapeEdited(const SoundShape &shape);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QRect waveRect() const;
    int xOfSample(qint64 sample) const;
    qint64 sampleOfX(int x) const;
    Handle handleAt(const QPoint &pos) const;
    void dragTo(int x);
    // The marker's time: where a trim marker stands, how long a fade is.
    qint64 handleMs(Handle handle) const;
    // Puts the handle at atMs (a fade's end at atMs), within what the
    // other markers leave it; toEnd takes the end marker to the sound's end.
    void placeAt(Handle handle, qint64 atMs, bool toEnd);
    // Ends a run of keys or a drag: one edit when the shape changed.
    void finishEdit();
    void describe();

    std::shared_ptr<const waveform::Pcm> sound;
    QVector<waveform::Column> cached;
    int cachedWidth = -1;
    SoundShape shown;
    QString message;
    Handle dragging = Handle::None;
    Handle chosen = Handle::Start;
    bool keying = false;      // keys are moving the chosen marker
    SoundShape atPress;
};

#endif // WAVEFORMVIEW_H
