/*
 * Runs a fader drawn from a strip of images between the pointer and a parameter of the model.
 * Three scales meet here: the thumb's pixel position, its travel along the track, and the stored
 * value, which the model's law may bend away from the travel. valueChange() repaints, reports the
 * thumb and the text, and writes the value to the model, mirrored when the flip is on. A press can
 * open a drag, and endDrag() settles its value at the release or before the next press. The
 * wheel's owner and count are shared by all instances.
 */
#include <effectcontrols/fader_images.h>

#include <memapi/mem_api_basic.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWheelNotch = 120;

}  // namespace

// A QPointer becomes null when its fader is destroyed, so a new fader at the same address does not
// inherit the count.
QPointer<CFaderImages> CFaderImages::s_wheelOwner;
float CFaderImages::s_wheelCount = 0.0f;

CFaderImages::CFaderImages(QWidget* parent, const char* name)
    : TImageWidget("CFaderImages", Qt::Vertical, parent, name),
      TParamControl(this, kRangeActions, true),
      m_sliderRange(rect()) {}

CFaderImages::~CFaderImages() {
  unregisterObserverKeys();
}

const CFaderImages* CFaderImages::wheelOwner() {
  return s_wheelOwner.data();
}

float CFaderImages::wheelAccumulator() {
  return s_wheelCount;
}

// ---- Values, positions and the flip ----------------------------------------------------------

int CFaderImages::applyFlipedTransformation(int value) const {
  // The mirror undoes itself for values inside the range: in -10 to 20, 15 becomes -5 and -5
  // becomes 15. The sum is made in 64 bits because the two ends together may exceed int.
  if (!m_flip) return value;
  // The mirror inside the range, whatever its ends.
  return bound(static_cast<long long>(minValue()) + maxValue() - value);
}

void CFaderImages::setFlipValues(bool on) {
  if (on == m_flip) return;
  m_flip = on;
  rangeChange();
  invalidateFace();
}

int CFaderImages::storedFromTravel(int travel) const {
  if (!lawApplies()) return travel;
  // The law is given unflipped values, so the travel is mirrored before the call and the answer is
  // mirrored back. The model pointer is not tested here: lawApplies() has to be false without a
  // model.
  const long stored = m_memAPI->FaderConvertLinearToNonLinear(
      static_cast<short>(globalIndex()), m_param, applyFlipedTransformation(travel));
  return applyFlipedTransformation(bound(stored));
}

int CFaderImages::travelFromStored(int stored) const {
  if (!lawApplies()) return stored;
  const long travel = m_memAPI->FaderConvertNonLinearToLinear(
      static_cast<short>(globalIndex()), m_param, applyFlipedTransformation(stored));
  return applyFlipedTransformation(bound(travel));
}

// In a vertical fader of 0 to 100, the top position 0 reads as 0, is mirrored to 100 and then goes
// through the law. positionFromValue() takes the same steps in reverse order.
int CFaderImages::valueFromPosition(int position) const {
  int v = rangeValueFromPosition(position);
  // A vertical fader has its maximum at the top.
  if (orientation() == Qt::Vertical) v = bound(static_cast<long long>(minValue()) + maxValue() - v);
  return storedFromTravel(v);
}

int CFaderImages::positionFromValue(int value) const {
  const int p = rangePositionFromValue(travelFromStored(value));
  return orientation() == Qt::Vertical ? available() - p : p;
}

void CFaderImages::rangeChange() {
  CSlider::rangeChange();
  invalidateFace();
}

// ---- Geometry --------------------------------------------------------------------------------

void CFaderImages::setThumbImage(const QPixmap& strip) {
  m_strip = strip;
  rangeChange();
}

void CFaderImages::setSlider(const QRect& rect) {
  m_slider = rect;
  rangeChange();
}

void CFaderImages::setSliderRange(const QRect& rect) {
  m_sliderRange = rect;
  rangeChange();
}

