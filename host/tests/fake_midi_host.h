// The host's MIDI side in process, for the module's tests: the host object a host hands to
// MPConnect (port lists, port requests, the connection point of its notifications), its output
// interface, its event queue with the MIDI thread that delivers it, and a cable that puts the
// simulated console behind the host's ports. The port lists, the connection point's sinks and
// the event queue are the host side deskhost is made of too (<platform/host_side.h>); what the
// fake adds is what a test sets and reads back.
//
// Every object counts its references the way the host's do (FakeObject); what the module asks of
// it is recorded for the test to read back. All of it may be called from any thread.
#pragma once

#include "fake_host.h"

#include <console/console_link.h>

#include <platform/host_side.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// One port of the host's lists.
using FakePort = platform::HostPortEntry;

// One MPConnectPort call.
struct FakePortRequest {
  ULONG operation;
  CFUUIDBytes port;
  CFUUIDBytes clientClass;
  IUnknown* client;
};

// The host object. It answers IMPPortList, IMPPortConnect and IConnectionPointContainer unless
// the options leave one out.
class FakeMidiHost : public FakeObject<IUnknown> {
 public:
  struct Options {
    bool portList = true;
    bool portConnect = true;
    bool connectionPoints = true;
  };

  explicit FakeMidiHost(Options options);
  FakeMidiHost() : FakeMidiHost(Options{}) {}
  ~FakeMidiHost() override;

  HRESULT QueryInterface(REFIID iid, LPVOID* out) override;

  // The lists the host hands out from now on (kMPPortsInput or kMPPortsOutput).
  void setPorts(ULONG direction, std::vector<FakePort> ports);
  // What MPConnectPort answers for an open and for a switch (S_OK unless set).
  void setOpenResult(HRESULT rc);
  void setSwitchResult(HRESULT rc);
  std::vector<FakePortRequest> requests() const;
  void clearRequests();

  // The connection point: sinks registered now, Advise and Unadvise calls so far.
  int sinks() const;
  int advises() const;
  int unadvises() const;
  // The host lets go of every registration it holds (as when it shuts down).
  void dropSinks();
  // Tells every registered sink that the port lists changed; the sinks' answers.
  std::vector<HRESULT> notifyPortsChanged();

  // The host's objects of each kind that the module still holds a reference on.
  int portListReferences() const;
  int portConnectReferences() const;

  struct State;

 private:
  std::shared_ptr<State> m_state;
  Options m_options;
  // The host's objects behind its interfaces, one each; the host holds one reference on each.
  FakeObject<IMPPortList>* m_portList;
  FakeObject<IMPPortConnect>* m_portConnect;
  FakeObject<IConnectionPoint>* m_point;
  FakeObject<IConnectionPointContainer>* m_container;
};

// A record as the host's output took it: the fields and a copy of the data.
struct FakeSentRecord {
  std::uint32_t type;
  std::uint32_t cookie;
  std::uint64_t timeStamp;
  std::uint32_t count;
  std::uint32_t length;
  std::vector<std::uint8_t> data;
};

// The host's output interface: keeps every record and hands each record's message (with its
// 0xF0 put back) to the forward function, when one is set.
class FakeRecordingOutput : public FakeObject<IMPAsyncOutput> {
 public:
  using Forward = std::function<void(const std::uint8_t* message, std::size_t length)>;

  FakeRecordingOutput() : FakeObject<IMPAsyncOutput>(IID_IUnknown) {}
  HRESULT MPSendEvents(const tagMPQEVENT* events, ULONG count) override;

  std::vector<FakeSentRecord> records() const;
  void clear();
  void setResult(HRESULT rc);
  void setForward(Forward forward);

 private:
  mutable std::mutex m_lock;
  std::vector<FakeSentRecord> m_records;
  HRESULT m_result = S_OK;
  Forward m_forward;
};

// The host's event queue, with the host's MIDI thread that delivers it to a filter
// (platform::HostEventQueue holds the rules).
class FakeEventQueue : public FakeObject<IMPEventQueue> {
 public:
  FakeEventQueue() : FakeObject<IMPEventQueue>(IID_IUnknown), m_records(*this) {}

  HRESULT MPFirstEvent(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                       ULONG typeMask) override {
    return m_records.next(got, event, more, typeMask);
  }
  HRESULT MPNextEvent(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                      ULONG typeMask) override {
    return m_records.next(got, event, more, typeMask);
  }

  // A record carrying a copy of the bytes.
  void push(std::uint32_t type, std::uint32_t cookie, const std::vector<std::uint8_t>& data) {
    (void)m_records.push(type, cookie, data);
  }
  // A record as a careless host might fill it: the length it claims, and the data copied in
  // (or no data at all).
  void pushRaw(std::uint32_t type, std::uint32_t cookie, std::uint32_t claimedLength,
               const std::vector<std::uint8_t>* data) {
    (void)m_records.pushRaw(type, cookie, claimedLength, data ? data->data() : nullptr,
                            data ? data->size() : 0);
  }
  std::size_t waiting() const { return m_records.waiting(); }
  // Records handed out so far.
  std::size_t handedOut() const { return m_records.handedOut(); }

  // The MIDI thread: delivers to filter from now on (null: stops), and waits until the queue is
  // empty and no delivery runs (false after the timeout).
  void deliverTo(IMPEventFilter* filter) { m_records.deliverTo(filter); }
  bool drain(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return m_records.drain(timeout);
  }

 private:
  platform::HostEventQueue m_records;
};

// The simulated console behind the host's ports: what the module sends on the output port goes
// to the console, what the console sends arrives in the event queue as records of the input
// port, delivered by the MIDI thread to the module's event filter.
class FakeConsoleCable {
 public:
  FakeConsoleCable(FakeRecordingOutput& output, FakeEventQueue& queue, std::uint32_t inputCookie);
  ~FakeConsoleCable();
  FakeConsoleCable(const FakeConsoleCable&) = delete;
  FakeConsoleCable& operator=(const FakeConsoleCable&) = delete;

  // Starts delivering to the filter (a new one replaces the old).
  void deliverTo(IMPEventFilter* filter);
  // Stops delivering; what is queued stays queued.
  void stopDelivering();
  // Waits until the link and the queue are quiet.
  bool settle();

  console::CConsoleLink& link() { return m_link; }

 private:
  FakeRecordingOutput& m_output;
  FakeEventQueue& m_queue;
  std::uint32_t m_inputCookie;
  // Last, so that it goes first: its thread, which runs the receiver, ends before the rest.
  console::CConsoleLink m_link;
};
