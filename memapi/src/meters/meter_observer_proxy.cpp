/*
 * Counts which meter groups the widgets use, asks the console for those groups and spreads the
 * readings over slot elements. reqMeterData finds the slot's element, adjusts the counts and, for
 * a new group, schedules a request that the GUI thread's event loop sends. postMeterRequest() then
 * keeps itself going through a single-shot renewal timer, and updateMeter does the same for the
 * refresh that makes the elements deliver what meterData gave them. Both cycles end by themselves
 * once they find no user left. The senders read the transport first, then take m_sendMutex, then
 * m_mutex, and write after m_mutex is released.
 */
#include "meters/meter_observer_proxy.h"

#include <memapi/mem_api.h>
#include <memapi/meter_placement.h>
#include <memapi/notifiers.h>
#include <memapi/sysex_messages.h>

#include "core/gui_thread.h"
#include "meters/meter_observer_element.h"

#include <guiserver/marshall_event.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QMetaObject>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The meter elements that have meter groups, with their meter type and the channels a meter
// point has (matrix and monitor: one slot per channel whatever the point).
struct TMeterElement {
  unsigned long global;
  uint8_t type;
  // Upper bound for the channel in slotOf: with 2 for stereo, channels 0 and 1 pass and channel 2
  // is refused.
  int channels;
};
// The type is also the index into memapi::kMeterSlotRanges, so a new row needs a matching range
// there.
constexpr TMeterElement kMeterElements[] = {
    {mem::kMeterInputRaw, 0, 40}, {mem::kMeterBusRaw, 1, 8},    {mem::kMeterAUXRaw, 2, 8},
    {mem::kMeterMatrixRaw, 3, 8}, {mem::kMeterStereoRaw, 4, 2}, {mem::kMeterMonitorRaw, 5, 8},
    {mem::kMeterEffectRaw, 6, 4},
};

// Answers nullptr for an element without meter groups; slotOf turns that into slot 0, not into a
// refusal.
const TMeterElement* meterElement(unsigned long global) {
  const auto* found = std::find_if(std::begin(kMeterElements), std::end(kMeterElements),
                                   [global](const TMeterElement& e) { return e.global == global; });
  return found == std::end(kMeterElements) ? nullptr : found;
}

bool isOutputMeter(unsigned long global) {
  return global == mem::kMeterBusRaw || global == mem::kMeterAUXRaw ||
         global == mem::kMeterMatrixRaw || global == mem::kMeterStereoRaw;
}

// The transport and device number for one round of sends, taken before the proxy's locks.
struct TLink {
  // Shared ownership keeps the transport alive for the whole round, even if the memory API gives
  // it up meanwhile.
  std::shared_ptr<TMIDIProxyInOut> transport;
  uint8_t device = 0;
};

// Calls the memory API, so it has to run before m_sendMutex or m_mutex is taken.
TLink linkOf(const TMemAPI& api) {
  return {api.transport(), static_cast<uint8_t>(api.midiCommunicationChannel())};
}

// Without a transport nothing is written and the answer is false.
bool writeMessage(const TLink& link, const memapi::SysexMessage& message) {
  return link.transport && link.transport->write(static_cast<int>(message.size()), message.data());
}

}  // namespace

// ---- Construction ---------------------------------------------------------------------------

TMeterObserverProxy::TMeterObserverProxy(TMemAPI* api) : TObserverProxy(false), m_api(api) {
  // Without a memory API the proxy stays idle: reqMeterData returns at once, so the user count
  // never leaves zero.
  if (!m_api) return;
  // Meters fall to rest whenever the console comes or goes.
  connect(m_api, &TMemAPIBasic::onlineStateChanged, this, &TMeterObserverProxy::handleResetMeter);
  threadedConstructor();
}

TMeterObserverProxy::~TMeterObserverProxy() {
  if (m_api) {
    // The registry lets go of the proxy, and the notifiers leave their observer keys.
    m_api->unregisterObserver(nullptr, memapi::kMeterObserverKey);
    for (CSimpleNotifier* n : {m_peakHoldNotifier, m_inpPointNotifier, m_outPointNotifier}) {
      // The notifiers are still null when threadedConstructor gave up or its posted call never
      // ran.
      if (!n) continue;
      n->disconnectMemAPI();
      delete n;
    }
  }
}

