// The element and parameter tables: aggregate facts that catch a wrong row anywhere, and golden
// rows of every element type.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <memory/element_ids.h>
#include <memory/element_table.h>
#include <memory/param_ids.h>

namespace mem {
namespace {

// Pins the element descriptor words, the parameter records and the element order table to expected
// values, so that an edit to the data shows up as a failing row or sum. Tests that read
// descriptors build their own CElementDescParser over gElementDescData, ask it for an ElementDesc
// by global index, and follow paramDescIndex() from there into gParamDesc. Sweeps over all 416
// descriptors or all parameter records check structure and limits, while the golden tables check
// chosen rows value by value. The tests share nothing but these tables and change none of them, so
// they can run in any order.
TEST(ElementDescParser, CountsAndFallsBackToDescriptorZero) {
  CElementDescParser parser(gElementDescData);
  // The assertion stops the test here on a wrong count, because 416 below has to be the first
  // index past the end.
  ASSERT_EQ(parser.GetNumElementDesc(), 416u);
  // Word 0 of the data lies ahead of the descriptors, so descriptor 0 begins at word 1.
  EXPECT_EQ(parser.GetIndElementDescPtr(0), gElementDescData + 1);
  // The first two values catch an off-by-one in the bound, and the largest uint32_t catches a
  // signed comparison or an index that wraps.
  for (uint32_t beyond : {416u, 417u, 0xFFFFFFFFu}) {
    EXPECT_EQ(parser.GetIndElementDescPtr(beyond), parser.GetIndElementDescPtr(0)) << beyond;
  }
  EXPECT_EQ(parser.GetIndElementDesc(416).nameId(), kSceneTitle);
}

// Checks the layout by adding up sizes: each descriptor must start exactly where the sizes of
// those before it end. A wrong size therefore fails at the next descriptor, and the message gives
// that index, one after the faulty row.
TEST(ElementDescTable, WalksToItsExactLengthWithValidRecords) {
  CElementDescParser parser(gElementDescData);
  // The sum starts at 1 to match the word that precedes descriptor 0.
  uint32_t words = 1, params = 0;
  for (uint32_t i = 0; i < 416; ++i) {
    const ElementDesc d = parser.GetIndElementDesc(i);
    EXPECT_EQ(d.words(), gElementDescData + words) << "descriptor " << i;
    EXPECT_EQ(d.nameId(), i);
    for (uint32_t p = 0; p < d.numParams(); ++p) {
      // Other tests index gParamDesc with this value without a bound check of their own, so an
      // index outside the table ends the walk at once.
      ASSERT_LT(d.paramDescIndex(p), kNumParamDesc) << i << "/" << p;
    }
    words += d.sizeInWords();
    params += d.numParams();
  }
  // Without the leading word the descriptors take 4,538 words. Taking off one word for each of the
  // 3,290 parameters leaves 1,248, which is three words per descriptor on average. Adding or
  // removing a parameter changes both totals.
  EXPECT_EQ(words, 4539u);
  EXPECT_EQ(params, 3290u);
}

TEST(ElementDescTable, FlagsFollowTheConsoleRules) {
  CElementDescParser parser(gElementDescData);
  for (uint32_t i = 0; i < 416; ++i) {
    const uint32_t f = parser.GetIndElementDesc(i).flags();
    // The mask covers bits 12 to 25, which lie between the twelve low bits that GoldenRows
    // compares and the high flags.
    EXPECT_EQ(f & 0x03FFF000u, 0u) << "bits 12-25 of " << i;
    EXPECT_EQ(f & (1u << 10), 0u) << "bit 10 of " << i;
    // The rule runs one way: a play buffer requires edit flags, but edit flags may stand alone, as
    // in the kSceneMatrixSend row of GoldenRows.
    if (f & kElemFlagPlayBuffer) {
      EXPECT_TRUE(f & kElemFlagEditFlags) << i;
      EXPECT_EQ(f >> 28, 0u) << i;
    }
  }
}

// Memory kind of every element, by global-index ranges.
TEST(ElementDescTable, MemoryKinds) {
  // Both ends are inclusive, so {334, 334, 3} describes a single element.
  struct Range {
    uint32_t first, last, kind;
  };
  // The ranges follow each other without a gap from 0 to 415, so no element escapes the check. A
  // kind may come back in a later range, as kind 1 does at 123. An element inserted in the middle
  // shifts all the ranges after it.
  const Range ranges[] = {{0, 104, 0},    {105, 108, 1}, {109, 122, 2},   {123, 127, 1},
                          {128, 257, 3},  {258, 298, 4}, {299, 301, 0xA}, {302, 333, 4},
                          {334, 334, 3},  {335, 336, 4}, {337, 346, 0xA}, {347, 367, 4},
                          {368, 415, 0xA}};
  CElementDescParser parser(gElementDescData);
  for (const Range& r : ranges) {
    for (uint32_t i = r.first; i <= r.last; ++i) {
      EXPECT_EQ(parser.GetIndElementDesc(i).memoryKind(), r.kind) << "element " << i;
    }
  }
}

// The rows are filled by position and the first six fields have the same type, so two swapped
// numbers compile and show up only as a failure. The dirty field holds the low twelve bits of the
// flags; the two booleans stand for flags tested by their own masks.
struct GoldenRow {
  uint32_t element, channels, params, groups, memoryKind, dirty;
  bool editFlags, playBuffer;
};

TEST(ElementDescTable, GoldenRows) {
  // A channel count of 0 is valid and does not mean an empty element: kGEQ has no channels but 40
  // parameters in 37 groups.
  const GoldenRow rows[] = {
      {kSceneTitle, 1, 16, 1, 0, 0x28, false, false},
      {kNumModules, 1, 10, 10, 0, 0x00, false, false},
      {kSceneMatrixSend, 0, 1, 1, 0, 0x3F, true, false},
      {kSceneInputGroup, 1, 27, 7, 0, 0x3D, true, false},
      {kInputPair, 40, 2, 2, 0, 0x3D, true, false},
      {kInputFader, 40, 2, 2, 0, 0x3F, true, true},
      {kInputEQ, 40, 16, 6, 0, 0x3F, true, true},
      {kInputAUX, 40, 36, 24, 0, 0x3F, true, true},
      {kInputSurround, 40, 13, 10, 0, 0x3F, true, true},
      {kBusToMatrix, 0, 16, 8, 0, 0x3F, true, true},
      {kGEQ, 0, 40, 37, 0, 0x3D, false, false},
      {kEffect, 4, 55, 9, 0, 0x3F, true, true},
      {kPlugin, 1, 38, 7, 0, 0xBE, true, true},
      {kOstral, 0, 34, 6, 0, 0x23C, false, false},
      {kRemote, 1, 74, 5, 0, 0xBE, true, true},
      {kSceneReserved, 140, 1, 1, 0, 0x00, false, false},
      {kInputChannelName, 32, 20, 2, 1, 0x38, false, false},
      {kSlotOutput, 2, 16, 1, 2, 0x2D, false, false},
      {kStereoInChannelName, 4, 20, 2, 1, 0x38, false, false},
      {kSetupPreference, 47, 1, 1, 3, 0x7D, false, false},
      {kSetupUserDefineBank, 1, 1, 1, 3, 0x7C, false, false},
      {kSetupRemoteFunc, 1, 1, 1, 3, 0xA2C, true, false},
      {kSetupMachineControl, 1, 61, 21, 3, 0x2C, false, false},
      {kSetupDIOParam, 1, 70, 18, 3, 0x23D, false, false},
      {kAutomixEdit, 0, 14, 12, 3, 0x28, false, false},
      {kSetupTimeReference, 1, 5, 5, 3, 0x86A, true, false},
      {kSetupCntrlChangeTable, 114, 48, 16, 3, 0x828, false, false},
      {kSetupCheckSum, 1, 1, 1, 3, 0x20, false, false},
      {kBackupLCDCursorPos, 512, 1, 1, 4, 0x18, false, false},
      {kBackupKeySelect, 1, 44, 11, 4, 0x7A, true, false},
      {kHuiPanel, 1, 140, 140, 0xA, 0x18, false, false},
      {kSetupMachineDaw, 1, 1, 1, 3, 0x3C, false, false},
      {346, 68, 1, 1, 0xA, 0x09, false, false},
      {kMeterStereo32P, 2, 4, 3, 0xA, 0x00, false, false},
      {kDawOpEq, 8, 16, 4, 0xA, 0x18, false, false},
      {kWexlWindow, 1, 12, 1, 0xA, 0x30, false, false},
  };
  CElementDescParser parser(gElementDescData);
  for (const GoldenRow& r : rows) {
    const ElementDesc d = parser.GetIndElementDesc(r.element);
    // The checks below print no index themselves, so the trace tells which row failed.
    SCOPED_TRACE("element " + std::to_string(r.element));
    EXPECT_EQ(d.numChannels(), r.channels);
    EXPECT_EQ(d.numParams(), r.params);
    EXPECT_EQ(d.numGroups(), r.groups);
    EXPECT_EQ(d.memoryKind(), r.memoryKind);
    EXPECT_EQ(d.flags() & 0xFFF, r.dirty);
    EXPECT_EQ((d.flags() & kElemFlagEditFlags) != 0, r.editFlags);
    EXPECT_EQ((d.flags() & kElemFlagPlayBuffer) != 0, r.playBuffer);
  }
}

// Storage kinds and groups of a few rows, parameter by parameter.
TEST(ElementDescTable, GoldenKindsAndGroups) {
  constexpr uint32_t b = kParamKindBit, u8 = kParamKindU8, u16 = kParamKindU16, u32 = kParamKindU32,
                     s8 = kParamKindS8, s16 = kParamKindS16, s32 = kParamKindS32;
  // The entries at position p of both lists describe parameter p. The lists must be equally long,
  // because the loop takes its bound from kinds and uses it for groups too.
  struct Row {
    uint32_t element;
    std::vector<uint32_t> kinds;
    std::vector<uint32_t> groups;
  };
  // Group numbers need not rise or be dense. The last parameter of kInputSurround returns to group
  // 4, and the one parameter of kSetupUserDefineBank is in group 2 although GoldenRows gives that
  // element a single group.
  const Row rows[] = {
      {kInputGate, {b, b, u8, u8, u8, b, u8, s8, u8, u8, s16}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {kSceneRecallSafeEnable, {b, b, s32}, {0, 1, 1}},
      {kInputSurround,
       {u8, b, u8, u8, u8, s8, s8, s8, s8, s8, s8, b, u8},
       {0, 1, 2, 3, 4, 4, 4, 5, 6, 7, 8, 9, 4}},
      {kSetupUserDefineBank, {u8}, {2}},
      {kSetupTimeReference, {u8, u8, u8, u8, u8}, {0, 1, 0, 1, 4}},
      {kInputDelay, {b, s8, s8, u16}, {0, 1, 2, 3}},
      {kMeterCR32P, {u32}, {0}},
      {kBackupEffect, {b, b, b, b, u32, b, u8, b, b, b, b}, {0, 1, 2, 2, 3, 4, 5, 6, 6, 6, 7}},
      {kAutomixInfo, {u16, s32, s32, s32}, {0, 1, 1, 1}},
      {346, {b}, {0}},
  };
  CElementDescParser parser(gElementDescData);
  for (const Row& r : rows) {
    const ElementDesc d = parser.GetIndElementDesc(r.element);
    // The loop covers the parameters listed in the row and does not compare their number with
    // numParams(); GoldenRows checks counts for the elements it lists.
    for (size_t p = 0; p < r.kinds.size(); ++p) {
      const uint32_t pp = static_cast<uint32_t>(p);
      // The kind comes from the parameter record, which several parameters can share, while the
      // group comes from the element's own descriptor. Parameters can thus share a record and
      // still belong to different groups.
      EXPECT_EQ(gParamDesc[d.paramDescIndex(pp)].kind, r.kinds[p]) << r.element << "/" << p;
      EXPECT_EQ(d.paramGroup(pp), r.groups[p]) << r.element << "/" << p;
    }
  }
}

// The limits are signed for all kinds, so the largest unsigned 32-bit value has to be written as
// -1, as in the kMeterCR row.
struct GoldenRecord {
  uint32_t element, param, kind;
  int32_t min, max, def;
};

TEST(ParamDescTable, TellingRecords) {
  // A parameter number has a meaning only together with its element: kFader defaults to 0 under
  // kInputFader but to 1023 under kBusFader. Equal limits leave one legal value, as with kVersion,
  // where minimum, maximum and default are all 7.
  const GoldenRecord records[] = {
      {kSceneTitle, kTitle1, kParamKindS8, 32, 122, 'I'},
      {kSceneTitle, kTitle13, kParamKindS8, 32, 122, ' '},
      {kSceneVersion, kVersion, kParamKindU16, 7, 7, 7},
      {kSceneAttribute, kAttribute, kParamKindU8, 0, 2, 0},
      {kNumModules, kInputModuleNum, kParamKindU16, 40, 40, 40},
      {kNumModules, kStereoModuleNum, kParamKindU16, 2, 2, 2},
      {kNumModules, kOstralModuleNum, kParamKindU16, 0, 0, 0},
      {kInputFader, kFader, kParamKindU16, 0, 1023, 0},
      {kStereoFader, kFader, kParamKindU16, 0, 1023, 0},
      {kBusFader, kFader, kParamKindU16, 0, 1023, 1023},
      {kAUXFader, kFadeTime, kParamKindU16, 0, 300, 0},
      {kInputChannelPan, kChannelPan, kParamKindS8, -63, 63, 0},
      {kStereoBalance, kBalance, kParamKindS8, -63, 63, 0},
      {kInputAUXPan, kAUX1112Pan, kParamKindS8, -63, 63, 0},
      {kBusAttenuator, kAtt, kParamKindS16, -960, 120, 0},
      {kInputAUX, kAUX7On, kParamKindBit, 0, 1, 1},
      {kInputAUX, kAUX12Level, kParamKindU16, 0, 1023, 0},
      {kInputEQ, kEQLowQ, kParamKindU8, 0, 44, 41},
      {kInputEQ, kEQLowF, kParamKindU8, 5, 124, 36},
      {kInputEQ, kEQLowG, kParamKindS16, -180, 180, 0},
      {kInputGate, kGateThreshold, kParamKindS16, -540, 0, -260},
      {kInputDelay, kInDelayTime, kParamKindU16, 0, 43400, 0},
      {kGEQ, kGEQGain17, kParamKindS16, -240, 150, 0},
      {kEffect, kEffectTitle1, kParamKindS8, 32, 122, 'R'},
      {kEffect, kEffectParam32, kParamKindU16, 0, 16383, 0},
      {kEffect, kEffectMix, kParamKindU8, 0, 100, 100},
      {kEffect, kEffectType, kParamKindU8, 0, 67, 0},
      {kEffect, kEffectBPM, kParamKindU16, 25, 300, 120},
      {kInputChannelName, kChannelNameShort2, kParamKindS8, 32, 122, 32},
      {kBusModuleName, kBusModuleNameLong1, kParamKindS8, 0, 127, 32},
      {kBackupMemoryScene, kMemSceneLast, kParamKindU8, 0, 100, 1},
      {kSetupPreference, kPreference, kParamKindBit, 0, 1, 0},
      {kSetupPGMChangeTable, kPGMChangeTable, kParamKindU8, 0, 100, 0},
      {kSetupMachineControl, kMachineLocClock8, kParamKindS32, 0, 786431, 0},
      {kMeterInputRaw, kMeterChannel, kParamKindU16, 0, 65535, 0},
      {kMeterCR32P, kMeterCR, kParamKindU32, 0, -1, 0},
      {kOperationLock, kOpeLockPassword3, kParamKindS8, 48, 57, '0'},
      {kWexlWindow, kWexlWinMasterSection, kParamKindU8, 0, 2, 0},
      {kWexlWindow, kWexlWinCloseAll, kParamKindBit, 0, 0, 0},
  };
  CElementDescParser parser(gElementDescData);
  for (const GoldenRecord& r : records) {
    const ParamDesc& d = gParamDesc[parser.GetIndElementDesc(r.element).paramDescIndex(r.param)];
    SCOPED_TRACE(std::to_string(r.element) + "/" + std::to_string(r.param));
    EXPECT_EQ(d.kind, r.kind);
    EXPECT_EQ(d.min, r.min);
    EXPECT_EQ(d.max, r.max);
    EXPECT_EQ(d.def, r.def);
  }
}

TEST(ParamDescTable, DefaultsLieWithinTheirLimits) {
  for (uint32_t i = 0; i < kNumParamDesc; ++i) {
    const ParamDesc& d = gParamDesc[i];
    EXPECT_EQ(d.reserved, 0u);
    if (d.kind == kParamKindU32) {
      EXPECT_EQ(d.max, -1) << i;  // 0xFFFFFFFF: below the minimum as a signed number
      // The order checks below compare signed numbers, and a default of 0 against a maximum of -1
      // would fail them.
      continue;
    }
    // Together the two comparisons also prove that the minimum does not exceed the maximum.
    EXPECT_LE(d.min, d.def) << "record " << i;
    EXPECT_LE(d.def, d.max) << "record " << i;
  }
}

// Parameters that behave alike point to one record, so changing that record changes the limits and
// default of the whole run. A parameter that needs its own limits needs its own record.
TEST(ParamDescTable, SharedRecordsServeWholeRuns) {
  CElementDescParser parser(gElementDescData);
  const ElementDesc aux = parser.GetIndElementDesc(kInputAUX);
  const ElementDesc geq = parser.GetIndElementDesc(kGEQ);
  for (uint32_t a = 1; a < 12; ++a) {
    // Each AUX takes three consecutive parameters with the level third: a = 11 gives 3 * 11 + 2 =
    // 35, which is kAUX12Level.
    EXPECT_EQ(aux.paramDescIndex(3 * a + 2), aux.paramDescIndex(kAUX1Level)) << a;
  }
  // Counting from the first gain to the last relies on the 31 names having consecutive numbers.
  for (uint32_t g = kGEQGain1; g <= kGEQGain31; ++g) {
    EXPECT_EQ(geq.paramDescIndex(g), geq.paramDescIndex(kGEQGain1));
  }
}

TEST(ElemSeqTable, IsAPermutationInConstructionOrder) {
  // A set drops duplicates, so 416 distinct values with 415 as the greatest can only be the
  // numbers 0 to 415, once each.
  std::set<uint32_t> seen(ElemSeqTable, ElemSeqTable + 416);
  EXPECT_EQ(seen.size(), 416u);
  EXPECT_EQ(*seen.rbegin(), 415u);
  const std::array<uint32_t, 12> head = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), ElemSeqTable));
  // From here the order departs from the index: position 14 holds element 96, so a position in
  // this table must not be used as an element index.
  EXPECT_EQ(ElemSeqTable[14], 96u);
  EXPECT_EQ(ElemSeqTable[29], 51u);
  EXPECT_EQ(ElemSeqTable[30], 54u);
  EXPECT_EQ(ElemSeqTable[31], 37u);
  EXPECT_EQ(ElemSeqTable[103], 103u);
  // Compares addresses, so the global must point at these very tables and not at copies with equal
  // contents.
  EXPECT_EQ(MixerTableGlobal.elementDesc, gElementDescData);
  EXPECT_EQ(MixerTableGlobal.paramDesc, gParamDesc);
}

