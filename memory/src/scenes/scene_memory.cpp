// The scene memory's set-up, queries, header changes of stored scenes and their order.
#include <memory/scene_memory.h>

#include <algorithm>
#include <cstring>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "formats/mem_util.h"
#include "libraries/library_index.h"
#include "procs/mem_hooks.h"
#include "scenes/scene_tables.h"

namespace mem {
namespace {

// Both constants go to Preference() as the channel, so each picks one entry of the same preference
// parameter. The first counts as on for anything but 0, the second only for exactly 1.
constexpr uint32_t kPrefInitialDataNominal = 15;
constexpr uint32_t kPrefSceneAutoMode = 17;

}  // namespace

// Lets the file store behind files_ draw its memory from the mixer memory, like the other buffers
// of this class.
void* CSceneMemory::PoolAllocator::AllocateMemory(uint32_t count, uint32_t width, uint32_t kind) {
  return mixer_.AllocateMemory(count, width, kind);
}

int CSceneMemory::PoolAllocator::DeallocateMemory(void* block) {
  return mixer_.DeallocateMemory(block);
}

// Sets the geometry and registers the object as the mixer's scene services, but allocates no work
// buffers; that waits for Initialize. Since files_ is built from allocator_, allocator_ must stay
// declared ahead of it in the class.
CSceneMemory::CSceneMemory(CMixerMemory& mixer)
    : CLibraryBase(mixer),
      allocator_(mixer),
      files_(std::make_unique<CMemFile>(allocator_)),
      liveImage_(mixer.GetEditBufferBase()) {
  Geometry g;
  g.slots = kNumScene;
  g.presets = 1;
  g.keyElement = kBackupMemoryScene;
  g.readOnlyFirst = kInitialDataSlot;
  g.readOnlyLast = kInitialDataSlot;
  g.numberOfSlot1 = 0;
  g.memoryElement = kBackupMemoryScene;
  g.titleElement = kSceneTitle;
  g.paramBase = kMemSceneLast;
  SetGeometry(g);
  SetSceneMode(true);
  SetDirectWrite(true);
  mixer.SetSceneMemoryServices(this);
  ++sNumAllocatedForClass;
}

// The buffers belong to the mixer memory's pools and go with them.
CSceneMemory::~CSceneMemory() {
  CMixerMemory& mixer = GetMixerMemory();
  // Another scene memory may have registered itself since, and its registration must survive this
  // destructor. The cast makes both sides pointers to the same base, as a base subobject can have
  // another address than the whole object.
  if (&mixer.GetSceneMemoryServices() == static_cast<CSceneMemoryServices*>(this)) {
    mixer.SetSceneMemoryServices(nullptr);
  }
  files_->Terminate();
  for (uint8_t* buffer : {indexTable_, current_, file_, scratch_, snapshot_}) {
    // A buffer is null here when its allocation failed in AllocateMemory.
    if (buffer) mixer.DeallocateMemory(buffer);
  }
  --sNumAllocatedForClass;
}

// ---------------------------------------------------------------------------------------------
// Set-up

int CSceneMemory::Initialize() {
  // The order matters: the version table gives the layout, the layout gives the data size, and
  // AllocateMemory takes its buffer size from the work size set here.
  SetVersionTable(&SceneVerTable);
  SetVersions(kCurrentVersion, kCurrentVersion);
  SetNumBanks(1);
  const VersionEntry* layout = CurrentLayout();
  // Without a layout the size becomes 0, which the test against kBlockOverhead below turns into
  // kNotAvailable before anything is allocated.
  SetDataSize(layout ? CalcDataSize(*layout) : 0);
  SetWorkSize(std::max(CalcWorkSize(), kMinWorkSize));
  if (GetDataSize() < kBlockOverhead) return kNotAvailable;
  const int allocated = AllocateMemory();
  if (allocated != kOk) return allocated;
  const int formatted = files_->Initialize(kSectorSize, kSectorCount, kNumFiles, false);
  // A store that reports kFileInitializedTwice is accepted, so set-up goes on with it as it
  // stands.
  if (formatted != kOk && formatted != kFileInitializedTwice) return formatted;
  LibIndexTableInitialize();
  // Comes last because the public methods test this mark before they touch the files or the index
  // table.
  SetInitialized(true);
  return kOk;
}

int CSceneMemory::AllocateMemory() {
  CMixerMemory& mixer = GetMixerMemory();
  indexTable_ =
      static_cast<uint8_t*>(mixer.AllocateMemory(kNumScene, kAllocWords16, kMemoryKindSceneIndex));
  // Rounds the byte count up to whole 32-bit words, so a work size of 4097 bytes gives 1025 words.
  const uint32_t words = (GetWorkSize() + 3) / 4;
  for (uint8_t** buffer : {&current_, &file_, &scratch_, &snapshot_}) {
    *buffer = static_cast<uint8_t*>(mixer.AllocateMemory(words, kAllocWords32, kMemoryKindWork));
    // Leaves at the first failure. Blocks obtained before it stay in their members, and the
    // destructor hands them back.
    if (!*buffer) return kNotEnoughMemory;
  }
  return indexTable_ ? kOk : kNotEnoughMemory;
}

int CSceneMemory::FileInitialize() {
  // Passes true where Initialize passes false as the last argument, and reports an already
  // initialized store as success.
  const int result = files_->Initialize(kSectorSize, kSectorCount, kNumFiles, true);
  return result == kFileInitializedTwice ? kOk : result;
}

void CSceneMemory::LibIndexTableInitialize() {
  if (indexTable_) mem::LibIndexTableInitialize(IndexTable());
}

LibIndexTable CSceneMemory::IndexTable() const {
  // Built afresh on each call around the pointer to indexTable_, so work done through the
  // temporary reaches the real table. The initial data slot is given as both ends of a range, as
  // in the geometry.
  return LibIndexTable{indexTable_, kNumScene, kInitialDataSlot, kInitialDataSlot};
}

uint16_t CSceneMemory::GetRawLib(uint16_t slot) const {
  // Without a table or with a slot out of range the answer is 0, which for callers is also the
  // entry of slot 0.
  if (!indexTable_ || slot >= kNumScene) return 0;
  // Slot 0 always shows raw entry 0; a table is only ever installed as a permutation.
  const uint16_t raw = GetLibIndexEntry(IndexTable(), slot);
  // An entry that is 0 or too large falls back to the slot's own number: slot 5 with entry 0
  // yields 5. No slot but 0 can therefore lead to raw entry 0.
  return (slot == 0 || (raw != 0 && raw <= kLastSceneSlot)) ? raw : slot;
}

uint16_t CSceneMemory::PrimaryFile(uint16_t slot) const {
  // Slot 0 skips the index table and stands for the undo file. For the others the raw entry is
  // itself the file number, which is why a new order needs no scene data moved.
  return slot == 0 ? kUndoFile : GetRawLib(slot);
}

uint16_t CSceneMemory::BulkFile(uint16_t slot) const {
  // Numbers above the last scene slot mean shadow copies, and taking off kShadowOffset gives back
  // the scene slot. There is no upper check here, so callers test against kLastShadowSlot first.
  return slot <= kLastSceneSlot ? PrimaryFile(slot)
                                : ShadowFile(static_cast<uint16_t>(slot - kShadowOffset));
}

uint16_t CSceneMemory::GetFileIDFromRawLib(uint16_t raw) const {
  // Expects a raw entry, not a slot, so the index table is not consulted again. The undo file is
  // used whatever useShadow_ says.
  if (raw == 0) return kUndoFile;
  return useShadow_ ? static_cast<uint16_t>(raw + kShadowOffset) : raw;
}

uint32_t CSceneMemory::FileLength(uint16_t file, bool roundUp) const {
  uint32_t length = 0;
  // A failed query looks the same as an empty file, which suits callers that only compare with a
  // minimum length.
  return files_->GetEOF(file, length, roundUp) == kOk ? length : 0;
}

int32_t CSceneMemory::Preference(uint32_t channel) const {
  const CElement* e = Element(kSetupPreference);
  // A missing preference element reads as 0, which leaves both preferences off.
  return e ? e->GetIndParam(channel, kPreference) : 0;
}

bool CSceneMemory::IsOwnBuffer(const uint8_t* buffer) const {
  // Compares start addresses only; a pointer into the middle of a work buffer does not count as
  // own.
  return buffer == current_ || buffer == file_ || buffer == scratch_ || buffer == snapshot_;
}

void CSceneMemory::SetEditFlag(int32_t value) {
  CElement* memory = Element(kBackupMemoryScene);
  if (!memory) return;
  memory->SetIndParamCoreComp(0, kMemSceneEditFlag, value, false);
  memory->SetIndParamDirtyCore(0, kMemSceneEditFlag, kDirtySceneEditMark);
}

// ---------------------------------------------------------------------------------------------
// Queries

bool CSceneMemory::HasValidData(uint16_t slot) {
  // Also accepts shadow slots, so methods meant for scenes alone must check against kNumScene
  // themselves. The range test has to stand before BulkFile, which relies on it.
  return IsInitialized() && slot <= kLastShadowSlot && FileHasData(BulkFile(slot));
}

int CSceneMemory::ReadHeader(uint16_t slot, uint8_t* header) {
  const uint16_t file = PrimaryFile(slot);
  // Checked first so that a file too short for a header is refused instead of being read in part.
  // The caller's buffer must hold kBlockHeaderSize bytes.
  if (FileLength(file, false) < kBlockHeaderSize) return kNotAvailable;
  return ReadFile(file, kBlockHeaderSize, header);
}

int CSceneMemory::GetTitle(uint16_t slot, char* title) {
  // The caller's buffer must hold kTitleBufferSize bytes. On an error it is left as an empty
  // string, while a scene without data is no error: it gets the placeholder title and kOk.
  title[0] = '\0';
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= kNumScene) return kOutOfRange;
  uint8_t header[kBlockHeaderSize];
  if (!HasValidData(slot) || ReadHeader(slot, header) != kOk) {
    std::memcpy(title, kNoDataTitle, kTitleBufferSize);
  } else {
    GetTitleFromCompressedBuffer(header, title);
  }
  return kOk;
}

