/*
 * Turns element indexes, values, library codes and raw data into the 7-bit bytes of a SysEx body
 * and back. The functions keep no state. Many come in pairs, one half used by the message builders
 * and the other by the parser, so a change to one side alone breaks the round trip. The append
 * functions add at the end of the buffer they are given, so the order of calls is the order of
 * bytes on the wire.
 */
#include <memapi/sysex.h>

namespace memapi {

uint8_t groupByteOf(int elementType) {
  return elementType == 1 ? kGroupType1 : kGroupData;
}

// Counts from one so that a leading 0x00 can mark the long form. Local 126 goes as the single byte
// 7F, local 127 as 00 00 01; local must not be negative, since -1 would produce the marker itself.
void appendWireElement(SysexMessage& out, int local) {
  const int e = local + 1;
  if (e <= 127) {
    out.push_back(static_cast<uint8_t>(e));
    return;
  }
  out.push_back(0x00);
  append14(out, static_cast<unsigned>(e - 127));
}

std::optional<WireElementRead> readWireElement(const uint8_t* p, size_t available) {
  if (available < 1) return std::nullopt;
  if (p[0] != 0x00) return WireElementRead{p[0] - 1, 1};
  if (available < 3) return std::nullopt;
  return WireElementRead{static_cast<int>(read14(p + 1)) + 126, 3};
}

// Only the low 28 bits travel, so a value comes back unchanged from -134217728 to 134217727;
// beyond that the top bits are lost.
std::array<uint8_t, 4> packValue28(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  return {static_cast<uint8_t>((v >> 21) & 0x7F), static_cast<uint8_t>((v >> 14) & 0x7F),
          static_cast<uint8_t>((v >> 7) & 0x7F), static_cast<uint8_t>(v & 0x7F)};
}

void appendValue28(SysexMessage& out, int32_t value) {
  const auto b = packValue28(value);
  out.insert(out.end(), b.begin(), b.end());
}

int32_t unpackValue28(const uint8_t* p) {
  uint32_t v = (uint32_t(p[0] & 0x7F) << 21) | (uint32_t(p[1] & 0x7F) << 14) |
               (uint32_t(p[2] & 0x7F) << 7) | uint32_t(p[3] & 0x7F);
  // Bit 27 is the sign of the 28-bit number: 7F 7F 7F 7F reads as 0x0FFFFFFF and has to be widened
  // to 0xFFFFFFFF to be -1 again.
  if (v & (1u << 27)) v |= 0xF0000000u;
  return static_cast<int32_t>(v);
}

void append14(SysexMessage& out, unsigned value) {
  out.push_back(static_cast<uint8_t>((value >> 7) & 0x7F));
  out.push_back(static_cast<uint8_t>(value & 0x7F));
}

// The top bit of a group's first byte goes to header bit 6, that of the seventh to bit 0, so 80 01
// becomes 40 00 01. A short last group still gets a header, and dst must not overlap src because
// the output is longer.
size_t convert8to7(const uint8_t* src, size_t n, uint8_t* dst) {
  size_t o = 0;
  for (size_t g = 0; g < n; g += 7) {
    const size_t k = n - g < 7 ? n - g : 7;
    uint8_t header = 0;
    for (size_t i = 0; i < k; ++i)
      if (src[g + i] & 0x80) header |= static_cast<uint8_t>(1u << (6 - i));
    dst[o++] = header;
    for (size_t i = 0; i < k; ++i) dst[o++] = src[g + i] & 0x7F;
  }
  return o;
}

size_t convert7to8(const uint8_t* src, size_t n, uint8_t* dst) {
  // The write position never passes the read position, so dst may be src.
  size_t o = 0;
  for (size_t g = 0; g < n; g += 8) {
    const size_t k = n - g < 8 ? n - g : 8;
    const uint8_t header = src[g];
    for (size_t i = 1; i < k; ++i) {
      const uint8_t high = (header >> (7 - i)) & 1 ? 0x80 : 0x00;
      dst[o++] = static_cast<uint8_t>((src[g + i] & 0x7F) | high);
    }
  }
  return o;
}

void appendPacked(SysexMessage& out, std::span<const uint8_t> src) {
  const size_t at = out.size();
  out.resize(at + packedSize(src.size()));
  convert8to7(src.data(), src.size(), out.data() + at);
}

void appendUnpacked(std::vector<uint8_t>& out, std::span<const uint8_t> packed) {
  const size_t at = out.size();
  out.resize(at + unpackedSize(packed.size()));
  convert7to8(packed.data(), packed.size(), out.data() + at);
}

uint8_t calcChecksum(const uint8_t* bytes, size_t n) {
  unsigned sum = 0;
  for (size_t i = 0; i < n; ++i) sum += bytes[i];
  // Chosen so that bytes and checksum add up to a multiple of 128: 7F 02 sums to 129, the result
  // is 127, together 256.
  return static_cast<uint8_t>((0u - sum) & 0x7F);
}

bool isLibraryFunctionCode(unsigned code) {
  switch (code) {
    case kFuncRecall:
    case kFuncStore:
    case kFuncTitle:
    case kFuncClear:
    case kFuncProtect:
    case kFuncPatchLinks:
    case kFuncReorder:
      return true;
    default:
      return false;
  }
}

std::optional<int> libFunctionLibrary(unsigned code, unsigned byte6) {
  if (byte6 > 127) return std::nullopt;
  const int lib = s_libFunctionMapper[code < 0x1400 ? 0 : 1][byte6];
  if (lib < 0 || lib > 98) return std::nullopt;
  return lib;
}

std::optional<uint8_t> libFunctionKind(int lib, unsigned code) {
  if (!isLibraryFunctionCode(code) || lib < 0 || lib > 98) return std::nullopt;
  const unsigned block = code & 0xE0;
  const auto& half = s_libFunctionMapper[code < 0x1400 ? 0 : 1];
  // The reverse of the lookup above, within the 32 kinds of one function; if the library stands
  // there twice, the lowest kind wins.
  for (unsigned k = 0; k < 32; ++k)
    if (half[block + k] == lib) return static_cast<uint8_t>(k);
  return std::nullopt;
}

namespace {

bool numbersFromOne(int lib) {
  return !(lib == kLibGate || lib == kLibComp || lib == kLibEQ || lib == kLibEffect);
}

bool channelFree(int lib) {
  return lib == kLibScene || (lib >= kLibInPatch && lib <= kLibAutomix);
}

}  // namespace

uint16_t convertIndexToParamChng(int lib, uint16_t index) {
  if (lib == kLibAutomix) return index;
  // Slot 0 has its own wire value, so that it cannot collide with slot 1, which goes as 0 in the
  // libraries numbered from one.
  if (index == 0) return kWireCurrentSlot;
  return numbersFromOne(lib) ? static_cast<uint16_t>(index - 1) : index;
}

uint16_t convertIndexFromParamChng(int lib, uint16_t wire) {
  if (lib == kLibAutomix) return wire;
  if (wire == kWireCurrentSlot) return 0;
  return numbersFromOne(lib) ? static_cast<uint16_t>(wire + 1) : wire;
}

uint16_t convertChToParamChng(int lib, uint16_t kind, uint16_t number) {
  if (channelFree(lib)) return 256;
  // Kind and number share one field: kind 2, number 3 goes as 259. A kind above 4 is left out and
  // the number goes alone.
  if (lib >= 1 && lib <= 4) return kind <= 4 ? static_cast<uint16_t>(kind * 128 + number) : number;
  return number;
}

bool convertChFromParamChng(int lib, uint16_t* kind, uint16_t* number) {
  *kind = 0;
  if (lib < 0 || lib > kLibAutomix) return false;
  if (channelFree(lib)) {
    *number = 256;
  } else if (lib >= 1 && lib <= 4) {
    *kind = static_cast<uint16_t>(*number / 128);
    *number = static_cast<uint16_t>(*number % 128);
  }
  return true;
}

char getBulkCategoryID(int lib) {
  switch (lib) {
    case kLibChannel:
      return 'H';
    case kLibGate:
      return 'G';
    case kLibComp:
      return 'Y';
    case kLibEQ:
      return 'Q';
    case kLibEffect:
      return 'E';
    case kLibInPatch:
      return 'R';
    case kLibOutPatch:
      return 'O';
    case 9:
      return 'J';
    case 10:
      return 'K';
    case kLibAutomix:
      return 'a';
    default:
      return 'm';
  }
}

bool bulkIndexFromOne(char category) {
  switch (category) {
    case 'E':
    case 'G':
    case 'H':
    case 'J':
    case 'K':
    case 'O':
    case 'Q':
    case 'R':
    case 'Y':
    case 'a':
    case 'm':
      return true;
    default:
      return false;
  }
}

int bulkWireIndex(char category, int index) {
  return index < 256 && bulkIndexFromOne(category) ? index - 1 : index;
}

int bulkSlotIndex(char category, int wire) {
  return wire < 256 && bulkIndexFromOne(category) ? wire + 1 : wire;
}

// Length up to the first packed byte. One-byte block fields give 19, the two-byte ones of 'a' give
// 21, and four more zero bytes in 'N' give 25; buildBulkSendMsg must write exactly this many.
size_t bulkHeaderLength(char category) {
  if (category == 'N') return 25;
  if (category == 'a') return 21;
  return 19;
}

}  // namespace memapi
