// Requests from the editor and the console's answers, bytes compared whole.
#include "console_fixture.h"

#include <memapi/bulk_categories.h>
#include <memory/automix_library.h>
#include <memory/collection.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/scene_memory.h>

namespace console::testing {
namespace {

using Received = CConsoleSim::Received;

// Joins byte runs in order into a new vector, so an expected message can be written as header,
// packed values and end byte.
Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Gives the four wire bytes of one value: 28 bits in two's complement, seven to a byte, high bits
// first, so -7 becomes 7F 7F 7F 79.
Bytes value(int32_t v) {
  const auto b = memapi::packValue28(v);
  return Bytes(b.begin(), b.end());
}

// The expected headers are spelled out byte by byte, not taken from the codec's builder, so an
// error in its addressing would show. Byte 7 is the parameter and byte 8 the channel; 0x7F in
// either place asks for all of them.
TEST(ConsoleAnswers, ParameterRequestsEchoTheirAddressing) {
  CollectingConsole c;
  mem::CElement& pan = c.element(mem::kInputChannelPan);
  // The model takes the channel before the parameter, the reverse of the message builders: this is
  // channel 2 of parameter 0.
  ASSERT_EQ(pan.SetIndParam(2, 0, -7, mem::kDirtyAll), mem::kOk);
  ASSERT_EQ(pan.SetIndParam(3, 0, 9, mem::kDirtyAll), mem::kOk);

  // One value.
  EXPECT_EQ(c.receive(*memapi::buildParamRequestMsg(0, mem::kInputChannelPan, 0, 2)),
            Received::kAnswered);
  // take empties the collected list, so each comparison covers just the messages since the
  // previous take, and comparing the whole list also rules out an extra one.
  EXPECT_EQ(c.take(),
            (std::vector<Bytes>{
                cat({{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x1B, 0x00, 0x02}, value(-7), {0xF7}})}));

  // Every channel of the parameter, 0x7F kept.
  EXPECT_EQ(c.receive(*memapi::buildParamRequestMsg(0, mem::kInputChannelPan, 0, 0x7F)),
            Received::kAnswered);
  Bytes all = {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x1B, 0x00, 0x7F};
  for (uint32_t ch = 0; ch < 40; ++ch) all = cat({all, value(pan.GetIndParam(ch, 0))});
  all.push_back(0xF7);
  const auto answers = c.take();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], all);
  // Nine header bytes come first and each value takes four, so channel 3 starts at byte 21 and its
  // lowest seven bits are at byte 24.
  EXPECT_EQ(answers[0][9 + 4 * 3 + 3], 9);  // channel 3

  // Every parameter of one channel of a type-4 element, parameter-major.
  mem::CElement& keys = c.element(mem::kBackupKeySelect);
  EXPECT_EQ(c.receive(*memapi::buildParamRequestMsg(0, mem::kBackupKeySelect, 0x7F, 0)),
            Received::kAnswered);
  Bytes everyParam = {0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x04, 0x09, 0x7F, 0x00};
  for (uint32_t p = 0; p < keys.GetNumParams(); ++p)
    everyParam = cat({everyParam, value(keys.GetIndParam(0, p))});
  everyParam.push_back(0xF7);
  EXPECT_EQ(c.take(), (std::vector<Bytes>{everyParam}));
}

TEST(ConsoleAnswers, AThreeByteElementNumberComesBackAsItWent) {
  CollectingConsole c;
  const int global = 128 + 129;  // type 3, local 129
  const Bytes request = *memapi::buildParamRequestMsg(0, global, 1, 0);
  // Checked before sending, because the test means nothing if the request used the one-byte
  // element number seen in the requests above.
  ASSERT_EQ(Bytes(request.begin() + 6, request.begin() + 9), (Bytes{0x00, 0x00, 0x03}));
  EXPECT_EQ(c.receive(request), Received::kAnswered);
  const auto answers = c.take();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0],
            *memapi::buildParamChangeMsg(0, global, 1, 0, c.element(global).GetIndParam(0, 1)));
}

