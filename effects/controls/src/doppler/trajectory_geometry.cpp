#include "trajectory_geometry.h"

#include <algorithm>
#include <cmath>

namespace atdp {

namespace {

using AutoDopplerHelpers::Pi;

// Pixels far outside every widget, with room left for the arithmetic done on them.
constexpr double kPixelLimit = 1e9;
// A value this near a whole number is that number: the logical point of a pixel maps back onto
// the pixel, where the rounding of the division would leave it a hair below.
constexpr double kWholeTolerance = 1e-7;

// v truncated toward zero.
int pixel(double v) {
  if (std::isnan(v)) return 0;
  v = std::clamp(v, -kPixelLimit, kPixelLimit);
  const double whole = std::round(v);
  if (std::fabs(v - whole) < kWholeTolerance) v = whole;
  return static_cast<int>(v);
}

double log2Of(double v) { return std::log10(v) / std::log10(2.0); }

constexpr double kAreaWidth = 2 * kAreaRect;  // 12800

}  // namespace

double Trajectory::radians() const { return angle * Pi / 180.0; }

Point parabolaFunc(double t, double a, double c, const Point& o) {
  const double ct2 = c * t * t;
  return {t * std::cos(a) + ct2 * std::sin(a) + o.x, ct2 * std::cos(a) - t * std::sin(a) + o.y};
}

double parameterOf(const Point& q, double a, const Point& o) {
  return (q.x - o.x) * std::cos(a) - (q.y - o.y) * std::sin(a);
}

// ---- Zoom and mapping ------------------------------------------------------------------------

void setZoom(ZoomState& zoom, double s) {
  zoom.slider = s;
  zoom.multiplier = std::pow(2.0, (s - 100.0) * -6.0 / 100.0);
  getZoom(zoom, zoom.multiplier);
  zoom.grid = kZoomRange[zoom.index].grid;
  getAreaSize(zoom, zoom.index);
}

void getZoom(ZoomState& zoom, double m) {
  zoom.multiplier = m;
  if (m == 1.0) {
    zoom.index = 0;
  } else {
    double upper = 2.0;
    for (int i = 1; i < kZoomSteps; ++i, upper *= 2.0) {
      if (m > upper / 2.0 && m <= upper) {
        zoom.index = i;
        break;
      }
    }
  }
  getAreaSize(zoom, zoom.index);
}

void getAreaSize(ZoomState& zoom, int index) {
  zoom.width = kZoomRange[std::clamp(index, 0, kZoomSteps - 1)].area;
  const double v = kZoomMinMax[0] * zoom.multiplier;
  if (v >= kZoomMinMax[1]) {
    zoom.factor = 1.0;
  } else {
    zoom.width = v;
    zoom.factor = kZoomMinMax[1] / v;
  }
}

int zoomFitSlider(double extent) {
  double m = 1.0;
  for (double half = 100.0; m < 64.0 && extent > half; half *= 2.0) m *= 2.0;
  return static_cast<int>(log2Of(m) / -6.0 * 100.0 + 101.0);
}

int logicalXToDeviceX(double x, double z) {
  return kDAreaRect.x1 + pixel((x * z + kAreaRect) * kDAreaRect.width() / kAreaWidth);
}

int logicalYToDeviceY(double y, double z) {
  return kDAreaRect.y1 + pixel((-y * z + kAreaRect) * kDAreaRect.height() / kAreaWidth);
}

DevicePoint logicalToDevice(const Point& p, double z) {
  return {logicalXToDeviceX(p.x, z), logicalYToDeviceY(p.y, z)};
}

double deviceXToLogicalX(int x, double z) {
  return (-kAreaRect + (x - kDAreaRect.x1) * kAreaWidth / kDAreaRect.width()) / z;
}

double deviceYToLogicalY(int y, double z) {
  return -(-kAreaRect + (y - kDAreaRect.y1) * kAreaWidth / kDAreaRect.height()) / z;
}

Point deviceToLogical(DevicePoint p, double z) {
  return {deviceXToLogicalX(p.x, z), deviceYToLogicalY(p.y, z)};
}

double deviceLengthToLogicalLength(int n, double z) {
  return deviceXToLogicalX(kDAreaCentre.x + n, z);
}

// ---- Readout and handles ---------------------------------------------------------------------

void calcTransit(const Point& transit, TransitReadout& readout) {
  const double x = transit.x, y = transit.y;
  if (x > 0) {
    readout.angle = static_cast<int>(90.0 - std::atan(y / x) * 180.0 / Pi);
  } else if (x < 0) {
    readout.angle = static_cast<int>(-(std::atan(y / x) * 180.0 / Pi + 90.0));
  } else if (y < 0) {
    readout.angle = 180;
  } else if (y > 0) {
    readout.angle = 0;
  }
  readout.distance = pixel(std::sqrt(x * x + y * y));
}

CurveHandles calcClossPoint(const Trajectory& trajectory, double visibleWidth) {
  const double r = kCurveHandleGuideCircleRadius * visibleWidth / kDAreaRect.width();
  const double c = trajectory.curvature();
  const double ac = std::fabs(c);
  const double t =
      c == 0 ? r : std::sqrt((std::sqrt(r * r + 1.0 / (4.0 * c * c)) - 1.0 / (2.0 * ac)) / ac);
  const double a = trajectory.radians();
  return {{parabolaFunc(-t, a, c, trajectory.offset), parabolaFunc(t, a, c, trajectory.offset)}};
}

Point calcAngPoint(const Trajectory& trajectory, double zoomFactor) {
  const double l = deviceLengthToLogicalLength(kAngleHandleGuideCircleRadius, zoomFactor);
  const double a = trajectory.radians();
  const double side = trajectory.curveStep >= kStraightCurve ? 1.0 : -1.0;
  return {trajectory.offset.x + side * l * std::sin(a), trajectory.offset.y + side * l * std::cos(a)};
}

// ---- Drags and nudges ----------------------------------------------------------------------------

namespace {
constexpr double kDragEpsilon = 1.7;       // pixels
constexpr double kStraightEpsilon = 1e-5;  // curvature
}  // namespace

double curveDragCurvature(const Point& l, const Trajectory& trajectory, double visibleWidth) {
  const double a = trajectory.radians();
  const double dx = l.x - trajectory.offset.x, dy = l.y - trajectory.offset.y;
  const double u = dx * std::cos(a) - dy * std::sin(a);  // along the tangent
  const double v = dx * std::sin(a) + dy * std::cos(a);  // along the axis
  const double threshold = visibleWidth * kDragEpsilon / kDAreaRect.width();
  double c = trajectory.curvature();
  if (std::fabs(u) <= threshold) {
    // On the axis no parabola of this vertex passes: the curve stays.
  } else if (std::fabs(v) <= threshold) {
    c = 0;
  } else {
    c = v / (u * u);
  }
  return std::fabs(c) < kStraightEpsilon ? 0.0 : c;
}

double rotationDragAngle(const Point& l, const Trajectory& trajectory) {
  const double dx = l.x - trajectory.offset.x, dy = l.y - trajectory.offset.y;
  const double r = std::atan(dy / dx) * 180.0 / Pi;
  if (trajectory.curveStep >= kStraightCurve) {
    if (dx < 0) return -(r + 90.0);
    if (dx > 0) return 90.0 - r;
    return dy < 0 ? 180.0 : 0.0;
  }
  if (dx < 0) return 90.0 - r;
  if (dx > 0) return -(r + 90.0);
  return dy < 0 ? 0.0 : -180.0;
}

double nudgedAngle(double angle, int direction) {
  const double next = angle + (direction > 0 ? 1.0 : -1.0);
  if (next >= 180.0) return -180.0;
  if (next < -180.0) return 179.0;
  return next;
}

// ---- The movement --------------------------------------------------------------------------------

int frameRate(int framesSetting) {
  if (framesSetting >= 0 && framesSetting <= 3) return 30;
  if (framesSetting == 4) return 25;
  if (framesSetting == 5) return 24;
  return 0;
}

long framesIn(long ticks, int rate) {
  if (rate <= 0) return 0;
  return ticks / (600 / rate);
}

namespace {

// One walk along the trajectory, frame by frame: a parameter t, the height c t² reached (kept
// along the chord inside a frame), and the path still to go in the present frame.
class Walk {
 public:
  Walk(const Trajectory& trajectory, double tStart, double pathPerFrame, int direction)
      : m_a(trajectory.radians()),
        m_c(trajectory.curvature()),
        m_o(trajectory.offset),
        m_s(pathPerFrame),
        m_dir(direction),
        m_t(tStart),
        m_y(m_c * tStart * tStart),
        m_r(pathPerFrame) {}

