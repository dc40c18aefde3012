// Parameter layouts of the effect types: which control row describes each address offset of a
// type, and where a value lies in the parameter words. A value whose maximum exceeds 16383
// occupies two consecutive words as 14-bit halves, high half first; the layout entry of the second
// word is "none", or "[SAMPLE]" where the same value is shown a second time as a sample count.
#pragma once

#include <cstdint>

#include <memory/effect_types.h>

namespace mem {

// The raw layout entry of an address offset of a type: a row of fx_prmCtl or kFxNoRow. kFxNoRow
// outside 0-67 and 0-31.
uint16_t fx_layoutEntry(int type, int offset);

// A control row, or null for kFxNoRow or any other row outside the table.
const FX_PRMCTL* fx_controlRow(int row);

// The first address offset below the type's count whose layout entry is row; -1 when there is
// none or the type is outside 0-67. fx_findLayoutRow(type, kFxSyncRow) is the type's SYNC word.
int fx_findLayoutRow(int type, uint16_t row);

// How the value of one address offset lies in the parameter words.
struct FxPrmSpan {
  int first = 0;          // first word of the value
  int words = 1;          // 1, or 2 for a value of two 14-bit halves
  bool second = false;    // the offset is the second word of its value
  uint16_t nameRow = 0;   // row that names the offset: its own, or the first word's for "none"
  uint16_t valueRow = 0;  // row that bounds the value: the first word's for a second word
};

// Describes an address offset of a type: 1 and the span for an offset below the type's count;
// kFxTypeOutOfRange (2) for a type outside 0-67; kFxNotAvailable (4) for an offset outside
// 0 to count-1, or one that has no control row of its own and is not the second word of a
// two-word value (every offset of "M.BAND COMP.", which can be stored but not edited). The span is
// written only on success.
int fx_prmSpan(int type, int offset, FxPrmSpan* span);

// The value of two 14-bit halves, high half first.
constexpr int32_t fx_composeTwoWords(uint16_t high, uint16_t low) {
  return static_cast<int32_t>(high & 0x3FFF) * 16384 + (low & 0x3FFF);
}
constexpr uint16_t fx_highWord(int32_t value) {
  return static_cast<uint16_t>((value >> 14) & 0x3FFF);
}
constexpr uint16_t fx_lowWord(int32_t value) {
  return static_cast<uint16_t>(value & 0x3FFF);
}

}  // namespace mem
