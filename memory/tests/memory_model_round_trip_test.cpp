// The console memory model as a whole, started as the memory API starts it (the reset to factory
// defaults, then the effect model): every effect program written through the effect engine; and
// a working session (edits, stored and recalled scenes, library entries and effect programs)
// after which every library and collection block is taken out with GetData, the memory
// scrambled, and every block put back with SetData, leaving the memory as it was.
#include <cstring>
#include <vector>

#include <memory/collection.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/scene_memory.h>
#include <memory/section_library.h>

#include "effect_console.h"
#include "effects/effect_hooks.h"
#include "effects/effect_presets.h"
#include "formats/mem_util.h"
#include "libraries/library_tables.h"

namespace mem::testing {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kSceneAutoModePreference = 17;

// The pools that hold parameter values, library slots and the scene files.
constexpr uint32_t kValuePools[] = {
    kMemoryKindSceneEdit,  kMemoryKindInPatch, kMemoryKindOutPatch,
    kMemoryKindSetup,      kMemoryKindBackup,  kMemoryKindSceneIndex,
    kMemoryKindSceneFiles, kMemoryKindLibrary, kMemoryKindNonBackup};

class MemoryModel : public StartedConsole<EffectConsole> {
 public:
  std::vector<Bytes> Snapshot() {
    std::vector<Bytes> pools;
    for (uint32_t kind : kValuePools) {
      const uint8_t* base = m.GetPoolBase(kind);
      pools.emplace_back(base, base + m.GetMemorySize(kind));
    }
    return pools;
  }
  // The pools as they were; where a block was put back into an emptied scene file, the file
  // system may have taken other sectors for it, so that pool is compared file by file.
  void ExpectSamePools(const std::vector<Bytes>& before, bool sceneFilesMoved) {
    const auto after = Snapshot();
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] == after[i] || (sceneFilesMoved && kValuePools[i] == kMemoryKindSceneFiles))
        continue;
      size_t at = 0;
      while (at < before[i].size() && before[i][at] == after[i][at]) ++at;
      ADD_FAILURE() << "pool of kind " << std::hex << kValuePools[i] << std::dec
                    << " differs first at byte " << at;
    }
  }
  // Every scene file's contents.
  std::vector<Bytes> SceneFiles() {
    std::vector<Bytes> files;
    for (uint16_t file = 0; file < CSceneMemory::kNumFiles; ++file) {
      uint32_t length = 0;
      (void)Scenes().GetFileSystem().GetEOF(file, length, false);
      Bytes bytes(length);
      if (length != 0) {
        EXPECT_EQ(Scenes().ReadFile(file, length, bytes.data()), kOk);
      }
      files.push_back(std::move(bytes));
    }
    return files;
  }
  CLibraryBase& Lib(uint32_t type) { return *m.GetLibrary(type); }
  CSceneMemory& Scenes() { return *m.GetSceneMemory(); }
  int32_t Get(uint32_t element, uint32_t channel, uint32_t param) {
    return El(element).GetIndParam(channel, param);
  }
  void Edit(uint32_t element, uint32_t channel, uint32_t param, int32_t value) {
    ASSERT_EQ(El(element).SetIndParamAndDirty(channel, param, value, kDirtyAll), kOk)
        << "element " << element << " channel " << channel << " param " << param;
  }
  // A value of the parameter's range other than the present one.
  int32_t Other(uint32_t element, uint32_t channel, uint32_t param) {
    const CElement& e = El(element);
    return Get(element, channel, param) == e.GetIndParamMax(param) ? e.GetIndParamMin(param)
                                                                   : e.GetIndParamMax(param);
  }
  // A library's last user slot.
  uint16_t LastSlot(uint32_t type) { return static_cast<uint16_t>(Lib(type).GetNumLibrary() - 1); }

  // One block out of a library or a collection.
  struct Block {
    CCollectionBase* owner;
    bool library;
    uint16_t slot;
    Bytes bytes;
  };
  // Every collection bank and every non-preset library slot that holds data (the scene memory's
  // slots with their shadow copies), each taken out at the length its owner reports for it.
  std::vector<Block> TakeEveryBlock() {
    std::vector<Block> blocks;
    CCollectionBase** collections = m.GetCollectionArray();
    for (uint32_t c = 0; c < m.GetNumCollections(); ++c) {
      CCollectionBase* col = collections[c];
      if (!col || !col->IsInitialized()) continue;
      for (uint16_t bank = 0; bank < col->GetNumBanks(); ++bank) {
        const uint8_t* address = nullptr;
        uint32_t size = 0;
        EXPECT_EQ(col->GetDataInfo(bank, address, size), kOk);
        EXPECT_EQ(size, col->GetDataSize());
        Bytes block(size);
        EXPECT_EQ(col->GetData(bank, block.data(), size), kOk)
            << "collection " << c << " bank " << bank;
        blocks.push_back({col, false, bank, std::move(block)});
      }
    }
    CLibraryBase** libraries = m.GetLibraryArray();
    for (uint32_t l = 0; l < m.GetNumLibraries(); ++l) {
      CLibraryBase* lib = libraries[l];
      if (!lib || !lib->IsInitialized()) continue;
      const uint32_t slots =
          l == kLibraryScene ? CSceneMemory::kLastShadowSlot + 1u : lib->GetNumLibrary();
      for (uint32_t slot = 0; slot < slots; ++slot) {
        const uint16_t s = static_cast<uint16_t>(slot);
        if (lib->IsPreset(s) || !lib->HasValidData(s)) continue;
        const uint8_t* address = nullptr;
        uint32_t size = 0;
        EXPECT_EQ(lib->GetDataInfo(s, address, size), kOk) << "library " << l << " slot " << s;
        Bytes block(size);
        EXPECT_EQ(lib->GetData(s, block.data(), size), kOk) << "library " << l << " slot " << s;
        blocks.push_back({lib, true, s, std::move(block)});
      }
    }
    return blocks;
  }
  // Every block's slot emptied, every bank set to the factory state's block of that bank.
  void Scramble(const std::vector<Block>& blocks) {
    CMixerMemory factory;
    ASSERT_EQ(factory.Initialize(), kOk);
    factory.PowerOnReset();
    for (const Block& b : blocks) {
      if (!b.library) {
        CCollectionBase* same = nullptr;
        for (uint32_t c = 0; c < m.GetNumCollections(); ++c)
          if (m.GetCollection(c) == b.owner) same = factory.GetCollection(c);
        ASSERT_NE(same, nullptr);
        Bytes initial(same->GetDataSize());
        ASSERT_EQ(same->GetData(b.slot, initial.data(), static_cast<uint32_t>(initial.size())),
                  kOk);
        ASSERT_EQ(b.owner->SetData(b.slot, initial.data(), static_cast<uint32_t>(initial.size()),
                                   kDirtyAll, true),
                  kOk);
        continue;
      }
      auto* lib = static_cast<CLibraryBase*>(b.owner);
      if (lib != &Scenes()) {
        ASSERT_EQ(lib->FillZero(b.slot), kOk);
      } else if (b.slot == 0) {
        ASSERT_EQ(Scenes().InitUndo(), kOk);
      } else {
        const uint16_t slot = b.slot > CSceneMemory::kLastSceneSlot
                                  ? static_cast<uint16_t>(b.slot - CSceneMemory::kShadowOffset)
                                  : b.slot;
        const uint16_t raw = Scenes().GetRawLib(slot);
        ASSERT_EQ(Scenes().FillZero(b.slot > CSceneMemory::kLastSceneSlot
                                        ? static_cast<uint16_t>(raw + CSceneMemory::kShadowOffset)
                                        : raw),
                  kOk);
      }
      ASSERT_FALSE(lib->HasValidData(b.slot));
    }
  }
  void PutEveryBlock(const std::vector<Block>& blocks) {
    for (const Block& b : blocks) {
      ASSERT_EQ(b.owner->SetData(b.slot, b.bytes.data(), static_cast<uint32_t>(b.bytes.size()),
                                 kDirtyAll, true),
                kOk)
          << (b.library ? "library slot " : "collection bank ") << b.slot;
    }
  }
};

