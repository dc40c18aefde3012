/*
 * Runs the input and output patch libraries as one shared class whose side picks the preset table,
 * the elements and the scene link it works on. The two concrete classes differ in the side they
 * pass and in the version table they initialise with. A store or recall goes through the section
 * library's checks first, and after success the scene memory is told which patch is now current.
 */
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>
#include <memory/section_library.h>

#include "libraries/library_tables.h"

namespace mem {
namespace {

constexpr uint16_t kPatchVersion = 3;
constexpr uint16_t kPatchBanks = 1;
constexpr uint32_t kPatchSlots = 34;

// Both sides have the same slot and preset counts; the side selects just the preset data, the key
// element and the backup elements for memory and title.
CLibraryBase::Geometry PatchGeometry(CPatchLibrary::Side side) {
  const bool input = side == CPatchLibrary::Side::kInput;
  CLibraryBase::Geometry g;
  g.slots = kPatchSlots;
  g.presets = kPatchLibPresets;
  g.presetTable = input ? InPatchDefault.data() : OutPatchDefault.data();
  g.keyElement = input ? kChannelInput : kSlotOutput;
  g.readOnlyFirst = 0;
  g.readOnlyLast = kPatchLibPresets;
  g.numberOfSlot1 = 0;
  g.memoryElement = input ? kBackupMemoryInPatch : kBackupMemoryOutPatch;
  g.titleElement = input ? kBackupInPatchTitle : kBackupOutPatchTitle;
  return g;
}

}  // namespace

CPatchLibrary::CPatchLibrary(CMixerMemory& mixer, Side side) : CSectionLibrary(mixer), side_(side) {
  SetGeometry(PatchGeometry(side));
  ++sNumAllocatedForClass;
}

CPatchLibrary::~CPatchLibrary() {
  --sNumAllocatedForClass;
}

// Accepts whatever target it is given, since a patch belongs to no single module or channel. For
// Store and Recall the base class's initialisation check is then the one that can still refuse up
// front.
int CPatchLibrary::CheckTarget(uint16_t /*module*/, uint16_t /*channel*/) {
  return kOk;
}

// The current patch numbers are the links in the header of the scene edit buffer.
void CPatchLibrary::SelectCurrentPatch(uint16_t slot, int32_t undoNumber) {
  CSceneMemory* scene = GetMixerMemory().GetSceneMemory();
  if (!scene) return;
  // Slot 0 stands for the undo data, so the link takes the number remembered for it: slot 0 with
  // undo number 7 selects patch 7, while slot 12 selects 12. The 34 slots fit the 8-bit link.
  const auto patch = static_cast<uint8_t>(slot == 0 ? undoNumber : slot);
  if (side_ == Side::kInput) {
    scene->SetCurrentInPatch(patch);
  } else {
    scene->SetCurrentOutPatch(patch);
  }
}

int CPatchLibrary::Store(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  // Read before the base call, so that a change the store makes to the undo number cannot reach
  // the link.
  const int32_t undoNumber = MemoryParam(kMemParamUndoNumber);
  const int result = CSectionLibrary::Store(module, channel, slot, flags);
  if (result == kOk) SelectCurrentPatch(slot, undoNumber);
  return result;
}

int CPatchLibrary::Recall(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  const int32_t undoNumber = MemoryParam(kMemParamUndoNumber);
  const int result = CSectionLibrary::Recall(module, channel, slot, flags);
  const CMixerMemory& mixer = GetMixerMemory();
  // The links sit in the edit buffer, so they follow a recall only while the edit buffer is the
  // current scene. With another scene current, the recall's result is still returned and the links
  // stay.
  if (result == kOk && mixer.GetCurrentSceneBase() == mixer.GetEditBufferBase()) {
    SelectCurrentPatch(slot, undoNumber);
  }
  return result;
}

void CPatchLibrary::AutomixRecallNotify(uint16_t /*module*/, uint16_t channel, uint16_t slot) {
  NotifyAutomix(side_ == Side::kInput ? kAutomixInPatchLib : kAutomixOutPatchLib, channel,
                side_ == Side::kInput ? kAutomixInPatchLast : kAutomixOutPatchLast, slot);
}

CInPatchLibrary::CInPatchLibrary(CMixerMemory& mixer) : CPatchLibrary(mixer, Side::kInput) {
  ++sNumAllocatedForClass;
}

CInPatchLibrary::~CInPatchLibrary() {
  --sNumAllocatedForClass;
}

int CInPatchLibrary::Initialize() {
  SetDirectWrite(true);
  return InitializeCollection(InputPatchVerTable, kPatchVersion, kPatchVersion, kPatchBanks);
}

COutPatchLibrary::COutPatchLibrary(CMixerMemory& mixer) : CPatchLibrary(mixer, Side::kOutput) {
  ++sNumAllocatedForClass;
}

COutPatchLibrary::~COutPatchLibrary() {
  --sNumAllocatedForClass;
}

int COutPatchLibrary::Initialize() {
  SetDirectWrite(true);
  return InitializeCollection(OutPatchVerTable, kPatchVersion, kPatchVersion, kPatchBanks);
}

}  // namespace mem
