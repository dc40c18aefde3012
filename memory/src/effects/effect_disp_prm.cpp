// Name, range, value and text of one address offset of an effect type, as the effect parameter
// engine shows them.
#include <algorithm>
#include <cstring>

#include <memory/effect_types.h>

#include "effects/effect_layout.h"
#include "effects/effect_text.h"
#include "effects/effect_text_field.h"
#include "effects/effect_text_tables.h"

namespace mem {

namespace {

constexpr int kTypeFreeze = 41;
constexpr uint16_t kFreezeStartRow = 139;  // START, END, LOOP: samples, shown as milliseconds
constexpr uint16_t kFreezeLoopRow = 141;
constexpr int32_t kFreezeMaxLowRate = 131000;   // 44.1 and 48 kHz
constexpr int32_t kFreezeMaxHighRate = 262000;  // 88.2 and 96 kHz

// The times of "FREEZE", whose range follows the sampling rate: the START, END and LOOP values and
// their sample-count positions.
bool isFreezeTime(int type, const FxPrmSpan& span) {
  return type == kTypeFreeze &&
         ((span.valueRow >= kFreezeStartRow && span.valueRow <= kFreezeLoopRow) ||
          span.nameRow == kFxSampleRow);
}

bool highRate(const FxDispEnv& env) {
  return (env.currentFs & 2) != 0;
}

// The picture a note value is shown with: modulation notes (12 steps) from picture 100, delay
// notes (13 or 14 steps) from picture 0.
int noteResult(const FX_PRMCTL& row) {
  if (row.max == 12) return kFxPicture100 | kFxSuccess;
  if (row.max == 13 || row.max == 14) return kFxPicture0 | kFxSuccess;
  return kFxSuccess;
}

}  // namespace

int GetDispPrmName(int type, int offset, FxDispText name) {
  FxPrmSpan span;
  const int result = fx_prmSpan(type, offset, &span);
  if (result != kFxSuccess) return result;
  std::memcpy(name.data(), fx_prmCtl[span.nameRow].name, 8);
  name[8] = '\0';
  return kFxSuccess;
}

int GetDispPrmMax(int type, int offset, int32_t* max, const FxDispEnv& env) {
  FxPrmSpan span;
  const int result = fx_prmSpan(type, offset, &span);
  if (result != kFxSuccess) return result;
  if (max) {
    if (isFreezeTime(type, span))
      *max = highRate(env) ? kFreezeMaxHighRate : kFreezeMaxLowRate;
    else
      *max = fx_prmCtl[span.valueRow].max;
  }
  return kFxSuccess;
}

int GetDispPrmValue(int offset, const FX_PRM& prm, int32_t* value, const FxDispEnv& env) {
  FxPrmSpan span;
  const int result = fx_prmSpan(prm.type, offset, &span);
  if (result != kFxSuccess) return result;
  int32_t v = span.words == 2 ? fx_composeTwoWords(prm.prm[span.first], prm.prm[span.first + 1])
                              : prm.prm[offset] & 0x3FFF;
  if (isFreezeTime(prm.type, span) && !highRate(env)) v = std::min(v, kFreezeMaxLowRate);
  if (value) *value = v;
  return kFxSuccess;
}

int GetDispPrmData(int offset, const FX_PRM& prm, FxDispText text, const FxDispEnv& env) {
  int32_t value = 0;
  const int result = GetDispPrmValue(offset, prm, &value, env);
  if (result != kFxSuccess) return result;
  FxPrmSpan span;
  fx_prmSpan(prm.type, offset, &span);
  // The second word of a two-word value shows the value again by the first word's row; a
  // "[SAMPLE]" word shows it by its own row, as a plain number.
  const FX_PRMCTL& row = fx_prmCtl[span.nameRow];
  value = std::min(value, row.max);
  const int index = row.dispOffset + value;

  char local[kFxTextSize] = {};
  const FxDispText out(local);
  int code = kFxSuccess;
  switch (row.displayClass()) {
    case 0: {
      int64_t n = index;
      if (row.hasTable()) {
        const FxKindResource* resource = row.kind < kFxKindCount ? &fxPrmTable[row.kind] : nullptr;
        if (!resource || resource->source != FxKindSource::kNumberTable || index < 0 ||
            index >= resource->count)
          return kFxNotAvailable;
        n = resource->numbers[index];
      }
      fxtext::putNumber(out, n);
      y_decimal(std::min(row.fieldWidth(), fxtext::kValueWidth), row.decimalCount(), out);
      fxtext::putUnit(out, row);
      break;
    }
    case 1:
      fxtext::putNumber(out, index);
      y_decimal(std::min(row.fieldWidth(), fxtext::kValueWidth), row.decimalCount(), out);
      fxtext::putSign(out, index);
      fxtext::putUnit(out, row);
      break;
    case 2:
      code = fxPrmFunc(index, out, row, env);
      if (code == kFxSuccess) fxtext::putUnit(out, row);
      break;
    case 3:
      code = fxPrmFunc(index, out, row, env);
      break;
    case 4:
      code = noteResult(row);
      break;
    case 5:
      code = kFxPicture200 | kFxSuccess;
      break;
    case 6:
      code = fxPrmFunc2(index, out, row, prm, env);
      break;
    default:  // no text
      break;
  }
  if (!(code & kFxSuccess)) return code;
  local[8] = '\0';
  std::memcpy(text.data(), local, kFxTextSize);
  return code;
}

}  // namespace mem
