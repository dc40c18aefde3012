// The seven channel-section libraries as the mixer memory builds them: geometry through the
// public queries, and the factory presets (valid, titled, versioned, every value in range).
#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// Builds a complete mixer memory for each test, brings it to its power-on state, and checks the
// section libraries in it against figures written out by hand or read from the effect tables. The
// tests reach a library by its type id through Lib() and read its slots through the library's own
// calls. In the libraries checked here slot 0 is read-only, presets start at slot 1 and user slots
// come after them. GoogleTest makes a new fixture for each test, so the stores made by the
// geometry test are not seen by the others.
class SectionLibraries : public ::testing::Test {
 protected:
  // A fatal failure here leaves SetUp before the reset, and GoogleTest then skips the test body,
  // so no test runs on a memory that failed to initialize.
  void SetUp() override {
    ASSERT_EQ(m.Initialize(), kOk);
    m.PowerOnReset();
  }
  // The pointer is dereferenced at once, so type must name a library that m holds.
  CLibraryBase& Lib(uint32_t type) { return *m.GetLibrary(type); }
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot stand
  // in a function that returns a string.
  std::string Title(uint32_t type, uint16_t slot) {
    char title[kTitleBufferSize];
    EXPECT_EQ(Lib(type).GetTitle(slot, title), kOk);
    return title;
  }
  CMixerMemory m;
};

// Brings an expected title to the 16 characters of a title field, so "Gate" gains 12 trailing
// spaces and can be compared whole with what Title() returns.
std::string Padded(std::string s) {
  s.resize(16, ' ');
  return s;
}

