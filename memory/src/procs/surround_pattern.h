// The surround position of a linked input pair. The partner of a linked channel does not copy
// the channel's position: it takes a mirror image of it under one of eight pattern links (same
// place, mirrored front to back, left to right, across a diagonal, or turned by a quarter). The
// direction of the source (0-6) decides how the width and depth of a non-point source mirror.
#pragma once

#include <cstdint>

namespace mem {

// A surround position as eight signed bytes, in the console's order. All arithmetic on them is
// signed-byte arithmetic.
struct SurrParams {
  int8_t direction;
  int8_t pattLink;
  int8_t x;
  int8_t y;
  int8_t width;
  int8_t depth;
  int8_t offsetX;
  int8_t offsetY;
};

inline constexpr uint32_t kNumSurrPatterns = 8;
inline constexpr uint32_t kNumSurrDirections = 7;
// Directions whose width (5) or depth (4) may be negative.
inline constexpr int8_t kSurrDirectionWide = 5;
inline constexpr int8_t kSurrDirectionDeep = 4;

// The partner's direction for each pattern link (row) and direction of the channel (column).
extern const uint8_t DirectionTable[kNumSurrPatterns][kNumSurrDirections];

// The partner's X and Y under the source's pattern link; `channel` is the channel the source
// belongs to (patterns 6 and 7 turn the other way for an odd channel). Only x and y of `out` are
// written. A pattern link outside 0-7 copies the position.
void SurroudXYSet(SurrParams source, uint32_t channel, SurrParams* out);
// The partner's width, depth and offsets (the offsets mirror like X and Y). Only those four of
// `out` are written.
void SurroudWDOffsetXYSet(SurrParams source, uint32_t channel, SurrParams* out);

// The partner's whole position: direction from DirectionTable, then X, Y, width, depth and
// offsets through the two transforms; the pattern link is the source's.
SurrParams SurrPartnerPosition(SurrParams source, uint32_t channel);

}  // namespace mem
