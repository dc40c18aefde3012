// The event filter under any records the host's queue may hold: the input is cut into records
// (type, port, claimed data or none, the data itself), which the filter takes out of the queue
// and hands on to the memory API's receiver. Whatever the records say, the filter must read no
// byte beyond a record's data and free every record's data that is its own exactly once.
#include "host_fuzz_setup.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;
  CompIMPInitialise* main = fuzzMainComponent();
  LPVOID found = nullptr;
  if (main->QueryInterface(IID_IMPEventFilter, &found) != S_OK) return 0;
  auto* filter = static_cast<IMPEventFilter*>(found);

  // Each record: a type byte, a port byte, two bytes of length (high first), then that many
  // bytes of data (as many as are left). Type bytes pick among the host's kinds.
  static constexpr std::uint32_t kTypes[] = {0x10000, 0x10000, 0x20000, 0x100000, 0x200000, 0};
  auto* queue = new FakeEventQueue;
  size_t at = 0;
  while (at + 4 <= size) {
    const std::uint32_t type = kTypes[data[at] % std::size(kTypes)];
    const bool noData = (data[at] & 0x80) != 0;
    const std::uint32_t cookie = (data[at + 1] & 1) ? kFuzzInputCookie : data[at + 1];
    size_t length = (size_t(data[at + 2]) << 8) | data[at + 3];
    at += 4;
    if (length > size - at) length = size - at;
    const std::vector<std::uint8_t> bytes(data + at, data + at + length);
    at += length;
    if (noData)
      queue->pushRaw(type, cookie, static_cast<std::uint32_t>(length), nullptr);
    else
      queue->push(type, cookie, bytes);
  }
  tagMPQSTATUS status{};
  status.flags = kMPQStatusEventsWaiting;
  (void)filter->MPOnEvents(queue, status);
  queue->Release();
  filter->Release();
  fuzzRunPosted();
  return 0;
}
