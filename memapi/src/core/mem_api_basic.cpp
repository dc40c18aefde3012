// TMemAPIBasic: construction and termination, names, the automix guard, the sample-rate
// derivation, the remembered page size, resource preloading, pair order and string tables.
#include <memapi/mem_api_basic.h>

#include <memapi/mem_api_basic_state.h>
#include <memapi/mem_api_task.h>
#include <memapi/notifiers.h>
#include <memapi/prompter.h>

#include "core/gui_thread.h"
#include "core/observer_proxy.h"
#include "core/ui_state.h"

#include <guiserver/marshall_event.h>

#include <memory/effect_types.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <QApplication>
#include <QBuffer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QAction>
#include <QMutexLocker>
#include <QPixmap>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

TMemAPIBasic::TDurations s_durations;
std::function<QObject*()> s_preloadFactory;

void preloadResources_bridge(QObject* target) {
  auto* api = qobject_cast<TMemAPIBasic*>(target);
  if (!api || api->terminating() || !s_preloadFactory) return;
  QMutexLocker guard(&api->modelLock());
  if (QObject* object = s_preloadFactory()) {
    object->setObjectName(QStringLiteral("preload object"));
    object->deleteLater();
  }
}

}  // namespace

const TMemAPIBasic::TDurations& TMemAPIBasic::durations() {
  return s_durations;
}

void TMemAPIBasic::setDurations(const TDurations& durations) {
  s_durations = durations;
}

// The port accessor a memory API is created with is its first transport's: the ports are always
// listed through the transport held at the time (portAccessor()).
TMemAPIBasic::TMemAPIBasic(const char* name, IMIDIPortAccessor*)
    : m_d(std::make_unique<State>(s_durations.sysexInterval)) {
  setObjectName(QString::fromLatin1(name));
  m_d->m_preferences.setOwner(this);
  m_d->m_uiState->setMemAPI(this);
  m_d->m_undoGroupTimer = new QTimer(this);
  m_d->m_undoGroupTimer->setSingleShot(true);
  connect(m_d->m_undoGroupTimer, &QTimer::timeout, this, &TMemAPIBasic::newUndoAction);
  // The host creates the memory API on its main thread, the GUI thread; a memory API made
  // elsewhere still receives its posted events and runs its timers there (its children move
  // with it).
  memapi::rememberGuiThread();
  QThread* gui = memapi::guiThread();
  if (gui && thread() != gui) {
    moveToThread(gui);
    m_d->m_uiState->moveToThread(gui);
  }
}

TMemAPIBasic::~TMemAPIBasic() {
  requestTermination();
}

void TMemAPIBasic::beginTermination() {
  QMutexLocker guard(&m_d->m_modelLock);
  m_d->m_terminating = true;
}

void TMemAPIBasic::requestTermination() {
  {
    QMutexLocker guard(&m_d->m_modelLock);
    m_d->m_terminating = true;
    // Once is enough: the destructors call it again, when this object is only partly there.
    if (m_d->m_terminated) return;
    m_d->m_terminated = true;
    delete std::exchange(m_d->m_blinkTimer, nullptr);
  }
  window_closeAllAlsoDelete(false, true);
  // The closed windows go now; only the GUI thread may run the toolkit's events.
  if (mainThreadRunning() && QCoreApplication::instance()) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The change dispatch ends before the observer proxies go: it may be activating one.
  terminateMemApiTaskObject();
  {
    QMutexLocker guard(&m_d->m_modelLock);
    const auto meter = m_d->m_observers.find(memapi::kMeterObserverKey);
    // The model's meter proxy is not the registry's to delete.
    if (meter != m_d->m_observers.end() && std::exchange(m_d->m_meterProxyGiven, false))
      (void)meter->second.release();
    m_d->m_observers.clear();
  }
  std::shared_ptr<TMIDIProxyInOut> transport;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    transport = std::move(m_d->m_transport);
  }
  dropOwnNotifiers();
  transport.reset();  // freed here unless a sender still holds it; then when it lets go
  killClipboard();
  killUndo();
  QMutexLocker guard(&m_d->m_modelLock);
  delete std::exchange(m_d->m_undoGroupTimer, nullptr);
  delete std::exchange(m_d->m_hardOnlineTimer, nullptr);
}

