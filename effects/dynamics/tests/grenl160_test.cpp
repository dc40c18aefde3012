// The GRENL160 compressor editors opened through the window commands: their bindings and meters,
// the knee switch's cycle with its lamp, the link lamps that follow parameter 13 whichever way it
// changes, and their look.
#include "grenl160.h"

#include "editor_fixture.h"

#include <widgets/on_off_button.h>
#include <widgets/pixmap_meter.h>
#include <widgets/state_display.h>
#include <widgets/toggle_control.h>

#include <QTest>

namespace {

using controltest::press;
using controltest::release;
using dynamicstest::effectParam;

// Units count from 0 here, while the window title counts from 1, so this one appears as "Unit 1".
constexpr int kUnit = 0;

// The open helpers fill a unit and then open its editor. The expect helpers return nothing, so a
// failed ASSERT in one leaves only that helper and the calling test runs on.
class GrenlTest : public dynamicstest::EditorFixture {
 protected:
  // The effect type is loaded before the window command runs, so the unit already holds this
  // effect when its editor is built. The tests check the result for null before they use it.
  GRENL160* openDual(int unit = kUnit) {
    load(unit, GRENL160::kOwnEffectType);
    return opened<GRENL160>(api->editor_grenl160_helper(-1, unit));
  }
  // Same order as openDual, with the stereo effect's own type, so one test can hold both editors
  // open on different units.
  GRENL160s* openStereo(int unit = kUnit) {
    load(unit, GRENL160s::kOwnEffectType);
    return opened<GRENL160s>(api->editor_grenl160s_helper(-1, unit));
  }
  // Presses and releases at the widget's centre, then lets events run twice. The wait between the
  // two rounds outlasts the on/off button's click delay by 50 ms, so a result that arrives only
  // after that delay is in place before the caller checks it. The knee switches go through the
  // same wait.
  void click(QWidget* w) {
    const QPoint at = w->rect().center();
    press(w, at);
    release(w, at);
    settle();
    pump();
    QTest::qWait(COnOffButton::kDefaultClickDelay + 50);
    settle();
    pump();
  }
  // The picture a lamp shows is the one of its value.
  static void expectLamp(const StateDisplayWidget* lamp, int value) {
    // Stops here on a missing lamp, because the lines below dereference it.
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->value(), value) << lamp->objectName().toStdString();
    // The value alone would also match on a lamp that was never redrawn, so the face on show is
    // compared with the picture for that value.
    EXPECT_EQ(lamp->face().toImage(), lamp->image(value).toImage()) << lamp->objectName().toStdString();
  }
  // Takes pairs of widget name and meter address. All the meters share one raw effect meter index
  // and one meter table, so the address and the channel are what tell them apart; the channel is
  // the zero-based unit.
  static void expectMeters(const effectcontrols::TEffectEditorForm& form,
                           std::initializer_list<std::pair<const char*, const char*>> meters, int unit) {
    for (const auto& [name, address] : meters) {
      auto* m = form.widgetAs<CPixmapMeter>(name);
      // A missing meter ends the whole loop, so the meters listed after it go unchecked in that
      // run.
      ASSERT_NE(m, nullptr) << name;
      EXPECT_EQ(m->namedAddress().toStdString(), address) << name;
      EXPECT_TRUE(m->memAPIReady()) << name;
      EXPECT_EQ(m->channel(), unit) << name;
      EXPECT_EQ(m->globalIndex(), mem::kMeterEffectRaw) << name;
      EXPECT_EQ(m->meterTableId(), 1110) << name;
      EXPECT_TRUE(m->usesMeterTable()) << name;
    }
  }
};

