// The synchronisation category table of the console model: one TLibraryInfo per bulk category,
// over the model's libraries, collections, scene memory and plug-in card data.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>

#include "bulk/library_info.h"

#include <memory/mixer_memory.h>

#include <QMutexLocker>

// With a null mixer the accessors are made over null objects and answer that nothing is available.
// A kind outside the switch gets the base accessor, which has no data, and a null card selects the
// API's own card block.
std::unique_ptr<TGetSetDataInterface> makeCategoryAccessor(TMemAPIBasic& api,
                                                           mem::CMixerMemory* mixer,
                                                           const memapi::BulkCategory& category,
                                                           QByteArray* card) {
  const auto number = static_cast<uint32_t>(category.libraryNumber);
  switch (category.accessor) {
    case memapi::BulkAccessorKind::kCollection:
      return std::make_unique<TCollectionAccessor>(api,
                                                   mixer ? mixer->GetCollection(number) : nullptr);
    case memapi::BulkAccessorKind::kLibrary:
      return std::make_unique<TNCAccessor>(api, mixer ? mixer->GetLibrary(number) : nullptr);
    case memapi::BulkAccessorKind::kSceneMemory:
      return std::make_unique<TSceneMemoryAccessor>(api, mixer ? mixer->GetSceneMemory() : nullptr);
    case memapi::BulkAccessorKind::kPluginCard:
      return std::make_unique<TPluginEffectCardAccessor>(api, card);
  }
  return std::make_unique<TGetSetDataInterface>(api);
}

// The table is built on the first call and reused afterwards. Its accessors hold pointers to model
// objects looked up at that moment, so it must not be used after those objects are gone. The map
// holds bare pointers; m_categories owns the entries.
QMap<unsigned char, TLibraryInfo*>* TMemAPI::libMapper(bool reset) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (m_categories.empty()) {
    for (const memapi::BulkCategory& category : memapi::bulkCategories()) {
      auto& info = m_categories.emplace_back(std::make_unique<TLibraryInfo>(
          category, makeCategoryAccessor(*this, m_mixer.get(), category, nullptr),
          durations().replyTimeout));
      m_categoryTable.insert(static_cast<unsigned char>(category.letter), info.get());
    }
  }
  if (reset)
    for (const auto& info : m_categories) info->reset();
  return &m_categoryTable;
}

void TMemAPI::deleteCategoryTable() {
  QMutexLocker guard(&m_d->m_modelLock);
  // The map goes first because it points into m_categories. A bulk run copies these pointers when
  // it starts, so it must have ended before this call.
  m_categoryTable.clear();
  m_categories.clear();
}
