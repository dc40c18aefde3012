// The console memory model as a whole after a reset to factory defaults: the effect model started
// on it, every effect program written through the effect engine, and every library and
// collection block taken out with GetData and put back with SetData, leaving the memory as it was.
#include "effect_console.h"

#include <memory/collection.h>
#include <memory/effect_hooks.h>
#include <memory/effect_presets.h>
#include <memory/library.h>
#include <memory/mem_util.h>

#include <vector>

namespace mem::testing {
namespace {

// The pools that hold parameter values, library slots and the scene files.
constexpr uint32_t kValuePools[] = {
    kMemoryKindSceneEdit,  kMemoryKindInPatch, kMemoryKindOutPatch,
    kMemoryKindSetup,      kMemoryKindBackup,  kMemoryKindSceneIndex,
    kMemoryKindSceneFiles, kMemoryKindLibrary, kMemoryKindNonBackup};

class MemoryModel : public EffectConsole {
 public:
  void SetUp() override {
    EffectConsole::SetUp();
    m.PowerOnReset();
    ASSERT_EQ(fx_comnInit(m.GetElementArray(), m.GetLibraryArray()), 1);
  }
  std::vector<std::vector<uint8_t>> Snapshot() {
    std::vector<std::vector<uint8_t>> pools;
    for (uint32_t kind : kValuePools) {
      const uint8_t* base = m.GetPoolBase(kind);
      pools.emplace_back(base, base + m.GetMemorySize(kind));
    }
    return pools;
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

TEST_F(MemoryModel, EveryBlockRoundTripsThroughGetDataAndSetData) {
  const auto before = Snapshot();
  int blocks = 0;
  CCollectionBase** collections = m.GetCollectionArray();
  for (uint32_t c = 0; c < m.GetNumCollections(); ++c) {
    CCollectionBase* col = collections[c];
    if (!col || !col->IsInitialized()) continue;
    for (uint16_t bank = 0; bank < col->GetNumBanks(); ++bank) {
      std::vector<uint8_t> block(col->GetDataSize());
      ASSERT_EQ(col->GetData(bank, block.data(), static_cast<uint32_t>(block.size())), kOk)
          << "collection " << c << " bank " << bank;
      ASSERT_EQ(
          col->SetData(bank, block.data(), static_cast<uint32_t>(block.size()), kDirtyAll, true),
          kOk)
          << "collection " << c << " bank " << bank;
      ++blocks;
    }
  }
  CLibraryBase** libraries = m.GetLibraryArray();
  for (uint32_t l = 0; l < m.GetNumLibraries(); ++l) {
    CLibraryBase* lib = libraries[l];
    if (!lib || !lib->IsInitialized()) continue;
    for (uint32_t slot = 0; slot < lib->GetNumLibrary(); ++slot) {
      const uint16_t s = static_cast<uint16_t>(slot);
      if (lib->IsPreset(s) || !lib->HasValidData(s)) continue;
      std::vector<uint8_t> block(lib->GetDataSize());
      ASSERT_EQ(lib->GetData(s, block.data(), static_cast<uint32_t>(block.size())), kOk);
      ASSERT_EQ(lib->SetData(s, block.data(), static_cast<uint32_t>(block.size()), kDirtyAll, true),
                kOk)
          << "library " << l << " slot " << slot;
      ++blocks;
    }
  }
  EXPECT_GT(blocks, 0);
  const auto after = Snapshot();
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_TRUE(before[i] == after[i]) << "pool of kind " << std::hex << kValuePools[i];
}

}  // namespace
}  // namespace mem::testing
