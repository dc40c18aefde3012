// The image on/off button: its frame layout, the click delay and the triggers, the sensitive
// rectangle, what it writes (clip value, inverted logic, bit mask with its question), the select
// mode and its blinking, the refer list, and the selected channel the select keys read.
#include "buttons_fixture.h"

#include <effectcontrols/on_off_button_images.h>

#include <memapi/notifiers.h>
#include <memapi/param_info.h>
#include <memapi/prompter.h>

#include <QDataStream>

namespace {

using namespace buttontest;
using namespace controltest;
using namespace effecttest;

// A parameter with room for a mask and for clip values.
const QString kWideAddress = QStringLiteral("FEkInputDelay/kInDelayTime");
const QString kSelectAddress = QStringLiteral(
    "FEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;"
    "0CFEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;"
    "02FEkBackupKeySelect/kKeySelectSelCh;10FEkBackupKeySelect/kKeySelectSelRmt1;"
    "10FEkBackupKeySelect/kKeySelectSelRmt2;10FEkBackupKeySelect/kKeySelectSelRmt3;"
    "10FEkBackupKeySelect/kKeySelectSelRmt4");
const QString kBypassAddress = QStringLiteral("FEkEffect/kEffectBypass");
constexpr int kUnitOfBypass = 1;

struct LayoutCase {
  int frames;
  bool reverse;
  int off, on, pressedOn, pressedOff;
};

TEST(OnOffButtonImagesLayout, TheFramesOfEachStateForOneToSixFrames) {
  const LayoutCase cases[] = {
      {1, false, 0, 0, 0, 0}, {2, false, 0, 1, 0, 1}, {3, false, 0, 2, 1, 1},
      {4, false, 0, 2, 1, 3}, {5, false, 0, 4, 2, 2}, {6, false, 0, 3, 1, 4},
      {1, true, 0, 0, 0, 0},  {2, true, 1, 0, 1, 0},  {3, true, 2, 0, 1, 1},
      {4, true, 2, 0, 3, 1},  {5, true, 4, 0, 2, 2},  {6, true, 3, 0, 4, 1},
  };
  for (const LayoutCase& c : cases) {
    COnOffButtonImages button;
    button.setnSubImages(c.frames);
    button.setReverse(c.reverse);
    button.setImage(strip(c.frames));
    EXPECT_EQ(button.size(), QSize(20, 10)) << c.frames;
    EXPECT_EQ(button.offFrame(), c.off) << c.frames << (c.reverse ? " reversed" : "");
    EXPECT_EQ(button.onFrame(), c.on) << c.frames << (c.reverse ? " reversed" : "");
    EXPECT_EQ(button.pressedOnFrame(), c.pressedOn) << c.frames << (c.reverse ? " reversed" : "");
    EXPECT_EQ(button.pressedOffFrame(), c.pressedOff) << c.frames << (c.reverse ? " reversed" : "");
    EXPECT_EQ(shownFrame(button, c.frames), c.off);
  }
  // No frames: the whole strip's size, nothing drawn.
  COnOffButtonImages whole;
  whole.setnSubImages(0);
  whole.setImage(strip(3));
  EXPECT_EQ(whole.size(), QSize(20, 30));
  EXPECT_EQ(shownFrame(whole, 3), -1);
}

TEST(OnOffButtonImagesLayout, TheSameReversalAgainRendersNothing) {
  COnOffButtonImages button;
  button.setImage(strip(3));
  for (bool reverse : {false, true}) {
    button.setReverse(reverse);
    const int before = button.faceRenderings();
    button.setReverse(reverse);
    EXPECT_EQ(button.faceRenderings(), before) << (reverse ? "reversed" : "not reversed");
  }
}

class OnOffButtonImagesTest : public EffectFixture {
 protected:
  void SetUp() override {
    EffectFixture::SetUp();
    prompter = scriptPrompter();
  }

