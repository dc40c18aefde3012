// The range of a linear control: minimum, maximum, line and page step and the value within the
// range, with the conversions between a value and a pixel position along a span. The slider
// engine, the send bar and the text slider keep their value here; a control reacts to a change
// of its value or range through valueChange() and rangeChange().
//
// Rules a caller may rely on: the value always lies within the range; setting the range keeps
// the value in it (a value moved by that calls valueChange() after rangeChange()); a minimum
// above the maximum makes both the minimum; setValue of the value held changes nothing and calls
// nothing. Steps never overflow: a step past the range stops at its end. Every step goes through
// stepTarget(), which a control whose value counts in other units than its steps overrides (a
// delay stored in samples steps in tenths of a millisecond); a call through TRangeControl& takes
// the control's rule too. Plain C++, no Qt.
#pragma once

// What a key (or a caller) asks of a range control: a line or a page towards the maximum (up) or
// the minimum (down), or an end of the range. The keys' map is the widgets' own (range_steps.h).
enum class RangeStep { kLineUp, kLineDown, kPageUp, kPageDown, kToMinimum, kToMaximum };

// The value a range control comes to by step from value, before it is bounded to its range:
// stepTo(value, ±line or ±page) for a line or a page, the minimum or the maximum for an end. The
// one rule of every range control's steps, the dial's too (which keeps its range in its toolkit
// base).
template <class StepTo>
long long rangeStepTarget(RangeStep step, int value, int line, int page, int minimum, int maximum,
                          StepTo stepTo) {
  switch (step) {
    case RangeStep::kLineUp:
      return stepTo(value, static_cast<long long>(line));
    case RangeStep::kLineDown:
      return stepTo(value, -static_cast<long long>(line));
    case RangeStep::kPageUp:
      return stepTo(value, static_cast<long long>(page));
    case RangeStep::kPageDown:
      return stepTo(value, -static_cast<long long>(page));
    case RangeStep::kToMinimum:
      return minimum;
    case RangeStep::kToMaximum:
      return maximum;
  }
  return value;
}

class TRangeControl {
 public:
  TRangeControl() = default;
  TRangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value);
  virtual ~TRangeControl() = default;
  TRangeControl(const TRangeControl&) = delete;
  TRangeControl& operator=(const TRangeControl&) = delete;

  int minValue() const { return m_min; }
  int maxValue() const { return m_max; }
  void setMinValue(int minValue);
  void setMaxValue(int maxValue);
  void setRange(int minValue, int maxValue);
  int lineStep() const { return m_line; }
  int pageStep() const { return m_page; }
  void setSteps(int lineStep, int pageStep);

  int value() const { return m_value; }
  int prevValue() const { return m_prev; }
  // Takes value (bounded to the range); calls valueChange() when it changed.
  virtual void setValue(int value);
  void addLine() { takeStep(RangeStep::kLineUp); }
  void subtractLine() { takeStep(RangeStep::kLineDown); }
  void addPage() { takeStep(RangeStep::kPageUp); }
  void subtractPage() { takeStep(RangeStep::kPageDown); }
  // Takes one step (bounded to the range), through setValue().
  void takeStep(RangeStep step);

  int bound(long long value) const;
  // The position of value along span pixels, rounded to the nearest pixel (0 for a value at or
  // below the minimum, span at or above the maximum).
  int positionFromValue(int value, int span) const;
  // The value at pos of span pixels, rounded to the nearest value.
  int valueFromPosition(int pos, int span) const;

 protected:
  // Sets the value without telling valueChange().
  void directSetValue(int value);
  virtual void valueChange() {}
  virtual void rangeChange() {}
  virtual void stepChange() {}
  // The value a line or page step of step from value comes to, before it is bounded.
  virtual long long stepTarget(int value, long long step) const {
    return static_cast<long long>(value) + step;
  }

 private:

  int m_min = 0;
  int m_max = 99;
  int m_line = 1;
  int m_page = 10;
  int m_value = 0;
  int m_prev = 0;
};
