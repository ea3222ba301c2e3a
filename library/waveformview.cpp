// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/waveformview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor kBackground(0x20, 0x24, 0x2c);
const QColor kWave(0x4c, 0x85, 0xfb);
const QColor kMarker(0xff, 0xd5, 0x4f);
const QColor kFade(0xf0, 0xa0, 0x30);
constexpr int kGrab = 7;    // pixels around a handle that take a press

} // namespace

WaveformView::WaveformView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

WaveformView::~WaveformView() = default;

void WaveformView::setSound(std::shared_ptr<const waveform::Pcm> pcm)
{
    sound = std::move(pcm);
    cachedWidth = -1;
    dragging = Handle::None;
    if (sound)
        message.clear();
    update();
}

void WaveformView::setShape(const SoundShape &shape)
{
    // A drag under way keeps its own shape until it is released.
    if (dragging != Handle::None)
        return;
    shown = shape;
    update();
}

void WaveformView::setMessage(const QString &text)
{
    message = text;
    sound.reset();
    cachedWidth = -1;
    dragging = Handle::None;
    update();
}

QRect WaveformView::waveRect() const
{
    return rect().adjusted(8, 10, -8, -16);
}

int WaveformView::xOfSample(qint64 sample) const
{
    const QRect r = waveRect();
    const qint64 count = sound ? sound->count() : 0;
    if (count <= 0)
        return r.left();
    return r.left() + int(sample * r.width() / count);
}

qint64 WaveformView::sampleOfX(int x) const
{
    const QRect r = waveRect();
    const qint64 count = sound ? sound->count() : 0;
    if (r.width() <= 0)
        return 0;
    return std::clamp<qint64>(qint64(x - r.left()) * count / r.width(), 0, count);
}

QPoint WaveformView::handlePoint(Handle handle) const
{
    const QRect r = waveRect();
    const qint64 count = sound ? sound->count() : 0;
    const qint64 start = waveform::startSample(shown, count);
    const qint64 end = waveform::endSample(shown, count);
    const qint64 rate = waveform::kSampleRate;
    switch (handle) {
    case Handle::Start:
        return {xOfSample(start), r.bottom() + 8};
    case Handle::End:
        return {xOfSample(end), r.bottom() + 8};
    case Handle::FadeIn:
        return {xOfSample(std::min(end, start + shown.fadeInMs * rate / 1000)), r.top()};
    case Handle::FadeOut:
        return {xOfSample(std::max(start, end - shown.fadeOutMs * rate / 1000)), r.top()};
    case Handle::None:
        break;
    }
    return {};
}

WaveformView::Handle WaveformView::handleAt(const QPoint &pos) const
{
    if (!sound || sound->count() <= 0)
        return Handle::None;
    // Fades are taken in the upper half, the trim markers in the lower.
    const bool upper = pos.y() < waveRect().center().y();
    const Handle first[2] = {upper ? Handle::FadeIn : Handle::Start, upper ? Handle::FadeOut : Handle::End};
    const Handle second[2] = {upper ? Handle::Start : Handle::FadeIn, upper ? Handle::End : Handle::FadeOut};
    for (const Handle *set : {first, second}) {
        Handle best = Handle::None;
        int bestDistance = kGrab + 1;
        for (int i = 0; i < 2; ++i) {
            const int d = std::abs(handlePoint(set[i]).x() - pos.x());
            if (d < bestDistance) {
                bestDistance = d;
                best = set[i];
            }
        }
        if (best != Handle::None)
            return best;
    }
    return Handle::None;
}

void WaveformView::dragTo(int x)
{
    const qint64 count = sound->count();
    const qint64 durationMs = waveform::samplesToMs(count);
    const qint64 atMs = waveform::samplesToMs(sampleOfX(x));
    SoundShape s = shown;
    const qint64 endMs = s.endMs > 0 ? s.endMs : durationMs;
    switch (dragging) {
    case Handle::Start:
        s.startMs = std::clamp<qint64>(atMs, 0, std::max<qint64>(0, endMs - 1));
        break;
    case Handle::End:
        // The last pixel means "to the end", whatever the sound's length.
        s.endMs = x >= waveRect().right() ? 0 : std::clamp<qint64>(atMs, s.startMs + 1, durationMs);
        if (s.endMs >= durationMs)
            s.endMs = 0;
        break;
    case Handle::FadeIn:
        s.fadeInMs = std::clamp<qint64>(atMs - s.startMs, 0, std::max<qint64>(0, endMs - s.startMs - s.fadeOutMs));
        break;
    case Handle::FadeOut:
        s.fadeOutMs = std::clamp<qint64>(endMs - atMs, 0, std::max<qint64>(0, endMs - s.startMs - s.fadeInMs));
        break;
    case Handle::None:
        return;
    }
    // Trimming keeps the fades inside what is kept.
    const qint64 kept = (s.endMs > 0 ? s.endMs : durationMs) - s.startMs;
    s.fadeInMs = std::min(s.fadeInMs, std::max<qint64>(0, kept));
    s.fadeOutMs = std::min(s.fadeOutMs, std::max<qint64>(0, kept - s.fadeInMs));
    shown = s;
    update();
}

