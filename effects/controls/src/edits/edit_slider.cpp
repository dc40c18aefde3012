// CEditSlider: construction, the value text, binding, the refer list and drawing. The pointer,
// wheel, keys and the in-place editor are in edit_slider_interaction.cpp.
#include <effectcontrols/edit_slider.h>

#include "edit_slider_private.h"
#include "refer_list.h"
#include "value_format.h"

#include <memapi/mem_api_basic.h>

#include <QFontMetrics>
#include <QPainter>
#include <QShowEvent>
#include <QtGlobal>

#include <algorithm>

CEditSlider::CEditSlider(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CEditSlider("CEditSlider", parent, name, flags) {}

// A null name leaves the object name unset. d and m_refer are made in the initialiser list, since
// init() already writes to d.
CEditSlider::CEditSlider(const char* className, QWidget* parent, const char* name,
                         Qt::WindowFlags flags)
    : TImageWidget(className, parent, flags),
      TRangeControl(0, 99, 1, 10, 0),
      TParamControl(this, kValueActions, false),
      m_refer(std::make_unique<effectcontrols::TReferList>()),
      d(std::make_unique<CEditSliderPrivate>()) {
  if (name) setObjectName(QString::fromLatin1(name));
  init();
}

CEditSlider::~CEditSlider() {
  // The editor may lose the focus while the toolkit takes the field down: it commits nothing.
  if (m_editor) QObject::disconnect(m_editor, nullptr, this, nullptr);
  // Done in the destructor body, while d, m_refer and the other members still exist.
  unregisterObserverKeys();
}

// Takes the editor's colours from the field's palette; the highlight pair is the same two colours
// swapped, so selected text shows inverted. startEditing() applies them later. valueFormat() is
// called instead of valueChange(), so this emits no valueChanged and writes nothing to the model.
void CEditSlider::init() {
  const QPalette& p = palette();
  m_editForeground = p.color(foregroundRole());
  m_editBackground = p.color(backgroundRole());
  m_highlight = p.color(foregroundRole());
  m_highlightedText = p.color(backgroundRole());
  d->pixelsPerStep = kPixelsPerStep;
  // The texts of the value the field starts with.
  int v = value();
  valueFormat(v);
}

bool CEditSlider::tracking() const {
  return d->tracking;
}

void CEditSlider::setTracking(bool on) {
  d->tracking = on;
}

// ---- Texts -----------------------------------------------------------------------------------

void CEditSlider::setValueText(const QString& text) {
  setTexts(text, text);
}

void CEditSlider::setTexts(const QString& valueText, const QString& editText) {
  m_valueText = valueText;
  m_editText = editText;
}

void CEditSlider::setValueLabel(const QString& label) {
  m_valueLabel = label;
  valueChange(true);
}

void CEditSlider::setFormatLabel(const QString& format) {
  if (format == m_formatLabel) return;
  m_formatLabel = format;
  valueChange(true);
}

// A divisor below 1 makes divisor() use the model's frequency and stepBy() step in time.
// valueChange() runs so that the text follows, although the value is the same.
void CEditSlider::setRangeDiv(int divisor) {
  m_rangeDiv = divisor;
  valueChange(true);
}

void CEditSlider::setRangeOffset(int offset) {
  if (offset == m_rangeOffset) return;
  m_rangeOffset = offset;
  valueChange(true);
}

void CEditSlider::setLookupFunc(LookupFunc lookup) {
  m_lookup = lookup;
  valueChange(true);
}

bool CEditSlider::valueLookup(QString& text, int value) const {
  if (!m_lookup) {
    qWarning("Attempted value lookup (%d) on CEditSlider widget in non-static mode", value);
    text = QStringLiteral(" ");
    return false;
  }
  return m_lookup(text, value);
}

bool CEditSlider::valueSetup(QString& text, int& value) const {
  if (!m_setup) {
    qWarning("Attempted value setup (%s) on CEditSlider widget in non-static mode",
             qUtf8Printable(text));
    return false;
  }
  return m_setup(text, value);
}

// The field's own divisor wins, then the model's frequency, then 1, so that a field without a
// model can still be formatted.
float CEditSlider::divisor() const {
  if (m_rangeDiv >= 1) return static_cast<float>(m_rangeDiv);
  if (m_memAPI) return static_cast<float>(m_memAPI->frequency());
  return 1.0f;
}

// Picks the source of the texts: the lookup function first, then the model's table, then the plain
// number. A lookup that returns false, or a table without a model, leaves the earlier texts in
// place.
void CEditSlider::valueFormat(int& v) {
  if (m_lookup) {
    QString text;
    if (valueLookup(text, value() + m_rangeOffset)) setTexts(text, text);
    return;
  }
  if (m_useTableId) {
    if (!m_memAPI) return;
    const QString text = displayText(m_tableId, v).text;
    setTexts(text, text);
    return;
  }
  // With offset 5 and divisor 10, a value of 25 shows as (25 + 5) / 10 = 3. valueParse() undoes
  // this sum, so the two must change together.
  const float x = static_cast<float>(v + m_rangeOffset) / divisor();
  // The unit is text after the number, never part of the format.
  const QString number =
      QString::fromStdString(effectcontrols::formatNumber(m_formatLabel.toStdString(), x));
  // The edit text leaves out the unit because isNumeric() refuses letters.
  setTexts(number + m_valueLabel, number);
}

// ---- Value -----------------------------------------------------------------------------------

void CEditSlider::setValue(int v) {
  // Wrapping removes whole spans of n values, in 64 bits so that a wide range cannot overflow. In
  // 0 to 99, n is 100: 105 gives k = 1 and becomes 5, while -1 gives k = 0, is floored to -1 and
  // becomes 99.
  long long wanted = v;
  if (m_rangeRepeat && minValue() < maxValue()) {
    const long long n = static_cast<long long>(maxValue()) - minValue() + 1;
    long long k = (wanted - minValue()) / n;
    if ((wanted - minValue()) % n < 0) --k;  // floor
    wanted -= n * k;
  }
  // The flag is cleared before the early return below, so a pointer value that changes nothing
  // cannot mark the next call from a key or the wheel.
  const bool fromPoint = d->valueFromPoint;
  d->valueFromPoint = false;
  const int before = value();
  TRangeControl::setValue(bound(wanted));
  if (value() == before) return;
  valueChange(true);
  // A key, a wheel turn or the model during a drag: the drag goes on from there.
  if (!fromPoint) d->baseValue += value() - before;
}

void CEditSlider::valueChange(bool immediate) {
  int v = value();
  // The value is written only without a refer list, with the update counter at zero and when the
  // model holds something else, so a matching value is not sent again.
  if (!hasReferList() && m_memAPI && updateCounter() == 0 && memAPIReady()) {
    if (storedValue() != v) {
      (void)writeBack(v);
      // The model may clip or refuse the value.
      v = static_cast<int>(storedValue());
    }
  }
  valueFormat(v);
  if (m_shown) {
    if (immediate)
      redraw();
    else
      invalidateFace();
  }
  if (!(d->moving && !d->tracking)) Q_EMIT valueChanged(v);
}

void CEditSlider::applyModelRange(long minimum, long maximum) {
  setRange(static_cast<int>(minimum), static_cast<int>(maximum));
}

// Calls TRangeControl::setValue() directly, so a model value is not wrapped and valueChange() runs
// even for the same number. Moving the base keeps a drag in step: pressed at 50 with the model
// going to 60, the base gains 10 and the pointer's displacement counts from there.
void CEditSlider::showValue(long value, int) {
  const int before = this->value();
  TRangeControl::setValue(bound(value));
  d->baseValue += this->value() - before;
  valueChange(false);
  if (m_shown) redraw();
}

void CEditSlider::rangeChange() {
  if (m_shown) redraw();
}

// ---- Binding and the refer list --------------------------------------------------------------

void CEditSlider::connectMemAPI() {
  if (registerObserverKeys({m_param}, false)) {
    TUpdateBlock block(*this);
    valueChange(true);
  }
  rebuildReferNotifiers();
}

const QString& CEditSlider::referNamedAddressList() const {
  return m_refer->text();
}

bool CEditSlider::hasReferList() const {
  return !m_refer->isEmpty();
}

void CEditSlider::setReferNamedAddressList(const QString& list) {
  m_refer->setText(list);
  if (namedAddress().isEmpty()) setNamedAddress(QString::fromLatin1(kReferHomeAddress));
  rebuildReferNotifiers();
}

// Does nothing until the model is ready; connectMemAPI() calls it again, so the list may be set
// before binding.
void CEditSlider::rebuildReferNotifiers() {
  if (m_memAPI && memAPIReady()) m_refer->rebuild(*m_memAPI, this, m_channel);
}

std::vector<CSimpleNotifier*> CEditSlider::referNotifiers() const {
  return m_refer->notifiers();
}

void CEditSlider::process(const UINT8* bytes, int action, UInt32 flags) {
  if (!hasReferList()) {
    TParamControl::process(bytes, action, flags);
    return;
  }
  // The editor computes the value of a composite field from the referred parameters.
  if (!processReady()) return;
  // act() can end in setValue() or a signal, which reach the widget, so a call off the main thread
  // only posts an event.
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  m_refer->act(
      bytes, action, m_element, m_param, [this](long v) { setValue(static_cast<int>(v)); },
      [this] { Q_EMIT reset2Defaults(); });
}

// ---- Drawing ---------------------------------------------------------------------------------

QRect CEditSlider::placeRect() const {
  return m_display.isValid() ? m_display : rect();
}

void CEditSlider::setDisplay(const QRect& rect) {
  m_display = rect;
  if (m_shown) redraw();
}

void CEditSlider::redraw() {
  updateErasePixmap();
}

void CEditSlider::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  if (!m_shown) return;
  paintParentTiled(painter, *this);
  if (m_editing)
    drawEditor(painter);
  else
    valuePaint(painter);
}

