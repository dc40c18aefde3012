// Bulk dumps from the console: the blocks of one entry are joined per category (block 0 always
// starts an entry, a block out of order or of another entry is ignored, an entry holds at most
// its stated blocks of 3,072 bytes), and the whole entry is stored as the category's accessor
// stores it: library slots and current data, scene slots and the current scene, collection
// banks and the plug-in card data, all without the send mark. An empty entry from the console
// reports an empty library slot, which is cleared. The receive state is the category's, under
// the model lock; the bulk synchronisation forgets it before each request (TLibraryInfo::reset).
#include <memapi/mem_api.h>

#include <memapi/bulk_categories.h>
#include <memapi/mem_api_basic_state.h>
#include <memapi/mem_api_task.h>
#include <memapi/sysex_parse.h>

#include "bulk/bulk_task_thread.h"
#include "bulk/library_info.h"
#include "link/reply_handler.h"

#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <QMutexLocker>

#include <vector>

void TMemAPI::receiveBulkDump(const memapi::BulkDumpMsg& message) {
  {
    QMutexLocker guard(&m_d->m_modelLock);
    QMap<unsigned char, TLibraryInfo*>* table = libMapper(false);
    TLibraryInfo* category =
        table ? table->value(static_cast<unsigned char>(message.category)) : nullptr;
    if (!category) return;
    memapi::CBulkAssembly& assembly = category->receiveState();
    const memapi::CBulkAssembly::Step step = assembly.add(message);
    if (step == memapi::CBulkAssembly::Step::kIgnored) return;
    if (message.lastBlock > 0 && m_bulkThread) {
      // The blocks of a multi-block dump count in the running synchronisation's progress.
      if (message.block == 0) m_bulkThread->incProgressTotal(message.lastBlock + 1);
      m_bulkThread->incProgressValue(1);
    }
    if (step != memapi::CBulkAssembly::Step::kComplete) return;
    const std::vector<uint8_t> entry(assembly.entry().begin(), assembly.entry().end());
    assembly.reset();
    // The late answer to a request the synchronisation gave up (and undid) is not taken.
    if (category->givenUp(message.wireIndex)) return;
    // An entry the model refuses is reported to the request that waits for it, so that a
    // synchronisation does not pass over it as stored.
    const int stored = storeReceivedEntry(*category, message.index, entry);
    (void)releaseReply(TParamChangeResponeHandler::kBulkDump, message.category, message.wireIndex,
                       0, stored == mem::kOk ? memapi::kResultOk : stored);
  }
  if (MemAPITask* task = memApiTask()) task->wake();
}

int TMemAPI::storeReceivedEntry(TLibraryInfo& category, int index, std::span<const uint8_t> data) {
  QMutexLocker guard(&m_d->m_modelLock);
  TGetSetDataInterface* accessor = category.accessor();
  if (!m_mixer || !accessor || index < 0) return mem::kOutOfRange;
  if (data.empty() && accessor->regularCase()) {
    // The console has nothing in a stored slot: the editor's copy goes too. Current data, the
    // undo slot and collections are not emptied by an empty dump.
    const memapi::TIndexRange* range = category.range(index);
    const bool storedSlot = range && range->offset == 0 && index != memapi::kSlotZeroEntry;
    const memapi::BulkAccessorKind kind = category.category().accessor;
    mem::CLibraryBase* library = nullptr;
    if (kind == memapi::BulkAccessorKind::kSceneMemory) library = m_mixer->GetSceneMemory();
    if (kind == memapi::BulkAccessorKind::kLibrary)
      library = m_mixer->GetLibrary(static_cast<uint32_t>(category.libraryNumber()));
    // Nothing the editor keeps is emptied by it.
    if (!library || !storedSlot) return mem::kOk;
    const auto slot = static_cast<uint16_t>(index);
    if (!library->HasValidData(slot)) return mem::kOk;
    const int unprotected = library->SetProtect(slot, false, uint32_t(dirtyAllWOmdFlags()));
    if (unprotected != mem::kOk) return unprotected;
    return library->Clear(slot, static_cast<uint32_t>(dirtyAllFlags()));
  }
  return accessor->setData(memapi::isCurrentData(category.category(), index),
                           static_cast<unsigned short>(category.normalize(index)),
                           static_cast<unsigned short>(category.subIndex(index)), data.data(),
                           data.size(), true);
}
