// The editor at one end of a cable, the simulated console (which sends no pings of its own) at
// the other, with the patch editor's workspace.
#pragma once

#include "patch_fixture.h"

#include <testsupport/live_console.h>

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memory/element.h>
#include <memory/mixer_memory.h>

namespace patchtest {

// Carries bytes both ways between the memory API and the simulated console. What the API writes
// goes through LinkTransport into the link; what the link delivers goes to the receiver set in
// SetUp, which hands it to api->read. A test reads the console's own value back with console().
class LinkTransport : public TMIDIProxyInOut {
 public:
  explicit LinkTransport(console::CConsoleLink& link) : m_link(link) {}
  bool write(int length, const void* bytes) override {
    // Tests the sign before the cast: a length of -1 would become a huge size_t.
    return length > 0 && m_link.write(static_cast<const uint8_t*>(bytes), size_t(length));
  }

 private:
  console::CConsoleLink& m_link;
};

inline console::CConsoleSim::Timing quietConsole() {
  console::CConsoleSim::Timing t;
  t.pingInterval = console::SimDuration::zero();
  return t;
}

class LivePatch : public PatchFixture {
 protected:
  void SetUp() override {
    PatchFixture::SetUp();
    link = std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(),
                                                   quietConsole());
    api->assignTransport(new LinkTransport(*link));
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }
  void TearDown() override {
    page.reset();
    controltest::runPosted();
    link->settle();
    // The receiver uses api, so it is cleared before api goes; the transport holds a reference to
    // the link, so the link goes last.
    link->setReceiver({});
    link->settle();
    api.reset();
    link.reset();
    PatchFixture::TearDown();
  }
  int32_t console(int element, int param, int channel) {
    return testsupport::consoleValue(*link, element, param, channel);
  }

  std::unique_ptr<console::CConsoleLink> link;
};

}  // namespace patchtest