int CSceneMemory::StoredHeader(uint16_t slot, bool readOnlyRefused, uint8_t* header) {
  // Common checks for the header getters; their order decides which code a caller sees. With
  // readOnlyRefused set, as for the version and the attribute, a read-only slot is refused,
  // whereas its patch links can still be read.
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= kNumScene) return kOutOfRange;
  if (readOnlyRefused && IsReadOnly(slot)) return kReadOnly;
  if (!HasValidData(slot) || ReadHeader(slot, header) != kOk) return kNotAvailable;
  return kOk;
}

int CSceneMemory::GetVersion(uint16_t slot, uint16_t& version) {
  version = 0;
  uint8_t header[kBlockHeaderSize];
  const int result = StoredHeader(slot, true, header);
  if (result == kOk) version = mem_GetBE16(header + kBlockVersionOffset);
  return result;
}

int CSceneMemory::GetLibAttribute(uint16_t slot, uint8_t& attribute) {
  attribute = 0;
  uint8_t header[kBlockHeaderSize];
  const int result = StoredHeader(slot, true, header);
  if (result == kOk) attribute = header[kBlockAttributeOffset] & kAttributeMask;
  return result;
}

int CSceneMemory::GetProtect(uint16_t slot) {
  // Numbers beyond the shadow range count as protected, shadow slots and scenes without data as
  // unprotected. The header is read directly because GetLibAttribute would refuse a read-only
  // slot. The result is the masked bit, so test it for nonzero instead of comparing it with 1.
  if (slot > kLastShadowSlot) return 1;
  if (slot >= kNumScene) return 0;
  uint8_t header[kBlockHeaderSize];
  if (!HasValidData(slot) || ReadHeader(slot, header) != kOk) return 0;
  return header[kBlockAttributeOffset] & kProtectBit;
}

