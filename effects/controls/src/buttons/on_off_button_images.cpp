// COnOffButtonImages: frames and drawing, clicks, the model and the refer list. The select mode
// and its blinking are in on_off_select.cpp.
#include <effectcontrols/on_off_button_images.h>

#include "refer_list.h"

#include <widgets/on_off_button.h>
#include <widgets/on_off_rules.h>
#include <widgets/question_box.h>

#include <memapi/mem_api_basic.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

int getCurrentChannel(const TMemAPIBasic& api) {
  return COnOffButton::getCurrentChannel(api);
}

COnOffButtonImages::COnOffButtonImages(QWidget* parent, const char* name)
    : COnOffButtonImages("COnOffButtonImages", parent, name) {}

COnOffButtonImages::COnOffButtonImages(const char* className, QWidget* parent, const char* name)
    : TImageWidget(className, parent),
      TParamControl(this, kOnOffActions, false),
      m_refer(std::make_unique<effectcontrols::TReferList>()) {
  if (name) setObjectName(QString::fromLatin1(name));
  init();
}

COnOffButtonImages::~COnOffButtonImages() {
  // Unregistered here, while the button's own members still exist, since they are gone by the time
  // the base destructors run.
  unregisterObserverKeys();
}

void COnOffButtonImages::init() {
  setCheckable(true);
  // The editor's Control-click reset leaves the button alone.
  TMemProxy::setNumDefaultKind(0);
  // Toggled fires only on a real change of state. The new face comes first, then stateChanged,
  // which leads to handleStateChanged and from there to the model.
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    installFreshFace();
    Q_EMIT stateChanged(on ? kOn : kOff);
  });
  connect(this, &COnOffButtonImages::stateChanged, this, &COnOffButtonImages::handleStateChanged);
}

// ---- Frames ----------------------------------------------------------------------------------

void COnOffButtonImages::SetPictureIndex() {
  // Gives each of the four looks its frame in the strip. With 4 frames a, b, c, d are 0, 2, 1, 3;
  // with 3 frames they are 0, 2, 1, 1, so both pressed looks share the middle frame; with 2 frames
  // they are 0, 1, 0, 1.
  const int n = m_nSubImages;
  const int a = 0;
  int b, c, d;
  if (n % 2 != 0) {
    b = n - 1;
    c = d = (n - 1) / 2;
  } else {
    b = n / 2;
    c = b / 2;
    d = b + b / 2;
  }
  // Reversing exchanges the roles of on and off in both pairs: with 4 frames the order off,
  // pressed on, on, pressed off becomes on, pressed off, off, pressed on.
  if (!m_reverse) {
    offIndex = a;
    onIndex = b;
    pressedOnIndex = c;
    pressedOffIndex = d;
  } else {
    onIndex = a;
    offIndex = b;
    pressedOffIndex = c;
    pressedOnIndex = d;
  }
}

void COnOffButtonImages::reAdjust() {
  if (m_image.width() > 0) {
    // A count below 1 means no division into frames: the button takes the size of the whole image,
    // and the division below is never reached with zero.
    if (m_nSubImages < 1) {
      setFixedSize(m_image.size());
    } else {
      SetPictureIndex();
      setFixedSize(m_image.width(), m_image.height() / m_nSubImages);
    }
    updateGeometry();
  }
  installFreshFace();
}

void COnOffButtonImages::setImage(const QPixmap& image) {
  m_image = image;
  reAdjust();
}

void COnOffButtonImages::setnSubImages(int count) {
  m_nSubImages = count;
  reAdjust();
}

void COnOffButtonImages::setReverse(bool on) {
  if (on == m_reverse) return;
  m_reverse = on;
  reAdjust();
}

int COnOffButtonImages::imageIndex() const {
  // The order of these tests is the priority of the looks: a pending click hides the blinking, and
  // the blinking hides the checked state.
  if (clickPending) return isChecked() ? pressedOnIndex : pressedOffIndex;
  if (m_blinking) return m_memAPI && m_memAPI->blinkState() ? onIndex : offIndex;
  return isChecked() ? onIndex : offIndex;
}

