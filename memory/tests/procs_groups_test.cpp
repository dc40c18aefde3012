// Fader and mute groups: the fader law arithmetic, group moves and toggles, the group masters
// and the effective on states, memberships and the re-derivations after a recall.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <memory/fader_law.h>

#include "procs/group_masters.h"
#include "procs/group_records.h"
#include "procs/mem_groups.h"
#include "procs_fixture.h"

namespace mem {
namespace {

class Groups : public ProcsTest {
 protected:
  CElement** Elements() { return m.GetElementArray(); }
  // Input channel `c` in input fader group `g` at fader `fader` with reference `ref`.
  void InputFaderMember(uint32_t c, uint32_t g, int32_t fader, int32_t ref) {
    Put(kInputGroup, c, kInGroupFader1 + g, 1);
    Put(kInputGroup, c, kInGroupLevel, ref);
    Put(kInputFader, c, kFader, fader);
  }
  void Pair(uint32_t pairElement, uint32_t even) {
    Put(pairElement, even, kPair, 1);
    Put(pairElement, even + 1, kPair, 1);
  }
};

// --- Fader law arithmetic

TEST(FaderGroupLevel, RulesBeforeTheLaw) {
  struct Case {
    int32_t position, ownRef, memberRef, expected;
  };
  const Case cases[] = {
      {600, 600, 300, 300},  // back at the own reference: the member's reference
      {0, 823, 600, 0},      // the moved fader at the bottom takes every member there
      {700, 500, 500, 700},  // equal references: the same position
      {700, 0, 500, 1023},   // moved from a reference at the bottom: members to the top
      {700, 500, 0, 0},      // a member referenced at the bottom stays there
      {1000, 823, 600, 777},
      {0, 0, 300, 300},      // back at a reference at the bottom: still the member's reference
      {1023, 1, 0, 0},       // a member at the bottom stays there whatever the move
      {0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalcGroupFaderLevel(c.position, c.ownRef, c.memberRef, fad_p10dB), c.expected)
        << c.position << " " << c.ownRef << " " << c.memberRef;
  }
  // Out of the law's positions the arguments are held at its ends.
  EXPECT_EQ(CalcGroupFaderLevel(5000, 5000, 300, fad_p10dB), 300);
}

TEST(FaderGroupLevel, SearchFindsTheNearestPositionOnBothLaws) {
  for (const FaderLaw* law : {&fad_p10dB, &fad_p00dB}) {
    for (int32_t level = -16000; level <= 1200; level += 7) {
      const int found = mem_SearchFromFaderTable(level, *law);
      ASSERT_GE(found, 0);
      ASSERT_LT(found, static_cast<int>(kNumFaderPositions));
      int32_t best = INT32_MAX;
      for (uint32_t p = 0; p < kNumFaderPositions; ++p) {
        best = std::min(best, std::abs((*law)[p] - level));
      }
      EXPECT_EQ(std::abs((*law)[found] - level), best) << "level " << level;
    }
    // Of two equally near positions the higher one.
    int ties = 0;
    for (uint32_t p = 1; p + 1 < kNumFaderPositions; ++p) {
      const int32_t gap = (*law)[p + 1] - (*law)[p];
      if (gap < 2 || gap % 2 != 0) continue;
      EXPECT_EQ(mem_SearchFromFaderTable((*law)[p] + gap / 2, *law), static_cast<int>(p + 1));
      ++ties;
    }
    EXPECT_GT(ties, 0);
  }
}

// --- Fader groups

TEST_F(Groups, AFaderMovesItsGroupByDecibels) {
  InputFaderMember(1, 0, 823, 823);
  InputFaderMember(5, 0, 600, 600);
  ASSERT_EQ(Get(kSceneInputGroup, 0, kInFaderGroup1), 1);  // enabled in the factory state

  EXPECT_EQ(Write(kInputFader, 1, kFader, 1000), kOk);
  EXPECT_EQ(Get(kInputFader, 1, kFader), 1000);
  EXPECT_EQ(Get(kInputFader, 5, kFader), 777);  // law(600) + law(1000) - law(823)
  EXPECT_TRUE(Dirty(kInputFader, 5, kFader));

  EXPECT_EQ(Write(kInputFader, 1, kFader, 0), kOk);
  EXPECT_EQ(Get(kInputFader, 5, kFader), 0);

  Put(kInputGroup, 5, kInGroupLevel, 0);
  Put(kInputFader, 5, kFader, 0);
  EXPECT_EQ(Write(kInputFader, 1, kFader, 900), kOk);
  EXPECT_EQ(Get(kInputFader, 5, kFader), 0);  // referenced at the bottom: stays there

  // A member low on the fader, where the input law's steps are not the output law's.
  InputFaderMember(5, 0, 60, 60);
  Put(kInputGroup, 1, kInGroupLevel, 1023);
  Put(kInputFader, 1, kFader, 1023);
  EXPECT_EQ(Write(kInputFader, 1, kFader, 900), kOk);
  const int low = CalcGroupFaderLevel(900, 1023, 60, fad_p10dB);
  ASSERT_NE(low, CalcGroupFaderLevel(900, 1023, 60, fad_p00dB));
  EXPECT_EQ(Get(kInputFader, 5, kFader), low);
}

TEST_F(Groups, WithoutTheGroupAFaderMovesAloneAndItsPartnerFollows) {
  InputFaderMember(2, 0, 823, 823);
  InputFaderMember(3, 0, 823, 823);  // pair partner, also in the group
  InputFaderMember(9, 0, 600, 600);
  Pair(kInputPair, 2);

  m.SetFaderGroupEnable(false);
  EXPECT_EQ(Write(kInputFader, 2, kFader, 700), kOk);
  EXPECT_EQ(Get(kInputFader, 3, kFader), 700);
  EXPECT_EQ(Get(kInputFader, 9, kFader), 600);

  m.SetFaderGroupEnable(true);
  Put(kSceneInputGroup, 0, kInFaderGrpMasterEnable, 1);
  EXPECT_EQ(Write(kInputFader, 2, kFader, 650), kOk);
  EXPECT_EQ(Get(kInputFader, 3, kFader), 650);
  EXPECT_EQ(Get(kInputFader, 9, kFader), 600);

  m.SetFaderPairEnable(false);
  EXPECT_EQ(Write(kInputFader, 2, kFader, 640), kOk);
  EXPECT_EQ(Get(kInputFader, 3, kFader), 650);

  // A recall moves the written fader alone as well.
  m.SetFaderPairEnable(true);
  Put(kSceneInputGroup, 0, kInFaderGrpMasterEnable, 0);
  m.SetRecalling(true);
  EXPECT_EQ(Write(kInputFader, 2, kFader, 630), kOk);
  EXPECT_EQ(Get(kInputFader, 9, kFader), 600);
  m.SetRecalling(false);
}

// Without a group, the partner of every kind of fader pair follows the fader and its fade time,
// while the fader pair switch is on.
TEST_F(Groups, PairedFadersOfEveryKindFollowWhileTheFaderPairSwitchIsOn) {
  struct Kind {
    uint32_t fader, pair;
  };
  const Kind kinds[] = {{kInputFader, kInputPair},
                        {kBusFader, kBusPair},
                        {kAUXFader, kAUXPair},
                        {kStereoFader, kStereoPair}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(testing::Message() << "fader element " << k.fader);
    Pair(k.pair, 0);
    EXPECT_EQ(Write(k.fader, 0, kFader, 700), kOk);
    EXPECT_EQ(Get(k.fader, 1, kFader), 700);
    EXPECT_EQ(Write(k.fader, 1, kFadeTime, 9), kOk);
    EXPECT_EQ(Get(k.fader, 0, kFadeTime), 9);
    m.SetFaderPairEnable(false);
    EXPECT_EQ(Write(k.fader, 0, kFader, 600), kOk);
    m.SetFaderPairEnable(true);
    EXPECT_EQ(Get(k.fader, 1, kFader), 700);
    // Only its own kind's pair switch: with the others paired it moves alone.
    for (const Kind& other : kinds) {
      const int32_t on = &other == &k ? 0 : 1;
      Put(other.pair, 0, kPair, on);
      Put(other.pair, 1, kPair, on);
    }
    EXPECT_EQ(Write(k.fader, 0, kFader, 650), kOk);
    EXPECT_EQ(Get(k.fader, 1, kFader), 700);
    for (const Kind& other : kinds) {
      Put(other.pair, 0, kPair, 0);
      Put(other.pair, 1, kPair, 0);
    }
  }
}

TEST_F(Groups, ADisabledFirstGroupHidesLaterMemberships) {
  Put(kSceneInputGroup, 0, kInFaderGroup3, 0);
  InputFaderMember(3, 2, 823, 823);
  InputFaderMember(3, 4, 823, 823);
  InputFaderMember(8, 4, 600, 600);
  EXPECT_EQ(mem_ChFaderFindGroup(Elements(), 3), -1);
  EXPECT_EQ(mem_ChFaderFindGroup(Elements(), 8), 4);
  EXPECT_EQ(Write(kInputFader, 3, kFader, 1000), kOk);
  EXPECT_EQ(Get(kInputFader, 8, kFader), 600);
}

TEST_F(Groups, OutputFadersShareTheOutputGroupsOnTheirOwnLaw) {
  Put(kSceneOutputGroup, 0, kOutFaderGroup2, 1);
  const struct {
    uint32_t fader, group;
    uint32_t channel;
  } members[] = {{kBusFader, kBusOutGroup, 4},
                 {kAUXFader, kAUXOutGroup, 1},
                 {kStereoFader, kStereoOutGroup, 0}};
  for (const auto& mb : members) {
    Put(mb.group, mb.channel, kBusGroupFader2, 1);
    Put(mb.group, mb.channel, kBusGroupLevel, 800);
    Put(mb.fader, mb.channel, kFader, 800);
  }
  Put(kBusOutGroup, 4, kBusGroupLevel, 1023);
  Put(kBusFader, 4, kFader, 1023);
  // A member low on the fader, where the output law's steps are not the input law's.
  Put(kAUXOutGroup, 6, kBusGroupFader2, 1);
  Put(kAUXOutGroup, 6, kBusGroupLevel, 60);
  Put(kAUXFader, 6, kFader, 60);

  EXPECT_EQ(Write(kBusFader, 4, kFader, 900), kOk);
  const int expected =
      mem_SearchFromFaderTable(fad_p00dB[800] + fad_p00dB[900] - fad_p00dB[1023], fad_p00dB);
  EXPECT_LT(expected, 800);
  EXPECT_EQ(Get(kAUXFader, 1, kFader), expected);
  EXPECT_EQ(Get(kStereoFader, 0, kFader), expected);
  const int low = CalcGroupFaderLevel(900, 1023, 60, fad_p00dB);
  ASSERT_NE(low, CalcGroupFaderLevel(900, 1023, 60, fad_p10dB));
  EXPECT_EQ(Get(kAUXFader, 6, kFader), low);
  EXPECT_EQ(mem_OutFaderFindGroup(Elements(), kAUXFader, 1), 1);
  EXPECT_EQ(mem_OutFaderFindGroup(Elements(), kAUXComp, 1), -1);
}

// --- Memberships

TEST_F(Groups, JoiningAnOutputFaderGroupLeavesTheOthersAndRefreshesTheReferences) {
  Put(kSceneOutputGroup, 0, kOutFaderGroup3, 1);
  Pair(kBusPair, 0);
  for (uint32_t g : {0u, 1u, 3u}) {
    Put(kBusOutGroup, 0, kBusGroupFader1 + g, 1);
    Put(kBusOutGroup, 1, kBusGroupFader1 + g, 1);
  }
  Put(kAUXOutGroup, 3, kBusGroupFader3, 1);  // already in group 2 with a stale reference
  Put(kAUXOutGroup, 3, kBusGroupLevel, 100);
  Put(kAUXFader, 3, kFader, 500);
  Put(kBusFader, 0, kFader, 700);
  Put(kBusFader, 1, kFader, 650);

  EXPECT_EQ(Write(kBusOutGroup, 0, kBusGroupFader3, 1), kOk);
  for (uint32_t bus : {0u, 1u}) {
    for (uint32_t g = 0; g < 4; ++g) {
      EXPECT_EQ(Get(kBusOutGroup, bus, kBusGroupFader1 + g), g == 2 ? 1 : 0)
          << "bus " << bus << " group " << g;
    }
  }
  EXPECT_EQ(Get(kAUXOutGroup, 3, kBusGroupLevel), 500);
  EXPECT_EQ(Get(kBusOutGroup, 0, kBusGroupLevel), 700);
  EXPECT_EQ(Get(kBusOutGroup, 1, kBusGroupLevel), 650);
}

// Joining an enabled fader group takes the fader as the reference; leaving it, or the group
// being disabled, keeps the reference it had.
// A newcomer to an enabled fader group refreshes the members' references from their faders,
// but not in a disabled group nor during a recall.
TEST_F(Groups, ANewcomerRefreshesTheReferencesOfAnEnabledGroupOnly) {
  const struct {
    const char* name;
    bool enabled, recalling;
    int32_t reference;
  } cases[] = {{"enabled", true, false, 500},
               {"disabled", false, false, 100},
               {"recalling", true, true, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(kSceneInputGroup, 0, kInFaderGroup3, c.enabled ? 1 : 0);
    InputFaderMember(4, 2, 500, 100);
    Put(kInputGroup, 9, kInGroupFader3, 0);
    m.SetRecalling(c.recalling);
    EXPECT_EQ(Write(kInputGroup, 9, kInGroupFader3, 1), kOk);
    m.SetRecalling(false);
    EXPECT_EQ(Get(kInputGroup, 4, kInGroupLevel), c.reference);
  }
}

TEST_F(Groups, LeavingAFaderGroupKeepsTheReference) {
  struct Case {
    const char* name;
    uint32_t element, channel, param;
    int32_t value;
  };
  const Case leaves[] = {
      {"membership off", kInputGroup, 12, kInGroupFader6, 0},
      {"group disabled", kSceneInputGroup, 0, kInFaderGroup6, 0},
  };
  for (const Case& c : leaves) {
    SCOPED_TRACE(c.name);
    Put(kSceneInputGroup, 0, kInFaderGroup6, 1);
    InputFaderMember(12, 5, 400, 10);
    EXPECT_EQ(Write(c.element, c.channel, c.param, c.value), kOk);
    EXPECT_EQ(Get(kInputGroup, 12, kInGroupLevel), 10);
  }
  Put(kSceneInputGroup, 0, kInFaderGroup6, 1);
  Put(kInputGroup, 12, kInGroupFader6, 0);
  EXPECT_EQ(Write(kInputGroup, 12, kInGroupFader6, 1), kOk);
  EXPECT_EQ(Get(kInputGroup, 12, kInGroupLevel), 400);
}

TEST_F(Groups, MasterAssignmentsAndEffectiveStatesRefuseDirectWrites) {
  EXPECT_EQ(Write(kInputGroup, 0, kInMasterFaderAsgn, 1), kUnchanged);
  EXPECT_EQ(Write(kInputGroup, 0, kInMasterMuteAsgn, 1), kUnchanged);
  EXPECT_EQ(Write(kBusOutGroup, 0, kOutMasterMuteAsgn, 1), kUnchanged);
  EXPECT_EQ(Write(kStereoOutGroup, 1, kOutMasterFaderAsgn, 1), kUnchanged);
  for (uint32_t e : {kInputChannelDSPOn, kBusChannelDSPOn, kAUXChannelDSPOn, kStereoChannelDSPOn}) {
    EXPECT_EQ(Write(e, 0, 0, 1), kUnchanged) << e;
    EXPECT_EQ(Get(e, 0, 0), 0) << e;
  }
  EXPECT_EQ(Write(kInputGroup, 0, kInGroupLevel, 300), kOk);
  EXPECT_EQ(Write(kBusOutGroup, 0, kBusGroupLevel, 300), kOk);
}

// --- Mute groups and masters

TEST_F(Groups, ChannelOnTogglesTheOtherMembersOfItsMuteGroup) {
  Put(kSceneInputGroup, 0, kInMuteGroup2, 1);
  for (uint32_t c : {4u, 11u, 20u}) Put(kInputGroup, c, kInGroupMute2, 1);
  Put(kInputChannelOn, 11, kChannelOn, 1);
  Put(kInputChannelDSPOn, 11, 0, 1);
  Pair(kInputPair, 4);  // its partner is in no group: the group decides, not the pair

  EXPECT_EQ(Write(kInputChannelOn, 4, kChannelOn, 1), kOk);
  EXPECT_EQ(Get(kInputChannelOn, 5, kChannelOn), 0);
  EXPECT_EQ(Get(kInputChannelOn, 11, kChannelOn), 0);
  EXPECT_EQ(Get(kInputChannelDSPOn, 11, 0), 0);
  EXPECT_EQ(Get(kInputChannelOn, 20, kChannelOn), 1);
  EXPECT_EQ(Get(kInputChannelDSPOn, 20, 0), 1);
  EXPECT_EQ(Get(kInputChannelDSPOn, 4, 0), 1);
  // A recall sets the channel alone.
  m.SetRecalling(true);
  EXPECT_EQ(Write(kInputChannelOn, 4, kChannelOn, 0), kOk);
  m.SetRecalling(false);
  EXPECT_EQ(Get(kInputChannelOn, 11, kChannelOn), 0);
  EXPECT_EQ(Get(kInputChannelOn, 20, kChannelOn), 1);

  // A disabled first mute group: the channel switches alone, even though a later enabled group
  // lists it.
  Put(kSceneInputGroup, 0, kInMuteGroup3, 0);
  Put(kSceneInputGroup, 0, kInMuteGroup5, 1);
  Put(kInputGroup, 3, kInGroupMute3, 1);
  Put(kInputGroup, 3, kInGroupMute5, 1);
  Put(kInputGroup, 6, kInGroupMute5, 1);
  EXPECT_EQ(mem_ChOnFindGroup(Elements(), 3), -1);
  EXPECT_EQ(Write(kInputChannelOn, 3, kChannelOn, 1), kOk);
  EXPECT_EQ(Get(kInputChannelOn, 6, kChannelOn), 0);

  // Without a group the pair partner follows.
  Pair(kInputPair, 30);
  EXPECT_EQ(Write(kInputChannelOn, 31, kChannelOn, 1), kOk);
  EXPECT_EQ(Get(kInputChannelOn, 30, kChannelOn), 1);
  EXPECT_EQ(Get(kInputChannelDSPOn, 30, 0), 1);
}

TEST_F(Groups, AMutingMasterHoldsItsChannelsOff) {
  Put(kSceneInputGroup, 0, kInMuteGroup4, 1);
  EXPECT_EQ(Write(kSceneInputGroup, 0, kInMuteGrpMasterEnable, 1), kOk);
  EXPECT_EQ(Write(kInMuteGrpMaster, 3, kMasterMute, 1), kOk);
  EXPECT_EQ(Write(kInputGroup, 9, kInGroupMute4, 1), kOk);
  EXPECT_EQ(Get(kInputGroup, 9, kInMasterMuteAsgn), 4);

  EXPECT_EQ(Write(kInputChannelOn, 9, kChannelOn, 1), kOk);
  EXPECT_EQ(Get(kInputChannelOn, 9, kChannelOn), 1);
  EXPECT_EQ(Get(kInputChannelDSPOn, 9, 0), 0);

  // A paired input joins for its partner too: both are assigned and held off.
  Put(kInputPair, 20, kPair, 1);
  Put(kInputPair, 21, kPair, 1);
  Put(kInputChannelOn, 21, kChannelOn, 1);
  Put(kInputChannelDSPOn, 21, 0, 1);
  Put(kInputGroup, 21, kInGroupMute6, 1);  // the partner leaves its other group
  EXPECT_EQ(Write(kInputGroup, 20, kInGroupMute4, 1), kOk);
  EXPECT_EQ(Get(kInputGroup, 21, kInGroupMute4), 1);
  EXPECT_EQ(Get(kInputGroup, 21, kInGroupMute6), 0);
  EXPECT_EQ(Get(kInputGroup, 21, kInMasterMuteAsgn), 4);
  EXPECT_EQ(Get(kInputChannelDSPOn, 21, 0), 0);

  // With the masters enabled the members no longer toggle each other.
  Put(kInputGroup, 10, kInGroupMute4, 1);
  EXPECT_EQ(Write(kInputChannelOn, 9, kChannelOn, 0), kOk);
  EXPECT_EQ(Get(kInputChannelOn, 10, kChannelOn), 0);
  EXPECT_EQ(Write(kInputChannelOn, 9, kChannelOn, 1), kOk);
  EXPECT_EQ(Get(kInputChannelOn, 10, kChannelOn), 0);

  // Released, every assigned channel takes its own switch again: on for input 9, off for 11.
  EXPECT_EQ(Write(kInputGroup, 11, kInGroupMute4, 1), kOk);
  ASSERT_EQ(Get(kInputChannelOn, 11, kChannelOn), 0);
  EXPECT_EQ(Write(kInMuteGrpMaster, 3, kMasterMute, 0), kOk);
  EXPECT_EQ(Get(kInputChannelDSPOn, 9, 0), 1);
  EXPECT_EQ(Get(kInputChannelDSPOn, 11, 0), 0);
  EXPECT_EQ(Write(kInMuteGrpMaster, 3, kMasterMute, 1), kOk);
  EXPECT_EQ(Get(kInputChannelDSPOn, 9, 0), 0);
  EXPECT_EQ(Get(kInputChannelDSPOn, 11, 0), 0);

  // Automix playback of the switch keeps the master's hold too.
  EXPECT_EQ(El(kInputChannelOn).SetIndParamAmx(9, kChannelOn, 0), kOk);
  EXPECT_EQ(El(kInputChannelOn).SetIndParamAmx(9, kChannelOn, 1), kOk);
  EXPECT_EQ(Get(kInputChannelOn, 9, kChannelOn), 1);
  EXPECT_EQ(Get(kInputChannelDSPOn, 9, 0), 0);

  // Disabling the masters releases every assignment and gives the channel its own state.
  EXPECT_EQ(Write(kSceneInputGroup, 0, kInMuteGrpMasterEnable, 0), kOk);
  EXPECT_EQ(Get(kInputGroup, 9, kInMasterMuteAsgn), 0);
  EXPECT_EQ(Get(kInputChannelDSPOn, 9, 0), 1);
  EXPECT_EQ(Get(kInputChannelDSPOn, 11, 0), 0);  // its own switch is off
}

// A mute group's enable written in the scene assigns its members to the group's master while
// the masters are enabled, for the first and the last group of each side; switched off it
// releases them. A newcomer to a disabled group is not assigned.
TEST_F(Groups, WrittenMuteGroupEnablesAssignTheirMembers) {
  struct Case {
    const char* name;
    uint32_t scene, enable, masters, group, member, channel, memberParam, assign;
    int32_t master;
  };
  const Case cases[] = {
      {"input 1", kSceneInputGroup, kInMuteGroup1, kInMuteGrpMasterEnable, kInputGroup, 0, 3,
       kInGroupMute1, kInMasterMuteAsgn, 1},
      {"input 8", kSceneInputGroup, kInMuteGroup8, kInMuteGrpMasterEnable, kInputGroup, 0, 30,
       kInGroupMute8, kInMasterMuteAsgn, 8},
      {"output 1", kSceneOutputGroup, kOutMuteGroup1, kOutMuteGrpMasterEnable, kBusOutGroup, 0, 5,
       kBusGroupMute1, kOutMasterMuteAsgn, 1},
      {"output 4", kSceneOutputGroup, kOutMuteGroup4, kOutMuteGrpMasterEnable, kAUXOutGroup, 0, 2,
       kBusGroupMute4, kOutMasterMuteAsgn, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.scene, 0, c.masters, 1);
    Put(c.scene, 0, c.enable, 0);
    Put(c.group, c.channel, c.memberParam, 1);
    EXPECT_EQ(Write(c.scene, 0, c.enable, 1), kOk);
    EXPECT_EQ(Get(c.group, c.channel, c.assign), c.master);
    EXPECT_EQ(Write(c.scene, 0, c.enable, 0), kOk);
    EXPECT_EQ(Get(c.group, c.channel, c.assign), 0);
    // Disabled, a newcomer stays unassigned.
    Put(c.group, c.channel, c.memberParam, 0);
    EXPECT_EQ(Write(c.group, c.channel, c.memberParam, 1), kOk);
    EXPECT_EQ(Get(c.group, c.channel, c.assign), 0);
    Put(c.group, c.channel, c.memberParam, 0);
    Put(c.scene, 0, c.masters, 0);
  }
  // The output fader masters' enable written re-derives every output kind.
  Put(kSceneOutputGroup, 0, kOutFaderGroup2, 1);
  Put(kAUXOutGroup, 4, kBusGroupFader2, 1);
  Put(kStereoOutGroup, 1, kBusGroupFader2, 1);
  EXPECT_EQ(Write(kSceneOutputGroup, 0, kOutFaderGrpMasterEnable, 1), kOk);
  EXPECT_EQ(Get(kAUXOutGroup, 4, kOutMasterFaderAsgn), 2);
  EXPECT_EQ(Get(kStereoOutGroup, 1, kOutMasterFaderAsgn), 2);
}

TEST_F(Groups, OutputMuteMastersReachEveryOutputKind) {
  Put(kSceneOutputGroup, 0, kOutMuteGroup2, 1);
  Put(kSceneOutputGroup, 0, kOutMuteGrpMasterEnable, 1);
  Put(kBusOutGroup, 5, kBusGroupMute2, 1);
  Put(kAUXOutGroup, 2, kBusGroupMute2, 1);
  Put(kStereoOutGroup, 1, kBusGroupMute2, 1);
  for (uint32_t e : {kBusChannelOn, kAUXChannelOn, kStereoChannelOn}) {
    for (uint32_t c = 0; c < El(e).GetNumChannels(); ++c) Put(e, c, kChannelOn, 1);
  }
  mem_ResetAllMuteGroupOutput(Elements(), kDirtyAll);
  EXPECT_EQ(Get(kBusOutGroup, 5, kOutMasterMuteAsgn), 2);
  EXPECT_EQ(Get(kAUXOutGroup, 2, kOutMasterMuteAsgn), 2);
  EXPECT_EQ(Get(kStereoOutGroup, 1, kOutMasterMuteAsgn), 2);
  EXPECT_EQ(Get(kBusChannelDSPOn, 5, 0), 1);

  EXPECT_EQ(Write(kOutMuteGrpMaster, 1, kMasterMute, 1), kOk);
  EXPECT_EQ(Get(kBusChannelDSPOn, 5, 0), 0);
  EXPECT_EQ(Get(kAUXChannelDSPOn, 2, 0), 0);
  EXPECT_EQ(Get(kStereoChannelDSPOn, 1, 0), 0);
  EXPECT_EQ(Get(kBusChannelDSPOn, 4, 0), 1);  // not assigned

  // The scene's master enable re-derives every output kind when written.
  EXPECT_EQ(Write(kSceneOutputGroup, 0, kOutMuteGrpMasterEnable, 0), kOk);
  EXPECT_EQ(Get(kBusOutGroup, 5, kOutMasterMuteAsgn), 0);
  EXPECT_EQ(Get(kAUXOutGroup, 2, kOutMasterMuteAsgn), 0);
  EXPECT_EQ(Get(kStereoOutGroup, 1, kOutMasterMuteAsgn), 0);
  EXPECT_EQ(Get(kAUXChannelDSPOn, 2, 0), 1);
}

// Each finder answers for its own kind of group only, up to the last group of the kind.
TEST_F(Groups, EachFindGroupReadsItsOwnKindOfMembership) {
  struct Kind {
    const char* name;
    uint32_t member, memberFirst, enable, enableFirst, lastGroup;
    int (*find)(CElement**, uint32_t channel);
  };
  const Kind kinds[] = {
      {"input fader", kInputGroup, kInGroupFader1, kSceneInputGroup, kInFaderGroup1, 7,
       [](CElement** e, uint32_t c) { return mem_ChFaderFindGroup(e, c); }},
      {"input mute", kInputGroup, kInGroupMute1, kSceneInputGroup, kInMuteGroup1, 7,
       [](CElement** e, uint32_t c) { return mem_ChOnFindGroup(e, c); }},
      {"input dynamics", kInputGroup, kInGroupDynamics1, kSceneInputGroup, kInDynamicsGroup1, 3,
       [](CElement** e, uint32_t c) { return mem_ChCompFindGroup(e, c); }},
      {"input EQ", kInputGroup, kInGroupEQ1, kSceneInputGroup, kInEQGroup1, 3,
       [](CElement** e, uint32_t c) { return mem_ChEQFindGroup(e, c); }},
      {"bus fader", kBusOutGroup, kBusGroupFader1, kSceneOutputGroup, kOutFaderGroup1, 3,
       [](CElement** e, uint32_t c) { return mem_OutFaderFindGroup(e, kBusFader, c); }},
      {"bus mute", kBusOutGroup, kBusGroupMute1, kSceneOutputGroup, kOutMuteGroup1, 3,
       [](CElement** e, uint32_t c) { return mem_OutOnFindGroup(e, kBusChannelOn, c); }},
      {"bus dynamics", kBusOutGroup, kBusGroupDynamics1, kSceneOutputGroup, kOutDynamicsGroup1, 3,
       [](CElement** e, uint32_t c) { return mem_OutCompFindGroup(e, kBusComp, c); }},
      {"bus EQ", kBusOutGroup, kBusGroupEQ1, kSceneOutputGroup, kOutEQGroup1, 3,
       [](CElement** e, uint32_t c) { return mem_OutEQFindGroup(e, kBusEQ, c); }},
  };
  for (const Kind& k : kinds) {
    for (uint32_t g = 0; g <= k.lastGroup; ++g) Put(k.enable, 0, k.enableFirst + g, 1);
  }
  for (const Kind& member : kinds) {
    for (uint32_t g : {0u, member.lastGroup}) {
      Put(member.member, 6, member.memberFirst + g, 1);
      for (const Kind& k : kinds) {
        EXPECT_EQ(k.find(Elements(), 6), &k == &member ? static_cast<int>(g) : -1)
            << member.name << " group " << g << " asked as " << k.name;
      }
      Put(member.member, 6, member.memberFirst + g, 0);
    }
  }
}

// An output fader group master: an AUX's solo switches lie past the buses' in the output solo
// element, and the group's solo reaches every kind of output assigned to it.
TEST_F(Groups, OutputGroupSoloMastersReachTheAUXSoloSwitchesPastTheBuses) {
  constexpr uint32_t kAUXSoloBase = 8;
  Put(kSceneOutputGroup, 0, kOutFaderGroup3, 1);
  Put(kSceneOutputGroup, 0, kOutFaderGrpMasterEnable, 1);
  Put(kAUXOutGroup, 3, kBusGroupFader3, 1);
  Put(kStereoOutGroup, 1, kBusGroupFader3, 1);
  Put(kSetupSoloMasterOn, kAUXSoloBase + 3, kSoloMasterOn, 1);  // AUX 4's own solo
  mem_ResetAllFaderGroupOutput(Elements(), kDirtyAll);
  EXPECT_EQ(Get(kAUXOutGroup, 3, kOutMasterFaderAsgn), 3);
  // Its own solo holds while the master's is off.
  EXPECT_EQ(Get(kSetupSoloMasterOn, kAUXSoloBase + 3, kSoloMasterTotalOn), 1);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 3, kSoloMasterTotalOn), 0);  // bus 4 is not a member

