// The setup values exchanged around a full synchronisation, as rows of (element, parameter,
// channel), kAllOfThem for every parameter or every channel of the element. The prologue reads
// s_getJobList from the console; the epilogue sends s_getSetJobList to the console, or reads it.
#pragma once

#include <cstdint>
#include <span>

namespace memapi {

struct TBulkJob {
  int16_t element;
  int16_t param;
  int16_t channel;
};
inline constexpr int16_t kAllOfThem = -1;

extern const std::span<const TBulkJob> s_getJobList;
extern const std::span<const TBulkJob> s_getSetJobList;
// The request that ends a synchronisation towards the console: the console's sampling rate, a
// value every console answers and whose answer changes nothing of the session.
extern const TBulkJob s_closingRequest;

}  // namespace memapi
