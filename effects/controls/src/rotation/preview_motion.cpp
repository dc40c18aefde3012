/*
 * Turns the followed values into the frame to paint. rebuildBuffer works out each series over all
 * phases in advance, so a tick only has to move the phases, and computeFrame looks the result up
 * and scales it to pixels. Setting a speed or a play mode has no effect on the cycle until
 * evaluateOnceMode is called, and changed keys need rebuildBuffer before the next frame is taken.
 * In once mode a counter ends the cycle, and the phases then go back to their start.
 */
#include "preview_motion.h"

#include "rotation_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace frot {

int previewRadiusFromValue(long value) { return value >= 0 ? static_cast<int>(value) + 1 : 1; }

int previewOffsetFromValue(long value) {
  return static_cast<int>(std::clamp(value - 63, -63L, 63L));
}

// Value 64 is the standstill: 3 * 64 - 192 = 0, while 63 gives -3 and 65 gives 3.
int previewSpeedFromValue(long value) { return static_cast<int>(3 * value - 192); }

TFrotPreviewMotion::TFrotPreviewMotion()
    : m_degree(kPreviewPhases),
      m_radius(kPreviewPhases),
      m_ratioX(kPreviewPhases),
      m_ratioY(kPreviewPhases),
      m_lineX(kPreviewPhases),
      m_lineY(kPreviewPhases),
      m_circleX(kPreviewPhases),
      m_circleY(kPreviewPhases) {
  rebuildBuffer();
  updateFrame();
  m_phase = {0, 0, 0, 0};
  (void)evaluateOnceMode();
  // Clearing the counters drops the cycle just computed but leaves once mode on, so the first tick
  // finds the cycle over and asks for a pause. That repeats until evaluateOnceMode sets a real
  // length.
  m_dwell = 0;
  m_cycleCounter = 0;
  m_cycleLength = 0;
  m_slowest = 0;
}

void TFrotPreviewMotion::setDegreeStep(int step) { m_degreeStep = std::max(1, step); }

void TFrotPreviewMotion::rebuildBuffer() {
  const bool linear = rotationMode != 0 && ratioRow < kRatioRows;
  const RatioFactors f1 = ratioFactors(key1.ratioRow);
  const RatioFactors f2 = ratioFactors(key2.ratioRow);
  const int dx = key2.offsetX - key1.offsetX;
  const int dy = key2.offsetY - key1.offsetY;
  const double h = std::sqrt(double(dx) * dx + double(dy) * dy) * 0.5;
  // The direction from the midpoint to key1, clockwise from up, so that the circle starts on key1.
  // With key1 at (-20, 0) and key2 at (20, 0), h is 20 and start is -900: phase 0 gives (-20, 0),
  // phase 900 gives (0, 20) and phase 1800 reaches key2.
  const double p0 = std::atan2(double(key1.offsetX - key2.offsetX),
                               double(key1.offsetY - key2.offsetY));
  const int start = static_cast<int>(std::trunc(p0 * 572.957795785523));
  const int midX = (key1.offsetX + key2.offsetX) / 2;
  const int midY = (key1.offsetY + key2.offsetY) / 2;
  for (int i = 0; i < kPreviewPhases; ++i) {
    m_degree[i] = linear ? DegreeConvert(static_cast<unsigned short>(ratioRow),
                                         static_cast<unsigned short>(i / 10), aTblCLV)
                         : i / 10;
    // Dividing by 3599, the last phase, makes the series end exactly on key2. The product comes
    // first because i / 3599 alone would be 0 up to the last phase. Radii 1 and 64 give 63 * 1800
    // / 3599 + 1 = 32 at phase 1800.
    m_radius[i] = (key2.radius - key1.radius) * i / 3599 + key1.radius;
    const float fi = static_cast<float>(i) / 3599.0f;
    m_ratioX[i] = f1.x + (f2.x - f1.x) * fi;
    m_ratioY[i] = f1.y + (f2.y - f1.y) * fi;
    m_lineX[i] = dx * i / 3599 + key1.offsetX;
    m_lineY[i] = dy * i / 3599 + key1.offsetY;
    const double a = (i + start) * 6.2831853 / 3600.0;
    m_circleX[i] = static_cast<int>(std::trunc(std::sin(a) * h)) + midX;
    m_circleY[i] = static_cast<int>(std::trunc(std::cos(a) * h)) + midY;
  }
}

