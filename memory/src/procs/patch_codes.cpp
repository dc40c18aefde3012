/*
 * Checks source codes against the table of refused ranges, converts codes between the input and
 * cascade patches, and numbers output ports for direct outs. The functions depend only on their
 * arguments and constant tables. OutputPatchOfDirectOut reverses DirectOutPortOf for just part of
 * its numbers.
 */
#include "procs/patch_codes.h"

#include <memory/element_ids.h>

namespace mem {
namespace {

constexpr uint32_t kSlotOutputsPerSlot = 16;
constexpr int32_t kLastSlotDirectOutPort = 24;
constexpr int32_t kFirstOmniPort = 97;
constexpr int32_t kLastOmniPort = 100;
constexpr uint32_t kOmniLowCount = 8;
constexpr int32_t kUpperOmniPortBase = 103;
constexpr int32_t kFirstD2TrPort = 105;
constexpr int32_t kLastD2TrPort = 106;

}  // namespace

bool PatchCodeAllowed(uint32_t element, uint32_t param, int32_t code) {
  for (const PatchLimit& row : kPatchLimitTable) {
    if (row.element != element) continue;
    // The first row for an element decides alone, so a second row for the same element would have
    // no effect.
    if (param > row.lastParam) return true;
    for (uint32_t i = 0; i < row.numRanges; ++i) {
      if (code >= row.refused[i].first && code <= row.refused[i].last) return false;
    }
    return true;
  }
  return true;
}

int32_t CascadeToInputPatchCode(int32_t cascadeCode) {
  for (const CascadePatchRange& r : kCascadeToInputPatch) {
    if (cascadeCode >= r.first && cascadeCode <= r.last) return cascadeCode + r.offset;
  }
  return 0;
}

int32_t InputPatchToCascadeCode(int32_t inputCode) {
  for (const CascadePatchRange& r : kCascadeToInputPatch) {
    // Matches the shifted range, so both directions share one table: a row 1-8 with offset 40
    // would take 43 back to 3.
    if (inputCode >= r.first + r.offset && inputCode <= r.last + r.offset) {
      return inputCode - r.offset;
    }
  }
  return 0;
}

int32_t DirectOutPortOf(uint32_t element, uint32_t channel, uint32_t param) {
  switch (element) {
    case kSlotOutput:
      return static_cast<int32_t>(channel * kSlotOutputsPerSlot + param + 1);
    // Unsigned sums: a channel number from outside never overflows.
    case kOmniOutput:
      // Channel 7 gives 104 and channel 8 gives 111; the gap leaves room for the 2-track ports 105
      // and 106.
      return static_cast<int32_t>(channel + static_cast<uint32_t>(channel < kOmniLowCount
                                                                      ? kFirstOmniPort
                                                                      : kUpperOmniPortBase));
    case kDigital2trOut:
      return static_cast<int32_t>(channel + static_cast<uint32_t>(kFirstD2TrPort));
    default:
      return 0;
  }
}

bool OutputPatchOfDirectOut(int32_t port, DirectOutPort* out) {
  // Port 20 gives n = 19, so slot 1, output 3. The limit of 24 takes in all 16 outputs of slot 0
  // but only the first 8 of slot 1.
  if (port >= 1 && port <= kLastSlotDirectOutPort) {
    const auto n = static_cast<uint32_t>(port - 1);
    *out = {kSlotOutput, n / kSlotOutputsPerSlot, n % kSlotOutputsPerSlot, kDirectOutSourceFirst,
            kDirectOutSourceLast};
    return true;
  }
  if (port >= kFirstOmniPort && port <= kLastOmniPort) {
    *out = {kOmniOutput, static_cast<uint32_t>(port - kFirstOmniPort), 0, kDirectOutSourceFirst,
            kDirectOutSourceLast};
    return true;
  }
  if (port >= kFirstD2TrPort && port <= kLastD2TrPort) {
    *out = {kDigital2trOut, static_cast<uint32_t>(port - kFirstD2TrPort), 0,
            kD2TrDirectOutSourceFirst, kD2TrDirectOutSourceLast};
    return true;
  }
  // `out` keeps its old contents here, so callers must test the result before reading it.
  return false;
}

}  // namespace mem