TEST_F(MemoryModel, EveryFactoryProgramWritesThroughTheEngine) {
  for (const auto& entry : EffDefault) {
    const int type = entry[kEffEntryType];
    for (int unit = 0; unit < kFxUnitCount; ++unit) {
      El(fx::kEffect).SetIndParamCoreComp(unit, fx::kEffectType, type, false);
      // Every visible position set to its factory default, in page order.
      for (int position = 0; position < kFxPrmWords; ++position) {
        FX_PRMINFO info;
        if (!(fx.GetParam(unit, position, &info, kFxInfoExists | kFxInfoDefault) & kFxSuccess) ||
            !info.exists)
          continue;
        ASSERT_EQ(fx.SetParam(unit, position, info.defaultValue, kDirtyAll), kFxSuccess)
            << int(type) << "/" << position;
      }
      // The unit now holds the program's visible words.
      const int count = fx_type[type].prmNum;
      for (int w = 0; w < count; ++w)
        EXPECT_EQ(Word(unit, w), mem_GetBE16(entry + kEffEntryParams + 2 * w))
            << "type " << type << " unit " << unit << " word " << w;
    }
  }
}

TEST_F(MemoryModel, FactoryStateRoundTripsThroughGetDataAndSetData) {
  const auto before = Snapshot();
  const auto blocks = TakeEveryBlock();
  EXPECT_GT(blocks.size(), 0u);
  PutEveryBlock(blocks);
  ExpectSamePools(before, false);
}

