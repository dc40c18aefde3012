// The scope's arithmetic: stored forms, the ellipse and its handles, points on it, the virtual
// speakers, and the targets of the radius, ratio, offset and degree drags.
#include "rotation_tables.h"
#include "scope_geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include <cmath>

namespace {

using namespace frot;

TEST(ScopeValues, StoredForms) {
  const struct {
    long value;
    int radius, ratio, offset;
  } cases[] = {{-5, 1, 0, -63}, {0, 1, 0, -63}, {9, 10, 9, -54}, {62, 63, 18, -1},
               {63, 63, 18, 0}, {126, 63, 18, 63}, {300, 63, 18, 63}};
  for (auto c : cases) {
    EXPECT_EQ(scopeRadiusFromValue(c.value), c.radius) << c.value;
    EXPECT_EQ(scopeRatioFromValue(c.value), c.ratio) << c.value;
    EXPECT_EQ(scopeOffsetFromValue(c.value), c.offset) << c.value;
  }
}

TEST(ScopeEllipse, CentreAndHalfAxes) {
  const ScopeEllipse circle = scopeEllipse(30, 9, 0, 0);
  EXPECT_EQ(circle.centre, (IPoint{158, 159}));
  EXPECT_DOUBLE_EQ(circle.rx, 40.5);
  EXPECT_DOUBLE_EQ(circle.ry, 40.5);
  // The offset moves the centre by at most 84 pixels; up is positive.
  EXPECT_EQ(scopeEllipse(1, 9, 63, 63).centre, (IPoint{158 + 84, 159 - 84}));
  EXPECT_EQ(scopeEllipse(1, 9, -63, -63).centre, (IPoint{158 - 84, 159 + 84}));
  const ScopeEllipse narrow = scopeEllipse(1, 0, 0, 0);
  EXPECT_DOUBLE_EQ(narrow.rx, 1.0);  // never below a pixel
  EXPECT_NEAR(narrow.ry, 1.8333, 1e-4);
}

TEST(ScopeEllipse, PointsLieOnTheEllipseClockwiseFromTheTop) {
  const double rx = 60, ry = 25;
  const struct {
    int p;
    double x, y;
  } axes[] = {{0, 0, 25}, {90, 60, 0}, {180, 0, -25}, {270, -60, 0}};
  for (auto a : axes) {
    const DPoint p = ellipsePoint(rx, ry, a.p);
    EXPECT_NEAR(p.x, a.x, 1e-6) << a.p;
    EXPECT_NEAR(p.y, a.y, 1e-6) << a.p;
  }
  for (int p = 0; p < 360; ++p) {
    const DPoint q = ellipsePoint(rx, ry, p);
    EXPECT_NEAR(q.x * q.x / (rx * rx) + q.y * q.y / (ry * ry), 1.0, 1e-6) << p;
    // The polar angle of the point is p (0 up, clockwise).
    double angle = std::atan2(q.x, q.y) * 180 / M_PI;
    if (angle < 0) angle += 360;
    EXPECT_NEAR(std::fmod(angle + 0.5, 360.0) - 0.5, p, 1e-4) << p;
  }
}

TEST(ScopeHandles, CentresOnTheEllipse) {
  // Half-axes 40 x 30 around (158, 159): the diagonal points at d = trunc(1200 / 50) = 24.
  const auto at = handlePositions({158, 159}, 40, 30);
  const IPoint centres[] = {{182, 135}, {134, 135}, {134, 183}, {182, 183}, {158, 159},
                            {198, 159}, {118, 159}, {158, 189}, {158, 129}};
  for (int h = 0; h < 9; ++h)
    EXPECT_EQ((IPoint{at[h].x + kHandleCenter, at[h].y + kHandleCenter}), centres[h]) << h;
  // The degree handle halfway to the ellipse at the angle.
  EXPECT_EQ(degreeHandlePosition({158, 159}, 40, 30, 0), (IPoint{153, 139}));
  EXPECT_EQ(degreeHandlePosition({158, 159}, 40, 30, 90), (IPoint{173, 153}));
  EXPECT_EQ(degreeHandlePosition({158, 159}, 40, 30, 180), (IPoint{153, 169}));
}

TEST(ScopeSpeakers, LayoutPerSurroundMode) {
  const struct {
    int mode, background, count;
  } cases[] = {{0, 2, 5}, {1, 0, 4}, {2, 2, 5}, {3, 4, 6}, {4, 0, 4}, {-1, 0, 4}};
  const ScopeEllipse e = scopeEllipse(30, 9, 0, 0);
  for (auto c : cases) {
    EXPECT_EQ(speakerLayout(c.mode).backgroundFirst, c.background) << c.mode;
    EXPECT_EQ(speakerLayout(c.mode).count, c.count) << c.mode;
    EXPECT_EQ(int(speakerPlaces(e, c.mode, 0, 0, 9).size()), c.count) << c.mode;
  }
  // 5.1 turned by 40 degrees: the centre speaker at 40, facing the centre (frame 220), on the ring
  // 9 pixels outside the ellipse.
  const auto places = speakerPlaces(e, 0, 40, 0, 9);
  const SpeakerPlace centre = places[4];
  EXPECT_EQ(centre.frame, 220);
  const double ring = e.rx + 9;
  EXPECT_EQ(centre.topLeft.x, int(std::trunc(158 + ring * std::sin(40 * M_PI / 180) - 12)));
  EXPECT_EQ(centre.topLeft.y, int(std::trunc(159 - ring * std::cos(40 * M_PI / 180) - 12)));
  EXPECT_EQ(places[0].frame, (40 + 330 - 360) + 180);  // front left
  EXPECT_EQ(places[3].frame, 340);                     // right surround at 160
  // Every layout's speakers face the centre from their own angles.
  const struct {
    int mode;
    std::vector<int> frames;
  } layouts[] = {{1, {150, 210, 180, 0}},
                 {2, {150, 210, 60, 300, 180}},
                 {3, {150, 210, 60, 300, 180, 0}}};
  for (const auto& l : layouts) {
    std::vector<int> frames;
    for (const SpeakerPlace& p : speakerPlaces(e, l.mode, 0, 0, 9)) frames.push_back(p.frame);
    EXPECT_EQ(frames, l.frames) << "mode " << l.mode;
  }
  // A speaker turned past a full turn takes its place from the angle inside the turn, converted
  // as every angle is in the linear rotation mode.
  const ScopeEllipse flat = scopeEllipse(30, 3, 0, 0);
  const SpeakerPlace turned = speakerPlaces(flat, 0, 40, 1, 3)[0];  // 330 + 40: 10 degrees
  const DPoint want = ellipsePoint(flat.rx + 9, flat.ry + 9, displayAngle(10, 1, 3));
  EXPECT_EQ(turned.topLeft.x, int(std::trunc(flat.centre.x + want.x - kSpeakerHalf)));
  EXPECT_EQ(turned.topLeft.y, int(std::trunc(flat.centre.y - want.y - kSpeakerHalf)));
}

// The radius drag moves inwards or outwards by the quadrant of the motion only; along an axis it
// keeps the current value; the result stays in 0..62.
TEST(ScopeDrags, RadiusDragSigns) {
  const struct {
    int handle, dx, dy, expected;
  } cases[] = {
      {0, 40, -40, 30 + 42},  // upper right, further out: 30 units each way, sqrt(1800) = 42
      {0, -40, 40, 30 - 42},
      {1, -40, -40, 30 + 42}, {1, 40, 40, 30 - 42},
      {2, -40, 40, 30 + 42},  {2, 40, -40, 30 - 42},
      {3, 40, 40, 30 + 42},   {3, -40, -40, 30 - 42},
      {0, 40, 0, 17},         {2, 0, -40, 17},  // along an axis: the current value
      {0, -40, -40, 17},                          // across the handle's quadrant: the current value
      {0, 8, -8, 30 + 8},
  };
  for (auto c : cases) {
    const int expected = std::clamp(c.expected, 0, 62);
    EXPECT_EQ(radiusDragValue(c.handle, 30, 17, 9, c.dx, c.dy), expected)
        << "handle " << c.handle << " (" << c.dx << ", " << c.dy << ")";
  }
  EXPECT_EQ(radiusDragValue(0, 60, 60, 9, 40, -40), 62);
  EXPECT_EQ(radiusDragValue(0, 2, 2, 9, -40, 40), 0);
  // On a narrow row the horizontal motion counts ten times: a = 0.1.
  EXPECT_EQ(radiusDragValue(0, 10, 10, 0, 4, -4), 10 + int(std::sqrt(3.0 * 3 * 100 + 9)));
}

// The ratio drag keeps the other half-axis and takes the row whose ellipse comes nearest the
// pointer, starting from the radius as drawn: an unmoved pointer keeps radius and row.
TEST(ScopeDrags, RatioRowSearch) {
  for (int radius : {30, 63}) {
    for (int row = 0; row < kRatioRows; ++row) {
      const RatioShape h = ratioDragHorizontal(radius, row, 0);
      const RatioShape v = ratioDragVertical(radius, row, 0);
      EXPECT_EQ(h.row, row) << radius << "/" << row;
      EXPECT_EQ(h.radius, radius) << radius << "/" << row;
      EXPECT_EQ(v.row, row) << radius << "/" << row;
      EXPECT_EQ(v.radius, radius) << radius << "/" << row;
    }
  }
  // Small ellipses, where neighbouring rows lie within a pixel of each other and the first row of
  // a tie wins: whatever row is taken, the radius stays in 1..63.
  for (int radius : {1, 2, 10}) {
    for (int row = 0; row < kRatioRows; ++row) {
      const RatioShape h = ratioDragHorizontal(radius, row, 0);
      const RatioShape v = ratioDragVertical(radius, row, 0);
      EXPECT_GE(h.radius, 1);
      EXPECT_LE(h.radius, 63);
      EXPECT_GE(v.radius, 1);
      EXPECT_LE(v.radius, 63);
    }
  }
  // Where rows tie the first is taken; a row whose radius would pass 63 is never taken.
  const struct {
    bool horizontal;
    int radius, row, delta;
    int wantRadius, wantRow;
  } searched[] = {
      {true, 1, 0, -200, 1, 7}, {false, 1, 1, 0, 2, 0}, {false, 1, 2, 0, 1, 1},
      {false, 8, 7, 53, 32, 1}, {false, 8, 7, 58, 32, 1},
  };
  for (auto c : searched) {
    const RatioShape got = c.horizontal ? ratioDragHorizontal(c.radius, c.row, c.delta)
                                        : ratioDragVertical(c.radius, c.row, c.delta);
    EXPECT_EQ(got.radius, c.wantRadius) << c.radius << "/" << c.row << "/" << c.delta;
    EXPECT_EQ(got.row, c.wantRow) << c.radius << "/" << c.row << "/" << c.delta;
  }
  // A circle of radius 30 (40 pixels) pulled 20 pixels wider: 60 / 40 = 1 / 0.66, row 12
  // (y factor 0.7) at radius 30 / 0.7 = 42 comes nearest (56 x 1 / 0.7 ...).
  const RatioShape wider = ratioDragHorizontal(30, 9, 20);
  EXPECT_GT(wider.row, 9);
  EXPECT_GT(wider.radius, 30);
  const RatioShape narrower = ratioDragHorizontal(30, 9, -20);
  EXPECT_EQ(narrower.row, 4);  // x factor 0.5
  EXPECT_EQ(narrower.radius, 30);
  const RatioShape taller = ratioDragVertical(30, 9, 20);
  EXPECT_LT(taller.row, 9);
  const RatioShape flatter = ratioDragVertical(30, 9, -20);
  EXPECT_EQ(flatter.row, 14);  // y factor 0.5
  EXPECT_EQ(flatter.radius, 30);
  // However far the pointer goes, the shape stays within the table.
  EXPECT_EQ(ratioDragHorizontal(30, 9, -500).row, 0);
  EXPECT_EQ(ratioDragVertical(30, 9, -500).row, 18);
}

TEST(ScopeDrags, OffsetClamps) {
  EXPECT_EQ(offsetDragValues(63, 63, 0, 0), (IPoint{63, 63}));
  EXPECT_EQ(offsetDragValues(63, 63, 40, 40), (IPoint{93, 33}));  // 30 units right and down
  EXPECT_EQ(offsetDragValues(63, 63, 1000, -1000), (IPoint{126, 126}));
  EXPECT_EQ(offsetDragValues(63, 63, -1000, 1000), (IPoint{0, 0}));
}

TEST(ScopeDrags, PointerDegreeAndSnapping) {
  const IPoint c{158, 159};
  const struct {
    IPoint pointer;
    int degree;
  } cases[] = {{{158, 100}, 0}, {{200, 159}, 90}, {{158, 200}, 180}, {{100, 159}, 270},
               {{200, 117}, 45}, {{116, 117}, 315}};
  for (auto k : cases) EXPECT_EQ(pointerDegree(k.pointer, c), k.degree) << k.degree;
  const struct {
    int degree, step, snapped;
  } snaps[] = {{22, 45, 0},  {23, 45, 45}, {337, 45, 315}, {338, 45, 0}, {123, 1, 123},
               {7, 0, 7},    {7, -2, 7},   {359, 10, 0},   {354, 10, 350}};
  for (auto s : snaps)
    EXPECT_EQ(snapDegree(s.degree, s.step), s.snapped) << s.degree << "/" << s.step;
  // A circle in constant-linear-velocity mode: the pointer's angle is the travel phase.
  for (int d = 0; d < 360; d += 7) EXPECT_EQ(DegreeConvert(9, d, aTblCAV), d);
}

TEST(ScopeSpeakers, FullTurnAndConvertedModes) {
  // 5.1 turned by 30 degrees: the front left speaker at exactly a full turn stands straight up.
  const ScopeEllipse e = scopeEllipse(30, 9, 0, 0);
  const SpeakerPlace top = speakerPlaces(e, 0, 30, 0, 9)[0];
  EXPECT_EQ(top.frame, 180);
  EXPECT_EQ(top.topLeft.x, 158 - kSpeakerHalf);
  // Every rotation mode but the first converts the angle.
  for (int mode : {1, 2, 5})
    EXPECT_EQ(displayAngle(45, mode, 3), DegreeConvert(3, 45, aTblCLV)) << mode;
  EXPECT_NE(DegreeConvert(3, 45, aTblCLV), 45);
  EXPECT_EQ(displayAngle(45, 0, 3), 45);
}

TEST(ScopeDrags, DegreeHalfwayBetweenStepsSnapsUp) {
  const struct {
    int degree, step, snapped;
  } snaps[] = {{5, 10, 10}, {15, 10, 20}, {4, 10, 0}, {1, 2, 2}, {355, 10, 0}};
  for (auto s : snaps)
    EXPECT_EQ(snapDegree(s.degree, s.step), s.snapped) << s.degree << "/" << s.step;
}

}  // namespace
