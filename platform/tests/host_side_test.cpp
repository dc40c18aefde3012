// The host's side of the plug-in boundary: what the module is handed out of the event queue and
// the port lists, and who hears of a port change. (Delivery by the MIDI thread is shown through
// the fake host's and deskhost's tests, with the real module.)
#include <platform/host_side.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The interface handed to the filter; these tests call the queue themselves.
class Face : public IMPEventQueue {
 public:
  virtual ~Face() = default;
  HRESULT QueryInterface(REFIID, LPVOID*) override { return E_NOINTERFACE; }
  // The face lives on the test's stack, so counting references must never destroy it.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT MPFirstEvent(std::uint32_t*, tagMPQEVENT*, std::uint32_t*, ULONG) override {
    return E_NOTIMPL;
  }
  HRESULT MPNextEvent(std::uint32_t*, tagMPQEVENT*, std::uint32_t*, ULONG) override {
    return E_NOTIMPL;
  }
};

constexpr std::uint32_t kNotOwned = 0x200000;  // carries data the queue keeps

// Five records go in and four come out. The one of another type is passed over without being
// returned, and the rest keep their order.
TEST(HostEventQueue, HandsOutInOrderDropsOtherTypesAndKeepsWhatIsNotTheReceivers) {
  Face face;
  HostEventQueue queue(face);
  const std::vector<std::uint8_t> a{0x43, 0x10, 0xF7}, b{0x90, 0x40, 0x7F}, c{0x43, 0x11, 0xF7};
  ASSERT_TRUE(queue.push(kMPQEventSysEx, 7, a));
  ASSERT_TRUE(queue.push(0x400000, 7, a));  // outside the mask asked with below
  ASSERT_TRUE(queue.push(kNotOwned, 8, b));
  // The record comes out with length 12 but null data, so a receiver has to test the pointer and
  // not the length.
  ASSERT_TRUE(queue.pushRaw(kMPQEventSysEx, 9, 12, nullptr, 0));  // claims data it has none of
  ASSERT_TRUE(queue.push(kMPQEventSysEx, 7, c));

  struct Expected {
    std::uint32_t type, cookie, length;
    std::vector<std::uint8_t> data;  // empty: no data
    std::uint32_t more;
  };
  // The last column is a flag and not a count: after the first record three more are due, yet more
  // is 1. It turns 0 with the last one.
  const Expected expected[] = {{kMPQEventSysEx, 7, 3, a, 1},
                               {kNotOwned, 8, 3, b, 1},
                               {kMPQEventSysEx, 9, 12, {}, 1},
                               {kMPQEventSysEx, 7, 3, c, 0}};
  std::uint64_t lastStamp = 0;
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    std::uint32_t got = 0, more = 0;
    tagMPQEVENT record{};
    ASSERT_EQ(queue.next(&got, &record, &more, kMPQEventSysEx | kNotOwned), S_OK);
    ASSERT_EQ(got, 1u) << "record " << i;
    EXPECT_EQ(record.type, e.type) << i;
    EXPECT_EQ(record.cookie, e.cookie) << i;
    EXPECT_EQ(record.length, e.length) << i;
    EXPECT_EQ(more, e.more) << i;
    // Stamps must rise strictly, even for records pushed back to back. The first has no
    // predecessor to compare with.
    if (i > 0) {
      EXPECT_GT(record.timeStamp, lastStamp) << i;
    }
    lastStamp = record.timeStamp;
    if (e.data.empty()) {
      EXPECT_EQ(record.data, nullptr) << i;
    } else {
      const auto* bytes = static_cast<const std::uint8_t*>(record.data);
      EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + e.data.size()), e.data) << i;
    }
    // The receiver frees what is its own; the sanitizers see a double or a missing free.
    if (record.type & kMPQEventOwnedDataTypes) std::free(record.data);
  }
  // Both start at 1 so that the zeros checked below must have been written by the call.
  std::uint32_t got = 1, more = 1;
  tagMPQEVENT record{};
  // An empty queue is no error: S_OK with a count of 0 marks the end.
  EXPECT_EQ(queue.next(&got, &record, &more, kMPQEventSysEx), S_OK);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(more, 0u);
  // The record dropped for its type is not counted.
  EXPECT_EQ(queue.handedOut(), 4u);
  EXPECT_EQ(queue.next(nullptr, &record, &more, kMPQEventSysEx), E_INVALIDARG);
}

TEST(HostEventQueue, AFullQueueLosesTheNewestRecord) {
  Face face;
  HostEventQueue queue(face);
  const std::vector<std::uint8_t> message{0x43, 0x10, 0xF7};
  for (std::size_t i = 0; i < HostEventQueue::kMaxWaiting; ++i)
    ASSERT_TRUE(queue.push(kMPQEventSysEx, static_cast<std::uint32_t>(i), message));
  // The refused push leaves the number waiting as it was, and the record with cookie 0 is still
  // first out.
  EXPECT_FALSE(queue.push(kMPQEventSysEx, 1, message));
  EXPECT_EQ(queue.waiting(), HostEventQueue::kMaxWaiting);
  std::uint32_t got = 0, more = 0;
  tagMPQEVENT first{};
  ASSERT_EQ(queue.next(&got, &first, &more, kMPQEventSysEx), S_OK);
  EXPECT_EQ(first.cookie, 0u) << "the oldest stay";
  std::free(first.data);
}

