// The band shapes of the EQ curve (data in widgets/data/, written by widgets/tools/eq_shapes.py).
// A shape row holds a band's response in 1/512 of its gain in dB for 256 column distances, the
// band's own frequency at index 127: a value r contributes r * g / 2 in 1/512 dB for a band gain
// of g half-dB steps, so the centre value 512 gives exactly the band's gain.
#pragma once

#include <cstdint>

namespace widgets::eq {

inline constexpr int kShapeTypes = 45;    // 0-40 peaking, 41 low shelf, 42 high shelf,
inline constexpr int kPeakingTypes = 41;  // 43 low-pass, 44 high-pass
inline constexpr int kLowShelf = 41;
inline constexpr int kHighShelf = 42;
inline constexpr int kLowPass = 43;
inline constexpr int kHighPass = 44;
inline constexpr int kShapeColumns = 256;
inline constexpr int kShapeCentre = 127;

// The first combination rule's shapes (and the shelves and filters of both rules), by type.
extern const std::int16_t eq_tbl[kShapeTypes][kShapeColumns];
// The second combination rule's peaking shapes, by type 0-40.
extern const std::int16_t* const bpf_table[kPeakingTypes];

}  // namespace widgets::eq
