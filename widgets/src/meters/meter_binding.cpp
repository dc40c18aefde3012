/*
 * Turns raw levels into table indexes and keeps the record of one meter subscription. start()
 * stores the exact arguments of its request so that end() can withdraw the same one.
 */
#include "meter_binding.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>

#include <QObject>

#include <utility>

namespace widgets::meters {

int levelIndex(const quint16* table, int count, quint16 level) {
  if (!table) return 0;
  // Counted rather than bisected: a bound list typed into a form need not be ascending.
  int index = 0;
  // With entries 10, 20 and 30, level 20 gives 2 and level 5 gives 0; an entry equal to the level
  // counts.
  for (int i = 0; i < count; ++i)
    if (table[i] <= level) ++index;
  return index;
}

bool TMeterSubscription::start(QObject* context, TMemProxy& proxy, int channel,
                               std::function<void(bool)> onlineChange) {
  end();
  TMemAPIBasic* api = proxy.memAPI();
  if (!api || !proxy.memAPIReady()) return false;
  const int global = api->translateElementIndex(proxy.elementType(), proxy.element());
  if (global < 0) return false;
  m_api = api;
  m_proxy = &proxy;
  m_global = static_cast<unsigned long>(global);
  m_param = static_cast<unsigned long>(proxy.param());
  m_channel = channel;
  m_active = true;
  api->reqMeterData(true, &proxy, m_global, m_param, m_channel);
  m_online = QObject::connect(api, &TMemAPIBasic::onlineChanged, context, std::move(onlineChange));
  return true;
}

void TMeterSubscription::end() {
  if (!m_active) return;
  // Cleared first, so a repeated end() returns at once.
  m_active = false;
  QObject::disconnect(m_online);
  // m_api is a QPointer and reads null once the memory API object is gone; then nothing is left to
  // withdraw.
  if (m_api) m_api->reqMeterData(false, m_proxy, m_global, m_param, m_channel);
  m_api = nullptr;
  m_proxy = nullptr;
}

}  // namespace widgets::meters
