// TMemAPI: building the console model, its reset to factory state, teardown, forced refresh,
// channel copy and paste, and the names used for documents.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>
#include <memapi/mem_api_task.h>
#include <memapi/notifiers.h>

#include "bulk/bulk_task_thread.h"
#include "bulk/library_info.h"
#include "core/gui_thread.h"
#include "documents/staging_model.h"
#include "meters/meter_observer_proxy.h"

#include <guiserver/marshall_event.h>

#include <memory/automix_library.h>
#include <memory/channel_copy.h>
#include <memory/effect_disp.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMutexLocker>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

void threadedConstructor_bridge(QObject* target) {
  if (auto* api = qobject_cast<TMemAPI*>(target)) api->threadedConstructor();
}

void forceRecursiveUpdate_bridge(QObject* target, QObject* widget) {
  auto* api = qobject_cast<TMemAPI*>(target);
  // A widget gone meanwhile arrives as null; refreshing everything then is harmless.
  if (api && !api->terminating())
    TMemAPI::ForceRecursiveUpdate(*api, qobject_cast<QWidget*>(widget));
}

}  // namespace

TMemAPI::TMemAPI(IMIDIPortAccessor* ports) : TMemAPIBasic("Sorvik", ports) {
  m_externTimer = new QTimer;
  m_externTimer->setSingleShot(true);
  if (m_externTimer->thread() != thread()) m_externTimer->moveToThread(thread());
  QMutexLocker guard(&m_d->m_modelLock);
  connect(m_externTimer, &QTimer::timeout, this, &TMemAPI::externStoreProcess);
  RegisterExtension(QStringLiteral(".JXE"), tr("Editor File"));
  RegisterExtension(smartMediaFileFormatExtension(), tr("Console File"));
  memapi::NS_LookupUtility::AddRef();
  fillDisplayTables();
  m_mixer = std::make_unique<mem::CMixerMemory>();
  {
    TSuspended quiet(*this);
    m_mixer->Initialize();
    m_automix = std::make_unique<mem::CAutomixLibrary>();
    m_automix->Initialize(m_mixer->GetElementArray());
    reset2defaults();
  }
  m_meterProxy = std::make_unique<TMeterObserverProxy>(this);
  m_built = true;
  threadedConstructor();
}

TMemAPI::~TMemAPI() {
  // Every source of new work stops first, and the threads that may write through the
  // transport or read the model are joined before either is freed.
  beginTermination();
  dropExternStore();
  stopBulkTask();
  requestTermination();
  {
    QMutexLocker guard(&m_d->m_modelLock);
    m_automix.reset();
    m_effectDisp.reset();
    m_mixer.reset();
    deleteCategoryTable();
    m_staging.reset();
  }
  memapi::NS_LookupUtility::Release();
  m_meterProxy.reset();
  delete std::exchange(m_externTimer, nullptr);
}

void TMemAPI::dropExternStore() {
  QMutexLocker guard(&m_externMutex);
  if (m_externTimer) m_externTimer->stop();
  m_externStack.clear();
}

void TMemAPI::threadedConstructor() {
  if (!mainThreadRunning()) {
    memapi::postToGuiThread(new TMarshallEvent(this, threadedConstructor_bridge));
    return;
  }
  QMutexLocker guard(&m_d->m_modelLock);
  if (CSimpleNotifier* layers = layerNotifier()) {
    connect(layers, SIGNAL(valueChanged(int)), this, SLOT(setInternalLayer(int)),
            Qt::UniqueConnection);
    // Bound notifiers hold the console's layer; an unbound one has nothing to tell yet.
    if (layers->memAPIReady()) setInternalLayer(layers->getValue());
  }
  fsNotifier();
}

