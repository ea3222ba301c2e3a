// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WAVEFORMVIEW_H
#define WAVEFORMVIEW_H

// The waveform of a converted sound with its shape drawn over it: the part
// trimmed away dimmed, the fades as a ramp, and handles to drag the start,
// the end and both fades. A drag changes only the view until the button is
// released; then shapeEdited says where it ended, once.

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

private:
    QRect waveRect() const;
    int xOfSample(qint64 sample) const;
    qint64 sampleOfX(int x) const;
    Handle handleAt(const QPoint &pos) const;
    void dragTo(int x);

    std::shared_ptr<const waveform::Pcm> sound;
    QVector<waveform::Column> cached;
    int cachedWidth = -1;
    SoundShape shown;
    QString message;
    Handle dragging = Handle::None;
    SoundShape atPress;
};

#endif // WAVEFORMVIEW_H
