// The backup, monitor and effect procs: monitor sources and their saved copies, the dim count,
// display guards and cursors, key selections, shared effect-unit switches, the effect type
// check, output trims and the plug-in knobs.
#include <gtest/gtest.h>

#include <vector>

#include <memory/effect_types.h>

#include "procs_fixture.h"

namespace mem {
namespace {

class BackupProcs : public ProcsTest {
 protected:
  int32_t Mon(uint32_t param) { return Get(kBackupMonitor, 0, param); }
  int32_t DimCount() { return Get(kBackupDimmBack, 0, kDimmBack); }
};

TEST_F(BackupProcs, ControlRoomSourceSavesAndRestoresTheStandardSources) {
  Put(kBackupMonitor, 0, kMonitorStdStOut, 1);
  Put(kBackupMonitor, 0, kMonitorStdAUX11, 0);
  Put(kBackupMonitor, 0, kMonitorStdAUX12, 1);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdCr, 1), kOk);
  EXPECT_EQ(Mon(kMonitorStdStOut), 0);
  EXPECT_EQ(Mon(kMonitorStdAUX11), 0);
  EXPECT_EQ(Mon(kMonitorStdAUX12), 0);
  EXPECT_EQ(Mon(kMonitorStdStOutBak), 1);
  EXPECT_EQ(Mon(kMonitorStdAUX11Bak), 0);
  EXPECT_EQ(Mon(kMonitorStdAUX12Bak), 1);
  EXPECT_TRUE(Dirty(kBackupMonitor, 0, kMonitorStdStOut));
  EXPECT_FALSE(Dirty(kBackupMonitor, 0, kMonitorStdStOutBak));  // the copies are not sent
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdCr, 0), kOk);
  EXPECT_EQ(Mon(kMonitorStdStOut), 1);
  EXPECT_EQ(Mon(kMonitorStdAUX11), 0);
  EXPECT_EQ(Mon(kMonitorStdAUX12), 1);

  // Choosing a standard source while the control-room source is on switches it off first.
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdCr, 1), kOk);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdAUX11, 1), kOk);
  EXPECT_EQ(Mon(kMonitorStdCr), 0);
  EXPECT_EQ(Mon(kMonitorStdStOut), 1);
  EXPECT_EQ(Mon(kMonitorStdAUX11), 1);
  EXPECT_EQ(Mon(kMonitorStdAUX12), 1);

  // Switching a standard source off leaves the control-room source on.
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdCr, 1), kOk);
  Put(kBackupMonitor, 0, kMonitorStdStOut, 1);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdStOut, 0), kOk);
  EXPECT_EQ(Mon(kMonitorStdCr), 1);
  EXPECT_EQ(Mon(kMonitorStdAUX11), 0);
}

TEST_F(BackupProcs, PairedAUXMonitorSourcesGoTogether) {
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdAUX11, 1), kOk);
  EXPECT_EQ(Mon(kMonitorStdAUX12), 0);
  Put(kAUXPair, 6, kPair, 1);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdAUX12, 1), kOk);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdAUX11, 0), kOk);
  EXPECT_EQ(Mon(kMonitorStdAUX12), 0);
  // The stereo source goes alone, paired AUX or not.
  Put(kBackupMonitor, 0, kMonitorStdStOut, 0);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdStOut, 1), kOk);
  EXPECT_EQ(Mon(kMonitorStdAUX11), 0);
  EXPECT_EQ(Mon(kMonitorStdAUX12), 0);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdAUX11, 1), kOk);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdStOut, 0), kOk);
  EXPECT_EQ(Mon(kMonitorStdAUX11), 1);
  EXPECT_EQ(Mon(kMonitorStdAUX12), 1);
}

TEST_F(BackupProcs, ControlRoom2TrackSourcesNeedALockedInput) {
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorCrMoni, 2), kUnchanged);  // no second 2-track in
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorCrMoni, 1), kUnchanged);  // status 1: not locked
  Put(kBackupD2TrIn, 0, kD2TrInStatus, 2);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorCrMoni, 1), kUnchanged);  // locked, not valid
  Put(kBackupD2TrIn, 0, kD2TrInStatus, 3);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorCrMoni, 1), kOk);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorCrMoni, 4), kOk);
  // The surround monitor level only from the console.
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorSurrLevel, 90, kDirtyAll & ~4u), kUnchanged);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorSurrLevel, 90, 4), kOk);
  EXPECT_EQ(Mon(kMonitorSurrLevel), 90);
}

