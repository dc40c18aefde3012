// The receive side of one bulk category: joins the blocks of a multi-block dump, in order, into
// one decoded entry. Block 0 always starts a new entry (so a dump that was broken off never
// blocks the next one); a later block must be the next one expected, of the same entry and the
// same block count, else it is ignored and the entry under way stays as it was. An entry holds at
// most its stated block count × kBulkBlockBytes decoded bytes. The data are decoded into a buffer
// of the assembly's own, never into the message.
//
// Not locked: one receiver thread feeds it, or its owner locks around it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <memapi/sysex_parse.h>

namespace memapi {

class CBulkAssembly {
 public:
  enum class Step {
    kIgnored,   // out of order, of another entry, or too large: nothing changed
    kPending,   // a block taken, more to come
    kComplete,  // the entry is whole: entry() holds it until the next add or reset
  };

  Step add(const BulkDumpMsg& dump);
  // Forgets an entry under way (the receive buffer and block counter emptied).
  void reset();

  std::span<const uint8_t> entry() const { return data_; }
  // Blocks taken of the entry under way (0 when none is).
  int blocksReceived() const { return expected_; }

 private:
  std::vector<uint8_t> data_;
  int expected_ = 0;
  int lastBlock_ = 0;
  int wireIndex_ = 0;
};

}  // namespace memapi
