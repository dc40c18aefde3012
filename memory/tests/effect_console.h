// A console memory with the effect parameter engine on it, for the engine's tests. Types are
// loaded into units with the raw store, as a recall would, so that no element proc refuses the
// types that this console cannot load by hand.
#pragma once

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <memory/effect_disp.h>
#include <memory/effect_types.h>
#include <memory/element.h>
#include <memory/element_table.h>
#include <memory/mixer_memory.h>

#include "effects/effect_hooks.h"
#include "effects/effect_layout.h"

namespace mem::testing {

class EffectConsole : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_EQ(m.Initialize(), kOk);
    for (uint32_t i = 0; i < kNumElementDesc; ++i) array[i] = m.GetElement(i);
    fx.Initialize(array.data());
  }

  CElement& El(uint32_t element) { return *array[element]; }

  // A unit running the type with every parameter word 0.
  void Load(int unit, int type) {
    El(fx::kEffect).SetIndParamCoreComp(unit, fx::kEffectType, type, false);
    for (int w = 0; w < kFxPrmWords; ++w) SetWord(unit, w, 0);
  }
  int32_t Word(int unit, int w) { return El(fx::kEffect).GetIndParam(unit, fx::kEffectParam1 + w); }
  void SetWord(int unit, int w, int32_t v) {
    El(fx::kEffect).SetIndParamCoreComp(unit, fx::kEffectParam1 + w, v, false);
  }
  int32_t Two(int unit, int w) {
    return fx_composeTwoWords(static_cast<uint16_t>(Word(unit, w)),
                              static_cast<uint16_t>(Word(unit, w + 1)));
  }
  void SetTwo(int unit, int w, int32_t v) {
    SetWord(unit, w, fx_highWord(v));
    SetWord(unit, w + 1, fx_lowWord(v));
  }
  void SetFs(int fs) { El(fx::kBackupCurrentFs).SetIndParamCoreComp(0, fx::kCurrentFs, fs, false); }
  void SetFrames(int code) {
    El(fx::kSetupTimeReference).SetIndParamCoreComp(0, fx::kTimeRefFrames, code, false);
  }
  bool Dirty(uint32_t element, uint32_t channel, uint32_t param, uint32_t mask) {
    return El(element).GetIndParamDirty(channel, param, mask, false) > 0;
  }
  void ClearDirty() {
    for (uint32_t e : {fx::kEffect, fx::kBackupEffect, fx::kBackupKeySelect})
      El(e).ResetAllParamDirty(kDirtyAll);
  }
  // The value a main position shows for the unit.
  int32_t Value(int unit, int position) {
    FX_PRMINFO info;
    EXPECT_TRUE(fx.GetParam(unit, position, &info, kFxInfoValue) & kFxSuccess) << position;
    return info.value;
  }

  // Every value of the element, channel by channel.
  std::vector<int32_t> Values(uint32_t element) {
    std::vector<int32_t> values;
    for (uint32_t c = 0; c < El(element).GetNumChannels(); ++c)
      for (uint32_t p = 0; p < El(element).GetNumParams(); ++p)
        values.push_back(El(element).GetIndParam(c, p));
    return values;
  }
  // The bytes of all pools: every value, dirty and edit mark, library slot and file.
  std::vector<std::vector<uint8_t>> Pools() {
    std::vector<std::vector<uint8_t>> pools;
    for (uint32_t p = 0; p < kNumPools; ++p) {
      const uint8_t* base = m.GetPoolBase(p << 28);
      pools.emplace_back(base, base + CMixerMemory::kPoolCapacity[p]);
    }
    return pools;
  }

  CMixerMemory m;
  std::array<CElement*, kNumElementDesc> array{};
  CEffectDisp fx;
};

// The same console, except that kEffectAdditional keeps its values per unit (four channels), as
// the surround rules expect of a console that remembers their relations.
class RememberingConsole : public EffectConsole {
 public:
  void SetUp() override {
    EffectConsole::SetUp();
    CElementDescParser parser(m.GetElementTable());
    const uint32_t* words = parser.GetIndElementDescPtr(fx::kEffectAdditional);
    const ElementDesc desc(words);
    descWords.assign(words, words + desc.sizeInWords());
    original = m.GetElement(fx::kEffectAdditional);
    descWords[1] = (descWords[1] & 0xFFFF0000u) | kFxUnitCount;
    additional =
        std::make_unique<CElement>(ElementDesc(descWords.data()), m, fx::kEffectAdditional);
    array[fx::kEffectAdditional] = additional.get();
    // The mixer memory's own array too, which the libraries hand to their callbacks.
    m.GetElementArray()[fx::kEffectAdditional] = additional.get();
  }
  void TearDown() override { m.GetElementArray()[fx::kEffectAdditional] = original; }

  int32_t Remembered(int unit, uint32_t p) { return additional->GetIndParam(unit, p); }
  void Remember(int unit, uint32_t p, int32_t v) {
    additional->SetIndParamCoreComp(unit, p, v, false);
  }

  std::vector<uint32_t> descWords;
  std::unique_ptr<CElement> additional;
  CElement* original = nullptr;
};

// Either console as the memory API starts it: the power-on reset, then the effect model's
// start-up on the mixer memory's own libraries (the scene memory and the effect library).
template <class Console>
class StartedConsole : public Console {
 public:
  void SetUp() override {
    Console::SetUp();
    this->m.PowerOnReset();
    ASSERT_EQ(fx_comnInit(this->m.GetElementArray(), this->m.GetLibraryArray()), 1);
  }
};

}  // namespace mem::testing