// A quantity that plays once backwards starts at its upper end, the others at 0. Directions and
// the dwell are kept.
void TFrotPreviewMotion::resetPhases() {
  for (Quantity q : {kRadiusQ, kRatioQ, kOffsetQ})
    m_phase[q] = playsOnce(playMode[q]) && speed[q] < 0 ? kPreviewPhases - 1 : 0;
  m_phase[kDegreeQ] = playsOnce(playMode[kDegreeQ]) && speed[kDegreeQ] < 0 ? kPreviewPhases : 0;
}

bool TFrotPreviewMotion::evaluateOnceMode() {
  bool once = false;
  for (int q = 0; q < kQuantities; ++q) once |= playsOnce(playMode[q]) && speed[q] != 0;
  m_onceMode = once;
  if (!once) return false;
  double v = 189.0;
  for (int q = 0; q < kQuantities; ++q) {
    if (speed[q] == 0) continue;
    // A quantity that does not play once counts at half speed, which leaves time to go and return.
    // Once at 60 beside go and return at 90 gives v = 45 and a cycle of 3600 / 45 = 80 ticks.
    const double effective = playsOnce(playMode[q]) ? std::abs(speed[q]) : std::abs(speed[q]) * 0.5;
    v = std::min(v, effective);
  }
  m_cycleLength = static_cast<int>(std::trunc(3600.0 / v));
  // Extra ticks let the last degree step be seen: speed 20 with step 15 gives 180 + 150 / 20 + 1 =
  // 188. v is above 0, so a speed equal to it cannot divide by zero.
  if (v == speed[kDegreeQ]) m_cycleLength += (m_degreeStep * 10) / speed[kDegreeQ] + 1;
  m_cycleCounter = m_cycleLength;
  resetPhases();
  updateFrame();
  m_slowest = static_cast<int>(std::trunc(v));
  return true;
}

namespace {

// A looping phase moved by s, wrapped into 0..3599.
int loopPhase(int p, int s) {
  p += s;
  if (p > kPreviewPhases - 1) p %= kPreviewPhases;
  // The remainder of a negative number is not wrapped by %, so 5 - 20 = -15 becomes 3585 here.
  if (p < 0) p += kPreviewPhases;
  return p;
}

}  // namespace

void TFrotPreviewMotion::advanceTravel(Quantity q) {
  const int s = speed[q];
  int& p = m_phase[q];
  switch (playMode[q]) {
    case kPlayLoop:
      p = loopPhase(p, s);
      break;
    case kPlayGoReturn:
      p += m_forwards[q] ? s : -s;
      if (p > kPreviewPhases - 1) {
        m_forwards[q] = !m_forwards[q];
        p = kPreviewPhases - 1;
      }
      if (p < 0) {
        m_forwards[q] = !m_forwards[q];
        p = 0;
      }
      break;
    default:
      p = std::min(p + s, kPreviewPhases - 1);
      if (p < 0) p = 0;
      break;
  }
}

void TFrotPreviewMotion::advanceDegree() {
  const int s = speed[kDegreeQ];
  int& p = m_phase[kDegreeQ];
  bool& forwards = m_forwards[kDegreeQ];
  switch (playMode[kDegreeQ]) {
    case kPlayLoop:
      p = loopPhase(p, s);
      break;
    case kPlayGoReturn:
      // While the dwell counts down, the phase is pinned to the upper end. Step 15 at speed 30
      // holds for 150 / 30 = 5 further ticks, and the one after moves to 3570.
      if (m_dwell == 0)
        p += forwards ? s : -s;
      else
        p = kPreviewPhases;
      if (p > kPreviewPhases - 1) {
        if (m_dwell != 0) {
          --m_dwell;
        } else {
          // At a standstill there is nothing to hold for.
          m_dwell = s != 0 ? std::abs((m_degreeStep * 10) / s) : 0;
          forwards = !forwards;
          p = kPreviewPhases;
        }
      }
      if (p < 0) {
        forwards = !forwards;
        // The way up resumes one step above 0, because the lowest step was already shown on the
        // way down.
        p = m_degreeStep * 10;
      }
      break;
    default:
      p = std::min(p + s, kPreviewPhases);
      if (p < 0) p = 0;
      break;
  }
}

