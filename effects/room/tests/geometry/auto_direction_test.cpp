// The automatic direction of a head in forward mode and the history it turns by.
#include "auto_direction.h"

#include <gtest/gtest.h>

namespace {

using roomgeo::autoDirection;
using roomgeo::HeadHistory;

HeadHistory from(std::initializer_list<std::pair<int, int>> oldestFirst) {
  HeadHistory h;
  for (auto [x, y] : oldestFirst) h.remember(x, y);
  return h;
}

// Facing the front (180) and moved from (63, 63) to (73, 63), to the right: theta 0, phi 90,
// d -90, step min((12 * 90 + 20) / 40, 22) = 22, so it turns right to 202.
TEST(AutoDirection, TurnsTowardsTheTravel) {
  EXPECT_EQ(autoDirection(from({{63, 63}}), 73, 63, 180), 202);
  // The same travel facing right already (270): no turn.
  EXPECT_EQ(autoDirection(from({{63, 63}}), 73, 63, 270), std::nullopt);
  // Facing the rear (0) and moving to the front: d = -180, a quarter turn of 45 degrees.
  EXPECT_EQ(autoDirection(from({{63, 63}}), 63, 73, 0), 45);
}

// Small turns take at least a degree; long travels at most a quarter of the angle.
TEST(AutoDirection, StepLimits) {
  // Facing 268 and moving right (270): d = 2, |d| >> 2 = 0, so the step is 1.
  EXPECT_EQ(autoDirection(from({{63, 63}}), 64, 63, 268), 269);
  EXPECT_EQ(autoDirection(from({{63, 63}}), 64, 63, 272), 271);
  // A short travel at a small angle turns by the travel, counted with an angle of at least 40:
  // facing 250 and moved 4 right, d = -20, step (4 * 40 + 20) / 40 = 4.
  EXPECT_EQ(autoDirection(from({{63, 63}}), 67, 63, 250), 254);
  // Facing 170 and moved right (d = -100): by 3, (3 * 100 + 20) / 40 = 8 rounded; by 5, the
  // travel 5 outweighs 25 >> 3: (5 * 100 + 20) / 40 = 13.
  EXPECT_EQ(autoDirection(from({{63, 63}}), 66, 63, 170), 178);
  EXPECT_EQ(autoDirection(from({{63, 63}}), 68, 63, 170), 183);
  // A far travel of a full right angle turns by a quarter of it.
  EXPECT_EQ(autoDirection(from({{0, 63}}), 126, 63, 180), 202);
}

TEST(AutoDirection, NothingWithoutTravel) {
  EXPECT_EQ(autoDirection(HeadHistory{}, 73, 63, 180), std::nullopt) << "no history";
  EXPECT_EQ(autoDirection(from({{63, 63}, {73, 63}}), 73, 63, 180), std::nullopt)
      << "still at the newest position";
  EXPECT_EQ(autoDirection(from({{63, 63}, {73, 63}}), 63, 63, 180), std::nullopt)
      << "back at the oldest";
}

// Up to four distinct positions, newest first; the turn is taken from the oldest.
TEST(HeadHistory, KeepsTheLastFourDistinctPositions) {
  HeadHistory h = from({{1, 1}, {2, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  EXPECT_EQ(h.historyCount, 4);
  EXPECT_EQ(from({{7, 7}, {7, 7}, {8, 8}}).historyCount, 2) << "a repeat is not remembered";
  EXPECT_EQ(h.historyX, (std::array<int, 4>{5, 4, 3, 2}));
  EXPECT_EQ(h.historyY, (std::array<int, 4>{5, 4, 3, 2}));
  // From (2, 2), the oldest, to (10, 2): right.
  EXPECT_EQ(autoDirection(h, 10, 2, 270), std::nullopt);
}

}  // namespace
