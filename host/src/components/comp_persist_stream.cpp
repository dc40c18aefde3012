#include "components/comp_persist_stream.h"

CompIPersistStream::CompIPersistStream(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIPersistStream();
}

CompIPersistStream::~CompIPersistStream() = default;

HRESULT CompIPersistStream::Init_CompIPersistStream() {
  return S_OK;
}

HRESULT CompIPersistStream::GetClassID(CFUUIDBytes*) {
  return E_NOTIMPL;
}

HRESULT CompIPersistStream::IsDirty() {
  return E_NOTIMPL;
}

HRESULT CompIPersistStream::Load(IStream*) {
  return E_NOTIMPL;
}

HRESULT CompIPersistStream::Save(IStream*, bool) {
  return E_NOTIMPL;
}

HRESULT CompIPersistStream::GetSizeMax(ULARGE_INTEGER*) {
  return E_NOTIMPL;
}
