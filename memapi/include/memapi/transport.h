// The memory API's link to the console: the byte transport it sends system-exclusive messages
// through, the interface through which received bytes come back to it, and the host's list of
// MIDI ports. The host's MIDI port object implements all three; tests use TCapturingTransport.
//
// Ownership: a transport handed to TMemAPIBasic::assignTransport belongs to the memory API from
// then on. The memory API holds it by a shared pointer, so a sender that is inside write() keeps
// it alive while another thread replaces or detaches it.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QUuid>
#include <QWaitCondition>

#include <functional>
#include <vector>

// The byte transport to the console.
// What a MIDI cable carries: 31,250 baud, ten bits a byte.
constexpr unsigned kMidiWireBytesPerSecond = 3125;

class TMIDIProxyInOut {
 public:
  virtual ~TMIDIProxyInOut() = default;

  // Sends one complete system-exclusive message (first byte F0, last F7); true when the message
  // was accepted for sending. The memory API calls it without holding its model lock: a reply
  // may arrive, and be parsed under that lock on another thread, before write() returns, and an
  // implementation may block for as long as the link needs.
  virtual bool write(int length, const void* bytes) = 0;

  // The rate in bytes per second at which the link carries what write() accepted, when write()
  // answers before the bytes have left (a queued port); 0 when it answers only once they have,
  // or when the link has no rate of its own. A sender that must leave the console a pause after
  // a message starts it when the message's last byte has left at this rate.
  virtual unsigned wireBytesPerSecond() const { return 0; }

  // Opens the input and then the output port with these ids; 0 when done.
  [[nodiscard]] virtual long selectPorts(const QUuid& input, const QUuid& output) {
    (void)input;
    (void)output;
    return 0;
  }
  // Reads the host's input and output port lists again.
  virtual void updatePortInformation() {}
  // The id of the port selected for input (0) or output (1); null when none is selected.
  virtual QUuid portIdentity(int which) const {
    (void)which;
    return QUuid();
  }
};

// Where the transport hands received bytes: one complete system-exclusive message per call, on
// the transport's thread. Answers the length it was given.
class TMIDIReaderRefConInterface {
 public:
  virtual int read(int length, const void* bytes) = 0;

 protected:
  ~TMIDIReaderRefConInterface() = default;
};

// The host's MIDI ports as the port object lists them. A key is the host's port number and the
// port's name joined by ';'; the value is the port's id. The maps belong to the port object.
// The flag picks the list: false the input ports, true the output ports.
class IMIDIPortAccessor {
 public:
  virtual int numberOfPlugs(bool output) const = 0;
  virtual const QMap<QString, QUuid>& plugs(bool output) const = 0;

 protected:
  ~IMIDIPortAccessor() = default;
};

// A transport that keeps every message it is given, for tests and tools. Thread-safe; write()
// answers `accepting()` (true unless set otherwise). An optional hook runs inside write() after
// the message is recorded, on the writer's thread, so a test can answer from there.
class TCapturingTransport : public TMIDIProxyInOut {
 public:
  using WriteHook = std::function<void(const QByteArray& message)>;

  bool write(int length, const void* bytes) override;
  [[nodiscard]] long selectPorts(const QUuid& input, const QUuid& output) override;
  // The ports of the last selectPorts call; a null id there selected none.
  QUuid portIdentity(int which) const override;

  std::vector<QByteArray> messages() const;
  size_t count() const;
  // Waits until at least count messages were written or the time is up; answers whether they
  // were (messages come from the change dispatch's thread).
  bool waitForCount(size_t count, int timeoutMs) const;
  void clear();
  void setAccepting(bool on);
  bool accepting() const;
  void setWriteHook(WriteHook hook);
  // The ports of the last selectPorts call (null ids before any).
  QUuid selectedInput() const;
  QUuid selectedOutput() const;

 private:
  mutable QMutex m_mutex;
  mutable QWaitCondition m_written;
  std::vector<QByteArray> m_messages;
  bool m_accepting = true;
  WriteHook m_hook;
  QUuid m_input, m_output;
};
