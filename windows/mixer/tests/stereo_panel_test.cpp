// The stereo master panel over a live model: the scene display, the surround meter sets
// following the console's surround mode and bus assignments, the SEL and ON keys, the
// sound-mode selector and the online indicator. The panel is bound the way its window binds it,
// on a page of its own.
#include "mixer_fixture.h"

#include "master_rules.h"
#include "sorvik_stereo_panel.h"
#include "stereo_panel_form.h"

#include <widgets/fader.h>
#include <widgets/hardware_widget.h>
#include <widgets/label_display.h>
#include <widgets/meter.h>
#include <widgets/on_off_button.h>
#include <widgets/radio_button.h>

#include <memapi/system_preferences.h>

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>

#include <array>

namespace mixertest {
namespace {

TEST(MasterRules, TheSceneDisplay) {
  const struct {
    long last;
    bool edited;
    const char* text;
  } cases[] = {{1, false, " 00 "}, {6, true, " 05."},   {11, false, " 10 "}, {0, false, " Ud "},
               {0, true, " Ud."},  {10, false, " 09 "}, {100, true, " 99."}, {101, false, " 100 "}};
  for (const auto& c : cases)
    EXPECT_EQ(mixer::sceneDisplayText(c.last, c.edited), QLatin1String(c.text))
        << c.last << (c.edited ? " edited" : "");
}

TEST(MasterRules, EachSurroundChannelFromTheBusThatCarriesIt) {
  using Table = std::array<int, 8>;
  const struct {
    const char* what;
    std::vector<long> assigned;
    Table busOf;
  } cases[] = {
      {"5.1 in order L R LS RS C LFE", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"5.1 with C on buses 3 and 5: bus 5", {0, 1, 4, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"5.1 C on bus 1 only", {4, 1, 2, 3, 0, 5}, {4, 1, 2, 3, 0, 5, 6, 7}},
      {"6.1 with BS unassigned: its own bus 6", {0, 1, 2, 3, 4, 6, 6}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"values outside 0-7 are ignored", {9, -1, 7}, {0, 1, 2, 3, 4, 5, 6, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(mixer::surroundBusTable(c.assigned), c.busOf) << c.what;
}

class StereoPanel : public MixerFixture {
 protected:
  void SetUp() override {
    MixerFixture::SetUp();
    holder = std::make_unique<QWidget>();
    panel = new SorvikStereoPanel(holder.get());
  }
  void TearDown() override {
    holder.reset();
    MixerFixture::TearDown();
  }
  void open() {
    panel->postInitialize(*api);
    settle();
    runPosted();
  }
  template <typename T>
  T& the(const char* name) {
    T* w = panel->widgetAs<T>(name);
    if (!w) throw std::runtime_error(name);
    return *w;
  }
  bool shown(const char* name) { return !the<QWidget>(name).isHidden(); }
  QString scene() { return the<QLabel>("scene_display").text(); }
  int soundMode() const {
    return api->preferences().getProperty(TSystemPreferences::kSoundMode).toInt();
  }

  std::unique_ptr<QWidget> holder;
  SorvikStereoPanel* panel = nullptr;
};

TEST_F(StereoPanel, TheFormIsUnderstood) {
  EXPECT_TRUE(panel->buildProblems().isEmpty()) << panel->buildProblems().join(QLatin1Char('\n'));
  EXPECT_EQ(panel->objectName(), QStringLiteral("SorvikStereoPanel"));
  EXPECT_EQ(panel->windowTitle(), QStringLiteral("Form2"));
  EXPECT_EQ(panel->size(), QSize(134, 703));
  EXPECT_EQ(the<QWidget>("m_container").geometry(), QRect(0, 0, 77, 650));
  EXPECT_EQ(scene(), QStringLiteral("00"));
  EXPECT_EQ(the<QLabel>("scene_display").font().family(), QStringLiteral("Meridane Big Font"));
  EXPECT_EQ(panel->memAPI(), nullptr);
  // The four meter sets with 2, 4, 6 and 7 meters, 224 high, in 32-point mode.
  const int meters[] = {2, 4, 6, 7};
  for (int mode = 0; mode < 4; ++mode) {
    const QList<CMeter*> set = the<QWidget>(mixer::kMeterSets[mode]).findChildren<CMeter*>();
    EXPECT_EQ(set.size(), meters[mode]) << mode;
    for (CMeter* m : set) {
      EXPECT_EQ(m->height(), 224);
      EXPECT_TRUE(m->points32Mode());
      EXPECT_EQ(m->scale().count, 32);
    }
  }
}

TEST_F(StereoPanel, BindsTheMasterSectionAndShowsTheScene) {
  sceneStores(mem::kBackupMemoryScene, mem::kMemSceneLast, 0, 6);
  sceneStores(mem::kBackupMemoryScene, mem::kMemSceneEditFlag, 0, 1);
  open();
  EXPECT_EQ(panel->memAPI(), api.get());
  EXPECT_EQ(scene(), QStringLiteral(" 05."));
  auto& fader = the<CFader>("master_stereo_fader");
  EXPECT_EQ(fader.globalIndex(), int(mem::kStereoFader)) << "the stereo master, 56";
  EXPECT_EQ(fader.channel(), 0);
  for (const char* key : {"layer1", "layer2", "layer3", "layer4"})
    EXPECT_EQ(the<CRadioButton>(key).globalIndex(), int(mem::kBackupKeySelect)) << key;
  // The console's scene and layer keys reach the panel.
  const struct {
    long last, edited;
    const char* text;
  } scenes[] = {{1, 0, " 00 "}, {11, 0, " 10 "}, {0, 0, " Ud "}, {0, 1, " Ud."}};
  for (const auto& s : scenes) {
    consoleStores(mem::kBackupMemoryScene, mem::kMemSceneLast, 0, s.last);
    consoleStores(mem::kBackupMemoryScene, mem::kMemSceneEditFlag, 0, s.edited);
    settle();
    EXPECT_EQ(scene(), QLatin1String(s.text)) << s.last << "/" << s.edited;
  }
  consoleStores(mem::kBackupKeySelect, mem::kKeySelectLayer, 0, 2);
  settle();
  EXPECT_TRUE(the<CRadioButton>("layer3").isChecked());
  EXPECT_FALSE(the<CRadioButton>("layer1").isChecked());
  // The fader's value text in its display.
  consoleStores(mem::kStereoFader, 0, 0, 823);
  settle();
  EXPECT_FALSE(the<CLabelDisplay>("fader_display").text().isEmpty());
}

TEST_F(StereoPanel, TheSelectAndOnKeysOfTheStereoMaster) {
  open();
  auto& select = the<COnOffButton>("master_select");
  EXPECT_EQ(select.selectChannel(), 56);
  for (int channel : {56, 57, 3, 57}) {
    consoleStores(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, channel);
    settle();
    EXPECT_EQ(select.isOn(), channel >= 56) << "selected " << channel;
  }
  // ON in front while the stereo channel's DSP is on (its ON key, unless a mute group holds
  // it), ON grey while it is off.
  for (int on : {0, 1, 0}) {
    consoleStores(mem::kStereoChannelOn, mem::kChannelOn, 0, on);
    settle();
    ASSERT_EQ(stored(mem::kStereoChannelDSPOn, mem::kChannelOn, 0), on);
    EXPECT_EQ(shown("on"), on != 0) << on;
    EXPECT_EQ(shown("onGray"), on == 0) << on;
  }
  EXPECT_EQ(the<COnOffButton>("on").globalIndex(), int(mem::kStereoChannelOn));
  EXPECT_EQ(the<COnOffButton>("onGray").globalIndex(), int(mem::kStereoChannelOn));
}

// The bus each meter of the set shown is bound to, by meter name.
QMap<QString, int> busesShown(SorvikStereoPanel& panel) {
  QMap<QString, int> out;
  const int set = panel.shownMeterSet();
  if (set < 0) return out;
  for (CMeter* m : panel.widget(QLatin1String(mixer::kMeterSets[set]))->findChildren<CMeter*>())
    out[m->objectName()] = m->globalIndex() == int(mem::kMeterBusRaw) ? m->meterChannel() : -1;
  return out;
}

TEST_F(StereoPanel, TheSurroundSetShowsEachChannelFromItsBus) {
  open();
  EXPECT_EQ(panel->shownMeterSet(), 0);
  auto& left = the<CMeter>("meter_st_L");
  EXPECT_EQ(left.globalIndex(), int(mem::kMeterStereoRaw));
  EXPECT_EQ(the<CMeter>("meter_st_R").meterChannel(), 1);

  // 5.1 with buses 1-6 assigned L, R, LS, RS, C, LFE, then C on buses 3 and 5.
  const long order51[] = {0, 1, 2, 3, 4, 5};
  for (int b = 0; b < 6; ++b)
    consoleStores(mem::kSetupSurrBusAssign, mem::kSurr51BusAssign, b, order51[b]);
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 2);
  settle();
  EXPECT_EQ(panel->shownMeterSet(), 2);
  QMap<QString, int> buses = busesShown(*panel);
  EXPECT_EQ(buses.value("meter_5_1_L"), 0);
  EXPECT_EQ(buses.value("meter_5_1_C"), 4) << "bus 5";
  EXPECT_EQ(buses.value("meter_5_1_LFE"), 5) << "bus 6";
  // The console swaps an assignment that a bus takes over from another; a scene may bring two
  // buses of one channel.
  consoleStores(mem::kSetupSurrBusAssign, mem::kSurr51BusAssign, 2, 4);
  settle();
  buses = busesShown(*panel);
  EXPECT_EQ(buses.value("meter_5_1_C"), 2) << "bus 3";
  EXPECT_EQ(buses.value("meter_5_1_LS"), 4) << "bus 5";
  sceneStores(mem::kSetupSurrBusAssign, mem::kSurr51BusAssign, 4, 4);
  panel->handle_SetupSurrBusAssign(0);
  buses = busesShown(*panel);
  EXPECT_EQ(buses.value("meter_5_1_C"), 4) << "the later bus, 5";
  EXPECT_EQ(buses.value("meter_5_1_LS"), 2) << "LS on no bus: its own bus 3";
  // R on bus 1 and L on bus 2: the first bus is metered too.
  consoleStores(mem::kSetupSurrBusAssign, mem::kSurr51BusAssign, 0, 1);
  settle();
  buses = busesShown(*panel);
  EXPECT_EQ(buses.value("meter_5_1_R"), 0) << "bus 1";
  EXPECT_EQ(buses.value("meter_5_1_L"), 1) << "bus 2";

  // 6.1 with BS (5) on no bus.
  const long order61[] = {0, 1, 2, 3, 4, 6, 6};
  for (int b = 0; b < 7; ++b)
    sceneStores(mem::kSetupSurrBusAssign, mem::kSurr61BusAssign, b, order61[b]);
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 3);
  settle();
  EXPECT_EQ(panel->shownMeterSet(), 3);
  buses = busesShown(*panel);
  EXPECT_EQ(buses.value("meter_6_1_BS"), 5) << "bus 6";
  EXPECT_EQ(buses.value("meter_6_1_LFE"), 6);
  // The console moves C to bus 3: the set follows.
  consoleStores(mem::kSetupSurrBusAssign, mem::kSurr61BusAssign, 2, 4);
  settle();
  buses = busesShown(*panel);
  EXPECT_EQ(buses.value("meter_6_1_C"), 2) << "bus 3";
  EXPECT_EQ(buses.value("meter_6_1_LS"), 4) << "bus 5";

  // 3-1 shows its set from its own assignment (C on bus 4, S on bus 3); stereo the stereo
  // meters again.
  const long order31[] = {0, 1, 3, 2};
  for (int b = 0; b < 4; ++b)
    sceneStores(mem::kSetupSurrBusAssign, mem::kSurr31BusAssign, b, order31[b]);
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 1);
  settle();
  EXPECT_EQ(panel->shownMeterSet(), 1);
  buses = busesShown(*panel);
  EXPECT_EQ(buses.size(), 4);
  EXPECT_EQ(buses.value("meter_3_1_R"), 1);
  EXPECT_EQ(buses.value("meter_3_1_C"), 3) << "bus 4";
  EXPECT_EQ(buses.value("meter_3_1_S"), 2) << "bus 3";
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 0);
  settle();
  EXPECT_EQ(panel->shownMeterSet(), 0);
  EXPECT_EQ(left.globalIndex(), int(mem::kMeterStereoRaw)) << "the stereo meters keep theirs";
}

TEST_F(StereoPanel, TheSurroundKeyOnlyWhileTheConsoleIsInSurround) {
  api->setSoundMode(kSoundSurround);
  open();
  // The console in stereo: the surround key is replaced by its greyed picture and the module
  // goes to stereo.
  EXPECT_FALSE(shown("surrRadioButton"));
  EXPECT_TRUE(shown("surrRadioButtonDisable"));
  EXPECT_TRUE(the<CRadioButton>("stereoRadioButton").isChecked());
  EXPECT_EQ(soundMode(), int(kSoundStereo));
  // 5.1 brings the key back without changing the sound mode.
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 2);
  settle();
  EXPECT_TRUE(shown("surrRadioButton"));
  EXPECT_FALSE(shown("surrRadioButtonDisable"));
  EXPECT_EQ(soundMode(), int(kSoundStereo));
  // The keys set the module's sound mode, not a console parameter.
  QSignalSpy modes(api.get(), &TMemAPIBasic::surroundModeChanged);
  auto& surround = the<CRadioButton>("surrRadioButton");
  controltest::press(&surround, QPoint(3, 3));
  controltest::release(&surround, QPoint(3, 3));
  EXPECT_EQ(soundMode(), int(kSoundSurround));
  EXPECT_EQ(modes.count(), 1);
  EXPECT_TRUE(surround.isChecked());
  EXPECT_FALSE(the<CRadioButton>("stereoRadioButton").isChecked()) << "one of the two";
  EXPECT_EQ(stored(mem::kSceneSurroundMode, mem::kSurroundMode, 0), 2);
  // Back to stereo on the console: the module follows.
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 0);
  settle();
  EXPECT_EQ(soundMode(), int(kSoundStereo));
  EXPECT_TRUE(the<CRadioButton>("stereoRadioButton").isChecked());
}

