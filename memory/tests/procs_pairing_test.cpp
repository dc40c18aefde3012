// The pairing procs: mirrors to the partner channel, the pair switches, the AUX send and type
// rules, and the relative links of attenuators, delay times and balances.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "procs_fixture.h"

namespace mem {
namespace {

std::vector<uint16_t> gPairCalls;
void RecordPair(uint16_t channel) {
  gPairCalls.push_back(channel);
}

class Pairing : public ProcsTest {
 protected:
  void SetUp() override {
    ProcsTest::SetUp();
    gPairCalls.clear();
  }
  void Pair(uint32_t pairElement, uint32_t even) {
    Put(pairElement, even, kPair, 1);
    Put(pairElement, even + 1, kPair, 1);
  }
};

TEST_F(Pairing, PairModeAcceptsOnlyZero) {
  EXPECT_EQ(Write(kScenePairMode, 0, kPairMode, 1), kUnchanged);
  EXPECT_EQ(Get(kScenePairMode, 0, kPairMode), 0);
  EXPECT_TRUE(El(kScenePairMode).ExecGroupProc(0, kPairMode, 0, kDirtyAll));
  EXPECT_FALSE(El(kScenePairMode).ExecGroupProc(0, kPairMode, 1, kDirtyAll));
}

struct MirrorCase {
  uint32_t element, pairElement, channel, param;
  int32_t value;
  bool mirrored;  // when the channel is paired
};

TEST_F(Pairing, SimpleMirrorsFollowThePairSwitch) {
  const MirrorCase cases[] = {
      {kInputInsert, kInputPair, 4, kInsertOn, 1, true},
      {kGlobalInputFadeTime, kInputPair, 7, 0, 1, true},
      {kSceneRecallSafeIn, kInputPair, 10, 0, 1, true},
      {kBusInsert, kBusPair, 2, kInsertOn, 1, true},
      {kGlobalBusFadeTime, kBusPair, 5, 0, 1, true},
      {kAUXInsert, kAUXPair, 6, kInsertOn, 1, true},
      {kAuxSendPrePoint, kAUXPair, 1, 0, 1, true},
      {kStereoAttenuator, kStereoPair, 0, kAtt, -200, true},
      {kBusToStereo, kBusPair, 0, kBusToStereoOn, 1, true},
      {kBusToStereo, kBusPair, 1, kBusToStereoLevel, 600, true},
      {kBusToStereo, kBusPair, 0, kBusToStereoPan, 10, false},  // the pan stays per bus
  };
  for (const MirrorCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "element " << c.element << " param " << c.param);
    const uint32_t partner = c.channel ^ 1u;
    const int32_t before = Get(c.element, partner, c.param);
    EXPECT_EQ(Write(c.element, c.channel, c.param, c.value), kOk);
    EXPECT_EQ(Get(c.element, partner, c.param), before) << "unpaired";

    Put(c.element, c.channel, c.param, before);
    Pair(c.pairElement, c.channel & ~1u);
    EXPECT_EQ(Write(c.element, c.channel, c.param, c.value), kOk);
    EXPECT_EQ(Get(c.element, partner, c.param), c.mirrored ? c.value : before) << "paired";

    Put(c.element, c.channel, c.param, before);
    Put(c.element, partner, c.param, before);
    Put(c.pairElement, c.channel, kPair, 0);
    Put(c.pairElement, partner, kPair, 0);
  }
  // The matrix has no channels: its bound procs never run, every write is out of range.
  EXPECT_EQ(Write(kMatrixAttenuator, 0, kAtt, -10), kOutOfRange);
  EXPECT_FALSE(El(kMatrixAttenuator).ExecGroupProc(0, kAtt, -10, kDirtyAll));
}

TEST_F(Pairing, UnpairingAnInputClearsTheDynamicsLinksOfBothChannels) {
  El(kInputPair).SetChPairCallbackProc(RecordPair);
  EXPECT_EQ(Write(kInputPair, 5, kPair, 1), kOk);
  EXPECT_EQ(Get(kInputPair, 4, kPair), 1);
  EXPECT_EQ(gPairCalls, std::vector<uint16_t>{4});
  for (uint32_t c : {4u, 5u}) {
    Put(kInputGate, c, kGateLink, 1);
    Put(kInputComp, c, kCompLink, 1);
  }
  EXPECT_EQ(Write(kInputPair, 4, kPair, 0), kOk);
  for (uint32_t c : {4u, 5u}) {
    EXPECT_EQ(Get(kInputPair, c, kPair), 0) << c;
    EXPECT_EQ(Get(kInputGate, c, kGateLink), 0) << c;
    EXPECT_EQ(Get(kInputComp, c, kCompLink), 0) << c;
  }
  EXPECT_EQ(gPairCalls.size(), 1u);  // unpairing raises no notification

  // The stereo inputs stay paired, from the first to the last; the last mono pair pairs.
  for (uint32_t c : {32u, 33u, 39u}) {
    EXPECT_EQ(Write(kInputPair, c, kPair, 0), kUnchanged) << c;
    EXPECT_EQ(Get(kInputPair, c, kPair), 1) << c;
    EXPECT_EQ(Get(kInputPair, c ^ 1u, kPair), 1) << c;
  }
  EXPECT_EQ(Write(kInputPair, 31, kPair, 1), kOk);
  EXPECT_EQ(Get(kInputPair, 30, kPair), 1);
}

TEST_F(Pairing, BusAndStereoPairSwitches) {
  El(kBusPair).SetBusPairCallbackProc(RecordPair);
  EXPECT_EQ(Write(kBusPair, 3, kPair, 1), kOk);
  EXPECT_EQ(Get(kBusPair, 2, kPair), 1);
  EXPECT_EQ(gPairCalls, std::vector<uint16_t>{2});
  Put(kBusComp, 2, kCompLink, 1);
  Put(kBusComp, 3, kCompLink, 1);
  EXPECT_EQ(Write(kBusPair, 2, kPair, 0), kOk);
  EXPECT_EQ(Get(kBusPair, 3, kPair), 0);
  EXPECT_EQ(Get(kBusComp, 2, kCompLink), 0);
  EXPECT_EQ(Get(kBusComp, 3, kCompLink), 0);

  EXPECT_EQ(Write(kStereoPair, 0, kPair, 1), kOk);
  EXPECT_EQ(Get(kStereoPair, 1, kPair), 1);
  // The stereo insert is mirrored whatever the pair state.
  Put(kStereoPair, 0, kPair, 0);
  Put(kStereoPair, 1, kPair, 0);
  EXPECT_EQ(Write(kStereoInsert, 1, kInsertLocInsert, 1), kOk);
  EXPECT_EQ(Get(kStereoInsert, 0, kInsertLocInsert), 1);
}

TEST_F(Pairing, AUXPairSwitchAndSurroundPairFlag) {
  El(kAUXPair).SetAUXPairCallbackProc(RecordPair);
  // kPairFS: AUX 1-4 in surround mode 1, AUX 1-6 in mode 2, all eight in mode 3, none in stereo;
  // an accepted flag goes to the partner too.
  const struct {
    int32_t mode;
    uint32_t aux;
    bool accepted;
  } flags[] = {{1, 3, true}, {1, 4, false}, {2, 4, true},  {2, 5, true},
               {2, 6, false}, {3, 7, true}, {3, 6, true}, {0, 0, false}};
  for (const auto& f : flags) {
    SCOPED_TRACE(testing::Message() << "mode " << f.mode << " AUX " << f.aux);
    Put(kSceneSurroundMode, 0, kSurroundMode, f.mode);
    EXPECT_EQ(Write(kAUXPair, f.aux, kPairFS, 1), f.accepted ? kOk : kUnchanged);
    EXPECT_EQ(Get(kAUXPair, f.aux, kPairFS), f.accepted ? 1 : 0);
    EXPECT_EQ(Get(kAUXPair, f.aux ^ 1u, kPairFS), f.accepted ? 1 : 0);
    Put(kAUXPair, f.aux, kPairFS, 0);
    Put(kAUXPair, f.aux ^ 1u, kPairFS, 0);
  }
  Put(kSceneSurroundMode, 0, kSurroundMode, 2);
  EXPECT_EQ(Write(kAUXPair, 4, kPairFS, 1), kOk);

  // A surround pair cannot be paired by hand, only by a recall.
  EXPECT_EQ(Write(kAUXPair, 5, kPair, 1), kUnchanged);
  m.SetRecalling(true);
  EXPECT_EQ(Write(kAUXPair, 5, kPair, 1), kOk);
  m.SetRecalling(false);
  EXPECT_EQ(Get(kAUXPair, 4, kPair), 1);
  EXPECT_EQ(gPairCalls, std::vector<uint16_t>{4});

  // With the pan link of AUX 3/4 on, pairing them copies every input's pan into the AUX pan.
  Put(kScenePanLink, 0, kPanLinkAUX0304, 1);
  Put(kInputChannelPan, 0, kChannelPan, -20);
  Put(kInputChannelPan, 39, kChannelPan, 33);
  for (uint32_t c : {2u, 3u}) Put(kAUXComp, c, kCompLink, 1);
  EXPECT_EQ(Write(kAUXPair, 2, kPair, 1), kOk);
  EXPECT_EQ(Get(kAUXPair, 3, kPair), 1);
  EXPECT_EQ(Get(kAUXComp, 2, kCompLink), 1);  // pairing keeps the links
  EXPECT_EQ(Get(kAUXComp, 3, kCompLink), 1);
  EXPECT_EQ(Get(kInputAUXPan, 0, kAUX0304Pan), -20);
  EXPECT_EQ(Get(kInputAUXPan, 39, kAUX0304Pan), 33);
  EXPECT_EQ(Write(kAUXPair, 3, kPair, 0), kOk);
  EXPECT_EQ(Get(kAUXPair, 2, kPair), 0);
  EXPECT_EQ(Get(kAUXComp, 2, kCompLink), 0);
  EXPECT_EQ(Get(kAUXComp, 3, kCompLink), 0);
  EXPECT_EQ(gPairCalls, (std::vector<uint16_t>{4, 2}));
}

TEST_F(Pairing, AUXTypeResetsEveryInputsSendsOfThePair) {
  Pair(kAUXPair, 2);
  EXPECT_EQ(Write(kAUXType, 2, kAUXTypeIndex, 1), kOk);  // fixed
  EXPECT_EQ(Get(kAUXType, 3, kAUXTypeIndex), 1);
  for (uint32_t c = 0; c < 40; ++c) {
    for (uint32_t aux : {2u, 3u}) {
      EXPECT_EQ(Get(kInputAUX, c, 3 * aux), 0) << c;        // off
      EXPECT_EQ(Get(kInputAUX, c, 3 * aux + 1), 0) << c;    // post
      EXPECT_EQ(Get(kInputAUX, c, 3 * aux + 2), 823) << c;  // nominal level
    }
    EXPECT_EQ(Get(kInputAUX, c, kAUX2Level), 0) << c;  // other AUX untouched
  }
  Put(kInputAUX, 7, kAUX3Pre, 1);
  EXPECT_EQ(Write(kAUXType, 3, kAUXTypeIndex, 0), kOk);  // variable
  EXPECT_EQ(Get(kAUXType, 2, kAUXTypeIndex), 0);
  for (uint32_t aux : {2u, 3u}) {
    EXPECT_EQ(Get(kInputAUX, 7, 3 * aux), 1);
    EXPECT_EQ(Get(kInputAUX, 7, 3 * aux + 1), 0);
    EXPECT_EQ(Get(kInputAUX, 7, 3 * aux + 2), 0);
  }
}

TEST_F(Pairing, FixedSendsRefusePreAndLevelAndMirrorOnOnlyOnStereoInputs) {
  Put(kAUXType, 2, kAUXTypeIndex, 1);
  Pair(kInputPair, 6);
  Pair(kInputPair, 30);
  EXPECT_EQ(Write(kInputAUX, 0, kAUX3Level, 100), kUnchanged);
  EXPECT_EQ(Write(kInputAUX, 35, kAUX3Pre, 1), kUnchanged);
  EXPECT_EQ(Get(kInputAUX, 0, kAUX3Level), 0);
  // The on switch of a paired mono input stays its own, up to the last mono input; from the
  // first stereo input on it goes to the partner.
  const struct {
    uint32_t channel;
    bool mirrored;
  } cases[] = {{6, false}, {31, false}, {32, true}, {35, true}, {39, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << c.channel);
    ASSERT_EQ(Get(kInputAUX, c.channel ^ 1u, kAUX3On), 1);  // sends are on by default
    EXPECT_EQ(Write(kInputAUX, c.channel, kAUX3On, 0), kOk);
    EXPECT_EQ(Get(kInputAUX, c.channel ^ 1u, kAUX3On), c.mirrored ? 0 : 1);
    Put(kInputAUX, c.channel, kAUX3On, 1);
    Put(kInputAUX, c.channel ^ 1u, kAUX3On, 1);
  }
}

TEST_F(Pairing, VariableSendsFollowTheInputPairAndTheAUXPair) {
  Pair(kInputPair, 2);
  Pair(kAUXPair, 0);
  EXPECT_EQ(Write(kInputAUX, 2, kAUX1Level, 500), kOk);
  EXPECT_EQ(Get(kInputAUX, 2, kAUX1Level), 500);
  EXPECT_EQ(Get(kInputAUX, 3, kAUX1Level), 500);
  EXPECT_EQ(Get(kInputAUX, 2, kAUX2Level), 500);
  EXPECT_EQ(Get(kInputAUX, 3, kAUX2Level), 500);
  // From the odd AUX of a pair to the even one; an unpaired input keeps to itself.
  EXPECT_EQ(Write(kInputAUX, 9, kAUX2Pre, 1), kOk);
  EXPECT_EQ(Get(kInputAUX, 9, kAUX1Pre), 1);
  EXPECT_EQ(Get(kInputAUX, 8, kAUX1Pre), 0);
  EXPECT_EQ(Get(kInputAUX, 8, kAUX2Pre), 0);
}

struct LinkCase {
  const char* rule;
  int32_t first, partner, write;
  int expect;
  int32_t firstAfter, partnerAfter;
};

TEST_F(Pairing, AttenuatorsOfAPairKeepTheirOffset) {
  const LinkCase cases[] = {
      {"raised within the limits", -100, 50, -60, kOk, -60, 90},
      {"raised past the partner's maximum", -100, 50, -20, kOk, -30, 120},
      {"lowered past the partner's minimum", -100, -900, -200, kOk, -160, -960},
      {"partner at its maximum", -100, 120, 0, kUnchanged, -100, 120},
      {"partner at its minimum", -100, -960, -300, kUnchanged, -100, -960},
  };
  struct Kind {
    uint32_t att, pair, channel;
  };
  const Kind kinds[] = {{kInputAttenuator, kInputPair, 10},
                        {kBusAttenuator, kBusPair, 4},
                        {kAUXAttenuator, kAUXPair, 7}};
  for (const Kind& k : kinds) {
    Pair(k.pair, k.channel & ~1u);
    for (const LinkCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "element " << k.att << ": " << c.rule);
      Put(k.att, k.channel, kAtt, c.first);
      Put(k.att, k.channel ^ 1u, kAtt, c.partner);
      EXPECT_EQ(Write(k.att, k.channel, kAtt, c.write), c.expect);
      EXPECT_EQ(Get(k.att, k.channel, kAtt), c.firstAfter);
      EXPECT_EQ(Get(k.att, k.channel ^ 1u, kAtt), c.partnerAfter);
    }
  }
  // The bit shift, unpaired channels and recalls are not linked.
  Pair(kInputPair, 0);
  EXPECT_EQ(Write(kInputAttenuator, 0, kAttBitShift, 1), kOk);
  EXPECT_EQ(Get(kInputAttenuator, 1, kAttBitShift), 0);
  EXPECT_EQ(Write(kInputAttenuator, 12, kAtt, -10), kOk);
  EXPECT_EQ(Get(kInputAttenuator, 13, kAtt), 0);
  m.SetRecalling(true);
  EXPECT_EQ(Write(kInputAttenuator, 0, kAtt, -10), kOk);
  EXPECT_EQ(Get(kInputAttenuator, 1, kAtt), 0);
}

