/*
 * Hands out zero-filled heap blocks and records each in held_, so that a block is freed once,
 * either when it is given back or when the allocator is destroyed.
 */
#include <cstdlib>

#include <memory/mem_file.h>

namespace mem {

CMemHeapAllocator::~CMemHeapAllocator() {
  for (void* block : held_) std::free(block);
}

void* CMemHeapAllocator::AllocateMemory(uint32_t count, uint32_t width, uint32_t kind) {
  if ((kind & 0x0FFFFFFFu) != 0 || width > kWords32) return nullptr;
  const size_t bytes = size_t{count} << width;
  void* block = std::calloc(bytes != 0 ? bytes : 1, 1);
  if (block != nullptr) held_.insert(block);
  return block;
}

int CMemHeapAllocator::DeallocateMemory(void* block) {
  if (held_.erase(block) != 0) std::free(block);
  return 0;
}

}  // namespace mem
