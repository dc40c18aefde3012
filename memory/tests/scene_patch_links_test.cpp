// The patch libraries linked to scenes: what a recall, an undo and a block from a library file
// do to the live patches and to the current patch numbers, on the input and the output side.
#include <memory/mixer_memory.h>

#include "scene_fixture.h"

namespace mem {
namespace {

// One value of each patch library stands for the whole patch: input 1's source, direct out 1's.
struct PatchValue {
  uint32_t element, library;
};
constexpr PatchValue kInSide{kChannelInput, kLibraryInPatch};
constexpr PatchValue kOutSide{kDirectOut, kLibraryOutPatch};

std::vector<uint32_t> recallFlags;
void RecordRecallFlags(uint32_t kind, CallbackParams params) {
  if (kind == kLibCallbackRecall) recallFlags.push_back(params.flags);
}

class ScenePatchLinks : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
    factoryIn = Get(kChannelInput, 0, 0);
    factoryOut = Get(kDirectOut, 0, 0);
  }
  int32_t Patch(const PatchValue& side) { return Get(side.element, 0, 0); }
  // A legal value of the side's patch value, told apart by k (1, 2, ...) from the factory one.
  int32_t Value(const PatchValue& side, int32_t k) {
    CElement& e = El(side.element);
    const int32_t min = e.GetIndParamMin(0), span = e.GetIndParamMax(0) - min + 1;
    const int32_t factory = &side == &kInSide ? factoryIn : factoryOut;
    return min + (factory - min + k) % span;
  }
  void SetPatch(const PatchValue& side, int32_t value) {
    ASSERT_EQ(El(side.element).SetIndParamCoreComp(0, 0, value, false), kOk);
  }
  // Stores patch `slot` holding `value`; the live patch and the current numbers come back as
  // they were.
  void StorePatch(const PatchValue& side, uint16_t slot, int32_t value) {
    const int32_t before = Patch(side);
    const uint8_t in = scene->GetCurrentInPatch(), out = scene->GetCurrentOutPatch();
    SetPatch(side, value);
    ASSERT_EQ(m.GetLibrary(side.library)->Store(0, 0, slot, kDirtyAll), kOk);
    SetPatch(side, before);
    scene->SetCurrentInPatch(in);
    scene->SetCurrentOutPatch(out);
  }
  // Scene `slot` as the live memory is now, with the header links given.
  void StoreScene(uint16_t slot, uint8_t in, uint8_t out) {
    ASSERT_EQ(scene->Store(0, 0, slot, kDirtyAll), kOk);
    if (in != 0) {
      ASSERT_EQ(scene->SetInPatch(slot, in, kDirtyAll), kOk);
    }
    if (out != 0) {
      ASSERT_EQ(scene->SetOutPatch(slot, out, kDirtyAll), kOk);
    }
  }
  // Scene 2's block with raw header links, past the last patch as well.
  void PutRawLinks(uint16_t slot, uint8_t in, uint8_t out) {
    Bytes block = Block(2);
    scene->SetInPatchToBuffer(block.data(), in);
    scene->SetOutPatchToBuffer(block.data(), out);
    Seal(block);
    ASSERT_EQ(SetBlock(slot, block), kOk);
  }
  void ExpectCurrent(uint8_t in, uint8_t out) {
    EXPECT_EQ(scene->GetCurrentInPatch(), in);
    EXPECT_EQ(scene->GetCurrentOutPatch(), out);
  }

  int32_t factoryIn = 0, factoryOut = 0;
};

