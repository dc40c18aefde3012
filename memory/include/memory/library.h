// The common base of every console library: a numbered array of fixed-size entries (slots),
// each one packed block of a collection (<memory/collection.h>) holding one channel's or one
// unit's parameters with a 16-character title, a protect flag and a checksum.
//
// Slot 0 is the undo slot; slots 1 to presets are read-only factory presets held in constant
// tables; the rest are user slots. A library stores the current settings of a module and
// channel into a slot, recalls a slot into the elements, titles, protects, clears and copies
// slots, keeps its undo information in its memory element and reports every change to its
// registered callbacks. A plain CLibraryBase has no slots and is never initialised: every
// operation answers kNotAvailable or kOutOfRange.
//
// Entry layout: title (16 characters) at 0, version (u16) at 16, attribute at 18 (bit 0
// protect), the packed parameters, the checksum word last. A slot holds valid data when its
// checksum matches; a cleared slot is all zero and therefore invalid.
#pragma once

#include <array>
#include <cstdint>

#include <memory/collection.h>

namespace mem {

class CElement;

// What every library callback receives, by value.
struct CallbackParams {
  CElement** elements;  // filled in by the dispatcher
  uint32_t flags;       // the operation's dirty flags, filled in by the dispatcher
  uint16_t number;      // the slot concerned
  uint16_t module;      // module of a store or recall; the new state of a protect change
  uint16_t channel;     // channel or unit of a store or recall
  uint16_t spare;
};

using LibraryCallbackProc = void (*)(uint32_t kind, CallbackParams params);

// Kinds a callback is called with.
enum LibraryCallbackKind : uint32_t {
  kLibCallbackStore = 0,
  kLibCallbackRecall = 1,
  kLibCallbackClear = 2,
  kLibCallbackChanged = 3,  // title set, or the undo slot refilled
  kLibCallbackProtect = 5,
  kLibCallbackSetData = 8,
};

// The kinds a procedure can be registered under, in slot order. A procedure registered under
// 0x2000000 runs for every dispatch; those under 2 too (last); the others only when the
// operation's dirty flags hold their bit.
inline constexpr std::array<uint32_t, 11> kLibCallbackSlots = {1,  2,   4,   8,    16,       32,
                                                               64, 128, 512, 1024, 0x2000000};
inline constexpr uint32_t kLibCallbackAlways = 0x2000000;

// Undo kinds kept in the memory element.
enum LibraryUndoKind : int32_t {
  kUndoStore = 0,
  kUndoRecall = 1,
  kUndoRecallUndo = 2,  // the undo slot itself was recalled
  kUndoClear = 3,
};

inline constexpr char kNoDataTitle[] = "[   No Data!   ]";
inline constexpr char kUndoDataTitle[] = "   Undo Data    ";
// Bytes of a title read back: 16 characters and a terminating zero.
inline constexpr uint32_t kTitleBufferSize = 17;
// Bytes of one entry of the index table of a library whose stored entries never move (the scene
// memory, the automix store): one big-endian u16 per slot naming the stored entry it shows.
inline constexpr uint32_t kLibIndexEntrySize = 2;
// Bytes of a slot number text: four characters and a terminating zero.
inline constexpr uint32_t kNumberStringSize = 5;
// Bytes that hold the longest error text and its terminating zero.
inline constexpr uint32_t kErrorStringSize = 32;

class CLibraryBase : public CCollectionBase {
 public:
  // Memory-element parameters besides now (parameter base - 1) and last (parameter base).
  static constexpr uint32_t kMemParamEditFlag = 2;
  static constexpr uint32_t kMemParamUndoStatus = 3;
  static constexpr uint32_t kMemParamUndoKind = 4;
  static constexpr uint32_t kMemParamUndoNumber = 5;
  static constexpr uint32_t kMemoryElementFlags = 0x1F9B;

  // The title element of a library without one (element 0 is the scene title).
  static constexpr uint32_t kNoTitleElement = UINT32_MAX;

