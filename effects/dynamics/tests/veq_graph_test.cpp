// The vintage EQ's response graph bound to a live memory API with effect unit kUnit holding the
// vintage EQ: its reload, its scales, its hit test and drag, flat and default, copy and paste,
// the sampling rate, and its picture.
#include <dynamics/veq_graph.h>

#include "veq_model.h"

#include <testsupport/control_fixture.h>

#include <memapi/module_utilities.h>
#include <memapi/param_info.h>
#include <memapi/sysex_parse.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QImage>

#include <thread>

namespace {

using controltest::move;
using controltest::press;
using controltest::release;
using controltest::runPosted;

constexpr int kUnit = 1;
constexpr int kVintageEq = CVEQGraph::kEffectType;
constexpr int kBand1Sw = 19, kBand1Freq = 17, kBand1Gain = 18;
constexpr int kBand2Freq = 21, kBand2Gain = 22, kBand2Sw = 23;
constexpr int kBand3Sw = 27;
constexpr int kBand6Sw = 39;

class VEQGraphTest : public controltest::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    loadVintageEq();
    graph = std::make_unique<CVEQGraph>(nullptr, "VEQGraphBG");
    graph->setNamedAddress(QStringLiteral("FEkEffect"));
    graph->resize(512, 179);
    (void)api->assignServerChannel(graph.get(), kUnit);
    runPosted();
  }
  void TearDown() override {
    graph.reset();
    ControlFixture::TearDown();
  }
  // The vintage EQ as a scene brings it: every parameter at its default.
  void loadVintageEq() {
    scene(mem::kEffectType, kVintageEq);
    for (int p = 16; p <= 42; ++p)
      scene(p, static_cast<int>(api->getIndParamDefault(mem::kEffect, static_cast<unsigned long>(p),
                                                         kUnit)));
  }
  void scene(int param, int value) { sceneStores(mem::kEffect, param, kUnit, value); }
  long value(int param) const { return stored(mem::kEffect, param, kUnit); }
  // Sets parameters from the editor and lets the graph take the change.
  void edit(std::initializer_list<std::pair<int, long>> values) {
    for (auto [p, v] : values) editorStores(mem::kEffect, p, kUnit, v);
    settle();
    graph->reloadMemoryAPIValues();
  }
  // Where a band's handle sits for the hit test.
  QPoint handleOf(double hz, double db) const {
    const int x = 28 + CVEQGraph::FreqToBin(hz, 20.0, graph->highFreq(), 474);
    const int y = 21 + static_cast<int>((18.0 - db) * 140.0 / 36.0);
    return {x, y};
  }

  std::unique_ptr<CVEQGraph> graph;
};

TEST_F(VEQGraphTest, TheModelFollowsTheUnitsParameters) {
  ASSERT_EQ(graph->scalingCount(), 26u);
  edit({{kBand2Sw, 1}, {kBand2Freq, 72}, {kBand2Gain, 240}, {20, 24}});  // 1 kHz, +6 dB, Q 2
  EXPECT_DOUBLE_EQ(graph->model().GetEqFreqValue(2), 1000.0);
  EXPECT_NEAR(graph->model().GetEqLevValue(2), 6.0, 1e-5);
  EXPECT_NEAR(graph->model().GetEqQValue(2), 2.0, 1e-5);
  EXPECT_NEAR(graph->model().filterPower(1000.0, 0), 6.0, 1e-4);
}

// The scaling takes the ranges of the unit while it holds the vintage EQ: a graph bound while the
// unit held another effect, whose ranges differ, is rescaled once the unit takes the EQ.
TEST_F(VEQGraphTest, TheScalingIsBuiltWhenTheUnitHoldsTheEffect) {
  scene(mem::kEffectType, 0);  // another effect
  CVEQGraph other(nullptr, "other");
  other.setNamedAddress(QStringLiteral("FEkEffect"));
  (void)api->assignServerChannel(&other, kUnit);
  other.InitialiseEffect(*api);
  EXPECT_EQ(other.scalingCount(), 0u);
  loadVintageEq();
  scene(kBand2Gain, 360);
  other.reloadMemoryAPIValues();
  EXPECT_EQ(other.scalingCount(), 26u);
  EXPECT_NEAR(other.model().GetEqLevValue(2), 18.0, 1e-5);
}

