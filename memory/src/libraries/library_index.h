// The index table of a library whose stored entries never move (the scene memory, the automix
// store): one big-endian u16 per slot naming the stored entry ("raw" number) the slot shows.
// Sorting and moving slots only rearrange this table. Slot 0, the undo slot, always shows raw
// entry 0 and never moves; a library may keep further slots fixed (its read-only range).
//
// The operations are free functions over a view of the table, so that each library keeps the
// table where it keeps its memory. A class whose own operations carry the same names calls these
// qualified (mem::InsertLibrary), since its members hide them.
#pragma once

#include <cstdint>

#include <memory/library.h>

namespace mem {

// A library's index table as the operations see it.
struct LibIndexTable {
  uint8_t* entries;        // numSlots big-endian u16
  uint32_t numSlots;       // slot 0 included
  uint32_t readOnlyFirst;  // slots readOnlyFirst..readOnlyLast refuse to move (none when first
  uint32_t readOnlyLast;   // is above last); slot 0 refuses in any case
};

// Entry n := n.
void LibIndexTableInitialize(const LibIndexTable& table);
// The raw number slot shows; the caller keeps slot below numSlots.
uint16_t GetLibIndexEntry(const LibIndexTable& table, uint32_t slot);

// Whether numSlots big-endian u16 taken from outside (the console, a file) form a table that can
// be installed: a permutation of 0 .. numSlots - 1 with entry 0 = 0. 0, else -1.
int CheckLibIndexTable(const uint8_t* entries, uint32_t numSlots);

// Whether the block of count slots from a may move before slot b (swap false) or be exchanged with
// the block of count slots from b (swap true). -1 when a equals b or count is 0, when block a (for
// a swap also block b) runs past the last slot, for a move when b lies inside block a or beyond
// numSlots, for a swap when the blocks overlap; -5 when a slot that would change its place lies in
// the read-only range or is slot 0. 0 when the change may be made.
int CheckInsSwapCondition(const LibIndexTable& table, uint32_t a, uint32_t b, uint32_t count,
                          bool swap);

// Moves the entries of slots a .. a + count - 1: for b above a the block ends just before b, for b
// below a it starts at b; the entries between shift by count to close the gap. Refused with the
// code of CheckInsSwapCondition, which leaves the table as it was.
int InsertLibrary(const LibIndexTable& table, uint32_t a, uint32_t b, uint32_t count);
// Exchanges the entries of the blocks a .. a + count - 1 and b .. b + count - 1; refused as
// InsertLibrary is.
int SwapLibrary(const LibIndexTable& table, uint32_t a, uint32_t b, uint32_t count);

}  // namespace mem
