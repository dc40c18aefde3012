// The on/off key: value, bit-mask and select modes, the push trigger, the GEQ link question, the
// lock of disabledUI and the blinking of a paired select key.
#include <testsupport/control_fixture.h>

#include <widgets/on_off_button.h>

#include <memapi/prompter.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QPixmap>

namespace {

using namespace controltest;

constexpr const char* kChannelOnAddress = "FEkInputChannelOn/kChannelOn";
// A parameter with room for a mask and for clip values.
constexpr const char* kWideAddress = "FEkInputDelay/kInDelayTime";
// Adjacent literals join without a separator, so the semicolons at the line ends keep the five
// entries apart. All five name the same parameter.
constexpr const char* kSelectAddress =
    "FEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;"
    "0CFEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;"
    "02FEkBackupKeySelect/kKeySelectSelCh";

// A newly made pixmap has a cacheKey of its own and its copies share it, so the tests can tell
// which face is showing by comparing keys.
QPixmap solid(Qt::GlobalColor color, QSize size = QSize(20, 12)) {
  QPixmap image(size);
  image.fill(color);
  return image;
}

// makeButton binds a button to the live model and click drives it as a user would; the tests then
// compare the button's state with the stored value. Questions go to the scripted prompter, so no
// dialog waits for a user.
class OnOffButtonTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    prompter = scriptPrompter();
  }

  // A button with its three faces, set up by configure and bound to address on server channel w.
  std::unique_ptr<COnOffButton> makeButton(
      const char* address, int w, const std::function<void(COnOffButton&)>& configure = {}) {
    auto button = std::make_unique<COnOffButton>(nullptr, "button");
    button->setOffState(solid(Qt::black));
    button->setTrackingState(solid(Qt::gray));
    button->setOnState(solid(Qt::green));
    // Keeps the pressed image short, since click waits for it to go.
    button->setClickDelay(1);
    // Runs before the address is set and the button is bound, so that a mask, inverted logic or
    // select mode is in force when the first value is read.
    if (configure) configure(*button);
    button->setNamedAddress(QString::fromLatin1(address));
    bindControls(*api, button.get(), w);
    return button;
  }
  std::unique_ptr<COnOffButton> makeSelectKey(int w) {
    return makeButton(kSelectAddress, w, [](COnOffButton& b) { b.setSelectMode(true); });
  }

  void click(COnOffButton& button) {
    press(&button, QPoint(5, 5));
    release(&button, QPoint(5, 5));
    // The pressed mark can outlast the release by the click delay. Waiting for it to fall lets a
    // second click start from rest, and settle then brings the model up to date before the caller
    // reads it.
    ASSERT_TRUE(runUntil([&] { return !button.pressedMark(); }));
    settle();
  }

  long selected() const { return stored(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0); }

  TScriptedPrompter* prompter = nullptr;  // owned by the memory API
};

TEST_F(OnOffButtonTest, AClickWritesTheClipValueAndInvertedLogicTurnsItAround) {
  struct Case {
    int clip;
    bool inverted;
    long afterFirst;
    long afterSecond;
  };
  // The clip value is what is stored for on, with 0 standing for 1. Inverted logic swaps the two:
  // with clip 3 the button starts off at 3, the first click turns it on and stores 0, and the
  // second stores 3 again.
  const Case cases[] = {{0, false, 1, 0}, {5, false, 5, 0}, {0, true, 0, 1}, {3, true, 0, 3}};
  int channel = 0;
  for (const Case& c : cases) {
    // A channel of its own for each case, 1 to 4, so that no case starts from what another stored.
    ++channel;
    // The stored value that reads as off in this case: 0 in plain logic, and 1 or 3 for the two
    // inverted ones.
    const long off = c.inverted ? (c.clip != 0 ? c.clip : 1) : 0;
    editorStores(mem::kInputDelay, mem::kInDelayTime, channel, off);
    settle();
    auto button = makeButton(kWideAddress, channel, [&](COnOffButton& b) {
      b.setBoolClipValue(c.clip);
      b.setInvertedLogic(c.inverted);
    });
    EXPECT_FALSE(button->isOn()) << "clip " << c.clip << " inverted " << c.inverted;
    click(*button);
    EXPECT_TRUE(button->isOn());
    EXPECT_EQ(stored(mem::kInputDelay, mem::kInDelayTime, channel), c.afterFirst);
    click(*button);
    EXPECT_FALSE(button->isOn());
    EXPECT_EQ(stored(mem::kInputDelay, mem::kInDelayTime, channel), c.afterSecond);
  }
}

