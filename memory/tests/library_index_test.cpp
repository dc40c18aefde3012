// The index table of slots over fixed stored entries: moving, exchanging and checking tables.
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include <memory/result_codes.h>

#include "formats/mem_util.h"
#include "libraries/library_index.h"

namespace mem {
namespace {

// A table of n slots with slots 0..readOnlyLast fixed, set to identity.
struct Table {
  explicit Table(uint32_t n, uint32_t readOnlyLast = 0) : bytes(n * kLibIndexEntrySize) {
    LibIndexTableInitialize(View(readOnlyLast));
    last = readOnlyLast;
  }
  LibIndexTable View(uint32_t readOnlyLast) {
    return {bytes.data(), static_cast<uint32_t>(bytes.size() / kLibIndexEntrySize), 0,
            readOnlyLast};
  }
  LibIndexTable View() { return View(last); }
  std::vector<uint16_t> Entries() {
    std::vector<uint16_t> e;
    for (size_t i = 0; i < bytes.size(); i += 2) e.push_back(mem_GetBE16(&bytes[i]));
    return e;
  }
  std::vector<uint8_t> bytes;
  uint32_t last = 0;
};

std::vector<uint16_t> Identity(uint32_t n) {
  std::vector<uint16_t> e(n);
  for (uint32_t i = 0; i < n; ++i) e[i] = static_cast<uint16_t>(i);
  return e;
}

TEST(LibIndex, InitialisedAsIdentityBigEndian) {
  Table t(101, 1);
  EXPECT_EQ(t.Entries(), Identity(101));
  EXPECT_EQ(t.bytes[2 * 100], 0);
  EXPECT_EQ(t.bytes[2 * 100 + 1], 100);
  EXPECT_EQ(GetLibIndexEntry(t.View(), 57), 57);
}

// The scene memory's geometry: 101 slots, slots 0 and 1 fixed.
TEST(LibIndex, ConditionsOfMovesAndSwaps) {
  struct Case {
    uint32_t a, b, count;
    bool swap;
    int result;
  };
  const Case cases[] = {
      {3, 6, 1, false, kOk},            // scene 3 to just before 6
      {6, 3, 2, false, kOk},            // 6-7 to start at 3
      {3, 101, 2, false, kOk},          // to the end
      {3, 102, 1, false, kOutOfRange},  // target beyond the end
      {3, 3, 1, false, kOutOfRange},
      {3, 5, 0, false, kOutOfRange},
      {3, 4, 2, false, kOutOfRange},   // target inside the block
      {3, 5, 2, false, kOk},           // just behind the block: nothing moves
      {99, 3, 3, false, kOutOfRange},  // block reaches slot 101
      {2, 1, 1, false, kReadOnly},     // onto the initial data
      {1, 5, 1, false, kReadOnly},     // the initial data itself
      {0, 5, 1, false, kReadOnly},
      {2, 50, 3, true, kOk},
      {2, 4, 3, true, kOutOfRange},  // the blocks overlap
      {50, 2, 3, true, kOk},
      {98, 2, 3, true, kOk},
      {2, 99, 3, true, kOutOfRange},  // block b runs past slot 100
      {1, 50, 1, true, kReadOnly},
      {50, 1, 1, true, kReadOnly},
      {0xFFFFFFFFu, 2, 2, false, kOutOfRange},  // no wrap in a + count
      {2, 0xFFFFFFFFu, 2, true, kOutOfRange},
  };
  Table t(101, 1);
  for (const Case& c : cases) {
    EXPECT_EQ(CheckInsSwapCondition(t.View(), c.a, c.b, c.count, c.swap), c.result)
        << c.a << " " << c.b << " " << c.count << " " << c.swap;
  }
  // With no read-only range, slot 0 still never moves.
  EXPECT_EQ(CheckInsSwapCondition(t.View(0), 1, 5, 1, false), kOk);
  EXPECT_EQ(CheckInsSwapCondition(t.View(0), 2, 0, 1, false), kReadOnly);
  LibIndexTable none = t.View(0);
  none.readOnlyFirst = 1;  // an empty range: first above last
  EXPECT_EQ(CheckInsSwapCondition(none, 1, 5, 1, false), kOk);
  EXPECT_EQ(CheckInsSwapCondition(none, 0, 5, 1, false), kReadOnly);  // slot 0 never moves
  EXPECT_EQ(CheckInsSwapCondition(none, 0, 5, 1, true), kReadOnly);
  // A block moved down that holds a read-only slot itself.
  LibIndexTable middle = t.View(0);
  middle.readOnlyFirst = middle.readOnlyLast = 5;
  EXPECT_EQ(CheckInsSwapCondition(middle, 4, 2, 3, false), kReadOnly);
  EXPECT_EQ(CheckInsSwapCondition(middle, 6, 2, 3, false), kReadOnly);  // passes over it
  EXPECT_EQ(CheckInsSwapCondition(middle, 7, 6, 3, false), kOk);
  EXPECT_EQ(CheckInsSwapCondition(middle, 3, 10, 2, true), kOk);  // ends just before it
  EXPECT_EQ(CheckInsSwapCondition(middle, 3, 10, 3, true), kReadOnly);
}

TEST(LibIndex, MovesCloseTheGap) {
  Table t(101, 1);
  // Sorting scene 3 behind scene 5: the move ends just before 6.
  ASSERT_EQ(InsertLibrary(t.View(), 3, 6, 1), kOk);
  std::vector<uint16_t> want = Identity(101);
  want[3] = 4;
  want[4] = 5;
  want[5] = 3;
  EXPECT_EQ(t.Entries(), want);
  // And back: the block starts at 3.
  ASSERT_EQ(InsertLibrary(t.View(), 5, 3, 1), kOk);
  EXPECT_EQ(t.Entries(), Identity(101));

  ASSERT_EQ(InsertLibrary(t.View(), 10, 4, 3), kOk);
  want = Identity(101);
  const uint16_t moved[] = {10, 11, 12, 4, 5, 6, 7, 8, 9};
  for (uint32_t i = 0; i < 9; ++i) want[4 + i] = moved[i];
  EXPECT_EQ(t.Entries(), want);

  Table end(17);
  ASSERT_EQ(InsertLibrary(end.View(), 1, 17, 2), kOk);
  want = Identity(17);
  for (uint32_t i = 1; i <= 14; ++i) want[i] = static_cast<uint16_t>(i + 2);
  want[15] = 1;
  want[16] = 2;
  EXPECT_EQ(end.Entries(), want);
}

TEST(LibIndex, SwapsExchangeBlocks) {
  Table t(17);
  ASSERT_EQ(SwapLibrary(t.View(), 2, 10, 3), kOk);
  std::vector<uint16_t> want = Identity(17);
  for (uint32_t i = 0; i < 3; ++i) {
    want[2 + i] = static_cast<uint16_t>(10 + i);
    want[10 + i] = static_cast<uint16_t>(2 + i);
  }
  EXPECT_EQ(t.Entries(), want);
}

TEST(LibIndex, RefusedChangesLeaveTheTable) {
  Table t(17);
  ASSERT_EQ(SwapLibrary(t.View(), 2, 10, 3), kOk);
  const std::vector<uint8_t> before = t.bytes;
  EXPECT_EQ(InsertLibrary(t.View(), 0, 5, 1), kReadOnly);
  EXPECT_EQ(InsertLibrary(t.View(), 3, 4, 3), kOutOfRange);
  EXPECT_EQ(SwapLibrary(t.View(), 15, 1, 3), kOutOfRange);
  EXPECT_EQ(SwapLibrary(t.View(), 2, 3, 2), kOutOfRange);
  EXPECT_EQ(t.bytes, before);
}

// Any sequence of changes keeps the table a permutation with slot 0 in place.
TEST(LibIndex, ChangesKeepAPermutation) {
  std::mt19937 random(12);
  Table t(17);
  for (int i = 0; i < 5000; ++i) {
    const uint32_t a = random() % 20, b = random() % 20, count = random() % 5;
    const bool swap = random() % 2 != 0;
    const std::vector<uint8_t> before = t.bytes;
    const int result =
        swap ? SwapLibrary(t.View(), a, b, count) : InsertLibrary(t.View(), a, b, count);
    if (result != kOk) {
      EXPECT_EQ(t.bytes, before);
    }
    ASSERT_EQ(CheckLibIndexTable(t.bytes.data(), 17), kOk) << i;
  }
}

TEST(LibIndex, OutsideTablesMustBePermutationsFixingSlotZero) {
  auto bytes = [](std::vector<uint16_t> e) {
    std::vector<uint8_t> b(e.size() * 2);
    for (size_t i = 0; i < e.size(); ++i) mem_PutBE16(&b[i * 2], e[i]);
    return b;
  };
  struct Case {
    std::vector<uint16_t> entries;
    int result;
  };
  const Case cases[] = {
      {{0, 1, 2, 3}, kOk},
      {{0, 3, 1, 2}, kOk},
      {{1, 0, 2, 3}, kOutOfRange},  // slot 0 moved
      {{0, 1, 1, 3}, kOutOfRange},  // two slots share an entry
      {{0, 1, 2, 4}, kOutOfRange},  // past the stored entries
      {{0, 1, 2, 0xFFFF}, kOutOfRange},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> b = bytes(c.entries);
    EXPECT_EQ(CheckLibIndexTable(b.data(), 4), c.result) << ::testing::PrintToString(c.entries);
  }
  EXPECT_EQ(CheckLibIndexTable(nullptr, 4), kOutOfRange);
}

}  // namespace
}  // namespace mem
