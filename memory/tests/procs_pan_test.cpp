// The pan and surround procs: paired channel pans, AUX pans and their link to the channel pan,
// pan modes, the surround panner of linked pairs and its link to the channel pan, and the
// surround bus assignment.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "procs_fixture.h"

namespace mem {
namespace {

class PanProcs : public ProcsTest {
 protected:
  void Pair(uint32_t pairElement, uint32_t even) {
    Put(pairElement, even, kPair, 1);
    Put(pairElement, even + 1, kPair, 1);
  }
  int32_t Pan(uint32_t c) { return Get(kInputChannelPan, c, kChannelPan); }
  int32_t Surr(uint32_t c, uint32_t param) { return Get(kInputSurround, c, param); }
  void LinkSurround(uint32_t even, int32_t pattern) {
    Put(kInputSurround, even, kSurroundLink, 1);
    Put(kInputSurround, even + 1, kSurroundLink, 1);
    Put(kInputSurround, even, kSurroundPattLink, pattern);
    Put(kInputSurround, even + 1, kSurroundPattLink, pattern);
  }
  // The surround panner drives the channel pan of the selected channel.
  void PanLinkOn(uint32_t selected) {
    Put(kSceneSurroundMode, 0, kSurroundMode, 1);
    Put(kBackupKeySelect, 0, kKeySelectPanLink, 1);
    Put(kBackupKeySelect, 0, kKeySelectSelCh, static_cast<int32_t>(selected));
  }
};

TEST_F(PanProcs, PairedPansMoveByThePanMode) {
  struct Case {
    int32_t mode, pan, partner, write;
    int result;
    int32_t wantPan, wantPartner;
  };
  const Case cases[] = {
      {2, 10, -10, 20, kOk, 20, -20},       // inverted
      {1, 10, 60, 20, kOk, 13, 63},         // ganged, cut so the partner stays in range
      {2, 10, -60, 20, kOk, 13, -63},       // inverted, cut
      {1, 10, 63, 20, kUnchanged, 10, 63},  // no room to move at all
      {1, -5, -60, -40, kOk, -8, -63},      // ganged downwards, cut
      {0, 10, 60, 20, kOk, 20, 60},         // independent
  };
  Pair(kInputPair, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " write " << c.write);
    Put(kScenePanMode, 0, kPanModeChannel, c.mode);
    Put(kInputChannelPan, 2, kChannelPan, c.pan);
    Put(kInputChannelPan, 3, kChannelPan, c.partner);
    EXPECT_EQ(Write(kInputChannelPan, 2, kChannelPan, c.write), c.result);
    EXPECT_EQ(Pan(2), c.wantPan);
    EXPECT_EQ(Pan(3), c.wantPartner);
  }
  // Unpaired inputs ignore the pan mode; a recall stores pans as they come.
  Put(kScenePanMode, 0, kPanModeChannel, 2);
  EXPECT_EQ(Write(kInputChannelPan, 4, kChannelPan, 30), kOk);
  EXPECT_EQ(Pan(5), 0);
  Put(kInputChannelPan, 3, kChannelPan, 0);
  m.SetRecalling(true);
  EXPECT_EQ(Write(kInputChannelPan, 2, kChannelPan, -7), kOk);
  m.SetRecalling(false);
  EXPECT_EQ(Pan(2), -7);
  EXPECT_EQ(Pan(3), 0);
  // Nor is a recalled pan cut for a partner at its limit.
  Put(kScenePanMode, 0, kPanModeChannel, 1);
  Put(kInputChannelPan, 3, kChannelPan, 63);
  m.SetRecalling(true);
  EXPECT_EQ(Write(kInputChannelPan, 2, kChannelPan, 20), kOk);
  m.SetRecalling(false);
  EXPECT_EQ(Pan(2), 20);
  EXPECT_EQ(Pan(3), 63);
}

TEST_F(PanProcs, LinkedAUXPansFollowTheChannelPan) {
  Pair(kAUXPair, 2);  // AUX 3/4
  Put(kScenePanLink, 0, kPanLinkAUX0304, 1);
  // Writing the AUX pan moves the channel pan instead; the AUX pan follows it.
  EXPECT_EQ(Write(kInputAUXPan, 5, kAUX0304Pan, 30), kOk);
  EXPECT_EQ(Pan(5), 30);
  EXPECT_EQ(Get(kInputAUXPan, 5, kAUX0304Pan), 30);
  EXPECT_TRUE(Dirty(kInputChannelPan, 5, kChannelPan));
  // The channel pan it moves is marked with the write's flags, also when the write itself marks
  // nothing.
  ClearDirty();
  ASSERT_FALSE(m.GetDirtyMarking());
  EXPECT_EQ(El(kInputAUXPan).SetIndParam(5, kAUX0304Pan, 31, kDirtyAll), kOk);
  EXPECT_EQ(Pan(5), 31);
  EXPECT_TRUE(Dirty(kInputChannelPan, 5, kChannelPan));
  // So does a direct channel pan write, for every linked and paired AUX pair only.
  EXPECT_EQ(Write(kInputChannelPan, 7, kChannelPan, -12), kOk);
  EXPECT_EQ(Get(kInputAUXPan, 7, kAUX0304Pan), -12);
  EXPECT_EQ(Get(kInputAUXPan, 7, kAUX0102Pan), 0);
  // A ganged channel pan carries the partner's AUX pan along.
  Pair(kInputPair, 8);
  Put(kScenePanMode, 0, kPanModeChannel, 1);
  EXPECT_EQ(Write(kInputAUXPan, 8, kAUX0304Pan, 10), kOk);
  EXPECT_EQ(Pan(9), 10);
  EXPECT_EQ(Get(kInputAUXPan, 9, kAUX0304Pan), 10);
  // The first and the last AUX pair of the console follow as well.
  Pair(kAUXPair, 0);
  Pair(kAUXPair, 6);
  Put(kScenePanLink, 0, kPanLinkAUX0102, 1);
  Put(kScenePanLink, 0, kPanLinkAUX0708, 1);
  Put(kScenePanLink, 0, kPanLinkAUX0506, 1);  // linked, but AUX 5/6 are not paired
  EXPECT_EQ(Write(kInputChannelPan, 20, kChannelPan, 44), kOk);
  EXPECT_EQ(Get(kInputAUXPan, 20, kAUX0102Pan), 44);
  EXPECT_EQ(Get(kInputAUXPan, 20, kAUX0708Pan), 44);
  EXPECT_EQ(Get(kInputAUXPan, 20, kAUX0506Pan), 0);
  // A channel pan that does not move refuses the AUX pan write as well.
  Put(kInputAUXPan, 8, kAUX0304Pan, 0);
  EXPECT_EQ(Write(kInputAUXPan, 8, kAUX0304Pan, Pan(8)), kUnchanged);
  EXPECT_EQ(Get(kInputAUXPan, 8, kAUX0304Pan), 0);
}

TEST_F(PanProcs, AUXPansNeedAPairedAUXWithoutTheSurroundFlag) {
  EXPECT_EQ(Write(kInputAUXPan, 0, kAUX0102Pan, 20), kUnchanged);  // AUX 1/2 not paired
  Pair(kAUXPair, 0);
  Put(kAUXPair, 0, kPairFS, 1);
  EXPECT_EQ(Write(kInputAUXPan, 0, kAUX0102Pan, 20), kUnchanged);
  Put(kAUXPair, 0, kPairFS, 0);
  EXPECT_EQ(Write(kInputAUXPan, 0, kAUX0102Pan, 20), kOk);
  EXPECT_EQ(Write(kInputAUXPan, 0, kAUX0910Pan, 20), kUnchanged);  // no AUX 9 in this console
  // Unlinked, a paired input moves the partner's AUX pan by the AUX pair's own pan mode.
  Pair(kInputPair, 0);
  Put(kScenePanMode, 0, kPanModeAUX0102, 2);
  EXPECT_EQ(Write(kInputAUXPan, 0, kAUX0102Pan, 25), kOk);
  EXPECT_EQ(Get(kInputAUXPan, 1, kAUX0102Pan), -5);
  EXPECT_EQ(Pan(0), 0);
  // A recall stores the AUX pan alone.
  m.SetRecalling(true);
  EXPECT_EQ(Write(kInputAUXPan, 0, kAUX0102Pan, 10), kOk);
  m.SetRecalling(false);
  EXPECT_EQ(Get(kInputAUXPan, 0, kAUX0102Pan), 10);
  EXPECT_EQ(Get(kInputAUXPan, 1, kAUX0102Pan), -5);
  // Ganged with a partner at its limit, the AUX pan cannot move up.
  Put(kScenePanMode, 0, kPanModeAUX0102, 1);
  Put(kInputAUXPan, 1, kAUX0102Pan, 63);
  EXPECT_EQ(Write(kInputAUXPan, 0, kAUX0102Pan, 20), kUnchanged);
  EXPECT_EQ(Get(kInputAUXPan, 0, kAUX0102Pan), 10);
}

TEST_F(PanProcs, PanModesSpreadOverLinkedPairs) {
  Put(kScenePanLink, 0, kPanLinkAUX0102, 1);
  Put(kScenePanLink, 0, kPanLinkAUX0506, 1);
  Put(kScenePanLink, 0, kPanLinkAUX1112, 1);  // the last pair of the element
  Put(kBackupKeySelect, 0, kKeySelectPanLink, 1);
  EXPECT_EQ(Write(kScenePanMode, 0, kPanModeChannel, 1), kOk);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX1112), 1);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX0102), 1);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX0304), 0);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX0506), 1);
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectPanLink), 0);  // no surround link when ganged

  EXPECT_EQ(Write(kScenePanMode, 0, kPanModeAUX0506, 2), kOk);  // linked: all of them
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX0102), 2);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeChannel), 2);
  EXPECT_EQ(Write(kScenePanMode, 0, kPanModeAUX0304, 1), kOk);  // unlinked: its own
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeChannel), 2);
  // The pairs it spreads to are marked; the written mode is stored and marked by its write, so a
  // write that marks nothing leaves it unmarked.
  ClearDirty();
  ASSERT_FALSE(m.GetDirtyMarking());
  EXPECT_EQ(El(kScenePanMode).SetIndParam(0, kPanModeAUX1112, 0, kDirtyAll), kOk);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX0102), 0);
  EXPECT_TRUE(Dirty(kScenePanMode, 0, kPanModeAUX0102));
  EXPECT_TRUE(Dirty(kScenePanMode, 0, kPanModeChannel));
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX1112), 0);
  EXPECT_FALSE(Dirty(kScenePanMode, 0, kPanModeAUX1112));
  EXPECT_EQ(Write(kScenePanMode, 0, kPanModeChannel, 2), kOk);

  // Switching a pan link on gives the pair the channel's mode and every input's pan.
  Put(kInputChannelPan, 3, kChannelPan, -40);
  EXPECT_EQ(Write(kScenePanLink, 0, kPanLinkAUX0708, 1), kOk);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX0708), 2);
  EXPECT_EQ(Get(kInputAUXPan, 3, kAUX0708Pan), -40);
  EXPECT_EQ(Get(kInputAUXPan, 33, kAUX0708Pan), 63);  // stereo inputs are panned hard
  // Switching it off copies nothing.
  Put(kInputChannelPan, 3, kChannelPan, 10);
  Put(kScenePanMode, 0, kPanModeChannel, 1);
  EXPECT_EQ(Write(kScenePanLink, 0, kPanLinkAUX0708, 0), kOk);
  EXPECT_EQ(Get(kInputAUXPan, 3, kAUX0708Pan), -40);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX0708), 2);

  // Independent pans keep the surround pan link.
  Put(kBackupKeySelect, 0, kKeySelectPanLink, 1);
  EXPECT_EQ(Write(kScenePanMode, 0, kPanModeChannel, 0), kOk);
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectPanLink), 1);
}

