/*
 * Moves bulk entries between the editor's model and the console. run() sorts the categories, plans
 * the step total and drives the passes; runPass() walks the ranges, and handleIndex() filters each
 * index, then has the entry fetched by request and reply or sent in blocks. Failures and stops
 * meet in two atomics, m_error and m_state, which stopped() reads and the loops poll. A step may
 * therefore break off without a code of its own, since run() settles the result at its end.
 */
#include "bulk/bulk_task_thread.h"

#include <memapi/bulk_categories.h>
#include <memapi/mem_api.h>
#include <memapi/sysex.h>
#include <memapi/sysex_messages.h>

#include "bulk/bulk_job_lists.h"
#include "bulk/library_info.h"
#include "link/reply_handler.h"

#include <platform/host_interfaces.h>

#include <memory/automix_library.h>
#include <memory/result_codes.h>

#include <QMutexLocker>

#include <algorithm>
#include <chrono>
#include <climits>

namespace {

using Handler = TParamChangeResponeHandler;

// Halts the meter traffic for a run and resumes it on every way out.
class TMetersHalted {
 public:
  explicit TMetersHalted(TMemAPI& api) : m_api(api) { m_api.haltMeterTraffic(); }
  ~TMetersHalted() { m_api.resumeMeterTraffic(); }
  TMetersHalted(const TMetersHalted&) = delete;
  TMetersHalted& operator=(const TMetersHalted&) = delete;

 private:
  TMemAPI& m_api;
};

}  // namespace

TBulkTaskThread::TBulkTaskThread(TSyncSelection* selection, bool fromConsole,
                                 TCategoryTable& table, TMemAPI& api,
                                 IMPClientProgressHandler* handler, bool allLibraries)
    : m_table(table), m_api(api), m_handler(handler), m_selection(selection) {
  m_state = static_cast<std::uint8_t>((fromConsole ? kFromConsole : 0) |
                                      (allLibraries ? kAllLibraries : 0));
}

// run() uses the members of this class, so they must outlive it. The wait asks for no stop: a run
// still going is waited for to its end.
TBulkTaskThread::~TBulkTaskThread() {
  wait();
}

// The exchange succeeds only while the stored code is 0, so of two threads failing together just
// one sets it. Zero is ignored, which lets callers pass a result untested.
void TBulkTaskThread::setError(long code) {
  long none = 0;
  if (code != 0) (void)m_error.compare_exchange_strong(none, code);
}

bool TBulkTaskThread::terminate(long code) {
  if (stopped()) return false;
  if (code == memapi::kResultCancelled) {
    m_state |= kCancelled;
  } else {
    setError(code);
  }
  m_state |= kTerminationRequested;
  {
    // Wakes a pause between steps.
    std::lock_guard lock(m_pauseMutex);
  }
  // The mutex was taken after the bits were set and before this call. Otherwise the notice could
  // fall between a waiter's check of stopped() and its sleep, and the pause would run its full
  // length.
  m_pauseWake.notify_all();
  return true;
}

// ---- Progress ---------------------------------------------------------------------------------

void TBulkTaskThread::incProgressTotal(int n) {
  QMutexLocker guard(&m_progressMutex);
  m_progressTotal += n;
}

void TBulkTaskThread::incProgressValue(int n) {
  {
    QMutexLocker guard(&m_progressMutex);
    m_progressValue += n;
  }
  updateTimer();
}

int TBulkTaskThread::progressTotal() const {
  QMutexLocker guard(&m_progressMutex);
  return m_progressTotal;
}

int TBulkTaskThread::progressValue() const {
  QMutexLocker guard(&m_progressMutex);
  return m_progressValue;
}

void TBulkTaskThread::setProgressText(const std::optional<QString>& text) {
  QMutexLocker guard(&m_progressMutex);
  m_progressText = text;
}

