// The fades of the position view's guides: an indicator's state and its level 0 .. 16. A fade in
// starts only from Hidden or FadeOut, a fade out only from Shown or FadeIn; each paint moves a
// fading indicator one level on, to Shown at 16 or Hidden at 0.
#pragma once

#include "room_model.h"

namespace roomgeo {

inline constexpr int kFadeLevels = 16;

inline bool isFading(FadeState s) { return s == FadeIn || s == FadeOut; }

// Start a fade in or out; true when the state changed (the caller runs the draw timer then).
inline bool fadeIn(FadeState& s) {
  if (s != Hidden && s != FadeOut) return false;
  s = FadeIn;
  return true;
}
inline bool fadeOut(FadeState& s) {
  if (s != Shown && s != FadeIn) return false;
  s = FadeOut;
  return true;
}

// One paint's step of a fading indicator.
inline void advanceFade(FadeState& s, int& level) {
  if (s == FadeIn && ++level >= kFadeLevels) {
    level = kFadeLevels;
    s = Shown;
  } else if (s == FadeOut && --level <= 0) {
    level = 0;
    s = Hidden;
  }
}

}  // namespace roomgeo
