// A copy of a mixer memory's whole state as its storage pools hold it: every value, library
// slot, scene file, index table, automix play buffer and dirty bitmap. Restoring it puts the
// memory back byte for byte, so that an operation that must not stay half done (a transfer that
// failed midway, a file refused after some of it was applied) can be undone whole.
//
// The pools are the memory's only state between operations: the switches and the libraries'
// and collections' delivery settings are set for an operation's span only. What lies outside
// the pools is the elements' dirty summaries: a restore drops every dirty mark, and the caller
// marks what it needs shown again. A memory that took storage from the heap since the copy is
// not restored: that storage is not in the copy.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <memory/mixer_memory.h>

namespace mem {

class CMemorySnapshot {
 public:
  // Copies the memory's pools now.
  explicit CMemorySnapshot(const CMixerMemory& memory);

  // Copies the pools back into the memory the copy was taken of and clears every dirty mark.
  // False, and nothing changed, for another memory or one that took storage from the heap since.
  [[nodiscard]] bool Restore(CMixerMemory& memory) const;

 private:
  const CMixerMemory* memory_;
  std::array<const uint8_t*, kNumPools> bases_{};
  std::array<std::vector<uint8_t>, kNumPools> pools_;
  uint32_t heap_ = 0;
};

}  // namespace mem
