// Erasing the document, and the File menu's session commands.
#include <memapi/mem_api_basic.h>

#include <memapi/mem_api_basic_state.h>

#include <guiserver/app_server.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMutexLocker>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <atomic>

namespace {

// New documents since the module was loaded: "Untitled 1", "Untitled 2", ...
std::atomic<int> s_untitledCount{0};

// The library window, when one is open: the window whose lists a session command refreshes.
QWidget* libraryWindow(const QWidgetList& editors) {
  for (QWidget* w : editors)
    if (w && w->inherits("Library")) return w;
  return nullptr;
}

}  // namespace

void TMemAPIBasic::eraseCurrentDocument() {
  CAppServer::PrepareForBusyAction(nullptr);
  const bool wasOnline = online();
  setOnline(false);
  window_closeAllAlsoDelete(m_d->m_keepLibraryWindow, true);
  CAppServer::PrepareForBusyAction(nullptr);
  terminateMemApiTaskObject();
  {
    QMutexLocker guard(&m_d->m_modelLock);
    setDocumentDirty(false);
    setDocumentSaved(false);
    m_d->m_spare1 = QVariant();
    m_d->m_spare2 = QVariant();
  }
  killClipboard();
  killUndo();
  // Without the model lock: the reset stops and restarts the change dispatch, whose scan takes
  // that lock.
  reset2defaults();
  setOnline(wasOnline);
}

void TMemAPIBasic::adoptHostSession() {
  QMutexLocker guard(&m_d->m_modelLock);
  setFileName(QString());
  setDocumentSaved(false);
}

QWidget* TMemAPIBasic::dialogParent() const {
  QMdiArea* area = workspace();
  if (!area) return nullptr;
  QMdiSubWindow* active = area->activeSubWindow();
  return active ? static_cast<QWidget*>(active) : area;
}

void TMemAPIBasic::later(void (TMemAPIBasic::*fn)()) {
  QPointer<TMemAPIBasic> self(this);
  QTimer::singleShot(durations().documentFollowUp, this, [self, fn] {
    if (self && !self->terminating()) (self.data()->*fn)();
  });
}

bool TMemAPIBasic::performNewSession() {
  m_d->m_keepLibraryWindow = false;
  if (QWidget* library = libraryWindow(m_d->m_editorList)) {
    // A library window with a file of its own that must not be abandoned stays open.
    bool keep = false;
    if (QMetaObject::invokeMethod(library, "checkForFileAbort", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, keep), Q_ARG(bool, false)))
      m_d->m_keepLibraryWindow = keep;
  }
  (void)discardCurrentDocument(dialogParent(), 0, false);
  if (documentDirty()) {  // the user kept the document
    m_d->m_keepLibraryWindow = false;
    return false;
  }
  eraseCurrentDocument();
  m_d->m_keepLibraryWindow = false;
  QMutexLocker guard(&m_d->m_modelLock);
  QString name = QStringLiteral("Untitled ") + QString::number(++s_untitledCount);
  updateDocumentStatus(name);
  setDocumentSaved(false);
  return true;
}

void TMemAPIBasic::doNewSession() {
  TSessionCommand command(*this);
  if (!actionPossible()) return;
  if (performNewSession()) {
    resetScrollPos();
    setupSampleFreq();
    later(&TMemAPIBasic::editor_mixer);
  }
  later(&TMemAPIBasic::redrawLibList);
}

void TMemAPIBasic::newSession() {
  TSessionCommand command(*this);
  if (actionPossible()) (void)performNewSession();
}

void TMemAPIBasic::openSession() {
  TSessionCommand command(*this);
  if (actionPossible()) {
    if (load(dialogParent(), 0) == memapi::kResultOk) resetScrollPos();
    later(&TMemAPIBasic::redrawLibList);
  }
  setupSampleFreq();
}

void TMemAPIBasic::saveSession() {
  TSessionCommand command(*this);
  if (actionPossible()) (void)save(dialogParent(), 0);
}

void TMemAPIBasic::saveSessionAs() {
  TSessionCommand command(*this);
  if (actionPossible()) (void)saveAs(dialogParent(), 0);
}

void TMemAPIBasic::resetScrollPos() {
  QMdiArea* area = workspace();
  if (!area) return;
  const Qt::ScrollBarPolicy horizontal = area->horizontalScrollBarPolicy();
  const Qt::ScrollBarPolicy vertical = area->verticalScrollBarPolicy();
  if (horizontal == Qt::ScrollBarAlwaysOff && vertical == Qt::ScrollBarAlwaysOff) return;
  // Off and on again: the view returns to its origin.
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
  area->setHorizontalScrollBarPolicy(horizontal);
  area->setVerticalScrollBarPolicy(vertical);
}

void TMemAPIBasic::redrawLibList() {
  if (QWidget* library = libraryWindow(m_d->m_editorList))
    QMetaObject::invokeMethod(library, "updateList", Qt::DirectConnection);
}
