// The value texts of the room editor's aspect and wall low-pass fields: lookup functions (stored
// value to text) and setup functions (typed text to stored value) as the edit fields take them.
// The setup functions refuse a text that is no number (the field then keeps its value); their
// results are not limited here, the field limits them to its range. Plain functions, any thread.
#pragma once

#include <QString>

namespace room {

// The low-pass texts by stored value: the R40 preferred numbers from 50 Hz to 16 kHz (0 .. 100),
// then "THRU" (101).
inline constexpr int kLPFValueCount = 102;
inline constexpr int kLPFThru = 101;
extern const char* const LPFValueTable[kLPFValueCount];

// Aspect 30 is a square room; below it the front-rear side is the longer ("1/2.0"), above it the
// left-right side ("2.0/1"). Every value has a text.
bool AspectLookupFunc(QString& text, int value);
// A ratio "a/b" or one number r; r >= 1 gives 30 + (r - 1) x 10, r < 1 gives 30 - (1/r - 1) x 10,
// truncated toward zero. Refused: no number, a divisor or ratio of zero or below.
bool AspectSetupFunc(QString& typed, int& value);

// The table's text for 0 .. 101; false (text unchanged) for any other value.
bool LPFLookupFunc(QString& text, int value);
// A frequency in hertz, or in kilohertz with a "k", to the nearest entry 0 .. 100 (halfway goes
// up); any text beginning with "T" is THRU (101).
bool LPFSetupFunc(QString& typed, int& value);

}  // namespace room