  // A three-frame button on address, bound on server channel w after configure.
  std::unique_ptr<COnOffButtonImages> makeButton(
      const QString& address, int w,
      const std::function<void(COnOffButtonImages&)>& configure = {}) {
    auto button = std::make_unique<COnOffButtonImages>(nullptr, "button");
    button->setImage(strip(3));
    button->setClickDelay(1);
    if (configure) configure(*button);
    if (!address.isEmpty()) button->setNamedAddress(address);
    api->assignServerChannel(button.get(), w);
    settle();
    clearWrites();
    return button;
  }
  std::unique_ptr<COnOffButtonImages> makeSelectKey(int w) {
    return makeButton(kSelectAddress, w, [](COnOffButtonImages& b) { b.setSelectMode(true); });
  }

  void click(COnOffButtonImages& button, QPoint at = QPoint(5, 5)) {
    press(&button, at);
    release(&button, at);
    ASSERT_TRUE(runUntil([&] { return !button.isClickPending(); }));
    settle();
  }
  long selected() const { return stored(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0); }
  long delay(int channel) const { return stored(mem::kInputDelay, mem::kInDelayTime, channel); }

  TScriptedPrompter* prompter = nullptr;  // owned by the memory API
};

TEST_F(OnOffButtonImagesTest, ThePressedFrameLastsTheClickDelayAndASecondClickWithinItIsIgnored) {
  auto button = makeButton(QString(), -1, [](COnOffButtonImages& b) { b.setClickDelay(60); });
  press(button.get(), {5, 5});
  EXPECT_EQ(shownFrame(*button, 3), 1) << "pressed while off";
  release(button.get(), {5, 5});
  EXPECT_TRUE(button->isOn());
  EXPECT_TRUE(button->isClickPending());
  EXPECT_EQ(shownFrame(*button, 3), 1) << "pressed while on, for the delay";
  // Within the delay: ignored.
  press(button.get(), {5, 5});
  release(button.get(), {5, 5});
  EXPECT_TRUE(button->isOn());
  ASSERT_TRUE(runUntil([&] { return !button->isClickPending(); }));
  EXPECT_EQ(shownFrame(*button, 3), 2);
  click(*button);
  EXPECT_FALSE(button->isOn());
}

TEST_F(OnOffButtonImagesTest, APushTriggerSwitchesAtThePress) {
  auto button = makeButton(QString(), -1, [](COnOffButtonImages& b) {
    b.setOnStateTrigger(COnOffButtonImages::buttonPush);
  });
  press(button.get(), {5, 5});
  EXPECT_TRUE(button->isOn());
  EXPECT_FALSE(button->isClickPending());
  release(button.get(), {5, 5});
  EXPECT_TRUE(button->isOn()) << "the release does not switch back";
  press(button.get(), {5, 5});
  EXPECT_TRUE(button->isOn()) << "off still switches at the release";
  release(button.get(), {5, 5});
  ASSERT_TRUE(runUntil([&] { return !button->isClickPending(); }));
  EXPECT_FALSE(button->isOn());
}

TEST_F(OnOffButtonImagesTest, APendingClickShowsThePressedFrameOfTheStateItIsIn) {
  auto button = makeButton(QString(), -1, [](COnOffButtonImages& b) {
    b.setnSubImages(4);
    b.setImage(strip(4));
    b.setClickDelay(60);
  });
  press(button.get(), {5, 5});
  EXPECT_EQ(shownFrame(*button, 4), button->pressedOffFrame());
  release(button.get(), {5, 5});
  EXPECT_TRUE(button->isOn());
  EXPECT_EQ(shownFrame(*button, 4), button->pressedOnFrame());
  ASSERT_NE(button->pressedOnFrame(), button->pressedOffFrame());
}

TEST_F(OnOffButtonImagesTest, OnlyTheSensitiveRectangleTakesClicks) {
  auto button = makeButton(QString(), -1, [](COnOffButtonImages& b) {
    b.setEffective(QRect(QPoint(2, 2), QPoint(9, 7)));
  });
  click(*button, {15, 5});
  EXPECT_FALSE(button->isOn()) << "a press outside";
  press(button.get(), {5, 5});
  release(button.get(), {15, 5});
  EXPECT_FALSE(button->isOn()) << "a release outside";
  EXPECT_FALSE(button->isDown());
  ASSERT_TRUE(runUntil([&] { return !button->isClickPending(); }));
  click(*button, {9, 7});
  EXPECT_TRUE(button->isOn());
}

// A button disabled while it is held lets go of the press at the release at once (no click
// delay), and takes clicks again once enabled.
TEST_F(OnOffButtonImagesTest, AButtonDisabledWhileHeldLetsGoOfThePress) {
  auto button = makeButton(QString(), -1, [](COnOffButtonImages& b) { b.setClickDelay(60 * 1000); });
  press(button.get(), {5, 5});
  ASSERT_TRUE(button->isClickPending());
  button->setDisabledUI(true);
  release(button.get(), {5, 5});
  EXPECT_FALSE(button->isClickPending());
  EXPECT_EQ(shownFrame(*button, 3), button->isOn() ? button->onFrame() : button->offFrame());
  button->setDisabledUI(false);
  button->setClickDelay(1);
  const bool was = button->isOn();
  click(*button);
  EXPECT_NE(button->isOn(), was);
}

TEST_F(OnOffButtonImagesTest, AClickWritesTheClipValueAndInvertedLogicTurnsItAround) {
  struct Case {
    int clip;
    bool inverted;
    long afterFirst;
    long afterSecond;
  };
  const Case cases[] = {{0, false, 1, 0}, {5, false, 5, 0}, {0, true, 0, 1}, {3, true, 0, 3}};
  int channel = 0;
  for (const Case& c : cases) {
    ++channel;
    editorStores(mem::kInputDelay, mem::kInDelayTime, channel,
                 c.inverted ? (c.clip != 0 ? c.clip : 1) : 0);
    auto button = makeButton(kWideAddress, channel, [&](COnOffButtonImages& b) {
      b.setBoolClipValue(c.clip);
      b.setInvertedLogic(c.inverted);
    });
    EXPECT_FALSE(button->isOn()) << "clip " << c.clip << " inverted " << c.inverted;
    click(*button);
    EXPECT_TRUE(button->isOn());
    EXPECT_EQ(delay(channel), c.afterFirst);
    click(*button);
    EXPECT_EQ(delay(channel), c.afterSecond);
  }
}

TEST_F(OnOffButtonImagesTest, RefreshNeverWritesAndDefaultAndPasteWriteOnlyAChange) {
  effectStores(kUnitOfBypass, mem::kEffectBypass, 0);
  auto button = makeButton(kBypassAddress, kUnitOfBypass);
  consoleStores(mem::kEffect, mem::kEffectBypass, kUnitOfBypass, 1);
  settle();
  EXPECT_TRUE(button->isOn());
  button->reloadMemoryAPIValues();
  EXPECT_TRUE(writes().empty()) << writes().front();

  // The default is off: written once.
  ASSERT_EQ(api->getIndParamDefault(mem::kEffect, mem::kEffectBypass, kUnitOfBypass), 0);
  button->reset2defaults(0);
  EXPECT_FALSE(button->isOn());
  button->reset2defaults(0);
  const std::vector<TRecordingMemAPI::TWrite> once = {
      {mem::kEffect, mem::kEffectBypass, kUnitOfBypass, 0}};
  EXPECT_EQ(writes(), once);

  // Copy records the stored value and changes nothing.
  clearWrites();
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    button->copyParameters(out, 0);
  }
  EXPECT_TRUE(writes().empty());
  TParamInfo on;
  {
    QDataStream in(bytes);
    const TParamInfoReader record(&in);
    ASSERT_TRUE(record.valid());
    on = record;
  }
  on.value = 1;
  QByteArray pasted;
  {
    QDataStream out(&pasted, QIODevice::WriteOnly);
    (void)TParamInfoWriter(on, &out);
  }
  QDataStream in(pasted);
  button->pasteParameters(in, 0);
  EXPECT_TRUE(button->isOn());
  EXPECT_EQ(effectValue(kUnitOfBypass, mem::kEffectBypass), 1);
}

