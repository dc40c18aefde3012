// The cable between the editor's transport and the simulated console: two directions of whole
// system-exclusive messages, each delivered in order on the link's own thread, with the knobs
// that tests and the run command turn.
//
// The editor's side is a byte transport: write() takes one whole message (0xF0 … 0xF7) and
// answers at once; the receiver gets every message of the console whole, on the link's thread,
// with no lock of the link held (it may call write() again). The memory API's transport
// (TMIDIProxyInOut and TMIDIReaderRefConInterface of <memapi/transport.h>, which bring Qt with
// them) adapts in a few lines:
//   class TConsoleLinkTransport : public TMIDIProxyInOut {
//    public:
//     explicit TConsoleLinkTransport(CConsoleLink& link) : link_(link) {}
//     bool write(int length, const void* bytes) override {
//       return length > 0 && link_.write(static_cast<const uint8_t*>(bytes), size_t(length));
//     }
//     unsigned wireBytesPerSecond() const override { return link_.wireRate(); }
//    private:
//     CConsoleLink& link_;
//   };
//   link.setReceiver([&api](const uint8_t* b, size_t n) { api.read(int(n), b); });
//
// Knobs (all may be turned at any time, from any thread):
//   wire rate      kUnlimited (default): a message arrives as soon as it is sent;
//                  kMidiBytesPerSecond (3,125 bytes/s, 31,250 baud) or any rate: each direction
//                  is a wire of its own that carries one byte after the other, so a message
//                  arrives when its last byte has crossed. On a wire of a set rate the console
//                  sends no meter data that would wait behind more than one meter interval of
//                  earlier bytes (counted as withheld): its meter stream fits the wire.
//   silent         the console hears and applies everything but sends nothing (no ping, no
//                  answer, no meter data): the editor must time out.
//   present        false: the console is gone (switched off, cable pulled): messages in flight
//                  are lost, nothing reaches it, it sends nothing and its clock-driven work
//                  stops; true: it comes back with its memory as it was and pings when due.
//   faults         per direction, counted over the messages the fault's selector takes (all
//                  when it has none): every dropEvery-th is lost, every corruptEvery-th has bit 0
//                  of one byte flipped (corruptOffset, from the end when negative; by default
//                  the byte before F7, a dump's checksum or a value's low bits), every
//                  truncateEvery-th is cut to truncateTo bytes and ended with F7.
//   bulk stall     after afterBlocks more dump blocks from the console, the console-to-editor
//                  direction holds for howLong (a console that stops in the middle of a dump),
//                  then the rest arrives.
// Time is the link's clock (<console/sim_clock.h>): with a CManualClock nothing moves until the
// test advances it, and settle() waits until everything due by then has happened.
//
// Threads: the link's thread delivers both directions and runs the console's tick. The console
// is touched only under the link's console lock: by that thread, and by withConsole() callers.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include <console/console_sim.h>
#include <console/sim_clock.h>

namespace console {

class CConsoleLink {
 public:
  using Receiver = std::function<void(const uint8_t* bytes, size_t length)>;
  enum class Direction { kToConsole = 0, kToEditor = 1 };

  static constexpr unsigned kUnlimited = 0;
  static constexpr unsigned kMidiBytesPerSecond = 3125;

  struct Faults {
    unsigned dropEvery = 0;  // 0: none
    unsigned corruptEvery = 0;
    int corruptOffset = -2;
    unsigned truncateEvery = 0;
    size_t truncateTo = 8;
    // Which messages the faults count and strike; all when empty.
    std::function<bool(std::span<const uint8_t>)> selects;
  };

  struct Counts {
    uint64_t sent = 0;       // handed to the link
    uint64_t delivered = 0;  // arrived at the far end
    uint64_t lost = 0;       // dropped, silenced, or the console away
    uint64_t corrupted = 0;
    uint64_t truncated = 0;
    uint64_t withheld = 0;  // meter data the console did not send: the wire was full
  };

  // A console after its power-on reset at the far end, with the given timing; the steady clock
  // unless a test gives one.
  explicit CConsoleLink(std::shared_ptr<ISimClock> clock = std::make_shared<CSteadyClock>(),
                        const CConsoleSim::Timing& timing = {});
  // Stops the link's thread; messages in flight are lost.
  ~CConsoleLink();
  CConsoleLink(const CConsoleLink&) = delete;
  CConsoleLink& operator=(const CConsoleLink&) = delete;

  // --- The editor's side
  // One whole message to the console; answers false only for no bytes.
  bool write(const uint8_t* bytes, size_t length);
  bool write(std::span<const uint8_t> message) { return write(message.data(), message.size()); }
  void setReceiver(Receiver receiver);

  // --- Knobs
  void setWireRate(unsigned bytesPerSecond);
  unsigned wireRate() const;
  void setSilent(bool silent);
  void setPresent(bool present);
  void setFaults(Direction direction, Faults faults);
  void stallBulkDump(unsigned afterBlocks, SimDuration howLong);

  // --- The console
  // Runs f(console) under the console lock (the link's thread waits meanwhile) and answers its
  // result; what the console sends meanwhile goes to the editor as usual.
  template <class F>
  decltype(auto) withConsole(F&& f) {
    std::lock_guard lock(consoleMutex_);
    const ConsoleTouched touched(*this);
    return std::forward<F>(f)(*console_);
  }
  // Waits until every message and every piece of the console's work due by the clock's present
  // time has been delivered or done. Not from the receiver, nor inside withConsole.
  void settle();

  Counts counts(Direction direction) const;
  ISimClock& clock() const { return *clock_; }

 private:
  struct Item {
    SimTime due;
    memapi::SysexMessage bytes;
  };
  struct Wire {
    std::deque<Item> queue;
    SimTime freeAt{};
    SimTime notBefore{};
    Faults faults;
    uint64_t selected = 0;
    Counts counts;
  };
  // The link's lock and wake-up, shared with a manual clock that may outlive the link.
  struct Sync final : ISimClock::IWaiter {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    void timeMoved() override {
      { std::lock_guard lock(mutex); }
      wake.notify_all();
    }
  };
  // Refreshes the console's next due time after a caller touched it (under the console lock).
  class ConsoleTouched {
   public:
    explicit ConsoleTouched(CConsoleLink& link) : link_(link) {}
    ~ConsoleTouched() { link_.consoleTouched(); }
    ConsoleTouched(const ConsoleTouched&) = delete;
    ConsoleTouched& operator=(const ConsoleTouched&) = delete;

   private:
    CConsoleLink& link_;
  };

  void run();
  void enqueue(Direction direction, memapi::SysexMessage bytes);
  void consoleTouched();
  bool nothingDue(SimTime now) const;
  Wire& wire(Direction d) { return wires_[static_cast<int>(d)]; }

  std::shared_ptr<ISimClock> clock_;
  std::shared_ptr<Sync> sync_;
  std::mutex consoleMutex_;  // taken before sync_->mutex
  std::unique_ptr<CConsoleSim> console_;

  // Under sync_->mutex.
  Wire wires_[2];
  Receiver receiver_;
  unsigned rate_ = kUnlimited;
  bool silent_ = false;
  bool present_ = true;
  bool stallArmed_ = false;
  unsigned stallAfter_ = 0;
  unsigned stallSeen_ = 0;
  SimDuration stallFor_{};
  SimTime consoleDue_ = SimTime::min();
  bool idle_ = false;
  bool stop_ = false;

  std::thread thread_;
};

}  // namespace console
