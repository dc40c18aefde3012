// The arithmetic of the dial, apart from the widget: the EQ Q tables between stored values and
// knob positions, the image index of a value (the plain scale and the attenuator's), the knob
// angle of a value and back, the delay-time steps in tenths of a millisecond, and the relative
// drag of the knob around its centre. Plain C++; every look-up stays inside its table and no
// range or count of zero divides. The effect editors' knobs use the tables, the image indices and
// the delay steps too.
#pragma once

#include <array>
#include <cstddef>

namespace dialmaths {

// One of the two EQ Q tables: the stored value (relative to the parameter's minimum) to its knob
// position in the first kForwardEntries entries, a knob position back to a stored value from
// kForwardEntries on.
struct TEqTable {
  static constexpr int kForwardEntries = 45;
  const int* entries;
  int size;
};
// Low band: values 0-43 one position up, 44 (the band's last Q) at the left end.
const TEqTable& lowEqTable();
// High band: values 0-40 one position up, 41 and 42 both at 42, 43 at the left end.
const TEqTable& highEqTable();

// table[value + offset] of the half that offset selects (0 forward, kForwardEntries back), the
// index clamped to that half; the value itself without a table.
int translateValue(int value, const TEqTable* table, int offset);

// The knob angle of value in degrees, -135 at the minimum to +135 at the maximum; -135 for an
// empty range.
double knobAngle(long long value, long long minimum, long long maximum);
// The value of a knob angle, rounded to the nearest.
long long valueFromAngle(double angle, long long minimum, long long maximum);

// The image of value on a scale of count images (0 to count - 1; 0 for an empty range; -1 when
// there is no image).
int imageIndex(long long value, long long minimum, long long maximum, int count);

// The attenuator knob's image (values in tenths of a decibel): 0-15 below -30 dB, 15-24 up to
// 0 dB, 24-30 above; never past 0..30.
int getAttKnobIndex(long long value, long long minimum, long long maximum);

// A delay of samples at the rate kHz moved by add tenths of a millisecond, in whole samples.
long long addTimeScaleSample(long long samples, long long add, double kHz);

// The knob's turn by a pointer dragged around its centre: the knob follows the pointer's
// movement (not its angle) within the limits, so a drag past the bottom stops at the end.
class TKnobDrag {
 public:
  struct Point {
    double x = 0;
    double y = 0;
  };
  static constexpr double kLowerLimit = -135.0;
  static constexpr double kUpperLimit = 135.0;

  // Starts at the pointer point pointer with the knob at angle (degrees) around centre.
  void start(Point centre, double angle, Point pointer);
  // Follows the pointer to point; answers the knob angle.
  double trace(Point point);
  double angle() const { return m_angle; }

 private:
  void setAngle(double angle);

  Point m_centre;
  Point m_last;
  Point m_knob;  // the point one unit out in the knob's direction
  double m_angle = 0;
};

}  // namespace dialmaths
