// The shared encodings of the console's system-exclusive messages: the frame with its device
// number, the group byte, the wire element number, the 28-bit value packing, the 8-to-7 packing of
// blocks, the checksum, the library function mapper with its index and channel conversions, and
// the bulk category letters and wire indexes. Plain functions without state; the builders
// (<memapi/sysex_messages.h>) and the parsers (<memapi/sysex_parse.h>) rest on them, on the
// editor's side and on the simulated console's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace memapi {

using SysexMessage = std::vector<uint8_t>;

// --- Frame
inline constexpr uint8_t kSysexStart = 0xF0;
inline constexpr uint8_t kSysexEnd = 0xF7;
inline constexpr uint8_t kManufacturerId = 0x43;
// Byte 3: the model byte of the parameter-class messages and of the bulk messages.
inline constexpr uint8_t kModelParam = 0x3E;
inline constexpr uint8_t kModelBulk = 0x7E;
// Byte 2: a class nibble or-ed with the device number (0-15).
inline constexpr uint8_t kClassParam = 0x10;    // parameter change, library function, data
inline constexpr uint8_t kClassRequest = 0x30;  // parameter, index-table, meter, time-code request
inline constexpr uint8_t kClassBulkRequest = 0x20;
inline constexpr uint8_t kClassBulkDump = 0x00;
inline constexpr uint8_t kDeviceMask = 0x0F;

// Byte 4, the group byte: 0x7F for element type 1 and for library functions, 0x0D otherwise.
inline constexpr uint8_t kGroupType1 = 0x7F;
inline constexpr uint8_t kGroupData = 0x0D;
uint8_t groupByteOf(int elementType);

// Byte 5 under the group byte 0x0D.
inline constexpr uint8_t kTypeIndexTable = 0x13;
inline constexpr uint8_t kTypeMeter = 0x21;
inline constexpr uint8_t kTypeTimeCode = 0x22;
inline constexpr uint8_t kTypePing = 0x7F;
// Byte 5 under the group byte 0x7F, besides the element types 1-5.
inline constexpr uint8_t kTypeLibrary = 0x10;
inline constexpr uint8_t kTypePairing = 0x11;
inline constexpr uint8_t kTypeEffectKey = 0x12;
inline constexpr uint8_t kTypeLibraryExt = 0x14;

// The parameter and channel byte that names every parameter or channel of an element.
inline constexpr uint8_t kAllParamsOrChannels = 0x7F;

// The model name of bulk messages.
inline constexpr std::string_view kBulkModelName = "LM  5B27";

// --- Wire element number: E = local + 1 in one byte up to 127; beyond, 0x00 and the high and
// low 7 bits of E - 127. A local number above 16,509 has no wire form.
inline constexpr int kMaxWireLocal = 16383 + 126;
void appendWireElement(SysexMessage& out, int local);
// Reads a wire element number at p (at most `available` bytes): the local number and the bytes
// used; empty when the bytes do not hold one.
struct WireElementRead {
  int local;
  size_t length;
};
std::optional<WireElementRead> readWireElement(const uint8_t* p, size_t available);

// --- Value packing: bits 27-21, 20-14, 13-7 and 6-0 in four 7-bit bytes; bits above 27 are lost.
std::array<uint8_t, 4> packValue28(int32_t value);
void appendValue28(SysexMessage& out, int32_t value);
// The four bytes reassembled, bit 27 extended into bits 28-31. Bit 7 of each byte is ignored.
int32_t unpackValue28(const uint8_t* p);

// A 14-bit number as two 7-bit bytes, high first.
void append14(SysexMessage& out, unsigned value);
inline unsigned read14(const uint8_t* p) {
  return (p[0] & 0x7Fu) * 128u + (p[1] & 0x7Fu);
}