TEST_F(PanProcs, SurroundModeClearsTheSurroundPairFlagsItCannotUse) {
  struct Case {
    int32_t mode;
    uint32_t firstCleared;
  };
  const Case cases[] = {{3, 8}, {2, 6}, {1, 4}, {0, 0}};
  Put(kBackupKeySelect, 0, kKeySelectPanLink, 1);
  for (uint32_t a = 0; a < 8; ++a) Put(kAUXPair, a, kPairFS, 1);
  for (const Case& c : cases) {
    EXPECT_EQ(Write(kSceneSurroundMode, 0, kSurroundMode, c.mode), kOk);
    for (uint32_t a = 0; a < 8; ++a) {
      EXPECT_EQ(Get(kAUXPair, a, kPairFS), a < c.firstCleared ? 1 : 0)
          << "mode " << c.mode << " AUX " << a;
    }
  }
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectPanLink), 0);
}

TEST_F(PanProcs, DirectionSetsTheSourceSize) {
  Put(kInputSurround, 4, kSurroundOffsetX, 12);
  Put(kInputSurround, 4, kSurroundOffsetY, -8);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundDirection, 5), kOk);
  EXPECT_EQ(Surr(4, kSurroundWidth), -63);
  EXPECT_EQ(Surr(4, kSurroundDepth), 63);
  EXPECT_EQ(Surr(4, kSurroundOffsetX), 0);
  EXPECT_EQ(Surr(4, kSurroundOffsetY), 0);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundDirection, 2), kOk);
  EXPECT_EQ(Surr(4, kSurroundWidth), 63);
  // Only direction 5 takes a negative width, only direction 4 a negative depth.
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundWidth, -20), kOk);
  EXPECT_EQ(Surr(4, kSurroundWidth), 0);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundWidth, 20), kOk);
  EXPECT_EQ(Surr(4, kSurroundWidth), 20);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundDepth, -20), kOk);
  EXPECT_EQ(Surr(4, kSurroundDepth), 0);
  Put(kInputSurround, 4, kSurroundDirection, 4);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundDepth, -20), kOk);
  EXPECT_EQ(Surr(4, kSurroundDepth), -20);
  // Unlinked, the partner keeps its own position.
  EXPECT_EQ(Surr(5, kSurroundWidth), 0);
  EXPECT_EQ(Surr(5, kSurroundDirection), 0);
}

