// The room effect's time-code automation over a live memory API, on a small form holding the
// widgets the room editor gives it: the rows of times, the positions, the trigger and capture
// keys, the time code and the surround widgets.
#include "room_fixture.h"

#include "room_automation.h"

#include <effectcontrols/edit_slider.h>
#include <effectcontrols/editor_form.h>
#include <effectcontrols/on_off_button_images.h>
#include <effectcontrols/show_digit.h>

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>

#include <widgets/form_builder.h>

#include <QImage>

#include <array>
#include <memory>
#include <vector>

namespace roomtest {
namespace {

constexpr int param(int n) {
  return mem::kEffectParam1 + n - 1;
}
constexpr int kStartHigh = 28, kStartLow = 29, kKey1 = 22, kKey2 = 23, kEnd = 21, kAssign = 19;

// The automation's widgets, as the room editor's table would place them.
std::vector<widgets::FormRow> automationRows() {
  static std::vector<std::string> names;
  std::vector<widgets::FormRow> rows;
  if (names.empty()) {
    for (const char* row : {"Start", "Key1", "Key2", "End"}) {
      for (const char* p : {"H", "M", "S", "F"}) names.push_back(std::string(row) + p);
      if (std::string(row) != "Start")
        for (const char* p : {"M", "S", "F"}) names.push_back(std::string(row) + "Delta" + p);
    }
  }
  for (const std::string& n : names)
    rows.push_back({n.c_str(), "CEditDigit", "", {0, 0, 15, 9}, "digits=2"});
  static const widgets::FormRow kOthers[] = {
      {"StartLR", "CEditPan", "", {0, 0, 30, 12}, ""},
      {"StartFR", "CEditPan", "", {0, 0, 30, 12}, ""},
      {"Key1LR", "CEditPan", "", {0, 0, 30, 12}, ""},
      {"Key1FR", "CEditPan", "", {0, 0, 30, 12}, ""},
      {"Key2LR", "CEditPan", "", {0, 0, 30, 12}, ""},
      {"Key2FR", "CEditPan", "", {0, 0, 30, 12}, ""},
      {"TCTrig", "COnOffButtonImages", "", {0, 0, 31, 18}, "image=rmer_psw_tct.png"},
      {"StartCapture", "COnOffButtonImages", "", {0, 0, 17, 17}, "nSubImages=2"},
      {"Key1Capture", "COnOffButtonImages", "", {0, 0, 17, 17}, "nSubImages=2"},
      {"Key2Capture", "COnOffButtonImages", "", {0, 0, 17, 17}, "nSubImages=2"},
      {"EndCapture", "COnOffButtonImages", "", {0, 0, 17, 17}, "nSubImages=2"},
      {"CurrentH", "CShowDigit", "", {0, 0, 15, 9}, ""},
      {"CurrentM", "CShowDigit", "", {0, 0, 15, 9}, ""},
      {"CurrentS", "CShowDigit", "", {0, 0, 15, 9}, ""},
      {"CurrentF", "CShowDigit", "", {0, 0, 15, 9}, ""},
      {"SurroundPanel", "CSurroundPanel2", "", {0, 0, 118, 125}, ""},
      {"SurroundLink", "COnOffButtonImages", "SurroundPanel", {0, 0, 31, 18}, ""},
      {"DivRDial", "CDialHighPrecision", "SurroundPanel", {0, 0, 23, 23}, ""},
      {"DivREdit", "CEditSlider", "SurroundPanel", {0, 0, 30, 12}, ""},
  };
  rows.insert(rows.end(), std::begin(kOthers), std::end(kOthers));
  return rows;
}

class RoomAutomation : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    form = std::make_unique<QWidget>();
    widgets::FormBuilder builder(*form);
    effectcontrols::addEffectControlClasses(builder);
    const auto rows = automationRows();
    builder.build(rows);
    ASSERT_TRUE(builder.problems().isEmpty()) << builder.problems().join(QLatin1Char('\n')).toStdString();
    automation = new room::CRoomERAutomation(*form);
    const QStringList problems = automation->connectWidgets();
    ASSERT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    form->findChild<COnOffButtonImages*>(QStringLiteral("TCTrig"))->setToggleButton(true);
  }
  void TearDown() override {
    form.reset();
    RoomFixture::TearDown();
  }
  void start() {
    automation->postInitialize(*api, kUnit);
    runPosted();
  }
  // The stored values of the times, as the console would send them.
  void storeStart(long ticks) {
    editEffect(param(kStartLow), ticks & 0x3fff);
    editEffect(param(kStartHigh), (ticks >> 14) & 0x3fff);
    settle();
  }
  void storeParam(int n, long v) {
    editEffect(param(n), v);
    settle();
  }
  long startTicks() const {
    return (effectValue(param(kStartHigh)) << 14) | effectValue(param(kStartLow));
  }
  CEditSlider* field(const char* name) const {
    return form->findChild<CEditSlider*>(QLatin1String(name));
  }
  std::vector<int> row(const char* name, bool delta = false) const {
    std::vector<int> v;
    const std::vector<const char*> parts =
        delta ? std::vector<const char*>{"M", "S", "F"} : std::vector<const char*>{"H", "M", "S", "F"};
    for (const char* p : parts)
      v.push_back(field((std::string(name) + (delta ? "Delta" : "") + p).c_str())->value());
    return v;
  }
  void type(const char* name, int value) {
    field(name)->setValue(value);
    settle();
  }

