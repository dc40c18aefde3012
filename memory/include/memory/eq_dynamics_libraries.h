// The EQ, compressor and gate libraries: one channel's EQ (parameters 0-14, the on switch is not
// stored), compressor (type to threshold) or gate (type to threshold). The EQ and compressor
// entries have one layout for every module, so an entry stored from a bus recalls into an input
// and the reverse; the matrix has no EQ or compressor table on this console (-1). The gate
// library serves the 32 mono inputs.
//
//   library      slots  presets (read-only)  user slots  memory / title element
//   EQ           201    40                   41-200      kBackupMemoryEQLibrary / ...EQLibraryTitle
//   compressor   129    36                   37-128      kBackupMemoryCoLibrary / ...CoLibraryTitle
//   gate         129    4                    5-128       kBackupMemoryGtLibrary / ...GtLibraryTitle
//
// Slot n shows as number n.
#pragma once

#include <cstdint>

#include <memory/collection_table.h>
#include <memory/section_library.h>

namespace mem {

// A library of one section whose layout is the same in every module: each module has its table
// (the matrix none), and values are read in the input layout.
class CModuleSectionLibrary : public CSectionLibrary {
 public:
  // One module's table and the element of the section it stores.
  struct ModuleTable {
    const VersionTable* table;
    uint32_t element;
  };

  CModuleSectionLibrary(CMixerMemory& mixer, const ModuleTable* tables, uint32_t automixParam);
  ~CModuleSectionLibrary() override;
  int CheckTarget(uint16_t module, uint16_t channel) override;
  // The module's table; -1 for a module without one.
  int SwitchElementTable(uint16_t module) override;
  using CLibraryBase::ExtractIndParam;
  // The section's element of any module is read as the input's, in the input layout.
  int ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param, uint32_t chIndex,
                      int32_t& value) override;
  void AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) override;
  static inline int sNumAllocatedForClass = 0;

 private:
  bool HasTable(uint16_t module) const;

  const ModuleTable* tables_;  // one per module
  uint32_t automixParam_;
};

class CEQLibrary : public CModuleSectionLibrary {
 public:
  explicit CEQLibrary(CMixerMemory& mixer);
  ~CEQLibrary() override;
  int Initialize() override;
  static inline int sNumAllocatedForClass = 0;
};

class CCompLibrary : public CModuleSectionLibrary {
 public:
  explicit CCompLibrary(CMixerMemory& mixer);
  ~CCompLibrary() override;
  int Initialize() override;
  static inline int sNumAllocatedForClass = 0;
};

class CGateLibrary : public CSectionLibrary {
 public:
  explicit CGateLibrary(CMixerMemory& mixer);
  ~CGateLibrary() override;
  int Initialize() override;
  // Any module: the gates are those of the input channels.
  int CheckTarget(uint16_t module, uint16_t channel) override;
  void AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) override;
  static inline int sNumAllocatedForClass = 0;
};

}  // namespace mem
