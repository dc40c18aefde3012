// The reverb shape model: the measured envelopes, their time warp, the knob positions and their
// inverses, the curves.
#include "rev_shape.h"
#include "reverb_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Preset {
  short type, reverbTime, initialDelay, roomSize, decay, highRatio, lowRatio;
};
// Each type at the values of its measurement, both shelves flat (ratio 1.0): the warp's identity.
constexpr Preset kBase[] = {{0, 26, 0, 30, 51, 10, 10}, {1, 2, 0, 19, 26, 10, 10},
                            {2, 25, 0, 15, 0, 10, 10}};
constexpr int kLevels[] = {1909, 517, 2113};

void apply(RevShape& shape, const Preset& p) {
  shape.SetReverbTime_param(p.reverbTime);
  shape.SetInitialDelay_param(p.initialDelay);
  shape.SetRoomSize(p.roomSize);
  shape.SetDecay(p.decay);
  shape.SetHighRatio_param(p.highRatio);
  shape.SetLowRatio_param(p.lowRatio);
  shape.SetLowFreq_param(32);
  shape.SetHPF_param(0);
  shape.SetLPF_param(60);
  shape.SetReverbType(p.type);
}

TEST(RevShape, EveryTypeHasItsMeasuredEnvelope) {
  const RevShape shape;
  for (int type = 0; type < 3; ++type) {
    const RevLine& line = shape.line(type);
    EXPECT_EQ(line.levelCount(), kLevels[type]) << "type " << type;
    ASSERT_EQ(line.levels().size(), std::size_t(kLevels[type]));
    const float peak = *std::max_element(line.levels().begin(), line.levels().end());
    EXPECT_GT(peak, 85.9f) << "type " << type;
    EXPECT_LT(peak, 87.6f) << "type " << type;
    EXPECT_LT(line.tailRate(), 0.0f) << "the tail decays";
    // The first entry continues the line of the next two.
    EXPECT_FLOAT_EQ(line.levels()[0], 2 * line.levels()[1] - line.levels()[2]);
    // One curve from the attack's end to the table's last entry: the release segments meet.
    const int attackEnd = int(std::ceil(line.attackLength())) + 1;
    for (int ms = attackEnd; ms + 1 < kLevels[type]; ++ms)
      ASSERT_NEAR(line.levels()[std::size_t(ms + 1)], line.levels()[std::size_t(ms)], 0.5f)
          << "type " << type << " at " << ms << " ms";
    // The table's last stretch falls with the tail's rate, in dB per millisecond.
    const float last = line.levels().back();
    EXPECT_NEAR((last - line.levels()[std::size_t(kLevels[type] - 51)]) / 50.0f,
                line.tailRate() * 8.685889638f, 1e-3f)
        << "type " << type;
    // Past the table the envelope goes on falling with the last segment.
    EXPECT_NEAR(line.CalcEnvelope(kLevels[type] + 49) - line.CalcEnvelope(kLevels[type] - 1),
                line.tailRate() * 8.685889638f * 50.0f, 0.05f)
        << "type " << type;
  }
  EXPECT_FLOAT_EQ(shape.line(0).baseReverbTime(), 2900.0f);
  EXPECT_FLOAT_EQ(shape.line(1).baseReverbTime(), 500.0f);
  EXPECT_FLOAT_EQ(shape.line(2).baseReverbTime(), 2800.0f);
}

TEST(RevShape, BaseValuesWarpNothing) {
  RevShape shape;
  for (const Preset& p : kBase) {
    apply(shape, p);
    const RevLine& line = shape.currentLine();
    ASSERT_EQ(line.type(), p.type);
    EXPECT_NEAR(line.attackScale(), 1.0f, 1e-5f) << "type " << p.type;
    EXPECT_NEAR(line.kneeTime(), line.attackLength(), 1e-3f) << "type " << p.type;
    for (int band = 0; band < 3; ++band) {
      EXPECT_NEAR(line.bandSlope(band), 1.0f, 1e-4f) << "type " << p.type << " band " << band;
      EXPECT_NEAR(line.bandOffset(band), 0.0f, 0.05f) << "type " << p.type << " band " << band;
      // So the drawn level is the measured one.
      EXPECT_NEAR(line.GetEnvelope(short(band), 400.0f), line.levels()[400], 1e-2f);
    }
  }
}

