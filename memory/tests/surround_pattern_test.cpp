// The mirror images of a linked surround pair: the direction table and the position transforms.
#include <gtest/gtest.h>

#include "procs/surround_pattern.h"

namespace mem {
namespace {

bool Same(const SurrParams& a, const SurrParams& b) {
  return a.direction == b.direction && a.pattLink == b.pattLink && a.x == b.x && a.y == b.y &&
         a.width == b.width && a.depth == b.depth && a.offsetX == b.offsetX &&
         a.offsetY == b.offsetY;
}

// The partner's direction follows its mirror image. A pattern that turns X into Y swaps
// directions 0/1 and 4/5, whose width and depth change places; directions 2 and 3 swap when the
// image is either a reflection or a turn of X into Y, but not both; direction 6 never changes.
// The image of each pattern is read from the position transform itself.
TEST(SurroundPattern, PartnerDirectionFollowsTheMirrorImage) {
  for (int8_t p = 0; p < static_cast<int8_t>(kNumSurrPatterns); ++p) {
    for (uint32_t c : {2u, 3u}) {
      SurrParams xAxis{}, yAxis{};
      SurroudXYSet(SurrParams{0, p, 1, 0, 0, 0, 0, 0}, c, &xAxis);
      SurroudXYSet(SurrParams{0, p, 0, 1, 0, 0, 0, 0}, c, &yAxis);
      const bool turnsXIntoY = xAxis.x == 0;
      const bool reflects = xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0;
      const bool swapsWidthAndDepth = turnsXIntoY;
      const bool swapsFrontAndBack = reflects != turnsXIntoY;
      const int8_t expected[kNumSurrDirections] = {
          static_cast<int8_t>(swapsWidthAndDepth ? 1 : 0),
          static_cast<int8_t>(swapsWidthAndDepth ? 0 : 1),
          static_cast<int8_t>(swapsFrontAndBack ? 3 : 2),
          static_cast<int8_t>(swapsFrontAndBack ? 2 : 3),
          static_cast<int8_t>(swapsWidthAndDepth ? 5 : 4),
          static_cast<int8_t>(swapsWidthAndDepth ? 4 : 5),
          6};
      for (int8_t d = 0; d < static_cast<int8_t>(kNumSurrDirections); ++d) {
        const SurrParams partner = SurrPartnerPosition(SurrParams{d, p, 5, 9, 20, 30, 0, 0}, c);
        EXPECT_EQ(partner.direction, expected[d])
            << "pattern " << int{p} << " direction " << int{d} << " channel " << c;
      }
    }
  }
}

// A direction or pattern past the table is no direction of it: the partner keeps the value.
TEST(SurroundPattern, DirectionsAndPatternsPastTheTableAreKept) {
  for (int8_t p = 0; p <= static_cast<int8_t>(kNumSurrPatterns); ++p) {
    for (int8_t d : {static_cast<int8_t>(kNumSurrDirections), int8_t{100}, int8_t{-1}}) {
      const SurrParams partner = SurrPartnerPosition(SurrParams{d, p, 5, 9, 20, 30, 0, 0}, 2);
      EXPECT_EQ(partner.direction, d) << "pattern " << int{p} << " direction " << int{d};
    }
  }
  for (int8_t d = 0; d < static_cast<int8_t>(kNumSurrDirections); ++d) {
    const auto past = static_cast<int8_t>(kNumSurrPatterns);
    EXPECT_EQ(SurrPartnerPosition(SurrParams{d, past, 5, 9, 20, 30, 0, 0}, 2).direction, d)
        << "direction " << int{d};
  }
}

TEST(SurroundPattern, PartnerXYByPattern) {
  struct Case {
    int8_t pattern;
    uint32_t channel;
    int8_t x, y;
  };
  // Source X 20, Y -5.
  const Case cases[] = {{0, 0, 20, -5}, {1, 0, 20, 5},  {2, 0, -20, -5}, {3, 0, -5, 20},
                        {4, 0, 5, -20}, {5, 0, -20, 5}, {6, 0, -5, -20}, {6, 1, 5, 20},
                        {7, 0, 5, 20},  {7, 1, -5, -20}};
  for (const Case& c : cases) {
    SurrParams out{};
    SurroudXYSet(SurrParams{0, c.pattern, 20, -5, 0, 0, 0, 0}, c.channel, &out);
    EXPECT_EQ(out.x, c.x) << "pattern " << int{c.pattern} << " channel " << c.channel;
    EXPECT_EQ(out.y, c.y) << "pattern " << int{c.pattern} << " channel " << c.channel;
  }
}

TEST(SurroundPattern, PartnerWidthAndDepthByPatternAndDirection) {
  struct Case {
    int8_t pattern, direction;
    uint32_t channel;
    int8_t width, depth;
  };
  // Source width -30 (meaningful only for direction 5), depth -40 (only for direction 4).
  const Case cases[] = {
      {0, 4, 0, -30, -40}, {0, 5, 1, -30, -40}, {0, 0, 0, -30, -40},  // pattern 0: as they are
      {1, 4, 0, -30, 40},  {1, 5, 0, -30, -40}, {2, 5, 0, 30, -40}, {2, 4, 0, -30, -40},
      {3, 4, 0, -40, -30}, {4, 4, 0, 40, -30},  {4, 5, 0, -40, 30}, {4, 0, 0, -40, -30},
      {5, 5, 0, 30, -40},  {5, 4, 0, -30, 40},  {6, 4, 1, 40, -30}, {6, 4, 0, -40, -30},
      {6, 5, 0, -40, 30},  {6, 5, 1, -40, -30}, {7, 4, 0, 40, -30}, {7, 5, 1, -40, 30},
  };
  for (const Case& c : cases) {
    SurrParams out{};
    SurroudWDOffsetXYSet(SurrParams{c.direction, c.pattern, 0, 0, -30, -40, 3, 9}, c.channel, &out);
    EXPECT_EQ(out.width, c.width) << "pattern " << int{c.pattern} << " direction "
                                  << int{c.direction} << " channel " << c.channel;
    EXPECT_EQ(out.depth, c.depth) << "pattern " << int{c.pattern} << " direction "
                                  << int{c.direction} << " channel " << c.channel;
  }
}

// Mirroring the partner back gives the channel's own position: a linked pair agrees whichever
// of the two is edited.
TEST(SurroundPattern, MirroringTwiceRestoresThePosition) {
  for (int8_t p = 0; p < static_cast<int8_t>(kNumSurrPatterns); ++p) {
    for (int8_t d = 0; d < static_cast<int8_t>(kNumSurrDirections); ++d) {
      for (uint32_t c : {2u, 3u}) {
        const SurrParams pos{d, p, 17, -42, -25, 33, -8, 61};
        const SurrParams partner = SurrPartnerPosition(pos, c);
        EXPECT_TRUE(Same(SurrPartnerPosition(partner, c ^ 1u), pos))
            << "pattern " << int{p} << " direction " << int{d} << " channel " << c;
      }
    }
  }
}

}  // namespace
}  // namespace mem
