/*
 * Keeps a library's entries in fixed-size slots, some read from a preset table and the rest from
 * one allocated block, and works on their titles, attributes, versions and checksums. SetGeometry
 * has to come before AllocateMemory, which sizes the storage from it. Readers reach an entry
 * through Entry and writers through WritableEntry, which yields null for a preset. An entry counts
 * as valid while its checksum matches, so code that changes its bytes has to renew the checksum.
 * Changes are announced through Dispatch, while current numbers, undo details and the shown title
 * live in parameters of mixer elements.
 */
#include <memory/library.h>

#include <algorithm>
#include <cstring>

#include <memory/element.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

#include "formats/mem_util.h"

namespace mem {
namespace {

// The scene memory's bulk operations name its shadow copies as slots 101-200.
constexpr uint16_t kLastShadowSlot = 200;

// The position in kLibCallbackSlots is also the index into callbacks_, so both have to keep the
// same order. A code that is not listed gives -1, which callers must not use as an index.
int CallbackSlot(uint32_t kind) {
  for (size_t i = 0; i < kLibCallbackSlots.size(); ++i) {
    if (kLibCallbackSlots[i] == kind) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

CLibraryBase::CLibraryBase(CMixerMemory& mixer) : CCollectionBase(mixer) {
  ++sNumAllocatedForClass;
}

// Pool storage goes with the mixer memory; the blocks are handed back for the record.
CLibraryBase::~CLibraryBase() {
  if (workBuffer_) GetMixerMemory().DeallocateMemory(workBuffer_);
  if (memBlocks_) GetMixerMemory().DeallocateMemory(memBlocks_);
  --sNumAllocatedForClass;
}

// Takes the values unchecked. The preset table is kept by pointer, not copied, so it has to
// outlive the library, and presets must not exceed slots or the block count in AllocateMemory
// would wrap.
void CLibraryBase::SetGeometry(const Geometry& g) {
  numLibrary_ = g.slots;
  numPreset_ = g.presets;
  numExtraBlocks_ = g.extraBlocks;
  presetTable_ = g.presetTable;
  keyElement_ = g.keyElement;
  readOnlyFirst_ = g.readOnlyFirst;
  readOnlyLast_ = g.readOnlyLast;
  numberOfSlot1_ = g.numberOfSlot1;
  memoryElement_ = g.memoryElement;
  titleElement_ = g.titleElement;
  paramBase_ = g.paramBase;
}

int CLibraryBase::AllocateMemory() {
  CMixerMemory& mixer = GetMixerMemory();
  // Presets live in their own table and need no pool storage. With 101 slots, 1 preset and no
  // extra blocks, 100 blocks are requested.
  const uint32_t blocks = numLibrary_ == 0 ? 0 : numLibrary_ - numPreset_ + numExtraBlocks_;
  const uint64_t bytes = uint64_t{blocks} * EntrySize();
  // The product is formed in 64 bits so that this test sees the true size before it is narrowed to
  // 32 bits.
  if (bytes > UINT32_MAX) return kNotEnoughMemory;
  // The pool is asked for 32-bit words, so the byte count is rounded up: 5001 bytes become 1251
  // words.
  memBlocks_ = static_cast<uint8_t*>(mixer.AllocateMemory(static_cast<uint32_t>((bytes + 3) / 4),
                                                          kAllocWords32, kMemoryKindLibrary));
  // One entry, rounded up to whole words: an entry of 50 bytes gets a work buffer of 52.
  workBufferSize_ = (EntrySize() + 3) / 4 * 4;
  workBuffer_ = static_cast<uint8_t*>(
      mixer.AllocateMemory(workBufferSize_ / 4, kAllocWords32, kMemoryKindWork));
  // If just one of the two requests succeeded, its pointer stays set and the destructor hands it
  // back.
  if (!memBlocks_ || !workBuffer_) return kNotEnoughMemory;
  return CCollectionBase::AllocateMemory();
}

// ---------------------------------------------------------------------------------------------
// Slots and addresses

const uint8_t* CLibraryBase::Entry(uint16_t slot) {
  const uint8_t* address = nullptr;
  return GetIndLibAddress(slot, address) == kOk ? address : nullptr;
}

// The gate for writes to a slot: null for a preset, a slot out of range, or a library that is not
// initialized or has no storage. Callers test for null instead of repeating these conditions.
uint8_t* CLibraryBase::WritableEntry(uint16_t slot) {
  if (!IsInitialized() || slot >= numLibrary_ || IsPreset(slot) || !memBlocks_) return nullptr;
  return memBlocks_ + uint64_t{MemblockIndex(slot)} * EntrySize();
}

// Unlike WritableEntry this does not ask IsInitialized and also serves presets. A slot beyond the
// library answers kOutOfRange; a slot whose backing storage is absent answers kNotAvailable. The
// address is null after each failure.
int CLibraryBase::GetIndLibAddress(uint16_t slot, const uint8_t*& address) {
  address = nullptr;
  if (slot >= numLibrary_) return kOutOfRange;
  if (IsPreset(slot)) {
    if (!presetTable_) return kNotAvailable;
    address = presetTable_ + uint64_t{PresetIndex(slot)} * EntrySize();
    return kOk;
  }
  if (!memBlocks_) return kNotAvailable;
  address = memBlocks_ + uint64_t{MemblockIndex(slot)} * EntrySize();
  return kOk;
}

// Both ends of the range are included, so a first above the last (1 and 0, say) makes no slot
// read-only. forceWrite_ lifts the restriction for the whole range.
bool CLibraryBase::IsReadOnly(uint16_t slot) const {
  return !forceWrite_ && slot >= readOnlyFirst_ && slot <= readOnlyLast_;
}

// The test most operations make before they trust an entry's bytes. It computes the checksum over
// the whole entry on each call, so its cost grows with the entry size.
bool CLibraryBase::HasValidData(uint16_t slot) {
  return IsInitialized() && slot < numLibrary_ && CheckCheckSum(slot, EntrySize());
}

int CLibraryBase::FillZero(uint16_t slot) {
  if (slot >= numLibrary_) return kOutOfRange;
  if (IsPreset(slot)) return kNotAvailable;
  uint8_t* entry = WritableEntry(slot);
  if (!entry) return kNotAvailable;
  std::memset(entry, 0, EntrySize());
  return kOk;
}

// Protection and the read-only range are not looked at here; a caller that must respect them tests
// first, as Clear does.
int CLibraryBase::CopyLibrary(uint16_t source, uint16_t destination) {
  if (source >= numLibrary_ || destination >= numLibrary_ || IsPreset(destination)) {
    return kOutOfRange;
  }
  const uint8_t* from = Entry(source);
  uint8_t* to = WritableEntry(destination);
  if (!from || !to) return kNotAvailable;
  if (from != to) std::memmove(to, from, EntrySize());
  // A copy taken from a preset gets its checksum computed anew, while a copy between ordinary
  // slots keeps the one copied with the bytes.
  if (IsPreset(source)) SetCheckSumToBuffer(to, EntrySize());
  return kOk;
}

int CLibraryBase::InitUndo() {
  uint8_t* entry = WritableEntry(0);
  if (!entry) return kNotAvailable;
  std::memset(entry, 0, EntrySize());
  // The title is cut to the entry when an entry is shorter than a title, so the copy stays inside
  // the slot.
  std::memcpy(entry, kNoDataTitle, std::min<uint32_t>(kBlockTitleSize, EntrySize()));
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Checksums

uint16_t CLibraryBase::CalcCheckSum(uint16_t slot, uint32_t size) {
  const uint8_t* entry = Entry(slot);
  return entry ? mem_CalcCheckSum(entry, size) : 0;
}

uint16_t CLibraryBase::CalcCheckSumForTable(uint16_t slot, uint32_t size) {
  return CalcCheckSum(slot, size);
}

// For a preset this reports success without writing, so callers can run it over a range of slots
// without leaving presets out.
int CLibraryBase::SetCheckSum(uint16_t slot, uint32_t size) {
  if (slot >= numLibrary_) return kOutOfRange;
  if (IsPreset(slot)) return kOk;  // presets carry their own
  uint8_t* entry = WritableEntry(slot);
  if (!entry) return kNotAvailable;
  SetCheckSumToBuffer(entry, size);
  return kOk;
}

// Returns the stored value without comparing it; 0 also stands for a slot without an address, so
// use CheckCheckSum to judge an entry.
uint16_t CLibraryBase::GetCheckSum(uint16_t slot, uint32_t size) {
  const uint8_t* entry = Entry(slot);
  return entry ? GetCheckSumCore(entry, size) : 0;
}

bool CLibraryBase::CheckCheckSum(uint16_t slot, uint32_t size) {
  const uint8_t* entry = Entry(slot);
  return entry && size >= 2 && CheckCheckSumCore(entry, 0, size);
}

uint16_t CLibraryBase::CalcCheckSumCore(const uint8_t* entry, uint32_t from, uint32_t to) {
  return to > from ? mem_CalcCheckSum(entry + from, to - from) : 0;
}

// The checksum takes the last two bytes of the block, in the machine's byte order: for a size of
// 50, bytes 48 and 49. memcpy is used because that address need not be aligned.
void CLibraryBase::SetCheckSumCore(uint16_t checksum, uint8_t* entry, uint32_t size) {
  if (size >= 2) std::memcpy(entry + size - 2, &checksum, 2);
}

uint16_t CLibraryBase::GetCheckSumCore(const uint8_t* entry, uint32_t size) {
  uint16_t checksum = 0;
  if (size >= 2) std::memcpy(&checksum, entry + size - 2, 2);
  return checksum;
}

// Here from and to bound a part of the entry whose own last two bytes hold its checksum. A part
// shorter than two bytes cannot hold one and fails.
bool CLibraryBase::CheckCheckSumCore(const uint8_t* entry, uint32_t from, uint32_t to) {
  return to >= from + 2 &&
         CalcCheckSumCore(entry, from, to) == GetCheckSumCore(entry + from, to - from);
}

void CLibraryBase::SetCheckSumToBuffer(uint8_t* entry, uint32_t size) {
  mem_SetBlockCheckSum(entry, size);
}

// ---------------------------------------------------------------------------------------------
// Version, attribute, protection

int CLibraryBase::GetVersion(uint16_t slot, uint16_t& version) {
  version = 0;
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= numLibrary_) return kOutOfRange;
  if (!HasValidData(slot)) return kNotAvailable;
  return GetVersionCore(Entry(slot), version);
}

// Validity is required first because the core renews the checksum: on a damaged entry that would
// make bad contents look valid.
int CLibraryBase::SetLibAttribute(uint16_t slot, uint8_t attribute) {
  if (slot >= numLibrary_) return kOutOfRange;
  if (IsReadOnly(slot)) return kReadOnly;
  if (!HasValidData(slot) || IsPreset(slot)) return kNotAvailable;
  return SetLibAttributeCore(slot, attribute, WritableEntry(slot));
}

int CLibraryBase::SetLibAttributeCore(uint16_t /*slot*/, uint8_t attribute, uint8_t* entry) {
  if (!entry) return kNotAvailable;
  SetLibAttributeCore(attribute, entry, EntrySize());
  return kOk;
}

void CLibraryBase::SetLibAttributeCore(uint8_t attribute, uint8_t* entry, uint32_t size) {
  uint8_t& byte = entry[kBlockAttributeOffset];
  // Bits outside the mask keep their value. With a mask of 0x0F, for example, a byte of 0xA3 and
  // an attribute of 0x15 give 0xA5.
  byte = static_cast<uint8_t>((byte & ~kAttributeMask) | (attribute & kAttributeMask));
  // The attribute byte is part of the entry, so without a new checksum the next HasValidData would
  // reject the slot.
  SetCheckSumToBuffer(entry, size);
}

int CLibraryBase::GetLibAttribute(uint16_t slot, uint8_t& attribute) {
  attribute = 0;
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= numLibrary_) return kOutOfRange;
  if (!HasValidData(slot)) return kNotAvailable;
  GetLibAttributeCore(Entry(slot), attribute);
  return kOk;
}

void CLibraryBase::GetLibAttributeCore(const uint8_t* entry, uint8_t& attribute) {
  attribute = entry[kBlockAttributeOffset] & kAttributeMask;
}

// Reads the whole attribute, changes the one bit and writes it back through SetLibAttribute, whose
// refusals (read-only slot, preset) are passed on before any listener is called. kProtectBit has
// to lie inside kAttributeMask, or the write would drop it.
int CLibraryBase::SetProtect(uint16_t slot, bool on, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= numLibrary_) return kOutOfRange;
  if (!HasValidData(slot)) return kNotAvailable;
  uint8_t attribute = 0;
  GetLibAttributeCore(Entry(slot), attribute);
  attribute = static_cast<uint8_t>(on ? attribute | kProtectBit : attribute & ~kProtectBit);
  const int result = SetLibAttribute(slot, attribute);
  if (result != kOk) return result;
  // The new state travels in the module field of the callback parameters: 1 for on, 0 for off.
  Dispatch(kLibCallbackProtect, slot, flags, on ? 1 : 0);
  return kOk;
}

int CLibraryBase::GetProtect(uint16_t slot) {
  // A slot out of range counts as protected, except that in scene mode the slots up to 200 answer
  // 0. With 101 slots in scene mode, slot 150 gives 0 and slot 201 gives 1.
  if (slot >= numLibrary_) return (IsSceneMode() && slot <= kLastShadowSlot) ? 0 : 1;
  if (!HasValidData(slot)) return 0;
  return GetProtectFromBuffer(Entry(slot));
}

int CLibraryBase::GetProtectFromBuffer(const uint8_t* entry) {
  // Yields the bit in its own position, so callers should test for nonzero and not compare with 1.
  return entry[kBlockAttributeOffset] & kProtectBit;
}

void CLibraryBase::SetProtectToBuffer(uint8_t* entry, uint32_t size, bool on) {
  uint8_t& byte = entry[kBlockAttributeOffset];
  byte = static_cast<uint8_t>(on ? byte | kProtectBit : byte & ~kProtectBit);
  SetCheckSumToBuffer(entry, size);
}

// ---------------------------------------------------------------------------------------------
// Titles

void CLibraryBase::SetTitleToBuffer(uint8_t* entry, const char* title) {
  bool ended = title == nullptr;
  for (uint32_t i = 0; i < kBlockTitleSize; ++i) {
    if (!ended && title[i] == '\0') ended = true;
    entry[i] = ended ? ' ' : static_cast<uint8_t>(title[i]);
  }
}

// The caller's buffer needs kBlockTitleSize + 1 bytes, since the entry holds no terminator.
void CLibraryBase::GetTitleFromBuffer(const uint8_t* entry, char* title) {
  std::memcpy(title, entry, kBlockTitleSize);
  title[kBlockTitleSize] = '\0';
}

int CLibraryBase::GetTitle(uint16_t slot, char* title) {
  title[0] = '\0';
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= numLibrary_) return kOutOfRange;
  // A slot without valid data is not an error here: the caller gets the placeholder title and kOk.
  // The undo slot likewise shows a fixed title, whatever title its entry carries.
  if (!HasValidData(slot)) {
    std::memcpy(title, kNoDataTitle, kTitleBufferSize);
  } else if (slot == 0) {
    std::memcpy(title, kUndoDataTitle, kTitleBufferSize);
  } else {
    GetTitleFromBuffer(Entry(slot), title);
  }
  return kOk;
}

int CLibraryBase::SetTitle(uint16_t slot, const char* title, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= numLibrary_) return kOutOfRange;
  if (IsReadOnly(slot)) return kReadOnly;
  const bool valid = HasValidData(slot);
  // Protection is read only from a valid entry, and it is reported ahead of kNotAvailable, so a
  // protected preset answers kProtected.
  if (valid && GetProtect(slot)) return kProtected;
  if (!valid || IsPreset(slot)) return kNotAvailable;
  uint8_t* entry = WritableEntry(slot);
  SetTitleToBuffer(entry, title);
  // The checksum is renewed before Dispatch so that a listener reading the slot finds it valid.
  SetCheckSumToBuffer(entry, EntrySize());
  Dispatch(kLibCallbackChanged, slot, flags);
  ShowTitleOfSlot(slot, entry, flags & kTitleFlagsMask);
  return kOk;
}

