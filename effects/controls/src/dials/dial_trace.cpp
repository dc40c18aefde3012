#include "dial_trace.h"

#include "dial_angles.h"

#include <cmath>

namespace dialangles {

namespace {

// The far point of the ray from the centre that a stopped knob waits behind.
constexpr double kFarRadius = 999.9;
// Below this the products of the segment crossing count as zero.
constexpr double kCrossingTolerance = 1e-6;

TPoint along(TPoint c, double angle, double radius) {
  return {c.x + radius * std::cos(kPi / 2 - angle), c.y - radius * std::sin(kPi / 2 - angle)};
}

// The side of n against the line through p and c.
double side(TPoint c, TPoint p, TPoint n) {
  return (c.x - p.x) * (n.y - p.y) - (c.y - p.y) * (n.x - p.x);
}

}  // namespace

bool angleOf(TPoint p, TPoint c, double* angle) {
  if (p.x == c.x && p.y == c.y) return false;
  *angle = normaliseRadians(kPi / 2 - std::atan2(-(p.y - c.y), p.x - c.x));
  return true;
}

bool segmentCrossing(TPoint p1, TPoint p2, TPoint p3, TPoint p4, TPoint* crossing) {
  const double dx = p2.x - p1.x;
  const double a = (p3.x - p1.x) * (p1.y - p2.y) + (p3.y - p1.y) * dx;
  const double b = (p1.y - p2.y) * (p4.x - p1.x) + (p4.y - p1.y) * dx;
  const double c = (p1.y - p3.y) * (p4.x - p3.x) + (p1.x - p3.x) * (p3.y - p4.y);
  const double e = (p4.x - p3.x) * (p2.y - p3.y) + (p3.y - p4.y) * (p2.x - p3.x);
  if (a * b > kCrossingTolerance || c * e > kCrossingTolerance || c == e) return false;
  const double t = c / (c - e);
  *crossing = {p1.x + t * dx, p1.y + t * (p2.y - p1.y)};
  return true;
}

double TAngleTrace::knobDegrees() const {
  return degrees(m_knob);
}

TPoint TAngleTrace::seen(TPoint p) const {
  if (!m_clockwise) p.y = 2 * m_centre.y - p.y;
  if (m_opposite) p = {2 * m_centre.x - p.x, 2 * m_centre.y - p.y};
  return p;
}

void TAngleTrace::setKnob(double knob) {
  m_knob = knob;
  m_reference = along(m_centre, m_knob, 1.0);
}

double TAngleTrace::start(const TStart& s) {
  m_centre = s.centre;
  m_lower = s.lower;
  m_upper = s.upper;
  m_press = s.knob;
  m_clockwise = s.clockwise;
  m_opposite = false;
  m_absolute = s.absolute;
  m_pointer = seen(s.pointer);
  double a = 0;
  if (s.opposite && angleOf(m_pointer, m_centre, &a)) {
    // Measured as the distance of the two angles, so that it holds across the bottom too.
    const double facing = normaliseRadians(a - kPi);
    if (std::abs(normaliseRadians(facing - s.knob)) < kOppositeReach) {
      m_pointer = {2 * m_centre.x - m_pointer.x, 2 * m_centre.y - m_pointer.y};
      m_opposite = true;
    }
  }
  setKnob(s.knob);
  m_previous = m_pointer;
  m_grabOffset = 0;
  if (!m_absolute && angleOf(m_pointer, m_centre, &a)) m_grabOffset = m_press - a;
  return knobDegrees();
}

double TAngleTrace::trace(TPoint p, bool fine, double magnification) {
  m_pointer = seen(p);
  const TPoint n{std::trunc(m_pointer.x), std::trunc(m_pointer.y)};
  const TPoint c = m_centre;
  const TPoint prev = m_previous;
  const double s1 = side(c, prev, n);
  const double s2 = side(c, m_reference, n);
  const TPoint from = m_absolute ? m_reference : prev;
  double swept = std::abs(std::atan2(n.y - c.y, n.x - c.x) - std::atan2(from.y - c.y, from.x - c.x));
  if (swept >= kPi) swept = 2 * kPi - swept;

  double step = swept;
  if (fine) {
    step = swept * magnification;
  } else if (s1 * s2 < 0) {
    // The pointer is on the other side of the knob's own direction: the knob waits, and the way
    // back is measured from where the pointer crossed the ray behind the limit it is heading for.
    const double stop = kPi + (s1 >= 0 ? m_lower : m_upper);
    const TPoint far = along(c, stop, kFarRadius);
    TPoint crossing;
    m_previous = segmentCrossing(c, far, prev, n, &crossing) ? crossing : n;
    return knobDegrees();
  }
  m_previous = n;
  if (step > kLargestStep) return knobDegrees();
  double knob = s1 >= 0 ? m_knob - step : m_knob + step;
  if (s1 >= 0 && knob < m_lower) knob = m_lower;
  if (s1 < 0 && knob > m_upper) knob = m_upper;
  setKnob(knob);
  return knobDegrees();
}

bool TAngleTrace::reanchor() {
  double a = 0;
  if (!angleOf(m_pointer, m_centre, &a)) return false;
  setKnob(normaliseRadians(m_grabOffset + a));
  return true;
}

}  // namespace dialangles