// A recall brings the linked patches in, marked as a recall's values are (for the display,
// without the marks a recall leaves out), and tells the patch libraries' listeners the recall's
// flags less bits 2 and 5.
TEST_F(ScenePatchLinks, ARecallBringsTheLinkedPatchesInWithTheRecallsMarks) {
  StorePatch(kInSide, 5, Value(kInSide, 1));
  StorePatch(kOutSide, 7, Value(kOutSide, 1));
  StoreScene(2, 5, 7);
  for (uint32_t e = 0; e < kNumElementDesc; ++e) El(e).ResetAllParamDirty(kDirtyAll);
  CLibraryBase& inPatches = *m.GetLibrary(kLibraryInPatch);
  ASSERT_EQ(inPatches.SetLibraryCallbackProc(kLibCallbackAlways, RecordRecallFlags), 1);
  recallFlags.clear();
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  inPatches.SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
  EXPECT_EQ(recallFlags, std::vector<uint32_t>{kDirtyAll & ~((1u << 2) | (1u << 5))});
  EXPECT_EQ(Patch(kInSide), Value(kInSide, 1));
  EXPECT_EQ(Patch(kOutSide), Value(kOutSide, 1));
  ExpectCurrent(5, 7);
  for (const PatchValue* side : {&kInSide, &kOutSide}) {
    CElement& e = El(side->element);
    EXPECT_EQ(e.GetIndParamDirty(0, 0, kDirtyDisplayBit, false), 1) << side->element;
    for (uint32_t bit : {2u, 5u}) {
      EXPECT_EQ(e.GetIndParamDirty(0, 0, 1u << bit, false), 0) << side->element << " bit " << bit;
    }
  }
}

// Undoing a recall that brought a patch in undoes the patch's recall too: the patch comes back
// as it was live, edits included, and the current numbers are the undone scene's.
TEST_F(ScenePatchLinks, AnUndoUndoesTheLinkedPatchRecall) {
  StorePatch(kInSide, 5, Value(kInSide, 1));
  StorePatch(kInSide, 6, Value(kInSide, 2));
  StorePatch(kOutSide, 7, Value(kOutSide, 1));
  StorePatch(kOutSide, 8, Value(kOutSide, 2));
  StoreScene(2, 5, 7);
  StoreScene(3, 6, 8);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  SetPatch(kInSide, Value(kInSide, 3));  // edits after the recall
  SetPatch(kOutSide, Value(kOutSide, 3));
  ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(Patch(kInSide), Value(kInSide, 2));
  ASSERT_EQ(scene->Recall(0, 0, 0, kDirtyAll), kOk);
  EXPECT_EQ(Patch(kInSide), Value(kInSide, 3));
  EXPECT_EQ(Patch(kOutSide), Value(kOutSide, 3));
  ExpectCurrent(5, 7);
}

// The undone scene's links are current after the undo, also a link to an empty patch, which
// the patch library's own undo does not know as its last patch.
TEST_F(ScenePatchLinks, AnUndoMakesTheUndoneScenesLinksCurrent) {
  StorePatch(kInSide, 5, Value(kInSide, 1));
  StorePatch(kInSide, 6, Value(kInSide, 2));
  StoreScene(2, 5, 0);
  StoreScene(3, 6, 0);
  StoreScene(4, 12, 0);  // patch 12 is empty
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 4, kDirtyAll), kOk);
  ExpectCurrent(12, 0);
  ASSERT_EQ(Patch(kInSide), Value(kInSide, 1));
  ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 0, kDirtyAll), kOk);
  EXPECT_EQ(Patch(kInSide), Value(kInSide, 1));
  ExpectCurrent(12, 0);
}

// When the patch libraries did something else since (a patch stored over another), the undo
// recalls the linked patches themselves.
TEST_F(ScenePatchLinks, AnUndoAfterAPatchStoreRecallsTheLinkedPatches) {
  StorePatch(kInSide, 5, Value(kInSide, 1));
  StorePatch(kOutSide, 7, Value(kOutSide, 1));
  StoreScene(2, 5, 7);
  StoreScene(4, 0, 0);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 4, kDirtyAll), kOk);  // no links: the patches stay
  ExpectCurrent(0, 0);
  for (const PatchValue* side : {&kInSide, &kOutSide}) {
    SetPatch(*side, Value(*side, 3));
    ASSERT_EQ(m.GetLibrary(side->library)->Store(0, 0, 9, kDirtyAll), kOk);
    ASSERT_EQ(m.GetLibrary(side->library)->Store(0, 0, 9, kDirtyAll), kOk);
  }
  ASSERT_EQ(scene->Recall(0, 0, 0, kDirtyAll), kOk);  // back to scene 2
  EXPECT_EQ(Patch(kInSide), Value(kInSide, 1));
  EXPECT_EQ(Patch(kOutSide), Value(kOutSide, 1));
  ExpectCurrent(5, 7);
}

