/*
 * Gives a high-precision dial an extra off position whose angle may lie beyond either end of the
 * value arc. Mouse, key and step input end in setValue(), where m_off changes and where it is
 * decided whether the range value moves or only a repaint and signal follow. An off value outside
 * the range leaves the range holding its last on value. Drags pass through the angle trace, and
 * inOffZone() sorts the resulting angle into off or a value on the arc.
 */
#include <effectcontrols/dial_switch.h>

#include "dial_angles.h"
#include "dial_trace.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace {

// Angles the trace stops on exactly (a limit) compare equal within this, in degrees.
constexpr double kSameAngle = 1e-9;

bool sameAngle(double a, double b) {
  return std::abs(a - b) < kSameAngle;
}

}  // namespace

CDialSwitch::CDialSwitch(QWidget* parent, const char* name) : CDialHighPrecision(parent, name) {
  setMinValue(1);
}

CDialSwitch::~CDialSwitch() = default;

void CDialSwitch::setOffDegree(double degrees) {
  m_offDegree = dialangles::normaliseDegrees(degrees);
}

// A request past the end where the off value lies counts as off: with range 1 to 10 and off value
// 0, setValue(-3) becomes 0 and switches the dial off.
void CDialSwitch::setValue(int v) {
  int next = v;
  if (m_offValue <= minValue() && v < minValue())
    next = m_offValue;
  else if (m_offValue >= maxValue() && v > maxValue())
    next = m_offValue;

  if (next != m_offValue) {
    if (!m_off) {
      TRangeControl::setValue(next);
      return;
    }
    m_off = false;
    // The range can still hold this value from before the dial went off (on at 4, off, on at 4
    // again), so the repaint and the signal are issued here.
    if (next != TRangeControl::value()) {
      TRangeControl::setValue(next);
    } else {
      invalidateFace();
      Q_EMIT valueChanged(value());
    }
    return;
  }
  if (m_off) return;
  m_off = true;
  if (m_offValue >= minValue() && m_offValue <= maxValue()) {
    invalidateFace();
    TRangeControl::setValue(m_offValue);
  } else {
    // An off value outside the range is the knob's alone: nothing reaches the model.
    invalidateFace();
    Q_EMIT valueChanged(m_offValue);
  }
}

// Frame 0 stands for off, and is also the answer when there are no more than m_minIndex frames to
// choose from.
int CDialSwitch::currentIndex() const {
  const int count = imageLookup() ? nSubImages() : static_cast<int>(images().size());
  if (m_off || count <= m_minIndex) return 0;
  return dialangles::switchFrameIndex(value(), minValue(), maxValue(),
                                      dialangles::offEnd(m_offValue, minValue(), maxValue()),
                                      count, m_minIndex);
}

long long CDialSwitch::arcValue(double a) const {
  return dialangles::switchValueOfAngle(a, minValue(), maxValue(),
                                        dialangles::offEnd(m_offValue, minValue(), maxValue()),
                                        {minDegree(), maxDegree(), clockwise()});
}

// The two directions differ. With the arc starting at -140 and off at -160, an angle of -150 keeps
// a dial that is off in its off state, but one that is on must reach -160 itself. The trace stops
// exactly on its limit, so the narrow comparison in sameAngle() is enough.
bool CDialSwitch::inOffZone(double a) const {
  if (minDegree() > m_offDegree && ((m_off && a < minDegree()) || sameAngle(a, m_offDegree)))
    return true;
  return m_offDegree > maxDegree() && ((m_off && a > maxDegree()) || sameAngle(a, m_offDegree));
}

void CDialSwitch::setValueAtAngle(double a) {
  if (inOffZone(a))
    setValue(m_offValue);
  else
    setValue(bound(arcValue(a)));
}

double CDialSwitch::mousePressMoveStart(QMouseEvent* event, double first, double second,
                                        bool absolute) {
  // The drag reaches the off angle beyond either end of the arc.
  const double lower = m_offDegree < first ? m_offDegree : first;
  const double upper = m_offDegree > second ? m_offDegree : second;
  const double knob =
      m_off ? m_offDegree
            : dialangles::switchAngleOfValue(value(), minValue(), maxValue(),
                                             dialangles::offEnd(m_offValue, minValue(), maxValue()),
                                             {minDegree(), maxDegree(), clockwise()});
  return startTrace(event, lower, upper, knob, absolute);
}

void CDialSwitch::mousePressEventInternal(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  setTracking(true);
  setValueAtAngle(mousePressMoveTrace(event));
  Q_EMIT dialPressed();
}

void CDialSwitch::mouseMoveEventInternal(QMouseEvent* event) {
  if (!tracking() || !(event->buttons() & Qt::LeftButton)) return;
  setValueAtAngle(mousePressMoveTrace(event));
  Q_EMIT dialMoved(value());
}

// Releasing Shift in a fine drag puts the knob back under the pointer. reanchor() does not clamp
// to the limits, so the angle can fall between the arc and off, and the midpoint decides: with off
// at -160 and the arc from -140, -155 is off and -145 is bounded to the range. With the pointer on
// the centre the value stays.
void CDialSwitch::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift && highPrecision() && dragging() && shiftHeld()) {
    setShiftHeld(false);
    if (trace().reanchor()) {
      const double d = trace().knobDegrees();
      // Off when the knob is nearer the off angle than the arc's end.
      if ((m_offDegree < minDegree() && d < (m_offDegree + minDegree()) * 0.5) ||
          (m_offDegree > maxDegree() && d > (m_offDegree + maxDegree()) * 0.5))
        setValue(m_offValue);
      else
        setValue(bound(arcValue(d)));
    }
  }
  QWidget::keyReleaseEvent(event);
}

// True means the step was handled here. An off value equal to the maximum takes that value from
// the arc, so with range 1 to 10 and off value 10 the step to off starts at 9. With off below the
// arc, a step up leaves it for the first on value.
bool CDialSwitch::stepUpAtEnd() {
  if (m_offDegree > maxDegree()) {
    if (value() == maxValue() || (m_offValue == maxValue() && value() == maxValue() - 1)) {
      setValue(m_offValue);
      return true;
    }
  }
  if (m_off && m_offDegree < minDegree()) {
    setValue(m_offValue == minValue() ? minValue() + 1 : minValue());
    return true;
  }
  return false;
}

bool CDialSwitch::stepDownAtEnd() {
  if (minDegree() > m_offDegree) {
    if (value() == minValue() || (m_offValue == minValue() && value() == minValue() + 1)) {
      setValue(m_offValue);
      return true;
    }
  }
  if (m_off && m_offDegree > maxDegree()) {
    setValue(m_offValue == maxValue() ? maxValue() - 1 : maxValue());
    return true;
  }
  return false;
}

void CDialSwitch::addLine() {
  if (!stepUpAtEnd()) CDialHighPrecision::addLine();
}

void CDialSwitch::subtractLine() {
  if (!stepDownAtEnd()) CDialHighPrecision::subtractLine();
}

// A page step crosses into off from the same values as a line step, not from a page away.
void CDialSwitch::addPage() {
  if (!stepUpAtEnd()) CDialHighPrecision::addPage();
}

void CDialSwitch::subtractPage() {
  if (!stepDownAtEnd()) CDialHighPrecision::subtractPage();
}
