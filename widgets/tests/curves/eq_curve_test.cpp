// The EQ curve bound to a live model: the combined response of its bands by either combination
// rule, the fill and outline of its face, the drag that picks the nearest band and moves its
// frequency and gain, defaults, copy and paste of all fifteen parameters, and one rendering for a
// burst of changes.
#include "curve_test_support.h"

#include <testsupport/control_fixture.h>

#include <widgets/eq_curve.h>

#include <memapi/param_info.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QDataStream>

namespace {

using namespace controltest;
using namespace curvetest;

constexpr int kChannel = 5;
constexpr int kW = 206;
constexpr int kH = 103;

class EqCurveTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    curve.setNamedAddress(QStringLiteral("FEkInputEQ"));
    curve.setFixedSize(kW, kH);
    bindControls(*api, &curve, kChannel);
    // A flat start: peaking bands at 0 dB, both filters off, the first rule.
    for (int b = 0; b < 4; ++b) setBand(b, 0, 5 + 30 * b, 0);
    store(CEqCurve::kHighPassParam, 0);
    store(CEqCurve::kLowPassParam, 0);
    store(CEqCurve::kModeParam, 0);
    settle();
  }
  void store(int param, long value, int channel = kChannel) {
    editorStores(mem::kInputEQ, param, channel, value);
  }
  long stored(int param, int channel = kChannel) const {
    return ControlFixture::stored(mem::kInputEQ, param, channel);
  }
  void setBand(int band, int type, int freq, int gain) {
    store(CEqCurve::kTypeParams[band], type);
    store(CEqCurve::kFreqParams[band], freq);
    store(CEqCurve::kGainParams[band], gain);
  }
  // The curve at column i, in whole dB.
  int at(int i) const { return curve.curve()[i]; }
  // The widget column whose press column is frequency index f.
  static int xOf(int f) { return (f * kW + 127) / 128; }
  CEqCurve curve;
};

TEST_F(EqCurveTest, FlatAtTheMiddleRowWithoutFill) {
  ASSERT_TRUE(curve.isBound());
  EXPECT_EQ(curve.observerKeys().size(), 15u);
  for (int i = 0; i < 128; ++i) ASSERT_EQ(at(i), 0) << i;
  const QImage face = curve.erasePixmap().toImage();
  ASSERT_EQ(face.size(), QSize(kW, kH));
  const QColor fill(widgets::curves::curveFill);
  for (int x = 1; x < kW - 1; ++x) {
    EXPECT_TRUE(isCurve(face, x, kH / 2)) << x;
    EXPECT_EQ(curveRows(face, x).size(), 1u) << x;
    for (int y = 0; y < kH; ++y) ASSERT_NE(QColor(face.pixel(x, y)), fill) << x << "," << y;
  }
}

TEST_F(EqCurveTest, OnePeakAt18DbAndItsMirror) {
  for (int gain : {180, -180}) {
    setBand(1, 0, 64, gain);
    settle();
    const int sign = gain > 0 ? 1 : -1;
    EXPECT_EQ(at(64), 18 * sign);
    EXPECT_EQ(at(63), 14 * sign) << "row 0 holds 409 one column away";
    EXPECT_EQ(at(65), 14 * sign);
    EXPECT_EQ(at(40), 0);
    // Outline at the peak, fill between it and the middle row.
    const QImage face = curve.erasePixmap().toImage();
    const int x = 64 * (kW - 2) / 127 + 1;
    const int y = kH / 2 - 18 * sign * kH / 50;
    EXPECT_TRUE(isCurve(face, x, y)) << gain;
    EXPECT_EQ(QColor(face.pixel(x, (y + kH / 2) / 2)), QColor(widgets::curves::curveFill)) << gain;
  }
}

TEST_F(EqCurveTest, TheSecondRuleTakesItsOwnPeaksAndAddsAmplitudes) {
  store(CEqCurve::kModeParam, 1);
  setBand(1, 0, 64, 180);
  settle();
  EXPECT_EQ(at(64), 18);
  EXPECT_EQ(at(65), 13) << "bpf_tbl_0 holds 383 one column away";
  // Two equal peaks: amplitudes 7.94 - 1 added twice to 1 make 23.4 dB; the first rule adds the
  // dB and stops at 25.
  setBand(2, 0, 64, 180);
  settle();
  EXPECT_EQ(at(64), 23);
  store(CEqCurve::kModeParam, 0);
  settle();
  EXPECT_EQ(at(64), 25);
}

TEST_F(EqCurveTest, FiltersContributeOnlyWhileSwitchedOn) {
  setBand(0, 44, 36, 0);  // the high-pass
  settle();
  for (int i = 0; i < 128; ++i) ASSERT_EQ(at(i), 0) << i;
  store(CEqCurve::kHighPassParam, 1);
  settle();
  EXPECT_EQ(at(0), -25) << "the low end reaches the floor";
  EXPECT_EQ(at(127), 0);
  EXPECT_EQ(at(36), -3) << "-3 dB at its frequency";
}

TEST_F(EqCurveTest, AShapeTypeOutsideTheTablesReadsTheNearestRow) {
  // The model lets the middle bands' type run to 255.
  store(CEqCurve::kTypeParams[1], 200);
  store(CEqCurve::kGainParams[1], 180);
  settle();
  EXPECT_EQ(curve.bands().type[1], 200);
  for (int i = 0; i < 128; ++i) ASSERT_EQ(at(i), 0) << "the high-pass row, switched off";
}

