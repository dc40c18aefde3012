// What the trajectory field's computing half leaves for its drawing and editing: the zoom, the
// transit readout, the validity of start and end, the handle points and the polyline.
#pragma once

#include <effectcontrols/auto_doppler_field.h>

#include "trajectory_geometry.h"

#include <QPoint>

#include <vector>

struct CAutoDopplerField::Geometry {
  atdp::ZoomState zoom;
  atdp::TransitReadout transit;
  bool startValid = false;
  bool endValid = false;
  atdp::Point curveHandles[2];
  atdp::Point angleHandle;
  std::vector<QPoint> polyline;
};

namespace atdpfield {

inline QPoint toQPoint(atdp::DevicePoint p) { return {p.x, p.y}; }

}  // namespace atdpfield