TEST_F(BackupProcs, TalkbackAndSlateCountTheDim) {
  struct Step {
    uint32_t param;
    int32_t value, count, dim;
  };
  const Step steps[] = {{kMonitorTalkBack, 1, 1, 1},
                        {kMonitorSlate, 1, 2, 1},
                        {kMonitorTalkBack, 0, 1, 1},
                        {kMonitorSlate, 0, 0, 0}};
  for (const Step& s : steps) {
    EXPECT_EQ(Write(kBackupMonitor, 0, s.param, s.value), kOk);
    EXPECT_EQ(DimCount(), s.count) << "param " << s.param << " := " << s.value;
    EXPECT_EQ(Mon(kMonitorCrDim), s.dim) << "param " << s.param << " := " << s.value;
  }
}

TEST_F(BackupProcs, OscillatorAndHandDimShareTheCount) {
  // The oscillator with talkback: both hold the dim, the last one releases it.
  EXPECT_EQ(Write(kBackupOscSetting, 0, kOscSettingOn, 1), kOk);
  EXPECT_EQ(Mon(kMonitorCrDim), 1);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorTalkBack, 1), kOk);
  EXPECT_EQ(DimCount(), 2);
  EXPECT_EQ(Write(kBackupOscSetting, 0, kOscSettingOn, 0), kOk);
  EXPECT_EQ(DimCount(), 1);
  EXPECT_EQ(Mon(kMonitorCrDim), 1);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorTalkBack, 0), kOk);
  EXPECT_EQ(DimCount(), 0);
  EXPECT_EQ(Mon(kMonitorCrDim), 0);
  EXPECT_EQ(Write(kBackupOscSetting, 0, kOscSettingLevel, -20), kOk);  // not a dim reason

  // The dim by hand: on counts one reason, off clears them; talkback keeps it on.
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorCrDim, 1), kOk);
  EXPECT_EQ(DimCount(), 1);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorCrDim, 0), kOk);
  EXPECT_EQ(DimCount(), 0);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorTalkBack, 1), kOk);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorCrDim, 0), kOk);
  EXPECT_EQ(Mon(kMonitorCrDim), 1);
  EXPECT_EQ(DimCount(), 1);
}

// The dim count through sequences of its reasons: the oscillator, talkback, slate and the hand
// dim. Each step is a write; the count and the dim after it.
TEST_F(BackupProcs, TheDimCountFollowsEverySequenceOfItsReasons) {
  struct Step {
    uint32_t element, param;
    int32_t value, count, dim;
  };
  constexpr uint32_t kMon = kBackupMonitor, kOsc = kBackupOscSetting;
  const struct {
    const char* name;
    std::vector<Step> steps;
  } sequences[] = {
      // The hand dim cannot go off under talkback; with the oscillator on the count then holds
      // talkback alone, and the oscillator going off leaves the dim to talkback.
      {"oscillator, talkback, hand dim off",
       {{kOsc, kOscSettingOn, 1, 1, 1},
        {kMon, kMonitorTalkBack, 1, 2, 1},
        {kMon, kMonitorCrDim, 0, 1, 1},
        {kOsc, kOscSettingOn, 0, 1, 1},
        {kMon, kMonitorTalkBack, 0, 0, 0}}},
      // Without the oscillator the refused hand dim off keeps its own reason.
      {"hand dim, talkback, hand dim off",
       {{kMon, kMonitorCrDim, 1, 1, 1},
        {kMon, kMonitorTalkBack, 1, 2, 1},
        {kMon, kMonitorCrDim, 0, 2, 1},
        {kMon, kMonitorTalkBack, 0, 1, 1},
        {kMon, kMonitorCrDim, 0, 0, 0}}},
      // The hand dim on with the oscillator running counts both again.
      {"oscillator, hand dim off and on",
       {{kOsc, kOscSettingOn, 1, 1, 1},
        {kMon, kMonitorCrDim, 0, 0, 0},
        {kMon, kMonitorCrDim, 1, 2, 1},
        {kOsc, kOscSettingOn, 0, 1, 1},
        {kMon, kMonitorCrDim, 0, 0, 0}}},
  };
  for (const auto& s : sequences) {
    SCOPED_TRACE(s.name);
    ClearDirty();
    for (const Step& step : s.steps) {
      SCOPED_TRACE(testing::Message() << "element " << step.element << " param " << step.param
                                      << " := " << step.value);
      EXPECT_EQ(Write(step.element, 0, step.param, step.value), kOk);
      EXPECT_EQ(DimCount(), step.count);
      EXPECT_EQ(Mon(kMonitorCrDim), step.dim);
    }
  }
  // The hand dim switched on while talkback and slate already hold it adds no reason.
  EXPECT_EQ(Write(kMon, 0, kMonitorTalkBack, 1), kOk);
  EXPECT_EQ(Write(kMon, 0, kMonitorSlate, 1), kOk);
  ASSERT_EQ(DimCount(), 2);
  Put(kMon, 0, kMonitorCrDim, 0);
  EXPECT_EQ(Write(kMon, 0, kMonitorCrDim, 1), kOk);
  EXPECT_EQ(DimCount(), 2);
}