QString TMemAPIBasic::moduleName() const {
  return QStringLiteral("Sorvik");
}

QString TMemAPIBasic::componentName() const {
  QMutexLocker guard(&m_d->m_modelLock);
  QString name;
  if (QMdiArea* area = m_d->m_workspace.data()) {
    // The title as it shows: without the host's mark of unsaved changes ("[*]").
    if (QWidget* top = area->window()) name = top->windowTitle().remove(QStringLiteral("[*]"));
  }
  return name.isEmpty() ? moduleName() : name;
}

bool TMemAPIBasic::actionPossible() const {
  if (!(automixRunning() && online())) return true;
  // A box can only be shown on the GUI thread; elsewhere the refusal stands without it.
  if (!mainThreadRunning()) return false;
  TModalDialog modal(*this);
  QWidget* parent = nullptr;
  if (QMdiArea* area = m_d->m_workspace.data()) {
    QMdiSubWindow* active = area->activeSubWindow();
    parent = active ? static_cast<QWidget*>(active) : area;
  }
  prompter().message(parent, TPrompter::Kind::Warning, componentName(),
                     tr("This operation is not allowed during Automix Playback.\n\n"
                        "Please wait until the Automix is done."));
  return false;
}

void TMemAPIBasic::reset2defaults() {
  dropOwnNotifiers();
  setSoundMode(kSoundStereo);
}

void TMemAPIBasic::setupSampleFreq() {
  if (online() && hardOnline()) return;
  const long master = getIndParam(mem::kSetupDIOParam, mem::kDIOWcMaster, 0, 0);
  // Word-clock master 0, 2 and 3 run at their own rate; every other source counts as 48 kHz.
  const long fs = (master == 0 || master == 2 || master == 3) ? master : 1;
  // The rate follows the word clock; it is no part of the user's document (refused, the rate
  // the model has stays).
  (void)setIndParam(mem::kBackupCurrentFs, mem::kCurrentFs, 0, fs, dirtyAllWOmdFlags(), kPostNone);
}

QSize TMemAPIBasic::editor_mixer_size() {
  if (m_d->m_mixerSize.width() < 0 || m_d->m_mixerSize.height() < 0)
    m_d->m_mixerSize = QSize(996, 716);
  return m_d->m_mixerSize;
}

void TMemAPIBasic::change_editor_mixer_size(const QSize& size) {
  m_d->m_mixerSize = size;
}

void TMemAPIBasic::preloadResources() const {
  memapi::postToGuiThread(
      new TMarshallEvent(const_cast<TMemAPIBasic*>(this), preloadResources_bridge));
}

void TMemAPIBasic::setPreloadFactory(std::function<QObject*()> factory) {
  s_preloadFactory = std::move(factory);
}

int TMemAPIBasic::translatePairCh(int channel, bool toPairOrder, int pairedBlock0,
                                  int pairedBlock1) const {
  if (channel < 0 || channel > 31) return channel;
  const int block = channel / 32;
  const int paired = block == 0 ? pairedBlock0 : pairedBlock1;
  if (paired == 0) return channel;
  const int r = channel % 32;
  int mapped;
  if (toPairOrder)
    mapped = r < 16 ? 2 * r : 2 * (r - 16) + 1;
  else
    mapped = r % 2 == 0 ? r / 2 : 16 + (r - 1) / 2;
  return 32 * block + mapped;
}

bool TMemAPIBasic::stringTable(int table, QStringList& out) const {
  if (!stringTable(table)) return false;
  out.clear();
  QString text;
  QPixmap picture;
  const int count = maxStringIndex(table);
  for (int index = 0; index < count; ++index) {
    text.clear();
    getDisplayStringForValue(0, table, text, picture, index, 0);
    out.append(text);
  }
  return true;
}

// ---- Notification state ---------------------------------------------------------------------

int TMemAPIBasic::count(const int& counter) const {
  QMutexLocker guard(&m_d->m_modelLock);
  return counter;
}

void TMemAPIBasic::adjust(int& counter, int delta) const {
  QMutexLocker guard(&m_d->m_modelLock);
  counter += delta;
}

void TMemAPIBasic::suspendNotifications() const {
  adjust(m_d->m_suspendCount, 1);
}

