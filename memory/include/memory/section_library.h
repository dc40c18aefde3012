// What the seven channel-section libraries (channel, EQ, compressor, gate, effect, input and
// output patch) share on top of the library base: the module and channel of every store and
// recall are checked before anything is read or written, and a recall can be reported to the
// automix elements that record the last library number.
//
// The module argument selects the kind of channel (0 input, 1 bus, 2 AUX, 3 matrix, 4 stereo);
// the channel argument is the channel within that module, the effect unit 0-3 for the effect
// library, or 0 for the patch libraries.
//
// The libraries: CChLibrary (channel strips), CEQLibrary, CCompLibrary and CGateLibrary (one
// section of a channel), CEffectLibrary (effect programs), CInPatchLibrary and COutPatchLibrary
// (the whole input and output patch). The mixer memory holds them at their LibraryType.
#pragma once

#include <cstdint>

#include <memory/collection.h>
#include <memory/library.h>

namespace mem {

class CSectionLibrary : public CLibraryBase {
 public:
  explicit CSectionLibrary(CMixerMemory& mixer);
  ~CSectionLibrary() override;

  // 0 when the library holds entries of that module's channel, else kOutOfRange.
  [[nodiscard]] virtual int CheckTarget(uint16_t module, uint16_t channel) = 0;

  // The base operations, refused with kNotAvailable before initialisation and kOutOfRange for a
  // module or channel the library does not serve, before anything changes.
  [[nodiscard]] int Store(uint16_t module, uint16_t channel, uint16_t slot,
                          uint32_t flags) override;
  [[nodiscard]] int Recall(uint16_t module, uint16_t channel, uint16_t slot,
                           uint32_t flags) override;
  [[nodiscard]] int RecallToBuffer(uint16_t module, uint16_t channel, uint16_t slot,
                                   uint8_t* image) override;
  [[nodiscard]] int GetCurrentData(uint16_t module, uint16_t channel, void* buffer,
                                   uint32_t size) override;
  [[nodiscard]] int SetCurrentData(uint16_t module, uint16_t channel, uint32_t flags,
                                   const void* data, uint32_t size, bool withUndo) override;

  static inline int sNumAllocatedForClass = 0;

 protected:
  // Tells the automix which entry a channel recalled last: the slot into parameter `param` of
  // `element` on `channel` (a checked write with all flags, then marked dirty with bit 1).
  void NotifyAutomix(uint32_t element, uint16_t channel, uint32_t param, uint16_t slot);
  // The channel count of an element (0 for an element beyond the table).
  uint32_t ChannelsOf(uint32_t element) const;
};

// -------------------------------------------------------------------------------------------------
// The channel library: whole channel strips of the inputs, buses, AUX sends and the stereo out
// (the matrix has no table on this console). 130 slots: the undo slot, the presets
// "Reset(-oodB)" and "Reset (0dB)" (both read-only), and user slots 3-129, shown as 2-128.
//
// An entry records behind its attribute the module (byte 19) and channel (byte 20) it was stored
// from and the AUX send pairing at that time (byte 21: bits 7-2 the pairing of sends 1-2 to
// 11-12). A user entry recalls only into the kind of module it came from (kDifferentKind
// otherwise); presets recall into any module. A recall never changes the pairing, gate links and
// keys, compressor links, or the AUX pans of send pairs whose pans are linked (mem_ChLibFilter); a
// stereo-out entry recalled into the other side mirrors its balance; afterwards the fader group
// that holds the channel takes its level from its members again.

// The deliver filter of a channel-library recall (and of a channel paste that copies
// everything): 0 for kInputGate parameters 1-4, parameter 2 of every compressor element, and
// kInputAUXPan parameter p (0-5) while kScenePanLink parameter p is set; 1 for everything else.
[[nodiscard]] int mem_ChLibFilter(CElement** elements, uint32_t element, uint32_t param,
                                  uint32_t channel, int32_t value, uint32_t flags);

class CChLibrary : public CSectionLibrary {
 public:
  // Bytes behind the attribute.
  static constexpr uint32_t kModuleOffset = 19;
  static constexpr uint32_t kChannelOffset = 20;
  static constexpr uint32_t kSendPairOffset = 21;

