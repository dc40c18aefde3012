// The host's session block under any bytes in the host's stream: Load reads the length and the
// document and hands it to the memory API, or refuses it with an error. It must never read
// beyond what the stream holds nor allocate for a length it then refuses, and a block it refuses
// must leave the open document exactly as it was.
#include "document_fingerprint.h"
#include "host_fuzz_setup.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The host's stream over the input, handing out at most `chunk` bytes a read.
class InputStream : public FakeObject<IStream> {
 public:
  InputStream(const uint8_t* data, size_t size, size_t chunk)
      : FakeObject<IStream>(IID_IUnknown), m_data(data), m_size(size), m_chunk(chunk) {}
  HRESULT Read(void* buffer, ULONG length, ULONG* count) override {
    const size_t n = std::min({size_t{length}, m_size - m_at, m_chunk});
    if (n) std::memcpy(buffer, m_data + m_at, n);
    m_at += n;
    if (count) *count = static_cast<ULONG>(n);
    return S_OK;
  }
  HRESULT Write(const void*, ULONG, ULONG*) override { return E_FAIL; }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_chunk;
  size_t m_at = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1u << 20)) return 0;
  CompIMPInitialise* main = fuzzMainComponent();
  LPVOID found = nullptr;
  if (main->QueryInterface(IID_IPersistStream, &found) != S_OK) return 0;
  auto* persist = static_cast<IPersistStream*>(found);
  // The first byte says how the host hands the bytes over: whole, or in small pieces.
  const size_t chunk = data[0] & 0x80 ? static_cast<size_t>(data[0] & 0x7F) + 1 : SIZE_MAX;
  auto* stream = new InputStream(data + 1, size - 1, chunk);
  auto* memory = static_cast<TMemAPI*>(main->memAPI());
  // The open document as the last input left it.
  static QByteArray known = documentFingerprint(*memory);
  const HRESULT result = persist->Load(stream);
  const QByteArray now = documentFingerprint(*memory);
  if (result != S_OK && now != known) std::abort();
  known = now;
  stream->Release();
  persist->Release();
  fuzzRunPosted();
  return 0;
}
