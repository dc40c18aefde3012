#include <memory/memory_snapshot.h>

#include <memory/element.h>

#include <cstring>

namespace mem {

namespace {

constexpr uint32_t KindOfPool(uint32_t pool) {
  return pool << 28;
}

}  // namespace

CMemorySnapshot::CMemorySnapshot(const CMixerMemory& memory)
    : memory_(&memory), heap_(memory.GetHeapMemoryTotal()) {
  for (uint32_t p = 0; p < kNumPools; ++p) {
    const uint8_t* base = memory.GetPoolBase(KindOfPool(p));
    bases_[p] = base;
    if (base) pools_[p].assign(base, base + CMixerMemory::kPoolCapacity[p]);
  }
}

bool CMemorySnapshot::Restore(CMixerMemory& memory) const {
  if (&memory != memory_ || memory.GetHeapMemoryTotal() != heap_) return false;
  for (uint32_t p = 0; p < kNumPools; ++p)
    if (memory.GetPoolBase(KindOfPool(p)) != bases_[p]) return false;
  for (uint32_t p = 0; p < kNumPools; ++p)
    if (bases_[p])
      std::memcpy(memory.GetPoolBase(KindOfPool(p)), pools_[p].data(), pools_[p].size());
  // The bitmaps came back as they were, their summaries did not: no mark is left, so that
  // summaries and bitmaps agree.
  for (uint32_t e = 0; e < memory.GetNumElements(); ++e)
    if (CElement* element = memory.GetElement(e)) (void)element->ResetAllParamDirty(kDirtyAll);
  return true;
}

}  // namespace mem