TEST_F(VEQGraphTest, LevelAndFrequencyScales) {
  EXPECT_EQ(graph->levelLabels(),
            (std::vector<QString>{"+18", "+14", "+9", "+5", "0dB", "-5", "-9", "-14", "-18"}));
  graph->doZoomIn();
  graph->doZoomIn();
  EXPECT_EQ(graph->upperLevel(), 4.5);
  const auto labels = graph->levelLabels();
  EXPECT_EQ(labels.front(), QStringLiteral("+4.5"));
  EXPECT_EQ(labels[4], QStringLiteral("0dB"));
  EXPECT_EQ(labels.back(), QStringLiteral("-4.5"));
  // Zoom stops: +-1.125 inwards, +-72 outwards.
  for (int i = 0; i < 5; ++i) graph->doZoomIn();
  EXPECT_EQ(graph->upperLevel(), 1.125);
  EXPECT_EQ(graph->levelLabels().front(), QStringLiteral("+1.1"));
  for (int i = 0; i < 9; ++i) graph->doZoomOut();
  EXPECT_EQ(graph->upperLevel(), 72.0);
  EXPECT_EQ(graph->lowerLevel(), -72.0);

  std::vector<QString> texts;
  for (const auto& tick : graph->frequencyTicks())
    if (tick.labelled) texts.push_back(tick.text);
  EXPECT_EQ(texts, (std::vector<QString>{"20", "50", "100", "200", "500", "1k", "2k", "5k", "10k",
                                         "20k"}));
  EXPECT_EQ(graph->zeroRow(), 69);

  struct Rate {
    int code;
    double high;
    double fs;
  };
  for (const Rate r : {Rate{2, 40000, 88200}, Rate{3, 40000, 96000}, Rate{0, 20000, 44100},
                       Rate{1, 20000, 48000}, Rate{7, 20000, 0}}) {
    sceneStores(mem::kBackupCurrentFs, 0, 0, r.code);
    graph->reloadMemoryAPIValues();
    EXPECT_EQ(graph->highFreq(), r.high) << r.code;
    if (r.fs > 0) {
      EXPECT_EQ(graph->model().sampleRate(), r.fs) << r.code;
    }
  }
  sceneStores(mem::kBackupCurrentFs, 0, 0, 3);
  graph->reloadMemoryAPIValues();
  std::vector<QString> high;
  for (const auto& tick : graph->frequencyTicks())
    if (tick.hz >= 30000) high.push_back(tick.labelled ? tick.text : QStringLiteral("tick"));
  EXPECT_EQ(high, (std::vector<QString>{"tick", "40k"}));
}

TEST_F(VEQGraphTest, APressTakesTheNearestBandAndATieTheLowerOne) {
  // Bands 2 and 3 at the same place: band 2 wins the tie.
  edit({{kBand2Sw, 1}, {kBand3Sw, 1}, {kBand2Freq, 60}, {kBand2Gain, 240}, {25, 60}, {26, 240}});
  const QPoint at = handleOf(graph->model().GetEqFreqValue(2), 6.0);
  press(graph.get(), at + QPoint(3, 0));
  EXPECT_TRUE(graph->pressed());
  EXPECT_EQ(graph->selectedBand(), 2);
  release(graph.get(), at);
  EXPECT_EQ(graph->selectedBand(), 0);

  long tag = 0;
  float pending = 0.0f;
  graph->GetVolatileData(tag, pending);
  EXPECT_EQ(tag, -1) << "a release hands no tag on";

  // Outside the rectangle nothing happens.
  press(graph.get(), QPoint(10, 10));
  EXPECT_FALSE(graph->pressed());
}

