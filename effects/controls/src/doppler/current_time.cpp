#include <effectcontrols/current_time.h>

#include <effectcontrols/control_clock.h>

#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_types.h>

#include <QMutexLocker>

namespace {

CCurrentTime::Durations s_durations;

// The time of the last request of any follower, on the followers' clock (GUI thread).
std::int64_t s_lastRequest = 0;

}  // namespace

const CCurrentTime::Durations& CCurrentTime::durations() { return s_durations; }

void CCurrentTime::setDurations(const Durations& d) { s_durations = d; }

int CCurrentTime::packTimeCode(const TimeCodeBytes& b) {
  if (b[0] != 0) return 0;
  return static_cast<int>(std::uint32_t{b[1]} << 24 | std::uint32_t{b[2]} << 16 |
                          std::uint32_t{b[3]} << 8 | std::uint32_t{b[4]});
}

CCurrentTime* CCurrentTime::Create(TMemAPIBasic& api, QObject* receiver, const char* slot) {
  auto* follower = new CCurrentTime(api, receiver);
  if (slot && receiver) QObject::connect(follower, SIGNAL(valueChanged(int)), receiver, slot);
  return follower;
}

CCurrentTime::CCurrentTime(TMemAPIBasic& api, QObject* parent)
    : CSimpleNotifier(parent, nullptr), m_api(&api), m_clock(&effectcontrols::toolkitClock()) {
  // Bound to the memory API without an address: it observes the time-code key alone.
  m_memAPI = &api;
  request();
  armTick();
}

CCurrentTime::~CCurrentTime() {
  // Under the model lock, which the delivery of the console's messages holds: once this returns
  // no reading thread is inside process or will enter it.
  if (m_api) m_api->unregisterObserver(this, memapi::kTimeCodeObserverKey);
}

void CCurrentTime::setClock(effectcontrols::IControlClock* clock) {
  m_clock = clock ? clock : &effectcontrols::toolkitClock();
  s_lastRequest = m_clock->now();
  armTick();
}

void CCurrentTime::request() {
  if (!m_api) return;
  s_lastRequest = m_clock->now();
  m_api->reqTimeCodeCounter(true, this);
}

void CCurrentTime::armTick() {
  const std::uint64_t chain = ++m_ticks;
  m_clock->startTimer(this, s_durations.tick, [this, chain] {
    if (chain != m_ticks) return;
    tick();
    armTick();
  });
}

void CCurrentTime::tick() {
  // A tick without a message: the console is asked again.
  if (!m_receivedFlag.exchange(false) && mainThreadRunning()) request();
}

void CCurrentTime::process(const UINT8* data, int action, UInt32) {
  if (data && action == kRefresh) {
    {
      QMutexLocker guard(&m_receivedLock);
      for (size_t i = 0; i < m_received.size(); ++i) m_received[i] = data[kTimeCodeOffset + i];
      m_hasReceived = true;
    }
    m_receivedFlag = true;
  }
  if (!mainThreadRunning()) {
    // The bytes wait for the GUI thread, which the observer event brings here again.
    if (m_memAPI) m_memAPI->postObserverEvent(this);
    return;
  }
  takeReceived();
  if (m_clock->now() - s_lastRequest > s_durations.renewal) request();
}

void CCurrentTime::takeReceived() {
  TimeCodeBytes bytes;
  {
    QMutexLocker guard(&m_receivedLock);
    if (!m_hasReceived) return;
    m_hasReceived = false;
    bytes = m_received;
  }
  if (bytes == m_lastTimeCode) return;
  m_lastTimeCode = bytes;
  m_value = packTimeCode(bytes);
  Q_EMIT valueChanged(m_value);
}