TEST(RevShape, DecayMovesTheKneeUpToItsCap) {
  RevShape shape;
  apply(shape, kBase[1]);
  const float rt = shape.currentLine().reverbTimeMs();
  shape.SetDecay(63);  // the room's knee would lie past 0.4 of the reverb time
  EXPECT_FLOAT_EQ(shape.currentLine().kneeTime(), 0.4f * rt);
  shape.SetDecay(200);  // held to 63
  EXPECT_FLOAT_EQ(shape.currentLine().kneeTime(), 0.4f * rt);
  apply(shape, kBase[0]);
  const float base = shape.currentLine().kneeTime();
  shape.SetDecay(0);
  EXPECT_LT(shape.currentLine().kneeTime(), 0.01f * shape.currentLine().reverbTimeMs());
  EXPECT_GT(shape.currentLine().kneeTime(), 0.0f);
  // Each step of decay moves the knee by a 63rd of a factor of 16.
  EXPECT_NEAR(shape.currentLine().kneeTime() / base, std::pow(16.0, -51.0 / 63.0), 1e-4);
}

TEST(RevShape, ShelvesGiveTheBandsTheirReverbTimes) {
  RevShape shape;
  apply(shape, kBase[0]);
  // Both shelves flat: one warp for all three bands.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(shape.currentLine().bandRatio(i), 1.0f, 1e-4f);
  // A low ratio below 1 shortens the low band most, then the mid band; the high band keeps its.
  shape.SetLowRatio_param(5);
  const RevLine& line = shape.currentLine();
  EXPECT_LT(line.bandRatio(2), 0.6f);
  EXPECT_GT(line.bandSlope(0), line.bandSlope(1));
  EXPECT_GT(line.bandSlope(1), line.bandSlope(2));
  EXPECT_NEAR(line.bandSlope(2), 1.0f, 0.02f);
  // A high ratio below 1 shortens the high band.
  shape.SetLowRatio_param(10);
  shape.SetHighRatio_param(3);
  EXPECT_GT(line.bandSlope(2), 2.0f);
  EXPECT_NEAR(line.bandSlope(0), 1.0f, 0.02f);
}

TEST(RevShape, ReverbTimeKnobInverseIsTheLargestEntryNotAbove) {
  RevShape shape;
  apply(shape, kBase[0]);
  const RevLine& line = shape.currentLine();
  struct Case {
    float ms;
    short index;
  };
  const Case cases[] = {{2950, 26}, {3000, 27}, {2999, 26}, {299, 0}, {0, 0},
                        {-500, 0},  {30000, 69}, {90000, 69}};
  for (const Case& c : cases) EXPECT_EQ(line.GetReverbTimeParam(c.ms), c.index) << c.ms << " ms";
  for (short i = 0; i <= 69; ++i)
    EXPECT_EQ(line.GetReverbTimeParam(_ReverbTimeTable[std::size_t(i)] * 1000.0f), i)
        << "entry " << i;
  // The initial delay comes first, and a room smaller than the base shortens every entry.
  shape.SetInitialDelay_param(200);
  EXPECT_EQ(line.GetReverbTimeParam(2970), 26);
  shape.SetRoomSize(29);
  EXPECT_EQ(line.GetReverbTimeParam(20 + 2900 * 0.965f + 1), 26);
  EXPECT_EQ(line.GetReverbTimeParam(20 + 2900 * 0.965f - 1), 25);
  shape.SetRoomSize(31);  // a room larger than the base lengthens every entry
  EXPECT_EQ(line.GetReverbTimeParam(20 + 2900 * 1.035f + 1), 26);
  EXPECT_EQ(line.GetReverbTimeParam(20 + 2900 * 1.035f - 1), 25);
}