void COnOffButtonImages::drawButton(QPainter* painter) const {
  if (m_image.width() < 1 || m_image.height() < 1 || m_nSubImages < 1) return;
  // A strip with fewer pixel rows than frames has a frame height of 0 and is not drawn.
  if (m_image.height() / m_nSubImages < 1) return;
  drawStripFrame(*painter, m_image, m_nSubImages, imageIndex());
}

void COnOffButtonImages::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  drawButton(&painter);
}

// ---- Clicks ----------------------------------------------------------------------------------

bool COnOffButtonImages::switchesAtPress() const {
  // The trigger asked is the one for leaving the present state, so the answer can change as soon
  // as the button has toggled.
  return (isChecked() ? offStateTrigger() : onStateTrigger()) == buttonPush;
}

void COnOffButtonImages::mousePressEvent(QMouseEvent* event) {
  // A press during the previous click's delay is dropped.
  if (disabledUI() || clickPending || event->button() != Qt::LeftButton) return;
  // An invalid m_effective puts no limit on the press; a valid one confines it to that rectangle.
  if (m_effective.isValid() && !m_effective.contains(event->position().toPoint())) return;
  clickPending = true;
  // The face is rendered after clickPending is set, because imageIndex reads that flag to choose
  // the pressed frame.
  installFreshFace();
  if (!switchesAtPress()) {
    QToolButton::mousePressEvent(event);
    return;
  }
  // The click completes now: a whole click goes to the tool button at once.
  clickDelayDone();
  QToolButton::mousePressEvent(event);
  // The tool button toggles at a release, so one is made up at the same position. When the real
  // release arrives the button is no longer down, and it cannot toggle a second time.
  QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->globalPosition(),
                      Qt::LeftButton, Qt::NoButton, event->modifiers());
  QToolButton::mouseReleaseEvent(&release);
}

void COnOffButtonImages::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QToolButton::mouseReleaseEvent(event);
    return;
  }
  const QPoint pos = event->position().toPoint();
  if (disabledUI()) {
    // The button may have been disabled between press and release; the flag must still be cleared,
    // or later presses would be dropped.
    clickPending = false;
    installFreshFace();
  } else if (switchesAtPress()) {
    clickDelayDone();
  } else if (m_bitMask != 0 && isDown() && rect().contains(pos)) {
    // Only a release that would switch the link asks; No leaves the button as it was.
    const bool yes = confirmLink();
    // The pressed look ends whatever the answer was, and before the release toggles the state, so
    // the new state's face is not drawn as pressed.
    clickDelayDone();
    if (yes)
      QToolButton::mouseReleaseEvent(event);
    else
      setDown(false);
    return;
  } else {
    // The timer is made at the first delayed release and reused afterwards.
    if (!m_clickDelayTimer) {
      m_clickDelayTimer = new QTimer(this);
      m_clickDelayTimer->setSingleShot(true);
      connect(m_clickDelayTimer, &QTimer::timeout, this, &COnOffButtonImages::clickDelayDone);
    }
    // Only the look is delayed: the state still toggles in this release, while the pressed frame
    // stays and new presses are dropped until the timer runs out.
    m_clickDelayTimer->start(m_clickDelay);
  }
  if (m_effective.isValid() && !m_effective.contains(pos)) {
    // Released outside the sensitive rectangle: no click.
    setDown(false);
    return;
  }
  QToolButton::mouseReleaseEvent(event);
}

void COnOffButtonImages::clickDelayDone() {
  clickPending = false;
  installFreshFace();
}

bool COnOffButtonImages::confirmLink() {
  return widgets::askYesNo(this, m_memAPI, isChecked() ? tr("Unlink GEQ?") : tr("Link GEQ?"));
}

// ---- From state to model ---------------------------------------------------------------------

