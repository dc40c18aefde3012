// The patch grid's geometry: cell edges, title bands and the pixel-to-line search.
#include "patch_common.h"

#include <gtest/gtest.h>

namespace {

struct EdgeCase {
  int i, left, right, top, bottom;
};

TEST(PatchGeometry, CellEdgesWithTheDefaultCellSize) {
  CPatchCommon c(nullptr);
  // By hand with c = 13: left (i+1)/2 + 13i + 2(i/2), right (i+1)/2 + 13(i+1) + 2(i/2),
  // top 13j + 2((j mod 4) + 5(j/4)), bottom 13(j+1) + the same.
  const EdgeCase cases[] = {{0, 0, 13, 0, 13},   {1, 14, 27, 15, 28}, {2, 29, 42, 30, 43},
                            {3, 43, 56, 45, 58}, {4, 58, 71, 62, 75}, {5, 72, 85, 77, 90}};
  for (const EdgeCase& e : cases) {
    EXPECT_EQ(c.cellLeft(e.i), e.left) << e.i;
    EXPECT_EQ(c.cellRight(e.i), e.right) << e.i;
    EXPECT_EQ(c.cellTop(e.i), e.top) << e.i;
    EXPECT_EQ(c.cellBottom(e.i), e.bottom) << e.i;
  }
}

TEST(PatchGeometry, TitleAreasAndBands) {
  CPatchCommon c(nullptr);
  EXPECT_EQ(c.titleHeight(), 134);
  EXPECT_EQ(c.titleWidth(), 164);
  EXPECT_EQ(c.colTitleTop(0), 2);
  EXPECT_EQ(c.colTitleBottom(0), 15);
  EXPECT_EQ(c.colTitleTop(1), 17);
  EXPECT_EQ(c.colTitleBottom(1), 30);
  EXPECT_EQ(c.colTitleTop(2), 32);
  EXPECT_EQ(c.colTitleBottom(2), 132);
  EXPECT_EQ(c.colTitleBottom(3), 0);
  EXPECT_EQ(c.rowTitleLeft(1), 62);
  EXPECT_EQ(c.rowTitleRight(1), 162);
}

TEST(PatchGeometry, MatrixSizeAndPixelSearchAgree) {
  CPatchCommon c(nullptr);
  for (int n : {1, 2, 5, 30, 50}) {
    c.colCount = n;
    if (n > 1) {
      EXPECT_EQ(c.matrixWidth(), c.cellRight(n - 1)) << n;
    }
  }
  c.colCount = 1;
  EXPECT_EQ(c.matrixWidth(), 13);
  c.colCount = 6;
  c.rowCount = 6;
  // Every pixel of a cell finds that cell; the line pixels after it find the next one.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(c.pixelToIndexX(c.cellLeft(i)), i);
    EXPECT_EQ(c.pixelToIndexX(c.cellRight(i) - 1), i);
    EXPECT_EQ(c.pixelToIndexY(c.cellTop(i)), i);
    EXPECT_EQ(c.pixelToIndexY(c.cellBottom(i) - 1), i);
    EXPECT_EQ(c.pixelToIndexX(c.cellRight(i)), i + 1);
    EXPECT_EQ(c.pixelToIndexY(c.cellBottom(i)), i + 1);
  }
  EXPECT_EQ(c.pixelToIndexX(10000), 6);
  EXPECT_EQ(c.pixelToIndexY(10000), 6) << "below the last row: no row";
  EXPECT_EQ(c.matrixHeight(), c.cellBottom(5));
}

TEST(PatchGeometry, DisabledCells) {
  CPatchCommon c(nullptr);
  c.disabledCells = {{45, 44}};
  EXPECT_FALSE(c.isEnablePatch(44, 45));
  EXPECT_TRUE(c.isEnablePatch(45, 44));
}

}  // namespace
