// COnOffButtonImages in select mode: the key of one console channel, which selects it, lights
// while it (or the other side of the stereo key) is selected and blinks while its pair partner
// is selected.
#include <effectcontrols/on_off_button_images.h>

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <widgets/on_off_rules.h>

#include <memory/mixer_memory.h>

#include <QTimer>

namespace {

// Keys of these channels blink: the mono inputs, the AUX and the buses.
constexpr int kLastMonoInput = 31;
constexpr int kFirstAux = 40;
constexpr int kLastBus = 55;

}  // namespace

void COnOffButtonImages::connectSelectKey() {
  // The key stands for the server channel it was bound on; the key-select element is global.
  m_selectChannel = m_channel + m_start;
  m_channel = 0;
  if (!m_pairNotifier)
    m_pairNotifier =
        CSimpleNotifier::Create(*m_memAPI, this, QString::fromLatin1(onoffrules::kPairAddress), -1,
                                SLOT(pairModeChanged(int)));
  {
    TUpdateBlock quiet(*m_pairNotifier);
    m_pairNotifier->assignServer(m_memAPI, m_selectChannel);
  }
  m_pairMode = m_pairNotifier->isBound() && m_pairNotifier->getValue() != 0;
  if (m_pairMode) checkBlinkState();
  connect(m_memAPI, &TMemAPIBasic::channelChanged, this, &COnOffButtonImages::channelChanged,
          Qt::UniqueConnection);
}

void COnOffButtonImages::handleSelectState(int state) {
  const mem::ScopedSwitch<bool> held(clickPending, false);
  // The state handler runs with a memory API only.
  const onoffrules::TSelectStep step =
      onoffrules::selectStep(*m_memAPI, m_selectChannel, state, isChecked());
  if (step.select >= 0 && updateCounter() == 0) m_memAPI->setCurrentChannel(step.select);
  // A select key cannot be switched off by a click.
  if (step.relight) setOn(true);
  checkBlinkState();
}

// ---- Blinking --------------------------------------------------------------------------------

void COnOffButtonImages::pairModeChanged(int value) {
  const bool paired = value != 0;
  if (paired == m_pairMode) return;
  m_pairMode = paired;
  checkBlinkState();
}

void COnOffButtonImages::channelChanged(int) {
  checkBlinkState();
}

void COnOffButtonImages::checkBlinkState() {
  const int own = m_selectChannel;
  const bool blinks = own <= kLastMonoInput || (own >= kFirstAux && own <= kLastBus);
  if (blinks && m_pairMode && m_memAPI) {
    const int current = m_memAPI->currentChannel();
    if (current != own && (current & ~1) == (own & ~1)) {
      if (m_blinking || m_memAPI->terminating()) return;
      QTimer* timer = m_memAPI->blinkingTimer();
      if (!timer) return;
      connect(timer, &QTimer::timeout, this, &COnOffButtonImages::doBlink, Qt::UniqueConnection);
      m_blinkTimer = timer;
      m_blinking = true;
      return;
    }
  }
  stopBlinking();
}

void COnOffButtonImages::stopBlinking() {
  if (!m_blinking) return;
  m_blinking = false;
  if (!m_memAPI || m_memAPI->terminating()) return;
  if (m_blinkTimer) disconnect(m_blinkTimer, &QTimer::timeout, this, &COnOffButtonImages::doBlink);
  m_blinkTimer = nullptr;
  doBlink();
}

void COnOffButtonImages::doBlink() {
  installFreshFace();
}
