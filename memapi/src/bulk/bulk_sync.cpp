// The memory API's side of the bulk synchronisation: starting one run on the bulk thread and
// waiting for it, stopping it, the prologue and epilogue of a full run, and the entry index of a
// channel's current data.
#include <memapi/mem_api.h>

#include <memapi/bulk_categories.h>
#include <memapi/mem_api_basic_state.h>
#include <memapi/sysex_messages.h>

#include "bulk/bulk_job_lists.h"
#include "bulk/bulk_task_thread.h"
#include "core/model_snapshot.h"
#include "link/reply_handler.h"

#include <QMdiArea>
#include <QMutexLocker>

#include <algorithm>
#include <vector>

long TMemAPI::sync(bool fromConsole, bool allLibraries, IMPClientProgressHandler* handler,
                   TSyncSelection* selection) {
  std::unique_ptr<TSyncSelection> owned(selection);
  QMutexLocker syncGuard(&m_syncMutex);
  TBulkTaskThread* bulk = nullptr;
  std::unique_ptr<TModelSnapshot> before;
  {
    std::unique_ptr<TBulkTaskThread> previous;
    {
      QMutexLocker guard(&m_d->m_modelLock);
      previous = std::move(m_bulkThread);
    }
    previous.reset();  // joined
    QMutexLocker guard(&m_d->m_modelLock);
    // The teardown looks for the thread under this lock once termination has begun: a run is
    // either seen and stopped there, or never begins.
    if (terminating()) return memapi::kResultCancelled;
    if (!m_d->m_transport) return memapi::kResultUnexpected;
    m_bulkThread = std::make_unique<TBulkTaskThread>(owned.release(), fromConsole,
                                                     *libMapper(true), *this, handler,
                                                     allLibraries);
    bulk = m_bulkThread.get();
    before = std::make_unique<TModelSnapshot>(*this);
  }
  bulk->start(QThread::NormalPriority);
  const bool started = bulk->isRunning() || bulk->isFinished();
  bulk->wait();
  std::unique_ptr<TBulkTaskThread> done;
  long result;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    done = std::move(m_bulkThread);
    result = !started ? memapi::kResultFailure : done ? done->error() : memapi::kResultCancelled;
    // A run that failed or was cancelled leaves the model as it was before it began, part of
    // the console's memory and part of the editor's being no state to go on from. Nothing is
    // sent to the console for it.
    if (result != memapi::kResultOk && !terminating()) (void)before->restore();
  }
  return result;
}

long TMemAPI::syncConsoleWithPc(bool allLibraries, IMPClientProgressHandler* handler,
                                TSyncSelection* selection) {
  QMutexLocker syncGuard(&m_syncMutex);
  const long result = sync(false, allLibraries, handler, selection);
  // A failed run put back what its prologue had read from the console.
  if (result != memapi::kResultOk && workspace() && !terminating())
    ForceRecursiveUpdate(*this, nullptr);
  return result;
}

long TMemAPI::syncPcWithConsole(bool allLibraries, IMPClientProgressHandler* handler,
                                TSyncSelection* selection) {
  // Held across the refresh too, so that the teardown waits for all of it.
  QMutexLocker syncGuard(&m_syncMutex);
  const long result = sync(true, allLibraries, handler, selection);
  // The undo history goes with the model it was made on: kept when a failed run put the model
  // back as it was.
  if (result == memapi::kResultOk) killUndo();
  if (workspace() && !terminating()) ForceRecursiveUpdate(*this, nullptr);
  return result;
}

bool TMemAPI::bulkTaskRunning() const {
  QMutexLocker guard(&m_d->m_modelLock);
  return m_bulkThread != nullptr;
}

void TMemAPI::terminateBulkTask(long code) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (!m_bulkThread || !m_bulkThread->terminate(code)) return;
  // A request waiting for its answer ends at once.
  releaseCurrentReply(code != 0 ? code : memapi::kResultCancelled);
}

