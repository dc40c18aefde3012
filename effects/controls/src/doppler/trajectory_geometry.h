// The computing half of the trajectory field, as plain functions: the mapping of the logical
// plane (0.1 m, x east, y north, the listener at the origin) onto the field's drawing area at
// seven zoom steps, the parabolic trajectory and its editing handles, the transit readout, the
// source's position frame by frame (the unit's position queue) and the polyline the field draws.
//
// The trajectory is P(t) = (t cos a + c t² sin a + o.x, c t² cos a - t sin a + o.y): a the
// bearing of the parabola's axis in radians (clockwise from north), c the curvature, o the vertex
// (the offset point); t runs along the tangent at the vertex, (cos a, -sin a), and the parabola
// opens towards (sin a, cos a) for c > 0.
//
// Every number turned into a pixel is truncated toward zero within the range of an int, so a
// point far outside the area (an extreme curve, a long movement) maps to a far pixel, never to
// an undefined one; a number within 1e-7 of a whole pixel counts as that pixel, so that the
// logical point of a pixel maps back onto it.
#pragma once

#include "atdp_params.h"

#include <effectcontrols/auto_doppler_helpers.h>

#include <vector>

namespace atdp {

using DevicePoint = AutoDopplerHelpers::Vector2<int>;
using AutoDopplerHelpers::PositionQueue;

struct DeviceRect {
  int x1, y1, x2, y2;
  bool contains(DevicePoint p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }
  int width() const { return x2 - x1 + 1; }
  int height() const { return y2 - y1 + 1; }
};

// The plane's area inside the field (247 x 239 pixels), its centre, and the logical ranges.
inline constexpr DeviceRect kDAreaRect{21, 23, 267, 261};
inline constexpr DevicePoint kDAreaCentre{144, 142};
inline constexpr double kAreaRect = 6400.0;          // (-6400, -6400, 6400, 6400) at zoom 1
inline constexpr double kAreaPQRect = 14000.0;       // the drawn parabola; start and end clamp
inline constexpr double kAreaCalcLimit = 3.4e6;      // the per-frame walk
inline constexpr double kZoomMinMax[2] = {200.0, 12800.0};
inline constexpr int kCurveHandleGuideCircleRadius = 46;
inline constexpr int kAngleHandleGuideCircleRadius = 23;

// The zoom steps: visible area width, grid interval, parabola sampling step (logical units).
struct ZoomRow {
  double area;
  double grid;
  double step;
};
inline constexpr int kZoomSteps = 7;
inline constexpr ZoomRow kZoomRange[kZoomSteps] = {
    {200, 25, 15},   {400, 50, 20},   {800, 100, 25},   {1600, 200, 30},
    {3200, 400, 35}, {6400, 800, 40}, {12800, 1600, 50},
};

// ---- The trajectory ----------------------------------------------------------------------------

struct Trajectory {
  double angle = 0;  // degrees
  int curveStep = kStraightCurve;
  Point offset;
  double radians() const;
  double curvature() const { return curveOfStep(curveStep); }
};

Point parabolaFunc(double t, double a, double c, const Point& o);
// The parameter of the point of the trajectory nearest q along the tangent (q projected).
double parameterOf(const Point& q, double a, const Point& o);

// ---- Zoom and mapping --------------------------------------------------------------------------

struct ZoomState {
  int index = 0;
  double slider = 0;      // the value last given to setZoom
  double multiplier = 0;  // 2^((100 - slider) * 6 / 100)
  double width = 0;       // the visible area width
  double factor = 0;      // the zoom factor z: 12800 / width
  double grid = 25;       // the grid interval
};

// The zoom slider's value s (100: the smallest area, 0: the largest): multiplier, step, width,
// factor and grid.
void setZoom(ZoomState& zoom, double s);
// The step of a multiplier (unchanged for one below 1 or above 64), then its area.
void getZoom(ZoomState& zoom, double m);
void getAreaSize(ZoomState& zoom, int index);
// The slider value that fits a trajectory whose points lie within extent of the listener in x
// and y (101, 84, 67, 51, 34, 17 or 1).
int zoomFitSlider(double extent);

int logicalXToDeviceX(double x, double z);
int logicalYToDeviceY(double y, double z);
DevicePoint logicalToDevice(const Point& p, double z);
double deviceXToLogicalX(int x, double z);
double deviceYToLogicalY(int y, double z);
Point deviceToLogical(DevicePoint p, double z);
// The logical x of the pixel n right of the area's centre.
double deviceLengthToLogicalLength(int n, double z);

// ---- Readout and handles ---------------------------------------------------------------------

struct TransitReadout {
  int angle = 0;     // degrees, the bearing of the transit point from the listener
  int distance = 0;  // logical units
};
// The bearing and distance of the transit point; a transit point at the listener keeps the
// angle it had.
void calcTransit(const Point& transit, TransitReadout& readout);

// The points of the parabola 46 pixels (in logical units of the visible width) from the vertex:
// [0] behind it (parameter -t), [1] ahead (t).
struct CurveHandles {
  Point handle[2];
};
CurveHandles calcClossPoint(const Trajectory& trajectory, double visibleWidth);
// The rotation handle: 23 pixels from the vertex on the axis, on the side the parabola opens to.
Point calcAngPoint(const Trajectory& trajectory, double zoomFactor);

// ---- Drags and nudges ----------------------------------------------------------------------------

// The curvature that bends the parabola through the pointer at l: unchanged within 1.7 pixels
// of the axis, straight within 1.7 pixels of the tangent (or below 1e-5), else through l.
double curveDragCurvature(const Point& l, const Trajectory& trajectory, double visibleWidth);
// The angle that turns the parabola's axis towards the pointer at l (the bearing from the
// vertex; the opposite bearing for a curve that opens the other way).
double rotationDragAngle(const Point& l, const Trajectory& trajectory);
// The angle turned by one degree (direction +1 or -1), kept within -180 .. 179.
double nudgedAngle(double angle, int direction);

// ---- The movement --------------------------------------------------------------------------------

struct Movement {
  Trajectory trajectory;
  double speed = 0;     // km/h
  int framesSetting = 0;  // the time reference's frame setting
  long startTime = 0;   // ticks; bit 27 the trigger flag
  long transitTime = 0;
  long endTime = 0;
  Point transitPoint;
};

struct MovementPoints {
  bool startValid = false;
  bool endValid = false;
  Point start;
  Point end;
};

// Frames per second of a frame setting: 30, 25, 24, or 0 for an unknown setting.
int frameRate(int framesSetting);
// Whole frames in d ticks at a rate, truncated toward zero (0 at rate 0).
long framesIn(long ticks, int rate);

// The start and end points and the source's position at every frame from the start to the end
// (queue entry 0 at the start time); the queue is refilled, never left empty. An unknown frame
// setting counts every time as the transit's: start and end at the transit point, the queue
// holding the transit's point of the trajectory alone.
MovementPoints calcPoints(const Movement& movement, PositionQueue& queue);

// The parabola sampled at the zoom step's interval over the parameters -14000 to 14000, as
// pixels, with the device points of start and end inserted where they lie.
std::vector<DevicePoint> calcParabolaPos(const Trajectory& trajectory, const ZoomState& zoom,
                                         const Point& start, const Point& end);

}  // namespace atdp
