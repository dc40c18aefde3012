// The mixer memory's channel copy and global copy.
#include <memory/channel_copy.h>
#include <memory/mixer_memory.h>

#include "scenes/recall_safe.h"

namespace mem {

// Creates the channel copy (over the channel library, with its paste filter) and the global copy
// (over the scene memory, with the global paste filter), each initialised right after it is
// created. A copy whose library holds no entries keeps no buffer and answers -3.
void CMixerMemory::CreateCopies() {
  chCopy_ = new CChCopy(*this, kLibraryChannel, mem_CopyFilter);
  chCopy_->Initialize();
  globalCopy_ = new CGlobalCopy(*this, kLibraryScene, mem_GlobalPasteFilter);
  globalCopy_->Initialize();
}

// The channel copy goes first, then the global copy; neither reaches the other.
void CMixerMemory::DeleteCopies() {
  delete chCopy_;
  chCopy_ = nullptr;
  delete globalCopy_;
  globalCopy_ = nullptr;
}

void CMixerMemory::ClearGlobalPasteUndo() {
  if (globalCopy_) globalCopy_->ClearUndo();
}

}  // namespace mem
