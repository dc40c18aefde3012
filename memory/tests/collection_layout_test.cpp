// Packing of element tables into blocks: bit packing, alignment, the fixed head and the even
// total, on small tables over real elements.
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include <memory/collection.h>
#include <memory/collections.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

#include "formats/mem_util.h"

namespace mem {
namespace {

// A collection over a table of the test's own.
class TableCollection : public CCollectionBase {
 public:
  TableCollection(CMixerMemory& m, const VersionTable& table, uint16_t current = 0,
                  uint16_t newest = 0, uint16_t banks = 1)
      : CCollectionBase(m), table_(table), current_(current), newest_(newest), banks_(banks) {}
  // The scene version and the sizes come from this call, so GetDataSize, GetVersionLayout and
  // GetData are used only after it has returned kOk.
  int Initialize() override { return InitializeCollection(table_, current_, newest_, banks_); }

 private:
  // Held by reference, so the table must outlive the collection; a temporary passed to the
  // constructor would dangle. The tables used here are constexpr objects at namespace scope.
  const VersionTable& table_;
  uint16_t current_, newest_, banks_;
};

// clang-format off
#define HEAD \
  {1, kSceneTitle, 15, 0, 0x1000, 0}, {1, kSceneVersion, 0, 0, 0x9000, 0}, \
  {1, kSceneAttribute, 0, 0, 0x1000, 0}
// clang-format on

// 19: eight channels of one bit parameter; 20, 21: two bit parameters of one channel; 22-24:
// three bytes; 28-31: a 32-bit value after three alignment bytes; 32: a byte; 34-37: two
// 16-bit values after one alignment byte; 38-39: the checksum.
constexpr ElementTableRow kMixedRows[] = {
    HEAD,
    {8, kSceneRecallSafeIn, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafeEnable, 1, 0, 0xD000, 0},
    {3, kSetupPGMChangeTable, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafeEnable, 2, 2, 0xD000, 0},
    {1, kSetupPGMChangeTable, 0, 0, 0xD000, 0},
    {2, kSetupRemoteUDFBDForm, 0, 0, 0xD000, 0},
    {1, kSetupCheckSum, 0, 0, 0x1000, 0},
};
constexpr ElementTable kMixedTable{std::size(kMixedRows), kMixedRows};
// The position in this array is the version number, so the single entry is version 0, which
// matches the constructor's default for the current and newest version.
constexpr VersionEntry kMixedVersions[] = {{&kMixedTable, nullptr}};
constexpr VersionTable kMixed{1, kMixedVersions};

// Where one value is expected to lie. Width is in bytes, and 0 marks a bit-packed value, the one
// case where the bit number can differ from 0: channel 7 of a one-bit parameter in byte 19 is
// offset 19, bit 7, width 0.
struct Place {
  uint32_t element, param, chIndex, offset, bit, width;
};

TEST(CollectionLayout, PacksBitsBytesAndAlignedWords) {
  CMixerMemory m;
  m.Initialize();
  TableCollection c(m, kMixed);
  ASSERT_EQ(c.Initialize(), kOk);
  EXPECT_EQ(c.GetDataSize(), 40u);

  const Place places[] = {
      {kSceneTitle, 0, 0, 0, 0, 1},
      {kSceneTitle, 15, 0, 15, 0, 1},
      {kSceneVersion, 0, 0, 16, 0, 2},
      {kSceneAttribute, 0, 0, 18, 0, 1},
      {kSceneRecallSafeIn, 0, 0, 19, 0, 0},
      {kSceneRecallSafeIn, 0, 7, 19, 7, 0},
      {kGlobalRecallSafeEnable, 0, 0, 20, 0, 0},
      {kGlobalRecallSafeEnable, 1, 0, 21, 0, 0},
      {kSetupPGMChangeTable, 0, 2, 24, 0, 1},
      {kGlobalRecallSafeEnable, 2, 0, 28, 0, 4},
      {kSetupRemoteUDFBDForm, 0, 0, 34, 0, 2},
      {kSetupRemoteUDFBDForm, 0, 1, 36, 0, 2},
      {kSetupCheckSum, 0, 0, 38, 0, 2},
  };
  const VersionEntry& layout = *c.GetVersionLayout(0);
  for (const Place& p : places) {
    // No expected place contains 99, so a call that returns kOk without filling its outputs still
    // fails the comparisons below.
    uint32_t offset = 99, bit = 99, width = 99;
    ASSERT_EQ(c.GetIndParamOffset(layout, p.element, p.param, p.chIndex, offset, bit, width), kOk)
        << "element " << p.element << " param " << p.param;
    EXPECT_EQ(offset, p.offset) << "element " << p.element << " param " << p.param;
    EXPECT_EQ(bit, p.bit) << "element " << p.element << " param " << p.param;
    EXPECT_EQ(width, p.width) << "element " << p.element << " param " << p.param;
  }
  uint32_t offset, bit, width;
  EXPECT_EQ(c.GetIndParamOffset(layout, kSceneRecallSafeIn, 0, 8, offset, bit, width),
            kOutOfRange);  // the row covers eight channels only
  // This element has no row in the table, which gives the same result as a channel outside its
  // row.
  EXPECT_EQ(c.GetIndParamOffset(layout, kInputFader, 0, 0, offset, bit, width), kOutOfRange);
}

TEST(CollectionLayout, CollectedBytesFollowTheLayoutWithZeroPadding) {
  CMixerMemory m;
  m.Initialize();
  TableCollection c(m, kMixed);
  ASSERT_EQ(c.Initialize(), kOk);
  CElement* safe = m.GetElement(kSceneRecallSafeIn);
  // SetIndParam takes the channel before the parameter, while GetIndParamOffset takes the
  // parameter first; swapping them compiles without complaint.
  safe->SetIndParam(0, 0, 1, kDirtyAll);
  safe->SetIndParam(7, 0, 1, kDirtyAll);
  safe->SetIndParam(8, 0, 1, kDirtyAll);  // beyond the row
  m.GetElement(kGlobalRecallSafeEnable)->SetIndParam(0, 0, 1, kDirtyAll);
  m.GetElement(kGlobalRecallSafeEnable)->SetIndParam(0, 1, 0, kDirtyAll);
  m.GetElement(kGlobalRecallSafeEnable)->SetIndParam(0, 2, 0x1234, kDirtyAll);  // clamped to 1023
  // Channel 1 of the three-byte row at 22 is byte 23, which becomes 0x63. The element's later row
  // covers channel 0 only, so byte 32 stays 0.
  m.GetElement(kSetupPGMChangeTable)->SetIndParam(1, 0, 99, kDirtyAll);
  m.GetElement(kSetupRemoteUDFBDForm)->SetIndParam(1, 0, 0xBEEF, kDirtyAll);

  // The nonzero fill shows that GetData writes the alignment bytes itself: bytes 25 to 27 and 33
  // must come out as 0, not as 0xEE.
  std::vector<uint8_t> block(40, 0xEE);
  ASSERT_EQ(c.GetData(0, block.data(), block.size()), kOk);
  const std::vector<uint8_t> expected = {
      ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ', ' ',
      ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ', ' ',  // title
      0x00, 0x00,                                    // version 0, whatever kSceneVersion holds
      0x00,                                          // attribute, not collected
      0x81,                                // channels 0 and 7, least significant bit first
      0x01, 0x00,                          // two bit parameters, one byte each
      0x00, 0x63, 0x00, 0x00, 0x00, 0x00,  // alignment
      0x00, 0x00, 0x03, 0xFF,              // 1023, big-endian
      0x00,
      0x00,  // alignment
      0x00, 0x00, 0xBE, 0xEF,
  };
  // The expected list stops at byte 37. The last two bytes are the checksum, which is verified
  // through its own function instead of by literal values.
  ASSERT_EQ(block.size(), expected.size() + 2);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(block[i], expected[i]) << "byte " << i;
  EXPECT_TRUE(mem_BlockCheckSumValid(block.data(), 40));
}

// The checksum word alone is a block as well; anything shorter is not.
TEST(CollectionLayout, TheShortestBlockIsItsChecksum) {
  uint8_t word[2] = {0x12, 0x34};
  // With a length of 2 there are no bytes ahead of the word, and the word's earlier contents are
  // replaced. A length of 1 cannot hold the 16-bit word at all.
  mem_SetBlockCheckSum(word, 2);
  EXPECT_TRUE(mem_BlockCheckSumValid(word, 2));
  EXPECT_FALSE(mem_BlockCheckSumValid(word, 1));
}

TEST(CollectionLayout, TotalIsRoundedUpToEven) {
  // The rows are static because a constexpr table may only store the address of an object with
  // static storage.
  static constexpr ElementTableRow kOdd[] = {HEAD, {2, kSetupPGMChangeTable, 0, 0, 0xD000, 0}};
  static constexpr ElementTableRow kEven[] = {HEAD, {1, kSetupPGMChangeTable, 0, 0, 0xD000, 0}};
  static constexpr ElementTable kOddTable{std::size(kOdd), kOdd};
  static constexpr ElementTable kEvenTable{std::size(kEven), kEven};
  CMixerMemory m;
  m.Initialize();
  CCollectionBase c(m);
  // CalcDataSize works from the entry it is given, so the collection needs no Initialize here. The
  // head takes 16 + 2 + 1 = 19 bytes; two more make 21, rounded up to 22, while one more makes 20,
  // which is already even.
  EXPECT_EQ(c.CalcDataSize(VersionEntry{&kOddTable, nullptr}), 22u);  // 21 bytes of values
  EXPECT_EQ(c.CalcDataSize(VersionEntry{&kEvenTable, nullptr}), 20u);
}

TEST(CollectionLayout, ProgramChangeBlockAsTheConsoleSendsIt) {
  CMixerMemory m;
  m.Initialize();
  CProgramCollection c(m);
  ASSERT_EQ(c.Initialize(), kOk);
  // 19 bytes of head and 128 of programs make 147; one alignment byte and the two-byte checksum
  // bring it to 150.
  ASSERT_EQ(c.GetDataSize(), 150u);
  CElement* pgm = m.GetElement(kSetupPGMChangeTable);
  // Values run from 0 to 100 and start again at channel 101, so channel 127 holds 26. Neighbouring
  // channels always differ, so a table shifted by one byte would be noticed.
  for (uint32_t ch = 0; ch < 128; ++ch) pgm->SetIndParam(ch, 0, static_cast<int32_t>(ch % 101), 0);
  // The scene version element always holds 7; the block's version is the collection's.
  ASSERT_EQ(m.GetElement(kSceneVersion)->GetIndParam(0, 0), 7);

  std::vector<uint8_t> block(150);
  ASSERT_EQ(c.GetData(0, block.data(), 150), kOk);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(block[i], ' ') << i;
  EXPECT_EQ(mem_GetBE16(&block[16]), 0);
  EXPECT_EQ(block[18], 0);
  for (uint32_t ch = 0; ch < 128; ++ch) EXPECT_EQ(block[19 + ch], ch % 101) << ch;
  EXPECT_EQ(block[147], 0);  // aligns the checksum word
  // The length includes the checksum word itself. The result is compared as raw memory, not read
  // through mem_GetBE16, so it has to be in the stored byte order already.
  const uint16_t sum = mem_CalcCheckSum(block.data(), 150);
  EXPECT_EQ(std::memcmp(&sum, &block[148], 2), 0);
}

TEST(CollectionLayout, InsertAndExtractOneValueInAnyVersion) {
  CMixerMemory m;
  m.Initialize();
  CAsgnLayerCollection c(m);
  ASSERT_EQ(c.Initialize(), kOk);
  // Size of a version 1 block: the 19-byte head, one alignment byte, 24 channels of 16 bits from
  // offset 20 to 67, then the checksum at 68.
  std::vector<uint8_t> v1(70, 0);
  // The version word in the buffer selects the layout for both calls, so it must be set before
  // anything is inserted or extracted.
  mem_PutBE16(&v1[16], 1);
  EXPECT_EQ(c.InsertIndParamToBuf(kUserAssignableLayer, 23, 0, 0x55, v1.data()), kOk);
  EXPECT_EQ(mem_GetBE16(&v1[66]), 0x55);  // 20 + 23 × 2
  // Writing the value already stored is reported as kUnchanged, so callers must not treat every
  // result other than kOk as a failure.
  EXPECT_EQ(c.InsertIndParamToBuf(kUserAssignableLayer, 23, 0, 0x55, v1.data()), kUnchanged);
  int32_t value = 0;
  EXPECT_EQ(c.ExtractIndParamCore(kUserAssignableLayer, 23, 0, value, v1.data()), kOk);
  EXPECT_EQ(value, 0x55);
  // Version 1 ends at channel 23; channel 24 would fall on the checksum word at offset 68.
  EXPECT_EQ(c.ExtractIndParamCore(kUserAssignableLayer, 24, 0, value, v1.data()), kOutOfRange);
  mem_PutBE16(&v1[16], 2);  // no such version
  // Channel 0 was within range a moment ago; only the version word has changed, and with no layout
  // for it neither reading nor writing is accepted.
  EXPECT_EQ(c.ExtractIndParamCore(kUserAssignableLayer, 0, 0, value, v1.data()), kWrongVersion);
  EXPECT_EQ(c.InsertIndParamToBuf(kUserAssignableLayer, 0, 0, 1, v1.data()), kWrongVersion);
}

}  // namespace
}  // namespace mem
