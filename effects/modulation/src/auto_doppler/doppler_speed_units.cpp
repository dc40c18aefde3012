// The auto doppler's speed units: see doppler_speed_units.h.
#include "doppler_speed_units.h"

#include <effectcontrols/edit_slider.h>

namespace modulation {

namespace {

using Convert = double (*)(double kmh);

// The identity, so that km/h can use nearestEntry like the other units.
double kmh(double k) {
  return k;
}
// The shown numbers, rounded half up as the texts are.
double metresPerSecond(double k) {
  // The cast cuts off, so adding 0.5 rounds half up for speeds of 0 or more: 100 km/h gives
  // 2778.28, then 2778, then 27.78.
  return double(static_cast<long long>(k * 1000 / 3600 * 100 + 0.5)) / 100;
}
double milesPerHour(double k) {
  return double(static_cast<long long>(k * 0.621371 * 10 + 0.5)) / 10;
}

// Does no range check; callers keep i within 0..127.
double entry(int i) {
  return QString::fromLatin1(SPEEDValueTable[i]).toDouble();
}

bool inTable(int value) {
  return value >= 0 && value < kSpeedSteps;
}

// Walks up the table to the first midpoint above x, which needs ascending entries. If neighbours
// showed 10 and 12, 10.9 would take the lower and 11 the upper.
bool nearestEntry(QString& typed, int& value, Convert convert) {
  if (typed.isEmpty() || !CEditSlider::isNumeric(typed)) return false;
  // A lone sign is a number to the field, and reads as 0.
  const double x = typed.toDouble();
  // Written this way a NaN also gives 0; it would otherwise fail every comparison below and end at
  // 127.
  if (!(x > 0)) {
    value = 0;
    return true;
  }
  for (int i = 0; i < kSpeedSteps - 1; ++i) {
    if ((convert(entry(i)) + convert(entry(i + 1))) * 0.5 > x) {
      value = i;
      return true;
    }
  }
  value = kSpeedSteps - 1;
  return true;
}

}  // namespace

bool SPEEDLookupFuncKmH(QString& text, int value) {
  if (!inTable(value)) return false;
  text = QString::fromLatin1(SPEEDValueTable[value]);
  return true;
}

bool SPEEDLookupFuncMSec(QString& text, int value) {
  if (!inTable(value)) return false;
  text = QString::asprintf("%1.2f", metresPerSecond(entry(value)));
  return true;
}

bool SPEEDLookupFuncMph(QString& text, int value) {
  if (!inTable(value)) return false;
  text = QString::asprintf("%1.1f", milesPerHour(entry(value)));
  return true;
}

bool SPEEDSetupFuncKmH(QString& typed, int& value) {
  return nearestEntry(typed, value, kmh);
}

bool SPEEDSetupFuncMSec(QString& typed, int& value) {
  return nearestEntry(typed, value, metresPerSecond);
}

bool SPEEDSetupFuncMph(QString& typed, int& value) {
  return nearestEntry(typed, value, milesPerHour);
}

}  // namespace modulation
