// Shared pieces of the console link's tests: a memory API with its link state open, a console
// whose messages a test hands to the editor itself, the editor at the end of a cable to the
// simulated console, and a few model probes.
#pragma once

#include "hub_fixture.h"

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memapi/sysex_messages.h>
#include <memapi/transport.h>

#include <memory/element.h>
#include <memory/mixer_memory.h>

#include <QMutexLocker>

#include <memory>
#include <utility>
#include <vector>

namespace linktest {

using Bytes = std::vector<uint8_t>;

class LinkAPI : public hubtest::TestMemAPI {
 public:
  // The hub's state by its members' names.
  decltype(State::m_hardOnlineTimer)& m_hardOnlineTimer = m_d->m_hardOnlineTimer;
  decltype(State::m_sessionCommands)& m_sessionCommands = m_d->m_sessionCommands;

  // Hands one message to the editor as the transport would.
  void feed(const Bytes& message) { (void)read(int(message.size()), message.data()); }
  void feed(const std::vector<memapi::SysexMessage>& messages) {
    for (const auto& m : messages) feed(m);
  }

  mem::CElement& element(int global) { return *mixerMemory()->GetElement(uint32_t(global)); }
  long value(int global, int param, int channel) {
    return getIndParamDirectMemAPI(global, param, channel, 0);
  }
  bool marked(int global, int param, int channel, unsigned long mask) {
    return getIndParamDirty(global, param, channel, mask, 0);
  }
  // Whether any parameter of the model carries the send mark.
  bool anythingToSend() {
    QMutexLocker guard(&modelLock());
    for (int g = 0; g < getNumElements(); ++g)
      if (element(g).GetElementDirty(uint32_t(mdFlags())) > 0) return true;
    return false;
  }
  // Stores a value as the model's start state: no proc, no mark.
  void preset(int global, int param, int channel, int32_t v) {
    QMutexLocker guard(&modelLock());
    mem::CMixerMemory& mixer = *mixerMemory();
    const bool procs = mixer.GetGroupPairEnable();
    mixer.SetGroupPairEnable(false);
    (void)element(global).SetIndParamAndDirty(uint32_t(channel), uint32_t(param), v, 0);
    mixer.SetGroupPairEnable(procs);
    (void)element(global).ResetAllParamDirty(uint32_t(dirtyAllFlags()));
  }
};

// A simulated console whose messages are collected; the test hands them to the editor.
struct CollectingConsole {
  std::vector<memapi::SysexMessage> sent;
  console::CConsoleSim sim{[this](memapi::SysexMessage m) { sent.push_back(std::move(m)); }};

  CollectingConsole() {
    auto t = sim.timing();
    t.pingInterval = console::SimDuration::zero();
    sim.setTiming(t);
  }
  std::vector<memapi::SysexMessage> take() { return std::exchange(sent, {}); }
};

// The memory API's transport over the cable to the simulated console.
class TConsoleLinkTransport : public TMIDIProxyInOut {
 public:
  explicit TConsoleLinkTransport(console::CConsoleLink& link) : link_(link) {}
  bool write(int length, const void* bytes) override {
    return length > 0 && link_.write(static_cast<const uint8_t*>(bytes), size_t(length));
  }
  unsigned wireBytesPerSecond() const override { return link_.wireRate(); }

 private:
  console::CConsoleLink& link_;
};

// The editor and a simulated console at the two ends of a cable. The console's messages reach
// the editor on the link's thread, as the host's MIDI input delivers them.
struct EditorAndConsole {
  explicit EditorAndConsole(const console::CConsoleSim::Timing& timing = quietConsole())
      : link(std::make_shared<console::CSteadyClock>(), timing) {
    api = std::make_unique<LinkAPI>();
    api->assignTransport(std::make_unique<TConsoleLinkTransport>(link));
    link.setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }
  ~EditorAndConsole() {
    link.settle();
    link.setReceiver({});
    link.settle();
    api.reset();
  }
  static console::CConsoleSim::Timing quietConsole() {
    console::CConsoleSim::Timing t;
    t.pingInterval = console::SimDuration::zero();
    return t;
  }
  uint64_t sentToConsole() const {
    return link.counts(console::CConsoleLink::Direction::kToConsole).sent;
  }

  console::CConsoleLink link;
  std::unique_ptr<LinkAPI> api;
};

}  // namespace linktest
