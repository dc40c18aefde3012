// The bulk thread: one whole-memory or selective transfer between the editor and the console.
// Its state bits say the direction and whether the run is cancelled or asked to end; the memory
// API sets the last two and joins the thread before it frees what the transfer uses.
#pragma once

#include <QThread>

#include <atomic>
#include <cstdint>

class TMemAPI;

class TBulkTaskThread : public QThread {
  Q_OBJECT
 public:
  enum State : std::uint8_t {
    kFromConsole = 0x01,
    kAllLibraries = 0x02,
    kTerminationRequested = 0x04,
    kCancelled = 0x08,
  };

  explicit TBulkTaskThread(TMemAPI& api) : m_api(api) {}
  ~TBulkTaskThread() override { wait(); }

  std::uint8_t state() const { return m_state.load(); }
  void setState(std::uint8_t bits) { m_state |= bits; }
  // The run ends at its next step (a reply it waits for ends at the wait's time-out, or at once
  // when the memory API releases the wait).
  void requestStop() { setState(kTerminationRequested | kCancelled); }
  bool stopRequested() const { return (m_state.load() & kTerminationRequested) != 0; }

 protected:
  TMemAPI& m_api;
  std::atomic<std::uint8_t> m_state{0};
};