TEST_F(PanProcs, LinkedPartnerTakesTheMirrorImage) {
  LinkSurround(2, 3);
  Put(kInputSurround, 2, kSurroundY, -15);
  EXPECT_EQ(Write(kInputSurround, 2, kSurroundX, 20), kOk);
  EXPECT_EQ(Surr(3, kSurroundY), 20);
  EXPECT_EQ(Surr(3, kSurroundX), -15);
  // Width, depth and offsets of the even channel's new direction.
  EXPECT_EQ(Write(kInputSurround, 2, kSurroundDirection, 5), kOk);
  EXPECT_EQ(Surr(3, kSurroundDirection), 4);
  EXPECT_EQ(Surr(3, kSurroundWidth), 63);  // pattern 3: width and depth change places
  EXPECT_EQ(Surr(3, kSurroundDepth), -63);
  EXPECT_EQ(Write(kInputSurround, 2, kSurroundOffsetX, 9), kOk);
  EXPECT_EQ(Surr(3, kSurroundOffsetY), 9);
  EXPECT_EQ(Write(kInputSurround, 3, kSurroundY, 30), kOk);  // either side drives the other
  EXPECT_EQ(Surr(2, kSurroundX), 30);
  // A new pattern recomputes the partner: pattern 5 mirrors through the centre.
  EXPECT_EQ(Write(kInputSurround, 2, kSurroundPattLink, 5), kOk);
  EXPECT_EQ(Surr(3, kSurroundPattLink), 5);
  EXPECT_EQ(Surr(3, kSurroundX), -30);
  EXPECT_EQ(Surr(3, kSurroundY), 15);
  EXPECT_EQ(Surr(3, kSurroundDirection), 5);
}

