// The pictures of the position view, loaded once from the image library: the points (source,
// listener, their stored positions, the trajectory's start and keys for a trajectory of the
// source or of the listener), the room-corner and trajectory handles, the three mode indicators,
// the information bar's name tags, the rubber band's stipple and the add mode's pointer. A
// picture that is not found stays null and is not drawn.
#pragma once

#include <QCursor>
#include <QPixmap>

#include <array>

struct PositionViewPixmaps {
  // Cells: points 19 x 19, handles 9 x 9, indicators 48 x 13, name tags 46 x 18; rows stacked.
  static constexpr int kPointSize = 19;
  static constexpr int kHandleSize = 9;
  static constexpr int kIndicatorWidth = 48;
  static constexpr int kIndicatorHeight = 13;
  static constexpr int kTagWidth = 46;
  static constexpr int kTagHeight = 18;

  QPixmap source;
  QPixmap listener;
  QPixmap sourceGhost;
  QPixmap listenerGhost;
  // Start, key 1, key 2 of a trajectory that moves the source, and one that moves the listener.
  std::array<QPixmap, 3> sourceKeys;
  std::array<QPixmap, 3> listenerKeys;
  QPixmap roomHandle;
  QPixmap trajectoryHandle;
  // The add, line and circle mode indicators.
  std::array<QPixmap, 3> modes;
  QPixmap tagLeft;
  QPixmap tagRight;
  // The field's size in (160, 160, 192), every other pixel transparent.
  QPixmap stipple;
  QCursor addCursor;

  // Loads them all; mask: the routine that hides a picture's key colour, read at (x, y).
  using MaskMaker = QBitmap (*)(const QPixmap&, int, int);
  void load(MaskMaker mask);
};
