// The scene memory's bulk data: stored blocks as the console and the files exchange them, and
// whole images of the current layout.
#include <cstring>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include "formats/mem_util.h"

namespace mem {

// The address returned points into the shared buffer file_, so it holds only until the next call
// that fills that buffer. The undo file is kept as a plain image and is compressed here first;
// other files already hold a stored block and are read as they are. On failure the address stays
// null and the size 0.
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
  // The caller's buffer may be larger than the block, but a smaller one is refused whole rather
  // than filled in part.
  if (!buffer || length > size) return kOutOfRange;
  std::memcpy(buffer, block, length);
  return kOk;
}

int CSceneMemory::SetData(uint16_t slot, const void* data, uint32_t size, uint32_t flags,
                          bool force) {
  const int result = SetSceneDataCore(slot, static_cast<const uint8_t*>(data), size, flags, force);
  // Only a successful store through this entry drops the global paste undo; SetDataWithCompress
  // calls the core directly and leaves it.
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
  const int room = CheckMemoryAvailable(slot, size);
  if (room != kOk) return room;
  // The doubling is done in 64 bits so that it cannot wrap.
  if (uint64_t{size} > uint64_t{GetDataSize()} * 2) return kWrongDataSize;
  if (!force && slot <= kLastSceneSlot && HasValidData(slot) && GetProtect(slot)) {
    return kProtected;
  }
  if (!mem_BlockCheckSumValid(block, size)) return kInvalidCheckSum;
  // A block is taken only when its stream expands to its version's image.
  uint16_t expandedVersion = 0;
  // This expansion is a test, but it overwrites current_, whose former contents are lost even if
  // the block is then refused.
  const int valid = ExpandBlock(block, size, current_, expandedVersion);
  if (valid != kOk) return valid;

  if (slot == 0) {
    // The undo file takes an image of the current layout, so the block is expanded again with
    // conversion; the first expansion keeps the block's own version.
    bool converted = false;
    const int expanded = ExpandConvertSceneToBuffer(block, size, current_, converted);
    if (expanded != kOk) return expanded;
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
    const int read = ReadWholeFile(file, snapshot_, GetWorkSize(), previous);
    if (read != kOk) return read;
  }
  // The comparison leaves out the last two bytes, the checksum. Differing lengths settle it
  // without comparing, which also keeps memcmp within the previous data.
  const bool different = slot <= kLastSceneSlot && last == slot && previous != 0 &&
                         (previous != size || std::memcmp(snapshot_, block, size - 2) != 0);
  const int written = WriteIfSpaceAvailable(file, size, block);
  if (written != kOk) return written;
  if (slot <= kLastSceneSlot && IsSceneAutoMode()) {
    const int mirrored = WriteIfSpaceAvailable(ShadowFile(slot), size, block);
    if (mirrored != kOk) {
      // Primary and shadow must agree, so a failed mirror puts the previous block back, or empties
      // the slot if it had none.
      if (previous != 0) {
        WriteIfSpaceAvailable(file, previous, snapshot_);
      } else {
        FillZero(GetRawLib(slot));
      }
      return mirrored;
    }
  }
  Dispatch(kLibCallbackSetData, slot, flags);
  CElement* memory = Element(kBackupMemoryScene);
  // The scene last recalled now differs from what is stored, so the live scene is marked as
  // edited. The extra dirty mark follows only if the flag was set.
  if (different && memory && memory->SetIndParam(0, kMemSceneEditFlag, 1, kDirtyAll) == kOk) {
    memory->SetIndParamDirty(0, kMemSceneEditFlag, kDirtySceneEditMark);
  }
  // A block written straight to the shadow of the last scene makes the initial data the last scene
  // instead.
  if (slot > kLastSceneSlot && last == slot - kShadowOffset && memory) {
    memory->SetIndParam(0, kMemSceneLast, kInitialDataSlot, kDirtyAll);
  }
  return kOk;
}

int CSceneMemory::GetDataWithExpand(uint16_t slot, uint8_t* buffer, bool& converted) {
  converted = false;
  if (!IsInitialized() || !buffer) return kNotAvailable;
  if (slot > kLastShadowSlot) return kOutOfRange;
  const uint16_t file = BulkFile(slot);
  // ReadFileWithExpand reports kOk for an empty file and leaves the buffer untouched, so emptiness
  // must be caught here.
  if (!FileHasData(file)) return kNotAvailable;
  return ReadFileWithExpand(file, buffer, converted);
}

int CSceneMemory::SetDataWithCompress(uint16_t slot, const uint8_t* image) {
  if (!IsInitialized()) return kNotAvailable;
  const uint32_t length = CompressToBuffer(image, file_);
  if (length == 0) return kOutOfRange;
  // The block handed over lies in file_, so the core must not reuse that buffer before writing it.
  // Without force, a protected scene is refused.
  return SetSceneDataCore(slot, file_, length, kDirtyAll, false);
}

uint32_t CSceneMemory::CollectParamsCompressToBuffer(uint8_t* block) {
  // The uncompressed image is collected in snapshot_, so the block cannot be built there too.
  if (!block || block == snapshot_) return 0;
  if (CollectParamsToBuffer(0, 0, snapshot_, false) != kOk) return 0;
  return CompressToBuffer(snapshot_, block);
}

int CSceneMemory::SetCurrentData(uint16_t module, uint16_t channel, uint32_t flags,
                                 const void* data, uint32_t size, bool withUndo) {
  if (!IsInitialized()) return kNotAvailable;
  bool converted = false;
  // The import fills current_ first, so data that fails to import never reaches the recall.
  const int result = ImportData(data, size, current_, GetWorkSize(), 0, converted);
  if (result != kOk) return result;
  return RecallImage(module, channel, flags, converted, withUndo);
}

}  // namespace mem