void TBulkTaskThread::updateTimer() const {
  if (!m_handler || (state() & (kTerminationRequested | kCancelled)) || error()) return;
  // The report is copied under the mutex and handed over outside it: the handler may call back
  // into the memory API (a cancel), which takes the model lock.
  std::vector<unsigned short> text;
  int value, total;
  {
    QMutexLocker guard(&m_progressMutex);
    value = m_progressValue;
    total = m_progressTotal;
    if (m_progressText && m_progressText->size() <= kMaxProgressText)
      text.assign(m_progressText->utf16(), m_progressText->utf16() + m_progressText->size());
  }
  text.push_back(0);
  (void)m_handler->MPProgress(nullptr, value, total, text.data());
}

// ---- Pacing and messages ----------------------------------------------------------------------

void TBulkTaskThread::pause(int ms) const {
  pauseMicroseconds(ms * 1000);
}

void TBulkTaskThread::pauseMicroseconds(int us) const {
  if (us <= 0) return;
  std::unique_lock lock(m_pauseMutex);
  (void)m_pauseWake.wait_for(lock, std::chrono::microseconds(us), [this] { return stopped(); });
}

int TBulkTaskThread::wireMicroseconds(size_t bytes) const {
  const std::shared_ptr<TMIDIProxyInOut> link = m_api.transport();
  const unsigned rate = link ? link->wireBytesPerSecond() : 0;
  if (rate == 0) return 0;
  // The product is formed in 64 bits because bytes times a million soon passes the int range. At
  // 3125 bytes a second, 250 bytes take 80,000 microseconds. The cap at half of INT_MAX leaves the
  // caller room to add the sysex interval.
  return static_cast<int>(std::min<uint64_t>(uint64_t{bytes} * 1'000'000 / rate, INT_MAX / 2));
}

bool TBulkTaskThread::write(const std::vector<uint8_t>& message) {
  if (!message.empty() && m_api.writeMessage(message.data(), message.size())) return true;
  setError(memapi::kResultFailure);
  return false;
}

long TBulkTaskThread::request(const std::vector<uint8_t>& message, int kind, long a, long b, long c,
                              int timeout, const std::function<void()>& prepare) {
  // A stop that came before the handler was current could not release it: checked with the
  // handler current, so that no stop is missed.
  return requestReply(
      m_api, message, kind, a, b, c, static_cast<unsigned long>(std::max(timeout, 0)),
      [this]() -> long {
        if (!stopped()) return 0;
        return error() ? error() : memapi::kResultCancelled;
      },
      prepare);
}

// The handler is told error(), not code: if another failure came first, that one stayed stored and
// is the one reported. This is why setError() runs first.
void TBulkTaskThread::failed(long code) {
  setError(code);
  if (m_handler) (void)m_handler->MPAbort(nullptr, static_cast<std::int32_t>(error()));
}

// ---- The run ----------------------------------------------------------------------------------

bool TBulkTaskThread::selected(QChar letter, int index) const {
  const auto category = m_selection->constFind(letter);
  return category != m_selection->cend() && category->value(index, false);
}

// Must count as handleIndex() does: one step for each index a full run reaches, even one its flags
// then exclude, and one for each marked index of a selection.
int TBulkTaskThread::countEntries(const std::vector<TLibraryInfo*>& categories) const {
  int total = 0;
  for (const TLibraryInfo* category : categories) {
    for (const memapi::TIndexRange& r : category->ranges()) {
      if (!m_selection) {
        // A full run takes a category's slot-0 entry in a pass of its own and ends the category
        // at that row: the rows behind it are for selections only.
        if (r.first == memapi::kSlotZeroEntry) {
          total += 1;
          break;
        }
        // Both ends belong to the range, so 0 to 99 gives 100. A range that ends before it starts
        // adds nothing instead of lowering the total.
        total += std::max(0, r.last - r.first + 1);
        continue;
      }
      if (r.last < 0) continue;
      const auto marks = m_selection->constFind(category->letter());
      if (marks == m_selection->cend()) continue;
      // The map is sorted by index, so the walk covers just the marks inside the range. A key may
      // hold false: with 3 true, 5 false and 9 true, the range 0 to 7 gives 1.
      for (auto it = marks->lowerBound(r.first); it != marks->cend() && it.key() <= r.last; ++it)
        total += it.value() ? 1 : 0;
    }
  }
  return total;
}

