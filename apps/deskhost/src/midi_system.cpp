#include "midi_system.h"

#include <RtMidi.h>

#include <map>
#include <mutex>

namespace deskhost {

namespace {
// Serves both as the name given to RtMidi and as the prefix by which offeredPortNames drops
// deskhost's own ports, so the two must stay the same.
constexpr const char* kClientName = "deskhost";
}  // namespace

std::string stablePortName(const std::string& systemName) {
  // Walk back over "<digits>:<digits>" and the blanks before it.
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // For "Client:Port 20:0" (16 characters) i stops at 15, the colon is at 14, j walks back to 12
  // and then over the blank to 11, which leaves "Client:Port".
  std::size_t end = systemName.size();
  std::size_t i = end;
  while (i > 0 && isDigit(systemName[i - 1])) --i;
  // A name without digits at its end, or without a colon before them, has no such suffix and comes
  // back unchanged.
  if (i == end || i == 0 || systemName[i - 1] != ':') return systemName;
  std::size_t j = i - 1;
  const std::size_t colon = j;
  while (j > 0 && isDigit(systemName[j - 1])) --j;
  // Without a blank before the first number, as in "Port20:0", the digits count as part of the
  // name.
  if (j == colon || j == 0 || (systemName[j - 1] != ' ' && systemName[j - 1] != '\t'))
    return systemName;
  while (j > 0 && (systemName[j - 1] == ' ' || systemName[j - 1] == '\t')) --j;
  // Empty when nothing but blanks stood before the numbers; offeredPortNames drops such a name.
  return systemName.substr(0, j);
}

std::vector<std::string> offeredPortNames(const std::vector<std::string>& systemNames) {
  std::vector<std::string> names;
  for (const std::string& systemName : systemNames) {
    const std::string name = stablePortName(systemName);
    // Our own ports are not the console's.
    if (!name.empty() && name.rfind(kClientName, 0) != 0) names.push_back(name);
  }
  return names;
}

namespace {

class MissingMidiSystem final : public IMidiSystem {
 public:
  explicit MissingMidiSystem(std::string reason) : m_reason(std::move(reason)) {}
  bool available() const override { return false; }
  std::string reason() const override { return m_reason; }
  std::vector<std::string> ports(bool) override { return {}; }
  bool openInput(const std::string&, Receiver) override { return false; }
  bool openOutput(const std::string&) override { return false; }
  void close(const std::string&, bool) override {}
  bool send(const std::string&, const std::uint8_t*, std::size_t) override { return false; }

 private:
  std::string m_reason;
};

// Errors become answers: RtMidi reports them through this callback instead of throwing.
void quietError(RtMidiError::Type, const std::string&, void*) {}

class AlsaMidiSystem final : public IMidiSystem {
 public:
  AlsaMidiSystem() {
    try {
      m_probeIn = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, kClientName);
      m_probeOut = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
      // RtMidi may fall back to another API when the requested one is not compiled in, so the API
      // it really uses is checked; the throw leads to the same cleanup as a failed constructor.
      if (m_probeIn->getCurrentApi() != RtMidi::LINUX_ALSA ||
          m_probeOut->getCurrentApi() != RtMidi::LINUX_ALSA)
        throw RtMidiError("the ALSA sequencer is not available", RtMidiError::NO_DEVICES_FOUND);
      m_probeIn->setErrorCallback(&quietError);
      m_probeOut->setErrorCallback(&quietError);
    } catch (const std::exception& e) {
      m_reason = e.what();
      // Both probes go together, which is why available() needs to test only one.
      m_probeIn.reset();
      m_probeOut.reset();
    } catch (...) {
      m_reason = "the MIDI system failed";
      m_probeIn.reset();
      m_probeOut.reset();
    }
  }
  // Ports are closed before the maps are destroyed: an Input's members go in reverse order, so its
  // receiver would otherwise vanish while its port could still deliver.
  ~AlsaMidiSystem() override {
    std::lock_guard lock(m_lock);
    for (auto& [name, in] : m_inputs) in->port->closePort();
    for (auto& [name, out] : m_outputs) out->closePort();
  }

  bool available() const override { return m_probeIn != nullptr; }
  std::string reason() const override { return m_reason; }