void TMeterObserverProxy::threadedConstructor_bridge(QObject* target) {
  if (auto* proxy = qobject_cast<TMeterObserverProxy*>(target)) proxy->threadedConstructor();
}

void TMeterObserverProxy::threadedConstructor() {
  // A memory API that is shutting down gets no notifiers; the three pointers stay null.
  if (!m_api || m_api->terminating()) return;
  if (!mainThreadRunning()) {
    memapi::postToGuiThread(new TMarshallEvent(this, threadedConstructor_bridge));
    return;
  }
  // The first notifier marks the work as done. A second run would replace the pointers, leak the
  // old notifiers and leave their slots connected twice.
  if (m_peakHoldNotifier) return;
  m_peakHoldNotifier =
      makeSetupNotifier("00kSetupMeterSetup/kMeterSetupPeakHold", SLOT(handlePeakHoldChanged(int)));
  m_inpPointNotifier = makeSetupNotifier("00kSetupMeterSetup/kMeterSetupInpPoint",
                                         SLOT(handleMeterPointChanged(int)));
  m_outPointNotifier = makeSetupNotifier("00kSetupMeterSetup/kMeterSetupOutPoint",
                                         SLOT(handleMeterPointChanged(int)));
}

CSimpleNotifier* TMeterObserverProxy::makeSetupNotifier(const char* address, const char* slot) {
  CSimpleNotifier* notifier =
      CSimpleNotifier::Create(*m_api, this, QString::fromLatin1(address), -1, slot);
  // Bound to channel 0 and read once, quietly: only later changes are news.
  TMemProxy::TUpdateBlock binding(*notifier);
  // Signals stay blocked over the binding and the first read, so that the starting value does not
  // reach the slot as a change. The earlier blocking state is put back afterwards, not simply
  // cleared.
  const bool wasBlocked = notifier->blockSignals(true);
  notifier->assignServer(m_api, 0);
  notifier->process(nullptr, TMemProxyBasic::kRefresh, 0);
  notifier->blockSignals(wasBlocked);
  return notifier;
}

// Reads the model afresh at each call. As it enters the memory API, it must not be called with the
// proxy's locks held.
int TMeterObserverProxy::setupValue(int param) const {
  return static_cast<int>(
      m_api->getIndParam(mem::kSetupMeterSetup, static_cast<unsigned long>(param), 0, 0));
}

// ---- Slots and elements -----------------------------------------------------------------------

int TMeterObserverProxy::slotOf(unsigned long global, unsigned long param, int channel) {
  const TMeterElement* e = meterElement(global);
  // Slot 0 is a valid answer, so reqMeterData goes on and counts such a subscription like any
  // other.
  if (!e) return 0;
  if (channel < 0 || channel >= e->channels || param > 127) return -1;
  const int slot =
      memapi::meterSlot(e->type, static_cast<uint8_t>(param), static_cast<uint8_t>(channel));
  const memapi::MeterSlotRange range = memapi::kMeterSlotRanges[e->type];
  // range.end is exclusive. The check stops a point that the type does not have from landing in
  // the slots of a neighbouring type.
  return slot >= range.first && slot < range.end ? slot : -1;
}

// Input points 3 and 5, output point 3 and effect points 16 to 23 count as reduction; monitor
// meters have none.
bool TMeterObserverProxy::isReduction(unsigned long global, unsigned long param) {
  if (global == mem::kMeterInputRaw) return param == 3 || param == 5;
  if (isOutputMeter(global)) return param == 3;
  if (global == mem::kMeterEffectRaw) return param >= 16 && param <= 23;
  return false;
}

int TMeterObserverProxy::followedPoint(unsigned long global, unsigned long param) {
  // Only point 0 follows the metering point chosen in the setup; the other points are fixed.
  if (param != 0) return 0;
  if (global == mem::kMeterInputRaw) return 1;
  return isOutputMeter(global) ? 2 : 0;
}

