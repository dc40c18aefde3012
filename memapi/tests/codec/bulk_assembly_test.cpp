/*
 * Splits entries into bulk dump messages, parses them and feeds the blocks to CBulkAssembly,
 * checking the step each block returns and the entry joined at the end. Blocks have to arrive in
 * order, starting with block 0, and agree on the entry and the last block number. A block that
 * does not fit is ignored without harming the entry in progress, while a new block 0 starts over.
 * The finished entry stays readable after the block count has gone back to 0.
 */
#include <memapi/bulk_assembly.h>

#include <gtest/gtest.h>

namespace memapi {
namespace {

using Bytes = std::vector<uint8_t>;
using Step = CBulkAssembly::Step;

// The blocks of one entry as messages and parsed (views into the messages).
struct Dumps {
  // The messages have to live as long as the parsed blocks that point into them. Moving the struct
  // keeps that valid, but a copy's blocks would still point into the original's messages.
  std::vector<SysexMessage> messages;
  std::vector<BulkDumpMsg> parsed;
};

Dumps dumpsOf(char category, int wireIndex, const Bytes& entry) {
  Dumps d;
  d.messages = buildBulkDumps(0, category, wireIndex, entry);
  for (const auto& m : d.messages) d.parsed.push_back(std::get<BulkDumpMsg>(*parseSysex(m, 0)));
  return d;
}

Bytes entryOf(size_t n) {
  Bytes e(n);
  // The multiple of 31 alone repeats every 256 bytes. Adding i / 256 shifts each run by one, so
  // byte 256 is 1 where byte 0 is 0, and swapped or repeated blocks show up.
  for (size_t i = 0; i < n; ++i) e[i] = static_cast<uint8_t>(i * 31 + i / 256);
  return e;
}

TEST(BulkAssembly, JoinsThreeBlocksOnce) {
  const Bytes entry = entryOf(7000);
  const Dumps d = dumpsOf('m', 4, entry);
  ASSERT_EQ(d.parsed.size(), 3u);
  CBulkAssembly a;
  EXPECT_EQ(a.add(d.parsed[0]), Step::kPending);
  EXPECT_EQ(a.blocksReceived(), 1);
  EXPECT_EQ(a.add(d.parsed[1]), Step::kPending);
  EXPECT_EQ(a.add(d.parsed[2]), Step::kComplete);
  EXPECT_TRUE(std::equal(a.entry().begin(), a.entry().end(), entry.begin(), entry.end()));
  EXPECT_EQ(a.blocksReceived(), 0);
  // The last block again is out of order now.
  EXPECT_EQ(a.add(d.parsed[2]), Step::kIgnored);
}

TEST(BulkAssembly, ASingleBlockAndAnEmptyEntry) {
  const Bytes entry = entryOf(200);
  const Dumps one = dumpsOf('Q', 39, entry);
  CBulkAssembly a;
  ASSERT_EQ(a.add(one.parsed[0]), Step::kComplete);
  EXPECT_EQ(Bytes(a.entry().begin(), a.entry().end()), entry);
  const Dumps empty = dumpsOf('Q', 39, {});
  // An empty entry still travels as one block, and completing it replaces the 200 bytes joined
  // before.
  ASSERT_EQ(a.add(empty.parsed[0]), Step::kComplete);
  EXPECT_TRUE(a.entry().empty());
}

// Entries of whole blocks fill their room exactly: one full block, and two.
TEST(BulkAssembly, EntriesThatFillTheirBlocksExactly) {
  for (size_t blocks : {1u, 2u}) {
    SCOPED_TRACE(blocks);
    const Bytes entry = entryOf(blocks * kBulkBlockBytes);
    const Dumps d = dumpsOf('Q', 39, entry);
    ASSERT_EQ(d.parsed.size(), blocks);
    CBulkAssembly a;
    // Starts as ignored so that the final check can pass only if the last block really completed
    // the entry.
    Step last = Step::kIgnored;
    for (const auto& block : d.parsed) last = a.add(block);
    EXPECT_EQ(last, Step::kComplete);
    EXPECT_EQ(Bytes(a.entry().begin(), a.entry().end()), entry);
  }
}

TEST(BulkAssembly, AGapIsIgnoredAndTheEntryGoesOn) {
  const Bytes entry = entryOf(7000);
  const Dumps d = dumpsOf('H', 256, entry);
  CBulkAssembly a;
  ASSERT_EQ(a.add(d.parsed[0]), Step::kPending);
  EXPECT_EQ(a.add(d.parsed[2]), Step::kIgnored);
  // The ignored block 2 was not kept, so it has to be sent again after block 1.
  EXPECT_EQ(a.add(d.parsed[1]), Step::kPending);
  EXPECT_EQ(a.add(d.parsed[2]), Step::kComplete);
  EXPECT_TRUE(std::equal(a.entry().begin(), a.entry().end(), entry.begin(), entry.end()));
}

TEST(BulkAssembly, BlockZeroStartsAgainAfterABrokenDump) {
  const Bytes first = entryOf(7000), second = entryOf(4000);
  const Dumps broken = dumpsOf('m', 4, first);
  const Dumps next = dumpsOf('m', 9, second);
  CBulkAssembly a;
  ASSERT_EQ(a.add(broken.parsed[0]), Step::kPending);
  ASSERT_EQ(a.add(broken.parsed[1]), Step::kPending);  // block 2 never comes
  EXPECT_EQ(a.add(next.parsed[0]), Step::kPending);
  EXPECT_EQ(a.add(next.parsed[1]), Step::kComplete);
  EXPECT_TRUE(std::equal(a.entry().begin(), a.entry().end(), second.begin(), second.end()));
}

TEST(BulkAssembly, BlocksOfAnotherEntryOrCountAreIgnored) {
  const Dumps d = dumpsOf('m', 4, entryOf(7000));
  const Dumps other = dumpsOf('m', 5, entryOf(7000));
  const Dumps shorter = dumpsOf('m', 4, entryOf(5000));
  CBulkAssembly a;
  ASSERT_EQ(a.add(d.parsed[0]), Step::kPending);
  EXPECT_EQ(a.add(other.parsed[1]), Step::kIgnored);
  EXPECT_EQ(a.add(shorter.parsed[1]), Step::kIgnored);  // says last block 1, not 2
  // Neither refused block disturbed the pending entry, so its own block 1 is still the next one
  // expected.
  EXPECT_EQ(a.add(d.parsed[1]), Step::kPending);
  a.reset();
  // Block 2 would have completed the entry had the reset not dropped the first two blocks.
  EXPECT_EQ(a.add(d.parsed[2]), Step::kIgnored);
}

TEST(BulkAssembly, NoEntryGrowsBeyondItsBlocks) {
  // A single block that claims to be the whole entry but carries more than one block's bytes.
  const Bytes big = entryOf(kBulkBlockBytes + 7);
  SysexMessage m = buildBulkSendMsg(0, 'G', 4, 0, 0, unsigned(13 + packedSize(big.size())));
  appendPacked(m, big);
  // The checksum covers everything from byte 6 on, so it is computed after the data is appended
  // and before the closing F7.
  m.push_back(calcChecksum(m.data() + 6, m.size() - 6));
  m.push_back(0xF7);
  const auto parsed = parseSysex(m, 0);
  // The message parses, which shows that the refusal below comes from the assembly and not from
  // the parser.
  ASSERT_TRUE(parsed);
  CBulkAssembly a;
  EXPECT_EQ(a.add(std::get<BulkDumpMsg>(*parsed)), Step::kIgnored);
  EXPECT_TRUE(a.entry().empty());
}

}  // namespace
}  // namespace memapi
