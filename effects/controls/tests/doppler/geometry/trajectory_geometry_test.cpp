// The trajectory field's geometry as plain functions: mapping, zoom, readout, handles, drags, the
// per-frame positions and the polyline.
#include "trajectory_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using atdp::Point;
using AutoDopplerHelpers::PositionQueue;

constexpr double kPi = AutoDopplerHelpers::Pi;
constexpr long kSecond = 600;  // ticks

atdp::ZoomState zoomAt(double slider) {
  atdp::ZoomState zoom;
  atdp::setZoom(zoom, slider);
  return zoom;
}

// ---- Mapping and zoom ------------------------------------------------------------------------

// Every pixel of the area maps to a logical point that maps back onto it, at every slider value.
TEST(TrajectoryMapping, PixelsComeBackFromTheirLogicalPoints) {
  for (int s = 0; s <= 101; ++s) {
    const double z = zoomAt(s).factor;
    for (int x = atdp::kDAreaRect.x1; x <= atdp::kDAreaRect.x2; ++x)
      ASSERT_EQ(atdp::logicalXToDeviceX(atdp::deviceXToLogicalX(x, z), z), x) << "s " << s;
    for (int y = atdp::kDAreaRect.y1; y <= atdp::kDAreaRect.y2; ++y)
      ASSERT_EQ(atdp::logicalYToDeviceY(atdp::deviceYToLogicalY(y, z), z), y) << "s " << s;
  }
}

TEST(TrajectoryMapping, TheListenerSitsInTheMiddleAndNorthIsUp) {
  const double z = zoomAt(0).factor;
  EXPECT_EQ(atdp::logicalToDevice({0, 0}, z), atdp::kDAreaCentre);
  EXPECT_EQ(atdp::logicalToDevice({-6400, 6400}, z), (atdp::DevicePoint{21, 23}));
  EXPECT_EQ(atdp::logicalToDevice({6400, -6400}, z), (atdp::DevicePoint{268, 262}))
      << "the far corner is the pixel past the area";
  // Far points (an extreme curve) map to far pixels, not to undefined ones.
  const atdp::DevicePoint far = atdp::logicalToDevice({1e30, -1e30}, 64);
  EXPECT_GT(far.x, 1000000);
  EXPECT_GT(far.y, 1000000);
  EXPECT_EQ(atdp::logicalToDevice({std::nan(""), 0}, z).x, 21);
}

TEST(TrajectoryZoom, SliderValuesGiveTheStepsAndWidths) {
  const struct {
    double slider;
    int index;
    double width;
    double factor;
  } cases[] = {{100, 0, 200, 64},   {0, 6, 12800, 1},      {50, 3, 1600, 8},
               {17, 5, 200 * std::pow(2.0, 4.98), 12800 / (200 * std::pow(2.0, 4.98))}};
  for (auto c : cases) {
    const atdp::ZoomState z = zoomAt(c.slider);
    EXPECT_EQ(z.index, c.index) << "slider " << c.slider;
    EXPECT_NEAR(z.width, c.width, 1e-9) << "slider " << c.slider;
    EXPECT_NEAR(z.factor, c.factor, 1e-9) << "slider " << c.slider;
    EXPECT_EQ(z.grid, atdp::kZoomRange[c.index].grid);
  }
}

// Above 100 the multiplier falls below 1: the step stays as it was, the width shrinks.
TEST(TrajectoryZoom, ASliderAboveAHundredKeepsTheStep) {
  atdp::ZoomState zoom = zoomAt(50);
  atdp::setZoom(zoom, 101);
  EXPECT_EQ(zoom.index, 3);
  EXPECT_NEAR(zoom.multiplier, 0.9593, 1e-4);
  EXPECT_NEAR(zoom.width, 191.85, 0.01);
}

TEST(TrajectoryZoom, ZoomFitHalvesTheAreaWhileThePointsFit) {
  const struct {
    double extent;
    int slider;
  } cases[] = {{0, 101},   {100, 101}, {101, 84}, {200, 84}, {400, 67},
               {800, 51},  {1600, 34}, {3200, 17}, {3201, 1}, {1e9, 1}};
  for (auto c : cases) EXPECT_EQ(atdp::zoomFitSlider(c.extent), c.slider) << c.extent;
}

// ---- Readout, handles, drags -------------------------------------------------------------------

