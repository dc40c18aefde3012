// The scene memory's files: reading and rewriting them within the free space, the stored block
// (compressing, expanding, converting older versions), copies between files, the shadow copies
// of scene auto mode and the memory accounting; and the bulk data, stored blocks as the console
// and the files exchange them and whole images of the current layout.
#include <algorithm>
#include <cstring>
#include <new>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/lh5.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include "formats/mem_util.h"

namespace mem {

namespace {

// Sixteen characters, padded with blanks.
constexpr char kInitialDataTitle[] = "Initial Data    ";
// The compressed stream starts with its expanded length in four big-endian bytes, which
// ExpandBlock reads before it expands anything.
constexpr uint32_t kStreamPrefixSize = 4;

// An exact multiple stays as it is, and one byte more takes another whole sector. The sum is 64
// bits wide, so sizes near the 32-bit limit do not wrap.
uint64_t RoundUpToSectors(uint64_t size) {
  constexpr uint64_t sector = CSceneMemory::kSectorSize;
  return (size + sector - 1) / sector * sector;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Memory accounting

uint32_t CSceneMemory::FreeMem() const {
  return files_->FreeMem();
}

// Holds back what the undo file would need to grow to the work size. With a work size of 1000, an
// undo file taking 400 and 5000 bytes free, 600 are reserved and 4400 remain. The result stops at
// 0 instead of wrapping when the reserve exceeds the free space.
uint32_t CSceneMemory::FreeMemExceptUndo() const {
  const uint32_t undo = FileLength(kUndoFile, true);
  const uint32_t growth = GetWorkSize() > undo ? GetWorkSize() - undo : 0;
  const uint32_t free = FreeMem();
  return free > growth ? free - growth : 0;
}

// The percentage is of the space left for scenes, so the undo reserve and the initial data come
// off the total first. The early return also keeps the divisor above zero, and the 64-bit product
// cannot overflow.
int CSceneMemory::FreeMemRatio() {
  const uint64_t taken = uint64_t{GetWorkSize()} + FileLength(PrimaryFile(kInitialDataSlot), true);
  if (taken >= kFileSystemBytes) return 0;
  return static_cast<int>(uint64_t{FreeMemExceptUndo()} * 100 / (kFileSystemBytes - taken));
}

int CSceneMemory::CheckMemoryAvailable(uint16_t slot, uint32_t size) const {
  // What a file takes now counts as free, because a rewrite releases it. The size must be strictly
  // less than the sum, as in WriteIfSpaceAvailable, so an exact fit is refused.
  const uint64_t free = FreeMemExceptUndo();
  if (!IsSceneAutoMode()) {
    if (slot > kLastSceneSlot) return kOutOfRange;
    return size < free + FileLength(PrimaryFile(slot), true) ? kOk : kNotEnoughMemory;
  }
  if (slot > kLastShadowSlot) return kOutOfRange;
  if (slot > kLastSceneSlot) {
    const uint16_t shadow = BulkFile(slot);
    return size < free + FileLength(shadow, true) ? kOk : kNotEnoughMemory;
  }
  // The slot and its shadow: room for two copies (the undo slot has no shadow).
  uint64_t present = FileLength(PrimaryFile(slot), true);
  if (slot != 0) present += FileLength(ShadowFile(slot), true);
  // For example, a block of 300 needs 600: with 400 free, 100 in the primary and 150 in the shadow
  // there are 650, so it fits.
  return uint64_t{size} * 2 < free + present ? kOk : kNotEnoughMemory;
}

// ---------------------------------------------------------------------------------------------
// Files

int CSceneMemory::ReadFile(uint16_t file, uint32_t size, uint8_t* buffer) {
  if (file >= kNumFiles) return kFileOutOfRange;
  // A request for more than the file holds is refused rather than answered with a short read.
  if (size > FileLength(file, false)) return kFileOutOfRange;
  CMemFileOpen open(*files_, file, CMemFile::kRead);
  if (open.result() != kOk) return open.result();
  uint32_t length = size;
  return files_->Read(file, length, buffer);
}

int CSceneMemory::ReadWholeFile(uint16_t file, uint8_t* buffer, uint32_t capacity,
                                uint32_t& length) {
  // The length is set even when the file is too large for the buffer, so it is no sign of success;
  // the result must be checked.
  length = FileLength(file, false);
  if (length > capacity) return kFileOutOfRange;
  return ReadFile(file, length, buffer);
}

// Checked before the file is truncated: the size must be less than the free bytes (all of them
// for the undo file, the rest less the undo file's reserve for the others) plus what the file
// takes now, and the write itself must find its sectors once the file is empty, so that a
// rewrite that starts always ends with the new data in place.
int CSceneMemory::WriteIfSpaceAvailable(uint16_t file, uint32_t size, const uint8_t* data) {
  if (file >= kNumFiles) return kFileOutOfRange;
  CMemFileOpen open(*files_, file, CMemFile::kWrite);
  if (open.result() != kOk) return open.result();
  const uint64_t present = FileLength(file, true);
  const uint64_t free = file == kUndoFile ? FreeMem() : FreeMemExceptUndo();
  if (size >= free + present) return kFileNoRoom;
  // The test above counts bytes, but a file takes whole sectors, so a size that fits in bytes can
  // still lack its last sector. Here the undo reserve is not deducted, since only the sectors
  // themselves matter.
  if (RoundUpToSectors(size) >= uint64_t{FreeMem()} + present) return kFileNoRoom;
  if (FileLength(file, false) != 0) {
    const int truncated = files_->SetEOF(file, 0);
    if (truncated != kOk) return truncated;
  }
  // Writing nothing is a valid way to empty the file, which the truncation has already done.
  if (size == 0) return kOk;
  uint32_t length = size;
  return files_->Write(file, length, data);
}

// Empties the file by cutting its length to 0; no zero bytes are written, so it needs no free
// space. Scene numbers are mapped to their file, while shadow numbers are file numbers already. An
// empty file counts as success.
int CSceneMemory::FillZero(uint16_t raw) {
  if (raw > kLastShadowSlot) return kOutOfRange;
  const uint16_t file = raw <= kLastSceneSlot ? GetFileIDFromRawLib(raw) : raw;
  CMemFileOpen open(*files_, file, CMemFile::kWrite);
  if (open.result() != kOk) return open.result();
  if (FileLength(file, false) == 0) return kOk;
  return files_->SetEOF(file, 0);
}

int CSceneMemory::InitUndo() {
  return FillZero(kUndoFile);
}

int CSceneMemory::ReadFileWithExpand(uint16_t file, uint8_t* buffer) {
  bool converted = false;
  return ReadFileWithExpand(file, buffer, converted);
}

int CSceneMemory::ReadFileWithExpand(uint16_t file, uint8_t* buffer, bool& converted) {
  converted = false;
  if (file >= kNumFiles) return kOutOfRange;
  // The stored block is read into file_ and a conversion works in scratch_, so the result can go
  // to neither.
  if (!buffer || buffer == file_ || buffer == scratch_) return kOutOfRange;
  const uint32_t length = FileLength(file, false);
  // An empty file is a success that leaves the buffer untouched. A caller that needs data must
  // test for it first, as GetDataWithExpand and CopyScene do.
  if (length == 0) return kOk;
  if (file == kUndoFile) {
    // The undo file holds a plain image, not a compressed block, so only the exact size of the
    // current layout is accepted and no conversion takes place.
    if (length != GetDataSize()) return kWrongDataSize;
    return ReadFile(file, length, buffer);
  }
  uint32_t read = 0;
  const int result = ReadWholeFile(file, file_, GetWorkSize(), read);
  if (result != kOk) return result;
  return ExpandConvertSceneToBuffer(file_, read, buffer, converted);
}

int CSceneMemory::WriteFileWithCompress(uint16_t file, const uint8_t* image) {
  if (file >= kNumFiles) return kOutOfRange;
  // The compressed block is built in file_, so the source image must lie elsewhere.
  if (!image || image == file_) return kOutOfRange;
  if (file == kUndoFile) {
    // The checksum is set in scratch_, which leaves the caller's image unchanged. If the image is
    // scratch_ already, the copy is skipped because memcpy must not be given overlapping memory.
    if (image != scratch_) std::memcpy(scratch_, image, GetDataSize());
    mem_SetBlockCheckSum(scratch_, GetDataSize());
    return WriteIfSpaceAvailable(file, GetDataSize(), scratch_);
  }
  const uint32_t length = CompressToBuffer(image, file_);
  if (length == 0) return kOutOfRange;
  return WriteIfSpaceAvailable(file, length, file_);
}

// ---------------------------------------------------------------------------------------------
// The stored block

uint32_t CSceneMemory::CompressToBuffer(const uint8_t* image, uint8_t* block) {
  // The block buffer must hold the work size. A return of 0 means no block was made, and callers
  // have to test for it before writing.
  const uint32_t size = GetDataSize();
  if (!image || !block || size < kBlockOverhead) return 0;
  // The header stays uncompressed, so the version can be read from a stored block without
  // expanding it.
  std::memcpy(block, image, kBlockHeaderSize);
  // Room for the stream and its pad byte within the work size.
  const uint32_t capacity = GetWorkSize() - kBlockOverhead - 1;
  // The image's own checksum is left out of the stream, as ExpandBlock expects; whoever expands
  // the block sets a new one.
  const uint32_t stream = mem_Lh5Comp(image + kBlockHeaderSize, size - kBlockOverhead,
                                      block + kBlockHeaderSize, capacity);
  if (stream == kLh5NoRoom) return 0;
  uint32_t total = stream + kBlockOverhead;
  // An odd stream gets a zero byte to make it even: 101 bytes become 102. The pad counts in the
  // total and is covered by the checksum, which is therefore set last.
  if (stream % 2 != 0) {
    block[kBlockHeaderSize + stream] = 0;
    ++total;
  }
  mem_SetBlockCheckSum(block, total);
  return total;
}

// The image buffer must hold the work size, since an older layout can be larger than the current
// one. The result has the layout of the block's own version and no checksum yet, so callers set
// one or convert it. A failed expansion can leave the image partly written.
int CSceneMemory::ExpandBlock(const uint8_t* block, uint32_t size, uint8_t* image,
                              uint16_t& version) {
  version = 0;
  // The stream's length prefix lies between the header and the checksum.
  if (!block || size < kBlockOverhead + kStreamPrefixSize) return kWrongDataSize;
  const uint32_t stated = mem_GetBE32(block + kBlockHeaderSize);
  // The stated length comes from the block itself, so it is bounded before anything relies on it,
  // with a 64-bit sum that cannot wrap.
  if (uint64_t{stated} + kBlockOverhead > GetWorkSize()) return kOutOfRange;
  if (!mem_BlockCheckSumValid(block, size)) return kInvalidCheckSum;
  GetVersionCore(block, version);
  const VersionEntry* layout = GetVersionLayout(version);
  if (!layout) return kWrongVersion;
  const uint32_t imageSize = CalcDataSize(*layout);
  // The stated length must be exactly what the version's layout needs: an image of 1000 with an
  // overhead of 100 requires 900. The lower bound comes first so that the subtraction cannot wrap.
  if (imageSize < kBlockOverhead || imageSize > GetWorkSize() ||
      stated != imageSize - kBlockOverhead) {
    return kWrongDataSize;
  }
  std::memcpy(image, block, kBlockHeaderSize);
  const int32_t expanded = mem_Lh5Decomp(block + kBlockHeaderSize, size - kBlockOverhead,
                                         image + kBlockHeaderSize, imageSize - kBlockOverhead);
  // A stream that ends early or fails to decode does not give the full count and is refused.
  if (expanded != static_cast<int32_t>(imageSize - kBlockOverhead)) return kWrongDataSize;
  return kOk;
}

int CSceneMemory::ExpandConvertSceneToBuffer(const uint8_t* block, uint32_t size, uint8_t* image,
                                             bool& converted) {
  converted = false;
  // A conversion writes to scratch_ while reading the image, and the expansion writes the image
  // while reading the block, so the three must be separate buffers.
  if (!image || image == scratch_ || image == block) return kOutOfRange;
  uint16_t version = 0;
  const int expanded = ExpandBlock(block, size, image, version);
  if (expanded != kOk) return expanded;
  if (version == GetCurrentVersion()) {
    mem_SetBlockCheckSum(image, GetDataSize());
    return kOk;
  }
  const VersionEntry* layout = GetVersionLayout(version);
  // Clearing the buffer first means that bytes the conversion does not write hold 0 and not
  // leftovers of an earlier use.
  std::memset(scratch_, 0, GetWorkSize());
  // The block is no longer needed at this point, so it does no harm if GetInitialData reloads
  // file_, where the block may have been.
  const int result = ConvertData(image, CalcDataSize(*layout), scratch_, GetWorkSize(), 0);
  if (result != kOk) return result;
  std::memcpy(image, scratch_, GetDataSize());
  converted = true;
  return kOk;
}

int CSceneMemory::ConvertData(const uint8_t* data, uint32_t size, uint8_t* dest, uint32_t destSize,
                              uint16_t bank) {
  if (!data || size < kBlockHeaderSize) return kWrongDataSize;
  // The two patch numbers are taken from the old image and put back after the base conversion, so
  // they survive whatever it leaves in the destination. The checksum follows them because it has
  // to cover them.
  const uint8_t in = GetInPatchFromBuffer(data);
  const uint8_t out = GetOutPatchFromBuffer(data);
  const int result = CCollectionBase::ConvertData(data, size, dest, destSize, bank);
  if (result != kOk) return result;
  SetInPatchToBuffer(dest, in);
  SetOutPatchToBuffer(dest, out);
  mem_SetBlockCheckSum(dest, GetDataSize());
  return kOk;
}

// Conversions start from scene 00. Only an image of the current version is taken from it, so
// that filling the start of a conversion never needs a conversion itself.
int CSceneMemory::GetInitialData(uint8_t* buffer, uint32_t size, uint16_t /*bank*/) {
  if (!IsInitialized()) return kNotAvailable;
  if (!buffer || size != GetDataSize()) return kWrongDataSize;
  const uint16_t file = PrimaryFile(kInitialDataSlot);
  uint32_t length = 0;
  // The test against file_ comes first, since reading the stored scene there would destroy a
  // buffer that is the same memory. The length is checked before the version is read from the
  // header.
  if (buffer != file_ && FileHasData(file) &&
      ReadWholeFile(file, file_, GetWorkSize(), length) == kOk && length >= kBlockOverhead &&
      mem_GetBE16(file_ + kBlockVersionOffset) == GetCurrentVersion()) {
    uint16_t version = 0;
    if (ExpandBlock(file_, length, buffer, version) == kOk) {
      mem_SetBlockCheckSum(buffer, GetDataSize());
      return kOk;
    }
  }
  // Any failure above ends up here, so a missing, older or damaged scene 00 gives the built-in
  // default, written over whatever a broken expansion left.
  const int result = SetDefaultCore(0, buffer);
  if (result != kOk) return result;
  mem_SetBlockCheckSum(buffer, GetDataSize());
  return kOk;
}

int CSceneMemory::SetDefault(uint16_t slot) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= kNumScene) return kOutOfRange;
  if (IsReadOnly(slot)) return kReadOnly;
  const int result = SetDefaultCore(slot, snapshot_);
  if (result != kOk) return result;
  // The title and the cleared attribute bits change the header, so the checksum is set after them.
  // Only the primary file is written; the shadow keeps what it had.
  SetTitleToBuffer(snapshot_, kInitialDataTitle);
  snapshot_[kBlockAttributeOffset] &= static_cast<uint8_t>(~kAttributeMask);
  mem_SetBlockCheckSum(snapshot_, GetDataSize());
  return WriteFileWithCompress(PrimaryFile(slot), snapshot_);
}

// ---------------------------------------------------------------------------------------------
// Copies between files

int CSceneMemory::CopyLibrary(uint16_t /*source*/, uint16_t /*destination*/) {
  return kOk;
}

int CSceneMemory::CopyScene(uint16_t sourceFile, uint16_t targetFile) {
  if (sourceFile >= kNumFiles || targetFile >= kNumFiles) return kOutOfRange;
  // An empty source counts as success and does not empty the target.
  if (sourceFile == targetFile || !FileHasData(sourceFile)) return kOk;
  // Between two stored files the block is copied byte for byte, so a scene in an older version
  // stays in that version.
  if (sourceFile != kUndoFile && targetFile != kUndoFile) {
    uint32_t length = 0;
    const int read = ReadWholeFile(sourceFile, file_, GetWorkSize(), length);
    if (read != kOk) return read;
    return WriteIfSpaceAvailable(targetFile, length, file_);
  }
  // The undo image on one side: expanded from, or compressed into, the stored form.
  const int read = ReadFileWithExpand(sourceFile, snapshot_);
  if (read != kOk) return read;
  return WriteFileWithCompress(targetFile, snapshot_);
}

// ---------------------------------------------------------------------------------------------
// Shadow copies

int CSceneMemory::CopySceneShadow(int back) {
  // Starts at 1 because slot 0, the undo, has no shadow. The first failure stops the run, and the
  // copies made before it remain.
  for (uint16_t raw = 1; raw <= kLastSceneSlot; ++raw) {
    const uint16_t shadow = static_cast<uint16_t>(raw + kShadowOffset);
    const int result = back == 0 ? CopyScene(raw, shadow) : CopyScene(shadow, raw);
    if (result != kOk) return result;
  }
  return kOk;
}

int CSceneMemory::FreeShadow() {
  for (uint16_t raw = 1; raw <= kLastSceneSlot; ++raw) {
    // The shadow is emptied only where the primary holds data, and a failure does not stop the
    // loop.
    if (FileHasData(raw)) FillZero(static_cast<uint16_t>(raw + kShadowOffset));
  }
  return kOk;
}

int CSceneMemory::BackupToShadow() {
  if (!IsSceneAutoMode() || IsAutomixRec()) return kOk;
  const int32_t last = MemoryParam(kMemSceneLast);
  // With last at 0 or 1 there is nothing to back up, so the first scene that qualifies is 2.
  if (last < 2 || last > kLastSceneSlot) return kOk;
  const uint16_t slot = static_cast<uint16_t>(last);
  if (!HasValidData(slot) || !IsSceneDirty()) return kOk;
  // The caller must have put the current scene's image into snapshot_ beforehand; it is not
  // collected here.
  return WriteFileWithCompress(ShadowFile(slot), snapshot_);
}

// A shadow without data (a scene stored before the mode came on and not copied since) is never
// taken: the recall then reads the primary.
bool CSceneMemory::RecallFromShadow(uint16_t slot) {
  if (!IsSceneAutoMode() || IsAutomixRec()) return false;
  if (slot == 0 || slot > kLastSceneSlot || !FileHasData(ShadowFile(slot))) return false;
  // Recalling the last scene again while it has edits takes the primary. With last at 5 and the
  // scene dirty, recalling 5 reads the primary and recalling 6 reads the shadow.
  return MemoryParam(kMemSceneLast) != slot || !IsSceneDirty();
}

// ---------------------------------------------------------------------------------------------
// Temporary buffers of the copies

void* mem_MallocTemp(uint32_t size) {
  // The block comes zeroed, and null signals a lack of memory instead of an exception. It must go
  // back through mem_FreeTemp, which matches the array form of new and accepts null.
  return new (std::nothrow) uint8_t[size]();
}

int mem_FreeTemp(void* block) {
  delete[] static_cast<uint8_t*>(block);
  return 0;
}

// --- Bulk data

int CSceneMemory::GetDataInfo(uint16_t slot, const uint8_t*& address, uint32_t& size) {
  address = nullptr;
  size = 0;
  if (!IsInitialized()) return kNotAvailable;
  if (slot > kLastShadowSlot) return kOutOfRange;
  const uint16_t file = BulkFile(slot);
  if (!FileHasData(file)) return kNotAvailable;
  uint32_t length = 0;
  if (file == kUndoFile) {
    const int read = ReadFile(file, GetDataSize(), scratch_);
    if (read != kOk) return read;
    // The undo image passes through scratch_ and comes out as a block in file_, so both shared
    // buffers change. A caller that keeps the returned address must copy the bytes before any
    // further file operation, as GetData does.
    length = CompressToBuffer(scratch_, file_);
    if (length == 0) return kOutOfRange;
  } else {
    const int read = ReadWholeFile(file, file_, GetWorkSize(), length);
    if (read != kOk) return read;
  }
  address = file_;
  size = length;
  return kOk;
}

int CSceneMemory::GetData(uint16_t slot, void* buffer, uint32_t size) {
  const uint8_t* block = nullptr;
  uint32_t length = 0;
  const int result = GetDataInfo(slot, block, length);
  if (result != kOk) return result;
  if (!buffer || length > size) return kOutOfRange;
  std::memcpy(buffer, block, length);
  return kOk;
}

int CSceneMemory::SetData(uint16_t slot, const void* data, uint32_t size, uint32_t flags,
                          bool force) {
  const int result = SetSceneDataCore(slot, static_cast<const uint8_t*>(data), size, flags, force);
  // A scene stored from outside makes the saved undo data of a global paste out of date, so it is
  // dropped, but only once the store has succeeded.
  if (result == kOk) ClearGlobalPasteUndo();
  return result;
}

int CSceneMemory::SetSceneDataCore(uint16_t slot, const uint8_t* block, uint32_t size,
                                   uint32_t flags, bool force) {
  if (!IsInitialized()) return kNotAvailable;
  // Nothing is read from the block before its size is known to hold the header and checksum.
  if (!block || size < kBlockOverhead) return kWrongDataSize;
  uint16_t version = 0;
  GetVersionCore(block, version);
  if (!GetVersionLayout(version)) return kWrongVersion;
  if (slot > kLastShadowSlot) return kOutOfRange;
  // Room is checked before protection and checksum, so a block that fails several tests reports
  // the lack of space first.
  const int room = CheckMemoryAvailable(slot, size);
  if (room != kOk) return room;
  if (uint64_t{size} > uint64_t{GetDataSize()} * 2) return kWrongDataSize;
  if (!force && slot <= kLastSceneSlot && HasValidData(slot) && GetProtect(slot)) {
    return kProtected;
  }
  if (!mem_BlockCheckSumValid(block, size)) return kInvalidCheckSum;
  // A block is taken only when its stream expands to its version's image.
  uint16_t expandedVersion = 0;
  // Checks the whole stream before any file is touched, at the cost of the contents of current_.
  const int valid = ExpandBlock(block, size, current_, expandedVersion);
  if (valid != kOk) return valid;

  if (slot == 0) {
    bool converted = false;
    const int expanded = ExpandConvertSceneToBuffer(block, size, current_, converted);
    if (expanded != kOk) return expanded;
    // WriteFileWithCompress stores the undo file as a plain image, which is why the block is first
    // brought to the current layout. Slot 0 has no shadow and no edit flag to update, so it ends
    // here.
    const int written = WriteFileWithCompress(kUndoFile, current_);
    if (written != kOk) return written;
    Dispatch(kLibCallbackSetData, slot, flags);
    return kOk;
  }

  const uint16_t file = BulkFile(slot);
  const int32_t last = MemoryParam(kMemSceneLast);
  // The previous block waits in the snapshot buffer: it decides whether the live scene is now
  // edited, and comes back should the shadow not take the new one.
  uint32_t previous = 0;
  if (FileHasData(file)) {
    // The old block goes to snapshot_ and not to file_, because the new block may itself lie in
    // file_ when SetDataWithCompress is the caller.
    const int read = ReadWholeFile(file, snapshot_, GetWorkSize(), previous);
    if (read != kOk) return read;
  }
  // Storing the same content again over the last scene leaves its edit flag alone, and so does
  // filling a slot that was empty.
  const bool different = slot <= kLastSceneSlot && last == slot && previous != 0 &&
                         (previous != size || std::memcmp(snapshot_, block, size - 2) != 0);
  const int written = WriteIfSpaceAvailable(file, size, block);
  if (written != kOk) return written;
  if (slot <= kLastSceneSlot && IsSceneAutoMode()) {
    const int mirrored = WriteIfSpaceAvailable(ShadowFile(slot), size, block);
    if (mirrored != kOk) {
      if (previous != 0) {
        (void)WriteIfSpaceAvailable(file, previous, snapshot_);  // it fitted before
      } else {
        // There was no earlier block, so the primary written a moment ago is emptied to match the
        // shadow that was refused.
        FillZero(GetRawLib(slot));
      }
      return mirrored;
    }
  }
  // Sent only after both files are in place, so a listener is not told of a store that was rolled
  // back.
  Dispatch(kLibCallbackSetData, slot, flags);
  CElement* memory = Element(kBackupMemoryScene);
  if (different && memory && memory->SetIndParam(0, kMemSceneEditFlag, 1, kDirtyAll) == kOk) {
    memory->SetIndParamDirty(0, kMemSceneEditFlag, kDirtySceneEditMark);
  }
  // For example, with last at 7, writing slot 7 + kShadowOffset sets last to the initial data
  // slot.
  if (slot > kLastSceneSlot && last == slot - kShadowOffset && memory) {
    memory->SetIndParam(0, kMemSceneLast, kInitialDataSlot, kDirtyAll);
  }
  return kOk;
}

// The buffer must hold the work size and not just the data size, because an older scene is
// expanded in it before being converted.
int CSceneMemory::GetDataWithExpand(uint16_t slot, uint8_t* buffer, bool& converted) {
  converted = false;
  if (!IsInitialized() || !buffer) return kNotAvailable;
  if (slot > kLastShadowSlot) return kOutOfRange;
  const uint16_t file = BulkFile(slot);
  if (!FileHasData(file)) return kNotAvailable;
  return ReadFileWithExpand(file, buffer, converted);
}

int CSceneMemory::SetDataWithCompress(uint16_t slot, const uint8_t* image) {
  if (!IsInitialized()) return kNotAvailable;
  const uint32_t length = CompressToBuffer(image, file_);
  if (length == 0) return kOutOfRange;
  // Passing no force keeps a protected scene from being overwritten, and the full set of checks
  // runs again on the block just made.
  return SetSceneDataCore(slot, file_, length, kDirtyAll, false);
}

uint32_t CSceneMemory::CollectParamsCompressToBuffer(uint8_t* block) {
  if (!block || block == snapshot_) return 0;
  // Overwrites snapshot_, so an image waiting there for BackupToShadow must be used before this
  // call.
  if (CollectParamsToBuffer(0, 0, snapshot_, false) != kOk) return 0;
  return CompressToBuffer(snapshot_, block);
}

int CSceneMemory::SetCurrentData(uint16_t module, uint16_t channel, uint32_t flags,
                                 const void* data, uint32_t size, bool withUndo) {
  if (!IsInitialized()) return kNotAvailable;
  bool converted = false;
  const int result = ImportData(data, size, current_, GetWorkSize(), 0, converted);
  if (result != kOk) return result;
  // The converted flag goes along so that the recall knows the data came from an older layout.
  return RecallImage(module, channel, flags, converted, withUndo);
}

}  // namespace mem
