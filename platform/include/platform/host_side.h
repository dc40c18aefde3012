// The host's side of the plug-in boundary, in process: the pieces every host of the module is
// made of, shared by deskhost and the fake host of the module's tests, so that both hand the
// module its ports, its notifications and its input by the same rules.
//
// - fillPortList: the answer of IMPPortList::MPGetPorts.
// - HostSinks: the sinks registered at the host's connection point, told when the ports change.
// - HostEventQueue: the host's event queue with the MIDI thread that delivers it to the module's
//   event filter.
// Every member may be called from any thread.
#pragma once

#include <platform/module_interfaces.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// One port of a host's lists as the module is told it.
struct HostPortEntry {
  std::uint32_t cookie;
  CFUUIDBytes id;
  std::u16string name;
};

// Fills list with the entries: the array allocated with calloc and every name a wide string
// (the module frees both with free); no entries leave the array null. E_OUTOFMEMORY (and an
// empty list) when the array cannot be had.
HRESULT fillPortList(std::span<const HostPortEntry> entries, tagMPPORTDATA* list);

// The sinks registered at a host's connection point. The point keeps a reference on each sink
// until it is unadvised or dropped.
class HostSinks {
 public:
  HostSinks() = default;
  ~HostSinks() { dropAll(); }
  HostSinks(const HostSinks&) = delete;
  HostSinks& operator=(const HostSinks&) = delete;

  // Registers sink under a new cookie; E_INVALIDARG without a sink or a place for the cookie.
  HRESULT advise(IUnknown* sink, ULONG* cookie);
  // Lets go of the sink of cookie; false when no sink has it.
  bool unadvise(ULONG cookie);
  // Hands message to every sink that answers IMPNotificationSink; their answers, in cookie order.
  std::vector<HRESULT> notify(const tagMPMSG& message);
  // Lets go of every sink (as a host does when it shuts down).
  void dropAll();
  int count() const;

 private:
  mutable std::mutex m_lock;
  std::map<ULONG, IUnknown*> m_sinks;  // cookie → sink, a reference each
  ULONG m_nextCookie = 1;
};

// The records of a host's event queue, and the host's MIDI thread that hands them to the
// module's event filter.
//
// A record's data is a block of malloc'ed memory. A record handed out whose type has a bit of
// kMPQEventOwnedDataTypes becomes the receiver's, which frees its data; any other record's data
// the queue frees itself when it goes. A receiver that asks with a mask drops the records before
// the first one of its types.
//
// The thread, started by the first deliverTo, calls the filter's MPOnEvents with the queue's
// interface whenever records wait; a filter that took none is asked again after kRetryWait, or
// at the next record. While deliverTo changes the filter, a delivery in progress is told that
// nothing waits, so that it ends even when input keeps arriving; the records wait for the next
// filter.
class HostEventQueue {
 public:
  // Records that may wait; a module that takes none does not fill the memory.
  static constexpr std::size_t kMaxWaiting = 100000;
  static constexpr std::chrono::milliseconds kRetryWait{10};

  // face: the interface the filter is handed, whose MPFirstEvent and MPNextEvent answer with
  // next(); it outlives the queue.
  explicit HostEventQueue(IMPEventQueue& face) : m_face(face) {}
  // Ends the delivery and frees the data the queue still holds.
  ~HostEventQueue();
  HostEventQueue(const HostEventQueue&) = delete;
  HostEventQueue& operator=(const HostEventQueue&) = delete;

  // Queues a record with a copy of data; false when kMaxWaiting records wait already (the new
  // record is lost) or no memory is left.
  bool push(std::uint32_t type, std::uint32_t cookie, std::span<const std::uint8_t> data);
  // Queues a record as a careless host might fill it: the length it claims, and size bytes at
  // data copied in (no data at all for a null data).
  bool pushRaw(std::uint32_t type, std::uint32_t cookie, std::uint32_t claimedLength,
               const std::uint8_t* data, std::size_t size);

  // MPFirstEvent and MPNextEvent: fills *event with the first waiting record of a type in
  // typeMask (*got 1) and says whether another record waits (*more 1).
  HRESULT next(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more, ULONG typeMask);

  // Starts delivering to filter (the queue keeps a reference of its own), or stops delivering
  // (null); waits until a delivery in progress has ended. Never from inside the filter.
  void deliverTo(IMPEventFilter* filter);
  // Waits until no record waits (or no filter takes them) and no delivery runs; false after the
  // timeout.
  bool drain(std::chrono::milliseconds timeout);
  // Stops delivering and ends the thread.
  void stop();
  // Frees every waiting record.
  void clear();

  std::size_t waiting() const;
  // Records handed out so far.
  std::size_t handedOut() const;

 private:
  bool queue(tagMPQEVENT record);
  void run();

  IMPEventQueue& m_face;
  mutable std::mutex m_lock;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<tagMPQEVENT> m_records;
  std::vector<void*> m_ownData;  // data of handed-out records the queue still frees
  std::size_t m_handedOut = 0;
  std::uint64_t m_timeStamp = 0;
  IMPEventFilter* m_filter = nullptr;  // a reference of the queue's own
  bool m_delivering = false;
  bool m_handingOver = false;
  bool m_stop = false;
  std::thread m_thread;
};

}  // namespace platform
