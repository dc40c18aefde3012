/*
 * Rearranges a table of big-endian slot entries while the stored data it points to stays put.
 * InsertLibrary and SwapLibrary first ask CheckInsSwapCondition, then decode the table into a
 * vector, reorder that and write it back, so a refused change touches nothing. CheckLibIndexTable
 * judges a table from outside before it is installed.
 */
#include "libraries/library_index.h"

#include <algorithm>
#include <vector>

#include <memory/result_codes.h>

#include "formats/mem_util.h"

namespace mem {
namespace {

// Whether a slot of lo .. hi - 1 is fixed: slot 0 or one of the read-only range.
bool SpanHoldsFixedSlot(const LibIndexTable& table, uint64_t lo, uint64_t hi) {
  // Spans are half open. With slots 5 to 8 read-only, the span 8 to 10 holds one (8 <= 8 and 5 <
  // 10), while 9 to 10 holds none.
  if (lo >= hi) return false;
  if (lo == 0) return true;
  return table.readOnlyFirst <= table.readOnlyLast && lo <= table.readOnlyLast &&
         table.readOnlyFirst < hi;
}

std::vector<uint16_t> ReadEntries(const LibIndexTable& table) {
  std::vector<uint16_t> entries(table.numSlots);
  for (uint32_t i = 0; i < table.numSlots; ++i) {
    entries[i] = mem_GetBE16(table.entries + i * kLibIndexEntrySize);
  }
  return entries;
}

void WriteEntries(const LibIndexTable& table, const std::vector<uint16_t>& entries) {
  for (uint32_t i = 0; i < table.numSlots; ++i) {
    mem_PutBE16(table.entries + i * kLibIndexEntrySize, entries[i]);
  }
}

}  // namespace

void LibIndexTableInitialize(const LibIndexTable& table) {
  for (uint32_t i = 0; i < table.numSlots; ++i) {
    mem_PutBE16(table.entries + i * kLibIndexEntrySize, static_cast<uint16_t>(i));
  }
}

uint16_t GetLibIndexEntry(const LibIndexTable& table, uint32_t slot) {
  return mem_GetBE16(table.entries + slot * kLibIndexEntrySize);
}

int CheckLibIndexTable(const uint8_t* entries, uint32_t numSlots) {
  // An entry is 16 bits wide and can name at most 65536 slots.
  if (!entries || numSlots == 0 || numSlots > 0x10000u) return kOutOfRange;
  if (mem_GetBE16(entries) != 0) return kOutOfRange;
  std::vector<bool> seen(numSlots, false);
  for (uint32_t i = 0; i < numSlots; ++i) {
    const uint16_t raw = mem_GetBE16(entries + i * kLibIndexEntrySize);
    // As many entries as slots, all in range and none repeated, can only be a permutation, so no
    // second pass is needed.
    if (raw >= numSlots || seen[raw]) return kOutOfRange;
    seen[raw] = true;
  }
  return kOk;
}

int CheckInsSwapCondition(const LibIndexTable& table, uint32_t a, uint32_t b, uint32_t count,
                          bool swap) {
  if (a == b || count == 0) return kOutOfRange;
  // The ends are computed in 64 bits so that a large start or count cannot wrap past the range
  // tests.
  const uint64_t endA = uint64_t{a} + count;
  const uint64_t endB = uint64_t{b} + count;
  if (endA > table.numSlots) return kOutOfRange;
  if (swap) {
    if (endB > table.numSlots) return kOutOfRange;
    if (a < endB && b < endA) return kOutOfRange;
    if (SpanHoldsFixedSlot(table, a, endA) || SpanHoldsFixedSlot(table, b, endB)) return kReadOnly;
    return kOk;
  }
  if (b > table.numSlots) return kOutOfRange;
  if (b >= a && b < endA) return kOutOfRange;
  // The slots that change their entry: from b up to the block's end, or from a up to b.
  const bool fixed = b < a ? SpanHoldsFixedSlot(table, b, endA) : SpanHoldsFixedSlot(table, a, b);
  return fixed ? kReadOnly : kOk;
}

int InsertLibrary(const LibIndexTable& table, uint32_t a, uint32_t b, uint32_t count) {
  const int result = CheckInsSwapCondition(table, a, b, count, false);
  if (result != kOk) return result;
  std::vector<uint16_t> entries = ReadEntries(table);
  const auto at = [&](uint64_t i) { return entries.begin() + static_cast<std::ptrdiff_t>(i); };
  if (b > a) {
    // Entries 0 1 2 3 4 5 with a = 1, count = 2 and b = 5 become 0 3 4 1 2 5.
    std::rotate(at(a), at(uint64_t{a} + count), at(b));
  } else {
    // With a = 3, count = 2 and b = 1, the same row also becomes 0 3 4 1 2 5.
    std::rotate(at(b), at(a), at(uint64_t{a} + count));
  }
  WriteEntries(table, entries);
  return kOk;
}

int SwapLibrary(const LibIndexTable& table, uint32_t a, uint32_t b, uint32_t count) {
  const int result = CheckInsSwapCondition(table, a, b, count, true);
  if (result != kOk) return result;
  std::vector<uint16_t> entries = ReadEntries(table);
  // swap_ranges needs separate ranges, which the overlap test in CheckInsSwapCondition has
  // ensured.
  std::swap_ranges(entries.begin() + a, entries.begin() + a + count, entries.begin() + b);
  WriteEntries(table, entries);
  return kOk;
}

}  // namespace mem
