// TMemAPI: the meter switch, the meter tables, a widget's meter subscription and the console's
// meter data, all through the meter proxy.
#include <memapi/mem_api.h>

#include "meters/meter_observer_proxy.h"
#include <memapi/meter_tables.h>

bool TMemAPI::isMeterOn() {
  return m_meterProxy && m_meterProxy->enabled();
}

void TMemAPI::setMeterOn(bool on) {
  if (m_meterProxy) m_meterProxy->setState(on);
}

const quint16* TMemAPI::meterTable(int kind, int& last) const {
  return memapi::meters::meterTable(kind, last);
}

void TMemAPI::reqMeterData(bool on, TMemProxyBasic* widget, unsigned long global,
                           unsigned long param, int channel) {
  if (m_meterProxy) m_meterProxy->reqMeterData(on, widget, global, param, channel);
}

void TMemAPI::meterData(const UINT8* message, size_t length) {
  if (m_meterProxy) m_meterProxy->meterData(message, length);
}

int TMemAPI::meterUsers() const {
  return m_meterProxy ? m_meterProxy->users() : 0;
}

int TMemAPI::meterGroupUsers(unsigned long key) const {
  return m_meterProxy ? m_meterProxy->groups().value(key, 0) : 0;
}

void TMemAPI::refreshMeters() {
  if (m_meterProxy) m_meterProxy->updateMeter();
}
