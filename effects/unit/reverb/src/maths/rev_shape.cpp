/*
 * Keeps the reverb graph's parameters and computes the curves drawn from them. A setter clamps and
 * stores its value, then passes it to the current line or a filter. The ratio and low-frequency
 * setters also retune a shelf and run SetRevTimeRatio, which reads both shelves' gains at the band
 * frequencies and hands them to the line as decay factors. Only the current line receives
 * parameters, so SetReverbType applies the stored ones again after switching. The curve functions
 * only read this state and fill buffers owned by the caller.
 */
#include "rev_shape.h"

#include "reverb_utils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHighShelfHz = 4000.0;
constexpr double kSilentDb = -100.0;  // what FILTER::power gives for no response at all
constexpr double kSweepDecades = 6.907755278982137;  // ln(1000): 20 Hz to 20 kHz

template <typename T>
T clampTo(T v, T lo, T hi) {
  return std::min(std::max(v, lo), hi);
}

// The frequency of point i of an n-point sweep from 20 Hz towards 20 kHz.
double sweepFrequency(long i, long n) {
  return 20.0 * std::exp(static_cast<double>(i) * kSweepDecades / static_cast<double>(n));
}

// The room sizes below equal the base sizes in GetActualReverbTime, so no room scaling enters the
// base reverb time.
struct LineBase {
  short type, roomSize, rtIndex, decay;
};
// The values at which each envelope was measured: with them the time warp is the identity.
constexpr LineBase kHallBase{0, 30, 26, 51};
constexpr LineBase kRoomBase{1, 19, 2, 26};
constexpr LineBase kPlateBase{2, 15, 25, 0};

// SetBaseDecayInit comes last because it divides the attack length by the base reverb time. The
// warp is not derived here; that happens when a setter first triggers CalcRatio.
std::unique_ptr<RevLine> makeLine(const AttackCurve& attack, const ReleaseCurve* release,
                                  std::size_t segments, double samplingRate, const LineBase& base) {
  auto line = std::make_unique<RevLine>();
  line->SetEnvelope(&attack, release, static_cast<short>(segments));
  line->SetSamplingRate(static_cast<float>(samplingRate));
  line->SetAtkMaxAdress();
  line->SetReleaseRate();
  line->SetBaseRevTime(base.type, base.roomSize, base.rtIndex);
  line->SetBaseDecayInit(base.decay);
  return line;
}

}  // namespace

// Relies on the declaration order of the members: samplingRate comes before the lines that take
// it, and current comes after hallLine, whose pointer it copies.
RevShape::RevShape()
    : hallLine(makeLine(_HallAttackCurve, _HallReleaseCurve.data(), _HallReleaseCurve.size(),
                        samplingRate, kHallBase)),
      roomLine(makeLine(_RoomAttackCurve, _RoomReleaseCurve.data(), _RoomReleaseCurve.size(),
                        samplingRate, kRoomBase)),
      plateLine(makeLine(_PlateAttackCurve, _PlateReleaseCurve.data(), _PlateReleaseCurve.size(),
                         samplingRate, kPlateBase)),
      current(hallLine.get()),
      hpfFilter(std::make_unique<widgets::FILTER>()),
      lpfFilter(std::make_unique<widgets::FILTER>()),
      highShelf(std::make_unique<widgets::FILTER>()),
      lowShelf(std::make_unique<widgets::FILTER>()) {}

const RevLine& RevShape::line(int t) const {
  return t <= 0 ? *hallLine : t == 1 ? *roomLine : *plateLine;
}

// The switch of current must come first, since each setter below writes to the line it points at.
// Stored values pass through their clamps again, so a ratio still at its initial 0 becomes 1.
void RevShape::SetReverbType(short v) {
  revType = clampTo<short>(v, 0, 2);
  current = revType == 0 ? hallLine.get() : revType == 1 ? roomLine.get() : plateLine.get();
  // The filters do not depend on the line; everything else is applied to it again.
  SetReverbTime_param(revTime);
  SetInitialDelay_param(initDelay);
  SetRoomSize(roomSz);
  SetDecay(decayTime);
  SetHighRatio_param(hiRatio);
  SetLowRatio_param(loRatio);
  SetLowFreq_param(loFreq);
}

void RevShape::SetReverbTime_param(short v) {
  revTime = clampTo<short>(v, 0, ReverbUtils::kReverbTimeMax);
  activeLine().SetReverbTime(revTime);
}

void RevShape::SetRoomSize(short v) {
  roomSz = clampTo<short>(v, 0, 31);
  activeLine().SetRoomSize(roomSz);
}

void RevShape::SetDecay(short v) {
  decayTime = clampTo<short>(v, 0, 63);
  activeLine().SetDecayTime(decayTime);
}

// The line needs no CalcRatio here, because its warp counts time from the end of the initial
// delay. A value of 125 is 12.5 ms.
void RevShape::SetInitialDelay_param(short v) {
  initDelay = clampTo<short>(v, 0, ReverbUtils::kInitDlyMax);
  initDelayMs = ReverbUtils::ConvVesktoDisp_InitDly(initDelay);
  activeLine().SetInitialDelay(initDelayMs);
}

void RevShape::SetDiffusion(short v) {
  diffuse = clampTo<short>(v, 0, 10);
}

// The range starts at 1, which Float2MixStr shows as 0 percent; 64 shows as 50 and 127 as 100.
void RevShape::SetMix(short v) {
  mixLevel = clampTo<short>(v, 1, 127);
}

// The parameter is an index into the cutoff table, so the clamp has to come before the lookup.
void RevShape::SetHPF_param(short v) {
  hpfIndex = clampTo<short>(v, ReverbUtils::kHpfMin, ReverbUtils::kHpfMax);
  hpfHertz = _FilterCutoffTable[static_cast<std::size_t>(hpfIndex)];
  hpfFilter->setDcfHPF(hpfHertz, samplingRate);
}