  explicit CChLibrary(CMixerMemory& mixer);
  ~CChLibrary() override;
  int Initialize() override;

  // The version table of a module: kOutOfRange for a module above 4 or without a table (the
  // matrix).
  [[nodiscard]] virtual int GetElementTable(uint16_t module, const VersionTable*& table);
  // What a slot's entry records; 0 for a slot out of range.
  virtual uint16_t GetModule(uint16_t slot);
  virtual uint16_t GetChannel(uint16_t slot);
  virtual uint8_t GetSendPair(uint16_t slot);
  virtual void SetModule(uint16_t module, uint8_t* entry);
  virtual void SetChannel(uint16_t channel, uint8_t* entry);
  // The current AUX send pairing into the entry.
  virtual void SetSendPair(uint8_t* entry);
  virtual uint16_t GetChannel(const uint8_t* entry);
  virtual uint16_t GetModule(const uint8_t* entry);
  // Whether a delivery of the entry flips the balance: a stereo-out (or matrix) entry going to a
  // channel of the other side. The delivery holds the mixer memory's flip-balance switch for its
  // duration; afterwards the level of the channel's fader group is reset.
  virtual bool FlipsBalance(uint16_t module, uint16_t channel, const uint8_t* entry);

  [[nodiscard]] int CheckTarget(uint16_t module, uint16_t channel) override;
  // Selects the module's version table and presets: kOutOfRange for a module without a table.
  int SwitchElementTable(uint16_t module) override;
  using CLibraryBase::ExtractIndParam;
  // Read in the layout of the module the slot was stored from.
  [[nodiscard]] int ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param,
                                    uint32_t chIndex, int32_t& value) override;
  // kNotAvailable empty undo slot, kInvalidCheckSum other slots without data, kOutOfRange,
  // kDifferentKind a user entry of another module; the recall runs through mem_ChLibFilter.
  [[nodiscard]] int Recall(uint16_t module, uint16_t channel, uint16_t slot,
                           uint32_t flags) override;
  [[nodiscard]] int CollectParamsToBuffer(uint16_t module, uint16_t unit, uint8_t* block,
                                          bool withCheckSum) override;
  [[nodiscard]] int DeliverParams(uint16_t module, uint16_t channel, uint16_t slot,
                                  uint32_t flags) override;
  // kDifferentKind for a block of another module.
  [[nodiscard]] int DeliverParamsFromBuffer(uint16_t module, uint16_t unit, uint32_t flags,
                                            const uint8_t* block) override;
  [[nodiscard]] int DeliverParamsWithEnableCore(uint16_t unit, uint32_t flags, bool enable,
                                                const uint8_t* block) override;
  [[nodiscard]] int RecallFromBufferPreProc(uint16_t module, uint16_t channel,
                                            const uint8_t* buffer, uint32_t flags) override;
  // Imports in the tables of the module the entry records (kDifferentKind for a module above 4).
  // Every entry of a version has the size of that version's input entry.
  [[nodiscard]] int ImportData(const void* data, uint32_t size, uint8_t* dest, uint32_t destSize,
                               uint16_t bank, bool& converted) override;
  // The defaults of module 0 with channel 0 and the current send pairing.
  [[nodiscard]] int SetDefault(uint16_t slot) override;
  void AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) override;

  uint16_t GetCurrentModule() const { return module_; }

  static inline int sNumAllocatedForClass = 0;

 private:
  // The module of a stored entry, or -1 when it names none.
  int StoredModule(const uint8_t* entry) const;
  void ResetFaderGroup(uint16_t module, uint16_t channel, uint32_t flags);

  uint16_t module_ = 0;  // the module whose tables are selected
};

