#include "components/comp_initialise.h"

#include "components/comp_event_filter.h"
#include "components/comp_notification_sink.h"
#include "components/comp_persist_stream.h"
#include "components/comp_services.h"
#include "components/comp_specify_pages.h"
#include "marshall/simple_marshaller.h"

CompIMPInitialise::CompIMPInitialise(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIMPInitialise();
}

HRESULT CompIMPInitialise::Init_CompIMPInitialise() {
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
    throw;
  }
  g_cComponents.fetch_add(1);
  return S_OK;
}

CompIMPInitialise::~CompIMPInitialise() {
  COMPRINTF("CompIMPInitialise::~CompIMPInitialise() destructor called");
  g_cComponents.fetch_sub(1);
  m_output.clear();
  m_host.clear();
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

HRESULT CompIMPInitialise::MPConnect(IUnknown*, IMPAsyncOutput*, _MPINITIALISE_MODE, ULONG,
                                     ULONG*) {
  return E_NOTIMPL;
}

HRESULT CompIMPInitialise::MPDisconnect() {
  COMPRINTF("CompIMPInitialise::MPDisconnect(void)");
  if (!onGuiThread()) return TSimpleMarshaller::post(new IMPInitialise_MPDisconnect_params(this));
  m_host.clear();
  m_output.clear();
  return S_OK;
}