TEST_F(OnOffButtonImagesTest, ABitMaskButtonKeepsItsOwnBitAndAsksBeforeLinking) {
  constexpr int kChannel = 2;
  constexpr int kMask = 0x10;
  editorStores(mem::kInputDelay, mem::kInDelayTime, kChannel, 0x1 | (1 << kChannel));
  auto button =
      makeButton(kWideAddress, kChannel, [](COnOffButtonImages& b) { b.setBitMask(kMask); });
  EXPECT_FALSE(button->isOn());

  click(*button);  // No, the default
  ASSERT_EQ(prompter->questions().size(), 1u);
  EXPECT_EQ(prompter->questions()[0].text, QStringLiteral("Link GEQ?"));
  EXPECT_EQ(prompter->questions()[0].caption, api->componentName());
  EXPECT_FALSE(button->isOn());
  EXPECT_FALSE(button->isDown());
  EXPECT_TRUE(writes().empty());

  prompter->answer(0);
  click(*button);
  EXPECT_TRUE(button->isOn());
  EXPECT_EQ(delay(kChannel), 0x1 | (1 << kChannel) | kMask);
  prompter->answer(0);
  click(*button);
  ASSERT_EQ(prompter->questions().size(), 3u);
  EXPECT_EQ(prompter->questions()[2].text, QStringLiteral("Unlink GEQ?"));
  EXPECT_EQ(delay(kChannel), 0x1 | (1 << kChannel)) << "the own bit stays";

  // A press the button did not take (outside its rectangle) asks nothing at its release.
  button->setEffective(QRect(0, 0, 4, 4));
  press(button.get(), {10, 5});
  release(button.get(), {10, 5});
  EXPECT_EQ(prompter->questions().size(), 3u);

  // A mask that is the channel's own bit always reads as on.
  editorStores(mem::kInputDelay, mem::kInDelayTime, kChannel, 0);
  settle();
  button->setBitMask(1 << kChannel);
  button->reloadMemoryAPIValues();
  EXPECT_TRUE(button->isOn());
}

