// The session block in the host's stream: its framing, its size limits, the dirty flag and the
// failures of the stream.
#include "components/comp_persist_stream.h"
#include "host_fixture.h"

#include <memapi/mem_api.h>

#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

#include <QMutexLocker>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A host stream over bytes in memory. Writes may stop after a given number of bytes (failing or
// answering a short count); reads hand out at most a given number of bytes at a time.
class MemoryStream : public FakeObject<IStream> {
 public:
  // How a write ends that does not fit: with E_FAIL, with S_OK and a smaller count, or with
  // S_FALSE and a smaller count.
  enum class Stop { kFail, kShortCount, kFalse };

  MemoryStream() : FakeObject<IStream>(IID_IUnknown) {}
  explicit MemoryStream(std::vector<std::uint8_t> bytes) : MemoryStream() { m_bytes = bytes; }

  // At the end of the bytes it answers S_OK with a count of 0, so the reader has to look at the
  // count. m_readAt does not pass the size, which keeps the subtraction from wrapping.
  HRESULT Read(void* buffer, ULONG length, ULONG* count) override {
    if (m_failReads) return E_ABORT;
    const std::size_t n = std::min<std::size_t>({length, m_bytes.size() - m_readAt, m_chunk});
    if (n) std::memcpy(buffer, m_bytes.data() + m_readAt, n);
    m_readAt += n;
    if (count) *count = static_cast<ULONG>(n);
    return S_OK;
  }
  // Stores what fits before it reports a failure. With a limit of 54 and 4 bytes already held, the
  // room is 50, so a write of 100 bytes stores 50 and then answers as m_stop says. Taking the
  // smaller value before subtracting keeps the room from wrapping below zero.
  HRESULT Write(const void* data, ULONG length, ULONG* count) override {
    const std::size_t room = m_writeLimit - std::min(m_writeLimit, m_bytes.size());
    const std::size_t n = std::min<std::size_t>(length, room);
    const auto* b = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), b, b + n);
    if (count) *count = static_cast<ULONG>(n);
    if (n == length) return S_OK;
    return m_stop == Stop::kFail ? E_FAIL : m_stop == Stop::kFalse ? S_FALSE : S_OK;
  }

  // The limit counts from the start of the stream and not from the next write.
  void stopWritingAfter(std::size_t bytes, Stop how) {
    m_writeLimit = bytes;
    m_stop = how;
  }
  void readInChunksOf(std::size_t n) { m_chunk = n; }
  void failReads() { m_failReads = true; }
  const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

 private:
  std::vector<std::uint8_t> m_bytes;
  std::size_t m_readAt = 0;
  std::size_t m_writeLimit = SIZE_MAX;
  Stop m_stop = Stop::kFail;
  std::size_t m_chunk = SIZE_MAX;
  bool m_failReads = false;
};

// Builds a block by hand. The length is given apart from the document, so that a block can
// announce more than it holds. A length of 300 becomes the bytes 0, 0, 1, 44.
std::vector<std::uint8_t> block(std::uint32_t length, const QByteArray& document) {
  std::vector<std::uint8_t> b(4 + static_cast<std::size_t>(document.size()));
  for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
  if (!document.isEmpty()) std::memcpy(b.data() + 4, document.constData(), b.size() - 4);
  return b;
}

// A pattern of 3, 10, 17 and so on that repeats after 256 bytes, so a lost or shifted byte shows.
// From 220 bytes on it contains a zero byte, which would cut off a document handled as a C string.
QByteArray documentOf(int n) {
  QByteArray d(n, Qt::Uninitialized);
  for (int i = 0; i < n; ++i) d[i] = static_cast<char>(i * 7 + 3);
  return d;
}