TEST_F(PanProcs, LinkingCopiesTheWholeMirroredPosition) {
  const int32_t pos[] = {5, 0, 6, 0, 0, 10, -20, -40, 30, 5, -7};  // parameters 0-10
  for (uint32_t p = 0; p <= kSurroundOffsetY; ++p) {
    if (p != kSurroundLink) Put(kInputSurround, 6, p, pos[p]);
  }
  EXPECT_EQ(Write(kInputSurround, 6, kSurroundLink, 1), kOk);
  EXPECT_EQ(Surr(7, kSurroundLink), 1);
  EXPECT_EQ(Pan(7), 0);  // without the pan link the pan stays
  EXPECT_EQ(Surr(7, kSurroundDirection), 4);
  EXPECT_EQ(Surr(7, kSurroundX), -20);  // pattern 6 on the even channel: (Y, -X)
  EXPECT_EQ(Surr(7, kSurroundY), -10);
  EXPECT_EQ(Surr(7, kSurroundWidth), 30);
  EXPECT_EQ(Surr(7, kSurroundDepth), 40);
  EXPECT_EQ(Surr(7, kSurroundOffsetX), -7);
  EXPECT_EQ(Surr(7, kSurroundOffsetY), -5);
  EXPECT_EQ(Write(kInputSurround, 6, kSurroundLink, 0), kOk);
  EXPECT_EQ(Surr(7, kSurroundLink), 0);
  EXPECT_EQ(Surr(7, kSurroundX), -20);  // unlinking keeps the position

  // Linked from the odd channel, the even one below takes the image.
  for (uint32_t p = 0; p <= kSurroundOffsetY; ++p) {
    if (p != kSurroundLink) Put(kInputSurround, 9, p, pos[p]);
  }
  EXPECT_EQ(Write(kInputSurround, 9, kSurroundLink, 1), kOk);
  EXPECT_EQ(Surr(8, kSurroundLink), 1);
  EXPECT_EQ(Surr(8, kSurroundWidth), 30);
  EXPECT_EQ(Surr(10, kSurroundWidth), El(kInputSurround).GetIndParamDefault(kSurroundWidth));
}