void CLibraryBase::ShowTitleOfSlot(uint16_t slot, const uint8_t* entry, uint32_t flags) {
  if (memoryElement_ == 0) return;
  // A library with banks shows the title of the entry last recalled or stored; the others
  // show the last title given.
  if (GetNumBanks() != 0 && MemoryParam(paramBase_) != slot) return;
  // SetCurrentTitle reads up to a terminator, which the entry does not have, so the title passes
  // through a terminated copy.
  char stored[kTitleBufferSize];
  GetTitleFromBuffer(entry, stored);
  SetCurrentTitle(0, 0, stored, flags);
}

int CLibraryBase::SetTitleWithNum(uint16_t number, const char* title) {
  uint16_t slot = 0;
  if (SlotFromNumber(number, slot) != kOk) return kOutOfRange;
  return SetTitle(slot, title, kDirtyAll);
}

// Reads the title one character per parameter from the title element. A library without such an
// element gives an empty string and still kOk.
int CLibraryBase::GetCurrentTitle(char* title) {
  title[0] = '\0';
  CElement* e = titleElement_ != kNoTitleElement ? Element(titleElement_) : nullptr;
  if (!e) return kOk;
  for (uint32_t i = 0; i < kBlockTitleSize; ++i) {
    title[i] = static_cast<char>(e->GetIndParam(0, i));
  }
  title[kBlockTitleSize] = '\0';
  return kOk;
}