TEST(ConsoleAnswers, IndexTablesOfTheRightSize) {
  CollectingConsole c;
  mem::CSceneMemory& scene = *c.sim.memory().GetSceneMemory();
  Bytes sceneTable(scene.GetLibIndexTableSize());
  scene.GetLibIndexTable(sceneTable.data());
  // An entry is two bytes, so 202 bytes cover slots 0 to 100.
  ASSERT_EQ(sceneTable.size(), 202u);
  EXPECT_EQ(c.receive(*memapi::buildIndexTableRequest(0, 0)), Received::kAnswered);
  Bytes want = {0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x13, 0x00};
  // Sysex data bytes must stay below 0x80 and raw table bytes need not, so the table travels
  // packed.
  memapi::appendPacked(want, sceneTable);
  want.push_back(0xF7);
  EXPECT_EQ(c.take(), (std::vector<Bytes>{want}));

  EXPECT_EQ(c.receive(*memapi::buildIndexTableRequest(0, 11)), Received::kAnswered);
  const auto automix = c.take();
  ASSERT_EQ(automix.size(), 1u);
  EXPECT_EQ(automix[0][6], 0x0B);
  // The 8 is the seven bytes before the table plus the end byte; 34 is the automix table's size
  // before packing.
  EXPECT_EQ(automix[0].size(), 8 + memapi::packedSize(34));
}

TEST(ConsoleAnswers, BulkRequestsForSlots) {
  CollectingConsole c;
  mem::CLibraryBase& eq = *c.sim.memory().GetLibrary(4);
  // A preset slot: its entry, in one block, with the same category and wire index.
  Bytes preset(eq.GetDataSize());
  // Preset slot 1 is wire index 0: for this category the wire counts one lower than the library.
  ASSERT_EQ(eq.GetData(1, preset.data(), uint32_t(preset.size())), mem::kOk);
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(0, 'Q', 0)), Received::kAnswered);
  EXPECT_EQ(c.take(), memapi::buildBulkDumps(0, 'Q', 0, preset));

  // An empty user slot: one block without data.
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(0, 'Q', 40)), Received::kAnswered);
  // The count 0x000D is 13 and covers bytes 6 to 18, from the 'L' to the block number. The
  // checksum runs over those same 13 bytes, which is why it starts at offset 6. Wire index 0x28 is
  // 40, the library's slot 41.
  Bytes empty = {0xF0, 0x43, 0x00, 0x7E, 0x00, 0x0D, 'L',  'M',  ' ', ' ',
                 '5',  'B',  '2',  '7',  'Q',  0x00, 0x28, 0x00, 0x00};
  empty.push_back(memapi::calcChecksum(empty.data() + 6, 13));
  empty.push_back(0xF7);
  EXPECT_EQ(c.take(), (std::vector<Bytes>{empty}));

  // The factory scene (slot 1, wire 0), as stored.
  mem::CSceneMemory& scene = *c.sim.memory().GetSceneMemory();
  const uint8_t* address = nullptr;
  uint32_t size = 0;
  // Asked for the size alone, so the buffer fits; the contents are then copied out by GetData.
  ASSERT_EQ(scene.GetDataInfo(1, address, size), mem::kOk);
  Bytes stored(size);
  ASSERT_EQ(scene.GetData(1, stored.data(), size), mem::kOk);
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(0, 'm', 0)), Received::kAnswered);
  EXPECT_EQ(c.take(), memapi::buildBulkDumps(0, 'm', 0, stored));
}