  Put(kSetupSoloMasterOn, kAUXSoloBase + 3, kSoloMasterOn, 0);
  mem_ResetAllFaderGroupOutput(Elements(), kDirtyAll);
  EXPECT_EQ(Get(kSetupSoloMasterOn, kAUXSoloBase + 3, kSoloMasterTotalOn), 0);
  EXPECT_EQ(SetGroupSolo(Elements(), &GroupMasterOutGrpSolo, 2, 1, kDirtyAll), kOk);
  EXPECT_EQ(Get(kSetupSoloMasterOn, kAUXSoloBase + 3, kSoloMasterTotalOn), 1);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 3, kSoloMasterTotalOn), 0);
}

// Automix playback of a channel-on switch goes through the switch's own output kind.
TEST_F(Groups, AutomixChannelOnOfEachOutputKindSetsItsOwnEffectiveState) {
  for (uint32_t e : {kBusChannelOn, kAUXChannelOn, kStereoChannelOn}) {
    for (uint32_t c = 0; c < El(e).GetNumChannels(); ++c) Put(e, c, kChannelOn, 0);
  }
  ASSERT_EQ(El(kAUXChannelOn).SetIndParamAmx(1, kChannelOn, 1), kOk);
  EXPECT_EQ(Get(kAUXChannelDSPOn, 1, 0), 1);
  EXPECT_EQ(Get(kBusChannelDSPOn, 1, 0), 0);
  ASSERT_EQ(El(kStereoChannelOn).SetIndParamAmx(1, kChannelOn, 1), kOk);
  EXPECT_EQ(Get(kStereoChannelDSPOn, 1, 0), 1);
  ASSERT_EQ(El(kBusChannelOn).SetIndParamAmx(5, kChannelOn, 1), kOk);
  EXPECT_EQ(Get(kBusChannelDSPOn, 5, 0), 1);
  EXPECT_EQ(Get(kAUXChannelDSPOn, 5, 0), 0);
}

