/*
 * Keeps an int value within a range and converts it to and from positions along a span. Setters
 * store the new state first and then call rangeChange(), stepChange() or valueChange(), through
 * which a derived control follows. Steps and plain sets both end in setValue(), which reports only
 * a real change.
 */
#include <widgets/range_control.h>

#include <algorithm>
#include <cstdint>

namespace {

// Wide enough for twice any range of ints times any span of ints.
__extension__ using Wide = unsigned __int128;

}  // namespace

// bound() reads m_min and m_max, so both must be initialised before m_value.
TRangeControl::TRangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value)
    : m_min(minValue),
      m_max(std::max(minValue, maxValue)),
      m_line(lineStep),
      m_page(pageStep),
      m_value(bound(value)),
      m_prev(m_value) {}

// Takes a long long so that a value plus a step can pass the int limits before it is clamped.
int TRangeControl::bound(long long value) const {
  return static_cast<int>(std::clamp<long long>(value, m_min, m_max));
}

void TRangeControl::setMinValue(int minValue) {
  setRange(minValue, std::max(minValue, m_max));
}

void TRangeControl::setMaxValue(int maxValue) {
  setRange(std::min(m_min, maxValue), maxValue);
}

void TRangeControl::setRange(int minValue, int maxValue) {
  m_min = minValue;
  m_max = std::max(minValue, maxValue);
  const int held = bound(m_value);
  // The hook sees the new range with the old value, which may lie outside it; positionFromValue()
  // accepts such a value.
  rangeChange();
  if (held != m_value) {
    m_prev = m_value;
    m_value = held;
    valueChange();
  }
}

void TRangeControl::setSteps(int lineStep, int pageStep) {
  if (lineStep == m_line && pageStep == m_page) return;
  m_line = lineStep;
  m_page = pageStep;
  stepChange();
}

// Stores without calling valueChange(); setValue() compares m_prev to decide on that.
void TRangeControl::directSetValue(int value) {
  m_prev = m_value;
  m_value = bound(value);
}

void TRangeControl::setValue(int value) {
  directSetValue(value);
  if (m_prev != m_value) valueChange();
}

void TRangeControl::takeStep(RangeStep step) {
  setValue(bound(rangeStepTarget(step, m_value, m_line, m_page, m_min, m_max,
                                 [this](int v, long long s) { return stepTarget(v, s); })));
}

// Both conversions round to the nearest step.
int TRangeControl::positionFromValue(int value, int span) const {
  if (span <= 0 || value < m_min || m_max <= m_min) return 0;
  if (value > m_max) return span;
  const auto range = static_cast<Wide>(static_cast<int64_t>(m_max) - m_min);
  const auto p = static_cast<Wide>(static_cast<int64_t>(value) - m_min);
  const auto s = static_cast<Wide>(span);
  // Adding half the divisor rounds: value 4 in 0 to 10 over a span of 4 gives (32 + 10) / 20 = 2,
  // for an exact 1.6.
  return static_cast<int>((2 * p * s + range) / (2 * range));
}

int TRangeControl::valueFromPosition(int pos, int span) const {
  if (span <= 0 || pos <= 0) return m_min;
  if (pos >= span) return m_max;
  const auto range = static_cast<Wide>(static_cast<int64_t>(m_max) - m_min);
  const auto p = static_cast<Wide>(pos);
  const auto s = static_cast<Wide>(span);
  // Halves go up: position 1 of 4 over 0 to 10 gives (20 + 4) / 8 = 3, for an exact 2.5.
  return static_cast<int>(static_cast<int64_t>(m_min) +
                          static_cast<int64_t>((2 * p * range + s) / (2 * s)));
}
