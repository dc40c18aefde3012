/*
 * Joins a simulated console and an editor through two timed queues, one per direction, served by a
 * single worker thread. Both write and the console's sender end in enqueue, which applies losses,
 * faults and delays and gives each message a due time; run delivers a message once the clock has
 * reached that time. The link's state is guarded by sync_->mutex and the worker's use of the
 * console by consoleMutex_. Where both are held, consoleMutex_ is taken first.
 */
#include <console/console_link.h>

#include <algorithm>

#include <memapi/sysex.h>

namespace console {

namespace {

// The mask drops the low four bits of the third byte, so the test holds whatever they carry.
bool isBulkDump(const memapi::SysexMessage& m) {
  return m.size() > 4 && (m[2] & 0x70) == memapi::kClassBulkDump && m[3] == memapi::kModelBulk;
}

bool isMeterData(const memapi::SysexMessage& m) {
  return m.size() > 6 && (m[2] & 0x70) == memapi::kClassParam && m[3] == memapi::kModelParam &&
         m[4] == memapi::kGroupData && m[5] == memapi::kTypeMeter;
}

// The time a message of n bytes takes on a wire of that rate.
SimDuration wireTime(size_t n, unsigned bytesPerSecond) {
  if (bytesPerSecond == CConsoleLink::kUnlimited) return SimDuration::zero();
  // Multiplying before dividing keeps the fraction of a second: 10 bytes at 1,000 bytes per second
  // take 10,000,000 ns, or 10 ms.
  return std::chrono::duration_cast<SimDuration>(std::chrono::nanoseconds(
      static_cast<int64_t>(n) * 1'000'000'000 / static_cast<int64_t>(bytesPerSecond)));
}

}  // namespace

CConsoleLink::CConsoleLink(std::shared_ptr<ISimClock> clock, const CConsoleSim::Timing& timing)
    : clock_(std::move(clock)),
      sync_(std::make_shared<Sync>()),
      console_(std::make_unique<CConsoleSim>()) {
  console_->setTiming(timing);
  console_->setSender(
      [this](memapi::SysexMessage m) { enqueue(Direction::kToEditor, std::move(m)); });
  clock_->addWaiter(sync_);
  // The thread starts last because run uses the console, its sender and the clock straight away.
  thread_ = std::thread([this] { run(); });
}

CConsoleLink::~CConsoleLink() {
  {
    // Setting stop_ under the mutex keeps the worker from missing it between its test and its
    // wait. Both conditions are then notified, since settle may be waiting too.
    std::lock_guard lock(sync_->mutex);
    stop_ = true;
  }
  sync_->wake.notify_all();
  sync_->idle.notify_all();
  thread_.join();
}

// True means the message was handed to the link; it may still be lost to a fault or an absent
// console.
bool CConsoleLink::write(const uint8_t* bytes, size_t length) {
  if (bytes == nullptr || length == 0) return false;
  enqueue(Direction::kToConsole, memapi::SysexMessage(bytes, bytes + length));
  return true;
}

void CConsoleLink::setReceiver(Receiver receiver) {
  std::lock_guard lock(sync_->mutex);
  receiver_ = std::move(receiver);
}

void CConsoleLink::setWireRate(unsigned bytesPerSecond) {
  std::lock_guard lock(sync_->mutex);
  rate_ = bytesPerSecond;
}

unsigned CConsoleLink::wireRate() const {
  std::lock_guard lock(sync_->mutex);
  return rate_;
}

// Applies to messages queued from now on; those already on their way to the editor are still
// delivered.
void CConsoleLink::setSilent(bool silent) {
  std::lock_guard lock(sync_->mutex);
  silent_ = silent;
}

void CConsoleLink::setPresent(bool present) {
  {
    std::lock_guard lock(sync_->mutex);
    // Only the change from present to absent empties the wires. The messages were already counted
    // as sent and now count as lost too.
    if (present_ && !present) {
      for (Wire& w : wires_) {
        w.counts.lost += w.queue.size();
        w.queue.clear();
      }
    }
    present_ = present;
  }
  sync_->wake.notify_all();
}

void CConsoleLink::setFaults(Direction direction, Faults faults) {
  std::lock_guard lock(sync_->mutex);
  wire(direction).faults = std::move(faults);
  // Restarting the count makes the every-nth faults count from this call.
  wire(direction).selected = 0;
}

// Lets afterBlocks dumps pass and holds the next one: with 2, the third dump finds stallSeen_ at
// 2, sets notBefore and disarms the stall. Later messages queue behind it.
void CConsoleLink::stallBulkDump(unsigned afterBlocks, SimDuration howLong) {
  std::lock_guard lock(sync_->mutex);
  stallArmed_ = true;
  stallAfter_ = afterBlocks;
  stallSeen_ = 0;
  stallFor_ = howLong;
}

CConsoleLink::Counts CConsoleLink::counts(Direction direction) const {
  std::lock_guard lock(sync_->mutex);
  return wires_[static_cast<int>(direction)].counts;
}

void CConsoleLink::enqueue(Direction direction, memapi::SysexMessage bytes) {
  {
    std::lock_guard lock(sync_->mutex);
    Wire& w = wire(direction);
    // What goes to the editor comes from the console, whose lock its sender holds.
    if (direction == Direction::kToEditor && rate_ != kUnlimited && isMeterData(bytes) &&
        w.freeAt > clock_->now() + console_->timing().meterInterval) {
      // Once the wire is booked more than one meter interval ahead, new readings are withheld so
      // that they do not pile up. They do not count as sent.
      ++w.counts.withheld;
      return;
    }
    ++w.counts.sent;
    if (!present_ || (direction == Direction::kToEditor && silent_) || stop_) {
      ++w.counts.lost;
      return;
    }
    const Faults& f = w.faults;
    if (!f.selects || f.selects(bytes)) {
      // Only selected messages advance k: with dropEvery at 3, the third, sixth and ninth of them
      // are lost. A zero setting turns that fault off.
      const uint64_t k = ++w.selected;
      if (f.dropEvery && k % f.dropEvery == 0) {
        ++w.counts.lost;
        return;
      }
      if (f.corruptEvery && k % f.corruptEvery == 0 && bytes.size() > 2) {
        const long n = static_cast<long>(bytes.size());
        long at = f.corruptOffset < 0 ? n + f.corruptOffset : f.corruptOffset;
        // The first and last bytes stay intact. For 10 bytes, offset -2 gives position 8, which is
        // allowed; -1 gives 9, which is not, so position 5 is used.
        if (at < 1 || at > n - 2) at = n / 2;
        bytes[static_cast<size_t>(at)] ^= 0x01;
        ++w.counts.corrupted;
      }
      // The size test makes sure the message really gets shorter, counting the end byte put back:
      // with truncateTo at 5, a 7-byte message becomes 6 bytes.
      if (f.truncateEvery && k % f.truncateEvery == 0 && bytes.size() > f.truncateTo + 1) {
        bytes.resize(f.truncateTo);
        bytes.push_back(memapi::kSysexEnd);
        ++w.counts.truncated;
      }
    }
    const SimTime now = clock_->now();
    if (direction == Direction::kToEditor && stallArmed_ && isBulkDump(bytes)) {
      if (stallSeen_++ == stallAfter_) {
        w.notBefore = now + stallFor_;
        stallArmed_ = false;
      }
    }
    // A message starts after the one before it has left, so due times never fall within a queue
    // and run need only look at its front.
    SimTime start = std::max({now, w.freeAt, w.notBefore});
    const SimTime due = start + wireTime(bytes.size(), rate_);
    w.freeAt = due;
    w.queue.push_back({due, std::move(bytes)});
  }
  sync_->wake.notify_all();
}

void CConsoleLink::consoleTouched() {
  const SimTime due = console_->nextDue();
  {
    std::lock_guard lock(sync_->mutex);
    consoleDue_ = due;
  }
  sync_->wake.notify_all();
}

// Called with the mutex held. An absent console's timers do not count.
bool CConsoleLink::nothingDue(SimTime now) const {
  for (const Wire& w : wires_)
    if (!w.queue.empty() && w.queue.front().due <= now) return false;
  return !present_ || consoleDue_ > now;
}

void CConsoleLink::settle() {
  std::unique_lock lock(sync_->mutex);
  sync_->wake.notify_all();
  // Both tests are needed: after the clock moves, idle_ may still be true from the previous pass
  // although something has fallen due. The receiver must not call settle, because idle_ stays
  // false while it runs on the worker thread.
  sync_->idle.wait(lock, [&] { return stop_ || (idle_ && nothingDue(clock_->now())); });
}

void CConsoleLink::run() {
  std::unique_lock lock(sync_->mutex);
  // Each pass does one piece of work and starts again, so input to the console goes before its
  // timers, and those before delivery to the editor.
  while (!stop_) {
    idle_ = false;
    const SimTime now = clock_->now();
    Wire& toConsole = wire(Direction::kToConsole);
    Wire& toEditor = wire(Direction::kToEditor);

    if (!toConsole.queue.empty() && toConsole.queue.front().due <= now) {
      Item item = std::move(toConsole.queue.front());
      toConsole.queue.pop_front();
      ++toConsole.counts.delivered;
      // The console may send while it receives, and its sender takes this mutex in enqueue;
      // holding it here would deadlock.
      lock.unlock();
      {
        std::lock_guard consoleLock(consoleMutex_);
        (void)console_->receive(item.bytes.data(), item.bytes.size(), now);
        const SimTime due = console_->nextDue();
        // Locked again before consoleMutex_ is released, so no other holder of that mutex can
        // change the console between nextDue and the store of its result.
        lock.lock();
        consoleDue_ = due;
      }
      continue;
    }

    if (present_ && consoleDue_ <= now) {
      lock.unlock();
      {
        std::lock_guard consoleLock(consoleMutex_);
        console_->tick(now);
        const SimTime due = console_->nextDue();
        lock.lock();
        consoleDue_ = due;
      }
      continue;
    }

    if (!toEditor.queue.empty() && toEditor.queue.front().due <= now) {
      Item item = std::move(toEditor.queue.front());
      toEditor.queue.pop_front();
      ++toEditor.counts.delivered;
      // A copy lets the call run without the mutex, so the receiver may call write. A receiver
      // replaced meanwhile can still finish this call.
      const Receiver receiver = receiver_;
      lock.unlock();
      if (receiver) receiver(item.bytes.data(), item.bytes.size());
      lock.lock();
      continue;
    }

    // With nothing queued and no timer running, the deadline stays at the maximum and only a
    // notification ends the wait.
    SimTime deadline = present_ ? consoleDue_ : SimTime::max();
    for (const Wire& w : wires_)
      if (!w.queue.empty()) deadline = std::min(deadline, w.queue.front().due);
    idle_ = true;
    sync_->idle.notify_all();
    clock_->waitUntil(lock, sync_->wake, deadline);
  }
}

}  // namespace console
