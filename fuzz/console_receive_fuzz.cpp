// The simulated console's receive path under any bytes: the input is cut after every F7 into
// messages that reach the console, each 10 ms after the last, with its clock-driven work in
// between. The console must survive them, and everything it sends must be a well-formed message
// of its own.
//
// Every input meets a console over the same memory after its power-on reset, brought back rather
// than built again, so that no input sees what an earlier one stored or changed.
#include <console/console_sim.h>
#include <memapi/sysex_parse.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <memory/mixer_memory.h>

#include "prepared_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;
  static auto* prepared =
      new fuzz_memory::PreparedMemory([](mem::CMixerMemory& m) { m.PowerOnReset(); });
  console::CConsoleSim sim(prepared->Restore(), [](memapi::SysexMessage m) {
    if (!memapi::parseSysex(m, 0)) std::abort();
  });
  console::SimTime now = console::SimTime(std::chrono::hours(1));
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] != memapi::kSysexEnd && i + 1 != size) continue;
    // Each message gets a buffer of its own, so that a read past its end is caught.
    const std::vector<uint8_t> message(data + start, data + i + 1);
    start = i + 1;
    (void)sim.receive(message.data(), message.size(), now);
    now += std::chrono::milliseconds(10);
    sim.tick(now);
  }
  now += std::chrono::seconds(9);  // meter groups run out
  sim.tick(now);
  return 0;
}
