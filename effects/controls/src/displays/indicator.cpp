/*
 * Shows a value as a picture or text for a limited time after it changes, or for as long as a
 * display mode lasts. m_counter holds the reasons to be visible: a change or the start of a mode
 * adds one, and the end of the timer or mode gives one back through dropCounter(). setVisible()
 * refuses to show while the counter is below 1, so it must be raised before show(). Settings go
 * through changed() like values do.
 */
#include <effectcontrols/indicator.h>

#include <effectcontrols/control_clock.h>

#include "value_format.h"

#include <QBrush>
#include <QPalette>

CIndicator::CIndicator(QWidget* parent, const char* name)
    : TImageWidget("CIndicator", parent), m_clock(&effectcontrols::toolkitClock()) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFrameStyle(QFrame::NoFrame);
  hide();
}

CIndicator::~CIndicator() = default;

// Null selects the toolkit clock, so startDisplayTimer() can use m_clock without a test.
void CIndicator::setClock(effectcontrols::IControlClock* clock) {
  m_clock = clock ? clock : &effectcontrols::toolkitClock();
}

// ---- Showing ---------------------------------------------------------------------------------

void CIndicator::setValue(int value) {
  m_value = value;
  // With m_ignoreFirstSet on, the first value does not ask for display, so filling in an initial
  // value does not pop the indicator up. Later ones do.
  if (!m_firstValue) {
    m_firstValue = true;
    if (!m_ignoreFirstSet) m_displayWanted = true;
  } else {
    m_displayWanted = true;
  }
  changed();
}

void CIndicator::changed() {
  // A hidden or disabled indicator draws the change when it is next shown.
  invalidateFace();
  if (!isEnabled()) return;
  // While a display mode holds the indicator up, a change takes no hold and starts no timer; it is
  // only redrawn.
  if (!m_absDisplay && !m_altDisplay && m_displayWanted) {
    ++m_counter;
    if (isVisible())
      redraw();
    else
      show();
    startDisplayTimer();
    return;
  }
  if (isVisible()) redraw();
}

void CIndicator::redraw() {
  updateErasePixmap();
}

void CIndicator::startDisplayTimer() {
  m_clock->startTimer(this, m_displayTime, [this] { displayTimeOver(); });
}

void CIndicator::displayTimeOver() {
  // The test comes before the drop, so a counter of 1 means this hold is the last one. Other holds
  // or an active mode keep the indicator visible.
  if (!m_absDisplay && !m_altDisplay && m_counter < 2) hide();
  dropCounter();
}

void CIndicator::setVisible(bool visible) {
  // Nothing shows an indicator that no change or display mode holds up.
  if (visible && m_counter < 1) return;
  // Drawn before it becomes visible, so that changes made while hidden are in the first picture
  // shown.
  if (visible && !isVisible()) redraw();
  TImageWidget::setVisible(visible);
}

void CIndicator::show() {
  setVisible(true);
}

// The flag makes a repeated begin take no second hold. A disabled indicator records the wish for
// display but enters no mode, so the matching end does nothing.
void CIndicator::absDisplayBegin() {
  if (m_absDisplay) return;
  m_displayWanted = true;
  if (!isEnabled()) return;
  ++m_counter;
  m_absDisplay = true;
  show();
}

void CIndicator::absDisplayEnd() {
  if (!m_absDisplay) return;
  m_absDisplay = false;
  // After a value change (counter 1) and absDisplayBegin() (counter 2), this leaves the indicator
  // up, and the running timer hides it later.
  if (!m_altDisplay && m_counter < 2) hide();
  dropCounter();
}

void CIndicator::altDisplayBegin() {
  if (m_altDisplay) return;
  m_displayWanted = true;
  if (!isEnabled()) return;
  ++m_counter;
  m_altDisplay = true;
  show();
}

void CIndicator::altDisplayEnd() {
  if (!m_altDisplay) return;
  // Must be cleared for the timer started below to have effect, as displayTimeOver() does not hide
  // while the flag is set.
  m_altDisplay = false;
  // The mode's hold passes to the timer, whose end hides the indicator.
  startDisplayTimer();
}

// ---- Geometry --------------------------------------------------------------------------------

void CIndicator::setGeometry(int x, int y, int w, int h) {
  TImageWidget::setGeometry(x, y, w, h);
  m_origin = QPoint(x, y);
}

