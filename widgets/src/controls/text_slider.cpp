/*
 * Shows a number as centred text and lets the user change it by vertical drag, wheel or keys.
 * valueChange() is the hub: it writes the value to the model, reads back what was stored, builds
 * m_text and emits the signal, while painting just draws m_text. A drag is measured from the
 * press, whose value, column and offset mousePressEvent() stores for valueFromPoint(). The model's
 * own changes come in through showValue() and applyModelRange().
 */
#include <widgets/text_slider.h>

#include "range_steps.h"

#include <memapi/mem_api_basic.h>

#include <QByteArray>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstdio>
#include <cstring>

namespace {

constexpr char kDefaultFormat[] = "%0.1f";
// Wide ranges step faster when the drag starts at the left of the field.
constexpr int kWideRange = 100;
constexpr int kVeryWideRange = 1000;

// Whether format holds exactly one conversion of a floating-point number (flags, width and
// precision allowed) and otherwise only text and "%%": the only formats the value may be given.
bool isNumberFormat(const QByteArray& format) {
  int conversions = 0;
  for (qsizetype i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    // Moves past the percent sign; a second one makes "%%", which is plain text. A lone "%" at the
    // end falls through to the size test below and is refused.
    if (++i < format.size() && format[i] == '%') continue;
    while (i < format.size() && std::strchr("-+ #0", format[i]) && format[i] != '\0') ++i;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    if (i < format.size() && format[i] == '.') {
      ++i;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
    }
    // strchr() also finds the terminating null, so that byte is tested separately. Length
    // modifiers and "*" are refused here as well, since snprintf() gets exactly one double:
    // "%0.1f" passes, "%d" and "%Lf" do not.
    if (i >= format.size() || !std::strchr("fFeEgG", format[i]) || format[i] == '\0') return false;
    ++conversions;
  }
  // Without a conversion the value would not appear; with two, snprintf() would read an argument
  // that was not passed.
  return conversions == 1;
}

}  // namespace

CTextSlider::CTextSlider(QWidget* parent, const char* name)
    : QWidget(parent), TRangeControl(0, 99, 1, 10, 0), TParamControl(this, kValueActions, true) {
  if (name) setObjectName(QString::fromLatin1(name));
  // Qt no longer clears the widget before a paint, so repaintScreenPrimitive() has to fill the
  // whole rectangle first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
}

CTextSlider::~CTextSlider() {
  unregisterObserverKeys();
}

QString CTextSlider::formatValue(const QString& format, const QString& unit, double value) {
  QByteArray pattern = format.toLatin1();
  if (!isNumberFormat(pattern)) pattern = kDefaultFormat;
  // snprintf() cuts longer results to 127 characters and always ends them with a null, so a large
  // width in the format cannot overrun the buffer.
  char text[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  // The pattern was checked above: one floating-point conversion and plain text.
  std::snprintf(text, sizeof text, pattern.constData(), value);
#pragma GCC diagnostic pop
  // The unit is text, never part of the format.
  return QString::fromLatin1(text) + unit;
}

void CTextSlider::connectMemAPI() {
  if (!registerObserverKeys({m_param}, false)) return;
  // Held until valueChange() returns; valueChange() writes to the model only while updateCounter()
  // is 0.
  TUpdateBlock block(*this);
  valueChange();
}

void CTextSlider::applyModelRange(long minimum, long maximum) {
  setMinValue(static_cast<int>(minimum));
  setMaxValue(static_cast<int>(maximum));
}

void CTextSlider::showValue(long value, int) {
  setValue(static_cast<int>(value));
}

void CTextSlider::valueChange() {
  setReloadFlag(false);
  long v = value();
  if (m_memAPI && updateCounter() == 0 && memAPIReady()) {
    (void)writeBack(v);
    // The model may store something other than what was written, so the text and the signal below
    // use the value read back.
    v = storedValue();
  }
  if (!m_useTableId) {
    // Value 25 with m_rangeDiv 10 is shown as 2.5. An m_rangeDiv below 1 selects the model's
    // frequency() as divisor, or 1 when there is no mem API.
    const double divisor = m_rangeDiv >= 1 ? double(m_rangeDiv)
                           : m_memAPI      ? m_memAPI->frequency()
                                           : 1.0;
    m_text = formatValue(m_formatLabel, m_valueLabel,
                         double(static_cast<float>(v) / static_cast<float>(divisor)));
  } else if (m_memAPI) {
    // The console's texts are single-byte.
    m_text = QString::fromLatin1(displayText(m_tableId, static_cast<int>(v)).text.toLatin1());
  }
  update();
  if (!(m_moving && !m_tracking)) Q_EMIT valueChanged(static_cast<int>(v));
}

void CTextSlider::setRangeDiv(int divisor) {
  if (divisor == m_rangeDiv) return;
  m_rangeDiv = divisor;
  update();
}

void CTextSlider::repaintScreenPrimitive(QPainter& painter) const {
  painter.fillRect(rect(), palette().brush(backgroundRole()));
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(rect(), Qt::AlignCenter, m_text);
}

void CTextSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  repaintScreenPrimitive(painter);
}

