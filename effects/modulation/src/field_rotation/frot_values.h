// The value texts of the field rotation editor: its step, distance and ratio tables and the
// lookup and setup functions its edit fields and speed indicators use (the contracts of
// <effectcontrols/editor_form.h>: a lookup fills the text or answers false, a setup parses a
// typed text into a value or answers false for one that is no number).
#pragma once

#include <QString>

namespace frotvalues {

inline constexpr int kDegStepCount = 11;
inline constexpr int kDistanceCount = 11;
inline constexpr int kRratioCount = 19;

// The degree steps, and the page steps of the degree edit, by step index.
extern const char* const degStepTable[kDegStepCount];
extern const char* const degPageStepTable[kDegStepCount];
extern const char* const distanceTable[kDistanceCount];
// 0.10 to 1.00 by tenths, then the reciprocals of 0.90 down to 0.10.
extern const char* const rratioTable[kRratioCount];

// The degree step of a step index; 0 for an index outside the table.
int degreeStep(int index);
int degreePageStep(int index);

bool degStepLookupFunc(QString& text, int index);
// The largest index whose step is not above the typed number truncated to a whole number.
bool degStepSetupFunc(QString& typed, int& index);
bool distanceLookupFunc(QString& text, int value);
// "O…" (OFF) is 0, else the typed number truncated to a whole number.
bool distanceSetupFunc(QString& typed, int& value);
bool rratioLookupFunc(QString& text, int index);
// The largest index whose ratio is not above the typed one, compared in thousandths.
bool rratioSetupFunc(QString& typed, int& index);
// "0" at 64, else the signed difference from 64 ("-64" .. "+63").
bool speedLookupFunc(QString& text, int value);

}  // namespace frotvalues