uint8_t CSceneMemory::GetInPatchFromBuffer(const uint8_t* header) const {
  // The input link is split: its upper six bits sit in bits 2 to 7 of byte 18 and its lowest bit
  // is the top bit of byte 19. With byte 18 at 0x08 and the top bit of byte 19 set, (2 << 1) | 1
  // gives link 5.
  return static_cast<uint8_t>(((header[18] >> 2) << 1) | (header[19] >> 7));
}

uint8_t CSceneMemory::GetOutPatchFromBuffer(const uint8_t* header) const {
  return header[19] & 0x7F;
}

void CSceneMemory::SetInPatchToBuffer(uint8_t* header, uint8_t link) const {
  // Reverses GetInPatchFromBuffer: link 5 puts 2 << 2 = 0x08 into byte 18 and sets the top bit of
  // byte 19. The attribute bits in byte 18 and the output link in the low seven bits of byte 19
  // are kept. The checksum is not renewed here; for stored scenes RewriteHeader does that.
  header[18] = static_cast<uint8_t>((header[18] & kAttributeMask) | (((link >> 1) & 0x3F) << 2));
  header[19] = static_cast<uint8_t>((header[19] & 0x7F) | ((link & 1) << 7));
}

void CSceneMemory::SetOutPatchToBuffer(uint8_t* header, uint8_t link) const {
  // Keeps the top bit, which belongs to the input link.
  header[19] = static_cast<uint8_t>((header[19] & 0x80) | (link & 0x7F));
}

