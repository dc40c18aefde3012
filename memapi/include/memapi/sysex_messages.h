// Builders of every system-exclusive message of the console, in both directions: each answers
// the whole message, 0xF0 to 0xF7, ready for one write to the transport, or nothing when the
// message cannot be built (an element that is never sent, a library without that function).
// `device` is the device number (0-15), the low nibble of byte 2.
//
// Bytes that go into a message are cut to 7 bits, so that no byte of a built message but its
// first and last has bit 7 set; a number that would not survive the cut (a parameter or channel
// above 127) is refused rather than sent as another.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <memapi/sysex.h>

namespace memapi {

// --- Parameter messages
// A parameter message's addressing as it travels: group byte, element type, type-local number,
// parameter byte and channel byte.
struct ParamAddress {
  uint8_t group = kGroupType1;
  uint8_t type = 1;
  int local = 0;
  uint8_t param = 0;
  uint8_t channel = 0;
  bool operator==(const ParamAddress&) const = default;
};
// The highest parameter or channel number a parameter message carries (one 7-bit byte each;
// 0x7F also names every parameter or channel of an element that has at most 127 of them).
inline constexpr unsigned kMaxWireParam = 0x7F;
// The addressing of (global, param, channel). Empty for the window-command element and beyond,
// which are never sent, and for a parameter or channel above kMaxWireParam, which no message
// can carry: the builders of parameter messages refuse them too.
std::optional<ParamAddress> paramAddressOf(int global, unsigned param, int channel);

// F0 43 1n 3E g t E… p c, the values (four bytes each), F7.
SysexMessage buildParamChange(uint8_t device, const ParamAddress& address,
                              std::span<const int32_t> values);
// F0 43 3n 3E g t E… p c F7.
SysexMessage buildParamRequest(uint8_t device, const ParamAddress& address);

// One value (postParamChangeMIDImsg).
std::optional<SysexMessage> buildParamChangeMsg(uint8_t device, int global, unsigned param,
                                                int channel, int32_t value);
// The values of every parameter (param 0x7F) or channel (channel 0x7F) of an element, in
// parameter-major order: the element-wide parameter change of the bulk prologue and epilogue.
std::optional<SysexMessage> buildElementWideParamChange(uint8_t device, int global, unsigned param,
                                                        unsigned channel,
                                                        std::span<const int32_t> values);
// postParamRequestMIDImsg; param or channel 0x7F asks for all.
std::optional<SysexMessage> buildParamRequestMsg(uint8_t device, int global, unsigned param,
                                                 int channel);

// --- Library functions
// What a function carries beyond the index, read from the slot by the caller.
struct FunctionExtra {
  std::array<uint8_t, 16> title{};  // title: the slot's 16 title bytes as the library stores them
  bool protect = false;             // protect: whether the slot is protected
  uint8_t inPatch = 0;              // scene patch links: the slot's input patch link byte
  uint8_t outPatch = 0;             // and its output patch link byte
};
// F0 43 1n 3E 7F T F I_hi I_lo [extra] F7 (postFunctionRequest): T and the function bits of F from
// code, the wire kind from the mapper, I = convertIndexToParamChng(lib, index); recall and store
// carry convertChToParamChng(lib, kind, number). Empty when no wire kind of the code's block
// names lib or the code is not a library function.
std::optional<SysexMessage> buildFunctionRequest(uint8_t device, int lib, uint16_t kind,
                                                 uint16_t number, uint16_t index, uint16_t code,
                                                 const FunctionExtra& extra = {});
// The same frame with the wire kind, wire index and extra bytes given as they travel; empty for
// a code that is not a library function or a kind above 31. The console's own forms use it (a
// store with the group-store channel, a reorder with its target).
std::optional<SysexMessage> buildLibraryFunctionRaw(uint8_t device, uint16_t code, uint8_t wireKind,
                                                    uint16_t wireIndex,
                                                    std::span<const uint8_t> extra);

// --- Index tables: L = 0 for the scene memory, 11 for the automix store; other libraries empty.
// F0 43 1n 3E 0D 13 L <table, 8-to-7 packed> F7 (postSetLibIndexTable).
std::optional<SysexMessage> buildSetLibIndexTable(uint8_t device, int lib,
                                                  std::span<const uint8_t> table);
// F0 43 3n 3E 0D 13 L F7.
std::optional<SysexMessage> buildIndexTableRequest(uint8_t device, int lib);

// --- Pairing and effect keys
// F0 43 1n 3E 7F 11 f A_hi A_lo B_hi B_lo F7 with A, B the channels plus the pair element's base
// (kInputPair 0, kBusPair 128, kAUXPair 256, kMatrixPair 384, kStereoPair 512); empty for any
// other element (postPairMessage).
std::optional<SysexMessage> buildPairMessage(uint8_t device, int element, uint16_t a, uint16_t b,
                                             uint8_t flag);
// The channel base of a pair element, and the pair element of a base (0, 128 … 512); empty for
// others.
std::optional<int> pairChannelBase(int element);
std::optional<int> pairElementOfBase(int base);
enum EffectKey : uint8_t {
  kEffectKeyFreezePlay = 0,
  kEffectKeyFreezeRecord = 1,
  kEffectKeyAutoPanTrigger = 2,
  kEffectKeyAutoPanReset = 3,
};
// F0 43 1n 3E 7F 12 k 00 s 00 u F7.
SysexMessage buildEffectKeyMessage(uint8_t device, uint8_t key, bool pressed, int unit);

// --- Time code
// F0 43 3n 3E 0D 22 x F7, x 00 to start and 7F to stop the console's time-code messages.
SysexMessage buildTimeCodeRequest(uint8_t device, bool on);
// F0 43 1n 3E 0D 22 flag hh mm ss ff F7: the console's time code.
SysexMessage buildTimeCodeData(uint8_t device, const std::array<uint8_t, 5>& timeCode);

// --- Meters
// The meter group key of (meter element, group, channel): meter type in bits 24-31, group in
// bits 16-23, for input meters the 16-channel block in bits 12-15, the group's channel count in
// bits 0-11; 16 for any element without meter groups.
uint32_t meterGroupKey(int element, int group, int channel);
// F0 43 3n 3E 0D 21 t g s 00 c F7: the key's four bytes.
SysexMessage buildMeterRequest(uint8_t device, uint32_t key);
// F0 43 3n 3E 0D 21 7F 00 00 00 00 F7.
SysexMessage buildMeterStopRequest(uint8_t device);
// F0 43 1n 3E 0D 21 t g s, two bytes per reading, F7.
SysexMessage buildMeterData(uint8_t device, uint8_t type, uint8_t group, uint8_t first,
                            std::span<const uint8_t> readings);

// --- Console ping: F0 43 1n 3E 0D 7F F7.
SysexMessage buildConsolePing(uint8_t device);

// --- Bulk
// F0 43 2n 7E <model> C I_hi I_lo F7 (16 bytes); model: eight characters, shorter ones filled
// with spaces.
SysexMessage buildBulkRequestMsg(uint8_t device, char category, int wireIndex,
                                 std::string_view model = kBulkModelName);
// The dump header (19 bytes, 21 for 'a', 25 for 'N'): F0 43 0n 7E cnt_hi cnt_lo <model> C I_hi
// I_lo and the block fields; count is the byte count from offset 6 to the end of the packed data.
SysexMessage buildBulkSendMsg(uint8_t device, char category, int wireIndex, int block,
                              int lastBlock, unsigned count,
                              std::string_view model = kBulkModelName);
// One whole dump block: header, the data 8-to-7 packed, checksum, F7; empty (nothing to send)
// for more than kBulkBlockBytes bytes of data.
SysexMessage buildBulkDump(uint8_t device, char category, int wireIndex, int block, int lastBlock,
                           std::span<const uint8_t> data);
// The blocks of one entry: kBulkBlockBytes source bytes each, an empty entry as a single block
// without data; none for an entry of more blocks than the header can number.
size_t bulkBlockCount(size_t size);
std::vector<SysexMessage> buildBulkDumps(uint8_t device, char category, int wireIndex,
                                         std::span<const uint8_t> data);

}  // namespace memapi
