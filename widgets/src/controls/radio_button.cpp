/*
 * Draws a radio button from pixmaps for off, on and pressed, and ties its on state to one value of
 * a parameter. A toggle, whether from a click or from showValue(), reaches handleStateChanged(),
 * which writes the value only when the button goes on. m_pressed selects the pressed image from
 * the press until the release or the end of the delay after it.
 */
#include <widgets/radio_button.h>

#include "single_shot.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The toolkit's states, as the handler takes them.
constexpr int kOff = 0;
constexpr int kOn = 2;

}  // namespace

CRadioButton::CRadioButton(QWidget* parent, const char* name)
    : QRadioButton(parent), TParamControl(this, kValueActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::NoFocus);
  // The model, not the group, decides which button is on.
  setAutoExclusive(false);
  TMemProxy::setNumDefaultKind(0);
  connect(this, &QAbstractButton::toggled, this,
          [this](bool on) { handleStateChanged(on ? kOn : kOff); });
}

CRadioButton::~CRadioButton() {
  unregisterObserverKeys();
}

void CRadioButton::setOffState(const QPixmap& image) {
  m_offState = image;
  if (!image.isNull()) setFixedSize(image.size());
  update();
}

void CRadioButton::setTrackingState(const QPixmap& image) {
  m_trackingState = image;
  update();
}

void CRadioButton::setOnState(const QPixmap& image) {
  m_onState = image;
  update();
}

void CRadioButton::connectMemAPI() {
  (void)registerObserverKeys({m_param}, false);
}

void CRadioButton::showValue(long value, int) {
  // With m_onValue 2, a value of 1 unchecks the button; that toggle writes nothing, so it cannot
  // overwrite the value just shown.
  setChecked(value == m_onValue);
}

void CRadioButton::handleStateChanged(int state) {
  if (state == kOn) (void)writeBack(m_onValue);
}

QPixmap CRadioButton::face() const {
  if (m_pressed && !m_trackingState.isNull()) return m_trackingState;
  return isChecked() ? m_onState : m_offState;
}

void CRadioButton::paintEvent(QPaintEvent* event) {
  const QPixmap shown = face();
  if (shown.isNull()) {
    QRadioButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, shown);
}

void CRadioButton::mousePressEvent(QMouseEvent* event) {
  // A press during the delay after a release is dropped, base class included, so a quick second
  // click does not toggle again.
  if (m_pressed) return;
  m_pressed = true;
  update();
  QRadioButton::mousePressEvent(event);
}

void CRadioButton::mouseReleaseEvent(QMouseEvent* event) {
  if (m_trackingState.isNull()) {
    m_pressed = false;
    update();
  } else {
    // Keeps m_pressed set, so the pressed image stays visible even after a very short click.
    widgets::startSingleShot(m_clickTimer, this, &CRadioButton::clickDelayDone, m_clickDelay);
  }
  QRadioButton::mouseReleaseEvent(event);
}

void CRadioButton::clickDelayDone() {
  m_pressed = false;
  update();
}

void CRadioButton::changeEvent(QEvent* event) {
  // Activating or deactivating the window repaints nothing.
  if (event->type() == QEvent::ActivationChange) return;
  QRadioButton::changeEvent(event);
}
