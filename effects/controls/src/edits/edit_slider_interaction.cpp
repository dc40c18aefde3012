// CEditSlider: the drag, the wheel, the keys, the in-place editor and the parsing of entered
// texts.
#include <effectcontrols/edit_slider.h>

#include "edit_slider_private.h"

#include <widgets/dial_maths.h>

#include <memapi/mem_api_basic.h>

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Sums are made in 64 bits and clamped here, so an extreme step or drag stops at the end of int
// instead of wrapping.
int toInt(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Only ASCII digits count; QChar::isDigit() would also accept the digits of other scripts.
bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

// ---- The in-place editor ---------------------------------------------------------------------

CEditSliderEdit::CEditSliderEdit(QWidget* parent, const char* name) : QLineEdit(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
}

// Accepting the event without opening a menu also keeps it from reaching the parent field.
void CEditSliderEdit::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
}

void CEditSliderEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  Q_EMIT lostFocus();
}

void CEditSliderEdit::keyPressEvent(QKeyEvent* event) {
  // Escape belongs to the field, which drops the text.
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// ---- Pointer ---------------------------------------------------------------------------------

void CEditSlider::setValueBase(int value, int x, int y) {
  d->baseValue = value;
  d->pressX = x;
  d->pressOffset = height() / 2 - y;
  if (m_highPrecision) d->referenceOffset = d->pressOffset;
}

int CEditSlider::valueFromPoint(const QPoint& p, int mode) const {
  const int half = height() / 2;
  long long displacement;
  if (m_highPrecision) {
    // Travel up to the anchor counts in full and travel beyond it is scaled. Press offset 0,
    // anchor 20, pointer at 40 and magnification 0.25 give 20 * 0.25 + 20 = 25.
    displacement =
        static_cast<long long>(std::trunc((half - p.y() - d->referenceOffset) * m_magnification +
                                          (d->referenceOffset - d->pressOffset)));
  } else {
    displacement = half - p.y() - d->pressOffset;
  }
  // The division comes first and drops the remainder, so the value moves in whole line steps: at 2
  // pixels per step and a line step of 5, 7 pixels up give 3 * 5 = 15.
  long long change = displacement / d->pixelsPerStep * lineStep();
  const int w = width();
  // The place of the press picks the factor. In a field 90 wide, a press at 20 multiplies by 100,
  // one at 45 by 10 and one at 80 by 1.
  if (mode >= kHundredfoldMode) {
    if (d->pressX < w / 3)
      change *= 100;
    else if (d->pressX < (w / 3) * 2)
      change *= 10;
  } else if (mode >= kTenfoldMode) {
    if (d->pressX < w / 2) change *= 10;
  }
  const long long result = d->baseValue + change;
  // setValue() consumes this flag and then leaves baseValue alone, so a call here must be followed
  // by setValue() with the result.
  d->valueFromPoint = true;
  // setValue folds it into the range.
  if (m_rangeRepeat) return toInt(result);
  long long lo = minValue();
  long long hi = maxValue();
  // A user limit counts only when it lies strictly inside the model's range: with 0 to 99 and
  // limits of 50 and 120, the drag runs from 50 to 99. The std::max below keeps lo <= hi, which
  // std::clamp requires.
  if (m_minSlider < m_maxSlider) {
    if (m_minSlider > minValue() && m_minSlider < maxValue()) lo = m_minSlider;
    if (m_maxSlider > minValue() && m_maxSlider < maxValue()) hi = m_maxSlider;
  }
  return toInt(std::clamp(result, lo, std::max(lo, hi)));
}

void CEditSlider::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  d->lastPosition = pos;
  if (m_editing || d->pressed) return;
  d->pressed = true;
  setValueBase(value(), pos.x(), pos.y());
  // No displacement yet: this only brings the value into the user sub-range.
  setValue(valueFromPoint(pos, -1));
  Q_EMIT dialPressed();
}

