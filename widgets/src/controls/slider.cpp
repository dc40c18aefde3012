/*
 * Shows a ranged value as a thumb on a track and changes it by dragging, keys or wheel. The thumb
 * has its own position and value, m_sliderPos and m_sliderVal, which can run ahead of value()
 * during a drag; moveSlider() passes the value on at once when tracking, otherwise resetState()
 * does so on release. A press on the thumb, or a middle press beside it, enters Dragging, and
 * moves count only in that state. Keys and wheel set the value directly, and valueChange() then
 * brings the thumb along.
 */
#include <widgets/slider.h>

#include "range_steps.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

// Shared by all sliders, so the wheel offset belongs to one slider at a time. The QPointer turns
// null when that slider is destroyed, so a new one at the same address is not taken for it.
QPointer<CSlider> CSlider::s_wheelOwner;
float CSlider::s_wheelOffset = 0.0f;

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent, const char* name)
    : QWidget(parent), m_orientation(orientation) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::TabFocus);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (orientation == Qt::Vertical) policy.transpose();
  setSizePolicy(policy);
  // The slider's own policy follows its orientation; one set from outside stays.
  setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

CSlider::~CSlider() = default;

const CSlider* CSlider::wheelOwner() {
  return s_wheelOwner.data();
}

float CSlider::wheelAccumulator() {
  return s_wheelOffset;
}

bool CSlider::mirrored() const {
  return m_orientation == Qt::Horizontal && layoutDirection() == Qt::RightToLeft;
}

int CSlider::rangePositionFromValue(int value) const {
  const int a = available();
  const int p = TRangeControl::positionFromValue(value, a);
  // Positions count from the left edge, so a mirrored slider with 200 pixels of travel puts a
  // plain 50 at 150.
  return mirrored() ? a - p : p;
}

int CSlider::rangeValueFromPosition(int position) const {
  const int a = available();
  const int v = TRangeControl::valueFromPosition(position, a);
  // Mirrors the value within the range: in 10 to 20, a plain 12 becomes 18.
  return mirrored() ? minValue() + maxValue() - v : v;
}

int CSlider::positionFromValue(int value) const {
  return rangePositionFromValue(value);
}

int CSlider::valueFromPosition(int position) const {
  return rangeValueFromPosition(position);
}

int CSlider::getSlideLength() const {
  return style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this);
}

int CSlider::getSlideThickness() const {
  return m_orientation == Qt::Horizontal ? height() : width();
}

// The travel of the thumb's leading edge, hence the widget's length less the thumb. A widget
// shorter than the thumb has no travel, and the conversions then take their zero span branch.
int CSlider::available() const {
  const int extent = m_orientation == Qt::Horizontal ? width() : height();
  return std::max(0, extent - getSlideLength());
}

QRect CSlider::sliderRect() const {
  return m_orientation == Qt::Horizontal
             ? QRect(m_sliderPos, 0, getSlideLength(), getSlideThickness())
             : QRect(0, m_sliderPos, getSlideThickness(), getSlideLength());
}

void CSlider::setOrientation(Qt::Orientation orientation) {
  if (orientation == m_orientation) return;
  if (!testAttribute(Qt::WA_WState_OwnSizePolicy)) {
    QSizePolicy policy = sizePolicy();
    policy.transpose();
    setSizePolicy(policy);
    // setSizePolicy() sets this attribute; left set, it would stop the next change of orientation
    // from transposing the policy.
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
  }
  m_orientation = orientation;
  // Must follow the new orientation, since available() picks width or height by it.
  rangeChange();
  update();
}

void CSlider::setTickmarks(TickSetting setting) {
  m_ticks = setting;
  update();
}

void CSlider::setTickInterval(int interval) {
  m_tickInterval = std::max(0, interval);
  update();
}

QSize CSlider::minimumSizeHint() const {
  const QSize hint = sizeHint();
  return m_orientation == Qt::Horizontal ? QSize(getSlideLength(), hint.height())
                                         : QSize(hint.width(), getSlideLength());
}

void CSlider::setValue(int value) {
  TRangeControl::setValue(value);
}

void CSlider::valueChange() {
  // During a drag moveSlider() has already stored this value, so the thumb stays at the pointer's
  // pixel instead of jumping to the value's own position. The signal goes out in either case, also
  // for the unchanged value that mousePressEvent() reports.
  if (m_sliderVal != value()) {
    const int position = positionFromValue(value());
    m_sliderVal = value();
    reallyMoveSlider(position);
  }
  Q_EMIT valueChanged(value());
}

// Recomputes the position for an unchanged value, as a resize or a new orientation needs.
void CSlider::rangeChange() {
  const int position = positionFromValue(value());
  if (position != m_sliderPos) reallyMoveSlider(position);
}

void CSlider::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rangeChange();
}

void CSlider::reallyMoveSlider(int position) {
  if (position == m_sliderPos) return;
  const QRect before = sliderRect();
  m_sliderPos = position;
  // Covers the old and the new place, so the thumb is erased where it was.
  update(before.united(sliderRect()));
}

