// TMemAPI: the parameter change message the change dispatch sends for every marked parameter.
//
//   F0 43 1n 3E g t E… p c w3 w2 w1 w0 F7
//
// n the device number, g the group byte (7F for type 1, 0D for types 2-4), t the element type,
// E… the wire element number (local + 1 in one byte up to 127, else 00 and the two 7-bit halves
// of local − 126), p and c the parameter and channel cut to 7 bits, w3…w0 bits 27-21, 20-14, 13-7
// and 6-0 of the value.
#include <memapi/mem_api.h>

#include <memapi/numbering.h>

#include <array>
#include <cstdint>

namespace {

constexpr uint8_t kSysexStart = 0xF0;
constexpr uint8_t kSysexEnd = 0xF7;
constexpr uint8_t kManufacturer = 0x43;
constexpr uint8_t kParamChangeClass = 0x10;
constexpr uint8_t kModel = 0x3E;
constexpr uint8_t kGroupType1 = 0x7F;
constexpr uint8_t kGroupOtherTypes = 0x0D;
constexpr int kOneByteElementLimit = 127;
constexpr int kThreeByteElementBase = 126;

}  // namespace

long TMemAPI::postParamChangeMIDImsg(unsigned long global, unsigned long param, int channel,
                                     long value) const {
  const std::optional<memapi::WireElement> wire = memapi::wireElementOf(static_cast<int>(global));
  if (!wire) return 0;  // the window commands never leave the module
  std::array<uint8_t, 16> message{};
  size_t n = 0;
  message[n++] = kSysexStart;
  message[n++] = kManufacturer;
  message[n++] = static_cast<uint8_t>(kParamChangeClass | (midiCommunicationChannel() & 0x0F));
  message[n++] = kModel;
  message[n++] = wire->type == 1 ? kGroupType1 : kGroupOtherTypes;
  message[n++] = wire->type;
  const int wireNumber = wire->local + 1;
  if (wireNumber <= kOneByteElementLimit) {
    message[n++] = static_cast<uint8_t>(wireNumber);
  } else {
    const int beyond = wire->local - kThreeByteElementBase;
    message[n++] = 0x00;
    message[n++] = static_cast<uint8_t>((beyond >> 7) & 0x7F);
    message[n++] = static_cast<uint8_t>(beyond & 0x7F);
  }
  message[n++] = static_cast<uint8_t>(param & 0x7F);
  message[n++] = static_cast<uint8_t>(static_cast<unsigned>(channel) & 0x7F);
  const auto bits = static_cast<uint32_t>(value);
  for (int shift : {21, 14, 7, 0}) message[n++] = static_cast<uint8_t>((bits >> shift) & 0x7F);
  message[n++] = kSysexEnd;
  // Written without the model lock: the transport may block, and a reply may be parsed under
  // that lock before the write returns.
  const std::shared_ptr<TMIDIProxyInOut> link = transport();
  if (!link) return 0;
  return link->write(static_cast<int>(n), message.data()) ? 1 : 0;
}
