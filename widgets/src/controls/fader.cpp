/*
 * Shows a console parameter as a slider drawn by its thumb image alone. A value has three forms
 * here: the stored one, the shown one, which is mirrored while m_flip is set, and the pixel
 * position, which may also pass through the memory API's fader law. Model changes come in through
 * modelToShown and showValue; a slider change goes out through valueChange, which undoes the flip,
 * writes the value and emits its text.
 */
#include <widgets/fader.h>

#include <memapi/mem_api_basic.h>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

CFader::CFader(QWidget* parent, const char* name)
    : CSlider(Qt::Vertical, parent, name), TParamControl(this, kRangeActions, true) {
  setRange(kUnsetMinimum, kUnsetMaximum);
  setSteps(lineStep(), 10);
  setValue(kUnsetMinimum);
  setFocusPolicy(Qt::ClickFocus);
}

CFader::~CFader() {
  // Done first, while the object is still whole, because the model may notify the fader from
  // another thread.
  unregisterObserverKeys();
}

// Serves both directions, stored to shown and back. For -100..0, -30 gives 30 - 100 = -70; for
// 0..100, 30 gives 70; a range around zero just changes the sign. The last can leave an uneven
// range, so the result is bounded.
int CFader::applyFlipedTransformation(int value) const {
  if (!m_flip) return value;
  const long long v = value;
  const long long lo = minValue();
  const long long hi = maxValue();
  long long flipped;
  if (hi <= 0)
    flipped = -v - std::llabs(hi - lo);
  else if (lo >= 0)
    flipped = hi - v;
  else
    flipped = -v;
  return bound(flipped);
}

long CFader::modelToShown(long value) const {
  return applyFlipedTransformation(static_cast<int>(value));
}

bool CFader::processReady() const {
  return isBound() && TParamControl::processReady();
}

void CFader::applyModelRange(long minimum, long maximum) {
  setMinValue(static_cast<int>(minimum));
  setMaxValue(static_cast<int>(maximum));
}

void CFader::showValue(long value, int) {
  setValue(static_cast<int>(value));
}

// The law works on stored values, so the flip is undone before the conversion and applied again
// after it; only then is the linear value mapped to pixels. valueFromPosition takes the same steps
// in reverse, and the two have to stay matched or the thumb would drift from the pointer.
int CFader::positionFromValue(int value) const {
  if (!lawApplies()) return rangePositionFromValue(value);
  const long linear = m_memAPI->FaderConvertNonLinearToLinear(
      static_cast<short>(globalIndex()), m_param, applyFlipedTransformation(value));
  return rangePositionFromValue(applyFlipedTransformation(bound(linear)));
}

int CFader::valueFromPosition(int position) const {
  const int travel = rangeValueFromPosition(position);
  if (!lawApplies()) return travel;
  const long stored = m_memAPI->FaderConvertLinearToNonLinear(
      static_cast<short>(globalIndex()), m_param, applyFlipedTransformation(travel));
  return applyFlipedTransformation(bound(stored));
}

void CFader::connectMemAPI() {
  if (!isBound()) return;
  // A fader follows the console at once: the model tells it on the changing thread.
  if (!registerObserverKeys({m_param}, true)) return;
  setReloadFlag(true);
}

void CFader::valueChange() {
  CSlider::valueChange();
  setReloadFlag(false);
  const int v = applyFlipedTransformation(value());
  if (m_memAPI && memAPIReady()) {
    (void)writeBack(v);
    // Remote channels show the bare number. For the others the stored value is read after the
    // write, so the text describes what the model now holds.
    const int channel = serverChannel();
    const QString text = channel >= kFirstRemoteChannel && channel <= kLastRemoteChannel
                             ? QString::number(v)
                             : displayText(m_tableId, static_cast<int>(storedValue())).text;
    Q_EMIT textualValueChange(text);
  }
  update();
}

// The size hint, the slider rectangle and the free travel come from the thumb's size, so layout
// and range are renewed along with the picture.
void CFader::setThumbImage(const QPixmap& image) {
  m_thumb = image;
  updateGeometry();
  rangeChange();
  update();
}

void CFader::setFlipValues(bool on) {
  if (on == m_flip) return;
  m_flip = on;
  rangeChange();
  update();
}

QRect CFader::sliderRect() const {
  if (m_thumb.isNull()) return CSlider::sliderRect();
  return orientation() == Qt::Horizontal ? QRect(QPoint(sliderStart(), 0), m_thumb.size())
                                         : QRect(QPoint(0, sliderStart()), m_thumb.size());
}

int CFader::getSlideLength() const {
  if (m_thumb.isNull()) return CSlider::getSlideLength();
  return orientation() == Qt::Horizontal ? m_thumb.width() : m_thumb.height();
}

int CFader::getSlideThickness() const {
  if (m_thumb.isNull()) return CSlider::getSlideThickness();
  return orientation() == Qt::Horizontal ? m_thumb.height() : m_thumb.width();
}

// The travel left to the thumb: a fader 200 pixels high with a 40 pixel thumb has 160. A widget
// shorter than its thumb gets 0 and not a negative travel.
int CFader::available() const {
  const int extent = orientation() == Qt::Horizontal ? width() : height();
  return std::max(0, extent - getSlideLength());
}

QSize CFader::sizeHint() const {
  const QSize thumb = m_thumb.isNull() ? QSize(getSlideThickness(), getSlideLength())
                                       : m_thumb.size();
  return orientation() == Qt::Horizontal ? QSize(thumb.width() * 4, thumb.height())
                                         : QSize(thumb.width(), thumb.height() * 4);
}

void CFader::repaintScreenPrimitive(QPainter& painter) const {
  widgets::paintParentBackground(painter, *this);
  if (m_thumb.isNull()) return;
  // Only the thumb: the track belongs to the window's artwork.
  const QPoint at =
      orientation() == Qt::Horizontal ? QPoint(sliderStart(), 0) : QPoint(0, sliderStart());
  painter.drawPixmap(at, m_thumb);
}

void CFader::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  repaintScreenPrimitive(painter);
}

// Qt's default widget handler would pass a double click on to mousePressEvent.
void CFader::mouseDoubleClickEvent(QMouseEvent* event) {
  // Not a second press.
  event->accept();
}

void CFader::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) return;
  CSlider::changeEvent(event);
}
