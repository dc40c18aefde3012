// Where the memory model's storage comes from. The mixer memory hands out storage by memory kind
// from its 16 pools; objects that take their storage through this interface can be given the
// mixer memory, or the plain heap allocator below when they stand alone (tests, tools).
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>

namespace mem {

class CMemAllocator {
 public:
  // Widths of an allocation: count bytes, 16-bit words or 32-bit words.
  static constexpr uint32_t kBytes = 0;
  static constexpr uint32_t kWords16 = 1;
  static constexpr uint32_t kWords32 = 2;

  virtual ~CMemAllocator() = default;

  // Storage for count items of the width, for the pool that kind names (its top four bits);
  // null for an unknown kind or width.
  virtual void* AllocateMemory(uint32_t count, uint32_t width, uint32_t kind) = 0;
  // Gives a block back; answers 0.
  virtual int DeallocateMemory(void* block) = 0;
};

// Zero-filled blocks from the heap, whatever the kind; frees what is still held when destroyed.
class CMemHeapAllocator final : public CMemAllocator {
 public:
  CMemHeapAllocator() = default;
  ~CMemHeapAllocator() override;
  CMemHeapAllocator(const CMemHeapAllocator&) = delete;
  CMemHeapAllocator& operator=(const CMemHeapAllocator&) = delete;

  void* AllocateMemory(uint32_t count, uint32_t width, uint32_t kind) override;
  int DeallocateMemory(void* block) override;

  // Blocks handed out and not given back.
  size_t blocksHeld() const { return held_.size(); }

 private:
  std::unordered_set<void*> held_;
};

}  // namespace mem
