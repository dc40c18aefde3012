// The auto doppler editor through the window command, online with the simulated console: its
// bindings, the speed units, the surround widgets, the time code, and the start, transit and end
// times typed, captured, reset and limited, with the capture keys' enabling.
#include "auto_doppler_fixture.h"

#include <effectcontrols/auto_doppler_field.h>
#include <effectcontrols/combo_box_images.h>
#include <effectcontrols/current_time.h>
#include <effectcontrols/edit_slider.h>
#include <effectcontrols/fader_images.h>
#include <effectcontrols/pitch_graph.h>
#include <effectcontrols/show_digit.h>

#include <memapi/module_utilities.h>
#include <memapi/notifiers.h>
#include <memapi/mem_api_basic.h>

#include <QSignalSpy>

namespace dopplereditortest {
namespace {

using Row = std::array<int, 4>;
constexpr int kUnit = 2;

class AutoDopplerEditor : public AutoDopplerFixture {};

TEST_F(AutoDopplerEditor, OpensBoundToItsUnit) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->buildProblems().isEmpty()) << w->buildProblems().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Auto Doppler"))) << w->windowTitle().toStdString();
  EXPECT_EQ(w->size(), QSize(828, 334));
  EXPECT_EQ(w->effectUnitId(), kUnit);
  expectBound(*w,
              {{"SPEED", effectParam(1)}, {"cFaderImages_SPEED", effectParam(1)},
               {"DopplerButton", effectParam(2)}, {"AIRABSORPTION", effectParam(3)},
               {"DISTANCE", effectParam(4)}, {"RTZ", effectParam(9)}, {"Play", effectParam(9)},
               {"Stop", effectParam(9)}, {"AutoMuteButton", effectParam(10)},
               {"PlaybackModeOnce", effectParam(11)}, {"PlaybackModeGoRev", effectParam(11)},
               {"FADETIME", effectParam(12)}, {"cFaderImages_FADE_TIME", effectParam(12)},
               {"DivFDial", effectParam(13)}, {"DivFEdit", effectParam(13)},
               {"DivRDial", effectParam(14)}, {"DivREdit", effectParam(14)},
               {"SurroundLink", effectParam(15)}, {"cFaderImages_AIR_ABSORPTION", effectParam(3)},
               {"cFaderImages_DISTANCE", effectParam(4)}},
              kUnit);
  // The time widgets stand for the parameters they edit: a start for every time (the others
  // move with it), a transit or an end for its own two halves, the trigger for the start's.
  const QString start = QStringLiteral("FEkEffect/kEffectParam17;FEkEffect/kEffectParam18");
  const QString transit = QStringLiteral("FEkEffect/kEffectParam19;FEkEffect/kEffectParam20");
  const QString end = QStringLiteral("FEkEffect/kEffectParam21;FEkEffect/kEffectParam22");
  const QString all = start + QLatin1Char(';') + transit + QLatin1Char(';') + end;
  for (const auto& [name, list] : {std::pair{"StartH", all}, {"StartF", all}, {"TransitM", transit},
                                   {"TransitF", transit}, {"EndS", end}, {"EndF", end}}) {
    auto* edit = w->widgetAs<CEditSlider>(name);
    ASSERT_NE(edit, nullptr) << name;
    EXPECT_EQ(edit->referNamedAddressList(), list) << name;
  }
  for (const auto& [name, list] : {std::pair{"TimeCodeButtonStart", all}, {"TimeCodeButtonTransit", transit},
                                   {"TimeCodeButtonEnd", end}, {"TCTrig", start}}) {
    auto* key = w->widgetAs<COnOffButtonImages>(name);
    ASSERT_NE(key, nullptr) << name;
    EXPECT_EQ(key->referNamedAddressList(), list) << name;
    EXPECT_EQ(key->isCheckable(), std::string(name) == "TCTrig") << name << ": only the trigger toggles";
  }
  EXPECT_FALSE(w->widgetAs<COnOffButtonImages>("FITButton")->isCheckable());
  // The playback and auto start keys each store their own value.
  struct Key {
    const char* name;
    int param, value;
  };
  for (const Key k : {Key{"PlaybackModeGoRev", 11, 1}, Key{"PlaybackModeOnce", 11, 0}, Key{"RTZ", 9, 2},
                      Key{"Play", 9, 1}, Key{"Stop", 9, 0}, Key{"RTZ", 9, 2}}) {
    w->widgetAs<QAbstractButton>(k.name)->click();
    delivered();
    EXPECT_EQ(stored(mem::kEffect, effectParam(k.param), kUnit), k.value) << k.name;
  }
  EXPECT_EQ(w->field()->effectUnit(), kUnit);
  EXPECT_EQ(w->pitchGraph()->effectUnit(), kUnit);
  // The window command finds the same editor again.
  EXPECT_EQ(api->editor_auto_doppler_helper(-1, kUnit), w);
}

