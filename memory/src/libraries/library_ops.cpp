// The library operations that move parameters: store, recall, clear, bulk and current data,
// defaults and the undo slot.
#include <cstring>

#include <memory/element.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

namespace mem {
namespace {

// Dirty flags of a recall's delivery: all but bits 1, 2, 5, 6, 7 and 9.
constexpr uint32_t kRecallDeliverMask =
    ~((1u << 1) | (1u << 2) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 9));

}  // namespace

// ---------------------------------------------------------------------------------------------
// Moving parameters between elements and entries

int CLibraryBase::CollectParamsToBuffer(uint16_t module, uint16_t unit, uint8_t* block,
                                        bool withCheckSum) {
  // A module the library keeps no table for is refused: the table of the last one stays.
  const int switched = SwitchElementTable(module);
  if (switched != kOk) return switched;
  // The table switch has to come first, since the collect works with whichever element table is
  // selected.
  const int result = CollectParamsCore(unit, block);
  if (result == kOk && withCheckSum) SetCheckSumToBuffer(block, EntrySize());
  return result;
}

// Makes no version check of its own, unlike DeliverParamsWithEnable, so the block must already be
// in the layout the library uses now. SetCurrentData gets there by running its data through
// ImportData.
int CLibraryBase::DeliverParamsFromBuffer(uint16_t module, uint16_t unit, uint32_t flags,
                                          const uint8_t* block) {
  const int switched = SwitchElementTable(module);
  if (switched != kOk) return switched;
  return DeliverParamsWithEnableCore(unit, flags, true, block);
}

// Writes straight into the slot and leaves the checksum undone. The caller has to set it after a
// success, as Store does, and deal with a slot left half written after a failure.
int CLibraryBase::CollectParamsToLib(uint16_t module, uint16_t channel, uint16_t slot) {
  uint8_t* entry = WritableEntry(slot);
  if (!entry) return kOutOfRange;
  return CollectParamsToBuffer(module, channel, entry, false);
}

int CLibraryBase::DeliverParams(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  const int switched = SwitchElementTable(module);
  if (switched != kOk) return switched;
  return DeliverParamsWithEnable(channel, slot, flags, true);
}

int CLibraryBase::DeliverParamsWithEnable(uint16_t channel, uint16_t slot, uint32_t flags,
                                          bool enable) {
  const uint8_t* entry = Entry(slot);
  if (!entry) return kOutOfRange;
  // An entry is read in the layout of its own version, which must fit in the slot.
  uint16_t version = 0;
  GetVersionCore(entry, version);
  const VersionEntry* layout = GetVersionLayout(version);
  if (!layout || CalcDataSize(*layout) > EntrySize()) return kWrongVersion;
  return DeliverParamsWithEnableCore(channel, flags, enable, entry);
}

// ---------------------------------------------------------------------------------------------
// Store, recall, clear

int CLibraryBase::Store(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= GetNumLibrary()) return kOutOfRange;
  if (IsReadOnly(slot)) return kReadOnly;
  const bool hadData = HasValidData(slot);
  if (hadData && GetProtect(slot)) return kProtected;
  uint8_t* entry = WritableEntry(slot);
  if (!entry) return kNotAvailable;

  // This number is set before the outcome is known, while the last number is set only after
  // success, so a failed store changes just the first.
  SetLibNumberNow(channel, slot);
  // The slot's previous contents wait in the work buffer until the collect has succeeded: a
  // failed store leaves the slot, the undo slot and the listeners as they were.
  uint8_t* previous = GetWorkBuffer();
  std::memcpy(previous, entry, EntrySize());
  const int result = CollectParamsToLib(module, channel, slot);
  if (result != kOk) {
    // An earlier valid entry is put back; a slot without one is zeroed so that no partly collected
    // entry remains.
    if (hadData)
      std::memcpy(entry, previous, EntrySize());
    else
      FillZero(slot);
    return result;
  }
  // Without earlier data there is nothing to undo, so the undo slot keeps what it held. The old
  // entry brings its own matching checksum and is copied as it is.
  if (hadData) {
    CopyToUndoMemory(previous);
    SetLibUndoInfo(channel, kUndoStore, slot);
    Dispatch(kLibCallbackChanged, 0, flags & kUndoChangedFlags);
  }
  // Must come before the store callback, or a listener that reads the slot would find the checksum
  // of the new contents missing.
  SetCheckSum(slot, EntrySize());
  CallStoreCallback(module, channel, slot, flags);
  SetLibNumberLast(channel, slot);
  return kOk;
}