struct TargetCase {
  int key;         // the channel the key stands for
  long selStereo;  // kKeySelectSelStereo
  long selPair;    // kKeySelectSelStIn1..4 of the key's pair
  int current;     // the channel selected before the click
  int target;      // selected after the click
};

// A stereo key selects the side last chosen, a lit one the other side; a stereo input pair's key
// the side of its pair last chosen.
TEST_F(OnOffButtonImagesTest, TheSelectKeysTargetChannel) {
  const TargetCase cases[] = {
      {56, 0, 0, 10, 56}, {56, 1, 0, 10, 57}, {56, 0, 0, 56, 57}, {57, 1, 0, 57, 56},
      {57, 0, 0, 3, 56},  {32, 0, 0, 3, 32},  {33, 0, 1, 3, 33},  {35, 0, 0, 3, 34},
      {35, 0, 1, 35, 34}, {38, 0, 0, 38, 39}, {7, 0, 0, 3, 7},    {7, 0, 0, 7, 7},
  };
  for (const TargetCase& c : cases) {
    api->setCurrentChannel(c.key >= 32 && c.key < 40 ? (c.key & ~1) + int(c.selPair)
                                                     : 56 + int(c.selStereo));
    api->setCurrentChannel(c.current);
    settle();
    auto key = makeSelectKey(c.key);
    ASSERT_EQ(key->selectChannel(), c.key);
    click(*key);
    EXPECT_EQ(selected(), c.target) << "key " << c.key << " from " << c.current;
    EXPECT_EQ(key->isOn(), c.target == c.key || (c.key == 56 && c.target == 57))
        << "key " << c.key << " from " << c.current;
  }
}