// Without a strip or a thumb width the base class's thumb is used. getSlideLength() and
// getSlideThickness() make the same test, so that the three agree on one thumb.
QRect CFaderImages::sliderRect() const {
  if (m_strip.isNull() || m_slider.width() <= 0) return CSlider::sliderRect();
  return orientation() == Qt::Horizontal ? m_slider.translated(sliderStart(), 0)
                                         : m_slider.translated(0, sliderStart());
}

int CFaderImages::getSlideLength() const {
  if (m_strip.isNull() || m_slider.width() <= 0) return CSlider::getSlideLength();
  return orientation() == Qt::Horizontal ? m_slider.width() : m_slider.height();
}

int CFaderImages::getSlideThickness() const {
  if (m_strip.isNull() || m_slider.width() <= 0) return CSlider::getSlideThickness();
  return orientation() == Qt::Horizontal ? m_slider.height() : m_slider.width();
}

int CFaderImages::available() const {
  const int track =
      orientation() == Qt::Horizontal ? m_sliderRange.width() : m_sliderRange.height();
  // The room the thumb can move in: a track of 150 with a thumb of 30 leaves 120, and a track
  // shorter than its thumb leaves 0.
  return std::max(0, track - getSlideLength());
}

QSize CFaderImages::sizeHint() const {
  const QSize thumb = sliderRect().size();
  return orientation() == Qt::Horizontal ? QSize(thumb.width() * 4, thumb.height())
                                         : QSize(thumb.width(), thumb.height() * 4);
}

// ---- The face --------------------------------------------------------------------------------

int CFaderImages::frameCount() const {
  if (m_strip.isNull()) return 0;
  // Frames lie side by side for a vertical fader and one above the other for a horizontal one,
  // each the size of the widget: a strip 400 wide on a fader 40 wide holds 10. A widget without
  // size has no frames, which avoids dividing by zero.
  if (orientation() == Qt::Vertical) return width() > 0 ? m_strip.width() / width() : 0;
  return height() > 0 ? m_strip.height() / height() : 0;
}

void CFaderImages::drawFrame(QPainter& painter, int frame) const {
  if (m_strip.isNull()) return;
  const QRect source = orientation() == Qt::Vertical
                           ? QRect(frame * width(), 0, width(), height())
                           : QRect(0, frame * height(), width(), height());
  painter.drawPixmap(QPoint(0, 0), m_strip, source);
}

void CFaderImages::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  const int frames = frameCount();
  const long long range = static_cast<long long>(maxValue()) - minValue();
  // An empty range or a strip of one frame (or less) shows its first frame.
  int frame = 0;
  // The result is cut, not rounded, so the last frame appears only at the maximum: 10 frames over
  // 0 to 100 give 9 * 50 / 100 = 4.5, so frame 4, at 50, frame 8 at 99 and frame 9 at 100.
  if (frames > 1 && range > 0)
    frame = static_cast<int>(std::trunc(static_cast<double>(frames - 1) *
                                        static_cast<double>(value() - static_cast<long long>(minValue())) /
                                        static_cast<double>(range)));
  m_frame = std::clamp(frame, 0, std::max(0, frames - 1));
  drawFrame(painter, m_frame);
}

// ---- Binding and refresh ---------------------------------------------------------------------

bool CFaderImages::processReady() const {
  return isBound() && TParamControl::processReady();
}

void CFaderImages::connectMemAPI() {
  // The model tells the fader at once, on the changing thread; the fader then posts one reload.
  if (isBound()) (void)registerObserverKeys({m_param}, true);
  setReloadFlag(true);
}

void CFaderImages::applyModelRange(long minimum, long maximum) {
  setRange(static_cast<int>(minimum), static_cast<int>(maximum));
}

// The same mirror that valueChange() applies before writing, so a value in range that is written
// and read back shows unchanged.
long CFaderImages::modelToShown(long value) const {
  return applyFlipedTransformation(static_cast<int>(value));
}

void CFaderImages::showValue(long value, int) {
  setValue(static_cast<int>(value));
}