int CLibraryBase::StoreWithNum(uint16_t module, uint16_t channel, uint16_t number) {
  // The same mapping as SlotFromNumber: when slot 1 is numbered 1, number 12 is slot 12. Store
  // tests the upper limit.
  const int32_t slot = int32_t{number} - GetNumberOfSlot1() + 1;
  if (slot < 0 || slot > 0xFFFF) return kOutOfRange;
  return Store(module, channel, static_cast<uint16_t>(slot), kDirtyAll);
}

int CLibraryBase::StoreWithTitle(uint16_t module, uint16_t channel, uint16_t slot,
                                 const char* title, uint32_t flags) {
  const int result = Store(module, channel, slot, flags);
  // The store's answer: a title the slot refuses leaves the stored entry as it is.
  if (result == kOk && title) (void)SetTitle(slot, title, flags);
  return result;
}

// Saves the current parameters in the work buffer, delivers the slot, then updates title,
// listeners, undo slot and numbers. A failed delivery returns before the undo slot is touched.
// Nothing between the collect and StoreToUndoAsRecall may reuse the work buffer, because it holds
// the undo data.
int CLibraryBase::Recall(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  // An empty undo slot means there is nothing to undo, so it is reported as not available and not
  // as a damaged entry.
  if (!HasValidData(slot)) return slot == 0 ? kNotAvailable : kInvalidCheckSum;

  SetLibNumberNow(channel, slot);
  int result = CollectParamsToBuffer(module, channel, GetWorkBuffer(), true);
  if (result != kOk) return result;

  {
    const RecallingScope recalling(*this);
    // The mask applies to the delivery only: flags of 0x407 arrive as 0x401, while the recall
    // callback further down still gets 0x407.
    result = DeliverParams(module, channel, slot, flags & kRecallDeliverMask);
  }
  if (result != kOk) return result;

  char title[kTitleBufferSize];
  GetTitleFromBuffer(Entry(slot), title);
  SetCurrentTitle(module, channel, title, flags & kTitleFlagsMask);
  CallRecallCallback(module, channel, slot, flags);
  // This has to follow the title and the callback: when slot 0 is recalled, it replaces the very
  // entry they refer to. The undo slot then holds the state from before, so recalling it again
  // reverses the undo. It must also precede SetLibNumberLast, whose old value it reads.
  StoreToUndoAsRecall(channel, flags, slot == 0);
  SetLibNumberLast(channel, slot);
  return kOk;
}

int CLibraryBase::RecallWithNum(uint16_t module, uint16_t channel, uint16_t number,
                                uint32_t flags) {
  const int32_t slot = int32_t{number} - GetNumberOfSlot1() + 1;
  if (slot < 0 || slot > 0xFFFF) return kOutOfRange;
  return Recall(module, channel, static_cast<uint16_t>(slot), flags);
}

// Delivers a slot with image set as the current scene base until the method returns. Flags are 0,
// and this method itself updates no title, number or undo slot and calls no listener.
int CLibraryBase::RecallToBuffer(uint16_t module, uint16_t channel, uint16_t slot, uint8_t* image) {
  if (!image) return kNotAvailable;
  if (!IsInitialized()) return kNotAvailable;
  if (!HasValidData(slot)) return slot == 0 ? kNotAvailable : kInvalidCheckSum;
  const auto base = GetMixerMemory().TakeCurrentSceneBase(image);
  const RecallingScope recalling(*this);
  return DeliverParams(module, channel, slot, 0);
}

int CLibraryBase::Clear(uint16_t slot, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= GetNumLibrary()) return kOutOfRange;
  if (!HasValidData(slot)) return kInvalidCheckSum;
  if (IsReadOnly(slot)) return kReadOnly;
  if (GetProtect(slot)) return kProtected;
  // The entry has to reach the undo slot before FillZero wipes it. The copy keeps its checksum, so
  // the undo slot is valid at once.
  CopyLibrary(slot, 0);
  SetLibUndoInfo(0, kUndoClear, slot);
  const int result = FillZero(slot);
  Dispatch(kLibCallbackClear, slot, flags);
  return result;
}