// Undoing back to a scene without links leaves the live patches as they are, and no patch is
// current any more.
TEST_F(ScenePatchLinks, AnUndoToAnUnlinkedSceneLeavesThePatches) {
  StorePatch(kInSide, 5, Value(kInSide, 1));
  StorePatch(kOutSide, 7, Value(kOutSide, 1));
  StoreScene(2, 5, 7);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 0, kDirtyAll), kOk);  // back to scene 00, no links
  EXPECT_EQ(Patch(kInSide), Value(kInSide, 1));
  EXPECT_EQ(Patch(kOutSide), Value(kOutSide, 1));
  ExpectCurrent(0, 0);
}

// The last patch is linked like any other, on both sides.
TEST_F(ScenePatchLinks, TheLastPatchIsLinked) {
  const uint8_t last = CSceneMemory::kMaxPatchLink;
  StorePatch(kInSide, last, Value(kInSide, 1));
  StorePatch(kOutSide, last, Value(kOutSide, 1));
  StoreScene(2, last, last);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Patch(kInSide), Value(kInSide, 1));
  EXPECT_EQ(Patch(kOutSide), Value(kOutSide, 1));
  ExpectCurrent(last, last);
}

// A header link past the last patch is no link: a recall and an undo leave no patch current.
TEST_F(ScenePatchLinks, ALinkPastTheLastPatchIsNoLink) {
  StoreScene(2, 0, 0);
  const uint8_t past = CSceneMemory::kMaxPatchLink + 1;
  for (const auto& [in, out] : {std::pair<uint8_t, uint8_t>{past, 0}, {0, past}, {past, 127}}) {
    SCOPED_TRACE(testing::Message() << "links " << int{in} << " " << int{out});
    PutRawLinks(3, in, out);
    ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
    ExpectCurrent(0, 0);
    EXPECT_EQ(Patch(kInSide), factoryIn);
    EXPECT_EQ(Patch(kOutSide), factoryOut);
    // The same links live, then undone to.
    scene->SetCurrentInPatch(in);
    scene->SetCurrentOutPatch(out);
    ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
    ASSERT_EQ(scene->Recall(0, 0, 0, kDirtyAll), kOk);
    ExpectCurrent(0, 0);
  }
}

// A block from a library file recalled with undo brings its linked patches in; without undo it
// is delivered alone, its links becoming the current numbers.
TEST_F(ScenePatchLinks, ABlockFromALibraryFileBringsItsPatchesOnlyWithUndo) {
  StorePatch(kInSide, 5, Value(kInSide, 1));
  StorePatch(kOutSide, 7, Value(kOutSide, 1));
  StoreScene(2, 5, 7);
  const Bytes block = Block(2);
  for (bool withUndo : {false, true}) {
    SCOPED_TRACE(withUndo ? "with undo" : "without undo");
    ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
    SetPatch(kInSide, factoryIn);
    SetPatch(kOutSide, factoryOut);
    ASSERT_EQ(scene->DeliverParamsExpandFromBuffer(0, 0, kDirtyAll, block.data(),
                                                   static_cast<uint32_t>(block.size()), withUndo),
              kOk);
    EXPECT_EQ(Patch(kInSide), withUndo ? Value(kInSide, 1) : factoryIn);
    EXPECT_EQ(Patch(kOutSide), withUndo ? Value(kOutSide, 1) : factoryOut);
    ExpectCurrent(5, 7);
  }
}

}  // namespace
}  // namespace mem
