/*
 * Checks a received SysEx message and turns it into one of several typed messages, or into nothing
 * if it does not fit. parseSysex tests the frame and picks a parser by model and class; the
 * parameter and request classes are then split by group and type. Values, titles, tables and dump
 * data stay in the received buffer and the result only points at them, so the buffer must outlive
 * it. decodeIndexTable, meterSlot and valueRangeOf help to interpret what was parsed.
 */
#include <memapi/sysex_parse.h>

#include <array>

#include <memapi/numbering.h>

namespace memapi {

namespace {

// Offsets count from the 0xF0. Every parser below is handed a message whose first byte is 0xF0,
// whose last byte (at n - 1) is 0xF7 and whose other bytes are below 0x80, at least 7 bytes long.
using Bytes = const uint8_t*;

std::optional<ParsedSysex> parseParamChange(Bytes p, size_t n, uint8_t group, uint8_t type) {
  // The length handed over stops before the end byte, so F7 can never be read as part of the
  // element.
  const auto e = readWireElement(p + 6, n - 1 - 6);
  if (!e) return std::nullopt;
  const size_t pc = 6 + e->length;  // parameter and channel bytes
  // Has to come before the subtraction below, which is unsigned and would wrap round for a message
  // that ends early. One value with a short element gives n = 14, pc = 7 and 14 - 1 - 9 = 4 value
  // bytes.
  if (pc + 2 >= n) return std::nullopt;
  const size_t valueBytes = n - 1 - (pc + 2);
  if (valueBytes == 0 || valueBytes % 4 != 0) return std::nullopt;
  const auto global = translateElementIndex(type, e->local);
  if (!global) return std::nullopt;
  ParamChangeMsg m;
  m.address = {group, type, e->local, p[pc], p[pc + 1]};
  m.global = *global;
  m.values = std::span<const uint8_t>(p + pc + 2, valueBytes);
  return m;
}

std::optional<ParsedSysex> parseParamRequest(Bytes p, size_t n, uint8_t group, uint8_t type) {
  const auto e = readWireElement(p + 6, n - 1 - 6);
  if (!e) return std::nullopt;
  const size_t pc = 6 + e->length;
  // The length must be exact: 10 bytes with a short element, 12 with a long one.
  if (pc + 2 != n - 1) return std::nullopt;
  const auto global = translateElementIndex(type, e->local);
  if (!global) return std::nullopt;
  return ParamRequestMsg{{group, type, e->local, p[pc], p[pc + 1]}, *global};
}

std::optional<ParsedSysex> parseLibraryFunction(Bytes p, size_t n, uint8_t type) {
  // Four frame bytes, group, type, byte six, two index bytes and the end make 10; what exceeds
  // that is the function's own data.
  if (n < 10) return std::nullopt;
  LibraryFunctionMsg m;
  m.kindByte = p[6];
  m.code = static_cast<uint16_t>(type * 256 + (p[6] & 0xE0));
  if (!isLibraryFunctionCode(m.code)) return std::nullopt;
  const auto lib = libFunctionLibrary(m.code, p[6]);
  if (!lib) return std::nullopt;
  m.lib = *lib;
  m.rawIndex = static_cast<uint16_t>(read14(p + 7));
  m.index = convertIndexFromParamChng(m.lib, m.rawIndex);
  const size_t extra = n - 10;
  Bytes x = p + 9;
  switch (m.code) {
    case kFuncRecall:
    case kFuncStore:
      if (extra != 2) return std::nullopt;
      m.wireChannel = static_cast<uint16_t>(read14(x));
      m.groupStore = m.code == kFuncStore && m.wireChannel == kGroupStoreChannel;
      // The number goes in as the raw channel and is rewritten in place: for a library with module
      // kinds 259 becomes kind 2, number 3. wireChannel keeps the raw value.
      m.number = m.wireChannel;
      if (!convertChFromParamChng(m.lib, &m.moduleKind, &m.number)) return std::nullopt;
      break;
    case kFuncTitle:
      if (extra != 16) return std::nullopt;
      m.title = std::span<const uint8_t>(x, 16);
      break;
    case kFuncClear:
      if (extra != 0) return std::nullopt;
      break;
    case kFuncProtect:
      if (extra != 2) return std::nullopt;
      m.protect = read14(x) != 0;
      break;
    case kFuncPatchLinks:
      if (extra != 4) return std::nullopt;
      m.inPatch = static_cast<uint8_t>(read14(x) & 0xFF);
      m.outPatch = static_cast<uint8_t>(read14(x + 2) & 0xFF);
      break;
    case kFuncReorder:
      // A reorder comes with or without a target; in the short form reorderTarget keeps its
      // initial value.
      if (extra == 2)
        m.reorderTarget = static_cast<uint16_t>(read14(x));
      else if (extra != 0)
        return std::nullopt;
      break;
    default:
      return std::nullopt;
  }
  return m;
}

std::optional<int> indexTableLibrary(uint8_t wireLibrary) {
  if (wireLibrary > 31) return std::nullopt;
  // 0x40 supplies the function bits of byte six and the low five bits are the kind; a number above
  // 31 would alter the function bits, hence the check.
  return libFunctionLibrary(kFuncReorder, 0x40u | wireLibrary);
}

std::optional<ParsedSysex> parseIndexTable(Bytes p, size_t n) {
  if (n < 8 || p[6] > 31) return std::nullopt;
  // A table of a library that has none is still a table: the receiver refuses it, and a
  // request waiting for it hears so.
  IndexTableMsg m{p[6], indexTableLibrary(p[6]).value_or(kNoLibrary),
                  std::span<const uint8_t>(p + 7, n - 8)};
  if (m.decodedSize() > kMaxIndexTableBytes) return std::nullopt;
  return m;
}

std::optional<ParsedSysex> parseMeterData(Bytes p, size_t n) {
  if (n < 10 || p[6] > 6) return std::nullopt;
  MeterDataMsg m;
  m.type = p[6];
  m.group = p[7];
  m.first = p[8];
  // Whole readings only: an odd byte before F7 is no reading, the ones before it are.
  m.readings = std::span<const uint8_t>(p + 9, (n - 10) & ~size_t{1});
  m.firstSlot = meterSlot(m.type, m.group, m.first);
  return m;
}

std::optional<ParsedSysex> parseParamClass(Bytes p, size_t n) {
  const uint8_t group = p[4], type = p[5];
  // Types special to one group are tried first. Other types of both groups go on to the parameter
  // types 1 to 5 and the library functions below.
  if (group == kGroupData) {
    switch (type) {
      case kTypePing:
        if (n != 7) return std::nullopt;
        return PingMsg{};
      case kTypeIndexTable:
        return parseIndexTable(p, n);
      case kTypeMeter:
        return parseMeterData(p, n);
      case kTypeTimeCode:
        if (n != 12) return std::nullopt;
        return TimeCodeMsg{std::span<const uint8_t>(p, n), std::span<const uint8_t>(p + 6, 5)};
      default:
        break;
    }
  } else if (group == kGroupType1) {
    if (type == kTypePairing) {
      if (n != 12) return std::nullopt;
      const unsigned a = read14(p + 7), b = read14(p + 9);
      // Rounds down to the base: 130 gives 128, the bus pair. The second channel must have the
      // same quotient, as a pair cannot span two elements.
      const auto element = pairElementOfBase(static_cast<int>(a / 128 * 128));
      if (!element || a / 128 != b / 128) return std::nullopt;
      return PairMsg{p[6], *element, static_cast<uint16_t>(a % 128),
                     static_cast<uint16_t>(b % 128)};
    }
    if (type == kTypeEffectKey) {
      if (n != 12 || p[6] > kEffectKeyAutoPanReset || p[7] != 0 || p[8] > 1 || p[9] != 0)
        return std::nullopt;
      return EffectKeyMsg{p[6], p[8] == 1, p[10]};
    }
  } else {
    return std::nullopt;
  }
  if (type >= 1 && type <= 5) return parseParamChange(p, n, group, type);
  if (type == kTypeLibrary || type == kTypeLibraryExt) return parseLibraryFunction(p, n, type);
  return std::nullopt;
}

std::optional<ParsedSysex> parseRequestClass(Bytes p, size_t n) {
  const uint8_t group = p[4], type = p[5];
  if (group != kGroupData && group != kGroupType1) return std::nullopt;
  if (type >= 1 && type <= 5) return parseParamRequest(p, n, group, type);
  if (group != kGroupData) return std::nullopt;
  switch (type) {
    case kTypeIndexTable: {
      if (n != 8) return std::nullopt;
      const auto lib = indexTableLibrary(p[6]);
      if (!lib) return std::nullopt;
      return IndexTableRequestMsg{p[6], *lib};
    }
    case kTypeMeter:
      if (n != 12) return std::nullopt;
      // Has to precede the range check: 0x7F is above 6, so a stop would otherwise be refused as
      // an unknown type.
      if (p[6] == 0x7F) return MeterStopMsg{};
      if (p[6] > 6 || p[9] != 0) return std::nullopt;
      return MeterRequestMsg{p[6], p[7], p[8], p[10]};
    case kTypeTimeCode:
      if (n != 8 || (p[6] != 0x00 && p[6] != 0x7F)) return std::nullopt;
      return TimeCodeRequestMsg{p[6] == 0x00};
    default:
      return std::nullopt;
  }
}

std::string_view modelAt(Bytes p) {
  return std::string_view(reinterpret_cast<const char*>(p), kBulkModelName.size());
}

std::optional<ParsedSysex> parseBulkRequest(Bytes p, size_t n) {
  if (n != 16) return std::nullopt;
  BulkRequestMsg m;
  m.model = modelAt(p + 4);
  m.category = static_cast<char>(p[12]);
  m.wireIndex = static_cast<int>(read14(p + 13));
  m.index = bulkSlotIndex(m.category, m.wireIndex);
  return m;
}

std::optional<ParsedSysex> parseBulkDump(Bytes p, size_t n) {
  if (n < 21) return std::nullopt;
  const size_t count = read14(p + 4);
  BulkDumpMsg m;
  m.category = static_cast<char>(p[14]);
  const size_t header = bulkHeaderLength(m.category);
  // Eight bytes lie outside the count: six up to the end of the count field, then checksum and
  // end. The second test makes sure that the whole header of this category is covered, so that the
  // packed length below cannot wrap; 'N' needs a count of at least 19.
  if (n != 6 + count + 2 || count < header - 6) return std::nullopt;
  if (p[6 + count] != calcChecksum(p + 6, count)) return std::nullopt;
  m.model = modelAt(p + 6);
  m.wireIndex = static_cast<int>(read14(p + 15));
  m.index = bulkSlotIndex(m.category, m.wireIndex);
  if (header == 19) {
    m.lastBlock = p[17];
    m.block = p[18];
  } else {
    m.block = static_cast<int>(read14(p + 17));
    m.lastBlock = static_cast<int>(read14(p + 19));
  }
  if (m.block > m.lastBlock) return std::nullopt;
  m.packed = std::span<const uint8_t>(p + header, 6 + count - header);
  return m;
}

}  // namespace

std::optional<ParsedSysex> parseSysex(const uint8_t* p, size_t n, uint8_t device) {
  // Seven bytes put offsets 4 and 5 before the end byte, so parseParamClass and parseRequestClass
  // can read group and type without a check of their own.
  if (p == nullptr || n < 7) return std::nullopt;
  if (p[0] != kSysexStart || p[n - 1] != kSysexEnd || p[1] != kManufacturerId) return std::nullopt;
  for (size_t i = 1; i + 1 < n; ++i)
    if (p[i] & 0x80) return std::nullopt;
  if ((p[2] & kDeviceMask) != (device & kDeviceMask)) return std::nullopt;
  const uint8_t cls = p[2] & 0x70;
  if (p[3] == kModelParam) {
    if (cls == kClassParam) return parseParamClass(p, n);
    if (cls == kClassRequest) return parseRequestClass(p, n);
  } else if (p[3] == kModelBulk) {
    if (cls == kClassBulkRequest) return parseBulkRequest(p, n);
    if (cls == kClassBulkDump) return parseBulkDump(p, n);
  }
  return std::nullopt;
}

void decodeIndexTable(const IndexTableMsg& msg, std::vector<uint8_t>& out) {
  // appendUnpacked adds at the end, so a reused vector would otherwise keep the previous table in
  // front.
  out.clear();
  appendUnpacked(out, msg.packed);
}

int meterSlot(uint8_t type, uint8_t group, uint8_t channel) {
  static constexpr std::array<uint8_t, 7> s_groupId2type = {0, 1, 2, 3, 4, 5, 6};
  static constexpr std::array<int, 7> s_meterChannels = {40, 8, 8, 0, 2, 0, 4};
  static constexpr std::array<int, 7> s_baseOffsets = {0, 240, 272, 304, 304, 312, 312};
  if (type >= s_groupId2type.size()) return kNumMeterSlots;
  const uint8_t t = s_groupId2type[type];
  // Slots run by type, then group, then channel: type 1, group 2, channel 3 is 240 + 2 * 8 + 3 =
  // 259. Types 3 and 5 have no channels and take up no slots, so their offset equals that of the
  // next type.
  return s_baseOffsets[t] + group * s_meterChannels[t] + channel;
}

ValueRange valueRangeOf(uint8_t param, uint8_t channel, int numParams, int numChannels) {
  ValueRange r;
  // The wildcard counts only when the element has at most 127 parameters; with 128 or more, each
  // 7-bit number is a parameter of its own and the byte means just that one. Channels follow the
  // same rule.
  r.allParams = param == kAllParamsOrChannels && numParams <= 127;
  r.allChannels = channel == kAllParamsOrChannels && numChannels <= 127;
  if (r.allParams) {
    r.firstParam = 0;
    r.params = numParams < 0 ? 0 : numParams;
  } else {
    r.firstParam = param;
  }
  if (r.allChannels) {
    r.firstChannel = 0;
    r.channels = numChannels < 0 ? 0 : numChannels;
  } else {
    r.firstChannel = channel;
  }
  return r;
}

}  // namespace memapi