void TMemAPIBasic::resumeNotifications() const {
  adjust(m_d->m_suspendCount, -1);
}

bool TMemAPIBasic::suspended() const {
  return count(m_d->m_suspendCount) >= 1;
}

void TMemAPIBasic::prohibitNotifications() const {
  adjust(m_d->m_prohibitCount, 1);
}

void TMemAPIBasic::permitNotifications() const {
  adjust(m_d->m_prohibitCount, -1);
}

bool TMemAPIBasic::prohibited() const {
  return count(m_d->m_prohibitCount) >= 1;
}

bool TMemAPIBasic::blocked() const {
  QMutexLocker guard(&m_d->m_modelLock);
  return m_d->m_suspendCount > 0 || m_d->m_prohibitCount > 0;
}

int TMemAPIBasic::midiCommunicationChannel() const {
  return m_d->m_preferences.deviceNumber();
}

int TMemAPIBasic::setIndParam(unsigned char type, int element, int param, int channel, long value,
                              unsigned long flags) {
  const int global = translateElementIndex(type, element);
  if (global < 0) return mem::kOutOfRange;
  return setIndParam(global, param, channel, value, flags, kPostToConsole);
}

// ---- Window-command block -------------------------------------------------------------------

void TMemAPIBasic::blockWexlnCommands() const {
  adjust(m_d->m_wexlnBlockCount, 1);
}

void TMemAPIBasic::unblockWexlnCommands() const {
  adjust(m_d->m_wexlnBlockCount, -1);
}

bool TMemAPIBasic::wexlnCommandsBlocked() const {
  return count(m_d->m_wexlnBlockCount) != 0;
}

int TMemAPIBasic::modalDialogCount() const {
  return count(m_d->m_wexlnBlockCount);
}

// ---- Transport ----------------------------------------------------------------------------

void TMemAPIBasic::assignTransport(std::unique_ptr<TMIDIProxyInOut> transport) {
  assignTransport(transport.release());
}

void TMemAPIBasic::assignTransport(TMIDIProxyInOut* transport) {
  std::shared_ptr<TMIDIProxyInOut> old;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    if (m_d->m_transport.get() == transport) return;
    old = std::move(m_d->m_transport);
    if (transport && !terminating())
      m_d->m_transport.reset(transport);
    else
      delete transport;
  }
  // The old transport goes outside the lock, or later when a sender still holds it.
}

std::shared_ptr<TMIDIProxyInOut> TMemAPIBasic::transport() const {
  QMutexLocker guard(&m_d->m_modelLock);
  return m_d->m_transport;
}

std::shared_ptr<IMIDIPortAccessor> TMemAPIBasic::portAccessor() const {
  QMutexLocker guard(&m_d->m_modelLock);
  return std::shared_ptr<IMIDIPortAccessor>(
      m_d->m_transport, dynamic_cast<IMIDIPortAccessor*>(m_d->m_transport.get()));
}

// ---- Small slots ----------------------------------------------------------------------------

void TMemAPIBasic::toggleBlinkOnOffState() {
  m_d->m_blinkState = !m_d->m_blinkState;
}

void TMemAPIBasic::setSoundMode(ESoundSelector mode) {
  if (m_d->m_preferences.getProperty(TSystemPreferences::kSoundMode).toInt() == int(mode)) return;
  QVariant value(static_cast<int>(mode));
  // Only the device number is ever refused.
  (void)m_d->m_preferences.setProperty(TSystemPreferences::kSoundMode, value);
  forceSurroundModeChange();
}

void TMemAPIBasic::forceSurroundModeChange() {
  const auto mode =
      m_d->m_preferences.flag(TSystemPreferences::kFlagSurround) ? kSoundSurround : kSoundStereo;
  Q_EMIT surroundModeChanged(mode);
  if (mode == kSoundSurround)
    Q_EMIT surroundModeActivated();
  else
    Q_EMIT stereoModeActivated();
}

void TMemAPIBasic::newUndoAction() {
  m_d->m_undoGroupProxy = nullptr;
}

void TMemAPIBasic::killClipboard() {
  std::unique_ptr<QBuffer> old;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    old = std::move(m_d->m_clipboard);
  }
}

void TMemAPIBasic::pushClipboard(std::unique_ptr<QBuffer> buffer) {
  pushClipboard(buffer.release());
}

