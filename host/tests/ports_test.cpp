// The MIDI port object and the event filter against the fake host: port lists and their texts,
// the host's port requests, outgoing records and incoming ones.
#include "components/comp_event_filter.h"
#include "host_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

class Ports : public HostFixture {};

// The options are given by position. With the second one off, the host takes no port requests, and
// a port then counts as open as soon as it is listed.
class PortsWithoutPortConnect : public HostFixture {
  FakeMidiHost::Options hostOptions() const override { return {true, false, true}; }
};

// With the first option off there is no port list to read, so both directions stay empty and no
// port can be opened.
class PortsWithoutPortList : public HostFixture {
  FakeMidiHost::Options hostOptions() const override { return {false, true, true}; }
};

// Puts the requests into one line in the order they were made, so a single comparison checks
// operation, port and order together. An open followed by a release reads "open:xxxxxxxx
// release:xxxxxxxx", and no requests give an empty string. An operation other than the three known
// ones becomes "?", which makes the comparison fail instead of passing unseen.
std::string operationsOf(const std::vector<FakePortRequest>& requests) {
  std::string s;
  for (const auto& r : requests) {
    if (!s.empty()) s += ' ';
    s += r.operation == kMPPortOpen      ? "open"
         : r.operation == kMPPortSwitch  ? "switch"
         : r.operation == kMPPortRelease ? "release"
                                         : "?";
    s += ':';
    // Without braces the first eight characters are the first group of the id, so the test ids
    // must differ in that group to be told apart.
    s += idOf(r.port).toString(QUuid::WithoutBraces).left(8).toStdString();
  }
  return s;
}

// Must shorten an id exactly as operationsOf does, because the expected request texts are built
// with it.
std::string tag(const CFUUIDBytes& id) {
  return idOf(id).toString(QUuid::WithoutBraces).left(8).toStdString();
}

// Seven bytes from F0 to F7. On the host's side the same message has six, since the F0 is left out
// of a record.
const Bytes kMessage = {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0xF7};

}  // namespace

TEST_F(Ports, ListTextsNamesAndIds) {
  // Four entries but three different ids: kInA comes with cookie 17 and again with 18. kOutA is
  // put among the inputs too, so that lookups with and without a direction can be told apart.
  host->setPorts(kMPPortsInput, {{kInACookie, kInA, u"USB MIDI"},
                                 {3, kInB, u"Port B"},
                                 {18, kInA, u"USB MIDI 2"},  // listed twice: the later text holds
                                 {5, kOutA, u"Loop"}});
  host->setPorts(kMPPortsOutput, {{kOutACookie, kOutA, u"USB MIDI"}});
  ASSERT_EQ(connect(), S_OK);
  TInputOutput* p = port();

  EXPECT_EQ(p->numberOfPlugs(false), 3);
  EXPECT_EQ(p->numberOfPlugs(true), 1);
  // Each text is the cookie, a semicolon and the name. The map sorts by text, so this comparison
  // says nothing about the order of the host's list.
  const QMap<QString, QUuid> inputs{
      {"18;USB MIDI 2", idOf(kInA)}, {"3;Port B", idOf(kInB)}, {"5;Loop", idOf(kOutA)}};
  EXPECT_EQ(p->plugs(false), inputs);
  EXPECT_EQ(p->plugs(true), (QMap<QString, QUuid>{{"21;USB MIDI", idOf(kOutA)}}));

  EXPECT_EQ(p->portIdentity(QStringLiteral("3;Port B"), false), idOf(kInB));
  EXPECT_EQ(p->portIdentity(QStringLiteral("3;Port B"), true), QUuid()) << "inputs only";
  EXPECT_EQ(p->portIdentity(QStringLiteral("17;USB MIDI"), false), QUuid()) << "replaced text";
  EXPECT_EQ(p->portIdentity(QStringLiteral("3;port b"), false), QUuid()) << "exact text only";

  EXPECT_EQ(p->portName(idOf(kInB)), "3;Port B");
  // portName takes no direction. kOutA is "5;Loop" as an input and "21;USB MIDI" as an output, and
  // the input text wins.
  EXPECT_EQ(p->portName(idOf(kOutA)), "5;Loop") << "the input map is asked first";
  EXPECT_EQ(p->portName(idOf(kNowhere)), "<unknown port name>");

  std::uint32_t cookie = 99;
  // For an id listed twice the two lookups differ: referPort gives the first entry's cookie, 17,
  // while the text map keeps the last entry's text, "18;USB MIDI 2".
  EXPECT_TRUE(p->referPort(idOf(kInA), false, &cookie));
  EXPECT_EQ(cookie, kInACookie) << "the first entry of the list";
  EXPECT_FALSE(p->referPort(idOf(kInB), true, &cookie));
  // A failed lookup sets the cookie to 0; it does not leave the 17 of the call before.
  EXPECT_EQ(cookie, 0u);
  // The cookie pointer may be null when the caller only wants to know whether the port is listed.
  EXPECT_TRUE(p->referPort(idOf(kOutA), true, nullptr));

  // The memory API lists the ports through the same object.
  const std::shared_ptr<IMIDIPortAccessor> accessor = main->memAPI()->portAccessor();
  ASSERT_TRUE(accessor);
  EXPECT_EQ(accessor->plugs(true), p->plugs(true));
}