void CEditSlider::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  d->lastPosition = pos;
  if (m_editing) return;
  // With tracking off, moves change nothing here and the release applies the whole displacement.
  if (!d->pressed || !d->tracking || !(event->buttons() & Qt::LeftButton)) return;
  // Without Shift the fine drag's anchor follows the pointer: the drag runs at full speed.
  if (m_highPrecision && !(event->modifiers() & Qt::ShiftModifier))
    d->referenceOffset = height() / 2 - pos.y();
  d->moving = true;
  setValue(valueFromPoint(pos, -1));
  Q_EMIT dialMoved(value());
  d->moving = false;
}

void CEditSlider::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  d->lastPosition = pos;
  if (m_editing) return;
  if (m_highPrecision && !(event->modifiers() & Qt::ShiftModifier))
    d->referenceOffset = height() / 2 - pos.y();
  if (!d->pressed) return;
  d->pressed = false;
  setValue(valueFromPoint(pos, -1));
  Q_EMIT dialReleased();
}

void CEditSlider::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Shift || !d->pressed || !m_highPrecision || m_editing) {
    TImageWidget::keyReleaseEvent(event);
    return;
  }
  // The value goes to where an unscaled drag from the press would put it.
  d->referenceOffset = height() / 2 - d->lastPosition.y();
  d->moving = true;
  setValue(valueFromPoint(d->lastPosition, -1));
  Q_EMIT dialMoved(value());
  d->moving = false;
}

// ---- Wheel and keys --------------------------------------------------------------------------

long long CEditSlider::boundToSubRange(long long v) const {
  if (m_minSlider < m_maxSlider) return std::clamp<long long>(v, m_minSlider, m_maxSlider);
  return v;
}

void CEditSlider::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (m_editing) return;
  const QPoint angle = event->angleDelta();
  const long long delta = angle.y() != 0 ? angle.y() : angle.x();
  // The product is divided as an integer and no remainder is kept, so a turn too small for one
  // unit is lost.
  setValue(toInt(boundToSubRange(value() + delta * lineStep() / kWheelNotch)));
}

void CEditSlider::keyPressEvent(QKeyEvent* event) {
  // Keys the editor did not use arrive here too; without this branch an Up or Page key would
  // change the value behind the typed text.
  if (m_editing) {
    if (event->key() != Qt::Key_Escape) {
      event->ignore();
      return;
    }
    // The typed text is dropped.
    stopEditing(true);
    redraw();
    event->accept();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Home:
      setValue(minValue());
      break;
    case Qt::Key_End:
      setValue(maxValue());
      break;
    case Qt::Key_Up:
      addLine();
      break;
    case Qt::Key_Down:
      subtractLine();
      break;
    case Qt::Key_PageUp:
      addPage();
      break;
    case Qt::Key_PageDown:
      subtractPage();
      break;
    default:
      // Left, Right and the rest belong to the window.
      event->ignore();
      return;
  }
  event->accept();
}

void CEditSlider::stepBy(int step) {
  if (m_rangeDiv < 1) {
    // A time in samples steps in tenths of a millisecond at the console's rate.
    if (!m_memAPI) return;
    setValue(toInt(dialmaths::addTimeScaleSample(value(), step, m_memAPI->frequency())));
    return;
  }
  long long v = static_cast<long long>(value()) + step;
  // The limit applies only in the direction of the step, so a value outside the sub-range walks
  // back to it: with limits 10 and 20, a step of 1 from 5 gives 6, not 10.
  if (m_minSlider < m_maxSlider) {
    if (step > 0 && v > m_maxSlider) v = m_maxSlider;
    if (step < 0 && v < m_minSlider) v = m_minSlider;
  }
  setValue(toInt(v));
}

void CEditSlider::addLine() {
  stepBy(lineStep());
}

void CEditSlider::subtractLine() {
  stepBy(-lineStep());
}

void CEditSlider::addPage() {
  stepBy(pageStep());
}

void CEditSlider::subtractPage() {
  stepBy(-pageStep());
}

// ---- The in-place editor ---------------------------------------------------------------------

void CEditSlider::mouseDoubleClickEvent(QMouseEvent* event) {
  d->lastPosition = event->position().toPoint();
  if (!hasFocus() || m_editing) return;
  // The double click's own press starts no drag: its release comes while editing.
  d->pressed = false;
  m_editing = true;
  if (m_shown) redraw();
  startEditing();
}

