/*
 * Draws a whole number with digit pictures, or as text when no picture is set. setValue() only
 * marks the change, and the timer redraws at its next tick, so a burst of values costs one redraw.
 * Changes of the layout or image redraw at once.
 */
#include <effectcontrols/show_digit.h>

#include <algorithm>
#include <cmath>

CShowDigit::CShowDigit(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TImageWidget("CShowDigit", parent, flags) {
  if (name) setObjectName(QString::fromLatin1(name));
  connect(&m_timer, &QTimer::timeout, this, &CShowDigit::timerUpdate);
  m_timer.start(m_updateInterval);
}

CShowDigit::~CShowDigit() = default;

void CShowDigit::setValue(int value) {
  if (value == m_value) return;
  m_value = value;
  m_changed = true;
}

void CShowDigit::timerUpdate() {
  if (!m_changed) return;
  m_changed = false;
  updateErasePixmap();
}

void CShowDigit::setUpdateInterval(int ms) {
  m_updateInterval = ms;
  m_timer.setInterval(ms);
}

void CShowDigit::setDigits(int digits) {
  m_digits = digits;
  updateErasePixmap();
}

void CShowDigit::setDigitInterval(int pixels) {
  m_digitInterval = pixels;
  updateErasePixmap();
}

void CShowDigit::setDigitImage(const QPixmap& image) {
  m_digitImage = image;
  updateErasePixmap();
}

void CShowDigit::showEvent(QShowEvent* event) {
  updateErasePixmap();
  TImageWidget::showEvent(event);
}

void CShowDigit::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  paintParentTiled(painter, *this);
  // The display is for values of 0 and more.
  int rest = std::max(0, m_value);
  if (m_digitImage.isNull()) {
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(rest).rightJustified(std::max(0, m_digits), QLatin1Char(' ')));
    return;
  }
  const int w = m_digitImage.width();
  const int g = m_digitImage.height() / 10;
  // Centres the digit with halves rounded up: height 21 and digit height 10 give 6.
  const int y = static_cast<int>(std::trunc(height() * 0.5 - g * 0.5 + 0.5));
  // Starts one interval past the right edge, which the first subtraction cancels: with width 50,
  // digits 10 wide and interval 2, x runs 40, 28, 16.
  int x = width() + m_digitInterval;
  for (int place = 0; place < m_digits; ++place) {
    x -= w + m_digitInterval;
    // Places left of the widget show nothing.
    if (x + w <= 0) break;
    // The lowest digit comes first. Three places show 7 as 007 and 1234 as 234, whereas the text
    // form pads with spaces and cuts nothing.
    painter.drawPixmap(QPoint(x, y), m_digitImage, QRect(0, g * (rest % 10), w, g));
    rest /= 10;
  }
}
