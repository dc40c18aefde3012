/*
 * Turns a measured reverb envelope into levels at arbitrary graph times and maps parameter values
 * to knob positions and back. SetEnvelope samples the attack and release curves once per
 * millisecond into levelTable; CalcRatio derives the knee and one straight line per band that
 * convert graph time to table time; GetEnvelope applies them and interpolates. Setup has an order:
 * the curves come first, then SetAtkMaxAdress and SetBaseRevTime, then SetBaseDecayInit, which
 * divides their results. The inverse functions undo the knob formulas, so a change on one side
 * needs its match on the other.
 */
#include "rev_line.h"

#include "reverb_utils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLn10 = 2.302585092994046;
constexpr float kDbPerNeper = 8.685889638f;  // 20 / ln(10)
constexpr double kSmallerRoomFactor = 0.965;
constexpr double kLargerRoomFactor = 1.035;
constexpr float kKneeCap = 0.4f;  // the knee never lies past this share of the reverb time
constexpr short kRoomSizeMax = 31;
constexpr short kDecayMax = 63;
constexpr short kHighRatioMax = 10;
constexpr short kLowRatioMax = 14;

template <typename T>
T clampTo(T v, T lo, T hi) {
  return std::min(std::max(v, lo), hi);
}

// Clamps in 64 bits before narrowing, so a large value lands on the limit instead of wrapping:
// 70000 with a limit of 63 gives 63, where a bare cast to short would give 4464.
short clampParam(std::int64_t v, short lo, short hi) {
  return static_cast<short>(clampTo<std::int64_t>(v, lo, hi));
}

}  // namespace

const float RevLine::kDecayStep = static_cast<float>(std::log(16.0) / 63.0);

RevLine::RevLine() = default;

// The table is built with the sampling rate in force at this call; a later SetSamplingRate does
// not rebuild it. The curve pointers are kept, so the curves must outlive the line.
void RevLine::SetEnvelope(const AttackCurve* attack, const ReleaseCurve* release, short n) {
  atkCurve = attack;
  relCurve = release;
  segmentCount = n;
  const float samples =
      static_cast<float>(n * kReleaseSegmentSamples + (attack ? attack->length : 0));
  count = static_cast<int>(ReverbUtils::truncate(samples / samplingRate * 1000.0f));
  levelTable.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0f);
  // Starts at 1 because the amplitude at 0 is 0 and its logarithm has no finite value. With 10 and
  // 16 dB at 1 and 2 ms, entry 0 becomes 4 dB.
  for (int ms = 1; ms < count; ++ms) levelTable[static_cast<std::size_t>(ms)] = CalcEnvelope(ms);
  // Silence has no level in dB: the first entry continues the line of the next two.
  if (count >= 3) levelTable[0] = 2.0f * levelTable[1] - levelTable[2];
}

float RevLine::CalcEnvelope(long ms) const {
  if (!atkCurve || !relCurve || segmentCount <= 0) return 0.0f;
  const std::int64_t s =
      ReverbUtils::truncate(static_cast<float>(ms) * samplingRate * 0.001);  // sample number
  double amplitude = 0.0;
  if (s < atkCurve->length) {
    amplitude = static_cast<double>(s) * atkCurve->slope;
  } else {
    const std::int64_t r = s - atkCurve->length;
    // Sample 9000 of the release falls in segment 2, 1000 samples after its start. The min lets
    // the last segment run on for later times instead of indexing past the array.
    const std::int64_t k = std::min<std::int64_t>(r / kReleaseSegmentSamples, segmentCount - 1);
    const ReleaseCurve& seg = relCurve[k];
    amplitude = seg.start * std::exp(static_cast<double>(r - k * kReleaseSegmentSamples) * seg.rate);
  }
  return static_cast<float>(20.0 * std::log(amplitude) / kLn10);
}

void RevLine::SetAtkMaxAdress() {
  const float samples = atkCurve ? static_cast<float>(atkCurve->length) : 0.0f;
  atkMax = baseAtkMax = samples / samplingRate * 1000.0f;
}

void RevLine::SetReleaseRate() {
  if (!relCurve || segmentCount <= 0) return;
  // Decay per sample times samples per second times 0.001 gives decay per millisecond, the unit
  // GetEnvelope needs past the table's end.
  releaseRate =
      static_cast<float>(samplingRate * relCurve[segmentCount - 1].rate * 0.001);
}