// -------------------------------------------------------------------------------------------------
// The EQ, compressor and gate libraries: one channel's EQ (parameters 0-14, the on switch is not
// stored), compressor (type to threshold) or gate (type to threshold). The EQ and compressor
// entries have one layout for every module, so an entry stored from a bus recalls into an input
// and the reverse; the matrix has no EQ or compressor table on this console (kOutOfRange). The gate
// library serves the 32 mono inputs.
//
//   library      slots  presets (read-only)  user slots  memory / title element
//   EQ           201    40                   41-200      kBackupMemoryEQLibrary / ...EQLibraryTitle
//   compressor   129    36                   37-128      kBackupMemoryCoLibrary / ...CoLibraryTitle
//   gate         129    4                    5-128       kBackupMemoryGtLibrary / ...GtLibraryTitle
//
// Slot n shows as number n.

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
  [[nodiscard]] int CheckTarget(uint16_t module, uint16_t channel) override;
  // The module's table; kOutOfRange for a module without one.
  int SwitchElementTable(uint16_t module) override;
  using CLibraryBase::ExtractIndParam;
  // The section's element of any module is read as the input's, in the input layout.
  [[nodiscard]] int ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param,
                                    uint32_t chIndex, int32_t& value) override;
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
  [[nodiscard]] int CheckTarget(uint16_t module, uint16_t channel) override;
  void AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) override;
  static inline int sNumAllocatedForClass = 0;
};

// -------------------------------------------------------------------------------------------------
// The effect library: programs of one internal effect unit (its parameter words, mix and type)
// titled with the unit's program title. 129 slots: the undo slot, the 56 factory programs
// (EffDefault, read-only) and user slots 57-128; slot n shows as number n. The channel argument
// of every operation is the effect unit 0-3, and the library's memory element keeps the now,
// last and undo numbers on the unit's channel.
//
// A program is stored only when the unit's type may be loaded into it, and recalled into the
// live parameters only when its type may be loaded into the unit (kEffectNotAvailable "EFF:Not
// Available" otherwise, and nothing changes); a program whose unit is not available at the current
// sampling rate is recalled with the unit's utility switch off. A recall calls the procedure
// registered under kLibCallbackAlways with kind 1 and the unit in the channel field.

class CEffectLibrary : public CSectionLibrary {
 public:
  static constexpr uint16_t kNumUnits = 4;

  explicit CEffectLibrary(CMixerMemory& mixer);
  ~CEffectLibrary() override;
  int Initialize() override;

  [[nodiscard]] int CheckTarget(uint16_t module, uint16_t unit) override;
  [[nodiscard]] int Store(uint16_t module, uint16_t unit, uint16_t slot, uint32_t flags) override;
  [[nodiscard]] int Recall(uint16_t module, uint16_t unit, uint16_t slot, uint32_t flags) override;
  [[nodiscard]] int RecallFromBufferPreProc(uint16_t module, uint16_t unit, const uint8_t* buffer,
                                            uint32_t flags) override;
  [[nodiscard]] int DeliverParamsWithEnableCore(uint16_t unit, uint32_t flags, bool enable,
                                                const uint8_t* block) override;

  // The unit's program title (kEffectTitle1-16 of kEffect).
  using CLibraryBase::GetCurrentTitle;
  [[nodiscard]] int GetCurrentTitle(uint16_t module, uint16_t unit, char* title) override;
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
  // The recall check of a type for a unit: 0, kEffectNotAvailable or kEffectIncompatible.
  int CheckType(uint16_t unit, int32_t type);
  int SetUnitMemoryParam(uint16_t unit, uint32_t param, int32_t value);
};

// -------------------------------------------------------------------------------------------------
// The input and output patch libraries: the whole input patch (channel, insert, effect and cascade
// inputs with the input channel names) or output patch (slot, omni, insert, direct and two-track
// outputs with the module names). 34 slots: the undo slot, "Initial Data" (read-only) and the
// patch memories 2-33, shown as 1-32. A store or a recall into the live parameters makes the
// slot the scene memory's current input or output patch; a recall of the undo slot makes the
// patch it undid current again.

class CPatchLibrary : public CSectionLibrary {
 public:
  // Which patch the library holds.
  enum class Side { kInput, kOutput };

  CPatchLibrary(CMixerMemory& mixer, Side side);
  ~CPatchLibrary() override;

  // The patch libraries take any module and channel: the whole patch is one entry.
  [[nodiscard]] int CheckTarget(uint16_t module, uint16_t channel) override;
  [[nodiscard]] int Store(uint16_t module, uint16_t channel, uint16_t slot,
                          uint32_t flags) override;
  [[nodiscard]] int Recall(uint16_t module, uint16_t channel, uint16_t slot,
                           uint32_t flags) override;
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
