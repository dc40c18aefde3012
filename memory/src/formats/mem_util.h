// Byte-block routines of the memory model: copies, fills, comparison, byte-order swaps and the
// 16-bit checksum that guards library entries, scene images and collection data.
//
// Every stored multi-byte value is big-endian; mem_EndianSwap16/32 convert between that order and
// the host's. None of these routines keeps state.
#pragma once

#include <cstdint>

namespace mem {

// Copies count bytes front to back. Where the destination starts inside the source range the
// result is that of a byte-by-byte copy (the bytes just written are read again), which the
// compressor relies on to repeat short patterns. A count of 0 does nothing.
void mem_Copy(const void* source, void* destination, uint32_t count);
// The same as mem_Copy.
void mem_copy_byte(const void* source, void* destination, uint32_t count);

// Sets count bytes to value.
void mem_Fill(void* buffer, uint32_t count, uint8_t value);
// The same as mem_Fill.
void mem_fill_byte(void* buffer, uint32_t count, uint8_t value);
// mem_Fill with 0.
void mem_Clear(void* buffer, uint32_t count);

// 1 when the two blocks hold the same count bytes; 0 when a byte differs or count is 0.
int mem_Compare(const void* a, const void* b, uint32_t count);

// The two bytes exchanged, taken as a signed 16-bit number and widened (0x0080 gives -32768).
int32_t mem_EndianSwap16(uint16_t value);
// The four bytes in reverse order.
uint32_t mem_EndianSwap32(uint32_t value);

// Checksum of a block of size bytes whose last two bytes hold the checksum: the complement of the
// sum (modulo 65,536, carries dropped) of its first size/2 - 1 big-endian words. It is returned
// with its two bytes exchanged, so that stored into (or compared with) the last two bytes as a
// host 16-bit integer it reads big-endian in the block. A size below 4 sums no word.
uint16_t mem_CalcCheckSum(const void* block, uint32_t size);

// Big-endian field access for the formats that the memory model reads and writes.
inline uint16_t mem_GetBE16(const uint8_t* p) {
  return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline uint32_t mem_GetBE32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
inline void mem_PutBE16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v);
}
inline void mem_PutBE32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

}  // namespace mem