TEST_F(OnOffButtonTest, APushTriggerSwitchesAtThePressAndTheReleaseKeepsIt) {
  auto button = makeButton(kChannelOnAddress, 4);
  button->setOnStateTrigger(COnOffButton::buttonPush);
  press(button.get(), QPoint(5, 5));
  EXPECT_TRUE(button->isOn()) << "switched at the press";
  // The press has already done the switching, so no pressed mark is set for the release to act on.
  EXPECT_FALSE(button->pressedMark());
  release(button.get(), QPoint(5, 5));
  EXPECT_TRUE(button->isOn()) << "the release does not switch back";
  settle();
  EXPECT_EQ(stored(mem::kInputChannelOn, mem::kChannelOn, 4), 1);
  // Off still switches at the release, after which the pressed image stays for the delay.
  button->setClickDelay(60);
  press(button.get(), QPoint(5, 5));
  EXPECT_TRUE(button->isOn());
  EXPECT_TRUE(button->pressedMark());
  EXPECT_EQ(button->face().cacheKey(), button->trackingState().cacheKey());
  release(button.get(), QPoint(5, 5));
  EXPECT_FALSE(button->isOn());
  EXPECT_TRUE(button->pressedMark()) << "the pressed image stays for clickDelay";
  ASSERT_TRUE(runUntil([&] { return !button->pressedMark(); }));
  EXPECT_EQ(button->face().cacheKey(), button->offState().cacheKey());
}

TEST_F(OnOffButtonTest, DisabledUIIgnoresClicks) {
  auto button = makeButton(kChannelOnAddress, 5);
  button->setDisabledUI(true);
  click(*button);
  EXPECT_FALSE(button->isOn());
  EXPECT_EQ(stored(mem::kInputChannelOn, mem::kChannelOn, 5), 0);
  // The transport is not cleared in this test, so the count covers the binding as well as the
  // click.
  EXPECT_EQ(transport->count(), 0u);
}

TEST_F(OnOffButtonTest, ABitMaskButtonKeepsItsOwnBitAndAsksBeforeLinking) {
  constexpr int kUnit = 2;
  constexpr int kMask = 0x10;
  // Bit 0 belongs to another unit and 1 << 2 is the unit's own, so the start is 0x5. Linking with
  // mask 0x10 must give 0x15, and unlinking must bring back 0x5.
  editorStores(mem::kInputDelay, mem::kInDelayTime, kUnit, 0x1 | (1 << kUnit));
  settle();
  auto button = makeButton(kWideAddress, kUnit, [](COnOffButton& b) { b.setBitMask(kMask); });
  ASSERT_TRUE(button->memAPIReady());
  EXPECT_FALSE(button->isOn());

  // No, the default: nothing changes.
  click(*button);
  ASSERT_EQ(prompter->questions().size(), 1u);
  EXPECT_EQ(prompter->questions()[0].text, QStringLiteral("Link GEQ?"));
  EXPECT_EQ(prompter->questions()[0].kind, TPrompter::Kind::Question);
  EXPECT_EQ(prompter->questions()[0].caption, api->componentName());
  EXPECT_FALSE(button->isOn());
  EXPECT_FALSE(button->isDown());
  EXPECT_EQ(stored(mem::kInputDelay, mem::kInDelayTime, kUnit), 0x1 | (1 << kUnit));
  // The count of open dialogs is back at 0 once the question has been answered.
  EXPECT_EQ(api->modalDialogCount(), 0);

  // Yes: the mask's bits join, the others and the unit's own bit stay.
  prompter->answer(0);
  click(*button);
  EXPECT_TRUE(button->isOn());
  EXPECT_EQ(stored(mem::kInputDelay, mem::kInDelayTime, kUnit), 0x1 | (1 << kUnit) | kMask);
  // An answer is scripted afresh before this click, as unlinking asks a question too.
  prompter->answer(0);
  click(*button);
  // Three so far: the refused link, the accepted one and this unlink.
  ASSERT_EQ(prompter->questions().size(), 3u);
  EXPECT_EQ(prompter->questions()[2].text, QStringLiteral("Unlink GEQ?"));
  EXPECT_FALSE(button->isOn());
  EXPECT_EQ(stored(mem::kInputDelay, mem::kInDelayTime, kUnit), 0x1 | (1 << kUnit))
      << "the own bit stays on";

  // A link switched at the press has nothing left to ask at the release.
  button->setOnStateTrigger(COnOffButton::buttonPush);
  // No answer is scripted here. The link is made at the press all the same, giving 0x15 with the
  // count of questions still at 3.
  press(button.get(), QPoint(5, 5));
  release(button.get(), QPoint(5, 5));
  settle();
  EXPECT_EQ(prompter->questions().size(), 3u);
  EXPECT_TRUE(button->isOn());
  EXPECT_EQ(stored(mem::kInputDelay, mem::kInDelayTime, kUnit), 0x1 | (1 << kUnit) | kMask);

  // A mask that is the unit's own bit always shows on.
  editorStores(mem::kInputDelay, mem::kInDelayTime, kUnit, 0);
  settle();
  EXPECT_FALSE(button->isOn());
  // The mask is now 0x4, the unit's own bit. The store still holds 0, so the button is on because
  // of the mask alone.
  button->setBitMask(1 << kUnit);
  // The new mask leaves the stored value as it was, so the test asks for the reload itself.
  button->reloadMemoryAPIValues();
  EXPECT_TRUE(button->isOn());
}

