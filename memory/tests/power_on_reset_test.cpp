// The power-on reset and the factory defaults: after a reset every parameter holds its record
// default except the factory values listed here.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include "effects/effect_presets.h"
#include "element/factory_default_tables.h"
#include "element/factory_defaults.h"
#include "formats/mem_util.h"

namespace mem {
namespace {

class PowerOnResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(m.Initialize(), kOk);
    m.PowerOnReset();
  }
  CElement& El(uint32_t element) { return *m.GetElement(element); }
  std::string Text(uint32_t element, uint32_t channel, uint32_t first, uint32_t width) {
    std::string s;
    for (uint32_t i = 0; i < width; ++i) {
      s += static_cast<char>(El(element).GetIndParam(channel, first + i));
    }
    return s;
  }
  std::vector<int32_t> Template(uint32_t channel, uint32_t first) {
    std::vector<int32_t> codes;
    for (uint32_t i = 0; i < kRemoteTemplateLength; ++i) {
      codes.push_back(El(kSetupRemoteUDFBDForm).GetIndParam(channel, first + i));
    }
    return codes;
  }

  CMixerMemory m;
};

// --- The reviewed list of factory values that differ from (or restate) the record defaults.

using Key = std::tuple<uint32_t, uint32_t, uint32_t>;  // element, channel, parameter
using Overrides = std::map<Key, int32_t>;

void AddText(Overrides& v, uint32_t element, uint32_t channel, uint32_t first, std::string text,
             uint32_t width) {
  text.resize(width, ' ');
  for (uint32_t i = 0; i < width; ++i) {
    v[{element, channel, first + i}] = static_cast<unsigned char>(text[i]);
  }
}

