/*
 * Builds the outgoing SysEx messages for parameters, library functions, pairing, effect keys, time
 * code, meters and bulk data. A builder starts with frame(), appends its body in wire order and
 * closes with the end byte; buildBulkSendMsg alone stops after the header, and buildBulkDump adds
 * data, checksum and end to it. An address, library or block that cannot be expressed gives an
 * empty optional, message or vector, while other numbers are merely cut to 7 or 14 bits. Offsets
 * and lengths must match those the parser tests for.
 */
#include <memapi/sysex_messages.h>

#include <algorithm>

#include <memapi/bulk_categories.h>
#include <memapi/numbering.h>
#include <memory/element_ids.h>

namespace memapi {

namespace {

uint8_t b7(unsigned v) {
  return static_cast<uint8_t>(v & 0x7F);
}

// The device number is cut to the mask so that it cannot spill into the class bits of the same
// byte. The message is returned without an end byte, which the caller has to add last.
SysexMessage frame(uint8_t deviceClass, uint8_t device, uint8_t model) {
  SysexMessage m;
  m.reserve(32);
  m.push_back(kSysexStart);
  m.push_back(kManufacturerId);
  m.push_back(static_cast<uint8_t>(deviceClass | (device & kDeviceMask)));
  m.push_back(model);
  return m;
}

void appendAddress(SysexMessage& m, const ParamAddress& a) {
  m.push_back(b7(a.group));
  m.push_back(b7(a.type));
  appendWireElement(m, a.local);
  m.push_back(b7(a.param));
  m.push_back(b7(a.channel));
}

// Fills the full width of the model name, with spaces after a short name and the rest of a long
// one cut off, because the category behind it is read at a fixed offset.
void appendModel(SysexMessage& m, std::string_view model) {
  for (size_t i = 0; i < kBulkModelName.size(); ++i)
    m.push_back(i < model.size() ? b7(static_cast<unsigned char>(model[i])) : uint8_t{' '});
}

}  // namespace

std::optional<ParamAddress> paramAddressOf(int global, unsigned param, int channel) {
  // The parameter and channel bytes carry 7 bits: a higher number would reach the console as
  // another parameter or channel.
  if (param > kMaxWireParam || channel < 0 || static_cast<unsigned>(channel) > kMaxWireParam)
    return std::nullopt;
  const auto wire = wireElementOf(global);
  if (!wire) return std::nullopt;
  return ParamAddress{groupByteOf(wire->type), wire->type, wire->local, b7(param),
                      b7(static_cast<unsigned>(channel))};
}

SysexMessage buildParamChange(uint8_t device, const ParamAddress& address,
                              std::span<const int32_t> values) {
  SysexMessage m = frame(kClassParam, device, kModelParam);
  // The longest message without values has 12 bytes: four from the frame, group and type, three
  // for a long element, parameter and channel, and the end. A value adds four; with no value at
  // all the parser refuses the message.
  m.reserve(12 + 4 * values.size());
  appendAddress(m, address);
  for (int32_t v : values) appendValue28(m, v);
  m.push_back(kSysexEnd);
  return m;
}

SysexMessage buildParamRequest(uint8_t device, const ParamAddress& address) {
  SysexMessage m = frame(kClassRequest, device, kModelParam);
  appendAddress(m, address);
  m.push_back(kSysexEnd);
  return m;
}

std::optional<SysexMessage> buildParamChangeMsg(uint8_t device, int global, unsigned param,
                                                int channel, int32_t value) {
  const auto a = paramAddressOf(global, param, channel);
  if (!a) return std::nullopt;
  return buildParamChange(device, *a, std::span<const int32_t>(&value, 1));
}

std::optional<SysexMessage> buildElementWideParamChange(uint8_t device, int global, unsigned param,
                                                        unsigned channel,
                                                        std::span<const int32_t> values) {
  // A channel too big for int turns negative in the cast and is refused by the check in
  // paramAddressOf.
  const auto a = paramAddressOf(global, param, static_cast<int>(channel));
  if (!a) return std::nullopt;
  return buildParamChange(device, *a, values);
}

std::optional<SysexMessage> buildParamRequestMsg(uint8_t device, int global, unsigned param,
                                                 int channel) {
  const auto a = paramAddressOf(global, param, channel);
  if (!a) return std::nullopt;
  return buildParamRequest(device, *a);
}

std::optional<SysexMessage> buildLibraryFunctionRaw(uint8_t device, uint16_t code, uint8_t wireKind,
                                                    uint16_t wireIndex,
                                                    std::span<const uint8_t> extra) {
  if (!isLibraryFunctionCode(code) || wireKind > 31) return std::nullopt;
  SysexMessage m = frame(kClassParam, device, kModelParam);
  m.push_back(kGroupType1);
  m.push_back(b7(code >> 8));
  // Function bits and kind share this byte, hence the limit of 31: bits 0x40 with kind 3 give
  // 0x43, while a kind of 32 would change the function.
  m.push_back(static_cast<uint8_t>((code & 0xE0) + wireKind));
  append14(m, wireIndex);
  // The extra bytes are cut to 7 bits here, so a larger number has to be split beforehand, as the
  // recall and patch link cases of buildFunctionRequest do.
  for (uint8_t b : extra) m.push_back(b7(b));
  m.push_back(kSysexEnd);
  return m;
}

std::optional<SysexMessage> buildFunctionRequest(uint8_t device, int lib, uint16_t kind,
                                                 uint16_t number, uint16_t index, uint16_t code,
                                                 const FunctionExtra& extra) {
  const auto k = libFunctionKind(lib, code);
  if (!k) return std::nullopt;
  std::vector<uint8_t> bytes;
  switch (code) {
    case kFuncRecall:
    case kFuncStore: {
      const uint16_t ch = convertChToParamChng(lib, kind, number);
      bytes = {b7(ch >> 7), b7(ch)};
      break;
    }
    case kFuncTitle:
      bytes.assign(extra.title.begin(), extra.title.end());
      break;
    case kFuncProtect:
      bytes = {0x00, static_cast<uint8_t>(extra.protect ? 1 : 0)};
      break;
    case kFuncPatchLinks:
      // High part first: patch 200 goes as 01 48.
      bytes = {static_cast<uint8_t>(extra.inPatch >> 7), b7(extra.inPatch),
               static_cast<uint8_t>(extra.outPatch >> 7), b7(extra.outPatch)};
      break;
    default:  // clear and reorder carry nothing
      break;
  }
  return buildLibraryFunctionRaw(device, code, *k, convertIndexToParamChng(lib, index), bytes);
}

std::optional<SysexMessage> buildSetLibIndexTable(uint8_t device, int lib,
                                                  std::span<const uint8_t> table) {
  // The table is addressed by the kind its library has in the reorder function, so for a library
  // without reorder no table can be sent or requested.
  const auto l = libFunctionKind(lib, kFuncReorder);
  if (!l) return std::nullopt;
  SysexMessage m = frame(kClassParam, device, kModelParam);
  m.push_back(kGroupData);
  m.push_back(kTypeIndexTable);
  m.push_back(*l);
  appendPacked(m, table);
  m.push_back(kSysexEnd);
  return m;
}

std::optional<SysexMessage> buildIndexTableRequest(uint8_t device, int lib) {
  const auto l = libFunctionKind(lib, kFuncReorder);
  if (!l) return std::nullopt;
  SysexMessage m = frame(kClassRequest, device, kModelParam);
  m.insert(m.end(), {kGroupData, kTypeIndexTable, *l, kSysexEnd});
  return m;
}

// The bases lie 128 apart so that the quotient by 128 tells the element and the remainder the
// channel; pairElementOfBase has to list the same numbers.
std::optional<int> pairChannelBase(int element) {
  switch (element) {
    case mem::kInputPair:
      return 0;
    case mem::kBusPair:
      return 128;
    case mem::kAUXPair:
      return 256;
    case mem::kMatrixPair:
      return 384;
    case mem::kStereoPair:
      return 512;
    default:
      return std::nullopt;
  }
}

std::optional<int> pairElementOfBase(int base) {
  switch (base) {
    case 0:
      return mem::kInputPair;
    case 128:
      return mem::kBusPair;
    case 256:
      return mem::kAUXPair;
    case 384:
      return mem::kMatrixPair;
    case 512:
      return mem::kStereoPair;
    default:
      return std::nullopt;
  }
}

std::optional<SysexMessage> buildPairMessage(uint8_t device, int element, uint16_t a, uint16_t b,
                                             uint8_t flag) {
  const auto base = pairChannelBase(element);
  if (!base) return std::nullopt;
  SysexMessage m = frame(kClassParam, device, kModelParam);
  m.push_back(kGroupType1);
  m.push_back(kTypePairing);
  m.push_back(b7(flag));
  // Bus channel 2 goes as 130, the bytes 01 02. Both channels must be below 128, or the number
  // lands in the next element's range.
  append14(m, static_cast<unsigned>(a + *base));
  append14(m, static_cast<unsigned>(b + *base));
  m.push_back(kSysexEnd);
  return m;
}

SysexMessage buildEffectKeyMessage(uint8_t device, uint8_t key, bool pressed, int unit) {
  SysexMessage m = frame(kClassParam, device, kModelParam);
  // The zero bytes at offsets 7 and 9 are part of the format: the parser refuses the message if
  // either differs.
  m.insert(m.end(),
           {kGroupType1, kTypeEffectKey, b7(key), 0x00, static_cast<uint8_t>(pressed ? 1 : 0), 0x00,
            b7(static_cast<unsigned>(unit)), kSysexEnd});
  return m;
}

SysexMessage buildTimeCodeRequest(uint8_t device, bool on) {
  SysexMessage m = frame(kClassRequest, device, kModelParam);
  m.insert(m.end(), {kGroupData, kTypeTimeCode, static_cast<uint8_t>(on ? 0x00 : 0x7F), kSysexEnd});
  return m;
}

SysexMessage buildTimeCodeData(uint8_t device, const std::array<uint8_t, 5>& timeCode) {
  SysexMessage m = frame(kClassParam, device, kModelParam);
  m.push_back(kGroupData);
  m.push_back(kTypeTimeCode);
  for (uint8_t b : timeCode) m.push_back(b7(b));
  m.push_back(kSysexEnd);
  return m;
}

uint32_t meterGroupKey(int element, int group, int channel) {
  struct MeterKey {
    int element;
    uint32_t type;
    uint32_t count;
  };
  static constexpr MeterKey kKeys[] = {
      {mem::kMeterInputRaw, 0, 16}, {mem::kMeterBusRaw, 1, 8},    {mem::kMeterAUXRaw, 2, 8},
      {mem::kMeterMatrixRaw, 3, 0}, {mem::kMeterStereoRaw, 4, 2}, {mem::kMeterEffectRaw, 6, 4},
  };
  for (const auto& k : kKeys) {
    if (k.element != element) continue;
    // Packs type, group, first channel and count, one byte apiece. Channel / 16 shifted by 12 puts
    // the bank's first channel into the third byte: raw input, group 1, channel 20 gives
    // 0x00011010, that is first channel 16 and count 16.
    uint32_t key = k.type << 24 | (static_cast<uint32_t>(group) & 0xFF) << 16 | k.count;
    if (element == mem::kMeterInputRaw) key |= (static_cast<uint32_t>(channel / 16) & 0xF) << 12;
    return key;
  }
  // An element that is not in the table gets the same key as raw input, group 0, channels 0 to 15.
  return 16;
}

SysexMessage buildMeterRequest(uint8_t device, uint32_t key) {
  SysexMessage m = frame(kClassRequest, device, kModelParam);
  // Takes the key apart again, with a fixed zero before the count that the parser insists on.
  m.insert(m.end(), {kGroupData, kTypeMeter, b7(key >> 24), b7(key >> 16), b7(key >> 8), 0x00,
                     b7(key), kSysexEnd});
  return m;
}

SysexMessage buildMeterStopRequest(uint8_t device) {
  SysexMessage m = frame(kClassRequest, device, kModelParam);
  // 0x7F stands where a type from 0 to 6 would, which is how the parser tells a stop from a
  // request.
  m.insert(m.end(), {kGroupData, kTypeMeter, 0x7F, 0x00, 0x00, 0x00, 0x00, kSysexEnd});
  return m;
}

SysexMessage buildMeterData(uint8_t device, uint8_t type, uint8_t group, uint8_t first,
                            std::span<const uint8_t> readings) {
  SysexMessage m = frame(kClassParam, device, kModelParam);
  m.reserve(10 + readings.size());
  m.insert(m.end(), {kGroupData, kTypeMeter, b7(type), b7(group), b7(first)});
  // Readings should come in pairs: the parser drops an odd last byte.
  for (uint8_t b : readings) m.push_back(b7(b));
  m.push_back(kSysexEnd);
  return m;
}

// Seven bytes in all, the shortest message parseSysex lets through.
SysexMessage buildConsolePing(uint8_t device) {
  SysexMessage m = frame(kClassParam, device, kModelParam);
  m.insert(m.end(), {kGroupData, kTypePing, kSysexEnd});
  return m;
}

SysexMessage buildBulkRequestMsg(uint8_t device, char category, int wireIndex,
                                 std::string_view model) {
  SysexMessage m = frame(kClassBulkRequest, device, kModelBulk);
  appendModel(m, model);
  m.push_back(b7(static_cast<unsigned char>(category)));
  append14(m, static_cast<unsigned>(wireIndex));
  m.push_back(kSysexEnd);
  return m;
}

SysexMessage buildBulkSendMsg(uint8_t device, char category, int wireIndex, int block,
                              int lastBlock, unsigned count, std::string_view model) {
  SysexMessage m = frame(kClassBulkDump, device, kModelBulk);
  append14(m, count);
  appendModel(m, model);
  m.push_back(b7(static_cast<unsigned char>(category)));
  append14(m, static_cast<unsigned>(wireIndex));
  // The two layouts differ in order as well as width: here block then last block, two bytes each;
  // in the other categories last block then block, one byte each. parseBulkDump mirrors this.
  if (category == 'a' || category == 'N') {
    append14(m, static_cast<unsigned>(block));
    append14(m, static_cast<unsigned>(lastBlock));
    if (category == 'N') m.insert(m.end(), {0, 0, 0, 0});
  } else {
    m.push_back(b7(static_cast<unsigned>(lastBlock)));
    m.push_back(b7(static_cast<unsigned>(block)));
  }
  return m;
}

SysexMessage buildBulkDump(uint8_t device, char category, int wireIndex, int block, int lastBlock,
                           std::span<const uint8_t> data) {
  if (data.size() > kBulkBlockBytes) return {};
  const size_t header = bulkHeaderLength(category);
  // The count runs from offset 6 up to the checksum, which it leaves out. Seven data bytes in
  // category 'm' pack to 8, so the count is 19 - 6 + 8 = 21 and the message has 29 bytes.
  const auto count = static_cast<unsigned>(header - 6 + packedSize(data.size()));
  SysexMessage m = buildBulkSendMsg(device, category, wireIndex, block, lastBlock, count);
  m.reserve(header + packedSize(data.size()) + 2);
  appendPacked(m, data);
  // Must follow the packing, since it sums the packed bytes already in the message along with the
  // model, category, index and block fields.
  m.push_back(calcChecksum(m.data() + 6, count));
  m.push_back(kSysexEnd);
  return m;
}

size_t bulkBlockCount(size_t size) {
  // An empty object still takes one block, so that buildBulkDumps sends a dump without data
  // instead of nothing.
  return size == 0 ? 1 : (size + kBulkBlockBytes - 1) / kBulkBlockBytes;
}

std::vector<SysexMessage> buildBulkDumps(uint8_t device, char category, int wireIndex,
                                         std::span<const uint8_t> data) {
  const size_t blocks = bulkBlockCount(data.size());
  const BulkDumpFacts* facts = findBulkDumpFacts(category);
  // Without facts the limit is 128 blocks, as a one-byte block field holds 0 to 127.
  if (blocks > (facts ? facts->maxBlocks : 128u)) return {};  // more than the header can number
  std::vector<SysexMessage> out;
  out.reserve(blocks);
  for (size_t b = 0; b < blocks; ++b) {
    const size_t at = b * kBulkBlockBytes;
    const size_t n = std::min(kBulkBlockBytes, data.size() - at);
    out.push_back(buildBulkDump(device, category, wireIndex, static_cast<int>(b),
                                static_cast<int>(blocks - 1), data.subspan(at, n)));
  }
  return out;
}

}  // namespace memapi
