// The host object's MIDI ports over a MIDI system of the test's: ports that come and go, ports
// that refuse to open, and which ports a switch or a release closes.
#include "host_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

using deskhost::CDeskHost;
using deskhost::HostPort;

// A MIDI system with no devices behind it. The host takes ownership of this object, so everything
// a test wants to change or inspect sits in a State that the fixture holds as well: tests edit the
// port lists or set a refusal there, act through the host, then read the counts back.
struct FakeMidi final : deskhost::IMidiSystem {
  struct State {
    std::vector<std::string> inputs{"Desk:In"}, outputs{"Desk:Out", "Other:Out"};
    bool refuse = false;
    bool refuseSend = false;
    // Keyed by direction and name, such as "o:Desk:Out", so an input and an output of one name
    // count apart. Looking up a key that was never counted yields 0, which lets a test expect zero
    // directly.
    std::map<std::string, int> opened, closed;
    std::map<std::string, Receiver> receivers;
  };
  explicit FakeMidi(std::shared_ptr<State> s) : state(std::move(s)) {}
  bool available() const override { return true; }
  std::string reason() const override { return {}; }
  std::vector<std::string> ports(bool output) override {
    return output ? state->outputs : state->inputs;
  }
  bool openInput(const std::string& name, Receiver receiver) override {
    // Kept even when the open is then refused, and close() leaves it in place, so a test can still
    // deliver bytes for a port the host has closed.
    state->receivers[name] = std::move(receiver);
    return open(name, "i:");
  }
  bool openOutput(const std::string& name) override { return open(name, "o:"); }
  void close(const std::string& name, bool output) override {
    ++state->closed[(output ? "o:" : "i:") + name];
  }
  bool send(const std::string&, const std::uint8_t*, std::size_t) override {
    return !state->refuseSend;
  }
  bool open(const std::string& name, const char* kind) {
    // A refused attempt is not counted, so opened holds successful opens only.
    if (state->refuse) return false;
    ++state->opened[kind + name];
    return true;
  }
  std::shared_ptr<State> state;
};

// Each test gets a fresh host over three ports: one input, Desk:In, and two outputs, Desk:Out and
// Other:Out. The ports member is a snapshot of the host's list, not a live view, and has to be
// fetched again after anything that changes the host.
class HostPorts : public ::testing::Test {
 protected:
  HostPorts() {
    CDeskHost::Options o;
    o.withSimulatedConsole = false;
    o.midi = std::make_unique<FakeMidi>(state);
    host = CDeskHost::create(std::move(o));
  }
  // Gives back the one reference that create() handed out; a test that takes more must release
  // them itself.
  ~HostPorts() override { host->Release(); }

  // The result points into the ports snapshot, so it is good only until ports is next assigned,
  // which connect() and isOpen() both do. Copy out a cookie or id that must outlive those calls.
  const HostPort* port(const QString& name, bool output) const {
    for (const HostPort& p : ports)
      if (p.name == name && p.output == output) return &p;
    return nullptr;
  }
  // Performs one port operation by name and returns the host's answer. The list is read before the
  // call to find the id and again after it, so port() then shows the new state. A name not in the
  // list gives E_UNEXPECTED, a code no test here expects, so a mistyped name cannot pass for a
  // refusal by the host.
  HRESULT connect(ULONG operation, const QString& name, bool output) {
    ports = host->ports();
    const HostPort* p = port(name, output);
    if (!p) return E_UNEXPECTED;
    CFUUIDBytes id{};
    std::memcpy(id.bytes, p->id.toRfc4122().constData(), 16);
    const CFUUIDBytes client{};
    const HRESULT r = host->MPConnectPort(operation, &id, 0, &client, nullptr, 0);
    ports = host->ports();
    return r;
  }
  bool isOpen(const QString& name, bool output) {
    ports = host->ports();
    const HostPort* p = port(name, output);
    return p && p->open;
  }

  std::shared_ptr<FakeMidi::State> state = std::make_shared<FakeMidi::State>();
  CDeskHost* host = nullptr;
  std::vector<HostPort> ports;
};

