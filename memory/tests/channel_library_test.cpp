// The channel library and its siblings at work on a console memory after the power-on reset:
// the recall rules (module check, filter, balance mirroring, effect type check, current patch
// numbers), the recorded module and send pairing, and the import of entries from outside.
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <memory/collection.h>
#include <memory/effect_types.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/section_library.h>

#include "formats/mem_util.h"
#include "libraries/library_tables.h"

namespace mem {
namespace {

// Fixture on a memory of its own. Its members are public because the scenario table below calls
// them from plain lambdas through a reference, not from inside a test class.
class ChannelLibraries : public ::testing::Test {
 public:
  void SetUp() override {
    // On failure this returns before the power-on reset, and the test body is not run on a
    // half-built memory.
    ASSERT_EQ(m.Initialize(), kOk);
    m.PowerOnReset();
  }
  CElement& El(uint32_t element) { return *m.GetElement(element); }
  int32_t Get(uint32_t element, uint32_t channel, uint32_t param) {
    return El(element).GetIndParam(channel, param);
  }
  // A value put in place without procs.
  void Put(uint32_t element, uint32_t channel, uint32_t param, int32_t value) {
    // The assertion ends just this helper, not the calling test. As no procs run, a fader put in
    // place does not move group references or other dependent values, and whatever follows later
    // is the work of the library call under test.
    ASSERT_EQ(El(element).SetIndParamCoreComp(channel, param, value, false), kOk)
        << element << "/" << channel << "/" << param;
  }
  // The cast is unchecked and depends on the memory creating a CChLibrary under this number.
  CChLibrary& Ch() { return static_cast<CChLibrary&>(*m.GetLibrary(kLibraryChannel)); }
  CLibraryBase& Lib(uint32_t type) { return *m.GetLibrary(type); }
  // The scene's current input and output patch numbers, from the edit buffer's header.
  int CurrentInPatch() {
    const uint8_t* h = m.GetEditBufferBase();
    // The input patch number is split over two header bytes: its upper bits lie in bits 2-7 of
    // byte 18 and its lowest bit in bit 7 of byte 19. For 33, byte 18 shifted right gives 16,
    // doubled 32, and the bit from byte 19 makes it 33. The two low bits of byte 18 are not part
    // of the number.
    return (h[18] >> 2) << 1 | h[19] >> 7;
  }
  // The output patch number is the lower seven bits of byte 19; the mask removes the bit that
  // belongs to the input patch number.
  int CurrentOutPatch() { return m.GetEditBufferBase()[19] & 0x7F; }