void TMemAPI::stopBulkTask() {
  terminateBulkTask(memapi::kResultCancelled);
  // The dialog's worker may not have reached sync yet: it finds termination begun and returns.
  if (m_d->m_syncWorker) m_d->m_syncWorker->wait();
  QMutexLocker syncGuard(&m_syncMutex);
  std::unique_ptr<TBulkTaskThread> left;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    left = std::move(m_bulkThread);
    if (left) {
      left->requestStop();
      releaseCurrentReply(memapi::kResultCancelled);
    }
  }
  // Joined before it is deleted, so that no part of the run outlives its object.
  if (left) left->wait();
  left.reset();
}

long TMemAPI::prepareForBulkTransfer(bool toConsole, bool getOnly, bool countOnly) {
  const std::span<const memapi::TBulkJob> jobs =
      getOnly ? memapi::s_getJobList : memapi::s_getSetJobList;
  if (countOnly) return static_cast<long>(jobs.size());
  if (!transport()) return memapi::kResultFailure;
  TBulkTaskThread* bulk;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    bulk = m_bulkThread.get();
  }
  const auto device = static_cast<uint8_t>(midiCommunicationChannel());
  for (const memapi::TBulkJob& job : jobs) {
    const auto global = static_cast<unsigned long>(job.element);
    const bool allParams = job.param == memapi::kAllOfThem;
    const bool allChannels = job.channel == memapi::kAllOfThem;
    const int params = allParams ? getNumParams(global) : 1;
    const int channels = allChannels ? getNumChannels(global) : 1;
    // Every row is a step of the progress, one that is not sent as well.
    if (bulk) {
      bulk->incProgressValue(1);
      if (bulk->stopped()) return 0;
    }
    if (params <= 0 || channels <= 0 || (params > 1 && channels > 1) || params > 127 ||
        channels > 127)
      continue;
    memapi::NS_LookupUtility::element_s element;
    if (!getLibBaseInfo(global, allParams ? 0 : static_cast<unsigned long>(job.param), element))
      continue;
    const unsigned paramByte = allParams ? memapi::kAllParamsOrChannels : unsigned(job.param);
    const unsigned channelByte = allChannels ? memapi::kAllParamsOrChannels : unsigned(job.channel);
    if (toConsole && !getOnly) {
      // Every value of the row, parameters outer and channels inner.
      std::vector<int32_t> values;
      {
        QMutexLocker guard(&m_d->m_modelLock);
        for (int p = 0; p < params; ++p)
          for (int c = 0; c < channels; ++c)
            values.push_back(static_cast<int32_t>(
                getIndParam(global, static_cast<unsigned long>(allParams ? p : job.param),
                            allChannels ? c : job.channel, 0)));
      }
      const auto message = memapi::buildElementWideParamChange(device, job.element, paramByte,
                                                               channelByte, values);
      if (message && !writeMessage(message->data(), message->size()))
        return memapi::kResultFailure;
      continue;
    }
    const auto message =
        memapi::buildParamRequestMsg(device, job.element, paramByte, int(channelByte));
    if (!message) continue;
    // A stop that came before the handler was current could not release it: asked with the
    // handler current. A stopped run ends here without an error of its own.
    bool stoppedHere = false;
    const long result = requestReply(*this, *message, TParamChangeResponeHandler::kParamChange,
                                     job.element, long(paramByte), long(channelByte),
                                     unsigned(std::max(durations().replyTimeout, 0)),
                                     [bulk, &stoppedHere]() -> long {
                                       stoppedHere = bulk && bulk->stopped();
                                       return stoppedHere ? memapi::kResultCancelled : 0;
                                     });
    if (stoppedHere) return 0;
    if (result != 0) return result;
  }
  return 0;
}

int TMemAPI::getIndexForCurrentDataBulk(int library, unsigned short module,
                                        unsigned short channel, bool second) const {
  int index = 256;
  if (library >= 1 && library <= 4)
    index = module >= 1 && module <= 4 ? 256 + 128 * module + channel : 256 + channel;
  else if (library == 5 || library == 6)
    index = 256 + channel;
  if (second && library != memapi::kLibAutomix) index += memapi::kSlotZeroEntry;
  return index;
}