TEST(ConsoleAnswers, BulkRequestsForCurrentData) {
  CollectingConsole c;
  mem::CMixerMemory& memory = c.sim.memory();
  // Channel library, input channel 34 (entry 290).
  mem::CLibraryBase& channel = *memory.GetLibrary(1);
  Bytes current(channel.GetDataSize());
  // Index 256 and up names live data instead of a slot, so input channel 34 is 256 + 34 = 290.
  ASSERT_EQ(channel.GetCurrentData(0, 34, current.data(), uint32_t(current.size())), mem::kOk);
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(0, 'H', 290)), Received::kAnswered);
  EXPECT_EQ(c.take(), memapi::buildBulkDumps(0, 'H', 290, current));

  // The current scene, compressed.
  mem::CSceneMemory& scene = *memory.GetSceneMemory();
  Bytes block(scene.GetWorkSize());
  // The buffer starts at the full work size because the compressed length is known only
  // afterwards; the returned length then trims it.
  block.resize(scene.CollectParamsCompressToBuffer(block.data()));
  ASSERT_FALSE(block.empty());
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(0, 'm', 256)), Received::kAnswered);
  EXPECT_EQ(c.take(), memapi::buildBulkDumps(0, 'm', 256, block));

  // The control collection: larger than a block, so two blocks in order.
  mem::CCollectionBase& control = *memory.GetCollection(5);
  Bytes bank(control.GetDataSize());
  ASSERT_EQ(control.GetData(0, bank.data(), uint32_t(bank.size())), mem::kOk);
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(0, 'C', 256)), Received::kAnswered);
  const auto blocks = c.take();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks, memapi::buildBulkDumps(0, 'C', 256, bank));
  // Blocks count from 0, so with two blocks byte 17 holds 1, while byte 18 is the block's own
  // number.
  EXPECT_EQ(blocks[0][17], 1);  // last block
  EXPECT_EQ(blocks[1][18], 1);  // block

  // The plug-in card data, header of 25 bytes.
  c.sim.pluginCardData() = {1, 2, 3};
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(0, 'N', 0)), Received::kAnswered);
  EXPECT_EQ(c.take(), memapi::buildBulkDumps(0, 'N', 0, Bytes{1, 2, 3}));
}

TEST(ConsoleAnswers, AnEmptyAutomixSlot) {
  CollectingConsole c;
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(0, 'a', 2)), Received::kAnswered);
  EXPECT_EQ(c.take(), memapi::buildBulkDumps(0, 'a', 2, {}));
  // The comparison above uses the builder on both sides, so the length is pinned here as well: 23
  // bytes, two more than the empty 'Q' block.
  EXPECT_EQ(memapi::buildBulkDumps(0, 'a', 2, {})[0].size(), 23u);
}

TEST(ConsoleAnswers, BulkRequestsItCannotAnswer) {
  CollectingConsole c;
  // Three separate reasons to refuse: an unknown category letter, a different model text, and
  // device number 1 while the console has 0.
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(0, 'Z', 0)), Received::kRefused);
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(0, 'Q', 0, "OTHER 01")), Received::kRefused);
  EXPECT_EQ(c.receive(memapi::buildBulkRequestMsg(1, 'Q', 0)), Received::kRefused);
  EXPECT_TRUE(c.take().empty());
}