  CMixerMemory m;
};

// The recall rules, one scenario per row, each on a fresh memory.
TEST(ChannelLibraryRecall, EdgeCases) {
  struct Scenario {
    // Shown by the trace in the loop below, so that a failure names its scenario.
    const char* what;
    std::function<void(ChannelLibraries&)> run;
  };
  const Scenario scenarios[] = {
      {"a refused patch recall leaves the current patch",
       [](ChannelLibraries& t) {
         CLibraryBase& in = t.Lib(kLibraryInPatch);
         ASSERT_EQ(in.Store(0, 0, 3, kDirtyAll), kOk);
         ASSERT_EQ(in.Recall(0, 0, 3, kDirtyAll), kOk);
         // Slot 20 has not been stored, so its checksum fails. The patch number in the header may
         // be changed after that check at the earliest, or it would name a patch that was not
         // loaded.
         EXPECT_EQ(in.Recall(0, 0, 20, kDirtyAll), kInvalidCheckSum);
         EXPECT_EQ(t.CurrentInPatch(), 3);
       }},
      {"current data recalled with undo brings its title along",
       [](ChannelLibraries& t) {
         CLibraryBase& eq = t.Lib(kLibraryEQ);
         ASSERT_EQ(eq.Store(kModuleInput, 3, 50, kDirtyAll), kOk);
         ASSERT_EQ(eq.SetTitle(50, "Warm", kDirtyAll), kOk);
         std::vector<uint8_t> block(eq.GetDataSize());
         // Read after the title was set, so the block carries "Warm" along with the data.
         ASSERT_EQ(eq.GetData(50, block.data(), static_cast<uint32_t>(block.size())), kOk);
         // Puts another title in place first, so that "Warm" can be seen to come from the block.
         ASSERT_EQ(eq.SetCurrentTitle(0, 0, "Other", kDirtyAll), kOk);
         ASSERT_EQ(eq.SetCurrentData(kModuleInput, 3, kDirtyAll, block.data(),
                                     static_cast<uint32_t>(block.size()), true),
                   kOk);
         char title[kTitleBufferSize];
         ASSERT_EQ(eq.GetCurrentTitle(0, 3, title), kOk);
         // Titles are filled up with spaces to 16 characters: four letters and twelve spaces here.
         EXPECT_EQ(std::string(title), "Warm            ");
       }},
      {"a recalled effect program gives the unit its title",
       [](ChannelLibraries& t) {
         CLibraryBase& fx = t.Lib(kLibraryEffect);
         char stored[kTitleBufferSize], current[kTitleBufferSize];
         ASSERT_EQ(fx.GetTitle(19, stored), kOk);
         // Goes to unit 1 because program 19 has a type that runs in units 0 and 1 but not in unit
         // 2, as a later scenario shows.
         ASSERT_EQ(fx.Recall(0, 1, 19, kDirtyAll), kOk);
         ASSERT_EQ(fx.GetCurrentTitle(0, 1, current), kOk);
         EXPECT_EQ(std::string(current), std::string(stored));
       }},
      {"the effect units' titles end at the last unit",
       [](ChannelLibraries& t) {
         char title[kTitleBufferSize];
         // The last unit and the one after it: the limit is checked on the channel argument, which
         // carries the unit number.
         EXPECT_EQ(t.Lib(kLibraryEffect).GetCurrentTitle(0, CEffectLibrary::kNumUnits - 1, title),
                   kOk);
         EXPECT_EQ(t.Lib(kLibraryEffect).GetCurrentTitle(0, CEffectLibrary::kNumUnits, title),
                   kOutOfRange);
       }},
      {"an empty undo slot is not available, an empty user slot a bad checksum",
       [](ChannelLibraries& t) {
         // Slot 0 is the undo slot. It has its own answer when empty, so a caller can tell
         // "nothing to undo" from a user slot without valid data.
         EXPECT_EQ(t.Ch().Recall(kModuleInput, 0, 0, kDirtyAll), kNotAvailable);
         EXPECT_EQ(t.Ch().Recall(kModuleInput, 0, 40, kDirtyAll), kInvalidCheckSum);
       }},
      {"an input entry recalls into another input, never into a bus; the pairing stays",
       [](ChannelLibraries& t) {
         t.Put(kInputFader, 5, kFader, 500);
         t.Put(kInputPair, 5, kPair, 1);
         ASSERT_EQ(t.Ch().Store(kModuleInput, 5, 10, kDirtyAll), kOk);
         EXPECT_EQ(t.Ch().GetModule(uint16_t{10}), kModuleInput);
         EXPECT_EQ(t.Ch().GetChannel(uint16_t{10}), 5);
         EXPECT_EQ(t.Ch().Recall(kModuleBus, 2, 10, kDirtyAll), kDifferentKind);
         // Still at the value it had after the reset, so the module check came before any write.
         EXPECT_EQ(t.Get(kBusFader, 2, kFader), 1023);
         EXPECT_EQ(t.Ch().Recall(kModuleInput, 7, 10, kDirtyAll), kOk);
         EXPECT_EQ(t.Get(kInputFader, 7, kFader), 500);
         // The source was paired when it was stored, yet input 7 stays unpaired.
         EXPECT_EQ(t.Get(kInputPair, 7, kPair), 0);
       }},
      {"the presets recall into every module that has a table",
       [](ChannelLibraries& t) {
         const struct {
           uint16_t module;
           uint32_t fader;
         } modules[] = {{kModuleInput, kInputFader},
                        {kModuleBus, kBusFader},
                        {kModuleAUX, kAUXFader},
                        {kModuleStereo, kStereoFader}};
         for (const auto& mod : modules) {
           // Moves the fader away from 0 first; otherwise the 0 set by the preset could not be
           // told from an untouched fader.
           t.Put(mod.fader, 1, kFader, 300);
           EXPECT_EQ(t.Ch().Recall(mod.module, 1, 1, kDirtyAll), kOk) << mod.module;
           EXPECT_EQ(t.Get(mod.fader, 1, kFader), 0) << mod.module;
         }
         EXPECT_EQ(t.Ch().Recall(kModuleMatrix, 0, 1, kDirtyAll), kOutOfRange);
         EXPECT_EQ(t.Ch().Recall(5, 0, 1, kDirtyAll), kOutOfRange);
         // The first channel past each end: inputs run from 0 to 39 and the stereo out has sides 0
         // and 1. A preset suits each of the four modules but does not lift the channel limit.
         EXPECT_EQ(t.Ch().Recall(kModuleInput, 40, 1, kDirtyAll), kOutOfRange);
         EXPECT_EQ(t.Ch().Recall(kModuleStereo, 2, 1, kDirtyAll), kOutOfRange);
       }},
      {"gate links and keys, compressor links and linked AUX pans are kept",
       [](ChannelLibraries& t) {
         t.Put(kInputGate, 5, kGateLink, 1);
         t.Put(kInputGate, 5, kGateKeyIn, 1);
         t.Put(kInputGate, 5, kGateKeyAUX, 1);
         t.Put(kInputGate, 5, kGateKeyCh, 4);
         t.Put(kInputGate, 5, kGateType, 1);
         t.Put(kInputGate, 5, kGateThreshold, -100);
         t.Put(kInputComp, 5, kCompLink, 1);
         t.Put(kInputComp, 5, kCompRatio, 9);
         // Every AUX send pair is a pair, so that their pans exist.
         for (uint32_t aux = 0; aux < 8; ++aux) t.Put(kAUXPair, aux, kPair, 1);
         // Four different values, one for each send pair, so that a pan written to the wrong pair
         // would be noticed.
         const int32_t pans[] = {30, -20, 11, -7};
         for (uint32_t k = 0; k < 4; ++k) t.Put(kInputAUXPan, 5, k, pans[k]);
         ASSERT_EQ(t.Ch().Store(kModuleInput, 5, 10, kDirtyAll), kOk);
         // The links are set after the store, so the entry holds all four pans and the decision
         // falls at recall. Of 30, -20, 11 and -7, the first and last are held back and channel 9
         // keeps 0 there; -20 and 11 arrive.
         t.Put(kScenePanLink, 0, kPanLinkAUX0102, 1);
         t.Put(kScenePanLink, 0, kPanLinkAUX0708, 1);
         ASSERT_EQ(t.Ch().Recall(kModuleInput, 9, 10, kDirtyAll), kOk);
         EXPECT_EQ(t.Get(kInputGate, 9, kGateLink), 0);
         EXPECT_EQ(t.Get(kInputGate, 9, kGateKeyIn), 0);
         EXPECT_EQ(t.Get(kInputGate, 9, kGateKeyAUX), 0);
         EXPECT_EQ(t.Get(kInputGate, 9, kGateKeyCh), 0);
         EXPECT_EQ(t.Get(kInputGate, 9, kGateType), 1);
         EXPECT_EQ(t.Get(kInputGate, 9, kGateThreshold), -100);
         EXPECT_EQ(t.Get(kInputComp, 9, kCompLink), 0);
         EXPECT_EQ(t.Get(kInputComp, 9, kCompRatio), 9);
         EXPECT_EQ(t.Get(kInputAUXPan, 9, 0), 0);    // sends 1-2: pans linked
         EXPECT_EQ(t.Get(kInputAUXPan, 9, 1), -20);  // sends 3-4 and 5-6: not linked
         EXPECT_EQ(t.Get(kInputAUXPan, 9, 2), 11);
         EXPECT_EQ(t.Get(kInputAUXPan, 9, 3), 0);  // sends 7-8: linked
       }},
      {"a recall leaves the library's own deliver filter and the recalling mark as they were",
       [](ChannelLibraries& t) {
         static int consulted = 0;
         consulted = 0;
         const DeliverFilterProc own = [](CElement**, uint32_t, uint32_t, uint32_t, int32_t,
                                          uint32_t) {
           ++consulted;
           return 1;
         };
         t.Put(kInputGate, 5, kGateLink, 1);
         t.Put(kInputFader, 5, kFader, 640);
         ASSERT_EQ(t.Ch().Store(kModuleInput, 5, 10, kDirtyAll), kOk);
         // Installed after the store, so that a count above 0 could come from nothing but the
         // recall. The recall has to put this filter back when it ends, because its own replaces
         // it for the duration.
         t.Ch().SetDeliverFilter(own);
         ASSERT_EQ(t.Ch().Recall(kModuleInput, 9, 10, kDirtyAll), kOk);
         EXPECT_EQ(t.Get(kInputFader, 9, kFader), 640);
         EXPECT_EQ(t.Get(kInputGate, 9, kGateLink), 0);  // the recall's own filter decided
         EXPECT_EQ(consulted, 0);
         EXPECT_EQ(t.Ch().GetDeliverFilter(), own);
         EXPECT_FALSE(t.m.GetRecalling());
         t.Ch().SetDeliverFilter(nullptr);
       }},
      {"a stereo-out entry mirrors its balance on the other side",
       [](ChannelLibraries& t) {
         t.Put(kStereoBalance, 0, kBalance, 20);
         ASSERT_EQ(t.Ch().Store(kModuleStereo, 0, 20, kDirtyAll), kOk);
         // The entry was taken from side 0 with a balance of 20. On side 1 the same position is
         // the opposite sign, hence -20.
         ASSERT_EQ(t.Ch().Recall(kModuleStereo, 1, 20, kDirtyAll), kOk);
         EXPECT_EQ(t.Get(kStereoBalance, 1, kBalance), -20);
         // Sets side 0 back to 0, so that the 20 read below is known to come from the entry.
         // Recalled into the side it was stored from, the balance is not turned round.
         t.Put(kStereoBalance, 0, kBalance, 0);
         ASSERT_EQ(t.Ch().Recall(kModuleStereo, 0, 20, kDirtyAll), kOk);
         EXPECT_EQ(t.Get(kStereoBalance, 0, kBalance), 20);
         // The flip mark lives in the memory, not in the library, so it must be cleared after a
         // recall or later deliveries would be mirrored too.
         EXPECT_FALSE(t.m.GetColFlipBalanceCh());
       }},
      {"an EQ stored from a bus recalls into an input; the EQ on switch is not stored",
       [](ChannelLibraries& t) {
         t.Put(kBusEQ, 2, kEQLowG, 60);
         t.Put(kBusEQ, 2, kEQOn, 1);
         CLibraryBase& eq = t.Lib(kLibraryEQ);
         ASSERT_EQ(eq.Store(kModuleBus, 2, 50, kDirtyAll), kOk);
         int32_t v = 0;
         EXPECT_EQ(eq.ExtractIndParam(50, kBusEQ, kEQLowG, v), kOk);
         EXPECT_EQ(v, 60);
         // A parameter that is not part of the entry is reported as out of range; its value is not
         // made up.
         EXPECT_EQ(eq.ExtractIndParam(50, kInputEQ, kEQOn, v), kOutOfRange);
         ASSERT_EQ(eq.Recall(kModuleInput, 3, 50, kDirtyAll), kOk);
         EXPECT_EQ(t.Get(kInputEQ, 3, kEQLowG), 60);
         // The bus had its EQ switched on when it was stored, so the 0 shows that the switch did
         // not travel with the entry.
         EXPECT_EQ(t.Get(kInputEQ, 3, kEQOn), 0);
         EXPECT_EQ(eq.Recall(kModuleMatrix, 0, 50, kDirtyAll), kOutOfRange);
       }},
      {"an effect program that cannot run in unit 2 is refused there and leaves it",
       [](ChannelLibraries& t) {
         CLibraryBase& fx = t.Lib(kLibraryEffect);
         const uint16_t hqPitch = 19;  // type 18: units 0 and 1 only
         // Remembered so that the refusal can be shown to leave the type in unit 2 alone. The
         // check has to come before the first parameter is written.
         const int32_t before = t.Get(kEffect, 2, kEffectType);
         EXPECT_EQ(fx.Recall(0, 2, hqPitch, kDirtyAll), kEffectNotAvailable);
         EXPECT_EQ(t.Get(kEffect, 2, kEffectType), before);
         EXPECT_EQ(fx.Recall(0, 1, hqPitch, kDirtyAll), kOk);
         EXPECT_EQ(t.Get(kEffect, 1, kEffectType), 18);
       }},
      {"the fader group of the recalled channel takes the new fader as its reference",
       [](ChannelLibraries& t) {
         t.Put(kInputFader, 5, kFader, 500);
         t.Put(kInputGroup, 5, kInGroupFader1, 1);
         ASSERT_EQ(t.Ch().Store(kModuleInput, 5, 10, kDirtyAll), kOk);
         t.Put(kInputGroup, 4, kInGroupFader1, 1);
         // A reference that deliberately does not match, to be replaced by the recall.
         t.Put(kInputGroup, 4, kInGroupLevel, 100);
         t.Put(kInputGroup, 6, kInGroupFader1, 1);
         t.Put(kInputFader, 6, kFader, 300);
         // Input 4 takes the fader 500 from the entry and its reference goes from 100 to 500.
         // Input 6 is another member and is not moved, but its reference is taken again from its
         // own fader, 300.
         ASSERT_EQ(t.Ch().Recall(kModuleInput, 4, 10, kDirtyAll), kOk);
         EXPECT_EQ(t.Get(kInputFader, 4, kFader), 500);
         EXPECT_EQ(t.Get(kInputGroup, 4, kInGroupLevel), 500);
         EXPECT_EQ(t.Get(kInputGroup, 6, kInGroupLevel), 300);  // every member of the group
         // A bus in an output fader group, which the scene enables.
         t.Put(kSceneOutputGroup, 0, 0, 1);
         t.Put(kBusFader, 2, kFader, 700);
         t.Put(kBusOutGroup, 2, 0, 1);
         ASSERT_EQ(t.Ch().Store(kModuleBus, 2, 11, kDirtyAll), kOk);
         t.Put(kBusOutGroup, 3, 0, 1);
         ASSERT_EQ(t.Ch().Recall(kModuleBus, 3, 11, kDirtyAll), kOk);
         // The output group keeps its reference in parameter 16 of the same element as the
         // assignments; it takes the recalled fader value, 700.
         EXPECT_EQ(t.Get(kBusOutGroup, 3, 16), 700);
       }},
      {"recalling the input patch undo slot makes the undone patch current again",
       [](ChannelLibraries& t) {
         CLibraryBase& in = t.Lib(kLibraryInPatch);
         t.Put(kChannelInput, 0, 0, 3);
         ASSERT_EQ(in.Store(0, 0, 3, kDirtyAll), kOk);
         // Changes the live patch between the two stores, so that slots 3 and 5 hold different
         // contents, each recognisable by its own number.
         t.Put(kChannelInput, 0, 0, 5);
         ASSERT_EQ(in.Store(0, 0, 5, kDirtyAll), kOk);
         ASSERT_EQ(in.Recall(0, 0, 3, kDirtyAll), kOk);
         EXPECT_EQ(t.CurrentInPatch(), 3);
         // Before patch 5 is loaded, the state it replaces goes into slot 0 together with its
         // number, 3.
         ASSERT_EQ(in.Recall(0, 0, 5, kDirtyAll), kOk);
         EXPECT_EQ(t.CurrentInPatch(), 5);
         EXPECT_EQ(t.Get(kChannelInput, 0, 0), 5);
         // The undo entry restores both the values and the number. The current patch becomes 3
         // again, not 0, the slot it was read from.
         ASSERT_EQ(in.Recall(0, 0, 0, kDirtyAll), kOk);
         EXPECT_EQ(t.CurrentInPatch(), 3);
         EXPECT_EQ(t.Get(kChannelInput, 0, 0), 3);
       }},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.what);
    // The fixture is abstract without a TestBody, so an empty one makes it possible to create it
    // by hand. The object lives for one pass of the loop, which gives each scenario a new memory.
    struct Run : ChannelLibraries {
      void TestBody() override {}
    } t;
    // Called by hand, because the framework runs SetUp just for the tests it creates itself.
    t.SetUp();
    // An assertion that fails inside a scenario returns from that lambda alone, so the scenarios
    // after it still run.
    s.run(t);
  }
}

TEST_F(ChannelLibraries, EntriesRecordModuleChannelAndSendPairing) {
  Put(kAUXPair, 0, kPair, 1);
  Put(kAUXPair, 6, kPair, 1);
  ASSERT_EQ(Ch().Store(kModuleAUX, 4, 30, kDirtyAll), kOk);
  const uint8_t* entry = nullptr;
  ASSERT_EQ(Ch().GetIndLibAddress(30, entry), kOk);
  EXPECT_EQ(entry[19], kModuleAUX);
  EXPECT_EQ(entry[20], 4);
  // One bit for each send pair, counted from the top: the first pair is bit 7 and the fourth is
  // bit 4. The pairing is that of the console at the time of storing, although the stored channel
  // is AUX 4.
  EXPECT_EQ(entry[21], 0x80 | 0x10);  // sends 1-2 and 7-8
  EXPECT_EQ(Ch().GetSendPair(uint16_t{30}), 0x90);
  // The checksum covers the whole entry, so the module, channel and pairing bytes must be in place
  // before it is computed.
  EXPECT_TRUE(mem_BlockCheckSumValid(entry, kChLibEntrySize));
  EXPECT_EQ(Ch().GetModule(uint16_t{200}), 0);  // out of range
  // The defaults of an input with the present pairing, over an entry of another channel.
  ASSERT_EQ(Ch().Store(kModuleAUX, 4, 31, kDirtyAll), kOk);
  ASSERT_EQ(Ch().SetDefault(31), kOk);
  ASSERT_EQ(Ch().GetIndLibAddress(31, entry), kOk);
  EXPECT_EQ(entry[19], kModuleInput);
  EXPECT_EQ(entry[20], 0);
  EXPECT_EQ(entry[21], 0x90);
}

TEST_F(ChannelLibraries, RefusalsChangeNothing) {
  ASSERT_EQ(Ch().Store(kModuleInput, 5, 10, kDirtyAll), kOk);
  const CElement& memory = El(kBackupMemoryChLibrary);
  // Reads the current number after the good store. The refusals below must leave it, as a number
  // that moved would name an entry that was not recalled.
  const int32_t now = memory.GetIndParam(0, kMemChLibNow);
  EXPECT_EQ(Ch().Recall(kModuleInput, 5, 130, kDirtyAll), kOutOfRange);
  EXPECT_EQ(Ch().Recall(kModuleInput, 5, 11, kDirtyAll), kInvalidCheckSum);
  EXPECT_EQ(Ch().Store(kModuleMatrix, 0, 11, kDirtyAll), kOutOfRange);
  EXPECT_EQ(Ch().Recall(kModuleAUX, 0, 10, kDirtyAll), kDifferentKind);
  // Slot 11 was the target of the refused matrix store, so nothing may have been written to it
  // before the module was checked.
  EXPECT_FALSE(Ch().HasValidData(11));
  EXPECT_EQ(memory.GetIndParam(0, kMemChLibNow), now);
  for (uint16_t module : {kModuleInput, kModuleBus, kModuleAUX, kModuleStereo}) {
    EXPECT_EQ(Ch().Recall(module, 0, 1, kDirtyAll), kOk) << module;  // presets suit every module
  }
  // An empty undo slot.
  CLibraryBase& gate = Lib(kLibraryGate);
  EXPECT_EQ(gate.Recall(0, 0, 0, kDirtyAll), kNotAvailable);
  EXPECT_EQ(gate.Store(0, 32, 10, kDirtyAll), kOutOfRange);  // stereo inputs have no gate
  EXPECT_EQ(gate.Store(0, 31, 10, kDirtyAll), kOk);
  EXPECT_EQ(Lib(kLibraryComp).Store(kModuleInput, 32, 40, kDirtyAll), kOutOfRange);
  EXPECT_EQ(Lib(kLibraryComp).Store(kModuleStereo, 1, 40, kDirtyAll), kOk);
  EXPECT_EQ(Lib(kLibraryEffect).Store(0, 4, 60, kDirtyAll), kOutOfRange);
  EXPECT_EQ(Lib(kLibraryEffect).Store(0, 3, 60, kDirtyAll), kOk);
  // Entries of each module's channels, up to the last one.
  const struct {
    uint16_t module, channel;
  } beyond[] = {{kModuleInput, 40}, {kModuleBus, 8}, {kModuleAUX, 8}, {kModuleStereo, 2}, {5, 0}};
  for (const auto& b : beyond) {
    EXPECT_EQ(Ch().Store(b.module, b.channel, 11, kDirtyAll), kOutOfRange) << b.module;
    // The last valid channel goes to a different slot than the refused one. For module 5 the
    // channel 0 - 1 wraps to 65535 in 16 bits, which does no harm as that module is refused in any
    // case.
    EXPECT_EQ(Ch().Store(b.module, static_cast<uint16_t>(b.channel - 1), 12, kDirtyAll),
              b.module < 5 ? kOk : kOutOfRange)
        << b.module;
  }
  // The EQ library's current data and its recall into an image, up to the last channel of
  // each module and not past it; nothing is taken as undo for a channel past the last.
  CLibraryBase& eq = Lib(kLibraryEQ);
  std::vector<uint8_t> entry(eq.GetDataSize());
  EXPECT_EQ(eq.Store(kModuleMatrix, 0, 61, kDirtyAll), kOutOfRange);  // no table for a matrix
  EXPECT_EQ(eq.GetCurrentData(kModuleMatrix, 0, entry.data(), eq.GetDataSize()), kOutOfRange);
  // Nor is an entry delivered to or collected from it: the input's table is not taken instead.
  Put(kInputEQ, 0, kEQLowG, -40);
  // The entry holds -40 while the live value is then set to 10. Should the matrix fall back on the
  // input's table, the -40 would appear in input 0.
  ASSERT_EQ(eq.Store(kModuleInput, 0, 61, kDirtyAll), kOk);
  Put(kInputEQ, 0, kEQLowG, 10);
  EXPECT_EQ(eq.DeliverParams(kModuleMatrix, 0, 61, kDirtyAll), kOutOfRange);
  EXPECT_EQ(Get(kInputEQ, 0, kEQLowG), 10);
  EXPECT_EQ(eq.CollectParamsToBuffer(kModuleMatrix, 0, entry.data(), true), kOutOfRange);
  EXPECT_EQ(eq.DeliverParamsFromBuffer(kModuleMatrix, 0, kDirtyAll, entry.data()), kOutOfRange);
  EXPECT_EQ(Get(kInputEQ, 0, kEQLowG), 10);
  const struct {
    uint16_t module, channels;
  } modules[] = {{kModuleInput, 40}, {kModuleBus, 8}, {kModuleAUX, 8}, {kModuleStereo, 2}};
  // A copy of the edit buffer serves as the scene image, so recalls into it do not touch the live
  // scene.
  std::vector<uint8_t> image(m.GetEditBufferBase(),
                             m.GetEditBufferBase() + m.GetMemorySize(kMemoryKindSceneEdit));
  for (const auto& mod : modules) {
    SCOPED_TRACE(testing::Message() << "module " << mod.module);
    const auto last = static_cast<uint16_t>(mod.channels - 1);
    ASSERT_EQ(eq.GetCurrentData(mod.module, last, entry.data(), eq.GetDataSize()), kOk);
    // Stores the current data of the module's last channel in slot 60, so that the refusals below
    // come from the channel number and not from an unsuitable entry.
    ASSERT_EQ(eq.SetData(60, entry.data(), eq.GetDataSize(), kDirtyAll, true), kOk);
    EXPECT_EQ(eq.GetCurrentData(mod.module, mod.channels, entry.data(), eq.GetDataSize()),
              kOutOfRange);
    EXPECT_EQ(eq.RecallToBuffer(mod.module, mod.channels, 60, image.data()), kOutOfRange);
    EXPECT_EQ(eq.Recall(mod.module, mod.channels, 60, kDirtyAll), kOutOfRange);
    EXPECT_EQ(eq.RecallToBuffer(mod.module, last, 60, image.data()), kOk);
    // Slot 0 is the undo slot. The successful call at the end of one pass may fill it for the
    // next, so the state is compared with the one just before and not with a fixed value.
    const bool hadUndo = eq.HasValidData(0);
    EXPECT_EQ(eq.SetCurrentData(mod.module, mod.channels, kDirtyAll, entry.data(),
                                eq.GetDataSize(), true),
              kOutOfRange);
    EXPECT_EQ(eq.HasValidData(0), hadUndo);
    // The last channel with the same entry and the same undo request is accepted, which places the
    // limit exactly between the two calls.
    EXPECT_EQ(eq.SetCurrentData(mod.module, last, kDirtyAll, entry.data(), eq.GetDataSize(), true),
              kOk);
  }
}

// Entries from outside: the module byte chooses the tables; size, version and checksum are
// checked before anything is copied.
TEST_F(ChannelLibraries, ImportedEntriesAreCheckedInTheirModulesTables) {
  Put(kBusFader, 3, kFader, 400);
  ASSERT_EQ(Ch().Store(kModuleBus, 3, 10, kDirtyAll), kOk);
  std::vector<uint8_t> bus(kChLibEntrySize);
  // Takes a real bus entry as the outside data. The rows below each spoil one thing in it, so the
  // result code can be traced to that one cause.
  ASSERT_EQ(Ch().GetData(10, bus.data(), kChLibEntrySize), kOk);
  ASSERT_EQ(Ch().SetData(20, bus.data(), kChLibEntrySize, kDirtyAll, false), kOk);
  EXPECT_EQ(Ch().GetModule(uint16_t{20}), kModuleBus);
  ASSERT_EQ(Ch().Recall(kModuleBus, 5, 20, kDirtyAll), kOk);
  EXPECT_EQ(Get(kBusFader, 5, kFader), 400);

  struct Bad {
    const char* what;
    // Alters the copied block in place. The two size rows leave the bytes alone and differ just in
    // the size passed on.
    std::function<void(std::vector<uint8_t>&)> spoil;
    // The size told to SetData and used for the checksum, which may be smaller than the block
    // itself.
    uint32_t size;
    int result;
  };
  // The module byte is looked at first to find the tables: 5 lies beyond the known modules, while
  // a matrix is known but has no version to match. Byte 17 belongs to the version, and 3 is newer
  // than the current 2.
  const Bad bad[] = {
      {"module beyond the stereo out", [](std::vector<uint8_t>& b) { b[19] = 5; }, kChLibEntrySize,
       kDifferentKind},
      {"matrix", [](std::vector<uint8_t>& b) { b[19] = kModuleMatrix; }, kChLibEntrySize,
       kWrongVersion},
      {"newer version", [](std::vector<uint8_t>& b) { b[17] = 3; }, kChLibEntrySize, kWrongVersion},
      {"short", [](std::vector<uint8_t>&) {}, kChLibEntrySize - 2, kWrongDataSize},
      {"head only", [](std::vector<uint8_t>&) {}, 20, kWrongDataSize},
      {"checksum", [](std::vector<uint8_t>& b) { b[100] ^= 1; }, kChLibEntrySize, kInvalidCheckSum},
  };
  for (const Bad& b : bad) {
    std::vector<uint8_t> block = bus;
    b.spoil(block);
    // Makes the checksum right again for the told size, so that the block fails for the intended
    // reason. The last row keeps its flipped bit and the old checksum.
    if (b.result != kInvalidCheckSum) mem_SetBlockCheckSum(block.data(), b.size);
    EXPECT_EQ(Ch().SetData(21, block.data(), b.size, kDirtyAll, false), b.result) << b.what;
    // Slot 21 stays empty through all the rows, so no check may come after the copying.
    EXPECT_FALSE(Ch().HasValidData(21)) << b.what;
  }
  // A bus entry set as the current data of an input is refused, with or without undo; with undo
  // no listener is told either.
  static int told = 0;
  told = 0;
  ASSERT_EQ(Ch().SetLibraryCallbackProc(kLibCallbackAlways,
                                        [](uint32_t, CallbackParams) { ++told; }),
            1);
  // The module is compared before listeners are called and before an undo is taken; listeners
  // would otherwise announce a change that is then refused.
  EXPECT_EQ(Ch().SetCurrentData(kModuleInput, 0, kDirtyAll, bus.data(), kChLibEntrySize, true),
            kDifferentKind);
  EXPECT_EQ(told, 0);
  Ch().SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
  EXPECT_EQ(Ch().SetCurrentData(kModuleInput, 0, kDirtyAll, bus.data(), kChLibEntrySize, false),
            kDifferentKind);
  // The same block is accepted for a bus, which shows that the refusals above were due to the
  // input target alone.
  EXPECT_EQ(Ch().SetCurrentData(kModuleBus, 0, kDirtyAll, bus.data(), kChLibEntrySize, true), kOk);
  EXPECT_EQ(Get(kBusFader, 0, kFader), 400);
}

// An entry of the previous generation (version 0: a smaller input layout with 256-step fader
// levels) is converted on import.
TEST_F(ChannelLibraries, PreviousGenerationEntriesAreConverted) {
  // Serves as an encoder for old entries: a collection started on the version 0 layout of the same
  // table, which writes its buffers in that layout.
  struct OldChannels : CCollectionBase {
    explicit OldChannels(CMixerMemory& mixer) : CCollectionBase(mixer) {}
    int Initialize() override { return InitializeCollection(ChLibChVerTable, 0, 2, 0); }
  } old(m);
  ASSERT_EQ(old.Initialize(), kOk);
  // The size of the old layout, and the one passed to the import below. A size that fits neither
  // this nor the present layout, such as 200, is refused.
  ASSERT_EQ(old.GetDataSize(), 182u);
  std::vector<uint8_t> block(old.GetDataSize());
  // Fills the block from the live channel first, so that each field has a plausible value before
  // two of them are replaced.
  ASSERT_EQ(old.CollectParamsCore(0, block.data()), kOk);
  ASSERT_EQ(old.InsertIndParamToBuf(kInputFader, kFader, 0, 207, block.data()), kOk);  // 0 dB
  ASSERT_EQ(old.InsertIndParamToBuf(kInputDelay, 3, 0, 1200, block.data()), kOk);
  // Has to follow the insertions, as each of them changes bytes that the checksum covers.
  mem_SetBlockCheckSum(block.data(), static_cast<uint32_t>(block.size()));

  ASSERT_EQ(Ch().SetData(40, block.data(), 182, kDirtyAll, false), kOk);
  uint16_t version = 0;
  ASSERT_EQ(Ch().GetVersion(40, version), kOk);
  EXPECT_EQ(version, 2);
  int32_t v = 0;
  ASSERT_EQ(Ch().ExtractIndParam(40, kInputFader, kFader, v), kOk);
  // The old level 207 becomes 823 on the finer present scale. The delay of 1200 below comes
  // through unchanged, so the conversion is made parameter by parameter.
  EXPECT_EQ(v, 823);
  ASSERT_EQ(Ch().ExtractIndParam(40, kInputDelay, 3, v), kOk);
  EXPECT_EQ(v, 1200);
  // The valid block is given a wrong size and refused. The buffer declared next has the library's
  // work size, which the import needs for the converted entry.
  EXPECT_EQ(Ch().SetData(41, block.data(), 200, kDirtyAll, false), kWrongDataSize);  std::vector<uint8_t> dest(Ch().GetWorkSize(), 0);
  bool converted = false;
  // Converts into the caller's buffer instead of a slot and reports through the last argument that
  // the data was not in the present layout.
  ASSERT_EQ(Ch().ImportData(block.data(), 182, dest.data(), Ch().GetWorkSize(), 0, converted), kOk);
  EXPECT_TRUE(converted);
}

// An entry of the previous generation is delivered with the element's checked writes even where
// the library writes straight into the memory otherwise: its values were never held to this
// console's limits, which the checked write keeps (an attenuator beyond its largest value).
TEST_F(ChannelLibraries, APreviousGenerationEntryIsDeliveredWithinTheLimits) {
  struct OldChannels : CCollectionBase {
    explicit OldChannels(CMixerMemory& mixer) : CCollectionBase(mixer) {}
    int Initialize() override { return InitializeCollection(ChLibChVerTable, 0, 2, 0); }
  } old(m);
  // A collection of the channel tables of its own that writes straight into the memory.
  struct DirectChannels : CCollectionBase {
    explicit DirectChannels(CMixerMemory& mixer) : CCollectionBase(mixer) {}
    int Initialize() override {
      // Set before the collection is initialised, so that it is already in force when the tables
      // are set up.
      SetDirectWrite(true);
      return InitializeCollection(ChLibChVerTable, 2, 2, 1);
    }
  } direct(m);
  ASSERT_EQ(old.Initialize(), kOk);
  ASSERT_EQ(direct.Initialize(), kOk);
  const int32_t largest = El(kInputAttenuator).GetIndParamMax(kAtt);
  std::vector<uint8_t> block(old.GetDataSize());
  ASSERT_EQ(old.CollectParamsCore(0, block.data()), kOk);
  // The insertion writes the number into the block as it is, 100 above the largest value, with no
  // check against the element's limits.
  ASSERT_EQ(old.InsertIndParamToBuf(kInputAttenuator, kAtt, 0, largest + 100, block.data()), kOk);
  mem_SetBlockCheckSum(block.data(), static_cast<uint32_t>(block.size()));
  const auto size = static_cast<uint32_t>(block.size());

  ASSERT_EQ(Ch().SetCurrentData(kModuleInput, 0, kDirtyAll, block.data(), size, false), kOk);
  // The value is brought down to the limit instead of being refused, so the recall still succeeds.
  EXPECT_EQ(Get(kInputAttenuator, 0, kAtt), largest) << "recalled from the library";
  // Back to 0, so that the second check cannot pass on the value left by the first.
  Put(kInputAttenuator, 0, kAtt, 0);
  // Goes through the collection that writes straight into the memory. The converted data must take
  // the checked path all the same, or the value would stand 100 above the limit.
  ASSERT_EQ(direct.SetData(0, block.data(), size, kDirtyAll, false), kOk);
  EXPECT_EQ(Get(kInputAttenuator, 0, kAtt), largest) << "set into a collection";
}

// A library with banks (the patches) shows the title of the entry last stored or recalled only.
TEST_F(ChannelLibraries, APatchTitleShowsForTheLastPatchOnly) {
  CLibraryBase& in = Lib(kLibraryInPatch);
  ASSERT_EQ(in.Store(0, 0, 3, kDirtyAll), kOk);
  // Makes 5 the entry last stored, so a new title for 3 must not appear as the current one.
  ASSERT_EQ(in.Store(0, 0, 5, kDirtyAll), kOk);
  char title[kTitleBufferSize];
  ASSERT_EQ(in.SetTitle(3, "Three", kDirtyAll), kOk);
  ASSERT_EQ(in.GetCurrentTitle(title), kOk);
  EXPECT_STRNE(title, "Three           ");
  ASSERT_EQ(in.SetTitle(5, "Five", kDirtyAll), kOk);
  ASSERT_EQ(in.GetCurrentTitle(title), kOk);
  EXPECT_STREQ(title, "Five            ");
  // A recall into a parameter image leaves the current patch of the console.
  ASSERT_EQ(in.Recall(0, 0, 5, kDirtyAll), kOk);
  const int patch = CurrentInPatch();
  std::vector<uint8_t> image(m.GetEditBufferBase(),
                             m.GetEditBufferBase() + m.GetMemorySize(kMemoryKindSceneEdit));
  {
    // Held for the length of the block: the recall inside works on the image. The braces end it
    // before the patch number is read from the console's own header.
    const auto base = m.TakeCurrentSceneBase(image.data());
    EXPECT_EQ(in.Recall(0, 0, 3, kDirtyAll), kOk);
  }
  EXPECT_EQ(CurrentInPatch(), patch);
}

TEST_F(ChannelLibraries, EffectLibraryWorksOnTheUnitsChannel) {
  // The cast gives access to members the base class reference does not offer, such as the last
  // number of each unit.
  auto& fx = static_cast<CEffectLibrary&>(Lib(kLibraryEffect));
  // What a listener was told, reduced to the event and the unit and slot it concerns.
  struct Call {
    uint32_t kind;
    uint16_t unit, slot;
  };
  // Static so that the captureless lambda can write to it, and cleared next because it outlives a
  // single run of the test.
  static std::vector<Call> calls;
  calls.clear();
  ASSERT_EQ(fx.SetLibraryCallbackProc(kLibCallbackAlways,
                                      [](uint32_t kind, CallbackParams p) {
                                        calls.push_back({kind, p.channel, p.number});
                                      }),
            1);
  // The module is 0 for effects, and the unit, 3, takes the place of the channel in both the
  // recall and the callback.
  ASSERT_EQ(fx.Recall(0, 3, 8, kDirtyAll), kOk);  // "Mono Delay"
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].kind, kLibCallbackRecall);
  EXPECT_EQ(calls[0].unit, 3);
  EXPECT_EQ(calls[0].slot, 8);
  char title[kTitleBufferSize];
  ASSERT_EQ(fx.GetCurrentTitle(0, 3, title), kOk);
  EXPECT_STREQ(title, "Mono Delay      ");
  EXPECT_EQ(Get(kEffect, 3, kEffectType), 7);
  EXPECT_EQ(fx.GetLastNumber(3), 8);
  // The number is kept for each unit separately, in the element as well as in the library, and the
  // two must agree.
  EXPECT_EQ(Get(kBackupMemoryEfLibrary, 3, kMemEfLibNow), 8);
  EXPECT_EQ(fx.GetLastNumber(0), 1);  // unit 0 keeps its factory program
  EXPECT_EQ(Get(kBackupMemoryEfLibrary, 3, kMemEfLibUndoNum), 4);  // the program it replaced

  // A stored program keeps the unit's title; retitling it retitles the units that hold it.
  ASSERT_EQ(fx.Store(0, 3, 60, kDirtyAll), kOk);
  // Brings program 60 into unit 1 as well, so that two units hold it when it is retitled. Unit 0
  // holds another program and must keep its title.
  ASSERT_EQ(fx.Recall(0, 1, 60, kDirtyAll), kOk);
  ASSERT_EQ(fx.SetTitle(60, "Long Echo", kDirtyAll), kOk);
  ASSERT_EQ(fx.GetCurrentTitle(0, 1, title), kOk);
  EXPECT_STREQ(title, "Long Echo       ");
  ASSERT_EQ(fx.GetCurrentTitle(0, 3, title), kOk);  // unit 3 stored it last
  EXPECT_STREQ(title, "Long Echo       ");
  ASSERT_EQ(fx.GetCurrentTitle(0, 0, title), kOk);
  EXPECT_STREQ(title, "Reverb Hall     ");

  // A unit holding a type it cannot run is not stored.
  Put(kEffect, 2, kEffectType, 41);  // "FREEZE": units 0 and 1 only
  EXPECT_EQ(fx.Store(0, 2, 61, kDirtyAll), kEffectNotAvailable);
  EXPECT_FALSE(fx.HasValidData(61));
  // Nor recalled into it: the unit's numbers stay.
  Put(kEffect, 0, kEffectType, 41);
  // Unit 0 can run this type, so the store succeeds and gives a valid entry for the refusals in
  // unit 2 that follow.
  ASSERT_EQ(fx.Store(0, 0, 62, kDirtyAll), kOk);
  const int32_t now = Get(kBackupMemoryEfLibrary, 2, kMemEfLibNow);
  // Cleared here so that the empty list below covers both the refused recall and the refused
  // current data.
  calls.clear();
  EXPECT_EQ(fx.Recall(0, 2, 62, kDirtyAll), kEffectNotAvailable);
  EXPECT_EQ(Get(kBackupMemoryEfLibrary, 2, kMemEfLibNow), now);
  // Nor set as its current data, and no listener is told.
  std::vector<uint8_t> freeze(fx.GetDataSize());
  ASSERT_EQ(fx.GetData(62, freeze.data(), fx.GetDataSize()), kOk);
  EXPECT_EQ(fx.SetCurrentData(0, 2, kDirtyAll, freeze.data(), fx.GetDataSize(), true),
            kEffectNotAvailable);
  EXPECT_TRUE(calls.empty());
  // Nor are its parameters marked for the unit.
  EXPECT_EQ(fx.DeliverParamsWithEnable(2, 62, kDirtyAll, false), kEffectNotAvailable);
  fx.SetLibraryCallbackProc(kLibCallbackAlways, nullptr);

  // Marking an entry's parameters without delivering them marks the unit's title too, with the
  // caller's flags less bit 0.
  for (uint32_t e = 0; e < kNumElementDesc; ++e) El(e).ResetAllParamDirty(kDirtyAll);
  ASSERT_EQ(fx.DeliverParamsWithEnable(1, 60, kDirtyAll, false), kOk);
  for (uint32_t i = 0; i < kBlockTitleSize; ++i) {
    // The title characters are consecutive parameters starting at kEffectTitle1. The display bit
    // must be set on each of them.
    EXPECT_EQ(El(kEffect).GetIndParamDirty(1, kEffectTitle1 + i, kDirtyDisplayBit, false), 1);
    EXPECT_EQ(El(kEffect).GetIndParamDirty(1, kEffectTitle1 + i, 1, false), 0);
  }
}

