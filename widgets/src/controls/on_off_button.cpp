/*
 * Ties a checkable tool button to a console parameter or, in select mode, to the console's channel
 * selection. A toggle becomes stateChanged and reaches handleStateChanged, which writes a value or
 * selects a channel; a change from the console arrives in showValue, sets the checked state and
 * takes the same path. The picture is chosen by face from the pressed, blinking and checked
 * states. In select mode the button also blinks while the other channel of its pair is the current
 * one, which checkBlinking decides afresh whenever the pair mode or the channel changes.
 */
#include <widgets/on_off_button.h>

#include <widgets/on_off_rules.h>
#include <widgets/question_box.h>
#include "single_shot.h"

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace {

// The console has one remote layer (layer 3): its strips are the server channels 58-73, the
// memory API's remote block. No layer above it has channels (74 on are the fader-group masters).
constexpr int kFirstRemoteLayer = 3;
constexpr int kLastRemoteLayer = 3;
// A remote layer with this target has no channel selection of its own.
constexpr long kRemoteTargetWithoutSelection = 5;

long keySelect(const TMemAPIBasic& api, int param) {
  return api.getIndParam(mem::kBackupKeySelect, static_cast<unsigned long>(param), 0, 0);
}

// Restores a flag on every way out.
class TRestoreFlag {
 public:
  TRestoreFlag(bool& flag, bool during) : m_flag(flag), m_old(flag) { m_flag = during; }
  ~TRestoreFlag() { m_flag = m_old; }
  // A copy would restore the same flag a second time, possibly after it had been changed again.
  TRestoreFlag(const TRestoreFlag&) = delete;
  TRestoreFlag& operator=(const TRestoreFlag&) = delete;

 private:
  bool& m_flag;
  bool m_old;
};

}  // namespace

COnOffButton::COnOffButton(QWidget* parent, const char* name)
    : QToolButton(parent), TParamControl(this, kOnOffActions, false) {
  if (name) setObjectName(QString::fromLatin1(name));
  setCheckable(true);
  TMemProxy::setNumDefaultKind(0);
  // toggled is emitted only when the checked state really changes, so setting the state a button
  // already has writes nothing.
  connect(this, &QAbstractButton::toggled, this,
          [this](bool on) { Q_EMIT stateChanged(on ? kOn : kOff); });
  connect(this, &COnOffButton::stateChanged, this, &COnOffButton::handleStateChanged);
}

COnOffButton::~COnOffButton() {
  unregisterObserverKeys();
}

int COnOffButton::getCurrentChannel(const TMemAPIBasic& api) {
  const long layer = keySelect(api, mem::kKeySelectLayer);
  if (layer >= kFirstRemoteLayer && layer <= kLastRemoteLayer) {
    const long target = api.getIndParam(mem::kSetupRemote, mem::kSetupRemoteTarget,
                                        static_cast<int>(layer - kFirstRemoteLayer), 0);
    if (target != kRemoteTargetWithoutSelection) {
      // Remote layer 1 starts at server channel 58.
      const long selected =
          keySelect(api, static_cast<int>(layer) + mem::kKeySelectSelRmt1 - kFirstRemoteLayer);
      // For layer 3 this adds 16 * 3 + 10 = 58: selection 0 is channel 58 and selection 15 is
      // channel 73.
      return static_cast<int>(selected + 16 * layer + 10);
    }
  }
  return static_cast<int>(keySelect(api, mem::kKeySelectSelCh));
}

// ---- Images ----------------------------------------------------------------------------------

void COnOffButton::setOffState(const QPixmap& image) {
  m_offState = image;
  renewGeometry();
}

void COnOffButton::setTrackingState(const QPixmap& image) {
  m_trackingState = image;
  renewGeometry();
}

void COnOffButton::setOnState(const QPixmap& image) {
  m_onState = image;
  renewGeometry();
}

// Runs after any image setter and rebuilds both faces, so the images may be set in any order.
// Without an off image there is nothing to combine the others with and they are used as they are;
// the size fixed earlier then stays.
void COnOffButton::renewGeometry() {
  if (!m_offState.isNull()) setFixedSize(m_offState.size());
  if (m_offState.isNull()) {
    m_trackingFace = m_trackingState;
    m_onFace = m_onState;
  } else {
    // The cache key names the images too, so that buttons of one name never share a face.
    const auto key = [this](const char* prefix, const QPixmap& image) {
      return QString::fromLatin1(prefix) + objectName() + QLatin1Char('/') +
             QString::number(image.cacheKey()) + QLatin1Char('/') +
             QString::number(m_offState.cacheKey());
    };
    NS_Utilities::convertOnFly(m_trackingFace, m_offState, m_trackingState,
                               key(kTrackingCacheKey, m_trackingState));
    NS_Utilities::convertOnFly(m_onFace, m_offState, m_onState, key(kOnCacheKey, m_onState));
  }
  update();
}