TEST_F(SectionLibraries, GeometryThroughThePublicQueries) {
  struct Geometry {
    uint32_t type;
    // Tests the concrete class behind the base pointer. A lambda that captures nothing converts to
    // this plain function pointer, which keeps the table a simple aggregate.
    bool (*is)(CLibraryBase*);
    // slots counts slot 0 as well, so the last valid index is slots - 1. readOnlyLast is the
    // highest slot that refuses a store, and entry is the size of one entry as GetDataSize()
    // reports it.
    uint32_t slots, presets, readOnlyLast, entry;
    uint16_t version, numberOfSlot1, keyElement;
    uint32_t memoryElement, titleElement;
    const char* lastNumber;
  };
  // The last number follows from the others as numberOfSlot1 + slots - 2. EQ has 201 slots and
  // starts at 1, which gives 200; the channel library has 130 and starts at 0, which gives 128. A
  // change to a slot count has to be carried through to the string.
  const Geometry libraries[] = {
      {kLibraryChannel, [](CLibraryBase* l) { return dynamic_cast<CChLibrary*>(l) != nullptr; },
       130, 2, 2, 200, 2, 0, kInputPhase, kBackupMemoryChLibrary, kBackupChLibraryTitle, "128."},
      {kLibraryEQ, [](CLibraryBase* l) { return dynamic_cast<CEQLibrary*>(l) != nullptr; }, 201, 40,
       40, 42, 0, 1, kInputEQ, kBackupMemoryEQLibrary, kBackupEQLibraryTitle, "200."},
      {kLibraryComp, [](CLibraryBase* l) { return dynamic_cast<CCompLibrary*>(l) != nullptr; }, 129,
       36, 36, 30, 0, 1, kInputComp, kBackupMemoryCoLibrary, kBackupCoLibraryTitle, "128."},
      {kLibraryGate, [](CLibraryBase* l) { return dynamic_cast<CGateLibrary*>(l) != nullptr; }, 129,
       4, 4, 28, 0, 1, kInputGate, kBackupMemoryGtLibrary, kBackupGtLibraryTitle, "128."},
      {kLibraryEffect, [](CLibraryBase* l) { return dynamic_cast<CEffectLibrary*>(l) != nullptr; },
       129, 56, 56, 88, 0, 1, kEffect, kBackupMemoryEfLibrary, kBackupEfLibraryTitle, "128."},
      {kLibraryInPatch,
       [](CLibraryBase* l) { return dynamic_cast<CInPatchLibrary*>(l) != nullptr; }, 34, 1, 1, 990,
       3, 0, kChannelInput, kBackupMemoryInPatch, kBackupInPatchTitle, " 32."},
      {kLibraryOutPatch,
       [](CLibraryBase* l) { return dynamic_cast<COutPatchLibrary*>(l) != nullptr; }, 34, 1, 1, 542,
       3, 0, kSlotOutput, kBackupMemoryOutPatch, kBackupOutPatchTitle, " 32."},
  };
  for (const Geometry& g : libraries) {
    // The same assertions run for every library, so the trace is what tells which type failed.
    SCOPED_TRACE(g.type);
    CLibraryBase& lib = Lib(g.type);
    EXPECT_TRUE(g.is(&lib));
    EXPECT_TRUE(lib.IsInitialized());
    EXPECT_EQ(lib.GetNumLibrary(), g.slots);
    EXPECT_EQ(lib.GetNumPreset(), g.presets);
    EXPECT_EQ(lib.GetDataSize(), g.entry);
    EXPECT_EQ(lib.GetCurrentVersion(), g.version);
    EXPECT_EQ(lib.GetNewestVersion(), g.version);
    EXPECT_EQ(lib.GetNumberOfSlot1(), g.numberOfSlot1);
    EXPECT_EQ(lib.GetKeyElement(), g.keyElement);
    EXPECT_EQ(lib.GetMemoryElement(), g.memoryElement);
    EXPECT_EQ(lib.GetTitleElement(), g.titleElement);
    // The read-only range starts at slot 0, not at the first preset; the line after the loop
    // checks that it ends exactly at readOnlyLast.
    for (uint16_t slot = 0; slot <= g.readOnlyLast; ++slot) EXPECT_TRUE(lib.IsReadOnly(slot));
    EXPECT_FALSE(lib.IsReadOnly(static_cast<uint16_t>(g.readOnlyLast + 1)));
    EXPECT_TRUE(lib.IsPreset(static_cast<uint16_t>(g.presets)));
    EXPECT_FALSE(lib.IsPreset(static_cast<uint16_t>(g.presets + 1)));
    char number[kNumberStringSize];
    ASSERT_EQ(lib.GetNumberString(static_cast<uint16_t>(g.slots - 1), number), kOk);
    EXPECT_STREQ(number, g.lastNumber);
    // A user slot takes a store; the first one after the presets.
    EXPECT_FALSE(lib.HasValidData(static_cast<uint16_t>(g.presets + 1)));
    // The slot must be seen empty before this store and valid after it, so the three steps keep
    // their order. For EQ that is slot 41; the two stores that follow aim at slot 40, the last
    // preset, and slot 201, one past the end.
    EXPECT_EQ(lib.Store(0, 0, static_cast<uint16_t>(g.presets + 1), kDirtyAll), kOk);
    EXPECT_TRUE(lib.HasValidData(static_cast<uint16_t>(g.presets + 1)));
    EXPECT_EQ(lib.Store(0, 0, static_cast<uint16_t>(g.presets), kDirtyAll), kReadOnly);
    EXPECT_EQ(lib.Store(0, 0, static_cast<uint16_t>(g.slots), kDirtyAll), kOutOfRange);
  }
}

