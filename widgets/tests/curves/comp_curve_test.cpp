// The compressor curve bound to a live model: the five keys it observes, a face whose curve pixel
// in every column is where the law puts it, refreshes that render only when something changed,
// and narrow widgets that merge input steps into one segment.
#include "curve_test_support.h"

#include <testsupport/control_fixture.h>

#include <widgets/comp_curve.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <algorithm>

namespace {

using namespace controltest;
using namespace curvetest;

constexpr int kChannel = 5;

class CompCurveTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    curve.setNamedAddress(QStringLiteral("FEkInputComp/kCompThreshold"));
    curve.setFixedSize(91, 91);
  }
  // Stores the compressor's parameters: threshold and gain in tenths of a dB.
  void setComp(int type, int threshold, int ratio, int gain, int knee) {
    editorStores(mem::kInputComp, mem::kCompType, kChannel, type);
    editorStores(mem::kInputComp, mem::kCompThreshold, kChannel, threshold);
    editorStores(mem::kInputComp, mem::kCompRatio, kChannel, ratio);
    editorStores(mem::kInputComp, mem::kCompGain, kChannel, gain);
    editorStores(mem::kInputComp, mem::kCompKnee, kChannel, knee);
    settle();
  }
  // The row of a level in a face of height h, for the clamped level.
  static int rowOf(int level, int h) {
    const int H1 = h - 1;
    level = std::clamp(level, -72, 18);
    return H1 + H1 * (-72 - level) / 90;
  }
  // Every column of a W-wide face holds the curve pixel the law predicts at its sampled level,
  // and every curve pixel of a column lies between that level and the next sampled one.
  void expectCurveWhereTheLawPutsIt(const char* what) {
    const QImage face = curve.erasePixmap().toImage();
    ASSERT_FALSE(face.isNull());
    const int W1 = face.width() - 1;
    int checked = 0;
    for (int i = 0; i <= 90; ++i) {
      const int x = i * W1 / 90;
      if (i > 0 && x == (i - 1) * W1 / 90) continue;  // merged into the previous step
      const int level = curve.outputLevel(i - 72);
      if (level < -72 || level > 18) continue;
      EXPECT_TRUE(isCurve(face, x, rowOf(level, face.height())))
          << what << ": input " << i - 72 << " dB, column " << x;
      ++checked;
    }
    EXPECT_GT(checked, 30) << what;
    // The input index sampled in column x: the first whose column it is.
    const auto sampleOf = [&](int x) {
      return std::clamp((std::clamp(x, 0, W1) * 90 + W1 - 1) / std::max(W1, 1), 0, 90);
    };
    const auto rowAt = [&](int x) {
      return rowOf(curve.outputLevel(sampleOf(x) - 72), face.height());
    };
    for (int x = 0; x < face.width(); ++x) {
      const int low = std::min({rowAt(x - 1), rowAt(x), rowAt(x + 1)});
      const int high = std::max({rowAt(x - 1), rowAt(x), rowAt(x + 1)});
      for (int y : curveRows(face, x)) {
        EXPECT_GE(y, low) << what << " column " << x;
        EXPECT_LE(y, high) << what << " column " << x;
      }
    }
  }
  CCompCurve curve;
};

TEST_F(CompCurveTest, ADisplayThatObservesFiveParameters) {
  EXPECT_EQ(curve.numDefaultKind(), 0);
  EXPECT_FALSE(curve.isUndoEnable());
  EXPECT_EQ(curve.sizeHint(), QSize(40, 30));
  bindControls(*api, &curve, kChannel);
  ASSERT_TRUE(curve.isBound());
  EXPECT_EQ(curve.observerKeys().size(), 5u);
  EXPECT_FALSE(curve.erasePixmap().isNull()) << "connecting renders the face";
  curve.disconnectMemAPI();
  EXPECT_TRUE(curve.observerKeys().empty());
  EXPECT_TRUE(curve.classifyState().startsWith(QStringLiteral("CCompCurve//")));
}

TEST_F(CompCurveTest, EveryColumnHoldsTheCurveWhereTheLawPutsIt) {
  bindControls(*api, &curve, kChannel);
  struct Setting {
    const char* what;
    int type, threshold, ratio, gain, knee;
  };
  const Setting settings[] = {
      {"unity", 0, -200, 0, 0, 0},
      {"compressor 2:1, knee 5, +6 dB", 0, -300, 5, 60, 5},
      {"limiter", 0, -100, 15, 0, 1},
      {"expander 2:1", 1, -300, 5, 0, 2},
      {"hard compander", 2, -200, 9, 0, 2},
      {"soft compander", 3, -200, 9, 120, 3},
  };
  for (const Setting& s : settings) {
    setComp(s.type, s.threshold, s.ratio, s.gain, s.knee);
    EXPECT_EQ(curve.values().threshold, s.threshold) << s.what;
    expectCurveWhereTheLawPutsIt(s.what);
  }
  // The limiter holds its threshold less the knee above it.
  setComp(0, -100, 15, 0, 1);
  EXPECT_EQ(curve.outputLevel(0), -10);
  EXPECT_EQ(curve.outputLevel(-10), -12);
  EXPECT_EQ(curve.outputLevel(-30), -30);
  // The compander stays at or below 0 dB.
  setComp(2, -200, 9, 0, 2);
  for (int x = -72; x <= 18; ++x) EXPECT_LE(curve.outputLevel(x), 0) << x;
}

TEST_F(CompCurveTest, ARefreshThatChangesNothingDoesNotRender) {
  bindControls(*api, &curve, kChannel);
  setComp(0, -200, 5, 0, 0);
  const qint64 before = curve.erasePixmap().cacheKey();
  curve.reloadMemoryAPIValues();
  EXPECT_EQ(curve.erasePixmap().cacheKey(), before);
  editorStores(mem::kInputComp, mem::kCompRatio, kChannel, 9);
  settle();
  EXPECT_NE(curve.erasePixmap().cacheKey(), before) << "a change of an observed parameter";
  EXPECT_EQ(curve.values().ratio, 9);
}

TEST_F(CompCurveTest, ANarrowFaceMergesInputStepsIntoOneSegment) {
  curve.setFixedSize(46, 46);
  bindControls(*api, &curve, kChannel);
  setComp(0, -300, 7, 0, 0);
  expectCurveWhereTheLawPutsIt("46 pixels");
}

}  // namespace
