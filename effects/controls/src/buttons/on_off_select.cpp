// COnOffButtonImages in select mode: the key of one console channel, which selects it, lights
// while it (or the other side of the stereo key) is selected and blinks while its pair partner
// is selected.
#include <effectcontrols/on_off_button_images.h>

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QTimer>

namespace {

// The pair setting of a select key's channel, on each kind of strip.
constexpr char kPairAddress[] =
    "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;"
    "02FEkStereoPair/kPair";

// Channels whose key also stands for the next channel (the stereo left side), -1 ended.
constexpr int s_pairedChannels[] = {56, -1};

constexpr int kStereoLeft = 56;
constexpr int kStereoRight = 57;
constexpr int kFirstStereoInput = 32;
constexpr int kLastStereoInput = 39;
// Keys of these channels blink: the mono inputs, the AUX and the buses.
constexpr int kLastMonoInput = 31;
constexpr int kFirstAux = 40;
constexpr int kLastBus = 55;

bool isStereoOut(int channel) {
  return channel == kStereoLeft || channel == kStereoRight;
}

// The other side of a pair of channels.
int otherSide(int channel) {
  return (channel & 1) ? channel - 1 : channel + 1;
}

long keySelect(const TMemAPIBasic& api, int param) {
  return api.getIndParam(mem::kBackupKeySelect, static_cast<unsigned long>(param), 0, 0);
}

// Restores a flag on every way out.
class TRestoreFlag {
 public:
  TRestoreFlag(bool& flag, bool during) : m_flag(flag), m_old(flag) { m_flag = during; }
  ~TRestoreFlag() { m_flag = m_old; }
  TRestoreFlag(const TRestoreFlag&) = delete;
  TRestoreFlag& operator=(const TRestoreFlag&) = delete;

 private:
  bool& m_flag;
  bool m_old;
};

}  // namespace

int COnOffButtonImages::partnerChannel() const {
  for (const int* paired = s_pairedChannels; *paired >= 0; ++paired)
    if (*paired == m_selectChannel) return m_selectChannel + 1;
  return -1;
}

void COnOffButtonImages::connectSelectKey() {
  // The key stands for the server channel it was bound on; the key-select element is global.
  m_selectChannel = m_channel + m_start;
  m_channel = 0;
  if (!m_pairNotifier)
    m_pairNotifier = CSimpleNotifier::Create(*m_memAPI, this, QString::fromLatin1(kPairAddress),
                                             -1, SLOT(pairModeChanged(int)));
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
  const TRestoreFlag held(clickPending, false);
  if (m_selectChannel >= 0) {
    const int partner = partnerChannel();
    const int current = isStereoOut(m_selectChannel)
                            ? static_cast<int>(keySelect(*m_memAPI, mem::kKeySelectSelCh))
                            : getCurrentChannel(*m_memAPI);
    if (state == kOn) {
      int target = m_selectChannel;
      if (isStereoOut(target)) {
        target = kStereoLeft + static_cast<int>(keySelect(*m_memAPI, mem::kKeySelectSelStereo));
        if (target == current) target = otherSide(current);
      } else if (target >= kFirstStereoInput && target <= kLastStereoInput) {
        const int pair = (target - kFirstStereoInput) / 2;
        target = kFirstStereoInput + 2 * pair +
                 static_cast<int>(keySelect(*m_memAPI, mem::kKeySelectSelStIn1 + pair));
        if (target == current) target = otherSide(current);
      }
      if (updateCounter() == 0) m_memAPI->setCurrentChannel(target);
    } else if ((current == m_selectChannel || (partner >= 0 && current == partner)) &&
               !isChecked()) {
      // A select key cannot be switched off by a click.
      setOn(true);
    }
  }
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