// A mute group of the outputs spans the output kinds: the same channel number of another kind
// is another member.
TEST_F(Groups, AnOutputMuteGroupTogglesTheSameChannelNumberOfAnotherKind) {
  Put(kSceneOutputGroup, 0, kOutMuteGroup1, 1);
  Put(kBusOutGroup, 2, kBusGroupMute1, 1);
  Put(kAUXOutGroup, 2, kBusGroupMute1, 1);
  Put(kAUXChannelOn, 2, kChannelOn, 1);
  Put(kBusChannelOn, 2, kChannelOn, 0);
  EXPECT_EQ(Write(kBusChannelOn, 2, kChannelOn, 1), kOk);
  EXPECT_EQ(Get(kBusChannelOn, 2, kChannelOn), 1);
  EXPECT_EQ(Get(kAUXChannelOn, 2, kChannelOn), 0);
}

// --- Re-derivations

TEST_F(Groups, ResetAllEntryPointsFollowTheMasterEnables) {
  InputFaderMember(12, 5, 400, 10);
  InputFaderMember(13, 6, 300, 20);
  InputFaderMember(15, 0, 200, 30);             // the first group
  Put(kSceneInputGroup, 0, kInFaderGroup7, 0);  // 13's group is disabled
  Put(kSetupGroupSoloChOn, 5, kSoloChOn, 1);

  Put(kSceneInputGroup, 0, kInFaderGrpMasterEnable, 1);
  mem_ResetAllFaderGroupInput(Elements(), kDirtyAll);
  EXPECT_EQ(Get(kInputGroup, 12, kInMasterFaderAsgn), 6);
  EXPECT_EQ(Get(kInputGroup, 15, kInMasterFaderAsgn), 1);
  EXPECT_EQ(Get(kSetupSoloChOn, 12, kSoloChTotalOn), 1);  // the master's solo reaches it
  EXPECT_EQ(Get(kInputGroup, 13, kInMasterFaderAsgn), 0);
  EXPECT_EQ(Get(kInputGroup, 12, kInGroupLevel), 10);  // references untouched

  Put(kSceneInputGroup, 0, kInFaderGrpMasterEnable, 0);
  mem_ResetAllFaderGroupInput(Elements(), kDirtyAll);
  EXPECT_EQ(Get(kInputGroup, 12, kInMasterFaderAsgn), 0);
  EXPECT_EQ(Get(kSetupSoloChOn, 12, kSoloChTotalOn), 0);
  EXPECT_EQ(Get(kInputGroup, 12, kInGroupLevel), 400);
  EXPECT_EQ(Get(kInputGroup, 13, kInGroupLevel), 300);

  // The scene's master enable re-derives the same way when written.
  EXPECT_EQ(Write(kSceneInputGroup, 0, kInFaderGrpMasterEnable, 1), kOk);
  EXPECT_EQ(Get(kInputGroup, 12, kInMasterFaderAsgn), 6);
  // Disabling the group releases its members from the master, and a newcomer to it is not
  // assigned.
  EXPECT_EQ(Write(kSceneInputGroup, 0, kInFaderGroup6, 0), kOk);
  EXPECT_EQ(Get(kInputGroup, 12, kInMasterFaderAsgn), 0);
  EXPECT_EQ(Write(kInputGroup, 16, kInGroupFader6, 1), kOk);
  EXPECT_EQ(Get(kInputGroup, 16, kInMasterFaderAsgn), 0);

  // Output side: buses, AUX and stereo outputs share the output masters.
  Put(kSceneOutputGroup, 0, kOutFaderGroup4, 1);
  Put(kSceneOutputGroup, 0, kOutFaderGrpMasterEnable, 1);
  Put(kAUXOutGroup, 7, kBusGroupFader4, 1);
  Put(kStereoOutGroup, 0, kBusGroupFader4, 1);
  mem_ResetAllFaderGroupOutput(Elements(), kDirtyAll);
  EXPECT_EQ(Get(kAUXOutGroup, 7, kOutMasterFaderAsgn), 4);
  EXPECT_EQ(Get(kStereoOutGroup, 0, kOutMasterFaderAsgn), 4);
  EXPECT_EQ(Get(kBusOutGroup, 7, kOutMasterFaderAsgn), 0);

  // Mute side: the master mute holds the channel after the re-derivation.
  Put(kSceneInputGroup, 0, kInMuteGroup1, 1);
  Put(kSceneInputGroup, 0, kInMuteGrpMasterEnable, 1);
  Put(kInputGroup, 14, kInGroupMute1, 1);
  Put(kInputChannelOn, 14, kChannelOn, 1);
  Put(kInMuteGrpMaster, 0, kMasterMute, 1);
  mem_ResetAllMuteGroupInput(Elements(), kDirtyAll);
  EXPECT_EQ(Get(kInputGroup, 14, kInMasterMuteAsgn), 1);
  EXPECT_EQ(Get(kInputChannelDSPOn, 14, 0), 0);
  Put(kSceneInputGroup, 0, kInMuteGrpMasterEnable, 0);
  mem_ResetAllMuteGroupInput(Elements(), kDirtyAll);
  EXPECT_EQ(Get(kInputGroup, 14, kInMasterMuteAsgn), 0);
  EXPECT_EQ(Get(kInputChannelDSPOn, 14, 0), 1);
}

