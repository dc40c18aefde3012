// Places any bytes as meter data: once as they come, and once behind the meter data header
// F0 43 10 3E 0D 21, so that every input reaches the readings. Every reading placed must lie in
// the message, be two 7-bit bytes, and go to the next slot of the message's own meter type; no
// more readings are placed than the message holds.
#include <memapi/meter_placement.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

void place(const uint8_t* p, size_t n) {
  int next = -1;
  size_t seen = 0;
  const size_t count = memapi::forEachMeterReading(p, n, [&](int slot, const uint8_t* r) {
    require(n > memapi::kMeterDataHeader && p[6] <= memapi::kMaxMeterType);
    const memapi::MeterSlotRange range = memapi::kMeterSlotRanges[p[6]];
    require(slot >= range.first && slot < range.end && slot < memapi::kNumMeterSlots);
    require(next < 0 || slot == next);
    require(r == p + memapi::kMeterDataHeader + 2 * seen && r + 2 <= p + n);
    require(r[0] < 0x80 && r[1] < 0x80);
    next = slot + 1;
    ++seen;
  });
  require(count == seen);
  require(n < memapi::kMeterDataHeader || count <= (n - memapi::kMeterDataHeader) / 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  place(data, size);
  std::vector<uint8_t> framed = {0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x21};
  framed.insert(framed.end(), data, data + size);
  place(framed.data(), framed.size());
  return 0;
}