// The parameters a channel-library recall leaves as they are: the gate's link and keys, every
// compressor's link, the AUX pans of linked send pairs.
TEST_F(ChannelLibraries, TheRecallFilterKeepsTheLinks) {
  // The last row uses the number of the compressor link on an EQ element and expects delivery. The
  // parameter number alone does not decide; the filter has to look at the element too.
  const struct {
    uint32_t element, param;
    int delivered;
  } cases[] = {
      {kInputGate, kGateOn, 1},       {kInputGate, kGateLink, 0},   {kInputGate, kGateKeyCh, 0},
      {kInputGate, kGateType, 1},     {kInputComp, kCompLink, 0},   {kBusComp, kCompLink, 0},
      {kAUXComp, kCompLink, 0},       {kMatrixComp, kCompLink, 0},  {kStereoComp, kCompLink, 0},
      {kStereoComp, kCompOn, 1},      {kInputEQ, kCompLink, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mem_ChLibFilter(m.GetElementArray(), c.element, c.param, 0, 0, kDirtyAll),
              c.delivered)
        << c.element << "/" << c.param;
  }
}

TEST_F(ChannelLibraries, UnitsUnavailableAtTheRateTakeTheirProgramSwitchedOff) {
  CLibraryBase& fx = Lib(kLibraryEffect);
  // Sets the rate directly, without the procs that a rate change might run, so that the recall
  // alone decides about the two units.
  Put(kBackupCurrentFs, 0, kCurrentFs, kFs96k);
  // Both units start with the same value, so the difference afterwards shows which of them the
  // recall switched off.
  Put(kEffect, 1, kEffectUtility, 1);
  Put(kEffect, 2, kEffectUtility, 1);
  ASSERT_EQ(fx.Recall(0, 2, 13, kDirtyAll), kOk);  // "Chorus"
  // The program is accepted and its type is taken over even though the unit is not available at
  // this rate; it is switched off instead of being refused.
  EXPECT_EQ(Get(kEffect, 2, kEffectType), 12);
  EXPECT_EQ(Get(kEffect, 2, kEffectUtility), 0);
  ASSERT_EQ(fx.Recall(0, 1, 13, kDirtyAll), kOk);
  EXPECT_EQ(Get(kEffect, 1, kEffectUtility), 1);
}

