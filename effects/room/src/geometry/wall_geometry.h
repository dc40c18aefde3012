// The wall character graph's picture in pixels (y downwards), from the wall reflection h
// (kEffectParam11, 0 .. 100) and the wall low-pass w (kEffectParam12, 0 .. 101, 101 "THRU"):
// a plateau at height h above the base line y = 107 from x = 7 to x = w + 7, then a slope
// falling 1.5 pixels per pixel to the base line, cut at x = 108; the 9 x 9 drag handle sits on
// the plateau's end.
#pragma once

#include "plane.h"

namespace roomgeo {

struct WallShape {
  GeoPoint plateauStart;
  GeoPoint plateauEnd;  // also the slope's start
  GeoPoint slopeEnd;
  GeoRect handle;  // where the handle picture is drawn: (w + 3, 103 - h), 9 x 9
};
WallShape wallShape(int h, int w);

// Whether a press at pos (widget coordinates) takes the handle: the pointer, moved by (-1, -3),
// lies in the handle's 9 x 9 box.
bool wallHandleHit(GeoPoint pos, int h, int w);

}  // namespace roomgeo