TEST(TrajectoryReadout, TransitBearingAndDistance) {
  const struct {
    Point transit;
    int angle;
    int distance;
  } cases[] = {{{0, -100}, 180, 100}, {{0, 50}, 0, 50},   {{100, 0}, 90, 100},
               {{-100, 0}, -90, 100}, {{-100, -100}, -135, 141},
               // With the console's value of pi the bearing of 45 degrees comes out a hair
               // above 45, and its complement is truncated below.
               {{100, 100}, 44, 141}};
  for (auto c : cases) {
    atdp::TransitReadout r;
    atdp::calcTransit(c.transit, r);
    EXPECT_EQ(r.angle, c.angle) << c.transit.x << ", " << c.transit.y;
    EXPECT_EQ(r.distance, c.distance) << c.transit.x << ", " << c.transit.y;
  }
  atdp::TransitReadout atListener{37, 9};
  atdp::calcTransit({0, 0}, atListener);
  EXPECT_EQ(atListener.angle, 37) << "a transit at the listener keeps its angle";
  EXPECT_EQ(atListener.distance, 0);
}

// The curve handles lie on the parabola, 46 pixels of the visible width from the vertex, one on
// each side; the rotation handle on the axis, on the side the parabola opens to.
TEST(TrajectoryHandles, HandlesSitAtTheirDistancesFromTheVertex) {
  for (int step : {0, 40, 63, 64, 65, 100, 127}) {
    atdp::Trajectory tr{30, step, {400, -250}};
    const double width = 1600;
    const atdp::CurveHandles h = atdp::calcClossPoint(tr, width);
    const double r = 46 * width / 247;
    for (const Point& p : h.handle) {
      EXPECT_NEAR(std::hypot(p.x - 400, p.y + 250), r, 1e-6) << "step " << step;
      const double t = atdp::parameterOf(p, tr.radians(), tr.offset);
      const Point on = atdp::parabolaFunc(t, tr.radians(), tr.curvature(), tr.offset);
      EXPECT_NEAR(on.x, p.x, 1e-6);
      EXPECT_NEAR(on.y, p.y, 1e-6);
    }
    EXPECT_LT(atdp::parameterOf(h.handle[0], tr.radians(), tr.offset), 0);
    EXPECT_GT(atdp::parameterOf(h.handle[1], tr.radians(), tr.offset), 0);

    const double z = 8;
    const Point rot = atdp::calcAngPoint(tr, z);
    const double along = (rot.x - 400) * std::sin(tr.radians()) + (rot.y + 250) * std::cos(tr.radians());
    EXPECT_NEAR(std::fabs(along), atdp::deviceLengthToLogicalLength(23, z), 1e-9);
    EXPECT_EQ(along > 0, step >= 64) << "step " << step;
  }
}

TEST(TrajectoryDrags, CurveDragBendsThroughThePointer) {
  const atdp::Trajectory tr{0, 80, {0, 0}};  // axis north, tangent east
  const double width = 1600;                 // 1.7 pixels: 11 units
  EXPECT_EQ(atdp::curveDragCurvature({5, 300}, tr, width), tr.curvature()) << "on the axis";
  EXPECT_EQ(atdp::curveDragCurvature({300, 8}, tr, width), 0.0) << "on the tangent";
  EXPECT_DOUBLE_EQ(atdp::curveDragCurvature({200, 100}, tr, width), 100.0 / (200.0 * 200.0));
  EXPECT_DOUBLE_EQ(atdp::curveDragCurvature({-200, -100}, tr, width), -100.0 / (200.0 * 200.0));
  EXPECT_EQ(atdp::curveDragCurvature({6000, 300}, tr, width), 0.0) << "below 1e-5 is straight";
  // At a width of 2,470 the band of 1.7 pixels is exactly 17 units: its edge belongs to it.
  EXPECT_EQ(atdp::curveDragCurvature({17, 300}, tr, 2470), tr.curvature()) << "on the band's edge";
  EXPECT_DOUBLE_EQ(atdp::curveDragCurvature({18, 300}, tr, 2470), 300.0 / (18.0 * 18.0));
}

TEST(TrajectoryDrags, RotationDragTurnsTheAxisTowardsThePointer) {
  const struct {
    Point pointer;
    int step;
    double angle;
  } cases[] = {{{0, -50}, 64, 180},  {{0, -50}, 63, 0},    {{0, 50}, 64, 0},   {{0, 50}, 63, -180},
               {{50, 0}, 64, 90},    {{50, 0}, 63, -90},   {{-50, 0}, 64, -90}, {{-50, 0}, 63, 90},
               {{50, 50}, 64, 45},   {{-50, -50}, 64, -135}, {{0, 0}, 64, 0}};
  for (auto c : cases) {
    const atdp::Trajectory tr{10, c.step, {100, 200}};
    const Point pointer{100 + c.pointer.x, 200 + c.pointer.y};
    EXPECT_NEAR(atdp::rotationDragAngle(pointer, tr), c.angle, 1e-9)
        << c.pointer.x << ", " << c.pointer.y << " step " << c.step;
  }
}

