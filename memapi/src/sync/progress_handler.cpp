#include "sync/progress_handler.h"

#include <memapi/mem_api_basic.h>

#include "core/gui_thread.h"
#include "core/sync_thread.h"

#include <guiserver/marshall_event.h>
#include <platform/module_interfaces.h>

#include <QMutexLocker>

#include <algorithm>

namespace {

// The module's dialog look: a titled dialog with a system menu and no other buttons.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
constexpr int kMinimumWidth = 360;

void doMPProgress_bridge(QObject* target) {
  if (auto* handler = qobject_cast<PrivateIMPClientProgressHandler*>(target))
    handler->doMPProgress();
}

}  // namespace

PrivateIMPClientProgressHandler::PrivateIMPClientProgressHandler(TMemAPIBasic* api,
                                                                 QWidget* parent)
    : QProgressDialog(parent, kDialogFlags), m_api(api) {
  setModal(true);
  if (api) setWindowTitle(api->componentName() + tr(" - Synchronization..."));
  const QSize initial = sizeHint();
  setMinimumSize(std::max(kMinimumWidth, initial.width()), initial.height());
  connect(this, &QProgressDialog::canceled, this, [this] { m_cancelled = true; });
  if (api)
    connect(this, &QProgressDialog::canceled, api, &TMemAPIBasic::cancelSyncrohnization);
}

PrivateIMPClientProgressHandler::~PrivateIMPClientProgressHandler() = default;

HRESULT PrivateIMPClientProgressHandler::QueryInterface(REFIID iid, LPVOID* out) {
  if (!out) return E_INVALIDARG;
  if (IsEqualIID(iid, IID_IUnknown)) {
    *out = static_cast<IUnknown*>(static_cast<IMPClientProgressHandler*>(this));
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT PrivateIMPClientProgressHandler::MPProgress(IUnknown*, int progress, int total,
                                                    unsigned short* text) {
  if (!mainThreadRunning()) {
    QMutexLocker guard(&m_lock);
    // The latest report replaces one the GUI thread has not shown yet.
    m_pending = std::make_unique<TProgressParams>(text, progress, total);
    if (!m_updatePosted) {
      m_updatePosted = memapi::postToGuiThread(new TMarshallEvent(this, doMPProgress_bridge));
    }
    return S_OK;
  }
  // The report state is decided under the lock; the dialog is moved and the memory API told
  // after it: the modal dialog runs the GUI thread's events while it moves, and a reporter may
  // hold the model lock while it waits for this one.
  QString label;
  bool newLabel = false;
  bool moveBar = false;
  bool cancelled;
  {
    QMutexLocker guard(&m_lock);
    m_updatePosted = false;
    if (text) {
      label = QString::fromUtf16(reinterpret_cast<const char16_t*>(text));
      newLabel = label != m_labelText;
      if (newLabel) m_labelText = label;
    }
    // A cancelled dialog stays closed: a report still on its way moves nothing.
    if (progress <= total && progress != m_lastProgress && !m_cancelled) {
      m_lastProgress = progress;
      moveBar = true;
    }
    cancelled = m_cancelled;
  }
  if (newLabel) setLabelText(label);
  if (moveBar) {
    setMaximum(total);
    setValue(progress);
  }
  if (cancelled || wasCanceled()) {
    if (m_api) m_api->terminateBulkTask(memapi::kResultCancelled);
  } else if (progress == total) {
    setCancelButtonText(tr("Done"));
  }
  return S_OK;
}

HRESULT PrivateIMPClientProgressHandler::MPAbort(IUnknown*, std::int32_t code) {
  if (m_api) m_api->terminateBulkTask(code);
  return S_OK;
}

void PrivateIMPClientProgressHandler::doMPProgress() {
  std::unique_ptr<TProgressParams> report;
  {
    QMutexLocker guard(&m_lock);
    report = std::move(m_pending);
    m_updatePosted = false;
  }
  if (report)
    (void)MPProgress(nullptr, report->progress(), report->total(),
                     const_cast<unsigned short*>(report->text()));
}

int PrivateIMPClientProgressHandler::lastProgress() const {
  QMutexLocker guard(&m_lock);
  return m_lastProgress;
}