TEST_F(Groups, ResetFaderGroupLevelTakesTheMembersFaders) {
  InputFaderMember(0, 1, 512, 0);
  InputFaderMember(7, 1, 256, 0);
  InputFaderMember(8, 2, 128, 0);
  EXPECT_EQ(mem_ResetFaderGroupLevelInput(Elements(), 1, kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputGroup, 0, kInGroupLevel), 512);
  EXPECT_EQ(Get(kInputGroup, 7, kInGroupLevel), 256);
  EXPECT_EQ(Get(kInputGroup, 8, kInGroupLevel), 0);
  // "No group" changes nothing.
  EXPECT_EQ(mem_ResetFaderGroupLevelInput(Elements(), -1, kDirtyAll), kOutOfRange);
  EXPECT_EQ(mem_ResetFaderGroupLevelOutput(Elements(), 4, kDirtyAll), kOutOfRange);

  Put(kStereoOutGroup, 1, kBusGroupFader4, 1);
  Put(kStereoFader, 1, kFader, 999);
  EXPECT_EQ(mem_ResetFaderGroupLevelOutput(Elements(), 3, kDirtyAll), kOk);
  EXPECT_EQ(Get(kStereoOutGroup, 1, kBusGroupLevel), 999);
}

}  // namespace
}  // namespace mem