TEST_F(EqCurveTest, APressPicksTheNearestBandTheLowerOfEquals) {
  setBand(0, 0, 5, 0);
  setBand(1, 0, 40, 0);
  setBand(2, 0, 60, 0);
  setBand(3, 0, 124, 0);
  settle();
  struct Case {
    int column;
    int band;
  };
  const Case cases[] = {{50, 1}, {51, 2}, {10, 0}, {100, 3}, {22, 0}, {23, 1}};
  for (auto c : cases) {
    press(&curve, QPoint(xOf(c.column), 50));
    EXPECT_EQ(curve.selectedBand(), c.band) << "column " << c.column;
    release(&curve, QPoint(xOf(c.column), 50));
    EXPECT_FALSE(curve.dragging());
  }
  press(&curve, QPoint(xOf(50), 50), Qt::RightButton);
  EXPECT_FALSE(curve.dragging()) << "other buttons are ignored";
}

TEST_F(EqCurveTest, ADragMovesTheFrequencyAndTheCurveFollowsThePointerByWholeDb) {
  setBand(2, 0, 64, 0);
  settle();
  const int x = xOf(64);
  press(&curve, QPoint(x, 50));
  ASSERT_EQ(curve.selectedBand(), 2);
  struct Step {
    int dx, dy;       // pointer offset from the press
    int freq, gain;   // written
    int shown;        // the curve at the band's column after the redraw
  };
  const Step steps[] = {
      {0, -2, 64, 0, 0},       // short of H/50 (2.06) pixels up: still level
      {0, -3, 64, 5, 1},       // past it: 1 dB shown, the smallest gain that shows it
      {0, -6, 64, 15, 2},
      {0, -21, 64, 95, 10},
      {0, 3, 64, -5, -1},      // down as far: -1 dB
      {0, 1, 64, 0, 0},        // back level: the gain goes back to 0
      {16, 0, 73, 0, 0},       // 16 pixels right: 9 frequency steps
      {-300, 0, 5, 0, 0},      // clamped to the frequency range
      {0, -400, 64, 180, 18},  // clamped to the gain range
  };
  for (const Step& s : steps) {
    move(&curve, QPoint(x + s.dx, 50 + s.dy));
    settle();
    EXPECT_EQ(stored(CEqCurve::kFreqParams[2]), s.freq) << s.dx << "," << s.dy;
    EXPECT_EQ(stored(CEqCurve::kGainParams[2]), s.gain) << s.dx << "," << s.dy;
    EXPECT_EQ(at(s.freq), s.shown) << s.dx << "," << s.dy;
  }
  release(&curve, QPoint(x, 50));
  EXPECT_FALSE(curve.dragging());
}

TEST_F(EqCurveTest, TheGainTargetAccountsForTheOtherBands) {
  // A neighbour lifts the selected band's column by 14 dB: to show 18 there the selected band
  // needs only what is left, the target being half a dB under.
  setBand(1, 0, 63, 180);
  setBand(2, 0, 64, 0);
  settle();
  ASSERT_EQ(at(64), 14);
  press(&curve, QPoint(xOf(64), 50));
  ASSERT_EQ(curve.selectedBand(), 2);
  EXPECT_EQ(curve.getGainFromEq(18), 5 * ((2 * (512 * 18 - 256 - 409 * 36 / 2)) / 512));
  release(&curve, QPoint(xOf(64), 50));
}

TEST_F(EqCurveTest, DefaultsCopyAndPasteActOnAllFifteenParameters) {
  setBand(0, 20, 50, 60);
  setBand(3, 43, 100, -90);
  store(CEqCurve::kHighPassParam, 1);
  settle();

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  curve.copyParameters(out, 0);
  EXPECT_EQ(buffer.size(), 15 * 12) << "fifteen records";

  CEqCurve other;
  other.setNamedAddress(QStringLiteral("FEkInputEQ"));
  bindControls(*api, &other, kChannel + 1);
  buffer.close();
  buffer.open(QIODevice::ReadOnly);
  QDataStream in(&buffer);
  other.pasteParameters(in, 0);
  for (int p = 0; p < 15; ++p) EXPECT_EQ(stored(p, kChannel + 1), stored(p)) << p;

  curve.reset2defaults(0);
  for (int p = 0; p < 15; ++p)
    EXPECT_EQ(stored(p), api->getIndParamDefault(mem::kInputEQ, p, kChannel)) << p;
}

TEST_F(EqCurveTest, APasteOfAnotherElementChangesNothingButRedraws) {
  setBand(1, 0, 64, 90);
  settle();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  for (int p = 0; p < 15; ++p) {
    TParamInfo record;
    record.type = 1;
    record.element = static_cast<std::int16_t>(mem::kInputComp);
    record.param = static_cast<std::uint8_t>(p);
    record.channel = kChannel;
    record.value = 1;
    (void)TParamInfoWriter(record, &out);
  }
  buffer.close();
  buffer.open(QIODevice::ReadOnly);
  QDataStream in(&buffer);
  const int renders = curve.renderCount();
  transport->clear();
  curve.pasteParameters(in, 0);
  EXPECT_TRUE(curve.refreshPending());
  settle();
  EXPECT_EQ(curve.renderCount(), renders + 1);
  EXPECT_EQ(stored(CEqCurve::kGainParams[1]), 90);
  EXPECT_EQ(transport->count(), 0u);
}

TEST_F(EqCurveTest, TwentyChangesCostOneRendering) {
  const int renders = curve.renderCount();
  for (int i = 1; i <= 20; ++i) store(CEqCurve::kGainParams[i % 4], 5 * i);
  EXPECT_TRUE(curve.refreshPending());
  EXPECT_EQ(curve.renderCount(), renders) << "nothing is drawn before the posted call";
  settle();
  EXPECT_EQ(curve.renderCount(), renders + 1);
  EXPECT_FALSE(curve.refreshPending());
}

}  // namespace
