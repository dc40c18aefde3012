// The range of a linear control: minimum, maximum, line and page step and the value within the
// range, with the conversions between a value and a pixel position along a span. The slider
// engine, the send bar and the text slider keep their value here; a control reacts to a change
// of its value or range through valueChange() and rangeChange().
//
// Rules a caller may rely on: the value always lies within the range; setting the range keeps
// the value in it (a value moved by that calls valueChange() after rangeChange()); a minimum
// above the maximum makes both the minimum; setValue of the value held changes nothing and calls
// nothing. Steps never overflow: a step past the range stops at its end. Plain C++, no Qt.
#pragma once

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
  void addLine() { stepBy(m_line); }
  void subtractLine() { stepBy(-static_cast<long long>(m_line)); }
  void addPage() { stepBy(m_page); }
  void subtractPage() { stepBy(-static_cast<long long>(m_page)); }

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

 private:
  void stepBy(long long step) { setValue(bound(static_cast<long long>(m_value) + step)); }

  int m_min = 0;
  int m_max = 99;
  int m_line = 1;
  int m_page = 10;
  int m_value = 0;
  int m_prev = 0;
};
