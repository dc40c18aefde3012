// The two write forms of the factory defaults, on the element array by global element number.
#pragma once

#include <cstdint>

#include <memory/element.h>
#include <memory/element_table.h>
#include <memory/result_codes.h>

namespace mem {

// The checked write with all dirty flags; marks nothing.
inline int DefaultSet(CElement** elements, uint32_t element, uint32_t channel, uint32_t param,
                      int32_t value) {
  CElement* e = elements[element];
  return e ? e->SetIndParam(channel, param, value, kDirtyAll) : kOutOfRange;
}

// The checked write that marks every dirty bit of a changed value.
inline int DefaultSetAndMark(CElement** elements, uint32_t element, uint32_t channel,
                             uint32_t param, int32_t value) {
  CElement* e = elements[element];
  return e ? e->SetIndParamAndDirty(channel, param, value, kDirtyAll) : kOutOfRange;
}

}  // namespace mem
