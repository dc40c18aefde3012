// TInputOutput: the module's MIDI port object. The module never opens a MIDI device itself: the
// host lists its ports, opens them on the module's behalf, takes outgoing messages through its
// output interface and delivers incoming ones through its event queue (CompIMPEventFilter). The
// port object keeps the host's two port lists and the selected input and output port, and it is
// at once the memory API's byte transport (TMIDIProxyInOut) and its port accessor
// (IMIDIPortAccessor).
//
// The main component makes one at every connection and hands it to the memory API, which owns it
// from then on. At the disconnection the component first detaches it from the host
// (disconnectFromHost): its ports are released, and whatever still holds it afterwards (a sender
// inside write) sends nothing and reaches nothing of the host's or of the memory API.
//
// Threads: write() on any thread (the memory API sends from wherever a change is made); read()
// on the host's MIDI thread, through the event filter; updatePortInformation on the GUI thread
// (and in the constructor); selectPorts on the GUI thread or on the host thread that loads a
// session. The port lists, maps and selection change under the port lock; write() and read()
// take only the send lock, never across a call into the host or the memory API.
#pragma once

#include "com/com_ptr.h"

#include <platform/host_interfaces.h>
#include <memapi/transport.h>

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QUuid>

#include <atomic>
#include <cstdint>

class CompIMPInitialise;
class TMemAPIBasic;

class TInputOutput : public QObject, public TMIDIProxyInOut, public IMIDIPortAccessor {
  Q_OBJECT
 public:
  // One selected port.
  struct TIOPORTINFO {
    std::uint32_t cookie = 0;  // the host's handle of the port; 0 when the host does not list it
    QUuid id;
    bool open = false;  // the host has opened the port for the module
  };

  // The record type of a system-exclusive message without its leading 0xF0.
  static constexpr std::uint32_t kSysExEvent = kMPQEventSysEx;
  // Shown for a port id in neither list.
  static constexpr const char* kUnknownPortName = "<unknown port name>";

  // Reads the host's port lists at once (through the client's host).
  TInputOutput(CompIMPInitialise* client, IMPAsyncOutput* output);
  ~TInputOutput() override;

  // Gives the port object the memory API whose reader gets the console's messages and whose
  // online switch gates write().
  void connect(TMemAPIBasic& api);
  // Releases both ports at the host and lets go of the client, its host, the output and the
  // memory API; from then on write() and read() do nothing. Called by the main component while
  // it and the memory API are alive: on the GUI thread when it disconnects, on the connecting
  // thread when it takes back the port object of a failed connection.
  void disconnectFromHost();

  // ---- The transport ---------------------------------------------------------------------
  // Hands one whole message (0xF0 first) to the memory API's reader; answers its answer, 0
  // without a memory API.
  int read(int length, const void* bytes);
  // Sends one whole message (0xF0 … 0xF7) as one record without its 0xF0; true when the host
  // took it. Nothing is sent, and the answer is false, while the memory API is offline, without
  // an output interface, without an output port that the host lists and has opened, or for a
  // message that does not begin with 0xF0.
  bool write(int length, const void* bytes) override;
  // The host queues what it takes and sends it on a MIDI cable
  // (TMemAPIBasic::durations().hostPortBytesPerSecond).
  unsigned wireBytesPerSecond() const override;
  // Selects the input port, then the output port, by id (selectPort); answers 0. With the host's
  // first listed port as the fallback, an id that the host does not list selects that port.
  long selectPorts(const QUuid& input, const QUuid& output) override;
  // Whether selectPorts falls back to the host's first listed port (kMPConnectSelectFirstListedPort).
  void setFirstListedFallback(bool on);
  // Reads the host's two port lists again and rebuilds the maps.
  void updatePortInformation() override;

  // ---- The port accessor (false: inputs, true: outputs) ----------------------------------
  int numberOfPlugs(bool output) const override;
  // List text "cookie;name" → port id. Valid until the next updatePortInformation.
  const QMap<QString, QUuid>& plugs(bool output) const override;
  // The first id (in id order) whose list text is exactly text; the null id when none is.
  QUuid portIdentity(const QString& text, bool output) const;
  // The list text of the id from the input map, else from the output map, else
  // kUnknownPortName.
  QString portName(const QUuid& id) const;
  // The selected port's id (0 input, 1 output), also when the host does not list it.
  QUuid portIdentity(int index) const override;
  // Deletes the object.
  void Release();

  // ---- Ports -------------------------------------------------------------------------------
  // Selects a port by id: opens, switches or releases it at the host as the lists say.
  void selectPort(const QUuid& id, bool output);
  // Releases the port at the host when it is open; then no port is selected.
  void releasePort(TIOPORTINFO& port);
  // Whether that direction's list has the id; its cookie (0 when not listed) goes to *cookie
  // when cookie is not null.
  bool referPort(const QUuid& id, bool output, std::uint32_t* cookie) const;
  // The client's host, or null once detached.
  IUnknown* client() const;

  // The selected ports, for the main component and tests.
  TIOPORTINFO port(bool output) const;

  // The time stamp of the next record sent: one counter for the process, raised by every record.
  static std::uint64_t nextTimeStamp() { return s_timeCounter.load(); }

 private:
  HRESULT requestPort(ULONG operation, const QUuid& id);
  // The id itself when listed, else the first listed port's while the fallback is on.
  QUuid listedOrFirst(const QUuid& id, bool output) const;
  void setSendCookie();

  // Under m_portsLock (the selection, the lists and the maps).
  mutable QRecursiveMutex m_portsLock;
  CompIMPInitialise* m_client;
  TCOMPtr<IMPPortList> m_portList;
  TCOMPtr<IMPPortConnect> m_portConnect;
  tagMPPORTDATA m_inputList{};
  tagMPPORTDATA m_outputList{};
  TIOPORTINFO m_inputPort;
  TIOPORTINFO m_outputPort;
  QMap<QUuid, QString> m_inputMap;  // port id → list text
  QMap<QUuid, QString> m_outputMap;
  QMap<QString, QUuid> m_inputPlugs;  // list text → port id, the first id of a text
  QMap<QString, QUuid> m_outputPlugs;
  bool m_firstListedFallback = false;

  // Under m_sendLock: what write() and read() use.
  mutable QMutex m_sendLock;
  TMemAPIBasic* m_memAPI = nullptr;  // not owned
  // A reference of its own, so that a sender still inside write() after the disconnection
  // never reaches a released output.
  TCOMPtr<IMPAsyncOutput> m_output;
  std::uint32_t m_sendCookie = 0;  // the output port's cookie while it is open, else 0

  static std::atomic<std::uint64_t> s_timeCounter;
};