void RevShape::SetLPF_param(short v) {
  lpfIndex = clampTo<short>(v, ReverbUtils::kLpfMin, ReverbUtils::kLpfMax);
  lpfHertz = _FilterCutoffTable[static_cast<std::size_t>(lpfIndex)];
  lpfFilter->setDcfLPF(lpfHertz, samplingRate);
}

// Ten tenths is 0 dB, 5 is about -6.02 dB and 14 about +2.92 dB. SetRevTimeRatio turns the
// decibels back into a factor with the inverse formula.
double RevShape::shelfGain(short tenths) {
  const double g = tenths * 0.1;
  return g > 0.0 ? 20.0 * std::log10(g) : kSilentDb;
}

void RevShape::SetHighRatio_param(short v) {
  hiRatio = clampTo<short>(v, 1, 10);
  activeLine().SetHighRatio(hiRatio);
  // The shelf must be retuned before SetRevTimeRatio, which reads its response.
  highShelf->setCoefHIGS(kHighShelfHz, shelfGain(hiRatio), samplingRate);
  SetRevTimeRatio();
}

// The low shelf depends on both the low ratio and the low frequency, so both setters come through
// here.
void RevShape::applyLowShelf() {
  lowShelf->setCoefLOWS_A(lowFreqHertz, shelfGain(loRatio), samplingRate);
}

void RevShape::SetLowRatio_param(short v) {
  loRatio = clampTo<short>(v, 1, 14);
  activeLine().SetLowRatio(loRatio);
  applyLowShelf();
  SetRevTimeRatio();
}

void RevShape::SetLowFreq_param(short v) {
  loFreq = clampTo<short>(v, ReverbUtils::kLowFreqMin, ReverbUtils::kLowFreqMax);
  lowFreqHertz = _FilterCutoffTable[static_cast<std::size_t>(loFreq)];
  applyLowShelf();
  SetRevTimeRatio();
}

// Gains in dB add where the filters' amplitude responses multiply.
double RevShape::shelfPower(double f) const {
  return highShelf->power(f, samplingRate) + lowShelf->power(f, samplingRate);
}

double RevShape::tonePower(double f) const {
  return lpfFilter->power(f, samplingRate) + hpfFilter->power(f, samplingRate);
}

void RevShape::SetRevTimeRatio() {
  // The line keeps its factors in the order 10 kHz, 1 kHz, 100 Hz.
  for (int band = 0; band < kBands; ++band) {
    const double gain = shelfPower(kBandFrequency[band]);
    // A combined gain of -6.02 dB gives a factor of about 0.5, which doubles the band's slope.
    // Exactly kSilentDb counts as no response and gives 0 rather than 10^-5, so the line uses
    // kSilentBandSlope.
    const double ratio = gain == kSilentDb ? 0.0 : std::pow(10.0, gain / 20.0);
    activeLine().SetBandRatio(2 - band, static_cast<float>(ratio));
    activeLine().CalcRatio();
  }
}

// out must hold pointCount floats, and pointCount and zoomRange must be positive.
void RevShape::GetEnvelopeLine(float* out, long band) const {
  const auto b = static_cast<short>(clampTo<long>(band, 0, 2));
  const float step = zoomRange / static_cast<float>(pointCount);
  // The sampling is shifted so that one point falls exactly on the knee.
  const float e = current->kneeTime() + initDelayMs;
  // The remainder of the knee's position within a step. With 800 ms over 1024 points the step is
  // 0.78125 ms; a knee at 10 ms leaves 0.625, so point 12, at 9.375 ms, is evaluated at exactly 10
  // ms.
  const float phase = e - std::trunc(e / step) * step;
  const auto filterGain = static_cast<float>(tonePower(kBandFrequency[b]));
  for (int i = 0; i < pointCount; ++i) {
    const float t = static_cast<float>(i) * step;
    float level = 0.0f;
    // Levels count upwards from silence at 0 until kFloorDb shifts them to full scale. Points
    // before the initial delay stay at silence.
    if (t >= initDelayMs) level = std::max(current->GetEnvelope(b, t - initDelayMs + phase), 0.0f);
    out[i] = level + kFloorDb + filterGain;
  }
}

void RevShape::GetReverbTimeCurve(float* out, long n) const {
  const float rt = ReverbUtils::GetActualReverbTime(revType, roomSz, revTime);
  for (long i = 0; i < n; ++i) {
    const double g = shelfPower(sweepFrequency(i, n));
    // Scales the reverb time by the shelves' factor at this frequency; without any response only
    // the initial delay is left.
    const double ms = g == kSilentDb ? 0.0 : std::pow(10.0, g / 20.0) * rt * 1000.0;
    out[i] = static_cast<float>(ms) + initDelayMs;
  }
}

void RevShape::GetFilterCurve(float* out, long n) const {
  for (long i = 0; i < n; ++i)
    out[i] = std::max(static_cast<float>(tonePower(sweepFrequency(i, n))), kFloorDb);
}

float RevShape::GetDecayEditNob() const {
  const float step = zoomRange / static_cast<float>(pointCount);
  const float afterDelay = std::trunc(initDelayMs / step) + 3.0f;
  // The same point index that GetEnvelopeLine aligns with the knee. With a step of 0.78125 ms, a
  // delay of 10 ms and a knee 1 ms later, this is 14 while afterDelay is 15, so the knob sits at
  // 11.71875 ms.
  const float atKnee = std::trunc((current->kneeTime() + initDelayMs) / step);
  return std::max(afterDelay, atKnee) * step;
}