void CSceneMemory::SetCurrentInPatch(uint8_t link) {
  // Changes the edit buffer's header in place, without a callback or a new checksum.
  if (liveImage_) SetInPatchToBuffer(liveImage_, link);
}

uint8_t CSceneMemory::GetCurrentInPatch() const {
  return liveImage_ ? GetInPatchFromBuffer(liveImage_) : 0;
}

void CSceneMemory::SetCurrentOutPatch(uint8_t link) {
  if (liveImage_) SetOutPatchToBuffer(liveImage_, link);
}

uint8_t CSceneMemory::GetCurrentOutPatch() const {
  return liveImage_ ? GetOutPatchFromBuffer(liveImage_) : 0;
}

int CSceneMemory::GetInPatch(uint16_t slot, uint8_t& link) {
  link = 0;
  uint8_t header[kBlockHeaderSize];
  const int result = StoredHeader(slot, false, header);
  if (result == kOk) link = GetInPatchFromBuffer(header);
  // A stored link above the maximum is reported as 0, and the result still says kOk.
  if (link > kMaxPatchLink) link = 0;
  return result;
}

int CSceneMemory::GetOutPatch(uint16_t slot, uint8_t& link) {
  link = 0;
  uint8_t header[kBlockHeaderSize];
  const int result = StoredHeader(slot, false, header);
  if (result == kOk) link = GetOutPatchFromBuffer(header);
  if (link > kMaxPatchLink) link = 0;
  return result;
}

int CSceneMemory::ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param, int32_t& value) {
  return ExtractIndParam(slot, element, param, 0, value);
}

int CSceneMemory::ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param, uint32_t chIndex,
                                  int32_t& value) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= kNumScene) return kOutOfRange;
  // With the preference on, the input faders of the initial data slot read as nominal whatever is
  // stored. This answer returns before current_ is loaded, so it does not prepare the buffer for
  // ExtractIndParamCont.
  if (slot == kInitialDataSlot && element == kInputFader && param == kFader &&
      Preference(kPrefInitialDataNominal) != 0) {
    value = kNominalFader;
    return kOk;
  }
  if (!HasValidData(slot)) return kInvalidCheckSum;
  bool converted = false;
  // Leaves the expanded scene in current_, where ExtractIndParamCont can read further values
  // without loading the file again.
  const int result = ReadFileWithExpand(PrimaryFile(slot), current_, converted);
  if (result != kOk) return result;
  return ExtractIndParamCore(element, param, chIndex, value, current_);
}

