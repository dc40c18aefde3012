// The console's scene memory: stored scenes are compressed blocks, moves inside the list permute
// the index table only, and each stored scene carries its two patch links.
#include "operators/lib_operator_int.h"

#include "undo/library_undo.h"

#include <memapi/mem_api_basic.h>
#include <memapi/sysex.h>

#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <cstring>
#include <vector>

using Scene = mem::CSceneMemory;

namespace {

// Names the scene memory to reorder and postSetLibIndexTable alike; the two calls must agree on
// it.
constexpr int kSceneLibrary = 0;

}  // namespace

// A failed read also gives 0, so the caller cannot tell it from a stored link of 0.
unsigned char CLibOperatorIntScene::getPatchLinkIn(unsigned short no) {
  return locked(memScene(), uint8_t(0), [&](Scene& s) {
    uint8_t link = 0;
    return s.GetInPatch(no, link) == mem::kOk ? link : uint8_t(0);
  });
}

unsigned char CLibOperatorIntScene::getPatchLinkOut(unsigned short no) {
  return locked(memScene(), uint8_t(0), [&](Scene& s) {
    uint8_t link = 0;
    return s.GetOutPatch(no, link) == mem::kOk ? link : uint8_t(0);
  });
}

short CLibOperatorIntScene::setPatchLinkIn(unsigned short no, unsigned char link) {
  return setPatchLink(no, link, 0);
}

short CLibOperatorIntScene::setPatchLinkOut(unsigned short no, unsigned char link) {
  return setPatchLink(no, link, 1);
}

// Serves both links: which is 0 for the input patch and 1 for the output patch, the same numbers
// by which LibLinkUndoObject picks its getter and setter. Changing them here alone would make undo
// restore the wrong link.
short CLibOperatorIntScene::setPatchLink(unsigned short no, unsigned char link, int which) {
  Scene* scene = memScene();
  if (!scene) return 0;
  // Reads the old link through the getter, so it must be built before the write below replaces it.
  auto undo = std::make_unique<LibLinkUndoObject>(this, no, which);
  const int r = locked(scene, 0, [&](Scene& s) {
    return which == 0 ? s.SetInPatch(no, link, kLibraryFlags)
                      : s.SetOutPatch(no, link, kLibraryFlags);
  });
  if (const short e = recorded(std::move(undo), r)) return e;
  emitLibraryChanged(no);
  // One function code covers both links; the message does not tell which of them changed.
  postFunction(0, 0, no, memapi::kFuncPatchLinks);
  return 0;
}

unsigned long CLibOperatorIntScene::getDataSize(unsigned short no) {
  return locked(memScene(), 0ul, [&](Scene& s) {
    // GetDataInfo hands out address and size together; only the size is used, and the pointer does
    // not leave the lock. A failed query gives 0, for which InternalUndoObject saves no bytes.
    const uint8_t* address = nullptr;
    uint32_t size = 0;
    return s.GetDataInfo(no, address, size) == mem::kOk ? size : 0u;
  });
}

short CLibOperatorIntScene::getCurrentData(TTargetModule, void* buffer, unsigned long size,
                                           unsigned long* written) {
  if (written) *written = 0;
  Scene* scene = memScene();
  if (!scene || !buffer) return 0;
  // A length of 0 stands for failure. With a work size of 1000 and a scene that compresses to 300
  // bytes, a buffer of 1000 is filled directly, one of 400 gets the 300 bytes by way of block, and
  // one of 200 yields 0, hence kDestinationTooSmall.
  const uint32_t length = locked(scene, 0u, [&](Scene& s) -> uint32_t {
    // The compression needs a whole work buffer; a smaller one gets the block only when it fits.
    if (size >= s.GetWorkSize())
      return s.CollectParamsCompressToBuffer(static_cast<uint8_t*>(buffer));
    std::vector<uint8_t> block(s.GetWorkSize());
    const uint32_t n = s.CollectParamsCompressToBuffer(block.data());
    // Checked before the copy, so a buffer that is too small is not touched at all.
    if (n > size) return 0;
    std::memcpy(buffer, block.data(), n);
    return n;
  });
  if (length == 0) return mem::kDestinationTooSmall;
  if (written) *written = length;
  return 0;
}

short CLibOperatorIntScene::setCurrentData(TTargetModule t, const void* data, unsigned long size,
                                           unsigned long flags, bool record) {
  Scene* scene = memScene();
  if (!scene) return 0;
  std::unique_ptr<undoObject> undo;
  // Without record the pointer stays null and recorded serves for the result check. The object
  // keeps no scene data from here: its undo recalls number 0 into t. record also goes to the
  // delivery and to the transfer, so all three agree.
  if (record) undo = std::make_unique<InternalRecallUndoObject>(this, t);
  const int r = locked(scene, 0, [&](Scene& s) {
    return s.DeliverParamsExpandFromBuffer(0, 0, uint32_t(flags), static_cast<const uint8_t*>(data),
                                           bounded(size), record);
  });
  if (const short e = recorded(std::move(undo), r)) return e;
  transferCurrentData(0, 0, record);
  return 0;
}

unsigned long CLibOperatorIntScene::getLibIndexTableSize() {
  return locked(memScene(), 0ul, [](Scene& s) { return s.GetLibIndexTableSize(); });
}

void CLibOperatorIntScene::getLibIndexTable(unsigned char* table) {
  if (!table) return;
  (void)locked(memScene(), 0, [&](Scene& s) {
    // The call takes no size, so the buffer must hold getLibIndexTableSize() bytes. It also gives
    // no result; the 0 only provides the value that locked returns.
    s.GetLibIndexTable(table);
    return 0;
  });
}

void CLibOperatorIntScene::setLibIndexTable(const unsigned char* table) {
  Scene* scene = memScene();
  if (!scene || !table) return;
  // Saves the present table before it is replaced. If the write fails, recorded returns its code
  // and the document mark and the message are both skipped.
  auto undo = std::make_unique<InternalLibTableUndoObject>(this);
  const int r = locked(scene, 0, [&](Scene& s) { return s.SetLibIndexTable(table); });
  if (recorded(std::move(undo), r) != 0) return;
  memAPI()->setDocumentDirty(true);
  // While a bulk job is being collected, the table is not sent on its own.
  if (!inBulkMode()) (void)memAPI()->postSetLibIndexTable(kSceneLibrary);
}

short CLibOperatorIntScene::executeSwap(CLibOperatorBasic* other, int otherNo, int no) {
  // Entries of another operator are outside this index table, so such a swap takes the base
  // class's way.
  if (other != this) return CLibOperatorIntGen::executeSwap(other, otherNo, no);
  Scene* scene = memScene();
  if (!scene) return 0;
  return reorder(kSceneLibrary, otherNo, no, [&] {
    return locked(scene, 0,
                  [&](Scene& s) { return s.SwapLibrary(uint16_t(otherNo), uint16_t(no), 1); });
  });
}

short CLibOperatorIntScene::executeInsert(int from, int to, int count) {
  Scene* scene = memScene();
  if (!scene) return 0;
  // The compressed blocks stay where they are; only the table changes. No two rows are exchanged,
  // hence -1 for both.
  return reorder(kSceneLibrary, -1, -1, [&] {
    return locked(scene, 0, [&](Scene& s) {
      return s.InsertLibrary(uint16_t(from), uint16_t(to), uint16_t(count));
    });
  });
}