void CTextSlider::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void CTextSlider::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void CTextSlider::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) return;
  QWidget::changeEvent(event);
}

// ---- Drag, wheel and keys --------------------------------------------------------------------

int CTextSlider::valueFromPoint(const QPoint& point) const {
  // Upward movement counts as positive. While the height stays the same, height() / 2 cancels out
  // and the result is the distance from the press row, truncated toward zero: less than
  // kPixelsPerStep either way leaves the base value.
  long long steps = ((height() / 2 - point.y()) - m_baseOffset) / kPixelsPerStep;
  const long long range = static_cast<long long>(maxValue()) - minValue();
  // The column of the press, not the current one, sets the speed for the whole drag. At width 60,
  // a range of 500 steps by 10 when pressed left of x = 30; a range of 2000 steps by 100 left of
  // 20, by 10 from 20 to 39 and by 1 beyond. A range of 99 always steps by 1.
  if (range >= kWideRange) {
    if (range < kVeryWideRange) {
      if (m_baseX < width() / 2) steps *= 10;
    } else if (m_baseX < width() / 3) {
      steps *= 100;
    } else if (m_baseX < 2 * (width() / 3)) {
      steps *= 10;
    }
  }
  return bound(m_baseValue + steps);
}

void CTextSlider::mousePressEvent(QMouseEvent* event) {
  // A second button pressed during a drag must not move the base point.
  if (m_pressed) return;
  m_pressed = true;
  const QPoint point = event->position().toPoint();
  // The three base values must be set before valueFromPoint() runs, because it measures from them;
  // at the press point itself it yields zero steps.
  m_baseValue = value();
  m_baseX = point.x();
  m_baseOffset = height() / 2 - point.y();
  setValue(valueFromPoint(point));
  Q_EMIT dialPressed();
}

void CTextSlider::mouseMoveEvent(QMouseEvent* event) {
  if (!m_pressed || !m_tracking || !(event->buttons() & Qt::LeftButton)) return;
  // Set around setValue() and the signal so that valueChange() can tell a drag step from other
  // changes.
  m_moving = true;
  setValue(valueFromPoint(event->position().toPoint()));
  Q_EMIT dialMoved(value());
  m_moving = false;
}

void CTextSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_pressed) return;
  m_pressed = false;
  // With m_tracking off the moves are ignored, so the whole drag takes effect here.
  setValue(valueFromPoint(event->position().toPoint()));
  Q_EMIT dialReleased();
}

void CTextSlider::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  // A wheel notch is 120 units, so a delta of 240 moves the value by 2. The horizontal angle
  // counts only when the vertical one is 0.
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  setValue(bound(static_cast<long long>(value()) + delta / 120));
  event->accept();
}

void CTextSlider::keyPressEvent(QKeyEvent* event) {
  // Left, Right and the rest belong to the window.
  const auto step = rangesteps::stepOfKey(event->key(), rangesteps::kVerticalKeys, false);
  if (!step) {
    // An ignored key event is passed on by Qt to the parent widget.
    event->ignore();
    return;
  }
  takeStep(*step);
  event->accept();
}

long long CTextSlider::stepTarget(int value, long long step) const {
  // The same test picks the divisor in valueChange(). Keep the two alike, or the steps no longer
  // fit the unit of the displayed text.
  if (m_rangeDiv >= 1) return TRangeControl::stepTarget(value, step);
  return rangesteps::sampleTimeStepTarget(value, step, m_memAPI);
}
