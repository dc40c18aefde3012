/*
 * Builds a separate mixer model with one library category per bulk category over it, and takes the
 * snapshot last, once the model is initialised. Each fresh() call restores that snapshot, clears
 * the card bytes and resets the categories.
 */
#include "documents/staging_model.h"

#include <memapi/bulk_categories.h>

#include <memory/effect_disp.h>

TStagingModel::TStagingModel(TMemAPIBasic& api) {
  (void)m_mixer.Initialize();
  m_mixer.PowerOnReset();
  (void)mem::fx_comnInit(m_mixer.GetElementArray(), m_mixer.GetLibraryArray());
  for (const memapi::BulkCategory& category : memapi::bulkCategories()) {
    m_categories.push_back(std::make_unique<TLibraryInfo>(
        category, makeCategoryAccessor(api, &m_mixer, category, &m_card), 0));
    m_byType.insert(category.recordType, m_categories.back().get());
  }
  m_powerOn.emplace(m_mixer);
}

// The map and its pointers stay owned here; the next call resets what they show.
const QMap<int, TLibraryInfo*>& TStagingModel::fresh() {
  (void)m_powerOn->Restore(m_mixer);
  m_card.clear();
  for (const auto& category : m_categories) category->reset();
  return m_byType;
}
