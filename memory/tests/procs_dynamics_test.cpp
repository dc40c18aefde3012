// EQ and dynamics: display hints, EQ and dynamics groups, pairs and links, compressor limits by
// type, the gate's key channel.
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "procs/procs_dynamics.h"
#include "procs_fixture.h"

namespace mem {
namespace {

class Dynamics : public ProcsTest {
 protected:
  void Pair(uint32_t even) {
    Put(kInputPair, even, kPair, 1);
    Put(kInputPair, even + 1, kPair, 1);
  }
  // Only the marks the case expects: every other EQ parameter of the channel unmarked.
  void ExpectHintsOnly(uint32_t element, uint32_t channel, const std::vector<uint32_t>& hinted,
                       uint32_t written) {
    for (uint32_t p = 0; p < 16; ++p) {
      const bool expected =
          p == written || std::find(hinted.begin(), hinted.end(), p) != hinted.end();
      EXPECT_EQ(Dirty(element, channel, p), expected) << "param " << p;
    }
  }
};

TEST_F(Dynamics, EQWritesHintTheParametersThatChangeMeaning) {
  struct Case {
    uint32_t param;
    int32_t before, value;
    std::vector<uint32_t> hinted;
  };
  const Case cases[] = {
      {kEQLowQ, 20, 44, {kEQHPFOn}},
      {kEQLowQ, 44, 20, {kEQLowG}},
      {kEQLowQ, 20, 43, {kEQLPFOn}},
      {kEQLowQ, 20, 30, {}},
      {kEQHiQ, 10, 43, {kEQLPFOn}},
      {kEQHiQ, 43, 10, {kEQHiG}},
      {kEQMode, 0, 1, {kEQLowG, kEQLowMidG, kEQHiMidG, kEQHiG}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "param " << c.param << " " << c.before << " -> " << c.value);
    Put(kInputEQ, 3, c.param, c.before);
    ClearDirty();
    const int32_t hpf = Get(kInputEQ, 3, kEQHPFOn), lowG = Get(kInputEQ, 3, kEQLowG);
    EXPECT_EQ(Write(kInputEQ, 3, c.param, c.value), kOk);
    EXPECT_EQ(Get(kInputEQ, 3, c.param), c.value);
    EXPECT_EQ(Get(kInputEQ, 3, kEQHPFOn), hpf);  // hints change no value
    EXPECT_EQ(Get(kInputEQ, 3, kEQLowG), lowG);
    ExpectHintsOnly(kInputEQ, 3, c.hinted, c.param);
  }
}

TEST_F(Dynamics, EQGroupMembersAndPartnersShareEveryWrite) {
  Put(kSceneInputGroup, 0, kInEQGroup2, 1);
  Put(kInputGroup, 0, kInGroupEQ2, 1);
  Put(kInputGroup, 5, kInGroupEQ2, 1);
  EXPECT_EQ(Write(kInputEQ, 0, kEQLowMidG, 60), kOk);
  EXPECT_EQ(Get(kInputEQ, 5, kEQLowMidG), 60);
  EXPECT_EQ(Write(kInputEQ, 0, kEQLowQ, 44), kOk);  // the member gets its hints too
  EXPECT_TRUE(Dirty(kInputEQ, 5, kEQHPFOn));
  ClearDirty();
  EXPECT_EQ(Write(kInputEQ, 0, kEQLowQ, 20), kOk);  // judged on the member's value before
  EXPECT_TRUE(Dirty(kInputEQ, 5, kEQLowG));

  m.SetSceneRecalling(true);
  EXPECT_EQ(Write(kInputEQ, 0, kEQLowMidG, 70), kOk);
  EXPECT_EQ(Get(kInputEQ, 5, kEQLowMidG), 60);
  m.SetSceneRecalling(false);

  Pair(8);
  EXPECT_EQ(Write(kInputEQ, 9, kEQHiF, 80), kOk);
  EXPECT_EQ(Get(kInputEQ, 8, kEQHiF), 80);
  // The partner's hints come with the write, judged on the partner's own value before it.
  ClearDirty();
  EXPECT_EQ(Write(kInputEQ, 9, kEQLowQ, 44), kOk);
  EXPECT_EQ(Get(kInputEQ, 8, kEQLowQ), 44);
  EXPECT_TRUE(Dirty(kInputEQ, 8, kEQHPFOn));
  Put(kInputEQ, 9, kEQHiQ, 43);
  ClearDirty();
  EXPECT_EQ(Write(kInputEQ, 9, kEQHiQ, 10), kOk);
  EXPECT_TRUE(Dirty(kInputEQ, 9, kEQHiG));
  EXPECT_FALSE(Dirty(kInputEQ, 8, kEQHiG));  // the partner's Q was not the low-pass
}

TEST_F(Dynamics, OutputEQGroupsSpanBusesAUXAndStereo) {
  Put(kSceneOutputGroup, 0, kOutEQGroup1, 1);
  Put(kBusOutGroup, 1, kBusGroupEQ1, 1);
  Put(kBusOutGroup, 2, kBusGroupEQ1, 1);
  Put(kStereoOutGroup, 0, kBusGroupEQ1, 1);
  EXPECT_EQ(Write(kBusEQ, 1, kEQHiG, -40), kOk);
  EXPECT_EQ(Get(kBusEQ, 2, kEQHiG), -40);
  EXPECT_EQ(Get(kStereoEQ, 0, kEQHiG), -40);
  EXPECT_TRUE(Dirty(kBusEQ, 2, kEQHiG));
  for (uint32_t p = 0; p < El(kBusOutGroup).GetNumParams(); ++p) {
    EXPECT_FALSE(Dirty(kBusOutGroup, 2, p)) << p;  // the member's group parameters stay unmarked
  }
  EXPECT_EQ(Get(kBusEQ, 3, kEQHiG), 0);
  // A paired output takes its partner along, with the partner's hints.
  Put(kBusPair, 6, kPair, 1);
  Put(kBusPair, 7, kPair, 1);
  ClearDirty();
  EXPECT_EQ(Write(kBusEQ, 7, kEQLowQ, 44), kOk);
  EXPECT_EQ(Get(kBusEQ, 6, kEQLowQ), 44);
  EXPECT_TRUE(Dirty(kBusEQ, 6, kEQHPFOn));
}

TEST_F(Dynamics, ANewcomerTakesTheGroupsEQAndLeavesItsOtherGroups) {
  const CElement& eq = El(kInputEQ);
  for (uint32_t p = 0; p < 16; ++p) {
    const int32_t max = eq.GetIndParamMax(p);
    Put(kInputEQ, 12, p, eq.GetIndParamDefault(p) != max ? max : eq.GetIndParamMin(p));
  }
  Put(kInputGroup, 12, kInGroupEQ3, 1);
  Put(kInputGroup, 6, kInGroupEQ1, 1);
  Put(kInputGroup, 7, kInGroupEQ4, 1);
  Pair(6);

  EXPECT_EQ(Write(kInputGroup, 7, kInGroupEQ3, 1), kOk);
  for (uint32_t p = 0; p < 16; ++p) {
    EXPECT_EQ(Get(kInputEQ, 7, p), Get(kInputEQ, 12, p)) << p;
    EXPECT_EQ(Get(kInputEQ, 6, p), Get(kInputEQ, 12, p)) << p;  // and its pair partner
  }
  for (uint32_t c : {6u, 7u}) {
    for (uint32_t g = 0; g < 4; ++g) {
      EXPECT_EQ(Get(kInputGroup, c, kInGroupEQ1 + g), g == 2 ? 1 : 0) << c << " " << g;
    }
  }
}

// An output newcomer takes the EQ of the group's first other member in the output order (buses,
// AUX, matrix, stereo), read from that member's own kind of EQ.
TEST_F(Dynamics, AnOutputEQNewcomerTakesTheFirstOtherMembersEQOfItsOwnKind) {
  Put(kSceneOutputGroup, 0, kOutEQGroup2, 1);
  Put(kBusOutGroup, 2, kBusGroupEQ2, 1);
  Put(kBusEQ, 2, kEQHiF, 100);
  Put(kStereoOutGroup, 0, kBusGroupEQ2, 1);
  Put(kStereoEQ, 0, kEQHiF, 77);
  Put(kAUXEQ, 2, kEQHiF, 55);  // the AUX with the bus member's channel number
  EXPECT_EQ(Write(kAUXOutGroup, 5, kBusGroupEQ2, 1), kOk);
  EXPECT_EQ(Get(kAUXEQ, 5, kEQHiF), 100);
}

TEST_F(Dynamics, CompressorLimitsFollowTheType) {
  // A new type cuts the ratio (types 2 and 3) or the knee (types 0 and 1) it cannot take.
  const struct {
    int32_t from, type, ratio, knee, wantRatio, wantKnee;
  } types[] = {
      {0, 2, 15, 30, 14, 30}, {0, 3, 15, 30, 14, 30}, {0, 3, 14, 30, 14, 30},
      {2, 0, 15, 6, 15, 5},   {2, 1, 15, 30, 15, 5},  {3, 0, 15, 5, 15, 5},
      {0, 2, 15, 3, 14, 3},   {1, 2, 10, 30, 10, 30}, {2, 0, 3, 30, 3, 5},
      {3, 1, 15, 3, 15, 3},
  };
  for (const auto& t : types) {
    SCOPED_TRACE(testing::Message() << "type " << t.from << " -> " << t.type);
    Put(kInputComp, 2, kCompType, t.from);
    Put(kInputComp, 2, kCompRatio, t.ratio);
    Put(kInputComp, 2, kCompKnee, t.knee);
    EXPECT_EQ(Write(kInputComp, 2, kCompType, t.type), kOk);
    EXPECT_EQ(Get(kInputComp, 2, kCompRatio), t.wantRatio);
    EXPECT_EQ(Get(kInputComp, 2, kCompKnee), t.wantKnee);
  }
  // And a ratio or knee written under a type is held to what the type takes.
  const struct {
    int32_t type;
    uint32_t param;
    int32_t value, stored;
  } writes[] = {
      {2, kCompRatio, 15, 14}, {3, kCompRatio, 15, 14}, {1, kCompRatio, 15, 15},
      {0, kCompKnee, 60, 5},   {1, kCompKnee, 6, 5},    {1, kCompKnee, 3, 3},
      {2, kCompKnee, 60, 60},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(testing::Message() << "type " << w.type << " param " << w.param);
    Put(kInputComp, 2, kCompType, w.type);
    Put(kInputComp, 2, w.param, 1);
    EXPECT_EQ(Write(kInputComp, 2, w.param, w.value), kOk);
    EXPECT_EQ(Get(kInputComp, 2, w.param), w.stored);
  }

  Put(kInputComp, 2, kCompType, 3);
  Put(kInputComp, 2, kCompRatio, 10);
  EXPECT_EQ(Write(kInputComp, 2, kCompRatio, 15), kOk);
  EXPECT_EQ(Get(kInputComp, 2, kCompRatio), 14);
  // Brought back onto the stored value: nothing changed.
  EXPECT_EQ(Write(kInputComp, 2, kCompRatio, 15), kUnchanged);

  Put(kBusComp, 4, kCompType, 2);
  EXPECT_EQ(Write(kBusComp, 4, kCompRatio, 15), kOk);
  EXPECT_EQ(Get(kBusComp, 4, kCompRatio), 14);
}

// Each output kind's EQ and compressor follow a partner through that kind's own pair switch
// only, and a paired input's compressor without its link switch.
TEST_F(Dynamics, EachKindFollowsItsOwnPairSwitch) {
  const struct {
    const char* name;
    uint32_t eq, comp, pair;
  } kinds[] = {{"bus", kBusEQ, kBusComp, kBusPair},
               {"AUX", kAUXEQ, kAUXComp, kAUXPair},
               {"stereo", kStereoEQ, kStereoComp, kStereoPair}};
  const uint32_t pairs[] = {kBusPair, kAUXPair, kStereoPair};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    for (bool own : {false, true}) {
      for (uint32_t p : pairs) {
        const int32_t on = (p == k.pair) == own ? 1 : 0;
        Put(p, 0, kPair, on);
        Put(p, 1, kPair, on);
      }
      Put(k.eq, 1, kEQLowG, 0);
      Put(k.comp, 1, kCompAttack, 0);
      EXPECT_EQ(Write(k.eq, 0, kEQLowG, own ? 7 : 6), kOk);
      EXPECT_EQ(Get(k.eq, 1, kEQLowG), own ? 7 : 0) << (own ? "paired" : "other kinds paired");
      EXPECT_EQ(Write(k.comp, 0, kCompAttack, own ? 21 : 20), kOk);
      EXPECT_EQ(Get(k.comp, 1, kCompAttack), own ? 21 : 0)
          << (own ? "paired" : "other kinds paired");
    }
    for (uint32_t p : pairs) {
      Put(p, 0, kPair, 0);
      Put(p, 1, kPair, 0);
    }
  }
  Pair(10);
  Put(kInputComp, 10, kCompGain, 9);
  EXPECT_EQ(Write(kInputComp, 10, kCompAttack, 33), kOk);
  EXPECT_EQ(Get(kInputComp, 11, kCompAttack), 33);
  EXPECT_EQ(Get(kInputComp, 11, kCompGain), 9);
  // A recall stores the written parameter on the partner; the rest comes with the recall.
  Put(kInputComp, 10, kCompGain, 4);
  m.SetRecalling(true);
  EXPECT_EQ(Write(kInputComp, 10, kCompAttack, 34), kOk);
  m.SetRecalling(false);
  EXPECT_EQ(Get(kInputComp, 11, kCompAttack), 34);
  EXPECT_EQ(Get(kInputComp, 11, kCompGain), 9);
}

// A channel joining a dynamics group leaves its others, and so does its linked partner.
TEST_F(Dynamics, ADynamicsNewcomerAndItsPartnerLeaveTheirOtherGroups) {
  Put(kInputComp, 8, kCompLink, 1);
  Put(kInputComp, 9, kCompLink, 1);
  Put(kInputGroup, 8, kInGroupDynamics1, 1);
  Put(kInputGroup, 9, kInGroupDynamics2, 1);
  EXPECT_EQ(Write(kInputGroup, 9, kInGroupDynamics4, 1), kOk);
  for (uint32_t c : {8u, 9u}) {
    for (uint32_t g = 0; g < 4; ++g) {
      EXPECT_EQ(Get(kInputGroup, c, kInGroupDynamics1 + g), g == 3 ? 1 : 0)
          << "input " << c << " group " << g;
    }
  }
}

TEST_F(Dynamics, CompressorLinkOfNeighbouringInputs) {
  Put(kInputComp, 4, kCompThreshold, -200);
  Put(kInputComp, 4, kCompAttack, 40);
  Put(kInputGroup, 4, kInGroupDynamics3, 1);
  EXPECT_EQ(Write(kInputComp, 4, kCompLink, 1), kOk);
  EXPECT_EQ(Get(kInputComp, 5, kCompLink), 1);
  EXPECT_EQ(Get(kInputComp, 5, kCompThreshold), -200);
  EXPECT_EQ(Get(kInputComp, 5, kCompAttack), 40);
  EXPECT_EQ(Get(kInputGroup, 5, kInGroupDynamics3), 1);

  // Linked, every write reaches the partner with the rest of the settings, its location too.
  Put(kInputComp, 4, kCompGain, 9);
  Put(kInputComp, 4, kCompLocComp, 2);
  EXPECT_EQ(Write(kInputComp, 4, kCompRelease, 77), kOk);
  EXPECT_EQ(Get(kInputComp, 5, kCompRelease), 77);
  EXPECT_EQ(Get(kInputComp, 5, kCompGain), 9);
  EXPECT_EQ(Get(kInputComp, 5, kCompLocComp), 2);
  Put(kInputComp, 5, kCompLocComp, 0);
  EXPECT_EQ(Write(kInputComp, 5, kCompRatio, 3), kOk);  // from either side
  EXPECT_EQ(Get(kInputComp, 4, kCompRatio), 3);
  EXPECT_EQ(Get(kInputComp, 4, kCompLocComp), 0);

  EXPECT_EQ(Write(kInputComp, 4, kCompLink, 0), kOk);
  EXPECT_EQ(Get(kInputComp, 5, kCompLink), 0);

  Pair(10);
  Put(kInputComp, 10, kCompLink, 1);
  Put(kInputComp, 11, kCompLink, 1);
  EXPECT_EQ(Write(kInputComp, 10, kCompLink, 0), kUnchanged);
  EXPECT_EQ(Get(kInputComp, 11, kCompLink), 1);
  // The stereo inputs have no compressor.
  EXPECT_EQ(Write(kInputComp, 34, kCompOn, 1), kOutOfRange);
}

TEST_F(Dynamics, DynamicsGroupMembersShareTheCompressorButNotItsLocation) {
  Put(kSceneInputGroup, 0, kInDynamicsGroup1, 1);
  for (uint32_t c : {1u, 20u}) Put(kInputGroup, c, kInGroupDynamics1, 1);
  Put(kInputComp, 1, kCompGain, 33);
  Put(kInputComp, 1, kCompLocComp, 1);
  EXPECT_EQ(Write(kInputComp, 1, kCompAttack, 12), kOk);
  EXPECT_EQ(Get(kInputComp, 20, kCompAttack), 12);
  EXPECT_EQ(Get(kInputComp, 20, kCompGain), 33);
  EXPECT_EQ(Get(kInputComp, 20, kCompLocComp), 0);  // the other settings, not the location
  Put(kInputComp, 1, kCompLocComp, 0);
  EXPECT_EQ(Write(kInputComp, 1, kCompLocComp, 2), kOk);
  EXPECT_EQ(Get(kInputComp, 20, kCompLocComp), 0);

  // A newcomer takes the compressor of the group's other member, whichever side of it the
  // newcomer lies, among the inputs and across the output kinds.
  const struct {
    uint32_t comp, group, channel, memberComp, memberGroup, member;
  } newcomers[] = {
      {kInputComp, kInputGroup, 9, kInputComp, kInputGroup, 3},
      {kInputComp, kInputGroup, 9, kInputComp, kInputGroup, 31},
      {kBusComp, kBusOutGroup, 2, kAUXComp, kAUXOutGroup, 6},
      {kStereoComp, kStereoOutGroup, 1, kBusComp, kBusOutGroup, 0},
  };
  for (const auto& n : newcomers) {
    SCOPED_TRACE(testing::Message() << "element " << n.comp << " channel " << n.channel);
    const uint32_t member = n.group == kInputGroup ? kInGroupDynamics3 : kBusGroupDynamics3;
    Put(n.memberGroup, n.member, member, 1);
    Put(n.memberComp, n.member, kCompRatio, 11);
    Put(n.comp, n.channel, kCompRatio, 2);
    EXPECT_EQ(Write(n.group, n.channel, member, 1), kOk);
    EXPECT_EQ(Get(n.comp, n.channel, kCompRatio), 11);
    Put(n.memberGroup, n.member, member, 0);
    Put(n.group, n.channel, member, 0);
  }

  // A newcomer takes the group's compressor; its linked partner follows.
  Put(kInputComp, 14, kCompLink, 1);
  EXPECT_EQ(Write(kInputGroup, 14, kInGroupDynamics1, 1), kOk);
  EXPECT_EQ(Get(kInputComp, 14, kCompAttack), 12);
  EXPECT_EQ(Get(kInputComp, 15, kCompAttack), 12);
  EXPECT_EQ(Get(kInputGroup, 15, kInGroupDynamics1), 1);
  EXPECT_EQ(Write(kInputGroup, 14, kInGroupDynamics1, 0), kOk);
  EXPECT_EQ(Get(kInputGroup, 15, kInGroupDynamics1), 0);

  // Output dynamics groups reach the AUX and stereo compressors.
  Put(kSceneOutputGroup, 0, kOutDynamicsGroup2, 1);
  Put(kAUXOutGroup, 6, kBusGroupDynamics2, 1);
  Put(kStereoOutGroup, 1, kBusGroupDynamics2, 1);
  EXPECT_EQ(Write(kAUXComp, 6, kCompOn, 1), kOk);
  EXPECT_EQ(Get(kStereoComp, 1, kCompOn), 1);
}

TEST_F(Dynamics, GateLinkAndKeyChannel) {
  // Inputs 24-31, the short last block, key from its 8 channels only; the blocks before from 12.
  const struct {
    uint32_t channel;
    int32_t key;
    bool accepted;
  } keys[] = {{23, 11, true}, {24, 8, false}, {24, 7, true}, {26, 9, false},
              {26, 7, true},  {31, 8, false}, {31, 7, true}, {10, 9, true}};
  for (const auto& k : keys) {
    SCOPED_TRACE(testing::Message() << "input " << k.channel << " key " << k.key);
    Put(kInputGate, k.channel, kGateKeyCh, 0);
    EXPECT_EQ(Write(kInputGate, k.channel, kGateKeyCh, k.key), k.accepted ? kOk : kUnchanged);
    EXPECT_EQ(Get(kInputGate, k.channel, kGateKeyCh), k.accepted ? k.key : 0);
  }
  EXPECT_EQ(Get(kInputGate, 11, kGateKeyCh), 0);  // unlinked: alone

  Put(kInputGate, 2, kGateThreshold, -100);
  EXPECT_EQ(Write(kInputGate, 2, kGateLink, 1), kOk);
  EXPECT_EQ(Get(kInputGate, 3, kGateLink), 1);
  EXPECT_EQ(Get(kInputGate, 3, kGateThreshold), -100);
  Put(kInputGate, 2, kGateHold, 50);
  EXPECT_EQ(Write(kInputGate, 2, kGateRange, 20), kOk);
  EXPECT_EQ(Get(kInputGate, 3, kGateRange), 20);
  EXPECT_EQ(Get(kInputGate, 3, kGateHold), 50);

  Pair(2);
  EXPECT_EQ(Write(kInputGate, 3, kGateLink, 0), kUnchanged);  // a pair stays linked
}

// Linking an output compressor hands the partner the channel's four dynamics-group memberships
// (parameters 8-11 of the output-group element) and, unpaired, its compressor; the partner's
// other memberships stay.
TEST_F(Dynamics, LinkingAnOutputCompressorCopiesTheDynamicsMemberships) {
  const struct {
    const char* what;
    uint32_t comp, group, pair, channel;
  } cases[] = {
      {"bus 3", kBusComp, kBusOutGroup, kBusPair, 2},
      {"AUX 5", kAUXComp, kAUXOutGroup, kAUXPair, 4},
      {"stereo", kStereoComp, kStereoOutGroup, kStereoPair, 0},
  };
  const int32_t own[] = {1, 0, 1, 0}, partners[] = {0, 1, 0, 1};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t partner = c.channel + 1;
    Put(c.pair, c.channel, kPair, 0);
    Put(c.pair, partner, kPair, 0);
    for (uint32_t g = 0; g < 4; ++g) {
      Put(c.group, c.channel, kBusGroupDynamics1 + g, own[g]);
      Put(c.group, partner, kBusGroupDynamics1 + g, partners[g]);
    }
    Put(c.group, partner, kBusGroupEQ2, 1);
    Put(c.group, partner, kBusGroupFader1, 1);
    Put(c.comp, c.channel, kCompAttack, 40);
    Put(c.comp, partner, kCompAttack, 3);

    EXPECT_EQ(Write(c.comp, c.channel, kCompLink, 1), kOk);
    for (uint32_t g = 0; g < 4; ++g) {
      EXPECT_EQ(Get(c.group, partner, kBusGroupDynamics1 + g), own[g]) << "group " << g;
      EXPECT_EQ(Get(c.group, c.channel, kBusGroupDynamics1 + g), own[g]) << "group " << g;
    }
    EXPECT_EQ(Get(c.group, partner, kBusGroupEQ2), 1);
    EXPECT_EQ(Get(c.group, partner, kBusGroupFader1), 1);
    EXPECT_EQ(Get(c.comp, partner, kCompAttack), 40);
    EXPECT_EQ(Get(c.comp, partner, kCompLink), 1);
  }
}

}  // namespace
}  // namespace mem
