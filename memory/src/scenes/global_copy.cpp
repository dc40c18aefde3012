/*
 * Keeps a copy buffer filled from the edit buffer, and beside it a fixed table of undo entries
 * that own their bytes. Copy withdraws the data mark before collecting, so old data is not taken
 * for the new copy. PushUndo fills the first free entry and ClearUndo releases them all.
 */
#include <cstring>
#include <new>

#include <memory/channel_copy.h>
#include <memory/result_codes.h>

namespace mem {

CGlobalCopy::CGlobalCopy(CMixerMemory& mixer, uint16_t library, DeliverFilterProc pasteFilter)
    : CChCopy(mixer, library, pasteFilter) {
  ++sNumAllocatedForClass;
}

CGlobalCopy::~CGlobalCopy() {
  ClearUndo();
  --sNumAllocatedForClass;
}

int CGlobalCopy::Copy() {
  if (!Buffer()) return kNotAvailable;
  SetHasData(false);
  return CopyFromEditBuffer(0, 0);
}

int CGlobalCopy::Paste() {
  return kNotAvailable;
}

bool CGlobalCopy::IsEmpty(uint16_t& module) {
  module = 0;
  return !HasValidData();
}

void CGlobalCopy::ClearUndo() {
  for (UndoEntry& entry : undo_) {
    if (entry.size == 0) continue;
    entry.data.reset();
    entry.size = 0;
    entry.scene = 0;
  }
}

int CGlobalCopy::PushUndo(uint16_t scene, const uint8_t* data, uint32_t size) {
  if (!data || size == 0) return kOutOfRange;
  for (UndoEntry& entry : undo_) {
    if (entry.size != 0) continue;
    entry.data.reset(new (std::nothrow) uint8_t[size]);
    if (!entry.data) return kNotEnoughMemory;
    std::memcpy(entry.data.get(), data, size);
    entry.scene = scene;
    // A nonzero size marks the entry as in use, so it is set only after the allocation has
    // succeeded.
    entry.size = size;
    return kOk;
  }
  return kNotEnoughMemory;
}

uint32_t CGlobalCopy::GetNumUndoInUse() const {
  uint32_t count = 0;
  for (const UndoEntry& entry : undo_) count += entry.size != 0 ? 1 : 0;
  return count;
}

}  // namespace mem