TEST_F(PanProcs, DivergenceLink) {
  Put(kInputSurround, 1, kSurroundDiv, 90);
  EXPECT_EQ(Write(kInputSurround, 1, kSurroundDivRear, 40), kOk);
  EXPECT_EQ(Surr(1, kSurroundDiv), 90);
  EXPECT_EQ(Write(kInputSurround, 1, kSurroundDivLink, 1), kOk);
  EXPECT_EQ(Surr(1, kSurroundDivRear), 90);
  EXPECT_EQ(Write(kInputSurround, 1, kSurroundDivRear, 70), kOk);
  EXPECT_EQ(Surr(1, kSurroundDiv), 70);
}

TEST_F(PanProcs, SurroundXDrivesTheSelectedChannelPan) {
  PanLinkOn(4);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundX, 30), kOk);
  EXPECT_EQ(Pan(4), 30);
  EXPECT_TRUE(Dirty(kInputChannelPan, 4, kChannelPan));
  // And the pan drives the surround X; the unlinked partner keeps its own.
  Put(kInputSurround, 5, kSurroundY, 9);
  EXPECT_EQ(Write(kInputChannelPan, 4, kChannelPan, -10), kOk);
  EXPECT_EQ(Surr(4, kSurroundX), -10);
  EXPECT_EQ(Surr(5, kSurroundX), 0);
  EXPECT_EQ(Surr(5, kSurroundY), 9);
  EXPECT_EQ(Pan(5), 0);
  // The unlinked partner of the selected channel is not driven, by X or Y; nor does a Y move of
  // the selected channel pan it.
  EXPECT_EQ(Write(kInputSurround, 5, kSurroundX, 17), kOk);
  EXPECT_EQ(Pan(5), 0);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundY, 3), kOk);
  EXPECT_EQ(Pan(5), 0);
  EXPECT_EQ(Pan(4), -10);
  // The pan it drives is marked with the write's flags, also when the write marks nothing.
  ClearDirty();
  ASSERT_FALSE(m.GetDirtyMarking());
  EXPECT_EQ(El(kInputSurround).SetIndParam(4, kSurroundX, -12, kDirtyAll), kOk);
  EXPECT_EQ(Pan(4), -12);
  EXPECT_TRUE(Dirty(kInputChannelPan, 4, kChannelPan));
  EXPECT_EQ(Write(kInputChannelPan, 4, kChannelPan, -10), kOk);
  // An X the automix holds is not moved by the pan.
  ASSERT_TRUE(El(kInputSurround).HasEditFlags());
  El(kInputSurround).SetIndEditFlag(4, kSurroundX, true);
  EXPECT_EQ(Write(kInputChannelPan, 4, kChannelPan, -11), kOk);
  El(kInputSurround).SetIndEditFlag(4, kSurroundX, false);
  EXPECT_EQ(Surr(4, kSurroundX), -10);
  EXPECT_EQ(Write(kInputChannelPan, 4, kChannelPan, -10), kOk);

  // Not for another channel, nor with the effect link on, nor in a recall, nor against the
  // automix holding the pan.
  EXPECT_EQ(Write(kInputSurround, 6, kSurroundX, 30), kOk);
  EXPECT_EQ(Pan(6), 0);
  Put(kBackupKeySelect, 0, kKeySelectEffLink, 1);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundX, 11), kOk);
  EXPECT_EQ(Pan(4), -10);
  EXPECT_EQ(Write(kInputChannelPan, 4, kChannelPan, 20), kOk);  // nor the pan the surround
  EXPECT_EQ(Surr(4, kSurroundX), 11);
  EXPECT_EQ(Write(kInputChannelPan, 4, kChannelPan, -10), kOk);
  Put(kBackupKeySelect, 0, kKeySelectEffLink, 0);
  m.SetRecalling(true);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundX, 12), kOk);
  m.SetRecalling(false);
  EXPECT_EQ(Pan(4), -10);
  ASSERT_TRUE(El(kInputChannelPan).HasEditFlags());
  El(kInputChannelPan).SetIndEditFlag(4, kChannelPan, true);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundX, 13), kOk);
  EXPECT_EQ(Pan(4), -10);
  El(kInputChannelPan).SetIndEditFlag(4, kChannelPan, false);
  // Without a surround mode the two stay apart.
  Put(kSceneSurroundMode, 0, kSurroundMode, 0);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundX, 14), kOk);
  EXPECT_EQ(Pan(4), -10);
}

