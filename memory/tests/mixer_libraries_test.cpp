// The mixer memory's library and collection tables, the collections in the factory state, and
// the conversion suites.
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>

#include <memory/collection.h>
#include <memory/collections.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "libraries/conversion_suites.h"

namespace mem {
namespace {

TEST(MixerLibraries, BuiltByTheirTables) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  // Element 0 of each table is the number of objects the memory builds from it, as the two getters
  // confirm.
  EXPECT_EQ(LibraryTable[0], 11);
  EXPECT_EQ(CollectionTable[0], 12);
  EXPECT_EQ(m.GetNumLibraries(), 11u);
  EXPECT_EQ(m.GetNumCollections(), 12u);
  for (uint32_t type = 0; type < 11; ++type) {
    ASSERT_NE(m.GetLibrary(type), nullptr) << type;
    EXPECT_EQ(m.GetLibraryArray()[type], m.GetLibrary(type));
  }
  // Valid types run from 0 to 10; the first one past the end gives null.
  EXPECT_EQ(m.GetLibrary(11), nullptr);

  struct Kind {
    uint32_t type;
    // The getter returns only the base class, so each row brings a dynamic_cast that tells which
    // class was really built. The lambdas capture nothing and therefore convert to plain function
    // pointers.
    bool (*is)(CCollectionBase*);
    uint32_t size;
  };
  const Kind kinds[] = {
      {kCollectionProgramChange,
       [](CCollectionBase* c) { return dynamic_cast<CProgramCollection*>(c) != nullptr; }, 150},
      {kCollectionControlChange,
       [](CCollectionBase* c) { return dynamic_cast<CControlCollection*>(c) != nullptr; }, 5494},
      {kCollectionUserLayer,
       [](CCollectionBase* c) { return dynamic_cast<CUdefLayerCollection*>(c) != nullptr; }, 1894},
      {kCollectionUserKeys,
       [](CCollectionBase* c) { return dynamic_cast<CUdefKeyCollection*>(c) != nullptr; }, 54},
      {kCollectionSetup,
       [](CCollectionBase* c) { return dynamic_cast<CSetupCollection*>(c) != nullptr; }, 2074},
      {kCollectionAssignableLayer,
       [](CCollectionBase* c) { return dynamic_cast<CAsgnLayerCollection*>(c) != nullptr; }, 54},
  };
  for (const Kind& k : kinds) {
    CCollectionBase* c = m.GetCollection(k.type);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(k.is(c)) << k.type;
    EXPECT_TRUE(c->IsInitialized()) << k.type;
    EXPECT_EQ(c->GetDataSize(), k.size) << k.type;
  }
  uint8_t block[16];
  // The other six of the twelve collection types. Their objects exist, so a caller gets a pointer
  // that is not null, but they are not initialized and refuse GetData. Callers must look at
  // IsInitialized or at the result code.
  for (uint32_t type : {0u, 1u, 2u, 3u, 7u, 10u}) {
    EXPECT_FALSE(m.GetCollection(type)->IsInitialized()) << type;
    EXPECT_EQ(m.GetCollection(type)->GetData(0, block, sizeof block), kNotAvailable) << type;
  }
  ASSERT_NE(m.GetSceneMemory(), nullptr);
  // Scene 00 and 100 further scenes; the shadow copies in slots 101 to 200 are not in this count.
  EXPECT_EQ(m.GetLibrary(kLibraryScene)->GetNumLibrary(), 101u);
  // Libraries without a class of their own answer every operation as not available.
  for (uint32_t type : {5u, 9u, 10u}) {
    CLibraryBase* lib = m.GetLibrary(type);
    EXPECT_EQ(lib->GetNumLibrary(), 0u);
    EXPECT_EQ(lib->Store(0, 0, 1, kDirtyAll), kNotAvailable) << type;
    EXPECT_EQ(lib->Recall(0, 0, 1, kDirtyAll), kNotAvailable) << type;
  }
}

TEST(MixerLibraries, RebuildingReplacesEveryObject) {
  CMixerMemory m;
  m.Initialize();
  // These counters belong to the class, not to one memory, so the test compares them before and
  // after the second Initialize instead of expecting fixed numbers. Objects left over from the
  // first build would raise them.
  const int collections = CCollectionBase::sNumAllocatedForClass;
  const int libraries = CLibraryBase::sNumAllocatedForClass;
  const uint32_t work = m.GetMemorySize(kMemoryKindWork);
  m.Initialize();
  EXPECT_EQ(CCollectionBase::sNumAllocatedForClass, collections);
  EXPECT_EQ(CLibraryBase::sNumAllocatedForClass, libraries);
  // An equal fill shows that the second build starts the pool afresh instead of adding to it, and
  // the zero below that nothing spilled to the heap.
  EXPECT_EQ(m.GetMemorySize(kMemoryKindWork), work);
  EXPECT_EQ(m.GetHeapMemoryTotal(), 0u);
}

TEST(MixerLibraries, FactoryProgramChangeBlock) {
  CMixerMemory m;
  m.Initialize();
  m.PowerOnReset();
  std::vector<uint8_t> block(150);
  ASSERT_EQ(m.GetCollection(kCollectionProgramChange)->GetData(0, block.data(), 150), kOk);
  // The 128 programs take bytes 19 to 146 of the block. Channel index 0 gives 1 and 98 gives 99;
  // 99 gives 0, and 100 to 127 all give 100.
  for (uint32_t ch = 0; ch < 128; ++ch) {
    const uint32_t program = ch < 99 ? ch + 1 : (ch == 99 ? 0 : 100);
    EXPECT_EQ(block[19 + ch], program) << ch;
  }
}

// In the factory state, every collection's own block delivers back without a single write.
TEST(MixerLibraries, FactoryBlocksDeliverBackUnchanged) {
  CMixerMemory m;
  m.Initialize();
  m.PowerOnReset();
  for (uint32_t type = 0; type < 12; ++type) {
    CCollectionBase* c = m.GetCollection(type);
    // An uninitialized collection would answer GetData with kNotAvailable and fail the assertion
    // below.
    if (!c->IsInitialized()) continue;
    for (uint16_t bank = 0; bank < c->GetNumBanks(); ++bank) {
      std::vector<uint8_t> block(c->GetDataSize());
      ASSERT_EQ(c->GetData(bank, block.data(), static_cast<uint32_t>(block.size())), kOk);
      // Cleared again for each bank, after GetData and right before SetData, so that a mark found
      // below comes from this one delivery and not from the reset or an earlier bank.
      for (uint32_t e = 0; e < kNumElementDesc; ++e) m.GetElement(e)->ResetAllParamDirty(kDirtyAll);
      ASSERT_EQ(
          c->SetData(bank, block.data(), static_cast<uint32_t>(block.size()), kDirtyAll, true),
          kOk);
      for (uint32_t e = 0; e < kNumElementDesc; ++e) {
        // SetData is given all flags, of which bit 3 is the one looked at here. Every element is
        // checked, not just those the collection covers, so a stray write elsewhere shows up too.
        EXPECT_EQ(m.GetElement(e)->GetElementDirty(1u << 3), 0)
            << "collection " << type << " bank " << bank << " element " << e;
      }
    }
  }
}

TEST(ConversionSuites, NameExistingParametersStoredAsBytes) {
  CMixerMemory m;
  m.Initialize();
  const ConvSuite* suites[] = {&ConvSuitTovimV1ToTovimV2, &ConvSuitQuessaV2ToTovimV2,
                               &ConvSuitQuessaV1ToTovimV2};
  const uint32_t counts[] = {2, 1, 51};
  for (int s = 0; s < 3; ++s) {
    // In the order of the suites above. A wrong count ends the test before the loop relies on it.
    ASSERT_EQ(suites[s]->numEntries, counts[s]);
    for (uint32_t i = 0; i < suites[s]->numEntries; ++i) {
      const ConvSuiteEntry& e = suites[s]->entries[i];
      // The entries name elements and parameters by number, so they are looked up in a real
      // memory: the element must exist and the parameter index must be below its count.
      const CElement* el = m.GetElement(e.element);
      ASSERT_NE(el, nullptr);
      EXPECT_LT(e.param, el->GetNumParams()) << e.element;
      EXPECT_EQ(e.oldKind, kParamKindU8);
      EXPECT_NE(e.convert, nullptr);
    }
  }
  // The input fader of the oldest layout: step 207 is 0 dB, position 823.
  const ConvSuite& oldest = ConvSuitQuessaV1ToTovimV2;
  // The entry is searched by its element, so the test does not depend on the order of the table.
  for (uint32_t i = 0; i < oldest.numEntries; ++i) {
    if (oldest.entries[i].element != kInputFader) continue;
    int32_t position = 0;
    // The converter returns a result code and hands the new value back through its second
    // argument.
    ASSERT_EQ(oldest.entries[i].convert(207, position), kOk);
    EXPECT_EQ(position, 823);
  }
}

}  // namespace
}  // namespace mem
