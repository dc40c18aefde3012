/*
 * Provides a clock that follows real time and one that moves only by advance, which then wakes its
 * registered waiters. Either wait may end early, so callers must test their condition again.
 */
#include <console/sim_clock.h>

#include <algorithm>

namespace console {

void CSteadyClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                             SimTime deadline) {
  if (deadline == SimTime::max())
    cv.wait(lock);
  else
    cv.wait_until(lock, deadline);
}

CManualClock::CManualClock()
    : now_(std::chrono::duration_cast<SimDuration>(std::chrono::hours(1)).count()) {}

void CManualClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                             SimTime deadline) {
  // The time moves only through advance, which wakes the waiter; until then nothing falls due.
  if (now() < deadline) cv.wait(lock);
}

void CManualClock::addWaiter(std::weak_ptr<IWaiter> waiter) {
  std::lock_guard guard(waitersMutex_);
  std::erase_if(waiters_, [](const auto& w) { return w.expired(); });
  waiters_.push_back(std::move(waiter));
}

void CManualClock::advance(SimDuration d) {
  // A zero or negative step leaves the time alone but still wakes the waiters.
  if (d > SimDuration::zero()) now_ += d.count();
  // Strong references keep the waiters alive while timeMoved runs outside the mutex.
  std::vector<std::shared_ptr<IWaiter>> live;
  {
    std::lock_guard guard(waitersMutex_);
    for (const auto& w : waiters_)
      if (auto s = w.lock()) live.push_back(std::move(s));
  }
  for (const auto& w : live) w->timeMoved();
}

}  // namespace console
