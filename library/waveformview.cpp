// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/waveformview.h"

#include "app/windowtext.h"

#include <QKeyEvent>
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

// The markers in the order they stand on the sound, as keys 1 to 4 choose them.
constexpr WaveformView::Handle kOrder[4] = {WaveformView::Handle::Start, WaveformView::Handle::FadeIn,
                                            WaveformView::Handle::FadeOut, WaveformView::Handle::End};

// These keys move the chosen marker. keyPressEvent uses them to start a run of keys and
// keyReleaseEvent to end one.
bool movesMarker(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

} // namespace

using windowtext::tr;

WaveformView::WaveformView(QWidget *parent) : QWidget(parent)
{
    // Mouse tracking lets mouseMoveEvent change the cursor over a handle without a button held.
    // paintEvent fills the whole rect, which the opaque attribute relies on. Strong focus is
    // needed for the marker keys.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    describe();
}

WaveformView::~WaveformView() = default;

void WaveformView::setSound(std::shared_ptr<const waveform::Pcm> pcm)
{
    // A new sound drops the cached columns (-1 forces paintEvent to rebuild them) and ends any
    // drag or key run without emitting shapeEdited. The message is cleared only when there is a
    // sound, so a null sound keeps the message on screen.
    sound = std::move(pcm);
    cachedWidth = -1;
    dragging = Handle::None;
    keying = false;
    if (sound)
        message.clear();
    describe();
    update();
}

void WaveformView::setShape(const SoundShape &shape)
{
    // A drag or a run of keys under way keeps its own shape until it ends.
    if (dragging != Handle::None || keying)
        return;
    // finishEdit clears the drag and key flags before emitting, so the shape that comes back from
    // that emit is taken here.
    shown = shape;
    describe();
    update();
}

void WaveformView::setMessage(const QString &text)
{
    message = text;
    // A message replaces the sound, since paintEvent draws the text only when there is no sound.
    sound.reset();
    cachedWidth = -1;
    dragging = Handle::None;
    keying = false;
    describe();
    update();
}

QRect WaveformView::waveRect() const
{
    // The wave area is inset from the widget, with more room below for the trim-marker triangles
    // drawn at bottom + 8.
    return rect().adjusted(8, 10, -8, -16);
}

int WaveformView::xOfSample(qint64 sample) const
{
    const QRect r = waveRect();
    const qint64 count = sound ? sound->count() : 0;
    if (count <= 0)
        return r.left();
    // The scale is linear. For example, with a width of 400 and 48000 samples, sample 12000 lands
    // 100 px from the left. With no samples, everything sits at the left edge.
    return r.left() + int(sample * r.width() / count);
}