// Also sets revType, which reverbTimeMs reads, so it has to run before the first CalcRatio.
void RevLine::SetBaseRevTime(short type, short room, short rtIndex) {
  baseRevTime = ReverbUtils::GetActualReverbTime(type, room, rtIndex) * 1000.0f;
  revType = type;
  baseRevTimeIndex = rtIndex;
  baseRoomSize = room;
}

void RevLine::SetBaseDecayInit(short decay) {
  baseDecay = decay;
  baseDecayShare = baseAtkMax / baseRevTime;
}

float RevLine::reverbTimeMs() const {
  return ReverbUtils::GetActualReverbTime(revType, roomSz, revTime) * 1000.0f;
}

void RevLine::CalcRatio() {
  const float rt = reverbTimeMs();
  float d = baseDecayShare *
            std::exp(static_cast<float>(decayTime - baseDecay) * kDecayStep);
  // The cap keeps 1 - d at 0.6 or more, so the division below stays well away from zero.
  if (d > kKneeCap) d = kKneeCap;
  // Measured time after the knee over wanted time after the knee: a band with factor 1 reaches
  // table time baseRevTime exactly at t = rt. Doubling rt at the same knee share halves the slope.
  const double s = (static_cast<double>(baseRevTime) / rt) * (1.0 - baseDecayShare) / (1.0 - d);
  // Bands 0, 1, 2 take the factors at 100 Hz, 1 kHz and 10 kHz (ratio indexes 2, 1, 0). A band
  // whose factor is 0 has no decay to draw: its line leaves the table at once.
  for (std::size_t band = 0; band < 3; ++band) {
    const float factor = ratio[2 - band];
    slope[band] = factor != 0.0f ? static_cast<float>(s / factor) : kSilentBandSlope;
  }
  knee = d * rt;
  atkScale = atkMax / knee;
  // Chosen so that both pieces meet: at t = knee each band's line gives atkMax, and so does knee *
  // atkScale.
  for (std::size_t band = 0; band < 3; ++band) offset[band] = atkMax - slope[band] * knee;
}

void RevLine::SetReverbTime(short v) {
  revTime = v;
  CalcRatio();
}

void RevLine::SetRoomSize(short v) {
  roomSz = v;
  CalcRatio();
}

void RevLine::SetDecayTime(short v) {
  decayTime = v;
  CalcRatio();
}

// Only stores the factor; the slopes follow at the next CalcRatio, which the caller has to run.
void RevLine::SetBandRatio(int index, float value) {
  if (index < 0 || index > 2) return;
  ratio[static_cast<std::size_t>(index)] = value;
}

float RevLine::GetEnvelope(short band, float t) const {
  if (count <= 0) return 0.0f;
  const auto b = static_cast<std::size_t>(clampTo<short>(band, 0, 2));
  float x = t > knee ? t * slope[b] + offset[b] : t * atkScale;
  if (!(x >= 0.0f)) x = 0.0f;  // before the table's start, or not a number
  const auto n = static_cast<float>(count);
  const float last = levelTable[static_cast<std::size_t>(count - 1)];
  // Beyond the table the level falls on with the last segment's rate; from its last entry up to
  // the table's end it holds that entry, so both pieces meet at x = N.
  if (x > n) return last + releaseRate * kDbPerNeper * (x - n);
  // Also protects the interpolation below: from here on x is less than N - 1, so i + 1 is at most
  // the last index.
  if (x >= n - 1.0f) return last;
  const auto i = static_cast<std::size_t>(x);
  const float frac = x - static_cast<float>(i);
  return levelTable[i] + (levelTable[i + 1] - levelTable[i]) * frac;
}

float RevLine::GetReverbTimeEditNob() const {
  return reverbTimeMs() + initialDelay;
}

// Takes the measurement's reverb-time index rather than revTime, so changing the reverb time does
// not move this knob. roomSizeAt inverts it from the same index.
float RevLine::GetIRoomSizeEditNob() const {
  return ReverbUtils::GetActualReverbTime(revType, roomSz, baseRevTimeIndex) * 1000.0f +
         initialDelay;
}

// The share of the reverb time in tenths: a ratio of 5 at 2000 ms puts the knob 1000 ms after the
// initial delay.
float RevLine::GetHighRatioNob() const {
  return static_cast<float>(highRatio) * reverbTimeMs() * 0.1f + initialDelay;
}

