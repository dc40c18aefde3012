// The rotation tables: the ellipse of each ratio row, the shape of the two quarter tables, the
// console's own rows as it stores them, and DegreeConvert over the whole circle.
#include "rotation_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using frot::kQuarterEntries;
using frot::kRatioRows;

TEST(RatioTable, NarrowCircleFlat) {
  for (int row = 0; row < kRatioRows; ++row) {
    const float x = row < 9 ? 0.1f * float(row + 1) : 1.0f;
    const float y = row > 9 ? 0.1f * float(19 - row) : 1.0f;
    EXPECT_FLOAT_EQ(frot::aRcxRcyTbl[row].x, x) << "row " << row;
    EXPECT_FLOAT_EQ(frot::aRcxRcyTbl[row].y, y) << "row " << row;
  }
  // A value outside the rows reads the nearest row, never past the table.
  EXPECT_FLOAT_EQ(frot::ratioFactors(-5).x, 0.1f);
  EXPECT_FLOAT_EQ(frot::ratioFactors(200).y, 0.1f);
}

TEST(QuarterTables, RunFromFrontToSideWithoutGoingBack) {
  for (const auto* table : {aTblCLV, aTblCAV}) {
    for (int row = 0; row < kRatioRows; ++row) {
      EXPECT_EQ(table[row][0], 0) << "row " << row;
      EXPECT_EQ(table[row][90], 90) << "row " << row;
      for (int d = 1; d < kQuarterEntries; ++d)
        EXPECT_LE(table[row][d - 1], table[row][d]) << "row " << row << " d " << d;
    }
    for (int d = 0; d < kQuarterEntries; ++d) EXPECT_EQ(table[9][d], d) << "circle, d " << d;
  }
}

// The two tables undo each other (to the rounding, which the steep ends of the narrowest and
// flattest rows magnify), and row 18 - k is row k turned by a quarter.
TEST(QuarterTables, InverseAndMirroredRows) {
  for (int row = 0; row < kRatioRows; ++row) {
    const int tolerance = row == 0 || row == 18 ? 3 : 2;
    for (int d = 0; d < kQuarterEntries; ++d) {
      EXPECT_LE(std::abs(aTblCLV[row][aTblCAV[row][d]] - d), tolerance) << row << "/" << d;
      EXPECT_LE(std::abs(aTblCAV[row][aTblCLV[row][d]] - d), tolerance) << row << "/" << d;
      EXPECT_LE(std::abs(aTblCLV[18 - row][d] - (90 - aTblCLV[row][90 - d])), 1) << row << "/" << d;
      EXPECT_LE(std::abs(aTblCAV[18 - row][d] - (90 - aTblCAV[row][90 - d])), 1) << row << "/" << d;
    }
  }
}

