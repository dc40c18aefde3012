#include "components/comp_initialise.h"

#include "components/comp_event_filter.h"
#include "components/comp_notification_sink.h"
#include "components/comp_persist_stream.h"
#include "components/comp_services.h"
#include "components/comp_page_classes.h"
#include "components/framework.h"
#include "components/key_translation.h"
#include "marshall/simple_marshaller.h"
#include "ports/input_output.h"

#include <memapi/mem_api_basic.h>

#include <QApplication>
#include <QMdiArea>
#include <QWidget>

#include <new>

std::atomic<CompIMPInitialise::MemAPIFactory> CompIMPInitialise::s_memAPIFactory{
    &MemAPIBasicInstance};

void CompIMPInitialise::setMemAPIFactory(MemAPIFactory factory) {
  s_memAPIFactory.store(factory ? factory : &MemAPIBasicInstance);
}

CompIMPInitialise::CompIMPInitialise(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIMPInitialise();
}

HRESULT CompIMPInitialise::Init_CompIMPInitialise() {
  // Two uses, of which the destruction gives back one: the services outlive the components.
  InitializeFramework();
  InitializeFramework();
  m_memAPI = nullptr;
  m_adviseCookie = 0;
  try {
    // Each inner object's own reference is the one its field holds.
    m_notificationSink.attach(new CompIMPNotificationSink(this));
    m_propertyPageList.attach(new CompISpecifyPropertyPages(this));
    m_eventFilter.attach(new CompIMPEventFilter(this));
    m_persistStream.attach(new CompIPersistStream(this));
    m_services.attach(new CompIMPServices(this));
  } catch (...) {
    // With this component's count at 0 the inner objects made so far end on their own count.
    m_refCount.store(0);
    releaseInnerObjects();
    TerminateFramework();
    TerminateFramework();
    throw;
  }
  g_cComponents.fetch_add(1);
  return S_OK;
}

CompIMPInitialise::~CompIMPInitialise() {
  COMPRINTF("CompIMPInitialise::~CompIMPInitialise() destructor called");
  // The disconnection touches windows, the memory API's timers and the port object, all of the
  // GUI thread. From elsewhere it is posted there without a reference (nothing can count on a
  // component under destruction) and waited for, so it is complete before this memory goes.
  // Without a GUI server nothing could run it there: then it runs here.
  if (mainThreadRunning() ||
      TSimpleMarshaller::post(new CompIMPInitialise_destruction_params(this)) == E_UNEXPECTED)
    disconnectOnGuiThread(true);
  TerminateFramework();
  g_cComponents.fetch_sub(1);
  m_output.clear();
  m_host.clear();
  m_portObject.clear();
  releaseInnerObjects();
}

void CompIMPInitialise::releaseInnerObjects() {
  m_services.clear();
  m_persistStream.clear();
  m_eventFilter.clear();
  m_propertyPageList.clear();
  m_notificationSink.clear();
}

HRESULT CompIMPInitialise::NonDelegatingQueryInterface(IUnknown* self, REFIID iid, LPVOID* out) {
  if (!out) return E_INVALIDARG;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, kInterfaceId)) {
    self->AddRef();
    *out = self;
    return S_OK;
  }
  if (static_cast<CompIMPInitialise*>(self)->AggrQueryInterface(iid, out) == S_OK) return S_OK;
  *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT CompIMPInitialise::AggrQueryInterface(REFIID iid, LPVOID* out) {
  if (ProxyQueryInterface(m_services.get(), iid, out) == S_OK) return S_OK;
  if (ProxyQueryInterface(m_eventFilter.get(), iid, out) == S_OK) return S_OK;
  if (ProxyQueryInterface(m_persistStream.get(), iid, out) == S_OK) return S_OK;
  if (ProxyQueryInterface(m_notificationSink.get(), iid, out) == S_OK) return S_OK;
  if (ProxyQueryInterface(m_propertyPageList.get(), iid, out) == S_OK) return S_OK;
  return E_NOINTERFACE;
}

TInputOutput* CompIMPInitialise::inputOutput() const {
  return m_portObject.data();
}

bool CompIMPInitialise::key(void** message) {
  if (!qApp || !message || !mainThreadRunning()) return false;
  QWidget* target = QWidget::keyboardGrabber();
  if (!target) target = QApplication::focusWidget();
  if (!target) {
    TMemAPIBasic* api = memAPI();
    if (QMdiArea* workspace = api ? api->workspace() : nullptr) target = workspace->window();
  }
  if (!target || !target->isEnabled()) return false;
  return SendKeyEvent(static_cast<platform::EventRef>(message[0]), target);
}

// ---- Connection -------------------------------------------------------------------------------

