// Where a mark button shows a stored position: a 15 x 15 map inside the 25 x 25 button, x and y
// from 4 to 18, the front at the top; one pixel lower while the button is pressed. Both
// divisions truncate.
#pragma once

#include "plane.h"

namespace roomgeo {

inline constexpr int kMarkCount = 10;
inline constexpr int kMarkPoints = 5;

inline GeoPoint markDot(int lr, int fr, bool pressed) {
  return {(lr * 15) / 127 + 4, ((126 - fr) * 15) / 127 + (pressed ? 5 : 4)};
}

}  // namespace roomgeo