Overrides FactoryOverrides(const OperationLockCode& lockCode) {
  Overrides v;
  for (uint32_t c = 32; c < 40; ++c) {
    v[{kInputPair, c, kPair}] = 1;
    v[{kInputChannelPan, c, kChannelPan}] = c % 2 == 0 ? -63 : 63;
  }
  v[{kRemote, 0, kRemoteTarget}] = 2;
  for (const PreferenceDefault& p : PreferenceDefaultTable) {
    v[{kSetupPreference, p.channel, kPreference}] = p.value;
  }
  auto addPorts = [&v](const auto& table) {
    for (const PortNameDefault& port : table) {
      AddText(v, port.element, port.channel, 0, port.shortName, 4);
      AddText(v, port.element, port.channel, 4, port.longName, 16);
    }
  };
  addPorts(InPortNameDefaultTable);
  addPorts(OutPortNameDefaultTable);
  for (uint32_t b = 0; b < kNumRemoteBanks; ++b) {
    const RemoteBankDefault& bank = RemoteBankDefaultTable[b];
    AddText(v, kSetupRemoteUDFBank, b, kRemoteUDFBTitle1, bank.title, 16);
    v[{kSetupRemoteUDFBank, b, kRemoteSwOnLatch}] = bank.swOnLatch;
    for (uint32_t n = 0; n < 16; ++n) {
      const uint32_t channel = 16 * b + n;
      AddText(v, kSetupRemoteUDFBCName, channel, 0, bank.names[n].shortName, 4);
      AddText(v, kSetupRemoteUDFBCName, channel, 4, bank.names[n].longName, 16);
    }
  }
  for (uint32_t e = kBackupInPatchTitle; e <= kBackupMonLibraryTitle; ++e) {
    AddText(v, e, 0, 0, "   New Data     ", 16);
  }
  for (uint32_t b = 0; b < kNumUserDefineBanks; ++b) {
    const UserDefineBankDefault& bank = UserDefineBankDefaultTable[b];
    AddText(v, kSetupUserDefine, b, kUserDefineBankName1, bank.title, 16);
    for (uint32_t k = 0; k < 8; ++k)
      v[{kSetupUserDefine, b, kUserDefineBankCh1 + k}] = bank.functions[k];
    for (uint32_t k = 0; k < bank.valueCount; ++k) {
      v[{kSetupUserDefine, b, kUserDefineBankMem1 + k}] = bank.values[k];
    }
  }
  v[{kStereoOut, 0, kStereoOutIndex}] = 9;
  v[{kStereoOut, 1, kStereoOutIndex}] = 10;
  v[{kSetupRemote, 0, kSetupRemoteTarget}] = 2;
  for (uint32_t i = 0; i < 4; ++i) v[{kOperationLock, 0, kOpeLockPassword1 + i}] = lockCode[i];
  for (uint32_t c = 0; c < 4; ++c) v[{kSetupSurrBusAssign, c, kSurr31BusAssign}] = c;
  for (uint32_t c = 0; c < 6; ++c) v[{kSetupSurrBusAssign, c, kSurr51BusAssign}] = c;
  for (uint32_t c = 0; c < 7; ++c) v[{kSetupSurrBusAssign, c, kSurr61BusAssign}] = c;
  for (uint32_t mc = 0; mc < kNumMidiChannels; ++mc) {
    for (uint32_t c = 0; c < kNumMidiControllers; ++c) {
      for (uint32_t k = 0; k < 3; ++k) {
        v[{kSetupCntrlChangeTable, c, 3 * mc + k}] = MidiCtlDefault[mc][c][k];
      }
    }
  }
  v[{kBackupMemoryScene, 0, kMemSceneEditFlag}] = 0;
  // Effect units 0-3 hold the factory programs 1-4 (title, parameter words, mix, type), each
  // recalled from the effect library, whose memory element keeps the recall on the unit's channel.
  for (uint32_t unit = 0; unit < 4; ++unit) {
    const uint8_t* program = EffDefault[unit];
    for (uint32_t i = 0; i < 16; ++i) {
      v[{kEffect, unit, kEffectTitle1 + i}] = static_cast<int8_t>(program[i]);
    }
    for (uint32_t w = 0; w < 32; ++w) {
      v[{kEffect, unit, kEffectParam1 + w}] = mem_GetBE16(program + 20 + 2 * w);
    }
    v[{kEffect, unit, kEffectMix}] = program[84];
    v[{kEffect, unit, kEffectType}] = program[85];
    v[{kBackupMemoryEfLibrary, unit, kMemEfLibNow}] = static_cast<int32_t>(unit + 1);
    v[{kBackupMemoryEfLibrary, unit, kMemEfLibLast}] = static_cast<int32_t>(unit + 1);
    v[{kBackupMemoryEfLibrary, unit, kMemEfLibUndoKind}] = kUndoRecall;
  }
  // Input and output patch 1 ("Initial Data") recalled.
  for (uint32_t e : {kBackupMemoryInPatch, kBackupMemoryOutPatch}) {
    v[{e, 0, kMemInPatchNow}] = 1;
    v[{e, 0, kMemInPatchLast}] = 1;
    v[{e, 0, kMemInPatchUndoKind}] = kUndoRecall;
  }
  // The factory store into scene 1 leaves its undo information: a store, of slot 1.
  v[{kBackupMemoryScene, 0, kMemSceneUndoNum}] = 1;
  return v;
}

// Elements whose every factory value a test of its own below pins: the remote-layer data forms
// (RemoteLayerBanks) and the program-change table (ProgramChangeTable).
bool PinnedByItsOwnTest(uint32_t element) {
  return element == kSetupRemoteUDFBDForm || element == kSetupPGMChangeTable;
}

// Every stored value (raw, without the default substitution of reads) of the memory against its
// default and the factory values; answers the number of differences and reports the first few.
int CompareWithFactoryState(CMixerMemory& m) {
  const Overrides overrides = FactoryOverrides(m.GetOperationLockCode());
  m.SetRawRead(true);
  int differences = 0;
  for (uint32_t e = 0; e < m.GetNumElements(); ++e) {
    if (PinnedByItsOwnTest(e)) continue;
    CElement& el = *m.GetElement(e);
    for (uint32_t p = 0; p < el.GetNumParams(); ++p) {
      for (uint32_t c = 0; c < el.GetNumChannels(); ++c) {
        auto it = overrides.find({e, c, p});
        const int32_t expect = it != overrides.end() ? it->second : el.GetIndParamDefault(p);
        const int32_t got = el.GetIndParam(c, p);
        if (got != expect && ++differences <= 10) {
          ADD_FAILURE() << "element " << e << " channel " << c << " param " << p << ": " << got
                        << ", expected " << expect;
        }
      }
    }
  }
  m.SetRawRead(false);
  return differences;
}