  std::vector<std::string> ports(bool output) override {
    if (!available()) return {};
    try {
      RtMidi& probe = output ? static_cast<RtMidi&>(*m_probeOut) : *m_probeIn;
      const unsigned n = probe.getPortCount();
      std::vector<std::string> system;
      for (unsigned i = 0; i < n; ++i) system.push_back(probe.getPortName(i));
      return offeredPortNames(system);
    } catch (...) {
      return {};
    }
  }

  bool openInput(const std::string& name, Receiver receiver) override {
    if (!available()) return false;
    try {
      const int index = indexOf(*m_probeIn, name);
      if (index < 0) return false;
      auto in = std::make_unique<Input>();
      in->receiver = std::move(receiver);
      in->port = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, kClientName, 1024);
      in->port->setErrorCallback(&quietError);
      in->port->ignoreTypes(false, true, true);  // system exclusive comes in
      // RtMidi keeps this raw pointer. It stays valid when the Input moves into the map, because
      // only the unique_ptr moves and the object stays where it is on the heap.
      in->port->setCallback(&Input::deliver, in.get());
      in->port->openPort(static_cast<unsigned>(index), "console in");
      // With quietError set, a failed openPort need not throw, so the port itself is asked.
      if (!in->port->isPortOpen()) return false;
      // The lock guards the maps alone; until here the new port is known only to this call.
      std::lock_guard lock(m_lock);
      m_inputs[name] = std::move(in);
      return true;
    } catch (...) {
      return false;
    }
  }

  bool openOutput(const std::string& name) override {
    if (!available()) return false;
    try {
      const int index = indexOf(*m_probeOut, name);
      if (index < 0) return false;
      auto out = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
      out->setErrorCallback(&quietError);
      out->openPort(static_cast<unsigned>(index), "console out");
      if (!out->isPortOpen()) return false;
      std::lock_guard lock(m_lock);
      m_outputs[name] = std::move(out);
      return true;
    } catch (...) {
      return false;
    }
  }

  void close(const std::string& name, bool output) override {
    std::lock_guard lock(m_lock);
    try {
      if (output) {
        if (auto it = m_outputs.find(name); it != m_outputs.end()) {
          it->second->closePort();
          m_outputs.erase(it);
        }
      } else if (auto it = m_inputs.find(name); it != m_inputs.end()) {
        // The callback goes first, then the port, and only then the Input that both refer to.
        it->second->port->cancelCallback();
        it->second->port->closePort();
        m_inputs.erase(it);
      }
    } catch (...) {
    }
  }

  bool send(const std::string& name, const std::uint8_t* bytes, std::size_t length) override {
    // Held through sendMessage, so that close() cannot destroy the port in the middle of a
    // message.
    std::lock_guard lock(m_lock);
    auto it = m_outputs.find(name);
    if (it == m_outputs.end()) return false;
    try {
      it->second->sendMessage(bytes, length);
      return true;
    } catch (...) {
      return false;
    }
  }

 private:
  struct Input {
    std::unique_ptr<RtMidiIn> port;
    Receiver receiver;
    static void deliver(double, std::vector<unsigned char>* message, void* self) {
      auto* in = static_cast<Input*>(self);
      if (message && !message->empty() && in->receiver)
        in->receiver(message->data(), message->size());
    }
  };

  static int indexOf(RtMidi& probe, const std::string& name) {
    const unsigned n = probe.getPortCount();
    // Compares stable names, since the numbers may have changed since the port was listed. When
    // two ports share a stable name the first one wins.
    for (unsigned i = 0; i < n; ++i)
      if (stablePortName(probe.getPortName(i)) == name) return static_cast<int>(i);
    return -1;
  }

  std::string m_reason;
  std::unique_ptr<RtMidiIn> m_probeIn;
  std::unique_ptr<RtMidiOut> m_probeOut;
  std::mutex m_lock;
  std::map<std::string, std::unique_ptr<Input>> m_inputs;
  std::map<std::string, std::unique_ptr<RtMidiOut>> m_outputs;
};

}  // namespace

std::unique_ptr<IMidiSystem> makeAlsaMidiSystem() {
  return std::make_unique<AlsaMidiSystem>();
}

std::unique_ptr<IMidiSystem> makeMissingMidiSystem(const std::string& reason) {
  return std::make_unique<MissingMidiSystem>(reason);
}

}  // namespace deskhost