HRESULT CompIMPInitialise::MPConnect(IUnknown* host, IMPAsyncOutput* output, _MPINITIALISE_MODE,
                                     ULONG flags, ULONG* outFlags) {
  if (!host || !outFlags) return E_INVALIDARG;
  *outFlags &= kOutFlagsKept;
  if (m_host) {
    COMPRINTF("WARNING: MPConnect - MPDisconnect sequence error");
    (void)MPDisconnect();
  }
  m_host = host;
  m_output = output;

  auto* port = new (std::nothrow) TInputOutput(this, output);
  m_portObject = port;
  if (!port) return E_FAIL;

  TMemAPIBasic* api = m_memAPI.load();
  if (!api) {
    std::unique_ptr<TMemAPIBasic> made;
    try {
      made.reset(s_memAPIFactory.load()(port));
    } catch (...) {
      made.reset();
    }
    if (made) {
      made->setModulePath(m_services->moduleLocation() + QLatin1Char('/'));
      api = made.get();
      m_ownedMemAPI = std::move(made);
      m_memAPI = api;
    }
  }
  const bool firstListed = (flags & kMPConnectSelectFirstListedPort) != 0;
  port->setFirstListedFallback(firstListed);
  if (api) {
    api->assignTransport(port);  // the memory API's from now on
    port->connect(*api);
    if (!m_lastInput.isNull() || !m_lastOutput.isNull())
      (void)port->selectPorts(m_lastInput, m_lastOutput);
    else if (firstListed)
      (void)port->selectPorts(api->preferences().getGUID(false), api->preferences().getGUID(true));
  }
  m_eventFilter->setPortObject(port);

  HRESULT result = E_FAIL;
  if (api) {
    api->preloadResources();
    result = S_OK;
  }
  if (!ConnectionAdvise(host, IID_IMPNotificationSink, this, true, &m_adviseCookie)) {
    m_adviseCookie = 0;
    result = E_FAIL;
  }
  if (result == S_OK) return S_OK;
  // Host, output and a registration that succeeded stay held until the next MPDisconnect.
  takeBackPortObject(port);
  return result;
}

void CompIMPInitialise::takeBackPortObject(TInputOutput* port) {
  m_eventFilter->setPortObject(nullptr);
  port->disconnectFromHost();
  TMemAPIBasic* api = m_memAPI.load();
  if (api && api->transport().get() == port)
    api->assignTransport(nullptr);  // deletes it, now or when its last sender lets go
  else
    port->Release();
  m_portObject.clear();
}

HRESULT CompIMPInitialise::MPDisconnect() {
  COMPRINTF("CompIMPInitialise::MPDisconnect(void)");
  if (!mainThreadRunning())
    return TSimpleMarshaller::post(new IMPInitialise_MPDisconnect_params(this));
  disconnectOnGuiThread(false);
  return S_OK;
}

void CompIMPInitialise::disconnectOnGuiThread(bool deleteMemAPI) {
  // No delivery may reach the port object from here on: the filter lets go of it first, waiting
  // for a delivery in progress.
  m_eventFilter->setPortObject(nullptr);
  TMemAPIBasic* api = m_memAPI.load();
  if (TInputOutput* port = m_portObject.data()) {
    m_lastInput = port->portIdentity(0);
    m_lastOutput = port->portIdentity(1);
    port->disconnectFromHost();
    if (api && api->transport().get() == port) api->assignTransport(nullptr);
  } else if (api) {
    api->assignTransport(nullptr);
  }
  m_portObject.clear();
  if (m_host && m_adviseCookie != 0) {
    (void)ConnectionUnadvise(m_host.get(), IID_IMPNotificationSink, this, true, m_adviseCookie);
    m_adviseCookie = 0;
  }
  m_host.clear();
  m_output.clear();
  if (deleteMemAPI) {
    m_memAPI = nullptr;
    m_ownedMemAPI.reset();
  }
}

// ---- Notification registration ----------------------------------------------------------------

namespace {

// The connection point of iid in source, with a reference for the caller; null without one.
IConnectionPoint* connectionPointOf(IUnknown* source, const CFUUIDBytes& iid) {
  if (!source) return nullptr;
  LPVOID found = nullptr;
  if (source->QueryInterface(IID_IConnectionPointContainer, &found) != S_OK || !found)
    return nullptr;
  TCOMPtr<IConnectionPointContainer> container;
  container.attach(static_cast<IConnectionPointContainer*>(found));
  IConnectionPoint* point = nullptr;
  if (container->FindConnectionPoint(iid, &point) != S_OK) return nullptr;
  return point;
}

}  // namespace

bool ConnectionAdvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool, ULONG* cookie) {
  TCOMPtr<IConnectionPoint> point;
  point.attach(connectionPointOf(source, iid));
  if (!point) return false;
  return point->Advise(sink, cookie) == S_OK;
}

bool ConnectionUnadvise(IUnknown* source, CFUUIDBytes iid, IUnknown*, bool, ULONG cookie) {
  TCOMPtr<IConnectionPoint> point;
  point.attach(connectionPointOf(source, iid));
  if (!point) return false;
  return point->Unadvise(cookie) == S_OK;
}