TEST_F(AutoDopplerEditor, SpeedUnitChooserSwitchesTheSpeedsTexts) {
  consoleSets(mem::kEffect, effectParam(1), kUnit, 61);
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  auto* speed = w->widgetAs<CEditSlider>("SPEED");
  auto* combo = w->widgetAs<CComboBoxImages>("cComboBoxImages_SpeedUnit");
  ASSERT_TRUE(speed && combo);
  struct Case { int item; const char* text; int length; int right; };
  const Case cases[] = {{1, "27.78", 6, 29}, {2, "62.1", 5, 27}, {0, "100", 4, 27}};
  for (auto c : cases) {
    combo->setCurrentItem(c.item);
    w->comboChanged();
    EXPECT_EQ(speed->valueText().trimmed().toStdString(), c.text) << c.item;
    EXPECT_EQ(speed->maxLength(), c.length) << c.item;
    EXPECT_EQ(speed->display(), QRect(QPoint(2, 2), QPoint(c.right, 10))) << c.item;
  }
  // The stored value stays the table index.
  EXPECT_EQ(stored(mem::kEffect, effectParam(1), kUnit), 61);
}

TEST_F(AutoDopplerEditor, SurroundModeShowsTheRearControlsOnlyIn61) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  struct Case { int mode; bool rear; };
  for (auto c : {Case{3, true}, Case{0, false}, Case{2, false}, Case{3, true}, Case{1, false}}) {
    consoleSets(mem::kSceneSurroundMode, mem::kSurroundMode, 0, c.mode);
    for (const char* name : {"SurroundLink", "DivRDial", "DivREdit"})
      EXPECT_EQ(w->widget(QLatin1String(name))->isVisibleTo(w), c.rear) << name << " mode " << c.mode;
    for (const char* name : {"DivFDial", "DivFEdit"})
      EXPECT_TRUE(w->widget(QLatin1String(name))->isVisibleTo(w)) << name;
  }
}

TEST_F(AutoDopplerEditor, TimeCodeBytesShowUnsigned) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  struct Case { unsigned packed; int h, m, s, f; };
  const Case cases[] = {{0x01020304u, 1, 2, 3, 4}, {0x81020304u, 129, 2, 3, 4}, {0xFF3B3B1Du, 255, 59, 59, 29}};
  for (auto c : cases) {
    w->currentTimeChanged(int(c.packed));
    const int shown[] = {w->widgetAs<CShowDigit>("CurrentH")->value(), w->widgetAs<CShowDigit>("CurrentM")->value(),
                         w->widgetAs<CShowDigit>("CurrentS")->value(), w->widgetAs<CShowDigit>("CurrentF")->value()};
    EXPECT_EQ(shown[0], c.h);
    EXPECT_EQ(shown[1], c.m);
    EXPECT_EQ(shown[2], c.s);
    EXPECT_EQ(shown[3], c.f);
    EXPECT_EQ(w->currentTime().hours, c.h);
  }
}