class Persistence : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    persist = interfaceOf<IPersistStream>(main, IID_IPersistStream);
    ASSERT_NE(persist, nullptr);
  }
  void TearDown() override {
    // The interface's reference goes before the base fixture takes the component down.
    persist->Release();
    HostFixture::TearDown();
  }
  // Connected, with a document of the test's.
  void connectWithDocument(const QByteArray& document) {
    ASSERT_EQ(connect(), S_OK);
    api()->fakeDocument = true;
    api()->document = document;
  }

  IPersistStream* persist = nullptr;
};

}  // namespace

TEST_F(Persistence, WithoutTheMemoryAPIOnlyTheClassAndTheSizeAnswer) {
  auto* stream = new MemoryStream(block(3, "abc"));
  EXPECT_EQ(persist->IsDirty(), E_FAIL);
  EXPECT_EQ(persist->Save(stream, true), E_FAIL);
  EXPECT_EQ(persist->Load(stream), E_FAIL);
  // Still the 4 + 3 bytes it was made with, so the refused Save wrote nothing.
  EXPECT_EQ(stream->bytes().size(), 7u);

  CFUUIDBytes id{};
  EXPECT_EQ(persist->GetClassID(&id), S_OK);
  EXPECT_TRUE(IsEqualIID(id, CLSID_CompIMPInitialise));
  EXPECT_EQ(persist->GetClassID(nullptr), E_FAIL);
  // Both halves start with a wrong value, so an answer that left one of them unset would be seen.
  ULARGE_INTEGER size{7, 7};
  EXPECT_EQ(persist->GetSizeMax(&size), S_OK);
  EXPECT_EQ(size.low, 0x1000000u);
  EXPECT_EQ(size.high, 0u);
  EXPECT_EQ(persist->GetSizeMax(nullptr), E_FAIL);
  EXPECT_EQ(stream->Release(), 0u);
}

TEST_F(Persistence, SaveWritesTheLengthMostSignificantFirstThenTheDocument) {
  // The sizes reach into one, two and three bytes of the length: 70000 is 0x11170 and is written
  // as 00 01 11 70. An empty document still gives the four bytes of its length.
  for (int n : {0, 1, 300, 70000}) {
    SCOPED_TRACE(n);
    // Connects in the first round; later rounds find the memory API and just exchange the
    // document.
    if (!main->memAPI()) connectWithDocument(documentOf(n));
    api()->document = documentOf(n);
    auto* stream = new MemoryStream;
    EXPECT_EQ(persist->Save(stream, true), S_OK);
    EXPECT_EQ(stream->bytes(), block(static_cast<std::uint32_t>(n), documentOf(n)));
    EXPECT_EQ(stream->Release(), 0u);
  }
}