TEST_F(PowerOnResetTest, EveryValueIsItsDefaultOrAFactoryValue) {
  EXPECT_EQ(CompareWithFactoryState(m), 0);
}

TEST_F(PowerOnResetTest, AResetAfterEditsGivesTheSameMemoryAsOnAFreshModel) {
  El(kInputFader).SetIndParamAndDirty(3, kFader, 700, kDirtyAll);           // scene
  El(kChannelInput).SetIndParam(5, 0, 7, kDirtyAll);                        // input patch
  El(kSetupPortNameAD).SetIndParam(0, kNameADShort1, 'Q', kDirtyAll);       // setup
  El(kSetupPGMChangeTable).SetIndParam(0, kPGMChangeTable, 55, kDirtyAll);  // setup
  El(kBackupMemoryScene).SetIndParam(0, kMemSceneNow, 42, kDirtyAll);       // backup
  El(kInputAutoStatus).SetIndParam(6, 0, 9, kDirtyAll);                     // non-backup
  El(kOperationLock).SetIndParam(0, kOpeLockPassword2, '9', kDirtyAll);     // backup
  mem_Fill(m.GetPoolBase(kMemoryKindSceneIndex), 16, 0xA5);                 // scene index
  CLibraryBase& eq = *m.GetLibrary(kLibraryEQ);                             // library slot
  ASSERT_EQ(eq.Store(0, 3, 50, kDirtyAll), kOk);
  ASSERT_EQ(eq.SetProtect(50, true, kDirtyAll), kOk);
  m.PowerOnReset();
  EXPECT_EQ(CompareWithFactoryState(m), 0);
  EXPECT_FALSE(eq.HasValidData(50));  // protected, and still emptied

  CMixerMemory fresh;
  fresh.Initialize();
  fresh.PowerOnReset();
  for (uint32_t kind :
       {kMemoryKindSceneEdit, kMemoryKindInPatch, kMemoryKindOutPatch, kMemoryKindSetup,
        kMemoryKindBackup, kMemoryKindSceneIndex, kMemoryKindLibrary, kMemoryKindNonBackup}) {
    EXPECT_EQ(mem_Compare(m.GetPoolBase(kind), fresh.GetPoolBase(kind),
                          CMixerMemory::kPoolCapacity[kind >> 28]),
              1)
        << "pool " << (kind >> 28);
  }
}

TEST_F(PowerOnResetTest, LeavesTheSwitchesAndTheSceneBufferReady) {
  EXPECT_FALSE(m.GetRawRead());
  EXPECT_TRUE(m.GetGroupPairEnable());
  EXPECT_TRUE(m.GetLibCallbackEnable());
  EXPECT_EQ(m.GetCurrentFlags(), kDirtyAll);
  EXPECT_FALSE(m.GetDirtyMarking());
  // Every scene value was written, yet the factory scene is not marked as edited.
  EXPECT_EQ(El(kBackupMemoryScene).GetIndParam(0, kMemSceneEditFlag), 0);
  EXPECT_EQ(m.GetMemorySize(kMemoryKindSceneEdit), 5544u);
  EXPECT_EQ(m.GetHeapMemoryTotal(), 0u);
  EXPECT_EQ(mem_SetDefault(m.GetElementArray()), kOk);
}

TEST_F(PowerOnResetTest, StereoInputsArePairedAndPannedHard) {
  for (uint32_t c = 30; c < 40; ++c) {
    const bool stereo = c >= 32;
    EXPECT_EQ(El(kInputPair).GetIndParam(c, kPair), stereo ? 1 : 0) << c;
    EXPECT_EQ(El(kInputChannelPan).GetIndParam(c, kChannelPan), !stereo ? 0
                                                                : c % 2 ? 63
                                                                        : -63)
        << c;
  }
}

