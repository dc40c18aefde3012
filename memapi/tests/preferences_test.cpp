// The preferences, the document state and the host-boundary utilities: defaults, mirrors,
// dirty marking, the device number's range, 32-bit integers on a host stream, ids, the atomic
// counter, and the transport's ownership.
#include "hub_fixture.h"
#include "pipe_device.h"

#include <memapi/docu_save_load.h>
#include <memapi/document_stream.h>
#include <memapi/mem_api_types.h>
#include <memapi/stream_utils.h>
#include <memapi/system_preferences.h>
#include <memapi/transport.h>

#include <platform/host_interfaces.h>

#include <QDataStream>

#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

namespace {

using hubtest::TestMemAPI;

using PreferencesTest = hubtest::HubFixture;

// An id that was never set still answers with its default, while hasProperty stays false. Ids 13
// and 14 have no default, so an invalid QVariant comes back for them.
TEST_F(PreferencesTest, DefaultsOfANewSet) {
  TSystemPreferences prefs;
  const QString nullId = QUuid().toString();
  struct Case {
    int id;
    QVariant value;
  };
  const Case cases[] = {{1, 0}, {2, 1}, {3, 1},      {4, 1},       {5, 1},  {6, 0},
                        {7, 1}, {8, 0}, {9, nullId}, {10, nullId}, {11, 1}, {12, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(prefs.getProperty(c.id), c.value) << c.id;
    EXPECT_FALSE(prefs.hasProperty(c.id)) << c.id;
  }
  EXPECT_FALSE(prefs.getProperty(13).isValid());
  EXPECT_FALSE(prefs.getProperty(14).isValid());
  EXPECT_EQ(nullId, "{00000000-0000-0000-0000-000000000000}");
  EXPECT_TRUE(prefs.getGUID(false).isNull());
  // Ids 2, 3, 4, 5 and 11 supply the bits 0x01 to 0x10 and start at 1, which adds up to 0x1F. Id
  // 12 supplies 0x20 and starts at 0.
  EXPECT_EQ(prefs.flags(), 0x1F);
  EXPECT_EQ(prefs.deviceNumber(), 0);
}

TEST_F(PreferencesTest, ChangesUpdateTheMirrorsAndDirtyTheDocumentUnlessLoading) {
  TestMemAPI api;
  TSystemPreferences& prefs = api.preferences();
  struct Case {
    int id;
    QVariant value;
    std::uint8_t flags;
  };
  // The rows build on each other, because the preferences keep their values from row to row. Id 12
  // adds 0x20 to 0x1F, then ids 2, 3, 4, 5 and 11 each take one bit away until 0x20 is left. A
  // value of 0x100 counts as off and 0x101 as on, so bit 8 has no say. For id 11 a 5 is as good as
  // a 1, and id 6 has no bit in the flags.
  const Case cases[] = {{12, 1, 0x3F}, {2, 0, 0x3E},  {3, 0, 0x3C},      {4, 0, 0x38},
                        {5, 0, 0x30},  {11, 0, 0x20}, {12, 0x100, 0x00}, {12, 0x101, 0x20},
                        {11, 5, 0x30}, {6, 1, 0x30}};
  for (const auto& c : cases) {
    // Clears the dirty mark but not the preferences, so each row has to make the document dirty by
    // itself.
    api.InitDocument();
    QVariant v = c.value;
    EXPECT_EQ(prefs.setProperty(c.id, v), 0);
    EXPECT_EQ(prefs.flags(), c.flags) << c.id << " = " << c.value.toInt();
    EXPECT_TRUE(api.documentDirty()) << c.id;
  }
  // Id 6 is already 1 from the last row, so setting it to 1 must leave the freshly cleared mark
  // alone.
  api.InitDocument();
  QVariant same = 1;
  (void)prefs.setProperty(6, same);
  EXPECT_FALSE(api.documentDirty()) << "the same value again changes nothing";
  {
    // Loading lasts as long as this object lives. Id 7 starts at 1, so the 0 is a real change: it
    // is stored, but the document stays unmarked.
    TSystemPreferences::TLoading loading(prefs);
    QVariant v = 0;
    (void)prefs.setProperty(7, v);
  }
  EXPECT_EQ(prefs.getProperty(7).toInt(), 0);
  EXPECT_FALSE(api.documentDirty()) << "a load does not make the document dirty";
  // The id is stored as text and handed out parsed. Setting property 10 changes only what
  // getGUID(true) returns.
  QVariant port = QUuid("{12345678-9abc-def0-1234-56789abcdef0}").toString();
  (void)prefs.setProperty(10, port);
  EXPECT_EQ(prefs.getGUID(true), QUuid("{12345678-9abc-def0-1234-56789abcdef0}"));
  EXPECT_TRUE(prefs.getGUID(false).isNull());
}

// The stored preferences of a document, read from a pipe: a list whose last id is cut short is
// refused whole.
TEST_F(PreferencesTest, AStoredListWhoseLastIdIsCutShortIsRefused) {
  // A stored list is its count, then for each entry the value before its 32-bit id. The short form
  // supplies two of the id's four bytes, so count and value read well and only the last read can
  // fail. Writer and reader are pinned alike, because the encoding of a QVariant depends on the
  // stream's version.
  const auto stored = [](bool whole) {
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    memapi::pinDocumentStream(s);
    s << QVariant(1) << QVariant(QStringLiteral("Studio In"));
    if (whole)
      s << qint32(13);
    else
      s << qint16(13);
    return bytes;
  };
  // A pipe cannot tell what is left: its count is taken as it is.
  for (bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "whole" : "cut short");
    hubtest::TPipeDevice pipe(stored(whole));
    QDataStream s(&pipe);
    memapi::pinDocumentStream(s);
    TSystemPreferences::TStoredValues values;
    EXPECT_EQ(TSystemPreferences::readViaStream(s, values),
              whole ? memapi::kResultOk : memapi::kResultFailure);
    if (whole) {
      ASSERT_EQ(values.size(), 1);
      // In memory the id comes first and the value second, the reverse of the order in the stream.
      EXPECT_EQ(values.front().first, 13);
      EXPECT_EQ(values.front().second.toString(), "Studio In");
    }
  }
}

// A stored list with a negative count is refused, whatever follows it; an empty one is read.
TEST_F(PreferencesTest, AStoredListWithANegativeCountIsRefused) {
  for (int count : {-1, -2, std::numeric_limits<int>::min(), 0}) {
    SCOPED_TRACE(count);
    QByteArray bytes;
    {
      QDataStream s(&bytes, QIODevice::WriteOnly);
      memapi::pinDocumentStream(s);
      // A well-formed entry follows the count in each round, so a refusal can only come from the
      // count itself. With a count of 0 these bytes are simply not read.
      s << QVariant(count) << QVariant(QStringLiteral("Studio In")) << qint32(13);
    }
    QDataStream s(bytes);
    memapi::pinDocumentStream(s);
    // Filled beforehand to show that old entries are dropped both when the list is refused and
    // when it is empty.
    TSystemPreferences::TStoredValues values = {{1, QVariant(4)}};
    EXPECT_EQ(TSystemPreferences::readViaStream(s, values),
              count == 0 ? memapi::kResultOk : memapi::kResultFailure);
    EXPECT_TRUE(values.isEmpty());
  }
}

// A list whose values are as small as a value can be and that ends with the stream is read
// whole.
TEST_F(PreferencesTest, AStoredListThatFillsTheRestExactlyIsRead) {
  QByteArray bytes;
  {
    QDataStream s(&bytes, QIODevice::WriteOnly);
    memapi::pinDocumentStream(s);
    // The stream ends right behind the second id. A reader that weighs the count against the bytes
    // left must accept this exact fit; if it assumed even slightly larger entries, it would refuse
    // a good list.
    s << QVariant(2) << QVariant() << qint32(13) << QVariant() << qint32(14);
  }
  QDataStream s(bytes);
  memapi::pinDocumentStream(s);
  TSystemPreferences::TStoredValues values;
  ASSERT_EQ(TSystemPreferences::readViaStream(s, values), memapi::kResultOk);
  ASSERT_EQ(values.size(), 2);
  EXPECT_EQ(values[1].first, 14);
}

// A list damaged after its first value is refused whole: the preferences stay as they were.
TEST_F(PreferencesTest, ADamagedStoredListChangesNoPreference) {
  TSystemPreferences prefs;
  QVariant seven = 7;
  ASSERT_EQ(prefs.setProperty(1, seven), 0);
  QByteArray bytes;
  {
    QDataStream s(&bytes, QIODevice::WriteOnly);
    memapi::pinDocumentStream(s);
    // The first entry is sound and would set property 1 to 3. The damage begins where the second
    // value should start, so the 7 survives only if the whole list is read before anything is
    // applied.
    s << QVariant(2) << QVariant(3) << qint32(1) << quint32(0xFF) << quint32(0) << quint32(0);
  }
  QDataStream s(bytes);
  memapi::pinDocumentStream(s);
  EXPECT_EQ(prefs.loadViaStream(s, false), memapi::kResultFailure);
  EXPECT_EQ(prefs.getProperty(1).toInt(), 7);
  EXPECT_TRUE(prefs.hasProperty(1));
}

TEST_F(PreferencesTest, TheDeviceNumberTakesOnlyWhatFitsTheMessages) {
  TestMemAPI api;
  TSystemPreferences& prefs = api.preferences();
  QVariant seven = 7;
  ASSERT_EQ(prefs.setProperty(TSystemPreferences::kDeviceNumber, seven), 0);
  EXPECT_EQ(api.midiCommunicationChannel(), 7);
  // The range is 0 to 15. Cut to a byte, 256 would pass as 0, and text that is no number also
  // converts to 0, so the value has to be checked before it is narrowed and the conversion must be
  // seen to succeed. A refusal leaves the stored value, the channel in use and the document's
  // state as they were.
  for (QVariant bad : {QVariant(16), QVariant(-1), QVariant(256), QVariant("five")}) {
    api.InitDocument();
    EXPECT_EQ(prefs.setProperty(TSystemPreferences::kDeviceNumber, bad), -1)
        << bad.toString().toStdString();
    EXPECT_EQ(prefs.getProperty(TSystemPreferences::kDeviceNumber).toInt(), 7);
    EXPECT_EQ(api.midiCommunicationChannel(), 7);
    EXPECT_FALSE(api.documentDirty());
  }
  QVariant fifteen = 15;
  EXPECT_EQ(prefs.setProperty(TSystemPreferences::kDeviceNumber, fifteen), 0);
  EXPECT_EQ(api.midiCommunicationChannel(), 15);
}

TEST_F(PreferencesTest, DocumentStateAndFileKinds) {
  TestMemAPI api;
  EXPECT_FALSE(api.documentSaved());
  QString name = "/tmp/session.JXE";
  // Marked dirty first, so that the clean state below is the work of updateDocumentStatus, which
  // also records the name.
  api.setDocumentDirty(true);
  api.updateDocumentStatus(name);
  EXPECT_TRUE(api.documentSaved());
  EXPECT_FALSE(api.documentDirty());
  EXPECT_EQ(api.fileName(), name);
  api.ReplaceExtension(1, ".ABC");
  api.ReplaceExtension(2, ".XYZ");  // no third kind: nothing
  EXPECT_EQ(api.extensions(), (QStringList{".JXE", ".ABC"}));
}

// A host stream over a byte array; it can be told to take or give fewer bytes than asked.
struct ByteStream final : IStream {
  virtual ~ByteStream() = default;
  std::vector<std::uint8_t> bytes;
  size_t readPos = 0;
  // Four bytes let a whole 32-bit integer through in one call; a smaller limit makes the transfer
  // fall short.
  ULONG limit = 4;
  // When not zero, it is returned before any byte moves, and the caller's count is left unwritten.
  HRESULT failure = 0;

