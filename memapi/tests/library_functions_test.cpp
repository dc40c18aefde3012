// Library functions from the console: what the console does to a library or the scene memory
// on its own keys, the editor does to its copy; nothing of it goes back to the console.
#include "link_fixture.h"

#include <memapi/library_functions.h>
#include <memapi/sysex_messages.h>

#include <memory/automix_library.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using linktest::Bytes;
using linktest::CollectingConsole;
using linktest::LinkAPI;
using memapi::kLibEQ;
using memapi::kLibScene;

using LibraryFunctionsTest = hubtest::HubFixture;

// Returns a copy of the slot's data, and an empty vector both for a slot without data and for a
// failed read. Two failures therefore compare equal, so a test that compares slots must first
// check that one of them is not empty.
Bytes slotData(mem::CLibraryBase& lib, uint16_t slot) {
  if (!lib.HasValidData(slot)) return {};
  const uint8_t* address = nullptr;
  // Only the size is used from this call; it sizes the buffer that GetData then fills.
  uint32_t size = 0;
  if (lib.GetDataInfo(slot, address, size) != mem::kOk) return {};
  Bytes data(size);
  if (lib.GetData(slot, data.data(), size) != mem::kOk) return {};
  return data;
}

std::string titleOf(mem::CLibraryBase& lib, uint16_t slot) {
  // The zeroed buffer keeps the string terminated even if GetTitle writes nothing, since its
  // result is ignored. The tests compare only the leading characters with the name they set, so
  // what follows it in the title does not matter.
  char title[mem::kTitleBufferSize] = {};
  (void)lib.GetTitle(slot, title);
  return title;
}

// An editor and a console joined in one direction only, and by hand. The console's messages pile
// up until deliver() feeds them to the editor on the test's own thread, so each test decides when
// the editor learns of a change. Nothing the editor sends reaches the console.
struct Pair {
  LinkAPI editor;
  CollectingConsole console;

  // The result of GetLibrary is dereferenced at once, so the number must name a library the mixer
  // memory has.
  mem::CLibraryBase& editorLib(int lib) { return *editor.mixerMemory()->GetLibrary(uint32_t(lib)); }
  mem::CLibraryBase& consoleLib(int lib) { return *console.sim.memory().GetLibrary(uint32_t(lib)); }
  // What the console sent since the last call reaches the editor.
  void deliver() { editor.feed(console.take()); }
  // Feeds a message the simulated console did not send. The console's own model stays as it was,
  // so afterwards the two sides may differ and only the editor's is worth checking.
  void deliver(const Bytes& message) { editor.feed(message); }
};

TEST_F(LibraryFunctionsTest, StoreTitleRecallAndClearOfALibrarySlot) {
  Pair p;
  constexpr int kEqGain = mem::kEQLowMidG;
  // Channel 3 must hold the same value on both sides before the store: the editor carries out a
  // single store from its own current data, and the slots are compared below.
  ASSERT_EQ(p.console.sim.setParam(mem::kInputEQ, kEqGain, 3, 95), mem::kOk);
  p.deliver();
  ASSERT_EQ(p.editor.value(mem::kInputEQ, kEqGain, 3), 95);

  ASSERT_EQ(p.console.sim.store(kLibEQ, 41, 0, 3), mem::kOk);
  // Reset only now, because the check below has to show that the store itself marks the document.
  p.editor.setDocumentDirty(false);
  p.deliver();
  ASSERT_FALSE(slotData(p.editorLib(kLibEQ), 41).empty());
  EXPECT_EQ(slotData(p.editorLib(kLibEQ), 41), slotData(p.consoleLib(kLibEQ), 41));
  EXPECT_TRUE(p.editor.documentDirty());

  ASSERT_EQ(p.console.sim.setTitle(kLibEQ, 41, "Vocal EQ"), mem::kOk);
  p.deliver();
  EXPECT_EQ(titleOf(p.editorLib(kLibEQ), 41), titleOf(p.consoleLib(kLibEQ), 41));
  EXPECT_EQ(titleOf(p.editorLib(kLibEQ), 41).substr(0, 8), "Vocal EQ");

  // Stored from channel 3 but recalled to channel 5, so the 95 found there comes from the slot and
  // not from the earlier parameter change.
  ASSERT_EQ(p.console.sim.recall(kLibEQ, 41, 0, 5), mem::kOk);
  p.deliver();
  EXPECT_EQ(p.editor.value(mem::kInputEQ, kEqGain, 5), 95);
  EXPECT_FALSE(p.editor.anythingToSend()) << "a recall from the console is not sent back";

  p.deliver(memapi::buildFunctionRequest(0, kLibEQ, 0, 0, 41, memapi::kFuncClear).value());
  EXPECT_TRUE(slotData(p.editorLib(kLibEQ), 41).empty());
  EXPECT_FALSE(p.editor.anythingToSend());
}

