// The synchronisations the module starts itself: the re-synchronisation dialog, one
// synchronisation behind its progress dialog, and the selective synchronisation of chosen
// entries or of one channel's current data.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>
#include <memapi/prompter.h>

#include "core/gui_thread.h"
#include "core/sync_thread.h"
#include "sync/progress_handler.h"
#include "sync/sync_failure.h"

#include <guiserver/marshall_event.h>

#include <memory/result_codes.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMutexLocker>
#include <QPointer>

#include <atomic>
#include <memory>

namespace {

void askUser2sync_bridge(QObject* target) {
  auto* api = qobject_cast<TMemAPIBasic*>(target);
  if (api && !api->terminating()) api->askUser2sync();
}

// The minimum time a synchronisation runs before its progress dialog shows (ms).
constexpr int kProgressMinimumDuration = 666;

// Raises a count of the memory API for its lifetime; the events a modal dialog runs may end the
// memory API meanwhile, and then nothing is lowered.
template <void (TMemAPIBasic::*Raise)() const, void (TMemAPIBasic::*Lower)() const>
class TRaisedWhileAlive {
 public:
  explicit TRaisedWhileAlive(TMemAPIBasic& api) : m_api(&api) { (api.*Raise)(); }
  ~TRaisedWhileAlive() {
    if (m_api) (m_api.data()->*Lower)();
  }
  TRaisedWhileAlive(const TRaisedWhileAlive&) = delete;
  TRaisedWhileAlive& operator=(const TRaisedWhileAlive&) = delete;

 private:
  QPointer<TMemAPIBasic> m_api;
};
using TModalWhileAlive =
    TRaisedWhileAlive<&TMemAPIBasic::blockWexlnCommands, &TMemAPIBasic::unblockWexlnCommands>;

}  // namespace

QString memapi::syncFailureText(long result) {
  if (result == kResultOk || result == kResultCancelled) return QString();
  if (result == mem::kNotEnoughMemory)
    return TMemAPIBasic::tr(
        "Synchronization failed.\n\nNot enough Automix memory is available on the "
        "console.\nPlease clear some Automix data in the Library window and try again.");
  return TMemAPIBasic::tr("Synchronization failed.\n\nPlease ensure that your cables are connected.");
}

long TMemAPIBasic::selectiveSync(bool pcToConsole, std::unique_ptr<TSyncSelection> selection) {
  return selectiveSync(pcToConsole, selection.release());
}

long TMemAPIBasic::selectiveSync(bool pcToConsole, TSyncSelection* selection) {
  return spawnSyncJob(pcToConsole, true, selection);
}

long TMemAPIBasic::syncCurrentData(bool pcToConsole, int library, unsigned short module,
                                   unsigned short index, bool current) {
  const auto entry =
      static_cast<unsigned short>(getIndexForCurrentDataBulk(library, module, index, current));
  auto selection = std::make_unique<TSyncSelection>();
  (*selection)[QChar(static_cast<unsigned char>(getBulkCategoryID(library)))][entry] = true;
  return selectiveSync(pcToConsole, std::move(selection));
}

long TMemAPIBasic::spawnSyncJob(bool pcToConsole, bool allLibraries, TSyncSelection* selection) {
  std::unique_ptr<TSyncSelection> owned(selection);
  if (terminating()) return memapi::kResultCancelled;
  QPointer<PrivateIMPClientProgressHandler> dialog;
  std::unique_ptr<TSimpleSyncThread> worker;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    if (bulkTaskRunning() || m_d->m_syncWorker) {
      // A fetch waits for its turn; a transfer to the console is not turned into one.
      if (!pcToConsole) pushSelectiveDesc(std::move(owned));
      return memapi::kResultFailure;
    }
    if (!mainThreadRunning()) {
      // No dialog can be shown on this thread: the synchronisation runs on it without one.
      guard.unlock();
      return pcToConsole ? syncConsoleWithPc(allLibraries, nullptr, owned.release())
                         : syncPcWithConsole(allLibraries, nullptr, owned.release());
    }
    QWidget* parent = m_d->m_workspace ? m_d->m_workspace->parentWidget() : nullptr;
    dialog = new PrivateIMPClientProgressHandler(this, parent);
    dialog->setAutoClose(true);
    dialog->setAutoReset(true);
    dialog->setMinimumDuration(kProgressMinimumDuration);
    dialog->setValue(0);
    worker = std::make_unique<TSimpleSyncThread>(this, pcToConsole, allLibraries, dialog.data(),
                                                 dialog.data(), owned.release());
    m_d->m_syncWorker = worker.get();
  }
  // The end of the work wakes the GUI thread's wait for events.
  auto finished = std::make_shared<std::atomic<bool>>(false);
  QObject::connect(
      worker.get(), &QThread::finished, worker.get(),
      [finished] {
        *finished = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
      },
      Qt::DirectConnection);
  worker->start(QThread::NormalPriority);
  const QPointer<TMemAPIBasic> self(this);
  {
    const TModalWhileAlive modal(*this);
    prompter().runProgress(*dialog, [finished] { return finished->load(); });
  }
  worker->wait();
  if (!self) {
    // The memory API went while the dialog ran; its teardown stopped the synchronisation.
    if (dialog) dialog->deleteLater();
    return memapi::kResultCancelled;
  }
  {
    QMutexLocker guard(&m_d->m_modelLock);
    m_d->m_syncWorker = nullptr;
  }
  long result = worker->result();
  if (dialog && dialog->cancelled()) {
    terminateBulkTask(memapi::kResultCancelled);
    result = memapi::kResultCancelled;
  }
  worker.reset();
  QCoreApplication::sendPostedEvents();
  if (dialog) dialog->deleteLater();
  return result;
}

void TMemAPIBasic::askUser2sync() {
  if (!mainThreadRunning()) {
    memapi::postToGuiThread(new TMarshallEvent(this, askUser2sync_bridge));
    return;
  }
  if (!actionPossible() || count(m_d->m_syncDialogCount) >= 1) return;
  const TRaisedWhileAlive<&TMemAPIBasic::raiseSyncDialogCount, &TMemAPIBasic::lowerSyncDialogCount>
      open(*this);
  const QPointer<TMemAPIBasic> self(this);
  const QString caption = componentName() + QStringLiteral(" - Synchronization");
  QWidget* parent = m_d->m_workspace ? m_d->m_workspace->parentWidget() : nullptr;
  TPrompter::SyncChoice choice;
  {
    const TModalWhileAlive modal(*this);
    choice = prompter().askSynchronization(parent, caption);
  }
  if (!self) return;
  if (choice.accepted && choice.direction >= 0) {
    const long result = spawnSyncJob(choice.direction == 1, choice.allLibraries, nullptr);
    if (!self) return;
    const QString text = memapi::syncFailureText(result);
    if (result == memapi::kResultOk) {
      updatePatchEditor();
    } else if (!text.isEmpty()) {
      const TModalWhileAlive modal(*this);
      prompter().message(m_d->m_workspace ? m_d->m_workspace->parentWidget() : nullptr,
                         TPrompter::Kind::Warning, caption, text);
    }
    if (!self) return;
    if (auto* api = qobject_cast<TMemAPI*>(this)) api->resetMeterPeakHold();
  }
}