TEST_F(GrenlTest, BothEditorsOpenBoundToTheirUnit) {
  GRENL160* dual = openDual();
  ASSERT_NE(dual, nullptr);
  expectBuilt(*dual);
  EXPECT_EQ(dual->size(), QSize(530, 120));
  EXPECT_TRUE(dual->windowTitle().startsWith(QStringLiteral("Tresk [Unit 1]"))) << dual->windowTitle().toStdString();
  // The second panel repeats the first six parameters further on: threshold 1 and 7, knee 2 and 8,
  // output 6 and 12. Parameter 13 belongs to both panels, so two switches and two lamps share it.
  // A knee button and the lamp beside it are bound to the same parameter, which is how the lamp
  // follows without a link between the widgets.
  expectBound(*dual,
              {{"Grenl_thresholdDial_1", mem::kEffect, effectParam(1)}, {"Grenl_swKneeButton_1", mem::kEffect, effectParam(2)},
               {"stateDisplayWidget1", mem::kEffect, effectParam(2)}, {"Grenl_attackDial_1", mem::kEffect, effectParam(3)},
               {"Grenl_releaseDial_1", mem::kEffect, effectParam(4)}, {"Grenl_ratioDial_1", mem::kEffect, effectParam(5)},
               {"Grenl_outputDial_1", mem::kEffect, effectParam(6)}, {"Grenl_thresholdDial_2", mem::kEffect, effectParam(7)},
               {"stateDisplayWidget2", mem::kEffect, effectParam(8)}, {"Grenl_outputDial_2", mem::kEffect, effectParam(12)},
               {"Grenl_swLinkButton_1", mem::kEffect, effectParam(13)}, {"Grenl_swLinkButton_2", mem::kEffect, effectParam(13)},
               {"linkLED", mem::kEffect, effectParam(13)}, {"linkLED_2", mem::kEffect, effectParam(13)}},
              kUnit);
  expectMeters(*dual, {{"GrenlGRMeter_1", "FEkMeterEffectRaw/kMeterGR1"}, {"GrenlLvlMeter_1", "FEkMeterEffectRaw/kMeterVU1"},
                       {"GrenlGRMeter_2", "FEkMeterEffectRaw/kMeterGR2"}, {"GrenlLvlMeter_2", "FEkMeterEffectRaw/kMeterVU2"}},
               kUnit);
  const int fx = mem::kEffect;
  // Pairs each dial with the label that shows its value, both on one parameter. The attack,
  // release and ratio dials of the second panel, absent from the binding list above, are covered
  // here through parameters 9 to 11.
  expectTexts(*dual,
              {{"Grenl_thresholdDial_1", "Grenl_thresholdLabel_1", fx, effectParam(1), true},
               {"Grenl_attackDial_1", "Grenl_attackLabel_1", fx, effectParam(3), true},
               {"Grenl_releaseDial_1", "Grenl_releaseLabel_1", fx, effectParam(4), true},
               {"Grenl_ratioDial_1", "Grenl_ratioLabel_1", fx, effectParam(5), false},
               {"Grenl_outputDial_1", "Grenl_outputLabel_1", fx, effectParam(6), true},
               {"Grenl_thresholdDial_2", "Grenl_thresholdLabel_2", fx, effectParam(7), true},
               {"Grenl_attackDial_2", "Grenl_attackLabel_2", fx, effectParam(9), true},
               {"Grenl_releaseDial_2", "Grenl_releaseLabel_2", fx, effectParam(10), true},
               {"Grenl_ratioDial_2", "Grenl_ratioLabel_2", fx, effectParam(11), false},
               {"Grenl_outputDial_2", "Grenl_outputLabel_2", fx, effectParam(12), true}},
              kUnit);
  for (const CLabelDisplay* label : dual->findChildren<CLabelDisplay*>())
    EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignTop) << label->objectName().toStdString();

  // Unit 2 rather than 0, so a stereo editor that ignored its unit argument and bound to the first
  // unit would fail the checks below.
  GRENL160s* stereo = openStereo(2);
  ASSERT_NE(stereo, nullptr);
  expectBuilt(*stereo);
  EXPECT_EQ(stereo->size(), QSize(530, 60));
  // The stereo editor uses the same parameter numbers as the dual editor's first panel, 1 to 6.
  expectBound(*stereo,
              {{"Grenl_thresholdDial", mem::kEffect, effectParam(1)}, {"Grenl_swKneeButton", mem::kEffect, effectParam(2)},
               {"stateDisplayWidget", mem::kEffect, effectParam(2)}, {"Grenl_outputDial", mem::kEffect, effectParam(6)}},
              2);
  // One gain reduction meter serves both channels, while the left and right level meters read VU1
  // and VU2, the addresses that belong to separate panels in the dual editor.
  expectMeters(*stereo, {{"GrenlGRMeter", "FEkMeterEffectRaw/kMeterGR1"}, {"GrenlLvlMeter_L", "FEkMeterEffectRaw/kMeterVU1"},
                         {"GrenlLvlMeter_R", "FEkMeterEffectRaw/kMeterVU2"}},
               2);
  expectTexts(*stereo,
              {{"Grenl_thresholdDial", "Grenl_thresholdLabel", fx, effectParam(1), true},
               {"Grenl_attackDial", "Grenl_attackLabel", fx, effectParam(3), true},
               {"Grenl_releaseDial", "Grenl_releaseLabel", fx, effectParam(4), true},
               {"Grenl_ratioDial", "Grenl_ratioLabel", fx, effectParam(5), false},
               {"Grenl_outputDial", "Grenl_outputLabel", fx, effectParam(6), true}},
              2);
  // The dual editor's link switches are of this class, so finding none of them shows that the
  // stereo form has no link, whatever such a button might be called.
  EXPECT_TRUE(stereo->findChildren<COnOffButton*>().isEmpty()) << "no link switch";
  EXPECT_EQ(stereo->widget(QStringLiteral("linkLED")), nullptr);
}