TEST_F(Pairing, DelayTimesAreLinkedOnlyInTheLinkedDelayMode) {
  Pair(kInputPair, 0);
  Pair(kStereoPair, 0);
  Put(kInputDelay, 0, kInDelayTime, 100);
  Put(kInputDelay, 1, kInDelayTime, 300);
  EXPECT_EQ(Write(kInputDelay, 0, kInDelayTime, 150), kOk);
  EXPECT_EQ(Get(kInputDelay, 1, kInDelayTime), 300);  // delay mode 0: independent
  Put(kSceneDelayMode, 0, kDelayMode, 1);
  EXPECT_EQ(Write(kInputDelay, 0, kInDelayTime, 200), kOk);
  EXPECT_EQ(Get(kInputDelay, 1, kInDelayTime), 350);
  EXPECT_EQ(Write(kInputDelay, 0, kInDelayOn, 1), kOk);
  EXPECT_EQ(Get(kInputDelay, 1, kInDelayOn), 0);
  const int32_t max = El(kStereoDelay).GetIndParamMax(kOutDelayTime);
  Put(kStereoDelay, 1, kOutDelayTime, max - 5);
  EXPECT_EQ(Write(kStereoDelay, 0, kOutDelayTime, 100), kOk);
  EXPECT_EQ(Get(kStereoDelay, 0, kOutDelayTime), 5);
  EXPECT_EQ(Get(kStereoDelay, 1, kOutDelayTime), max);
}

