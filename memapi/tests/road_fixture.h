// Pieces of the parameter road's tests: a memory API with its change dispatch running and a
// capturing transport, observers that count their deliveries and the threads they came on, and
// the wait for one whole scan of the dispatch.
#pragma once

#include "hub_fixture.h"

#include "core/observer_proxy.h"

#include <memapi/mem_api_task.h>
#include <memapi/named_address.h>
#include <memapi/transport.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <atomic>
#include <memory>

namespace roadtest {

// An observer that counts every process call, and the calls that came on the GUI thread.
class CountingObserver : public TMemProxyBasic {
 public:
  void assignServer(TMemAPIBasic* api, int) override { m_memAPI = api; }
  void process(const UINT8*, int action, UInt32) override {
    ++calls;
    if (mainThreadRunning()) ++onGuiThread;
    lastAction = action;
  }
  std::atomic<int> calls{0};
  std::atomic<int> onGuiThread{0};
  std::atomic<int> lastAction{-1};
};

inline unsigned long key(int global, int param, int channel) {
  return memapi::buildUniqueKey(static_cast<uint32_t>(global), param,
                                static_cast<uint32_t>(channel));
}

// A memory API whose change dispatch runs, with a capturing transport and nothing marked.
class RoadFixture : public hubtest::HubFixture {
 protected:
  void SetUp() override {
    api = std::make_unique<hubtest::TestMemAPI>();
    transport = new TCapturingTransport;
    api->assignTransport(transport);
    ASSERT_TRUE(hubtest::runUntil([&] { return api->memApiTask() != nullptr; }));
    settle();
    transport->clear();
    api->setDocumentDirty(false);
  }
  void TearDown() override {
    api.reset();
    hubtest::HubFixture::TearDown();
  }

  // Wakes the change dispatch and waits until it has scanned every element once more and sent
  // what it found; what was posted to the GUI thread meanwhile runs too.
  void settle() {
    MemAPITask* task = api->memApiTask();
    ASSERT_NE(task, nullptr);
    const int before = task->scanCount();
    task->wake();
    ASSERT_TRUE(hubtest::runUntil([&] { return task->scanCount() > before; }));
    hubtest::runPosted();
  }

  // The parameter change message of a type-1 element numbered below 127 on device 0:
  // F0 43 10 3E 7F 01 E p c w3 w2 w1 w0 F7.
  static QByteArray inputMessage(int local, int param, int channel, int value) {
    const auto v = static_cast<uint32_t>(value);
    const char bytes[] = {char(0xF0), 0x43, 0x10, 0x3E, 0x7F, 0x01, char(local + 1), char(param),
                          char(channel), char((v >> 21) & 0x7F), char((v >> 14) & 0x7F),
                          char((v >> 7) & 0x7F), char(v & 0x7F), char(0xF7)};
    return QByteArray(bytes, sizeof bytes);
  }

  std::unique_ptr<hubtest::TestMemAPI> api;
  TCapturingTransport* transport = nullptr;  // owned by the memory API
};

}  // namespace roadtest
