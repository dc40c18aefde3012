/*
 * Turns dial values into angles, image indices and stored equaliser positions, and pointer
 * movement around a knob into an angle. The free functions keep no state and take their range as
 * arguments. TKnobDrag does keep state: start sets the centre, the last pointer point and the
 * angle, and trace works from what the call before it left, so start has to come first. Its angles
 * are in degrees, 0 pointing up and clockwise positive.
 */
#include "dial_maths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dialmaths {

namespace {

// clang-format off
// Low-band Q: forward 0..44, then back for the positions 0..45.
constexpr std::array<int, 91> kLowEq = {
    // stored value -> knob position
     1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44,
     0,
    // knob position -> stored value
    44,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
    43, 44,
};
// High-band Q: forward 0..44, then back for the positions 0..42.
constexpr std::array<int, 88> kHighEq = {
    // stored value -> knob position
     1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 42,  0,
    45,
    // knob position -> stored value
    43,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42,
};
// clang-format on

constexpr TEqTable kLowTable{kLowEq.data(), static_cast<int>(kLowEq.size())};
constexpr TEqTable kHighTable{kHighEq.data(), static_cast<int>(kHighEq.size())};

constexpr double kPi = std::numbers::pi;
constexpr double degrees(double radians) { return radians * 180.0 / kPi; }
constexpr double radians(double degrees) { return degrees * kPi / 180.0; }

// The attenuator scale's marks, in tenths of a decibel, and its images.
constexpr long long kAttLowMark = -300;
constexpr int kAttLowImage = 15;
constexpr int kAttUnityImage = 24;
constexpr int kAttTopImage = 30;
constexpr long long kAttUpperSteps = 6;

double cross(TKnobDrag::Point o, TKnobDrag::Point a, TKnobDrag::Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

const TEqTable& lowEqTable() {
  return kLowTable;
}

const TEqTable& highEqTable() {
  return kHighTable;
}

// The offset picks the half: below kForwardEntries it reads stored value to position, from there
// on position to stored value. The index is clamped to that half, so a value out of range gets the
// half's end entry and not one from the other direction. Without a table the value comes back
// unchanged.
int translateValue(int value, const TEqTable* table, int offset) {
  if (!table) return value;
  const bool back = offset >= TEqTable::kForwardEntries;
  const int first = back ? TEqTable::kForwardEntries : 0;
  const int last = back ? table->size - 1 : TEqTable::kForwardEntries - 1;
  const long long index = std::clamp<long long>(static_cast<long long>(value) + offset, first, last);
  return table->entries[index];
}

// Spreads the range over 270 degrees centred on 0: in 0..100, the value 50 gives 0 and 100 gives
// 135. The value is not clamped.
double knobAngle(long long value, long long minimum, long long maximum) {
  if (maximum <= minimum) return TKnobDrag::kLowerLimit;
  return static_cast<double>(value - minimum) * 270.0 / static_cast<double>(maximum - minimum) -
         135.0;
}

long long valueFromAngle(double angle, long long minimum, long long maximum) {
  const double span = static_cast<double>(maximum - minimum);
  return minimum + static_cast<long long>(std::trunc(span * (angle + 135.0) / 270.0 + 0.5));
}

int imageIndex(long long value, long long minimum, long long maximum, int count) {
  if (count < 1) return -1;
  if (maximum <= minimum) return 0;
  const float perImage = static_cast<float>(maximum - minimum) / static_cast<float>(count);
  // In 0..100 with 4 images each covers 25, so 60 gives 2, and 100 gives 4, which the last line
  // lowers to 3. Truncation goes towards zero, so only a value at least a full band below the
  // minimum gives -1.
  const float index = std::trunc(static_cast<float>(value - minimum) / perImage);
  if (index < 0.0f) return -1;
  return index >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(index);
}

int getAttKnobIndex(long long value, long long minimum, long long maximum) {
  float index;
  if (value < kAttLowMark) {
    const float perImage = static_cast<float>(kAttLowMark - minimum) * 0.0625f;
    index = perImage > 0.0f ? static_cast<float>(value - minimum) / perImage : 0.0f;
  } else if (value == kAttLowMark) {
    index = kAttLowImage;
  } else if (value < 0) {
    // With a minimum of -960 the numerator is value + 300, so -150 gives 150 / 30 + 15 = 20.
    index = static_cast<float>(value - minimum - 660) / 30.0f + kAttLowImage;
  } else if (value == 0) {
    index = kAttUnityImage;
  } else if (value < maximum) {
    // A maximum below six steps still counts one value per image.
    const long long perImage = std::max(1LL, maximum / kAttUpperSteps);
    index = static_cast<float>(value / perImage + kAttUnityImage);
  } else {
    index = kAttTopImage;
  }
  // The upper clamp matters for small maxima: with 11, each image covers one value, so 10 would
  // reach 34 and is held at 30.
  return static_cast<int>(std::clamp(std::trunc(index), 0.0f, static_cast<float>(kAttTopImage)));
}

// Rounds the samples to tenths of a millisecond, adds the step there and converts back,
// truncating. At 48 kHz, 48 samples are 10 tenths; adding 1 gives 11 * 48000 / 10000 = 52. Even a
// step of 0 can move the value: 50 samples become 48.
long long addTimeScaleSample(long long samples, long long add, double kHz) {
  const auto perTenth = static_cast<long long>(std::trunc(kHz * 10));
  if (perTenth <= 0) return samples;
  long long tenths = (samples * 10000 / perTenth + 50) / 100;
  tenths += add;
  return tenths * static_cast<long long>(std::trunc(kHz * 1000)) / 10000;
}

void TKnobDrag::setAngle(double angle) {
  m_angle = std::clamp(angle, kLowerLimit, kUpperLimit);
  const double a = radians(m_angle);
  // One unit from the centre is enough, as trace uses only the knob's direction; screen y grows
  // downwards, hence the minus.
  m_knob = {m_centre.x + std::sin(a), m_centre.y - std::cos(a)};
}

void TKnobDrag::start(Point centre, double angle, Point pointer) {
  m_centre = centre;
  m_last = pointer;
  setAngle(angle);
}

// side1 tells which way the pointer moves round the centre (negative is clockwise), side2 on which
// side of the knob's direction it now lies. When they agree, the pointer is ahead of the knob and
// the knob turns by the pointer's own angle; otherwise it stays put.
double TKnobDrag::trace(Point p) {
  const Point c = m_centre;
  const Point l = m_last;
  const Point k = m_knob;
  const double side1 = (p.y - l.y) * (c.x - l.x) - (c.y - l.y) * (p.x - l.x);
  const double side2 = (p.y - k.y) * (c.x - k.x) - (c.y - k.y) * (p.x - k.x);
  if (side1 * side2 >= 0) {
    m_last = p;
    double step = std::abs(std::atan2(l.y - c.y, l.x - c.x) - std::atan2(p.y - c.y, p.x - c.x));
    // atan2 jumps at half a turn: going from 179 to -179 degrees yields 358, which this folds to
    // 2.
    if (step >= kPi) step = 2 * kPi - step;
    // A jump of more than three eighths of a turn is no movement a hand makes.
    if (degrees(step) <= 135.0) setAngle(m_angle + (side1 >= 0 ? -degrees(step) : degrees(step)));
    return m_angle;
  }
  // The pointer passed the knob's own direction: the knob waits, and the pointer's last point
  // stops where it crossed the way back from the limit it is heading for.
  const double limit = radians((side1 >= 0 ? kLowerLimit : kUpperLimit) + 180.0);
  const Point f{c.x + 999.9 * std::sin(limit), c.y - 999.9 * std::cos(limit)};
  const bool straddlesCF = cross(c, f, l) * cross(c, f, p) <= 1e-6;
  const bool straddlesLP = cross(l, p, c) * cross(l, p, f) <= 1e-6;
  // Zero means the movement runs parallel to the way back, so there is no single crossing point to
  // compute.
  const double denominator = (p.x - l.x) * (f.y - c.y) - (p.y - l.y) * (f.x - c.x);
  if (straddlesCF && straddlesLP && denominator != 0) {
    const double t = ((c.x - l.x) * (f.y - c.y) - (c.y - l.y) * (f.x - c.x)) / denominator;
    m_last = {l.x + t * (p.x - l.x), l.y + t * (p.y - l.y)};
  } else {
    m_last = p;
  }
  return m_angle;
}

}  // namespace dialmaths
