// Effect parameter addressing: display positions <-> element addresses, the type queries and the
// validity checks of loading a type into a unit.
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include <memory/effect_types.h>
#include <memory/result_codes.h>

#include "effects/effect_address.h"
#include "effects/effect_layout.h"

namespace mem {
namespace {

constexpr uint32_t kUntouched = 0xDEADBEEF;

struct DispCase {
  int type;
  int position;
  int result;
  uint32_t element, param;  // kUntouched: the address is left alone
  int part;                 // as answered by cnvFxDispToAdrOfs when the result is 1
};

TEST(EffectAddress, DisplayPositionEdgeCases) {
  const DispCase cases[] = {
      // No tempo layout on "REVERB HALL": the tempo position is absent and names the reserved
      // parameter; "MONO DELAY" has one.
      {0, 66, kFxPosAbsent, 87, 54, 0},
      {7, 66, kFxPosBound, 87, 50, 0},
      {7, 67, kFxPosBound, 302, 0, 0},
      {7, 68, kFxPosControl, 87, 54, 0},
      {0, 67, kFxPosAbsent, 87, 54, 0},
      {65, 66, kFxPosBound, 87, 50, 0},
      // Page positions of "REVERB HALL": 10 is empty, 12 shows offset 10.
      {0, 10, kFxPosAbsent, 87, 54, 0},
      {0, 12, kFxPosBound, 87, 26, 0},
      {0, 0, kFxPosBound, 87, 17, 0},
      // A delay of two words: "MONO DELAY" position 0 occupies parameters 16 and 17.
      {7, 0, kFxPosBound, 87, 16, 1},
      {10, 3, kFxPosBound, 87, 22, 1},
      {21, 1, kFxPosBound, 87, 17, 1},
      {39, 5, kFxPosBound, 87, 21, 1},
      // "FREEZE": START, END, LOOP at 5-7 and again as sample counts at 9-11.
      {41, 5, kFxPosBound, 87, 21, 1},
      {41, 9, kFxPosBound, 87, 22, -1},
      {41, 6, kFxPosBound, 87, 23, 1},
      {41, 10, kFxPosBound, 87, 24, -1},
      {41, 8, kFxPosBound, 87, 27, 0},
      {41, 69, kFxPosControl, 87, 54, 0},
      {41, 71, kFxPosControl, 87, 54, 0},
      {0, 69, kFxPosAbsent, 87, 54, 0},
      // Common controls.
      {0, 64, kFxPosBound, 87, 48, 0},
      {0, 65, kFxPosBound, 87, 52, 0},
      // "REVERB 5.1": the joystick switch lives on channel 0 of the key selection.
      {43, 72, kFxPosBound, 266, 10, 0},
      {43, 73, kFxPosControl, 87, 54, 0},
      {43, 78, kFxPosControl, 87, 54, 0},
      {0, 72, kFxPosAbsent, 87, 54, 0},
      // "AUTO PAN 5.1".
      {45, 79, kFxPosBound, 302, 5, 0},
      {45, 80, kFxPosControl, 87, 54, 0},
      {46, 79, kFxPosAbsent, 87, 54, 0},
      // The multiband dynamics: band solos, meter, meter selection.
      {49, 81, kFxPosBound, 87, 45, 0},
      {51, 83, kFxPosBound, 87, 47, 0},
      {49, 84, kFxPosControl, 87, 54, 0},
      {50, 85, kFxPosBound, 302, 6, 0},
      {49, 85, kFxPosAbsent, 87, 54, 0},
      {48, 81, kFxPosAbsent, 87, 54, 0},
      // "PELLIX": flat key, two positions of one algorithm switch, curve.
      {56, 86, kFxPosControl, 87, 54, 0},
      {56, 87, kFxPosBound, 87, 42, 0},
      {56, 88, kFxPosBound, 87, 42, 0},
      {56, 89, kFxPosControl, 87, 54, 0},
      // Gain-reduction meters of the compressors.
      {53, 90, kFxPosControl, 87, 54, 0},
      {55, 90, kFxPosControl, 87, 54, 0},
      {52, 91, kFxPosControl, 87, 54, 0},
      {54, 91, kFxPosControl, 87, 54, 0},
      {52, 90, kFxPosAbsent, 87, 54, 0},
      // Positions that never exist: the unused range, beyond the table, negative.
      {0, 32, kFxPosAbsent, 87, 54, 0},
      {0, 63, kFxPosAbsent, 87, 54, 0},
      {62, 92, kFxPosAbsent, 87, 54, 0},
      {0, 131, kFxPosAbsent, 87, 54, 0},
      {0, 132, kFxPosAbsent, 87, 54, 0},
      {0, -1, kFxPosAbsent, 87, 54, 0},
      // "M.BAND COMP." has no positions at all.
      {61, 0, kFxPosAbsent, 87, 54, 0},
      // A type above 67 leaves the address alone.
      {68, 0, kFxTypeOutOfRange, kUntouched, kUntouched, 0},
      {255, 64, kFxTypeOutOfRange, kUntouched, kUntouched, 0},
      {-1, 0, kFxTypeOutOfRange, kUntouched, kUntouched, 0},
  };
  for (const DispCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " position " << c.position);
    FX_MEMAPI_ADR adr{kUntouched, kUntouched};
    EXPECT_EQ(fx_cnvDispToAdrOfs(c.type, c.position, &adr), c.result);
    EXPECT_EQ(adr.element, c.element);
    EXPECT_EQ(adr.param, c.param);

    FX_MEMAPI_ADR again{kUntouched, kUntouched};
    int part = 99;
    EXPECT_EQ(cnvFxDispToAdrOfs(c.type, c.position, &again, &part), c.result);
    EXPECT_EQ(again.element, c.element);
    EXPECT_EQ(part, c.result == kFxPosBound ? c.part : 99);
  }
}

struct AdrCase {
  int type;
  uint32_t element, param;
  int result;
  int first, second;  // -1: left alone
};

TEST(EffectAddress, ElementAddressEdgeCases) {
  const AdrCase cases[] = {
      // The second word of the "MONO DELAY" delay leads to the delay's position.
      {7, 87, 17, 1, 0, kFxNoPos},
      {7, 87, 16, 1, 0, kFxNoPos},
      // "FREEZE" START and its second word show at 5 and again, as samples, at 9.
      {41, 87, 21, 1, 5, 9},
      {41, 87, 22, 1, 5, 9},
      {41, 87, 25, 1, 7, 11},
      {41, 87, 27, 1, 8, kFxNoPos},
      // Band solo words of the multiband dynamics; nothing of the kind on "REVERB HALL".
      {49, 87, 46, 1, 82, kFxNoPos},
      {0, 87, 46, 0, kFxNoPos, kFxNoPos},
      {0, 87, 48, 1, 64, kFxNoPos},
      {0, 87, 52, 1, 65, kFxNoPos},
      {0, 87, 50, 0, kFxNoPos, kFxNoPos},
      {7, 87, 50, 1, 66, kFxNoPos},
      {7, 302, 0, 1, 67, kFxNoPos},
      {0, 302, 0, 0, kFxNoPos, kFxNoPos},
      {45, 302, 5, 1, 79, kFxNoPos},
      {50, 302, 6, 1, 85, kFxNoPos},
      {49, 302, 6, 0, kFxNoPos, kFxNoPos},
      {43, 266, 10, 1, 72, kFxNoPos},
      {62, 266, 10, 0, kFxNoPos, kFxNoPos},
      {56, 87, 42, 1, 87, kFxNoPos},
      // Words of "DELAY LCR" beyond its visible count still lead to positions 16-19.
      {10, 87, 36, 1, 16, kFxNoPos},
      {10, 87, 39, 1, 19, kFxNoPos},
      // Parameters outside the effect words.
      {0, 87, 49, 0, kFxNoPos, kFxNoPos},
      {0, 87, 54, 0, kFxNoPos, kFxNoPos},
      {0, 87, 15, 0, kFxNoPos, kFxNoPos},
      {0, 88, 16, 0, kFxNoPos, kFxNoPos},
      {68, 87, 16, kFxTypeOutOfRange, -1, -1},
  };
  for (const AdrCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.element << "/" << c.param);
    const FX_MEMAPI_ADR adr{c.element, c.param};
    FX_ADR2POS pos{200, 201};
    EXPECT_EQ(fx_cnvAdrToDispPos(c.type, &adr, &pos), c.result);
    EXPECT_EQ(pos.first, c.first < 0 ? 200 : c.first);
    EXPECT_EQ(pos.second, c.second < 0 ? 201 : c.second);
  }
}