  std::unique_ptr<QWidget> form;
  room::CRoomERAutomation* automation = nullptr;
};

using V = std::vector<int>;

TEST_F(RoomAutomation, RowsShowTheFramesAfterTheStart) {
  sceneEffect(param(kStartHigh), 0);
  sceneEffect(param(kStartLow), 6000);
  sceneEffect(param(kKey1), 150);
  sceneEffect(param(kKey2), 450);
  sceneEffect(param(kEnd), 599);
  start();
  EXPECT_EQ(automation->getStartFrame(), 300);
  EXPECT_EQ(row("Start"), (V{0, 0, 10, 0}));
  EXPECT_EQ(row("Key1"), (V{0, 0, 15, 0}));
  EXPECT_EQ(row("Key1", true), (V{0, 5, 0}));
  EXPECT_EQ(row("Key2", true), (V{0, 10, 0}));
  EXPECT_EQ(row("End"), (V{0, 0, 30, 0}));
  EXPECT_EQ(row("End", true), (V{0, 5, 0}));
  // 25 frames per second: the frame counts stay, so the rows move in time.
  sceneStores(mem::kSetupTimeReference, mem::kTimeRefFrames, 0, 4);
  automation->timeRefFramesChanged();
  EXPECT_EQ(automation->getStartFrame(), 250);
  EXPECT_EQ(row("Key1"), (V{0, 0, 16, 0}));
  EXPECT_EQ(row("Start"), (V{0, 0, 10, 0}));
}

TEST_F(RoomAutomation, TypedStartIsLimitedToTheDay) {
  start();
  type("StartH", 24);
  EXPECT_EQ(startTicks(), 51839980);
  EXPECT_EQ(row("Start"), (V{23, 59, 59, 29}));
  type("StartH", -1);
  EXPECT_EQ(startTicks(), 0);
  // Far beyond 32 bits: limited, never wrapped, the trigger flag untouched.
  type("StartH", 32767);
  EXPECT_EQ(startTicks(), 51839980);
  EXPECT_FALSE(automation->isBusy());
}

TEST_F(RoomAutomation, MovingTheStartMovesTheKeysWithoutWritingThem) {
  sceneEffect(param(kKey1), 150);
  start();
  type("StartS", 10);
  EXPECT_EQ(row("Key1"), (V{0, 0, 15, 0}));
  type("StartS", 20);
  EXPECT_EQ(row("Key1"), (V{0, 0, 25, 0}));
  EXPECT_EQ(effectValue(param(kKey1)), 150);
}