TEST_F(HostPorts, EachPortHasItsOwnCookieAndKeepsItAndItsStateOverARescan) {
  ports = host->ports();
  ASSERT_EQ(ports.size(), 3u);
  std::vector<std::uint32_t> cookies;
  for (const HostPort& p : ports) cookies.push_back(p.cookie);
  // std::unique drops only neighbouring duplicates, so equal cookies must first be brought side by
  // side.
  std::sort(cookies.begin(), cookies.end());
  EXPECT_EQ(std::unique(cookies.begin(), cookies.end()), cookies.end()) << "no two alike";
  ASSERT_EQ(connect(kMPPortOpen, "Desk:Out", true), S_OK);
  // Copied by value, since isOpen() below replaces the list this pointer leads into.
  const std::uint32_t cookie = port("Desk:Out", true)->cookie;
  host->rescan();
  EXPECT_TRUE(isOpen("Desk:Out", true));
  EXPECT_EQ(port("Desk:Out", true)->cookie, cookie);
}

// A port's id is made of the two halves of its name, the client's before the colon and the
// port's after it, and of its direction; the same id at every start.
TEST_F(HostPorts, APortsIdIsMadeOfItsClientItsPortAndItsDirection) {
  ports = host->ports();
  const struct {
    const char* name;
    bool output;
    const char* client;
    const char* port;
  } cases[] = {{"Desk:In", false, "Desk", "In"},
               {"Desk:Out", true, "Desk", "Out"},
               {"Other:Out", true, "Other", "Out"}};
  for (const auto& c : cases) {
    const HostPort* p = port(QString::fromLatin1(c.name), c.output);
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(p->id, CDeskHost::portId(QString::fromLatin1(c.client), QString::fromLatin1(c.port),
                                       c.output))
        << c.name;
  }
}

// The host's interfaces, IUnknown among them, are one object; others it has not.
TEST_F(HostPorts, TheHostAnswersForItsInterfacesAndNoOthers) {
  const struct {
    const CFUUIDBytes* iid;
    bool answered;
  } cases[] = {{&IID_IUnknown, true},        {&IID_IMPPortList, true},
               {&IID_IMPPortConnect, true},  {&IID_IConnectionPointContainer, true},
               {&IID_IPersistStream, false}, {&IID_IMPInitialise, false}};
  LPVOID unknown = nullptr;
  ASSERT_EQ(host->QueryInterface(IID_IUnknown, &unknown), S_OK);
  // The host derives from several interfaces, and each may lie at its own address inside it. COM
  // tells objects apart by the pointer returned for IUnknown, so that pointer has to be the same
  // one every time.
  EXPECT_EQ(unknown, static_cast<IMPPortList*>(host)) << "the identity of the object";
  static_cast<IUnknown*>(unknown)->Release();
  int i = 0;
  for (const auto& c : cases) {
    // Starts as a non-null value so that a refusal passes only if the host itself writes null.
    LPVOID found = reinterpret_cast<LPVOID>(1);
    const HRESULT r = host->QueryInterface(*c.iid, &found);
    EXPECT_EQ(r, c.answered ? S_OK : E_NOINTERFACE) << i;
    EXPECT_EQ(found != nullptr, c.answered) << i;
    if (found) static_cast<IUnknown*>(found)->Release();
    ++i;
  }
  EXPECT_EQ(host->QueryInterface(IID_IUnknown, nullptr), E_INVALIDARG);
  // One reference from create() plus this one makes 2; a reference leaked by any query above would
  // make it higher. The Release() below restores the count for the fixture.
  EXPECT_EQ(host->AddRef(), 2u) << "every reference taken was given back";
  EXPECT_EQ(host->Release(), 1u);
}

TEST_F(HostPorts, AnOpenPortThatVanishesIsClosed) {
  ASSERT_EQ(connect(kMPPortOpen, "Other:Out", true), S_OK);
  state->outputs = {"Desk:Out"};
  host->rescan();
  EXPECT_EQ(state->closed["o:Other:Out"], 1);
  ports = host->ports();
  EXPECT_EQ(port("Other:Out", true), nullptr);
}