TEST_F(Ports, SelectionMakesTheHostsRequests) {
  ASSERT_EQ(connect(), S_OK);
  TInputOutput* p = port();
  EXPECT_TRUE(host->requests().empty()) << "nothing is selected at a first connection";

  // Each step: the input port selected, the requests it made, and the port afterwards.
  struct Step {
    CFUUIDBytes id;
    HRESULT openResult, switchResult;
    std::string requests;
    // Kept apart from the cookie because a listed port that the host refused still has its cookie
    // but is not open.
    bool open;
    std::uint32_t cookie;
  };
  // The steps run on one port object, each starting from the state the one before left, so their
  // order matters. A closed port that becomes a listed one is opened, an open one is switched with
  // the new port named, and an open one that becomes unlisted is released with the old port named.
  // After the refused open of kInA, selecting kInA again asks again, because only an open port
  // counts as already selected. After the refused switch to kInB the next request is an open, not
  // a switch.
  const Step steps[] = {
      {kInA, S_OK, S_OK, "open:" + tag(kInA), true, kInACookie},
      {kInA, S_OK, S_OK, "", true, kInACookie},  // the same port: nothing asked
      {kInB, S_OK, S_OK, "switch:" + tag(kInB), true, 3},
      {kNowhere, S_OK, S_OK, "release:" + tag(kInB), false, 0},
      {kNowhere, S_OK, S_OK, "", false, 0},
      {kInA, -5, S_OK, "open:" + tag(kInA), false, kInACookie},  // the host refuses
      {kInA, S_OK, S_OK, "open:" + tag(kInA), true, kInACookie},
      {kInB, S_OK, -1, "switch:" + tag(kInB), false, 3},  // a refused switch leaves it closed
      {kInB, S_OK, S_OK, "open:" + tag(kInB), true, 3},
  };
  std::vector<FakePortRequest> all;
  for (const Step& s : steps) {
    // The host's answers must be set before selectPort, which makes its request during the call.
    // Clearing the list keeps the requests of earlier steps out of this one's comparison.
    host->setOpenResult(s.openResult);
    host->setSwitchResult(s.switchResult);
    host->clearRequests();
    p->selectPort(idOf(s.id), false);
    const auto selected = p->port(false);
    EXPECT_EQ(operationsOf(host->requests()), s.requests) << "select " << tag(s.id);
    EXPECT_EQ(selected.open, s.open) << "select " << tag(s.id);
    EXPECT_EQ(selected.cookie, s.cookie) << "select " << tag(s.id);
    EXPECT_EQ(selected.id, idOf(s.id)) << "the id is kept, listed or not";
    for (const FakePortRequest& r : host->requests()) all.push_back(r);
  }
  // Seven of the nine steps make one request each; the repeated kInA and the second kNowhere make
  // none. The count also keeps the loop below from passing on an empty list.
  ASSERT_EQ(all.size(), 7u);
  for (const FakePortRequest& r : all) {
    EXPECT_TRUE(IsEqualIID(r.clientClass, CLSID_CompIMPInitialise));
    // The cast picks the object's IUnknown pointer, since an object with several interfaces can
    // have a different address for each.
    EXPECT_EQ(r.client, static_cast<IUnknown*>(main));
  }
}