void TBulkTaskThread::run() {
  const TMetersHalted meters(m_api);
  const bool toConsole = !fromConsole();

  std::vector<TLibraryInfo*> categories(m_table.cbegin(), m_table.cend());
  // Categories of equal order keep the order of the table's keys, because the sort is stable.
  std::stable_sort(categories.begin(), categories.end(),
                   [](const TLibraryInfo* a, const TLibraryInfo* b) {
                     return a->syncOrder() < b->syncOrder();
                   });
  {
    QMutexLocker guard(&m_progressMutex);
    m_progressValue = 0;
    m_progressTotal = countEntries(categories);
  }
  // A cancel that came before the run began stays: it ends the run at the first check.
  setProgressText(tr("Configuring console: Prologue"));
  if (m_selection) {
    setProgressText(tr("Library Synchronization..."));
  } else {
    // With true as the last argument the return value is used as a step count, here for prologue
    // and epilogue together; with false it is a result code. The steps join the total before the
    // prologue is sent.
    incProgressTotal(int(m_api.prepareForBulkTransfer(toConsole, true, true) +
                         m_api.prepareForBulkTransfer(toConsole, false, true)));
    if (const long result = m_api.prepareForBulkTransfer(toConsole, true, false); result != 0)
      failed(result);
  }
  if (!error() && toConsole && !m_selection) {
    // The automix library belongs to the model, hence the lock. A non-zero result makes stopped()
    // true, so the passes, the epilogue and the closing request are all skipped.
    QMutexLocker guard(&m_api.modelLock());
    if (mem::CAutomixLibrary* automix = m_api.autoMixLibrary())
      setError(automix->CheckRemoteMemCapacity());
  }
  // In a full run to the console confirmConsoleAnswers() takes one of the two steps. The other is
  // closed at the end, when a run without error sets the value to the total.
  incProgressTotal(toConsole && !m_selection ? 2 : 1);

  if (!m_selection) runPass(categories, Pass::kSlotZero);
  runPass(categories, Pass::kEntries);

  if (!m_selection && !stopped()) {
    setProgressText(tr("Configuring console: Epilogue"));
    if (const long result = m_api.prepareForBulkTransfer(toConsole, false, false); result != 0)
      failed(result);
  }
  // Nothing the console is sent answers: what a full run sent is only known to have reached the
  // console when it answers a request sent after it. (A selection's run stays one message.)
  if (toConsole && !m_selection && !stopped()) {
    if (const long result = confirmConsoleAnswers(); result != 0) failed(result);
  }
  setProgressText(std::nullopt);
  // A run that a stop cut short did not synchronise everything: it says so.
  if (!error() && (state() & (kTerminationRequested | kCancelled)))
    setError(memapi::kResultCancelled);
  if (!error()) {
    {
      QMutexLocker guard(&m_progressMutex);
      m_progressValue = m_progressTotal;
    }
    updateTimer();
  }
}

void TBulkTaskThread::runPass(const std::vector<TLibraryInfo*>& categories, Pass pass) {
  for (TLibraryInfo* category : categories) {
    if (stopped()) return;
    const auto ranges = category->ranges();
    for (size_t r = 0; r < ranges.size(); ++r) {
      if (stopped()) return;
      const memapi::TIndexRange& range = ranges[r];
      const bool slotZeroRow = range.first == memapi::kSlotZeroEntry;
      if (pass == Pass::kSlotZero) {
        if (!slotZeroRow) continue;
        handleIndex(*category, range, memapi::kSlotZeroEntry, r == 0, pass);
        continue;
      }
      // A full run ends a category at its slot-0 row; a selection reaches every row.
      if (slotZeroRow && !m_selection) break;
      for (int i = range.first; i <= range.last; ++i) {
        if (stopped()) return;
        // The fourth argument is true for the category's first index alone: with ranges 0 to 9 and
        // 20 to 29 it is set for 0 but not for 20, so the index table is not exchanged again for
        // each range.
        handleIndex(*category, range, i, r == 0 && i == range.first, pass);
      }
    }
  }
}

