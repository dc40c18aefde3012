// The main component's connection to the fake host: MPConnect and MPDisconnect, the
// notification registration, the ports-changed notification, destruction, the framework's
// services and the property-page list; messages both ways with the simulated console behind the
// host's ports.
#include "components/framework.h"
#include "host_fixture.h"

#include <guiserver/app_server.h>
#include <imagepack/image_server.h>
#include <memapi/name_lookup.h>
#include <memapi/sysex_messages.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>

#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

class Connection : public HostFixture {};

class ConnectionWithoutNotifications : public HostFixture {
  // The option that is off makes the host refuse the connection point container while it still
  // answers the other two interfaces, so a failing connect comes from the missing notification
  // registration alone.
  FakeMidiHost::Options hostOptions() const override { return {true, true, false}; }
};

const std::vector<std::uint8_t> kMessage = {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0xF7};

bool sends(TInputOutput* port) {
  return port && port->write(static_cast<int>(kMessage.size()), kMessage.data());
}

int lookupUses() {
  // The utility's count is read by adding a use and giving it back at once: Release answers the
  // uses left, and the pair changes nothing.
  memapi::NS_LookupUtility::AddRef();
  return memapi::NS_LookupUtility::Release();
}

}  // namespace

TEST_F(Connection, ConnectRefusesMissingArgumentsAndKeepsOnlyBit0x40) {
  // All bits are set so that any write by a refused call would show.
  ULONG flags = 0xFFFFFFFF;
  EXPECT_EQ(main->MPConnect(nullptr, output, _MPINITIALISE_MODE{}, 0, &flags), E_INVALIDARG);
  EXPECT_EQ(main->MPConnect(host, output, _MPINITIALISE_MODE{}, 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(flags, 0xFFFFFFFFu) << "nothing changed";
  EXPECT_EQ(main->host(), nullptr);
  EXPECT_EQ(main->memAPI(), nullptr);
  EXPECT_EQ(host->count(), 1);
  // 0x0F lacks bit 0x40, so 0x0F & 0x40 leaves 0.
  flags = 0x0F;
  EXPECT_EQ(main->MPConnect(host, output, _MPINITIALISE_MODE{}, 0, &flags), S_OK);
  EXPECT_EQ(flags, 0u);
}

TEST_F(Connection, TheMemoryAPIIsMadeOnceAndOwnsEachConnectionsPortObject) {
  ASSERT_EQ(connect(), S_OK);
  TMemAPIBasic* api = main->memAPI();
  ASSERT_NE(api, nullptr);
  // The guarded pointer turns null when the port object is deleted, so the test can ask after the
  // first one without touching freed memory.
  QPointer<TInputOutput> first = port();
  ASSERT_TRUE(first);
  // The memory API holds the same object through two of its bases, and these can lie at different
  // addresses, so each comparison casts to its own base first.
  EXPECT_EQ(api->transport().get(), static_cast<TMIDIProxyInOut*>(first.data()));
  EXPECT_EQ(api->portAccessor().get(), static_cast<IMIDIPortAccessor*>(first.data()));
  EXPECT_EQ(host->sinks(), 1);
  EXPECT_EQ(host->portListReferences(), 1);

  // A second connection without a disconnection ends the first one.
  ASSERT_EQ(connect(), S_OK);
  EXPECT_EQ(main->memAPI(), api) << "the same memory API";
  EXPECT_TRUE(first.isNull()) << "the first port object is gone";
  ASSERT_NE(port(), nullptr);
  EXPECT_EQ(api->transport().get(), static_cast<TMIDIProxyInOut*>(port()));
  EXPECT_EQ(host->advises(), 2);
  EXPECT_EQ(host->unadvises(), 1);
  EXPECT_EQ(host->sinks(), 1);
  EXPECT_EQ(host->portListReferences(), 1) << "the first port object gave its lists back";
  EXPECT_EQ(host->count(), 2) << "one reference, the second connection's";
}

TEST_F(Connection, DisconnectGivesEverythingBack) {
  ASSERT_EQ(connect(), S_OK);
  selectPortsA();
  TMemAPIBasic* api = main->memAPI();
  EXPECT_EQ(main->MPDisconnect(), S_OK);
  EXPECT_EQ(port(), nullptr);
  EXPECT_EQ(api->transport(), nullptr);
  EXPECT_EQ(api->portAccessor(), nullptr) << "the accessor goes with the port object";
  EXPECT_EQ(main->host(), nullptr);
  EXPECT_EQ(host->count(), 1);
  EXPECT_EQ(output->count(), 1);
  EXPECT_EQ(host->sinks(), 0);
  EXPECT_EQ(host->unadvises(), 1);
  EXPECT_EQ(host->portListReferences(), 0);
  EXPECT_EQ(host->portConnectReferences(), 0);
  EXPECT_EQ(main->MPDisconnect(), S_OK) << "a second disconnection does nothing";
  EXPECT_EQ(host->unadvises(), 1);
  EXPECT_EQ(main->memAPI(), api) << "the memory API stays";
}

TEST_F(Connection, AReconnectionSelectsThePortsSelectedBefore) {
  ASSERT_EQ(connect(), S_OK);
  port()->selectPorts(idOf(kInB), idOf(kOutA));
  EXPECT_EQ(main->MPDisconnect(), S_OK);
  // The disconnection's own requests are cleared away, so the two counted below belong to the new
  // connection.
  host->clearRequests();
  ASSERT_EQ(connect(), S_OK);
  EXPECT_EQ(port()->port(false).id, idOf(kInB));
  EXPECT_EQ(port()->port(false).cookie, 3u);
  EXPECT_TRUE(port()->port(true).open);
  EXPECT_EQ(host->requests().size(), 2u) << "both ports opened again";
  EXPECT_TRUE(sends(port()));
}

TEST_F(ConnectionWithoutNotifications, AHostWithoutConnectionPointsIsRefused) {
  EXPECT_EQ(connect(), E_FAIL);
  EXPECT_EQ(port(), nullptr) << "no port object is left";
  ASSERT_NE(main->memAPI(), nullptr) << "the memory API made on the way stays";
  EXPECT_EQ(main->memAPI()->transport(), nullptr);
  EXPECT_EQ(host->portListReferences(), 0);
  // One reference is the test's and one the component's: even a failed connection has to be
  // followed by MPDisconnect before the host is free.
  EXPECT_EQ(host->count(), 2) << "the host stays held until the disconnection";
  EXPECT_EQ(main->MPDisconnect(), S_OK);
  EXPECT_EQ(host->count(), 1);
}

TEST_F(Connection, DisconnectFromAHostThreadRunsOnTheGuiThread) {
  ASSERT_EQ(connect(), S_OK);
  std::atomic<bool> done{false};
  HRESULT rc = -1;
  std::thread hostThread([&] {
    rc = main->MPDisconnect();
    done = true;
  });
  // The call on the host thread waits for this thread to run the work, so events are pumped here
  // until it is done; joining first would leave each waiting for the other.
  ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
  hostThread.join();
  EXPECT_EQ(rc, S_OK);
  EXPECT_EQ(port(), nullptr);
  EXPECT_EQ(host->releaseThread(), std::this_thread::get_id());
}

TEST_F(Connection, PortsChangedReadsTheListsAgainAndSelectsAgain) {
  // Before the first connection there is nothing to follow.
  auto* sink = interfaceOf<IMPNotificationSink>(main, IID_IMPNotificationSink);
  ASSERT_NE(sink, nullptr);
  const tagMPMSG changed{kMPPortsChangedMessage};
  EXPECT_EQ(sink->MPNotify(changed), S_FALSE);
  EXPECT_EQ(sink->MPNotify(tagMPMSG{kInA}), S_FALSE) << "another message";
  sink->Release();

  ASSERT_EQ(connect(), S_OK);
  selectPortsA();
  host->clearRequests();

  // The output port vanishes: it is released, keeps its id and sends nothing.
  host->setPorts(kMPPortsOutput, {{4, kOutB, u"Port B"}});
  // On the GUI thread the notice is handled within the call, so the results can be checked without
  // pumping events.
  EXPECT_EQ(host->notifyPortsChanged(), std::vector<HRESULT>{S_OK}) << "on the GUI thread";
  EXPECT_EQ(host->requests().size(), 1u);
  EXPECT_EQ(host->requests()[0].operation, kMPPortRelease);
  EXPECT_EQ(port()->port(true).id, idOf(kOutA));
  // A cookie of 0 marks a selected port that the host does not list at present; the id stays so
  // that the port can be found again.
  EXPECT_EQ(port()->port(true).cookie, 0u);
  EXPECT_FALSE(sends(port()));
  EXPECT_EQ(port()->numberOfPlugs(true), 1);

  // It comes back with another cookie; the notice comes from a host thread.
  host->setPorts(kMPPortsOutput, {{42, kOutA, u"USB MIDI"}});
  std::vector<HRESULT> answers;
  std::thread([&] { answers = host->notifyPortsChanged(); }).join();
  EXPECT_EQ(answers, std::vector<HRESULT>{S_FALSE}) << "handled later on the GUI thread";
  // No events have been pumped since, so the cookie is unchanged; the host thread itself must not
  // have touched the port.
  EXPECT_EQ(port()->port(true).cookie, 0u);
  ASSERT_TRUE(pumpUntil([&] { return port()->port(true).cookie == 42; }));
  EXPECT_TRUE(port()->port(true).open);
  ASSERT_TRUE(sends(port()));
  EXPECT_EQ(output->records().back().cookie, 42u);
}

TEST_F(Connection, APostedPortsChangedKeepsTheComponentUntilItRan) {
  ASSERT_EQ(connect(), S_OK);
  // The thread has ended, but its notice still waits in the GUI thread's event queue.
  std::thread([&] { host->notifyPortsChanged(); }).join();
  // The host lets go of everything before the GUI thread gets to the notice.
  EXPECT_EQ(main->MPDisconnect(), S_OK);
  main->Release();
  main = nullptr;
  // Nothing but the waiting notice holds the component now; once it has run, the component goes.
  EXPECT_EQ(CompIMPInitialise::liveObjects(), 1);
  ASSERT_TRUE(pumpUntil([] { return CompIMPInitialise::liveObjects() == 0; }));
}

TEST_F(Connection, DestructionWithoutDisconnectionDisconnects) {
  ASSERT_EQ(connect(), S_OK);
  selectPortsA();
  host->clearRequests();
  host->dropSinks();  // the host shuts down: its registration held the component
  EXPECT_EQ(main->Release(), 0u);
  main = nullptr;
  // The fake host counts the call although dropSinks has already removed the registration, so a 1
  // shows that destruction went through the disconnection.
  EXPECT_EQ(host->unadvises(), 1);
  EXPECT_EQ(host->requests().size(), 2u) << "both ports released";
  EXPECT_EQ(host->count(), 1);
}

TEST_F(Connection, DestructionOnAHostThreadDisconnectsOnTheGuiThread) {
  ASSERT_EQ(connect(), S_OK);
  selectPortsA();
  host->dropSinks();
  std::atomic<bool> done{false};
  std::thread hostThread([&] {
    // This is the last reference, so destruction starts here on the host thread and needs the
    // pumping below to finish.
    main->Release();
    done = true;
  });
  ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
  hostThread.join();
  main = nullptr;
  EXPECT_EQ(CompIMPInitialise::liveObjects(), 0);
  EXPECT_EQ(host->unadvises(), 1);
  EXPECT_EQ(host->releaseThread(), std::this_thread::get_id()) << "released on the GUI thread";
}

TEST_F(Connection, MessagesFlowBothWaysAfterAReconnection) {
  auto* queue = new FakeEventQueue;
  {
    // The cable lives in a block of its own so that it lets go of the queue before the queue's
    // last reference is checked.
    FakeConsoleCable cable(*output, *queue, kInACookie);
    auto* filter = interfaceOf<IMPEventFilter>(main, IID_IMPEventFilter);
    ASSERT_NE(filter, nullptr);
    cable.deliverTo(filter);
    // An inner interface counts on the main component, so the filter stays valid for the cable as
    // long as main is held.
    filter->Release();

    // A parameter request to the console, which answers it.
    const auto request = memapi::buildParamRequestMsg(0, 1, 0, 0);
    ASSERT_TRUE(request);
    // The first round selects the ports; the second only disconnects and connects again, so it
    // passes only if the earlier selection comes back by itself.
    for (int round = 0; round < 2; ++round) {
      if (round == 1) {
        EXPECT_EQ(main->MPDisconnect(), S_OK);
        ASSERT_EQ(connect(), S_OK);
      } else {
        ASSERT_EQ(connect(), S_OK);
        selectPortsA();
      }
      api()->clearReceived();
      const auto before = cable.link().counts(console::CConsoleLink::Direction::kToConsole);
      std::shared_ptr<TMIDIProxyInOut> transport = main->memAPI()->transport();
      ASSERT_TRUE(transport);
      EXPECT_TRUE(transport->write(static_cast<int>(request->size()), request->data()));
      ASSERT_TRUE(cable.settle());
      const auto after = cable.link().counts(console::CConsoleLink::Direction::kToConsole);
      EXPECT_EQ(after.delivered, before.delivered + 1) << "round " << round;
      // The console's answer: a parameter change of the same group, type and element (its
      // ping may come along).
      const auto received = api()->received();
      // The answer is four bytes longer than the request, has 0x10 in byte 2 and repeats bytes 3
      // to 6; byte 2 is left out of the comparison with the request.
      const auto answers = std::count_if(received.begin(), received.end(), [&](const auto& m) {
        return m.size() == request->size() + 4 && m[0] == 0xF0 && m[2] == 0x10 &&
               std::equal(m.begin() + 3, m.begin() + 7, request->begin() + 3);
      });
      EXPECT_EQ(answers, 1) << "round " << round;

      // A change in the editor reaches the console's memory through the memory API's own road.
      const int pan = round == 0 ? -20 : 13;
      // The value differs in each round, so what the first round left behind cannot satisfy the
      // second.
      EXPECT_EQ(main->memAPI()->setIndParam(mem::kInputChannelPan, 0, 5, pan,
                                            main->memAPI()->dirtyAllFlags(), kPostToConsole),
                0);
      const auto consolePan = [&] {
        return cable.link().withConsole([](console::CConsoleSim& c) {
          // GetIndParam takes the two indices the other way round from setIndParam: 0, 5 above is
          // 5, 0 here.
          return c.memory().GetElement(mem::kInputChannelPan)->GetIndParam(5, 0);
        });
      };
      EXPECT_TRUE(pumpUntil([&] { return consolePan() == pan; }, 5s)) << "round " << round;

      // A change on the console's surface reaches the editor's model through its receiver.
      const int fromConsole = round == 0 ? 31 : -31;
      EXPECT_EQ(cable.link().withConsole([&](console::CConsoleSim& c) {
        return c.setParam(mem::kInputChannelPan, 0, 6, fromConsole);
      }),
                0);
      // Index 6 is used here and 5 above, so a value echoed from the editor's change cannot be
      // taken for the console's.
      EXPECT_TRUE(pumpUntil(
          [&] {
            return main->memAPI()->getIndParam(mem::kInputChannelPan, 0, 6, 0) == fromConsole;
          },
          5s))
          << "round " << round;
    }
    cable.stopDelivering();
    EXPECT_EQ(main->MPDisconnect(), S_OK);
  }
  EXPECT_EQ(queue->Release(), 0u);
}

// MPOnEvents on the host's MIDI thread and sends on another while a third connects and
// disconnects: the sanitizer stage sees any use of a port object after its deletion.
TEST_F(Connection, EventsAndSendsWhileConnectingAndDisconnecting) {
  constexpr int kCycles = 300;
  auto* queue = new FakeEventQueue;
  auto* filter = interfaceOf<IMPEventFilter>(main, IID_IMPEventFilter);
  ASSERT_NE(filter, nullptr);
  // The first connection comes before the threads because it makes the memory API, which the
  // sender uses without a null check; later disconnections leave it in place.
  ASSERT_EQ(connect(), S_OK);
  selectPortsA();

  std::atomic<bool> stop{false};
  std::atomic<int> cycles{0};
  std::thread midi([&] {
    tagMPQSTATUS status{};
    status.flags = kMPQStatusEventsWaiting;
    while (!stop) {
      for (int i = 0; i < 8; ++i) queue->push(0x10000, kInACookie, {0x43, 0x10, 0x3E, 0x7F, 0xF7});
      (void)filter->MPOnEvents(queue, status);
      std::this_thread::sleep_for(100us);
    }
  });
  std::thread sender([&] {
    while (!stop) {
      // Between two connections the transport is null and the round is skipped; otherwise the
      // shared pointer is held for the whole write.
      if (std::shared_ptr<TMIDIProxyInOut> t = main->memAPI()->transport())
        (void)t->write(static_cast<int>(kMessage.size()), kMessage.data());
      std::this_thread::sleep_for(50us);
    }
  });
  std::thread connector([&] {
    for (int n = 0; n < kCycles; ++n) {
      EXPECT_EQ(main->MPDisconnect(), S_OK);
      ULONG flags = 0;
      EXPECT_EQ(main->MPConnect(host, output, _MPINITIALISE_MODE{}, 0, &flags), S_OK);
      ++cycles;
    }
  });
  // This thread has to pump events, because the connector's disconnections are carried out here.
  ASSERT_TRUE(pumpUntil([&] { return cycles.load() == kCycles; }, 120s));
  connector.join();
  // The other two threads are stopped only after the connector has ended, so events and sends go
  // on through all the cycles.
  stop = true;
  midi.join();
  sender.join();
  filter->Release();
  EXPECT_GT(api()->received().size(), 0u);
  EXPECT_GT(output->records().size(), 0u);
  EXPECT_EQ(main->MPDisconnect(), S_OK);
  EXPECT_EQ(queue->Release(), 0u);
}

TEST_F(Connection, TheFrameworkKeepsOneUseOfEachServiceAfterTheComponent) {
  const int gui = CAppServer::CurrentInstance()->usageCount();
  const int images = CImageServer::CurrentInstance()->usageCount();
  const int names = lookupUses();
  CompIMPInitialise* second = newMainComponent();
  // Each count rises by two, one use for the component and one that the framework keeps; releasing
  // the component gives back only the first.
  EXPECT_EQ(CAppServer::CurrentInstance()->usageCount(), gui + 2);
  EXPECT_EQ(CImageServer::CurrentInstance()->usageCount(), images + 2);
  EXPECT_EQ(lookupUses(), names + 2);
  EXPECT_EQ(second->Release(), 0u);
  EXPECT_EQ(CAppServer::CurrentInstance()->usageCount(), gui + 1);
  EXPECT_EQ(CImageServer::CurrentInstance()->usageCount(), images + 1);
  EXPECT_EQ(lookupUses(), names + 1);
}

TEST_F(Connection, GetPagesNamesThePropertyPage) {
  auto* pages = interfaceOf<ISpecifyPropertyPages>(main, IID_ISpecifyPropertyPages);
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->GetPages(nullptr), E_OUTOFMEMORY);
  tagCAUUID list{};
  ASSERT_EQ(pages->GetPages(&list), S_OK);
  ASSERT_EQ(list.count, 1u);
  EXPECT_TRUE(IsEqualIID(list.elements[0], CLSID_CompIPropertyPage));
  // The caller frees the array with std::free, so GetPages has to allocate it to match.
  std::free(list.elements);
  pages->Release();
}
