// Reading the element descriptor table.
#pragma once

#include <cstdint>
#include <memory>

#include <memory/element_table.h>

namespace mem {

// A view of one element descriptor in the element descriptor table: flags, channel count and
// name id, parameter and group counts, then per parameter its record index and group.
class ElementDesc {
 public:
  ElementDesc() = default;
  explicit ElementDesc(const uint32_t* words) : words_(words) {}

  const uint32_t* words() const { return words_; }
  uint32_t flags() const { return words_[0]; }
  uint32_t numChannels() const { return words_[1] & 0xFFFF; }
  uint32_t nameId() const { return words_[1] >> 16; }
  uint32_t numParams() const { return words_[2] & 0xFFFF; }
  uint32_t numGroups() const { return words_[2] >> 16; }
  uint32_t memoryKind() const { return words_[0] >> kElemFlagKindShift; }
  // The caller keeps p below numParams().
  uint32_t paramDescIndex(uint32_t p) const { return words_[3 + p] & 0xFFFF; }
  uint32_t paramGroup(uint32_t p) const { return words_[3 + p] >> 16; }
  // Words the descriptor takes in the table.
  uint32_t sizeInWords() const { return 3 + numParams(); }

 private:
  const uint32_t* words_ = nullptr;
};

class CElementDescParser {
 public:
  // Indexes the descriptors of a table whose word 0 holds their count.
  explicit CElementDescParser(const uint32_t* table);

  uint32_t GetNumElementDesc() const { return count_; }
  // The words of descriptor i; an index at or beyond the count yields descriptor 0.
  const uint32_t* GetIndElementDescPtr(uint32_t i) const;
  ElementDesc GetIndElementDesc(uint32_t i) const { return ElementDesc(GetIndElementDescPtr(i)); }

 private:
  const uint32_t* table_;
  uint32_t count_;
  std::unique_ptr<uint32_t[]> position_;  // word position of every descriptor
};

}  // namespace mem
