// What the console takes from the editor without answering, and what it refuses.
#include "console_fixture.h"

#include <memory/automix_library.h>
#include <memory/collection.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/scene_memory.h>

namespace console::testing {
namespace {

using Received = CConsoleSim::Received;

// Reads a slot's title up to its first null, trailing spaces included. The buffer starts zeroed,
// so a call that writes nothing gives an empty string.
std::string titleOf(mem::CLibraryBase& lib, uint16_t slot) {
  char t[mem::kTitleBufferSize] = {};
  (void)lib.GetTitle(slot, t);
  return t;
}

// Each step reads the console's model directly, since an applied change gives no message to
// inspect. The wildcard channel 0x7F is followed by one value per channel, starting at channel 0.
TEST(ConsoleApply, ParameterChangesAreStoredAndNotEchoed) {
  CollectingConsole c;
  EXPECT_EQ(c.receive(*memapi::buildParamChangeMsg(0, mem::kInputChannelPan, 0, 5, -20)),
            Received::kApplied);
  EXPECT_EQ(c.element(mem::kInputChannelPan).GetIndParam(5, 0), -20);
  // The element-wide form of the bulk prologue: every channel of one parameter.
  std::vector<int32_t> pans(40);
  // Every channel gets its own value, from -20 to 19, so values stored one channel off would show.
  for (int ch = 0; ch < 40; ++ch) pans[size_t(ch)] = ch - 20;
  EXPECT_EQ(
      c.receive(*memapi::buildElementWideParamChange(0, mem::kInputChannelPan, 0, 0x7F, pans)),
      Received::kApplied);
  for (uint32_t ch = 0; ch < 40; ++ch)
    EXPECT_EQ(c.element(mem::kInputChannelPan).GetIndParam(ch, 0), int(ch) - 20);
  // Fewer values than channels: the rest stay.
  const int32_t two[] = {1, 2};
  EXPECT_EQ(c.receive(*memapi::buildElementWideParamChange(0, mem::kInputChannelPan, 0, 0x7F, two)),
            Received::kApplied);
  EXPECT_EQ(c.element(mem::kInputChannelPan).GetIndParam(1, 0), 2);
  // Channel 2 still has 2 - 20 = -18 from the full run, as the two values reached channels 0 and
  // 1.
  EXPECT_EQ(c.element(mem::kInputChannelPan).GetIndParam(2, 0), -18);
  // Nothing went back, and nothing waits to be sent.
  c.sim.tick(kT0);
  EXPECT_TRUE(c.take().empty());
  // A send mark left on the element would mean the console counts the editor's own change as news
  // for the editor.
  EXPECT_EQ(c.element(mem::kInputChannelPan).GetElementDirty(mem::kDirtySendBit), 0);
}

// Function requests name a library, a channel and a slot: library 4 is the EQs, 0 the scenes and 1
// the channels. The checks look at the library afterwards, because the receive result tells only
// that the message was taken.
TEST(ConsoleApply, LibraryFunctions) {
  CollectingConsole c;
  mem::CLibraryBase& eq = *c.sim.memory().GetLibrary(4);
  // Store input channel 3's EQ into slot 41, title it, clear it.
  ASSERT_EQ(c.receive(*memapi::buildFunctionRequest(0, 4, 0, 3, 41, memapi::kFuncStore)),
            Received::kApplied);
  EXPECT_TRUE(eq.HasValidData(41));
  memapi::FunctionExtra extra;
  // Exactly 16 characters, padded with spaces, because the title is copied without a terminator
  // and the read-back must match it in full.
  const std::string title = "Kick drum EQ    ";
  std::copy(title.begin(), title.end(), extra.title.begin());
  EXPECT_EQ(c.receive(*memapi::buildFunctionRequest(0, 4, 0, 0, 41, memapi::kFuncTitle, extra)),
            Received::kApplied);
  EXPECT_EQ(titleOf(eq, 41), title);
  EXPECT_EQ(c.receive(*memapi::buildFunctionRequest(0, 4, 0, 0, 41, memapi::kFuncClear)),
            Received::kApplied);
  EXPECT_FALSE(eq.HasValidData(41));

  // A scene stored and its patch links set.
  mem::CSceneMemory& scene = *c.sim.memory().GetSceneMemory();
  ASSERT_EQ(c.receive(*memapi::buildFunctionRequest(0, 0, 0, 0, 5, memapi::kFuncStore)),
            Received::kApplied);
  EXPECT_TRUE(scene.HasValidData(5));
  // The same extra block is reused from the title request, so fields set earlier stay in it; each
  // request sets the ones its function is about.
  extra.inPatch = 1;
  extra.outPatch = 1;
  EXPECT_EQ(c.receive(*memapi::buildFunctionRequest(0, 0, 0, 0, 5, memapi::kFuncPatchLinks, extra)),
            Received::kApplied);
  uint8_t in = 0, out = 0;
  ASSERT_EQ(scene.GetInPatch(5, in), mem::kOk);
  ASSERT_EQ(scene.GetOutPatch(5, out), mem::kOk);
  EXPECT_EQ(in, 1);
  EXPECT_EQ(out, 1);
  // Protected, the scene is not cleared; unprotected, it is.
  extra.protect = true;
  EXPECT_EQ(c.receive(*memapi::buildFunctionRequest(0, 0, 0, 0, 5, memapi::kFuncProtect, extra)),
            Received::kApplied);
  EXPECT_EQ(scene.GetProtect(5), 1);
  // The clear is reported as applied although protection keeps the scene, so the slot itself has
  // to be checked next.
  EXPECT_EQ(c.receive(*memapi::buildFunctionRequest(0, 0, 0, 0, 5, memapi::kFuncClear)),
            Received::kApplied);
  EXPECT_TRUE(scene.HasValidData(5));
  extra.protect = false;
  (void)c.receive(*memapi::buildFunctionRequest(0, 0, 0, 0, 5, memapi::kFuncProtect, extra));
  (void)c.receive(*memapi::buildFunctionRequest(0, 0, 0, 0, 5, memapi::kFuncClear));
  EXPECT_FALSE(scene.HasValidData(5));
  // Recalling the pan of a stored channel brings it back.
  ASSERT_EQ(c.receive(*memapi::buildFunctionRequest(0, 1, 0, 7, 3, memapi::kFuncStore)),
            Received::kApplied);
  const int32_t pan = c.element(mem::kInputChannelPan).GetIndParam(7, 0);
  // Moved by 5 after the store, so that the recall has something to undo; without this the final
  // comparison would hold even if the recall did nothing.
  ASSERT_EQ(c.element(mem::kInputChannelPan).SetIndParam(7, 0, pan + 5, mem::kDirtyAll), mem::kOk);
  EXPECT_EQ(c.receive(*memapi::buildFunctionRequest(0, 1, 0, 7, 3, memapi::kFuncRecall)),
            Received::kApplied);
  EXPECT_EQ(c.element(mem::kInputChannelPan).GetIndParam(7, 0), pan);
  // Covers every request in the test: neither the stores nor the recall, which changes live
  // parameters, sent anything back.
  EXPECT_TRUE(c.take().empty());
}

TEST(ConsoleApply, IndexTablesOfTheRightSizeOnly) {
  CollectingConsole c;
  mem::CSceneMemory& scene = *c.sim.memory().GetSceneMemory();
  (void)c.receive(*memapi::buildFunctionRequest(0, 0, 0, 0, 2, memapi::kFuncStore));
  (void)c.receive(*memapi::buildFunctionRequest(0, 0, 0, 0, 3, memapi::kFuncStore));
  Bytes table(scene.GetLibIndexTableSize());
  scene.GetLibIndexTable(table.data());
  // Two bytes per slot, counted from slot 0: scene 2 is at bytes 4 and 5, scene 3 at 6 and 7, and
  // the two entries trade places.
  std::swap_ranges(table.begin() + 4, table.begin() + 6, table.begin() + 6);  // scenes 2 and 3
  EXPECT_EQ(c.receive(*memapi::buildSetLibIndexTable(0, 0, table)), Received::kApplied);
  Bytes now(table.size());
  scene.GetLibIndexTable(now.data());
  EXPECT_EQ(now, table);

  // One entry too few. The table is refused as a whole, and the read-back shows that no part of it
  // was taken over.
  Bytes shorter(table.begin(), table.end() - 2);
  EXPECT_EQ(c.receive(*memapi::buildSetLibIndexTable(0, 0, shorter)), Received::kRefused);
  scene.GetLibIndexTable(now.data());
  EXPECT_EQ(now, table);
}

TEST(ConsoleApply, BulkDumpsAreJoinedAndStored) {
  CollectingConsole c;
  mem::CMixerMemory& memory = c.sim.memory();
  // An EQ preset sent to user slot 50 (wire 49).
  mem::CLibraryBase& eq = *memory.GetLibrary(4);
  Bytes preset(eq.GetDataSize());
  // Factory preset 1 serves as ready-made valid contents for the dump.
  ASSERT_EQ(eq.GetData(1, preset.data(), uint32_t(preset.size())), mem::kOk);
  for (const auto& m : memapi::buildBulkDumps(0, 'Q', 49, preset))
    EXPECT_EQ(c.receive(m), Received::kApplied);
  Bytes stored(preset.size());
  ASSERT_EQ(eq.GetData(50, stored.data(), uint32_t(stored.size())), mem::kOk);
  EXPECT_EQ(stored, preset);

  // An empty dump clears the slot.
  for (const auto& m : memapi::buildBulkDumps(0, 'Q', 49, {})) (void)c.receive(m);
  EXPECT_FALSE(eq.HasValidData(50));

  // The control collection in two blocks; a second block alone is ignored.
  mem::CCollectionBase& control = *memory.GetCollection(5);
  Bytes bank(control.GetDataSize());
  ASSERT_EQ(control.GetData(0, bank.data(), uint32_t(bank.size())), mem::kOk);
  const auto blocks = memapi::buildBulkDumps(0, 'C', 256, bank);
  ASSERT_EQ(blocks.size(), 2u);
  // Block 1 has no block 0 before it, so there is nothing to join it to. The full sequence
  // afterwards is still accepted, which shows that the refused block left nothing behind to
  // disturb it.
  EXPECT_EQ(c.receive(blocks[1]), Received::kRefused);
  EXPECT_EQ(c.receive(blocks[0]), Received::kApplied);
  EXPECT_EQ(c.receive(blocks[1]), Received::kApplied);

  // The plug-in card data.
  for (const auto& m : memapi::buildBulkDumps(0, 'N', 0, Bytes{9, 8, 7})) (void)c.receive(m);
  // The three bytes sent are all the card holds afterwards.
  EXPECT_EQ(c.sim.pluginCardData(), (Bytes{9, 8, 7}));
  EXPECT_TRUE(c.take().empty());
}

TEST(ConsoleApply, PairingRepeatsThePairCopy) {
  CollectingConsole c;
  mem::CElement& pan = c.element(mem::kInputChannelPan);
  // Channel 4 starts at 30, away from the limit it should end at, so the reset is visible.
  ASSERT_EQ(pan.SetIndParam(4, 0, 30, mem::kDirtyAll), mem::kOk);
  // A new pair reset to its defaults: hard left and right.
  EXPECT_EQ(c.receive(*memapi::buildPairMessage(0, mem::kInputPair, 4, 5, 1)), Received::kApplied);
  // The limits come from the element itself: the first channel of the pair goes to the parameter's
  // minimum, the second to its maximum.
  EXPECT_EQ(pan.GetIndParam(4, 0), pan.GetIndParamMin(0));
  EXPECT_EQ(pan.GetIndParam(5, 0), pan.GetIndParamMax(0));
  EXPECT_EQ(c.receive(memapi::buildEffectKeyMessage(0, memapi::kEffectKeyFreezePlay, true, 1)),
            Received::kApplied);
}

TEST(ConsoleApply, MalformedOrForeignMessagesChangeNothing) {
  CollectingConsole c;
  // Pan of channel 6 to -20, and broken forms of it.
  const Bytes change = {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x1B,
                        0x00, 0x05, 0x7F, 0x7F, 0x7F, 0x6C, 0xF7};
  // Ties the bytes written out above to the codec, so the broken forms differ from a message known
  // to be right. The value -20 ends in 0x6C, as 128 - 20 is 108.
  ASSERT_EQ(change, *memapi::buildParamChangeMsg(0, mem::kInputChannelPan, 0, 5, -20));
  const int32_t before = c.element(mem::kInputChannelPan).GetIndParam(5, 0);
  // In order: a wrong end byte, device number 1, a data byte of 0x80, a value one byte short, two
  // messages that only a console sends, and an empty message.
  const Bytes cases[] = {
      {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x1B, 0x00, 0x05, 0x7F, 0x7F, 0x7F, 0x6C, 0x01},
      {0xF0, 0x43, 0x11, 0x3E, 0x7F, 0x01, 0x1B, 0x00, 0x05, 0x7F, 0x7F, 0x7F, 0x6C, 0xF7},
      {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x1B, 0x00, 0x05, 0x7F, 0x80, 0x7F, 0x6C, 0xF7},
      {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x1B, 0x00, 0x05, 0x7F, 0x7F, 0x6C, 0xF7},
      memapi::buildConsolePing(0),
      memapi::buildMeterData(0, 0, 0, 0, Bytes{1, 2}),
      Bytes{},
  };
  for (const auto& m : cases) EXPECT_EQ(c.receive(m), Received::kRefused);
  EXPECT_EQ(c.element(mem::kInputChannelPan).GetIndParam(5, 0), before);
  EXPECT_TRUE(c.take().empty());

  // Another device number is heard once the console has it.
  c.sim.setDeviceNumber(1);
  // The same bytes that were refused as cases[1] are now applied, so the device number, carried in
  // the low half of 0x11, was the sole reason for the refusal.
  EXPECT_EQ(c.receive(cases[1]), Received::kApplied);
  EXPECT_EQ(c.element(mem::kInputChannelPan).GetIndParam(5, 0), -20);
}

}  // namespace
}  // namespace console::testing
