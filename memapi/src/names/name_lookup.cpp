#include <memapi/name_lookup.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

#include "names/name_table.h"

namespace memapi::NS_LookupUtility {

namespace {

struct ltstr {
  bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};
using ElementMap = std::map<const char*, const valentry*, ltstr>;

// Built on first use and destroyed when the module unloads, never emptied before: a component
// made again in the same process finds its names.
const ElementMap& elementMap() {
  static const ElementMap map = [] {
    ElementMap m;
    for (const auto& e : elementMapEntries) m.emplace(e.name, e.entries);
    return m;
  }();
  return map;
}

std::mutex s_mapCountMutex;                          // guards s_mapUseCount only
int s_mapUseCount = 0;
std::atomic<const ElementMap*> s_mapOfNames{nullptr};  // the table while it is referenced

}  // namespace

int AddRef() {
  const std::lock_guard lock(s_mapCountMutex);
  ++s_mapUseCount;
  if (!s_mapOfNames.load(std::memory_order_relaxed))
    s_mapOfNames.store(&elementMap(), std::memory_order_release);
  return s_mapUseCount;
}

int Release() {
  const std::lock_guard lock(s_mapCountMutex);
  if (s_mapUseCount == 0) return 0;
  if (--s_mapUseCount == 0) terminateLookup();
  return s_mapUseCount;
}

void terminateLookup() { s_mapOfNames.store(nullptr, std::memory_order_release); }

bool lookup(element_s& out, const char* element, const char* param) {
  const ElementMap* map = s_mapOfNames.load(std::memory_order_acquire);
  if (!map || !element) return false;
  const auto it = map->find(element);
  if (it == map->end()) return false;
  const valentry* e = it->second;
  if (param)
    while (e->name && std::strcmp(e->name, param) != 0) ++e;
  if (!e->name) return false;
  out.element = e->element;
  out.param = static_cast<uint8_t>(e->param);
  out.type = e->type;
  return true;
}

bool reverselookup(const element_s& in, std::string& element, std::string& param) {
  const ElementMap* map = s_mapOfNames.load(std::memory_order_acquire);
  if (!map) return false;
  for (const auto& [name, entries] : *map) {
    if (entries->element != in.element || entries->type != in.type) continue;
    // A position in the list, not a match of the entries' parameter numbers.
    const valentry* e = entries;
    for (int i = 0; i < in.param && e->name; ++i) ++e;
    if (!e->name) return false;
    element = name;
    param = e->name;
    return true;
  }
  return false;
}

}  // namespace memapi::NS_LookupUtility