TEST(QuarterTables, ConsoleRowsAsStored) {
  const unsigned short clv0[] = {
      0,  1,  1,  1,  2,  2,  2,  2,  2,  3,  3,  3,  3,  3,  4,  4,  4,  4,  4,  4,  5,  5,  5,
      5,  5,  5,  6,  6,  6,  6,  6,  7,  7,  7,  7,  7,  8,  8,  8,  8,  8,  9,  9,  9,  9,  10,
      10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17, 18, 19, 20, 20, 21,
      22, 23, 25, 26, 27, 29, 30, 32, 34, 36, 39, 41, 44, 48, 52, 56, 60, 66, 71, 77, 83, 90};
  const unsigned short clv18[] = {
      0,  7,  13, 19, 24, 30, 34, 38, 42, 46, 49, 51, 54, 56, 58, 60, 62, 63, 64, 66, 67, 68, 69,
      70, 71, 71, 72, 73, 73, 74, 75, 75, 76, 76, 77, 77, 77, 78, 78, 79, 79, 79, 80, 80, 80, 80,
      81, 81, 81, 82, 82, 82, 82, 82, 83, 83, 83, 83, 83, 84, 84, 84, 84, 84, 85, 85, 85, 85, 85,
      85, 86, 86, 86, 86, 86, 86, 87, 87, 87, 87, 87, 88, 88, 88, 88, 88, 89, 89, 89, 90, 90};
  const unsigned short cav0[] = {
      0,  2,  6,  11, 17, 23, 29, 34, 39, 43, 46, 49, 52, 55, 57, 59, 61, 62, 64, 65, 67, 68, 69,
      70, 71, 71, 72, 73, 74, 74, 75, 75, 76, 77, 77, 77, 78, 78, 79, 79, 80, 80, 80, 81, 81, 81,
      81, 82, 82, 82, 83, 83, 83, 83, 84, 84, 84, 84, 84, 85, 85, 85, 85, 85, 86, 86, 86, 86, 86,
      87, 87, 87, 87, 87, 87, 88, 88, 88, 88, 88, 88, 89, 89, 89, 89, 89, 89, 90, 90, 90, 90};
  const unsigned short cav18[] = {
      0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  2,  2,  2,  2,  2,  2,  3,  3,  3,  3,  3,  3,  4,
      4,  4,  4,  4,  5,  5,  5,  5,  5,  6,  6,  6,  6,  6,  7,  7,  7,  7,  8,  8,  8,  9,  9,
      9,  9,  10, 10, 10, 11, 11, 12, 12, 13, 13, 13, 14, 15, 15, 16, 16, 17, 18, 19, 19, 20, 21,
      22, 23, 25, 26, 28, 29, 31, 33, 35, 38, 41, 44, 47, 51, 56, 61, 67, 73, 79, 84, 88, 90};
  for (int d = 0; d < kQuarterEntries; ++d) {
    EXPECT_EQ(aTblCLV[0][d], clv0[d]) << d;
    EXPECT_EQ(aTblCLV[18][d], clv18[d]) << d;
    EXPECT_EQ(aTblCAV[0][d], cav0[d]) << d;
    EXPECT_EQ(aTblCAV[18][d], cav18[d]) << d;
  }
}

// Over the whole circle the quarter repeats by symmetry: half a turn on is half a turn on, the
// left half mirrors the right; the result stays on the circle and never goes back.
TEST(DegreeConvert, QuadrantSymmetry) {
  for (const auto* table : {aTblCLV, aTblCAV}) {
    for (unsigned short row = 0; row < kRatioRows; ++row) {
      int previous = 0;
      for (unsigned short d = 0; d < 360; ++d) {
        const int f = DegreeConvert(row, d, table);
        ASSERT_LT(f, 360) << row << "/" << d;
        if (d < 180) {
          EXPECT_EQ(DegreeConvert(row, d + 180, table), (f + 180) % 360) << row << "/" << d;
        }
        if (d >= 1 && d <= 180) {
          EXPECT_EQ(DegreeConvert(row, 360 - d, table), (360 - f) % 360) << row << "/" << d;
        }
        if (d < 270 || f != 0) {
          EXPECT_GE(f, previous) << row << "/" << d;
        }
        previous = f;
      }
      EXPECT_EQ(DegreeConvert(row, 90, table), 90);
      EXPECT_EQ(DegreeConvert(row, 270, table), 270);
    }
  }
}

TEST(DegreeConvert, OutsideTheTableUnchanged) {
  EXPECT_EQ(DegreeConvert(19, 45, aTblCLV), 45);
  EXPECT_EQ(DegreeConvert(200, 300, aTblCAV), 300);
  EXPECT_EQ(DegreeConvert(0, 360, aTblCLV), 360);
  EXPECT_EQ(DegreeConvert(0, 400, aTblCLV), 400);
  // 359 on the flattest row reads a 0 of the table: the result is 0, not 360.
  ASSERT_EQ(aTblCAV[18][1], 0);
  EXPECT_EQ(DegreeConvert(18, 359, aTblCAV), 0);
  EXPECT_EQ(DegreeConvert(0, 100, aTblCLV), 180 - aTblCLV[0][80]);
  EXPECT_EQ(DegreeConvert(0, 200, aTblCLV), aTblCLV[0][20] + 180);
}

}  // namespace