TEST_F(Ports, DisconnectionReleasesTheOpenPorts) {
  ASSERT_EQ(connect(), S_OK);
  selectPortsA();
  // Drops the two opens made by the selection, so only what the disconnection asks for is
  // compared.
  host->clearRequests();
  EXPECT_EQ(main->MPDisconnect(), S_OK);
  // The input port is released before the output port.
  EXPECT_EQ(operationsOf(host->requests()), "release:" + tag(kInA) + " release:" + tag(kOutA));
}

TEST_F(PortsWithoutPortConnect, APortIsOpenWhenListed) {
  ASSERT_EQ(connect(), S_OK);
  TInputOutput* p = port();
  // No request can be made here, so open follows from the list alone: kOutA is listed and open,
  // kNowhere is not listed and stays closed with cookie 0.
  p->selectPort(idOf(kOutA), true);
  EXPECT_TRUE(p->port(true).open);
  EXPECT_EQ(p->port(true).cookie, kOutACookie);
  p->selectPort(idOf(kNowhere), true);
  EXPECT_FALSE(p->port(true).open);
  EXPECT_EQ(p->port(true).cookie, 0u);
  EXPECT_TRUE(host->requests().empty());
}

TEST_F(PortsWithoutPortList, NothingIsListedAndNothingSent) {
  ASSERT_EQ(connect(), S_OK);
  selectPortsA();
  EXPECT_EQ(port()->numberOfPlugs(false), 0);
  EXPECT_EQ(port()->numberOfPlugs(true), 0);
  EXPECT_FALSE(port()->port(true).open);
  EXPECT_TRUE(host->requests().empty()) << "no port the host does not list is requested";
  // The selection keeps the id, but the port is not open, so write returns false before a record
  // reaches the output.
  EXPECT_FALSE(port()->write(static_cast<int>(kMessage.size()), kMessage.data()));
  EXPECT_TRUE(output->records().empty());
}

TEST_F(Ports, WriteSendsOneRecordWithoutTheF0) {
  ASSERT_EQ(connect(), S_OK);
  selectPortsA();
  // Asking for the next time stamp does not use it up: the first record carries n and the second n
  // + 1. The counter is asked of the class and not of a port object, so the test compares with n
  // and not with a fixed number.
  const std::uint64_t n = TInputOutput::nextTimeStamp();
  ASSERT_TRUE(port()->write(static_cast<int>(kMessage.size()), kMessage.data()));
  ASSERT_TRUE(port()->write(static_cast<int>(kMessage.size()), kMessage.data()));

  const auto records = output->records();
  ASSERT_EQ(records.size(), 2u);
  for (const FakeSentRecord& r : records) {
    EXPECT_EQ(r.type, 0x10000u);
    EXPECT_EQ(r.cookie, kOutACookie);
    EXPECT_EQ(r.count, 1u);
    // Seven bytes less the F0 leave six, from 43 to the closing F7, which is sent along.
    EXPECT_EQ(r.length, 6u);
    EXPECT_EQ(r.data, Bytes(kMessage.begin() + 1, kMessage.end()));
  }
  EXPECT_EQ(records[0].timeStamp, n);
  EXPECT_EQ(records[1].timeStamp, n + 1);
}