TEST_F(OnOffButtonImagesTest, TheStereoKeyIsLitForBothSides) {
  api->setCurrentChannel(3);
  settle();
  auto key = makeSelectKey(56);
  EXPECT_FALSE(key->isOn());
  for (int side : {57, 56}) {
    api->setCurrentChannel(10);
    settle();
    EXPECT_FALSE(key->isOn());
    api->setCurrentChannel(side);
    settle();
    EXPECT_TRUE(key->isOn()) << "lit for " << side;
  }
}

TEST_F(OnOffButtonImagesTest, APairedKeyBlinksWhileItsPartnerIsSelected) {
  TMemAPIBasic::TDurations fast = TMemAPIBasic::durations();
  const TMemAPIBasic::TDurations saved = fast;
  fast.blinkInterval = 5;
  TMemAPIBasic::setDurations(fast);
  editorStores(mem::kInputPair, mem::kPair, 4, 1);
  editorStores(mem::kInputPair, mem::kPair, 5, 1);
  api->setCurrentChannel(9);
  settle();
  auto key = makeSelectKey(5);
  EXPECT_TRUE(key->pairMode());
  EXPECT_FALSE(key->blinking());
  api->setCurrentChannel(5);
  settle();
  EXPECT_FALSE(key->blinking()) << "its own channel selected: lit, not blinking";
  api->setCurrentChannel(4);
  settle();
  EXPECT_TRUE(key->blinking());
  bool sawOn = false;
  bool sawOff = false;
  ASSERT_TRUE(runUntil([&] {
    EXPECT_EQ(key->imageIndex(), api->blinkState() ? key->onFrame() : key->offFrame())
        << "lit in the blink's on phase";
    sawOn = sawOn || shownFrame(*key, 3) == 2;
    sawOff = sawOff || shownFrame(*key, 3) == 0;
    return sawOn && sawOff;
  })) << "the face follows the blink phase";
  // Stopped in the blink's on phase, the key shows its own state again at once.
  ASSERT_TRUE(runUntil([&] { return installedFrame(*key, 3) == 2; }));
  api->setCurrentChannel(6);
  EXPECT_FALSE(key->blinking());
  EXPECT_EQ(installedFrame(*key, 3), 0);
  // The key of a channel that is not paired never blinks.
  auto single = makeSelectKey(7);
  EXPECT_FALSE(single->pairMode());
  api->setCurrentChannel(6);
  settle();
  EXPECT_FALSE(single->blinking());
  // Moved to another channel that is not paired either, it still does not.
  api->assignServerChannel(single.get(), 9);
  settle();
  ASSERT_EQ(single->selectChannel(), 9);
  EXPECT_FALSE(single->pairMode());
  api->setCurrentChannel(8);
  settle();
  EXPECT_FALSE(single->blinking());
  TMemAPIBasic::setDurations(saved);
}

// Of the paired keys, the mono inputs', the buses' and the AUX' blink while their partner is
// selected; the stereo inputs' and those past the AUX do not. An input key paired in the model
// blinks from the moment it is bound.
TEST_F(OnOffButtonImagesTest, WhichPairedKeysBlinkWhileTheirPartnerIsSelected) {
  struct Case {
    int channel;
    bool blinks;
  };
  const Case kCases[] = {{30, true},  {31, true},  {32, false}, {39, false}, {40, true},
                         {47, true},  {48, true},  {55, true},  {56, false}, {57, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.channel);
    if (c.channel < 32) {
      editorStores(mem::kInputPair, mem::kPair, c.channel, 1);
      editorStores(mem::kInputPair, mem::kPair, c.channel ^ 1, 1);
    }
    api->setCurrentChannel(c.channel ^ 1);
    settle();
    auto key = makeSelectKey(c.channel);
    if (c.channel >= 40) {
      key->pairModeChanged(1);
      api->setCurrentChannel(c.channel);
      api->setCurrentChannel(c.channel ^ 1);
      settle();
    }
    ASSERT_TRUE(key->pairMode());
    EXPECT_EQ(key->blinking(), c.blinks);
    // Unpaired, the key stops.
    key->pairModeChanged(0);
    EXPECT_FALSE(key->blinking());
  }
}