// Moves the right edge left when the text's ink would pass it. If the place ends at 99 and the ink
// at 101, the edge moves by 2; ink that ends earlier changes nothing.
QRect CEditSlider::textPlace() const {
  const QRect place = placeRect();
  if (m_valueText.isEmpty()) return place;
  const QFontMetrics metrics(font());
  const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
  const QRect line = metrics.boundingRect(place, flags, m_valueText);
  const int inkRight = line.left() + metrics.tightBoundingRect(m_valueText).right();
  return place.adjusted(0, 0, -std::max(0, inkRight - place.right()), 0);
}

void CEditSlider::valuePaint(QPainter& painter) const {
  painter.drawText(textPlace(), Qt::AlignRight | Qt::AlignVCenter, m_valueText);
}

void CEditSlider::drawEditor(QPainter& painter) const {
  if (!m_valueLabel.isEmpty())
    painter.drawText(placeRect(), Qt::AlignRight | Qt::AlignVCenter, m_valueLabel);
}

void CEditSlider::showEvent(QShowEvent* event) {
  // The editor is made at the first show and connected here once; without it startEditing()
  // returns at its first test.
  if (!m_shown && m_createEditor && !m_editor) {
    m_editor = new CEditSliderEdit(this);
    m_editor->setFrame(false);
    m_editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editor->hide();
    m_editor->setDragEnabled(false);
    connect(m_editor, &CEditSliderEdit::lostFocus, this, &CEditSlider::editLostFocus);
    connect(m_editor, &QLineEdit::returnPressed, this, &CEditSlider::editReturnPressed);
  }
  // Set before redraw(), since repaintScreenPrimitive() paints nothing while m_shown is false.
  m_shown = true;
  redraw();
  TImageWidget::showEvent(event);
}

void CEditSlider::focusInEvent(QFocusEvent* event) {
  TImageWidget::focusInEvent(event);
  update();
}

void CEditSlider::focusOutEvent(QFocusEvent* event) {
  TImageWidget::focusOutEvent(event);
  update();
}