// Both ways of opening are tried, a plain open on an output and a switch on an input, and a
// refusal must leave neither marked open.
TEST_F(HostPorts, APortTheSystemRefusesStaysClosed) {
  state->refuse = true;
  EXPECT_EQ(connect(kMPPortOpen, "Desk:Out", true), E_FAIL);
  EXPECT_FALSE(isOpen("Desk:Out", true));
  EXPECT_EQ(connect(kMPPortSwitch, "Desk:In", false), E_FAIL);
  EXPECT_FALSE(isOpen("Desk:In", false));
}

TEST_F(HostPorts, ASwitchClosesTheOtherPortOfItsDirectionOnlyAndAReleaseClosesOnce) {
  ASSERT_EQ(connect(kMPPortOpen, "Desk:In", false), S_OK);
  ASSERT_EQ(connect(kMPPortOpen, "Desk:Out", true), S_OK);
  ASSERT_EQ(connect(kMPPortSwitch, "Other:Out", true), S_OK);
  EXPECT_TRUE(isOpen("Other:Out", true));
  EXPECT_FALSE(isOpen("Desk:Out", true));
  EXPECT_TRUE(isOpen("Desk:In", false)) << "the input stays";
  EXPECT_EQ(connect(kMPPortRelease, "Other:Out", true), S_OK);
  // Releasing a port that is already closed still succeeds, but must not reach the MIDI system a
  // second time.
  EXPECT_EQ(connect(kMPPortRelease, "Other:Out", true), S_OK);
  EXPECT_FALSE(isOpen("Other:Out", true));
  EXPECT_EQ(state->closed["o:Other:Out"], 1) << "closed once";
  EXPECT_EQ(connect(0x7777, "Desk:In", false), E_INVALIDARG) << "no such operation";
}

// With the host's choice of a pair, a port outside it is not the module's to open or switch to;
// one that was open when the choice came is closed.
TEST_F(HostPorts, APortOutsideTheHostsChoiceCannotBeOpened) {
  ASSERT_EQ(connect(kMPPortOpen, "Other:Out", true), S_OK);
  ASSERT_EQ(connect(kMPPortOpen, "Desk:In", false), S_OK);
  // The pair is the input's id, then the output's. Other:Out is in neither place, so it is closed
  // at once.
  host->setPortChoice(std::pair{port("Desk:In", false)->id, port("Desk:Out", true)->id});
  EXPECT_FALSE(isOpen("Other:Out", true));
  EXPECT_EQ(state->closed["o:Other:Out"], 1);
  EXPECT_TRUE(isOpen("Desk:In", false)) << "the chosen input stays open";
  // Other:Out was opened once before the choice; without clearing, that open would show up in the
  // zero expected below.
  state->opened.clear();
  EXPECT_EQ(connect(kMPPortOpen, "Other:Out", true), E_FAIL);
  EXPECT_EQ(connect(kMPPortSwitch, "Other:Out", true), E_FAIL);
  EXPECT_FALSE(isOpen("Other:Out", true));
  EXPECT_EQ(state->opened["o:Other:Out"], 0);
  EXPECT_EQ(connect(kMPPortOpen, "Desk:Out", true), S_OK) << "the chosen one opens";
}

// A sink that counts what the host tells it.
class CountingSink final : public IMPNotificationSink {
 public:
  HRESULT QueryInterface(REFIID iid, LPVOID* out) override {
    *out = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IMPNotificationSink))
      return E_NOINTERFACE;
    AddRef();
    *out = this;
    return S_OK;
  }
  ULONG AddRef() override { return ++refs; }
  // Only counts and never deletes, because the sink lives on the test's stack. The count starts at
  // 1 for the test itself, so 1 at the end means the host holds nothing.
  ULONG Release() override { return --refs; }
  HRESULT MPNotify(const tagMPMSG& message) override {
    if (IsEqualIID(message.id, kMPPortsChangedMessage)) ++told;
    return S_OK;
  }
  ULONG refs = 1;
  int told = 0;
};