TEST(EffectAddress, EveryBoundPositionLeadsBackToItself) {
  for (int type = 0; type < kFxTypeCount; ++type) {
    for (int position = 0; position < kFxDispPosCount; ++position) {
      FX_MEMAPI_ADR adr{};
      if (fx_cnvDispToAdrOfs(type, position, &adr) != kFxPosBound) continue;
      FX_ADR2POS back{};
      ASSERT_EQ(fx_cnvAdrToDispPos(type, &adr, &back), 1) << type << "/" << position;
      // The two switches of "PELLIX" share one parameter, which leads to the first of them.
      if (type == 56 && position == 88) {
        EXPECT_EQ(back.first, 87);
        continue;
      }
      EXPECT_TRUE(back.first == position || back.second == position)
          << "type " << type << " position " << position << " -> " << adr.element << "/"
          << adr.param << " -> " << int{back.first} << ", " << int{back.second};
    }
  }
}

TEST(EffectAddress, DisplayTableMatchesConversion) {
  for (int type = -1; type <= kFxTypeCount; ++type)
    for (int position = -1; position <= kFxDispPosCount; ++position) {
      FX_MEMAPI_ADR adr{};
      const int result = fx_cnvDispToAdrOfs(type, position, &adr);
      const int offset = fx_DispToAdrOfs(type, position);
      if (type < 0 || type >= kFxTypeCount || position < 0 || position >= kFxPrmWords) {
        EXPECT_EQ(offset, kFxNoOffset);
        continue;
      }
      if (offset == kFxNoOffset) {
        EXPECT_EQ(result, kFxPosAbsent);
      } else {
        EXPECT_EQ(result, kFxPosBound);
        EXPECT_EQ(adr.param, static_cast<uint32_t>(offset + 16));
      }
    }
}

