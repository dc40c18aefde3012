// The drag record of an edit field: where the press was, the value it started from, and where a
// fine drag was last anchored. Offsets are measured upwards from the field's vertical middle.
#pragma once

#include <QPoint>

class CEditSliderPrivate {
 public:
  bool tracking = true;         // pointer moves change the value while the button is down
  bool moving = false;          // a move (or a Shift release) is applying a value
  bool pressed = false;         // a press was taken; its release is pending
  bool valueFromPoint = false;  // the next setValue comes from a pointer position
  int baseValue = 0;            // the value at the press, moved by changes from elsewhere
  int pressOffset = 0;          // half the height minus the press's y
  int pressX = 0;
  int referenceOffset = 0;  // half the height minus the y where the fine drag is anchored
  int pixelsPerStep = 2;
  QPoint lastPosition;  // the last pointer position a mouse event brought
};
