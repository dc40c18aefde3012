#include <memory/mixer_memory.h>

#include <cstring>

#include <memory/element.h>
#include <memory/element_table.h>

namespace mem {
namespace {

constexpr uint32_t kPoolShift = 28;

constexpr uint32_t BlockBytes(uint32_t firstPool) {
  uint32_t total = 0;
  for (uint32_t p = firstPool; p < firstPool + 8; ++p) total += CMixerMemory::kPoolCapacity[p];
  return total;
}

}  // namespace

CMixerMemory::CMixerMemory()
    : blockA_(new uint8_t[BlockBytes(0)]()), blockB_(new uint8_t[BlockBytes(8)]()) {
  uint8_t* next = blockA_.get();
  for (uint32_t p = 0; p < kNumPools; ++p) {
    if (p == 8) next = blockB_.get();
    pools_[p].data = next;
    pools_[p].capacity = kPoolCapacity[p];
    next += kPoolCapacity[p];
  }
}

void CMixerMemory::ResetPools() {
  // Elements start with every value zero, so a rebuilt model starts from clean pools.
  std::memset(blockA_.get(), 0, BlockBytes(0));
  std::memset(blockB_.get(), 0, BlockBytes(8));
  for (Pool& pool : pools_) pool.fill = 0;
  heapBytes_.fill(0);
  heapTotal_ = 0;
  heapBlocks_.clear();
}

void* CMixerMemory::AllocateMemory(uint32_t count, uint32_t width, uint32_t kind) {
  if ((kind & ((1u << kPoolShift) - 1)) != 0) return nullptr;
  return AllocateMemoryCommon(count, width, kind >> kPoolShift);
}

void* CMixerMemory::AllocateMemoryCommon(uint32_t count, uint32_t width, uint32_t pool) {
  if (pool >= kNumPools) return nullptr;
  Pool& p = pools_[pool];
  if (count == 0) return p.data + p.fill;

  uint64_t size = count;
  switch (width) {
    case kAllocBytes:
      break;
    case kAllocWords16:
      p.fill = (p.fill + 1) & ~1u;
      size *= 2;
      break;
    case kAllocWords32:
      p.fill = (p.fill + 3) & ~3u;
      size *= 4;
      break;
    default:
      return nullptr;
  }
  // A pool is never filled beyond its capacity minus one byte.
  if (p.fill + size < p.capacity) {
    uint8_t* block = p.data + p.fill;
    p.fill += static_cast<uint32_t>(size);
    return block;
  }
  if (size > UINT32_MAX) return nullptr;
  heapBlocks_.push_back(std::unique_ptr<uint8_t[]>(new uint8_t[size]()));
  heapBytes_[pool] += static_cast<uint32_t>(size);
  heapTotal_ += static_cast<uint32_t>(size);
  return heapBlocks_.back().get();
}

int CMixerMemory::DeallocateMemory(void* /*block*/) {
  return kOk;
}

uint32_t CMixerMemory::GetMemorySize(uint32_t kind) const {
  if ((kind & ((1u << kPoolShift) - 1)) != 0) return 0;
  return pools_[kind >> kPoolShift].fill;
}

uint32_t CMixerMemory::GetHeapMemorySize(uint32_t kind) const {
  if ((kind & ((1u << kPoolShift) - 1)) != 0) return 0;
  return heapBytes_[kind >> kPoolShift];
}

uint8_t* CMixerMemory::GetPoolBase(uint32_t kind) const {
  if ((kind & ((1u << kPoolShift) - 1)) != 0) return nullptr;
  return pools_[kind >> kPoolShift].data;
}

}  // namespace mem
