// CDialSwitch: a high-precision knob (<effectcontrols/dial_high_precision.h>) with an off
// position: the value offValue shown at an angle of its own (offDegree, as a rule just before the
// minimum angle or just after the maximum angle) and by frame 0, the arc's steps by the frames
// from minIndex on.
//
// Turning the knob onto the off angle switches off (the knob has to reach it); it stays off while
// it remains beyond the arc, and turning back into the arc switches on at the nearest step. An
// off value at either end of the range takes no step of the arc. The steps pass through off
// between the arc's end and the off angle; releasing Shift during a fine drag switches off when
// the knob is nearer the off angle than the arc's end. value() is offValue while off; an off
// value outside the range is shown and emitted (valueChanged) but never written.
// GUI thread only, but for process.
#pragma once

#include <effectcontrols/dial_high_precision.h>

class CDialSwitch : public CDialHighPrecision {
  Q_OBJECT
  Q_PROPERTY(double offDegree READ offDegree WRITE setOffDegree)
  Q_PROPERTY(int offValue READ offValue WRITE setOffValue)
  Q_PROPERTY(int minIndex READ minIndex WRITE setMinIndex)

 public:
  static constexpr double kDefaultOffDegree = -145.0;
  static constexpr int kDefaultMinIndex = 4;

  explicit CDialSwitch(QWidget* parent = nullptr, const char* name = nullptr);
  ~CDialSwitch() override;

  double offDegree() const { return m_offDegree; }
  int offValue() const { return m_offValue; }
  void setOffValue(int value) { m_offValue = value; }
  int minIndex() const { return m_minIndex; }
  void setMinIndex(int index) { m_minIndex = index; }
  bool isOff() const { return m_off; }
  // offValue while off, else the knob's value.
  int value() const { return m_off ? m_offValue : TRangeControl::value(); }
  int currentIndex() const override;

 public Q_SLOTS:
  void setOffDegree(double degrees);
  void setValue(int value) override;
  void addLine() override;
  void subtractLine() override;
  void addPage() override;
  void subtractPage() override;

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  double mousePressMoveStart(QMouseEvent* event, double first, double second,
                             bool absolute) override;
  void mousePressEventInternal(QMouseEvent* event) override;
  void mouseMoveEventInternal(QMouseEvent* event) override;

 private:
  // The arc's value at angle a (degrees).
  long long arcValue(double a) const;
  // Whether the knob at angle a (degrees) is in the off zone.
  bool inOffZone(double a) const;
  // The value the knob at a (degrees) stands for.
  void setValueAtAngle(double a);
  // The ends of a step up and down: true when the step switched on or off.
  bool stepUpAtEnd();
  bool stepDownAtEnd();

  double m_offDegree = kDefaultOffDegree;
  int m_offValue = 0;
  int m_minIndex = kDefaultMinIndex;
  bool m_off = false;
};
