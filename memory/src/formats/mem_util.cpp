#include "formats/mem_util.h"

#include <cstring>

namespace mem {

void mem_Copy(const void* source, void* destination, uint32_t count) {
  if (count == 0) return;
  const auto* src = static_cast<const uint8_t*>(source);
  auto* dst = static_cast<uint8_t*>(destination);
  const auto s = reinterpret_cast<uintptr_t>(src);
  const auto d = reinterpret_cast<uintptr_t>(dst);
  if (d <= s || d - s >= count) {
    // Either no overlap, or the destination lies in front of the source: a forward copy and a
    // move give the same bytes.
    std::memmove(dst, src, count);
    return;
  }
  // The destination starts inside the source: copy in pieces no longer than the distance, so that
  // every piece reads bytes that are already final, exactly as a byte-by-byte copy would.
  const uintptr_t distance = d - s;
  uint32_t done = 0;
  while (done < count) {
    const uint32_t piece = static_cast<uint32_t>(distance < count - done ? distance : count - done);
    std::memcpy(dst + done, src + done, piece);
    done += piece;
  }
}

void mem_copy_byte(const void* source, void* destination, uint32_t count) {
  mem_Copy(source, destination, count);
}

void mem_Fill(void* buffer, uint32_t count, uint8_t value) {
  if (count != 0) std::memset(buffer, value, count);
}

void mem_fill_byte(void* buffer, uint32_t count, uint8_t value) {
  mem_Fill(buffer, count, value);
}

void mem_Clear(void* buffer, uint32_t count) {
  mem_Fill(buffer, count, 0);
}

int mem_Compare(const void* a, const void* b, uint32_t count) {
  if (count == 0) return 0;
  return std::memcmp(a, b, count) == 0 ? 1 : 0;
}

int32_t mem_EndianSwap16(uint16_t value) {
  const auto swapped = static_cast<uint16_t>((value >> 8) | (value << 8));
  return static_cast<int16_t>(swapped);
}

uint32_t mem_EndianSwap32(uint32_t value) {
  return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) |
         (value << 24);
}

uint16_t mem_CalcCheckSum(const void* block, uint32_t size) {
  const auto* p = static_cast<const uint8_t*>(block);
  const uint32_t words = size >= 4 ? size / 2 - 1 : 0;
  uint16_t sum = 0;
  for (uint32_t i = 0; i < words; ++i) sum = static_cast<uint16_t>(sum + mem_GetBE16(p + 2 * i));
  const auto check = static_cast<uint16_t>(~sum);
  return static_cast<uint16_t>((check >> 8) | (check << 8));
}

}  // namespace mem