TEST(TrajectoryDrags, ArrowKeysWrapTheAngle) {
  EXPECT_EQ(atdp::nudgedAngle(179, 1), -180);
  EXPECT_EQ(atdp::nudgedAngle(-180, -1), 179);
  EXPECT_EQ(atdp::nudgedAngle(0, 1), 1);
  EXPECT_EQ(atdp::nudgedAngle(-179, -1), -180);
}

// ---- The movement --------------------------------------------------------------------------------

// A straight trajectory at 30 degrees through (100, -200), the transit at its vertex, 40 km/h at
// 25 frames per second: 4.4444 logical units per frame.
atdp::Movement straightMovement(long before, long after) {
  atdp::Movement m;
  m.trajectory = {30, 64, {100, -200}};
  m.speed = 40;
  m.framesSetting = 4;
  m.transitTime = 100 * kSecond;
  m.startTime = m.transitTime - before;
  m.endTime = m.transitTime + after;
  m.transitPoint = {100, -200};
  return m;
}

Point onLine(const atdp::Movement& m, double t) {
  return atdp::parabolaFunc(t, m.trajectory.radians(), 0, m.trajectory.offset);
}

TEST(TrajectoryMovement, EqualTimesLeaveTheTransitAlone) {
  atdp::Movement m = straightMovement(0, 0);
  m.transitPoint = {130, -150};  // off the line: start and end are the point as read
  PositionQueue queue{{1, 1}, {2, 2}};
  const atdp::MovementPoints p = atdp::calcPoints(m, queue);
  EXPECT_TRUE(p.startValid && p.endValid);
  EXPECT_EQ(p.start, m.transitPoint);
  EXPECT_EQ(p.end, m.transitPoint);
  ASSERT_EQ(queue.size(), 1u);
  const double tT = atdp::parameterOf(m.transitPoint, m.trajectory.radians(), m.trajectory.offset);
  EXPECT_EQ(queue[0], onLine(m, tT)) << "the transit's point of the trajectory";
}

// An unknown frame setting has no frames to count: every time is the transit's.
TEST(TrajectoryMovement, AnUnknownFrameSettingCountsNoFrames) {
  for (int setting : {6, 7, -1, 255}) {
    atdp::Movement m = straightMovement(5 * kSecond, 5 * kSecond);
    m.framesSetting = setting;
    PositionQueue queue;
    const atdp::MovementPoints p = atdp::calcPoints(m, queue);
    EXPECT_TRUE(p.startValid && p.endValid) << setting;
    EXPECT_EQ(p.start, m.transitPoint);
    EXPECT_EQ(p.end, m.transitPoint);
    ASSERT_EQ(queue.size(), 1u) << setting;
    EXPECT_TRUE(std::isfinite(queue[0].x) && std::isfinite(queue[0].y));
  }
}

// Five seconds either side at 25 frames per second: 125 frames back, the transit, 125 forward.
// On a straight line each frame's position is recorded before the fraction of its path is
// walked: frame k lies at tT + k s + (s - floor s) going back and tT + k s - (s - floor s) going
// forward.
TEST(TrajectoryMovement, StraightLinePositionsFrameByFrame) {
  const atdp::Movement m = straightMovement(5 * kSecond, 5 * kSecond);
  PositionQueue queue;
  const atdp::MovementPoints p = atdp::calcPoints(m, queue);
  ASSERT_EQ(queue.size(), 251u);
  EXPECT_EQ(queue[125], onLine(m, 0)) << "the transit in the middle";
  const double s = 10000.0 / (25 * 3600.0) * 40;
  const double rest = s - std::floor(s);
  for (int k = -125; k <= 125; ++k) {
    if (k == 0) continue;
    const double t = k < 0 ? k * s + rest : k * s - rest;
    const Point want = onLine(m, t);
    const Point got = queue[static_cast<size_t>(k + 125)];
    ASSERT_NEAR(got.x, want.x, 1e-9) << "frame " << k;
    ASSERT_NEAR(got.y, want.y, 1e-9) << "frame " << k;
  }
  EXPECT_TRUE(p.startValid && p.endValid);
  EXPECT_EQ(p.start, queue.front());
  EXPECT_EQ(p.end, queue.back());
}