TEST_F(AutoDopplerEditor, TheConsolesTimeCodeReachesTheFields) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->timeCodeFollower(), nullptr);
  // The follower asked for the console's time code; frames arrive and are shown.
  auto* frames = w->widgetAs<CShowDigit>("CurrentF");
  auto* seconds = w->widgetAs<CShowDigit>("CurrentS");
  EXPECT_TRUE(controltest::runUntil(
      [&] {
        link->settle();
        return frames->value() != 0 || seconds->value() != 0;
      },
      5000));
  link->withConsole([](console::CConsoleSim& c) { EXPECT_TRUE(c.timeCodeRunning()); });
}

TEST_F(AutoDopplerEditor, TypedStartIsLimitedAndNormalised) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  consoleTimes(kUnit, 0, 0, 0);
  type(*w, "StartH", 23);
  type(*w, "StartM", 59);
  type(*w, "StartS", 59);
  type(*w, "StartF", 29);
  EXPECT_EQ(storedTime(kUnit, 17), 51119980);
  EXPECT_EQ(row(*w, "Start"), (Row{23, 39, 59, 29}));
  EXPECT_EQ(consoleTime(kUnit, 17), 51119980) << "sent to the console";
  // 75 minutes fold into an hour and 15 minutes.
  type(*w, "StartH", 0);
  type(*w, "StartM", 75);
  EXPECT_EQ(row(*w, "Start"), (Row{1, 15, 59, 29}));
  // A field's extreme values never wrap into a valid-looking time.
  type(*w, "StartH", 32767);
  EXPECT_EQ(storedTime(kUnit, 17), 51119980);
  type(*w, "StartH", -32768);
  EXPECT_EQ(storedTime(kUnit, 17), 0);
  EXPECT_FALSE(w->isBusy());
}

TEST_F(AutoDopplerEditor, MovingTheStartCarriesTransitAndEnd) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  consoleTimes(kUnit, 10 * kSecond, 15 * kSecond, 20 * kSecond);
  EXPECT_EQ(row(*w, "Transit"), (Row{0, 0, 15, 0}));
  type(*w, "StartS", 30);
  EXPECT_EQ(row(*w, "Transit"), (Row{0, 0, 35, 0}));
  EXPECT_EQ(row(*w, "End"), (Row{0, 0, 40, 0}));
  type(*w, "StartS", 5);
  EXPECT_EQ(storedTime(kUnit, 19), 10 * kSecond);
  EXPECT_EQ(storedTime(kUnit, 21), 15 * kSecond);
  EXPECT_EQ(consoleTime(kUnit, 21), 15 * kSecond);
}

TEST_F(AutoDopplerEditor, TransitAndEndAreLimitedAroundTheStart) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  consoleTimes(kUnit, 10 * kSecond, 15 * kSecond, 20 * kSecond);
  type(*w, "EndM", 3);
  EXPECT_EQ(storedTime(kUnit, 21), 10 * kSecond + 71980);
  type(*w, "EndM", 0);
  type(*w, "EndS", 2);
  EXPECT_EQ(storedTime(kUnit, 21), 10 * kSecond) << "not before the start";
  type(*w, "TransitM", 25);
  EXPECT_EQ(storedTime(kUnit, 19), 10 * kSecond + 720000);
  // The window is around the start shown, wherever the end is.
  consoleTimes(kUnit, 10 * kSecond, 15 * kSecond, 60 * kSecond);
  type(*w, "TransitM", 30);
  EXPECT_EQ(storedTime(kUnit, 19), 10 * kSecond + 720000);
}

