// Pictures of the three curves and the surround pad in a few states, bound to a live model over
// the images their windows give them, saved under pictures/ in the build folder to be looked at
// by eye. The test checks what it can of each: the picture drawn over its background image.
#include <testsupport/control_fixture.h>

#include <widgets/comp_curve.h>
#include <widgets/eq_curve.h>
#include <widgets/gate_curve.h>
#include <widgets/surround.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QDir>
#include <QFileInfo>
#include <QPalette>

#include <functional>

namespace {

using namespace controltest;

constexpr int kChannel = 2;

class CurvePicturesTest : public ControlFixture {
 protected:
  static QString folder() {
    const QString path = QString::fromLatin1(WIDGETS_PICTURES_DIR) + QStringLiteral("/pictures");
    QDir().mkpath(path);
    return path;
  }
  // A curve's background, as a form gives it through the palette.
  static void giveBackground(QWidget& w, const char* name) {
    const QPixmap image = widgets::loadControlPixmap(QString::fromLatin1(name));
    ASSERT_FALSE(image.isNull()) << name;
    QPalette palette = w.palette();
    palette.setBrush(w.backgroundRole(), QBrush(image));
    w.setPalette(palette);
    w.setFixedSize(image.size());
  }
  // Saves the widget's look twice its size; answers the look.
  static QImage save(QWidget& w, const QString& name) {
    const QImage look = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = folder() + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(look.scaled(look.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(path, "PNG"))
        << path.toStdString();
    EXPECT_GT(QFileInfo(path).size(), 0);
    return look;
  }
  static QRgb cornerOf(const char* name) {
    return widgets::loadControlPixmap(QString::fromLatin1(name)).toImage().pixel(0, 0);
  }
  void put(int global, int param, long value) {
    editorStores(global, param, kChannel, value);
  }
};

TEST_F(CurvePicturesTest, CompressorCurves) {
  CCompCurve curve;
  giveBackground(curve, "14040_CHgt_1.png");
  curve.setNamedAddress(QStringLiteral("FEkInputComp/kCompThreshold"));
  bindControls(*api, &curve, kChannel);
  struct State {
    const char* name;
    int type, threshold, ratio, gain, knee;
  };
  const State states[] = {
      {"comp_compressor_4to1_soft", 0, -300, 9, 60, 5},
      {"comp_limiter", 0, -150, 15, 0, 0},
      {"comp_expander_2to1", 1, -400, 5, 0, 2},
      {"comp_compander_hard", 2, -250, 7, 0, 2},
      {"comp_compander_soft", 3, -250, 7, 0, 2},
  };
  for (const State& s : states) {
    put(mem::kInputComp, mem::kCompType, s.type);
    put(mem::kInputComp, mem::kCompThreshold, s.threshold);
    put(mem::kInputComp, mem::kCompRatio, s.ratio);
    put(mem::kInputComp, mem::kCompGain, s.gain);
    put(mem::kInputComp, mem::kCompKnee, s.knee);
    settle();
    const QImage look = save(curve, QString::fromLatin1(s.name));
    EXPECT_EQ(look.pixel(0, 0), cornerOf("14040_CHgt_1.png")) << s.name << ": over its background";
  }
}

TEST_F(CurvePicturesTest, GateCurves) {
  CGateCurve curve;
  giveBackground(curve, "14040_CHgt_1.png");
  curve.setNamedAddress(QStringLiteral("FEkInputGate/kGateThreshold"));
  bindControls(*api, &curve, kChannel);
  for (int type : {0, 1}) {
    put(mem::kInputGate, mem::kGateType, type);
    put(mem::kInputGate, mem::kGateThreshold, -260);
    put(mem::kInputGate, mem::kGateRange, -40);
    settle();
    const QImage look = save(curve, type == 0 ? QStringLiteral("gate_gate") : QStringLiteral("gate_ducker"));
    EXPECT_EQ(look.pixel(0, 0), cornerOf("14040_CHgt_1.png"));
  }
}

TEST_F(CurvePicturesTest, EqCurves) {
  CEqCurve curve;
  giveBackground(curve, "14060_CHeq_1.png");
  curve.setNamedAddress(QStringLiteral("FEkInputEQ"));
  bindControls(*api, &curve, kChannel);
  const auto bands = [&](std::array<int, 4> types, std::array<int, 4> freqs,
                         std::array<int, 4> gains, int mode, int hpf, int lpf) {
    for (int b = 0; b < 4; ++b) {
      put(mem::kInputEQ, CEqCurve::kTypeParams[b], types[b]);
      put(mem::kInputEQ, CEqCurve::kFreqParams[b], freqs[b]);
      put(mem::kInputEQ, CEqCurve::kGainParams[b], gains[b]);
    }
    put(mem::kInputEQ, CEqCurve::kModeParam, mode);
    put(mem::kInputEQ, CEqCurve::kHighPassParam, hpf);
    put(mem::kInputEQ, CEqCurve::kLowPassParam, lpf);
    settle();
  };
  bands({0, 0, 0, 0}, {20, 50, 80, 110}, {0, 0, 0, 0}, 0, 0, 0);
  save(curve, QStringLiteral("eq_flat"));
  bands({41, 10, 0, 42}, {30, 55, 85, 100}, {60, -120, 90, -45}, 0, 0, 0);
  save(curve, QStringLiteral("eq_shelves_and_peaks"));
  bands({41, 10, 0, 42}, {30, 55, 85, 100}, {60, -120, 90, -45}, 1, 0, 0);
  save(curve, QStringLiteral("eq_shelves_and_peaks_second_rule"));
  bands({44, 0, 0, 43}, {24, 60, 64, 104}, {0, 180, 180, 0}, 0, 1, 1);
  const QImage look = save(curve, QStringLiteral("eq_filters_and_two_peaks"));
  EXPECT_EQ(look.pixel(0, 0), cornerOf("14060_CHeq_1.png"));
  // Two narrow peaks four columns apart show as two: each stands at 18 dB plus what the other
  // gives four columns away (162/512 of it, 24 dB), the column between them takes 293/512 of
  // each (21 dB), and both filters pull their ends down.
  EXPECT_EQ(int(curve.curve()[60]), 24);
  EXPECT_EQ(int(curve.curve()[64]), 24);
  EXPECT_EQ(int(curve.curve()[62]), 21);
  EXPECT_LT(int(curve.curve()[0]), -20);
  EXPECT_LT(int(curve.curve()[127]), -20);
}

TEST_F(CurvePicturesTest, SurroundPad) {
  CSurround pad;
  pad.setPixmapBgnd(widgets::loadControlPixmap(QStringLiteral("6710_SE_5-1.png")));
  // The library's puck is the lamp on black, far smaller than the field it travels over.
  const QPixmap puck = widgets::loadControlPixmap(QStringLiteral("6711_SE_5-2.png"));
  ASSERT_FALSE(puck.isNull());
  ASSERT_LT(puck.width(), pad.width() / 8);
  pad.setPixmapMain(puck);
  const QPoint hotSpot(puck.width() / 2, puck.height() / 2);
  pad.setNamedAddress(QStringLiteral("FEkInputSurround"));
  bindControls(*api, &pad, kChannel);
  struct State {
    const char* name;
    int x, y;  // the console's kSurroundX, kSurroundY
  };
  const State states[] = {{"surround_centre", 0, 0},
                          {"surround_front_left", -63, 63},
                          {"surround_rear_right", 63, -63},
                          {"surround_right_front", 30, 40}};
  for (const State& s : states) {
    put(mem::kInputSurround, mem::kSurroundX, s.x);
    put(mem::kInputSurround, mem::kSurroundY, s.y);
    settle();
    EXPECT_EQ(pad.position(), QPoint(s.x, -s.y)) << s.name;
    const QImage look = save(pad, QString::fromLatin1(s.name));
    // The puck's middle, laid over the field with OR, is at least as bright as the field there.
    const QPoint middle = pad.screenOf(pad.position()) + hotSpot;
    const QColor field = widgets::loadControlPixmap(QStringLiteral("6710_SE_5-1.png"))
                             .toImage()
                             .pixelColor(middle);
    const QColor shown = look.pixelColor(middle);
    EXPECT_GE(shown.red(), field.red()) << s.name;
    EXPECT_GE(shown.green(), field.green()) << s.name;
    EXPECT_NE(shown, field) << s.name << ": the puck shows";
  }
}

}  // namespace