TEST_F(LibraryFunctionsTest, ScenesReorderedProtectedAndLinkedToPatches) {
  Pair p;
  ASSERT_EQ(p.console.sim.store(kLibScene, 2), mem::kOk);
  ASSERT_EQ(p.console.sim.setTitle(kLibScene, 2, "Verse"), mem::kOk);
  p.deliver();
  ASSERT_EQ(titleOf(p.editorLib(kLibScene), 2).substr(0, 5), "Verse");

  ASSERT_EQ(p.console.sim.reorderScenes(2, 5), mem::kOk);
  p.deliver();
  EXPECT_EQ(titleOf(p.editorLib(kLibScene), 5), titleOf(p.consoleLib(kLibScene), 5));
  // Equal titles alone would also pass if neither side had moved the scene; the literal name shows
  // that it went from 2 to 5.
  EXPECT_EQ(titleOf(p.editorLib(kLibScene), 5).substr(0, 5), "Verse");

  // Only the scene memory and the automix store have a protect function.
  ASSERT_EQ(p.console.sim.setProtect(kLibScene, 5, true), mem::kOk);
  p.deliver();
  EXPECT_EQ(p.editorLib(kLibScene).GetProtect(5), 1);
  const Bytes clear =
      memapi::buildFunctionRequest(0, kLibScene, 0, 0, 5, memapi::kFuncClear).value();
  p.editor.setDocumentDirty(false);
  p.deliver(clear);  // protected: refused, and nothing changes
  EXPECT_TRUE(p.editorLib(kLibScene).HasValidData(5));
  EXPECT_FALSE(p.editor.documentDirty());
  ASSERT_EQ(p.console.sim.setProtect(kLibScene, 5, false), mem::kOk);
  p.deliver();
  EXPECT_EQ(p.editorLib(kLibScene).GetProtect(5), 0);

  // The two links get different values, so that a mix-up of input and output would show.
  memapi::FunctionExtra links;
  links.inPatch = 3;
  links.outPatch = 4;
  p.deliver(
      memapi::buildFunctionRequest(0, kLibScene, 0, 0, 5, memapi::kFuncPatchLinks, links).value());
  mem::CSceneMemory& scene = *p.editor.mixerMemory()->GetSceneMemory();
  uint8_t in = 0, out = 0;
  ASSERT_EQ(scene.GetInPatch(5, in), mem::kOk);
  ASSERT_EQ(scene.GetOutPatch(5, out), mem::kOk);
  EXPECT_EQ(in, 3);
  EXPECT_EQ(out, 4);

  // An input link the scene refuses refuses the pair: the output link stays as it was.
  memapi::FunctionExtra badInput;
  // The first value past the allowed range. The output link 6 is valid and differs from the 4 set
  // above, so a pair applied by half would be seen.
  badInput.inPatch = mem::CSceneMemory::kMaxPatchLink + 1;
  badInput.outPatch = 6;
  const Bytes bad =
      memapi::buildFunctionRequest(0, kLibScene, 0, 0, 5, memapi::kFuncPatchLinks, badInput).value();
  // Parsed and applied directly instead of through deliver(), because feed() drops the result and
  // the refusal's code is wanted here. The function pointer below points into parsed, which must
  // outlive it.
  const auto parsed = memapi::parseSysex(bad, 0);
  ASSERT_TRUE(parsed);
  const auto* function = std::get_if<memapi::LibraryFunctionMsg>(&*parsed);
  ASSERT_NE(function, nullptr);
  const memapi::LibraryFunctionResult refused = memapi::applyLibraryFunction(
      *function, {p.editor.mixerMemory(), p.editor.autoMixLibrary(),
                  uint32_t(p.editor.dirtyAllFlags())});
  EXPECT_EQ(refused.code, mem::kOutOfRange);
  // The variable still holds 4 from the earlier read, so the check after this means something only
  // because this read must succeed.
  ASSERT_EQ(scene.GetOutPatch(5, out), mem::kOk);
  EXPECT_EQ(out, 4);
}