TEST_F(BackupProcs, RemoteTargetsKeepTheirDisplayOnTheRemoteLayer) {
  struct Case {
    int32_t layer, target;
    bool accepted;
  };
  const Case cases[] = {{0, 2, true},  {3, 1, true},  {3, 5, true},  {3, 2, false},
                        {3, 3, false}, {3, 4, false}, {3, 6, false}, {2, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.layer << " target " << c.target);
    Put(kBackupKeySelect, 0, kKeySelectLayer, c.layer);
    Put(kSetupRemote, 0, kSetupRemoteTarget, c.target);
    Put(kBackupLCD, 0, kLCDNo, 1);
    Put(kBackupLCDPage, 4, kLCDPage, 0);
    Put(kBackupLCD, 0, kLCDLastNo, 0);
    EXPECT_EQ(Write(kBackupLCD, 0, kLCDNo, 9), c.accepted ? kOk : kUnchanged);
    EXPECT_EQ(Write(kBackupLCDPage, 4, kLCDPage, 3), c.accepted ? kOk : kUnchanged);
    EXPECT_EQ(Write(kBackupLCD, 0, kLCDLastNo, 9), kOk);  // other display parameters are free
  }
}

TEST_F(BackupProcs, CursorBeyondThePageStartsAtTheFirstPosition) {
  const struct {
    int32_t written, stored;
  } cases[] = {{31999, 31999}, {32000, 0}, {40000, 0}, {1, 1}};
  for (const auto& c : cases) {
    Put(kBackupLCDCursorPos, 7, kLCDCp, 5);
    EXPECT_EQ(Write(kBackupLCDCursorPos, 7, kLCDCp, c.written), kOk) << c.written;
    EXPECT_EQ(Get(kBackupLCDCursorPos, 7, kLCDCp), c.stored) << c.written;
  }
}

TEST_F(BackupProcs, KeySelections) {
  // The pan link needs a surround mode and puts the linked pan modes to independent.
  EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectPanLink, 1), kUnchanged);
  Put(kSceneSurroundMode, 0, kSurroundMode, 2);
  Put(kScenePanMode, 0, kPanModeChannel, 2);
  Put(kScenePanMode, 0, kPanModeAUX0304, 1);
  Put(kScenePanMode, 0, kPanModeAUX0506, 1);
  Put(kScenePanLink, 0, kPanLinkAUX0304, 1);
  Put(kScenePanMode, 0, kPanModeAUX1112, 2);  // the last pair
  Put(kScenePanLink, 0, kPanLinkAUX1112, 1);
  EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectPanLink, 1), kOk);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeChannel), 0);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX0304), 0);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX1112), 0);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX0506), 1);
  // The effect link takes the pan link's place, and while it is on the pan link cannot change.
  EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectEffLink, 1), kOk);
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectPanLink), 0);
  EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectPanLink, 1), kUnchanged);
  Put(kBackupKeySelect, 0, kKeySelectPanLink, 1);
  EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectPanLink, 0), kUnchanged);

  // The remote layer opens its display page.
  Put(kBackupLCD, 0, kLCDNo, 7);
  EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectLayer, 3), kOk);
  EXPECT_EQ(Get(kBackupLCD, 0, kLCDNo), 1);
  EXPECT_EQ(Get(kBackupLCDPage, 1, kLCDPage), 6);
  // Selecting a stereo output (server channel 56 or 57) selects it in the stereo selection too;
  // any other channel leaves that selection.
  const struct {
    int32_t channel, stereoBefore, stereoAfter;
  } selections[] = {{57, 0, 1}, {56, 1, 0}, {55, 1, 1}, {12, 1, 1}, {0, 0, 0}};
  for (const auto& c : selections) {
    Put(kBackupKeySelect, 0, kKeySelectSelStereo, c.stereoBefore);
    Put(kBackupKeySelect, 0, kKeySelectSelCh, c.channel == 12 ? 13 : 12);
    EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectSelCh, c.channel), kOk) << c.channel;
    EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectSelStereo), c.stereoAfter) << c.channel;
  }
}

