// The independent -lh5- decoder (liblhasa) that every coder output in the tests is checked with.
#pragma once

#include <lha_decoder.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace lhasa_reference {

struct Source {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

inline size_t readSource(void* buf, size_t len, void* user) {
  auto* s = static_cast<Source*>(user);
  const size_t n = len < s->size - s->pos ? len : s->size - s->pos;
  std::memcpy(buf, s->data + s->pos, n);
  s->pos += n;
  return n;
}

// Decodes the -lh5- stream behind the 4-byte length prefix; the expanded bytes, or nothing when
// the decoder stops short of the length.
inline std::optional<std::vector<uint8_t>> decode(const uint8_t* stream, size_t size) {
  if (size < 4) return std::nullopt;
  const size_t length =
      size_t{stream[0]} << 24 | size_t{stream[1]} << 16 | size_t{stream[2]} << 8 | stream[3];
  std::vector<uint8_t> out(length);
  if (length == 0) return out;
  char name[] = "-lh5-";
  LHADecoderType* type = lha_decoder_for_name(name);
  if (type == nullptr) return std::nullopt;
  Source src{stream + 4, size - 4, 0};
  LHADecoder* decoder = lha_decoder_new(type, readSource, &src, length);
  if (decoder == nullptr) return std::nullopt;
  size_t done = 0;
  while (done < length) {
    const size_t n = lha_decoder_read(decoder, out.data() + done, length - done);
    if (n == 0) break;
    done += n;
  }
  lha_decoder_free(decoder);
  if (done != length) return std::nullopt;
  return out;
}

}  // namespace lhasa_reference
