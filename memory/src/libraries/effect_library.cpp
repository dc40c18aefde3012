/*
 * Stores and recalls effect programs for the effect units, refusing a program whose type the unit
 * cannot take. Store, Recall and RecallFromBufferPreProc make that check and then hand over to
 * CSectionLibrary; DeliverParamsWithEnableCore checks the block again, writes its title to the
 * unit and lets the base deliver the parameters. On the recall side the check applies only while
 * the current scene base is the edit buffer. Each unit has a channel in the memory element for its
 * current and last slot and its undo details, and the title display and the undo step read the
 * last slot back from there.
 */
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/section_library.h>

#include "effects/effect_presets.h"
#include "libraries/library_tables.h"
#include "procs/mem_hooks.h"

namespace mem {
namespace {

constexpr uint16_t kEffectLibVersion = 0;
// Blocks kept between the undo block and the first user block.
constexpr uint32_t kEffectExtraBlocks = 3;
// The title characters a delivery writes are marked with the caller's flags less bit 0.
constexpr uint32_t kTitleMarkMask = ~1u;

// The presets are handed over as a bare pointer to the first byte of EffDefault, so a different
// count or entry size would make the library read them at wrong offsets.
static_assert(kEffDefaultCount == kEffectLibPresets && kEffEntryBytes == kEffectLibEntrySize,
              "the factory programs are entries of the effect library");

}  // namespace

CEffectLibrary::CEffectLibrary(CMixerMemory& mixer) : CSectionLibrary(mixer) {
  Geometry g;
  g.slots = 129;
  g.presets = kEffectLibPresets;
  g.extraBlocks = kEffectExtraBlocks;
  g.presetTable = &EffDefault[0][0];
  g.keyElement = kEffect;
  // Slot 0, the undo slot, and the presets behind it form one read-only range.
  g.readOnlyFirst = 0;
  g.readOnlyLast = kEffectLibPresets;
  g.numberOfSlot1 = 1;
  g.memoryElement = kBackupMemoryEfLibrary;
  g.titleElement = kBackupEfLibraryTitle;
  SetGeometry(g);
  ++sNumAllocatedForClass;
}

CEffectLibrary::~CEffectLibrary() {
  --sNumAllocatedForClass;
}

int CEffectLibrary::Initialize() {
  return InitializeCollection(EffectVerTable, kEffectLibVersion, kEffectLibVersion, 0);
}

int CEffectLibrary::CheckTarget(uint16_t /*module*/, uint16_t unit) {
  return unit < kNumUnits ? kOk : kOutOfRange;
}

// True while the scene base stands at the edit buffer. With the base elsewhere, the recall paths
// skip the type check and deliver any type.
bool CEffectLibrary::DeliversLive() const {
  const CMixerMemory& mixer = GetMixerMemory();
  return mixer.GetCurrentSceneBase() == mixer.GetEditBufferBase();
}

// Two results matter to the callers: kEffectNotAvailable refuses the operation, while
// kEffectIncompatible lets a delivery go ahead but sets kEffectUtility to 0 afterwards.
int CEffectLibrary::CheckType(uint16_t unit, int32_t type) {
  return mem_FxTypeValidity(unit, type, Elements());
}

// ---------------------------------------------------------------------------------------------
// Store and recall

int CEffectLibrary::Store(uint16_t module, uint16_t unit, uint16_t slot, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (CheckTarget(module, unit) != kOk) return kOutOfRange;
  const CElement* effect = Element(kEffect);
  // The type comes from the unit's present parameters, as these are what gets stored. Unlike a
  // recall, this check does not depend on DeliversLive.
  const int32_t type = effect ? effect->GetIndParam(unit, kEffectType) : 0;
  if (CheckType(unit, type) == kEffectNotAvailable) return kEffectNotAvailable;
  return CSectionLibrary::Store(module, unit, slot, flags);
}

int CEffectLibrary::Recall(uint16_t module, uint16_t unit, uint16_t slot, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (CheckTarget(module, unit) != kOk) return kOutOfRange;
  int32_t type = 0;
  // The type counts only if it could be read. When the extraction fails, the check is skipped and
  // the base recall deals with the slot.
  if (DeliversLive() && ExtractIndParam(slot, kEffect, kEffectType, 0, type) == kOk &&
      CheckType(unit, type) == kEffectNotAvailable) {
    return kEffectNotAvailable;
  }
  return CSectionLibrary::Recall(module, unit, slot, flags);
}

int CEffectLibrary::RecallFromBufferPreProc(uint16_t module, uint16_t unit, const uint8_t* buffer,
                                            uint32_t flags) {
  int32_t type = 0;
  // The same refusal as in Recall, with the type taken from the caller's buffer instead of a slot.
  if (DeliversLive() && ExtractIndParamCore(kEffect, kEffectType, 0, type, buffer) == kOk &&
      CheckType(unit, type) == kEffectNotAvailable) {
    return kEffectNotAvailable;
  }
  return CSectionLibrary::RecallFromBufferPreProc(module, unit, buffer, flags);
}

int CEffectLibrary::DeliverParamsWithEnableCore(uint16_t unit, uint32_t flags, bool enable,
                                                const uint8_t* block) {
  if (!block || unit >= kNumUnits) return kOutOfRange;
  CElement* effect = Element(kEffect);
  if (!effect) return kNotAvailable;
  // Stays kOk when the delivery is not live or the type cannot be read, so kEffectUtility is then
  // left alone below.
  int check = kOk;
  if (DeliversLive()) {
    int32_t type = 0;
    if (ExtractIndParamCore(kEffect, kEffectType, 0, type, block) == kOk) {
      check = CheckType(unit, type);
    }
    // Leaves before the title is touched, so a refused program changes nothing in the unit.
    if (check == kEffectNotAvailable) return kEffectNotAvailable;
  }
  // The program's title becomes the unit's.
  for (uint32_t i = 0; i < kBlockTitleSize; ++i) {
    const uint32_t param = kEffectTitle1 + i;
    // With enable off the title characters keep their values and are only marked. With it on, a
    // character is marked only after its write succeeded. The cast makes bytes from 0x80 up
    // negative: 0xE9 is written as -23.
    if (!enable) {
      effect->SetIndParamDirty(unit, param, flags & kTitleMarkMask);
    } else if (effect->SetIndParam(unit, param, static_cast<int8_t>(block[i]), kDirtyAll) == kOk) {
      effect->SetIndParamDirty(unit, param, flags & kTitleMarkMask);
    }
  }
  const int result = CSectionLibrary::DeliverParamsWithEnableCore(unit, flags, enable, block);
  // Runs after the base delivery, so that nothing delivered there can replace the 0.
  if (result == kOk && check == kEffectIncompatible &&
      effect->SetIndParam(unit, kEffectUtility, 0, kDirtyAll) == kOk) {
    effect->SetIndParamDirty(unit, kEffectUtility, flags);
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// Titles

int CEffectLibrary::GetCurrentTitle(uint16_t /*module*/, uint16_t unit, char* title) {
  // Cleared before the checks, so a caller gets an empty string along with kOutOfRange. The buffer
  // needs room for kBlockTitleSize characters and the terminator.
  title[0] = '\0';
  const CElement* effect = Element(kEffect);
  if (!effect || unit >= kNumUnits) return kOutOfRange;
  for (uint32_t i = 0; i < kBlockTitleSize; ++i) {
    title[i] = static_cast<char>(effect->GetIndParam(unit, kEffectTitle1 + i));
  }
  title[kBlockTitleSize] = '\0';
  return kOk;
}

int CEffectLibrary::SetCurrentTitle(uint16_t /*module*/, uint16_t unit, const char* title,
                                    uint32_t flags) {
  CElement* effect = Element(kEffect);
  if (!effect || unit >= kNumUnits) return kOutOfRange;
  // Exactly the stored width, with no place for a terminator; the loop below goes by the count,
  // not by a closing zero.
  uint8_t text[kBlockTitleSize];
  SetTitleToBuffer(text, title);
  for (uint32_t i = 0; i < kBlockTitleSize; ++i) {
    effect->SetIndParamAndDirty(unit, kEffectTitle1 + i, static_cast<int8_t>(text[i]), flags);
  }
  return kOk;
}

// Several units may have recalled the same slot last, so every unit is tested and each match takes
// the new title.
void CEffectLibrary::ShowTitleOfSlot(uint16_t slot, const uint8_t* entry, uint32_t flags) {
  char stored[kTitleBufferSize];
  GetTitleFromBuffer(entry, stored);
  for (uint16_t unit = 0; unit < kNumUnits; ++unit) {
    if (GetLastNumber(unit) == slot) SetCurrentTitle(0, unit, stored, flags);
  }
}

// ---------------------------------------------------------------------------------------------
// The memory element, one channel per unit

int CEffectLibrary::SetUnitMemoryParam(uint16_t unit, uint32_t param, int32_t value) {
  CElement* memory = Element(kBackupMemoryEfLibrary);
  // A missing memory element counts as success, so the bookkeeping cannot make a recall or store
  // fail.
  if (!memory) return kOk;
  return memory->SetIndParamAndDirty(unit, param, value, kMemoryElementFlags);
}

// Answers 0 also for a missing element or a unit beyond its channels, so 0 does not prove that
// slot 0 was used.
int32_t CEffectLibrary::GetLastNumber(uint16_t unit) const {
  const CElement* memory = Element(kBackupMemoryEfLibrary);
  return memory && unit < memory->GetNumChannels() ? memory->GetIndParam(unit, kMemEfLibLast) : 0;
}

int CEffectLibrary::SetLibNumberNow(uint16_t unit, uint16_t slot) {
  return SetUnitMemoryParam(unit, kMemEfLibNow, slot);
}

int CEffectLibrary::SetLibNumberLast(uint16_t unit, uint16_t slot) {
  return SetUnitMemoryParam(unit, kMemEfLibLast, slot);
}

int CEffectLibrary::SetLibUndoInfo(uint16_t unit, int32_t undoKind, uint16_t slot) {
  SetUnitMemoryParam(unit, kMemEfLibUndoKind, undoKind);
  return SetUnitMemoryParam(unit, kMemEfLibUndoNum, slot);
}

int CEffectLibrary::StoreToUndoAsRecall(uint16_t unit, uint32_t flags, bool recalledUndo) {
  if (recalledUndo) {
    SetLibUndoInfo(unit, kUndoRecallUndo, 0);
  } else {
    // Notes the last slot as it stands now. If SetLibNumberLast ran before this, the undo details
    // would name the newly recalled slot instead of the earlier one.
    SetLibUndoInfo(unit, kUndoRecall, static_cast<uint16_t>(GetLastNumber(unit)));
  }
  // The work buffer becomes the undo block, so it must already hold the state to return to. Slot 0
  // is then announced as changed, with only the flags in kUndoChangedFlags.
  const int result = CopyToUndoMemory(GetWorkBuffer());
  Dispatch(kLibCallbackChanged, 0, flags & kUndoChangedFlags);
  return result;
}

void CEffectLibrary::AutomixRecallNotify(uint16_t /*module*/, uint16_t unit, uint16_t slot) {
  NotifyAutomix(kAutomixEffectLib, unit, kAutomixEfLibLast, slot);
}

}  // namespace mem
