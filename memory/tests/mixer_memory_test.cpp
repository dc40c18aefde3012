// The mixer memory's pools, allocator and switches.
#include <gtest/gtest.h>

#include <cstdint>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

#include "libraries/library_tables.h"

namespace mem {
namespace {

uint8_t* Bytes(void* p) {
  return static_cast<uint8_t*>(p);
}

TEST(MixerMemoryPools, FillExactlyToTheConsoleFiguresWithoutHeap) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  EXPECT_EQ(m.GetNumElements(), 416u);
  struct Fill {
    uint32_t pool, bytes;
  };
  // Pool 7 holds the slots of the channel-section libraries (channel 128 × 200, gate 125 × 28,
  // compressor 93 × 30, EQ 161 × 42, effect 76 × 88, input patch 33 × 990, output patch
  // 33 × 542 bytes); pools 11-13 the element, library and collection arrays; pool 14 the scene
  // memory's four work buffers (4 × 12,032 bytes), the collections' buffers (152 + 5,496 + 56 +
  // 72 + 1,896 + 2,076 bytes) and each library's work and collection buffer (2 × 200, 28, 32, 44,
  // 88, 992 and 544 bytes), the channel copy's buffer (200 bytes) and the global copy's (5,544
  // bytes, one scene image), all rounded up to words; pool 5 the scene index table (101 words);
  // pool 6 the scene file system (1,026 chain words, 201 file records of 12 bytes, 1,026 sectors
  // of 512 bytes).
  const Fill fills[] = {{0, 5544},   {1, 968},   {2, 520},    {3, 15677}, {4, 2042},  {5, 202},
                        {6, 529776}, {7, 95904}, {8, 14724},  {9, 3611},  {10, 2969}, {11, 1664},
                        {12, 44},    {13, 48},   {14, 67476}, {15, 11126}};
  for (const Fill& f : fills) {
    EXPECT_EQ(m.GetMemorySize(f.pool << 28), f.bytes) << "pool " << f.pool;
    EXPECT_EQ(m.GetHeapMemorySize(f.pool << 28), 0u) << "pool " << f.pool;
  }
  EXPECT_EQ(m.GetHeapMemoryTotal(), 0u);
}

TEST(MixerMemoryPools, InitializeTwiceRebuildsTheSameLayout) {
  CMixerMemory m;
  m.Initialize();
  CElement* fader = m.GetElement(kInputFader);
  ASSERT_NE(fader, nullptr);
  uint32_t offset = 0, size = 0, bit = 0;
  ASSERT_EQ(fader->GetIndSceneParamAddressOffset(3, 0, offset, size, bit), kOk);
  fader->SetIndParam(3, 0, 500, kDirtyAll);
  m.Initialize();
  EXPECT_EQ(m.GetMemorySize(kMemoryKindSceneEdit), 5544u);
  uint32_t again = 0;
  ASSERT_EQ(m.GetElement(kInputFader)->GetIndSceneParamAddressOffset(3, 0, again, size, bit), kOk);
  EXPECT_EQ(again, offset);
  EXPECT_EQ(m.GetElement(kInputFader)->GetIndParam(3, 0), 0);  // values start at zero again
}

TEST(MixerMemoryPools, InitializeLeavesTheSwitchesReadyForUse) {
  CMixerMemory m;
  m.Initialize();
  EXPECT_TRUE(m.GetGroupPairEnable());
  EXPECT_TRUE(m.GetFaderGroupEnable());
  EXPECT_TRUE(m.GetFaderPairEnable());
  EXPECT_TRUE(m.GetSoloPairEnable());
  EXPECT_TRUE(m.GetLibCallbackEnable());
  EXPECT_TRUE(m.GetElmCallbackEnable());
  EXPECT_FALSE(m.GetEditFlagMask());
  EXPECT_FALSE(m.GetDirtyMarking());
  EXPECT_FALSE(m.GetPairCopying());
  EXPECT_FALSE(m.GetRawRead());
  EXPECT_FALSE(m.GetRecalling());
  EXPECT_FALSE(m.GetSceneRecalling());
  EXPECT_EQ(m.GetCurrentFlags(), kDirtyAll);
  EXPECT_EQ(m.GetEditBufferBase(), m.GetPoolBase(kMemoryKindSceneEdit));
  EXPECT_EQ(m.GetCurrentSceneBase(), m.GetEditBufferBase());
  EXPECT_EQ(m.GetPlayBufferBase(), m.GetPoolBase(kMemoryKindPlayBuffer));
  EXPECT_EQ(m.GetElement(416), nullptr);
}

TEST(MixerMemoryAllocator, RefusesUnknownKindsAndWidths) {
  CMixerMemory m;
  EXPECT_EQ(m.AllocateMemory(4, kAllocBytes, 0x80000001u), nullptr);
  EXPECT_EQ(m.AllocateMemory(4, kAllocBytes, 0x00000100u), nullptr);
  EXPECT_EQ(m.AllocateMemory(4, 3, kMemoryKindWork), nullptr);
  EXPECT_EQ(m.AllocateMemoryCommon(4, kAllocBytes, 16), nullptr);
  EXPECT_EQ(m.GetMemorySize(0x80000001u), 0u);
  EXPECT_EQ(m.GetMemorySize(kMemoryKindWork), 0u);
}

TEST(MixerMemoryAllocator, SequentialWithWordAlignment) {
  CMixerMemory m;
  uint8_t* base = m.GetPoolBase(kMemoryKindWork);
  EXPECT_EQ(Bytes(m.AllocateMemory(3, kAllocBytes, kMemoryKindWork)), base);
  // A 16-bit block after an odd-sized byte block starts at the next even offset.
  EXPECT_EQ(Bytes(m.AllocateMemory(2, kAllocWords16, kMemoryKindWork)), base + 4);
  EXPECT_EQ(m.GetMemorySize(kMemoryKindWork), 8u);
  EXPECT_EQ(Bytes(m.AllocateMemory(1, kAllocBytes, kMemoryKindWork)), base + 8);
  EXPECT_EQ(Bytes(m.AllocateMemory(1, kAllocWords32, kMemoryKindWork)), base + 12);
  EXPECT_EQ(m.GetMemorySize(kMemoryKindWork), 16u);
  // A count of 0 answers the current position and takes nothing.
  EXPECT_EQ(Bytes(m.AllocateMemory(0, kAllocWords32, kMemoryKindWork)), base + 16);
  EXPECT_EQ(m.GetMemorySize(kMemoryKindWork), 16u);
  EXPECT_EQ(m.DeallocateMemory(base + 12), kOk);
  EXPECT_EQ(m.GetMemorySize(kMemoryKindWork), 16u);
}

TEST(MixerMemoryAllocator, AFullPoolFallsBackToTheHeapAndCountsIt) {
  CMixerMemory m;
  const uint32_t capacity = CMixerMemory::kPoolCapacity[5];
  uint8_t* base = m.GetPoolBase(kMemoryKindSceneIndex);
  // The pool holds at most its capacity minus one byte.
  EXPECT_EQ(Bytes(m.AllocateMemory(capacity - 1, kAllocBytes, kMemoryKindSceneIndex)), base);
  uint8_t* spill = Bytes(m.AllocateMemory(1, kAllocBytes, kMemoryKindSceneIndex));
  ASSERT_NE(spill, nullptr);
  EXPECT_FALSE(spill >= base && spill < base + capacity);
  uint8_t* words = Bytes(m.AllocateMemory(10, kAllocWords32, kMemoryKindSceneIndex));
  ASSERT_NE(words, nullptr);
  words[39] = 0xAB;                                             // the whole block is usable
  EXPECT_EQ(m.GetMemorySize(kMemoryKindSceneIndex), capacity);  // fill raised to the word size
  EXPECT_EQ(m.GetHeapMemorySize(kMemoryKindSceneIndex), 41u);
  EXPECT_EQ(m.GetHeapMemoryTotal(), 41u);
  // The heap blocks go with the memory (the sanitizer build checks that nothing leaks).
}

TEST(MixerMemoryAllocator, PoolsAreIndependent) {
  CMixerMemory m;
  for (uint32_t pool = 0; pool < kNumPools; ++pool) {
    void* block = m.AllocateMemory(1, kAllocBytes, pool << 28);
    EXPECT_EQ(block, m.GetPoolBase(pool << 28)) << pool;
    EXPECT_EQ(m.GetMemorySize(pool << 28), 1u) << pool;
  }
}

int gLastPairChannel = -1;
void RecordPair(uint16_t channel) {
  gLastPairChannel = channel;
}

TEST(MixerMemorySwitches, PairCallbacksRunOnlyWhileElementCallbacksAreOn) {
  CMixerMemory m;
  m.Initialize();
  CElement& e = *m.GetElement(kInputPair);
  EXPECT_EQ(e.SetChPairCallbackProc(RecordPair), 1);
  EXPECT_EQ(m.GetChPairCallbackProc(), &RecordPair);
  gLastPairChannel = -1;
  e.ChPairCallback(7);
  EXPECT_EQ(gLastPairChannel, 7);
  e.SetCallbackEnable(false);
  e.ChPairCallback(9);
  EXPECT_EQ(gLastPairChannel, 7);
  e.SetCallbackEnable(true);
  e.BusPairCallback(3);  // none registered
  EXPECT_EQ(gLastPairChannel, 7);
}

// A switch taken for a scope comes back as it was on every way out, however deep the guards nest.
TEST(MixerMemorySwitches, TakenSwitchesComeBackAsTheyWere) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  ASSERT_FALSE(m.GetRecalling());
  {
    const auto outer = m.TakeSwitch(CMixerMemory::kSwitchRecalling, true);
    {
      const auto inner = m.TakeSwitch(CMixerMemory::kSwitchRecalling, true);
      EXPECT_TRUE(m.GetRecalling());
    }
    EXPECT_TRUE(m.GetRecalling());  // the inner end leaves the outer scope's switch on
    const auto leaveEarly = [&m](bool early) {
      const auto raw = m.TakeSwitch(CMixerMemory::kSwitchRawRead, true);
      if (early) return 1;
      return m.GetRawRead() ? 2 : 3;
    };
    EXPECT_EQ(leaveEarly(true), 1);
    EXPECT_FALSE(m.GetRawRead());
    EXPECT_EQ(leaveEarly(false), 2);
    EXPECT_FALSE(m.GetRawRead());
  }
  EXPECT_FALSE(m.GetRecalling());
  {
    const auto procs = m.TakeSwitch(CMixerMemory::kSwitchGroupPair, false, true);
    m.SetGroupPairEnable(false);
  }
  EXPECT_TRUE(m.GetGroupPairEnable());  // the form with a value to leave

