/*
 * Plays guide lines and circles over a widget, frame by frame, on an exchangeable clock. play sets
 * up a run and arms a timer whose ticks merely ask the widget to repaint; the position advances in
 * draw, which the widget's painting must call, and which hands the frame to the subclass's
 * drawFrame. The run ends once its final frame has been drawn.
 */
#include <effectcontrols/field_animations.h>

#include <effectcontrols/control_clock.h>

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace AutoDopplerHelpers {

CAnimation::CAnimation(QWidget* widget)
    : QObject(nullptr), m_widget(widget), m_clock(&effectcontrols::toolkitClock()) {}

CAnimation::~CAnimation() = default;

void CAnimation::setClock(effectcontrols::IControlClock* clock) {
  m_clock = clock ? clock : &effectcontrols::toolkitClock();
  // Times of two clocks cannot be compared, so the elapsed time starts over at the new clock's
  // now.
  m_lastTime = m_clock->now();
  if (m_playing) armTimer();
}

void CAnimation::play(int ms, int frames, bool reverse) {
  m_duration = std::max(0, ms);
  m_frames = frames;
  m_reverse = reverse;
  m_lastTime = m_clock->now();
  if (m_frames < 1) {
    // Nothing to show: no frame could ever be the last one.
    stop();
    return;
  }
  // Calling play during a run keeps the position and the timer, so a reversed guide turns back
  // from where it is instead of jumping to an end.
  if (!m_playing) {
    m_position = reverse ? m_duration : 0;
    m_playing = true;
    armTimer();
  }
  if (m_widget) m_widget->update();
}

void CAnimation::armTimer() {
  // Each arming takes a new number; a callback still pending from an earlier one sees the
  // difference and neither asks for a repaint nor rearms.
  const std::uint64_t run = ++m_run;
  m_clock->startTimer(this, RequestDrawInterval, [this, run] {
    if (run != m_run || !m_playing) return;
    requestDraw();
    armTimer();
  });
}

void CAnimation::stop() {
  m_playing = false;
  ++m_run;
}

void CAnimation::requestDraw() {
  if (m_widget) m_widget->update();
}

void CAnimation::draw(QPainter* painter) {
  if (!painter) throw NullPointerException();
  if (!m_playing) return;
  const std::int64_t now = m_clock->now();
  const auto elapsed = static_cast<int>(std::clamp<std::int64_t>(now - m_lastTime, 0, m_duration));
  m_position = std::clamp(m_position + (m_reverse ? -elapsed : elapsed), 0, m_duration);
  m_lastTime = now;
  const int lastFrame = m_frames - 1;
  int frame = m_reverse ? 0 : lastFrame;
  if (m_duration > 0) {
    const double perFrame = static_cast<double>(m_duration) / m_frames;
    // With 200 ms and 20 frames a frame lasts 10 ms: position 25 gives ceil(2.5) - 1 = 2, position
    // 200 gives 19, and position 0 would give -1, which the clamp makes 0.
    frame = std::clamp(static_cast<int>(std::ceil(m_position / perFrame)) - 1, 0, lastFrame);
  }
  drawFrame(painter, frame);
  if (frame == (m_reverse ? 0 : lastFrame)) {
    stop();
    if (m_widget) m_widget->update();
  }
}

// ---- The line ----------------------------------------------------------------------------------

CLineStretchAnimation::CLineStretchAnimation(QWidget* widget, const QColor& color, int penWidth)
    : CAnimation(widget), m_color(color), m_penWidth(penWidth) {}

CLineStretchAnimation::~CLineStretchAnimation() = default;

void CLineStretchAnimation::play(int ms, const QPoint& from, const QPoint& to, bool reverse) {
  m_from = toVector2<int>(from);
  m_to = toVector2<int>(to);
  const double dx = m_to.x - m_from.x, dy = m_to.y - m_from.y;
  // One frame per pixel of length: a line from (10, 10) to (13, 14) has 5 frames.
  CAnimation::play(ms, static_cast<int>(std::sqrt(dx * dx + dy * dy)), reverse);
}

void CLineStretchAnimation::drawFrame(QPainter* painter, int frame) {
  painter->setPen(QPen(m_color, m_penWidth, Qt::SolidLine));
  // A line of one frame is drawn whole.
  const double f = frameCount() > 1 ? static_cast<double>(frame) / (frameCount() - 1) : 1.0;
  const int x = static_cast<int>(round(m_from.x + (m_to.x - m_from.x) * f));
  const int y = static_cast<int>(round(m_from.y + (m_to.y - m_from.y) * f));
  painter->drawLine(m_from.x, m_from.y, x, y);
}

// ---- The circle --------------------------------------------------------------------------------

CCircleSpreadAnimation::CCircleSpreadAnimation(QWidget* widget, const QColor& color, int penWidth)
    : CAnimation(widget), m_color(color), m_penWidth(penWidth) {}

CCircleSpreadAnimation::~CCircleSpreadAnimation() = default;

void CCircleSpreadAnimation::play(int ms, const QPoint& centre, int radius, bool reverse) {
  m_centre = centre;
  m_radius = radius;
  CAnimation::play(ms, radius, reverse);
}

void CCircleSpreadAnimation::drawFrame(QPainter* painter, int frame) {
  painter->setPen(QPen(m_color, m_penWidth, Qt::SolidLine));
  painter->setBrush(Qt::NoBrush);
  // Frames count from 0 and the drawn radius from 1, so the last frame, m_radius - 1, reaches the
  // full radius.
  const int r = frame + 1;
  painter->drawEllipse(m_centre.x() - r, m_centre.y() - r, 2 * r, 2 * r);
}

}  // namespace AutoDopplerHelpers
