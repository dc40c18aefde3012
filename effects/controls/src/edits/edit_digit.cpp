/*
 * Shows a number with a fixed count of digits, drawn from a picture strip or as text, and lets the
 * user type over it in place. The number shown is the stored value plus rangeOffset(), and each
 * way back subtracts the offset again. startEditing() opens an entry, keyPressEvent() shifts
 * digits through the edit text, and Return, Escape or loss of focus closes it. While
 * m_entryStarted is set, valueFormat() leaves the typed text alone, so it must be cleared before
 * the text can follow the value again.
 */
#include <effectcontrols/edit_digit.h>

#include <memapi/mem_api_basic.h>

#include <QBuffer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdio>

CEditDigit::CEditDigit(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CEditSlider("CEditDigit", parent, name, flags) {
  setCreateEditor(false);
  setRange(kMinimum, kMaximum);
  int v = value();
  valueFormat(v);
}

CEditDigit::~CEditDigit() = default;

void CEditDigit::setDigitImage(const QPixmap& image) {
  m_digitImage = image;
  if (shown()) redraw();
}

void CEditDigit::setDigits(int digits) {
  m_digits = digits;
  if (shown()) redraw();
}

void CEditDigit::setDigitInterval(int pixels) {
  m_digitInterval = pixels;
  if (shown()) redraw();
}

// The first number that no longer fits the places: 3 digits give 1000, none gives 1. The result is
// capped at INT_MAX so that callers can narrow it to int.
long long CEditDigit::placesLimit() const {
  long long limit = 1;
  for (int i = 0; i < std::clamp(m_digits, 0, kMostDigits + 1); ++i) limit *= 10;
  return std::min<long long>(limit, INT_MAX);
}

// The sum is taken in 64 bits so that it cannot overflow. With 3 digits, 1200 shows as 999 and -5
// as 0.
int CEditDigit::shownNumber() const {
  return static_cast<int>(
      std::clamp<long long>(static_cast<long long>(value()) + rangeOffset(), 0, placesLimit() - 1));
}

// Pads with zeros but does not cut: with 3 digits, 7 gives "007" and 1200 stays "1200".
void CEditDigit::valueFormat(int& v) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld", std::clamp(m_digits, 0, kMostDigits),
                static_cast<long long>(v) + rangeOffset());
  // The digits typed so far stay while the entry runs, whatever the model reports meanwhile
  // (the undo record around every key reads the parameter again).
  setTexts(QString::fromLatin1(text), m_entryStarted ? editText() : QString::fromLatin1(text));
}

void CEditDigit::valuePaint(QPainter& painter) const {
  if (m_digitImage.isNull()) {
    CEditSlider::valuePaint(painter);
    return;
  }
  // The strip holds the digits 0 to 9 from top to bottom, each a tenth of its height. They are
  // drawn from the right, so 42 in 3 places draws 2, 4, then 0.
  int n = shownNumber();
  const int w = m_digitImage.width();
  const int h = m_digitImage.height() / 10;
  const QRect place = placeRect();
  const int top = place.top() + static_cast<int>(place.height() * 0.5 - h * 0.5 + 0.5);
  // The rightmost digit ends flush with the place's right edge.
  int x = place.left() + place.width() + m_digitInterval;
  for (int i = 0; i < m_digits; ++i) {
    // The start lies one interval past the edge to cancel the first step's interval. With a right
    // edge of 60, width 10 and interval 2, x goes 62, 50, 38.
    x -= w + m_digitInterval;
    if (x + w <= 0) break;
    painter.drawPixmap(QPoint(x, top), m_digitImage, QRect(0, h * (n % 10), w, h));
    n /= 10;
  }
}

int CEditDigit::valueFromPoint(const QPoint& p, int mode) const {
  if (mode < 1) mode = static_cast<int>(placesLimit() / 2);
  return CEditSlider::valueFromPoint(p, mode);
}

// ---- The entry -------------------------------------------------------------------------------

void CEditDigit::startEditing() {
  // Cleared first so that valueFormat() copies the stored number into the edit text, then set to
  // hold that text.
  m_entryStarted = false;
  m_typed = 0;
  m_startValue = value();
  int v = value();
  valueFormat(v);
  m_entryStarted = true;
  redraw();
}

void CEditDigit::drawEditor(QPainter& painter) const {
  const QRect place = placeRect();
  const QColor fill = paletteHighlightColor().isValid() ? paletteHighlightColor()
                                                        : palette().color(foregroundRole());
  const QColor ink = paletteHighlightedTextColor().isValid() ? paletteHighlightedTextColor()
                                                             : palette().color(backgroundRole());
  const int flags = Qt::AlignRight | Qt::AlignVCenter;
  const QRect box = painter.fontMetrics().boundingRect(place, flags, editText());
  painter.save();
  painter.setPen(fill);
  painter.setBrush(fill);
  painter.drawRect(box);
  painter.setPen(ink);
  painter.drawText(place, flags, editText());
  painter.restore();
}

void CEditDigit::commitEntry(bool recordUndo) {
  setEditing(false);
  m_entryStarted = false;
  // Taken first: recording the undo step shows the stored value again.
  const QString entered = editText();
  if (recordUndo && value() != m_startValue && memAPIReady() && m_memAPI)
    (void)m_memAPI->pushUndoObject(TMemAPIBasic::save4undo(this, 0), true, true, false);
  // The number shown is value + rangeOffset: the value is the number less the offset.
  bool ok = false;
  const long long typed = entered.toLongLong(&ok);
  // Text that is no number leaves the value alone, and the formatting below brings the stored
  // number back.
  if (ok)
    setValue(static_cast<int>(std::clamp<long long>(typed - rangeOffset(), INT_MIN, INT_MAX)));
  int v = value();
  valueFormat(v);
}

void CEditDigit::keyPressEvent(QKeyEvent* event) {
  if (!isEditing()) {
    CEditSlider::keyPressEvent(event);
    return;
  }
  const int places = std::clamp(m_digits, 0, kMostDigits);
  const int key = event->key();
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    m_typed = std::min(m_typed + 1, places);
    // Only the last m_typed digits survive, so the first key replaces the old number. With 3
    // places and "005" shown, typing 1, 2, 3, 4 gives "001", "012", "123", "234".
    const QString typed = (editText() + QChar(u'0' + (key - Qt::Key_0))).right(m_typed);
    setTexts(valueText(), typed.rightJustified(places, QLatin1Char('0')));
    redraw();
  } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
    QString rest = editText();
    rest.chop(1);
    // Shifts right and fills with a zero: "123" becomes "012".
    setTexts(valueText(), QLatin1Char('0') + rest.left(std::max(0, places - 1)));
    redraw();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    commitEntry(true);
    if (shown()) redraw();
  } else if (key == Qt::Key_Escape) {
    setEditing(false);
    // Must precede valueFormat(), or the abandoned digits would stay in the edit text.
    m_entryStarted = false;
    int v = value();
    valueFormat(v);
    redraw();
  } else {
    event->ignore();
    return;
  }
  event->accept();
}

void CEditDigit::focusOutEvent(QFocusEvent* event) {
  if (isEditing()) {
    commitEntry(false);
    redraw();
  }
  CEditSlider::focusOutEvent(event);
}
