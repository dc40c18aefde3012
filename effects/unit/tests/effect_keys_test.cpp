// The generic effect editor's keys and special controls: the effect-key messages as the
// simulated console receives them, tap tempo, the freeze progress bar, the reverb room size and
// the vintage EQ model's flat key with its one undo step.
#include "live_fixture.h"

#include <memapi/sysex_parse.h>
#include <memapi/system_preferences.h>

#include <widgets/dial.h>
#include <widgets/label_display.h>
#include <widgets/toggle_control.h>

#include <QProgressBar>

#include <algorithm>
#include <memory>

namespace unittest {
namespace {

using Bytes = std::vector<uint8_t>;

class EditorKeys : public LiveFixture {
 protected:
  // The effect-key messages among those sent.
  std::vector<Bytes> keysSent() {
    std::vector<Bytes> keys;
    for (Bytes& m : sentToConsole())
      if (m.size() > 5 && m[5] == 0x12) keys.push_back(std::move(m));
    return keys;
  }
  void setDevice(int device) {
    QVariant number(device);
    (void)api->preferences().setProperty(TSystemPreferences::kDeviceNumber, number);
    link->withConsole([&](console::CConsoleSim& c) { c.setDeviceNumber(uint8_t(device)); });
  }
  static void click(QWidget* w, bool releaseToo = true) {
    controltest::press(w, QPoint(3, 3));
    if (releaseToo) controltest::release(w, QPoint(3, 3));
  }
};

// Play pressed and released for unit 2 on device 0, record for unit 1 on device 3: the exact
// bytes the console receives, which it reads as its effect keys.
TEST_F(EditorKeys, FreezeKeysAsTheConsoleReceivesThem) {
  sceneLoads(1, kFreeze);
  genericEditor& w = openMain(2);
  (void)sentToConsole();
  click(w.widget(QStringLiteral("playButton")));
  const std::vector<Bytes> play = keysSent();
  const Bytes pressed{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x12, 0x00, 0x00, 0x01, 0x00, 0x02, 0xF7};
  const Bytes released{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x12, 0x00, 0x00, 0x00, 0x00, 0x02, 0xF7};
  EXPECT_EQ(play, (std::vector<Bytes>{pressed, released}));
  const auto parsed = memapi::parseSysex(pressed.data(), pressed.size(), 0);
  ASSERT_TRUE(parsed && std::holds_alternative<memapi::EffectKeyMsg>(*parsed));

  setDevice(3);
  w.handle_unitChange(1);
  consoleStores(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 1);
  settle();
  ASSERT_EQ(w.currentUnit(), 1);
  (void)sentToConsole();
  click(w.widget(QStringLiteral("recordButton")));
  EXPECT_EQ(keysSent(), (std::vector<Bytes>{
                            {0xF0, 0x43, 0x13, 0x3E, 0x7F, 0x12, 0x01, 0x00, 0x01, 0x00, 0x01, 0xF7}}));
}

// The auto-pan keys send their keys on the press; nothing on the release.
TEST_F(EditorKeys, AutoPanKeys) {
  genericEditor& w = openMain(3);
  (void)sentToConsole();
  click(w.widget(QStringLiteral("triggerButton")));
  click(w.widget(QStringLiteral("resetButton")));
  EXPECT_EQ(keysSent(), (std::vector<Bytes>{
                            {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x12, 0x02, 0x00, 0x01, 0x00, 0x03, 0xF7},
                            {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x12, 0x03, 0x00, 0x01, 0x00, 0x03, 0xF7}}));
}

// Without a transport the keys go nowhere and nothing else happens.
TEST_F(EditorKeys, WithoutATransportNothingIsSent) {
  sceneLoads(0, kFreeze);
  genericEditor& w = openMain(0);
  (void)sentToConsole();
  api->assignTransport(nullptr);
  click(w.widget(QStringLiteral("playButton")));
  click(w.widget(QStringLiteral("recordButton")));
  w.AutoPanTriggerEvent();
  settle();
  EXPECT_TRUE(sentToConsole().empty());
}

// Taps 700 ms apart give 85 BPM, which the tempo dial writes; a gap over 3,000 ms gives nothing
// and starts again; the first tap gives nothing. The dial holds the tempo to its range (25 BPM
// at the least).
TEST_F(EditorKeys, TapTempo) {
  // Early in the clock's life: the first tap is no gap from the clock's start.
  qint64 now = 700;
  genericEditor::setTapClock([&] { return now; });
  // The steady clock comes back on every way out of the test.
  const std::unique_ptr<void, void (*)(void*)> steady(&now, [](void*) {
    genericEditor::setTapClock({});
  });
  sceneLoads(1, kPhaser);
  genericEditor& w = openMain(1);
  std::vector<int> emitted;
  QObject::connect(&w, &genericEditor::elapsedBPM, [&](int bpm) { emitted.push_back(bpm); });
  QWidget* tap = w.widget(QStringLiteral("tempoTapTempoButton"));
  click(tap);
  now += 700;
  click(tap);
  settle();
  EXPECT_EQ(emitted, std::vector<int>{85});
  EXPECT_EQ(stored(mem::kEffect, mem::kEffectBPM, 1), 85);
  now += 3001;
  click(tap);
  now += 500;
  click(tap);
  now += 3000;
  click(tap);
  click(tap);  // no time since
  EXPECT_EQ(emitted, (std::vector<int>{85, 120, 20}));
  settle();
  EXPECT_EQ(stored(mem::kEffect, mem::kEffectBPM, 1), 25);
  EXPECT_EQ(consoleValue(mem::kEffect, mem::kEffectBPM, 1), 25);
}

// The freeze bar: 131,071 steps at 44.1 and 48 kHz, 262,143 at 88.2 and 96; the recording
// timer of the unit in view (not another unit's) against it.
TEST_F(EditorKeys, FreezeProgress) {
  sceneLoads(0, kFreeze);
  sceneLoads(2, kFreeze);
  genericEditor& w = openMain(2);
  auto* bar = w.widgetAs<QProgressBar>("FrzprogressBar");
  ASSERT_TRUE(w.widget(QStringLiteral("plyRecGroup"))->isVisibleTo(&w));
  consoleStores(mem::kBackupEffect, mem::kEffectRecTimer, 0, 5000);
  consoleStores(mem::kBackupEffect, mem::kEffectRecTimer, 2, 131071);
  settle();
  EXPECT_EQ(bar->maximum(), 131071);
  EXPECT_EQ(bar->value(), bar->maximum()) << "full at 48 kHz";
  w.setFrzPrgBarMax(3);
  w.handle_FrzPrgBarChanged(0);
  EXPECT_EQ(bar->maximum(), 262143);
  EXPECT_EQ(bar->value(), 131071) << "half at 96 kHz";
  consoleStores(mem::kBackupEffect, mem::kEffectRecTimer, 2, 1000);
  settle();
  EXPECT_EQ(bar->value(), 1000);
  // A timer past the bar fills it (a bar ignores a value past its end).
  w.setFrzPrgBarMax(1);
  consoleStores(mem::kBackupEffect, mem::kEffectRecTimer, 2, 200000);
  settle();
  EXPECT_EQ(bar->value(), 131071);
}

// A Zenthra reverb's first dial (hall to plate) reads its value again when the room size
// changes, since its scale depends on it; other types' first dials are left alone.
TEST_F(EditorKeys, RoomSizeRefreshesTheFirstDial) {
  const struct {
    int type;
    bool refreshed;
  } cases[] = {{kZenthraHall, true}, {kZenthraHall + 2, true}, {kPhaser, false}};
  genericEditor& w = openMain(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    sceneLoads(1, c.type, &w);
    settle();
    auto* value = w.widgetAs<CLabelDisplay>("valueLabel_1");
    // A text the dial never shows: only a fresh reading replaces it.
    value->setText(QStringLiteral("stale"));
    const long size = stored(mem::kEffect, mem::kEffectParam6, 1);
    const long other = size == api->getIndParamMin(mem::kEffect, mem::kEffectParam6, 1)
                           ? api->getIndParamMax(mem::kEffect, mem::kEffectParam6, 1)
                           : api->getIndParamMin(mem::kEffect, mem::kEffectParam6, 1);
    editorStores(mem::kEffect, mem::kEffectParam6, 1, other);
    settle();
    if (!c.refreshed) {
      EXPECT_EQ(value->text(), QStringLiteral("stale"));
    } else {
      QString expected;
      QPixmap picture;
      (void)api->getDisplayStringForValue(1, 0x1000 + 256, expected, picture,
                                          int(stored(mem::kEffect, mem::kEffectParam1, 1)), 0);
      EXPECT_EQ(value->text(), expected);
    }
  }
}

// The flat key of the vintage EQ model: the six gains to their defaults, the two Q parameters
// to 0 where their band types are below 2; one undo brings all eight back.
TEST_F(EditorKeys, FlatWritesAndUndoesInOneStep) {
  sceneLoads(2, kPellix);
  genericEditor& w = openMain(2);
  const int gains[] = {mem::kEffectParam3,  mem::kEffectParam7,  mem::kEffectParam11,
                       mem::kEffectParam15, mem::kEffectParam19, mem::kEffectParam23};
  const auto setAll = [&](long lowType, long highType) {
    editorStores(mem::kEffect, mem::kEffectParam1, 2, lowType);
    editorStores(mem::kEffect, mem::kEffectParam21, 2, highType);
    for (int q : {mem::kEffectParam4, mem::kEffectParam24})
      editorStores(mem::kEffect, q, 2, api->getIndParamMax(mem::kEffect, unsigned(q), 2));
    for (int g : gains)
      editorStores(mem::kEffect, g, 2, api->getIndParamMax(mem::kEffect, unsigned(g), 2));
    settle();
  };
  setAll(0, 1);
  std::vector<long> before;
  for (int p : {mem::kEffectParam4, mem::kEffectParam24}) before.push_back(stored(mem::kEffect, p, 2));
  for (int g : gains) before.push_back(stored(mem::kEffect, g, 2));
  const size_t undos = api->undoData()->size();

  click(w.widget(QStringLiteral("FlatButton")));
  settle();
  EXPECT_EQ(stored(mem::kEffect, mem::kEffectParam4, 2), 0);
  EXPECT_EQ(stored(mem::kEffect, mem::kEffectParam24, 2), 0);
  for (int g : gains) {
    EXPECT_EQ(stored(mem::kEffect, g, 2), api->getIndParamDefault(mem::kEffect, unsigned(g), 2)) << g;
    EXPECT_EQ(consoleValue(mem::kEffect, g, 2), stored(mem::kEffect, g, 2)) << g;
  }
  EXPECT_EQ(api->undoData()->size(), undos + 1);
  api->performUndoRedo(true);
  settle();
  std::vector<long> after;
  for (int p : {mem::kEffectParam4, mem::kEffectParam24}) after.push_back(stored(mem::kEffect, p, 2));
  for (int g : gains) after.push_back(stored(mem::kEffect, g, 2));
  EXPECT_EQ(after, before);

  // Each Q follows its own band's type.
  for (const auto& [lowType, highType] : {std::pair{0L, 2L}, std::pair{2L, 1L}}) {
    setAll(lowType, highType);
    click(w.widget(QStringLiteral("FlatButton")));
    settle();
    EXPECT_EQ(stored(mem::kEffect, mem::kEffectParam4, 2) == 0, lowType < 2) << lowType;
    EXPECT_EQ(stored(mem::kEffect, mem::kEffectParam24, 2) == 0, highType < 2) << highType;
  }

  // A band type of 2 or more keeps its Q; the gains still go flat.
  setAll(2, 3);
  click(w.widget(QStringLiteral("FlatButton")));
  settle();
  for (int q : {mem::kEffectParam4, mem::kEffectParam24}) {
    ASSERT_GT(api->getIndParamMax(mem::kEffect, unsigned(q), 2), 0);
    EXPECT_EQ(stored(mem::kEffect, q, 2), api->getIndParamMax(mem::kEffect, unsigned(q), 2)) << q;
  }
  EXPECT_EQ(stored(mem::kEffect, mem::kEffectParam3, 2),
            api->getIndParamDefault(mem::kEffect, mem::kEffectParam3, 2));

  // Any other type: the key does nothing.
  sceneLoads(2, kReverbHall, &w);
  const long hall = stored(mem::kEffect, mem::kEffectParam3, 2);
  const size_t steps = api->undoData()->size();
  w.handle_PellixdoFlat();
  settle();
  EXPECT_EQ(stored(mem::kEffect, mem::kEffectParam3, 2), hall);
  EXPECT_EQ(api->undoData()->size(), steps);
}

}  // namespace
}  // namespace unittest