TEST_F(Persistence, TheDirtyFlagIsClearedOnlyWhenAsked) {
  connectWithDocument("session");
  struct Case {
    bool dirtyBefore, clear, dirtyAfter;
  };
  // The four combinations of a dirty or clean document with a save that clears or does not. A
  // clean document stays clean either way.
  const Case cases[] = {
      {true, true, false}, {true, false, true}, {false, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    api()->setDocumentDirty(c.dirtyBefore);
    EXPECT_EQ(persist->IsDirty(), c.dirtyBefore ? S_OK : S_FALSE);
    auto* stream = new MemoryStream;
    EXPECT_EQ(persist->Save(stream, c.clear), S_OK);
    EXPECT_EQ(persist->IsDirty(), c.dirtyAfter ? S_OK : S_FALSE)
        << "dirty " << c.dirtyBefore << ", clear " << c.clear;
    stream->Release();
  }
}

// Clearing the flag after an incomplete save would let the user lose changes that no stream holds.
TEST_F(Persistence, AFailedSaveKeepsTheDocumentDirty) {
  connectWithDocument(documentOf(100));
  struct Case {
    const char* what;
    std::size_t stopAfter;
    MemoryStream::Stop how;
    HRESULT result;
  };
  // With 4 bytes for the length, stopping after 54 leaves 50 of the 100 document bytes written. A
  // short count under S_OK and an S_FALSE must be taken as failures just like an error code.
  const Case cases[] = {
      {"the length refused", 0, MemoryStream::Stop::kFail, E_FAIL},
      {"the length cut short", 2, MemoryStream::Stop::kShortCount, E_FAIL},
      {"the document refused half-way", 54, MemoryStream::Stop::kFail, E_FAIL},
      {"the document cut short", 54, MemoryStream::Stop::kShortCount, E_FAIL},
      {"the stream at its end", 54, MemoryStream::Stop::kFalse, E_FAIL},
  };
  for (const Case& c : cases) {
    // Set again for each case, so that a flag cleared by one case cannot hide the result of the
    // next.
    api()->setDocumentDirty(true);
    auto* stream = new MemoryStream;
    stream->stopWritingAfter(c.stopAfter, c.how);
    EXPECT_EQ(persist->Save(stream, true), c.result) << c.what;
    EXPECT_EQ(persist->IsDirty(), S_OK) << c.what;
    stream->Release();
  }

  // The memory API cannot write its document: its code, nothing written, the flag as it was.
  api()->saveResult = 0x80000007L;
  auto* stream = new MemoryStream;
  EXPECT_EQ(persist->Save(stream, true), static_cast<HRESULT>(0x80000007L));
  EXPECT_TRUE(stream->bytes().empty());
  EXPECT_EQ(persist->IsDirty(), S_OK);
  EXPECT_EQ(persist->Save(nullptr, true), E_FAIL);
  stream->Release();
}

// The limit applies to the whole block: the largest document and its 4 length bytes make exactly
// the size that GetSizeMax announces.
TEST_F(Persistence, ADocumentBeyondTheAnnouncedSizeIsNotWritten) {
  connectWithDocument(QByteArray(CompIPersistStream::kMaxDocumentBytes, 'x'));
  auto* stream = new MemoryStream;
  EXPECT_EQ(persist->Save(stream, true), S_OK) << "the largest block: 16 MiB in all";
  EXPECT_EQ(stream->bytes().size(), std::size_t{0x1000000});
  stream->Release();

  api()->document.append('x');
  // The successful save above cleared the flag, so it has to be set before its survival can be
  // checked.
  api()->setDocumentDirty(true);
  stream = new MemoryStream;
  EXPECT_EQ(persist->Save(stream, true), E_FAIL);
  // The length is checked before the first write, so the host's stream is not left with half a
  // block.
  EXPECT_TRUE(stream->bytes().empty());
  EXPECT_EQ(persist->IsDirty(), S_OK);
  stream->Release();
}

TEST_F(Persistence, LoadReadsBackWhatSaveWrote) {
  connectWithDocument(documentOf(5000));
  auto* stream = new MemoryStream;
  ASSERT_EQ(persist->Save(stream, true), S_OK);
  auto* again = new MemoryStream(stream->bytes());
  // The block has 5004 bytes, so at least seven reads are needed and Load has to go on after a
  // short one.
  again->readInChunksOf(777);  // a host may hand the bytes over in pieces
  EXPECT_EQ(persist->Load(again), S_OK);
  // The pieces are put together first, and the document reaches the memory API once and whole.
  EXPECT_EQ(api()->loads, 1);
  EXPECT_EQ(api()->loadedDocument, documentOf(5000));

  // The memory API's answer is Load's.
  api()->loadResult = 0x80000008L;
  auto* third = new MemoryStream(stream->bytes());
  EXPECT_EQ(persist->Load(third), E_FAIL);
  stream->Release();
  again->Release();
  third->Release();
}

// A session loaded from the host's document is the host's: the session file opened before is
// no longer its file (File > Save would write the host's session over it), and a refused block
// leaves that file the session's.
TEST_F(Persistence, ALoadedSessionIsTheHostsNotTheSessionFileOpenedBefore) {
  connectWithDocument(documentOf(40));
  auto* saved = new MemoryStream;
  ASSERT_EQ(persist->Save(saved, true), S_OK);
  QString file = QStringLiteral("/shows/monday.JXE");
  api()->updateDocumentStatus(file);
  ASSERT_TRUE(api()->documentSaved());

  // The refused load is tried first, because a successful one takes the file name away and would
  // leave nothing to compare.
  api()->loadResult = 0x80000008L;
  auto* refused = new MemoryStream(saved->bytes());
  EXPECT_EQ(persist->Load(refused), E_FAIL);
  EXPECT_EQ(api()->fileName(), file);
  EXPECT_TRUE(api()->documentSaved());

  api()->loadResult = 0;
  auto* loaded = new MemoryStream(saved->bytes());
  ASSERT_EQ(persist->Load(loaded), S_OK);
  EXPECT_TRUE(api()->fileName().isEmpty());
  EXPECT_FALSE(api()->documentSaved()) << "File > Save asks for a name";
  for (MemoryStream* s : {saved, refused, loaded}) s->Release();
}

TEST_F(Persistence, BadBlocksLeaveTheOpenDocumentAlone) {
  connectWithDocument("open");
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // The third block announces 100 bytes and holds 50. The last length would become 3 if 4 were
  // added to it in 32 bits, so it has to be refused before it is used in a sum.
  const Case cases[] = {
      {"no length", {}},
      {"half a length", {0, 0}},
      {"cut short", block(100, documentOf(50))},
      {"beyond the announced size", block(CompIPersistStream::kMaxDocumentBytes + 1, "abc")},
      {"a length of 4 GiB - 1", block(0xFFFFFFFF, documentOf(10))},
  };
  for (const Case& c : cases) {
    auto* stream = new MemoryStream(c.bytes);
    EXPECT_EQ(persist->Load(stream), E_FAIL) << c.what;
    stream->Release();
  }
  // The bytes are good and the reading fails. The stream's code must come through, unlike the
  // E_FAIL for a block that is merely too short.
  auto* failing = new MemoryStream(block(3, "abc"));
  failing->failReads();
  EXPECT_EQ(persist->Load(failing), E_ABORT) << "the stream's own code";
  failing->Release();
  EXPECT_EQ(persist->Load(nullptr), E_FAIL);
  // Covers the whole test, since the counter is not reset between the cases.
  EXPECT_EQ(api()->loads, 0) << "nothing reached the document";
}

// With the memory API's own session document.
TEST_F(Persistence, LoadOfSaveRestoresAChangedParameterAndOpensTheSessionsPorts) {
  ASSERT_EQ(connect(), S_OK);
  TMemAPIBasic* m = main->memAPI();
  QVariant in = idOf(kInB).toString(), out = idOf(kOutA).toString();
  (void)m->preferences().setProperty(TSystemPreferences::kInputPortId, in);
  (void)m->preferences().setProperty(TSystemPreferences::kOutputPortId, out);
  // The value -20 differs from the 13 and 7 set later, so each check can tell which state the
  // session is in.
  ASSERT_EQ(m->setIndParam(mem::kInputChannelPan, 0, 5, -20, m->dirtyAllFlags(), kPostNone), 0);
  EXPECT_EQ(persist->IsDirty(), S_OK);

  auto* saved = new MemoryStream;
  ASSERT_EQ(persist->Save(saved, true), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  const std::vector<std::uint8_t>& b = saved->bytes();
  ASSERT_GT(b.size(), 4u);
  // Puts the length together by hand rather than with the component's code, so a wrong byte order
  // cannot cancel itself out.
  const std::uint32_t n =
      std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
  EXPECT_EQ(n, b.size() - 4) << "the document's length, most significant byte first";

  // The session moves on; then the host brings the saved one back.
  ASSERT_EQ(m->setIndParam(mem::kInputChannelPan, 0, 5, 13, m->dirtyAllFlags(), kPostNone), 0);
  // Forgets the earlier requests, so that the two counted below are those of the load, which
  // selects an input and an output.
  host->clearRequests();
  auto* restore = new MemoryStream(b);
  ASSERT_EQ(persist->Load(restore), S_OK);
  EXPECT_EQ(m->getIndParam(mem::kInputChannelPan, 0, 5, 0), -20);
  EXPECT_EQ(port()->port(false).id, idOf(kInB)) << "the session's ports are selected";
  EXPECT_TRUE(port()->port(false).open);
  EXPECT_EQ(port()->port(true).id, idOf(kOutA));
  EXPECT_TRUE(port()->port(true).open);
  EXPECT_EQ(host->requests().size(), 2u);

  // A block cut short leaves the restored session as it is.
  ASSERT_EQ(m->setIndParam(mem::kInputChannelPan, 0, 5, 7, m->dirtyAllFlags(), kPostNone), 0);
  // The length still announces the full document while its last byte is missing, the smallest
  // possible cut.
  std::vector<std::uint8_t> cut(b.begin(), b.end() - 1);
  auto* shortStream = new MemoryStream(cut);
  EXPECT_EQ(persist->Load(shortStream), E_FAIL);
  // A load that had applied the document would have brought back -20.
  EXPECT_EQ(m->getIndParam(mem::kInputChannelPan, 0, 5, 0), 7);
  saved->Release();
  restore->Release();
  shortStream->Release();
}

namespace {

// The host's document takes the place of the open one: what the document does not hold (an
// empty library slot, a value at its default) is what a new session holds, whatever the open
// session had there.
TEST_F(Persistence, LoadReplacesTheOpenSessionAndDoesNotMergeIntoIt) {
  ASSERT_EQ(connect(), S_OK);
  TMemAPIBasic* m = main->memAPI();
  auto* memAPI = static_cast<TMemAPI*>(m);
  mem::CLibraryBase* eq = memAPI->mixerMemory()->GetLibrary(mem::kLibraryEQ);
  // Slot 41 has to be empty when the document is saved, or the check after the load would prove
  // nothing.
  ASSERT_FALSE(eq->HasValidData(41));
  ASSERT_EQ(m->setIndParam(mem::kInputChannelPan, 0, 5, -20, m->dirtyAllFlags(), kPostNone), 0);
  auto* saved = new MemoryStream;
  ASSERT_EQ(persist->Save(saved, true), S_OK);

  // The session moves on: a slot the document lacks is stored, a value it holds changed, one it
  // holds at its default changed too.
  {
    // The library is changed directly here and not through the memory API's own call, so the test
    // takes the model lock itself. The enclosing block lets it go right after the store.
    QMutexLocker guard(&m->modelLock());
    ASSERT_EQ(eq->Store(0, 3, 41, uint32_t(m->dirtyAllFlags())), mem::kOk);
  }
  ASSERT_EQ(m->setIndParam(mem::kInputChannelPan, 0, 5, 13, m->dirtyAllFlags(), kPostNone), 0);
  // This index was not changed before the save, so the document saw it at its default. A load that
  // skipped such values would leave the 30 in place.
  ASSERT_EQ(m->setIndParam(mem::kInputChannelPan, 0, 6, 30, m->dirtyAllFlags(), kPostNone), 0);

  auto* restore = new MemoryStream(saved->bytes());
  ASSERT_EQ(persist->Load(restore), S_OK);
  EXPECT_FALSE(eq->HasValidData(41)) << "the slot the document lacks is empty again";
  EXPECT_EQ(m->getIndParam(mem::kInputChannelPan, 0, 5, 0), -20);
  EXPECT_EQ(m->getIndParam(mem::kInputChannelPan, 0, 6, 0),
            m->getIndParamDefault(mem::kInputChannelPan, 0, 6));
  // The session now equals the host's document, so there is nothing to save although values were
  // changed before the load.
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  saved->Release();
  restore->Release();
}

}  // namespace