// The pointer stays usable after the lock is released, because a filled slot is not replaced or
// emptied while the proxy lives.
CMeterObserverElement* TMeterObserverProxy::element(int slot) const {
  if (slot < 0 || slot >= kNumSlots) return nullptr;
  QMutexLocker guard(&m_mutex);
  return m_slots[size_t(slot)].get();
}

// global and param matter only when the slot is still empty: an existing element keeps the
// reduction flag and the connections it was created with.
CMeterObserverElement* TMeterObserverProxy::channelProxy(int slot, unsigned long global,
                                                         unsigned long param) {
  if (CMeterObserverElement* e = element(slot)) {
    e->setDirty();
    return e;
  }
  // Only the GUI thread creates elements, so nobody fills the slot meanwhile.
  std::unique_ptr<CMeterObserverElement> made =
      std::unique_ptr<CMeterObserverElement>(createElement(global, param));
  // The lock is taken only now because createElement reads the setup through the memory API. It is
  // needed for the store, since meterData looks at the slots from another thread.
  QMutexLocker guard(&m_mutex);
  m_slots[size_t(slot)] = std::move(made);
  return m_slots[size_t(slot)].get();
}

CMeterObserverElement* TMeterObserverProxy::createElement(unsigned long global,
                                                          unsigned long param) {
  auto* e = new CMeterObserverElement(isReduction(global, param), false);
  connect(this, &TMeterObserverProxy::meterUpdate, e, &CMeterObserverElement::updateMeter);
  connect(this, &TMeterObserverProxy::meterReset, e, &CMeterObserverElement::resetMeter);
  connect(this, &TMeterObserverProxy::peakHoldChanged, e, &CMeterObserverElement::peakHoldChange);
  // The signals carry later changes only, so a new element is handed the present value directly;
  // the metering point below is treated the same way.
  e->peakHoldChange(setupValue(mem::kMeterSetupPeakHold));
  switch (followedPoint(global, param)) {
    case 1:
      connect(this, &TMeterObserverProxy::inpPointChanged, e,
              &CMeterObserverElement::positionChange);
      e->positionChange(setupValue(mem::kMeterSetupInpPoint));
      break;
    case 2:
      connect(this, &TMeterObserverProxy::outPointChanged, e,
              &CMeterObserverElement::positionChange);
      e->positionChange(setupValue(mem::kMeterSetupOutPoint));
      break;
    default:
      break;
  }
  return e;
}

// ---- Subscriptions ----------------------------------------------------------------------------

void TMeterObserverProxy::reqMeterData(bool on, TMemProxyBasic* widget, unsigned long global,
                                       unsigned long param, int channel) {
  if (!m_api) return;
  const int slot = slotOf(global, param, channel);
  if (slot < 0) return;
  const unsigned long key =
      memapi::meterGroupKey(static_cast<int>(global), static_cast<int>(param), channel);
  // Read here, before m_mutex is taken, because it enters the memory API.
  const int peakHold = on ? setupValue(mem::kMeterSetupPeakHold) : 0;
  CMeterObserverElement* e = channelProxy(slot, global, param);
  // Done for a subscription as well as for its end, so that a widget subscribing again is not left
  // connected twice.
  if (widget) e->disconnectObserver(widget);
  bool firstUser = false, firstOfGroup = false, lastUser = false;
  {
    QMutexLocker guard(&m_mutex);
    if (on) {
      // A missing key starts at 0. With two subscriptions to one group the count goes 1, 2, and
      // only the first makes a request due. Calls are counted, not widgets, so each subscription
      // needs its own end.
      firstOfGroup = ++m_groups[key] == 1;
      firstUser = ++m_users == 1;
    } else {
      const auto it = m_groups.find(key);
      // An end without a subscription of the group would leave every count wrong.
      if (it == m_groups.end()) return;
      // Groups without users leave the map, so the renewal no longer asks for them.
      if (--it.value() == 0) m_groups.erase(it);
      lastUser = --m_users == 0;
    }
  }
  if (!on) {
    // The timers need no stopping here: at their next timeout they find no users and are not
    // started again.
    if (lastUser) m_api->unregisterObserver(nullptr, memapi::kMeterObserverKey);
    return;
  }
  if (firstUser) {
    m_api->registerObserver(nullptr, memapi::kMeterObserverKey, this);
    // The key is ignored when all groups are asked for.
    scheduleRequests(true, 0);
    updateMeter();
  } else if (firstOfGroup) {
    scheduleRequests(false, key);
  }
  if (widget) e->connectObserver(widget);
  e->peakHoldChange(peakHold);
}

