// Expands any bytes as an LH5 stream, as a stored scene or automix block would arrive from a file
// or the console: the decoder must answer the length or kLh5Damaged, never reach outside its
// buffers. The same bytes are then compressed and expanded again, which must give them back.
#include <memory/lh5.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  const auto n = static_cast<uint32_t>(size);

  // Stored scenes and automix blocks are a few kilobytes; a larger claimed length is refused.
  std::vector<uint8_t> out(64 * 1024);
  const int32_t expanded =
      mem::mem_Lh5Decomp(data, n, out.data(), static_cast<uint32_t>(out.size()));
  if (expanded != mem::kLh5Damaged && (expanded < 0 || size_t(expanded) > out.size())) std::abort();

  std::vector<uint8_t> stream(size * 2 + 64);
  const uint32_t packed =
      mem::mem_Lh5Comp(data, n, stream.data(), static_cast<uint32_t>(stream.size()));
  if (packed == mem::kLh5NoRoom) std::abort();
  std::vector<uint8_t> back(size);
  const int32_t restored =
      mem::mem_Lh5Decomp(stream.data(), packed, back.data(), static_cast<uint32_t>(back.size()));
  if (restored != static_cast<int32_t>(size)) std::abort();
  if (size != 0 && std::memcmp(back.data(), data, size) != 0) std::abort();
  return 0;
}
