// Named parameter addresses: the text by which a control names the console parameter it shows,
// parsed once into address records and resolved, for each server channel a window gives it, to
// one (element, parameter, channel).
//
// Text: a channel code (two hexadecimal characters), an element name, optionally "/" and a
// parameter name; then any number of segments ";" + count code + channel code + an optional
// prefix "=", "@", "^" or "#" + names. A single address serves a control repeated on many
// channel strips, e.g. "FEkInputFader;08FEkBusFader" binds an input strip to kInputFader and a
// bus strip to kBusFader. Parsing and resolution run on the GUI thread; they need a reference on
// the name lookup (NS_LookupUtility::AddRef) or every name is unknown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace memapi {

// Channel codes and parameter codes of the records.
inline constexpr int kRelativeCode = -2;       // channel (or param) counted from the record's start
inline constexpr int kOddParamCode = -3;       // param 2 × (w − start) + 1
inline constexpr int kEvenParamCode = -4;      // param 2 × (w − start)
inline constexpr int kRemoteParamCode = -1000; // −1000 − base: param base + (w − start) mod 16

// Reads the two-character code at cursor as a signed byte (upper-case hexadecimal; a blank in
// the first place counts as 0: "FE" −2, "38" 56, "80" −128) and moves the cursor past it. Text
// that ends within the two characters has no code: empty, the cursor left on the NUL.
std::optional<int> readHexSignedByte(const char*& cursor);

// Reads one segment's names: the characters up to the first ';', '/' or end of text into name;
// behind a '/' the next piece into param (cleared otherwise), further '/' pieces read and dropped.
// The cursor ends behind the segment's ';', or on the NUL at the end of text.
void readString(std::string& name, const char*& cursor, std::string& param);

// One segment of a parsed address.
struct AddressRecord {
  uint16_t start = 0;       // first server channel covered
  int16_t count = 0;        // number of server channels covered
  uint16_t element = 0;     // type-local
  int16_t channelCode = 0;  // fixed channel (0 and up), or kRelativeCode
  int16_t paramCode = 0;    // fixed param (0 and up), or one of the codes above
  uint8_t type = 0;         // element type; 0: the names were not found
  bool operator==(const AddressRecord&) const = default;
};

// The parameter a proxy names: the first server channel of the segment it resolved through (56
// for a first channel code 0x38), type-local element, channel and param (the codes before
// resolution) and element type (0: not found).
struct AddressFields {
  int start = 0;
  int element = -4;
  int channel = -3;
  int param = -1;
  int type = 1;
  bool operator==(const AddressFields&) const = default;
};

// What a parameter proxy keeps of its address: the records (the main record first; none: the
// proxy never binds), the first segment as parsed, and the fields of the current binding.
struct ProxyAddress {
  std::vector<AddressRecord> records;
  AddressFields first;
  AddressFields current;
};

// Parses text into address's records and fields. An address is parsed once: while records exist
// only the current channel code goes back to the main record's (a new text needs the records
// cleared first). Too short a text, or one that ends inside a code, leaves no records.
void parseSymbolicAddress(ProxyAddress& address, const char* text);

// The result of resolving for one server channel.
struct Resolution {
  bool bound = false;     // a record with a known element covered the channel
  int serverChannel = 0;  // the channel the binding connects for (halved for the name elements)
};

// Channel count of an element by global index (the memory API's getNumChannels).
using ChannelCountFn = std::function<int(int global)>;

// Resolves address for server channel w (negative: no channel) into address.current.
Resolution resolveServerChannel(ProxyAddress& address, int w, const ChannelCountFn& numChannels);

// Channel count of an element in the element descriptor table; 0 for no element.
int elementChannelCount(int global);

// The observer key of a parameter: global << 20 | channel << 12 | param, fields not masked.
uint32_t buildUniqueKey(uint32_t global, int param, uint32_t channel);

}  // namespace memapi