TEST_F(StereoPanel, TheOnlineIndicator) {
  open();
  auto& indicator = the<COnOffButton>("master_online_indicator");
  auto& hardware = the<CHardwareWidget>("HARDWARE");
  // The indicator is on exactly while the module is online and the console present.
  const struct {
    const char* what;
    bool online;
    bool ping;
    bool on;
  } table[] = {
      {"offline, no ping yet", false, false, false},
      {"online, no ping since the panel opened", true, false, false},
      {"offline, a ping", false, true, false},
      {"online with the console present", true, false, true},
      {"offline again", false, false, false},
      {"online and a ping", true, true, true},
  };
  for (const auto& row : table) {
    api->setOnline(row.online);
    if (row.ping) hardware.setMixerOnline();
    runPosted();
    EXPECT_EQ(indicator.isOn(), row.on) << row.what;
  }
  // The watchdog's expiry: the console is gone.
  QSignalSpy lost(&hardware, &CHardwareWidget::connectionChanged);
  const int saved = CHardwareWidget::presenceWatchdog();
  CHardwareWidget::setPresenceWatchdog(20);
  hardware.setMixerOnline();
  CHardwareWidget::setPresenceWatchdog(saved);
  ASSERT_TRUE(runUntil([&] { return lost.count() >= 2; }));
  EXPECT_FALSE(indicator.isOn());
  // A click on the indicator switches the module offline and online.
  hardware.setMixerOnline();
  runPosted();
  ASSERT_TRUE(indicator.isOn());
  controltest::press(&indicator, QPoint(5, 5));
  controltest::release(&indicator, QPoint(5, 5));
  EXPECT_FALSE(api->online());
  EXPECT_FALSE(indicator.isOn());
  ASSERT_TRUE(runUntil([&] { return !indicator.pressedMark(); }));
  controltest::press(&indicator, QPoint(5, 5));
  controltest::release(&indicator, QPoint(5, 5));
  EXPECT_TRUE(api->online());
  EXPECT_TRUE(indicator.isOn());
}

TEST_F(StereoPanel, WithoutTheMemoryApiTheSlotsDoNothing) {
  panel->setSurroundMode();
  panel->handle_onlineOfflineMenuItem(false);
  panel->handleButtonStateChanged();
  EXPECT_EQ(soundMode(), int(kSoundStereo));
  EXPECT_TRUE(api->online());
  // A second initialisation changes nothing.
  open();
  const int notifiers = int(panel->findChildren<QObject*>().size());
  panel->postInitialize(*api);
  EXPECT_EQ(int(panel->findChildren<QObject*>().size()), notifiers);
}

}  // namespace
}  // namespace mixertest
