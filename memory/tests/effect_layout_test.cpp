// Parameter layouts: which control row describes an address offset and where its value lies.
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include <memory/effect_types.h>

#include "effects/effect_layout.h"

namespace mem {
namespace {

struct SpanCase {
  int type, offset, result;
  int first, words;
  bool second;
  int nameRow, valueRow;
};

TEST(EffectLayout, SpanCases) {
  const SpanCase cases[] = {
      // "MONO DELAY": the delay (row 24, maximum 27300) occupies words 0 and 1.
      {7, 0, kFxSuccess, 0, 2, false, 24, 24},
      {7, 1, kFxSuccess, 0, 2, true, 24, 24},
      {7, 2, kFxSuccess, 2, 1, false, 19, 19},
      // "FREEZE": START, END and LOOP each take two words, the second shown as a sample count.
      {41, 5, kFxSuccess, 5, 2, false, 139, 139},
      {41, 6, kFxSuccess, 5, 2, true, 142, 139},
      {41, 7, kFxSuccess, 7, 2, false, 140, 140},
      {41, 8, kFxSuccess, 7, 2, true, 142, 140},
      {41, 9, kFxSuccess, 9, 2, false, 141, 141},
      {41, 10, kFxSuccess, 9, 2, true, 142, 141},
      {41, 11, kFxSuccess, 11, 1, false, 143, 143},
      // "RING MOD.": the oscillator frequency (maximum 50000) in words 1 and 2.
      {21, 2, kFxSuccess, 1, 2, true, 52, 52},
      // The branded reverbs share one layout.
      {59, 0, kFxSuccess, 0, 1, false, 206, 206},
      {60, 9, kFxSuccess, 9, 1, false, 212, 212},
      // Offsets at or beyond the count, and types outside the table.
      {0, 14, kFxNotAvailable, 0, 0, false, 0, 0},
      {0, -1, kFxNotAvailable, 0, 0, false, 0, 0},
      {64, 28, kFxSuccess, 28, 1, false, 360, 360},
      {64, 29, kFxNotAvailable, 0, 0, false, 0, 0},
      {68, 0, kFxTypeOutOfRange, 0, 0, false, 0, 0},
      {-1, 0, kFxTypeOutOfRange, 0, 0, false, 0, 0},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " offset " << c.offset);
    FxPrmSpan span{-7, -7, true, 999, 999};
    ASSERT_EQ(fx_prmSpan(c.type, c.offset, &span), c.result);
    if (c.result != kFxSuccess) {
      EXPECT_EQ(span.first, -7) << "span left alone";
      continue;
    }
    EXPECT_EQ(span.first, c.first);
    EXPECT_EQ(span.words, c.words);
    EXPECT_EQ(span.second, c.second);
    EXPECT_EQ(span.nameRow, c.nameRow);
    EXPECT_EQ(span.valueRow, c.valueRow);
  }
}

// "M.BAND COMP." has 16 words and no control row for any of them: every offset answers "not
// available" instead of reaching for the row of a preceding offset that does not exist.
TEST(EffectLayout, StoredOnlyTypeHasNoRows) {
  for (int offset = 0; offset < kFxPrmWords; ++offset) {
    FxPrmSpan span;
    EXPECT_EQ(fx_prmSpan(61, offset, &span), kFxNotAvailable) << offset;
    EXPECT_EQ(fx_layoutEntry(61, offset), kFxNoRow);
  }
}

TEST(EffectLayout, EveryVisibleOffsetOfAnEditableTypeResolves) {
  for (int type = 0; type < kFxTypeCount; ++type) {
    if (type == 61) continue;
    for (int offset = 0; offset < fx_type[type].prmNum; ++offset) {
      FxPrmSpan span;
      ASSERT_EQ(fx_prmSpan(type, offset, &span), kFxSuccess) << type << "/" << offset;
      ASSERT_NE(fx_controlRow(span.nameRow), nullptr);
      ASSERT_NE(fx_controlRow(span.valueRow), nullptr);
      EXPECT_LT(span.first + span.words, kFxPrmWords + 1);
      EXPECT_EQ(span.words == 2, fx_controlRow(span.valueRow)->twoWords());
    }
  }
}

TEST(EffectLayout, TwoWordValuesOfEveryType) {
  const std::map<int, std::vector<int>> expected = {
      {7, {0}}, {9, {0}}, {10, {0, 2, 4, 6}}, {21, {1}}, {39, {5}}, {41, {5, 7, 9}},
  };
  for (int type = 0; type < kFxTypeCount; ++type) {
    std::vector<int> starts;
    for (int offset = 0; offset < fx_type[type].prmNum; ++offset) {
      FxPrmSpan span;
      if (fx_prmSpan(type, offset, &span) == kFxSuccess && span.words == 2 && !span.second)
        starts.push_back(offset);
    }
    const auto it = expected.find(type);
    EXPECT_EQ(starts, it == expected.end() ? std::vector<int>{} : it->second) << type;
  }
}

// The SYNC word of every type with tempo controls, as the tempo rules find it.
TEST(EffectLayout, SyncWords) {
  const std::map<int, int> syncWord = {
      {7, 6},   {8, 7},   {9, 9},   {10, 15}, {11, 11}, {12, 12}, {13, 12}, {14, 11},
      {15, 10}, {16, 11}, {17, 10}, {18, 5},  {19, 13}, {21, 5},  {22, 7},  {28, 13},
      {29, 13}, {30, 13}, {31, 13}, {32, 12}, {33, 12}, {34, 12}, {35, 15}, {36, 15},
      {37, 13}, {38, 13}, {39, 12}, {46, 7},  {47, 7},  {48, 6},
  };
  for (int type = 0; type < kFxTypeCount; ++type) {
    const auto it = syncWord.find(type);
    EXPECT_EQ(fx_findLayoutRow(type, kFxSyncRow), it == syncWord.end() ? -1 : it->second) << type;
  }
  // The phasers have tempo controls but no SYNC word.
  for (int type : {65, 66, 67}) EXPECT_NE(fx_type[type].tempoType, kFxNoTempo);
  EXPECT_EQ(fx_findLayoutRow(68, kFxSyncRow), -1);
}

TEST(EffectLayout, RawEntriesOutsideTheTableAreNone) {
  EXPECT_EQ(fx_layoutEntry(0, 0), 1);
  EXPECT_EQ(fx_layoutEntry(0, 32), kFxNoRow);
  EXPECT_EQ(fx_layoutEntry(0, -1), kFxNoRow);
  EXPECT_EQ(fx_layoutEntry(68, 0), kFxNoRow);
  EXPECT_EQ(fx_controlRow(kFxNoRow), nullptr);
  EXPECT_EQ(fx_controlRow(kFxControlRowCount), nullptr);
  EXPECT_EQ(fx_controlRow(-1), nullptr);
  EXPECT_EQ(fx_controlRow(382), &fx_prmCtl[382]);
}

TEST(EffectLayout, TwoWordHalves) {
  for (int32_t value : {0, 1, 16383, 16384, 27300, 131000, 262000, 16384 * 16384 - 1}) {
    EXPECT_EQ(fx_composeTwoWords(fx_highWord(value), fx_lowWord(value)), value) << value;
  }
  EXPECT_EQ(fx_composeTwoWords(0xFFFF, 0xFFFF), 16384 * 16384 - 1) << "only 14 bits of each";
  EXPECT_EQ(fx_highWord(27300), 1);
  EXPECT_EQ(fx_lowWord(27300), 27300 - 16384);
}

}  // namespace
}  // namespace mem