int CLibraryBase::StoreToUndoAsRecall(uint16_t channel, uint32_t flags, bool recalledUndo) {
  if (recalledUndo) {
    SetLibUndoInfo(channel, kUndoRecallUndo, 0);
  } else {
    // Records the slot that was current before this recall. If slot 3 was recalled last and 7 is
    // recalled now, the undo entry is noted as 3, and only afterwards does Recall set the last
    // number to 7.
    SetLibUndoInfo(channel, kUndoRecall, static_cast<uint16_t>(MemoryParam(GetParamBase())));
  }
  const int result = CopyToUndoMemory(GetWorkBuffer());
  Dispatch(kLibCallbackChanged, 0, flags & kUndoChangedFlags);
  return result;
}

// Copies a whole entry, checksum included, and computes none, so the source needs a finished
// checksum if the undo slot is to be recallable.
int CLibraryBase::CopyToUndoMemory(const uint8_t* entry) {
  uint8_t* undo = WritableEntry(0);
  if (!undo || !entry) return kNotAvailable;
  if (undo != entry) std::memmove(undo, entry, EntrySize());
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// One value of a stored slot

int CLibraryBase::ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param, int32_t& value) {
  return ExtractIndParam(slot, element, param, 0, value);
}

int CLibraryBase::ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param, uint32_t chIndex,
                                  int32_t& value) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= GetNumLibrary()) return kOutOfRange;
  // The checksum covers the whole entry, so damage anywhere in it refuses even a single value.
  if (!HasValidData(slot)) return kInvalidCheckSum;
  return ExtractIndParamCore(element, param, chIndex, value, Entry(slot));
}

// ---------------------------------------------------------------------------------------------
// Bulk data

int CLibraryBase::GetDataInfo(uint16_t slot, const uint8_t*& address, uint32_t& size) {
  address = nullptr;
  size = 0;
  if (!IsInitialized() || slot >= GetNumLibrary()) return kOutOfRange;
  address = Entry(slot);
  if (!address) return kOutOfRange;
  size = EntrySize();
  return kOk;
}

int CLibraryBase::GetData(uint16_t slot, void* buffer, uint32_t size) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= GetNumLibrary() || !buffer || size < EntrySize()) return kOutOfRange;
  const uint8_t* entry = Entry(slot);
  if (!entry) return kNotAvailable;
  std::memcpy(buffer, entry, EntrySize());
  return kOk;
}

int CLibraryBase::SetData(uint16_t slot, const void* data, uint32_t size, uint32_t flags,
                          bool force) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= GetNumLibrary()) return kOutOfRange;
  if (IsPreset(slot)) return kReadOnly;
  // force passes over the protect bit of a valid entry only; presets have already been refused.
  if (!force && HasValidData(slot) && GetProtect(slot)) return kProtected;
  uint8_t* entry = WritableEntry(slot);
  if (!entry) return kNotAvailable;
  // The block is imported (and converted) beside the slot, which changes only once the whole
  // entry is ready.
  bool converted = false;
  uint8_t* staging = GetCollectionBuffer();
  const int result = ImportData(data, size, staging, GetWorkSize(), 0, converted);
  if (result != kOk) return result;
  std::memcpy(entry, staging, EntrySize());
  Dispatch(kLibCallbackSetData, slot, flags);
  return kOk;
}

int CLibraryBase::GetCurrentData(uint16_t module, uint16_t channel, void* buffer, uint32_t size) {
  if (!IsInitialized()) return kNotAvailable;
  if (!buffer || size < EntrySize()) return kDestinationTooSmall;
  // The whole buffer is cleared, so bytes past the entry, and any the collect does not write, read
  // as zero instead of old contents.
  std::memset(buffer, 0, size);
  return CollectParamsToBuffer(module, channel, static_cast<uint8_t*>(buffer), true);
}