// Gathers requests so that a burst of subscriptions costs one posted call. If a window binds
// meters of five new groups as the first user, the first sets m_requestAllDue, the other four add
// their keys, and one round covers all five.
void TMeterObserverProxy::scheduleRequests(bool all, unsigned long key) {
  {
    QMutexLocker guard(&m_mutex);
    if (all)
      m_requestAllDue = true;
    else
      m_requestsDue.push_back(key);
    if (m_requestsPosted) return;
    m_requestsPosted = true;
  }
  // Without a GUI thread to carry the call the requests go out at once.
  if (!memapi::postToGuiThread(new TMarshallEvent(this, sendDueRequests_bridge))) sendDueRequests();
}

void TMeterObserverProxy::sendDueRequests_bridge(QObject* target) {
  if (auto* proxy = qobject_cast<TMeterObserverProxy*>(target)) proxy->sendDueRequests();
}

void TMeterObserverProxy::sendDueRequests() {
  bool all;
  std::vector<unsigned long> keys;
  {
    QMutexLocker guard(&m_mutex);
    all = std::exchange(m_requestAllDue, false);
    keys.swap(m_requestsDue);
    // Cleared under the same lock as the swap: a key added later finds the flag down and posts a
    // new call, so it cannot be left behind.
    m_requestsPosted = false;
  }
  // The full round walks m_groups, which already holds the groups of the collected keys, so these
  // can be dropped.
  if (all) {
    postMeterRequest();
    return;
  }
  // Each key is checked again when sent; a group whose users left in the meantime is skipped.
  for (unsigned long key : keys) postMeterRequest(key);
}

// ---- Requests -----------------------------------------------------------------------------------

bool TMeterObserverProxy::postMeterRequest(TMemAPI& api, TGroupMap::const_iterator group) {
  if (group.value() < 1) return false;
  return writeMessage(
      linkOf(api), memapi::buildMeterRequest(static_cast<uint8_t>(api.midiCommunicationChannel()),
                                             static_cast<uint32_t>(group.key())));
}

void TMeterObserverProxy::postMeterRequest() {
  if (!m_api) return;
  const TLink link = linkOf(*m_api);
  {
    // Held over both the check and the writes. A halt on another thread therefore comes either
    // before the check, which then fails, or after the last request, so that its stop is the final
    // word.
    QMutexLocker send(&m_sendMutex);
    TGroupMap groups;
    {
      QMutexLocker guard(&m_mutex);
      // Returning here also skips the timer, which ends the renewal; resume or setState starts it
      // again.
      if (!isActive() || m_users < 1) return;
      // Writing from a copy leaves m_mutex free, so incoming readings are not held up by the
      // transport.
      groups = m_groups;
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
      if (it.value() >= 1)
        (void)writeMessage(link, memapi::buildMeterRequest(link.device, uint32_t(it.key())));
    }
  }
  startMeterRequestTimer();
}

void TMeterObserverProxy::postMeterRequest(unsigned long key) {
  if (!m_api) return;
  const TLink link = linkOf(*m_api);
  QMutexLocker send(&m_sendMutex);
  {
    QMutexLocker guard(&m_mutex);
    // value() gives 0 for an unknown key without inserting it.
    if (!isActive() || m_users < 1 || m_groups.value(key) < 1) return;
  }
  (void)writeMessage(link, memapi::buildMeterRequest(link.device, uint32_t(key)));
}