// Pins the numbers behind the names, since a name inserted in the middle of a list would silently
// shift those after it. Different elements reuse numbers: kAUX12Level and kGEQLimitType are both
// 35.
TEST(ParamIds, NamesNumberTheParametersOfTheirElement) {
  EXPECT_EQ(kFadeTime, 1u);
  EXPECT_EQ(kAUX12Level, 35u);
  EXPECT_EQ(kGEQLimitType, 35u);
  EXPECT_EQ(kEffectType, 49u);
  EXPECT_EQ(kRemoteTarget, 72u);
  EXPECT_EQ(kMemSceneEditFlag, 2u);
  EXPECT_EQ(kChNameInputAutoCopy, 2u);
  EXPECT_EQ(kMachineLocClock1, 47u);
  EXPECT_EQ(kDIOHighFsFormOutSL6, 21u);
  // Names past the element's parameters.
  EXPECT_EQ(kSetupOstralHADevice, 10u);
  EXPECT_EQ(kTalkbackStdMon, 4u);
  EXPECT_EQ(kAssignedChannel24, 23u);
  EXPECT_EQ(kLockSafeAutomix, 21u);
  // A type's base plus an offset within the type gives the global element index.
  EXPECT_EQ(kElementTypeBase[4] + 9, kBackupMemoryScene);
  EXPECT_EQ(kElementTypeBase[5], kWexlWindow);
}

}  // namespace
}  // namespace mem