qint64 WaveformView::sampleOfX(int x) const
{
    const QRect r = waveRect();
    const qint64 count = sound ? sound->count() : 0;
    if (r.width() <= 0)
        return 0;
    // This is the inverse of xOfSample, clamped to 0..count so a drag past either edge pins to an
    // end of the sound.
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
        // The fade-in length in ms becomes samples (ms * rate / 1000) after start, capped at end.
        // The fade out is measured back from end and kept no earlier than start.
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
    // Handles on the pressed half are tried first; only if none is near enough are the other
    // half's tried. Within a set the nearer wins and a tie keeps the first listed. For example, a
    // lower-half press 3 px from End and 5 px from Start picks End.
    const Handle first[2] = {upper ? Handle::FadeIn : Handle::Start, upper ? Handle::FadeOut : Handle::End};
    const Handle second[2] = {upper ? Handle::Start : Handle::FadeIn, upper ? Handle::End : Handle::FadeOut};
    for (const Handle *set : {first, second}) {
        Handle best = Handle::None;
        // Starting at kGrab + 1, a handle counts only within kGrab pixels of the press.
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

// The pixel becomes a sample and then ms, and placeAt moves the dragged handle there.
void WaveformView::dragTo(int x)
{
    // The last pixel means "to the end", whatever the sound's length.
    placeAt(dragging, waveform::samplesToMs(sampleOfX(x)), dragging == Handle::End && x >= waveRect().right());
}

qint64 WaveformView::handleMs(Handle handle) const
{
    const qint64 durationMs = sound ? waveform::samplesToMs(sound->count()) : 0;
    // An endMs of 0 means up to the end, so the sound's duration stands in. With a duration of
    // 2000, endMs 0 and fadeOutMs 300, FadeOut is at 1700.
    const qint64 endMs = shown.endMs > 0 ? shown.endMs : durationMs;
    switch (handle) {
    case Handle::Start: return shown.startMs;
    case Handle::End: return endMs;
    case Handle::FadeIn: return shown.startMs + shown.fadeInMs;
    case Handle::FadeOut: return endMs - shown.fadeOutMs;
    case Handle::None: break;
    }
    return 0;
}

void WaveformView::placeAt(Handle handle, qint64 atMs, bool toEnd)
{
    if (!sound)
        return;
    const qint64 durationMs = waveform::samplesToMs(sound->count());
    SoundShape s = shown;
    const qint64 endMs = s.endMs > 0 ? s.endMs : durationMs;
    switch (handle) {
    case Handle::Start:
        // Start stays at least 1 ms before the end.
        s.startMs = std::clamp<qint64>(atMs, 0, std::max<qint64>(0, endMs - 1));
        break;
    case Handle::End:
        // An end at or past the duration is stored as 0, the same as toEnd. With a duration of
        // 1500, a drag to 1500 gives endMs 0.
        s.endMs = toEnd ? 0 : std::clamp<qint64>(atMs, s.startMs + 1, std::max(s.startMs + 1, durationMs));
        if (s.endMs >= durationMs)
            s.endMs = 0;
        break;
    case Handle::FadeIn:
        // The fade in is stored as a length from start: placed at 250 with start 100 it is 150,
        // capped so it does not run into the fade out.
        s.fadeInMs = std::clamp<qint64>(atMs - s.startMs, 0, std::max<qint64>(0, endMs - s.startMs - s.fadeOutMs));
        break;
    case Handle::FadeOut:
        // The fade out is measured back from the end: with end 1000, placed at 800 it is 200.
        s.fadeOutMs = std::clamp<qint64>(endMs - atMs, 0, std::max<qint64>(0, endMs - s.startMs - s.fadeInMs));
        break;
    case Handle::None:
        return;
    }
    // Trimming keeps the fades inside what is kept.
    const qint64 kept = (s.endMs > 0 ? s.endMs : durationMs) - s.startMs;
    // The fade in is trimmed first and the fade out gets what is left. With 100 ms kept, fadeIn 80
    // and fadeOut 50, fadeOut becomes 20.
    s.fadeInMs = std::min(s.fadeInMs, std::max<qint64>(0, kept));
    s.fadeOutMs = std::min(s.fadeOutMs, std::max<qint64>(0, kept - s.fadeInMs));
    shown = s;
    describe();
    update();
}

void WaveformView::finishEdit()
{
    // Cleared first: the edit comes back through setShape.
    dragging = Handle::None;
    keying = false;
    // atPress is the shape when the drag or key run began, so a click without movement emits
    // nothing.
    if (shown != atPress)
        emit shapeEdited(shown);
}

void WaveformView::chooseHandle(Handle handle)
{
    // Choosing the marker already chosen changes nothing and skips the redraw.
    if (handle == Handle::None || handle == chosen)
        return;
    chosen = handle;
    describe();
    update();
}

QString WaveformView::handleText(Handle handle) const
{
    // Seconds are shown with three decimals: 1234 ms gives "1.234".
    const auto seconds = [](qint64 ms) { return QString::number(ms / 1000.0, 'f', 3); };
    switch (handle) {
    case Handle::Start: return tr("Trim start %1 s").arg(seconds(handleMs(handle)));
    case Handle::End: return tr("Trim end %1 s").arg(seconds(handleMs(handle)));
    case Handle::FadeIn: return tr("Fade in %1 ms").arg(shown.fadeInMs);
    case Handle::FadeOut: return tr("Fade out %1 ms").arg(shown.fadeOutMs);
    case Handle::None: break;
    }
    return QString();
}

void WaveformView::describe()
{
    // The name says the marker the keys move and where it stands, so that a
    // screen reader tells each step.
    const bool markers = sound && sound->count() > 0;
    const QString name = markers ? handleText(chosen) : tr("Sound waveform");
    const QString description =
        markers ? tr("Keys 1 to 4 choose the trim start, fade in, fade out or trim end; the arrow keys move it "
                     "by 1 ms, with Shift by 50 ms; Home and End take it as far as it goes.")
                : message;
    // Each text is set only when it differs from the current one.
    if (accessibleName() != name)
        setAccessibleName(name);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void WaveformView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // With no samples, or while the mouse drags, keys go to the base class.
    if (!sound || sound->count() <= 0 || dragging != Handle::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    // [ and ] step through kOrder in a cycle: from Start (index 0), [ gives (0 + 3) % 4 = 3, the
    // trim end.
    const int index = int(std::find(std::begin(kOrder), std::end(kOrder), chosen) - std::begin(kOrder));
    Handle next = Handle::None;
    if (key >= Qt::Key_1 && key <= Qt::Key_4)
        next = kOrder[key - Qt::Key_1];
    else if (key == Qt::Key_BracketLeft)
        next = kOrder[(index + 3) % 4];
    else if (key == Qt::Key_BracketRight)
        next = kOrder[(index + 1) % 4];
    if (next != Handle::None) {
        // Choosing another marker ends the run under way, so its edit is emitted for the old
        // marker first.
        if (keying)
            finishEdit();
        chooseHandle(next);
        return;
    }
    if (!movesMarker(key)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!keying) {
        keying = true;
        // The shape at the first moving key is what finishEdit compares against.
        atPress = shown;
    }
    const qint64 durationMs = waveform::samplesToMs(sound->count());
    const qint64 step = event->modifiers() & Qt::ShiftModifier ? kBigStepMs : kStepMs;
    switch (key) {
    case Qt::Key_Left: placeAt(chosen, handleMs(chosen) - step, false); break;
    case Qt::Key_Right: placeAt(chosen, handleMs(chosen) + step, false); break;
    case Qt::Key_Home: placeAt(chosen, 0, false); break;
    // End on the End marker passes toEnd, so it is stored as 0; other markers are placed at the
    // duration and clamped by placeAt.
    case Qt::Key_End: placeAt(chosen, durationMs, chosen == Handle::End); break;
    }
}

void WaveformView::keyReleaseEvent(QKeyEvent *event)
{
    // A key held down repeats press and release; the run ends when it is let go.
    if (!keying || event->isAutoRepeat() || !movesMarker(event->key())) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    finishEdit();
}

void WaveformView::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void WaveformView::focusOutEvent(QFocusEvent *event)
{
    // Losing focus mid-run ends it, so the edit is still emitted.
    if (keying)
        finishEdit();
    update();
    QWidget::focusOutEvent(event);
}

void WaveformView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press ends a key run first. atPress is recorded even when no handle was hit.
    if (keying)
        finishEdit();
    dragging = handleAt(event->pos());
    if (dragging != Handle::None)
        chooseHandle(dragging);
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
    // The release position is applied once more before the edit ends.
    if (event->button() != Qt::LeftButton || dragging == Handle::None)
        return;
    dragTo(event->pos().x());
    finishEdit();
}

void WaveformView::resizeEvent(QResizeEvent *event)
{
    // The cached columns depend on the width, so a resize forces paintEvent to rebuild them.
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
        // A column value of 32768 maps to half the height. For example, in a rect 100 px high, a
        // high of 16384 sits 25 px above the middle.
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
    // Columns are rebuilt only when the wave area's width changes.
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
    // The centre line is drawn again because the fill of the kept part covered it.
    p.setPen(QColor(0x44, 0x4a, 0x56));
    p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
    paintWave(p, r, cached);
    // What is trimmed away, dimmed; what the fades take, shaded above the ramp.
    const QColor dim(0, 0, 0, 150);
    p.fillRect(QRect(QPoint(r.left(), r.top()), QPoint(start.x(), r.bottom())), dim);
    p.fillRect(QRect(QPoint(end.x(), r.top()), QPoint(r.right(), r.bottom())), dim);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shade;
    // Each shaded triangle runs from a trim marker's edge to its fade handle.
    shade.addPolygon(QPolygonF({QPointF(start.x(), r.top()), QPointF(fadeIn), QPointF(start.x(), r.bottom())}));
    shade.addPolygon(QPolygonF({QPointF(end.x(), r.top()), QPointF(fadeOut), QPointF(end.x(), r.bottom())}));
    p.fillPath(shade, QColor(0, 0, 0, 110));
    p.setPen(QPen(kFade, 2));
    // The ramp goes from the start marker's foot up to the fade-in handle, across to the fade-out
    // handle and down to the end marker's foot.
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

    // With the keyboard's focus: a frame, and a ring round the marker the keys move.
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const QPoint h = handlePoint(chosen);
        // The ring for a trim marker is moved 3 px down, onto its triangle below the wave area.
        const QPoint centre = chosen == Handle::Start || chosen == Handle::End ? h + QPoint(0, 3) : h;
        p.setPen(QPen(Qt::white, 2));
        p.drawEllipse(centre, 9, 9);
    }
}