// A press outranks blinking, and blinking outranks the checked state. The blink phase comes from
// the API, so the buttons that share it blink in step. A null result makes paintEvent fall back to
// the tool button's own drawing.
QPixmap COnOffButton::face() const {
  if (m_pressed && !m_trackingFace.isNull()) return m_trackingFace;
  if (m_blinking) return m_memAPI && m_memAPI->blinkState() ? m_onFace : m_offState;
  return isChecked() ? m_onFace : m_offState;
}

void COnOffButton::paintEvent(QPaintEvent* event) {
  const QPixmap shown = face();
  if (shown.isNull()) {
    QToolButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, shown);
}

// ---- Binding ---------------------------------------------------------------------------------

void COnOffButton::connectMemAPI() {
  if (!m_memAPI || !memAPIReady() || !isBound()) return;
  // Held for the whole set-up, so that showing the first state in select mode does not move the
  // console's selection.
  TUpdateBlock block(*this);
  if (m_selectMode) {
    // Kept before m_channel is cleared: selecting and blinking go on using the button's own
    // channel.
    m_selectChannel = serverChannel();
    // The key-select element is global.
    m_channel = 0;
    if (!m_pairNotifier)
      m_pairNotifier = CSimpleNotifier::Create(*m_memAPI, this, QString::fromLatin1(onoffrules::kPairAddress),
                                               -1, SLOT(pairModeChanged(int)));
    {
      // The pair flag is read directly below, so the notifier is kept quiet while it is assigned.
      TUpdateBlock quiet(*m_pairNotifier);
      m_pairNotifier->assignServer(m_memAPI, m_selectChannel);
    }
    m_pairFlag = m_pairNotifier->isBound() && m_pairNotifier->getValue() != 0;
    connect(m_memAPI, &TMemAPIBasic::channelChanged, this, &COnOffButton::channelChanged,
            Qt::UniqueConnection);
  }
  if (!registerObserverKeys({m_param}, false)) return;
  // A button whose first value matches its initial state emits no toggled, so its first handling
  // is run by hand, once.
  if (!m_faceShown) handleStateChanged(isChecked() ? kOn : kOff);
}

// In select mode the value to compare is the current channel, which on a remote layer is not the
// stored parameter but the one getCurrentChannel works out.
long COnOffButton::processStartValue(long stored) const {
  return m_selectMode ? getCurrentChannel(*m_memAPI) : stored;
}

onoffrules::TKey COnOffButton::keyRules() const {
  return {m_selectMode, m_invertedLogic, m_boolClipValue, m_bitMask, m_channel, m_selectChannel};
}

void COnOffButton::showValue(long value, int) {
  setChecked(onoffrules::isOn(keyRules(), value));
  // Needed even when the checked state stays the same: for channel 4, a move from 5 to 6 can leave
  // the button unchecked in both cases, yet it has to stop blinking.
  if (m_selectMode) checkBlinking();
}

// ---- State -----------------------------------------------------------------------------------

void COnOffButton::handleStateChanged(int state) {
  if (m_selectMode)
    handleSelectState(state);
  else
    handleValueState(state);
  m_faceShown = true;
  update();
}

// The raised update counter keeps handleSelectState from passing the selection on to the API.
void COnOffButton::handleStateChangedSilent(int state) {
  TUpdateBlock block(*this);
  handleStateChanged(state);
}

void COnOffButton::handleValueState(int state) {
  if (!m_memAPI || !memAPIReady()) return;
  (void)writeBack(onoffrules::valueToWrite(keyRules(), state == kOn,
                                           m_bitMask != 0 ? storedValue() : 0));
}