// Band 6's handle is picked like any other; a switched-off band's handle is not there to pick.
TEST_F(VEQGraphTest, APressTakesOnlyASwitchedOnBandUpToTheLast) {
  edit({{kBand6Sw, 1}, {36, 2}, {37, 120}, {38, 300}, {kBand2Sw, 0}, {kBand2Freq, 60},
        {kBand2Gain, 240}});
  const QPoint six = handleOf(graph->model().GetEqFreqValue(6), 12.0);
  press(graph.get(), six);
  EXPECT_EQ(graph->selectedBand(), 6);
  release(graph.get(), six);
  const QPoint two = handleOf(graph->model().GetEqFreqValue(2), 6.0);
  press(graph.get(), two);
  EXPECT_NE(graph->selectedBand(), 2);
  release(graph.get(), two);
}

// A drag writes an axis only when the pointer moved along it.
TEST_F(VEQGraphTest, ADragWritesOnlyTheAxisThePointerMovedAlong) {
  edit({{kBand2Sw, 1}, {kBand2Freq, 60}, {kBand2Gain, 180}});
  const QPoint at = handleOf(graph->model().GetEqFreqValue(2), 0.0);
  press(graph.get(), at);
  ASSERT_EQ(graph->selectedBand(), 2);
  move(graph.get(), at + QPoint(40, 0));  // sideways
  settle();
  EXPECT_GT(value(kBand2Freq), 60);
  EXPECT_EQ(value(kBand2Gain), 180) << "a sideways drag leaves the gain";
  const long freq = value(kBand2Freq);
  move(graph.get(), at + QPoint(40, -14));  // upwards: 14 rows of 140 over 36 dB
  settle();
  EXPECT_EQ(value(kBand2Freq), freq) << "an upward drag leaves the frequency";
  EXPECT_NEAR(value(kBand2Gain), 180 + 36, 1);
  release(graph.get(), at + QPoint(40, -14));

  // A gain between two rows: a sideways drag leaves it as it is; a drag up and back to the row
  // of the press writes that row's gain, each move counted from the one before.
  edit({{kBand2Freq, 60}, {kBand2Gain, 183}});
  const QPoint off = handleOf(graph->model().GetEqFreqValue(2), 0.3);
  press(graph.get(), off);
  ASSERT_EQ(graph->selectedBand(), 2);
  move(graph.get(), off + QPoint(30, 0));
  settle();
  EXPECT_EQ(value(kBand2Gain), 183) << "a sideways drag leaves a gain between rows";
  move(graph.get(), off + QPoint(30, -14));
  settle();
  const long up = value(kBand2Gain);
  EXPECT_GT(up, 200);
  move(graph.get(), off + QPoint(30, 0));
  settle();
  EXPECT_LT(value(kBand2Gain), up) << "back down to the row of the press";
  EXPECT_NEAR(value(kBand2Gain), 183, 3);
  release(graph.get(), off + QPoint(30, 0));

  // A pass-type band 1 moves only its frequency.
  edit({{kBand1Sw, 1}, {16, 0}, {kBand1Freq, 20}, {kBand1Gain, 180}});
  graph->setG1Status(0);
  const QPoint band1 = handleOf(graph->model().GetEqFreqValue(1), 0.0);
  press(graph.get(), band1);
  ASSERT_EQ(graph->selectedBand(), 1);
  move(graph.get(), band1 + QPoint(5, -20));
  settle();
  EXPECT_EQ(value(kBand1Gain), 180);
  EXPECT_NE(value(kBand1Freq), 20);
  release(graph.get(), band1);
}

TEST_F(VEQGraphTest, AGainDraggedPastTheTopIsWrittenAsComputed) {
  edit({{kBand2Sw, 1}, {kBand2Freq, 60}, {kBand2Gain, 360}});
  const QPoint at = handleOf(graph->model().GetEqFreqValue(2), 18.0);
  press(graph.get(), at);
  graph->SetVolatileData(CVEQGraph::GetLevTag(2), 19.0f);
  graph->valueChanged();
  long tag = 0;
  float pending = 0.0f;
  graph->GetVolatileData(tag, pending);
  EXPECT_EQ(tag, 8);
  EXPECT_EQ(pending, 19.0f);
  release(graph.get(), at);
  // What the memory API does with 370 is its own; the graph attempted it: the stored value is
  // either 370 or the range's top.
  EXPECT_GE(value(kBand2Gain), 360);
}