TEST_F(BackupProcs, EffectUnitsShareTheirUndoStateAndMeterPosition) {
  EXPECT_EQ(Write(kBackupMemoryEfLibrary, 2, kMemEfLibUndoKind, 3), kOk);
  EXPECT_EQ(Write(kBackupMemoryEfLibrary, 1, kMemEfLibUndoStatus, 1), kOk);
  EXPECT_EQ(Write(kBackupMemoryEfLibrary, 3, kMemEfLibUndoNum, 7), kOk);
  EXPECT_EQ(Write(kBackupEffect, 1, kEffectMeterPos, 1), kOk);
  EXPECT_EQ(Write(kBackupMemoryEfLibrary, 2, kMemEfLibNow, 5), kOk);  // per unit
  for (uint32_t unit = 0; unit < 4; ++unit) {
    EXPECT_EQ(Get(kBackupMemoryEfLibrary, unit, kMemEfLibUndoKind), 3) << unit;
    EXPECT_EQ(Get(kBackupMemoryEfLibrary, unit, kMemEfLibUndoStatus), 1) << unit;
    EXPECT_EQ(Get(kBackupMemoryEfLibrary, unit, kMemEfLibUndoNum), 7) << unit;
    EXPECT_EQ(Get(kBackupEffect, unit, kEffectMeterPos), 1) << unit;
    // The factory state holds programs 1-4 in units 0-3.
    EXPECT_EQ(Get(kBackupMemoryEfLibrary, unit, kMemEfLibNow),
              unit == 2 ? 5 : static_cast<int32_t>(unit + 1))
        << unit;
  }
}

// The copies to the other units are marked; the written unit is stored and marked by its own
// write, so a write that marks nothing leaves it unmarked.
TEST_F(BackupProcs, ASharedEffectSwitchMarksTheOtherUnits) {
  ASSERT_FALSE(m.GetDirtyMarking());
  EXPECT_EQ(El(kBackupEffect).SetIndParam(1, kEffectMeterPos, 1, kDirtyAll), kOk);
  for (uint32_t unit = 0; unit < 4; ++unit) {
    EXPECT_EQ(Get(kBackupEffect, unit, kEffectMeterPos), 1) << unit;
    EXPECT_EQ(Dirty(kBackupEffect, unit, kEffectMeterPos), unit != 1) << unit;
  }
}

TEST_F(BackupProcs, EffectTypeMustBeLoadableIntoTheUnit) {
  constexpr int32_t kUnits0And1Only = 18;
  EXPECT_EQ(Write(kEffect, 2, kEffectType, kUnits0And1Only), kUnchanged);
  EXPECT_NE(Get(kEffect, 2, kEffectType), kUnits0And1Only);
  EXPECT_EQ(Write(kEffect, 0, kEffectType, kUnits0And1Only), kOk);
  EXPECT_EQ(Write(kEffect, 3, kEffectType, 43), kUnchanged);  // never loadable by one unit
  // A recall brings the combination it was stored with.
  m.SetRecalling(true);
  EXPECT_EQ(Write(kEffect, 2, kEffectType, kUnits0And1Only), kOk);
  m.SetRecalling(false);
  EXPECT_EQ(Get(kEffect, 2, kEffectType), kUnits0And1Only);
  EXPECT_EQ(Write(kEffect, 2, kEffectMix, 50), kOk);  // other parameters are free
  // A unit that does not run at the sampling rate still takes a type it could load.
  Put(kBackupCurrentFs, 0, kCurrentFs, kFs96k);
  const int32_t type = Get(kEffect, 3, kEffectType) == 1 ? 2 : 1;
  EXPECT_EQ(Write(kEffect, 3, kEffectType, type), kOk);
  EXPECT_EQ(Get(kEffect, 3, kEffectType), type);
}

TEST_F(BackupProcs, OutputTrimInitialisationZeroesEveryTrim) {
  for (uint32_t c = 0; c < 34; ++c) Put(kOutPortTrimLevel, c, kOutPortLevel, c % 2 ? -50 : 70);
  EXPECT_EQ(Write(kOutPortTrimParam, 0, kOutPortTrimInit, 1), kOk);
  for (uint32_t c = 0; c < 34; ++c) EXPECT_EQ(Get(kOutPortTrimLevel, c, kOutPortLevel), 0) << c;
  EXPECT_EQ(Get(kOutPortTrimParam, 0, kOutPortTrimInit), 0);
  EXPECT_TRUE(Dirty(kOutPortTrimLevel, 33, kOutPortLevel));
  EXPECT_EQ(Write(kOutPortTrimParam, 0, kOutPortTrimSel, 12), kOk);
  // Only the trigger's 1 resets: writing 0 leaves the trims.
  Put(kOutPortTrimLevel, 5, kOutPortLevel, 40);
  Put(kOutPortTrimParam, 0, kOutPortTrimInit, 1);
  EXPECT_EQ(Write(kOutPortTrimParam, 0, kOutPortTrimInit, 0), kOk);
  EXPECT_EQ(Get(kOutPortTrimLevel, 5, kOutPortLevel), 40);
}

