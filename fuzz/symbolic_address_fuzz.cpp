// Parses any text as a named parameter address and resolves it for every server channel: the
// parser must stay inside the text (it ends at the first NUL), and every binding names an
// element of the table.
#include <memapi/name_lookup.h>
#include <memapi/named_address.h>
#include <memapi/numbering.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int reference = memapi::NS_LookupUtility::AddRef();
  (void)reference;
  if (size > 4096) return 0;
  // Exactly the bytes given, NUL-terminated, so that a read past the text is caught.
  const std::string text(reinterpret_cast<const char*>(data), size);
  memapi::ProxyAddress address;
  memapi::parseSymbolicAddress(address, text.c_str());
  check(address.records.size() <= 10);
  for (int w = -1; w <= 90; ++w) {
    const memapi::Resolution r =
        memapi::resolveServerChannel(address, w, memapi::elementChannelCount);
    if (!r.bound) continue;
    const memapi::AddressFields& f = address.current;
    check(memapi::translateElementIndex(f.type, f.element).has_value());
    check(r.serverChannel == w || r.serverChannel == w / 2);
    memapi::NS_LookupUtility::element_s e{static_cast<uint16_t>(f.element), 0,
                                          static_cast<uint8_t>(f.type)};
    std::string element, param;
    check(memapi::NS_LookupUtility::reverselookup(e, element, param));
    (void)memapi::buildUniqueKey(static_cast<uint32_t>(f.element), f.param,
                                 static_cast<uint32_t>(f.channel));
  }
  // Parsing again keeps the records.
  const auto records = address.records;
  memapi::parseSymbolicAddress(address, text.c_str());
  check(address.records == records);
  return 0;
}
