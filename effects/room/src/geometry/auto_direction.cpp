/*
 * Keeps a short position history and turns a heading gradually towards the travel since its oldest
 * entry. Call autoDirection before remembering the new position: one that is already the newest
 * yields nothing.
 */
#include "auto_direction.h"

#include "firmware_maths.h"
#include "plane.h"

#include <algorithm>
#include <cstdlib>

namespace roomgeo {

void HeadHistory::remember(int x, int y) {
  if (isNewest(x, y)) return;
  historyCount = std::min(historyCount + 1, kSize);
  // Runs from the old end so that each entry is copied before it is overwritten.
  for (int i = historyCount - 1; i > 0; --i) {
    historyX[static_cast<size_t>(i)] = historyX[static_cast<size_t>(i - 1)];
    historyY[static_cast<size_t>(i)] = historyY[static_cast<size_t>(i - 1)];
  }
  historyX[0] = x;
  historyY[0] = y;
}

std::optional<int> autoDirection(const HeadHistory& history, int x, int y, int direction) {
  if (history.historyCount == 0 || history.isNewest(x, y)) return std::nullopt;
  const auto oldest = static_cast<size_t>(history.historyCount - 1);
  const int dx = x - history.historyX[oldest];
  const int dy = y - history.historyY[oldest];
  const int theta = getDegFirmware(dy, dx);
  const int phi = floorMod(630 - direction, 360);
  const int d = floorMod(theta - phi + 900, 360) - 180;
  const int travel = std::abs(dx) + std::abs(dy);
  if (d == 0 || travel == 0) return std::nullopt;
  // From direction 0, a move of (10, 0) gives d = 90, m = 12 and step 27, capped to 22: the result
  // is 338.
  const int m = std::max(travel, (dx * dx + dy * dy) >> 3);
  int step = (m * std::max(std::abs(d), 40) + 20) / 40;
  step = std::max(std::min(step, std::abs(d) >> 2), 1);
  if (d < 0) step = -step;
  return floorMod(direction - step, 360);
}

}  // namespace roomgeo
