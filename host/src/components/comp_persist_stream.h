// CompIPersistStream: the main component's inner object that stores the module's session
// document in the host's session and reads it back.
#pragma once

#include "com/component.h"

class CompIPersistStream : public TComponent<CompIPersistStream, IPersistStream> {
 public:
  static constexpr const char* kClassName = "CompIPersistStream";
  static constexpr CFUUIDBytes kInterfaceId = IID_IPersistStream;

  explicit CompIPersistStream(IUnknown* outer);
  ~CompIPersistStream() override;

  HRESULT GetClassID(CFUUIDBytes* id) override;
  HRESULT IsDirty() override;
  HRESULT Load(IStream* stream) override;
  HRESULT Save(IStream* stream, bool clearDirty) override;
  HRESULT GetSizeMax(ULARGE_INTEGER* size) override;

 private:
  HRESULT Init_CompIPersistStream();
};