float RevLine::GetLowRatioNob() const {
  return static_cast<float>(lowRatio) * reverbTimeMs() * 0.1f + initialDelay;
}

// These sizes and the two room factors repeat the ones behind GetActualReverbTime; the inverse
// mappings hold only while both places agree.
short RevLine::baseRoomSizeOfType() const {
  return revType == 0 ? 30 : revType == 1 ? 19 : 15;
}

// A hall at size 20 is 10 steps below its base of 30, giving 0.965^10, about 0.70; at size 31 the
// factor is 1.035.
double RevLine::roomFactor() const {
  const int steps = baseRoomSizeOfType() - roomSz;
  return steps >= 1 ? std::pow(kSmallerRoomFactor, steps) : std::pow(kLargerRoomFactor, -steps);
}

short RevLine::GetReverbTimeParam(float t) const {
  const auto s = static_cast<float>((static_cast<double>(t) - initialDelay) / roomFactor() / 1000.0);
  // Negated so that a NaN also gives 0. With both ends dealt with here, the search below finds
  // neither the first entry nor the end, provided the table ascends.
  if (!(s >= _ReverbTimeTable.front())) return 0;
  if (s >= _ReverbTimeTable.back()) return ReverbUtils::kReverbTimeMax;
  // The largest entry that does not exceed s.
  const auto above = std::upper_bound(_ReverbTimeTable.begin(), _ReverbTimeTable.end(), s);
  return static_cast<short>(above - _ReverbTimeTable.begin() - 1);
}

short RevLine::GetInitialDelayParam(float t) const {
  return static_cast<short>(ReverbUtils::ConvDisptoVesk_InitDly(t));
}

double RevLine::roomSizeAt(double x) const {
  // The base room size less the steps of 3.5 % between the base reverb time y and x.
  const double y = 1000.0 * _ReverbTimeTable[static_cast<std::size_t>(
                                clampTo<short>(baseRevTimeIndex, 0, ReverbUtils::kReverbTimeMax))];
  // Both logarithms count steps, positive for a smaller room. For x = y * 0.965^2, v is 2 and the
  // size is two below the base; for x = y * 1.035, v is -1 and the size is one above it.
  const double v = y > x ? std::log(x / y) / std::log(kSmallerRoomFactor)
                         : -std::log(x / y) / std::log(kLargerRoomFactor);
  return baseRoomSizeOfType() - v;
}

short RevLine::GetRoomSizeParam(float t) const {
  const double x = static_cast<double>(t) - initialDelay;
  // Left of the initial delay there is no room size: the smallest.
  if (!(x > 0.0)) return 0;
  return clampParam(ReverbUtils::truncate(roomSizeAt(x)), 0, kRoomSizeMax);
}

float RevLine::GetRoomSizeParam_Float(float t) const {
  const double x = static_cast<double>(t) - initialDelay;
  if (!(x > 0.0)) return 0.0f;
  return static_cast<float>(clampTo(roomSizeAt(x), 0.0, static_cast<double>(kRoomSizeMax)));
}

short RevLine::GetDecayParam(float t) const {
  const double x = static_cast<double>(t) - initialDelay;
  // Left of the initial delay there is no knee: the shortest decay.
  if (!(x > 0.0)) return 0;
  const double v = std::log(x / reverbTimeMs() / baseDecayShare) / kDecayStep + baseDecay + 0.5;
  return clampParam(ReverbUtils::truncate(v), 0, kDecayMax);
}

float RevLine::ratioAt(float t) const {
  return (t - initialDelay) / reverbTimeMs() * 10.0f;
}

// Fractions are dropped, so 7.9 tenths gives 7, while the _Float variant keeps 7.9. The lower
// limit of 1 keeps the ratio from reaching 0.
short RevLine::GetHighRatioParam(float t) const {
  return clampTo<short>(ReverbUtils::truncate16(ratioAt(t)), 1, kHighRatioMax);
}

float RevLine::GetHighRatioParam_Float(float t) const {
  return clampTo(ratioAt(t), 1.0f, static_cast<float>(kHighRatioMax));
}

short RevLine::GetLowRatioParam(float t) const {
  return clampTo<short>(ReverbUtils::truncate16(ratioAt(t)), 1, kLowRatioMax);
}

float RevLine::GetLowRatioParam_Float(float t) const {
  return clampTo(ratioAt(t), 1.0f, static_cast<float>(kLowRatioMax));
}