void TFrotPreviewMotion::advance() {
  advanceTravel(kRadiusQ);
  advanceTravel(kRatioQ);
  advanceTravel(kOffsetQ);
  advanceDegree();
}

int TFrotPreviewMotion::tick() {
  if (m_onceMode) {
    --m_cycleCounter;
    if (m_cycleCounter < 0) {
      // The cycle is over: the slowest quantities show the end of their travel for the pause.
      for (int q = 0; q < kQuantities; ++q) {
        const int s = speed[q];
        // Integer halving matches the cut made when m_slowest was stored: speed 93 counts as 46.5,
        // kept as 46, and 93 / 2 is 46.
        if (std::abs(s) != m_slowest && std::abs(s) / 2 != m_slowest) continue;
        const bool once = playsOnce(playMode[q]);
        if (q == kRadiusQ || q == kRatioQ) {
          if (once) m_phase[q] = s < 0 ? 0 : kPreviewPhases - 1;
        } else if (q == kOffsetQ) {
          m_phase[q] = !once || s >= 0 ? kPreviewPhases - 1 : 0;
        } else {
          m_phase[q] = !once || s >= 0 ? kPreviewPhases : 0;
        }
      }
      // The frame is taken before the phases are reset, so the pause shows the end of the travel
      // and the next tick moves on from the start.
      updateFrame();
      m_cycleCounter = m_cycleLength;
      resetPhases();
      return kPreviewPauseMs;
    }
    if (m_cycleCounter < m_cycleLength) advance();
  } else {
    advance();
  }
  updateFrame();
  return kPreviewFrameMs;
}

PreviewFrame TFrotPreviewMotion::computeFrame() const {
  PreviewFrame f;
  const int radiusPhase = m_phase[kRadiusQ] % kPreviewPhases;
  const int ratioPhase = m_phase[kRatioQ] % kPreviewPhases;
  const int offsetPhase = m_phase[kOffsetQ] % kPreviewPhases;
  int r = speed[kRadiusQ] != 0 ? m_radius[radiusPhase] : radius;
  if (speed[kRatioQ] == 0 && ratioRow >= 0 && ratioRow < kRatioRows) {
    f.ratioX = aRcxRcyTbl[ratioRow].x;
    f.ratioY = aRcxRcyTbl[ratioRow].y;
  } else {
    f.ratioX = m_ratioX[ratioPhase];
    f.ratioY = m_ratioY[ratioPhase];
  }
  int ox = offsetX;
  int oy = offsetY;
  if (speed[kOffsetQ] != 0) {
    ox = offsetXAt(offsetPhase);
    oy = offsetYAt(offsetPhase);
  }
  oy = -oy;
  // A circular path can leave the range its keys lie in: keys at (63, 63) and (63, -63) give a
  // circle that reaches x = 126, which is held at 63.
  auto limit = [](int v) { return v < -63 ? -63 : (v >= 64 ? 63 : v); };
  ox = limit(ox);
  oy = limit(oy);
  f.radius = static_cast<int>(std::trunc(r * kPreviewScale));
  f.offsetX = static_cast<int>(std::trunc(ox * kPreviewScale));
  f.offsetY = static_cast<int>(std::trunc(oy * kPreviewScale));
  const int step = m_degreeStep;
  // Rounds the phase down to a whole step, in tenths of a degree: phase 1234 with step 15 gives 15
  // * 8 * 10 = 1200, the entry for 120 degrees of travel.
  const int q = step * (m_phase[kDegreeQ] / (step * 10)) * 10;
  if (speed[kDegreeQ] != 0)
    f.degree = m_degree[q % kPreviewPhases];
  else
    f.degree = rotationMode != 0 ? DegreeConvert(static_cast<unsigned short>(ratioRow),
                                                 static_cast<unsigned short>(degree), aTblCLV)
                                 : degree;
  return f;
}

}  // namespace frot