int CLibraryBase::SetCurrentData(uint16_t module, uint16_t channel, uint32_t flags,
                                 const void* data, uint32_t size, bool withUndo) {
  if (!IsInitialized()) return kNotAvailable;
  bool converted = false;
  uint8_t* buffer = GetCollectionBuffer();
  int result = ImportData(data, size, buffer, GetWorkSize(), 0, converted);
  if (result != kOk) return result;
  return RecallRecord(module, channel, flags, buffer, converted, withUndo, GetDeliverFilter());
}

// The common path for a block that does not come from a slot. When withUndo is set, buffer must
// not be the work buffer, since the first step overwrites that with the current parameters. A
// failure in this first step ends the recall with nothing delivered and no callback.
int CLibraryBase::RecallRecord(uint16_t module, uint16_t channel, uint32_t flags,
                               const uint8_t* buffer, bool converted, bool withUndo,
                               DeliverFilterProc filter) {
  int result = kOk;
  if (withUndo) {
    result = RecallFromBufferPreProc(module, channel, buffer, flags);
    if (result != kOk) return result;
  }
  {
    const auto deliverFilter = TakeDeliverFilter(filter);
    // Converted data forces the group procedure; otherwise the setting already in force is kept.
    const auto forced = TakeGroupProcForced(converted || IsGroupProcForced());
    const RecallingScope recalling(*this);
    result = DeliverParamsFromBuffer(module, channel, flags, buffer);
  }
  // Runs after the block above has closed, so the filter and the recalling scope cover the
  // delivery alone. The callback that follows is made even when the delivery failed, with slot 0
  // because no slot was read.
  if (withUndo) result = RecallFromBufferPostProc(result, module, channel, buffer, flags);
  CallEffectRecallCallback(module, channel, 0, flags);
  return result;
}

int CLibraryBase::RecallFromBufferPreProc(uint16_t module, uint16_t channel,
                                          const uint8_t* /*buffer*/, uint32_t /*flags*/) {
  return CollectParamsToBuffer(module, channel, GetWorkBuffer(), true);
}

int CLibraryBase::RecallFromBufferPostProc(int result, uint16_t module, uint16_t channel,
                                           const uint8_t* buffer, uint32_t flags) {
  // After a failed delivery the undo slot and the title keep what they had, and the error is
  // passed through.
  if (result != kOk) return result;
  StoreToUndoAsRecall(channel, flags, false);
  char title[kTitleBufferSize];
  GetTitleFromBuffer(buffer, title);
  SetCurrentTitle(module, channel, title, flags & kTitleFlagsMask);
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Defaults

int CLibraryBase::SwitchElementTable(uint16_t /*module*/) {
  return kOk;
}

int CLibraryBase::SetDefault(uint16_t slot) {
  if (slot >= GetNumLibrary()) return kOutOfRange;
  if (IsPreset(slot)) return kNotAvailable;
  uint8_t* entry = WritableEntry(slot);
  if (!entry) return kNotAvailable;
  SwitchElementTable(0);
  return SetDefaultCore(slot, entry);
}

int CLibraryBase::SetDefaultCore(uint16_t /*slot*/, uint8_t* entry) {
  if (!entry) return kOutOfRange;
  // The raw read switch is held by this object, so it must stay a named local that lives until
  // FillBlock returns.
  const auto rawRead = GetMixerMemory().TakeSwitch(CMixerMemory::kSwitchRawRead, true);
  return FillBlock(0, entry, ValueSource::kDefault);
}

int CLibraryBase::GetInitialData(uint8_t* buffer, uint32_t size, uint16_t /*bank*/) {
  if (!IsInitialized()) return kNotAvailable;
  // The size must match exactly, unlike in GetData, where a larger buffer will do.
  if (!buffer || size != EntrySize()) return kWrongDataSize;
  // With exactly one preset, slot 1 supplies the initial data. With another count, or when the
  // preset has no address, the block is built from the elements' defaults.
  if (GetNumPreset() == 1) {
    const uint8_t* preset = Entry(1);
    if (preset) {
      std::memcpy(buffer, preset, EntrySize());
      return kOk;
    }
  }
  return SetDefaultCore(0, buffer);
}

}  // namespace mem