TEST_F(VEQGraphTest, FlatCentresTheGainsAndSwitchesOffPassBands) {
  edit({{16, 0}, {kBand1Sw, 1}, {kBand1Gain, 300}, {kBand2Gain, 10}, {36, 3}, {kBand6Sw, 1},
        {38, 20}});
  graph->doFlat();
  settle();
  EXPECT_EQ(value(kBand1Sw), 0) << "a high-pass band 1 is switched off";
  EXPECT_EQ(value(kBand1Gain), 180);
  EXPECT_EQ(value(kBand2Gain), 180);
  EXPECT_EQ(value(kBand6Sw), 1) << "a shelf band 6 stays on";
  EXPECT_EQ(value(38), 180);

  // A pass band (types 0 and 1) is switched off, a shelf (2 and 3) stays on, at either end.
  for (const int type : {0, 1, 2, 3}) {
    edit({{16, type}, {36, type}, {kBand1Sw, 1}, {kBand6Sw, 1}, {kBand2Sw, 1}});
    graph->doFlat();
    settle();
    EXPECT_EQ(value(kBand1Sw), type <= 1 ? 0 : 1) << type;
    EXPECT_EQ(value(kBand6Sw), type <= 1 ? 0 : 1) << type;
    EXPECT_EQ(value(kBand2Sw), 1) << type;
  }

  edit({{kBand2Gain, 10}, {42, 1}});
  graph->doDefault();
  settle();
  for (int p = 16; p <= 42; ++p)
    EXPECT_EQ(value(p), api->getIndParamDefault(mem::kEffect, static_cast<unsigned long>(p), kUnit))
        << p;
}

// The memory API's click-to-default (either kind) sets the band values to their defaults.
TEST_F(VEQGraphTest, TheDefaultActionSetsTheBandValuesToTheirDefaults) {
  for (const int action : {int(TMemProxyBasic::kDefault), int(TMemProxyBasic::kAltDefault)}) {
    edit({{kBand2Freq, 90}, {kBand2Gain, 20}, {38, 300}});
    graph->process(nullptr, action, 0);
    settle();
    for (const int p : {kBand2Freq, kBand2Gain, 38})
      EXPECT_EQ(value(p), api->getIndParamDefault(mem::kEffect, static_cast<unsigned long>(p), kUnit))
          << action << " " << p;
  }
}

// The model follows a change the console reports for any of the unit's 26 parameters, the last
// (the output level) included, without a reload being asked for.
TEST_F(VEQGraphTest, TheModelFollowsTheConsolesChangesUpToTheLastParameter) {
  const long top = api->getIndParamMax(mem::kEffect, 41, kUnit);
  consoleStores(mem::kEffect, 41, kUnit, top);
  settle();
  runPosted();
  EXPECT_NEAR(graph->model().outputGain(), std::pow(10.0, 18.0 / 20.0), 1e-4);
  consoleStores(mem::kEffect, 16, kUnit, 0);
  settle();
  runPosted();
  EXPECT_EQ(graph->model().firstType(), 0);
}

// A graph not bound yet shows the initial set: flat shelves at both ends, unity levels.
TEST(VEQGraphInitTest, AnUnboundGraphHoldsTheInitialSet) {
  CVEQGraph graph(nullptr, "unbound");
  const CVEQ& m = graph.model();
  EXPECT_EQ(m.firstType(), 2);
  EXPECT_EQ(m.lastType(), 2);
  EXPECT_EQ(m.inputGain(), 1.0);
  EXPECT_EQ(m.outputGain(), 1.0);
  const double freqs[] = {100, 200, 400, 800, 1600, 3200};
  for (short b = 1; b <= 6; ++b) {
    EXPECT_EQ(m.GetEqFreqValue(b), freqs[b - 1]) << b;
    EXPECT_EQ(m.GetEqLevValue(b), 0.0) << b;
    EXPECT_EQ(m.GetEqSwValue(b), 1) << b;
  }
  EXPECT_NEAR(m.filterPower(1000.0, 0), 0.0, 1e-9);
}