TEST_F(PanProcs, SurroundPanLinkCarriesToTheLinkedPartner) {
  LinkSurround(4, 2);  // left to right
  PanLinkOn(4);
  EXPECT_EQ(Write(kInputSurround, 4, kSurroundX, 30), kOk);
  EXPECT_EQ(Pan(4), 30);
  EXPECT_EQ(Surr(5, kSurroundX), -30);
  EXPECT_EQ(Pan(5), -30);
  // A pan move of the selected channel moves the linked partner's X and pan as well, but not a
  // partner pan the automix holds.
  Put(kInputSurround, 4, kSurroundY, 6);
  EXPECT_EQ(Write(kInputChannelPan, 4, kChannelPan, 20), kOk);
  EXPECT_EQ(Surr(4, kSurroundX), 20);
  EXPECT_EQ(Surr(5, kSurroundX), -20);
  EXPECT_EQ(Surr(5, kSurroundY), 6);
  EXPECT_EQ(Pan(5), -20);
  Put(kInputSurround, 4, kSurroundY, 0);
  Put(kInputSurround, 5, kSurroundY, 0);
  El(kInputChannelPan).SetIndEditFlag(5, kChannelPan, true);
  EXPECT_EQ(Write(kInputChannelPan, 4, kChannelPan, 30), kOk);
  El(kInputChannelPan).SetIndEditFlag(5, kChannelPan, false);
  EXPECT_EQ(Surr(5, kSurroundX), -30);
  EXPECT_EQ(Pan(5), -20);
  Put(kInputChannelPan, 5, kChannelPan, -30);
  // A Y move of the selected channel re-pans its linked partner to the partner's X.
  Put(kBackupKeySelect, 0, kKeySelectSelCh, 5);
  Put(kInputChannelPan, 4, kChannelPan, 0);
  EXPECT_EQ(Write(kInputSurround, 5, kSurroundY, 8), kOk);
  EXPECT_EQ(Surr(4, kSurroundY), 8);
  EXPECT_EQ(Pan(4), 30);
  EXPECT_EQ(Pan(5), -30);
  // Linking a pair moves the partner's pan to its new X, and through the partner's own pan the
  // selected channel's pan to its X.
  PanLinkOn(6);
  Put(kInputSurround, 6, kSurroundX, 25);
  Put(kInputSurround, 6, kSurroundPattLink, 2);
  Put(kInputSurround, 7, kSurroundPattLink, 2);
  EXPECT_EQ(Write(kInputSurround, 6, kSurroundLink, 1), kOk);
  EXPECT_EQ(Surr(7, kSurroundX), -25);
  EXPECT_EQ(Pan(7), -25);
  EXPECT_EQ(Surr(6, kSurroundX), 25);
  EXPECT_EQ(Pan(6), 25);
}