  // Walks whole steps of one parameter unit while the path lasts; answers false, having
  // recorded nothing, when the walk limit comes first (the frame is skipped).
  bool frame() {
    for (;;) {
      const double next = m_t + m_dir;
      if (m_dir > 0 ? !(next < kAreaCalcLimit) : !(next > -kAreaCalcLimit)) return false;
      const double y = m_c * next * next;
      const double chord = std::sqrt((next - m_t) * (next - m_t) + (y - m_y) * (y - m_y));
      if (chord <= m_r) {
        m_r -= chord;
        m_t = next;
        m_y = y;
        continue;
      }
      m_nextT = next;
      m_nextY = y;
      m_chord = chord;
      return true;
    }
  }
  // The rest of the frame's path, inside the chord the frame ended in.
  void advance() {
    m_y += (m_nextY - m_y) * m_r / m_chord;
    m_t += (m_nextT - m_t) * m_r / m_chord;
    m_r = m_s;
  }
  Point position() const { return parabolaFunc(m_t, m_a, m_c, m_o); }
  // A start or end point: the position with t kept inside the drawn parameter range in the
  // walk's direction.
  Point clampedPosition() const {
    const double t = m_dir > 0 ? std::min(m_t, kAreaPQRect) : std::max(m_t, -kAreaPQRect);
    return parabolaFunc(t, m_a, m_c, m_o);
  }

