/*
 * Joins the blocks of one dump in order; block 0 starts afresh, and a later block must continue
 * the same dump.
 */
#include <memapi/bulk_assembly.h>

namespace memapi {

CBulkAssembly::Step CBulkAssembly::add(const BulkDumpMsg& dump) {
  const size_t cap = size_t(dump.lastBlock + 1) * kBulkBlockBytes;
  if (dump.block == 0) {
    // Checked before the reset, so an oversized first block leaves the dump under way intact.
    if (dump.decodedSize() > cap) return Step::kIgnored;
    reset();
    lastBlock_ = dump.lastBlock;
    wireIndex_ = dump.wireIndex;
  } else if (dump.block != expected_ || dump.lastBlock != lastBlock_ ||
             dump.wireIndex != wireIndex_ || data_.size() + dump.decodedSize() > cap) {
    return Step::kIgnored;
  }
  appendUnpacked(data_, dump.packed);
  if (dump.block < dump.lastBlock) {
    expected_ = dump.block + 1;
    return Step::kPending;
  }
  expected_ = 0;
  return Step::kComplete;
}

void CBulkAssembly::reset() {
  data_.clear();
  expected_ = 0;
  lastBlock_ = 0;
  wireIndex_ = 0;
}

}  // namespace memapi