// Each click steps the knee 0 -> 1 -> 2 -> 0; the lamp beside it shows yellow, red, none.
TEST_F(GrenlTest, TheKneeSwitchCyclesAndItsLampFollows) {
  GRENL160* form = openDual();
  ASSERT_NE(form, nullptr);
  struct Panel {
    const char* knee;
    const char* lamp;
    int param;
  };
  // The knee parameters lie six apart, 2 and 8, one for each panel.
  for (const Panel& p : {Panel{"Grenl_swKneeButton_1", "stateDisplayWidget1", 2},
                        Panel{"Grenl_swKneeButton_2", "stateDisplayWidget2", 8}}) {
    // The expected sequence below holds only from a start at 0, so the test stops if the unit
    // begins elsewhere.
    ASSERT_EQ(stored(mem::kEffect, effectParam(p.param), kUnit), 0);
    expectLamp(form->widgetAs<StateDisplayWidget>(p.lamp), 0);
    // The third click checks the wrap from 2 back to 0, and leaves the knee as it was found.
    for (int expected : {1, 2, 0}) {
      click(form->widget(QLatin1String(p.knee)));
      EXPECT_EQ(stored(mem::kEffect, effectParam(p.param), kUnit), expected) << p.knee;
      expectLamp(form->widgetAs<StateDisplayWidget>(p.lamp), expected);
    }
  }
  const auto* lamp = form->widgetAs<StateDisplayWidget>("stateDisplayWidget1");
  // expectLamp compares a lamp with its own pictures, so it would pass even if they were all
  // alike. This check rules that out for values 0 and 1.
  EXPECT_NE(lamp->image(0).toImage(), lamp->image(1).toImage()) << "yellow and red look apart";
}

