/*
 * Runs timed callbacks on whichever thread pumps the loop. Installing adds a record to the loop's
 * list, a run calls the procedures that are due, and removal only marks a record, which the end of
 * a run then sweeps out. One recursive mutex guards the list and stays held while procedures run.
 */
#include <platform/event_loop.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

using Clock = std::chrono::steady_clock;

struct EventLoopTimer {
  EventLoopTimerUPP proc = nullptr;
  void* userData = nullptr;
  Clock::time_point due;
  Clock::duration interval{};
  bool removed = false;
};

// The mutex is recursive because a procedure, called with it held, may install or remove timers.
// The records are held by pointer because a timer's address is its handle and must survive growth
// of the vector.
struct EventLoop {
  std::recursive_mutex mutex;
  std::vector<std::unique_ptr<EventLoopTimer>> timers;
};

EventLoopRef GetMainEventLoop() {
  static EventLoop loop;
  return &loop;
}

EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr proc) {
  return proc;
}
void DisposeEventLoopTimerUPP(EventLoopTimerUPP) {}

namespace {

Clock::duration toDuration(EventTimerInterval seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Compares addresses without reading through the handle, so a timer already swept gives null.
EventLoop* loopOf(EventLoopTimerRef timer) {
  EventLoop* loop = GetMainEventLoop();
  std::lock_guard lock(loop->mutex);
  for (auto& t : loop->timers)
    if (t.get() == timer) return loop;
  return nullptr;
}

}  // namespace

OSStatus InstallEventLoopTimer(EventLoopRef loop, EventTimerInterval firstDelay,
                               EventTimerInterval interval, EventLoopTimerUPP proc, void* userData,
                               EventLoopTimerRef* outTimer) {
  if (!loop || !proc || firstDelay < 0 || interval < 0) return kParamErr;
  auto timer = std::make_unique<EventLoopTimer>();
  timer->proc = proc;
  timer->userData = userData;
  timer->due = Clock::now() + toDuration(firstDelay);
  timer->interval = toDuration(interval);
  std::lock_guard lock(loop->mutex);
  if (outTimer) *outTimer = timer.get();
  loop->timers.push_back(std::move(timer));
  return kNoErr;
}

// Until the sweep a repeated removal still succeeds; after it the handle is unknown and gives
// kParamErr.
OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer) {
  EventLoop* loop = loopOf(timer);
  if (!loop) return kParamErr;
  std::lock_guard lock(loop->mutex);
  // A timer may remove itself from inside its procedure: mark it, sweep after the run.
  timer->removed = true;
  return kNoErr;
}

int RunEventLoopOnce(EventLoopRef loop) {
  if (!loop) return 0;
  std::lock_guard lock(loop->mutex);
  const auto now = Clock::now();
  int fired = 0;
  // Index loop: a procedure may install further timers while we walk.
  for (std::size_t i = 0; i < loop->timers.size(); ++i) {
    EventLoopTimer* t = loop->timers[i].get();
    if (t->removed || t->due > now) continue;
    if (t->interval == Clock::duration::zero()) {
      // Marked before the call, so a one-shot timer no longer counts as installed inside its own
      // procedure.
      t->removed = true;
    } else {
      // Missed periods collapse into one call: due at 100 ms with interval 10 and now 135, the
      // next due time is 135, not 110.
      t->due = std::max(t->due + t->interval, now);
    }
    t->proc(t, t->userData);
    ++fired;
  }
  std::erase_if(loop->timers, [](const auto& t) { return t->removed; });
  return fired;
}

void RunEventLoopFor(EventLoopRef loop, std::chrono::milliseconds duration) {
  if (!loop) return;
  const auto end = Clock::now() + duration;
  for (;;) {
    RunEventLoopOnce(loop);
    // Sleeps until the earliest due timer, or until the end if that comes first.
    auto next = end;
    {
      std::lock_guard lock(loop->mutex);
      for (auto& t : loop->timers)
        if (!t->removed) next = std::min(next, t->due);
    }
    const auto now = Clock::now();
    if (now >= end) return;
    if (next > now) std::this_thread::sleep_until(next);
  }
}

int InstalledTimerCount(EventLoopRef loop) {
  if (!loop) return 0;
  std::lock_guard lock(loop->mutex);
  return static_cast<int>(std::count_if(loop->timers.begin(), loop->timers.end(),
                                        [](const auto& t) { return !t->removed; }));
}

}  // namespace platform