void CEditSlider::startEditing() {
  if (!m_editor || !m_editor->isHidden()) return;
  // The unit stays visible; the editor takes the room left of it.
  const QRect place = placeRect();
  // The editor ends where the drawn unit begins: with the place starting at 0 and the unit's left
  // edge at 48, it is 48 wide.
  int width = place.width();
  if (!m_valueLabel.isEmpty())
    width =
        fontMetrics().boundingRect(place, Qt::AlignRight | Qt::AlignVCenter, m_valueLabel).left() -
        place.left();
  if (m_display.isValid())
    m_editor->setGeometry(place.left(), place.top(), width, place.height());
  else
    m_editor->setGeometry(0, 0, width, height());
  QPalette colours = m_editor->palette();
  colours.setColor(QPalette::Text, m_editForeground);
  colours.setColor(QPalette::Base, m_editBackground);
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Highlight, m_highlight);
    colours.setColor(group, QPalette::HighlightedText, m_highlightedText);
  }
  m_editor->setPalette(colours);
  m_editor->setFont(font());
  if (m_maxLength > 0) m_editor->setMaxLength(m_maxLength);
  m_editor->setText(m_editText);
  // Typing replaces the number.
  m_editor->selectAll();
  m_editor->show();
  m_editor->setFocus();
}

void CEditSlider::stopEditing(bool takeFocus) {
  // Cleared before hide(): hiding the focused editor takes its focus away, and editLostFocus()
  // would otherwise commit the text. Escape relies on this to drop the text, and Return to commit
  // it once.
  m_editing = false;
  if (m_editor) m_editor->hide();
  if (takeFocus) setFocus();
}

void CEditSlider::editReturnPressed() {
  if (!m_editing) return;
  stopEditing(true);
  QString text = m_editor ? m_editor->text() : m_editText;
  setValue(valueParse(text));
  // Needed even for an unchanged value, since setValue() then returns before it redraws and the
  // number must come back in place of the editor.
  if (m_shown) redraw();
}

void CEditSlider::editLostFocus() {
  if (!m_editing) return;
  // A click on the field outside the editor keeps editing.
  if (hasFocus()) {
    if (m_editor) m_editor->setFocus();
    return;
  }
  // The focus has gone to another widget and is not pulled back.
  stopEditing(false);
  QString text = m_editor ? m_editor->text() : m_editText;
  setValue(valueParse(text));
  if (m_shown) redraw();
}

// ---- Parsing ---------------------------------------------------------------------------------

bool CEditSlider::isNumeric(QString& s) {
  // Trims in place, so valueParse() converts the trimmed text. The texts 12 and -.5 pass; 5., 1e3
  // and 1,5 do not.
  s = s.trimmed();
  if (s.isEmpty()) return false;
  qsizetype i = (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-')) ? 1 : 0;
  int points = 0;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) continue;
    if (s[i] != QLatin1Char('.') || ++points > 1) return false;
  }
  return !s.endsWith(QLatin1Char('.'));
}

int CEditSlider::valueParse(QString& text) {
  if (m_setup) {
    int v = 0;
    // A setup function that refuses the text leaves the value as it is.
    return valueSetup(text, v) ? v : value();
  }
  if (!isNumeric(text)) return value();
  // A lone sign reads as 0.
  double number = 0.0;
  if (std::any_of(text.cbegin(), text.cend(), isDigit)) {
    bool ok = false;
    number = text.toDouble(&ok);
    // A number too large for a double fails here and the current value is kept.
    if (!ok || !std::isfinite(number)) return value();
  }
  // The inverse of valueFormat(): with divisor 10 and offset 5, 3.0 gives 30 - 5 = 25, and 2.57
  // gives 20.7, cut to 20. The clamp keeps the cast within int; setValue() then applies the range.
  const double v = std::trunc(static_cast<double>(divisor()) * number - m_rangeOffset);
  return static_cast<int>(std::clamp<double>(v, INT_MIN, INT_MAX));
}
