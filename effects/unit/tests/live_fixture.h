// The generic effect editor online: the editor at one end of the cable, the simulated console
// at the other, and every message the editor sends as the console receives it.
#pragma once

#include "editor_fixture.h"

#include <testsupport/live_console.h>

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memory/element.h>
#include <memory/mixer_memory.h>

#include <mutex>
#include <vector>

namespace unittest {

// The memory API's transport over the cable to the simulated console.
class LinkTransport : public TMIDIProxyInOut {
 public:
  explicit LinkTransport(console::CConsoleLink& link) : m_link(link) {}
  bool write(int length, const void* bytes) override {
    return length > 0 && m_link.write(static_cast<const uint8_t*>(bytes), size_t(length));
  }

 private:
  console::CConsoleLink& m_link;
};

class LiveFixture : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    console::CConsoleSim::Timing timing;
    timing.pingInterval = console::SimDuration::zero();
    link = std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(),
                                                   timing);
    console::CConsoleLink::Faults none;
    // Sees every message on its way to the console, and strikes none.
    none.selects = [this](std::span<const uint8_t> bytes) {
      const std::lock_guard lock(m_mutex);
      m_toConsole.emplace_back(bytes.begin(), bytes.end());
      return false;
    };
    link->setFaults(console::CConsoleLink::Direction::kToConsole, none);
    api->assignTransport(std::make_unique<LinkTransport>(*link));
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }
  void TearDown() override {
    page.reset();
    controltest::runPosted();
    link->settle();
    link->setReceiver({});
    link->settle();
    api.reset();
    link.reset();
    EditorFixture::TearDown();
  }

  // The messages that went to the console since the last call, effect keys first among them.
  std::vector<std::vector<uint8_t>> sentToConsole() {
    link->settle();
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_toConsole, {});
  }
  int32_t consoleValue(int global, int param, int channel) {
    return testsupport::consoleValue(*link, global, param, channel);
  }

  std::unique_ptr<console::CConsoleLink> link;

 private:
  std::mutex m_mutex;
  std::vector<std::vector<uint8_t>> m_toConsole;
};

}  // namespace unittest
