/*
 * Copies the model, the effect card data and the document flags on construction, and puts them
 * back on request. Restoring lists the values before and after, so that only parameters that
 * really changed are marked for the windows, and then wakes the dispatch task to tell them.
 */
#include "core/model_snapshot.h"

#include <memapi/mem_api.h>
#include <memapi/mem_api_task.h>

#include <memory/element.h>
#include <memory/mixer_memory.h>

#include <QMutexLocker>

namespace {

// Every value of the model, element by element, parameter-major.
std::vector<int32_t> allValues(const mem::CMixerMemory& mixer) {
  // The order here is a contract with restore(), which walks the same loops and skips the same
  // null elements.
  std::vector<int32_t> values;
  for (uint32_t e = 0; e < mixer.GetNumElements(); ++e) {
    const mem::CElement* element = mixer.GetElement(e);
    if (!element) continue;
    for (uint32_t p = 0; p < element->GetNumParams(); ++p)
      for (uint32_t c = 0; c < element->GetNumChannels(); ++c)
        values.push_back(element->GetIndParam(c, p));
  }
  return values;
}

}  // namespace

// The mixer memory must exist at this point, as the pointer is dereferenced unchecked.
TModelSnapshot::TModelSnapshot(TMemAPI& api)
    : m_api(api),
      m_memory(*api.mixerMemory()),
      m_card(api.pluginEffectCardData()),
      m_documentFlags(api.documentFlags()) {}

bool TModelSnapshot::restore() {
  QMutexLocker guard(&m_api.modelLock());
  mem::CMixerMemory* mixer = m_api.mixerMemory();
  if (!mixer) return false;
  const std::vector<int32_t> before = allValues(*mixer);
  if (!m_memory.Restore(*mixer)) return false;
  // What the windows show changed where a value did; nothing is marked for the console.
  const auto shown = static_cast<uint32_t>(m_api.dirtyAllWOmdFlags());
  // One running index replaces a position lookup: in a first element of three channels, parameter
  // 1, channel 2 is entry 1 * 3 + 2 = 5.
  size_t at = 0;
  for (uint32_t e = 0; e < mixer->GetNumElements(); ++e) {
    mem::CElement* element = mixer->GetElement(e);
    if (!element) continue;
    for (uint32_t p = 0; p < element->GetNumParams(); ++p)
      for (uint32_t c = 0; c < element->GetNumChannels(); ++c, ++at)
        if (element->GetIndParam(c, p) != before[at])
          (void)element->SetIndParamDirtyCore(c, p, shown);
  }
  m_api.pluginEffectCardData() = m_card;
  m_api.setDocumentDirty((m_documentFlags & NS_Utilities::TDocuSaveLoad::kDirty) != 0);
  m_api.setDocumentSaved((m_documentFlags & NS_Utilities::TDocuSaveLoad::kSaved) != 0);
  if (MemAPITask* task = m_api.memApiTask()) task->wake();
  return true;
}
