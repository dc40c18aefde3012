// A snapshot of the mixer memory puts back everything an operation changed: values, library
// slots, scenes, the scene index table, and no dirty mark is left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/memory_snapshot.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/scene_memory.h>

namespace mem {
namespace {

// Every value of every element, in element, parameter and channel order.
std::vector<int32_t> values(const CMixerMemory& m) {
  std::vector<int32_t> out;
  for (uint32_t e = 0; e < m.GetNumElements(); ++e) {
    const CElement* element = m.GetElement(e);
    for (uint32_t p = 0; p < element->GetNumParams(); ++p)
      for (uint32_t c = 0; c < element->GetNumChannels(); ++c)
        out.push_back(element->GetIndParam(c, p));
  }
  return out;
}

// Copies the slot's bytes out, because the library's own memory changes between the two readings
// that are compared. A refusal by GetDataInfo gives an empty vector, so the test asserts that both
// first readings hold data; otherwise two refusals would compare as equal.
std::vector<uint8_t> slot(CLibraryBase& library, uint16_t index) {
  const uint8_t* address = nullptr;
  uint32_t size = 0;
  if (library.GetDataInfo(index, address, size) != kOk) return {};
  return std::vector<uint8_t>(address, address + size);
}

TEST(MemorySnapshot, RestoreUndoesValuesSlotsAndScenesAndLeavesNoMark) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  m.PowerOnReset();
  CSceneMemory* scenes = m.GetSceneMemory();
  CLibraryBase* eq = m.GetLibrary(kLibraryEQ);
  // One library slot and one scene are filled before the snapshot, so that clearing them later
  // destroys data that Restore has to bring back.
  ASSERT_EQ(eq->Store(0, 3, 41, kDirtyAll), kOk);
  ASSERT_EQ(scenes->Store(0, 0, 2, kDirtyAll), kOk);
  const std::vector<int32_t> before = values(m);
  const std::vector<uint8_t> eqSlot = slot(*eq, 41);
  const std::vector<uint8_t> scene = slot(*scenes, 2);
  std::vector<uint8_t> index(scenes->GetLibIndexTableSize());
  scenes->GetLibIndexTable(index.data());
  ASSERT_FALSE(eqSlot.empty());
  ASSERT_FALSE(scene.empty());
  // The stores and the power-on reset may leave marks. With all of them cleared here, a mark found
  // at the end can only come from the edits below or from Restore itself.
  for (uint32_t e = 0; e < m.GetNumElements(); ++e)
    (void)m.GetElement(e)->ResetAllParamDirty(kDirtyAll);

  const CMemorySnapshot snapshot(m);
  CElement* fader = m.GetElement(kInputFader);
  ASSERT_EQ(fader->SetIndParamAndDirty(5, kFader, 700, kDirtyAll), kOk);
  // The edits go both ways: slot 41 and scene 2 lose their data, while scene 7 gains some.
  ASSERT_EQ(eq->Clear(41, kDirtyAll), kOk);
  ASSERT_EQ(scenes->Store(0, 0, 7, kDirtyAll), kOk);
  ASSERT_EQ(scenes->Clear(2, kDirtyAll), kOk);
  // Without this check, a Restore that did nothing could still pass the comparison of values.
  ASSERT_NE(values(m), before);

  ASSERT_TRUE(snapshot.Restore(m));
  EXPECT_EQ(values(m), before);
  EXPECT_EQ(slot(*eq, 41), eqSlot);
  EXPECT_EQ(slot(*scenes, 2), scene);
  // Scene 7 was stored after the snapshot, so undoing it means that the slot is empty again.
  EXPECT_FALSE(scenes->HasValidData(7));
  std::vector<uint8_t> indexAfter(index.size());
  scenes->GetLibIndexTable(indexAfter.data());
  EXPECT_EQ(indexAfter, index);
  for (uint32_t e = 0; e < m.GetNumElements(); ++e)
    EXPECT_EQ(m.GetElement(e)->GetElementDirty(kDirtyAll), 0) << "element " << e;
  // The restored memory works on as before.
  EXPECT_EQ(fader->SetIndParamAndDirty(5, kFader, 700, kDirtyAll), kOk);
  EXPECT_EQ(fader->GetIndParam(5, kFader), 700);

  // Built by the same Initialize as the first memory, yet refused: a matching layout is not enough
  // for Restore.
  CMixerMemory other;
  ASSERT_EQ(other.Initialize(), kOk);
  EXPECT_FALSE(snapshot.Restore(other)) << "a snapshot belongs to its memory";
}

}  // namespace
}  // namespace mem