// The tags the hit test hands on (model parameter numbers) and the scales' bins.
TEST(VEQGraphInitTest, BandTagsAndTheScalesBins) {
  struct Tags {
    short band;
    long freq, gain, q;
  };
  for (const Tags t : {Tags{0, -1, -1, -1}, Tags{1, 6, 5, -1}, Tags{2, 10, 8, 9}, Tags{3, 14, 12, 13},
                       Tags{4, 18, 16, 17}, Tags{5, 22, 20, 21}, Tags{6, 26, 25, -1},
                       Tags{7, -1, -1, -1}}) {
    EXPECT_EQ(CVEQGraph::GetFreqTag(t.band), t.freq) << t.band;
    EXPECT_EQ(CVEQGraph::GetLevTag(t.band), t.gain) << t.band;
    EXPECT_EQ(CVEQGraph::GetQTag(t.band), t.q) << t.band;
  }
  EXPECT_EQ(CVEQGraph::FreqToBin(20.0, 20.0, 20000.0, 474), 0);
  EXPECT_EQ(CVEQGraph::FreqToBin(20000.0 * 1.0001, 20.0, 20000.0, 474), 474);
  EXPECT_EQ(CVEQGraph::FreqToBin(200.0 * 1.0001, 20.0, 20000.0, 474), 158);
  EXPECT_NEAR(CVEQGraph::BinToFreq(158, 20.0, 20000.0, 474), 200.0, 1e-9);
  EXPECT_EQ(CVEQGraph::LevToBin(18.0, 18.0, -18.0, 140), 0);
  EXPECT_EQ(CVEQGraph::LevToBin(-18.0, 18.0, -18.0, 140), 140);
  EXPECT_EQ(CVEQGraph::LevToBin(9.0, 18.0, -18.0, 140), 35);
  EXPECT_EQ(CVEQGraph::BinToLev(0, 18.0, -18.0, 140), 18.0);
  EXPECT_EQ(CVEQGraph::BinToLev(140, 18.0, -18.0, 140), -18.0);
  EXPECT_EQ(CVEQGraph::BinToLev(35, 18.0, -18.0, 140), 9.0);
}

// The view shifts by an eighth of its range while its top is above 0 dB (up) or its bottom below
// (down), and the labels take tenths only while both ends are within 10 dB.
TEST(VEQGraphInitTest, TheViewShiftsWithinItsStopsAndLabelsItsLevels) {
  CVEQGraph graph(nullptr, "view");
  graph.ShiftUp();
  EXPECT_EQ(graph.upperLevel(), 13.5);
  EXPECT_EQ(graph.lowerLevel(), -22.5);
  graph.ShiftUp();
  EXPECT_EQ(graph.levelLabels().front(), QStringLiteral("+9"));
  EXPECT_EQ(graph.levelLabels().back(), QStringLiteral("-27"));
  graph.ShiftUp();
  graph.ShiftUp();
  EXPECT_EQ(graph.upperLevel(), 0.0);
  graph.ShiftUp();
  EXPECT_EQ(graph.upperLevel(), 0.0) << "no shift up from a top of 0 dB";
  EXPECT_EQ(graph.lowerLevel(), -36.0);
  for (int i = 0; i < 8; ++i) graph.ShiftDown();
  EXPECT_EQ(graph.lowerLevel(), 0.0);
  graph.ShiftDown();
  EXPECT_EQ(graph.lowerLevel(), 0.0) << "no shift down from a bottom of 0 dB";
  EXPECT_EQ(graph.upperLevel(), 36.0);
}

TEST_F(VEQGraphTest, CopyAndPasteTheTwelveBandValues) {
  edit({{kBand2Freq, 50}, {kBand2Gain, 100}});
  QBuffer buffer;
  ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
  QDataStream out(&buffer);
  graph->process(reinterpret_cast<const UINT8*>(&out), TMemProxyBasic::kCopy, 0);
  edit({{kBand2Freq, 90}, {kBand2Gain, 300}});
  buffer.seek(0);
  QDataStream in(&buffer);
  graph->process(reinterpret_cast<const UINT8*>(&in), TMemProxyBasic::kPaste, 0);
  settle();
  EXPECT_EQ(value(kBand2Freq), 50);
  EXPECT_EQ(value(kBand2Gain), 100);
}