// Every field of a row edits the row, frames included; a field's default request resets its own
// row only.
TEST_F(AutoDopplerEditor, EveryFieldOfARowEditsAndResetsItsOwnRow) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  consoleTimes(kUnit, 10 * kSecond, 15 * kSecond, 20 * kSecond);
  type(*w, "StartF", 15);
  EXPECT_EQ(storedTime(kUnit, 17), 10 * kSecond + 300);
  EXPECT_EQ(storedTime(kUnit, 19), 15 * kSecond + 300) << "carried with the start";
  type(*w, "TransitF", 6);
  EXPECT_EQ(storedTime(kUnit, 19), 15 * kSecond + 120);
  type(*w, "EndF", 3);
  EXPECT_EQ(storedTime(kUnit, 21), 20 * kSecond + 60);
  consoleTimes(kUnit, 20 * kSecond, 30 * kSecond, 50 * kSecond);
  Q_EMIT w->widgetAs<CEditDigit>("StartM")->reset2Defaults();
  delivered();
  EXPECT_EQ(storedTime(kUnit, 17), 0);
  EXPECT_EQ(storedTime(kUnit, 19), 10 * kSecond) << "the transit keeps its distance";
  EXPECT_EQ(storedTime(kUnit, 21), 30 * kSecond);
  // The end's second half alone, from the console, refills the end row.
  consoleSets(mem::kEffect, effectParam(22), kUnit, 31 * kSecond & 0x3FFF);
  EXPECT_EQ(row(*w, "End"), (Row{0, 0, 31, 0}));
}

// What the console holds before the editor opens is shown at once: the times, the surround mode
// and the capture keys' state.
TEST_F(AutoDopplerEditor, OpensShowingTheTimesTheSurroundModeAndTheCaptureState) {
  consoleTimes(kUnit, 4 * kSecond, 7 * kSecond, 9 * kSecond);
  consoleSets(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 3);
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(row(*w, "Start"), (Row{0, 0, 4, 0}));
  EXPECT_EQ(row(*w, "Transit"), (Row{0, 0, 7, 0}));
  EXPECT_EQ(row(*w, "End"), (Row{0, 0, 9, 0}));
  EXPECT_TRUE(w->widget(QStringLiteral("DivRDial"))->isVisibleTo(w)) << "6.1 shows the rear knob";
  for (const char* key : {"TimeCodeButtonStart", "TimeCodeButtonTransit", "TimeCodeButtonEnd"})
    EXPECT_FALSE(w->widget(QLatin1String(key))->isEnabled()) << key << ": offline, nothing to capture";
}

// Before it holds a memory API the editor answers 30 frames and its slots change nothing.
TEST(AutoDopplerAlone, WithoutAMemoryApiTheSlotsDoNothing) {
  AutoDoppler w;
  EXPECT_EQ(w.getTimeRefFrames(), 30);
  w.surroundModeChanged();
  w.automationChanged();
  w.captureStartTime();
  w.reset2DefaultsEndTime();
  EXPECT_TRUE(w.isBusy());
}

TEST_F(AutoDopplerEditor, TriggerKeyIsBit27OfTheStart) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  consoleTimes(kUnit, 10 * kSecond, 15 * kSecond, 20 * kSecond);
  auto* trigger = w->widgetAs<COnOffButtonImages>("TCTrig");
  ASSERT_NE(trigger, nullptr);
  EXPECT_FALSE(trigger->isOn());
  trigger->click();
  delivered();
  EXPECT_EQ(storedTime(kUnit, 17), 10 * kSecond | 0x8000000);
  EXPECT_EQ(row(*w, "Start"), (Row{0, 0, 10, 0}));
  EXPECT_EQ(storedTime(kUnit, 19), 15 * kSecond) << "the flag is no time";
  // From the console: a start without, then with the flag.
  consoleTimes(kUnit, 12 * kSecond, 15 * kSecond, 20 * kSecond);
  EXPECT_FALSE(trigger->isOn());
  consoleTimes(kUnit, 12 * kSecond | 0x8000000, 15 * kSecond, 20 * kSecond);
  EXPECT_TRUE(trigger->isOn());
  EXPECT_EQ(row(*w, "Start"), (Row{0, 0, 12, 0}));
}