TEST_F(SectionLibraries, PresetsCarryTheirTitles) {
  // Position in these lists is the slot number less one, so the order matters as much as the text.
  const std::vector<std::string> channel = {"Reset(-oodB)", "Reset (0dB)"};
  const std::vector<std::string> eq = {
      "Bass Drum 1",  "Bass Drum 2",  "Snare Drum 1", "Snare Drum 2", "Tom-tom 1",    "Cymbal",
      "High Hat",     "Percussion",   "E.Bass 1",     "E.Bass 2",     "Syn.Bass 1",   "Syn.Bass 2",
      "Piano 1",      "Piano 2",      "E.G.Clean",    "E.G.Crunch 1", "E.G.Crunch 2", "E.G.Dist. 1",
      "E.G.Dist. 2",  "A.G.Stroke 1", "A.G.Stroke 2", "A.G.Arpeg. 1", "A.G.Arpeg. 2", "Brass Sec.",
      "Male Vocal 1", "Male Vocal 2", "Female Vo. 1", "Female Vo. 2", "Chorus&Harmo", "Total EQ 1",
      "Total EQ 2",   "Total EQ 3",   "Bass Drum 3",  "Snare Drum 3", "Tom-tom 2",    "Piano 3",
      "Piano Low",    "Piano High",   "Fine-EQ Cass", "Narrator"};
  // Repeated names are separate presets: slots 7 to 9 are all "A.Dr.SN". Dropping one would shift
  // the later titles and break the size check.
  const std::vector<std::string> comp = {
      "Comp",        "Expand",      "Compander(H)", "Compander(S)", "A.Dr.BD",      "A.Dr.BD",
      "A.Dr.SN",     "A.Dr.SN",     "A.Dr.SN",      "A.Dr.Tom",     "A.Dr.OverTop", "E.B.Finger",
      "E.B.Slap",    "Syn.Bass",    "Piano1",       "Piano2",       "E.Guitar",     "A.Guitar",
      "Strings1",    "Strings2",    "Strings3",     "BrassSection", "Syn.Pad",      "SamplingPerc",
      "Sampling BD", "Sampling SN", "Hip Comp",     "Solo Vocal1",  "Solo Vocal2",  "Chorus",
      "Click Erase", "Announcer",   "Limiter1",     "Limiter2",     "Total Comp1",  "Total Comp2"};
  const std::vector<std::string> gate = {"Gate", "Ducking", "A.Dr.BD", "A.Dr.SN"};
  const std::vector<std::string> patch = {"Initial Data"};
  // Both patch libraries share one list. The effect library is absent because its titles are
  // checked against fx_type in the last test.
  const struct {
    uint32_t type;
    const std::vector<std::string>* titles;
  } cases[] = {{kLibraryChannel, &channel}, {kLibraryEQ, &eq},         {kLibraryComp, &comp},
               {kLibraryGate, &gate},       {kLibraryInPatch, &patch}, {kLibraryOutPatch, &patch}};
  for (const auto& c : cases) {
    // Without this check a preset beyond the end of the list would go unnoticed, since the loop is
    // bounded by the list and not by the library.
    ASSERT_EQ(c.titles->size(), Lib(c.type).GetNumPreset());
    for (uint16_t slot = 1; slot <= c.titles->size(); ++slot) {
      EXPECT_TRUE(Lib(c.type).HasValidData(slot)) << c.type << " slot " << slot;
      EXPECT_EQ(Title(c.type, slot), Padded((*c.titles)[slot - 1u])) << c.type << " " << slot;
      // Presets refuse stores, yet their protect value reads 0: the two are separate properties.
      EXPECT_EQ(Lib(c.type).GetProtect(slot), 0);
    }
  }
}