void CFaderImages::emitThumbPoint() {
  const int p = positionFromValue(value());
  Q_EMIT sliderMoved(orientation() == Qt::Vertical ? QPoint(0, p) : QPoint(p, 0));
}

void CFaderImages::valueChange() {
  update();
  emitThumbPoint();
  CSlider::valueChange();
  setReloadFlag(false);
  const int m = applyFlipedTransformation(value());
  if (m_memAPI && memAPIReady()) {
    (void)writeBack(m);
    const int channel = serverChannel();
    // Channels from kFirstRemoteChannel to kLastRemoteChannel get the bare number. For the others
    // the text is made from storedValue() after the write, so it reports what the model kept, not
    // what was asked for.
    const QString text = channel >= kFirstRemoteChannel && channel <= kLastRemoteChannel
                             ? QString::number(m)
                             : displayText(m_tableId, static_cast<int>(storedValue())).text;
    Q_EMIT textualValueChange(text);
  }
  installFreshFace();
}

// ---- Pointer ---------------------------------------------------------------------------------

void CFaderImages::endDrag() {
  // Callers need not check for a drag: without one nothing is set and no signal goes out.
  if (!m_dragging) return;
  if (m_fine)
    setValue(static_cast<int>(std::trunc(m_fineValue)));
  else if (sliderStart() != m_pressPosition)
    // A thumb that did not move keeps its value: the nearest value of its position may be
    // another where the range holds more values than the track has pixels.
    setValue(valueFromPosition(sliderStart()));
  m_dragging = false;
  Q_EMIT sliderReleased();
}

void CFaderImages::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const int coordinate = along(pos);
  if (event->button() == Qt::LeftButton) {
    m_fineAnchor = coordinate;
    if (sliderRect().contains(pos)) {
      m_leftOnThumb = true;
      m_grabOffset = coordinate - sliderStart();
    }
  }
  const int length = getSlideLength();
  endDrag();
  if (event->button() == Qt::RightButton) return;
  // One bit per button, so a press raises the counter once and its release lowers it once.
  if (!(m_counted & event->button())) {
    m_counted |= event->button();
    raiseStateCounter();
  }
  Q_EMIT alternativeDisplayBegin();
  // The editor gets the value's text at once.
  valueChange();
  // Taken before moveSlider() below, so endDrag() can tell a moved thumb from one that stayed.
  m_pressPosition = sliderStart();
  if (sliderRect().contains(pos)) {
    m_dragging = true;
    // Remembering the grip point keeps the thumb from jumping: thumb at 40 and press at 47 give 7,
    // and a move to 60 asks for a start of 53.
    m_clickOffset = coordinate - sliderStart();
    Q_EMIT sliderPressed();
  } else if (event->button() == Qt::MiddleButton) {
    // Centres the thumb on the pointer: with a length of 30, a press at 100 asks for a start of
    // 85.
    moveSlider(coordinate - length / 2);
    m_dragging = true;
    m_clickOffset = length / 2;
  }
  update(sliderRect());
}

void CFaderImages::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const int coordinate = along(pos);
  m_lastPointer = coordinate;
  if (event->modifiers() == Qt::ShiftModifier && m_leftOnThumb) {
    if (!m_fine) {
      m_fine = true;
      m_fineAnchor = coordinate;
      // Kept with its fraction because a step can be less than one value: from 10 with steps of
      // 0.3, the third move gives 10.9 and still sets 10, and the fourth gives 11.2 and sets 11.
      m_fineValue = value();
    }
    const int travel = available();
    const double step = travel > 0 ? static_cast<double>(static_cast<long long>(maxValue()) -
                                                         minValue()) /
                                         travel * kFineShare
                                   : 0.0;
    // Up raises a vertical fader, right a horizontal one: one step a move, whatever its length.
    const int towardMaximum = orientation() == Qt::Vertical ? m_fineAnchor - coordinate
                                                            : coordinate - m_fineAnchor;
    if (towardMaximum > 0)
      m_fineValue += step;
    else if (towardMaximum < 0)
      m_fineValue -= step;
    m_fineValue = std::clamp(m_fineValue, static_cast<double>(minValue()),
                             static_cast<double>(maxValue()));
    setValue(static_cast<int>(std::trunc(m_fineValue)));
    // The anchor follows each fine move, so the direction is judged against the previous one and
    // turning back acts at once.
    m_fineAnchor = coordinate;
  } else if (m_dragging) {
    moveSlider(coordinate - m_clickOffset);
  }
  const bool onThumb = sliderRect().contains(pos);
  if (onThumb && !m_hover) {
    m_hover = true;
    Q_EMIT mouseEnter();
  } else if (!onThumb && m_hover) {
    m_hover = false;
    Q_EMIT mouseLeave();
  }
}

