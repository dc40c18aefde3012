// The simulated console at the far end of the cable, as the tests of online features read and
// press it: the value it holds once the cable has carried what was on it, and a parameter set on
// its own surface. Its users link the console too.
#pragma once

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memory/element.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace testsupport {

// What the console holds for a parameter, after everything sent to it has arrived.
inline int32_t consoleValue(console::CConsoleLink& link, int element, int param, int channel) {
  int32_t v = 0;
  link.settle();
  link.withConsole([&](console::CConsoleSim& c) {
    v = c.memory().GetElement(uint32_t(element))->GetIndParam(uint32_t(channel), uint32_t(param));
  });
  return v;
}

// A parameter set on the console's surface. A value the console holds already changes nothing
// and sends nothing; any other refusal fails the test.
inline void consoleSets(console::CConsoleLink& link, int element, int param, int channel,
                        int value) {
  link.withConsole([&](console::CConsoleSim& c) {
    const int result = c.setParam(element, param, channel, value);
    EXPECT_TRUE(result == 0 || result == mem::kUnchanged)
        << element << "/" << param << ": " << result;
  });
}

}  // namespace testsupport
