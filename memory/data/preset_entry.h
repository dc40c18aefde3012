// Building library presets at compile time: an entry is written value by value in the order of
// its element table, with the packing rules of every block (a bit parameter of one channel takes
// a byte, 16-bit values start on an even offset, all values big-endian), and sealed with its
// checksum (the complement of the sum of its big-endian words, in its last word).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mem::preset {

template <size_t Size>
class Writer {
 public:
  // 16 title characters (a shorter text is filled with spaces), the version and the attribute.
  constexpr Writer(const char* title, uint16_t version) {
    bool ended = false;
    for (size_t i = 0; i < 16; ++i) {
      if (!ended && title[i] == '\0') ended = true;
      bytes_[i] = ended ? ' ' : static_cast<uint8_t>(title[i]);
    }
    at_ = 16;
    U16(version);
    U8(0);
  }

  constexpr Writer& U8(int32_t v) {
    bytes_[at_++] = static_cast<uint8_t>(v);
    return *this;
  }
  // A bit parameter of one channel: a byte of its own, the value in bit 0.
  constexpr Writer& Bit(int32_t v) { return U8(v != 0 ? 1 : 0); }
  // Eight channels of a bit parameter or fewer: one byte, channel 0 in bit 0.
  constexpr Writer& Bits(uint8_t mask) { return U8(mask); }
  constexpr Writer& U16(int32_t v) {
    at_ = (at_ + 1) & ~size_t{1};
    bytes_[at_++] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> 8);
    bytes_[at_++] = static_cast<uint8_t>(v);
    return *this;
  }
  // count values of the same kind.
  constexpr Writer& U8s(size_t count, int32_t v) {
    for (size_t i = 0; i < count; ++i) U8(v);
    return *this;
  }
  constexpr Writer& U16s(size_t count, int32_t v) {
    for (size_t i = 0; i < count; ++i) U16(v);
    return *this;
  }
  // The checksum word. The values must end just before it (rounded up to even), as the
  // element table ends with the checksum row; anything else does not compile.
  constexpr std::array<uint8_t, Size> Seal() const {
    if (((at_ + 1) & ~size_t{1}) != Size - 2) throw "the values do not fill the entry";
    return SealPartial();
  }
  // The same for an entry whose table ends before the entry does (the channel library's
  // modules other than the inputs share the inputs' entry size).
  constexpr std::array<uint8_t, Size> SealPartial() const {
    std::array<uint8_t, Size> out = bytes_;
    uint32_t sum = 0;
    for (size_t i = 0; i + 3 < Size; i += 2) sum += (uint32_t{out[i]} << 8) | out[i + 1];
    const uint16_t checksum = static_cast<uint16_t>(~sum);
    out[Size - 2] = static_cast<uint8_t>(checksum >> 8);
    out[Size - 1] = static_cast<uint8_t>(checksum);
    return out;
  }

 private:
  std::array<uint8_t, Size> bytes_{};
  size_t at_ = 0;
};

// The entries one after the other, slot 1 first.
template <size_t Size, size_t Count>
constexpr std::array<uint8_t, Size * Count> Join(
    const std::array<std::array<uint8_t, Size>, Count>& e) {
  std::array<uint8_t, Size * Count> out{};
  for (size_t n = 0; n < Count; ++n) {
    for (size_t i = 0; i < Size; ++i) out[n * Size + i] = e[n][i];
  }
  return out;
}

}  // namespace mem::preset