// A store the console made for a group of slots is fetched later, not stored from the editor's
// own current data.
TEST_F(LibraryFunctionsTest, AGroupStoreIsNotStoredLocally) {
  Pair p;
  // The last argument makes this a group store. The editor's slot stays empty, unlike after the
  // single store to slot 41 in the first test, yet the document still counts as changed.
  ASSERT_EQ(p.console.sim.store(kLibEQ, 42, 0, 3, true), mem::kOk);
  p.editor.setDocumentDirty(false);
  p.deliver();
  EXPECT_TRUE(slotData(p.editorLib(kLibEQ), 42).empty());
  EXPECT_TRUE(p.editor.documentDirty());
}

TEST_F(LibraryFunctionsTest, AFunctionTheModelRefusesChangesNothing) {
  Pair p;
  struct Case {
    const char* what;
    Bytes message;
  };
  memapi::FunctionExtra title;
  title.title.fill('x');
  const Case cases[] = {
      {"title of an empty slot",
       memapi::buildFunctionRequest(0, kLibEQ, 0, 0, 60, memapi::kFuncTitle, title).value()},
      {"title of an empty automix slot",
       memapi::buildFunctionRequest(0, memapi::kLibAutomix, 0, 0, 3, memapi::kFuncTitle, title)
           .value()},
      {"recall of an empty slot",
       memapi::buildFunctionRequest(0, kLibEQ, 0, 2, 60, memapi::kFuncRecall).value()},
      {"a slot beyond the library",
       memapi::buildFunctionRequest(0, kLibEQ, 0, 0, 9000, memapi::kFuncClear).value()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one editor, so the mark is cleared each time; otherwise one case's change
    // would be blamed on the next.
    p.editor.setDocumentDirty(false);
    p.deliver(c.message);
    EXPECT_FALSE(p.editor.documentDirty());
    EXPECT_FALSE(p.editor.anythingToSend());
  }
}

// What each function comes to, for a library and for the automix store: the recalls report
// themselves as recalls (their changes reach the windows through the change dispatch), the
// automix store's stores are made by a fetch, a reorder without its target changes nothing.
TEST_F(LibraryFunctionsTest, EachFunctionReportsItsKindForALibraryAndTheAutomixStore) {
  LinkAPI api;
  using Outcome = memapi::LibraryFunctionOutcome;
  // One extra serves every case: the title case uses its text, and the reorder cases rely on its
  // target being left unset.
  memapi::FunctionExtra extra;
  extra.title.fill('t');
  struct Case {
    const char* what;
    int lib;
    uint16_t code;
    Outcome outcome;
  };
  const Case cases[] = {
      {"recall of an EQ slot", kLibEQ, memapi::kFuncRecall, Outcome::kRecalled},
      {"recall of an automix slot", memapi::kLibAutomix, memapi::kFuncRecall, Outcome::kRecalled},
      {"store of an automix slot", memapi::kLibAutomix, memapi::kFuncStore, Outcome::kStore},
      {"title of an automix slot", memapi::kLibAutomix, memapi::kFuncTitle, Outcome::kDone},
      {"clear of an automix slot", memapi::kLibAutomix, memapi::kFuncClear, Outcome::kDone},
      {"reorder of the automix store without target", memapi::kLibAutomix, memapi::kFuncReorder,
       Outcome::kNoTarget},
      {"reorder of the scenes without target", kLibScene, memapi::kFuncReorder, Outcome::kNoTarget},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes m = memapi::buildFunctionRequest(0, c.lib, 0, 2, 3, c.code, extra).value();
    const auto parsed = memapi::parseSysex(m, 0);
    ASSERT_TRUE(parsed);
    const auto* function = std::get_if<memapi::LibraryFunctionMsg>(&*parsed);
    ASSERT_NE(function, nullptr);
    const memapi::LibraryFunctionResult result = memapi::applyLibraryFunction(
        *function, {api.mixerMemory(), api.autoMixLibrary(), uint32_t(api.dirtyAllFlags())});
    // Only the kind of outcome is compared, not result.code. The title case names an automix slot
    // that nothing here has filled, and it still reports kDone.
    EXPECT_EQ(result.outcome, c.outcome);
  }
}

// Patch links and a reorder belong to the scene memory: named for another library they change
// no scene, whoever built the message.
TEST_F(LibraryFunctionsTest, PatchLinksAndReordersOfAnotherLibraryLeaveTheScenes) {
  Pair p;
  // Gives scene 5 a recognisable title, so that a reorder wrongly applied to the scenes would
  // visibly move it.
  ASSERT_EQ(p.console.sim.store(kLibScene, 5), mem::kOk);
  ASSERT_EQ(p.console.sim.setTitle(kLibScene, 5, "Chorus"), mem::kOk);
  p.deliver();
  mem::CSceneMemory& scene = *p.editor.mixerMemory()->GetSceneMemory();
  uint8_t inBefore = 0;
  ASSERT_EQ(scene.GetInPatch(5, inBefore), mem::kOk);
  using Outcome = memapi::LibraryFunctionOutcome;
  const memapi::LibraryFunctionModel model{p.editor.mixerMemory(), p.editor.autoMixLibrary(),
                                           uint32_t(p.editor.dirtyAllFlags())};

  // Filled in by hand rather than built and parsed, so the refusal has to come from
  // applyLibraryFunction itself.
  memapi::LibraryFunctionMsg links;
  links.code = memapi::kFuncPatchLinks;
  links.lib = kLibEQ;
  links.rawIndex = links.index = 5;
  // One more than the current link, whatever that is, so a link written by mistake cannot look
  // unchanged.
  links.inPatch = uint8_t(inBefore + 1);
  links.outPatch = 2;
  EXPECT_EQ(memapi::applyLibraryFunction(links, model).outcome, Outcome::kRefused);
  uint8_t in = 0;
  ASSERT_EQ(scene.GetInPatch(5, in), mem::kOk);
  EXPECT_EQ(in, inBefore);

  memapi::LibraryFunctionMsg reorder;
  reorder.code = memapi::kFuncReorder;
  reorder.lib = kLibEQ;
  reorder.rawIndex = 4;  // scene 5 on the wire
  reorder.index = 5;
  // A target is given this time, so kNoTarget here is the answer to the wrong library and not to a
  // missing target as in the test above.
  reorder.reorderTarget = 8;
  EXPECT_EQ(memapi::applyLibraryFunction(reorder, model).outcome, Outcome::kNoTarget);
  EXPECT_EQ(titleOf(p.editorLib(kLibScene), 5).substr(0, 6), "Chorus");
}

}  // namespace