TEST_F(RoomAutomation, TriggerFlagIsNoTime) {
  start();
  storeStart(6000);
  const int frame = automation->getStartFrame();
  form->findChild<COnOffButtonImages*>(QStringLiteral("TCTrig"))->click();
  settle();
  EXPECT_EQ(startTicks(), 6000 | 0x8000000);
  EXPECT_EQ(automation->getStartFrame(), frame);
  // The largest start without the flag: its frame needs more than 32 bits on the way.
  storeStart(0x7ffffff);
  EXPECT_EQ(automation->getStartFrame(), 30LL * 0x7ffffff / 600);
}

TEST_F(RoomAutomation, KeysAndEndFromTheirFields) {
  sceneEffect(param(kStartLow), 6000);
  sceneEffect(param(kKey1), 150);
  sceneEffect(param(kKey2), 450);
  sceneEffect(param(kEnd), 599);
  start();
  type("Key1S", 20);  // 0:00:20:00 = frame 600
  EXPECT_EQ(effectValue(param(kKey1)), 300);
  type("Key2DeltaS", 2);  // the delta fields showed 0:10:00; now 2 seconds after key 1
  EXPECT_EQ(effectValue(param(kKey2)), 300 + automation->getTimeRefFrames() * 2);
  // An end delta of 0 stores the end at key 2, shown as a delta of one frame.
  for (const char* p : {"EndDeltaM", "EndDeltaS", "EndDeltaF"}) type(p, 0);
  EXPECT_EQ(effectValue(param(kEnd)), effectValue(param(kKey2)));
  EXPECT_EQ(row("End", true), (V{0, 0, 1}));
  // A key far beyond what the model takes is stored as the model limits it, and shown so.
  type("Key1H", 32767);
  const long key1 = effectValue(param(kKey1));
  EXPECT_LE(key1, api->getIndParamMax(mem::kEffect, param(kKey1), kUnit));
  EXPECT_GE(key1, 0);
  const long shownFrames = 300 + key1;
  EXPECT_EQ(row("Key1"), (V{int(shownFrames / 108000), int(shownFrames / 1800 % 60),
                            int(shownFrames / 30 % 60), int(shownFrames % 30)}));
}

TEST_F(RoomAutomation, PositionsSplitAndReset) {
  sceneEffect(param(30), 8097);
  sceneEffect(param(32), 5 * 127 + 6);
  start();
  EXPECT_EQ(field("StartLR")->value(), 63);
  EXPECT_EQ(field("StartFR")->value(), 96);
  EXPECT_EQ(field("Key2LR")->value(), 5);
  EXPECT_EQ(field("Key2FR")->value(), 6);
  type("StartLR", 10);
  EXPECT_EQ(effectValue(param(30)), 10 * 127 + 96);
  automation->reset2DefaultsStartLR();
  settle();
  EXPECT_EQ(effectValue(param(30)), 8097);
  type("Key1FR", 0);
  automation->reset2DefaultsKey1LR();
  automation->reset2DefaultsKey1FR();
  settle();
  EXPECT_EQ(effectValue(param(31)), 34 * 127 + 46);
}

TEST_F(RoomAutomation, CapturesTakeTheTimeCode) {
  sceneEffect(param(kStartLow), 6000);
  sceneEffect(param(kKey2), 1000);
  start();
  automation->currentTimeChanged(0x00001400);  // 0:00:20:00
  ASSERT_EQ(automation->getStartFrame(), 300);
  automation->captureKey1Time();
  settle();
  EXPECT_EQ(effectValue(param(kKey1)), 300);
  automation->currentTimeChanged(0x00010000);  // 0:01:00:00, frame 1800
  automation->captureEndTime();
  settle();
  EXPECT_EQ(effectValue(param(kEnd)), 1800 - 300 - 1);
  EXPECT_EQ(row("End"), (V{0, 1, 0, 0}));
  // A time code of 64 hours is limited as a typed start: the trigger flag stays clear.
  automation->currentTimeChanged(64 << 24);
  automation->captureStartTime();
  settle();
  EXPECT_EQ(startTicks(), 51839980);
  EXPECT_FALSE(form->findChild<COnOffButtonImages*>(QStringLiteral("TCTrig"))->isOn());
  // Time-code bytes of 128 and more are hours, not a negative number.
  automation->currentTimeChanged(int(0x81000000u));
  EXPECT_EQ(automation->currentTime().hours, 129);
  EXPECT_EQ(form->findChild<CShowDigit*>(QStringLiteral("CurrentH"))->value(), 129);
}