int CSceneMemory::ExtractIndParamCont(uint16_t slot, uint32_t element, uint32_t param,
                                      uint32_t chIndex, int32_t& value) {
  // Reads from whatever scene current_ holds, so ExtractIndParam must have loaded the wanted one,
  // with no other use of current_ in between. The slot only decides the nominal fader case and
  // does not select the data.
  if (!IsInitialized()) return kNotAvailable;
  if (slot == kInitialDataSlot && element == kInputFader && param == kFader &&
      Preference(kPrefInitialDataNominal) != 0) {
    value = kNominalFader;
    return kOk;
  }
  const int result = ExtractIndParamCore(element, param, chIndex, value, current_);
  // A value the expanded scene cannot supply is replaced by the element's default, and the call
  // then succeeds. Only an unknown element still fails.
  if (result == kOutOfRange) {
    const CElement* e = Element(element);
    if (!e) return kOutOfRange;
    value = e->GetIndParamDefault(param);
    return kOk;
  }
  return result;
}

uint16_t CSceneMemory::GetCheckSum(uint16_t slot, uint32_t /*size*/) {
  uint32_t length = 0;
  // The size argument is ignored in favour of the file's real length. Reading overwrites file_,
  // and a failure returns 0, which a stored checksum could also be.
  if (slot > kLastShadowSlot || ReadWholeFile(BulkFile(slot), file_, GetWorkSize(), length) != kOk)
    return 0;
  return GetCheckSumBuf(file_, length);
}

bool CSceneMemory::CheckCheckSum(uint16_t slot, uint32_t /*size*/) {
  uint32_t length = 0;
  if (slot > kLastShadowSlot || ReadWholeFile(BulkFile(slot), file_, GetWorkSize(), length) != kOk)
    return false;
  return CheckCheckSumBuf(file_, length);
}

uint16_t CSceneMemory::GetCheckSumBuf(const uint8_t* buffer, uint32_t size) const {
  uint16_t checksum = 0;
  // The checksum is the last two bytes of the block. They may lie at an odd address, hence memcpy,
  // which takes them in the machine's own byte order.
  if (buffer && size >= 2) std::memcpy(&checksum, buffer + size - 2, 2);
  return checksum;
}

bool CSceneMemory::CheckCheckSumBuf(const uint8_t* buffer, uint32_t size) const {
  return buffer && mem_BlockCheckSumValid(buffer, size);
}

bool CSceneMemory::IsSceneAutoMode() const {
  return Preference(kPrefSceneAutoMode) == 1;
}

bool CSceneMemory::IsSceneDirty() const {
  return MemoryParam(kMemSceneEditFlag) == 1;
}

bool CSceneMemory::IsAutomixRec() const {
  return mem_AmxIsOnRec(Elements()) != 0;
}

// ---------------------------------------------------------------------------------------------
// Header changes of stored scenes

template <class Change>
int CSceneMemory::RewriteHeader(uint16_t file, Change&& change) {
  // Every change to a stored header goes through here: the whole file is loaded into file_,
  // changed, given a new checksum and written back at the same length. Anything held in file_
  // before is lost, so a change must not depend on it.
  uint32_t length = 0;
  const int read = ReadWholeFile(file, file_, GetWorkSize(), length);
  if (read != kOk) return read;
  // A shorter file has no room for a header and checksum, and the change would write into bytes
  // that were never loaded.
  if (length < kBlockOverhead) return kNotAvailable;
  change(file_);
  // Must follow the change, or the checksum would describe the old bytes.
  mem_SetBlockCheckSum(file_, length);
  return WriteIfSpaceAvailable(file, length, file_);
}

void CSceneMemory::SetTitleToCompressedBuffer(uint8_t* block, uint32_t size, const char* title) {
  SetTitleToBuffer(block, title);
  // The size must be that of the whole block, not of the header, because the checksum stands at
  // its end.
  mem_SetBlockCheckSum(block, size);
}

void CSceneMemory::GetTitleFromCompressedBuffer(const uint8_t* block, char* title) {
  GetTitleFromBuffer(block, title);
}