TEST(RevShape, KnobPositionsAndTheirInverses) {
  RevShape shape;
  apply(shape, kBase[0]);
  shape.SetInitialDelay_param(200);
  const RevLine& line = shape.currentLine();
  EXPECT_FLOAT_EQ(line.GetReverbTimeEditNob(), 2920.0f);
  EXPECT_FLOAT_EQ(line.GetInitialDelayEditNob(), 20.0f);
  EXPECT_EQ(line.GetInitialDelayParam(12.9f), 120);
  for (short r = 1; r <= 10; ++r) {
    shape.SetHighRatio_param(r);
    EXPECT_FLOAT_EQ(line.GetHighRatioNob(), r * 290.0f + 20.0f);
    EXPECT_EQ(line.GetHighRatioParam(line.GetHighRatioNob() + 1), r);
  }
  for (short r = 1; r <= 14; ++r) {
    shape.SetLowRatio_param(r);
    EXPECT_EQ(line.GetLowRatioParam(line.GetLowRatioNob() + 1), r);
  }
  EXPECT_FLOAT_EQ(line.GetLowRatioParam_Float(1.0e6f), 14.0f);
  for (short d = 0; d <= 63; ++d) {
    shape.SetDecay(d);
    EXPECT_EQ(line.GetDecayParam(line.GetDecayEditNob()), d) << "decay " << d;
  }
  shape.SetRoomSize(30);
  EXPECT_FLOAT_EQ(line.GetIRoomSizeEditNob(), 2920.0f);
  // The room size knob stands at the room's scaling of the base reverb time, whatever the
  // reverb time.
  shape.SetReverbTime_param(40);
  EXPECT_FLOAT_EQ(line.GetIRoomSizeEditNob(), 2920.0f);
  shape.SetReverbTime_param(26);
  EXPECT_EQ(line.GetRoomSizeParam(20 + 2900 * 1.035f + 1), 31) << "one step larger";
  EXPECT_EQ(line.GetRoomSizeParam(21.0f), 0) << "far left: the smallest";
  EXPECT_EQ(line.GetHighRatioParam(20.5f), 1) << "at the delay: the smallest ratio";
  // Truncated: just left of the knob's own position the next smaller size begins.
  EXPECT_EQ(line.GetRoomSizeParam(2921.0f), 30);
  EXPECT_EQ(line.GetRoomSizeParam(2919.0f), 29);
  EXPECT_EQ(line.GetRoomSizeParam(20 + 2900 * 1.035f * 1.035f + 1), 32 - 1);  // held to 31
  EXPECT_EQ(line.GetRoomSizeParam(20 + 2900 * 0.965f * 0.965f - 1), 27);
  EXPECT_FLOAT_EQ(line.GetRoomSizeParam_Float(1.0f), 0.0f);
  // The decay knob sits on a point of the envelope line, three points past the initial delay
  // at the least.
  shape.setZoomRange(50000.0f);
  shape.setPointCount(280);
  const float step = 50000.0f / 280;
  EXPECT_FLOAT_EQ(shape.GetDecayEditNob(), 3 * step);
  shape.setZoomRange(500.0f);
  const float knee = line.GetDecayEditNob();
  EXPECT_FLOAT_EQ(shape.GetDecayEditNob(), std::trunc(knee / (500.0f / 280)) * (500.0f / 280));
}

// Each type's room size knob stands at its base room size for the base reverb time.
TEST(RevShape, RoomSizeKnobOfEachTypeAtItsBase) {
  RevShape shape;
  for (const Preset& p : kBase) {
    apply(shape, p);
    const RevLine& line = shape.currentLine();
    EXPECT_EQ(line.GetRoomSizeParam(line.GetIRoomSizeEditNob() + 1), p.roomSize)
        << "type " << p.type;
  }
}