TEST_F(PowerOnResetTest, Preferences) {
  const struct {
    uint32_t channel;
    int32_t value;
  } cases[] = {{0, 1}, {1, 1}, {3, 0}, {12, 1}, {23, 1}, {42, 1}, {45, 1}, {46, 0}};
  for (auto c : cases) {
    EXPECT_EQ(El(kSetupPreference).GetIndParam(c.channel, kPreference), c.value) << c.channel;
  }
  // Preferences are set without dirty marks.
  EXPECT_EQ(El(kSetupPreference).GetElementDirty(kDirtyAll), 0);
}

TEST_F(PowerOnResetTest, PortNamesArePaddedToTheirWidths) {
  const struct {
    uint32_t element, port;
    const char* shortName;
    const char* longName;
  } cases[] = {
      {kSetupPortNameAD, 0, "AD1 ", "AD IN 1         "},
      {kSetupPortNameAD, 15, "AD16", "AD IN 16        "},
      {kSetupPortNameSlotIn, 8, "S1-9", "Slot1 CH9 IN    "},
      {kSetupPortNameSlotIn, 9, "S110", "Slot1 CH10 IN   "},
      {kSetupPortNameD2TrIn, 1, "2D R", "2TR IN Dig R    "},
      {kSetupPortNameSlotOut, 15, "S116", "Slot1 CH16 OUT  "},
      {kSetupPortNameOmniOut, 3, "OMN4", "OMNI OUT 4      "},
      {kSetupPortNameD2TrOut, 0, "2D L", "2TR OUT Dig L   "},
  };
  for (auto c : cases) {
    EXPECT_EQ(Text(c.element, c.port, 0, 4), c.shortName);
    EXPECT_EQ(Text(c.element, c.port, 4, 16), c.longName);
  }
  EXPECT_EQ(Text(kSetupPortNameA2Tr, 0, 0, 4), "    ");  // no factory name
}

