#pragma once

#include <atomic>

namespace imagepack {

// How often the library's image source searched its table and decoded a record; read by the
// tests that check "decoded at most once" and "an unknown name is searched every time".
struct LookupCounters {
  std::atomic<int> searches{0};
  std::atomic<int> decodes{0};
};

LookupCounters& lookupCounters();

}  // namespace imagepack