void TMemAPI::reset2defaults() {
  TMemAPIBasic::reset2defaults();
  terminateMemApiTaskObject();
  {
    QMutexLocker guard(&m_d->m_modelLock);
    TSuspended quiet(*this);
    if (m_mixer) {
      m_mixer->PowerOnReset();
      mem::CElement** elements = m_mixer->GetElementArray();
      mem::fx_comnInit(elements, m_mixer->GetLibraryArray());
      m_effectDisp.reset();
      mem::CEffectDisp* engine = nullptr;
      mem::fx_displibInit(&engine, elements);
      m_effectDisp.reset(engine);
      if (m_automix) m_automix->SetToDefault();
      // Nothing of the reset is sent or shown as changed.
      for (int global = int(m_mixer->GetNumElements()) - 1; global >= 0; --global)
        (void)m_mixer->GetElement(uint32_t(global))->ResetAllParamDirty(dirtyAllFlags());
    }
    m_internalLayer = 0;
    dropExternStore();
  }
  notifyTaskObject(-1, false);
  // The basic reset let go of the memory API's own notifiers (the console's layer, the sampling
  // rate, the undo killers); a model that lives on follows the console through new ones.
  if (m_built) threadedConstructor();
}

void TMemAPI::ForceRecursiveUpdate(TMemAPI& api, QWidget* w) {
  if (!mainThreadRunning()) {
    memapi::postToGuiThread(new TMarshallEvent(&api, forceRecursiveUpdate_bridge, w));
    return;
  }
  if (!w) {
    QMdiArea* area = api.workspace();
    if (!area) return;
    api.assignServerChannel(kActionProcess, area, -1);
    const QList<QMdiSubWindow*> windows = area->subWindowList();
    for (QMdiSubWindow* window : windows) ForceRecursiveUpdate(api, window);
    // The master panel lives in a dock window outside the workspace.
    QWidget* master = findEditor(api.editorList(), "StereoTool");
    if (master && master->isVisible()) {
      api.assignServerChannel(kActionProcess, master, -1);
      ForceRecursiveUpdate(api, master);
    }
    return;
  }
  const QList<QWidget*> children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) ForceRecursiveUpdate(api, child);
  w->update();
}

QString TMemAPI::hostAppName() const {
  return QStringLiteral("Sorvik");
}

QString TMemAPI::smartMediaFileFormatExtension() const {
  return QStringLiteral(".") + QStringLiteral("VZX");
}

long TMemAPI::copyChannel(int channel) {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CChCopy* copy = m_mixer ? m_mixer->GetChCopy() : nullptr;
  if (!copy) return memapi::kResultFailure;
  return static_cast<int16_t>(copy->ChannelCopy(static_cast<uint32_t>(channel), false));
}

bool TMemAPI::hasChannelCopyBuffer() const {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CChCopy* copy = m_mixer ? m_mixer->GetChCopy() : nullptr;
  return copy && copy->HasValidData();
}

long TMemAPI::pasteChannel(int channel) {
  if (!hasChannelCopyBuffer()) return memapi::kResultFailure;
  long result;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    result = static_cast<int16_t>(m_mixer->GetChCopy()->ChannelPaste(
        static_cast<uint32_t>(channel), false, static_cast<uint32_t>(dirtyAllWOmdFlags())));
    // The pasted values are marked changed but not for sending: the windows show them.
    if (m_d->m_task) m_d->m_task->wake();
  }
  if (result == 0 && online() && hardOnline()) {
    unsigned short module = 0, number = 0;
    resolveSerialChannelNumber(channel, module, number);
    // The channel's settings go to the console as one bulk dump of the channel library's
    // current data. The paste stands in the model whatever the dump's outcome.
    (void)syncCurrentData(true, 1, module, number, false);
  }
  return result;
}

mem::CAutomixLibrary* TMemAPI::autoMixLibrary() const {
  return m_automix.get();
}

TMemAPIBasic* MemAPIBasicInstance(IMIDIPortAccessor* ports) {
  auto* api = new TMemAPI(ports);
  // The preset is no edit of the user's: refused, the model's default stays.
  (void)api->setIndParam(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 1, api->dirtyAllWOmdFlags(),
                         kPostNone);
  api->setDocumentDirty(false);
  return api;
}

mem::CMixerMemory* consoleMixerMemory(const TMemAPIBasic* api) {
  const auto* console = dynamic_cast<const TMemAPI*>(api);
  return console ? console->mixerMemory() : nullptr;
}