  uint8_t image[8] = {};
  {
    const auto outer = m.TakeCurrentSceneBase(image);
    { const auto inner = m.TakeCurrentSceneBase(image + 4); }
    EXPECT_EQ(m.GetCurrentSceneBase(), image);
  }
  EXPECT_EQ(m.GetCurrentSceneBase(), m.GetEditBufferBase());

  // The flags of a write end at 8191, a nested write's too.
  {
    const auto write = m.TakeCurrentFlags(kDirtyAllButSend);
    { const auto nested = m.TakeCurrentFlags(1); }
    EXPECT_EQ(m.GetCurrentFlags(), kDirtyAll);
  }
  EXPECT_EQ(m.GetCurrentFlags(), kDirtyAll);
}

// A recall made while an outer operation holds the recalling mark leaves the mark on: the
// library and the scene memory put back what they found instead of turning it off.
TEST(MixerMemorySwitches, ARecallInsideARecallLeavesTheOuterMarksAsTheyWere) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  m.PowerOnReset();
  const auto outer = m.TakeSwitch(CMixerMemory::kSwitchRecalling, true);
  ASSERT_EQ(m.GetLibrary(kLibraryChannel)->Recall(kModuleInput, 0, 1, kDirtyAll), kOk);
  EXPECT_TRUE(m.GetRecalling());
  ASSERT_EQ(m.GetSceneMemory()->Recall(0, 0, CSceneMemory::kInitialDataSlot, kDirtyAll), kOk);
  EXPECT_TRUE(m.GetRecalling());
  EXPECT_FALSE(m.GetSceneRecalling());
}

}  // namespace
}  // namespace mem