void TBulkTaskThread::handleIndex(TLibraryInfo& category, const memapi::TIndexRange& range, int i,
                                  bool firstOfCategory, Pass pass) {
  const QChar letter = category.letter();
  const int wire = memapi::bulkWireIndex(static_cast<char>(letter.toLatin1()), i);
  if (m_selection) {
    if (!selected(letter, i)) return;
    incProgressValue(1);
  } else {
    incProgressValue(1);
    if (range.flags & memapi::kRangeSelectiveOnly) return;
  }
  // The progress report above may have led the handler to cancel, so the stop is checked again
  // before anything is sent.
  if (stopped()) return;
  const int partial = memapi::kRangeInDocuments | memapi::kRangePartialSync;
  // Both bits are needed: a range with only one of them is skipped unless the run covers all
  // libraries. This holds for selected entries too.
  if (!(state() & kAllLibraries) && (range.flags & partial) != partial) return;
  setProgressText(category.name());

  if (!m_selection && firstOfCategory && category.category().dumps.hasIndexTable) {
    if (const long result = exchangeIndexTable(category, pass); result != 0) return failed(result);
  }
  // In a full run the slot-0 entries are fetched even when the run goes to the console. A
  // selection has only the entry pass, so there they follow the direction of the run.
  if (fromConsole() || pass == Pass::kSlotZero) {
    if (const long result = fetchEntry(category, wire); result != 0) return failed(result);
    return;
  }
  if (const long result = sendEntry(category, range, i, wire); result != 0) setError(result);
}

long TBulkTaskThread::exchangeIndexTable(TLibraryInfo& category, Pass pass) {
  const auto device = static_cast<uint8_t>(m_api.midiCommunicationChannel());
  if (fromConsole()) {
    const auto message = memapi::buildIndexTableRequest(device, category.libraryNumber());
    if (!message) return 0;
    return request(*message, Handler::kIndexTable, Handler::kIndexTableKey, category.wireLibrary(),
                   0, category.timeout());
  }
  if (pass != Pass::kEntries) return 0;
  (void)m_api.postSetLibIndexTable(category.libraryNumber());
  pauseMicroseconds(TMemAPIBasic::durations().bulkRequestPauseUs);
  return 0;
}

long TBulkTaskThread::fetchEntry(TLibraryInfo& category, int wire) {
  const char letter = static_cast<char>(category.letter().toLatin1());
  const auto forget = [this, &category] {
    // Blocks of an earlier answer that come late find nothing to join: the editor's copy of
    // the entry stays as it was unless a whole dump arrives (and a whole one that comes after
    // the request was given up is not taken either).
    QMutexLocker guard(&m_api.modelLock());
    category.reset();
  };
  const auto device = static_cast<uint8_t>(m_api.midiCommunicationChannel());
  // forget runs before each sending, so blocks gathered for a first try are not mixed with those
  // of the second. The model lock is not held during the wait, because the receiver takes it to
  // count blocks.
  const long result = request(memapi::buildBulkRequestMsg(device, letter, wire), Handler::kBulkDump,
                              letter, wire, 0, category.timeout(), forget);
  if (result != 0) {
    forget();
    QMutexLocker guard(&m_api.modelLock());
    category.giveUp(wire);
  }
  return result;
}