// Every value a preset holds lies within its parameter's limits, so that a recall stores exactly
// the preset.
TEST_F(SectionLibraries, PresetValuesLieWithinTheirLimits) {
  struct Section {
    uint32_t type;
    // Both ends are inclusive, so 0 to 14 for EQ covers 15 parameters.
    uint32_t element, first, last;
  };
  const Section sections[] = {
      {kLibraryEQ, kInputEQ, 0, 14},
      {kLibraryComp, kInputComp, 3, 9},
      {kLibraryGate, kInputGate, 5, 10},
  };
  for (const Section& s : sections) {
    CLibraryBase& lib = Lib(s.type);
    // The limits come from the live element, so the test follows any change in them.
    const CElement& e = *m.GetElement(s.element);
    for (uint16_t slot = 1; slot <= lib.GetNumPreset(); ++slot) {
      // Starts at a value no preset should have, so a call that returns kOk without writing the
      // version still fails the check.
      uint16_t version = 99;
      ASSERT_EQ(lib.GetVersion(slot, version), kOk);
      EXPECT_EQ(version, 0);
      for (uint32_t p = s.first; p <= s.last; ++p) {
        int32_t v = 0;
        ASSERT_EQ(lib.ExtractIndParam(slot, s.element, p, v), kOk);
        EXPECT_GE(v, e.GetIndParamMin(p)) << s.type << " slot " << slot << " param " << p;
        EXPECT_LE(v, e.GetIndParamMax(p)) << s.type << " slot " << slot << " param " << p;
      }
    }
  }
}

// The channel presets hold every parameter's default, the fader closed or at 0 dB, and the
// module of their own table; the patch presets the factory patching.
TEST_F(SectionLibraries, ChannelAndPatchPresetsHoldTheFactoryState) {
  // The cast is unchecked; the geometry test confirms the class with dynamic_cast.
  auto& channel = static_cast<CChLibrary&>(Lib(kLibraryChannel));
  struct Module {
    uint16_t module;
    uint32_t fader;
    // Raw fader value expected in preset 2; preset 1 expects 0 for the same parameter.
    int32_t nominal;
  };
  const Module modules[] = {{kModuleInput, kInputFader, 823},
                            {kModuleBus, kBusFader, 1023},
                            {kModuleAUX, kAUXFader, 1023},
                            {kModuleStereo, kStereoFader, 1023}};
  for (const Module& mod : modules) {
    const VersionTable* table = nullptr;
    ASSERT_EQ(channel.GetElementTable(mod.module, table), kOk);
    // Has to come before the reads below: both presets are expected to answer with the module
    // switched to here, so slots 1 and 2 are read again for each module.
    ASSERT_EQ(channel.SwitchElementTable(mod.module), kOk);
    // Index 2 matches the current version that the geometry test expects of the channel library.
    const ElementTable& rows = *table->versions[2].table;
    for (uint16_t slot = 1; slot <= 2; ++slot) {
      EXPECT_EQ(channel.GetModule(slot), mod.module);
      EXPECT_EQ(channel.GetChannel(slot), 0);
      EXPECT_EQ(channel.GetSendPair(slot), 0);
      // Leaves out the first four rows and the last one, so a table of 10 rows is checked from row
      // 4 to row 8. Writing r + 1 < numRows avoids subtracting from an unsigned count.
      for (uint32_t r = 4; r + 1 < rows.numRows; ++r) {
        const ElementTableRow& row = rows.rows[r];
        const CElement& e = *m.GetElement(row.element);
        for (uint32_t p = row.firstParam; p <= row.lastParam; ++p) {
          int32_t v = 0;
          ASSERT_EQ(channel.ExtractIndParam(slot, row.element, p, v), kOk);
          // Only the module's own fader parameter differs between the two presets; both must
          // match, element and parameter, before the default is set aside.
          const int32_t expected = row.element == mod.fader && p == kFader
                                       ? (slot == 1 ? 0 : mod.nominal)
                                       : e.GetIndParamDefault(p);
          EXPECT_EQ(v, expected) << "module " << mod.module << " slot " << slot << " element "
                                 << row.element << " param " << p;
        }
      }
    }
  }
  // No matrix on this console: no table, and its presets recall nowhere.
  const VersionTable* none = nullptr;
  EXPECT_EQ(channel.GetElementTable(kModuleMatrix, none), kOutOfRange);
  EXPECT_EQ(channel.GetElementTable(5, none), kOutOfRange);

  // The factory state holds "Initial Data" of both patch libraries.
  for (uint32_t type : {kLibraryInPatch, kLibraryOutPatch}) {
    std::vector<uint8_t> current(Lib(type).GetDataSize());
    ASSERT_EQ(Lib(type).GetCurrentData(0, 0, current.data(), current.size()), kOk);
    const uint8_t* preset = nullptr;
    ASSERT_EQ(Lib(type).GetIndLibAddress(1, preset), kOk);
    // The title field of the current data is the title element's, "   New Data     ".
    EXPECT_EQ(std::vector<uint8_t>(current.begin() + 16, current.end() - 2),
              std::vector<uint8_t>(preset + 16, preset + current.size() - 2))
        << type;
  }
}

