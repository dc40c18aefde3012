// A console memory ready for use, with short forms of the reads and writes the proc tests make.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

namespace mem {

class ProcsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(m.Initialize(), kOk);
    m.PowerOnReset();
    ClearDirty();
  }

  CElement& El(uint32_t element) { return *m.GetElement(element); }
  int32_t Get(uint32_t element, uint32_t channel, uint32_t param) {
    return El(element).GetIndParam(channel, param);
  }
  // A value put in place without procs and without dirty marks.
  void Put(uint32_t element, uint32_t channel, uint32_t param, int32_t value) {
    ASSERT_EQ(El(element).SetIndParamCoreComp(channel, param, value, false), kOk)
        << "element " << element << " channel " << channel << " param " << param;
  }
  // An editor change: the checked write with its proc, marked with the flags.
  int Write(uint32_t element, uint32_t channel, uint32_t param, int32_t value,
            uint32_t flags = kDirtyAll) {
    return El(element).SetIndParamAndDirty(channel, param, value, flags);
  }
  bool Dirty(uint32_t element, uint32_t channel, uint32_t param, uint32_t bit = kDirtyDisplayBit) {
    return El(element).GetIndParamDirty(channel, param, bit, false) != 0;
  }
  void ClearDirty() {
    for (uint32_t e = 0; e < kNumElementDesc; ++e) El(e).ResetAllParamDirty(kDirtyAll);
  }

  CMixerMemory m;
};

}  // namespace mem
