// The string tables of the display strings: the texts a control shows for each value of a
// parameter, by display kind. A table is an array of C strings ended by a null entry; the entry
// after the null is the table's label, shown for a value outside the table.
//
// Tables the console gives in full are data (string_tables.cpp, patch_view_tables.cpp); the long
// scales are built once, on first use, from the rule they follow and the console model's own
// tables (the fader laws, the dynamics times, the R40 frequency series). Everything here is
// constant once built and may be read from any thread.
#pragma once

#include <span>

namespace memapi::display {

struct TStringTableRef {
  int key;                   // the display kind; 6 and 7 appear as their four rate forms
  const char* const* table;  // entries, null, label
  int count;                 // entries before the null
};

// Every table, in key order.
std::span<const TStringTableRef> stringTables();

// The rate-dependent keys: key × 1,000 + the whole part of (rate in kHz × 10), e.g. 6441.
inline constexpr int kRateKeyFactor = 1000;
inline constexpr int kShortTimes = 6;  // the dynamics hold times
inline constexpr int kLongTimes = 7;   // the dynamics decay times

}  // namespace memapi::display