  // What a library is made of; each library sets its own in its constructor.
  struct Geometry {
    uint32_t slots = 0;
    uint32_t presets = 0;
    uint32_t extraBlocks = 0;
    const uint8_t* presetTable = nullptr;
    uint16_t keyElement = 22;
    uint16_t readOnlyFirst = 0;
    uint16_t readOnlyLast = 0;
    uint16_t numberOfSlot1 = 0;
    uint32_t memoryElement = 0;  // 0: none
    uint32_t titleElement = kNoTitleElement;
    uint32_t paramBase = 1;
  };

  explicit CLibraryBase(CMixerMemory& mixer);
  ~CLibraryBase() override;

  // The memory model's error texts ("MEM:Out Of Range", ...): the text of a code with its
  // terminating zero into text (kErrorStringSize bytes); an empty text for any other code.
  static void GetErrorString(int code, char* text);
  // The same text as a constant string ("" for any other code).
  static const char* ErrorText(int code);

  // --- 1-5: switches and counts
  // The mixer memory's library-callback switch: no callback runs while it is off.
  virtual void SetCallbackEnable(bool on);
  virtual bool GetCallbackEnable() const;
  // Empties slot 0: all zero, the no-data title, no valid checksum.
  virtual int InitUndo();
  virtual void ForceWriteEnable(bool on) { forceWrite_ = on; }
  // Writing to read-only slots allowed for a scope; it comes back as it was on every way out.
  [[nodiscard]] ScopedSwitch<bool> TakeForceWrite(bool on) { return {forceWrite_, on}; }
  // Marks the library's parameters of that channel dirty.
  virtual int SetLibParamDirty(uint16_t channel, uint32_t flags);
  virtual uint32_t GetNumLibrary() const { return numLibrary_; }

