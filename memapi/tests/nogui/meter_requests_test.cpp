// A process without a GUI server (a tool that runs the memory API on its own): nothing can carry
// a call into a GUI thread, so the meter requests go out at once from the subscription itself.
// A program of its own, since every other test program of the memory API keeps a GUI server.
#include "meter_fixture.h"

#include <guiserver/app_server.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using metertest::bytes;
using metertest::TMeterWidget;

// The request of meter type t, group g, from channel s for c channels, device 0.
QByteArray request(uint8_t t, uint8_t g, uint8_t s, uint8_t c) {
  return bytes({0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x21, t, g, s, 0x00, c, 0xF7});
}

TEST(MetersWithoutAGuiServer, SubscriptionsSendTheirRequestsAtOnce) {
  ASSERT_EQ(CAppServer::CurrentInstance(), nullptr);
  auto api = std::make_unique<hubtest::TestMemAPI>();
  auto* transport = new TCapturingTransport;
  api->assignTransport(transport);
  transport->clear();

  TMeterWidget ch3(*api, mem::kMeterInputRaw, mem::kMeterChannel, 3);
  TMeterWidget ch20(*api, mem::kMeterInputRaw, mem::kMeterChannel, 20);
  TMeterWidget bus(*api, mem::kMeterBusRaw, 2, 7);
  ch3.subscribe();
  EXPECT_EQ(transport->messages(), std::vector<QByteArray>{request(0, 0, 0x00, 0x10)})
      << "the first subscription asks for every group";
  ch20.subscribe();
  bus.subscribe();
  EXPECT_EQ(transport->messages(),
            (std::vector<QByteArray>{request(0, 0, 0x00, 0x10), request(0, 0, 0x10, 0x10),
                                     request(1, 2, 0x00, 0x08)}))
      << "each new group its own";
  EXPECT_EQ(CAppServer::CurrentInstance(), nullptr) << "nothing made a GUI server meanwhile";
  bus.unsubscribe();
  ch20.unsubscribe();
  ch3.unsubscribe();
}

}  // namespace