long TBulkTaskThread::confirmConsoleAnswers() {
  incProgressValue(1);
  const auto device = static_cast<uint8_t>(m_api.midiCommunicationChannel());
  const memapi::TBulkJob& job = memapi::s_closingRequest;
  const auto message = memapi::buildParamRequestMsg(device, job.element,
                                                    static_cast<unsigned>(job.param), job.channel);
  // Unlike in exchangeIndexTable(), a message that cannot be built is a failure: without the
  // request nothing would show that the console took in the run.
  if (!message) return memapi::kResultFailure;
  return request(*message, Handler::kParamChange, job.element, job.param, job.channel,
                 TMemAPIBasic::durations().replyTimeout);
}

long TBulkTaskThread::sendEntry(TLibraryInfo& category, const memapi::TIndexRange& range, int i,
                                int wire) {
  const char letter = static_cast<char>(category.letter().toLatin1());
  // An offset above 255 makes the accessor read current data instead of a stored slot. It then
  // gets i minus the offset as its sub-index: with offset 512 and i 515 that is 3.
  const bool current = range.offset > 255;
  const auto index = static_cast<unsigned short>(category.normalize(i));
  const auto first = static_cast<unsigned short>(range.first);
  TGetSetDataInterface* accessor = category.accessor();
  unsigned long size =
      accessor ? static_cast<unsigned long>(std::max(accessor->getDataInfo(current, index, first), 0))
               : 0;
  if (size > 0) {
    if (m_entry.size() < size) m_entry.resize(size);
    // size goes in as the room in m_entry and comes back as the length of the data, which can be
    // smaller, as for packed scene data. m_entry only grows, so its own size does not tell the
    // entry's length.
    const int result = accessor->getData(current, index, static_cast<unsigned short>(i - range.offset),
                                         m_entry.data(), size, first, true);
    if (result != 0) return result;
  }
  const auto device = static_cast<uint8_t>(m_api.midiCommunicationChannel());
  const int library = category.libraryNumber();
  const memapi::BulkDumpFacts& dumps = category.category().dumps;
  if (dumps.hasIndexTable && wire < 256) {
    // A protected slot of the console would refuse the dump or the clear.
    const auto protectOff = memapi::buildFunctionRequest(
        device, library, 0, 0, static_cast<uint16_t>(i), memapi::kFuncProtect, {});
    if (protectOff && !write(*protectOff)) return error();
    pauseMicroseconds(TMemAPIBasic::durations().bulkRequestPauseUs);
  }
  if (size > 0) {
    const size_t blocks = memapi::bulkBlockCount(size);
    // Checked before the first block goes out, so that an entry too long for its category does not
    // leave a partial dump in the console.
    if (blocks > dumps.maxBlocks) return memapi::kResultFailure;
    // countEntries() planned one step for the entry itself. Its blocks are known only now and come
    // on top, so the total grows during the run.
    incProgressTotal(static_cast<int>(blocks));
    for (size_t k = 0; k < blocks; ++k) {
      // This 0 does not make the run a success: run() turns a cancel into kResultCancelled, and an
      // error is already stored.
      if (stopped()) return 0;
      const size_t at = k * memapi::kBulkBlockBytes;
      const size_t n = std::min<size_t>(memapi::kBulkBlockBytes, size - at);
      const memapi::SysexMessage block =
          memapi::buildBulkDump(device, letter, wire, static_cast<int>(k),
                                static_cast<int>(blocks - 1),
                                std::span<const uint8_t>(m_entry.data() + at, n));
      if (!write(block)) return error();
      incProgressValue(1);
      // The console's pause after a block begins when the block has left the wire.
      pauseMicroseconds(wireMicroseconds(block.size()) + m_api.sysexInterval() * 1000);
    }
  } else if (category.wireLibrary() >= 0) {
    // Reached when the accessor reports no data: the slot is cleared so that the console does not
    // keep an entry the editor lacks. A category with a negative wire library gets no clear.
    const auto clear = memapi::buildFunctionRequest(device, library, 0, 0, static_cast<uint16_t>(i),
                                                    memapi::kFuncClear, {});
    if (clear && !write(*clear)) return error();
    pauseMicroseconds(TMemAPIBasic::durations().bulkRequestPauseUs);
  }
  return 0;
}