TEST_F(Ports, WriteSendsNothingWhenItCannot) {
  ASSERT_EQ(connect(), S_OK);
  selectPortsA();
  // Each case first brings the port object into a state, or hands in a message, for which write
  // must refuse. The loop then restores a sending port, so the cases do not depend on each other.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    Bytes message;
  };
  const Case cases[] = {
      {"offline", [&] { api()->setOnlineForTest(false); }, kMessage},
      {"output port not listed", [&] { port()->selectPort(idOf(kNowhere), true); }, kMessage},
      {"output port refused by the host",
       [&] {
         // The port has to be closed first. Selecting kOutA while it is open makes no request, so
         // the host could not refuse it and the port would stay open.
         port()->selectPort(idOf(kNowhere), true);
         host->setOpenResult(-1);
         port()->selectPort(idOf(kOutA), true);
       },
       kMessage},
      {"no leading F0", [] {}, Bytes{0x43, 0x10, 0x3E, 0x7F, 0xF7}},
      {"a lone F0", [] {}, Bytes{0xF0}},
  };
  for (const Case& c : cases) {
    c.arrange();
    EXPECT_FALSE(port()->write(static_cast<int>(c.message.size()), c.message.data())) << c.what;
    EXPECT_TRUE(output->records().empty()) << c.what;
    // Back to a port object that sends.
    api()->setOnlineForTest(true);
    // The refusal must be lifted before the ports are selected again, or the output port would be
    // refused once more and the following cases would fail to send for the wrong reason.
    host->setOpenResult(S_OK);
    selectPortsA();
  }
  // A null pointer is refused even though the length given is not zero.
  EXPECT_FALSE(port()->write(4, nullptr));

  // The host refuses the record: it was offered, and write says it was not sent.
  output->setResult(E_FAIL);
  EXPECT_FALSE(port()->write(static_cast<int>(kMessage.size()), kMessage.data()));
  // The fake output notes a record before answering for it. The count of one also shows that none
  // of the cases above offered anything.
  EXPECT_EQ(output->records().size(), 1u);
}

TEST_F(Ports, WriteWithoutAnOutputInterfaceSendsNothing) {
  // A null output interface does not make the connection fail; it shows only when something is
  // written.
  ASSERT_EQ(connect(nullptr), S_OK);
  selectPortsA();
  EXPECT_FALSE(port()->write(static_cast<int>(kMessage.size()), kMessage.data()));
}

// ---- The event filter -------------------------------------------------------------------------

class EventFilter : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    filter = interfaceOf<IMPEventFilter>(main, IID_IMPEventFilter);
    ASSERT_NE(filter, nullptr);
    // The queue starts with one reference, the fixture's. TearDown expects the count to reach 0 on
    // release, so the filter must not keep a reference to a queue it was handed.
    queue = new FakeEventQueue;
  }
  void TearDown() override {
    filter->Release();
    EXPECT_EQ(queue->Release(), 0u);
    HostFixture::TearDown();
  }
  // Calls the filter as the host does when events arrive. With false the flags are 0, so the
  // filter is told that nothing waits even if the queue holds records.
  HRESULT deliver(bool eventsWaiting = true) {
    tagMPQSTATUS status{};
    status.flags = eventsWaiting ? kMPQStatusEventsWaiting : 0;
    return filter->MPOnEvents(queue, status);
  }

  IMPEventFilter* filter = nullptr;
  FakeEventQueue* queue = nullptr;
};

