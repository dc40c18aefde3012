// Bulk entries at the edges of their categories: slot 0, a stored scene beside the current one,
// the automix store, the plug-in card's one entry, protected slots, and the index
// tables the console refuses.
#include "console_fixture.h"

#include <memapi/bulk_categories.h>
#include <memapi/sysex.h>
#include <memory/automix_library.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/scene_memory.h>

namespace console::testing {
namespace {

using Received = CConsoleSim::Received;

// Slot `slot` of a library as stored (empty without data).
Bytes stored(mem::CLibraryBase& lib, uint16_t slot) {
  const uint8_t* address = nullptr;
  uint32_t size = 0;
  if (!lib.HasValidData(slot) || lib.GetDataInfo(slot, address, size) != mem::kOk) return {};
  Bytes data(size);
  if (lib.GetData(slot, data.data(), size) != mem::kOk) return {};
  return data;
}

// A current automix of n bytes of mix data, in the uncompressed form the automix store keeps.
Bytes automixForm(uint32_t n) {
  Bytes form(mem::CAutomixLibrary::kHeaderSize + n, 0);
  const char tag[] = "AmxFile Mix             ";
  std::copy(tag, tag + 8, form.begin() + 4);
  for (int i = 0; i < 4; ++i) form[36 + i] = uint8_t(n >> (24 - 8 * i));
  std::copy(tag + 8, tag + 24, form.begin() + 40);
  for (uint32_t i = 0; i < n; ++i) form[mem::CAutomixLibrary::kHeaderSize + i] = uint8_t(i / 3);
  return form;
}

void sendDumps(CollectingConsole& c, char category, int wire, const Bytes& entry) {
  for (const auto& m : memapi::buildBulkDumps(0, category, wire, entry))
    ASSERT_EQ(c.receive(m), Received::kApplied);
}

TEST(ConsoleEntries, SlotZeroAndAStoredSceneAreReadFromTheirSlots) {
  CollectingConsole c;
  mem::CMixerMemory& memory = c.sim.memory();
  mem::CLibraryBase& effects = *memory.GetLibrary(6);
  const Bytes preset = stored(effects, 1);
  ASSERT_FALSE(preset.empty());
  ASSERT_EQ(effects.SetData(0, preset.data(), uint32_t(preset.size()), mem::kDirtyAll, true),
            mem::kOk);
  EXPECT_EQ(c.sim.entryData('E', memapi::kSlotZeroEntry), preset);

  // A scene stored, then the live settings changed: the slot keeps what was stored.
  mem::CSceneMemory& scene = *memory.GetSceneMemory();
  ASSERT_EQ(c.receive(*memapi::buildFunctionRequest(0, 0, 0, 0, 5, memapi::kFuncStore)),
            Received::kApplied);
  ASSERT_EQ(c.element(mem::kInputFader).SetIndParamAndDirty(3, mem::kFader, 700, mem::kDirtyAll),
            mem::kOk);
  const Bytes five = stored(scene, 5);
  ASSERT_FALSE(five.empty());
  EXPECT_EQ(c.sim.entryData('m', 5), five);
  EXPECT_NE(c.sim.entryData('m', 256), five);
}

TEST(ConsoleEntries, ThePluginCardHasOneEntry) {
  CollectingConsole c;
  c.sim.pluginCardData() = {1, 2, 3};
  EXPECT_EQ(c.sim.entryData('N', 0), (Bytes{1, 2, 3}));
  EXPECT_TRUE(c.sim.entryData('N', 1).empty());
  for (const auto& m : memapi::buildBulkDumps(0, 'N', 1, Bytes{9, 9})) (void)c.receive(m);
  EXPECT_EQ(c.sim.pluginCardData(), (Bytes{1, 2, 3})) << "a dump of another index is not the card's";
}

TEST(ConsoleEntries, DumpsIntoProtectedAndNeighbouringSlots) {
  CollectingConsole c;
  mem::CLibraryBase& eq = *c.sim.memory().GetLibrary(4);
  const Bytes preset = stored(eq, 1);
  ASSERT_FALSE(preset.empty());
  // Two entries one after the other, each complete: both are stored.
  sendDumps(c, 'Q', 49, preset);
  sendDumps(c, 'Q', 50, preset);
  EXPECT_EQ(stored(eq, 50), preset);
  EXPECT_EQ(stored(eq, 51), preset);

  // The editor's dump replaces a protected slot; an empty one clears it.
  ASSERT_EQ(eq.SetProtect(50, true, mem::kDirtyAll), mem::kOk);
  Bytes other = stored(eq, 2);
  ASSERT_FALSE(other.empty());
  sendDumps(c, 'Q', 49, other);
  EXPECT_EQ(stored(eq, 50), other);
  ASSERT_EQ(eq.SetProtect(50, true, mem::kDirtyAll), mem::kOk);
  sendDumps(c, 'Q', 49, {});
  EXPECT_FALSE(eq.HasValidData(50));
}

TEST(ConsoleEntries, TheAutomixStore) {
  CollectingConsole c;
  mem::CAutomixLibrary& automix = c.sim.automix();
  const Bytes mix = automixForm(300);
  ASSERT_EQ(automix.SetCurrentData(mix.data(), uint32_t(mix.size()), false), mem::kOk);
  // A group store waits for the editor's dumps; a plain store keeps the current automix.
  const auto kind = memapi::libFunctionKind(memapi::kLibAutomix, memapi::kFuncStore);
  ASSERT_TRUE(kind);
  const uint8_t group[] = {0x7F, 0x7F};
  const auto groupStore = memapi::buildLibraryFunctionRaw(
      0, memapi::kFuncStore, *kind, memapi::convertIndexToParamChng(memapi::kLibAutomix, 4), group);
  ASSERT_TRUE(groupStore);
  ASSERT_EQ(c.receive(*groupStore), Received::kApplied);
  EXPECT_FALSE(automix.HasValidData(4));
  ASSERT_EQ(c.receive(*memapi::buildFunctionRequest(0, memapi::kLibAutomix, 0, 0, 3,
                                                    memapi::kFuncStore)),
            Received::kApplied);
  ASSERT_TRUE(automix.HasValidData(3));
  const Bytes entry = c.sim.entryData('a', 3);
  ASSERT_FALSE(entry.empty());
  EXPECT_TRUE(c.sim.entryData('a', mem::CAutomixLibrary::kNumSlots).empty());

  // Its dump stored in another slot; an empty one clears a protected slot.
  sendDumps(c, 'a', memapi::bulkWireIndex('a', 6), entry);
  EXPECT_EQ(c.sim.entryData('a', 6), entry);
  ASSERT_EQ(automix.SetProtect(6, true), mem::kOk);
  sendDumps(c, 'a', memapi::bulkWireIndex('a', 6), {});
  EXPECT_FALSE(automix.HasValidData(6));
}

TEST(ConsoleEntries, IndexTablesItRefuses) {
  CollectingConsole c;
  mem::CAutomixLibrary& automix = c.sim.automix();
  Bytes table(automix.GetLibIndexTableSize());
  ASSERT_EQ(automix.GetLibIndexTable(table.data(), uint32_t(table.size())), mem::kOk);
  Bytes shorter(table.begin(), table.end() - 2);
  EXPECT_EQ(c.receive(*memapi::buildSetLibIndexTable(0, memapi::kLibAutomix, shorter)),
            Received::kRefused);
  EXPECT_EQ(c.receive(*memapi::buildSetLibIndexTable(0, memapi::kLibAutomix, table)),
            Received::kApplied);
  // The automix table's message with the EQ library's number.
  Bytes forEq = *memapi::buildSetLibIndexTable(0, memapi::kLibAutomix, table);
  ASSERT_EQ(forEq[6], memapi::kLibAutomix);
  forEq[6] = 4;
  EXPECT_EQ(c.receive(forEq), Received::kRefused) << "the EQ library has no table";
  EXPECT_TRUE(c.take().empty());
}

}  // namespace
}  // namespace console::testing