 private:
  double m_a, m_c;
  Point m_o;
  double m_s;
  int m_dir;
  double m_t, m_y, m_r;
  double m_nextT = 0, m_nextY = 0, m_chord = 1;
};

// A start or end point the walk reaches.
struct PointMark {
  bool& valid;
  Point& point;
  void set(const Point& p) {
    valid = true;
    point = p;
  }
};

constexpr bool kAtBack = true, kAtFront = false;

// Walks the frames 1 .. farFrame away from the transit. Frames before nearFrame are only
// advanced; from nearFrame on each frame's position goes to the queue (at its back or its front),
// the frame nearFrame marks the near point when one is asked for, and farFrame marks the far
// point and ends the walk. With both points asked for and one frame for both, that frame marks
// them together and nothing is queued.
void walkFrames(Walk& walk, long nearFrame, long farFrame, bool atBack, PositionQueue& queue,
                PointMark* nearMark, PointMark& farMark) {
  for (long n = 1; n <= farFrame; ++n) {
    if (!walk.frame()) continue;
    if (n < nearFrame) {
      walk.advance();
      continue;
    }
    if (nearMark && nearFrame == farFrame) {
      nearMark->set(walk.clampedPosition());
      farMark.set(walk.clampedPosition());
      return;
    }
    if (atBack) queue.push_back(walk.position());
    else queue.push_front(walk.position());
    if (nearMark && n == nearFrame) nearMark->set(walk.clampedPosition());
    if (n == farFrame) {
      farMark.set(walk.clampedPosition());
      return;
    }
    walk.advance();
  }
}

}  // namespace

MovementPoints calcPoints(const Movement& movement, PositionQueue& queue) {
  MovementPoints out;
  const Trajectory& tr = movement.trajectory;
  const double a = tr.radians();
  const double c = tr.curvature();
  const Point& o = tr.offset;
  const double tT = parameterOf(movement.transitPoint, a, o);
  const Point atTransit = parabolaFunc(tT, a, c, o);
  queue.clear();

  const int rate = frameRate(movement.framesSetting);
  const long s = movement.startTime & kTimeMask;
  const long t = movement.transitTime & kTimeMask;
  const long e = movement.endTime & kTimeMask;
  const long fs = framesIn(s - t, rate);
  const long fe = framesIn(e - t, rate);

  if (fs == 0) {
    out.startValid = true;
    out.start = movement.transitPoint;
    queue.push_front(atTransit);
  }
  if (fe == 0) {
    out.endValid = true;
    out.end = movement.transitPoint;
    // Start and end at the transit (or no frame rate to count by): the transit's point alone.
    if (fs == 0) return out;
    queue.push_front(atTransit);
  }

  const double path = 10000.0 / (rate * 3600.0) * movement.speed;
  PointMark startMark{out.startValid, out.start};
  PointMark endMark{out.endValid, out.end};
  Walk last(tr, tT, path, 1);
  if (s > t) {
    // The source starts after the transit: one walk forward, recording from the start frame.
    Walk walk(tr, tT, path, 1);
    walkFrames(walk, fs, fe, kAtBack, queue, &startMark, endMark);
    last = walk;
  } else if (t < e) {
    // The normal case: back from the transit to the start, then forward to the end.
    Walk back(tr, tT, path, -1);
    walkFrames(back, 1, -fs, kAtFront, queue, nullptr, startMark);
    if (fe != 0 && fs != 0) queue.push_back(atTransit);
    Walk forward(tr, tT, path, 1);
    walkFrames(forward, 1, fe, kAtBack, queue, nullptr, endMark);
    last = forward;
  } else {
    // Start and end before the transit: one walk back, recording from the end frame.
    Walk walk(tr, tT, path, -1);
    walkFrames(walk, -fe, -fs, kAtFront, queue, &endMark, startMark);
    last = walk;
  }
  if (queue.empty()) queue.push_back(last.position());
  return out;
}

std::vector<DevicePoint> calcParabolaPos(const Trajectory& trajectory, const ZoomState& zoom,
                                         const Point& start, const Point& end) {
  const double step = kZoomRange[std::clamp(zoom.index, 0, kZoomSteps - 1)].step;
  const auto n = static_cast<size_t>(2 * kAreaPQRect / step);
  const double a = trajectory.radians();
  const double c = trajectory.curvature();
  const Point& o = trajectory.offset;
  const double tS = parameterOf(start, a, o);
  const double tE = parameterOf(end, a, o);
  std::vector<DevicePoint> points;
  points.reserve(n + 2);
  for (double t = -kAreaPQRect; t <= kAreaPQRect && points.size() < n; t += step) {
    points.push_back(logicalToDevice(parabolaFunc(t, a, c, o), zoom.factor));
    const double next = t + step;
    if (next > tS && tS > t) points.push_back(logicalToDevice(start, zoom.factor));
    if (next > tE && tE > t) points.push_back(logicalToDevice(end, zoom.factor));
  }
  return points;
}

}  // namespace atdp