TEST_F(MemoryModel, WorkingSessionRoundTripsThroughGetDataAndSetData) {
  // Scenes: three stored with their own fader, EQ and effect settings; one titled, one
  // protected, one moved.
  struct Scene {
    uint16_t slot;
    int32_t fader;
  };
  const Scene scenes[] = {{2, 300}, {3, 600}, {5, 900}};
  // Scene auto mode: every stored scene keeps a shadow copy, slots 101-200 of the exchange.
  Edit(kSetupPreference, kSceneAutoModePreference, kPreference, 1);
  ASSERT_TRUE(Scenes().IsSceneAutoMode());
  const uint32_t eqParam = 2, compParam = 4, gateParam = 6;
  const int32_t eq = Get(kInputEQ, 5, eqParam), otherEq = Other(kInputEQ, 5, eqParam);
  for (const Scene& s : scenes) {
    Edit(kInputFader, 3, kFader, s.fader);
    Edit(kInputEQ, 5, eqParam, s.slot == 3 ? eq : otherEq);
    ASSERT_EQ(fx.SetParam(0, 1, s.slot * 10, kDirtyAll), kFxSuccess);
    ASSERT_EQ(Scenes().Store(0, 0, s.slot, kDirtyAll), kOk);
  }
  const int32_t effectValue = Value(0, 1);
  ASSERT_EQ(Scenes().SetTitle(3, "Session three", kDirtyAll), kOk);
  ASSERT_EQ(Scenes().SetProtect(5, true, kDirtyAll), kOk);
  ASSERT_EQ(Scenes().SortScene(2, 6, kDirtyAll), kOk);  // scene 2 behind 6: 3 and 5 move down

  // Libraries: a channel strip, an EQ, both dynamics, two effect programs and both patches.
  Edit(kInputComp, 1, compParam, Other(kInputComp, 1, compParam));
  Edit(kInputGate, 1, gateParam, Other(kInputGate, 1, gateParam));
  const int32_t comp = Get(kInputComp, 1, compParam), gate = Get(kInputGate, 1, gateParam);
  const int32_t fader = Get(kInputFader, 3, kFader);
  const int32_t eqStored = Get(kInputEQ, 5, eqParam);
  ASSERT_EQ(Lib(kLibraryChannel).Store(kModuleInput, 3, LastSlot(kLibraryChannel), kDirtyAll), kOk);
  ASSERT_EQ(Lib(kLibraryEQ).Store(kModuleInput, 5, LastSlot(kLibraryEQ), kDirtyAll), kOk);
  ASSERT_EQ(Lib(kLibraryComp).Store(kModuleInput, 1, LastSlot(kLibraryComp), kDirtyAll), kOk);
  ASSERT_EQ(Lib(kLibraryGate).Store(kModuleInput, 1, LastSlot(kLibraryGate), kDirtyAll), kOk);
  ASSERT_EQ(Lib(kLibraryEffect).Store(0, 0, 57, kDirtyAll), kOk);
  ASSERT_EQ(Lib(kLibraryEffect).StoreWithTitle(0, 1, 58, "Second unit", kDirtyAll), kOk);
  ASSERT_EQ(Lib(kLibraryEffect).SetProtect(58, true, kDirtyAll), kOk);
  El(kChannelInput).SetIndParamCoreComp(0, 0, Get(kChannelInput, 1, 0), false);
  const int32_t patched = Get(kChannelInput, 0, 0);
  ASSERT_EQ(Lib(kLibraryInPatch).Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(Lib(kLibraryOutPatch).Store(0, 0, 2, kDirtyAll), kOk);

  // Recalls give what was stored.
  Edit(kInputFader, 3, kFader, 0);
  ASSERT_EQ(Scenes().Recall(0, 0, 2, kDirtyAll), kOk);  // the former scene 3
  EXPECT_EQ(Get(kInputFader, 3, kFader), 600);
  EXPECT_EQ(Get(kInputEQ, 5, eqParam), eq);
  EXPECT_EQ(Value(0, 1), 30);
  char title[kTitleBufferSize];
  ASSERT_EQ(Scenes().GetTitle(2, title), kOk);
  EXPECT_STREQ(title, "Session three   ");
  ASSERT_EQ(Scenes().Recall(0, 0, 6, kDirtyAll), kOk);  // the former scene 2
  EXPECT_EQ(Get(kInputFader, 3, kFader), 300);
  EXPECT_EQ(Value(0, 1), 20);
  ASSERT_EQ(Lib(kLibraryChannel).Recall(kModuleInput, 7, LastSlot(kLibraryChannel), kDirtyAll),
            kOk);
  EXPECT_EQ(Get(kInputFader, 7, kFader), fader);
  ASSERT_EQ(Lib(kLibraryComp).Recall(kModuleInput, 8, LastSlot(kLibraryComp), kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputComp, 8, compParam), comp);
  ASSERT_EQ(Lib(kLibraryGate).Recall(kModuleInput, 8, LastSlot(kLibraryGate), kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputGate, 8, gateParam), gate);
  ASSERT_EQ(Lib(kLibraryEffect).Recall(0, 0, 57, kDirtyAll), kOk);
  EXPECT_EQ(Value(0, 1), effectValue);
  El(kChannelInput).SetIndParamCoreComp(0, 0, Get(kChannelInput, 2, 0), false);
  ASSERT_EQ(Lib(kLibraryInPatch).Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Get(kChannelInput, 0, 0), patched);
  // A setup change, kept by the setup collection.
  Edit(kSetupPreference, 2, kPreference, 1 - Get(kSetupPreference, 2, kPreference));
  const int32_t preference = Get(kSetupPreference, 2, kPreference);
  // And an edit after the last recall, left in the live scene.
  Edit(kInputFader, 3, kFader, 444);
  ASSERT_EQ(fx.SetParam(1, 1, 77, kDirtyAll), kFxSuccess);

  // Every block and the scenes' order out, the memory scrambled, everything back.
  const int32_t lastScene = Get(kBackupMemoryScene, 0, kMemSceneLast);
  ASSERT_EQ(lastScene, 6);
  const auto before = Snapshot();
  const auto filesBefore = SceneFiles();
  const uint32_t freeBefore = Scenes().FreeMem();
  const auto blocks = TakeEveryBlock();
  size_t scenesTaken = 0, libraryEntries = 0, banks = 0;
  for (const Block& b : blocks) {
    if (b.owner == &Scenes())
      ++scenesTaken;
    else if (b.library)
      ++libraryEntries;
    else
      ++banks;
  }
  EXPECT_EQ(scenesTaken, 4u + 4u)
      << "the undo data, three stored scenes, their shadows and scene 00's (scene 00 itself is "
         "a preset)";
  EXPECT_GE(libraryEntries, 8u + 5u) << "the stored entries and the undo slots";
  EXPECT_GT(banks, 0u);
  Bytes index(Scenes().GetLibIndexTableSize());
  Scenes().GetLibIndexTable(index.data());
  Scramble(blocks);
  Scenes().LibIndexTableInitialize();
  EXPECT_NE(Get(kSetupPreference, 2, kPreference), preference)
      << "the setup went back to the factory's";
  EXPECT_FALSE(Snapshot() == before);

  // The scenes' order first, so that each slot's block reaches its entry.
  ASSERT_EQ(Scenes().SetLibIndexTable(index.data()), kOk);
  PutEveryBlock(blocks);
  // The shadow of the last recalled scene came back from outside: the live scene is no longer
  // taken for a recall of that scene, but of scene 00. Nothing else differs.
  EXPECT_EQ(Get(kBackupMemoryScene, 0, kMemSceneLast), CSceneMemory::kInitialDataSlot);
  El(kBackupMemoryScene).SetIndParamCoreComp(0, kMemSceneLast, lastScene, false);
  ExpectSamePools(before, true);
  EXPECT_TRUE(SceneFiles() == filesBefore);
  EXPECT_EQ(Scenes().FreeMem(), freeBefore);
  EXPECT_EQ(Get(kInputFader, 3, kFader), 444);
  EXPECT_EQ(Value(1, 1), 77);
  EXPECT_EQ(Get(kSetupPreference, 2, kPreference), preference);

  // The restored slots recall as before.
  ASSERT_EQ(Scenes().Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputFader, 3, kFader), 600);
  EXPECT_EQ(Scenes().GetProtect(4), 1) << "the former scene 5";
  ASSERT_EQ(Lib(kLibraryEQ).Recall(kModuleInput, 9, LastSlot(kLibraryEQ), kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputEQ, 9, eqParam), eqStored);
  EXPECT_EQ(Lib(kLibraryEffect).GetProtect(58), 1);
}

}  // namespace
}  // namespace mem::testing
