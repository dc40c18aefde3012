// The effect library: programs of one internal effect unit (its parameter words, mix and type)
// titled with the unit's program title. 129 slots: the undo slot, the 56 factory programs
// (EffDefault, read-only) and user slots 57-128; slot n shows as number n. The channel argument
// of every operation is the effect unit 0-3, and the library's memory element keeps the now,
// last and undo numbers on the unit's channel.
//
// A program is stored only when the unit's type may be loaded into it, and recalled into the
// live parameters only when its type may be loaded into the unit (-12 "EFF:Not Available"
// otherwise, and nothing changes); a program whose unit is not available at the current
// sampling rate is recalled with the unit's utility switch off. A recall calls the procedure
// registered under kLibCallbackAlways with kind 1 and the unit in the channel field.
#pragma once

#include <cstdint>

#include <memory/section_library.h>

namespace mem {

class CEffectLibrary : public CSectionLibrary {
 public:
  static constexpr uint16_t kNumUnits = 4;

  explicit CEffectLibrary(CMixerMemory& mixer);
  ~CEffectLibrary() override;
  int Initialize() override;

  int CheckTarget(uint16_t module, uint16_t unit) override;
  int Store(uint16_t module, uint16_t unit, uint16_t slot, uint32_t flags) override;
  int Recall(uint16_t module, uint16_t unit, uint16_t slot, uint32_t flags) override;
  int RecallFromBufferPreProc(uint16_t module, uint16_t unit, const uint8_t* buffer,
                              uint32_t flags) override;
  int DeliverParamsWithEnableCore(uint16_t unit, uint32_t flags, bool enable,
                                  const uint8_t* block) override;

  // The unit's program title (kEffectTitle1-16 of kEffect).
  using CLibraryBase::GetCurrentTitle;
  int GetCurrentTitle(uint16_t module, uint16_t unit, char* title) override;
  int SetCurrentTitle(uint16_t module, uint16_t unit, const char* title, uint32_t flags) override;

  int SetLibNumberNow(uint16_t unit, uint16_t slot) override;
  int SetLibNumberLast(uint16_t unit, uint16_t slot) override;
  int SetLibUndoInfo(uint16_t unit, int32_t undoKind, uint16_t slot) override;
  int StoreToUndoAsRecall(uint16_t unit, uint32_t flags, bool recalledUndo) override;
  void AutomixRecallNotify(uint16_t module, uint16_t unit, uint16_t slot) override;

  // The number a unit recalled or stored last.
  int32_t GetLastNumber(uint16_t unit) const;

  static inline int sNumAllocatedForClass = 0;

 protected:
  // A slot's new title goes to every unit whose last recalled program is that slot.
  void ShowTitleOfSlot(uint16_t slot, const uint8_t* entry, uint32_t flags) override;

 private:
  // Whether values go to the live parameters (not to a scene image).
  bool DeliversLive() const;
  // The recall check of a type for a unit: 0, -12 or -14.
  int CheckType(uint16_t unit, int32_t type);
  int SetUnitMemoryParam(uint16_t unit, uint32_t param, int32_t value);
};

}  // namespace mem
