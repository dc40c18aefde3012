// The six collections that hold the console's global settings, one packed block per bank: the
// program-change table, the control-change table, the user-defined keys, the user-assignable
// layer, the user-defined remote layer and the setup memory. The bulk synchronisation and the
// session document read and write these blocks.
//
// Names kept as the console's documents spell them, because the memory API's category table
// names its accessors by them: CPragramCollection (the program-change collection,
// CProgramCollection).
#pragma once

#include <cstdint>

#include <memory/collection.h>

namespace mem {

// Version tables: per data version its element table (or none: refused) and conversion suite.
extern const VersionTable ProgramVerTable;
extern const VersionTable ControlVerTable;
extern const VersionTable UdefKeyVerTable;
extern const VersionTable AsgnLayerVerTable;
extern const VersionTable UdefRmtVerTable;
extern const VersionTable SetUpVerTable;

// Keeps out of a setup delivery the values that belong to the console itself rather than to a
// stored setup: the meter's layer switch, the remote latch switch, the sample-rate converter
// settings of the I/O slots, the solo switches, the automix enable and most of the monitor.
// 0 for those, 1 for everything else.
[[nodiscard]] int setup_DeliverFilter(CElement** elements, uint32_t element, uint32_t param,
                                      uint32_t channel, int32_t value, uint32_t flags);

// Program-change table: 128 program numbers. Version 0, one bank.
class CProgramCollection : public CCollectionBase {
 public:
  explicit CProgramCollection(CMixerMemory& mixer);
  ~CProgramCollection() override;
  int Initialize() override;
  static inline int sNumAllocatedForClass = 0;
};
using CPragramCollection = CProgramCollection;

// Control-change table: 114 channels of 48 assignments. Versions 2 of 4, one bank.
class CControlCollection : public CCollectionBase {
 public:
  explicit CControlCollection(CMixerMemory& mixer);
  ~CControlCollection() override;
  int Initialize() override;
  static inline int sNumAllocatedForClass = 0;
};

// User-defined keys: one bank per key set. Versions 2 of 3, eight banks.
class CUdefKeyCollection : public CCollectionBase {
 public:
  explicit CUdefKeyCollection(CMixerMemory& mixer);
  ~CUdefKeyCollection() override;
  int Initialize() override;
  static inline int sNumAllocatedForClass = 0;
};

// User-assignable layer: 16 assignments per bank (a newer console's 24 are imported as the
// first 16). Versions 0 of 1, four banks.
class CAsgnLayerCollection : public CCollectionBase {
 public:
  explicit CAsgnLayerCollection(CMixerMemory& mixer);
  ~CAsgnLayerCollection() override;
  int Initialize() override;
  static inline int sNumAllocatedForClass = 0;
};

// User-defined remote layer: the bank's title and switch, 16 channel names and data forms.
// Versions 1 of 1, four banks.
class CUdefLayerCollection : public CCollectionBase {
 public:
  explicit CUdefLayerCollection(CMixerMemory& mixer);
  ~CUdefLayerCollection() override;
  int Initialize() override;
  static inline int sNumAllocatedForClass = 0;
};

// Setup memory: preferences, port names, I/O, solo, MIDI, recall safe and fade times in one
// block. Versions 7 of 7, one bank; delivery goes through setup_DeliverFilter.
class CSetupCollection : public CCollectionBase {
 public:
  explicit CSetupCollection(CMixerMemory& mixer);
  ~CSetupCollection() override;
  int Initialize() override;
  // The setup has one bank: every import goes to bank 0.
  [[nodiscard]] int ImportData(const void* data, uint32_t size, uint8_t* dest, uint32_t destSize,
                               uint16_t bank, bool& converted) override;
  static inline int sNumAllocatedForClass = 0;
};

}  // namespace mem