TEST_F(AutoDopplerEditor, FrameSettingRedrawsTheSameTicks) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  consoleTimes(kUnit, 51119980, 51119980, 51119980);
  EXPECT_EQ(row(*w, "Start"), (Row{23, 39, 59, 29}));
  consoleSets(mem::kSetupTimeReference, mem::kTimeRefFrames, 0, 4);
  EXPECT_EQ(w->getTimeRefFrames(), 25);
  EXPECT_EQ(row(*w, "Start"), (Row{23, 39, 59, 24}));
  consoleSets(mem::kSetupTimeReference, mem::kTimeRefFrames, 0, 5);
  EXPECT_EQ(row(*w, "Start"), (Row{23, 39, 59, 23}));
  EXPECT_EQ(storedTime(kUnit, 17), 51119980);
}

TEST_F(AutoDopplerEditor, CaptureKeysFollowOnlinePresenceAndTimeReference) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  const char* keys[] = {"TimeCodeButtonStart", "TimeCodeButtonTransit", "TimeCodeButtonEnd"};
  const char* pictures[] = {"atdp_psw_tcs", "atdp_psw_tc2", "atdp_psw_tce"};
  const QString prefix = QLatin1String(AutoDoppler::kImagePrefix);
  auto expectKeys = [&](bool enabled, const char* when) {
    for (int i = 0; i < 3; ++i) {
      const char* k = keys[i];
      auto* b = w->widgetAs<COnOffButtonImages>(k);
      EXPECT_EQ(b->isEnabled(), enabled) << k << " " << when;
      EXPECT_EQ(b->nSubImages(), enabled ? 2 : 1) << k << " " << when;
      const QString picture = QLatin1String(pictures[i]) + QLatin1String(enabled ? ".png" : "_dis.png");
      EXPECT_EQ(b->image().toImage(), NS_Utilities::loadPixmap(picture, &prefix).toImage()) << k << " " << when;
    }
  };
  struct Case { bool online, present; int reference; bool enabled; };
  const Case cases[] = {{true, true, 0, true},  {true, true, 2, false}, {true, true, 3, true},
                        {false, true, 0, false}, {true, false, 0, false}, {false, false, 2, false}};
  for (auto c : cases) {
    api->setOnline(c.online);
    if (c.present) api->setHardOnline();
    else QMetaObject::invokeMethod(api->hardOnlineTimer(), "timeout");
    pump();
    if (c.online) consoleSets(mem::kSetupTimeReference, mem::kTimeReference, 0, c.reference);
    else sceneStores(mem::kSetupTimeReference, mem::kTimeReference, 0, c.reference);
    w->automationChanged();
    const std::string when = std::string(c.online ? "online" : "offline") +
                             (c.present ? " present" : " absent") + " ref " +
                             std::to_string(c.reference);
    ASSERT_EQ(api->hardOnline(), c.present) << when;
    expectKeys(c.enabled, when.c_str());
  }
}

TEST_F(AutoDopplerEditor, CapturesTakeTheTimeCodeWithinTheLimits) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  consolePresent();
  w->automationChanged();
  consoleTimes(kUnit, 2 * kSecond, 1 * kSecond, 12 * kSecond);
  // The time code at 0: the transit a second before the start goes to 0, not below.
  w->currentTimeChanged(0);
  w->widgetAs<COnOffButtonImages>("TimeCodeButtonStart")->click();
  delivered();
  EXPECT_EQ(storedTime(kUnit, 17), 0);
  EXPECT_EQ(storedTime(kUnit, 19), 0);
  EXPECT_EQ(storedTime(kUnit, 21), 10 * kSecond);
  // With the trigger on, a captured start keeps the flag.
  w->widgetAs<COnOffButtonImages>("TCTrig")->click();
  delivered();
  w->currentTimeChanged(0x00000300);  // 0:00:03:00
  w->widgetAs<COnOffButtonImages>("TimeCodeButtonStart")->click();
  delivered();
  EXPECT_EQ(storedTime(kUnit, 17), 3 * kSecond | 0x8000000);
  w->widgetAs<COnOffButtonImages>("TCTrig")->click();
  delivered();
  // A time code of 64 hours is limited as a typed start; the trigger flag stays clear.
  w->currentTimeChanged(64 << 24);
  w->widgetAs<COnOffButtonImages>("TimeCodeButtonStart")->click();
  delivered();
  EXPECT_EQ(storedTime(kUnit, 17), 51119980);
  EXPECT_FALSE(w->widgetAs<COnOffButtonImages>("TCTrig")->isOn());
  // Transit and end captures keep to the window and span around the start.
  consoleTimes(kUnit, 10 * kSecond, 15 * kSecond, 20 * kSecond);
  w->currentTimeChanged(0x00190000);  // 0:25:00:00
  w->widgetAs<COnOffButtonImages>("TimeCodeButtonTransit")->click();
  w->widgetAs<COnOffButtonImages>("TimeCodeButtonEnd")->click();
  delivered();
  EXPECT_EQ(storedTime(kUnit, 19), 10 * kSecond + 720000);
  EXPECT_EQ(storedTime(kUnit, 21), 10 * kSecond + 71980);
}

