#include <memapi/named_address.h>

#include <memapi/name_lookup.h>
#include <memapi/numbering.h>

#include <array>
#include <cstddef>

#include <memory/element_table.h>

namespace memapi {

namespace {

using NS_LookupUtility::element_s;

// The first channel code that stands for the stereo outputs: start 56, channel 0.
constexpr int kStereoOutCode = 0x38;
constexpr int kFirstFurtherStart = 40;   // further segments begin behind the inputs
constexpr size_t kMaxFurtherRecords = 8;
constexpr int kSwappedCount = 8;         // the segment at position 1 takes the AUX's place
constexpr int kDroppedPosition = 2;      // the matrix segment: no channels on this console
constexpr int kRemotePosition = 4;
constexpr int kRemoteWireCount = 96;     // the remote layer's count as forms write it
constexpr int kRemoteStrips = 16;
constexpr int kFirstRemoteChannel = 58;
constexpr int kInputsCovered = 40;
constexpr int kMonoInputsCovered = 32;   // the stereo inputs' names live in their own element
constexpr int kStereoInStart = 32;
constexpr int kStereoInCount = 8;

// Elements whose resolution has a rule of its own.
constexpr int kMatrixBalanceElement = 67;   // matched by number, in any type
constexpr int kStereoBalanceElement = 77;
constexpr int kSetupSoloMasterOnGlobal = 174;
constexpr int kMatrixModuleNameGlobal = 121;
constexpr int kStereoOutModuleNameGlobal = 122;
constexpr int kStereoInChannelNameGlobal = 127;
// kSetupSoloMasterOn: AUX-relative channels 0-7 are its channels 8-15, bus-relative 8-15 its 0-7.
constexpr std::array<int, 16> kSoloMasterChannel = {8, 9, 10, 11, 12, 13, 14, 15,
                                                    0, 1, 2, 3, 4, 5, 6, 7};

int hexDigit(unsigned char c) { return c > '@' ? c - 55 : c - 48; }

// The names of a segment looked up; param empty means the element's parameter 0.
bool lookupNames(element_s& out, const char*& cursor) {
  std::string name, param;
  readString(name, cursor, param);
  return NS_LookupUtility::lookup(out, name.c_str(), param.empty() ? nullptr : param.c_str());
}

}  // namespace

std::optional<int> readHexSignedByte(const char*& cursor) {
  if (cursor[0] == '\0') return std::nullopt;
  if (cursor[1] == '\0') {
    ++cursor;
    return std::nullopt;
  }
  const int value = hexDigit(static_cast<unsigned char>(cursor[0])) * 16 +
                    hexDigit(static_cast<unsigned char>(cursor[1]));
  cursor += 2;
  return static_cast<int8_t>(value & 0xFF);
}

void readString(std::string& name, const char*& cursor, std::string& param) {
  param.clear();
  const auto piece = [&cursor](std::string* into) {
    const char* begin = cursor;
    while (*cursor && *cursor != ';' && *cursor != '/') ++cursor;
    if (into) into->assign(begin, cursor);
  };
  piece(&name);
  if (*cursor == '/') {
    ++cursor;
    piece(&param);
    while (*cursor == '/') {  // a third piece and any further one are dropped
      ++cursor;
      piece(nullptr);
    }
  }
  if (*cursor == ';') ++cursor;
}

void parseSymbolicAddress(ProxyAddress& address, const char* text) {
  AddressFields& f = address.current;
  if (!address.records.empty()) {
    f.channel = address.records.front().channelCode;
    return;
  }
  f.start = 0;
  f.channel = -3;
  f.param = -1;
  f.type = 1;
  const AddressFields unparsed = f;
  address.first = f;
  if (!text || !text[0] || !text[1]) return;

  const char* cursor = text;
  int code = *readHexSignedByte(cursor);
  if (code == kStereoOutCode) {
    f.start = 56;
    code = 0;
  }
  f.channel = code;
  element_s e;
  if (lookupNames(e, cursor)) {
    f.element = e.element;
    f.param = e.param;
    f.type = e.type;
  } else {
    f.element = f.param = f.type = 0;
  }
  const bool channelNames = f.type == 2 && f.element == 3;  // kInputChannelName
  AddressRecord mainRecord{0, static_cast<int16_t>(channelNames ? kMonoInputsCovered : kInputsCovered),
                     static_cast<uint16_t>(f.element), static_cast<int16_t>(f.channel),
                     static_cast<int16_t>(f.param), static_cast<uint8_t>(f.type)};

  std::vector<AddressRecord> further;
  int start = kFirstFurtherStart;
  for (int k = 0; *cursor && further.size() < kMaxFurtherRecords; ++k) {
    const auto countCode = readHexSignedByte(cursor);
    const auto channelCode = countCode ? readHexSignedByte(cursor) : std::nullopt;
    if (!channelCode) {  // the text ends inside a code: the address names nothing
      f = unparsed;
      address.first = f;
      return;
    }
    int count = *countCode == -3 ? 16 : *countCode;
    char prefix = 0;
    if (*cursor == '=' || *cursor == '@' || *cursor == '^' || *cursor == '#') prefix = *cursor++;
    AddressRecord r;
    r.channelCode = static_cast<int16_t>(*channelCode);
    if (lookupNames(e, cursor)) {
      r.element = e.element;
      r.type = e.type;
      int param = e.param;
      switch (prefix) {
        case '=':
          param = kRelativeCode;
          count *= 2;
          break;
        case '@': param = kOddParamCode; break;
        case '^': param = kEvenParamCode; break;
        case '#': param = kRemoteParamCode - e.param; break;
        default: break;
      }
      r.paramCode = static_cast<int16_t>(param);
    }  // not found: element 0, param 0, type 0, and the prefix has no effect
    r.start = static_cast<uint16_t>(start);
    r.count = static_cast<int16_t>(count);
    if (k == 1) {
      // Segments 0 and 1 exchange places: the AUX segment before the bus segment.
      r.count = kSwappedCount;
      r.start = static_cast<uint16_t>(start - kSwappedCount);
      further.front().start = static_cast<uint16_t>(further.front().start + kSwappedCount);
      further.insert(further.begin(), r);
      start += further[1].count;
    } else if (k != kDroppedPosition) {
      if (k == kRemotePosition && r.count == kRemoteWireCount) r.count = kRemoteStrips;
      further.push_back(r);
      start += r.count;
    }
  }

  address.first = f;
  address.records.reserve(further.size() + 2);
  address.records.push_back(mainRecord);
  address.records.insert(address.records.end(), further.begin(), further.end());
  if (channelNames && NS_LookupUtility::lookup(e, "kStereoInChannelName", nullptr))
    address.records.push_back({kStereoInStart, kStereoInCount, e.element, mainRecord.channelCode,
                               mainRecord.paramCode, mainRecord.type});
}

Resolution resolveServerChannel(ProxyAddress& address, int w, const ChannelCountFn& numChannels) {
  if (address.records.empty()) return {false, w};
  AddressRecord& mainRecord = address.records.front();
  AddressFields& f = address.current;
  if (w < 0 || mainRecord.channelCode != kRelativeCode) {
    f = address.first;
    return {f.type != 0, w};
  }
  if (address.records.size() == 1) {
    const auto global = translateElementIndex(mainRecord.type, mainRecord.element);
    mainRecord.count = static_cast<int16_t>(global ? numChannels(*global) : 0);
  }
  f.start = 0;
  const AddressRecord* found = nullptr;
  for (const auto& r : address.records) {
    if (r.start <= w && w < r.start + r.count) {
      found = &r;
      break;
    }
  }
  // A channel no record serves leaves nothing of an earlier binding: the proxy is not ready, so
  // it neither reads nor writes the channel it was bound to before.
  const auto unresolved = [&f, w] {
    f = AddressFields{};
    return Resolution{false, w};
  };
  if (!found) return unresolved();
  f.start = found->start;
  f.element = found->element;
  f.param = found->paramCode;
  f.type = found->type;
  f.channel = found->channelCode;
  if (f.type == 0) return unresolved();

  const int offset = w - f.start;
  if (f.channel == kRelativeCode) f.channel = offset;
  if (f.param == kRelativeCode) {
    f.param = offset >> 1;
  } else if (f.param == kOddParamCode) {
    f.param = 2 * offset + 1;
  } else if (f.param == kEvenParamCode) {
    f.param = 2 * offset;
  } else if (f.param <= kRemoteParamCode) {
    f.param = kRemoteParamCode - f.param + offset % kRemoteStrips;
    const int remote = f.channel + f.start - kFirstRemoteChannel;
    if (remote >= 0) f.channel = remote >> 4;
  }
  // The balance of a pair lives on its odd channel.
  if ((f.element == kMatrixBalanceElement || f.element == kStereoBalanceElement) &&
      f.param == 0 && f.channel % 2 == 0)
    f.channel += 1;
  const int global = translateElementIndex(f.type, f.element).value_or(-1);
  if (global == kSetupSoloMasterOnGlobal) {
    // Only channels 0-15 have a solo master; no other channel indexes the map.
    if (f.channel < 0 || f.channel >= static_cast<int>(kSoloMasterChannel.size()))
      return unresolved();
    f.channel = kSoloMasterChannel[static_cast<size_t>(f.channel)];
  }
  if (global == kMatrixModuleNameGlobal || global == kStereoOutModuleNameGlobal ||
      global == kStereoInChannelNameGlobal) {
    // Pairs share one name.
    f.channel /= 2;
    w /= 2;
  }
  return {true, w};
}

int elementChannelCount(int global) {
  static const mem::CElementDescParser descriptors(mem::gElementDescData);
  if (global < 0 || global >= static_cast<int>(descriptors.GetNumElementDesc())) return 0;
  return static_cast<int>(descriptors.GetIndElementDesc(static_cast<uint32_t>(global)).numChannels());
}

uint32_t buildUniqueKey(uint32_t global, int param, uint32_t channel) {
  return global << 20 | channel << 12 | static_cast<uint32_t>(param);
}

}  // namespace memapi
