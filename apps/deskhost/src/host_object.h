// The host's side of the plug-in boundary in deskhost: the object handed to MPConnect. It lists
// the host's MIDI ports (the built-in simulated console first, then the MIDI system's), opens
// them when the module asks, sends the module's records on them, queues what arrives and
// delivers it from its reader thread through the module's event filter, and tells the module
// when its port list changes.
//
// A port's id is a name-based id over its client and port name, the same at every start, so
// that the module's saved choice selects the same port again.
//
// Its port list answer, its connection point's sinks and its event queue with the reader thread
// are the host side the module's tests use too (<platform/host_side.h>).
//
// Threads: the module calls it from any thread. MPSendEvents runs on the sender's thread; input
// arrives on the MIDI system's or the console link's thread and is delivered on the reader
// thread; setPortChoice, rescan and shutdown on the GUI thread.
#pragma once

#include "midi_system.h"

#include <console/console_link.h>
#include <platform/host_side.h>
#include <platform/module_interfaces.h>

#include <QString>
#include <QUuid>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace deskhost {

// One port of the host's lists.
struct HostPort {
  std::uint32_t cookie = 0;
  QUuid id;
  QString name;
  bool output = false;
  bool simulated = false;
  bool open = false;
};

class CDeskHost final : public IMPPortList,
                        public IMPPortConnect,
                        public IConnectionPointContainer,
                        public IConnectionPoint,
                        public IMPAsyncOutput,
                        public IMPEventQueue {
 public:
  static constexpr const char* kSimulatedConsoleName = "Simulated console (built-in)";
  static constexpr std::uint32_t kSimulatedInputCookie = 1;
  static constexpr std::uint32_t kSimulatedOutputCookie = 2;

  struct Options {
    bool withSimulatedConsole = true;
    // The simulated console's cable in bytes per second; 0: no limit.
    unsigned consoleBytesPerSecond = 0;
    std::unique_ptr<IMidiSystem> midi;  // null: none
  };

  // With one reference for the caller.
  static CDeskHost* create(Options options);

  // The id of a port: name-based over the client and port name.
  static QUuid portId(const QString& client, const QString& port, bool output);

  // ---- IUnknown (one object for every interface)
  HRESULT QueryInterface(REFIID iid, LPVOID* out) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // ---- IMPPortList
  HRESULT MPGetPorts(ULONG direction, tagMPPORTDATA* ports) override;
  // ---- IMPPortConnect
  HRESULT MPConnectPort(ULONG operation, const CFUUIDBytes* port, ULONG zero,
                        const CFUUIDBytes* clientClass, IUnknown* client, ULONG zero2) override;
  // ---- IConnectionPointContainer, IConnectionPoint
  HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;
  HRESULT Advise(IUnknown* sink, ULONG* cookie) override;
  HRESULT Unadvise(ULONG cookie) override;
  // ---- IMPAsyncOutput
  HRESULT MPSendEvents(const tagMPQEVENT* events, ULONG count) override;
  // ---- IMPEventQueue
  HRESULT MPFirstEvent(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                       ULONG typeMask) override;
  HRESULT MPNextEvent(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                      ULONG typeMask) override;

  // ---- The host's own side
  // Starts delivering input to the module's event filter (a reference of the host's own), or
  // stops (null) and waits for a delivery in progress.
  void deliverTo(IMPEventFilter* filter);
  // Every port of both directions now.
  std::vector<HostPort> ports() const;
  // The MIDI system's state.
  bool midiAvailable() const;
  QString midiReason() const;
  // The host's port choice: the ids of one input and one output port that alone are listed to
  // the module; none lists every port. The module is told that the list changed.
  void setPortChoice(std::optional<std::pair<QUuid, QUuid>> choice);
  std::optional<std::pair<QUuid, QUuid>> portChoice() const;
  // Reads the MIDI system's ports again; tells the module when they changed.
  void rescan();
  // Tells every registered sink that the port list changed.
  void notifyPortsChanged();
  // Stops the reader thread, closes every port and lets go of the registered sinks.
  void shutdown();

  // The simulated console, null without one.
  console::CConsoleLink* consoleLink() const { return m_link.get(); }
  // Records waiting for delivery.
  std::size_t waiting() const;
  // Waits until no record waits and no delivery runs; false after the timeout.
  bool drain(std::chrono::milliseconds timeout);

 private:
  explicit CDeskHost(Options options);
  ~CDeskHost();

  void scanLocked();
  HostPort* portByIdLocked(const QUuid& id, bool output);
  HostPort* portByCookieLocked(std::uint32_t cookie, bool output);
  bool listedLocked(const HostPort& port) const;
  bool openLocked(HostPort& port);
  void closeLocked(HostPort& port);
  // A message from a port (F0 … F7): queued as a record without its F0 when the port is open.
  void received(std::uint32_t cookie, const std::uint8_t* bytes, std::size_t length);

  std::atomic<ULONG> m_refs{1};

  mutable std::mutex m_portsLock;  // the ports, the choice
  std::vector<HostPort> m_ports;
  std::map<std::string, std::uint32_t> m_cookieOfName;  // "i:"/"o:" + name → cookie, kept
  std::uint32_t m_nextCookie = 16;
  std::optional<std::pair<QUuid, QUuid>> m_choice;
  platform::HostSinks m_sinks;

  std::unique_ptr<IMidiSystem> m_midi;

  // The records waiting for the module and the reader thread that delivers them.
  platform::HostEventQueue m_events{*this};

  // Last, so that it goes first: its thread ends before what its receiver reaches.
  std::unique_ptr<console::CConsoleLink> m_link;
};

}  // namespace deskhost
