// Reads any bytes as a record container, as a session, console or library file would arrive,
// and walks every record; each payload must lie inside the input.
#include <memory/smt_decoder.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0xFFFFFFFFu) return 0;
  const auto n = static_cast<uint32_t>(size);
  // Start at offset 0 and, for a second view, at an offset taken from the first byte.
  for (uint32_t offset : {0u, size > 0 ? uint32_t{data[0]} : 0u}) {
    mem::CSmtDataDecoder decoder;
    if (!decoder.Start(768, data, n, offset)) continue;
    uint16_t type = 0, index = 0;
    uint32_t length = 0;
    while (const uint8_t* p = decoder.GetData(type, index, length)) {
      if (p < data || length > size || p + length > data + size) std::abort();
    }
  }
  return 0;
}