TEST(ConsoleAnswers, MeterDataWhileRequested) {
  CollectingConsole c;
  const auto& t = c.sim.timing();
  const uint32_t key = memapi::meterGroupKey(mem::kMeterInputRaw, 0, 20);
  // The request is only noted, hence applied and not answered; the readings go out from tick.
  EXPECT_EQ(c.receive(memapi::buildMeterRequest(0, key), kT0), Received::kApplied);
  c.sim.tick(kT0);
  auto sent = c.take();
  ASSERT_EQ(sent.size(), 1u);
  const auto parsed = memapi::parseSysex(sent[0], 0);
  ASSERT_TRUE(parsed);
  const auto& data = std::get<memapi::MeterDataMsg>(*parsed);
  EXPECT_EQ(data.type, 0);
  EXPECT_EQ(data.group, 0);
  // Channel 20 was asked for, but groups hold 16 channels, so the one containing it starts at 16.
  EXPECT_EQ(data.first, 16);
  EXPECT_EQ(data.readingCount(), 16u);
  // Kept as a copy, since the message it was parsed from is replaced in sent below.
  const Bytes firstReadings(data.readings.begin(), data.readings.end());

  // The levels move.
  c.sim.tick(kT0 + t.meterInterval * 5);
  // Five intervals passed before this tick, yet one message is expected: missed rounds are not
  // made up.
  sent = c.take();
  ASSERT_EQ(sent.size(), 1u);
  const auto later = memapi::parseSysex(sent[0], 0);
  const auto& moved = std::get<memapi::MeterDataMsg>(*later).readings;
  EXPECT_NE(Bytes(moved.begin(), moved.end()), firstReadings);

  // A renewal keeps it going past the timeout; without one it stops.
  EXPECT_EQ(c.receive(memapi::buildMeterRequest(0, key), kT0 + std::chrono::seconds(6)),
            Received::kApplied);
  // The first request is 13 s old by now, but the renewal at 6 s is only 7 s old and still counts.
  c.sim.tick(kT0 + std::chrono::seconds(13));
  EXPECT_EQ(c.take().size(), 1u);
  // Now 8.001 s after the renewal, which is past the timeout, so the group is dropped as well as
  // silent.
  c.sim.tick(kT0 + std::chrono::seconds(14) + std::chrono::milliseconds(1));
  EXPECT_TRUE(c.take().empty());
  EXPECT_TRUE(c.sim.meterGroups().empty());

  // A stop ends every group at once.
  EXPECT_EQ(c.receive(memapi::buildMeterRequest(0, key), kT0), Received::kApplied);
  EXPECT_EQ(
      c.receive(memapi::buildMeterRequest(0, memapi::meterGroupKey(mem::kMeterBusRaw, 1, 0)), kT0),
      Received::kApplied);
  EXPECT_EQ(c.sim.meterGroups().size(), 2u);
  EXPECT_EQ(c.receive(memapi::buildMeterStopRequest(0), kT0), Received::kApplied);
  c.sim.tick(kT0 + std::chrono::seconds(1));
  EXPECT_TRUE(c.take().empty());
  // With pings off, no meter groups and no time code, no timed work is left, and the maximum time
  // says so.
  EXPECT_EQ(c.sim.nextDue(), SimTime::max());
}

TEST(ConsoleAnswers, MeterGroupsHaveALimit) {
  CollectingConsole c;
  // Each g gives a different key: the low seven bits go into bits 16 to 22 and the rest from bit
  // 8, so 1 gives 0x06010004 and 128 gives 0x06000104.
  for (uint32_t g = 0; g < CConsoleSim::kMaxMeterGroups; ++g)
    ASSERT_EQ(
        c.receive(memapi::buildMeterRequest(0, 0x06000004u | (g % 128) << 16 | (g / 128) << 8)),
        Received::kApplied);
  EXPECT_EQ(c.receive(memapi::buildMeterRequest(0, 0x01000008)), Received::kRefused);
  // A group already sent may still be renewed.
  EXPECT_EQ(c.receive(memapi::buildMeterRequest(0, 0x06000004)), Received::kApplied);
  EXPECT_EQ(c.sim.meterGroups().size(), CConsoleSim::kMaxMeterGroups);
}

TEST(ConsoleAnswers, TimeCodeWhileAskedAndPings) {
  CollectingConsole c;
  EXPECT_EQ(c.receive(memapi::buildTimeCodeRequest(0, true), kT0), Received::kApplied);
  // 3661 s is one hour, one minute and one second, the 1, 1, 1, 0 below. As kT0 is itself an hour
  // on the clock, an hour of 1 shows that time code counts from the request.
  c.sim.tick(kT0 + std::chrono::seconds(3661));
  auto sent = c.take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 7),
            (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x22, 0x00}));
  EXPECT_EQ(Bytes(sent[0].begin() + 7, sent[0].end()), (Bytes{1, 1, 1, 0, 0xF7}));
  EXPECT_EQ(c.receive(memapi::buildTimeCodeRequest(0, false), kT0), Received::kApplied);
  c.sim.tick(kT0 + std::chrono::seconds(3700));
  EXPECT_TRUE(c.take().empty());

  auto t = c.sim.timing();
  t.pingInterval = std::chrono::seconds(3);
  c.sim.setTiming(t);
  c.sim.tick(kT0);
  c.sim.tick(kT0 + std::chrono::seconds(2));
  // The first ping is due at once and the next 3 s later, so the tick at 2 s adds nothing and two
  // are expected.
  c.sim.tick(kT0 + std::chrono::seconds(3));
  EXPECT_EQ(c.take(), (std::vector<Bytes>(2, memapi::buildConsolePing(0))));
}

}  // namespace
}  // namespace console::testing
