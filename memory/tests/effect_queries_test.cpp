// The effect type queries over the console memory read the unit's type and utility flag, the
// surround mode and the sampling rate from the elements and answer as their value forms.
#include <cstring>

#include <memory/effect_disp.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "effect_console.h"
#include "effects/effect_address.h"

namespace mem::testing {
namespace {

// Compares two overloads of each query: one reads its inputs from the element array, the other
// takes them as plain values. The fixture's setters put the utility flag and surround mode into
// the elements, and the tests hand the same settings to the value form for the expected answer.
// Units outside 0 to 3 must be refused with the caller's buffers untouched.
class EffectQueries : public EffectConsole {
 public:
  void SetUtility(int unit, int32_t v) {
    El(kEffect).SetIndParamCoreComp(unit, kEffectUtility, v, false);
  }
  void SetSurround(int mode) {
    El(kSceneSurroundMode).SetIndParamCoreComp(0, kSurroundMode, mode, false);
  }
  CElement** elements() { return array.data(); }
};

TEST_F(EffectQueries, ReadTheUnitAndTheConsoleState) {
  Load(1, 62);
  SetUtility(1, 1);
  // Unit 2 holds a valid type but is marked unusable, so its name query still succeeds and returns
  // the "Not Work" text.
  Load(2, 8);
  SetUtility(2, 0);
  char text[20];
  EXPECT_EQ(fx_getTypeName2(elements(), 1, text), kFxSuccess);
  char expected[20];
  fx_getTypeName2(62, 1, expected);
  EXPECT_STREQ(text, expected);
  EXPECT_EQ(fx_getTypeName2(elements(), 2, text), kFxSuccess);
  EXPECT_STREQ(text, "Not Work !! ");

  for (int mode : {kSurroundStereo, kSurround3_1, kSurround5_1, kSurround6_1}) {
    SetSurround(mode);
    fx_getIOType(64, mode, expected);
    EXPECT_EQ(fx_getIOType(elements(), 64, text), kFxSuccess);
    EXPECT_STREQ(text, expected) << mode;
  }

  // Both structures start zeroed, so memcmp never compares leftover bytes.
  FX_CHN channels{}, want{};
  EXPECT_EQ(fx_getFxChInfo(elements(), 2, &channels), fx_getFxChInfo(8, 0, &want));
  EXPECT_EQ(std::memcmp(&channels, &want, sizeof channels), 0);

  for (int fs : {kFs44k1, kFs48k, kFs88k2, kFs96k}) {
    // The element form picks the rate up from here, while the value form gets fs as an argument.
    SetFs(fs);
    for (int unit = 0; unit < kFxUnitCount; ++unit)
      for (int type : {0, 18, 41, 62})
        EXPECT_EQ(fx_chkRclValidity(unit, type, 0, 0, elements()),
                  fx_chkRclValidity(unit, type, 0, 0, fs))
            << fs << "/" << unit << "/" << type;
  }
  EXPECT_EQ(fx_chkHugeFxType(0, 50, elements()), 1);
  EXPECT_EQ(fx_chkHugeFxType(0, 8, elements()), 0);
}

TEST_F(EffectQueries, AUnitOutsideTheFourWritesNothing) {
  char text[8] = "kept";
  // Filled with sevens so that even a write of zeros would show.
  FX_CHN channels{{7, 7}, {7, 7}, {7, 7}, {7, 7}};
  for (int unit : {-1, 4, 1000}) {
    EXPECT_EQ(fx_getTypeName2(elements(), unit, text), kFxTypeOutOfRange);
    EXPECT_EQ(fx_getFxChInfo(elements(), unit, &channels), kFxTypeOutOfRange);
  }
  EXPECT_STREQ(text, "kept");
  EXPECT_EQ(channels.inSlot[0], 7);
}

}  // namespace
}  // namespace mem::testing
