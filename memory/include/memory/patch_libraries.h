// The input and output patch libraries: the whole input patch (channel, insert, effect and cascade
// inputs with the input channel names) or output patch (slot, omni, insert, direct and two-track
// outputs with the module names). 34 slots: the undo slot, "Initial Data" (read-only) and the
// patch memories 2-33, shown as 1-32. A store or a recall into the live parameters makes the
// slot the scene memory's current input or output patch; a recall of the undo slot makes the
// patch it undid current again.
#pragma once

#include <cstdint>

#include <memory/section_library.h>

namespace mem {

class CPatchLibrary : public CSectionLibrary {
 public:
  // Which patch the library holds.
  enum class Side { kInput, kOutput };

  CPatchLibrary(CMixerMemory& mixer, Side side);
  ~CPatchLibrary() override;

  // The patch libraries take any module and channel: the whole patch is one entry.
  int CheckTarget(uint16_t module, uint16_t channel) override;
  int Store(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) override;
  int Recall(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) override;
  void AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) override;

  Side GetSide() const { return side_; }

  static inline int sNumAllocatedForClass = 0;

 private:
  // The scene memory's current patch of this side after a store or recall of slot; undoNumber
  // is the memory element's undo number read before the operation.
  void SelectCurrentPatch(uint16_t slot, int32_t undoNumber);

  Side side_;
};

class CInPatchLibrary : public CPatchLibrary {
 public:
  explicit CInPatchLibrary(CMixerMemory& mixer);
  ~CInPatchLibrary() override;
  int Initialize() override;
  static inline int sNumAllocatedForClass = 0;
};

class COutPatchLibrary : public CPatchLibrary {
 public:
  explicit COutPatchLibrary(CMixerMemory& mixer);
  ~COutPatchLibrary() override;
  int Initialize() override;
  static inline int sNumAllocatedForClass = 0;
};

}  // namespace mem
