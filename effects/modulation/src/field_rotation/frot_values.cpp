// The field rotation editor's value tables and their lookup and setup functions.
#include "frot_values.h"

#include <effectcontrols/edit_slider.h>

#include <cmath>
#include <cstdlib>

namespace frotvalues {

// Must stay in ascending order, because degStepSetupFunc keeps the last entry not above the typed
// number. An index also selects the matching entry of degPageStepTable: index 3 is step 6 with
// page step 60.
const char* const degStepTable[kDegStepCount] = {"1",  "2",  "3",  "6",  "10", "20",
                                                 "30", "45", "60", "90", "120"};
const char* const degPageStepTable[kDegStepCount] = {"10", "20", "30", "60",  "60", "60",
                                                     "60", "90", "120", "180", "240"};
const char* const distanceTable[kDistanceCount] = {"OFF", "1", "2", "3", "4", "5",
                                                   "6",   "7", "8", "9", "10"};
// Ascending as well, for rratioSetupFunc. Index 9 is 1.00, and entries equally far from it are
// rounded reciprocals, such as 0.50 at 4 and 2.00 at 14.
const char* const rratioTable[kRratioCount] = {"0.10", "0.20", "0.30", "0.40", "0.50",
                                               "0.60", "0.70", "0.80", "0.90", "1.00",
                                               "1.11", "1.25", "1.43", "1.67", "2.00",
                                               "2.50", "3.33", "5.00", "10.0"};

namespace {

// An index outside the table leaves the text untouched.
bool tableText(QString& text, int index, const char* const* table, int count) {
  if (index < 0 || index >= count) return false;
  text = QString::fromLatin1(table[index]);
  return true;
}

// The typed text as a number, as the edit fields take one (a lone sign reads as 0); false for a
// text that is none.
bool typedNumber(QString& typed, double& number) {
  if (!CEditSlider::isNumeric(typed)) return false;
  bool ok = false;
  number = typed.toDouble(&ok);
  if (!ok) number = 0;
  // Infinity and NaN are refused here, before a caller converts the number to an integer.
  return std::isfinite(number);
}

// Thousandths, truncated toward zero, within what an int holds.
long long thousandths(double v) {
  // Bounds the product so that the cast to long long stays defined.
  constexpr double kLimit = 1e15;
  return static_cast<long long>(std::trunc(std::fmax(-kLimit, std::fmin(kLimit, v * 1000.0))));
}

}  // namespace

int degreeStep(int index) {
  return index >= 0 && index < kDegStepCount ? std::atoi(degStepTable[index]) : 0;
}

int degreePageStep(int index) {
  return index >= 0 && index < kDegStepCount ? std::atoi(degPageStepTable[index]) : 0;
}

bool degStepLookupFunc(QString& text, int index) {
  return tableText(text, index, degStepTable, kDegStepCount);
}

bool degStepSetupFunc(QString& typed, int& index) {
  double number = 0;
  if (!typedNumber(typed, number)) return false;
  const double d = std::trunc(number);
  // Starting at 0 gives numbers below the first step index 0. Typing 25.9 truncates to 25 and ends
  // at index 5, step 20.
  int found = 0;
  for (int i = 0; i < kDegStepCount; ++i)
    if (degreeStep(i) <= d) found = i;
  index = found;
  return true;
}

bool distanceLookupFunc(QString& text, int value) {
  return tableText(text, value, distanceTable, kDistanceCount);
}

bool distanceSetupFunc(QString& typed, int& value) {
  const QString t = typed.trimmed();
  // Tested before the number parse, so "off" or a lone "o" counts as 0 in either case.
  if (t.startsWith(QLatin1Char('O'), Qt::CaseInsensitive)) {
    value = 0;
    return true;
  }
  double number = 0;
  if (!typedNumber(typed, number)) return false;
  // The edit's range bounds the value; out here it only has to fit an int.
  value = static_cast<int>(std::fmax(-1e9, std::fmin(1e9, std::trunc(number))));
  return true;
}

bool rratioLookupFunc(QString& text, int index) {
  return tableText(text, index, rratioTable, kRratioCount);
}

bool rratioSetupFunc(QString& typed, int& index) {
  double number = 0;
  if (!typedNumber(typed, number)) return false;
  const long long wanted = thousandths(number);
  // A typed 1.2 becomes 1200, which passes 1110 but not 1250, so index 10 (1.11) results; 0.05
  // falls back to index 0.
  int found = 0;
  for (int i = 0; i < kRratioCount; ++i)
    if (thousandths(std::atof(rratioTable[i])) <= wanted) found = i;
  index = found;
  return true;
}

bool speedLookupFunc(QString& text, int value) {
  // 64 is handled apart because %+d would print "+0".
  text = value == 64 ? QStringLiteral("0") : QString::asprintf("%+d", value - 64);
  return true;
}

}  // namespace frotvalues
