// The bulk thread: one synchronisation of the console memory between the editor and the console,
// towards the console (bulk dumps) or from it (bulk requests, each waited for), over the
// category table in synchronisation order. A full run walks every category and is framed by the
// prologue and epilogue of element-wide parameter messages; a run with a selection handles only
// the entries the selection marks and has neither.
//
// State bits: kFromConsole and kAllLibraries as made; kTerminationRequested and kCancelled, set
// by terminate() (the memory API's terminateBulkTask), stop every loop at its next check. An
// error (a reply not received in time, a write refused, a model code) also ends the run; a
// failed request (of an entry, of the prologue or epilogue, or the closing request) is told to
// the handler (MPAbort). Every request is sent once more when its answer does not come in time.
// A full run towards the console ends with a request the console must answer, so that a console
// gone midway is a failure. A run that a stop cut short without an error ends with
// kResultCancelled, never with success.
//
// Threads: made, started and joined by TMemAPI::sync; run() on its own thread. terminate() and
// the progress counters may be called from any thread: the counters and the status text under
// the thread's recursive mutex (taken inside the model lock when the receiver counts blocks),
// the bits and the error are atomic. Progress goes to the handler outside that mutex.
#pragma once

#include <memapi/mem_api_basic.h>

#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class IMPClientProgressHandler;
class TLibraryInfo;
class TMemAPI;

namespace memapi {
struct TIndexRange;
}

class TBulkTaskThread : public QThread {
  Q_OBJECT
 public:
  enum State : std::uint8_t {
    kFromConsole = 0x01,
    kAllLibraries = 0x02,
    kTerminationRequested = 0x04,
    kCancelled = 0x08,
  };
  using TCategoryTable = QMap<unsigned char, TLibraryInfo*>;

  // selection: null for a full run; becomes the thread's. handler may be null.
  TBulkTaskThread(TSyncSelection* selection, bool fromConsole, TCategoryTable& table, TMemAPI& api,
                  IMPClientProgressHandler* handler, bool allLibraries);
  // Joins the run.
  ~TBulkTaskThread() override;
  TBulkTaskThread(const TBulkTaskThread&) = delete;
  TBulkTaskThread& operator=(const TBulkTaskThread&) = delete;

  std::uint8_t state() const { return m_state.load(); }
  bool fromConsole() const { return (state() & kFromConsole) != 0; }
  // Whether the run is to end: a stop asked for, or an error.
  bool stopped() const { return (state() & (kTerminationRequested | kCancelled)) != 0 || error(); }
  long error() const { return m_error.load(); }
  // The first error stays; a later one is dropped.
  void setError(long code);
  // A stop from outside: kResultCancelled cancels, another non-zero code becomes the error;
  // either way termination is requested. Answers false (nothing done) when the run has already
  // been stopped or has failed.
  bool terminate(long code);
  // The stop of the memory API's teardown: cancelled and termination requested.
  void requestStop() { (void)terminate(memapi::kResultCancelled); }

  // ---- Progress ----------------------------------------------------------------------------
  void incProgressTotal(int n);
  // Also reports the progress.
  void incProgressValue(int n);
  int progressTotal() const;
  int progressValue() const;
  // Reports value, total and the status text to the handler, unless stopped or without one.
  void updateTimer() const;
  // The status text shown with the progress; none when null.
  void setProgressText(const std::optional<QString>& text);

  // The longest status text the handler is given; a longer one goes as an empty text.
  static constexpr int kMaxProgressText = 511;

 protected:
  void run() override;

 private:
  // One step of a pass over a category.
  enum class Pass { kSlotZero, kEntries };

  // Sleeps ms milliseconds (us microseconds), waking at once on a stop.
  void pause(int ms) const;
  void pauseMicroseconds(int us) const;
  // The time bytes take to leave at the transport's wire rate; 0 without a rate.
  int wireMicroseconds(size_t bytes) const;
  // The total of steps planned for the entries: every index of a range (with a selection, only
  // the indexes it marks).
  int countEntries(const std::vector<TLibraryInfo*>& categories) const;
  bool selected(QChar letter, int index) const;
  void runPass(const std::vector<TLibraryInfo*>& categories, Pass pass);
  void handleIndex(TLibraryInfo& category, const memapi::TIndexRange& range, int i, bool firstRange,
                   Pass pass);
  // Fetches the entry of that wire index: the bulk request and the wait for the whole dump.
  [[nodiscard]] long fetchEntry(TLibraryInfo& category, int wire);
  // Sends entry i of the category as dump blocks (or the clear request for a slot without data).
  [[nodiscard]] long sendEntry(TLibraryInfo& category, const memapi::TIndexRange& range, int i,
                               int wire);
  // The index table of the category: asked for and waited for, or sent.
  [[nodiscard]] long exchangeIndexTable(TLibraryInfo& category, Pass pass);
  // Asks the console for a value it must answer (memapi::s_closingRequest) and waits for it:
  // the end of a run to the console.
  [[nodiscard]] long confirmConsoleAnswers();
  // Writes a message; a refused write sets kResultFailure.
  bool write(const std::vector<uint8_t>& message);
  // Sends the request and waits for the answer the handler names, sending it once more when no
  // answer comes in time (requestReply, "link/reply_handler.h"); prepare runs before each
  // sending. The wait's result, or kResultFailure for a refused write; a run already stopped
  // sends nothing.
  [[nodiscard]] long request(const std::vector<uint8_t>& message, int kind, long a, long b, long c,
                             int timeout, const std::function<void()>& prepare = {});
  // A failed reply wait becomes the run's error and is reported to the handler.
  void failed(long code);

  TCategoryTable& m_table;
  TMemAPI& m_api;
  IMPClientProgressHandler* m_handler;
  int m_progressValue = 0;
  int m_progressTotal = 0;
  std::atomic<std::uint8_t> m_state{0};
  std::optional<QString> m_progressText;
  std::atomic<long> m_error{0};
  std::unique_ptr<TSyncSelection> m_selection;
  mutable QRecursiveMutex m_progressMutex;
  // Wakes a pause on a stop.
  mutable std::mutex m_pauseMutex;
  mutable std::condition_variable m_pauseWake;
  std::vector<uint8_t> m_entry;  // the data of the entry being sent
};