TEST_F(SectionLibraries, EffectProgramsOnePerLoadableTypeInTypeOrder) {
  auto& effects = static_cast<CEffectLibrary&>(Lib(kLibraryEffect));
  std::vector<int32_t> types;
  for (int32_t t = 0; t < kFxTypeCount; ++t) {
    // Twelve types have no program of their own: 43 to 48, 50, 51 and 61 to 64. With 56 presets
    // expected, the size check below holds only if kFxTypeCount is 68.
    const bool alone = !((t >= 43 && t <= 48) || t == 50 || t == 51 || (t >= 61 && t <= 64));
    if (alone) types.push_back(t);
  }
  ASSERT_EQ(types.size(), effects.GetNumPreset());
  for (uint16_t slot = 1; slot <= effects.GetNumPreset(); ++slot) {
    // Slots run without gaps while types do not: slot 43 holds type 42, slot 44 holds type 49 and
    // slot 45 holds type 52.
    const int32_t type = types[slot - 1u];
    SCOPED_TRACE(type);
    ASSERT_TRUE(effects.HasValidData(slot));
    int32_t stored = -1, mix = -1;
    ASSERT_EQ(effects.ExtractIndParam(slot, kEffect, kEffectType, stored), kOk);
    EXPECT_EQ(stored, type);
    ASSERT_EQ(effects.ExtractIndParam(slot, kEffect, kEffectMix, mix), kOk);
    EXPECT_EQ(mix, 100);
    // Titled with the effect's name, in the case the console shows program titles.
    std::string name(fx_type[type].name, 16);
    std::string title = Title(kLibraryEffect, slot);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF. Only the title is raised, so the names in fx_type must hold no lower-case letters.
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(title, name);
    // Each word within its control's range; a two-word value's halves within 14 bits.
    const FX_TYPE& row = fx_type[type];
    for (int w = 0; w < kFxPrmWords; ++w) {
      int32_t word = -1;
      ASSERT_EQ(effects.ExtractIndParam(slot, kEffect, kEffectParam1 + w, word), kOk);
      // The effect type selects a row of control numbers, and the word's position picks the
      // control whose limit applies.
      const uint16_t control = fx_prmTypeNum[row.prmTypeNum][w];
      // These two markers lead to no entry in fx_prmCtl, so they must be caught before the lookup
      // below; only the 14-bit limit is checked for such a word.
      if (control == kFxNoRow || control == kFxSampleRow) {
        EXPECT_LT(word, 16384) << "word " << w;
        continue;
      }
      const FX_PRMCTL& c = fx_prmCtl[control];
      if (c.twoWords()) {
        int32_t low = 0;
        ASSERT_EQ(effects.ExtractIndParam(slot, kEffect, kEffectParam1 + w + 1, low), kOk);
        // The first word is the high half: 1 followed by 5 stands for 1 * 16384 + 5 = 16389, and
        // the limit applies to that sum.
        EXPECT_LE(word * 16384 + low, c.max) << "word " << w;
        // Steps over the low half, which would otherwise be checked as a control of its own.
        ++w;
      } else {
        EXPECT_LE(word, c.max) << "word " << w;
      }
    }
  }
}

}  // namespace
}  // namespace mem