TEST_F(RoomAutomation, CaptureKeysByStateAndAssignment) {
  sceneEffect(param(kAssign), 1);
  start();
  const QString prefix = QStringLiteral("images/");
  auto image = [&](const QString& name) { return NS_Utilities::loadPixmap(name, &prefix).toImage(); };
  auto expectKeys = [&](bool enabled, const char* suffix, const std::string& when) {
    const char* keys[][2] = {{"StartCapture", "rmer_psw_tcs_"}, {"Key1Capture", "rmer_psw_tc1_"},
                             {"Key2Capture", "rmer_psw_tc2_"}, {"EndCapture", "rmer_psw_tce_"}};
    for (auto& k : keys) {
      auto* b = form->findChild<COnOffButtonImages*>(QLatin1String(k[0]));
      EXPECT_EQ(b->isEnabled(), enabled) << k[0] << " " << when;
      EXPECT_EQ(b->nSubImages(), enabled ? 2 : 1) << k[0] << " " << when;
      const QString name = QLatin1String(k[1]) + QLatin1String(enabled ? suffix : "dis") + QLatin1String(".png");
      ASSERT_FALSE(image(name).isNull()) << name.toStdString();
      const QImage shown = b->image().toImage().convertToFormat(QImage::Format_ARGB32);
      const QImage wanted = image(name).convertToFormat(QImage::Format_ARGB32);
      EXPECT_EQ(shown.size(), wanted.size()) << name.toStdString() << " " << when;
      EXPECT_TRUE(shown == wanted) << name.toStdString() << " " << when << " "
                                   << shown.size().width() << "x" << shown.size().height() << " vs "
                                   << wanted.size().width() << "x" << wanted.size().height();
    }
  };
  struct Case { bool online, present; int reference; bool enabled; };
  const Case states[] = {{true, true, 0, true},  {true, true, 2, false}, {false, true, 0, false},
                         {true, false, 0, false}, {true, true, 5, true}};
  for (auto c : states) {
    api->setOnline(c.online);
    if (c.present) api->setHardOnline();
    else QMetaObject::invokeMethod(api->hardOnlineTimer(), "timeout");
    runPosted();
    sceneStores(mem::kSetupTimeReference, mem::kTimeReference, 0, c.reference);
    automation->automationChanged();
    expectKeys(c.enabled, "mon", std::string(c.online ? "online" : "offline") + (c.present ? " present" : " absent") +
                                     " ref " + std::to_string(c.reference));
  }
  // By the automation assignment; a value outside 0..2 shows the keys of "off".
  struct Assign { int value; const char* suffix; };
  for (auto a : {Assign{0, "src"}, Assign{1, "mon"}, Assign{2, "lis"}, Assign{3, "mon"}, Assign{200, "mon"}}) {
    sceneEffect(param(kAssign), a.value);
    automation->automationChanged();
    expectKeys(true, a.suffix, "assign " + std::to_string(a.value));
  }
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// The resets: the start's front-rear to its default, the start time keeping the trigger, a key
// time shown at once.
TEST_F(RoomAutomation, ResetsKeepWhatTheyDoNotReset) {
  sceneEffect(param(30), 8097);
  sceneEffect(param(kKey1), 150);
  start();
  type("StartFR", 0);
  ASSERT_EQ(effectValue(param(30)), 63 * 127);
  automation->reset2DefaultsStartFR();
  settle();
  EXPECT_EQ(effectValue(param(30)), 8097);

  storeStart(6000);
  form->findChild<COnOffButtonImages*>(QStringLiteral("TCTrig"))->click();
  settle();
  ASSERT_NE(startTicks() & 0x8000000, 0);
  automation->reset2DefaultsStartTime();
  settle();
  EXPECT_NE(startTicks() & 0x8000000, 0) << "the trigger stays";
  EXPECT_EQ(startTicks() & 0x7ffffff, 0);

  const long key1Default = api->getIndParamDefault(mem::kEffect, param(kKey1), kUnit);
  ASSERT_NE(key1Default, 150);
  automation->reset2DefaultsKey1Time();
  const long shown = automation->getStartFrame() + key1Default;
  EXPECT_EQ(row("Key1"), (V{int(shown / 108000), int(shown / 1800 % 60), int(shown / 30 % 60),
                            int(shown % 30)}))
      << "shown at once";
}

// Key 2's delta follows key 1; key 1's delta fields store key 1; the end's fields store the
// frame before the shown end.
TEST_F(RoomAutomation, DeltasAndTheEndFollowTheirNeighbours) {
  sceneEffect(param(kStartLow), 6000);  // frame 300
  sceneEffect(param(kKey1), 150);
  sceneEffect(param(kKey2), 450);
  sceneEffect(param(kEnd), 599);
  start();
  storeParam(kKey1, 200);
  EXPECT_EQ(row("Key2", true), (V{0, 8, 10})) << "250 frames after key 1";
  type("Key1DeltaS", 3);
  EXPECT_EQ(effectValue(param(kKey1)), 90 + 20) << "3 s 20 f";
  type("EndS", 40);
  EXPECT_EQ(effectValue(param(kEnd)), 1200 - 300 - 1);
}

// A position the console reports is shown, not written back.
TEST_F(RoomAutomation, AReportedPositionIsNotWrittenBack) {
  start();
  settle();
  transport->clear();
  const size_t undo = api->undoData()->size();
  consoleStores(mem::kEffect, param(30), kUnit, 10 * 127 + 20);
  settle();
  EXPECT_EQ(field("StartLR")->value(), 10);
  EXPECT_EQ(field("StartFR")->value(), 20);
  EXPECT_EQ(effectValue(param(30)), 10 * 127 + 20);
  EXPECT_EQ(transport->count(), 0u);
  EXPECT_EQ(api->undoData()->size(), undo);
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// Resetting the end leaves key 2; the capture keys follow a change of the assignment.
TEST_F(RoomAutomation, EndResetAndTheAssignmentsKeys) {
  sceneEffect(param(kKey2), 450);
  sceneEffect(param(kEnd), 599);
  api->setOnline(true);
  api->setHardOnline();
  runPosted();
  start();
  automation->reset2DefaultsEndTime();
  settle();
  ASSERT_EQ(api->getIndParamDefault(mem::kEffect, param(kEnd), kUnit), 0);
  EXPECT_EQ(effectValue(param(kEnd)), 450) << "the default lies before key 2: held at key 2";
  EXPECT_EQ(effectValue(param(kKey2)), 450);

  storeParam(kAssign, 2);
  const QString prefix = QStringLiteral("images/");
  const QImage lis =
      NS_Utilities::loadPixmap(QStringLiteral("rmer_psw_tc1_lis.png"), &prefix).toImage();
  ASSERT_FALSE(lis.isNull());
  auto* key = form->findChild<COnOffButtonImages*>(QStringLiteral("Key1Capture"));
  ASSERT_TRUE(key->isEnabled());
  EXPECT_EQ(key->image().toImage().convertToFormat(QImage::Format_ARGB32),
            lis.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// Key 2's fields: typed, reset, followed; its time and the end follow it; its capture counts
// from the start.
TEST_F(RoomAutomation, Key2PositionAndTime) {
  sceneEffect(param(kStartLow), 6000);  // frame 300
  sceneEffect(param(kKey1), 150);
  sceneEffect(param(kKey2), 450);
  sceneEffect(param(kEnd), 599);
  sceneEffect(param(32), 92 * 127 + 46);
  api->setOnline(true);
  api->setHardOnline();
  runPosted();
  start();
  type("Key2LR", 10);
  EXPECT_EQ(effectValue(param(32)), 10 * 127 + 46);
  automation->reset2DefaultsKey2LR();
  settle();
  EXPECT_EQ(field("Key2LR")->value(), 92);
  storeParam(32, 7 * 127 + 8);
  EXPECT_EQ(field("Key2LR")->value(), 7);
  EXPECT_EQ(field("Key2FR")->value(), 8);

  storeParam(kKey2, 400);
  EXPECT_EQ(row("End", true), (V{0, 6, 20})) << "the end 200 frames after key 2";
  storeParam(kKey2, 600);
  EXPECT_EQ(row("Key2"), (V{0, 0, 30, 0})) << "frame 900";
  EXPECT_EQ(row("End", true), (V{0, 0, 1})) << "the end held at key 2";

  automation->currentTimeChanged(0x00010000);  // frame 1800
  automation->captureKey2Time();
  settle();
  EXPECT_EQ(effectValue(param(kKey2)), 1800 - 300);
  automation->currentTimeChanged(0x00010200);  // frame 1860
  form->findChild<COnOffButtonImages*>(QStringLiteral("EndCapture"))->click();
  settle();
  EXPECT_EQ(effectValue(param(kEnd)), 1860 - 300 - 1) << "the end's own capture";
  EXPECT_EQ(effectValue(param(kKey2)), 1500);
}

// The trigger flag is no time: the start's fields stay; a value the model limits is shown as
// stored even when the stored value does not change.
TEST_F(RoomAutomation, FieldsShowWhatIsStored) {
  start();
  storeStart(6000);
  const V before = row("Start");
  form->findChild<COnOffButtonImages*>(QStringLiteral("TCTrig"))->click();
  settle();
  EXPECT_EQ(row("Start"), before);
  type("Key1H", 32767);
  const V limited = row("Key1");
  type("Key1H", 32767);
  EXPECT_EQ(row("Key1"), limited) << "typed again: still the stored value";
}

// The fields' resets reach the automation; the frame rate setting is followed.
TEST_F(RoomAutomation, ResetsAndTheFrameRateAreFollowed) {
  sceneEffect(param(31), 0);
  sceneEffect(param(kKey1), 150);
  sceneEffect(param(kStartLow), 6000);
  start();
  QMetaObject::invokeMethod(field("Key1LR"), "reset2Defaults");
  settle();
  EXPECT_EQ(effectValue(param(31)) / 127, 34);
  QMetaObject::invokeMethod(field("Key1DeltaS"), "reset2Defaults");
  settle();
  EXPECT_EQ(effectValue(param(kKey1)), api->getIndParamDefault(mem::kEffect, param(kKey1), kUnit));
  editorStores(mem::kSetupTimeReference, mem::kTimeRefFrames, 0, 4);
  settle();
  EXPECT_EQ(automation->getStartFrame(), 250) << "25 frames a second";
  EXPECT_EQ(row("Start"), (V{0, 0, 10, 0}));
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// A change of the frame rate setting is followed: the rows move in time.
TEST_F(RoomAutomation, TheFrameRateSettingIsFollowed) {
  sceneEffect(param(kStartLow), 6000);
  sceneEffect(param(kKey1), 150);
  start();
  ASSERT_EQ(row("Key1"), (V{0, 0, 15, 0}));
  editorStores(mem::kSetupTimeReference, mem::kTimeRefFrames, 0, 4);
  settle();
  EXPECT_EQ(row("Key1"), (V{0, 0, 16, 0})) << "frame 400 at 25 frames a second";
}

}  // namespace
}  // namespace roomtest
