// The computer's MIDI ports as deskhost sees them: the names of the input and output ports of
// the ALSA sequencer, opening them with system exclusive enabled, and sending whole messages.
// The system may be missing (a machine without the sequencer): then it lists nothing and says
// why, and nothing it does throws.
//
// Threads: list, open, close and send on the GUI thread; an open input's receiver runs on the
// MIDI system's own thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace deskhost {

class IMidiSystem {
 public:
  using Receiver = std::function<void(const std::uint8_t* bytes, std::size_t length)>;

  virtual ~IMidiSystem() = default;
  // False when no MIDI system answered; reason() then says why.
  virtual bool available() const = 0;
  virtual std::string reason() const = 0;
  // The port names of a direction now, in the system's order. A name leaves out the numbers
  // that the system hands out anew at every start.
  virtual std::vector<std::string> ports(bool output) = 0;
  // Opens the port of that name; false when it is gone or refuses. An input passes every message
  // it gets, whole, to the receiver.
  virtual bool openInput(const std::string& name, Receiver receiver) = 0;
  virtual bool openOutput(const std::string& name) = 0;
  virtual void close(const std::string& name, bool output) = 0;
  virtual bool send(const std::string& name, const std::uint8_t* bytes, std::size_t length) = 0;
};

// The ALSA sequencer through RtMidi; a system that is not available when the sequencer is not.
std::unique_ptr<IMidiSystem> makeAlsaMidiSystem();
// A system that lists nothing, with the reason given.
std::unique_ptr<IMidiSystem> makeMissingMidiSystem(const std::string& reason);

// The stable part of a port name as the sequencer gives it: "Client:Port 20:0" → "Client:Port".
std::string stablePortName(const std::string& systemName);
// The ports to offer among the sequencer's port names, in their order, by their stable names:
// neither unnamed ports nor deskhost's own ones.
std::vector<std::string> offeredPortNames(const std::vector<std::string>& systemNames);

}  // namespace deskhost
