/*
 * Shows a parameter as a bar, by uncovering the left part of an image in proportion to the value.
 * Pointer and model both end in setValue(); valueChange() then writes back, tells listeners and
 * repaints. From press to release the value is also sent out as text or image, framed by the
 * alternativeDisplay signals.
 */
#include <widgets/aux_bar.h>

#include <memapi/mem_api_basic.h>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

CAux::CAux(QWidget* parent, const char* name)
    : QWidget(parent), TParamControl(this, kRangeActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  m_numDefaultKind = 2;
}

CAux::~CAux() {
  unregisterObserverKeys();
}

QSize CAux::sizeHint() const {
  return m_thumb.isNull() ? QWidget::sizeHint() : m_thumb.size();
}

void CAux::setThumbImage(const QPixmap& image) {
  m_thumb = image;
  if (!m_thumb.isNull()) setFixedSize(m_thumb.size());
  updateGeometry();
  update();
}

void CAux::connectMemAPI() {
  if (!registerObserverKeys({m_param}, false)) return;
  // The bar takes its range once, here; process then sets only the value.
  const auto global = static_cast<unsigned long>(globalIndex());
  const auto param = static_cast<unsigned long>(m_param);
  {
    // The block covers both limits, since moving them may shift the value, and that must not be
    // written to the model.
    TUpdateBlock block(*this);
    setMinValue(static_cast<int>(m_memAPI->getIndParamMin(global, param, m_channel)));
    setMaxValue(static_cast<int>(m_memAPI->getIndParamMax(global, param, m_channel)));
  }
  update();
}

void CAux::showValue(long value, int) {
  setValue(static_cast<int>(value));
}

void CAux::valueChange() {
  (void)writeBack(value());
  Q_EMIT valueChanged(value());
  if (m_showingValue) {
    // The table is read from zero: with a minimum of -10, a value of -4 asks for entry 6.
    const TValueText shown = displayText(m_tableId, value() - minValue());
    if (!shown.image.isNull())
      Q_EMIT pixmapValueChange(shown.image);
    else
      Q_EMIT textualValueChange(shown.text);
  }
  update();
}

void CAux::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!widgets::paintParentBackground(painter, *this))
    painter.fillRect(rect(), palette().brush(backgroundRole()));
  if (m_thumb.isNull()) return;
  // An empty source width would draw the whole image: at the minimum nothing shows.
  const int shown = TRangeControl::positionFromValue(value(), width());
  if (shown > 0) painter.drawPixmap(QPoint(0, 0), m_thumb, QRect(0, 0, shown, m_thumb.height()));
}

// The x position across the full width gives the value, the counterpart of positionFromValue() in
// paintEvent().
void CAux::setValueFromPointer(const QMouseEvent& event) {
  setValue(TRangeControl::valueFromPosition(event.position().toPoint().x(), width()));
}

void CAux::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_dragging = true;
  m_showingValue = true;
  Q_EMIT alternativeDisplayBegin();
  setValueFromPointer(*event);
}

void CAux::mouseMoveEvent(QMouseEvent* event) {
  if (m_dragging) setValueFromPointer(*event);
}

// m_showingValue falls before the last value is set, so that value is still written but sends no
// display text. A release without a drag ends here.
void CAux::mouseReleaseEvent(QMouseEvent* event) {
  m_showingValue = false;
  if (!m_dragging) return;
  setValueFromPointer(*event);
  m_dragging = false;
  Q_EMIT alternativeDisplayEnd();
}

void CAux::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) return;
  QWidget::changeEvent(event);
}
