// The factory programs of the effect library: complete, valid entries for every type that a unit
// can load, with every value inside its control row.
#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include <memory/effect_types.h>

#include "effects/effect_layout.h"
#include "effects/effect_presets.h"
#include "effects/effect_text.h"
#include "formats/mem_util.h"

namespace mem {
namespace {

// Checks the factory table EffDefault against the effect type table, reading the entries as raw
// bytes. The predicate here names the types that have no program, and the first test uses it to
// walk types and entries in step. The other tests compare each title with the type's name and pass
// the stored words through the layout and display functions.
bool hasPreset(int type) {
  return !((type >= 43 && type <= 48) || type == 50 || type == 51 || (type >= 61 && type <= 64));
}

TEST(EffectPresets, OneValidEntryPerLoadableType) {
  // A cursor over the expected types: after type 42 it skips 43 to 48, so the next entry must be
  // 49. A missing, repeated or misplaced entry breaks the match.
  int next = 0;
  for (const auto& e : EffDefault) {
    while (next < kFxTypeCount && !hasPreset(next)) ++next;
    ASSERT_LT(next, kFxTypeCount);
    EXPECT_EQ(e[kEffEntryType], next) << "in type order";
    ++next;
    uint16_t stored;
    // The checksum is compared in the machine's own byte order, unlike the big-endian version and
    // parameter words.
    std::memcpy(&stored, e + kEffEntryChecksum, 2);
    EXPECT_EQ(mem_CalcCheckSum(e, kEffEntryBytes), stored) << "type " << int(e[kEffEntryType]);
    EXPECT_EQ(mem_GetBE16(e + kEffEntryVersion), 0);
    EXPECT_EQ(e[kEffEntryAttribute], 0) << "not protected";
    EXPECT_EQ(e[kEffEntryAttribute + 1], 0) << "the alignment byte";
    EXPECT_EQ(e[kEffEntryMix], 100);
  }
  while (next < kFxTypeCount && !hasPreset(next)) ++next;
  EXPECT_EQ(next, kFxTypeCount) << "every loadable type has its program";
}

TEST(EffectPresets, TitledWithTheEffectsName) {
  for (const auto& e : EffDefault) {
    const std::string title(reinterpret_cast<const char*>(e), 16);
    std::string upper;
    for (char c : title) {
      EXPECT_GE(c, 32) << title;  // the title characters of kEffect run from 32 to 122
      EXPECT_LE(c, 122) << title;
      // The cast matters because toupper is undefined for negative char values.
      upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(upper, std::string(fx_type[e[kEffEntryType]].name, 16));
  }
}

TEST(EffectPresets, EveryValueWithinItsRowAndShown) {
  for (const auto& e : EffDefault) {
    FX_PRM prm{};
    for (int w = 0; w < kFxPrmWords; ++w) prm.prm[w] = mem_GetBE16(e + kEffEntryParams + 2 * w);
    prm.type = e[kEffEntryType];
    prm.bpm = 120;
    const FX_TYPE& type = fx_type[prm.type];
    for (int w = 0; w < kFxPrmWords; ++w) {
      // 16383 is the largest 14-bit value; the limit also covers words past the type's visible
      // count, hence its place before the skip.
      EXPECT_LE(prm.prm[w], 16383) << type.name << " word " << w;
      if (w >= type.prmNum) continue;
      FxPrmSpan span;
      if (fx_prmSpan(prm.type, w, &span) != kFxSuccess) continue;
      int32_t value = 0, max = 0;
      ASSERT_EQ(GetDispPrmValue(w, prm, &value, FxDispEnv{}), kFxSuccess);
      ASSERT_EQ(GetDispPrmMax(prm.type, w, &max, FxDispEnv{}), kFxSuccess);
      EXPECT_LE(value, max) << type.name << " word " << w;
      char text[kFxTextSize] = {};
      EXPECT_TRUE(GetDispPrmData(w, prm, text, FxDispEnv{}) & kFxSuccess) << type.name << " " << w;
    }
  }
}

}  // namespace
}  // namespace mem