  HRESULT QueryInterface(REFIID, LPVOID*) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT Write(const void* data, ULONG length, ULONG* count) override {
    if (failure) return failure;
    // A short transfer still returns success, so the caller learns of it only by comparing the
    // count with the length it asked for.
    const ULONG n = std::min(length, limit);
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + n);
    *count = n;
    return 0;
  }
  HRESULT Read(void* buffer, ULONG length, ULONG* count) override {
    if (failure) return failure;
    // Bounded by the request, the limit and what is left. At the end of the bytes this gives 0,
    // again with a success code.
    const ULONG n = std::min<ULONG>({length, limit, ULONG(bytes.size() - readPos)});
    std::copy_n(bytes.begin() + long(readPos), n, static_cast<std::uint8_t*>(buffer));
    readPos += n;
    *count = n;
    return 0;
  }
};

TEST_F(PreferencesTest, IntegersOnTheHostStreamAreBigEndian) {
  ByteStream stream;
  // Exactly four bytes go out, highest first, even where unsigned long is eight bytes wide.
  EXPECT_EQ(NS_Utilities::write_int4<unsigned long>(static_cast<IStream*>(&stream), 0x12345678UL),
            0);
  EXPECT_EQ(stream.bytes, (std::vector<std::uint8_t>{0x12, 0x34, 0x56, 0x78}));
  unsigned long value = 0;
  EXPECT_EQ(NS_Utilities::read_int4<unsigned long>(static_cast<IStream*>(&stream), value), 0);
  EXPECT_EQ(value, 0x12345678UL);

  // A short read is a failure and leaves the value alone.
  ByteStream shortStream;
  // One byte too few: the read reports success with a count of 3, which read_int4 has to turn into
  // a failure without touching the value.
  shortStream.bytes = {0xAA, 0xBB, 0xCC};
  value = 99;
  EXPECT_EQ(NS_Utilities::read_int4<unsigned long>(&shortStream, value), memapi::kResultFailure);
  EXPECT_EQ(value, 99u);
  ByteStream refusing;
  refusing.limit = 2;
  EXPECT_EQ(NS_Utilities::write_int4<unsigned long>(&refusing, 1UL), memapi::kResultFailure);
  // The stream's own error code is passed on unchanged, whereas a short transfer becomes the
  // general failure.
  refusing.failure = E_ABORT;
  EXPECT_EQ(NS_Utilities::read_int4<unsigned long>(&refusing, value), E_ABORT);
  EXPECT_EQ(value, 99u);
  EXPECT_EQ(NS_Utilities::read_int4<unsigned long>(static_cast<IStream*>(nullptr), value),
            memapi::kResultFailure);
}