TEST_F(PowerOnResetTest, UserDefinedKeyBanks) {
  EXPECT_EQ(Text(kSetupUserDefine, 0, kUserDefineBankName1, 16), "Scene Recall    ");
  EXPECT_EQ(Text(kSetupUserDefine, 6, kUserDefineBankName1, 16), "Special Function");
  EXPECT_EQ(Text(kSetupUserDefine, 7, kUserDefineBankName1, 16), "No Assign       ");
  const struct {
    uint32_t bank;
    int32_t functions[8];
    int32_t values[8];
  } cases[] = {
      {0, {3, 3, 3, 3, 3, 3, 3, 3}, {2, 3, 4, 5, 6, 7, 8, 9}},
      {1, {38, 46, 39, 47, 40, 48, 41, 49}, {}},
      {2, {74, 151, 163, 162, 119, 120, 116, 115}, {3}},
      {3, {74, 159, 138, 139, 140, 141, 142, 143}, {2}},
      {4, {83, 84, 87, 78, 80, 79, 82, 81}, {0, 1, 2, 3}},
      {5, {76, 76, 76, 76, 76, 76, 76, 76}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {6, {70, 71, 68, 69}, {}},
  };
  for (const auto& c : cases) {
    for (uint32_t k = 0; k < 8; ++k) {
      EXPECT_EQ(El(kSetupUserDefine).GetIndParam(c.bank, kUserDefineBankCh1 + k), c.functions[k])
          << "bank " << c.bank << " key " << k + 1;
      EXPECT_EQ(El(kSetupUserDefine).GetIndParam(c.bank, kUserDefineBankMem1 + k), c.values[k])
          << "bank " << c.bank << " key " << k + 1;
    }
  }
  // Written and marked: a changed key is dirty, an unchanged one is not.
  EXPECT_EQ(El(kSetupUserDefine).GetIndParamDirty(0, kUserDefineBankCh1, kDirtySendBit, false), 1);
  EXPECT_EQ(El(kSetupUserDefine).GetIndParamDirty(7, kUserDefineBankCh1, kDirtySendBit, false), 0);
}

TEST_F(PowerOnResetTest, RemoteLayerBanks) {
  EXPECT_EQ(Text(kSetupRemoteUDFBank, 0, 0, 16), "General MIDI 1  ");
  EXPECT_EQ(Text(kSetupRemoteUDFBank, 1, 0, 16), "General MIDI 2  ");
  EXPECT_EQ(Text(kSetupRemoteUDFBCName, 0, 0, 4), "GM1 ");
  EXPECT_EQ(Text(kSetupRemoteUDFBCName, 15, 4, 16), "GM-CH16 VOLUME  ");
  EXPECT_EQ(Text(kSetupRemoteUDFBCName, 16, 4, 16), "GM-CH1  EFFECT1 ");
  EXPECT_EQ(Text(kSetupRemoteUDFBCName, 48, 0, 4), "CH1 ");

  // Every template of every channel of the four banks, n the channel within its bank and its
  // MIDI channel: a control change (status 0xB0 + n), or bank 2's parameter message with the part
  // number n; then the value, the end and unused positions.
  const int32_t kV = 256, kU = 257, kE = 258;
  using Codes = std::vector<int32_t>;
  auto cc = [&](int32_t n, int32_t controller) {
    return Codes({0xB0 + n, controller, kV, kE, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU});
  };
  auto part = [&](int32_t n, int32_t param) {
    return Codes({0xF0, 0x43, 0x10, 0x4C, 8, n, param, kV, 0xF7, kE, kU, kU, kU, kU, kU, kU});
  };
  const Codes empty = {kE, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU};
  for (int32_t n = 0; n < 16; ++n) {
    SCOPED_TRACE(testing::Message() << "MIDI channel " << n);
    const uint32_t c = static_cast<uint32_t>(n);
    EXPECT_EQ(Template(c, kRemoteDFormFadFormat1), cc(n, 7));  // volume
    EXPECT_EQ(Template(c, kRemoteDFormEncFormat1), cc(n, 10));  // pan
    EXPECT_EQ(Template(c, kRemoteDFormOnFormat1), empty);
    EXPECT_EQ(Template(16 + c, kRemoteDFormFadFormat1), cc(n, 91));  // effect send 1
    EXPECT_EQ(Template(16 + c, kRemoteDFormEncFormat1), cc(n, 91));
    EXPECT_EQ(Template(16 + c, kRemoteDFormOnFormat1), empty);
    EXPECT_EQ(Template(32 + c, kRemoteDFormFadFormat1), part(n, 0x0B));
    EXPECT_EQ(Template(32 + c, kRemoteDFormEncFormat1), part(n, 0x0E));
    EXPECT_EQ(Template(32 + c, kRemoteDFormOnFormat1), empty);
    EXPECT_EQ(Template(48 + c, kRemoteDFormFadFormat1), cc(n, 7));
    EXPECT_EQ(Template(48 + c, kRemoteDFormEncFormat1), cc(n, 10));
    EXPECT_EQ(Template(48 + c, kRemoteDFormOnFormat1), cc(n, 64));  // the on switch too
  }
  // The data forms hold these three templates and nothing else.
  EXPECT_EQ(El(kSetupRemoteUDFBDForm).GetNumChannels(), 64u);
  EXPECT_EQ(El(kSetupRemoteUDFBDForm).GetNumParams(), 3 * kRemoteTemplateLength);

  for (uint32_t b = 0; b < 4; ++b) {
    EXPECT_EQ(El(kSetupRemoteUDFBank).GetIndParam(b, kRemoteSwOnLatch), 1) << b;
    EXPECT_EQ(El(kSetupRemoteUDFBank).GetIndParamDirty(b, kRemoteSwOnLatch, kDirtySendBit, false),
              1)
        << b;
  }
}

TEST_F(PowerOnResetTest, ProgramChangeTable) {
  // Programs 0-98 recall scenes 1-99, program 99 nothing, programs 100-127 scene 100.
  const struct {
    uint32_t first, last;
    int32_t firstScene, step;
  } ranges[] = {{0, 98, 1, 1}, {99, 99, 0, 0}, {100, 127, 100, 0}};
  CElement& programs = El(kSetupPGMChangeTable);
  ASSERT_EQ(programs.GetNumChannels(), 128u);
  ASSERT_EQ(programs.GetNumParams(), 1u);
  for (auto r : ranges) {
    for (uint32_t program = r.first; program <= r.last; ++program) {
      EXPECT_EQ(programs.GetIndParam(program, kPGMChangeTable),
                r.firstScene + r.step * static_cast<int32_t>(program - r.first))
          << "program " << program;
    }
  }
  // Written and marked where the value changed; program 99 kept the record's 0.
  CElement& table = El(kSetupPGMChangeTable);
  EXPECT_EQ(table.GetIndParamDirty(98, kPGMChangeTable, kDirtySendBit, false), 1);
  EXPECT_EQ(table.GetIndParamDirty(99, kPGMChangeTable, kDirtySendBit, false), 0);
}

TEST_F(PowerOnResetTest, ControlChangeTableOfMidiChannelOne) {
  const struct {
    uint32_t controller;
    int32_t code, sub, index;
  } cases[] = {{0, 0, 0, 0},  {1, 1, 0, 0},   {24, 1, 0, 23},   {25, 0, 0, 0}, {30, 1, 1, 16},
               {33, 2, 0, 0}, {56, 2, 0, 23}, {62, 2, 1, 16},   {64, 3, 0, 0}, {87, 3, 0, 23},
               {88, 0, 0, 0}, {89, 12, 0, 0}, {112, 12, 0, 23}, {113, 0, 0, 0}};
  CElement& table = El(kSetupCntrlChangeTable);
  for (auto c : cases) {
    EXPECT_EQ(table.GetIndParam(c.controller, 0), c.code) << c.controller;
    EXPECT_EQ(table.GetIndParam(c.controller, 1), c.sub) << c.controller;
    EXPECT_EQ(table.GetIndParam(c.controller, 2), c.index) << c.controller;
  }
}

TEST_F(PowerOnResetTest, FixedFactoryValues) {
  EXPECT_EQ(Text(kBackupInPatchTitle, 0, 0, 16), "   New Data     ");
  EXPECT_EQ(Text(kBackupMonLibraryTitle, 0, 0, 16), "   New Data     ");
  EXPECT_EQ(El(kStereoOut).GetIndParam(0, kStereoOutIndex), 9);
  EXPECT_EQ(El(kStereoOut).GetIndParam(1, kStereoOutIndex), 10);
  EXPECT_EQ(El(kRemote).GetIndParam(0, kRemoteTarget), 2);
  EXPECT_EQ(El(kSetupRemote).GetIndParam(0, kSetupRemoteTarget), 2);
  const int32_t surround[3][7] = {{0, 1, 2, 3}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6}};
  for (uint32_t p = 0; p < 3; ++p) {
    for (uint32_t c = 0; c < 7; ++c) {
      EXPECT_EQ(El(kSetupSurrBusAssign).GetIndParam(c, p), surround[p][c]) << p << "/" << c;
    }
  }
  // The current and last scene are scene 1, and the patch libraries and the effect library
  // (unit 0) show the slot 1 they recalled; the other libraries start without a current slot.
  for (uint32_t e = kBackupMemoryScene; e <= kBackupMemoryMonLibrary; ++e) {
    const bool recalled = e == kBackupMemoryScene || e == kBackupMemoryInPatch ||
                          e == kBackupMemoryOutPatch || e == kBackupMemoryEfLibrary;
    const int32_t slot = recalled ? 1 : 0;
    EXPECT_EQ(El(e).GetIndParam(0, kMemSceneNow), slot) << e;
    EXPECT_EQ(El(e).GetIndParam(0, kMemSceneLast), slot) << e;
  }
}

