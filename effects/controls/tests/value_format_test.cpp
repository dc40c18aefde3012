// The indicators' number texts: one conversion takes the number, everything else is text.
#include "value_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using effectcontrols::formatNumber;

TEST(ValueFormat, TheFirstConversionTakesTheNumberAndTheRestIsText) {
  const struct {
    const char* format;
    double value;
    std::string text;
  } cases[] = {
      {"%0.0f", 12, "12"},
      {"%0.1f", 12.3, "12.3"},
      {"%+5.2f dB", -3.5, "-3.50 dB"},
      {"%0.0f%%", 50, "50%"},
      // A unit's "%" stands as it is.
      {"%0.0f%", 50, "50%"},
      {"%0.1f %", 12.3, "12.3 %"},
      {"% ms", 4, "% ms"},
      // Only one number is given: a second conversion, or another kind, is text.
      {"%0.0f/%0.0f", 7, "7/%0.0f"},
      {"%s%0.1f", 1.25, "%s1.2"},
      {"%d", 3, "%d"},
      {"%n%0.0f", 3, "%n3"},
      {"x%", 1, "x%"},
      {"plain", 9, "plain"},
      {"", 9, ""},
      // Widths and precisions of more than two digits are no conversion.
      {"%100f", 1, "%100f"},
      {"%.123f", 1, "%.123f"},
      {"%99.2e", 1, std::string(91, ' ') + "1.00e+00"},
      // The flags and the other floating-point kinds; the text right after the number stays.
      {"%05.1f", 2.5, "002.5"},
      {"%0005.1f", 2.5, "002.5"},  // repeated zero flags before the width
      {"%-4.0f|", 7, "7   |"},
      {"%g Hz", 0.5, "0.5 Hz"},
      {"%0.0fdB", 3, "3dB"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.format, c.value), c.text) << c.format;
}

}  // namespace
