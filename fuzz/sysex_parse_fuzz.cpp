// Parses any bytes as system-exclusive messages from the console's cable: the input is cut after
// every F7 into messages, each parsed for device number 0. A parser must refuse or answer views
// that lie inside the message; what it answers must build back into the same bytes; packed data
// are decoded into buffers of their own and dump blocks joined by one assembly. Any bytes
// packed 8-to-7 and decoded again come back.
#include <memapi/bulk_assembly.h>
#include <memapi/sysex_parse.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using memapi::SysexMessage;

void require(bool ok) {
  if (!ok) std::abort();
}

void requireInside(std::span<const uint8_t> view, const uint8_t* p, size_t n) {
  if (view.empty()) return;
  require(view.data() >= p && view.data() + view.size() <= p + n);
}

// A parsed message, built again from what the parser answered.
struct Rebuild {
  const uint8_t* p;
  size_t n;
  memapi::CBulkAssembly& assembly;

  void operator()(const memapi::PingMsg&) const {
    require(memapi::buildConsolePing(0) == SysexMessage(p, p + n));
  }
  void operator()(const memapi::ParamChangeMsg& m) const {
    requireInside(m.values, p, n);
    std::vector<int32_t> values;
    for (size_t i = 0; i < m.valueCount(); ++i) values.push_back(m.value(i));
    const auto again = memapi::parseSysex(memapi::buildParamChange(0, m.address, values), 0);
    require(again && std::get<memapi::ParamChangeMsg>(*again).global == m.global);
    size_t seen = 0;
    memapi::forEachValue(m, memapi::valueRangeOf(m.address.param, m.address.channel, 40, 8),
                         [&](int, int, int32_t) { ++seen; });
    require(seen <= m.valueCount());
  }
  void operator()(const memapi::LibraryFunctionMsg& m) const {
    requireInside(m.title, p, n);
    require(m.lib >= 0 && m.lib <= 11);
  }
  void operator()(const memapi::IndexTableMsg& m) const {
    requireInside(m.packed, p, n);
    std::vector<uint8_t> table;
    memapi::decodeIndexTable(m, table);
    require(table.size() == m.decodedSize() && table.size() <= memapi::kMaxIndexTableBytes);
  }
  void operator()(const memapi::MeterDataMsg& m) const { requireInside(m.readings, p, n); }
  void operator()(const memapi::TimeCodeMsg& m) const {
    requireInside(m.whole, p, n);
    requireInside(m.timeCode, p, n);
  }
  void operator()(const memapi::BulkDumpMsg& m) const {
    requireInside(m.packed, p, n);
    const auto step = assembly.add(m);
    if (step == memapi::CBulkAssembly::Step::kComplete)
      require(assembly.entry().size() <= size_t(m.lastBlock + 1) * memapi::kBulkBlockBytes);
  }
  template <class Other>
  void operator()(const Other&) const {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;
  memapi::CBulkAssembly assembly;
  size_t start = 0;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] != memapi::kSysexEnd && i + 1 != size) continue;
    // Each message gets a buffer of its own, so that a read past its end is caught.
    const std::vector<uint8_t> message(data + start, data + i + 1);
    start = i + 1;
    const auto parsed = memapi::parseSysex(message.data(), message.size(), 0);
    if (parsed) std::visit(Rebuild{message.data(), message.size(), assembly}, *parsed);
  }

  // The two packings undo each other on any bytes.
  std::vector<uint8_t> packed(memapi::packedSize(size));
  require(memapi::convert8to7(data, size, packed.data()) == packed.size());
  std::vector<uint8_t> back(memapi::unpackedSize(packed.size()));
  require(memapi::convert7to8(packed.data(), packed.size(), back.data()) == size);
  require(std::equal(back.begin(), back.end(), data));
  return 0;
}