// The trigger flag above the start time's bits is no part of the time; an end at the transit
// walks back from it to the start alone.
TEST(TrajectoryMovement, TheTriggerFlagAndAnEndAtTheTransit) {
  atdp::Movement flagged = straightMovement(5 * kSecond, 5 * kSecond);
  flagged.startTime |= atdp::kStartByTrigger;
  PositionQueue queue;
  (void)atdp::calcPoints(flagged, queue);
  EXPECT_EQ(queue.size(), 251u);

  const atdp::Movement ending = straightMovement(5 * kSecond, 0);
  PositionQueue back;
  const atdp::MovementPoints p = atdp::calcPoints(ending, back);
  ASSERT_EQ(back.size(), 126u);
  EXPECT_TRUE(p.startValid && p.endValid);
  EXPECT_EQ(p.end, ending.transitPoint);
  EXPECT_EQ(p.start, back.front());
  const double tT =
      atdp::parameterOf(ending.transitPoint, ending.trajectory.radians(), ending.trajectory.offset);
  EXPECT_EQ(back.back(), onLine(ending, tT));
}

// A start one frame before the transit: that frame, the transit, then the frames after it. A
// start at the transit: the transit once, then the frames after it.
TEST(TrajectoryMovement, AStartOneFrameBeforeOrAtTheTransit) {
  const double s = 10000.0 / (25 * 3600.0) * 40;
  const double rest = s - std::floor(s);
  {
    const atdp::Movement m = straightMovement(24, 5 * kSecond);  // 24 ticks: one frame
    PositionQueue queue;
    const atdp::MovementPoints p = atdp::calcPoints(m, queue);
    ASSERT_EQ(queue.size(), 127u);
    EXPECT_NEAR(queue.front().x, onLine(m, -s + rest).x, 1e-9);
    EXPECT_EQ(queue[1], onLine(m, 0));
    EXPECT_TRUE(p.startValid && p.endValid);
    EXPECT_EQ(p.start, queue.front());
  }
  {
    const atdp::Movement m = straightMovement(0, 1 * kSecond);
    PositionQueue queue;
    const atdp::MovementPoints p = atdp::calcPoints(m, queue);
    ASSERT_EQ(queue.size(), 26u);
    EXPECT_EQ(queue[0], onLine(m, 0));
    EXPECT_NEAR(queue[1].x, onLine(m, s - rest).x, 1e-9);
    EXPECT_EQ(p.start, m.transitPoint);
    EXPECT_EQ(p.end, queue.back());
  }
}

// Start and end on the same side of the transit: the queue still runs from the start.
TEST(TrajectoryMovement, StartAndEndOnOneSideOfTheTransit) {
  const double s = 10000.0 / (25 * 3600.0) * 40;
  const double rest = s - std::floor(s);
  {
    // Both after: frames 25 to 75.
    atdp::Movement m = straightMovement(-1 * kSecond, 3 * kSecond);
    PositionQueue queue;
    const atdp::MovementPoints p = atdp::calcPoints(m, queue);
    ASSERT_EQ(queue.size(), 51u);
    EXPECT_NEAR(queue.front().x, onLine(m, 25 * s - rest).x, 1e-9);
    EXPECT_NEAR(queue.back().y, onLine(m, 75 * s - rest).y, 1e-9);
    EXPECT_TRUE(p.startValid && p.endValid);
    EXPECT_EQ(p.start, queue.front());
    EXPECT_EQ(p.end, queue.back());
  }
  {
    // Both before: frames -75 to -25.
    atdp::Movement m = straightMovement(3 * kSecond, -1 * kSecond);
    PositionQueue queue;
    const atdp::MovementPoints p = atdp::calcPoints(m, queue);
    ASSERT_EQ(queue.size(), 51u);
    EXPECT_NEAR(queue.front().x, onLine(m, -75 * s + rest).x, 1e-9);
    EXPECT_NEAR(queue.back().x, onLine(m, -25 * s + rest).x, 1e-9);
    EXPECT_EQ(p.start, queue.front());
    EXPECT_EQ(p.end, queue.back());
  }
  {
    // Start equal to end, a second after the transit: one point, both there.
    atdp::Movement m = straightMovement(-1 * kSecond, 1 * kSecond);
    PositionQueue queue;
    const atdp::MovementPoints p = atdp::calcPoints(m, queue);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_TRUE(p.startValid && p.endValid);
    EXPECT_EQ(p.start, p.end);
    EXPECT_NEAR(p.start.x, onLine(m, 25 * s - rest).x, 1e-9);
  }
}

