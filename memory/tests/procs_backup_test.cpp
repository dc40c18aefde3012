// The backup, monitor and effect procs: monitor sources and their saved copies, the dim count,
// display guards and cursors, key selections, shared effect-unit switches, the effect type
// check, output trims and the plug-in knobs.
#include <gtest/gtest.h>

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
}

TEST_F(BackupProcs, PairedAUXMonitorSourcesGoTogether) {
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdAUX11, 1), kOk);
  EXPECT_EQ(Mon(kMonitorStdAUX12), 0);
  Put(kAUXPair, 6, kPair, 1);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdAUX12, 1), kOk);
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorStdAUX11, 0), kOk);
  EXPECT_EQ(Mon(kMonitorStdAUX12), 0);
}

TEST_F(BackupProcs, ControlRoom2TrackSourcesNeedALockedInput) {
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorCrMoni, 2), kUnchanged);  // no second 2-track in
  EXPECT_EQ(Write(kBackupMonitor, 0, kMonitorCrMoni, 1), kUnchanged);  // status 1: not locked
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
  EXPECT_EQ(Write(kBackupLCDCursorPos, 7, kLCDCp, 31999), kOk);
  EXPECT_EQ(Get(kBackupLCDCursorPos, 7, kLCDCp), 31999);
  EXPECT_EQ(Write(kBackupLCDCursorPos, 7, kLCDCp, 40000), kOk);
  EXPECT_EQ(Get(kBackupLCDCursorPos, 7, kLCDCp), 0);
}

TEST_F(BackupProcs, KeySelections) {
  // The pan link needs a surround mode and puts the linked pan modes to independent.
  EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectPanLink, 1), kUnchanged);
  Put(kSceneSurroundMode, 0, kSurroundMode, 2);
  Put(kScenePanMode, 0, kPanModeChannel, 2);
  Put(kScenePanMode, 0, kPanModeAUX0304, 1);
  Put(kScenePanMode, 0, kPanModeAUX0506, 1);
  Put(kScenePanLink, 0, kPanLinkAUX0304, 1);
  EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectPanLink, 1), kOk);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeChannel), 0);
  EXPECT_EQ(Get(kScenePanMode, 0, kPanModeAUX0304), 0);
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
  // Selecting a stereo output selects it in the stereo selection too.
  EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectSelCh, 57), kOk);
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectSelStereo), 1);
  EXPECT_EQ(Write(kBackupKeySelect, 0, kKeySelectSelCh, 12), kOk);
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectSelStereo), 1);
}

TEST_F(BackupProcs, EffectUnitsShareTheirUndoStateAndMeterPosition) {
  EXPECT_EQ(Write(kBackupMemoryEfLibrary, 2, kMemEfLibUndoKind, 3), kOk);
  EXPECT_EQ(Write(kBackupEffect, 1, kEffectMeterPos, 1), kOk);
  EXPECT_EQ(Write(kBackupMemoryEfLibrary, 2, kMemEfLibNow, 5), kOk);  // per unit
  for (uint32_t unit = 0; unit < 4; ++unit) {
    EXPECT_EQ(Get(kBackupMemoryEfLibrary, unit, kMemEfLibUndoKind), 3) << unit;
    EXPECT_EQ(Get(kBackupEffect, unit, kEffectMeterPos), 1) << unit;
    // The factory state holds programs 1-4 in units 0-3.
    EXPECT_EQ(Get(kBackupMemoryEfLibrary, unit, kMemEfLibNow),
              unit == 2 ? 5 : static_cast<int32_t>(unit + 1))
        << unit;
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
}

TEST_F(BackupProcs, OutputTrimInitialisationZeroesEveryTrim) {
  for (uint32_t c = 0; c < 34; ++c) Put(kOutPortTrimLevel, c, kOutPortLevel, c % 2 ? -50 : 70);
  EXPECT_EQ(Write(kOutPortTrimParam, 0, kOutPortTrimInit, 1), kOk);
  for (uint32_t c = 0; c < 34; ++c) EXPECT_EQ(Get(kOutPortTrimLevel, c, kOutPortLevel), 0) << c;
  EXPECT_EQ(Get(kOutPortTrimParam, 0, kOutPortTrimInit), 0);
  EXPECT_TRUE(Dirty(kOutPortTrimLevel, 33, kOutPortLevel));
  EXPECT_EQ(Write(kOutPortTrimParam, 0, kOutPortTrimSel, 12), kOk);
}

TEST_F(BackupProcs, PluginKnobsStayInsideTheirRanges) {
  // This console has no plug-in knob ranges: both bounds read 0.
  EXPECT_EQ(Write(kPlugin, 0, kPluginKnobData1, 100), kOk);
  EXPECT_EQ(Get(kPlugin, 0, kPluginKnobData1), 0);
  EXPECT_EQ(Write(kPlugin, 0, kPluginKnobData4, -7), kOk);
  EXPECT_EQ(Get(kPlugin, 0, kPluginKnobData4), 0);
  EXPECT_EQ(Write(kPlugin, 0, kPluginKnobData5, 100), kOk);  // only the first four are knobs
  EXPECT_EQ(Get(kPlugin, 0, kPluginKnobData5), 100);
  // A new bank pulls stored knob values into its ranges.
  Put(kPlugin, 0, kPluginKnobData2, 300);
  EXPECT_EQ(Write(kPlugin, 0, kPluginBank, 2), kOk);
  EXPECT_EQ(Get(kPlugin, 0, kPluginKnobData2), 0);
  // The plug-in target needs the plug-in card in the slot, and then is always the card.
  EXPECT_EQ(Write(kPlugin, 0, kPluginTarget, 1), kUnchanged);
  Put(kBackupDIOSlot, 0, kSlotCardID, 9);
  EXPECT_EQ(Write(kPlugin, 0, kPluginTarget, 1), kOk);
  EXPECT_EQ(Get(kPlugin, 0, kPluginTarget), 1);
  Put(kBackupDIOSlot, 0, kSlotCardID, 0);
  EXPECT_EQ(Write(kPlugin, 0, kPluginTarget, 0), kOk);
}

}  // namespace
}  // namespace mem
