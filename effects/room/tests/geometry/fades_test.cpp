// The fades of the view's guide indicators: which states a fade starts from, and the levels a
// paint steps them through.
#include "fades.h"

#include <gtest/gtest.h>

namespace {

using namespace roomgeo;

struct StartCase {
  FadeState from;
  bool in;
  bool changed;
  FadeState to;
};

// A fade in starts from Hidden or a fade out, a fade out from Shown or a fade in.
TEST(Fades, WhichStatesAFadeStartsFrom) {
  const StartCase cases[] = {
      {Hidden, true, true, FadeIn},     {FadeOut, true, true, FadeIn},
      {Shown, true, false, Shown},      {FadeIn, true, false, FadeIn},
      {Shown, false, true, FadeOut},    {FadeIn, false, true, FadeOut},
      {Hidden, false, false, Hidden},   {FadeOut, false, false, FadeOut},
  };
  for (const StartCase& c : cases) {
    FadeState s = c.from;
    EXPECT_EQ(c.in ? fadeIn(s) : fadeOut(s), c.changed) << c.from << (c.in ? " in" : " out");
    EXPECT_EQ(s, c.to) << c.from << (c.in ? " in" : " out");
  }
}

// Sixteen paints from Hidden to Shown and back; the last step lands on the end state.
TEST(Fades, EachPaintStepsOneLevel) {
  FadeState s = Hidden;
  int level = 0;
  ASSERT_TRUE(fadeIn(s));
  for (int n = 1; n < kFadeLevels; ++n) {
    advanceFade(s, level);
    ASSERT_EQ(s, FadeIn) << n;
    ASSERT_EQ(level, n);
  }
  advanceFade(s, level);
  EXPECT_EQ(s, Shown);
  EXPECT_EQ(level, kFadeLevels);
  advanceFade(s, level);
  EXPECT_EQ(level, kFadeLevels) << "a shown indicator stays";

  ASSERT_TRUE(fadeOut(s));
  for (int n = kFadeLevels - 1; n > 0; --n) {
    advanceFade(s, level);
    ASSERT_EQ(s, FadeOut) << n;
    ASSERT_EQ(level, n);
  }
  advanceFade(s, level);
  EXPECT_EQ(s, Hidden);
  EXPECT_EQ(level, 0);
  EXPECT_FALSE(isFading(s));
}

}  // namespace
