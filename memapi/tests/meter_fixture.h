// Pieces of the meter tests: a meter widget that keeps every record it is handed, and a memory
// API with a capturing transport whose meter proxy the test reaches.
#pragma once

#include "hub_fixture.h"

#include "meters/meter_observer_element.h"
#include "meters/meter_observer_proxy.h"

#include <memapi/mem_proxy.h>
#include <memapi/sysex_messages.h>
#include <memapi/transport.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QObject>

#include <array>
#include <memory>
#include <vector>

namespace metertest {

using TRecord = std::array<UINT8, 4>;

// A meter widget: subscribes through reqMeterData and keeps the records it gets. A QObject, so
// that the meter element's connection ends with it.
class TMeterWidget : public QObject, public TMemProxyBasic {
 public:
  TMeterWidget(TMemAPI& api, unsigned long global, unsigned long param, int channel)
      : m_api(api), m_global(global), m_param(param), m_channel(channel) {}
  ~TMeterWidget() override { unsubscribe(); }

  void subscribe() {
    if (m_on) return;
    m_on = true;
    m_api.reqMeterData(true, this, m_global, m_param, m_channel);
  }
  void unsubscribe() {
    if (!m_on) return;
    m_on = false;
    m_api.reqMeterData(false, this, m_global, m_param, m_channel);
  }

  void assignServer(TMemAPIBasic* api, int) override { m_memAPI = api; }
  void process(const UINT8* data, int action, UInt32) override {
    if (data && action == 0) records.push_back({data[0], data[1], data[2], data[3]});
  }

  std::vector<TRecord> records;

 private:
  TMemAPI& m_api;
  unsigned long m_global, m_param;
  int m_channel;
  bool m_on = false;
};

inline QByteArray bytes(const memapi::SysexMessage& m) {
  return QByteArray(reinterpret_cast<const char*>(m.data()), static_cast<qsizetype>(m.size()));
}

// Meter data of device 0: t, g, s and the reading bytes.
inline memapi::SysexMessage meterData(uint8_t type, uint8_t group, uint8_t first,
                                      std::vector<uint8_t> readings) {
  return memapi::buildMeterData(0, type, group, first, readings);
}

// A memory API with a capturing transport; what the meter proxy posted has run.
class MeterFixture : public hubtest::HubFixture {
 protected:
  void SetUp() override {
    saved = TMemAPIBasic::durations();
    api = std::make_unique<hubtest::TestMemAPI>();
    transport = new TCapturingTransport;
    api->assignTransport(transport);
    hubtest::runPosted();
    proxy = api->m_meterProxy.get();
    ASSERT_NE(proxy, nullptr);
  }
  void TearDown() override {
    api.reset();
    TMemAPIBasic::setDurations(saved);
    hubtest::HubFixture::TearDown();
  }

  void feed(const memapi::SysexMessage& m) { api->meterData(m.data(), m.size()); }
  // One refresh, as the 100 ms timer runs it.
  void refresh() { proxy->updateMeter(); }
  std::vector<QByteArray> sent() { return transport->messages(); }

  TMemAPIBasic::TDurations saved;
  std::unique_ptr<hubtest::TestMemAPI> api;
  TCapturingTransport* transport = nullptr;  // the memory API's
  TMeterObserverProxy* proxy = nullptr;
};

}  // namespace metertest