TEST_F(EventFilter, RecordsOfTheInputPortReachTheReaderWithTheirF0) {
  ASSERT_EQ(connect(), S_OK);
  selectPortsA();
  // Records come without the F0, as they are sent, and the filter puts it back in front before the
  // reader gets them.
  const Bytes ping = {0x43, 0x10, 0x3E, 0x7F, 0xF7};
  // The limit counts the bytes of the record without the F0. A record of exactly kMaxEventLength
  // bytes passes and reaches the reader one byte longer; one more byte and it is dropped.
  const Bytes longest(CompIMPEventFilter::kMaxEventLength, 0x01);
  const Bytes tooLong(CompIMPEventFilter::kMaxEventLength + 1, 0x02);
  // Eleven records go in and three come out: this one, the longest allowed and the last. The good
  // record at the end shows that a dropped one does not stop the loop.
  queue->push(0x10000, kInACookie, ping);
  queue->push(0x10000, 3, {0x43, 0x10, 0x3E, 0x01, 0xF7});  // another port's
  queue->push(0x20000, kInACookie, {0x90, 0x40, 0x7F});     // another type that carries data
  queue->push(0x10000, kInACookie, longest);
  queue->push(0x10000, kInACookie, tooLong);
  queue->pushRaw(0x10000, kInACookie, 5, nullptr);         // no data
  queue->pushRaw(0x10000, kInACookie, 0, &ping);           // no length
  // Only five bytes stand behind this length, so the filter must check the length before it
  // copies.
  queue->pushRaw(0x10000, kInACookie, 0x7FFFFFFF, &ping);  // a length the data does not have
  queue->push(0x10000, 0, ping);                           // no port
  queue->push(0x400000, kInACookie, ping);                 // outside the filter's mask
  queue->push(0x10000, kInACookie, {0x43, 0x10, 0x3E, 0x02, 0xF7});

  EXPECT_EQ(deliver(), S_OK);
  // Dropped records are taken from the queue as well; none is left to come up again at the next
  // call.
  EXPECT_EQ(queue->waiting(), 0u);
  Bytes withF0 = {0xF0};
  withF0.insert(withF0.end(), ping.begin(), ping.end());
  Bytes longestWithF0 = {0xF0};
  longestWithF0.insert(longestWithF0.end(), longest.begin(), longest.end());
  const std::vector<Bytes> expected = {withF0, longestWithF0, {0xF0, 0x43, 0x10, 0x3E, 0x02, 0xF7}};
  EXPECT_EQ(api()->received(), expected);
  // Every record's data was freed exactly once: the sanitizer stage sees a leak or a double free.
}

TEST_F(EventFilter, NothingIsTakenWhenNothingCanReceiveIt) {
  // This one record stays in the queue through the whole test, so a count of 1 after each call
  // shows that the filter left it alone.
  queue->push(0x10000, kInACookie, {0x43, 0x10, 0x3E, 0x7F, 0xF7});
  EXPECT_EQ(deliver(), E_FAIL) << "no memory API before the first connection";

  ASSERT_EQ(connect(), S_OK);
  selectPortsA();
  EXPECT_EQ(deliver(false), S_OK);
  EXPECT_EQ(queue->waiting(), 1u) << "the status says nothing waits";
  tagMPQSTATUS status{};
  status.flags = kMPQStatusEventsWaiting;
  // A null queue is accepted as nothing to do, even when the status says that events wait.
  EXPECT_EQ(filter->MPOnEvents(nullptr, status), S_OK);

  EXPECT_EQ(main->MPDisconnect(), S_OK);
  // After a disconnection the answer is S_OK, unlike the E_FAIL before the first connection: the
  // memory API outlives the connection and only the port object is gone.
  EXPECT_EQ(deliver(), S_OK);
  EXPECT_EQ(queue->waiting(), 1u) << "no port object after the disconnection";
  EXPECT_TRUE(api()->received().empty());
}

TEST_F(EventFilter, TimeFormats) {
  _MPTIME_FORMAT a{}, b{};
  ULONG c = 0;
  EXPECT_EQ(filter->MPGetSupportedTimeFormats(&a, &b, &c), S_OK);
  EXPECT_EQ(static_cast<int>(a), 2);
  EXPECT_EQ(static_cast<int>(b), 2);
  // The 7 is 1 + 2 + 4, the three single formats accepted below.
  EXPECT_EQ(c, 7u);
  // One accepted bit is enough. 8 alone is refused, but 0x109 is 0x100 + 8 + 1 and passes because
  // of its 1; 0 has no bit set and fails.
  const std::pair<int, HRESULT> cases[] = {{0, E_FAIL}, {1, S_OK},   {2, S_OK},
                                           {4, S_OK},   {8, E_FAIL}, {0x109, S_OK}};
  for (auto [format, rc] : cases)
    EXPECT_EQ(filter->MPSetTimeFormat(static_cast<_MPTIME_FORMAT>(format)), rc) << format;
}

// ---- A host that asks for its first listed ports ------------------------------------------------