void TMeterObserverProxy::startMeterRequestTimer_bridge(QObject* target) {
  if (auto* proxy = qobject_cast<TMeterObserverProxy*>(target)) proxy->startMeterRequestTimer();
}

void TMeterObserverProxy::startMeterRequestTimer() {
  if (users() < 1) return;
  if (!mainThreadRunning()) {
    memapi::postToGuiThread(new TMarshallEvent(this, startMeterRequestTimer_bridge));
    return;
  }
  // Created on first use in the GUI thread, because a QTimer works in the thread it belongs to.
  if (!m_requestTimer) {
    m_requestTimer = new QTimer(this);
    m_requestTimer->setSingleShot(true);
    // The renewal must not come late: the console stops a group it is not asked for in time.
    m_requestTimer->setTimerType(Qt::PreciseTimer);
    connect(m_requestTimer, &QTimer::timeout, this, [this] { postMeterRequest(); });
  }
  // A running timer is left alone, as restarting would push the renewal back. With a renewal of 8
  // s, a resume 5 s into it sends its requests and the timer still fires 3 s later.
  if (!m_requestTimer->isActive()) m_requestTimer->start(TMemAPIBasic::durations().meterRenewal);
}

// Writes the stop whatever the state and changes no count or switch.
void TMeterObserverProxy::postMeterStopRequest() {
  if (!m_api) return;
  const TLink link = linkOf(*m_api);
  QMutexLocker send(&m_sendMutex);
  (void)writeMessage(link, memapi::buildMeterStopRequest(link.device));
}

// ---- Switches -----------------------------------------------------------------------------------

void TMeterObserverProxy::halt() {
  if (!m_api) return;
  const TLink link = linkOf(*m_api);
  // The stop and the count change under the send lock: no request of another thread slips in
  // between them.
  QMutexLocker send(&m_sendMutex);
  bool wasActive;
  {
    QMutexLocker guard(&m_mutex);
    wasActive = isActive();
    // Halts nest: two halts count 1, 2 and send one stop, and the requests return with the second
    // resume.
    ++m_haltCount;
  }
  if (wasActive) (void)writeMessage(link, memapi::buildMeterStopRequest(link.device));
}

void TMeterObserverProxy::resume() {
  bool nowActive;
  {
    QMutexLocker guard(&m_mutex);
    // A resume without its halt would leave the meters halted for good.
    if (m_haltCount == 0) return;
    // The decrement comes first in the expression, so it happens even when the meters are switched
    // off.
    nowActive = --m_haltCount == 0 && m_enabled;
  }
  // Called after the lock is released, since postMeterRequest reads the memory API and takes the
  // send lock first.
  if (nowActive) postMeterRequest();
}

void TMeterObserverProxy::setState(bool on) {
  if (!m_api) return;
  const TLink link = linkOf(*m_api);
  bool becameActive = false, becameInactive = false;
  {
    QMutexLocker send(&m_sendMutex);
    {
      QMutexLocker guard(&m_mutex);
      if (m_enabled == on) return;
      const bool was = isActive();
      m_enabled = on;
      // While halted, isActive() is false before and after, so the switch is only stored; the last
      // resume acts on it.
      becameActive = !was && isActive();
      becameInactive = was && !isActive();
    }
    if (becameInactive) (void)writeMessage(link, memapi::buildMeterStopRequest(link.device));
  }
  // Must stay outside the block above: postMeterRequest takes m_sendMutex, which is not recursive,
  // and would deadlock.
  if (becameActive) postMeterRequest();
  // Only the switch puts the meters to rest; halt emits no reset.
  if (becameInactive) Q_EMIT meterReset();
}

bool TMeterObserverProxy::enabled() const {
  QMutexLocker guard(&m_mutex);
  return m_enabled;
}

bool TMeterObserverProxy::active() const {
  QMutexLocker guard(&m_mutex);
  return isActive();
}

int TMeterObserverProxy::haltCount() const {
  QMutexLocker guard(&m_mutex);
  return m_haltCount;
}

int TMeterObserverProxy::users() const {
  QMutexLocker guard(&m_mutex);
  return m_users;
}