// --- 8-to-7 packing: every group of up to 7 source bytes becomes a header byte (bit 6 - i holds
// bit 7 of the group's byte i) and the bytes with bit 7 cleared.
constexpr size_t packedSize(size_t n) {
  return n + (n + 6) / 7;
}
// The decoded length of n packed bytes (a lone header byte at the end holds nothing).
constexpr size_t unpackedSize(size_t n) {
  return n / 8 * 7 + (n % 8 ? n % 8 - 1 : 0);
}
// dst holds packedSize(n) bytes; answers the packed length.
size_t convert8to7(const uint8_t* src, size_t n, uint8_t* dst);
// dst holds unpackedSize(n) bytes and may be src itself (the bytes are then decoded in place).
// Answers the decoded length.
size_t convert7to8(const uint8_t* src, size_t n, uint8_t* dst);
// Appends the packed or decoded bytes to out.
void appendPacked(SysexMessage& out, std::span<const uint8_t> src);
void appendUnpacked(std::vector<uint8_t>& out, std::span<const uint8_t> packed);

// --- Checksum: the sum of the bytes, negated, and-ed with 0x7F.
uint8_t calcChecksum(const uint8_t* bytes, size_t n);

// --- Libraries
// The model's library numbers (the order of its library array), and the automix store.
enum WireLibrary : int {
  kLibScene = 0,
  kLibChannel = 1,
  kLibGate = 2,
  kLibComp = 3,
  kLibEQ = 4,
  kLibEffect = 6,
  kLibInPatch = 7,
  kLibOutPatch = 8,
  kLibAutomix = 11,
};

// Library function codes: high byte the message type byte, bits 5-7 of the low byte the function.
enum LibraryFunctionCode : uint16_t {
  kFuncRecall = 0x1000,
  kFuncStore = 0x1020,
  kFuncTitle = 0x1040,
  kFuncClear = 0x1060,
  kFuncProtect = 0x1400,
  kFuncPatchLinks = 0x1420,
  kFuncReorder = 0x1440,
};
bool isLibraryFunctionCode(unsigned code);
// The channel word of a store that the console made for a group of slots.
inline constexpr uint16_t kGroupStoreChannel = 0x3FFF;
// The wire index of the current (undo) slot of the libraries that number from 1.
inline constexpr uint16_t kWireCurrentSlot = 8192;

// s_libFunctionMapper: two halves of four blocks of 32 wire kinds and a terminator; half 0 serves
// the codes below 0x1400, half 1 the others, indexed by the whole byte 6 of the message (function
// bits included). Entries without a library hold kNoLibrary; anything above 98 is none.
inline constexpr int8_t kNoLibrary = 99;
extern const std::array<std::array<int8_t, 129>, 2> s_libFunctionMapper;
// The library of a function code and byte 6 of its message; empty for none.
std::optional<int> libFunctionLibrary(unsigned code, unsigned byte6);
// The first wire kind of the code's block that maps to lib; empty when none does.
std::optional<uint8_t> libFunctionKind(int lib, unsigned code);

// Index and channel conversions of library functions.
uint16_t convertIndexToParamChng(int lib, uint16_t index);
uint16_t convertIndexFromParamChng(int lib, uint16_t wire);
// kind: 0 input, 1 bus, 2 AUX, 4 stereo output (the modules of resolveSerialChannelNumber).
uint16_t convertChToParamChng(int lib, uint16_t kind, uint16_t number);
// false for a library above 11 (or below 0); kind is set to 0 first.
bool convertChFromParamChng(int lib, uint16_t* kind, uint16_t* number);

// --- Bulk
// The category letter of a library number: 1 'H', 2 'G', 3 'Y', 4 'Q', 6 'E', 7 'R', 8 'O',
// 9 'J', 10 'K', 11 'a', any other 'm'.
char getBulkCategoryID(int lib);
// Categories whose slots below 256 travel as slot - 1.
bool bulkIndexFromOne(char category);
// The wire index of an entry index, and back.
int bulkWireIndex(char category, int index);
int bulkSlotIndex(char category, int wire);
// Header length of a dump: 19, 21 for 'a', 25 for 'N'.
size_t bulkHeaderLength(char category);
// Source bytes a dump block carries at most.
inline constexpr size_t kBulkBlockBytes = 3072;

}  // namespace memapi