namespace {

// These tests connect with the flag that has the ports chosen during the connection, so they do
// not call selectPortsA.
class FirstListedPorts : public HostFixture {
 protected:
  HRESULT connectAskingForPorts() {
    ULONG flags = 0;
    return main->MPConnect(host, output, _MPINITIALISE_MODE{}, kMPConnectSelectFirstListedPort,
                           &flags);
  }
  // Needs a memory API, so it can be called only after a first connection. The ids are stored as
  // text. The helper returns void because ASSERT_EQ leaves the function with a plain return.
  void setPreferredPorts(const CFUUIDBytes& input, const CFUUIDBytes& out) {
    QVariant in = idOf(input).toString(), o = idOf(out).toString();
    ASSERT_EQ(main->memAPI()->preferences().setProperty(TSystemPreferences::kInputPortId, in), 0);
    ASSERT_EQ(main->memAPI()->preferences().setProperty(TSystemPreferences::kOutputPortId, o), 0);
  }
};

}  // namespace

TEST_F(FirstListedPorts, WithoutAChoiceTheFirstListedPortsAreOpened) {
  ASSERT_EQ(connectAskingForPorts(), S_OK);
  // With no saved choice, the first entry of each list is opened, input before output.
  EXPECT_EQ(operationsOf(host->requests()), "open:" + tag(kInA) + " open:" + tag(kOutA));
  EXPECT_TRUE(port()->port(false).open);
  EXPECT_EQ(port()->port(true).cookie, kOutACookie);
}

TEST_F(FirstListedPorts, AChoiceNamingAListedPortHoldsAndAnUnlistedOneFallsBack) {
  ASSERT_EQ(connectAskingForPorts(), S_OK);
  // The connection made the memory API; the next connection asks it for its choice.
  setPreferredPorts(kInB, kNowhere);
  ASSERT_EQ(main->MPDisconnect(), S_OK);
  host->clearRequests();
  ASSERT_EQ(connectAskingForPorts(), S_OK);
  EXPECT_EQ(port()->portIdentity(0), idOf(kInA)) << "the ports of the last connection";

  host->clearRequests();
  // As the memory API selects them after loading a session.
  const TSystemPreferences& preferences = main->memAPI()->preferences();
  // kInB is listed and replaces kInA. kNowhere is not, so the output falls back to kOutA.
  EXPECT_EQ(port()->selectPorts(preferences.getGUID(false), preferences.getGUID(true)), 0);
  EXPECT_EQ(port()->portIdentity(0), idOf(kInB)) << "a listed choice is taken";
  EXPECT_EQ(port()->portIdentity(1), idOf(kOutA)) << "an unlisted choice takes the first";
  // Only one request: the output falls back to kOutA, which is already open, and selecting an open
  // port again asks nothing.
  EXPECT_EQ(operationsOf(host->requests()), "switch:" + tag(kInB));
  EXPECT_EQ(main->memAPI()->preferences().getGUID(true), idOf(kNowhere))
      << "the saved choice stays as it was";
}

TEST_F(FirstListedPorts, AVanishedPortGivesWayToTheFirstListed) {
  ASSERT_EQ(connectAskingForPorts(), S_OK);
  // Neither port is the first of its list, so staying on a port and falling back to the first give
  // different results below.
  EXPECT_EQ(port()->selectPorts(idOf(kInB), idOf(kOutB)), 0);
  // Only the input list loses its port. The output list is left alone, so kOutB must survive the
  // same notification.
  host->setPorts(kMPPortsInput, {{kInACookie, kInA, u"USB MIDI"}});
  host->clearRequests();
  // The notification gives back one result for each receiver, and each of them must have accepted
  // it.
  for (HRESULT rc : host->notifyPortsChanged()) EXPECT_EQ(rc, S_OK);
  EXPECT_EQ(port()->portIdentity(0), idOf(kInA));
  EXPECT_TRUE(port()->port(false).open);
  EXPECT_EQ(port()->portIdentity(1), idOf(kOutB)) << "a port still listed stays";
}