// Every kind of delay pair is linked in the linked mode, by its own pair switch, and not in a
// recall.
TEST_F(Pairing, DelayPairsOfEveryKindFollowTheirOwnPairSwitch) {
  struct Kind {
    uint32_t delay, pair, time;
  };
  const Kind kinds[] = {{kInputDelay, kInputPair, kInDelayTime},
                        {kBusDelay, kBusPair, kOutDelayTime},
                        {kAUXDelay, kAUXPair, kOutDelayTime},
                        {kStereoDelay, kStereoPair, kOutDelayTime}};
  Put(kSceneDelayMode, 0, kDelayMode, 1);
  for (const Kind& k : kinds) {
    SCOPED_TRACE(testing::Message() << "delay element " << k.delay);
    Put(k.delay, 0, k.time, 100);
    Put(k.delay, 1, k.time, 300);
    EXPECT_EQ(Write(k.delay, 0, k.time, 110), kOk);
    EXPECT_EQ(Get(k.delay, 1, k.time), 300) << "unpaired";
    Pair(k.pair, 0);
    Put(k.delay, 0, k.time, 100);
    Put(k.delay, 1, k.time, 300);
    EXPECT_EQ(Write(k.delay, 0, k.time, 150), kOk);
    EXPECT_EQ(Get(k.delay, 1, k.time), 350);
    m.SetRecalling(true);
    EXPECT_EQ(Write(k.delay, 0, k.time, 120), kOk);
    m.SetRecalling(false);
    EXPECT_EQ(Get(k.delay, 1, k.time), 350);
    Put(k.pair, 0, kPair, 0);
    Put(k.pair, 1, kPair, 0);
  }
}

