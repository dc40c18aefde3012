// The channel library: whole channel strips of the inputs, buses, AUX sends and the stereo out
// (the matrix has no table on this console). 130 slots: the undo slot, the presets
// "Reset(-oodB)" and "Reset (0dB)" (both read-only), and user slots 3-129, shown as 2-128.
//
// An entry records behind its attribute the module (byte 19) and channel (byte 20) it was stored
// from and the AUX send pairing at that time (byte 21: bits 7-2 the pairing of sends 1-2 to
// 11-12). A user entry recalls only into the kind of module it came from (-7 otherwise); presets
// recall into any module. A recall never changes the pairing, gate links and keys, compressor
// links, or the AUX pans of send pairs whose pans are linked (mem_ChLibFilter); a stereo-out
// entry recalled into the other side mirrors its balance; afterwards the fader group that holds
// the channel takes its level from its members again.
#pragma once

#include <cstdint>

#include <memory/collection_table.h>
#include <memory/section_library.h>

namespace mem {

// The deliver filter of a channel-library recall (and of a channel paste that copies
// everything): 0 for kInputGate parameters 1-4, parameter 2 of every compressor element, and
// kInputAUXPan parameter p (0-5) while kScenePanLink parameter p is set; 1 for everything else.
int mem_ChLibFilter(CElement** elements, uint32_t element, uint32_t param, uint32_t channel,
                    int32_t value, uint32_t flags);

class CChLibrary : public CSectionLibrary {
 public:
  // Bytes behind the attribute.
  static constexpr uint32_t kModuleOffset = 19;
  static constexpr uint32_t kChannelOffset = 20;
  static constexpr uint32_t kSendPairOffset = 21;

  explicit CChLibrary(CMixerMemory& mixer);
  ~CChLibrary() override;
  int Initialize() override;

  // The version table of a module: -1 for a module above 4 or without a table (the matrix).
  virtual int GetElementTable(uint16_t module, const VersionTable*& table);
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
  // Before a delivery: balance flipping on exactly when a stereo-out (or matrix) entry goes to a
  // channel of the other side.
  virtual void DeliverPreProc(uint16_t module, uint16_t channel, const uint8_t* entry);
  virtual void DeliverPreProc(uint16_t module, uint16_t channel, uint16_t slot);
  // After a delivery: flipping off, and the level of the channel's fader group reset.
  virtual void DeliverPostProc(uint16_t module, uint16_t channel, uint32_t flags);

  int CheckTarget(uint16_t module, uint16_t channel) override;
  // Selects the module's version table and presets: -1 for a module without a table.
  int SwitchElementTable(uint16_t module) override;
  using CLibraryBase::ExtractIndParam;
  // Read in the layout of the module the slot was stored from.
  int ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param, uint32_t chIndex,
                      int32_t& value) override;
  // -3 empty undo slot, -2 other slots without data, -1 out of range, -7 a user entry of another
  // module; the recall runs through mem_ChLibFilter.
  int Recall(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) override;
  int CollectParamsToBuffer(uint16_t module, uint16_t unit, uint8_t* block,
                            bool withCheckSum) override;
  int DeliverParams(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) override;
  // -7 for a block of another module.
  int DeliverParamsFromBuffer(uint16_t module, uint16_t unit, uint32_t flags,
                              const uint8_t* block) override;
  int DeliverParamsWithEnableCore(uint16_t unit, uint32_t flags, bool enable,
                                  const uint8_t* block) override;
  int RecallFromBufferPreProc(uint16_t module, uint16_t channel, const uint8_t* buffer,
                              uint32_t flags) override;
  // Imports in the tables of the module the entry records (-7 for a module above 4). Every
  // entry of a version has the size of that version's input entry.
  int ImportData(const void* data, uint32_t size, uint8_t* dest, uint32_t destSize, uint16_t bank,
                 bool& converted) override;
  // The defaults of module 0 with channel 0 and the current send pairing.
  int SetDefault(uint16_t slot) override;
  void AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) override;

  uint16_t GetCurrentModule() const { return module_; }

  static inline int sNumAllocatedForClass = 0;

 private:
  // The module of a stored entry, or -1 when it names none.
  int StoredModule(const uint8_t* entry) const;
  void ResetFaderGroup(uint16_t module, uint16_t channel, uint32_t flags);

  uint16_t module_ = 0;  // the module whose tables are selected
};

}  // namespace mem
