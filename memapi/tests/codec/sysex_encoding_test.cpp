/*
 * Checks the low-level encodings that a sysex message is assembled from: element numbers, 28-bit
 * values, 8-to-7 packing, the checksum, and the tables that turn library numbers, indexes and
 * channels into wire numbers. Fixed cases pin exact wire values, and the reversible conversions
 * are also decoded again, so an encoder and decoder that merely agree with each other do not pass.
 * Random input comes from generators with fixed seeds, which makes a failure repeatable. The tests
 * share no state and need no order.
 */
#include <memapi/sysex.h>

#include <gtest/gtest.h>

#include <random>

namespace memapi {
namespace {

using Bytes = std::vector<uint8_t>;

// Up to 126 the byte is local + 1, so 87 goes out as 0x58 and 0x00 stays free to announce the
// longer form. Beyond that, 0x00 is followed by local - 126 in two 7-bit bytes: 300 - 126 = 174 =
// 1 * 128 + 46, giving 0x01 0x2E.
TEST(WireElement, OneByteUpTo126ThreeBytesBeyond) {
  struct Case {
    int local;
    Bytes wire;
  };
  const Case cases[] = {
      {0, {0x01}},
      {87, {0x58}},
      {126, {0x7F}},
      {127, {0x00, 0x00, 0x01}},
      {300, {0x00, 0x01, 0x2E}},
      {kMaxWireLocal, {0x00, 0x7F, 0x7F}},
  };
  for (const auto& c : cases) {
    SysexMessage out;
    appendWireElement(out, c.local);
    EXPECT_EQ(out, c.wire) << c.local;
    const auto back = readWireElement(out.data(), out.size());
    ASSERT_TRUE(back) << c.local;
    EXPECT_EQ(back->local, c.local);
    EXPECT_EQ(back->length, c.wire.size());
  }
}

// The array holds all three bytes throughout and only the length argument shrinks, so a reader
// that ignored the length would still find 300 and fail here.
TEST(WireElement, ReadsNothingBeyondWhatIsThere) {
  const uint8_t threeByteForm[] = {0x00, 0x01, 0x2E};
  EXPECT_FALSE(readWireElement(threeByteForm, 0));
  EXPECT_FALSE(readWireElement(threeByteForm, 1));
  EXPECT_FALSE(readWireElement(threeByteForm, 2));
  EXPECT_EQ(readWireElement(threeByteForm, 3)->local, 300);
}

TEST(ValuePacking, TwentyEightBitsWithSignExtension) {
  struct Case {
    int32_t value;
    std::array<uint8_t, 4> wire;
  };
  // Four 7-bit groups, highest first: 1000 = 7 * 128 + 104 gives 0x07 0x68. Bit 27 is the sign and
  // lands on 0x40 of the first byte, so the lowest value starts with 0x40 and the highest with
  // 0x3F.
  const Case cases[] = {
      {0, {0, 0, 0, 0}},
      {1, {0, 0, 0, 1}},
      {-1, {0x7F, 0x7F, 0x7F, 0x7F}},
      {-134217728, {0x40, 0x00, 0x00, 0x00}},
      {134217727, {0x3F, 0x7F, 0x7F, 0x7F}},
      {1000, {0x00, 0x00, 0x07, 0x68}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(packValue28(c.value), c.wire) << c.value;
    EXPECT_EQ(unpackValue28(c.wire.data()), c.value) << c.value;
  }
  // Bits above 27 do not travel.
  const auto high = packValue28(0x10000005);
  EXPECT_EQ(unpackValue28(high.data()), 5);
}

TEST(ValuePacking, EveryByteIsSevenBits) {
  std::mt19937 rng(7);
  for (int i = 0; i < 10000; ++i) {
    // The full 32 bits are kept, so the 7-bit check also covers input whose top four bits do not
    // fit.
    const auto v = static_cast<int32_t>(rng());
    for (uint8_t b : packValue28(v)) EXPECT_LT(b, 0x80);
    const int32_t in28 = v >> 4;  // any value of 28 signed bits comes back
    EXPECT_EQ(unpackValue28(packValue28(in28).data()), in28);
  }
}

TEST(Packing8to7, ThePartsExamples) {
  const Bytes two = {0x80, 0x01};
  SysexMessage packed;
  appendPacked(packed, two);
  // The group header comes first and its bit 6 belongs to the first byte: 0x80 leaves 0x40 in the
  // header and 0x00 as data.
  EXPECT_EQ(packed, (Bytes{0x40, 0x00, 0x01}));

  struct Case {
    size_t n, packed;
  };
  // Each started group of seven costs one header byte: 8 bytes need two and become 10, 3072 bytes
  // need 439 and become 3511.
  for (auto c : {Case{0, 0}, Case{1, 2}, Case{7, 8}, Case{8, 10}, Case{14, 16}, Case{3072, 3511}}) {
    EXPECT_EQ(packedSize(c.n), c.packed) << c.n;
    EXPECT_EQ(unpackedSize(c.packed), c.n) << c.n;
  }
}

TEST(Packing8to7, HeaderBitsOfAShortGroupAreZero) {
  const Bytes three = {0xFF, 0xFF, 0xFF};
  SysexMessage packed;
  appendPacked(packed, three);
  // The three high bits fill header bits 6, 5 and 4, which is 0x70; the bits of the four absent
  // bytes stay clear.
  EXPECT_EQ(packed, (Bytes{0x70, 0x7F, 0x7F, 0x7F}));
}

TEST(Packing8to7, RoundTripsEveryLengthUpToABlock) {
  std::mt19937 rng(1234);
  Bytes src(kBulkBlockBytes);
  for (auto& b : src) b = static_cast<uint8_t>(rng());
  for (size_t n = 0; n <= kBulkBlockBytes; ++n) {
    Bytes packed(packedSize(n));
    ASSERT_EQ(convert8to7(src.data(), n, packed.data()), packed.size());
    for (uint8_t b : packed) ASSERT_LT(b, 0x80) << n;
    Bytes back(unpackedSize(packed.size()));
    ASSERT_EQ(convert7to8(packed.data(), packed.size(), back.data()), n);
    ASSERT_TRUE(std::equal(back.begin(), back.end(), src.begin())) << n;
    // In place gives the same.
    ASSERT_EQ(convert7to8(packed.data(), packed.size(), packed.data()), n);
    // The buffer keeps its packed length, so only its first n bytes are compared.
    ASSERT_TRUE(std::equal(src.begin(), src.begin() + long(n), packed.begin())) << n;
  }
}

TEST(Checksum, NegatedSumOfSevenBits) {
  const uint8_t abc[] = {'a', 'b', 'c'};
  // 97 + 98 + 99 = 294, which is 38 modulo 128, and 128 - 38 = 90 = 0x5A.
  EXPECT_EQ(calcChecksum(abc, 3), 0x5A);
  EXPECT_EQ(calcChecksum(abc, 0), 0x00);
  std::mt19937 rng(3);
  Bytes bytes(500);
  for (auto& b : bytes) b = rng() & 0x7F;
  // The sum starts from the checksum itself, so adding the bytes must end on a multiple of 128.
  unsigned sum = calcChecksum(bytes.data(), bytes.size());
  for (uint8_t b : bytes) sum += b;
  EXPECT_EQ(sum % 128, 0u);
}

TEST(LibFunctionMapper, TwoHalvesOfFourBlocksAndATerminator) {
  for (const auto& half : s_libFunctionMapper) {
    EXPECT_EQ(half[128], -1);
    for (int i = 0; i < 128; ++i)
      EXPECT_TRUE(half[i] == kNoLibrary || (half[i] >= 0 && half[i] <= 11)) << i;
  }
  // Every block of half 0 is the same column; the column lists each library once.
  for (int k = 0; k < 32; ++k)
    for (int b = 1; b < 4; ++b)
      EXPECT_EQ(s_libFunctionMapper[0][b * 32 + k], s_libFunctionMapper[0][k]);
  // The position is the kind sent on the wire, the value is the library: kind 1 is library 4 and
  // kind 6 is library 1.
  const int8_t slotColumn[12] = {0, 4, 2, 3, 6, 5, 1, 7, 8, 9, 10, 11};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(s_libFunctionMapper[0][k], slotColumn[k]);
  for (int k = 12; k < 32; ++k) EXPECT_EQ(s_libFunctionMapper[0][k], kNoLibrary);
}

TEST(LibFunctionMapper, KindsOfEachFunction) {
  struct Case {
    int lib;
    unsigned code;
    std::optional<uint8_t> kind;
  };
  const Case cases[] = {
      {0, kFuncRecall, 0},
      {4, kFuncStore, 1},
      {1, kFuncTitle, 6},
      {6, kFuncClear, 4},
      {11, kFuncRecall, 11},
      {0, kFuncProtect, 0},
      {11, kFuncProtect, 11},
      {1, kFuncProtect, std::nullopt},
      {0, kFuncPatchLinks, 0},
      {11, kFuncPatchLinks, std::nullopt},
      {0, kFuncReorder, 0},
      {11, kFuncReorder, 11},
      {4, kFuncReorder, std::nullopt},
      {12, kFuncRecall, std::nullopt},
      {0, 0x1460, std::nullopt},
      {-1, kFuncRecall, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(libFunctionKind(c.lib, c.code), c.kind) << c.lib << " " << std::hex << c.code;
    if (c.kind) {
      // The reverse lookup takes the low function byte as sent, the function bits plus the kind:
      // storing library 4 is 0x20 + 1 = 0x21.
      EXPECT_EQ(libFunctionLibrary(c.code, (c.code & 0xE0) + *c.kind), c.lib)
          << c.lib << " " << std::hex << c.code;
    }
  }
  EXPECT_EQ(libFunctionLibrary(kFuncRecall, 12), std::nullopt);
  EXPECT_EQ(libFunctionLibrary(kFuncProtect, 1), std::nullopt);
  // 200 lies beyond the 128 entries of a half and must be refused before the table is read.
  EXPECT_EQ(libFunctionLibrary(kFuncRecall, 200), std::nullopt);
}

TEST(LibraryIndexes, ConversionToAndFromTheWire) {
  // Library 0 sends slot 5 as 4, which leaves no number for slot 0, so that one travels as 8192.
  // Library 2 sends 5 unchanged, and library 11 sends even 0 unchanged.
  EXPECT_EQ(convertIndexToParamChng(0, 0), 8192);
  EXPECT_EQ(convertIndexToParamChng(0, 5), 4);
  EXPECT_EQ(convertIndexToParamChng(2, 5), 5);
  EXPECT_EQ(convertIndexFromParamChng(0, 4), 5);
  EXPECT_EQ(convertIndexToParamChng(11, 0), 0);
  EXPECT_EQ(convertIndexToParamChng(11, 3), 3);
  EXPECT_EQ(convertIndexToParamChng(6, 0), 8192);
  EXPECT_EQ(convertIndexFromParamChng(1, 8192), 0);
  for (int lib = 0; lib <= 11; ++lib)
    for (uint16_t i = 0; i < 256; ++i)
      EXPECT_EQ(convertIndexFromParamChng(lib, convertIndexToParamChng(lib, i)), i)
          << lib << "/" << i;
}

TEST(LibraryChannels, ConversionToAndFromTheWire) {
  // Libraries 1 to 4 send kind * 128 + number: 2 * 128 + 3 = 259. Kind 5 is past the last channel
  // kind, so only the number is left.
  EXPECT_EQ(convertChToParamChng(1, 2, 3), 259);
  EXPECT_EQ(convertChToParamChng(7, 2, 3), 256);
  EXPECT_EQ(convertChToParamChng(0, 0, 5), 256);
  EXPECT_EQ(convertChToParamChng(4, 5, 3), 3);
  EXPECT_EQ(convertChToParamChng(6, 0, 2), 2);
  EXPECT_EQ(convertChToParamChng(12, 1, 2), 2);
  // Every channel kind of the module libraries, the stereo one (4) the last, there and back.
  for (int lib = 1; lib <= 4; ++lib) {
    for (uint16_t k = 0; k <= 4; ++k) {
      EXPECT_EQ(convertChToParamChng(lib, k, 3), k * 128 + 3) << lib << "/" << k;
      // numberBack goes in as the wire value and comes out as the channel number. 9 is no channel
      // kind, so a kind that was not written shows.
      uint16_t kindBack = 9, numberBack = convertChToParamChng(lib, k, 3);
      EXPECT_TRUE(convertChFromParamChng(lib, &kindBack, &numberBack));
      EXPECT_EQ(kindBack, k) << lib;
      EXPECT_EQ(numberBack, 3) << lib;
    }
  }

  uint16_t kind = 9, number = 259;
  EXPECT_TRUE(convertChFromParamChng(1, &kind, &number));
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(number, 3);
  // Library 8 ignores the number received: 17 comes back as 256 with kind 0.
  kind = 9, number = 17;
  EXPECT_TRUE(convertChFromParamChng(8, &kind, &number));
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(number, 256);
  number = 3;
  EXPECT_TRUE(convertChFromParamChng(6, &kind, &number));
  EXPECT_EQ(number, 3);
  EXPECT_FALSE(convertChFromParamChng(12, &kind, &number));
  EXPECT_FALSE(convertChFromParamChng(-1, &kind, &number));
}

TEST(BulkCategoryLetters, ByLibraryAndWireIndexes) {
  // Libraries 0, 5 and 12 share 'm', as does a negative number, so the letter alone does not name
  // the library.
  const char letters[13] = {'m', 'H', 'G', 'Y', 'Q', 'm', 'E', 'R', 'O', 'J', 'K', 'a', 'm'};
  for (int lib = 0; lib < 13; ++lib) EXPECT_EQ(getBulkCategoryID(lib), letters[lib]) << lib;
  EXPECT_EQ(getBulkCategoryID(-3), 'm');

  EXPECT_EQ(bulkWireIndex('Q', 40), 39);
  EXPECT_EQ(bulkSlotIndex('Q', 39), 40);
  EXPECT_EQ(bulkWireIndex('m', 256), 256);
  EXPECT_EQ(bulkWireIndex('S', 256), 256);
  EXPECT_EQ(bulkWireIndex('L', 2), 2);
  EXPECT_EQ(bulkWireIndex('a', 1), 0);
  EXPECT_EQ(bulkSlotIndex('H', 8448), 8448);
  // The header is 17 bytes up to and including the wire index, plus 2, 4 or 8 bytes of block
  // fields.
  EXPECT_EQ(bulkHeaderLength('Q'), 19u);
  EXPECT_EQ(bulkHeaderLength('a'), 21u);
  EXPECT_EQ(bulkHeaderLength('N'), 25u);
}

}  // namespace
}  // namespace memapi
