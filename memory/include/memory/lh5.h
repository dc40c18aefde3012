// LH5 compression of stored scenes and automix data, entirely in memory.
//
// Stream: the uncompressed length as u32 big-endian, then blocks of the -lh5- block coding
// (LZSS with static Huffman codes) cut down to a 1,024-byte dictionary, matches of 3 to 255 bytes
// and eleven position classes, then 16 zero bits of which only whole bytes are written. Behind
// its 4-byte prefix the stream is therefore an ordinary -lh5- stream.
//
// Neither function keeps state between calls: the compressor takes its work record from the heap
// and frees it before it returns; the decompressor's work record lives on the stack and each
// thread reuses one output window of its own. Calls from different threads do not interfere.
#pragma once

#include <cstdint>

namespace mem {

// Answer of mem_Lh5Comp when the stream does not fit into the destination.
constexpr uint32_t kLh5NoRoom = 0;

// Compresses length bytes of source into destination, which holds capacity bytes. Answers the
// bytes written, the 4-byte prefix and the zero tail included: a length of 0 writes the zero
// prefix alone and answers 4. When the stream would not fit into capacity the call answers
// kLh5NoRoom and the bytes behind the prefix are undefined; callers map that to their size error.
// Incompressible input comes out somewhat longer than it went in (2,048 random bytes become
// about 2,140).
[[nodiscard]] uint32_t mem_Lh5Comp(const void* source, uint32_t length, void* destination,
                                   uint32_t capacity);

// Answer of mem_Lh5Decomp for a stream that cannot be expanded.
constexpr int32_t kLh5Damaged = -1;

// Expands the stream of sourceLength bytes at source into destination, which holds capacity
// bytes, and answers the uncompressed length. The window starts filled with blanks, so a match
// that reaches back before the first byte copies a blank (0x20) for every byte it finds there,
// as every -lh5- decoder does. A stream shorter than its prefix, a length above capacity (or
// above 2^31 - 1), malformed code tables, a match past the length, or a stream that ends before
// the data does, answers kLh5Damaged and leaves the destination untouched. Bytes behind the
// stream's tail are ignored.
int32_t mem_Lh5Decomp(const void* source, uint32_t sourceLength, void* destination,
                      uint32_t capacity);

}  // namespace mem