TEST_F(PreferencesTest, IdsInStandardByteOrder) {
  CFUUIDBytes bytes{};
  // Gives the bytes 0x00, 0x11 up to 0xFF, all different, so a swapped pair cannot go unnoticed.
  // The first four must read as 0x00112233; copied as they lie on a little-endian machine they
  // would give 0x33221100.
  for (int i = 0; i < 16; ++i) bytes.bytes[i] = static_cast<std::uint8_t>(i * 0x11);
  const QUuid id = Guid2QUuid(bytes);
  EXPECT_EQ(id.data1, 0x00112233u);
  EXPECT_EQ(id.data2, 0x4455);
  EXPECT_EQ(id.data3, 0x6677);
  const std::uint8_t data4[8] = {0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  EXPECT_TRUE(std::equal(data4, data4 + 8, id.data4));
  EXPECT_EQ(id, QUuid("{00112233-4455-6677-8899-aabbccddeeff}"));
  EXPECT_TRUE(IsEqualIID(QUuid2Guid(id), bytes));

  EXPECT_EQ(CoCreateGuid(nullptr), memapi::kResultFailure);
  CFUUIDBytes made{};
  EXPECT_EQ(CoCreateGuid(&made), 0);
  EXPECT_FALSE(Guid2QUuid(made).isNull());
  EXPECT_TRUE(IsEqualIID(QUuid2Guid(Guid2QUuid(made)), made));
}

TEST_F(PreferencesTest, CountersAndOwnedPointers) {
  long counter = 0;
  // The result is the value after the addition, 0 + 5 = 5 and then 5 - 2 = 3. The Windows function
  // of the same name returns the value before it.
  EXPECT_EQ(InterlockedExchangeAdd(&counter, 5), 5);
  EXPECT_EQ(InterlockedExchangeAdd(&counter, -2), 3);
  std::vector<std::thread> threads;
  // Four threads add 10000 each to the 3 left above, which makes 40003. An update lost between
  // threads would leave less.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 10000; ++i) InterlockedExchangeAdd(&counter, 1);
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(counter, 40003);

  int* none = nullptr;
  safe_delete1(none);
  EXPECT_EQ(none, nullptr);
  // Static because a local struct cannot use the automatic variables of the function around it.
  static int destroyed = 0;
  struct Counted {
    ~Counted() { ++destroyed; }
  };
  auto* owned = new Counted;
  safe_delete1(owned);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(destroyed, 1);
}

// A transport that counts its destruction.
struct CountedTransport : TCapturingTransport {
  explicit CountedTransport(int& deaths) : m_deaths(deaths) {}
  ~CountedTransport() override { ++m_deaths; }
  int& m_deaths;
};

TEST_F(PreferencesTest, TheMemoryAPIOwnsItsTransportAndASenderKeepsItAlive) {
  TestMemAPI api;
  // Goes out of scope before api does, so no counted transport may still be owned when the test
  // ends.
  int deaths = 0;
  auto* first = new CountedTransport(deaths);
  api.assignTransport(first);
  // Treating the same pointer as a replacement would destroy the transport that is being kept.
  api.assignTransport(first);
  EXPECT_EQ(deaths, 0) << "the same transport again is kept";
  // This shared pointer is what keeps the first transport usable after its replacement; it is
  // destroyed when the pointer is reset.
  std::shared_ptr<TMIDIProxyInOut> sending = api.transport();
  api.assignTransport(new CountedTransport(deaths));
  EXPECT_EQ(deaths, 0) << "a sender still holds the first";
  const unsigned char message[] = {0xF0, 0x43, 0xF7};
  EXPECT_TRUE(sending->write(3, message));
  sending.reset();
  EXPECT_EQ(deaths, 1);
  api.assignTransport(nullptr);
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(api.transport(), nullptr);
  // Once termination has begun a transport given is not taken: it goes at once.
  api.requestTermination();
  // Ownership passes even though the transport is not taken, so the caller must not delete it.
  api.assignTransport(new CountedTransport(deaths));
  EXPECT_EQ(deaths, 3);
  EXPECT_EQ(api.transport(), nullptr);
}

TEST_F(PreferencesTest, TheCapturingTransportKeepsEveryMessage) {
  TCapturingTransport transport;
  std::vector<QByteArray> seenByHook;
  transport.setWriteHook([&](const QByteArray& m) { seenByHook.push_back(m); });
  const unsigned char a[] = {0xF0, 0x01, 0xF7};
  const unsigned char b[] = {0xF0, 0x02, 0x03, 0xF7};
  EXPECT_TRUE(transport.write(3, a));
  // A refused message is still recorded and shown to the hook; only the result of write changes. A
  // negative length is turned away before either, hence two messages and not three.
  transport.setAccepting(false);
  EXPECT_FALSE(transport.write(4, b));
  EXPECT_FALSE(transport.write(-1, b));
  ASSERT_EQ(transport.count(), 2u);
  EXPECT_EQ(transport.messages()[1], QByteArray("\xF0\x02\x03\xF7"));
  EXPECT_EQ(seenByHook.size(), 2u);
  (void)transport.selectPorts(QUuid::createUuid(), QUuid());
  EXPECT_FALSE(transport.selectedInput().isNull());
  transport.clear();
  EXPECT_EQ(transport.count(), 0u);
}

}  // namespace
