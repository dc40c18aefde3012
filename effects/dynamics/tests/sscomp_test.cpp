// The compressor editors opened through the window commands: their bindings, the meter modes
// (which of the stacked meters shows, where the VU meters read), the modes applied again when
// the unit is usable again, the meter tables, meters moving while the console sends, and their
// look.
#include "sscomp.h"

#include "editor_fixture.h"

#include <widgets/label_display.h>
#include <widgets/pixmap_meter.h>
#include <widgets/radio_button.h>

#include <QAbstractButton>

#include <set>
#include <string>

namespace {

using dynamicstest::effectParam;

constexpr int kUnit = 1;

class CompressorTest : public dynamicstest::EditorFixture {
 protected:
  SSCompSingle* openSingle(int unit = kUnit) {
    load(unit, SSCompSingle::kOwnEffectType);
    return opened<SSCompSingle>(api->editor_sscomps_helper(-1, unit));
  }
  SSComp* openDual(int unit = kUnit) {
    load(unit, SSComp::kOwnEffectType);
    return opened<SSComp>(api->editor_sscomp_helper(-1, unit));
  }
  // A meter bound to its reading of kMeterEffectRaw on the unit's channel.
  static void expectMeter(const effectcontrols::TEffectEditorForm& form, const char* meter,
                          const char* address, int unit = kUnit) {
    auto* m = form.widgetAs<CPixmapMeter>(meter);
    ASSERT_NE(m, nullptr) << meter;
    EXPECT_EQ(m->namedAddress().toStdString(), address) << meter;
    EXPECT_TRUE(m->memAPIReady()) << meter;
    EXPECT_EQ(m->globalIndex(), mem::kMeterEffectRaw) << meter;
    EXPECT_EQ(m->channel(), unit) << meter;
  }
  static void choose(effectcontrols::TEffectEditorForm& form, const char* button) {
    auto* b = form.widgetAs<QAbstractButton>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
  // Which of the three stacked meters of a place shows: "vu", "gr" or "off" ("" none, "+" more
  // than one).
  static std::string shown(const effectcontrols::TEffectEditorForm& form, const char* vu, const char* gr,
                           const char* off) {
    std::string s;
    for (const auto& [name, what] : {std::pair{vu, "vu"}, {gr, "gr"}, {off, "off"}})
      if (form.widget(QLatin1String(name))->isVisibleTo(&form)) s = s.empty() ? what : "+";
    return s;
  }
  static std::string vuAddress(const effectcontrols::TEffectEditorForm& form, const char* meter) {
    return form.widgetAs<CPixmapMeter>(meter)->namedAddress().toStdString();
  }
};

TEST_F(CompressorTest, BothEditorsOpenBoundToTheirUnitInGainReduction) {
  SSCompSingle* single = openSingle();
  ASSERT_NE(single, nullptr);
  expectBuilt(*single);
  EXPECT_EQ(single->size(), QSize(530, 200));
  EXPECT_TRUE(single->windowTitle().startsWith(QStringLiteral("Druvans [Unit 2]")))
      << single->windowTitle().toStdString();
  expectBound(*single,
              {{"sscmp_inputDial", mem::kEffect, effectParam(1)}, {"sscmp_ratioDial", mem::kEffect, effectParam(2)},
               {"sscmp_attackDial", mem::kEffect, effectParam(3)}, {"sscmp_releaseDial", mem::kEffect, effectParam(4)},
               {"sscmp_outputDial", mem::kEffect, effectParam(5)}, {"sscmp_autoToggle", mem::kEffect, effectParam(6)},
               {"sscmp_sideToggle", mem::kEffect, effectParam(7)}},
              kUnit);
  expectMeter(*single, "sscmp_GRMeter_L", "FEkMeterEffectRaw/kMeterGR1");
  expectMeter(*single, "sscmp_GRMeter_R", "FEkMeterEffectRaw/kMeterGR2");
  EXPECT_EQ(single->meterMode(0), single->widget(QStringLiteral("sscmp_GRRadio")));
  EXPECT_TRUE(single->widgetAs<QAbstractButton>("sscmp_GRRadio")->isChecked());
  EXPECT_EQ(shown(*single, "sscmp_VUMeter_L", "sscmp_GRMeter_L", "sscmp_OffMeter_L"), "gr");
  EXPECT_EQ(shown(*single, "sscmp_VUMeter_R", "sscmp_GRMeter_R", "sscmp_OffMeter_R"), "gr");
  EXPECT_EQ(vuAddress(*single, "sscmp_VUMeter_L"), "");
  // A knob's text reaches its label without its unit.
  const int fx = mem::kEffect;
  expectTexts(*single,
              {{"sscmp_inputDial", "sscmp_inputLabel", fx, effectParam(1), true},
               {"sscmp_outputDial", "sscmp_outputLabel", fx, effectParam(5), true},
               {"sscmp_attackDial", "sscmp_attackLabel", fx, effectParam(3), true},
               {"sscmp_releaseDial", "sscmp_releaseLabel", fx, effectParam(4), true}},
              kUnit);
  // Only the gain-reduction meters are bound before a VU mode is chosen.
  EXPECT_FALSE(single->widgetAs<CPixmapMeter>("sscmp_VUMeter_L")->memAPIReady());

  SSComp* dual = openDual(3);
  ASSERT_NE(dual, nullptr);
  expectBuilt(*dual);
  EXPECT_EQ(dual->size(), QSize(530, 400));
  expectBound(*dual,
              {{"sscmp_inputDial_1", mem::kEffect, effectParam(1)}, {"sscmp_sideToggle_1", mem::kEffect, effectParam(7)},
               {"sscmp_inputDial_2", mem::kEffect, effectParam(8)}, {"sscmp_ratioDial_2", mem::kEffect, effectParam(9)},
               {"sscmp_attackDial_2", mem::kEffect, effectParam(10)}, {"sscmp_releaseDial_2", mem::kEffect, effectParam(11)},
               {"sscmp_outputDial_2", mem::kEffect, effectParam(12)}, {"sscmp_autoToggle_2", mem::kEffect, effectParam(13)},
               {"sscmp_sideToggle_2", mem::kEffect, effectParam(14)}},
              3);
  expectMeter(*dual, "sscmp_GRMeter_2", "FEkMeterEffectRaw/kMeterGR2", 3);
  EXPECT_EQ(shown(*dual, "sscmp_VUMeter_1", "sscmp_GRMeter_1", "sscmp_OffMeter_1"), "gr");
  EXPECT_EQ(shown(*dual, "sscmp_VUMeter_2", "sscmp_GRMeter_2", "sscmp_OffMeter_2"), "gr");
  expectTexts(*dual,
              {{"sscmp_inputDial_1", "sscmp_inputLabel_1", fx, effectParam(1), true},
               {"sscmp_outputDial_1", "sscmp_outputLabel_1", fx, effectParam(5), true},
               {"sscmp_attackDial_1", "sscmp_attackLabel_1", fx, effectParam(3), true},
               {"sscmp_releaseDial_1", "sscmp_releaseLabel_1", fx, effectParam(4), true},
               {"sscmp_inputDial_2", "sscmp_inputLabel_2", fx, effectParam(8), true},
               {"sscmp_outputDial_2", "sscmp_outputLabel_2", fx, effectParam(12), true},
               {"sscmp_attackDial_2", "sscmp_attackLabel_2", fx, effectParam(10), true},
               {"sscmp_releaseDial_2", "sscmp_releaseLabel_2", fx, effectParam(11), true}},
              3);
}

// Each mode shows one meter per place; a VU mode reads VU1/VU2 (VU10) or VU3/VU4 (VU20), bound
// to the unit.
TEST_F(CompressorTest, TheModeShowsOneMeterPerPlaceAndAddressesTheVuMeters) {
  SSCompSingle* form = openSingle();
  ASSERT_NE(form, nullptr);
  struct Case {
    const char* button;
    std::string shows;
    const char* upper;  // the VU meters' readings afterwards
    const char* lower;
  };
  const Case cases[] = {
      {"sscmp_Push_10Radio", "vu", "FEkMeterEffectRaw/kMeterVU1", "FEkMeterEffectRaw/kMeterVU2"},
      {"sscmp_Push_20Radio", "vu", "FEkMeterEffectRaw/kMeterVU3", "FEkMeterEffectRaw/kMeterVU4"},
      {"sscmp_GRRadio", "gr", "FEkMeterEffectRaw/kMeterVU3", "FEkMeterEffectRaw/kMeterVU4"},
      {"sscmp_OffRadio", "off", "FEkMeterEffectRaw/kMeterVU3", "FEkMeterEffectRaw/kMeterVU4"},
      {"sscmp_Push_10Radio", "vu", "FEkMeterEffectRaw/kMeterVU1", "FEkMeterEffectRaw/kMeterVU2"},
      {"sscmp_GRRadio", "gr", "FEkMeterEffectRaw/kMeterVU1", "FEkMeterEffectRaw/kMeterVU2"},
  };
  for (const Case& c : cases) {
    choose(*form, c.button);
    pump();
    EXPECT_EQ(form->meterMode(0), form->widget(QLatin1String(c.button))) << c.button;
    EXPECT_EQ(shown(*form, "sscmp_VUMeter_L", "sscmp_GRMeter_L", "sscmp_OffMeter_L"), c.shows) << c.button;
    EXPECT_EQ(shown(*form, "sscmp_VUMeter_R", "sscmp_GRMeter_R", "sscmp_OffMeter_R"), c.shows) << c.button;
    expectMeter(*form, "sscmp_VUMeter_L", c.upper);
    expectMeter(*form, "sscmp_VUMeter_R", c.lower);
  }
  // The GR meters were never readdressed.
  expectMeter(*form, "sscmp_GRMeter_L", "FEkMeterEffectRaw/kMeterGR1");
}

// Before a memory API is held a VU mode changes nothing (neither the meters shown nor the mode);
// gain reduction and off need none.
TEST_F(CompressorTest, WithoutTheMemoryApiOnlyGainReductionAndOffApply) {
  SSCompSingle form;
  struct Step {
    const char* button;
    const char* mode;  // the mode button afterwards
    std::string shows;
  };
  for (const Step& s : {Step{"sscmp_Push_10Radio", "sscmp_GRRadio", "gr"}, Step{"sscmp_OffRadio", "sscmp_OffRadio", "off"},
                        Step{"sscmp_Push_20Radio", "sscmp_OffRadio", "off"}, Step{"sscmp_GRRadio", "sscmp_GRRadio", "gr"}}) {
    choose(form, s.button);
    EXPECT_EQ(form.meterMode(0), form.widget(QLatin1String(s.mode))) << s.button;
    EXPECT_EQ(shown(form, "sscmp_VUMeter_L", "sscmp_GRMeter_L", "sscmp_OffMeter_L"), s.shows) << s.button;
  }
}

TEST_F(CompressorTest, TheTwoChannelsSwitchApart) {
  SSComp* form = openDual();
  ASSERT_NE(form, nullptr);
  const auto place = [&](int ch) {
    return ch == 1 ? shown(*form, "sscmp_VUMeter_1", "sscmp_GRMeter_1", "sscmp_OffMeter_1")
                   : shown(*form, "sscmp_VUMeter_2", "sscmp_GRMeter_2", "sscmp_OffMeter_2");
  };
  struct Step {
    const char* button;
    std::string first, second;
  };
  for (const Step& s : {Step{"sscmp_Push_20Radio_1", "vu", "gr"}, Step{"sscmp_OffRadio_2", "vu", "off"},
                       Step{"sscmp_Push_10Radio_2", "vu", "vu"}, Step{"sscmp_GRRadio_1", "gr", "vu"}}) {
    choose(*form, s.button);
    pump();
    EXPECT_EQ(place(1), s.first) << s.button;
    EXPECT_EQ(place(2), s.second) << s.button;
  }
  expectMeter(*form, "sscmp_VUMeter_1", "FEkMeterEffectRaw/kMeterVU3");
  expectMeter(*form, "sscmp_VUMeter_2", "FEkMeterEffectRaw/kMeterVU2");
  EXPECT_EQ(form->meterMode(0), form->widget(QStringLiteral("sscmp_GRRadio_1")));
  EXPECT_EQ(form->meterMode(1), form->widget(QStringLiteral("sscmp_Push_10Radio_2")));
  choose(*form, "sscmp_Push_20Radio_2");
  pump();
  expectMeter(*form, "sscmp_VUMeter_2", "FEkMeterEffectRaw/kMeterVU4");
}

// Greyed, the form leaves the modes alone; usable again, it shows every child and then hides the
// meters the modes do not show, a VU meter bound again.
TEST_F(CompressorTest, TheModesComeBackWithTheUnit) {
  SSComp* form = openDual();
  ASSERT_NE(form, nullptr);
  choose(*form, "sscmp_Push_20Radio_1");
  choose(*form, "sscmp_OffRadio_2");
  pump();
  change(mem::kEffect, mem::kEffectUtility, kUnit, 0);
  EXPECT_TRUE(form->greyed());
  // Greyed, no meter of either place shows; the modes are not applied over the greyed view.
  EXPECT_EQ(shown(*form, "sscmp_VUMeter_1", "sscmp_GRMeter_1", "sscmp_OffMeter_1"), "");
  EXPECT_EQ(shown(*form, "sscmp_VUMeter_2", "sscmp_GRMeter_2", "sscmp_OffMeter_2"), "");
  auto* vu = form->widgetAs<CPixmapMeter>("sscmp_VUMeter_1");
  vu->disconnectMemAPI();  // as if the binding had been lost meanwhile
  change(mem::kEffect, mem::kEffectUtility, kUnit, 1);
  EXPECT_FALSE(form->greyed());
  EXPECT_EQ(shown(*form, "sscmp_VUMeter_1", "sscmp_GRMeter_1", "sscmp_OffMeter_1"), "vu");
  EXPECT_EQ(shown(*form, "sscmp_VUMeter_2", "sscmp_GRMeter_2", "sscmp_OffMeter_2"), "off");
  expectMeter(*form, "sscmp_VUMeter_1", "FEkMeterEffectRaw/kMeterVU3");
  EXPECT_TRUE(form->widget(QStringLiteral("sscmp_inputDial_1"))->isVisibleTo(form));
  // The -6 mode comes back as itself.
  choose(*form, "sscmp_Push_10Radio_2");
  pump();
  change(mem::kEffect, mem::kEffectUtility, kUnit, 0);
  change(mem::kEffect, mem::kEffectUtility, kUnit, 1);
  EXPECT_EQ(shown(*form, "sscmp_VUMeter_2", "sscmp_GRMeter_2", "sscmp_OffMeter_2"), "vu");
  expectMeter(*form, "sscmp_VUMeter_2", "FEkMeterEffectRaw/kMeterVU2");

  // Another effect type closes it.
  QPointer<SSComp> alive = form;
  change(mem::kEffect, mem::kEffectType, kUnit, SSCompSingle::kOwnEffectType);
  EXPECT_TRUE(alive.isNull());
}

// A hidden editor leaves its meters as they are when the unit comes back: a VU meter it does not
// show is not bound again, and asks the console for nothing.
TEST_F(CompressorTest, AHiddenEditorBindsNoMeterAgain) {
  SSComp* form = openDual();
  ASSERT_NE(form, nullptr);
  choose(*form, "sscmp_Push_20Radio_1");
  pump();
  auto* vu = form->widgetAs<CPixmapMeter>("sscmp_VUMeter_1");
  ASSERT_TRUE(vu->isBound());
  form->hide();
  vu->disconnectMemAPI();
  change(mem::kEffect, mem::kEffectUtility, kUnit, 0);
  change(mem::kEffect, mem::kEffectUtility, kUnit, 1);
  EXPECT_FALSE(vu->isBound());
}

// The VU meters light by the level table (1101, 52 steps), the GR meters by the gain-reduction
// table (1100, 41 steps): the index is the number of the table's thresholds a reading reaches.
TEST_F(CompressorTest, TheMetersLightByTheirTables) {
  SSCompSingle* form = openSingle();
  ASSERT_NE(form, nullptr);
  choose(*form, "sscmp_Push_10Radio");
  pump();
  auto* vu = form->widgetAs<CPixmapMeter>("sscmp_VUMeter_L");
  auto* gr = form->widgetAs<CPixmapMeter>("sscmp_GRMeter_L");
  ASSERT_TRUE(vu->usesMeterTable() && gr->usesMeterTable());
  struct Case {
    int reading, vuIndex, grIndex;
  };
  // VU: 2339 is the first threshold, 4095 the 50th (8191 the 51st); GR: 2595 the first, 4095 the
  // 40th and last.
  for (const Case c : {Case{0, 0, 0}, Case{2339, 1, 0}, Case{4095, 50, 40}, Case{16383, 51, 40}}) {
    const auto r = dynamicstest::meterRecord(c.reading);
    vu->process(r.data(), TMemProxy::kRefresh, 0);
    gr->process(r.data(), TMemProxy::kRefresh, 0);
    EXPECT_EQ(vu->shownSubImage(), c.vuIndex) << c.reading;
    EXPECT_EQ(gr->shownSubImage(), c.grIndex) << c.reading;
  }
}

TEST_F(CompressorTest, TheMetersMoveWhileTheConsoleSends) {
  SSCompSingle* form = openSingle();
  ASSERT_NE(form, nullptr);
  choose(*form, "sscmp_Push_10Radio");
  pump();
  auto* vu = form->widgetAs<CPixmapMeter>("sscmp_VUMeter_L");
  auto* gr = form->widgetAs<CPixmapMeter>("sscmp_GRMeter_R");
  std::set<int> vuSeen, grSeen;
  controltest::runUntil(
      [&] {
        link->settle();
        vuSeen.insert(vu->shownSubImage());
        grSeen.insert(gr->shownSubImage());
        return vuSeen.size() >= 3;
      },
      4000);
  EXPECT_GE(vuSeen.size(), 3u) << "the VU meter does not move";
}

TEST_F(CompressorTest, TheirLook) {
  SSCompSingle* single = openSingle();
  SSComp* dual = openDual(3);
  ASSERT_TRUE(single && dual);
  change(mem::kEffect, effectParam(1), kUnit, 20);
  expectLooksRight(*single, "sscomp_single");
  choose(*dual, "sscmp_Push_10Radio_1");
  choose(*dual, "sscmp_OffRadio_2");
  pump();
  expectLooksRight(*dual, "sscomp_dual");
}

}  // namespace
