// The EQ curve's band shapes: every value the console's tables are known by, and the shapes the
// rest keeps (symmetric peaks of 512 that never rise away from the centre, shelves and filters
// that mirror each other, products that stay within 16 bits at the filters' full gain).
#include "eq_shapes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace widgets::eq;

struct Known {
  int row;
  int index;
  int value;
};

TEST(EqShapes, TheKnownValuesOfTheFirstRule) {
  const int indices[8] = {63, 95, 111, 119, 123, 125, 126, 127};
  const int peaks[3][9] = {
      // row, then the values at the indices above
      {0, 0, 1, 15, 63, 162, 293, 409, 512},
      {20, 4, 117, 309, 433, 488, 505, 510, 512},
      {40, 188, 472, 506, 510, 511, 511, 511, 512},
  };
  for (const auto& p : peaks) {
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(eq_tbl[p[0]][indices[k]], p[k + 1]) << "row " << p[0] << " index " << indices[k];
      EXPECT_EQ(eq_tbl[p[0]][254 - indices[k]], p[k + 1]) << "mirrored";
    }
  }
  const int edges[11] = {0, 63, 95, 111, 119, 127, 135, 143, 159, 191, 255};
  const int lowShelf[11] = {511, 511, 509, 494, 471, 428, 361, 277, 113, 4, 0};
  const int lowPass[11] = {0, 0, 0, -3, -18, -85, -246, -459, -913, -1798, -1798};
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(eq_tbl[kLowShelf][edges[k]], lowShelf[k]) << "low shelf at " << edges[k];
    EXPECT_EQ(eq_tbl[kLowPass][edges[k]], lowPass[k]) << "low-pass at " << edges[k];
  }
}

TEST(EqShapes, TheKnownValuesOfTheSecondRule) {
  const int indices[9] = {0, 63, 95, 111, 119, 123, 125, 126, 127};
  const int row0[9] = {0, 2, 13, 36, 78, 149, 259, 383, 512};
  const int row20[9] = {0, 23, 123, 278, 412, 481, 503, 509, 512};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(bpf_table[0][indices[k]], row0[k]) << indices[k];
    EXPECT_EQ(bpf_table[20][indices[k]], row20[k]) << indices[k];
  }
}

TEST(EqShapes, PeaksAreSymmetricAndFallAwayFromTheCentre) {
  for (int rule = 0; rule < 2; ++rule) {
    for (int t = 0; t < kPeakingTypes; ++t) {
      const std::int16_t* row = rule == 0 ? eq_tbl[t] : bpf_table[t];
      EXPECT_EQ(row[kShapeCentre], 512) << rule << "/" << t;
      for (int d = 1; d <= kShapeCentre; ++d) {
        ASSERT_EQ(row[kShapeCentre - d], row[kShapeCentre + d]) << rule << "/" << t << " d " << d;
        ASSERT_LE(row[kShapeCentre + d], row[kShapeCentre + d - 1]) << rule << "/" << t;
        ASSERT_GE(row[kShapeCentre + d], 0);
      }
    }
  }
  // Narrowest at row 0, widest at row 40.
  for (int t = 1; t < kPeakingTypes; ++t) {
    for (int i = 0; i < kShapeColumns; ++i) ASSERT_GE(eq_tbl[t][i], eq_tbl[t - 1][i]) << t << " " << i;
  }
}

TEST(EqShapes, ShelvesAndFiltersMirrorEachOther) {
  for (int k = -kShapeCentre; k <= kShapeCentre; ++k) {
    EXPECT_EQ(eq_tbl[kHighShelf][kShapeCentre + k], eq_tbl[kLowShelf][kShapeCentre - k]) << k;
    EXPECT_EQ(eq_tbl[kHighPass][kShapeCentre + k], eq_tbl[kLowPass][kShapeCentre - k]) << k;
  }
  for (int i = 1; i < kShapeColumns; ++i) {
    EXPECT_LE(eq_tbl[kLowShelf][i], eq_tbl[kLowShelf][i - 1]) << i;
    EXPECT_LE(eq_tbl[kLowPass][i], eq_tbl[kLowPass][i - 1]) << i;
    EXPECT_LE(eq_tbl[kLowPass][i], 0) << i;
  }
  // At the filters' full gain (36 half-dB steps) every contribution fits 16 bits.
  for (int t = 0; t < kShapeTypes; ++t) {
    for (int i = 0; i < kShapeColumns; ++i) {
      const int contribution = eq_tbl[t][i] * 36 / 2;
      ASSERT_GE(contribution, -32768);
      ASSERT_LE(contribution, 32767);
    }
  }
}

}  // namespace