TEST_F(ChannelLibraries, PatchStoresSelectTheCurrentPatch) {
  CLibraryBase& out = Lib(kLibraryOutPatch);
  CLibraryBase& in = Lib(kLibraryInPatch);
  // An odd number above 31 uses both header bytes: 33 puts 16 in the upper part and 1 in the bit
  // that shares a byte with the output patch.
  ASSERT_EQ(in.Store(0, 0, 33, kDirtyAll), kOk);
  ASSERT_EQ(out.Store(0, 0, 17, kDirtyAll), kOk);
  // Checked after the output patch was stored, since both numbers share byte 19 and a careless
  // write of 17 could clear the input patch's lowest bit.
  EXPECT_EQ(CurrentInPatch(), 33);
  EXPECT_EQ(CurrentOutPatch(), 17);
  // The scene's attribute bits stay as they were.
  EXPECT_EQ(m.GetEditBufferBase()[18] & 3, 0);
  // The store is refused before the header is touched, so the number of the last good store
  // remains.
  EXPECT_EQ(out.Store(0, 0, 34, kDirtyAll), kOutOfRange);
  EXPECT_EQ(CurrentOutPatch(), 17);
  // A recall into a scene image leaves the current patch.
  std::vector<uint8_t> image(m.GetEditBufferBase(),
                             m.GetEditBufferBase() + m.GetMemorySize(kMemoryKindSceneEdit));
  // Here the image is passed directly. The output patch number in the live header must stay 17,
  // although entry 1 was read.
  EXPECT_EQ(out.RecallToBuffer(0, 0, 1, image.data()), kOk);
  EXPECT_EQ(CurrentOutPatch(), 17);
}

}  // namespace
}  // namespace mem