// A snapshot: later subscriptions do not show in it.
TMeterObserverProxy::TGroupMap TMeterObserverProxy::groups() const {
  QMutexLocker guard(&m_mutex);
  return m_groups;
}

// ---- Readings and refresh ---------------------------------------------------------------------

void TMeterObserverProxy::activate(const UINT8*) {}

void TMeterObserverProxy::meterData(const UINT8* message, size_t length) {
  if (!message || length < memapi::kMeterDataHeader || message[0] != memapi::kSysexStart ||
      message[4] != memapi::kGroupData || message[5] != memapi::kTypeMeter)
    return;
  QMutexLocker guard(&m_mutex);
  // Readings that arrive after a stop or after the last user left are dropped here.
  if (!isActive() || m_users < 1) return;
  memapi::forEachMeterReading(message, length, [this](int slot, const uint8_t* reading) {
    // Slots that no widget has asked for have no element, and their readings are skipped.
    if (CMeterObserverElement* e = m_slots[size_t(slot)].get()) e->updateParam(reading);
  });
}

void TMeterObserverProxy::updateMeter_bridge(QObject* target) {
  if (auto* proxy = qobject_cast<TMeterObserverProxy*>(target)) proxy->updateMeter();
}

void TMeterObserverProxy::updateMeter() {
  if (!mainThreadRunning()) {
    {
      QMutexLocker guard(&m_mutex);
      if (m_users < 1 || m_refreshPosted) return;
      // Set before posting; set afterwards, it could overwrite the clearing by a call that had
      // already run, and block later refreshes.
      m_refreshPosted = true;
    }
    if (!memapi::postToGuiThread(new TMarshallEvent(this, updateMeter_bridge))) {
      QMutexLocker guard(&m_mutex);
      // If the post failed, nothing would clear the flag later and every further refresh from this
      // thread would be swallowed.
      m_refreshPosted = false;
    }
    return;
  }
  {
    QMutexLocker guard(&m_mutex);
    m_refreshPosted = false;
    // Ends the cycle when the last user has gone. Only users count here, so the refresh goes on
    // while the meters are halted or switched off.
    if (m_users < 1) return;
  }
  Q_EMIT meterUpdate();
  // One timer: a refresh asked for while one is due does not start a second round.
  if (!m_refreshTimer) {
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, &TMeterObserverProxy::updateMeter);
  }
  if (!m_refreshTimer->isActive()) m_refreshTimer->start(TMemAPIBasic::durations().meterRefresh);
}

// ---- Settings ---------------------------------------------------------------------------------

void TMeterObserverProxy::handlePeakHoldChanged(int) {
  // The passed value is not used; the model is read again.
  changePeakHold();
}

void TMeterObserverProxy::changePeakHold() {
  Q_EMIT peakHoldChanged(setupValue(mem::kMeterSetupPeakHold));
}

void TMeterObserverProxy::handleMeterPointChanged(int value) {
  if (!mainThreadRunning()) {
    // The call is made by name, so the method has to remain a slot.
    QMetaObject::invokeMethod(this, "handleMeterPointChanged", Qt::QueuedConnection,
                              Q_ARG(int, value));
    return;
  }
  if (!m_meterPointTimer) {
    m_meterPointTimer = new QTimer(this);
    m_meterPointTimer->setSingleShot(true);
    connect(m_meterPointTimer, &QTimer::timeout, this, &TMeterObserverProxy::changeMeterPoint);
  }
  // Unlike the other timers this one is restarted at each change, so a quick series of changes
  // leads to one changeMeterPoint after the last of them.
  m_meterPointTimer->start(TMemAPIBasic::durations().meterPointDelay);
}

// Both points are sent whichever one changed, as the two notifiers share one slot and one timer.
void TMeterObserverProxy::changeMeterPoint() {
  Q_EMIT inpPointChanged(setupValue(mem::kMeterSetupInpPoint));
  Q_EMIT outPointChanged(setupValue(mem::kMeterSetupOutPoint));
}

void TMeterObserverProxy::handleResetMeter() {
  Q_EMIT meterReset();
}
