/*
 * Derives a partner position in three parts: direction by table lookup, X and Y by a mirror, width
 * and depth by a swap and sign rule that also depends on the direction. Offsets go through the
 * same mirror as X and Y. SurrPartnerPosition starts from a copy of the source, then the two
 * setters overwrite their own fields.
 */
#include "procs/surround_pattern.h"

namespace mem {
namespace {

// The negation runs in int and is narrowed back, so -128 stays -128 while other values change
// sign.
int8_t Neg(int8_t v) {
  return static_cast<int8_t>(-v);
}

bool Odd(uint32_t channel) {
  return (channel & 1u) != 0;
}

// A pair of coordinates mirrored under pattern p: (X, Y) and (offset X, offset Y) follow the
// same rule.
void MirrorXY(uint32_t p, bool odd, int8_t x, int8_t y, int8_t* outX, int8_t* outY) {
  switch (p) {
    case 1:
      *outX = x, *outY = Neg(y);
      break;
    case 2:
      *outX = Neg(x), *outY = y;
      break;
    case 3:
      *outX = y, *outY = x;
      break;
    case 4:
      *outX = Neg(y), *outY = Neg(x);
      break;
    case 5:
      *outX = Neg(x), *outY = Neg(y);
      break;
    case 6:
      // From (10, 20) an odd channel gets (-20, 10) and an even one (20, -10); pattern 7 swaps
      // these, so it undoes pattern 6 on the same channel.
      if (odd) {
        *outX = Neg(y), *outY = x;
      } else {
        *outX = y, *outY = Neg(x);
      }
      break;
    case 7:
      if (odd) {
        *outX = y, *outY = Neg(x);
      } else {
        *outX = Neg(y), *outY = x;
      }
      break;
    default:
      *outX = x, *outY = y;
      break;
  }
}

}  // namespace

void SurroudXYSet(SurrParams source, uint32_t channel, SurrParams* out) {
  MirrorXY(static_cast<uint8_t>(source.pattLink), Odd(channel), source.x, source.y, &out->x,
           &out->y);
}

void SurroudWDOffsetXYSet(SurrParams source, uint32_t channel, SurrParams* out) {
  const uint32_t p = static_cast<uint8_t>(source.pattLink);
  const bool odd = Odd(channel);
  const bool deep = source.direction == kSurrDirectionDeep;
  const bool wide = source.direction == kSurrDirectionWide;
  const int8_t w = source.width, d = source.depth;
  // A negative width or depth only means something for the direction that allows it; turned by
  // a diagonal or a quarter, width and depth change places.
  switch (p) {
    case 1:
      out->width = w, out->depth = deep ? Neg(d) : d;
      break;
    case 2:
      out->width = wide ? Neg(w) : w, out->depth = d;
      break;
    case 3:
      out->width = d, out->depth = w;
      break;
    case 4:
      // The new X is the negated Y, so the width is the negated depth, but only for direction 4:
      // width 10, depth -5 become 5 and 10.
      if (deep) {
        out->width = Neg(d), out->depth = w;
      } else {
        out->width = d, out->depth = wide ? Neg(w) : w;
      }
      break;
    case 5:
      out->width = wide ? Neg(w) : w, out->depth = deep ? Neg(d) : d;
      break;
    case 6:
      // The sign follows MirrorXY: odd negates the new X, hence the width; even negates the new Y,
      // hence the depth.
      if (odd && deep) {
        out->width = Neg(d), out->depth = w;
      } else {
        out->width = d, out->depth = (!odd && wide) ? Neg(w) : w;
      }
      break;
    case 7:
      if (!odd && deep) {
        out->width = Neg(d), out->depth = w;
      } else {
        out->width = d, out->depth = (odd && wide) ? Neg(w) : w;
      }
      break;
    default:
      out->width = w, out->depth = d;
      break;
  }
  MirrorXY(p, odd, source.offsetX, source.offsetY, &out->offsetX, &out->offsetY);
}

SurrParams SurrPartnerPosition(SurrParams source, uint32_t channel) {
  SurrParams out = source;
  const uint32_t p = static_cast<uint8_t>(source.pattLink);
  const uint32_t d = static_cast<uint8_t>(source.direction);
  // A negative byte reads as 128 or more here, so the upper bounds alone guard the table index;
  // out of range, the source's direction stays.
  if (p < kNumSurrPatterns && d < kNumSurrDirections) {
    out.direction = static_cast<int8_t>(DirectionTable[p][d]);
  }
  SurroudXYSet(source, channel, &out);
  SurroudWDOffsetXYSet(source, channel, &out);
  return out;
}

}  // namespace mem
