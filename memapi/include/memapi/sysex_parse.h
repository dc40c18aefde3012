// The parsers of whole system-exclusive messages, for the editor's receiver and the simulated
// console. parseSysex takes one message as it came (pointer and length) and answers what it is,
// or nothing when the bytes are not a well-formed message of this console for this device
// number. Nothing is read outside the given bytes: a message must start with 0xF0, end with
// 0xF7, hold no other byte with bit 7 set, and have exactly the length its kind and contents
// call for; a bulk dump's count and checksum must agree.
//
// A parsed message keeps views into the given bytes (values, title, packed data): they are valid
// as long as those bytes are. Packed data are decoded into a buffer of the caller's.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include <memapi/sysex.h>
#include <memapi/sysex_messages.h>

namespace memapi {

// F0 43 1n 3E 0D 7F F7, exactly 7 bytes.
struct PingMsg {};

// A parameter change (types 1-5 under the group byte 0x7F or 0x0D).
struct ParamChangeMsg {
  ParamAddress address;
  int global = 0;                   // the element's global index (translateElementIndex)
  std::span<const uint8_t> values;  // four packed bytes per value
  size_t valueCount() const { return values.size() / 4; }
  int32_t value(size_t i) const { return unpackValue28(values.data() + 4 * i); }
};

// A parameter request (class 3n): the console answers with the same addressing.
struct ParamRequestMsg {
  ParamAddress address;
  int global = 0;
};

// A library function (types 0x10 and 0x14).
struct LibraryFunctionMsg {
  uint16_t code = 0;      // kFuncRecall … kFuncReorder
  int lib = 0;            // the library the wire kind names (0-11; 11 the automix store)
  uint8_t kindByte = 0;   // byte 6 as it came
  uint16_t rawIndex = 0;  // the wire index, unconverted (reorder uses it)
  uint16_t index = 0;     // convertIndexFromParamChng(lib, rawIndex)
  // Recall and store: the channel word as it came and its conversion (convertChFromParamChng).
  uint16_t wireChannel = 0;
  uint16_t moduleKind = 0;
  uint16_t number = 0;
  bool groupStore = false;         // a store whose channel word is kGroupStoreChannel
  std::span<const uint8_t> title;  // title: the 16 title bytes
  bool protect = false;            // protect: the flag
  uint8_t inPatch = 0;             // scene patch links: the two link bytes
  uint8_t outPatch = 0;
  std::optional<uint16_t> reorderTarget;  // reorder: the target when the message carries one
};

// An index table: L read through the reorder column of the mapper (0 scene memory, 11 automix,
// kNoLibrary for the other values of L up to 31, which name no library with a table).
struct IndexTableMsg {
  uint8_t wireLibrary = 0;
  int lib = 0;
  std::span<const uint8_t> packed;
  size_t decodedSize() const { return unpackedSize(packed.size()); }
};
// A decoded index table holds at most this many bytes; a larger one is refused.
inline constexpr size_t kMaxIndexTableBytes = 6000;
// Decodes the table into out (replacing its contents).
void decodeIndexTable(const IndexTableMsg& msg, std::vector<uint8_t>& out);

struct IndexTableRequestMsg {
  uint8_t wireLibrary = 0;
  int lib = 0;
};

// Meter data: two bytes per reading for consecutive slots from firstSlot.
struct MeterDataMsg {
  uint8_t type = 0;   // meter type 0-6
  uint8_t group = 0;  // the meter element's parameter
  uint8_t first = 0;  // first channel
  std::span<const uint8_t> readings;
  size_t readingCount() const { return readings.size() / 2; }
  int firstSlot = 0;  // meterSlot(type, group, first); may lie at or beyond kNumMeterSlots
};
inline constexpr int kNumMeterSlots = 440;
// s_groupId2type, s_meterChannels and s_baseOffsets: the meter slot of a reading.
int meterSlot(uint8_t type, uint8_t group, uint8_t channel);

struct MeterRequestMsg {
  uint8_t type = 0, group = 0, first = 0, count = 0;
  // The group key the request carries (type << 24 | group << 16 | first << 8 | count).
  uint32_t key() const {
    return uint32_t(type) << 24 | uint32_t(group) << 16 | uint32_t(first) << 8 | count;
  }
};
struct MeterStopMsg {};

// The console's time code: a flag byte, then hours, minutes, seconds and frames.
struct TimeCodeMsg {
  std::span<const uint8_t> whole;     // the whole message, handed on as it came
  std::span<const uint8_t> timeCode;  // its five bytes
};
struct TimeCodeRequestMsg {
  bool on = false;
};

struct BulkRequestMsg {
  std::string_view model;
  char category = 0;
  int wireIndex = 0;
  int index = 0;  // bulkSlotIndex(category, wireIndex)
};

struct BulkDumpMsg {
  std::string_view model;
  char category = 0;
  int wireIndex = 0;
  int index = 0;  // bulkSlotIndex(category, wireIndex)
  int block = 0;
  int lastBlock = 0;
  std::span<const uint8_t> packed;  // the block's data, 8-to-7 packed
  size_t decodedSize() const { return unpackedSize(packed.size()); }
};

// A pairing message: the pair element and the two channels within its kind.
struct PairMsg {
  uint8_t flag = 0;
  int element = 0;
  uint16_t a = 0, b = 0;
};

struct EffectKeyMsg {
  uint8_t key = 0;  // kEffectKeyFreezePlay … kEffectKeyAutoPanReset
  bool pressed = false;
  uint8_t unit = 0;
};

using ParsedSysex =
    std::variant<PingMsg, ParamChangeMsg, ParamRequestMsg, LibraryFunctionMsg, IndexTableMsg,
                 IndexTableRequestMsg, MeterDataMsg, MeterRequestMsg, MeterStopMsg, TimeCodeMsg,
                 TimeCodeRequestMsg, BulkRequestMsg, BulkDumpMsg, PairMsg, EffectKeyMsg>;

// One whole message for device number `device`; nothing for anything else.
std::optional<ParsedSysex> parseSysex(const uint8_t* bytes, size_t length, uint8_t device);
inline std::optional<ParsedSysex> parseSysex(std::span<const uint8_t> message, uint8_t device) {
  return parseSysex(message.data(), message.size(), device);
}

// Where the values of a parameter change go. P = 0x7F names every parameter and C = 0x7F every
// channel when the element has at most 127 of them; otherwise the byte is that parameter or
// channel. Values run parameter-major: every channel of the first parameter, then the next.
struct ValueRange {
  int firstParam = 0, params = 1;
  int firstChannel = 0, channels = 1;
  bool allParams = false, allChannels = false;
  size_t count() const { return size_t(params) * size_t(channels); }
};
ValueRange valueRangeOf(uint8_t param, uint8_t channel, int numParams, int numChannels);

// Calls f(param, channel, value) for the values of the change within range, in order; the
// message may hold fewer values than the range names, and values beyond it are left alone.
template <class F>
void forEachValue(const ParamChangeMsg& msg, const ValueRange& range, F&& f) {
  const size_t n = std::min(msg.valueCount(), range.count());
  for (size_t i = 0; i < n; ++i) {
    const int p = range.firstParam + static_cast<int>(i / size_t(range.channels));
    const int c = range.firstChannel + static_cast<int>(i % size_t(range.channels));
    f(p, c, msg.value(i));
  }
}

}  // namespace memapi