// The lock code is compared without printing it.
bool LockCodeIs(CElement& lock, const char* digits) {
  for (uint32_t i = 0; i < 4; ++i) {
    if (lock.GetIndParam(0, kOpeLockPassword1 + i) != digits[i]) return false;
  }
  return true;
}

TEST_F(PowerOnResetTest, OperationLockCodeComesFromTheSetting) {
  EXPECT_TRUE(m.GetOperationLockCode() == kFactoryOperationLockCode);
  const std::string factory(kFactoryOperationLockCode.begin(), kFactoryOperationLockCode.end());
  EXPECT_TRUE(LockCodeIs(El(kOperationLock), factory.c_str()));

  EXPECT_EQ(m.SetOperationLockCode("0590"), kOk);
  for (const char* bad : {"12a4", "123", "12345", "", " 123"}) {
    EXPECT_EQ(m.SetOperationLockCode(bad), kOutOfRange);
  }
  m.PowerOnReset();
  EXPECT_TRUE(LockCodeIs(El(kOperationLock), "0590"));
  // A rebuilt model keeps the setting.
  m.Initialize();
  m.PowerOnReset();
  EXPECT_TRUE(LockCodeIs(El(kOperationLock), "0590"));
}

TEST(PowerOnResetBeforeInitialize, DoesNothing) {
  CMixerMemory m;
  m.PowerOnReset();
  EXPECT_EQ(m.GetNumElements(), 0u);
  EXPECT_FALSE(m.GetGroupPairEnable());
}

