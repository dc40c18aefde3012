// The constant table of element and parameter names, expanded at build time from
// data/element_names.txt: one valentry array per element, in parameter order, and the element
// list in global-index order (global 346 has no element and no entry).
#pragma once

#include <cstdint>

namespace memapi {

// One parameter of one element. A null name ends an array; that entry's element, param and type
// are 0xFFFF, 0xFFFF and 0xFF.
struct valentry {
  const char* name;
  uint16_t element;  // number within its type
  uint16_t param;    // equals the entry's position in its array
  uint8_t type;      // 1-5
};

struct ElementMapEntry {
  const char* name;
  const valentry* entries;
};

inline constexpr int kNumNamedElements = 415;
extern const ElementMapEntry elementMapEntries[kNumNamedElements];

}  // namespace memapi
