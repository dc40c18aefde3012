// Helpers of the simulated console's tests: a console whose messages are collected, the
// editor's side of an exchange played through the codec, and a comparison of two models.
#pragma once

#include <console/console_sim.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memapi/sysex_messages.h>
#include <memapi/sysex_parse.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/mixer_memory.h>

namespace console::testing {

using Bytes = std::vector<uint8_t>;
inline const SimTime kT0 = SimTime(std::chrono::hours(1));

// A console that keeps what it sends, with no ping of its own.
struct CollectingConsole {
  std::vector<memapi::SysexMessage> sent;
  CConsoleSim sim{[this](memapi::SysexMessage m) { sent.push_back(std::move(m)); }};

  CollectingConsole() {
    auto t = sim.timing();
    t.pingInterval = SimDuration::zero();
    sim.setTiming(t);
  }
  CConsoleSim::Received receive(const Bytes& m, SimTime now = kT0) {
    return sim.receive(m.data(), m.size(), now);
  }
  std::vector<memapi::SysexMessage> take() { return std::exchange(sent, {}); }
  mem::CElement& element(int global) { return *sim.memory().GetElement(uint32_t(global)); }
};

// An editor's model as the memory API makes it: after the power-on reset, at 48 kHz until the
// console says otherwise (the console's own reset runs at its word clock's 48 kHz as well).
inline void resetEditorModel(mem::CMixerMemory& editor) {
  (void)editor.Initialize();
  editor.PowerOnReset();
  (void)editor.GetElement(mem::kBackupCurrentFs)
      ->SetIndParamAndDirty(0, mem::kCurrentFs, 1, mem::kDirtyAllButSend);
}

// The editor's store of one parameter change from the console: the procs off, since the
// console did its own linking, and without the send mark.
inline bool editorApply(mem::CMixerMemory& editor, const uint8_t* bytes, size_t n) {
  const auto parsed = memapi::parseSysex(bytes, n, 0);
  if (!parsed) return false;
  const auto* change = std::get_if<memapi::ParamChangeMsg>(&*parsed);
  if (!change) return false;
  mem::CElement* e = editor.GetElement(uint32_t(change->global));
  const auto range = memapi::valueRangeOf(change->address.param, change->address.channel,
                                          int(e->GetNumParams()), int(e->GetNumChannels()));
  const bool procs = editor.GetGroupPairEnable();
  editor.SetGroupPairEnable(false);
  memapi::forEachValue(*change, range, [&](int p, int c, int32_t v) {
    (void)e->SetIndParamAndDirty(uint32_t(c), uint32_t(p), v, mem::kDirtyAllButSend);
  });
  editor.SetGroupPairEnable(procs);
  return true;
}

// Where two models differ, parameter by parameter (at most `limit` places).
inline std::vector<std::string> differences(const mem::CMixerMemory& a, const mem::CMixerMemory& b,
                                            size_t limit = 10) {
  std::vector<std::string> out;
  for (uint32_t g = 0; g < a.GetNumElements() && out.size() < limit; ++g) {
    const mem::CElement* x = a.GetElement(g);
    const mem::CElement* y = b.GetElement(g);
    for (uint32_t p = 0; p < x->GetNumParams(); ++p)
      for (uint32_t c = 0; c < x->GetNumChannels(); ++c)
        if (x->GetIndParam(c, p) != y->GetIndParam(c, p) && out.size() < limit)
          out.push_back(std::to_string(g) + "/" + std::to_string(p) + "/" + std::to_string(c) +
                        ": " + std::to_string(x->GetIndParam(c, p)) + " vs " +
                        std::to_string(y->GetIndParam(c, p)));
  }
  return out;
}

}  // namespace console::testing
