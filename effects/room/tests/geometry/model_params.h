// Parameter sets and models for the geometry tests: a room with the source and the listener
// where given and the trajectory moving the source through start (63, 96), key 1 (34, 46) and
// key 2 (92, 46); the model that reads it.
#pragma once

#include "room_model.h"

namespace roomtest {

constexpr int pack(int x, int y) { return x * 127 + y; }

inline roomgeo::MirrorParams room(int sx, int sy, int lx, int ly) {
  roomgeo::MirrorParams p;
  p.sourceX = sx;
  p.sourceY = sy;
  p.listenerX = lx;
  p.listenerY = ly;
  p.startPos = pack(63, 96);
  p.key1Pos = pack(34, 46);
  p.key2Pos = pack(92, 46);
  p.key1Time = 10;
  p.key2Time = 20;
  return p;
}

inline roomgeo::RoomPositionModel read(const roomgeo::MirrorParams& p) {
  roomgeo::RoomPositionModel m;
  m.takeParams(p);
  m.deriveGeometry();
  return m;
}

}  // namespace roomtest
