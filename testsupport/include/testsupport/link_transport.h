// The memory API's transport over the cable to the simulated console, for the tests of online
// features: what the memory API sends goes onto the link as the host's MIDI port would send it.
// The link must outlive the transport (the memory API owns the transport).
#pragma once

#include <console/console_link.h>

#include <memapi/transport.h>

#include <cstddef>
#include <cstdint>

namespace testsupport {

class LinkTransport : public TMIDIProxyInOut {
 public:
  explicit LinkTransport(console::CConsoleLink& link) : m_link(link) {}
  bool write(int length, const void* bytes) override {
    return length > 0 && m_link.write(static_cast<const uint8_t*>(bytes), size_t(length));
  }

 private:
  console::CConsoleLink& m_link;
};

}  // namespace testsupport