TEST(HostPortList, EveryEntryWithItsNameAsAWideStringAndNoArrayForNoPorts) {
  // The cookies are deliberately unsorted, so the list must keep the given order. The second name
  // ends in a character beyond 16 bits, which takes two units: 9 units for 8 characters. The third
  // is empty and still needs a terminated string.
  const std::vector<HostPortEntry> ports = {
      {17, uuidFromText("6A1E0001-0000-4000-8000-000000000001"), u"USB MIDI"},
      {3, uuidFromText("6A1E0002-0000-4000-8000-000000000002"), u"Z\u00fcrich \U0001D11E"},
      {4, uuidFromText("6A1E0003-0000-4000-8000-000000000003"), u""}};
  tagMPPORTDATA list{};
  ASSERT_EQ(fillPortList(ports, &list), S_OK);
  ASSERT_EQ(list.count, 3u);
  for (std::size_t i = 0; i < ports.size(); ++i) {
    EXPECT_EQ(list.entries[i].cookie, ports[i].cookie) << i;
    EXPECT_TRUE(IsEqualIID(list.entries[i].id, ports[i].id)) << i;
    // Building the u16string reads up to the zero unit, so this also checks the terminator.
    const auto* name = reinterpret_cast<const char16_t*>(list.entries[i].name);
    EXPECT_EQ(std::u16string(name), ports[i].name) << i;
    // Each name is an allocation of its own and has to go before the array that points to it.
    std::free(list.entries[i].name);
  }
  std::free(list.entries);

  // list still holds count 3 and the freed array here, so the call must overwrite both fields even
  // when there are no ports.
  ASSERT_EQ(fillPortList({}, &list), S_OK);
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(list.entries, nullptr);
  EXPECT_EQ(fillPortList(ports, nullptr), E_INVALIDARG);
}

// A sink with a count of its own; with notification it answers IMPNotificationSink.
class Sink : public IMPNotificationSink {
 public:
  explicit Sink(bool notification, HRESULT answer = S_OK)
      : m_notification(notification), m_answer(answer) {}
  virtual ~Sink() = default;
  // A successful answer adds a reference that the asker must release; the refs checks in the test
  // below would show one that was kept.
  HRESULT QueryInterface(REFIID iid, LPVOID* out) override {
    *out = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) ||
        (m_notification && IsEqualIID(iid, IID_IMPNotificationSink)))
      *out = static_cast<IMPNotificationSink*>(this);
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override { return --refs; }
  HRESULT MPNotify(const tagMPMSG&) override {
    ++told;
    return m_answer;
  }
  // The initial 1 stands for the test's own hold. Release only counts down and deletes nothing, as
  // the sinks are locals.
  ULONG refs = 1;
  int told = 0;

 private:
  bool m_notification;
  HRESULT m_answer;
};

TEST(HostSinks, EverySinkThatListensIsToldAndEveryReferenceIsGivenBack) {
  Sink listening(true), deaf(false), failing(true, E_FAIL);
  HostSinks sinks;
  ULONG a = 0, b = 0, c = 0;
  ASSERT_EQ(sinks.advise(&listening, &a), S_OK);
  // A sink without the notification interface is still accepted and gets a cookie; it is merely
  // not told.
  ASSERT_EQ(sinks.advise(&deaf, &b), S_OK);
  ASSERT_EQ(sinks.advise(&failing, &c), S_OK);
  EXPECT_EQ(sinks.advise(nullptr, &a), E_INVALIDARG);
  EXPECT_EQ(sinks.advise(&listening, nullptr), E_INVALIDARG);
  // The two refused calls add no entry.
  EXPECT_EQ(sinks.count(), 3);
  // One reference is the test's and one the list's; any taken temporarily during advise is already
  // back.
  EXPECT_EQ(listening.refs, 2u);

  // Three sinks are held but two answers return, in the order of advising: the deaf one
  // contributes none, and a failure is passed on as its sink gave it.
  EXPECT_EQ(sinks.notify(tagMPMSG{kMPPortsChangedMessage}), (std::vector<HRESULT>{S_OK, E_FAIL}));
  EXPECT_EQ(listening.told, 1);
  EXPECT_EQ(failing.told, 1);

  EXPECT_TRUE(sinks.unadvise(b));
  EXPECT_FALSE(sinks.unadvise(b)) << "a cookie is let go once";
  EXPECT_EQ(deaf.refs, 1u);
  // Releases the two sinks still held, which brings their counts from 2 back to 1.
  sinks.dropAll();
  EXPECT_EQ(sinks.count(), 0);
  EXPECT_EQ(listening.refs, 1u);
  EXPECT_EQ(failing.refs, 1u);
}

}  // namespace