TEST_F(OnOffButtonTest, TheStereoSelectKeyLightsForBothSidesAndAPressSelectsTheOtherSide) {
  api->setCurrentChannel(3);
  settle();
  auto key = makeSelectKey(56);
  ASSERT_EQ(key->selectChannel(), 56);
  EXPECT_FALSE(key->isOn());
  // The selection goes back to 10 before each side is tried, so the key is seen to light anew for
  // 57 and for 56 and does not just stay lit.
  for (int side : {57, 56}) {
    api->setCurrentChannel(10);
    settle();
    EXPECT_FALSE(key->isOn());
    api->setCurrentChannel(side);
    settle();
    EXPECT_TRUE(key->isOn()) << "lit for " << side;
  }
  api->setCurrentChannel(56);
  settle();
  // With 56 selected the click goes to 57, and the next one goes back to 56. The key covers both,
  // so it stays lit throughout.
  click(*key);
  EXPECT_EQ(selected(), 57);
  EXPECT_TRUE(key->isOn()) << "a select key cannot be clicked off";
  click(*key);
  EXPECT_EQ(selected(), 56);
  EXPECT_TRUE(key->isOn());
  api->setCurrentChannel(10);
  settle();
  EXPECT_FALSE(key->isOn());
}

TEST_F(OnOffButtonTest, AMonoSelectKeySelectsItsChannelAndCannotBeClickedOff) {
  // Starts away from 7, so the first click has a real change to make. The second finds 7 selected
  // already and, unlike on the stereo key, has no other side to go to.
  api->setCurrentChannel(0);
  settle();
  auto key = makeSelectKey(7);
  EXPECT_FALSE(key->isOn());
  click(*key);
  EXPECT_EQ(selected(), 7);
  EXPECT_TRUE(key->isOn());
  click(*key);
  EXPECT_EQ(selected(), 7);
  EXPECT_TRUE(key->isOn());
}

TEST_F(OnOffButtonTest, APairedMonoKeyBlinksWhileItsPartnerIsSelected) {
  TMemAPIBasic::TDurations fast = TMemAPIBasic::durations();
  // The durations are static, so a copy is kept and put back at the end; the short blink interval
  // would otherwise reach later tests.
  const TMemAPIBasic::TDurations saved = fast;
  fast.blinkInterval = 5;
  TMemAPIBasic::setDurations(fast);
  // Both channels of the pair are flagged before the key is made, so the binding already finds
  // channel 5 paired.
  editorStores(mem::kInputPair, mem::kPair, 4, 1);
  editorStores(mem::kInputPair, mem::kPair, 5, 1);
  api->setCurrentChannel(9);
  settle();
  auto key = makeSelectKey(5);
  EXPECT_TRUE(key->pairFlag());
  EXPECT_FALSE(key->blinking());

  // 4 is the partner of the key's channel 5. The key blinks but isOn stays false, as its own
  // channel is not the selected one.
  api->setCurrentChannel(4);
  settle();
  EXPECT_TRUE(key->blinking());
  EXPECT_FALSE(key->isOn());
  bool sawOn = false;
  bool sawOff = false;
  ASSERT_TRUE(runUntil([&] {
    // One look sees a single face, so what was seen is gathered over repeated looks until both the
    // on and the off face have turned up.
    const qint64 face = key->face().cacheKey();
    sawOn = sawOn || face == key->onState().cacheKey();
    sawOff = sawOff || face == key->offState().cacheKey();
    return sawOn && sawOff;
  })) << "the face alternates on the blink timer";

  // 6 lies outside the pair. The face must end on the off image, whichever of the two the blinking
  // had reached.
  api->setCurrentChannel(6);
  settle();
  EXPECT_FALSE(key->blinking());
  EXPECT_EQ(key->face().cacheKey(), key->offState().cacheKey());
  TMemAPIBasic::setDurations(saved);
}

}  // namespace
