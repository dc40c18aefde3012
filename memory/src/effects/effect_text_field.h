// Helpers that fill the fields of an effect parameter text: the six-character value field and the
// two-character unit. Private to the effect text sources.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "effects/effect_text.h"

namespace mem::fxtext {

inline constexpr int kValueWidth = 6;

// "%6d" of n into characters 0-5. A number that would not fit six characters is held at the
// nearest one that does, so the field never spills into the unit.
inline void putNumber(FxDispText text, int64_t n) {
  n = std::clamp<int64_t>(n, -99999, 999999);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%6lld", static_cast<long long>(n));
  std::memcpy(text.data(), digits, kValueWidth);
}

// "%6d" of n with the decimal point inserted.
inline void putDecimal(FxDispText text, int64_t n, int decimals) {
  putNumber(text, n);
  y_decimal(kValueWidth, decimals, text);
}

// The row's two unit characters into characters 6-7, as stored (a unit of a blank and a zero ends
// the text one character early).
inline void putUnit(FxDispText text, const FX_PRMCTL& row) {
  text[6] = row.unit[0];
  text[7] = row.unit[1];
}

// Eight characters covering value and unit ("   OFF  ", "  Thru  ").
inline void putWhole(FxDispText text, const char (&eight)[9]) {
  std::memcpy(text.data(), eight, 8);
}

// The sign rule of the signed displays: "+" above zero, "-" below, nothing at zero.
inline void putSign(FxDispText text, int64_t n) {
  if (n > 0) text[0] = '+';
  if (n < 0) text[0] = '-';
}

}  // namespace mem::fxtext