int CSceneMemory::SetTitle(uint16_t slot, const char* title, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= kNumScene) return kOutOfRange;
  if (IsReadOnly(slot)) return kReadOnly;
  if (GetProtect(slot)) return kProtected;
  if (!HasValidData(slot)) return kNotAvailable;
  uint8_t text[kBlockTitleSize];
  // The text is brought into its stored form once, so the scene, its shadow copy and the current
  // title receive the same bytes.
  SetTitleToBuffer(text, title);
  const auto setTitle = [&](uint8_t* block) { std::memcpy(block, text, kBlockTitleSize); };
  const int result = RewriteHeader(PrimaryFile(slot), setTitle);
  if (result != kOk) return result;
  // In auto mode the shadow copy is renamed too. Its result is not passed on, so kOk speaks for
  // the primary file only.
  if (slot != 0 && IsSceneAutoMode() && FileHasData(ShadowFile(slot))) {
    RewriteHeader(ShadowFile(slot), setTitle);
  }
  Dispatch(kLibCallbackChanged, slot, flags);
  // When the renamed scene is the one noted in kMemSceneLast, the current title follows. The
  // stored form has no terminator, so one is added in a separate buffer.
  if (MemoryParam(kMemSceneLast) == slot) {
    char stored[kTitleBufferSize];
    std::memcpy(stored, text, kBlockTitleSize);
    stored[kBlockTitleSize] = '\0';
    SetCurrentTitle(0, 0, stored, flags & kTitleFlagsMask);
  }
  return kOk;
}

int CSceneMemory::SetLibAttribute(uint16_t slot, uint8_t attribute) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= kNumScene) return kOutOfRange;
  if (IsReadOnly(slot)) return kReadOnly;
  if (!HasValidData(slot)) return kNotAvailable;
  // Only the bits in kAttributeMask change; the rest of the byte is kept. Protection is not
  // tested, since SetProtect comes through here to clear it, and no callback is sent.
  return RewriteHeader(PrimaryFile(slot), [&](uint8_t* block) {
    uint8_t& byte = block[kBlockAttributeOffset];
    byte = static_cast<uint8_t>((byte & ~kAttributeMask) | (attribute & kAttributeMask));
  });
}

int CSceneMemory::SetProtect(uint16_t slot, bool on, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= kNumScene) return kOutOfRange;
  if (!HasValidData(slot)) return kNotAvailable;
  uint8_t attribute = 0;
  // Starts from the stored attribute so that its other bits survive. This read also turns away
  // read-only slots with kReadOnly.
  const int read = GetLibAttribute(slot, attribute);
  if (read != kOk) return read;
  attribute = static_cast<uint8_t>(on ? attribute | kProtectBit : attribute & ~kProtectBit);
  const int result = SetLibAttribute(slot, attribute);
  if (result != kOk) return result;
  Dispatch(kLibCallbackProtect, slot, flags, on ? 1 : 0);
  return kOk;
}

int CSceneMemory::SetLink(uint16_t slot, uint8_t link, uint32_t flags, bool input) {
  if (slot > kLastSceneSlot || link > kMaxPatchLink) return kOutOfRange;
  if (!IsInitialized()) return kNotAvailable;
  // Slot 0, the undo scene, is let past the read-only test but not past the protection test below.
  if (slot != 0 && IsReadOnly(slot)) return kReadOnly;
  if (!HasValidData(slot)) return kNotAvailable;
  if (GetProtect(slot)) return kProtected;
  const auto setLink = [&](uint8_t* block) {
    if (input) {
      SetInPatchToBuffer(block, link);
    } else {
      SetOutPatchToBuffer(block, link);
    }
  };
  const int result = RewriteHeader(PrimaryFile(slot), setLink);
  if (result != kOk) return result;
  // The shadow copy takes the link as well in auto mode, from slot 2 upwards. As in SetTitle, a
  // failure there does not change the result.
  if (slot >= 2 && IsSceneAutoMode() && FileHasData(ShadowFile(slot))) {
    RewriteHeader(ShadowFile(slot), setLink);
  }
  Dispatch(kCallbackPatchLink, slot, flags, link);
  return kOk;
}