void COnOffButton::handleSelectState(int state) {
  // While the selection is handled, face shows the checked or blinking image and not the tracking
  // one; the guard then puts the press back for the mouse handlers.
  const TRestoreFlag held(m_pressed, false);
  if (m_memAPI) {
    const onoffrules::TSelectStep step =
        onoffrules::selectStep(*m_memAPI, m_selectChannel, state, isChecked());
    if (step.select >= 0 && updateCounter() == 0) m_memAPI->setCurrentChannel(step.select);
    // A select key cannot be turned off by clicking it.
    if (step.relight) setChecked(true);
  }
  checkBlinking();
}

// ---- Blinking --------------------------------------------------------------------------------

void COnOffButton::pairModeChanged(int value) {
  const bool paired = value != 0;
  if (paired == m_pairFlag) return;
  m_pairFlag = paired;
  checkBlinking();
}

void COnOffButton::channelChanged(int) {
  checkBlinking();
}

// Channels pair as even and next odd, so exclusive or gives 1 only for partners: 4 and 5 match, 5
// and 6 give 3. Only own channels 0..31 and 40..55 can blink. Without a blink timer the button
// stays steady, and a later call tries again.
void COnOffButton::checkBlinking() {
  if (!m_memAPI || m_memAPI->terminating()) return;
  bool blink = false;
  const int own = m_selectChannel;
  if (m_selectMode && m_pairFlag && ((own >= 0 && own < 32) || (own >= 40 && own <= 55))) {
    const int current = getCurrentChannel(*m_memAPI);
    blink = current >= 0 && (current ^ own) == 1;
  }
  if (blink) {
    if (m_blinking) return;
    QTimer* timer = m_memAPI->blinkingTimer();
    if (!timer) return;
    connect(timer, &QTimer::timeout, this, &COnOffButton::doBlink, Qt::UniqueConnection);
    m_blinkTimer = timer;
    m_blinking = true;
  } else if (m_blinking) {
    if (m_blinkTimer) disconnect(m_blinkTimer, &QTimer::timeout, this, &COnOffButton::doBlink);
    m_blinkTimer = nullptr;
    m_blinking = false;
    // Without this the last blink phase would stay on the screen.
    update();
  }
}

// ---- Mouse -----------------------------------------------------------------------------------

void COnOffButton::mousePressEvent(QMouseEvent* event) {
  if (disabledUI() || m_pressed || event->button() != Qt::LeftButton) return;
  m_pressed = true;
  update();
  // The trigger belongs to the switch about to happen: a checked button is about to go off, so the
  // off trigger counts.
  const TOnOffStateTrigger trigger = isChecked() ? m_offStateTrigger : m_onStateTrigger;
  if (trigger != buttonPush) {
    QToolButton::mousePressEvent(event);
    return;
  }
  // The switch happens now: a whole click goes to the tool button at once.
  m_pressed = false;
  QToolButton::mousePressEvent(event);
  // The made-up release at the same point completes the click. The user's real release then finds
  // the button no longer down, so the tool button does not toggle twice.
  QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->globalPosition(),
                      Qt::LeftButton, Qt::NoButton, event->modifiers());
  QToolButton::mouseReleaseEvent(&release);
}

void COnOffButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QToolButton::mouseReleaseEvent(event);
    return;
  }
  if (disabledUI() || m_trackingState.isNull()) {
    m_pressed = false;
    update();
  } else if ((isChecked() ? m_offStateTrigger : m_onStateTrigger) == buttonPush) {
    m_pressed = false;
    update();
  } else if (m_bitMask != 0 && isDown() && rect().contains(event->position().toPoint())) {
    // Only a release that would switch the link asks; No leaves the button as it was.
    m_pressed = false;
    update();
    if (!confirmGeqLink()) {
      // Returning without the base class's release handling is what prevents the toggle; the
      // button only has to be raised again.
      setDown(false);
      return;
    }
  } else {
    // The toggle itself happens now, in the base class call below; only the tracking face lingers
    // for m_clickDelay. Until clickDelayDone clears m_pressed, mousePressEvent ignores further
    // presses.
    widgets::startSingleShot(m_clickTimer, this, &COnOffButton::clickDelayDone, m_clickDelay);
  }
  QToolButton::mouseReleaseEvent(event);
}

bool COnOffButton::confirmGeqLink() {
  // The text names what the click would do, so a checked button asks about unlinking.
  return widgets::askYesNo(this, m_memAPI, isChecked() ? tr("Unlink GEQ?") : tr("Link GEQ?"));
}

void COnOffButton::clickDelayDone() {
  m_pressed = false;
  update();
}