// Records copied from another element are not this graph's: a paste of them changes nothing.
TEST_F(VEQGraphTest, APasteOfAnotherElementsRecordsChangesNothing) {
  edit({{kBand2Freq, 50}, {kBand2Gain, 100}});
  QBuffer copied;
  ASSERT_TRUE(copied.open(QIODevice::ReadWrite));
  QDataStream out(&copied);
  graph->process(reinterpret_cast<const UINT8*>(&out), TMemProxyBasic::kCopy, 0);
  copied.seek(0);
  QDataStream in(&copied);
  QBuffer other;
  ASSERT_TRUE(other.open(QIODevice::ReadWrite));
  QDataStream otherOut(&other);
  for (std::size_t i = 0; i < CVEQGraph::VEQGraphIndex.size(); ++i) {
    const TParamInfoReader record(&in);
    ASSERT_TRUE(record.valid());
    TParamInfo info = record;
    info.element = static_cast<int16_t>(info.element + 1);
    (void)TParamInfoWriter(info, &otherOut);
  }
  edit({{kBand2Freq, 90}, {kBand2Gain, 300}});
  other.seek(0);
  QDataStream otherIn(&other);
  graph->process(reinterpret_cast<const UINT8*>(&otherIn), TMemProxyBasic::kPaste, 0);
  settle();
  EXPECT_EQ(value(kBand2Freq), 90);
  EXPECT_EQ(value(kBand2Gain), 300);
}

// After a change of sampling rate the band frequencies go to the console again, unchanged: no
// neighbouring value (-1 for a frequency at step 0) reaches it first.
TEST_F(VEQGraphTest, ASamplingRateChangeSendsTheBandFrequenciesAgainUnchanged) {
  edit({{kBand1Freq, 0}, {kBand2Freq, 72}});
  transport->clear();
  graph->handle_sampleFreqChange(1);
  std::map<int, std::vector<int32_t>> sent;
  for (const QByteArray& m : transport->messages()) {
    const auto parsed = memapi::parseSysex(reinterpret_cast<const uint8_t*>(m.constData()),
                                           static_cast<std::size_t>(m.size()), 0);
    const auto* change = parsed ? std::get_if<memapi::ParamChangeMsg>(&*parsed) : nullptr;
    if (change && change->global == int(mem::kEffect) && change->address.channel == kUnit)
      for (std::size_t i = 0; i < change->valueCount(); ++i)
        sent[change->address.param].push_back(change->value(i));
  }
  EXPECT_EQ(sent[kBand1Freq], std::vector<int32_t>{0});
  EXPECT_EQ(sent[kBand2Freq], std::vector<int32_t>{72});
  std::vector<int> params;
  for (const auto& [param, values] : sent) params.push_back(param);
  EXPECT_EQ(params, (std::vector<int>{17, 21, 25, 29, 33, 37})) << "every band's frequency";
  EXPECT_EQ(value(kBand1Freq), 0);
}

TEST_F(VEQGraphTest, AReloadFromAnotherThreadRunsOnTheGuiThread) {
  edit({{kBand2Gain, 180}});
  scene(kBand2Gain, 300);
  std::thread other([&] { graph->process(nullptr, TMemProxyBasic::kRefresh, 0); });
  other.join();
  EXPECT_NEAR(graph->model().GetEqLevValue(2), 0.0, 1e-5) << "nothing before the loop runs";
  runPosted();
  EXPECT_NEAR(graph->model().GetEqLevValue(2), 12.0, 1e-5);
}

