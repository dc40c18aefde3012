// The progress dialog of a synchronisation the module starts itself: a modal progress dialog that
// is also the host's progress interface, so the bulk thread reports to it as it would to the
// host's. Reports from other threads are copied and handed to the GUI thread as one posted call
// at a time: the latest report replaces one not yet shown, so a burst shows only its last. A
// report whose progress equals the last shown one leaves the bar alone; at the end the cancel
// button reads "Done". The dialog's cancel, and a cancel seen when a report is shown, cancel the
// synchronisation.
//
// Threads: the dialog lives in the GUI thread; MPProgress and MPAbort may be called from any
// thread. The handler's lock guards its report state only: it is taken inside the model lock
// (the bulk receiver reports under it), and nothing else is done while it is held, neither the
// dialog's moves (which run the GUI thread's events) nor a call into the memory API. The
// reference count is not kept: the dialog's creator owns it.
#pragma once

#include <platform/host_interfaces.h>

#include <QMutex>
#include <QPointer>
#include <QProgressDialog>
#include <QRecursiveMutex>
#include <QString>

#include <memory>

class TMemAPIBasic;
class TProgressParams;

class PrivateIMPClientProgressHandler : public QProgressDialog, public IMPClientProgressHandler {
  Q_OBJECT
 public:
  // The progress value before any report: it lets the first report through.
  static constexpr int kNoProgress = static_cast<int>(0xDEADBEEF);

  PrivateIMPClientProgressHandler(TMemAPIBasic* api, QWidget* parent);
  ~PrivateIMPClientProgressHandler() override;

  HRESULT QueryInterface(REFIID iid, LPVOID* out) override;
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  // text: zero-ended UTF-16, or null for none. Always S_OK.
  HRESULT MPProgress(IUnknown* sender, int progress, int total, unsigned short* text) override;
  // Ends the synchronisation with code (terminateBulkTask); S_OK.
  HRESULT MPAbort(IUnknown* sender, std::int32_t code) override;

  int lastProgress() const;
  // Whether the user cancelled (kept, unlike wasCanceled(), through a later reset).
  bool cancelled() const { return m_cancelled; }

 public Q_SLOTS:
  // Shows the report waiting for the GUI thread, if any.
  void doMPProgress();
  void stillProcessing() {}

 private:
  QPointer<TMemAPIBasic> m_api;
  mutable QRecursiveMutex m_lock;
  QString m_labelText;
  bool m_updatePosted = false;
  std::unique_ptr<TProgressParams> m_pending;
  int m_lastProgress = kNoProgress;
  bool m_cancelled = false;  // GUI thread
};