// Start and end far out: the points recorded as start and end stay on the drawn stretch of the
// trajectory (parameter -14000 .. 14000), the queue keeps the real positions.
TEST(TrajectoryMovement, FarStartAndEndPointsAreClampedToTheDrawnStretch) {
  atdp::Movement m = straightMovement(60 * kSecond, 60 * kSecond);
  m.speed = 300;  // 33.3 units a frame: 50,000 units in a minute
  PositionQueue queue;
  const atdp::MovementPoints p = atdp::calcPoints(m, queue);
  EXPECT_EQ(queue.size(), 3001u);
  const Point first = onLine(m, -atdp::kAreaPQRect), last = onLine(m, atdp::kAreaPQRect);
  EXPECT_NEAR(p.start.x, first.x, 1e-9);
  EXPECT_NEAR(p.start.y, first.y, 1e-9);
  EXPECT_NEAR(p.end.x, last.x, 1e-9);
  EXPECT_NEAR(p.end.y, last.y, 1e-9);
  const double tFirst = atdp::parameterOf(queue.front(), m.trajectory.radians(), m.trajectory.offset);
  EXPECT_LT(tFirst, -49000);
}

// The walk stops at its limit: the frames beyond are left out, the end is never reached, and the
// queue is never empty, whatever the curve.
TEST(TrajectoryMovement, TheWalkLimitShortensTheQueue) {
  atdp::Movement m = straightMovement(0, 30 * 60 * kSecond);  // half an hour
  m.speed = 1000;  // 111 units a frame: the limit after some 30,600 frames
  PositionQueue queue;
  const atdp::MovementPoints p = atdp::calcPoints(m, queue);
  EXPECT_FALSE(p.endValid);
  EXPECT_GT(queue.size(), 30000u);
  EXPECT_LT(queue.size(), 45000u);
  const double tLast = atdp::parameterOf(queue.back(), m.trajectory.radians(), m.trajectory.offset);
  EXPECT_LT(tLast, atdp::kAreaCalcLimit);

  for (int step : {0, 127}) {
    atdp::Movement curved = straightMovement(2 * kSecond, 2 * kSecond);
    curved.trajectory.curveStep = step;
    PositionQueue q;
    const atdp::MovementPoints cp = atdp::calcPoints(curved, q);
    EXPECT_EQ(q.size(), 101u) << "step " << step;
    EXPECT_TRUE(cp.startValid && cp.endValid);
    for (const Point& pt : q) ASSERT_TRUE(std::isfinite(pt.x) && std::isfinite(pt.y));
  }
}

// Frames of a whole number of units end on a step; the walk stops before a step that would reach
// its limit: the frame that would end one unit short of the limit is the first left out.
TEST(TrajectoryMovement, TheWalkStopsBeforeTheStepThatReachesItsLimit) {
  atdp::Movement m;
  m.trajectory = {0, 64, {0, 0}};  // due east through the listener
  m.speed = 9000;                  // 1,000 units a frame at 25 frames a second
  m.framesSetting = 4;
  m.transitTime = 100 * kSecond;
  m.startTime = m.transitTime;
  m.endTime = m.transitTime + 200 * kSecond;
  m.transitPoint = {999, 0};  // frame 3,399 would end at 3,399,999
  PositionQueue queue;
  const atdp::MovementPoints p = atdp::calcPoints(m, queue);
  EXPECT_FALSE(p.endValid);
  ASSERT_EQ(queue.size(), 3399u) << "the transit and 3,398 frames";
  EXPECT_EQ(queue[1], (Point{1999, 0}));
  EXPECT_EQ(queue.back(), (Point{3398999, 0}));
}

// Along a curve each frame walks its path on the chords of the trajectory: the first and last
// frames' positions lie less than a step short of the whole path, measured along the parabola.
TEST(TrajectoryMovement, CurvedFramesWalkTheirPathAlongTheParabola) {
  atdp::Movement m = straightMovement(5 * kSecond, 5 * kSecond);
  m.trajectory.curveStep = 127;
  PositionQueue queue;
  (void)atdp::calcPoints(m, queue);
  ASSERT_EQ(queue.size(), 251u);
  const double c = m.trajectory.curvature();
  const auto arc = [c](double t) {
    return t / 2 * std::sqrt(1 + 4 * c * c * t * t) + std::asinh(2 * c * t) / (4 * c);
  };
  const double path = 125 * 10000.0 / (25 * 3600.0) * 40;
  for (const Point& p : {queue.front(), queue.back()}) {
    const double t = std::fabs(atdp::parameterOf(p, m.trajectory.radians(), m.trajectory.offset));
    EXPECT_LT(arc(t), path + 0.01);
    EXPECT_GT(arc(t), path - 2.5);
  }
}

