// "%3d" of 0-255, four bytes an entry: the digits that the hold and decay fields are built from.
#include "effects/effect_text_tables.h"

namespace mem {

namespace {

constexpr FxDecimalDigits makeDigits() {
  FxDecimalDigits digits{};
  for (int n = 0; n < 256; ++n) {
    digits.text[n][0] = n >= 100 ? static_cast<char>('0' + n / 100) : ' ';
    digits.text[n][1] = n >= 10 ? static_cast<char>('0' + n / 10 % 10) : ' ';
    digits.text[n][2] = static_cast<char>('0' + n % 10);
    digits.text[n][3] = '\0';
  }
  return digits;
}

}  // namespace

constinit const FxDecimalDigits fx_DEC_D = makeDigits();

}  // namespace mem
