#include "components/comp_persist_stream.h"

#include "components/comp_initialise.h"

#include <memapi/document_stream.h>
#include <memapi/mem_api_basic.h>
#include <memapi/stream_utils.h>

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMutexLocker>
#include <QString>

namespace {

// What the host hears of a stream call that did not do its work: the stream's own failure code,
// or E_FAIL for an answer that would pass for success (S_FALSE at the end of a stream).
HRESULT failureOf(long rc) {
  return rc < 0 ? static_cast<HRESULT>(rc) : E_FAIL;
}

// The host's document takes the place of the open one: checked whole first (a refused one
// leaves the open document as it is), then the open document erased, then the new one loaded.
HRESULT replaceDocument(TMemAPIBasic& api, const QByteArray& document) {
  {
    QDataStream in(document);
    memapi::pinDocumentStream(in);
    QString reason;
    if (api.checkViaStream(in, -1, reason) != 0) return E_FAIL;
  }
  api.eraseCurrentDocument();
  QDataStream in(document);
  memapi::pinDocumentStream(in);
  return static_cast<HRESULT>(api.loadViaStream(in, -1));
}

}  // namespace

CompIPersistStream::CompIPersistStream(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIPersistStream();
}

CompIPersistStream::~CompIPersistStream() = default;

HRESULT CompIPersistStream::Init_CompIPersistStream() {
  return S_OK;
}

CompIMPInitialise* CompIPersistStream::mainComponent() const {
  return dynamic_cast<CompIMPInitialise*>(m_outer);
}

TMemAPIBasic* CompIPersistStream::memAPI() const {
  CompIMPInitialise* main = mainComponent();
  return main ? main->memAPI() : nullptr;
}

HRESULT CompIPersistStream::GetClassID(CFUUIDBytes* id) {
  if (!mainComponent() || !id) return E_FAIL;
  *id = CompIMPInitialise::guid;
  return S_OK;
}

HRESULT CompIPersistStream::IsDirty() {
  TMemAPIBasic* api = memAPI();
  if (!api) return E_FAIL;
  QMutexLocker guard(&api->modelLock());
  return api->documentDirty() ? S_OK : S_FALSE;
}

HRESULT CompIPersistStream::Save(IStream* stream, bool clearDirty) {
  TMemAPIBasic* api = memAPI();
  if (!api || !stream) return E_FAIL;

  QByteArray document;
  bool wasDirty = false;
  {
    // The document and its flag belong together: a change made while the bytes are written to
    // the host marks the document again, after the flag was taken down here.
    QMutexLocker guard(&api->modelLock());
    QDataStream out(&document, QIODevice::WriteOnly);
    memapi::pinDocumentStream(out);
    const long rc = api->saveViaStream(out, -1);
    if (rc != 0) return static_cast<HRESULT>(rc);
    if (static_cast<qsizetype>(document.size()) > qsizetype{kMaxDocumentBytes}) return E_FAIL;
    if (clearDirty) {
      wasDirty = api->documentDirty();
      api->setDocumentDirty(false);
    }
  }

  const auto length = static_cast<std::uint32_t>(document.size());
  long rc = NS_Utilities::write_int4(stream, length);
  if (rc == 0) {
    ULONG written = 0;
    rc = stream->Write(document.constData(), length, &written);
    if (rc == 0 && written != length) rc = E_FAIL;
  }
  if (rc != 0) {
    // Not saved: the changes are still to be saved.
    if (wasDirty) {
      QMutexLocker guard(&api->modelLock());
      api->setDocumentDirty(true);
    }
    return failureOf(rc);
  }
  return S_OK;
}

HRESULT CompIPersistStream::Load(IStream* stream) {
  TMemAPIBasic* api = memAPI();
  if (!api || !stream) return E_FAIL;

  HRESULT result = S_OK;
  std::uint32_t length = 0;
  if (const long rc = NS_Utilities::read_int4(stream, length); rc != 0) {
    result = failureOf(rc);
  } else if (length > kMaxDocumentBytes) {
    result = E_FAIL;  // refused before anything is allocated
  } else {
    QByteArray document(static_cast<qsizetype>(length), Qt::Uninitialized);
    // A host may hand the bytes over in pieces; a stream that ends first is cut short.
    std::uint32_t got = 0;
    while (result == S_OK && got < length) {
      ULONG count = 0;
      const HRESULT read = stream->Read(document.data() + got, length - got, &count);
      if (read != S_OK)
        result = failureOf(read);
      else if (count == 0 || count > length - got)
        result = E_FAIL;
      else
        got += count;
    }
    if (result == S_OK) result = replaceDocument(*api, document);
  }
  if (result == S_OK) api->adoptHostSession();
  api->setupSampleFreq();
  return result;
}

HRESULT CompIPersistStream::GetSizeMax(ULARGE_INTEGER* size) {
  if (!size) return E_FAIL;
  size->low = kSizeMax;
  size->high = 0;
  return S_OK;
}
