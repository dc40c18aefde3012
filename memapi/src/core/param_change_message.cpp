// TMemAPI: the parameter change message the change dispatch sends for every marked parameter,
// built by the codec (F0 43 1n 3E g t E… p c w3 w2 w1 w0 F7) and written to the transport.
// Answers 1 when written, 0 when nothing was sent (an element that never leaves the module, a
// write the transport refused), kResultFailure for a parameter or channel no message carries.
#include <memapi/mem_api.h>

#include <memapi/sysex_messages.h>

long TMemAPI::postParamChangeMIDImsg(unsigned long global, unsigned long param, int channel,
                                     long value) const {
  // A parameter or channel above 127 has no message: a write of it would change another
  // value on the console. The value stays in the model, which the session keeps.
  if (param > memapi::kMaxWireParam || channel < 0 ||
      static_cast<unsigned>(channel) > memapi::kMaxWireParam)
    return memapi::kResultFailure;
  const std::optional<memapi::SysexMessage> message = memapi::buildParamChangeMsg(
      static_cast<uint8_t>(midiCommunicationChannel()), static_cast<int>(global),
      static_cast<unsigned>(param), channel, static_cast<int32_t>(value));
  if (!message) return 0;  // the window commands never leave the module
  // Written without the model lock: the transport may block, and a reply may be parsed under
  // that lock before the write returns.
  return writeMessage(message->data(), message->size()) ? 1 : 0;
}
