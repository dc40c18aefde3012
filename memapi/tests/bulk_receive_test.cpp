// Bulk dumps and index tables from the console: joined per category, stored as their category
// keeps its entries, and a request that waits for them released; a damaged or incomplete dump
// changes nothing and releases nothing, a table of the wrong size or one the model refuses
// changes nothing and fails its request.
#include "link_fixture.h"

#include "link/reply_handler.h"

#include <memapi/bulk_categories.h>
#include <memapi/sysex_messages.h>
#include <memapi/sysex_parse.h>

#include <memory/automix_library.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <variant>

namespace {

using linktest::Bytes;
using linktest::CollectingConsole;
using linktest::LinkAPI;
using Handler = TParamChangeResponeHandler;

using BulkReceiveTest = hubtest::HubFixture;

Bytes slotData(mem::CLibraryBase& lib, uint16_t slot) {
  if (!lib.HasValidData(slot)) return {};
  const uint8_t* address = nullptr;
  uint32_t size = 0;
  if (lib.GetDataInfo(slot, address, size) != mem::kOk) return {};
  Bytes data(size);
  if (lib.GetData(slot, data.data(), size) != mem::kOk) return {};
  return data;
}

Bytes cardData(LinkAPI& api) {
  const QByteArray& card = api.pluginEffectCardData();
  return Bytes(card.begin(), card.end());
}

// An answer that arrives before the wait begins is kept: the wait then ends at once.
bool released(Handler& handler) {
  return handler.wait(nullptr, 0, 0) == memapi::kResultOk;
}

TEST_F(BulkReceiveTest, ALibrarySlotArrivesAtTheSlotAfterItsWireIndex) {
  LinkAPI api;
  CollectingConsole console;
  ASSERT_EQ(console.sim.setParam(mem::kInputEQ, mem::kEQHiG, 2, -40), mem::kOk);
  ASSERT_EQ(console.sim.store(memapi::kLibEQ, 41, 0, 2), mem::kOk);
  (void)console.take();  // the editor hears of the slot only by the dump
  ASSERT_TRUE(console.sim.sendBulkDump('Q', 41));
  const auto dump = console.take();
  ASSERT_EQ(dump.size(), 1u);
  ASSERT_EQ(memapi::read14(&dump[0][15]), 40u) << "the wire index is the slot - 1";

  Handler handler(&api, 'Q', 40, 0, Handler::kBulkDump);
  api.feed(dump);
  mem::CLibraryBase& eq = *api.mixerMemory()->GetLibrary(memapi::kLibEQ);
  EXPECT_EQ(slotData(eq, 41), slotData(*console.sim.memory().GetLibrary(memapi::kLibEQ), 41));
  EXPECT_FALSE(slotData(eq, 41).empty());
  EXPECT_TRUE(released(handler));
  EXPECT_FALSE(api.anythingToSend());

  // The console's slot became empty: its empty dump empties the editor's too.
  ASSERT_EQ(console.sim.memory().GetLibrary(memapi::kLibEQ)->Clear(41, 0), mem::kOk);
  ASSERT_TRUE(console.sim.sendBulkDump('Q', 41));
  api.feed(console.take());
  EXPECT_TRUE(slotData(eq, 41).empty());
}

// An entry the model refuses (not of its slots' size) changes nothing, and the request waiting
// for it hears of the refusal at once: a synchronisation does not pass over it as stored.
TEST_F(BulkReceiveTest, AnEntryTheModelRefusesAnswersItsRequestWithTheRefusal) {
  LinkAPI api;
  mem::CLibraryBase& eq = *api.mixerMemory()->GetLibrary(memapi::kLibEQ);
  const Bytes before = slotData(eq, 41);
  Handler handler(&api, 'Q', 40, 0, Handler::kBulkDump);
  api.feed(memapi::buildBulkDump(0, 'Q', 40, 0, 0, Bytes(5, 1)));
  const long result = handler.wait(nullptr, 0, 0);
  EXPECT_NE(result, memapi::kResultOk);
  EXPECT_NE(result, memapi::kResultNoReply) << "answered at once";
  EXPECT_EQ(slotData(eq, 41), before);
}

TEST_F(BulkReceiveTest, ADamagedDumpChangesNothingAndReleasesNothing) {
  LinkAPI api;
  const Bytes card(100, 0x33);
  Bytes dump = memapi::buildBulkDump(0, 'N', 0, 0, 0, card);
  dump[dump.size() - 2] = (dump[dump.size() - 2] + 1) & 0x7F;  // the checksum off by one
  Handler handler(&api, 'N', 0, 0, Handler::kBulkDump);
  api.feed(dump);
  EXPECT_TRUE(cardData(api).empty());
  EXPECT_EQ(handler.wait(nullptr, 0, 30), memapi::kResultNoReply);
}

// Blocks are joined in order, once; a block out of order is ignored, and block 0 always starts
// an entry again.
TEST_F(BulkReceiveTest, BlocksJoinInOrderAndBlockZeroStartsAgain) {
  Bytes card(7000);
  std::iota(card.begin(), card.end(), uint8_t(1));
  const auto blocks = memapi::buildBulkDumps(0, 'N', 0, card);
  ASSERT_EQ(blocks.size(), 3u);
  struct Case {
    const char* what;
    std::vector<int> order;
    bool stored;
  };
  const Case cases[] = {
      {"0 1 2", {0, 1, 2}, true},
      {"0 2: a gap", {0, 2}, false},
      {"0 2 1: block 1 after the gap, then no last block", {0, 2, 1}, false},
      {"0 1 then again 0 1 2", {0, 1, 0, 1, 2}, true},
      {"1 2 without the first", {1, 2}, false},
      {"0 1 2 1 2: the late blocks are not a second entry", {0, 1, 2, 1, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LinkAPI api;
    Handler handler(&api, 'N', 0, 0, Handler::kBulkDump);
    for (int b : c.order) api.feed(blocks[size_t(b)]);
    EXPECT_EQ(cardData(api), c.stored ? card : Bytes{});
    EXPECT_EQ(handler.wait(nullptr, 0, 0), c.stored ? memapi::kResultOk : memapi::kResultNoReply);
  }
}

// Each category's entries go where its accessor keeps them.
TEST_F(BulkReceiveTest, CurrentDataCollectionsAndTheSceneMemory) {
  LinkAPI api;
  CollectingConsole console;
  struct Case {
    const char* what;
    char category;
    int index;
  };
  // Input channel 4's fader, a user-defined layer bank and the current scene.
  ASSERT_EQ(console.sim.setParam(mem::kInputFader, mem::kFader, 4, 700), mem::kOk);
  ASSERT_EQ(console.sim.setParam(mem::kInputFader, mem::kFader, 9, 300), mem::kOk);
  (void)console.take();
  const Case cases[] = {{"channel library, input 4", 'H', 260},
                        {"user layer 2", 'L', 2},
                        {"the current scene", 'm', 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(console.sim.sendBulkDump(c.category, c.index));
    Handler handler(&api, c.category, memapi::bulkWireIndex(c.category, c.index), 0,
                    Handler::kBulkDump);
    api.feed(console.take());
    EXPECT_TRUE(released(handler));
  }
  EXPECT_EQ(api.value(mem::kInputFader, mem::kFader, 4), 700);
  EXPECT_EQ(api.value(mem::kInputFader, mem::kFader, 9), 300);
  EXPECT_FALSE(api.anythingToSend());
}

TEST_F(BulkReceiveTest, AnAutomixDumpHasNoCategoryHere) {
  LinkAPI api;
  const Bytes data(40, 1);
  Handler handler(&api, 'a', 2, 0, Handler::kBulkDump);
  api.feed(memapi::buildBulkDump(0, 'a', 2, 0, 0, data));
  EXPECT_EQ(handler.wait(nullptr, 0, 0), memapi::kResultNoReply);
}

TEST_F(BulkReceiveTest, IndexTablesOfTheRightSizeOnlyAndEveryTableAnswersItsRequest) {
  LinkAPI api;
  CollectingConsole console;
  for (uint16_t scene : {2, 3}) ASSERT_EQ(console.sim.store(memapi::kLibScene, scene), mem::kOk);
  ASSERT_EQ(console.sim.reorderScenes(2, 3), mem::kOk);
  (void)console.take();
  const Bytes request = memapi::buildIndexTableRequest(0, memapi::kLibScene).value();
  ASSERT_EQ(console.sim.receive(request.data(), request.size(), console::SimTime{}),
            console::CConsoleSim::Received::kAnswered);
  const auto answer = console.take();
  ASSERT_EQ(answer.size(), 1u);

  mem::CSceneMemory& scene = *api.mixerMemory()->GetSceneMemory();
  Bytes before(scene.GetLibIndexTableSize()), after(before.size()), theirs(before.size());
  scene.GetLibIndexTable(before.data());
  console.sim.memory().GetSceneMemory()->GetLibIndexTable(theirs.data());
  ASSERT_NE(before, theirs);
  for (const int extra : {-2, 2}) {
    SCOPED_TRACE(extra < 0 ? "two bytes short" : "two bytes long");
    Bytes table = theirs;
    table.resize(size_t(long(table.size()) + extra), 0);
    Handler handler(&api, Handler::kIndexTableKey, 0, 0, Handler::kIndexTable);
    api.feed(memapi::buildSetLibIndexTable(0, memapi::kLibScene, table).value());
    scene.GetLibIndexTable(after.data());
    EXPECT_EQ(after, before);
    EXPECT_FALSE(api.documentDirty());
    // The request waiting for it hears at once that it failed.
    EXPECT_EQ(handler.wait(nullptr, 0, 0), memapi::kResultFailure);
  }
  {
    SCOPED_TRACE("a table of a library that has none");
    Handler handler(&api, Handler::kIndexTableKey, 4, 0, Handler::kIndexTable);
    Bytes other = answer.front();
    other[6] = 4;
    api.feed(other);
    scene.GetLibIndexTable(after.data());
    EXPECT_EQ(after, before);
    EXPECT_EQ(handler.wait(nullptr, 0, 0), memapi::kResultFailure);
  }
  {
    SCOPED_TRACE("the console's table");
    Handler handler(&api, Handler::kIndexTableKey, 0, 0, Handler::kIndexTable);
    api.feed(answer);
    scene.GetLibIndexTable(after.data());
    EXPECT_EQ(after, theirs);
    EXPECT_TRUE(api.documentDirty());
    EXPECT_TRUE(released(handler));
  }
}

// The automix store's table is installed only when the model takes it: a permutation of its
// slots that keeps slot 0 in place. Either way the request waiting for it is answered.
TEST_F(BulkReceiveTest, AnAutomixIndexTableTheModelRefusesFailsItsRequest) {
  LinkAPI api;
  mem::CAutomixLibrary& automix = *api.autoMixLibrary();
  Bytes identity(automix.GetLibIndexTableSize()), now(identity.size());
  ASSERT_EQ(automix.GetLibIndexTable(identity.data(), uint32_t(identity.size())), mem::kOk);
  struct Case {
    const char* what;
    size_t a, b;  // the slots whose entries change places
    bool installed;
  };
  const Case cases[] = {{"slot 0 moved", 0, 1, false}, {"slots 1 and 2 swapped", 1, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes table = identity;
    std::swap(table[2 * c.a + 1], table[2 * c.b + 1]);
    const Bytes message = memapi::buildSetLibIndexTable(0, memapi::kLibAutomix, table).value();
    const auto parsed = memapi::parseSysex(message, 0);
    ASSERT_TRUE(parsed && std::holds_alternative<memapi::IndexTableMsg>(*parsed));
    Handler handler(&api, Handler::kIndexTableKey,
                    std::get<memapi::IndexTableMsg>(*parsed).wireLibrary, 0, Handler::kIndexTable);
    api.feed(message);
    ASSERT_EQ(automix.GetLibIndexTable(now.data(), uint32_t(now.size())), mem::kOk);
    EXPECT_EQ(now, c.installed ? table : identity);
    EXPECT_EQ(handler.wait(nullptr, 0, 0), c.installed ? memapi::kResultOk : memapi::kResultFailure);
  }
}

// An empty dump of the plug-in card data is the console's card without data: the editor's goes
// too, and the request waiting for it is answered.
TEST_F(BulkReceiveTest, AnEmptyCardDumpEmptiesTheCardData) {
  LinkAPI api;
  api.pluginEffectCardData() = QByteArray(100, '\x22');
  Handler handler(&api, 'N', 0, 0, Handler::kBulkDump);
  api.feed(memapi::buildBulkDump(0, 'N', 0, 0, 0, Bytes{}));
  EXPECT_TRUE(cardData(api).empty());
  EXPECT_TRUE(released(handler));
}

}  // namespace