void CIndicator::setGeometry(const QRect& rect) {
  TImageWidget::setGeometry(rect);
  m_origin = rect.topLeft();
}

// The position is an offset from the last geometry set, not from the current place: from (10, 20),
// offset (5, 0) gives (15, 20), and then (0, 0) gives (10, 20) again. The base class is called
// directly because CIndicator::setGeometry() would overwrite m_origin.
void CIndicator::setPosition(const QPoint& position) {
  m_position = position;
  TImageWidget::setGeometry(QRect(m_origin + position, size()));
}

// ---- Settings --------------------------------------------------------------------------------

void CIndicator::setImage(const QPixmap& image) {
  m_image = image;
  changed();
}

void CIndicator::setnSubImages(int frames) {
  m_nSubImages = frames;
  changed();
}

void CIndicator::setFontImage(const QPixmap& image) {
  m_fontImage = image;
  changed();
}

void CIndicator::setFontLetter(const QString& letters) {
  m_fontLetter = letters;
  changed();
}

void CIndicator::setFontOffset(const QPoint& offset) {
  m_fontOffset = offset;
  changed();
}

void CIndicator::setFontOffsetRight(bool on) {
  m_fontOffsetRight = on;
  changed();
}

void CIndicator::setValueFormat(const QString& format) {
  m_valueFormat = format;
  changed();
}

void CIndicator::setValueDiv(int divisor) {
  m_valueDiv = divisor;
  changed();
}

void CIndicator::setValueOffset(int offset) {
  m_valueOffset = offset;
  changed();
}

// ---- Drawing ---------------------------------------------------------------------------------

bool CIndicator::showsPicture() const {
  return !m_image.isNull() && m_value >= 0 && m_value < m_nSubImages;
}

// A lookup that answers true supplies the text itself. Otherwise the offset is added after the
// division: value 25 with divisor 10 and offset 1 shows 3.5. A divisor of 0 means no division.
QString CIndicator::valueText() const {
  QString text;
  if (m_lookup && m_lookup(text, m_value)) return text;
  const double shown = m_valueDiv != 0
                           ? static_cast<double>(m_value) / m_valueDiv + m_valueOffset
                           : static_cast<double>(m_value) + m_valueOffset;
  return QString::fromStdString(effectcontrols::formatNumber(m_valueFormat.toStdString(), shown));
}

void CIndicator::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  const QBrush background = palette().brush(backgroundRole());
  painter.fillRect(rect(), background.color());
  if (background.style() == Qt::TexturePattern && !background.texture().isNull())
    painter.drawTiledPixmap(rect(), background.texture());
  if (showsPicture()) {
    const int h = m_image.height() / m_nSubImages;
    painter.drawPixmap(QPoint((width() - m_image.width()) / 2, (height() - h) / 2), m_image,
                       QRect(0, h * m_value, m_image.width(), h));
    return;
  }
  drawText(painter, valueText());
}

void CIndicator::drawText(QPainter& painter, const QString& text) const {
  const QPoint& o = m_fontOffset;
  if (m_fontImage.isNull() || m_fontLetter.isEmpty()) {
    // For right alignment the x offset becomes a margin on the right: with width 60 and offset 4
    // the text ends at 56.
    const QRect box(m_fontOffsetRight ? 0 : o.x(), o.y(), width() - o.x(), height() - o.y());
    painter.drawText(box, (m_fontOffsetRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop,
                     text);
    return;
  }
  // The bitmap text is always left-aligned, one cell a character.
  const int cellWidth = m_fontImage.width();
  // The glyphs are stacked in the order of m_fontLetter, so a character's index there picks its
  // cell. One that is not listed is drawn with the painter's font in a cell of the same size.
  const int cellHeight = m_fontImage.height() / static_cast<int>(m_fontLetter.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QPoint at(o.x() + static_cast<int>(i) * cellWidth, o.y());
    if (at.x() >= width()) break;
    const qsizetype k = m_fontLetter.indexOf(text[i]);
    if (k >= 0)
      painter.drawPixmap(at, m_fontImage,
                         QRect(0, static_cast<int>(k) * cellHeight, cellWidth, cellHeight));
    else
      painter.drawText(QRect(at, QSize(cellWidth, cellHeight)), Qt::AlignCenter, QString(text[i]));
  }
}
