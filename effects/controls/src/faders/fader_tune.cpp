/*
 * Splits a horizontal fader at a centre value into two halves, each scaled over its own span of
 * pixels. The left half holds the minimum up to and including m_center, the right half m_center +
 * 1 up to the maximum. Position and value conversions choose a half and pass through the matching
 * helper, with travelFromStored and storedFromTravel translating at the value end. Painting uses
 * the same split to pick an image frame.
 */
#include <effectcontrols/fader_tune.h>

#include <widgets/range_control.h>

#include <algorithm>

CFaderTune::CFaderTune(QWidget* parent, const char* name) : CFaderImages(parent, name) {
  setOrientation(Qt::Horizontal);
}

CFaderTune::~CFaderTune() = default;

void CFaderTune::setcenterPoint(int center) {
  m_center = center;
  rangeChange();
}

int CFaderTune::LeftRightSlidervalueFromPosition(int pos, int top, LeftRightSlider half) const {
  if (half == kLeftSlider) return TRangeControl(minValue(), top, 1, 1, minValue()).valueFromPosition(pos, leftSpan());
  return m_center + 1 + TRangeControl(0, top, 1, 1, 0).valueFromPosition(pos, rightSpan());
}

// For the right half, value is an offset from m_center + 1, so 0 means its first value; the left
// half takes the value itself.
int CFaderTune::LeftRightSliderPositionFromValue(int value, int top, LeftRightSlider half) const {
  if (half == kLeftSlider)
    return TRangeControl(minValue(), top, 1, 1, minValue()).positionFromValue(value, leftSpan());
  // A right half of one value is the maximum, at the track's end.
  if (top <= 0) return rightStart() + rightSpan();
  return rightStart() + TRangeControl(0, top, 1, 1, 0).positionFromValue(value, rightSpan());
}

int CFaderTune::valueFromPosition(int position) const {
  const int v =
      position <= leftSpan()
          ? LeftRightSlidervalueFromPosition(position, m_center, kLeftSlider)
          : LeftRightSlidervalueFromPosition(position - rightStart(), maxValue() - m_center - 1,
                                             kRightSlider);
  return storedFromTravel(bound(v));
}

int CFaderTune::positionFromValue(int value) const {
  const int v = travelFromStored(value);
  if (v <= m_center) return LeftRightSliderPositionFromValue(v, m_center, kLeftSlider);
  return LeftRightSliderPositionFromValue(v - m_center - 1, maxValue() - m_center - 1,
                                          kRightSlider);
}

void CFaderTune::repaintScreenPrimitive(QPainter& painter, const QRect*) const {
  const long long minimum = minValue();
  const long long centre = m_center;
  // The left half needs at least one step, because its length is the divisor below.
  if (centre - minimum < 1) return;
  const int frames = frameCount();
  const long long half = (frames - 1) / 2;
  const long long v = value();
  long long frame = currentFrame();
  if (v >= minimum && v <= centre) {
    // With 31 frames, half is 15. For a range of 0 to 100 and centre 50, value 25 gives 15 * 25 /
    // 50 = 7, value 50 gives 15, and value 100 gives 15 * 49 / 49 + 15 = 30.
    frame = half * (v - minimum) / (centre - minimum);
  } else if (v > centre && v <= maxValue()) {
    const long long rightSteps = maxValue() - centre - 1;
    // A right half of one value shows the last frame.
    frame = rightSteps > 0 ? half * (v - centre - 1) / rightSteps + frames / 2 : frames - 1;
  }
  setCurrentFrame(static_cast<int>(std::clamp<long long>(frame, 0, std::max(0, frames - 1))));
  drawFrame(painter, currentFrame());
}
