// The observer registry of the memory API (observer key → TObserverProxy) and the notifiers the
// memory API keeps for itself: the console's layer keys, the sampling rate and the parameters
// whose change empties the undo history.
#include <memapi/mem_api_basic.h>

#include <memapi/mem_api_basic_state.h>
#include <memapi/notifiers.h>

#include "core/observer_proxy.h"

#include <QMutexLocker>

#include <array>
#include <utility>

namespace {

constexpr const char* kLayerAddress = "00kBackupKeySelect/kKeySelectLayer";
constexpr const char* kSampleRateAddress = "00kBackupCurrentFs/kCurrentFs";
// Parameters that change the meaning of what the undo history holds.
constexpr std::array<const char*, 10> kUndoKillerAddresses = {
    "00kSceneSurroundMode/kSurroundMode",   "00kScenePairMode/kPairMode",
    "00kScenePanMode/kPanModeAUX0102",      "00kScenePanMode/kPanModeAUX0304",
    "00kScenePanMode/kPanModeAUX0506",      "00kScenePanMode/kPanModeAUX0708",
    "00kScenePanMode/kPanModeAUX0910",      "00kScenePanMode/kPanModeAUX1112",
    "00kScenePanMode/kPanModeChannel",      "00kSceneDelayMode/kDelayMode",
};

}  // namespace

void TMemAPIBasic::registerObserver(TMemProxyBasic* observer, unsigned long key,
                                    TObserverProxy* proxy, bool synchronous) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (terminating()) return;
  auto it = m_d->m_observers.find(key);
  if (it == m_d->m_observers.end()) {
    // A proxy given for a key that has one already stays its caller's.
    std::unique_ptr<TObserverProxy> made(proxy ? proxy : new TObserverProxy(synchronous));
    it = m_d->m_observers.emplace(key, std::move(made)).first;
    if (key == memapi::kMeterObserverKey) m_d->m_meterProxyGiven = proxy != nullptr;
  }
  if (observer) it->second->connectObserver(observer);
}

void TMemAPIBasic::unregisterObserver(TMemProxyBasic* observer, unsigned long key) {
  QMutexLocker guard(&m_d->m_modelLock);
  const auto it = m_d->m_observers.find(key);
  if (it == m_d->m_observers.end()) return;
  if (observer) it->second->disconnectObserver(observer);
  // The meter proxy belongs to the console model: it leaves the registry, and lives on; one the
  // registry made for the key goes with it. Every other proxy stays registered, with or without
  // observers.
  if (key == memapi::kMeterObserverKey) {
    if (std::exchange(m_d->m_meterProxyGiven, false)) (void)it->second.release();
    m_d->m_observers.erase(it);
  }
}

TObserverProxy* TMemAPIBasic::findObserver(unsigned long key) const {
  // The GUI thread registers while the change dispatch and the console's messages look up.
  QMutexLocker guard(&m_d->m_modelLock);
  const auto it = m_d->m_observers.find(key);
  return it == m_d->m_observers.end() ? nullptr : it->second.get();
}

int TMemAPIBasic::observerCount(unsigned long key) const {
  QMutexLocker guard(&m_d->m_modelLock);
  const auto it = m_d->m_observers.find(key);
  return it == m_d->m_observers.end() ? 0 : it->second->observerCount();
}

std::unique_ptr<CSimpleNotifier> TMemAPIBasic::makeOwnNotifier(const char* address,
                                                               const char* slot) const {
  auto* self = const_cast<TMemAPIBasic*>(this);
  std::unique_ptr<CSimpleNotifier> notifier(
      CSimpleNotifier::Create(*self, self, QString::fromLatin1(address), -1, slot));
  // Bound to channel 0 as the channel assignment binds a window's notifiers, then read once.
  {
    TMemProxy::TUpdateBlock binding(*notifier);
    const bool wasBlocked = notifier->blockSignals(true);
    notifier->assignServer(self, 0);
    notifier->blockSignals(wasBlocked);
  }
  notifier->process(nullptr, TMemProxyBasic::kRefresh, 0);
  return notifier;
}

CSimpleNotifier* TMemAPIBasic::layerNotifier() const {
  QMutexLocker guard(&m_d->m_modelLock);
  if (terminating()) return nullptr;
  // A child of the memory API is made on the memory API's thread, the GUI thread.
  if (!m_d->m_layerNotifier && mainThreadRunning())
    m_d->m_layerNotifier = makeOwnNotifier(kLayerAddress, nullptr);
  return m_d->m_layerNotifier.get();
}

CSimpleNotifier* TMemAPIBasic::fsNotifier() const {
  QMutexLocker guard(&m_d->m_modelLock);
  if (terminating()) return nullptr;
  if (!mainThreadRunning()) return m_d->m_fsNotifier.get();
  if (!m_d->m_fsNotifier)
    m_d->m_fsNotifier = makeOwnNotifier(kSampleRateAddress, SLOT(killUndo(int)));
  if (m_d->m_undoKillers.empty()) {
    for (const char* address : kUndoKillerAddresses)
      m_d->m_undoKillers.push_back(makeOwnNotifier(address, SLOT(killUndo(int))));
  }
  return m_d->m_fsNotifier.get();
}

void TMemAPIBasic::dropOwnNotifiers() {
  QMutexLocker guard(&m_d->m_modelLock);
  m_d->m_layerNotifier.reset();
  m_d->m_fsNotifier.reset();
  m_d->m_undoKillers.clear();
}