// Either switch links; both lamps and both switches follow parameter 13, also when it changes on
// the console and when the link was on before the editor opened.
TEST_F(GrenlTest, BothLinkLampsFollowTheLink) {
  GRENL160* form = openDual();
  ASSERT_NE(form, nullptr);
  auto* first = form->widgetAs<COnOffButton>("Grenl_swLinkButton_1");
  auto* lamp1 = form->widgetAs<StateDisplayWidget>("linkLED");
  auto* lamp2 = form->widgetAs<StateDisplayWidget>("linkLED_2");
  expectLamp(lamp1, 0);
  // Clicks the second switch and then reads the first, so the state has to travel through the
  // shared parameter and not stay in the clicked button.
  click(form->widget(QStringLiteral("Grenl_swLinkButton_2")));
  EXPECT_EQ(stored(mem::kEffect, effectParam(13), kUnit), 1);
  EXPECT_TRUE(first->isOn());
  EXPECT_TRUE(form->linkDisplay());
  expectLamp(lamp1, 1);
  expectLamp(lamp2, 1);
  // Unlinks from the other switch. It has to have followed to on, so that its click takes the
  // parameter from 1 to 0.
  click(first);
  EXPECT_EQ(stored(mem::kEffect, effectParam(13), kUnit), 0);
  expectLamp(lamp1, 0);
  expectLamp(lamp2, 0);
  // No widget is touched here: the change starts at the parameter, and the switch, the form's flag
  // and the lamp have to follow it.
  change(mem::kEffect, effectParam(13), kUnit, 1);
  EXPECT_TRUE(form->widgetAs<COnOffButton>("Grenl_swLinkButton_2")->isOn());
  EXPECT_TRUE(form->linkDisplay());
  expectLamp(lamp1, 1);

  // Linked before it opens: the form's own lamps agree with the model at once and after the
  // next change.
  load(3, GRENL160::kOwnEffectType);
  // Stored before the editor exists, so the form has to pick up the 1 while opening and cannot
  // rely on a later change. Unit 3 keeps this apart from the editor already open on unit 0.
  sceneStores(mem::kEffect, effectParam(13), 3, 1);
  GRENL160* linked = opened<GRENL160>(api->editor_grenl160_helper(-1, 3));
  ASSERT_NE(linked, nullptr);
  EXPECT_TRUE(linked->linkDisplay());
  expectLamp(linked->widgetAs<StateDisplayWidget>("linkLED_2"), 1);
  // The opposite direction for the form that opened linked: going from 1 to 0 has to clear its
  // flag and both lamps.
  change(mem::kEffect, effectParam(13), 3, 0);
  EXPECT_FALSE(linked->linkDisplay());
  expectLamp(linked->widgetAs<StateDisplayWidget>("linkLED"), 0);
  expectLamp(linked->widgetAs<StateDisplayWidget>("linkLED_2"), 0);
}

// Greyed and back: the knee and link widgets come back with the rest.
TEST_F(GrenlTest, TheSwitchesComeBackWithTheUnit) {
  GRENL160* form = openDual();
  ASSERT_NE(form, nullptr);
  // Writing 0 to the utility parameter greys the form and writing 1 brings it back.
  change(mem::kEffect, mem::kEffectUtility, kUnit, 0);
  EXPECT_TRUE(form->greyed());
  change(mem::kEffect, mem::kEffectUtility, kUnit, 1);
  // Samples both kinds of knee and link widget across the two panels. isVisibleTo asks whether a
  // widget would show if the form did, so the answer doesn't depend on the window being on screen.
  for (const char* name : {"Grenl_swKneeButton_1", "stateDisplayWidget2", "Grenl_swLinkButton_2", "linkLED"})
    EXPECT_TRUE(form->widget(QLatin1String(name))->isVisibleTo(form)) << name;
}

TEST_F(GrenlTest, TheirLook) {
  GRENL160* dual = openDual();
  GRENL160s* stereo = openStereo(1);
  ASSERT_TRUE(dual && stereo);
  // Puts the second knee at 1 while the first stays at 0, and turns the link on, so the dual
  // editor is judged with two different knee lamps and lit link lamps. The stereo editor on unit 1
  // keeps its loaded values.
  change(mem::kEffect, effectParam(8), kUnit, 1);
  change(mem::kEffect, effectParam(13), kUnit, 1);
  expectLooksRight(*dual, "grenl160");
  expectLooksRight(*stereo, "grenl160s");
}

}  // namespace