// The knob ranges are kept per knob, bank × 4 + knob, in an element this console has no channels
// of: both bounds of every knob read 0, so the four knob values are held at 0 whatever the bank.
// The range proc shows which knob value a range belongs to when it is run on a range unchecked.
TEST_F(BackupProcs, PluginKnobsStayInsideTheirRanges) {
  ASSERT_EQ(El(kSetupPluginUDFKnob).GetNumChannels(), 0u);
  EXPECT_EQ(Write(kSetupPluginUDFKnob, 4, kPluginKnobMax, 50), kOutOfRange);
  for (int32_t bank : {0, 7}) {
    Put(kPlugin, 0, kPluginBank, bank);
    for (uint32_t knob = kPluginKnobData1; knob <= kPluginKnobData4; ++knob) {
      EXPECT_EQ(Write(kPlugin, 0, knob, 100), kOk) << "bank " << bank << " knob " << knob;
      EXPECT_EQ(Get(kPlugin, 0, knob), 0) << "bank " << bank << " knob " << knob;
    }
  }
  EXPECT_EQ(Write(kPlugin, 0, kPluginKnobData5, 100), kOk);  // only the first four are knobs
  EXPECT_EQ(Get(kPlugin, 0, kPluginKnobData5), 100);
  // A new bank pulls stored knob values into its ranges.
  Put(kPlugin, 0, kPluginKnobData2, 300);
  Put(kPlugin, 0, kPluginKnobData4, -300);
  EXPECT_EQ(Write(kPlugin, 0, kPluginBank, 2), kOk);
  EXPECT_EQ(Get(kPlugin, 0, kPluginKnobData2), 0);
  EXPECT_EQ(Get(kPlugin, 0, kPluginKnobData4), 0);

  // Range k of bank b holds knob value k % 4 + 1 while bank b = k / 4 is the plug-in's bank;
  // the new bound and the other one (0 here) make the range either way round.
  const struct {
    uint32_t range, param;
    int32_t bound;
    uint32_t knob;  // the knob value pulled in, 0 for none
    int32_t after;
  } ranges[] = {
      {4, kPluginKnobMax, 50, kPluginKnobData1, 50},  {7, kPluginKnobMax, 50, kPluginKnobData4, 50},
      {5, kPluginKnobMin, -20, kPluginKnobData2, 0},  {6, kPluginKnobMin, 500, kPluginKnobData3, 300},
      {3, kPluginKnobMax, 50, 0, 0},                  {8, kPluginKnobMax, 50, 0, 0},
      {5, kPluginKnobMax + 1, 50, 0, 0},
  };
  for (const auto& r : ranges) {
    SCOPED_TRACE(testing::Message() << "range " << r.range << " param " << r.param);
    Put(kPlugin, 0, kPluginBank, 1);
    const int32_t values[] = {100, 200, 300, 400};
    for (uint32_t k = 0; k < 4; ++k) Put(kPlugin, 0, kPluginKnobData1 + k, values[k]);
    EXPECT_TRUE(El(kSetupPluginUDFKnob).ExecGroupProc(r.range, r.param, r.bound, kDirtyAll));
    for (uint32_t k = 0; k < 4; ++k) {
      const uint32_t knob = kPluginKnobData1 + k;
      EXPECT_EQ(Get(kPlugin, 0, knob), knob == r.knob ? r.after : values[k]) << "knob " << knob;
    }
  }

  // The plug-in target needs the plug-in card in the slot, and then is always the card.
  EXPECT_EQ(Write(kPlugin, 0, kPluginTarget, 1), kUnchanged);
  Put(kBackupDIOSlot, 0, kSlotCardID, 9);
  EXPECT_EQ(Write(kPlugin, 0, kPluginTarget, 1), kOk);
  EXPECT_EQ(Get(kPlugin, 0, kPluginTarget), 1);
  EXPECT_EQ(Write(kPlugin, 0, kPluginTarget, 0), kOk);
  EXPECT_EQ(Get(kPlugin, 0, kPluginTarget), 1);
  Put(kBackupDIOSlot, 0, kSlotCardID, 0);
  EXPECT_EQ(Write(kPlugin, 0, kPluginTarget, 0), kOk);
}

}  // namespace
}  // namespace mem