TEST_F(HostPorts, ASinkIsToldOfChangedPortsOnlyUntilItIsUnadvised) {
  CountingSink sink;
  ULONG cookie = 0;
  ASSERT_EQ(host->Advise(&sink, &cookie), S_OK);
  host->rescan();
  EXPECT_EQ(sink.told, 0) << "nothing changed";
  state->outputs.push_back("Third:Out");
  host->rescan();
  EXPECT_EQ(sink.told, 1);
  ports = host->ports();
  host->setPortChoice(std::pair{port("Desk:In", false)->id, port("Desk:Out", true)->id});
  EXPECT_EQ(sink.told, 2);

  EXPECT_EQ(host->Unadvise(cookie + 1), E_INVALIDARG) << "no sink has that cookie";
  EXPECT_EQ(host->Unadvise(cookie), S_OK);
  EXPECT_EQ(host->Unadvise(cookie), E_INVALIDARG) << "already gone";
  EXPECT_EQ(sink.refs, 1u) << "the host let go of it";
  // Taking Third:Out away is a real change that would have told an advised sink, so a count still
  // at 2 shows the unadvise took effect.
  state->outputs.pop_back();
  host->rescan();
  EXPECT_EQ(sink.told, 2);
}

TEST_F(HostPorts, OnlyWholeSystemExclusiveMessagesOfAnOpenInputAreQueued) {
  ASSERT_EQ(connect(kMPPortOpen, "Desk:In", false), S_OK);
  const auto deliver = state->receivers["Desk:In"];
  ASSERT_TRUE(deliver);
  // None of these is a whole message: a start byte alone, a channel message, one that ends in F7
  // but does not begin with F0, and 65537 bytes with no F7 among them.
  const std::vector<std::uint8_t> cases[] = {
      {0xF0}, {0x90, 0x40, 0x7F}, {0xF7, 0x43, 0xF7}, std::vector<std::uint8_t>(64 * 1024 + 1, 0xF0)};
  for (const auto& m : cases) deliver(m.data(), m.size());
  EXPECT_EQ(host->waiting(), 0u);
  const std::uint8_t whole[] = {0xF0, 0x43, 0x10, 0x3E, 0xF7};
  deliver(whole, sizeof whole);
  EXPECT_EQ(host->waiting(), 1u);
  std::uint32_t got = 0, more = 0;
  tagMPQEVENT e{};
  ASSERT_EQ(host->MPFirstEvent(&got, &e, &more, 0xFFFFFFFF), S_OK);
  // Five bytes went in and four come out: 43 10 3E F7, with the closing F7 kept.
  ASSERT_EQ(e.length, sizeof whole - 1) << "the record leaves out the F0";
  EXPECT_EQ(std::memcmp(e.data, whole + 1, e.length), 0);
  std::free(e.data);  // a system-exclusive record is the taker's
  // Records to send: at most one byte short of 64 KiB.
  ASSERT_EQ(connect(kMPPortOpen, "Desk:Out", true), S_OK);
  std::vector<std::uint8_t> longest(64 * 1024 - 1, 0x10);
  tagMPQEVENT out{};
  out.type = kMPQEventSysEx;
  out.cookie = port("Desk:Out", true)->cookie;
  out.data = longest.data();
  out.length = ULONG(longest.size());
  EXPECT_EQ(host->MPSendEvents(&out, 1), S_OK);
  // The record is the one just accepted, so the failure can only come from the MIDI system's
  // refusal.
  state->refuseSend = true;
  EXPECT_EQ(host->MPSendEvents(&out, 1), E_FAIL) << "the system did not take it";
  state->refuseSend = false;
  longest.push_back(0x10);
  // Growing the vector may move its bytes, so the pointer is taken again along with the new length
  // of 65536.
  out.data = longest.data();
  out.length = ULONG(longest.size());
  EXPECT_EQ(host->MPSendEvents(&out, 1), E_INVALIDARG);
  // A port closed again queues nothing.
  ASSERT_EQ(connect(kMPPortRelease, "Desk:In", false), S_OK);
  // The earlier message has already been taken, so an empty queue here means this delivery was
  // dropped.
  deliver(whole, sizeof whole);
  EXPECT_EQ(host->waiting(), 0u);
}

}  // namespace