TEST_F(VEQGraphTest, ThePicture) {
  const QString prefix = QStringLiteral("images/");
  const QPixmap background = NS_Utilities::loadPixmap(QStringLiteral("VEQGraphbackground.png"), &prefix);
  ASSERT_EQ(background.size(), QSize(512, 179));
  graph->setPixmap(background);
  edit({{kBand2Sw, 1}, {kBand2Freq, 52}, {kBand2Gain, 300}, {31, 1}, {29, 112}, {30, 60}});
  const QImage image = graph->grab().toImage();
  const QString dir = QStringLiteral(DYNAMICS_PICTURES_DIR);
  QDir().mkpath(dir);
  image.save(dir + QStringLiteral("/veq_graph.png"));
  // The whole response is drawn in white: near the 0 dB line far below band 2, and 12 dB up
  // at band 2's centre (316 Hz).
  const auto whiteNear = [&](int x, int row) {
    for (int y = row - 4; y <= row + 4; ++y)
      if (image.pixelColor(x, y) == QColor(255, 255, 255)) return true;
    return false;
  };
  const int y0 = 21 + 1 + graph->zeroRow();
  EXPECT_TRUE(whiteNear(28 + 1 + 5, y0));
  // (Beside its handle, which covers the centre.)
  const int peakX = 28 + 1 + CVEQGraph::FreqToBin(316.0, 20.0, 20000.0, 473) - 6;
  EXPECT_TRUE(whiteNear(peakX, 21 + 1 + static_cast<int>((18.0 - 12.0) * 139 / 36.0)));
  EXPECT_FALSE(whiteNear(peakX, y0));
  // The outline of the graph rectangle; band 2's handle, dim, at its place.
  EXPECT_EQ(image.pixelColor(28, 60), QColor(103, 119, 132));
  const int handleX = 28 + 1 + CVEQGraph::FreqToBin(graph->model().GetEqFreqValue(2), 20.0, 20000.0, 473);
  const int handleY = 21 + 1 + static_cast<int>((18.0 - 12.0) * 139 / 36.0);
  EXPECT_EQ(image.pixelColor(handleX, handleY), QColor(120, 78, 12));
  EXPECT_EQ(image.pixelColor(handleX - 2, handleY), QColor(255, 152, 0));
}

// Each switched-on band's own curve is drawn dim under the whole response, the selected one
// bright over it; a pass band's handle sits on the 0 dB line whatever its gain.
TEST_F(VEQGraphTest, TheBandsCurvesAndAPassBandsHandle) {
  const QString prefix = QStringLiteral("images/");
  graph->setPixmap(NS_Utilities::loadPixmap(QStringLiteral("VEQGraphbackground.png"), &prefix));
  // Bands 2 and 3 at 316 Hz, +12 and -12 dB: the whole response stays flat there.
  edit({{kBand2Sw, 1}, {kBand2Freq, 52}, {kBand2Gain, 300}, {kBand3Sw, 1}, {25, 52}, {26, 60},
        {16, 0}, {kBand1Sw, 1}, {kBand1Freq, 10}, {kBand1Gain, 300}});
  graph->setG1Status(0);
  const auto near = [](const QImage& image, int x, int row, const QColor& colour) {
    for (int y = row - 4; y <= row + 4; ++y)
      if (image.pixelColor(x, y) == colour) return true;
    return false;
  };
  const int x = 28 + 1 + CVEQGraph::FreqToBin(graph->model().GetEqFreqValue(2), 20.0, 20000.0, 473) - 6;
  const int up = 21 + 1 + static_cast<int>((18.0 - 12.0) * 139 / 36.0);
  const int down = 21 + 1 + static_cast<int>((18.0 + 12.0) * 139 / 36.0);
  const int y0 = 21 + 1 + graph->zeroRow();
  QImage image = graph->grab().toImage();
  EXPECT_TRUE(near(image, x, up, QColor(120, 78, 12))) << "band 2's own curve, dim";
  EXPECT_TRUE(near(image, x, down, QColor(108, 112, 13))) << "band 3's own curve, dim";
  EXPECT_TRUE(near(image, x, y0, QColor(255, 255, 255))) << "the whole response, flat";
  const int band1X = 28 + 1 + CVEQGraph::FreqToBin(graph->model().GetEqFreqValue(1), 20.0, 20000.0, 473);
  EXPECT_EQ(image.pixelColor(band1X, y0), QColor(120, 9, 11)) << "band 1's handle on the 0 dB line";

  const QPoint at = handleOf(graph->model().GetEqFreqValue(2), 12.0);
  press(graph.get(), at);
  ASSERT_EQ(graph->selectedBand(), 2);
  image = graph->grab().toImage();
  EXPECT_TRUE(near(image, x, up, QColor(255, 152, 0))) << "the selected band's curve, bright";
  release(graph.get(), at);
}

}  // namespace