// Guards of a lookup or an inverse that would otherwise read outside the level table, take the
// logarithm of a negative time or divide by a band factor of 0.
TEST(RevShape, GuardsAnswerInsideTheirRanges) {
  RevShape shape;
  apply(shape, kBase[0]);
  shape.SetInitialDelay_param(200);  // 20 ms
  const RevLine& line = shape.currentLine();
  const int n = line.levelCount();
  const float last = line.levels()[std::size_t(n - 1)];
  RevLine silent;  // a line whose high band has no reverb time at all
  silent.SetEnvelope(&_RoomAttackCurve, _RoomReleaseCurve.data(), 5);
  silent.SetAtkMaxAdress();
  silent.SetReleaseRate();
  silent.SetBaseRevTime(1, 19, 2);
  silent.SetBaseDecayInit(26);
  silent.SetRoomSize(19);
  silent.SetReverbTime(2);
  silent.SetDecayTime(26);
  silent.SetBandRatio(0, 0.0f);
  silent.CalcRatio();
  RevLine attackOnly;
  attackOnly.SetEnvelope(&_RoomAttackCurve, _RoomReleaseCurve.data(), 0);
  struct Case {
    const char* guard;
    double got, want;
  };
  const Case cases[] = {
      {"decay knob left of the initial delay", double(line.GetDecayParam(5.0f)), 0},
      {"decay knob on the initial delay", double(line.GetDecayParam(20.0f)), 0},
      {"room size knob left of the initial delay", double(line.GetRoomSizeParam(5.0f)), 0},
      {"room size knob on the initial delay (unrounded)", line.GetRoomSizeParam_Float(20.0f), 0},
      {"level at the last entry", shape.line(0).GetEnvelope(1, float(n - 1)), last},
      {"level halfway past the last entry", shape.line(0).GetEnvelope(1, n - 0.5f), last},
      {"level exactly at the table's end", shape.line(0).GetEnvelope(1, float(n)), last},
      {"level before the table's start", shape.line(0).GetEnvelope(1, -50.0f),
       shape.line(0).levels()[0]},
      {"band of no reverb time: its slope", silent.bandSlope(2), RevLine::kSilentBandSlope},
      {"band of no reverb time: finite level",
       double(std::isfinite(silent.GetEnvelope(2, 100.0f))), 1},
      {"band index past the bands", line.GetEnvelope(7, 300.0f), line.GetEnvelope(2, 300.0f)},
      {"level at a time that is not a number",
       shape.line(0).GetEnvelope(1, std::numeric_limits<float>::quiet_NaN()),
       shape.line(0).levels()[0]},
      {"envelope of no release segments", attackOnly.CalcEnvelope(500), 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.want) << c.guard;
}

TEST(RevShape, EnvelopeFallsOnWithTheTailRatePastTheTable) {
  RevShape shape;
  apply(shape, kBase[0]);
  const RevLine& line = shape.currentLine();
  const int n = line.levelCount();
  const float last = line.levels()[std::size_t(n - 1)];
  for (float past : {0.25f, 1.0f, 100.0f, 5000.0f})
    EXPECT_NEAR(line.GetEnvelope(0, n + past), last + line.tailRate() * 8.685889638f * past,
                1e-3f)
        << past;
  // Continuous where the table ends.
  EXPECT_NEAR(line.GetEnvelope(0, n + 0.001f), line.GetEnvelope(0, n - 0.001f), 1e-3f);
  EXPECT_NEAR(line.GetEnvelope(0, n - 1.001f), last, 0.05f);
}

TEST(RevShape, EnvelopeLineStartsAtTheInitialDelay) {
  RevShape shape;
  apply(shape, kBase[0]);
  shape.setZoomRange(500.0f);
  shape.setPointCount(280);
  std::vector<float> line(280);
  const float step = 500.0f / 280;
  for (long band = 0; band < 3; ++band) {
    shape.SetInitialDelay_param(0);
    shape.GetEnvelopeLine(line.data(), band);
    // The first point lies at the envelope's very start, where it is low.
    EXPECT_LT(line[0], line[20]) << "band " << band;
    EXPECT_GT(line[0], -90.0f) << "band " << band << ": the first point already sounds";
    const std::vector<float> undelayed = line;
    shape.SetInitialDelay_param(1250);  // 125 ms
    shape.GetEnvelopeLine(line.data(), band);
    std::size_t first = 0;  // the first point at or past 125 ms
    while (static_cast<float>(first) * step < 125.0f) ++first;
    // Before it the floor, lowered by the tone filters at the band's frequency.
    EXPECT_NEAR(line[0], -96.0f, 0.5f) << "band " << band;
    for (std::size_t i = 0; i < first; ++i)
      ASSERT_FLOAT_EQ(line[i], line[0]) << "band " << band << " point " << i;
    EXPECT_GT(line[first + 20], -60.0f) << "band " << band;
    EXPECT_NEAR(line[first + 70], undelayed[70], 1.0f) << "moved right by the delay";
  }
  // The tone filters lower the bands at their frequencies: the high-pass the low band.
  shape.SetInitialDelay_param(0);
  shape.GetEnvelopeLine(line.data(), 0);
  const float open = line[100];
  shape.SetHPF_param(52);  // 8 kHz
  shape.GetEnvelopeLine(line.data(), 0);
  EXPECT_LT(line[100], open - 30.0f);
  std::vector<float> beyond(280);
  shape.GetEnvelopeLine(beyond.data(), 9);  // held to band 2
  shape.GetEnvelopeLine(line.data(), 2);
  EXPECT_EQ(beyond, line);
  std::vector<float> mid(280);
  shape.GetEnvelopeLine(mid.data(), 1);
  EXPECT_NE(mid, line) << "the high band is not the middle one";
}

// One point of the line falls exactly on the knee, where the envelope peaks; far into the tail
// the line rests on the floor, never below it.
TEST(RevShape, EnvelopeLineMeetsTheKneeAndRestsOnTheFloor) {
  RevShape shape;
  apply(shape, kBase[0]);
  shape.SetInitialDelay_param(200);  // 20 ms: the first point shows the floor and the filters
  shape.setZoomRange(500.0f);
  shape.setPointCount(280);
  std::vector<float> line(280);
  for (long band = 0; band < 3; ++band) {
    shape.GetEnvelopeLine(line.data(), band);
    const float peak = *std::max_element(line.begin(), line.end());
    const float knee = shape.currentLine().GetEnvelope(short(band), shape.currentLine().kneeTime());
    EXPECT_NEAR(peak - line[0], knee, 1e-4f) << "band " << band;
  }
  shape.setZoomRange(50000.0f);
  shape.GetEnvelopeLine(line.data(), 1);
  EXPECT_FLOAT_EQ(line.back(), line[0]) << "the tail on the floor";
}

TEST(RevShape, FrequencyCurves) {
  RevShape shape;
  apply(shape, kBase[0]);
  shape.SetInitialDelay_param(200);
  std::vector<float> times(90), levels(90);
  shape.GetReverbTimeCurve(times.data(), 90);
  // Flat shelves: the reverb time plus the initial delay at every frequency.
  for (float ms : times) EXPECT_NEAR(ms, 2920.0f, 1.0f);
  shape.SetHighRatio_param(5);
  shape.SetLowRatio_param(14);
  shape.GetReverbTimeCurve(times.data(), 90);
  EXPECT_NEAR(times[0], 20 + 2900 * 1.4f, 60.0f) << "20 Hz: the low ratio";
  EXPECT_NEAR(times[89], 20 + 2900 * 0.5f, 60.0f) << "near 20 kHz: the high ratio";
  float first = 0.0f;
  shape.GetReverbTimeCurve(&first, 1);
  EXPECT_FLOAT_EQ(first, times[0]) << "a sweep starts at 20 Hz";
  // The high ratio's shelf is the widget library's high shelf turning at 4 kHz.
  shape.SetLowRatio_param(10);
  std::vector<float> sweep(1000);
  shape.GetReverbTimeCurve(sweep.data(), 1000);
  widgets::FILTER shelf;
  shelf.setCoefHIGS(4000.0, 20.0 * std::log10(0.5), 44100.0);
  for (int i : {600, 700, 800}) {
    const double hz = 20.0 * std::exp(i * std::log(1000.0) / 1000.0);
    EXPECT_NEAR(sweep[std::size_t(i)], 20 + 2900 * std::pow(10.0, shelf.power(hz, 44100.0) / 20),
                2.0)
        << hz << " Hz";
  }
  // The tone filters never draw below -96 dB, whatever their corners.
  for (short hpf = 0; hpf <= 52; ++hpf)
    for (short lpf = 34; lpf <= 60; ++lpf) {
      shape.SetHPF_param(hpf);
      shape.SetLPF_param(lpf);
      shape.GetFilterCurve(levels.data(), 90);
      ASSERT_GE(*std::min_element(levels.begin(), levels.end()), -96.0f) << hpf << " " << lpf;
    }
  shape.SetHPF_param(0);
  shape.SetLPF_param(60);
  shape.GetFilterCurve(levels.data(), 90);
  EXPECT_NEAR(levels[45], 0.0f, 0.5f) << "both open: flat in the middle";
}

TEST(RevShape, TypeIsHeldToTheThreeLines) {
  RevShape shape;
  apply(shape, kBase[0]);
  shape.SetReverbType(5);
  EXPECT_EQ(shape.type(), 2);
  EXPECT_EQ(&shape.currentLine(), &shape.line(2));
  shape.SetReverbType(-1);
  EXPECT_EQ(shape.type(), 0);
  EXPECT_EQ(&shape.currentLine(), &shape.line(0));
  // The new line takes the shape's values.
  shape.SetReverbTime_param(40);
  shape.SetInitialDelay_param(300);
  shape.SetDecay(20);
  shape.SetHighRatio_param(4);
  shape.SetLowRatio_param(12);
  shape.SetReverbType(1);
  EXPECT_EQ(shape.currentLine().reverbTime(), 40);
  EXPECT_EQ(shape.currentLine().roomSize(), 30);
  EXPECT_FLOAT_EQ(shape.currentLine().initialDelayMs(), 30.0f);
  EXPECT_EQ(shape.currentLine().decay(), 20);
  EXPECT_EQ(shape.currentLine().highRatioValue(), 4);
  EXPECT_EQ(shape.currentLine().lowRatioValue(), 12);
  // The low shelf follows the low frequency: moved above 1 kHz it shortens the middle band too.
  shape.SetLowRatio_param(5);
  shape.SetLowFreq_param(32);
  EXPECT_FLOAT_EQ(shape.lowFreqHz(), 800.0f);
  const float below = shape.currentLine().bandRatio(1);
  shape.SetLowFreq_param(59);
  EXPECT_FLOAT_EQ(shape.lowFreqHz(), 18000.0f);
  EXPECT_LT(shape.currentLine().bandRatio(1), below - 0.05f);
  // Setters hold their values to the ranges.
  struct Case {
    const char* parameter;
    short got, want;
  };
  shape.SetReverbTime_param(99);
  shape.SetInitialDelay_param(-5);
  shape.SetLPF_param(3);
  shape.SetHPF_param(58);
  shape.SetHighRatio_param(0);
  shape.SetLowRatio_param(30);
  shape.SetLowFreq_param(60);
  shape.SetMix(0);
  shape.SetDiffusion(12);
  shape.SetRoomSize(40);
  const Case cases[] = {{"reverb time", shape.reverbTime(), 69}, {"delay", shape.initialDelay(), 0},
                        {"LPF", shape.lpf(), 34},         {"HPF", shape.hpf(), 52},
                        {"high ratio", shape.highRatio(), 1}, {"low ratio", shape.lowRatio(), 14},
                        {"low freq", shape.lowFreq(), 59},  {"mix", shape.mix(), 1},
                        {"diffusion", shape.diffusion(), 10}, {"room size", shape.roomSize(), 31}};
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.parameter;
}

}  // namespace