void COnOffButtonImages::handleStateChanged(int state) {
  // Without a memory API there is no model to inform, and the toggled handler has already
  // installed the face.
  if (!m_memAPI) return;
  if (m_selectMode)
    handleSelectState(state);
  else
    handleValueState(state);
  // Rendered once more because the select handling may have changed the state, the pending flag or
  // the blinking.
  installFreshFace();
}

void COnOffButtonImages::handleStateChangedSilent(int state) {
  // The block raises the update counter for the length of the call, so the state is handled
  // without a write to the model.
  TUpdateBlock block(*this);
  handleStateChanged(state);
}

onoffrules::TKey COnOffButtonImages::keyRules() const {
  return {m_selectMode, m_invertedLogic, m_boolClipValue, m_bitMask, m_channel, m_selectChannel};
}

void COnOffButtonImages::handleValueState(int state) {
  if (!memAPIReady()) return;
  // The stored value is fetched only when a bit mask is set; without one the rules receive 0 in
  // its place.
  const long value =
      onoffrules::valueToWrite(keyRules(), state == kOn, m_bitMask != 0 ? storedValue() : 0);
  // The editor writes the parameters of a refer list itself.
  if (m_refer->isEmpty()) (void)writeBack(value);
}

// ---- From model to state ---------------------------------------------------------------------

long COnOffButtonImages::processStartValue(long stored) const {
  // In select mode the value shown is the number of the current channel, so isOn judges a channel
  // there and not a stored parameter.
  return m_selectMode ? getCurrentChannel(*m_memAPI) : stored;
}

void COnOffButtonImages::showValue(long value, int) {
  setOn(onoffrules::isOn(keyRules(), value));
}

void COnOffButtonImages::process(const UINT8* bytes, int action, UInt32 flags) {
  if (m_refer->isEmpty()) {
    TParamControl::process(bytes, action, flags);
    return;
  }
  // The editor handles the referred parameters.
  if (!processReady()) return;
  // Qt widgets may be touched only from the GUI thread, so on another thread the call is posted
  // and ends before the button or the stream is used.
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  m_refer->act(
      bytes, action, m_element, m_param,
      [this](long v) {
        // Shown without writing: the editor handles the parameters.
        TUpdateBlock block(*this);
        setOn(onoffrules::isOn(keyRules(), v));
      },
      [this] { Q_EMIT reset2Defaults(); });
}

// ---- Binding and the refer list --------------------------------------------------------------

const QString& COnOffButtonImages::referNamedAddressList() const {
  return m_refer->text();
}

std::vector<CSimpleNotifier*> COnOffButtonImages::referNotifiers() const {
  return m_refer->notifiers();
}

void COnOffButtonImages::setReferNamedAddressList(const QString& list) {
  // The effect element gives the button its channel.
  if (namedAddress().isEmpty()) setNamedAddress(QStringLiteral("FEkEffect/"));
  // The text is kept even while nothing can be bound yet; connectMemAPI rebuilds the notifiers
  // later from what is stored here.
  m_refer->setText(list);
  rebuildReferNotifiers();
}

void COnOffButtonImages::rebuildReferNotifiers() {
  if (m_memAPI && memAPIReady()) m_refer->rebuild(*m_memAPI, this, m_channel);
}

void COnOffButtonImages::connectMemAPI() {
  if (!m_memAPI || !memAPIReady()) return;
  TUpdateBlock block(*this);
  if (isBound()) {
    // Has to come before the registration and the rebuild below: it saves the bound channel in
    // m_selectChannel and sets m_channel to 0, the channel the refer notifiers are then bound on.
    if (m_selectMode) connectSelectKey();
    (void)registerObserverKeys({m_param}, false);
  }
  // The first face of the state the button has (nothing is written: the counter is raised).
  if (erasePixmap().isNull()) handleStateChanged(isChecked() ? kNoChange : kOff);
  rebuildReferNotifiers();
}