// The frames of a time: whole seconds by the rate plus the frames of the rest, toward zero.
TEST(TrajectoryMovement, FramesOfATime) {
  EXPECT_EQ(atdp::framesIn(3000, 25), 125);
  EXPECT_EQ(atdp::framesIn(-3000, 25), -125);
  EXPECT_EQ(atdp::framesIn(-23, 25), 0);
  EXPECT_EQ(atdp::framesIn(619, 30), 30);
  EXPECT_EQ(atdp::framesIn(600, 24), 24);
  EXPECT_EQ(atdp::framesIn(600, 0), 0);
  EXPECT_EQ(atdp::frameRate(0), 30);
  EXPECT_EQ(atdp::frameRate(3), 30);
  EXPECT_EQ(atdp::frameRate(4), 25);
  EXPECT_EQ(atdp::frameRate(5), 24);
  EXPECT_EQ(atdp::frameRate(6), 0);
}

// ---- The polyline ------------------------------------------------------------------------------

TEST(TrajectoryPolyline, StartAndEndLieOnTheSampledParabola) {
  const atdp::Trajectory tr{-40, 90, {300, 150}};
  const atdp::ZoomState zoom = zoomAt(50);
  const Point start = atdp::parabolaFunc(-307.3, tr.radians(), tr.curvature(), tr.offset);
  const Point end = atdp::parabolaFunc(512.9, tr.radians(), tr.curvature(), tr.offset);
  const std::vector<atdp::DevicePoint> line = atdp::calcParabolaPos(tr, zoom, start, end);
  const size_t n = static_cast<size_t>(28000 / atdp::kZoomRange[zoom.index].step);
  EXPECT_EQ(line.size(), n) << "the samples, with start and end in their places";
  EXPECT_EQ(line.front(),
            atdp::logicalToDevice(atdp::parabolaFunc(-14000, tr.radians(), tr.curvature(), tr.offset),
                                  zoom.factor));
  const auto at = [&](const Point& p) {
    return std::find(line.begin(), line.end(), atdp::logicalToDevice(p, zoom.factor)) - line.begin();
  };
  const auto iStart = at(start), iEnd = at(end);
  ASSERT_LT(iStart, static_cast<long>(line.size()));
  ASSERT_LT(iEnd, static_cast<long>(line.size()));
  EXPECT_LT(iStart, iEnd);
  // The start sits between the samples of the parameters around it.
  const double step = atdp::kZoomRange[zoom.index].step;
  const double before = -14000 + std::floor((-307.3 + 14000) / step) * step;
  EXPECT_EQ(line[static_cast<size_t>(iStart - 1)],
            atdp::logicalToDevice(atdp::parabolaFunc(before, tr.radians(), tr.curvature(), tr.offset),
                                  zoom.factor));
}

// A start that falls on a sample is that sample: it is not drawn a second time beside it.
TEST(TrajectoryPolyline, AStartOnASampleIsDrawnOnce) {
  const atdp::Trajectory tr{0, atdp::kStraightCurve, {0, 0}};
  const atdp::ZoomState zoom = zoomAt(100);
  const double step = atdp::kZoomRange[zoom.index].step;
  const double onSample = -14000 + 900 * step;
  const Point start = atdp::parabolaFunc(onSample, tr.radians(), tr.curvature(), tr.offset);
  ASSERT_EQ(atdp::parameterOf(start, tr.radians(), tr.offset), onSample);
  const Point end = atdp::parabolaFunc(onSample + 10 * step + 7, tr.radians(), tr.curvature(),
                                       tr.offset);
  const std::vector<atdp::DevicePoint> line = atdp::calcParabolaPos(tr, zoom, start, end);
  const auto twice = std::adjacent_find(line.begin(), line.end());
  EXPECT_EQ(twice, line.end()) << "at " << (twice - line.begin());
  EXPECT_NE(std::find(line.begin(), line.end(), atdp::logicalToDevice(start, zoom.factor)),
            line.end());
}

}  // namespace
