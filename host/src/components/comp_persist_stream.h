// CompIPersistStream: the main component's inner object that stores the module's session
// document in the host's session and reads it back. One block per Save: the document's length N
// as 4 bytes, most significant first, then the N bytes the memory API writes for the host's
// stream.
//
// A document is saved whole or not at all as far as the module can tell: the dirty flag is
// cleared only once both writes took every byte, and a document longer than the size announced
// to the host is refused before anything is written. A block that is too long, cut short or
// missing, or a document the memory API would not load whole, is refused before the open
// document is touched; a document that loads replaces the open one (erased first, so nothing
// of it stays).
//
// Threads: the host's; Save and Load run the memory API's session code on the calling thread
// under the model lock.
#pragma once

#include "com/component.h"

class CompIMPInitialise;
class TMemAPIBasic;

class CompIPersistStream : public TComponent<CompIPersistStream, IPersistStream> {
 public:
  static constexpr const char* kClassName = "CompIPersistStream";
  static constexpr CFUUIDBytes kInterfaceId = IID_IPersistStream;

  // The size announced to the host, the whole block's: 16 MiB.
  static constexpr std::uint32_t kSizeMax = 0x1000000;
  // The longest document a block can carry.
  static constexpr std::uint32_t kMaxDocumentBytes = kSizeMax - 4;

  explicit CompIPersistStream(IUnknown* outer);
  ~CompIPersistStream() override;

  HRESULT GetClassID(CFUUIDBytes* id) override;
  // S_OK when the document has unsaved changes, else S_FALSE.
  HRESULT IsDirty() override;
  HRESULT Load(IStream* stream) override;
  HRESULT Save(IStream* stream, bool clearDirty) override;
  HRESULT GetSizeMax(ULARGE_INTEGER* size) override;

 private:
  HRESULT Init_CompIPersistStream();
  CompIMPInitialise* mainComponent() const;
  TMemAPIBasic* memAPI() const;
};