// The start-up defaults of a model built over a memory that still holds values: every non-backup
// value and every solo state (at the first and the last channel of each solo element) back to
// off, the solo state's "a solo is active" with them; the solo safes stay.
TEST(InitialDefaults, NonBackupValuesAndSoloStatesReturnToTheirDefaults) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  CElement** elements = m.GetElementArray();
  m.SetGroupPairEnable(false);
  const struct {
    uint32_t element, channel, param;
    int32_t before, after;
  } cases[] = {
      {kInputAutoStatus, 6, 0, 9, 0},  // non-backup
      {kHuiDisplay, 0, 3, 77, elements[kHuiDisplay]->GetIndParamDefault(3)},
      {kSetupSoloChOn, 0, kSoloChOn, 1, 0},
      {kSetupSoloChOn, 39, kSoloChTotalOn, 1, 0},
      {kSetupSoloMasterOn, 0, kSoloMasterOn, 1, 0},
      {kSetupSoloMasterOn, 15, kSoloMasterOnBK, 1, 0},
      {kSetupSoloMasterOn, 15, kSoloMasterTotalOn, 1, 0},
      {kSetupGroupSoloChOn, 0, kSoloChOn, 1, 0},
      {kSetupGroupSoloChOn, 7, kSoloChOn, 1, 0},
      {kSetupGroupSoloMasterOn, 0, kSoloMasterOn, 1, 0},
      {kSetupGroupSoloMasterOn, 3, kSoloMasterOnBK, 1, 0},
      {kBackupSolo, 0, kSoloLocal, 1, 0},
      {kSetupSolo, 0, kSoloInOut, 0, 1},
      {kSetupSoloChOn, 5, kSoloChSafe, 1, 1},  // not a solo state
  };
  for (const auto& c : cases) {
    ASSERT_EQ(elements[c.element]->SetIndParam(c.channel, c.param, c.before, kDirtyAll), kOk)
        << c.element;
  }
  initial_NonBackupParams(elements);
  initial_Solo(elements);
  for (const auto& c : cases) {
    EXPECT_EQ(elements[c.element]->GetIndParam(c.channel, c.param), c.after)
        << "element " << c.element << " channel " << c.channel << " param " << c.param;
  }
  // The surround monitor's speaker oscillator and bus solo are no switches of this console.
  EXPECT_EQ(elements[kSetupSurrMonitor]->GetNumChannels(), 0u);
  initial_SpeakerOsc(elements);
  EXPECT_EQ(elements[kSetupSurrMonitor]->GetIndParam(0, kSpeakerOscOn), 0);
}

}  // namespace
}  // namespace mem
