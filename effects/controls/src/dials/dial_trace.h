// The drag of the high-precision knob: the knob follows the pointer's movement around its centre
// (not the pointer's angle) between two limit angles, finer with a magnification, and stops
// exactly on a limit instead of jumping to the other end. Points are screen points (y grows
// downwards); angles are radians from 12 o'clock, clockwise, normalised to (-pi, pi]. A
// counter-clockwise knob traces its pointer mirrored top to bottom through the centre; a press
// opposite the knob's pointer may grab the pointer through the centre. Plain C++.
#pragma once

namespace dialangles {

struct TPoint {
  double x = 0;
  double y = 0;
};

// The angle of p seen from c; false when p is c (the centre has no angle).
bool angleOf(TPoint p, TPoint c, double* angle);

// The crossing of the segments p1-p2 and p3-p4; false when they do not cross.
bool segmentCrossing(TPoint p1, TPoint p2, TPoint p3, TPoint p4, TPoint* crossing);

class TAngleTrace {
 public:
  struct TStart {
    TPoint centre;
    double lower = 0;  // limits, radians
    double upper = 0;
    double knob = 0;   // the knob's angle at the press, radians
    TPoint pointer;    // the press, screen point
    bool clockwise = true;
    bool opposite = false;  // a press opposite the knob's pointer grabs it
    bool absolute = false;  // each step measured from the knob's direction
  };
  // A sweep of more than this in one step is no movement a hand makes.
  static constexpr double kLargestStep = 3 * 3.14159265358979323846 / 4;
  // A press within this of the point opposite the knob's pointer grabs it (opposite on).
  static constexpr double kOppositeReach = 0.1 * 3.14159265358979323846;

  // Starts a trace; answers the knob angle in degrees.
  double start(const TStart& start);
  // Follows the pointer to the screen point p: by the swept angle times magnification when fine,
  // else by the swept angle within the limits. Answers the knob angle in degrees.
  double trace(TPoint p, bool fine, double magnification);
  // Puts the knob back under the pointer as it was grabbed (offset of the press kept); false,
  // with nothing changed, while the pointer is on the centre.
  bool reanchor();

  double knob() const { return m_knob; }  // radians
  double knobDegrees() const;
  double pressAngle() const { return m_press; }
  bool grabbedOpposite() const { return m_opposite; }
  TPoint pointer() const { return m_pointer; }
  TPoint previous() const { return m_previous; }
  TPoint centre() const { return m_centre; }
  double lower() const { return m_lower; }
  double upper() const { return m_upper; }

 private:
  // The pointer as the trace sees it: mirrored for a counter-clockwise knob, reflected through
  // the centre after an opposite grab.
  TPoint seen(TPoint p) const;
  void setKnob(double knob);

  TPoint m_centre;
  double m_lower = 0;
  double m_upper = 0;
  double m_press = 0;
  double m_knob = 0;
  double m_grabOffset = 0;
  TPoint m_pointer;
  TPoint m_previous;
  TPoint m_reference;
  bool m_clockwise = true;
  bool m_opposite = false;
  bool m_absolute = false;
};

}  // namespace dialangles