  // --- 6: one value out of a stored slot (kInvalidCheckSum for a slot without valid data)
  [[nodiscard]] virtual int ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param,
                                            int32_t& value);
  [[nodiscard]] virtual int ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param,
                                            uint32_t chIndex, int32_t& value);

  // --- 7-9: store, recall, clear
  // Number: the number the slot shows (GetNumberString).
  [[nodiscard]] virtual int StoreWithNum(uint16_t module, uint16_t channel, uint16_t number);
  // Store, then the title of the stored slot.
  [[nodiscard]] virtual int StoreWithTitle(uint16_t module, uint16_t channel, uint16_t slot,
                                           const char* title, uint32_t flags);
  // kNotAvailable not initialised, kOutOfRange, kReadOnly, kProtected; a slot that held data goes
  // to the undo slot first. A failed collect leaves the slot, the undo slot and the callbacks
  // as they were.
  [[nodiscard]] virtual int Store(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags);
  [[nodiscard]] virtual int RecallWithNum(uint16_t module, uint16_t channel, uint16_t number,
                                          uint32_t flags);
  // kNotAvailable not initialised or empty undo slot, kInvalidCheckSum any other slot without valid
  // data. The state before the recall becomes the undo slot, so recalling slot 0 swaps the two.
  [[nodiscard]] virtual int Recall(uint16_t module, uint16_t channel, uint16_t slot,
                                   uint32_t flags);
  // Delivers the slot into a parameter image instead of the live elements: no undo, no callback.
  [[nodiscard]] virtual int RecallToBuffer(uint16_t module, uint16_t channel, uint16_t slot,
                                           uint8_t* image);
  [[nodiscard]] virtual int Clear(uint16_t slot, uint32_t flags);

  // --- 10: titles. Titles passed in are 16 characters; a shorter text ends at its zero and is
  // filled with spaces. Titles read back fill kTitleBufferSize bytes.
  [[nodiscard]] virtual int SetTitleWithNum(uint16_t number, const char* title);
  [[nodiscard]] virtual int SetTitle(uint16_t slot, const char* title, uint32_t flags);
  virtual void SetTitleToBuffer(uint8_t* entry, const char* title);
  [[nodiscard]] virtual int GetTitle(uint16_t slot, char* title);
  virtual void GetTitleFromBuffer(const uint8_t* entry, char* title);
  [[nodiscard]] virtual int GetCurrentTitle(char* title);
  [[nodiscard]] virtual int GetCurrentTitle(uint16_t module, uint16_t channel, char* title);
  virtual int SetCurrentTitle(uint16_t module, uint16_t channel, const char* title, uint32_t flags);

  // --- 11: protection
  [[nodiscard]] virtual int SetProtect(uint16_t slot, bool on, uint32_t flags);
  // 1 for a slot out of range, 0 for a slot without valid data, else attribute bit 0.
  [[nodiscard]] virtual int GetProtect(uint16_t slot);
  [[nodiscard]] virtual int GetProtectFromBuffer(const uint8_t* entry);
  virtual void SetProtectToBuffer(uint8_t* entry, uint32_t size, bool on);

  // --- 12
  virtual bool IsReadOnly(uint16_t slot) const;
  virtual bool HasValidData(uint16_t slot);
  // "  U." for slot 0, else the shown number right-aligned in three places and a full stop.
  [[nodiscard]] virtual int GetNumberString(uint16_t slot, char* text);

  // --- 13: the current settings of a module's channel as one entry
  // kDestinationTooSmall for a buffer smaller than an entry.
  [[nodiscard]] virtual int GetCurrentData(uint16_t module, uint16_t channel, void* buffer,
                                           uint32_t size);
  [[nodiscard]] virtual int SetCurrentData(uint16_t module, uint16_t channel, uint32_t flags,
                                           const void* data, uint32_t size, bool withUndo);

  // --- 14-16
  // Tells the automix which entry a channel recalled last; nothing in the base.
  virtual void AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot);
  virtual uint16_t CalcCheckSumForTable(uint16_t slot, uint32_t size);
  // 1 for one of the kinds of kLibCallbackSlots; 0 (nothing stored) for any other.
  virtual int SetLibraryCallbackProc(uint32_t kind, LibraryCallbackProc proc);
  // The procedure registered under one of those kinds; null for none or another kind.
  LibraryCallbackProc GetLibraryCallbackProc(uint32_t kind) const;

  // --- 17-19: slots
  // Zeroes a user slot or the undo slot; kNotAvailable for a preset.
  virtual int FillZero(uint16_t slot);
  virtual int CopyLibrary(uint16_t source, uint16_t destination);
  virtual uint16_t CalcCheckSum(uint16_t slot, uint32_t size);
  virtual int SetCheckSum(uint16_t slot, uint32_t size);
  virtual uint16_t GetCheckSum(uint16_t slot, uint32_t size);
  virtual bool CheckCheckSum(uint16_t slot, uint32_t size);
  virtual bool IsPreset(uint16_t slot) const { return slot >= 1 && slot <= numPreset_; }
  virtual uint32_t PresetIndex(uint16_t slot) const { return slot - 1u; }
  virtual uint32_t MemblockIndex(uint16_t slot) const {
    return slot == 0 ? 0 : slot - numPreset_ + numExtraBlocks_;
  }
  // Where the slot's entry lies: the preset table or the memory blocks. kNotAvailable for a library
  // whose entries are not held in its own memory.
  [[nodiscard]] virtual int GetIndLibAddress(uint16_t slot, const uint8_t*& address);

  // --- 20: version and attribute
  [[nodiscard]] virtual int GetVersion(uint16_t slot, uint16_t& version);
  // kReadOnly, kNotAvailable without valid data or a preset; keeps bits 0-1, refreshes the
  // checksum.
  [[nodiscard]] virtual int SetLibAttribute(uint16_t slot, uint8_t attribute);
  [[nodiscard]] virtual int SetLibAttributeCore(uint16_t slot, uint8_t attribute, uint8_t* entry);
  virtual void SetLibAttributeCore(uint8_t attribute, uint8_t* entry, uint32_t size);
  [[nodiscard]] virtual int GetLibAttribute(uint16_t slot, uint8_t& attribute);
  virtual void GetLibAttributeCore(const uint8_t* entry, uint8_t& attribute);

  // --- 21: checksums of an entry in a buffer (from, to: byte range, checksum word last)
  virtual uint16_t CalcCheckSumCore(const uint8_t* entry, uint32_t from, uint32_t to);
  virtual void SetCheckSumCore(uint16_t checksum, uint8_t* entry, uint32_t size);
  virtual uint16_t GetCheckSumCore(const uint8_t* entry, uint32_t size);
  virtual bool CheckCheckSumCore(const uint8_t* entry, uint32_t from, uint32_t to);

  // --- 22: moving parameters
  [[nodiscard]] virtual int CollectParamsToLib(uint16_t module, uint16_t channel, uint16_t slot);
  [[nodiscard]] virtual int DeliverParams(uint16_t module, uint16_t channel, uint16_t slot,
                                          uint32_t flags);
  [[nodiscard]] virtual int DeliverParamsWithEnable(uint16_t channel, uint16_t slot, uint32_t flags,
                                                    bool enable);
  virtual void SetCheckSumToBuffer(uint8_t* entry, uint32_t size);

  // --- 23: defaults
  // The element defaults into a user slot (no checksum); kNotAvailable for a preset.
  [[nodiscard]] virtual int SetDefault(uint16_t slot);
  [[nodiscard]] virtual int SetDefaultCore(uint16_t slot, uint8_t* entry);
  // Selects the module's element table (and presets); nothing in the base.
  virtual int SwitchElementTable(uint16_t module);

  // --- 24-27: callbacks, memory element, undo
  virtual void ExecLibraryCallbackProc(uint32_t kind, CallbackParams params, uint32_t flags);
  virtual int SetLibNumberNow(uint16_t channel, uint16_t slot);
  virtual int SetLibNumberLast(uint16_t channel, uint16_t slot);
  virtual int SetLibUndoInfo(uint16_t channel, int32_t undoKind, uint16_t slot);
  virtual void CallRecallCallback(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags);
  virtual void CallEffectRecallCallback(uint16_t module, uint16_t channel, uint16_t slot,
                                        uint32_t flags);
  virtual void CallStoreCallback(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags);
  // The work buffer (the state before a recall) becomes the undo slot.
  virtual int StoreToUndoAsRecall(uint16_t channel, uint32_t flags, bool recalledUndo);
  virtual int CopyToUndoMemory(const uint8_t* entry);
  [[nodiscard]] virtual int RecallFromBufferPreProc(uint16_t module, uint16_t channel,
                                                    const uint8_t* buffer, uint32_t flags);
  [[nodiscard]] virtual int RecallFromBufferPostProc(int result, uint16_t module, uint16_t channel,
                                                     const uint8_t* buffer, uint32_t flags);

  // --- Overrides of the collection
  [[nodiscard]] int AllocateMemory() override;
  // The slot's address and the entry size (size 0 and kOutOfRange when not initialised or out of
  // range).
  [[nodiscard]] int GetDataInfo(uint16_t slot, const uint8_t*& address, uint32_t& size) override;
  // Copies the raw entry; kOutOfRange for a buffer smaller than an entry.
  [[nodiscard]] int GetData(uint16_t slot, void* buffer, uint32_t size) override;
  // Imports an entry into a slot (slot 0 included): kReadOnly preset, kProtected unless forced,
  // and the import's kWrongVersion / kInvalidCheckSum / kWrongDataSize, which leave the slot as it
  // was.
  [[nodiscard]] int SetData(uint16_t slot, const void* data, uint32_t size, uint32_t flags,
                            bool force) override;
  [[nodiscard]] int CollectParamsToBuffer(uint16_t module, uint16_t unit, uint8_t* block,
                                          bool withCheckSum) override;
  [[nodiscard]] int DeliverParamsFromBuffer(uint16_t module, uint16_t unit, uint32_t flags,
                                            const uint8_t* block) override;
  // The single preset of a library that has one, else the element defaults (size must equal
  // the entry size, else kWrongDataSize).
  [[nodiscard]] int GetInitialData(uint8_t* buffer, uint32_t size, uint16_t bank) override;

  // --- Geometry
  uint32_t GetNumPreset() const { return numPreset_; }
  uint16_t GetKeyElement() const { return keyElement_; }
  uint16_t GetNumberOfSlot1() const { return numberOfSlot1_; }
  uint32_t GetMemoryElement() const { return memoryElement_; }
  uint32_t GetTitleElement() const { return titleElement_; }
  uint32_t GetParamBase() const { return paramBase_; }
  bool GetForceWrite() const { return forceWrite_; }
  uint8_t* GetWorkBuffer() const { return workBuffer_; }

  static inline int sNumAllocatedForClass = 0;

 protected:
  // A record in buffer delivered into the current data of (module, channel), for SetCurrentData
  // and the scene memory's recalls of a block from outside. With undo, the pre-step keeps what the
  // record replaces and the post-step files it as the undo data. The delivery holds the recalling
  // marks and `filter`, and forces the group procs for a converted record; the effect model's
  // recall procedure follows.
  int RecallRecord(uint16_t module, uint16_t channel, uint32_t flags, const uint8_t* buffer,
                   bool converted, bool withUndo, DeliverFilterProc filter);
  // Dirty flags of a current title: all but bits 2, 5 and 6 of the write's.
  static constexpr uint32_t kTitleFlagsMask = ~((1u << 2) | (1u << 5) | (1u << 6));
  // The attribute bits of an entry's attribute byte (kBlockAttributeOffset); bit 0 protects.
  static constexpr uint8_t kAttributeMask = 3;
  static constexpr uint8_t kProtectBit = 1;
  // A refill of the undo slot is reported with bit 3 of the caller's flags only.
  static constexpr uint32_t kUndoChangedFlags = 1u << 3;

  void SetGeometry(const Geometry& g);
  void SetPresetTable(const uint8_t* table) { presetTable_ = table; }

  // The writable entry of a user slot or the undo slot; null for a preset or out of range.
  uint8_t* WritableEntry(uint16_t slot);
  // The readable entry of any slot in range; null otherwise.
  const uint8_t* Entry(uint16_t slot);
  uint32_t EntrySize() const { return GetDataSize(); }
  int32_t MemoryParam(uint32_t param) const;
  // After SetTitle gave a slot its title: the current title follows where the library shows
  // that slot's (flags: the title flags of the write).
  virtual void ShowTitleOfSlot(uint16_t slot, const uint8_t* entry, uint32_t flags);
  // Dispatches with the slot and flags when callbacks are on.
  void Dispatch(uint32_t kind, uint16_t slot, uint32_t flags, uint16_t module = 0,
                uint16_t channel = 0);

 private:
  int SlotFromNumber(uint16_t number, uint16_t& slot) const;
  int SetMemoryParam(uint32_t param, int32_t value);

  uint32_t numLibrary_ = 0;
  uint32_t numPreset_ = 0;
  uint32_t numExtraBlocks_ = 0;
  const uint8_t* presetTable_ = nullptr;
  uint8_t* workBuffer_ = nullptr;
  uint32_t workBufferSize_ = 0;
  uint8_t* memBlocks_ = nullptr;
  uint16_t keyElement_ = 22;
  uint16_t readOnlyFirst_ = 0;
  uint16_t readOnlyLast_ = 0;
  uint16_t numberOfSlot1_ = 0;
  bool forceWrite_ = false;
  uint32_t memoryElement_ = 0;
  uint32_t paramBase_ = 1;
  uint32_t titleElement_ = kNoTitleElement;
  std::array<LibraryCallbackProc, kLibCallbackSlots.size()> callbacks_{};
};

}  // namespace mem
