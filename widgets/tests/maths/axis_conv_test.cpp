#include "widgets/axis_conv.h"

#include <gtest/gtest.h>

#include <limits>

namespace widgets {
namespace {

struct PointCase {
  long x, y;  // value point
  long X, Y;  // pixel point
};

void expectPoints(const AxisConv& axes, std::initializer_list<PointCase> cases) {
  for (const PointCase& c : cases) {
    long x = c.x, y = c.y;
    axes.GetPoint(&x, &y);
    EXPECT_EQ(x, c.X) << "value (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(y, c.Y) << "value (" << c.x << ", " << c.y << ")";
  }
}

// Values 0..100 across the pixels 10..210 on the row 200, values 0..50 up 150 pixels.
TEST(AxisConv, StraightAxesMapTheValueRectangleOntoThePixels) {
  AxisConv axes;
  axes.SetAxisY(0, 0, 100, 50, 10, 200, 210, 200, -150);
  expectPoints(axes, {{0, 0, 10, 200},
                      {100, 50, 210, 50},
                      {50, 25, 110, 125},
                      {-50, 0, -90, 200},  // outside the rectangle: extrapolated
                      {100, 100, 210, -100}});
}

TEST(AxisConv, GetPointTruncatesTowardZero) {
  AxisConv axes;
  // One value unit is 12.9 pixels along X and -0.7 pixels along Y.
  axes.SetAxisY(0, 0, 10, 10, 0, 0, 129, -7, 0);
  expectPoints(axes, {{1, 0, 12, 0},     // 12.9 -> 12, -0.7 -> 0 (not -1)
                      {-1, 0, -12, 0},   // -12.9 -> -12, 0.7 -> 0
                      {2, 0, 25, -1}});  // 25.8 -> 25, -1.4 -> -1
}

// SetAxisY sets the Y step per u and keeps the X step per v; SetAxisX sets the X step per v and
// keeps the Y step per u: the two together give a skewed pair of axes.
TEST(AxisConv, SetAxisXKeepsTheSlopeThatSetAxisYGave) {
  AxisConv axes;
  axes.SetAxisY(0, 0, 10, 10, 0, 100, 100, 80, -50);  // u: X 100, Y -20 per unit; v: Y -50
  expectPoints(axes, {{10, 10, 100, 30}});            // X step per v still 0
  axes.SetAxisX(0, 0, 10, 10, 5, 100, 35, 40, 120);   // v: X 30, Y -60 per unit; u: X 120
  expectPoints(axes, {{0, 0, 5, 100},
                      {10, 0, 125, 80},  // the Y step per u, -20, kept from SetAxisY
                      {0, 10, 35, 40},
                      {5, 5, 80, 60}});
}

TEST(AxisConv, AxisOfNoSpanMapsToItsStart) {
  AxisConv fresh;  // every span and step zero
  expectPoints(fresh, {{0, 0, 0, 0}, {7, -3, 0, 0}});

  AxisConv flatX;
  flatX.SetAxisY(5, 0, 5, 10, 20, 300, 220, 300, -100);
  expectPoints(flatX, {{5, 5, 20, 250}, {9, 10, 20, 200}});

  AxisConv flatY;
  flatY.SetAxisY(0, 4, 10, 4, 20, 300, 220, 300, -100);
  expectPoints(flatY, {{5, 4, 120, 300}, {5, 99, 120, 300}});
}

TEST(AxisConv, PointsBeyondTheRangeOfLongAreHeldAtItsEnds) {
  using Limits = std::numeric_limits<long>;
  AxisConv axes;
  axes.SetAxisY(0, 0, 1, 1, 0, 0, Limits::max(), Limits::min(), 0);
  expectPoints(axes, {{Limits::max(), 0, Limits::max(), Limits::min()},
                      {Limits::min(), 0, Limits::min(), Limits::max()}});
}

}  // namespace
}  // namespace widgets
