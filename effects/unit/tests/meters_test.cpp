// The generic effect editor's meters: inputs or outputs as the unit's meter position says, the
// gain-reduction panels of the dynamics types, and the channel names under the meters.
#include "editor_fixture.h"

#include <widgets/meter.h>
#include <widgets/radio_button.h>

#include <QLabel>

namespace unittest {
namespace {

class EditorMeters : public EditorFixture {
 protected:
  static QString channelText(genericEditor& w) {
    const QString small = w.widgetAs<QLabel>("FxChInfoLabel_s")->text();
    EXPECT_EQ(w.widgetAs<QLabel>("FxChInfoLabel_l")->text(), small);
    return small;
  }
  void meterPosition(int unit, int position) {
    consoleStores(mem::kBackupEffect, mem::kEffectMeterPos, unit, position);
    settle();
  }
};

// A stereo effect: "L " and "R " under its inputs and its outputs, the small meters addressed to
// the side the meter position names, on the unit's channel.
TEST_F(EditorMeters, InputsAndOutputs) {
  sceneLoads(2, kStereoDelay);
  meterPosition(2, 0);
  genericEditor& w = openMain(2);
  EXPECT_EQ(channelText(w), QStringLiteral("L   R   "));
  auto* first = w.widgetAs<CMeter>("effect_small_meter_1");
  auto* second = w.widgetAs<CMeter>("effect_small_meter_2");
  EXPECT_EQ(first->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterIn1"));
  EXPECT_EQ(second->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterIn2"));
  EXPECT_EQ(w.widgetAs<CMeter>("effect_large_meter_8")->namedAddress(),
            QStringLiteral("FEkMeterEffectRaw/kMeterIn8"));
  EXPECT_TRUE(first->isBound());
  EXPECT_EQ(first->channel(), 2);
  EXPECT_TRUE(w.widgetAs<CRadioButton>("FxInMeter")->isChecked());

  meterPosition(2, 1);
  EXPECT_EQ(first->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterOut1"));
  EXPECT_EQ(second->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterOut2"));
  EXPECT_TRUE(second->isBound());
  EXPECT_EQ(second->channel(), 2);
  EXPECT_EQ(channelText(w), QStringLiteral("L   R   "));
  EXPECT_TRUE(w.widgetAs<CRadioButton>("FxOutMeter")->isChecked());
}

// One plain input: its name "1 "; a surround side: no names; a unit that does not work: none.
TEST_F(EditorMeters, ChannelNamesOfEachKind) {
  sceneLoads(1, kReverbHall);
  meterPosition(1, 0);
  genericEditor& w = openMain(1);
  EXPECT_EQ(channelText(w), QStringLiteral("1   "));
  meterPosition(1, 1);
  EXPECT_EQ(channelText(w), QStringLiteral("L   R   "));
  sceneLoads(1, kComp51, &w);
  EXPECT_EQ(channelText(w), QString());
  sceneLoads(1, kReverbHall, &w);
  consoleStores(mem::kEffect, mem::kEffectUtility, 1, 0);
  settle();
  EXPECT_EQ(channelText(w), QString());
}

// The console's surround mode changes the channel counts of a surround type: the channel text
// under the type name follows it, the meter position unchanged.
TEST_F(EditorMeters, TheSurroundModeRenewsTheChannelText) {
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 0);
  sceneLoads(1, kFieldRotation);
  genericEditor& w = openMain(1);
  auto* io = w.widgetAs<QLabel>("effectLabel2");
  const QString stereo = io->text();
  const int builds = w.buildCount();
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 3);
  settle();
  EXPECT_NE(io->text(), stereo);
  EXPECT_EQ(io->text(), api->effectIOType(kFieldRotation));
  EXPECT_EQ(w.buildCount(), builds);
}

// Type 49 shows the three-meter gain reduction, 50 and 51 the 5.1 one with its channel keys,
// any other type neither; a unit that does not work shows no meter at all.
TEST_F(EditorMeters, GainReductionPanelsByType) {
  genericEditor& w = openMain(1);
  const struct {
    int type;
    bool gr, gr51;
  } cases[] = {{kMultiBandDynamics, true, false}, {kComp51, false, true}, {kCompand51, false, true},
               {kReverbHall, false, false},       {kPellix, false, false}};
  for (const auto& c : cases) {
    sceneLoads(1, c.type, &w);
    EXPECT_EQ(w.widget(QStringLiteral("GR"))->isVisibleTo(&w), c.gr) << c.type;
    EXPECT_EQ(w.widget(QStringLiteral("GR_51"))->isVisibleTo(&w), c.gr51) << c.type;
    EXPECT_TRUE(w.widget(QStringLiteral("smallMeter"))->isVisibleTo(&w));
    EXPECT_TRUE(w.widget(QStringLiteral("radioInOutMeterGroup"))->isVisibleTo(&w));
    EXPECT_FALSE(w.widget(QStringLiteral("largeMeter"))->isVisibleTo(&w));
  }
  EXPECT_EQ(w.widgetAs<CMeter>("effect_GR51_meter_3")->channel(), 1);
  EXPECT_EQ(w.widgetAs<CRadioButton>("cRadio")->channel(), 1);
}

TEST_F(EditorMeters, UpdateMeter) {
  genericEditor& w = openMain(0);
  QWidget* small = w.widget(QStringLiteral("smallMeter"));
  const struct {
    int mode;
    bool before, after;
  } cases[] = {{0, true, false}, {1, false, true}, {2, true, false}, {3, true, true}, {3, false, false}};
  for (const auto& c : cases) {
    small->setVisible(c.before);
    w.updateMeter(c.mode);
    EXPECT_EQ(small->isVisibleTo(&w), c.after) << c.mode;
  }
}

}  // namespace
}  // namespace unittest
