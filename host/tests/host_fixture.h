// A main component made by the factory on the GUI thread, a fake host with two input and two
// output ports, and the host's output, for the tests of the connection, the ports, the
// persistence and the services. Nothing is connected until a test calls connect().
#pragma once

#include "com/plugin_factory.h"
#include "components/comp_initialise.h"
#include "fake_midi_host.h"
#include "marshall/simple_marshaller.h"
#include "ports/input_output.h"
#include "test_mem_api.h"

#include <testsupport/gui_pump.h>

#include <memapi/stream_utils.h>

#include <gtest/gtest.h>

#include <chrono>

using testsupport::pumpOnce;
using testsupport::pumpUntil;

inline constexpr CFUUIDBytes kInA = platform::uuidFromText("6A1E0001-0000-4000-8000-000000000001");
inline constexpr CFUUIDBytes kInB = platform::uuidFromText("6A1E0002-0000-4000-8000-000000000002");
inline constexpr CFUUIDBytes kOutA = platform::uuidFromText("6A1E0003-0000-4000-8000-000000000003");
inline constexpr CFUUIDBytes kOutB = platform::uuidFromText("6A1E0004-0000-4000-8000-000000000004");
inline constexpr CFUUIDBytes kNowhere =
    platform::uuidFromText("6A1E00FF-0000-4000-8000-0000000000FF");
inline constexpr std::uint32_t kInACookie = 17;
inline constexpr std::uint32_t kOutACookie = 21;

inline QUuid idOf(const CFUUIDBytes& id) {
  return Guid2QUuid(id);
}

inline CompIMPInitialise* newMainComponent() {
  const CFUUID type{IID_IMPInitialise};
  return static_cast<CompIMPInitialise*>(
      static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, &type)));
}

// An interface of the main component, with a reference for the caller.
template <class I>
I* interfaceOf(IUnknown* object, const CFUUIDBytes& iid) {
  LPVOID out = nullptr;
  if (object->QueryInterface(iid, &out) != S_OK) return nullptr;
  return static_cast<I*>(out);
}

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TSimpleMarshaller::setDeleteDelay(std::chrono::milliseconds(10));
    TSimpleMarshaller::setWaitPoll(std::chrono::milliseconds(1));
    main = newMainComponent();
    ASSERT_NE(main, nullptr);
    host = new FakeMidiHost(hostOptions());
    host->setPorts(kMPPortsInput, {{kInACookie, kInA, u"USB MIDI"}, {3, kInB, u"Port B"}});
    host->setPorts(kMPPortsOutput, {{kOutACookie, kOutA, u"USB MIDI"}, {4, kOutB, u"Port B"}});
    output = new FakeRecordingOutput;
  }

  void TearDown() override {
    if (main) {
      EXPECT_EQ(main->MPDisconnect(), S_OK);
      // Records of calls made from host threads hold their references a while.
      EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
      EXPECT_EQ(main->Release(), 0u);
    }
    EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
    EXPECT_EQ(CompIMPInitialise::liveObjects(), 0);
    EXPECT_EQ(host->portListReferences(), 0);
    EXPECT_EQ(host->portConnectReferences(), 0);
    EXPECT_EQ(host->sinks(), 0);
    EXPECT_EQ(host->Release(), 0u) << "the module holds no reference on the host";
    EXPECT_EQ(output->Release(), 0u) << "the module holds no reference on the output";
    TSimpleMarshaller::setDeleteDelay(TSimpleMarshaller::kDeleteDelay);
    TSimpleMarshaller::setWaitPoll(TSimpleMarshaller::kWaitPoll);
  }

  virtual FakeMidiHost::Options hostOptions() const { return {}; }

  HRESULT connect(IMPAsyncOutput* out) {
    ULONG flags = 0xFFFFFFFF;
    const HRESULT rc = main->MPConnect(host, out, _MPINITIALISE_MODE{}, 0, &flags);
    EXPECT_EQ(flags, CompIMPInitialise::kOutFlagsKept);
    return rc;
  }
  HRESULT connect() { return connect(output); }

  // Input A and output A, both open.
  void selectPortsA() {
    ASSERT_NE(port(), nullptr);
    EXPECT_EQ(port()->selectPorts(idOf(kInA), idOf(kOutA)), 0);
  }

  TInputOutput* port() const { return main->inputOutput(); }
  TestMemAPI* api() const { return dynamic_cast<TestMemAPI*>(main->memAPI()); }

  UseTestMemAPI useTestMemAPI;
  CompIMPInitialise* main = nullptr;
  FakeMidiHost* host = nullptr;
  FakeRecordingOutput* output = nullptr;
};