TEST_F(Pairing, StereoBalancesMoveInOppositeDirections) {
  const LinkCase cases[] = {
      {"mirrored move", 10, -10, 20, kOk, 20, -20},
      {"partner cut at the minimum", 50, -60, 63, kOk, 53, -63},
      {"partner cut at the maximum", -50, 60, -63, kOk, -53, 63},
      {"partner already at the bound: the same value is written again", 0, -63, 30, kOk, 0, -63},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.rule);
    Put(kStereoBalance, 0, kBalance, c.first);
    Put(kStereoBalance, 1, kBalance, c.partner);
    EXPECT_EQ(Write(kStereoBalance, 0, kBalance, c.write), c.expect);
    EXPECT_EQ(Get(kStereoBalance, 0, kBalance), c.firstAfter);
    EXPECT_EQ(Get(kStereoBalance, 1, kBalance), c.partnerAfter);
  }
}

TEST_F(Pairing, ABalanceBeyondItsLimitsMovesThePartnerOnlyToItsLimit) {
  // The group procs are handed values as they come; the widest ones must not overflow the
  // differences of the link.
  const struct {
    int32_t value;
    int32_t partnerAfter;
  } cases[] = {{INT32_MIN, 63}, {INT32_MAX, -63}, {-64, 63}, {64, -63}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Put(kStereoBalance, 0, kBalance, 0);
    Put(kStereoBalance, 1, kBalance, 0);
    EXPECT_TRUE(El(kStereoBalance).ExecGroupProc(0, kBalance, c.value, kDirtyAll));
    EXPECT_EQ(Get(kStereoBalance, 1, kBalance), c.partnerAfter);
  }
}

