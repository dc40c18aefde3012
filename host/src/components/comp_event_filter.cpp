#include "components/comp_event_filter.h"

CompIMPEventFilter::CompIMPEventFilter(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIMPEventFilter();
}

CompIMPEventFilter::~CompIMPEventFilter() = default;

HRESULT CompIMPEventFilter::Init_CompIMPEventFilter() {
  return S_OK;
}

HRESULT CompIMPEventFilter::MPOnEvents(IMPEventQueue*, const tagMPQSTATUS&) {
  return E_NOTIMPL;
}

HRESULT CompIMPEventFilter::MPGetSupportedTimeFormats(_MPTIME_FORMAT*, _MPTIME_FORMAT*, ULONG*) {
  return E_NOTIMPL;
}

HRESULT CompIMPEventFilter::MPSetTimeFormat(_MPTIME_FORMAT) {
  return E_NOTIMPL;
}
