// The angle model of the high-precision knob, apart from the widget: angles from 12 o'clock
// growing clockwise on the screen, normalised to (-180, 180] degrees or (-pi, pi] radians; the
// arc between the angles of the minimum and the maximum, mirrored top to bottom for a
// counter-clockwise knob; values to angles and back; the frames of the stepped switch.
//
// Ranges are taken as 64-bit, so the unset range of a control (param_control.h) computes without
// overflow; an empty range, an arc of no length or a range of one step (the switch) divides by
// nothing: the value stays at its minimum and the angle at the arc's start. Plain C++.
#pragma once

namespace dialangles {

inline constexpr double kPi = 3.14159265358979323846;
// Computed once, as pi / 180 and 180 / pi.
extern const double kDegreesToRadians;
extern const double kRadiansToDegrees;

// d - 360 n, n the integer part of (d + 180 sign(d)) / 360 (sign of 0 is -1); -180 becomes 180.
double normaliseDegrees(double d);
// The same in radians.
double normaliseRadians(double r);
double radians(double degrees);  // normalised
double degrees(double radians);  // normalised

// The knob's angles: minDegree and maxDegree as stored (normalised), the arc's direction.
struct TArc {
  double minDegree = -135.0;
  double maxDegree = 135.0;
  bool clockwise = true;
  // M(d): d itself clockwise, else the normalised 180 - d.
  double mirrored(double d) const;
  double mirroredMin() const { return mirrored(minDegree); }
  double mirroredMax() const { return mirrored(maxDegree); }
};

// The angle of v on the arc between the minimum and the maximum (degrees, normalised).
double angleOfValue(long long v, long long minimum, long long maximum, const TArc& arc);
// The value at angle a (degrees) of the arc, to the nearest step (not bounded to the range).
long long valueOfAngle(double a, long long minimum, long long maximum, const TArc& arc);

// The stepped switch: a range whose off value sits at one end takes no step of the arc.
enum class EOffEnd { kNone, kAtMinimum, kAtMaximum };
EOffEnd offEnd(long long offValue, long long minimum, long long maximum);
// The arc value at angle a (degrees).
long long switchValueOfAngle(double a, long long minimum, long long maximum, EOffEnd off,
                             const TArc& arc);
// The angle (degrees, not normalised) of v on the arc.
double switchAngleOfValue(long long v, long long minimum, long long maximum, EOffEnd off,
                          const TArc& arc);
// The frame of v among count frames, the arc's from minIndex on (off itself is frame 0).
int switchFrameIndex(long long v, long long minimum, long long maximum, EOffEnd off, int count,
                     int minIndex);

}  // namespace dialangles
