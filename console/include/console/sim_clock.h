// The time the simulated console and its link go by. CSteadyClock is the machine's monotonic
// clock; CManualClock stands still until a test advances it, so that rules of seconds (the
// console's ping, the 8 s meter expiry, the wire rate, a stall) run in no time at all.
//
// Threads: now() on any thread. waitUntil on the waiting thread; advance on any thread, and it
// wakes every waiter of the clock.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace console {

using SimClock = std::chrono::steady_clock;
using SimTime = SimClock::time_point;
using SimDuration = SimClock::duration;

class ISimClock {
 public:
  // Something that waits on the clock: told when a manual clock moves on.
  class IWaiter {
   public:
    virtual ~IWaiter() = default;
    virtual void timeMoved() = 0;
  };

  virtual ~ISimClock() = default;
  virtual SimTime now() const = 0;
  // Blocks the caller, which holds `lock`, until the clock reaches `deadline`, cv is notified, or
  // (a manual clock) the time moves; spurious returns are allowed.
  virtual void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                         SimTime deadline) = 0;
  // Registers a waiter that timeMoved() reaches while it lives; the steady clock never calls it.
  virtual void addWaiter(std::weak_ptr<IWaiter> waiter) { (void)waiter; }
};

class CSteadyClock final : public ISimClock {
 public:
  SimTime now() const override { return SimClock::now(); }
  void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                 SimTime deadline) override;
};

class CManualClock final : public ISimClock {
 public:
  // Starts an hour after the clock's epoch, so that "an hour ago" is still a time.
  CManualClock();
  SimTime now() const override { return SimTime(SimDuration(now_.load())); }
  void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                 SimTime deadline) override;
  void addWaiter(std::weak_ptr<IWaiter> waiter) override;
  // Moves the time on by d (not back) and wakes every waiter.
  void advance(SimDuration d);

 private:
  std::atomic<SimDuration::rep> now_;
  std::mutex waitersMutex_;
  std::vector<std::weak_ptr<IWaiter>> waiters_;
};

}  // namespace console