void CSlider::moveSlider(int position) {
  const int a = available();
  int p = std::clamp(position, 0, a);
  // With a travel of 100, a range of 0 to 4 and the plain conversion, pixel 30 gives value 1; a
  // style that snaps then moves the thumb to 25.
  const int v = valueFromPosition(p);
  if (style()->styleHint(QStyle::SH_Slider_SnapToValue, nullptr, this))
    p = positionFromValue(v);
  reallyMoveSlider(p);
  if (v != m_sliderVal) {
    m_sliderVal = v;
    Q_EMIT sliderMoved(m_sliderVal);
  }
  if (m_tracking && m_sliderVal != value()) setValue(m_sliderVal);
}

// Ends whatever the mouse was doing and returns to Idle. The value is set before sliderReleased
// goes out, so listeners read the final one.
void CSlider::resetState() {
  switch (m_state) {
    case Dragging:
      // A thumb that did not move keeps its value: through the fader law a click alone would
      // otherwise move the level to the nearest step of the travel.
      if (m_sliderPos != m_pressPos) setValue(valueFromPosition(m_sliderPos));
      Q_EMIT sliderReleased();
      break;
    case Idle:
      break;
    default: {
      const QByteArray name = objectName().isEmpty() ? QByteArray("unnamed") : objectName().toLatin1();
      qWarning("CSlider: (%s) in wrong state", name.constData());
      break;
    }
  }
  m_state = Idle;
}

void CSlider::mousePressEvent(QMouseEvent* event) {
  // Closes a drag whose release never arrived before a new press begins.
  resetState();
  if (event->button() == Qt::RightButton) return;
  Q_EMIT alternativeDisplayBegin();
  // A bound fader renews its value text for the label that shows it while pressed.
  valueChange();
  const QPoint pos = event->position().toPoint();
  // Taken before a middle press moves the thumb, so resetState() counts that jump as a move and
  // commits it without tracking too.
  m_pressPos = m_sliderPos;
  if (sliderRect().contains(pos)) {
    m_state = Dragging;
    // Keeps the grabbed point under the pointer: a thumb at 40 pressed at 47 gives 7, and a move
    // to 60 puts it at 53.
    m_clickOffset = along(pos) - m_sliderPos;
    Q_EMIT sliderPressed();
  } else if (event->button() == Qt::MiddleButton) {
    const int half = getSlideLength() / 2;
    moveSlider(along(pos) - half);
    m_state = Dragging;
    m_clickOffset = half;
  }
  // A left click beside the thumb does not page: the console's faders move only when dragged.
  update(sliderRect());
}

void CSlider::mouseMoveEvent(QMouseEvent* event) {
  if (m_state != Dragging) return;
  moveSlider(along(event->position().toPoint()) - m_clickOffset);
}

void CSlider::mouseReleaseEvent(QMouseEvent*) {
  resetState();
  Q_EMIT alternativeDisplayEnd();
  update(sliderRect());
}

void CSlider::keyPressEvent(QKeyEvent* event) {
  // The keys along the travel (both axes with a sloppy style); values grow with the position,
  // from the top.
  const bool sloppy = style()->styleHint(QStyle::SH_Slider_SloppyKeyEvents, nullptr, this);
  const unsigned axes = sloppy ? rangesteps::kBothAxes
                        : m_orientation == Qt::Horizontal ? rangesteps::kHorizontalKeys
                                                          : rangesteps::kVerticalKeys;
  const auto step = rangesteps::stepOfKey(event->key(), axes, true);
  if (!step) {
    event->ignore();
    return;
  }
  takeStep(*step);
  event->accept();
}

void CSlider::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  const Qt::Orientation turn = angle.y() != 0 ? Qt::Vertical : Qt::Horizontal;
  const int delta = turn == Qt::Vertical ? angle.y() : angle.x();
  // A turn across the slider's orientation counts only with the pointer over the widget; otherwise
  // it is left to the parent.
  if (turn != m_orientation && !rect().contains(event->position().toPoint())) {
    event->ignore();
    return;
  }
  if (s_wheelOwner != this) {
    s_wheelOwner = this;
    s_wheelOffset = 0.0f;
  }
  const long long step = std::max(pageStep(), lineStep());
  // A standard notch is 120. The sign is turned because values grow from the top: a notch away
  // from the user with a step of 10 adds -10. The product is taken in long long so that it cannot
  // overflow an int.
  s_wheelOffset += static_cast<float>(-static_cast<long long>(delta) * step / 120);
  if (std::abs(s_wheelOffset) < 1.0f) {
    event->ignore();
    return;
  }
  const int whole = static_cast<int>(s_wheelOffset);
  // The sum is also taken in long long, and bound() stops it at the ends of the range.
  setValue(bound(static_cast<long long>(value()) + whole));
  s_wheelOffset -= static_cast<float>(whole);
  event->accept();
}
