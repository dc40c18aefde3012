#include <memapi/bulk_categories.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace memapi {
namespace {

TEST(BulkCategories, TheTableAsAWhole) {
  const auto all = bulkCategories();
  ASSERT_EQ(all.size(), 15u);
  std::string letters;
  int previousOrder = -1, rows = 0, entries = 0;
  for (const auto& c : all) {
    letters += c.letter;
    EXPECT_GT(c.order, previousOrder) << c.letter;
    previousOrder = c.order;
    EXPECT_EQ(findBulkCategory(c.letter), &c);
    for (const auto& r : c.ranges) {
      ++rows;
      if (r.last >= r.first) entries += r.last - r.first + 1;
    }
  }
  EXPECT_EQ(letters, "SmQGYHEROLVUPCN");
  EXPECT_EQ(rows, 52);
  EXPECT_EQ(entries, 1139);
  EXPECT_EQ(findBulkCategory('a'), nullptr);
  EXPECT_EQ(findBulkCategory('m')->libraryNumber, 0);
  // The library functions' number of each category; collections and the card have none.
  const std::pair<char, int> wire[] = {{'S', -1}, {'m', 0}, {'Q', 1}, {'G', 2},  {'Y', 3},
                                       {'H', 6},  {'E', 4}, {'R', 7}, {'O', 8},  {'L', -1},
                                       {'V', -1}, {'U', -1}, {'P', -1}, {'C', -1}, {'N', -1}};
  for (const auto& [letter, library] : wire)
    EXPECT_EQ(findBulkCategory(letter)->wireLibrary, library) << letter;
}

TEST(BulkCategories, DumpFactsOfEveryLetter) {
  // The scene memory's and the automix store's index tables travel with a synchronisation; the
  // plug-in card's and the automix store's headers number blocks in two byte pairs.
  std::string withIndexTable, wide;
  for (const auto& c : bulkCategories()) {
    ASSERT_EQ(findBulkDumpFacts(c.letter), &c.dumps) << c.letter;
    if (c.dumps.hasIndexTable) withIndexTable += c.letter;
    if (c.dumps.maxBlocks != 128) wide += c.letter;
    EXPECT_TRUE(c.dumps.maxBlocks == 128 || c.dumps.maxBlocks == 16384) << c.letter;
  }
  EXPECT_EQ(withIndexTable, "m");
  EXPECT_EQ(wide, "N");
  EXPECT_EQ(findBulkCategory(kAutomixLetter), nullptr) << "the automix store travels apart";
  const BulkDumpFacts* automix = findBulkDumpFacts(kAutomixLetter);
  ASSERT_NE(automix, nullptr);
  EXPECT_TRUE(automix->hasIndexTable);
  EXPECT_EQ(automix->maxBlocks, 16384);
  EXPECT_EQ(findBulkDumpFacts('z'), nullptr);
}

TEST(BulkCategories, EntryArithmetic) {
  struct Case {
    char letter;
    int i;
    int normalized, sub;
    bool current;
  };
  const Case cases[] = {
      {'Q', 40, 40, 40, false},        // below every range
      {'Q', 41, 41, 41, false},        // a stored slot
      {'Q', 8192, 0, 8193, false},     // the slot-0 entry
      {'Q', 8450, 0, 2, true},         // input channel 2
      {'Q', 8580, 1, 4, true},         // bus 5
      {'Q', 8961, 4, 1, true},         // stereo right
      {'Q', 8832, 8832, 8832, false},  // the empty matrix range holds nothing
      {'H', 300, 300, 300, false},     // beyond the 40 inputs
      {'H', 290, 0, 34, true},        {'H', 390, 1, 6, true},      {'H', 769, 4, 1, true},
      {'m', 256, 0, 0, true},         {'m', 101, 101, 101, false}, {'S', 256, 0, 0, true},
      {'L', 3, 3, 3, false},          {'E', 8451, 0, 3, true},
  };
  for (const auto& c : cases) {
    const BulkCategory& cat = *findBulkCategory(c.letter);
    EXPECT_EQ(normalizeEntry(cat, c.i), c.normalized) << c.letter << c.i;
    EXPECT_EQ(subIndexOf(cat, c.i), c.sub) << c.letter << c.i;
    EXPECT_EQ(isCurrentData(cat, c.i), c.current) << c.letter << c.i;
  }
}

}  // namespace
}  // namespace memapi
