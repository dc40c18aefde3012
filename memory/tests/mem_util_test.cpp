#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

#include "formats/mem_util.h"

using namespace mem;

TEST(MemUtil, ChecksumIsComplementOfWordSumStoredBigEndian) {
  uint8_t block[4] = {0x12, 0x34, 0xAA, 0xBB};
  const uint16_t check = mem_CalcCheckSum(block, sizeof block);
  EXPECT_EQ(check, 0xCBED);  // 0xEDCB with its bytes exchanged
  std::memcpy(block + 2, &check, 2);
  EXPECT_EQ(block[2], 0xED);
  EXPECT_EQ(block[3], 0xCB);
}

TEST(MemUtil, ChecksumDropsCarriesAndIgnoresItsOwnWord) {
  // 0xFFFF + 0x0002 = 0x0001 with the carry dropped; complement 0xFFFE.
  const uint8_t block[6] = {0xFF, 0xFF, 0x00, 0x02, 0x55, 0x66};
  EXPECT_EQ(mem_CalcCheckSum(block, 6), 0xFEFF);
  const uint8_t only_check[2] = {0x12, 0x34};
  EXPECT_EQ(mem_CalcCheckSum(only_check, 2), 0xFFFF);
}

TEST(MemUtil, EndianSwaps) {
  EXPECT_EQ(mem_EndianSwap16(0x0080), -32768);
  EXPECT_EQ(mem_EndianSwap16(0x3412), 0x1234);
  EXPECT_EQ(mem_EndianSwap16(0xFFFF), -1);
  EXPECT_EQ(mem_EndianSwap32(0x12345678u), 0x78563412u);
}

TEST(MemUtil, CompareOfEmptyBlocksIsNotEqual) {
  const uint8_t a[3] = {1, 2, 3}, b[3] = {1, 2, 3}, c[3] = {1, 2, 4};
  EXPECT_EQ(mem_Compare(a, b, 3), 1);
  EXPECT_EQ(mem_Compare(a, c, 3), 0);
  EXPECT_EQ(mem_Compare(a, c, 2), 1);
  EXPECT_EQ(mem_Compare(a, b, 0), 0);
}

TEST(MemUtil, OverlappingCopyRunsFrontToBack) {
  // For every distance and length the result equals a byte-by-byte forward copy.
  for (int distance = 1; distance <= 9; ++distance) {
    for (uint32_t count : {1u, 2u, 7u, 8u, 31u, 64u}) {
      std::vector<uint8_t> buf(100), expect(100);
      std::iota(buf.begin(), buf.end(), uint8_t{1});
      expect = buf;
      for (uint32_t i = 0; i < count; ++i) expect[10 + distance + i] = expect[10 + i];
      mem_Copy(buf.data() + 10, buf.data() + 10 + distance, count);
      EXPECT_EQ(buf, expect) << "distance " << distance << " count " << count;
    }
  }
  std::array<uint8_t, 8> run = {7, 0, 0, 0, 0, 0, 0, 0};
  mem_copy_byte(run.data(), run.data() + 1, 7);
  EXPECT_EQ(run, (std::array<uint8_t, 8>{7, 7, 7, 7, 7, 7, 7, 7}));
}

TEST(MemUtil, BackwardOverlapAndPlainCopy) {
  std::array<uint8_t, 6> buf = {1, 2, 3, 4, 5, 6};
  mem_Copy(buf.data() + 2, buf.data(), 4);
  EXPECT_EQ(buf, (std::array<uint8_t, 6>{3, 4, 5, 6, 5, 6}));
  std::array<uint8_t, 3> dst = {9, 9, 9};
  mem_Copy(buf.data(), dst.data(), 0);
  EXPECT_EQ(dst, (std::array<uint8_t, 3>{9, 9, 9}));
}

TEST(MemUtil, FillAndClear) {
  std::array<uint8_t, 5> buf = {1, 2, 3, 4, 5};
  mem_Fill(buf.data(), 3, 0x20);
  EXPECT_EQ(buf, (std::array<uint8_t, 5>{0x20, 0x20, 0x20, 4, 5}));
  mem_fill_byte(buf.data() + 3, 2, 0xEE);
  EXPECT_EQ(buf[4], 0xEE);
  mem_Clear(buf.data(), 5);
  EXPECT_EQ(buf, (std::array<uint8_t, 5>{}));
}

TEST(MemUtil, ChecksumOfBlocksTooShortToHoldAWordBesidesItsOwn) {
  // Sizes 0 to 3 sum nothing (the complement of 0); 4 and 5 sum the first word only. Each block
  // is a heap copy of exactly its size, so that a read past its end is seen by the sanitizer.
  struct Case {
    uint32_t size;
    uint16_t check;
  };
  const Case cases[] = {{0, 0xFFFF}, {1, 0xFFFF}, {2, 0xFFFF},
                        {3, 0xFFFF}, {4, 0xCBED}, {5, 0xCBED}};
  const uint8_t bytes[] = {0x12, 0x34, 0xAA, 0xBB, 0xCC};
  for (const Case& c : cases) {
    const std::vector<uint8_t> block(bytes, bytes + c.size);
    EXPECT_EQ(mem_CalcCheckSum(block.data(), c.size), c.check) << "size " << c.size;
  }
}