TEST_F(PanProcs, SurroundBusAssignmentStaysAPermutation) {
  // Each format takes its buses up to its last one: 3.1 buses 1-4, 5.1 buses 1-6, 6.1 buses 1-7.
  const struct {
    uint32_t bus, param;
    bool accepted;
  } ranges[] = {{3, kSurr31BusAssign, true},  {4, kSurr31BusAssign, false},
                {5, kSurr51BusAssign, true},  {6, kSurr51BusAssign, false},
                {6, kSurr61BusAssign, true},  {7, kSurr61BusAssign, false}};
  for (const auto& r : ranges) {
    SCOPED_TRACE(testing::Message() << "bus " << r.bus << " param " << r.param);
    const int32_t before = Get(kSetupSurrBusAssign, r.bus, r.param);
    EXPECT_EQ(Write(kSetupSurrBusAssign, r.bus, r.param, 0), r.accepted ? kOk : kUnchanged);
    EXPECT_EQ(Get(kSetupSurrBusAssign, r.bus, r.param), r.accepted ? 0 : before);
    EXPECT_EQ(Get(kSetupSurrBusAssign, 0, r.param), r.accepted ? before : 0);
    Put(kSetupSurrBusAssign, 0, r.param, 0);
    Put(kSetupSurrBusAssign, r.bus, r.param, before);
  }
  EXPECT_EQ(Write(kSetupSurrBusAssign, 0, kSurr31BusAssign, 3), kOk);
  EXPECT_EQ(Get(kSetupSurrBusAssign, 0, kSurr31BusAssign), 3);
  EXPECT_EQ(Get(kSetupSurrBusAssign, 3, kSurr31BusAssign), 0);
  EXPECT_EQ(Write(kSetupSurrBusAssign, 5, kSurr31BusAssign, 1), kUnchanged);  // not a 3.1 bus
  EXPECT_EQ(Write(kSetupSurrBusAssign, 7, kSurr61BusAssign, 1), kUnchanged);
  EXPECT_EQ(Write(kSetupSurrBusAssign, 5, kSurr51BusAssign, 1), kOk);

  // Whatever is written, each format keeps every channel on exactly one bus.
  uint32_t seed = 12345;
  auto next = [&](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  const uint32_t lasts[] = {3, 5, 6};
  for (int i = 0; i < 300; ++i) {
    const uint32_t param = next(3);
    Write(kSetupSurrBusAssign, next(8), param, static_cast<int32_t>(next(8)));
    std::set<int32_t> held;
    for (uint32_t b = 0; b <= lasts[param]; ++b) held.insert(Get(kSetupSurrBusAssign, b, param));
    ASSERT_EQ(held.size(), lasts[param] + 1) << "after write " << i;
  }
  // A broken assignment is never made worse: a value no bus holds is refused.
  Put(kSetupSurrBusAssign, 2, kSurr31BusAssign, Get(kSetupSurrBusAssign, 1, kSurr31BusAssign));
  int32_t missing = 0;
  for (int32_t v = 0; v <= 3; ++v) {
    bool found = false;
    for (uint32_t b = 0; b <= 3; ++b) found |= Get(kSetupSurrBusAssign, b, kSurr31BusAssign) == v;
    if (!found) missing = v;
  }
  EXPECT_EQ(Write(kSetupSurrBusAssign, 0, kSurr31BusAssign, missing), kUnchanged);
}

// The pan procs run on values nobody checked (ExecGroupProc): the move starts from the value
// brought into the pan's range, so the partner still stops at its limit.
TEST_F(PanProcs, PanProcsOnUncheckedValuesStopAtThePansLimits) {
  struct Case {
    const char* what;
    uint32_t element, param, channel;
    int32_t mode, pan, partner, value, wantPartner;
  };
  const Case cases[] = {
      {"ganged up", kInputChannelPan, kChannelPan, 2, 1, -10, 60, INT32_MAX, 63},
      {"ganged down", kInputChannelPan, kChannelPan, 2, 1, 10, -60, INT32_MIN, -63},
      {"inverted down", kInputChannelPan, kChannelPan, 2, 2, 10, -10, INT32_MIN, 63},
      {"inverted up", kInputChannelPan, kChannelPan, 2, 2, -10, 10, INT32_MAX, -63},
      {"AUX ganged down", kInputAUXPan, kAUX0102Pan, 2, 1, 10, -60, INT32_MIN, -63},
      {"AUX inverted up", kInputAUXPan, kAUX0102Pan, 2, 2, -10, 10, INT32_MAX, -63},
      {"channel beyond the inputs", kInputChannelPan, kChannelPan, 0x80000000u, 1, 10, -60,
       INT32_MIN, -60},
      {"AUX channel beyond the inputs", kInputAUXPan, kAUX0102Pan, UINT32_MAX, 2, -10, 10,
       INT32_MAX, 10},
  };
  Pair(kInputPair, 2);
  Pair(kAUXPair, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t modeParam = c.element == kInputChannelPan ? kPanModeChannel : kPanModeAUX0102;
    Put(kScenePanMode, 0, modeParam, c.mode);
    Put(c.element, 2, c.param, c.pan);
    Put(c.element, 3, c.param, c.partner);
    EXPECT_TRUE(El(c.element).ExecGroupProc(c.channel, c.param, c.value, kDirtyAll));
    EXPECT_EQ(Get(c.element, 2, c.param), c.pan);  // the proc does not store the write itself
    EXPECT_EQ(Get(c.element, 3, c.param), c.wantPartner);
  }
}

// Surround values beyond the direction table, put to the surround proc unchecked: a pattern
// above 7 mirrors like pattern 0 and the partner takes the channel's direction as it is.
TEST_F(PanProcs, SurroundValuesBeyondTheDirectionTable) {
  auto partnerAfter = [&](uint32_t param, int32_t value) {
    LinkSurround(4, 0);
    Put(kInputSurround, 4, kSurroundDirection, 2);
    Put(kInputSurround, 4, kSurroundX, 20);
    Put(kInputSurround, 4, kSurroundY, -15);
    Put(kInputSurround, 4, kSurroundOffsetX, 7);
    EXPECT_TRUE(El(kInputSurround).ExecGroupProc(4, param, value, kDirtyAll));
    std::vector<int32_t> position;
    for (uint32_t p : {kSurroundDirection, kSurroundX, kSurroundY, kSurroundWidth, kSurroundDepth,
                       kSurroundOffsetX, kSurroundOffsetY}) {
      position.push_back(Surr(5, p));
    }
    return position;
  };
  const std::vector<int32_t> pattern0 = partnerAfter(kSurroundPattLink, 0);
  for (int32_t pattern : {8, 200, 255, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(testing::Message() << "pattern " << pattern);
    std::vector<int32_t> position = partnerAfter(kSurroundPattLink, pattern);
    EXPECT_EQ(position[0], 2);
    position[0] = pattern0[0];
    EXPECT_EQ(position, pattern0);
  }
  for (int32_t direction : {7, 200, INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(testing::Message() << "direction " << direction);
    const std::vector<int32_t> position = partnerAfter(kSurroundDirection, direction);
    EXPECT_EQ(position[3], 63);  // a full-size source at the centre
    EXPECT_EQ(position[4], 63);
    EXPECT_EQ(position[5], 0);
  }
}

}  // namespace
}  // namespace mem
