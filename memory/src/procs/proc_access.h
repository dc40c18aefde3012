// Short forms of the reads and writes that element procs make on other parameters.
#pragma once

#include <cstdint>

#include <memory/element.h>

namespace mem::proc {

inline int32_t Read(CElement** elements, uint32_t element, uint32_t channel, uint32_t param) {
  return elements[element]->GetIndParam(channel, param);
}

// A plain write to another parameter: no proc, no clamp, marked with `flags` when it changed
// the value. Its result is the store's (-1 for a channel the element lacks, -4 unchanged).
inline int Store(CElement** elements, uint32_t element, uint32_t channel, uint32_t param,
                 int32_t value, uint32_t flags) {
  return elements[element]->SetRelatedParam(element, channel, param, value, flags);
}

// The write in progress stored by the proc itself, with the write's flags.
inline int StoreRecord(CElement** elements, const ElementParams* r, uint32_t flags) {
  return Store(elements, *r->element, *r->channel, *r->param, *r->value, flags);
}

inline bool Recalling(CElement** elements, const ElementParams* r) {
  return elements[*r->element]->GetRecalling();
}

inline bool EditFlagSet(CElement** elements, uint32_t element, uint32_t channel, uint32_t param) {
  return elements[element]->GetIndEditFlag(channel, param) != 0;
}

}  // namespace mem::proc
