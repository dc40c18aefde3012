#include "components/comp_services.h"

CompIMPServices::CompIMPServices(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIMPServices();
}

CompIMPServices::~CompIMPServices() = default;

HRESULT CompIMPServices::Init_CompIMPServices() {
  return S_OK;
}

HRESULT CompIMPServices::MPRecall(bool, IMPClientProgressHandler*, ULONG) {
  return E_NOTIMPL;
}

HRESULT CompIMPServices::MPTranslateErrorCode(std::int32_t, unsigned short**) {
  return E_NOTIMPL;
}

HRESULT CompIMPServices::MPTerminateRecall() {
  return E_NOTIMPL;
}

HRESULT CompIMPServices::MPImageURL(unsigned short**, unsigned short**) {
  return E_NOTIMPL;
}

HRESULT CompIMPServices::MPRecallFeatureSet(ULONG*, unsigned short**, ULONG*, bool*, ULONG*) {
  return E_NOTIMPL;
}
