// What a pair copy copies or resets for each kind of pair. A table is a row count followed by
// rows of four 16-bit fields: element (global number), first parameter, last parameter, mode.
// Every parameter from first to last of the row's element is written; mode 1 writes through the
// element's checked write (its proc runs, dirty marks), mode 0 is a plain marked store.
#pragma once

#include <cstdint>

namespace mem {

enum PairCopyMode : uint16_t { kPairCopyPlain = 0, kPairCopyChecked = 1 };

inline constexpr uint16_t kPairTableRowWords = 4;
inline constexpr uint16_t kChPairRows = 27;
inline constexpr uint16_t kBusPairRows = 15;
inline constexpr uint16_t kAUXPairRows = 15;

extern const uint16_t ChPairTbl[1 + kPairTableRowWords * kChPairRows];
extern const uint16_t BusPairTbl[1 + kPairTableRowWords * kBusPairRows];
extern const uint16_t AUXPairTbl[1 + kPairTableRowWords * kAUXPairRows];

}  // namespace mem