int CSceneMemory::SetInPatch(uint16_t slot, uint8_t link, uint32_t flags) {
  return SetLink(slot, link, flags, true);
}

int CSceneMemory::SetOutPatch(uint16_t slot, uint8_t link, uint32_t flags) {
  return SetLink(slot, link, flags, false);
}

// ---------------------------------------------------------------------------------------------
// Order

int CSceneMemory::CheckInsSwapCondition(uint16_t a, uint16_t b, uint16_t count, bool swap) {
  if (!indexTable_) return kNotAvailable;
  return mem::CheckInsSwapCondition(IndexTable(), a, b, count, swap);
}

int CSceneMemory::InsertLibrary(uint16_t a, uint16_t b, uint16_t count) {
  if (!indexTable_) return kNotAvailable;
  // Only the index table is handed over, so the scene files keep their numbers and contents while
  // the slots change places.
  return mem::InsertLibrary(IndexTable(), a, b, count);
}

int CSceneMemory::SwapLibrary(uint16_t a, uint16_t b, uint16_t count) {
  if (!indexTable_) return kNotAvailable;
  return mem::SwapLibrary(IndexTable(), a, b, count);
}

int CSceneMemory::SortScene(uint16_t a, uint16_t b, uint32_t flags) {
  // The insert position is counted before the entry is taken out, so a move to a higher slot aims
  // one past it: 3 to 7 uses target 8, while 7 to 3 uses 3.
  const uint16_t target = a <= b ? static_cast<uint16_t>(b + 1) : b;
  const int result = InsertLibrary(a, target, 1);
  if (result != kOk) return result;
  Dispatch(kCallbackSorted, a, flags, b);
  ClearGlobalPasteUndo();
  return kOk;
}

void CSceneMemory::GetLibIndexTable(uint8_t* table) const {
  // The caller's table must hold kLibIndexTableSize bytes; without an own table it is left
  // untouched.
  if (indexTable_) std::memcpy(table, indexTable_, kLibIndexTableSize);
}

int CSceneMemory::SetLibIndexTable(const uint8_t* table) {
  if (!indexTable_) return kNotAvailable;
  // The whole table is checked before the first entry is copied, so a refused one leaves the
  // present order intact.
  if (CheckLibIndexTable(table, kNumScene) != kOk) return kOutOfRange;
  const LibraryCallbackProc changed = GetLibraryCallbackProc(8);
  for (uint16_t slot = 0; slot < kNumScene; ++slot) {
    const uint8_t* entry = table + slot * kLibIndexEntrySize;
    uint8_t* own = indexTable_ + slot * kLibIndexEntrySize;
    // Entries that stay the same are skipped, so the callback fires only for slots that now lead
    // elsewhere.
    if (std::memcmp(entry, own, kLibIndexEntrySize) == 0) continue;
    std::memcpy(own, entry, kLibIndexEntrySize);
    if (changed && GetCallbackEnable()) {
      // Runs in the middle of the copying: a callback that looks at the order sees new entries up
      // to this slot and old ones after it.
      changed(kLibCallbackChanged, CallbackParams{Elements(), 0, slot, 0, 0, 0});
    }
  }
  ClearGlobalPasteUndo();
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// The recall marks

void CSceneMemory::SetRecalling(bool on) {
  GetMixerMemory().SetRecalling(on);
  GetMixerMemory().SetSceneRecalling(on);
}

void CSceneMemory::AutomixRecallNotify(uint16_t /*module*/, uint16_t /*channel*/, uint16_t scene) {
  CElement* e = Element(kAutomixScene);
  // The dirty mark is set only once the element has accepted the scene number; the module and
  // channel play no part.
  if (e && e->SetIndParam(0, kAutomixSceneLast, scene, kDirtyAll) == kOk) {
    e->SetIndParamDirty(0, kAutomixSceneLast, 2);
  }
}

void CSceneMemory::ClearGlobalPasteUndo() {
  GetMixerMemory().ClearGlobalPasteUndo();
}

}  // namespace mem
