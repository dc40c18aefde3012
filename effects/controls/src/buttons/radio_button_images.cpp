/*
 * Draws a radio button from a strip of frames and ties it to one value of a parameter: the button
 * is on while the parameter equals m_onValue, and switching it on writes that value. Mouse,
 * keyboard group and model all change the checked state, and the toggled signal leads each change
 * to handleStateChanged. A press sets m_clickPending for the pressed look, and clickDelayDone
 * clears it, at once or after a delay. Arrow keys are passed to a parent CButtonGroup.
 */
#include <effectcontrols/radio_button_images.h>

#include <effectcontrols/button_group.h>

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

CRadioButtonImages::CRadioButtonImages(QWidget* parent, const char* name)
    : TImageWidget("CRadioButtonImages", parent), TParamControl(this, kValueActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  // The state passed on is 2 for on and 0 for off; handleStateChanged writes to the model only for
  // 2.
  connect(this, &QAbstractButton::toggled, this,
          [this](bool on) { handleStateChanged(on ? 2 : 0); });
}

CRadioButtonImages::~CRadioButtonImages() {
  unregisterObserverKeys();
}

// ---- Frames ----------------------------------------------------------------------------------

void CRadioButtonImages::reAdjust() {
  if (m_image.width() > 0) {
    const int n = m_nSubImages;
    if (n < 1) {
      setFixedSize(m_image.size());
    } else {
      // With 4 frames off, on and pressed are 0, 2 and 1; with 3 they are 0, 2 and 1; with 2 they
      // are 0, 1 and 0.
      m_offIndex = 0;
      m_onIndex = n % 2 == 0 ? n / 2 : n - 1;
      m_pressedIndex = m_onIndex / 2;
      setFixedSize(m_image.width(), m_image.height() / n);
    }
    updateGeometry();
  }
  installFreshFace();
}

void CRadioButtonImages::setImage(const QPixmap& image) {
  m_image = image;
  reAdjust();
}

void CRadioButtonImages::setnSubImages(int count) {
  m_nSubImages = count;
  reAdjust();
}

int CRadioButtonImages::currentFrame() const {
  // The -1 tells paintEvent to leave the drawing to the plain QRadioButton when an image is set
  // but has no frames.
  if (m_image.width() < 1 || m_nSubImages < 1) return -1;
  // With two frames the pressed index would be 0, the off frame, so a pending click changes the
  // look only from three frames up.
  if (m_clickPending && m_nSubImages > 2) return m_pressedIndex;
  if (!isChecked()) return m_offIndex;
  return m_clickFixed ? m_pressedIndex : m_onIndex;
}

void CRadioButtonImages::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  drawStripFrame(painter, m_image, m_nSubImages, currentFrame());
}

void CRadioButtonImages::paintEvent(QPaintEvent* event) {
  if (m_image.width() < 1) return;
  if (currentFrame() < 0) {
    QRadioButton::paintEvent(event);
    return;
  }
  TImageWidget::paintEvent(event);
}

bool CRadioButtonImages::hitButton(const QPoint& pos) const {
  // The whole rectangle takes clicks, not just the indicator and label that a plain radio button
  // reacts to.
  return rect().contains(pos);
}

void CRadioButtonImages::setState(bool on) {
  if (on == isChecked()) return;
  if (!on) {
    // The exclusive group would keep its one button on: it lets go for this change.
    QButtonGroup* exclusiveGroup = group() && group()->exclusive() ? group() : nullptr;
    const bool wasAutoExclusive = autoExclusive();
    if (exclusiveGroup) exclusiveGroup->setExclusive(false);
    // Auto-exclusivity among sibling buttons blocks unchecking just as a group does, so it is
    // lifted as well; both are restored right after, and the next click excludes the others again.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(wasAutoExclusive);
    if (exclusiveGroup) exclusiveGroup->setExclusive(true);
    return;
  }
  setChecked(true);
}

// ---- Clicks ----------------------------------------------------------------------------------

void CRadioButtonImages::mousePressEvent(QMouseEvent* event) {
  // A press during the previous click's delay is dropped; clickDelayDone ends that time.
  if (m_clickPending) return;
  m_clickPending = true;
  installFreshFace();
  QRadioButton::mousePressEvent(event);
  // With the push trigger the button turns on here, so the value is written before the mouse
  // button is let go.
  if (m_trigger == buttonPush) setState(true);
}

void CRadioButtonImages::startClickDelay() {
  if (m_image.width() > 0 && m_nSubImages > 2) {
    if (!m_clickDelayTimer) {
      m_clickDelayTimer = new QTimer(this);
      m_clickDelayTimer->setSingleShot(true);
      connect(m_clickDelayTimer, &QTimer::timeout, this, &CRadioButtonImages::clickDelayDone);
    }
    m_clickDelayTimer->start(m_clickDelay);
  } else {
    // Without a separate pressed frame there is nothing to hold on screen, and the next press is
    // accepted immediately.
    clickDelayDone();
  }
}

void CRadioButtonImages::showClick() {
  // CButtonGroup calls this after it has checked the button itself, so only the look changes here.
  m_clickPending = true;
  installFreshFace();
  startClickDelay();
}

void CRadioButtonImages::mouseReleaseEvent(QMouseEvent* event) {
  startClickDelay();
  if (m_trigger != buttonPush) {
    QRadioButton::mouseReleaseEvent(event);
    return;
  }
  // Switched at the press: the release only lets the button up.
  setDown(false);
  // Goes past the QRadioButton handler, so the release does not count as a click on top of the
  // switch made at the press.
  QWidget::mouseReleaseEvent(event);
}

void CRadioButtonImages::clickDelayDone() {
  m_clickPending = false;
  installFreshFace();
}

void CRadioButtonImages::keyPressEvent(QKeyEvent* event) {
  auto* buttons = qobject_cast<CButtonGroup*>(parentWidget());
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
      // Without a CButtonGroup as parent, the arrow keys fall through to the normal radio button
      // handling.
      if (buttons) {
        buttons->moveFocus(event->key());
        event->accept();
        return;
      }
      break;
    default:
      break;
  }
  QRadioButton::keyPressEvent(event);
}

// ---- Model -----------------------------------------------------------------------------------

void CRadioButtonImages::handleStateChanged(int state) {
  // The button of the new value writes it; switching off writes nothing.
  if (state == 2 && m_memAPI && memAPIReady() && updateCounter() == 0) (void)writeBack(m_onValue);
  installFreshFace();
}

void CRadioButtonImages::showValue(long value, int) {
  // Any other value turns the button off: with m_onValue 3, a 3 lights it and a 4 clears it. It
  // goes through setState because an exclusive group would refuse a plain uncheck.
  setState(value == m_onValue);
}

void CRadioButtonImages::connectMemAPI() {
  (void)registerObserverKeys({m_param}, false);
}
