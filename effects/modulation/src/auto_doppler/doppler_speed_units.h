// The auto doppler's speed in three units: the value texts of the speed parameter (its table
// index 0..127) in km/h, m/s and mph, and the setup functions that turn a typed speed in the same
// unit into the nearest table entry (a typed value exactly between two entries takes the upper).
// The m/s texts are the km/h speed ÷ 3.6 to the hundredth ("%1.2f"), the mph texts × 0.621371 to
// the tenth ("%1.1f"), each rounded half up; the setup functions compare on those shown numbers.
#pragma once

#include <QString>

namespace modulation {

inline constexpr int kSpeedSteps = 128;
extern const char* const SPEEDValueTable[kSpeedSteps];

// Lookup: false (text unchanged) for a value outside 0..127.
bool SPEEDLookupFuncKmH(QString& text, int value);
bool SPEEDLookupFuncMSec(QString& text, int value);
bool SPEEDLookupFuncMph(QString& text, int value);
// Setup: false (value unchanged) for an empty text or one that is no number; 0 for a number of 0
// or less; 127 above the last midpoint.
bool SPEEDSetupFuncKmH(QString& typed, int& value);
bool SPEEDSetupFuncMSec(QString& typed, int& value);
bool SPEEDSetupFuncMph(QString& typed, int& value);

}  // namespace modulation
