// Bulk dumps from the console: the blocks of one entry are joined per category (block 0 always
// starts an entry, a block out of order or of another entry is ignored, an entry holds at most
// its stated blocks of 3,072 bytes), and the whole entry is stored as the category's accessor
// stores it: library slots and current data, scene slots and the current scene, collection
// banks and the plug-in card data, all without the send mark. An empty entry from the console
// reports an empty library slot, which is cleared.
#include <memapi/mem_api.h>

#include <memapi/bulk_categories.h>
#include <memapi/mem_api_task.h>

#include "link/reply_handler.h"

#include <memory/collection.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <QMutexLocker>

void TMemAPI::resetBulkReception(char category) {
  QMutexLocker guard(&m_modelLock);
  m_bulkReception.erase(category);
}

void TMemAPI::resetBulkReception() {
  QMutexLocker guard(&m_modelLock);
  m_bulkReception.clear();
}

void TMemAPI::receiveBulkDump(const memapi::BulkDumpMsg& message) {
  const memapi::BulkCategory* category = memapi::findBulkCategory(message.category);
  if (!category) return;
  {
    QMutexLocker guard(&m_modelLock);
    memapi::CBulkAssembly& assembly = m_bulkReception[message.category];
    if (assembly.add(message) != memapi::CBulkAssembly::Step::kComplete) return;
    const std::vector<uint8_t> entry(assembly.entry().begin(), assembly.entry().end());
    assembly.reset();
    (void)storeReceivedEntry(*category, message.index, entry);
    (void)releaseReply(TParamChangeResponeHandler::kBulkDump, message.category,
                       message.wireIndex, 0);
  }
  if (MemAPITask* task = memApiTask()) task->wake();
}

int TMemAPI::storeReceivedEntry(const memapi::BulkCategory& category, int index,
                                std::span<const uint8_t> data) {
  using memapi::BulkAccessorKind;
  QMutexLocker guard(&m_modelLock);
  if (!m_mixer || index < 0) return mem::kOutOfRange;
  const bool current = memapi::isCurrentData(category, index);
  const auto item = static_cast<uint16_t>(memapi::normalizeEntry(category, index));
  const auto sub = static_cast<uint16_t>(memapi::subIndexOf(category, index));
  const auto size = static_cast<uint32_t>(data.size());
  const auto flags = static_cast<uint32_t>(dirtyAllWOmdFlags());
  const auto number = static_cast<uint32_t>(category.libraryNumber);

  if (category.accessor == BulkAccessorKind::kPluginCard) {
    // Every entry, an empty one too, is the card's data (only entry 0 exists).
    if (item == 0)
      m_pluginEffectCard = QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(size));
    return mem::kOk;
  }

  mem::CLibraryBase* library = nullptr;
  if (category.accessor == BulkAccessorKind::kSceneMemory) library = m_mixer->GetSceneMemory();
  if (category.accessor == BulkAccessorKind::kLibrary) library = m_mixer->GetLibrary(number);

  if (data.empty()) {
    // The console has nothing in a stored slot: the editor's copy goes too. Current data,
    // the undo slot and collections are not emptied by an empty dump.
    const memapi::TIndexRange* range = memapi::rangeOf(category, index);
    const bool storedSlot = range && range->offset == 0 && index != memapi::kSlotZeroEntry;
    if (!library || !storedSlot) return mem::kNotAvailable;
    const auto slot = static_cast<uint16_t>(index);
    if (!library->HasValidData(slot)) return mem::kOk;
    const int unprotected = library->SetProtect(slot, false, flags);
    if (unprotected != mem::kOk) return unprotected;
    return library->Clear(slot, static_cast<uint32_t>(dirtyAllFlags()));
  }

  switch (category.accessor) {
    case BulkAccessorKind::kLibrary:
      if (!library) return mem::kNotAvailable;
      if (current) return library->SetCurrentData(item, sub, flags, data.data(), size, false);
      return library->SetData(item, data.data(), size, flags, true);
    case BulkAccessorKind::kSceneMemory: {
      mem::CSceneMemory* scene = m_mixer->GetSceneMemory();
      if (current)
        return scene->DeliverParamsExpandFromBuffer(item, sub, flags, data.data(), size, false);
      return scene->SetData(item, data.data(), size, flags, true);
    }
    case BulkAccessorKind::kCollection: {
      mem::CCollectionBase* collection = m_mixer->GetCollection(number);
      if (!collection) return mem::kNotAvailable;
      return collection->SetData(item, data.data(), size, flags, true);
    }
    case BulkAccessorKind::kPluginCard:
      break;
  }
  return mem::kNotAvailable;
}