// The address table is the inverse of the display table, extended so that the second word of a
// two-word value leads to the value's position, plus a few hidden words with special positions.
TEST(EffectAddress, AddressTableIsTheExtendedInverse) {
  struct Extension {
    int type, offset, position;
  };
  const Extension secondWords[] = {
      {7, 1, 0},  {9, 1, 0},  {10, 1, 0}, {10, 3, 1}, {10, 5, 2}, {10, 7, 3}, {21, 2, 1},
      {39, 6, 5}, {41, 5, 5}, {41, 6, 5}, {41, 7, 6}, {41, 8, 6}, {41, 9, 7}, {41, 10, 7},
  };
  const Extension hidden[] = {
      {10, 20, 16}, {10, 21, 17}, {10, 22, 18}, {10, 23, 19}, {49, 29, 81},
      {49, 30, 82}, {49, 31, 83}, {50, 29, 81}, {50, 30, 82}, {50, 31, 83},
      {51, 29, 81}, {51, 30, 82}, {51, 31, 83}, {56, 26, 87},
  };
  for (const Extension& e : secondWords)
    EXPECT_EQ(fxAdrOfsToPosTbl[e.type][e.offset], e.position) << e.type << "/" << e.offset;
  std::set<std::pair<int, int>> hiddenSet;
  for (const Extension& e : hidden) {
    EXPECT_EQ(fxAdrOfsToPosTbl[e.type][e.offset], e.position) << e.type << "/" << e.offset;
    hiddenSet.insert({e.type, e.offset});
  }

  for (int type = 0; type < kFxTypeCount; ++type) {
    for (int offset = 0; offset < kFxPrmWords; ++offset) {
      SCOPED_TRACE(testing::Message() << "type " << type << " offset " << offset);
      const int position = fxAdrOfsToPosTbl[type][offset];
      FxPrmSpan span;
      const bool secondWord = fx_prmSpan(type, offset, &span) == kFxSuccess && span.second;
      if (secondWord) {
        EXPECT_EQ(position, fxAdrOfsToPosTbl[type][offset - 1]) << "second word";
      } else if (hiddenSet.count({type, offset})) {
        continue;
      } else if (position == kFxNoPos) {
        for (int p = 0; p < kFxPrmWords; ++p) EXPECT_NE(fxDispToAdrOfsTbl[type][p], offset);
      } else {
        ASSERT_LT(position, kFxPrmWords);
        EXPECT_EQ(fxDispToAdrOfsTbl[type][position], offset) << "plain inverse";
      }
    }
  }
}