TEST_F(Pairing, InputRouting) {
  Pair(kInputPair, 0);
  Pair(kInputPair, 30);
  // The direct out exists on the mono inputs only, unmirrored; the pan and the bus assignments
  // are mirrored on the stereo inputs and per channel on the mono inputs, at the first and the
  // last of each.
  const struct {
    uint32_t channel, param;
    int expect;
    bool mirrored;
  } cases[] = {
      {33, kRoutingDirect, kUnchanged, false}, {32, kRoutingDirect, kUnchanged, false},
      {0, kRoutingDirect, kOk, false},         {31, kRoutingDirect, kOk, false},
      {0, kRoutingBus3, kOk, false},           {31, kRoutingBus8, kOk, false},
      {30, kRoutingPan, kOk, false},           {33, kRoutingBus3, kOk, true},
      {32, kRoutingBus1, kOk, true},           {39, kRoutingBus8, kOk, true},
      {34, kRoutingPan, kOk, true},           {32, kRoutingStereo, kOk, true},
      {39, kRoutingStereo, kOk, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << c.channel << " param " << c.param);
    const int32_t value = 1 - Get(kInputRouting, c.channel, c.param);
    const int32_t partner = Get(kInputRouting, c.channel ^ 1u, c.param);
    EXPECT_EQ(Write(kInputRouting, c.channel, c.param, value), c.expect);
    EXPECT_EQ(Get(kInputRouting, c.channel ^ 1u, c.param), c.mirrored ? value : partner);
  }
  // The stereo bus: mirrored on a mono pair only with preference 46 and outside scene recalls.
  EXPECT_EQ(Write(kInputRouting, 0, kRoutingStereo, 1), kOk);
  EXPECT_EQ(Get(kInputRouting, 1, kRoutingStereo), 0);
  Put(kSetupPreference, 46, kPreference, 1);
  Put(kInputRouting, 1, kRoutingStereo, 1);
  m.SetSceneRecalling(true);
  EXPECT_EQ(Write(kInputRouting, 0, kRoutingStereo, 0), kOk);
  EXPECT_EQ(Get(kInputRouting, 1, kRoutingStereo), 1);
  m.SetSceneRecalling(false);
  Put(kInputRouting, 1, kRoutingStereo, 0);
  EXPECT_EQ(Write(kInputRouting, 0, kRoutingStereo, 1), kOk);
  EXPECT_EQ(Get(kInputRouting, 1, kRoutingStereo), 1);
}

}  // namespace
}  // namespace mem