// A captured start that moves the transit against the start redraws the field and the pitch
// graph, also when the end lies more than two minutes after the start (which a new transit or
// end alone would not redraw).
TEST_F(AutoDopplerEditor, ACapturedStartRedrawsTheFieldAndTheGraph) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  consolePresent();
  w->automationChanged();
  consoleTimes(kUnit, 2 * kSecond, 1 * kSecond, 132 * kSecond);
  const std::vector<QPoint> path = w->field()->parabolaPolyline();
  const std::vector<int> curve = w->pitchGraph()->curve();
  w->currentTimeChanged(0);
  w->widgetAs<COnOffButtonImages>("TimeCodeButtonStart")->click();
  delivered();
  ASSERT_EQ(storedTime(kUnit, 19), 0) << "the transit now at the start";
  EXPECT_NE(w->field()->parabolaPolyline(), path);
  EXPECT_NE(w->pitchGraph()->curve(), curve);
}

TEST_F(AutoDopplerEditor, ResetsGoBackToTheDefaultsAroundTheStart) {
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  consoleTimes(kUnit, 20 * kSecond | 0x8000000, 30 * kSecond, 50 * kSecond);
  w->reset2DefaultsTransitTime();
  EXPECT_EQ(storedTime(kUnit, 19), 25 * kSecond);
  w->reset2DefaultsEndTime();
  EXPECT_EQ(storedTime(kUnit, 21), 30 * kSecond);
  // The start goes to 0 with its flag; transit and end keep their distance.
  w->reset2DefaultsStartTime();
  delivered();
  EXPECT_EQ(storedTime(kUnit, 17), 0x8000000);
  EXPECT_EQ(storedTime(kUnit, 19), 5 * kSecond);
  EXPECT_EQ(storedTime(kUnit, 21), 10 * kSecond);
  // A time field's default request reaches the same slot.
  consoleTimes(kUnit, 20 * kSecond, 30 * kSecond, 50 * kSecond);
  Q_EMIT w->widgetAs<CEditDigit>("TransitS")->reset2Defaults();
  EXPECT_EQ(storedTime(kUnit, 19), 25 * kSecond);
}

}  // namespace
}  // namespace dopplereditortest