TEST(EffectAddress, EveryVisibleParameterHasAPosition) {
  for (int type = 0; type < kFxTypeCount; ++type)
    for (int offset = 0; offset < fx_type[type].prmNum; ++offset) {
      if (fx_prmSpan(type, offset, nullptr) != kFxSuccess) continue;  // stored only
      const FX_MEMAPI_ADR adr{87, static_cast<uint32_t>(16 + offset)};
      FX_ADR2POS pos{};
      EXPECT_EQ(fx_cnvAdrToDispPos(type, &adr, &pos), 1) << type << "/" << offset;
    }
}

// The loadability rules: which types a unit may run, and which units stop at double rates.
int expectedValidity(int unit, int type, int fs) {
  if (unit < 0 || unit > 3 || type < 0 || type > 67) return kEffectNotAvailable;
  const bool never =
      (type >= 43 && type <= 48) || type == 50 || type == 51 || (type >= 61 && type <= 64);
  if (never) return kEffectNotAvailable;
  if ((type == 18 || type == 41) && unit >= 2) return kEffectNotAvailable;
  const bool doubleRate = fs == 2 || fs == 3;
  if (doubleRate && unit >= 2) return kEffectIncompatible;
  return kOk;
}

TEST(EffectValidity, RecallCheckOverEveryTypeUnitAndRate) {
  for (int fs = 0; fs < 4; ++fs)
    for (int unit = -1; unit <= kFxUnitCount; ++unit)
      for (int type = -1; type <= 70; ++type)
        EXPECT_EQ(fx_chkRclValidity(unit, type, 0, 0, fs), expectedValidity(unit, type, fs))
            << "unit " << unit << " type " << type << " fs " << fs;
  // The combination's further types are not consulted.
  EXPECT_EQ(fx_chkRclValidity(0, 0, 62, 255, 1), kOk);
  EXPECT_EQ(fx_chkRclValidity(2, 41, 0, 0, 1), kEffectNotAvailable);
  EXPECT_EQ(fx_chkRclValidity(3, 0, 0, 0, kFs96k), kEffectIncompatible);
  EXPECT_EQ(fx_chkRclValidity(3, 0, 0, 0, kFs48k), kOk);
  for (int unit = 0; unit < kFxUnitCount; ++unit)
    EXPECT_EQ(fx_chkRclValidity(unit, 62, 0, 0, kFs48k), kEffectNotAvailable);
}

TEST(EffectValidity, HugeTypeCheck) {
  for (int unit = -1; unit <= kFxUnitCount; ++unit)
    for (int type = -1; type <= 70; ++type) {
      const bool inRange = unit >= 0 && unit <= 3 && type >= 0 && type <= 67;
      const int expected =
          !inRange || expectedValidity(0, type, kFs48k) == kEffectNotAvailable ? 1 : 0;
      EXPECT_EQ(fx_chkHugeFxType(unit, type), expected) << unit << "/" << type;
    }
}

