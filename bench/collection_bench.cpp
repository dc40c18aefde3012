// Speed of the collections on the factory state: collecting the setup memory (one bulk dump or
// session record), delivering it back unchanged (a bulk receive that changes nothing), and
// importing a block of the previous console generation, which converts every value.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

#include <memory/collection.h>
#include <memory/mixer_memory.h>

#include "formats/mem_util.h"

namespace {

using namespace mem;

// A memory of its own for each benchmark function, initialized and then reset, so that no
// benchmark sees values left by another. References from Collection() are valid only while the
// Factory lives, and the type must be one the memory has, as the pointer is dereferenced
// unchecked.
struct Factory {
  Factory() {
    mixer.Initialize();
    mixer.PowerOnReset();
  }
  CCollectionBase& Collection(uint32_t type) { return *mixer.GetCollection(type); }
  CMixerMemory mixer;
};

void BM_CollectSetup(benchmark::State& state) {
  Factory f;
  CCollectionBase& setup = f.Collection(kCollectionSetup);
  // Sized once outside the loop, so the allocation is not timed and every pass overwrites the same
  // buffer.
  std::vector<uint8_t> block(setup.GetDataSize());
  for (auto _ : state) {
    benchmark::DoNotOptimize(setup.GetData(0, block.data(), static_cast<uint32_t>(block.size())));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_CollectSetup);

void BM_DeliverUnchangedSetup(benchmark::State& state) {
  Factory f;
  CCollectionBase& setup = f.Collection(kCollectionSetup);
  // Filled from the same collection at offset 0 before timing starts, so each SetData() in the
  // loop delivers what is already stored.
  std::vector<uint8_t> block(setup.GetDataSize());
  (void)setup.GetData(0, block.data(), static_cast<uint32_t>(block.size()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        setup.SetData(0, block.data(), static_cast<uint32_t>(block.size()), kDirtyAll, true));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_DeliverUnchangedSetup);

// The same round trip as BM_DeliverUnchangedSetup, on the control change collection.
void BM_DeliverUnchangedControlTable(benchmark::State& state) {
  Factory f;
  CCollectionBase& control = f.Collection(kCollectionControlChange);
  std::vector<uint8_t> block(control.GetDataSize());
  (void)control.GetData(0, block.data(), static_cast<uint32_t>(block.size()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        control.SetData(0, block.data(), static_cast<uint32_t>(block.size()), kDirtyAll, true));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(BM_DeliverUnchangedControlTable);

void BM_ImportOlderSetup(benchmark::State& state) {
  Factory f;
  CCollectionBase& setup = f.Collection(kCollectionSetup);
  // A zero-filled block of the size the version 3 layout gives, which can differ from the current
  // GetDataSize().
  std::vector<uint8_t> old(setup.CalcDataSize(*setup.GetVersionLayout(3)), 0);
  mem_PutBE16(&old[kBlockVersionOffset], 3);
  // Comes after the version is written, because the checksum is taken from the block's contents as
  // they stand.
  mem_SetBlockCheckSum(old.data(), static_cast<uint32_t>(old.size()));
  // The destination takes its size from the collection's work size, not from the old block.
  std::vector<uint8_t> dest(setup.GetWorkSize());
  bool converted = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(setup.ImportData(old.data(), static_cast<uint32_t>(old.size()),
                                              dest.data(), static_cast<uint32_t>(dest.size()), 0,
                                              converted));
  }
  // Throughput counts the bytes of the old block read in, not those written to dest.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * old.size()));
}
BENCHMARK(BM_ImportOlderSetup);

}  // namespace