namespace dopplereditortest {
namespace {

// The console's changes of the trajectory, the speed and the doppler switch reach the pitch
// graph through the editor's notifiers.
TEST_F(AutoDopplerEditor, TrajectorySpeedAndDopplerChangesRecomputeThePitch) {
  consoleSets(mem::kEffect, effectParam(1), kUnit, 61);
  consoleSets(mem::kEffect, effectParam(2), kUnit, 1);
  consoleTimes(kUnit, 5 * kSecond, 10 * kSecond, 15 * kSecond);
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  CPitchGraph* graph = w->pitchGraph();
  EXPECT_TRUE(graph->dopplerFlag());
  std::vector<int> before = graph->curve();
  consoleSets(mem::kEffect, effectParam(1), kUnit, 100);  // faster
  EXPECT_NE(graph->curve(), before) << "speed";
  before = graph->curve();
  consoleSets(mem::kEffect, effectParam(5), kUnit, 3600);  // the path moved off the listener
  EXPECT_NE(graph->curve(), before) << "offset";
  // A new transit within the refresh span redraws the pitch too.
  before = graph->curve();
  consoleTimes(kUnit, 5 * kSecond, 8 * kSecond, 15 * kSecond);
  EXPECT_NE(graph->curve(), before) << "transit";
  consoleSets(mem::kEffect, effectParam(2), kUnit, 0);
  EXPECT_FALSE(graph->dopplerFlag()) << "doppler off";
}

// The field follows the trajectory's parameters and the air absorption fader, and the zoom
// fader follows the field's fit.
TEST_F(AutoDopplerEditor, TheFieldFollowsTheTrajectoryTheAirAbsorptionAndItsFit) {
  consoleSets(mem::kEffect, effectParam(5), kUnit, 3600);
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  CAutoDopplerField* field = w->field();
  // Fitted as it opens.
  const int opened = field->zoomIndex();
  field->zoomFitAct();
  EXPECT_EQ(field->zoomIndex(), opened) << "the field opens fitted";
  const std::vector<QPoint> path = field->parabolaPolyline();
  consoleSets(mem::kEffect, effectParam(5), kUnit, 1200);
  EXPECT_NE(field->parabolaPolyline(), path) << "the trajectory moved";
  for (const int p : {6, 7, 8, 27, 28}) {
    const std::vector<QPoint> was = field->parabolaPolyline();
    consoleSets(mem::kEffect, effectParam(p), kUnit, stored(mem::kEffect, effectParam(p), kUnit) == 2000 ? 2400 : 2000);
    EXPECT_NE(field->parabolaPolyline(), was) << "parameter " << p;
  }
  consoleSets(mem::kEffect, effectParam(3), kUnit, 40);
  EXPECT_EQ(field->airAbsorption(), 40);
  // The doppler key shows its third frame, the lit one, as its background.
  auto* doppler = w->widgetAs<COnOffButtonImages>("DopplerButton");
  const QSize size = doppler->size();
  EXPECT_EQ(doppler->palette().brush(QPalette::Window).texture().toImage(),
            doppler->image().copy(QRect(QPoint(0, 2 * size.height()), size)).toImage());
  auto* zoom = w->widgetAs<CFaderImages>("cFaderImages_ZOOM");
  zoom->setValue(0);
  pump();
  field->zoomFitAct();
  pump();
  EXPECT_NE(zoom->value(), 0) << "the fader follows the fit";
}

// A new speed moves the start and the end along the path (the start 3 s before the transit,
// the end 7 s after it): the drawn path, which runs through both, follows.
TEST_F(AutoDopplerEditor, TheFieldsPathFollowsTheSpeed) {
  consoleSets(mem::kEffect, effectParam(5), kUnit, 1200);
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  CAutoDopplerField* field = w->field();
  consoleTimes(kUnit, 5 * kSecond, 8 * kSecond, 15 * kSecond);
  for (int speed : {30, 60, 100}) {
    const std::vector<QPoint> paced = field->parabolaPolyline();
    consoleSets(mem::kEffect, effectParam(1), kUnit, speed);
    EXPECT_NE(field->parabolaPolyline(), paced) << speed;
  }
}

// A path that reaches far (the fastest speed, the start 3 s before the transit): the field opens
// fitted to it, zoomed out beyond the nearest zoom.
TEST_F(AutoDopplerEditor, TheFieldOpensFittedToAFarPath) {
  consoleTimes(kUnit, 5 * kSecond, 8 * kSecond, 15 * kSecond);
  consoleSets(mem::kEffect, effectParam(1), kUnit, 127);
  AutoDoppler* w = openOn(kUnit);
  ASSERT_NE(w, nullptr);
  CAutoDopplerField* field = w->field();
  const int opened = field->zoomIndex();
  field->zoomFitAct();
  EXPECT_EQ(field->zoomIndex(), opened);
  EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace dopplereditortest