TEST(EffectTypeQueries, IOType) {
  struct Case {
    int type, mode;
    const char* text;
  };
  const Case cases[] = {
      {64, kSurround6_1, "7IN/7OUT"},    {64, kSurround3_1, "4IN/4OUT"},
      {64, kSurround5_1, "6IN/6OUT"},    {62, kSurround5_1, "1IN/5OUT"},
      {62, kSurround6_1, "1IN/6OUT"},    {62, kSurround3_1, "1IN/4OUT"},
      {8, kSurroundStereo, "2IN/2OUT"},  {44, kSurroundStereo, "8IN/8OUT"},
      {43, kSurroundStereo, "1IN/6OUT"},
  };
  for (const Case& c : cases) {
    char text[16];
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(fx_getIOType(c.type, c.mode, text), kFxSuccess);
    EXPECT_STREQ(text, c.text) << c.type << " mode " << c.mode;
  }
  char text[4] = "abc";
  EXPECT_EQ(fx_getIOType(68, 0, text), kFxTypeOutOfRange);
  EXPECT_STREQ(text, "abc");
}

TEST(EffectTypeQueries, ChannelInfo) {
  struct Case {
    int type, utility, result;
    FX_CHN channels;
  };
  constexpr uint8_t N = kFxNoChannel;
  const Case cases[] = {
      {8, 1, 1, {{0, 1}, {8, 9}, {0, 1}, {8, 9}}},   // "STEREO DELAY"
      {18, 1, 1, {{0, 1}, {0, N}, {0, 1}, {8, 9}}},  // "HQ.PITCH"
      {19, 1, 1, {{0, 1}, {0, 1}, {0, 1}, {8, 9}}},  // "DUAL PITCH"
      {44, 1, 1, {{0, 1}, {0, 1}, {0, 1}, {0, 1}}},  // "OCTA REVERB"
      {65, 1, 1, {{0, 1}, {0, N}, {0, 1}, {0, N}}},  // "PELMAR"
      {62, 0, 1, {{0, 1}, {N, N}, {0, 1}, {N, N}}},  // a unit that cannot run
      {8, 0, 1, {{0, 1}, {N, N}, {0, 1}, {N, N}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    FX_CHN channels{};
    EXPECT_EQ(fx_getFxChInfo(c.type, c.utility, &channels), c.result);
    EXPECT_EQ(std::memcmp(&channels, &c.channels, sizeof channels), 0);
  }
  // Surround and multichannel types follow the surround mode: the caller builds their list.
  for (int type : {43, 45, 46, 50, 51, 62, 63, 64}) {
    FX_CHN channels{{7, 7}, {7, 7}, {7, 7}, {7, 7}};
    EXPECT_EQ(fx_getFxChInfo(type, 1, &channels), kFxTypeOutOfRange) << type;
    EXPECT_EQ(channels.inChannel[0], 7) << type;
  }
  FX_CHN channels{{7, 7}, {7, 7}, {7, 7}, {7, 7}};
  EXPECT_EQ(fx_getFxChInfo(68, 0, &channels), kFxTypeOutOfRange);
  EXPECT_EQ(channels.inSlot[0], 7);
}

TEST(EffectTypeQueries, TypeName) {
  char text[20];
  EXPECT_EQ(fx_getTypeName2(0, 1, text), kFxSuccess);
  EXPECT_STREQ(text, "REVERB HALL ");
  EXPECT_EQ(fx_getTypeName2(60, 1, text), kFxSuccess);
  EXPECT_STREQ(text, "ZENTHRA PLAT");
  for (int type : {0, 41, 62, 67}) {
    EXPECT_EQ(fx_getTypeName2(type, 0, text), kFxSuccess);
    EXPECT_STREQ(text, "Not Work !! ") << type;
  }
  std::strcpy(text, "kept");
  EXPECT_EQ(fx_getTypeName2(68, 1, text), kFxTypeOutOfRange);
  EXPECT_STREQ(text, "kept");
}

}  // namespace
}  // namespace mem