// With a refer list the button's editor handles the referred parameters.
TEST_F(OnOffButtonImagesTest, AReferListButtonWritesNothingAndCopiesTheReferredParameters) {
  effectStores(kUnitOfBypass, effectParam(17), 7);
  effectStores(kUnitOfBypass, effectParam(18), 9);
  // An address of the list that names no parameter binds nothing and is left out of the copy.
  auto button = makeButton(QString(), kUnitOfBypass, [](COnOffButtonImages& b) {
    b.setReferNamedAddressList(
        QStringLiteral("FEkEffect/kEffectParam17;FEkEffect/kNoSuchParam;FEkEffect/kEffectParam18"));
  });
  EXPECT_EQ(button->namedAddress(), QStringLiteral("FEkEffect/"));
  ASSERT_EQ(button->referNotifiers().size(), 3u);
  ASSERT_FALSE(button->referNotifiers()[1]->memAPIReady());
  QSignalSpy defaults(button.get(), &COnOffButtonImages::reset2Defaults);
  click(*button);
  EXPECT_TRUE(button->isOn());
  button->reset2defaults(0);
  EXPECT_EQ(defaults.count(), 1);
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    button->copyParameters(out, 0);
  }
  QDataStream in(bytes);
  const TParamInfoReader first(&in);
  const TParamInfoReader second(&in);
  ASSERT_TRUE(first.valid() && second.valid());
  EXPECT_EQ(first.value, 7);
  EXPECT_EQ(second.value, 9);
  EXPECT_TRUE(in.atEnd()) << "one record for each parameter bound";
  EXPECT_TRUE(writes().empty()) << writes().front();
}

// ---- The selected channel as the select keys read it -----------------------------------------

// The select keys light for that channel too: a remote strip's key while the remote layer is
// selected, the channel's key otherwise.
TEST_F(OnOffButtonImagesTest, TheRemoteLayersSelectionWhileItIsTheLayerAndNotTargetFive) {
  api->setCurrentChannel(12);
  settle();
  EXPECT_EQ(getCurrentChannel(*api), 12);
  auto channelKey = makeSelectKey(12);
  auto remoteKey = makeSelectKey(61);
  ASSERT_EQ(remoteKey->selectChannel(), 61);
  auto lit = [&] {
    channelKey->reloadMemoryAPIValues();
    remoteKey->reloadMemoryAPIValues();
    return std::pair(channelKey->isOn(), remoteKey->isOn());
  };
  EXPECT_EQ(lit(), std::pair(true, false));
  editorStores(mem::kBackupKeySelect, mem::kKeySelectLayer, 0, 3);
  editorStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, 0);
  for (int strip : {0, 5, 15, 3}) {
    api->setCurrentChannel(58 + strip);
    EXPECT_EQ(getCurrentChannel(*api), 58 + strip) << "the remote block 58-73";
  }
  settle();
  EXPECT_EQ(lit(), std::pair(false, true));
  editorStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, 5);
  EXPECT_EQ(getCurrentChannel(*api), 12) << "target 5 has no selection of its own";
  EXPECT_EQ(lit(), std::pair(true, false));
  editorStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, 0);
  editorStores(mem::kBackupKeySelect, mem::kKeySelectLayer, 0, 1);
  EXPECT_EQ(getCurrentChannel(*api), 12);
}

}  // namespace