void WaveformView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging = handleAt(event->pos());
    atPress = shown;
}

void WaveformView::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging != Handle::None) {
        dragTo(event->pos().x());
        return;
    }
    setCursor(handleAt(event->pos()) == Handle::None ? Qt::ArrowCursor : Qt::SizeHorCursor);
}

void WaveformView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || dragging == Handle::None)
        return;
    dragTo(event->pos().x());
    dragging = Handle::None;
    if (shown != atPress)
        emit shapeEdited(shown);
}

void WaveformView::resizeEvent(QResizeEvent *event)
{
    cachedWidth = -1;
    QWidget::resizeEvent(event);
}

void WaveformView::paintWave(QPainter &painter, const QRect &rect, const QVector<waveform::Column> &columns)
{
    const int mid = rect.center().y();
    const double half = rect.height() / 2.0;
    QVector<QLine> lines;
    lines.reserve(columns.size());
    for (int c = 0; c < columns.size(); ++c) {
        const int top = mid - int(columns.at(c).high * half / 32768.0);
        const int bottom = mid - int(columns.at(c).low * half / 32768.0);
        lines.append(QLine(rect.left() + c, top, rect.left() + c, bottom));
    }
    painter.setPen(kWave);
    painter.drawLines(lines);
}

void WaveformView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    const QRect r = waveRect();
    p.setPen(QColor(0x44, 0x4a, 0x56));
    p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
    if (!sound) {
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, message);
        return;
    }
    if (cachedWidth != r.width()) {
        cached = waveform::columns(*sound, r.width());
        cachedWidth = r.width();
    }
    const QPoint start = handlePoint(Handle::Start);
    const QPoint end = handlePoint(Handle::End);
    const QPoint fadeIn = handlePoint(Handle::FadeIn);
    const QPoint fadeOut = handlePoint(Handle::FadeOut);
    // The part kept stands out from the part trimmed away.
    p.fillRect(QRect(QPoint(start.x(), r.top()), QPoint(end.x(), r.bottom())), QColor(0x2c, 0x33, 0x42));
    p.setPen(QColor(0x44, 0x4a, 0x56));
    p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
    paintWave(p, r, cached);
    // What is trimmed away, dimmed; what the fades take, shaded above the ramp.
    const QColor dim(0, 0, 0, 150);
    p.fillRect(QRect(QPoint(r.left(), r.top()), QPoint(start.x(), r.bottom())), dim);
    p.fillRect(QRect(QPoint(end.x(), r.top()), QPoint(r.right(), r.bottom())), dim);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shade;
    shade.addPolygon(QPolygonF({QPointF(start.x(), r.top()), QPointF(fadeIn), QPointF(start.x(), r.bottom())}));
    shade.addPolygon(QPolygonF({QPointF(end.x(), r.top()), QPointF(fadeOut), QPointF(end.x(), r.bottom())}));
    p.fillPath(shade, QColor(0, 0, 0, 110));
    p.setPen(QPen(kFade, 2));
    p.drawPolyline(QPolygon({QPoint(start.x(), r.bottom()), fadeIn, fadeOut, QPoint(end.x(), r.bottom())}));
    p.setBrush(kFade);
    p.setPen(Qt::NoPen);
    for (const QPoint &h : {fadeIn, fadeOut})
        p.drawRect(QRect(h.x() - 4, h.y() - 4, 9, 9));

    p.setPen(QPen(kMarker, 2));
    p.drawLine(start.x(), r.top(), start.x(), r.bottom());
    p.drawLine(end.x(), r.top(), end.x(), r.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(kMarker);
    for (const QPoint &h : {start, end})
        p.drawPolygon(QPolygon({QPoint(h.x(), r.bottom() + 1), QPoint(h.x() - 6, h.y() + 6),
                                QPoint(h.x() + 6, h.y() + 6)}));
}