void TMemAPIBasic::pushClipboard(QBuffer* buffer) {
  std::unique_ptr<QBuffer> old;
  QMutexLocker guard(&m_d->m_modelLock);
  if (m_d->m_clipboard.get() == buffer) return;
  old = std::exchange(m_d->m_clipboard, std::unique_ptr<QBuffer>(buffer));
}

void TMemAPIBasic::setPrompter(std::unique_ptr<TPrompter> prompter) {
  m_d->m_prompter = prompter ? std::move(prompter) : std::make_unique<TMessageBoxPrompter>();
}

void TMemAPIBasic::updateDocumentStatus(QString& name) {
  QMutexLocker guard(&m_d->m_modelLock);
  setFileName(name);
  setDocumentSaved(true);
  setDocumentDirty(false);
}

void TMemAPIBasic::removeEditor(QObject* window) {
  // The window is being destroyed: its address is compared, the object is not touched (a
  // widget's QObject part lies at its start).
  const auto same = [window](QWidget* w) {
    return static_cast<const void*>(w) == static_cast<const void*>(window);
  };
  QMutexLocker guard(&m_d->m_modelLock);
  if (m_d->m_editorList.removeIf(same) == 0) m_d->m_lockedList.removeIf(same);
}

QMdiArea* TMemAPIBasic::workspace() const {
  QMutexLocker guard(&m_d->m_modelLock);
  return m_d->m_workspace.data();
}

QWidget* TMemAPIBasic::patchEditor() const {
  return m_d->m_patchEditor.data();
}

void TMemAPIBasic::assignContext(QMdiArea* workspace) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (m_d->m_workspace.data() == workspace) return;
  m_d->m_workspace = workspace;
  m_d->m_automixRunning = false;
}

int TMemAPIBasic::selectedEffectUnit() const {
  if (m_d->m_effectUnitOverride >= 0) return std::min(m_d->m_effectUnitOverride, 3);
  memapi::NS_LookupUtility::element_s found;
  if (!memapi::NS_LookupUtility::lookup(found, "kBackupKeySelect", "kKeySelectEffUnit")) return 0;
  const int global = translateElementIndex(found.type, found.element);
  if (global < 0) return 0;
  const long unit = getIndParam(static_cast<unsigned long>(global), found.param, 0, 0);
  return static_cast<int>(std::clamp(unit, 0L, 3L));
}

// Without a console memory model there is no effect to ask about.
bool TMemAPIBasic::isHiddenFxParam(int, int) const {
  return true;
}

bool TMemAPIBasic::getFxParam(mem::FX_PRMINFO&, unsigned long, unsigned long, int, int) const {
  return false;
}

QString TMemAPIBasic::effectIOType(int) const {
  return QString();
}

int TMemAPIBasic::effectChannelInfo(int, mem::FX_CHN&) const {
  return mem::kFxTypeOutOfRange;
}

void TMemAPIBasic::clipFreezeSamples(int) {}

QWidget* TMemAPIBasic::Server(QWidget* w) {
  if (!w) return nullptr;
  const QList<QWidget*> descendants = w->findChildren<QWidget*>();
  for (QWidget* d : descendants)
    if (d->inherits("CHardwareWidget")) return d;
  return nullptr;
}

// ---- Deferred observer reloads ----------------------------------------------------------------

void TMemAPIBasic::postObserverEvent(TMemProxyBasic* proxy) {
  if (terminating() || !proxy || proxy->eventPending() > 0) return;
  proxy->setEventPending();
  QCoreApplication::postEvent(this, new TObserverEvent(proxy));
}

bool TMemAPIBasic::event(QEvent* e) {
  if (e->type() != TObserverProxy::kEventType) return QObject::event(e);
  auto* reload = dynamic_cast<TObserverEvent*>(e);
  if (!reload) return QObject::event(e);
  // An observer destroyed before delivery is recognised by its guarded pointer and skipped;
  // once termination began, nothing is reloaded from a model that is going away.
  if (reload->object()) {
    TMemProxyBasic* proxy = reload->proxy();
    proxy->clrEventPending();
    if (!terminating()) proxy->process(nullptr, TMemProxyBasic::kRefresh, 0);
  }
  return true;
}