void CFaderImages::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_leftOnThumb = false;
  endDrag();
  Q_EMIT alternativeDisplayEnd();
  // Only a release whose press counted lowers the count (a right press counts nothing).
  if (m_counted & event->button()) {
    m_counted &= ~Qt::MouseButtons(event->button());
    lowerStateCounter();
  }
  update(sliderRect());
}

// Qt's default handler calls mousePressEvent(), which would count the button and could open a
// drag.
void CFaderImages::mouseDoubleClickEvent(QMouseEvent* event) {
  // Not a second press.
  event->accept();
}

void CFaderImages::leaveEvent(QEvent* event) {
  if (hasMouseTracking() && m_hover) {
    m_hover = false;
    Q_EMIT mouseLeave();
  }
  TImageWidget::leaveEvent(event);
}

// ---- Keys and wheel --------------------------------------------------------------------------

void CFaderImages::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift && m_fine) {
    // Cleared first, so a later endDrag() takes the thumb's position and not the fine value.
    // Subtracting the grab offset below brings the gripped point of the thumb back under the
    // pointer.
    m_fine = false;
    // Still held on the thumb: the value goes where the pointer is.
    if (m_leftOnThumb) setValue(valueFromPosition(m_lastPointer - m_grabOffset));
  }
  TImageWidget::keyReleaseEvent(event);
}

void CFaderImages::keyPressEvent(QKeyEvent* event) {
  const bool sloppy = style()->styleHint(QStyle::SH_Slider_SloppyKeyEvents, nullptr, this);
  const bool horizontal = orientation() == Qt::Horizontal;
  switch (event->key()) {
    case Qt::Key_Home:
      setValue(minValue());
      break;
    case Qt::Key_End:
      setValue(maxValue());
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // An arrow across the fader is swallowed.
      if (horizontal || sloppy) event->key() == Qt::Key_Left ? subtractLine() : addLine();
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (!horizontal || sloppy) event->key() == Qt::Key_Down ? subtractLine() : addLine();
      break;
    case Qt::Key_PageUp:
      addPage();
      break;
    case Qt::Key_PageDown:
      subtractPage();
      break;
    default:
      event->ignore();
      return;
  }
  event->accept();
}

void CFaderImages::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  const Qt::Orientation turn = angle.y() != 0 ? Qt::Vertical : Qt::Horizontal;
  const int delta = turn == Qt::Vertical ? angle.y() : angle.x();
  if (turn != orientation() && !rect().contains(event->position().toPoint())) {
    event->ignore();
    return;
  }
  // A count left by another fader is not carried over to this one.
  if (s_wheelOwner != this) {
    s_wheelOwner = this;
    s_wheelCount = 0.0f;
  }
  // One notch is one value, whatever the steps; a smaller turn is dropped.
  s_wheelCount += static_cast<float>(delta / kWheelNotch);
  // The division above is whole: 240 adds 2, -120 adds -1 and 60 adds 0, which leaves the event to
  // the parent.
  if (std::abs(s_wheelCount) < 1.0f) {
    event->ignore();
    return;
  }
  const int whole = static_cast<int>(s_wheelCount);
  setValue(bound(static_cast<long long>(value()) + whole));
  s_wheelCount -= static_cast<float>(whole);
  event->accept();
}
