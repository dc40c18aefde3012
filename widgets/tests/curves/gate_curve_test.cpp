// The gate curve bound to a live model: the rows at the threshold and one dB either side for a
// gate and a ducker, the unity line of a zero range, and the three keys it observes.
#include "curve_test_support.h"

#include <testsupport/control_fixture.h>

#include <widgets/gate_curve.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

namespace {

using namespace controltest;
using namespace curvetest;

constexpr int kChannel = 5;

class GateCurveTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    curve.setNamedAddress(QStringLiteral("FEkInputGate/kGateThreshold"));
    curve.setFixedSize(91, 91);
    bindControls(*api, &curve, kChannel);
  }
  void setGate(int type, int threshold, int range) {
    editorStores(mem::kInputGate, mem::kGateType, kChannel, type);
    editorStores(mem::kInputGate, mem::kGateThreshold, kChannel, threshold);
    editorStores(mem::kInputGate, mem::kGateRange, kChannel, range);
    settle();
  }
  // The face's pixel for input level x at output level y, one pixel per dB.
  static bool curveAt(const QImage& face, int x, int y) { return isCurve(face, x + 72, 90 - y - 72); }
  CGateCurve curve;
};

TEST_F(GateCurveTest, ObservesThresholdRangeAndType) {
  ASSERT_TRUE(curve.isBound());
  EXPECT_EQ(curve.observerKeys().size(), 3u);
  EXPECT_EQ(curve.numDefaultKind(), 0);
  EXPECT_FALSE(curve.isUndoEnable());
}

TEST_F(GateCurveTest, TheRowsAtTheThresholdAndOneDbEitherSide) {
  struct Case {
    const char* what;
    int type;
    int below, at, above;  // output levels at T - 1, T, T + 1 for T = -30, range -20
  };
  const Case cases[] = {
      {"gate: attenuated at the threshold", 0, -51, -50, -29},
      {"ducker: attenuated above it", 1, -31, -30, -49},
  };
  for (const Case& c : cases) {
    setGate(c.type, -300, -20);
    EXPECT_EQ(curve.values().threshold, -300) << c.what;
    EXPECT_EQ(curve.outputLevel(-31), c.below) << c.what;
    EXPECT_EQ(curve.outputLevel(-30), c.at) << c.what;
    EXPECT_EQ(curve.outputLevel(-29), c.above) << c.what;
    const QImage face = curve.grab().toImage();
    EXPECT_TRUE(curveAt(face, -31, c.below)) << c.what;
    EXPECT_TRUE(curveAt(face, -30, c.at)) << c.what;
    EXPECT_TRUE(curveAt(face, -29, c.above)) << c.what;
  }
}

TEST_F(GateCurveTest, ARangeOf0IsTheUnityLineForBothTypes) {
  for (int type : {0, 1}) {
    setGate(type, -200, 0);
    const QImage face = curve.grab().toImage();
    for (int x = -72; x <= 18; ++x) {
      EXPECT_TRUE(curveAt(face, x, x)) << type << " at " << x;
      EXPECT_EQ(curveRows(face, x + 72).size(), 1u) << type << " at " << x;
    }
  }
}

}  // namespace