int CLibraryBase::GetCurrentTitle(uint16_t /*module*/, uint16_t /*channel*/, char* title) {
  return GetCurrentTitle(title);
}

int CLibraryBase::SetCurrentTitle(uint16_t /*module*/, uint16_t /*channel*/, const char* title,
                                  uint32_t flags) {
  CElement* e = titleElement_ != kNoTitleElement ? Element(titleElement_) : nullptr;
  if (!e) return kOk;
  uint8_t text[kBlockTitleSize];
  SetTitleToBuffer(text, title);
  for (uint32_t i = 0; i < kBlockTitleSize; ++i) {
    // The cast to int8_t makes characters from 0x80 up negative parameter values: 0xE9 is written
    // as -23. GetCurrentTitle casts back to char, which restores the byte.
    e->SetIndParamAndDirty(0, i, static_cast<int8_t>(text[i]), flags);
  }
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Numbers

int CLibraryBase::SlotFromNumber(uint16_t number, uint16_t& slot) const {
  // With numberOfSlot1_ at 1, number 5 is slot 5; with 0, number 0 is slot 1. The sum is signed so
  // that a number below the undo slot is caught as negative. Whether the slot exists in the
  // library is left to the caller.
  const int32_t s = int32_t{number} - numberOfSlot1_ + 1;
  if (s < 0 || s > 0xFFFF) return kOutOfRange;
  slot = static_cast<uint16_t>(s);
  return kOk;
}

int CLibraryBase::GetNumberString(uint16_t slot, char* text) {
  text[0] = '\0';
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= numLibrary_) return kOutOfRange;
  if (slot == 0) {
    std::memcpy(text, "  U.", kNumberStringSize);
    return kOk;
  }
  // The number is kept within 0 to 255, so three digits are enough.
  const uint32_t n = (numberOfSlot1_ + slot - 1u) & 0xFF;
  const uint32_t hundreds = n / 100, tens = n / 10 % 10;
  text[0] = hundreds ? static_cast<char>('0' + hundreds) : ' ';
  // A zero in the tens place is printed only after a hundreds digit: 7 gives "  7.", 42 gives "
  // 42." and 105 gives "105.".
  text[1] = (hundreds || tens) ? static_cast<char>('0' + tens) : ' ';
  text[2] = static_cast<char>('0' + n % 10);
  text[3] = '.';
  text[4] = '\0';
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Callbacks and the memory element

void CLibraryBase::SetCallbackEnable(bool on) {
  GetMixerMemory().SetLibCallbackEnable(on);
}

bool CLibraryBase::GetCallbackEnable() const {
  return GetMixerMemory().GetLibCallbackEnable();
}

// Answers 1 when the code is known and 0 otherwise, not a result code. Each code holds one
// procedure: a new one replaces the old, and null removes it.
int CLibraryBase::SetLibraryCallbackProc(uint32_t kind, LibraryCallbackProc proc) {
  const int slot = CallbackSlot(kind);
  if (slot < 0) return 0;
  callbacks_[static_cast<size_t>(slot)] = proc;
  return 1;
}

LibraryCallbackProc CLibraryBase::GetLibraryCallbackProc(uint32_t kind) const {
  const int slot = CallbackSlot(kind);
  return slot < 0 ? nullptr : callbacks_[static_cast<size_t>(slot)];
}

// The flags choose which registered procedures run, and kind tells them what happened. Elements
// and flags in params are overwritten here, so a caller need not fill them. Codes named in this
// method must be listed in kLibCallbackSlots, since the index is not tested.
void CLibraryBase::ExecLibraryCallbackProc(uint32_t kind, CallbackParams params, uint32_t flags) {
  if (!GetCallbackEnable()) return;
  params.elements = Elements();
  params.flags = flags;
  auto call = [&](uint32_t registered, bool when) {
    LibraryCallbackProc proc = callbacks_[static_cast<size_t>(CallbackSlot(registered))];
    if (when && proc) proc(kind, params);
  };
  // The order of the calls is fixed and does not follow the bit values. Flags of 20 (16 + 4) run
  // the procedure for 4, then the always one, then 16 and last 2, which needs no flag.
  call(4, (flags & 4) != 0);
  for (uint32_t bit : {32u, 64u, 128u, 512u, 1024u, 1u}) call(bit, (flags & bit) != 0);
  call(kLibCallbackAlways, true);
  call(16, (flags & 16) != 0);
  call(8, (flags & 8) != 0);
  call(2, true);
}

void CLibraryBase::Dispatch(uint32_t kind, uint16_t slot, uint32_t flags, uint16_t module,
                            uint16_t channel) {
  CallbackParams params{nullptr, 0, slot, module, channel, 0};
  ExecLibraryCallbackProc(kind, params, flags);
}

void CLibraryBase::CallStoreCallback(uint16_t module, uint16_t channel, uint16_t slot,
                                     uint32_t flags) {
  Dispatch(kLibCallbackStore, slot, flags, module, channel);
}

void CLibraryBase::CallRecallCallback(uint16_t module, uint16_t channel, uint16_t slot,
                                      uint32_t flags) {
  Dispatch(kLibCallbackRecall, slot, flags, module, channel);
}

// Reaches only the procedure registered under kLibCallbackAlways; the flags are handed over but
// select nothing, unlike in ExecLibraryCallbackProc.
void CLibraryBase::CallEffectRecallCallback(uint16_t module, uint16_t channel, uint16_t slot,
                                            uint32_t flags) {
  LibraryCallbackProc proc = callbacks_[static_cast<size_t>(CallbackSlot(kLibCallbackAlways))];
  if (!proc || !GetCallbackEnable()) return;
  proc(kLibCallbackRecall, CallbackParams{Elements(), flags, slot, module, channel, 0});
}

// A library without a memory element reads 0, which cannot be told from a stored 0.
int32_t CLibraryBase::MemoryParam(uint32_t param) const {
  const CElement* e = memoryElement_ ? Element(memoryElement_) : nullptr;
  return e ? e->GetIndParam(0, param) : 0;
}

// Having no memory element is a normal setup, so the write is skipped and reported as done.
int CLibraryBase::SetMemoryParam(uint32_t param, int32_t value) {
  CElement* e = memoryElement_ ? Element(memoryElement_) : nullptr;
  if (!e) return kOk;
  return e->SetIndParamAndDirty(0, param, value, kMemoryElementFlags);
}

// The number being worked on sits one parameter below paramBase_, and the number last completed at
// paramBase_ itself, so paramBase_ must be at least 1 where a memory element is set.
int CLibraryBase::SetLibNumberNow(uint16_t /*channel*/, uint16_t slot) {
  return SetMemoryParam(paramBase_ - 1, slot);
}

int CLibraryBase::SetLibNumberLast(uint16_t /*channel*/, uint16_t slot) {
  return SetMemoryParam(paramBase_, slot);
}

// Kind and slot describe the undo entry together and are written as a pair; only the second
// write's result is returned.
int CLibraryBase::SetLibUndoInfo(uint16_t /*channel*/, int32_t undoKind, uint16_t slot) {
  SetMemoryParam(kMemParamUndoKind, undoKind);
  return SetMemoryParam(kMemParamUndoNumber, slot);
}

int CLibraryBase::SetLibParamDirty(uint16_t channel, uint32_t flags) {
  return SetDirtyForElementTable(channel, flags);
}

void CLibraryBase::AutomixRecallNotify(uint16_t /*module*/, uint16_t /*channel*/,
                                       uint16_t /*slot*/) {}

// ---------------------------------------------------------------------------------------------
// The memory model's error texts, as the library window and the effect editors show them.

namespace {

struct CodeText {
  int code;
  const char* text;
};

constexpr CodeText kErrorTexts[] = {
    {kOutOfRange, "MEM:Out Of Range"},
    {kInvalidCheckSum, "MEM:Invalid Check Sum"},
    {kNotAvailable, "MEM:Not Available"},
    {kUnchanged, "MEM:Same Param"},
    {kReadOnly, "MEM:Read Only"},
    {kWrongDataSize, "MEM:Wrong Data Size"},
    {kDifferentKind, "MEM:Different Kind"},
    {kCanceled, "MEM:Canceled"},
    {kWrongVersion, "MEM:Wrong Version"},
    {kEditFlagIsSet, "MEM:Edit Flag Is Set"},
    {kProtected, "MEM:Protected"},
    {kEffectNotAvailable, "EFF:Not Available"},
    {kFileAlreadyOpened, "FILE:Already Opened"},
    {kFileClosed, "FILE:Closed"},
    {kFileWrongPermission, "FILE:Wrong Permission"},
    {kFileWrongFat, "FILE:Wrong FAT"},
    {kFileNoRoom, "FILE:No Room"},
    {kFileOutOfRange, "FILE:Out Of Range"},
    {kFileInitializedTwice, "FILE:Initialized Twice"},
    {kFileNoData, "FILE:No Data"},
    {kFileNotInitialized, "FILE:Not Initialized"},
    {kFileReadOnly, "FILE:Read Only"},
};

}  // namespace

// A code without a row gives an empty string and not null, so GetErrorString can copy the answer
// untested.
const char* CLibraryBase::ErrorText(int code) {
  for (const CodeText& e : kErrorTexts) {
    if (e.code == code) return e.text;
  }
  return "";
}

// The buffer must hold the longest text with its terminator: "FILE:Initialized Twice" takes 23
// bytes.
void CLibraryBase::GetErrorString(int code, char* text) {
  const char* t = ErrorText(code);
  std::memcpy(text, t, std::strlen(t) + 1);
}

}  // namespace mem
