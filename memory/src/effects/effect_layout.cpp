#include "effects/effect_layout.h"

#include <memory/effect_types.h>

namespace mem {

namespace {

constexpr bool validType(int type) {
  return type >= 0 && type < kFxTypeCount;
}

// The control row of a layout entry that starts a value, or null.
const FX_PRMCTL* startRow(uint16_t entry) {
  if (entry == kFxSampleRow) return nullptr;
  return fx_controlRow(entry);
}

}  // namespace

uint16_t fx_layoutEntry(int type, int offset) {
  if (!validType(type) || offset < 0 || offset >= kFxPrmWords) return kFxNoRow;
  return fx_prmTypeNum[fx_type[type].prmTypeNum][offset];
}

const FX_PRMCTL* fx_controlRow(int row) {
  if (row < 0 || row >= kFxControlRowCount) return nullptr;
  return &fx_prmCtl[row];
}

int fx_findLayoutRow(int type, uint16_t row) {
  if (!validType(type)) return -1;
  for (int offset = 0; offset < fx_type[type].prmNum; ++offset)
    if (fx_layoutEntry(type, offset) == row) return offset;
  return -1;
}

int fx_prmSpan(int type, int offset, FxPrmSpan* span) {
  if (!validType(type)) return kFxTypeOutOfRange;
  if (offset < 0 || offset >= fx_type[type].prmNum) return kFxNotAvailable;

  const uint16_t entry = fx_layoutEntry(type, offset);
  FxPrmSpan result;
  if (entry == kFxNoRow || entry == kFxSampleRow) {
    // The second word of a value: only behind a row whose values need two words. Anything else
    // (an offset 0, or a "none" behind another "none") has no row to show.
    const uint16_t previous = offset > 0 ? fx_layoutEntry(type, offset - 1) : kFxNoRow;
    const FX_PRMCTL* row = startRow(previous);
    if (!row || !row->twoWords()) return kFxNotAvailable;
    result.first = offset - 1;
    result.words = 2;
    result.second = true;
    result.nameRow = entry == kFxSampleRow ? kFxSampleRow : previous;
    result.valueRow = previous;
  } else {
    const FX_PRMCTL* row = fx_controlRow(entry);
    // A value of two words needs the following word inside the table.
    if (!row || (row->twoWords() && offset + 1 >= kFxPrmWords)) return kFxNotAvailable;
    result.first = offset;
    result.words = row->twoWords() ? 2 : 1;
    result.nameRow = entry;
    result.valueRow = entry;
  }
  if (span) *span = result;
  return kFxSuccess;
}

}  // namespace mem
