// The automatic direction online, against the simulated console at the far end of the cable:
// while the console answers it turns the heads itself, and the view only shows what it sends.
#include "room_fixture.h"

#include "position_view.h"

#include <console/console_link.h>
#include <console/console_sim.h>

namespace roomtest {
namespace {

class ConsoleDirection : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    console::CConsoleSim::Timing quiet;
    quiet.pingInterval = console::SimDuration::zero();
    link = std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(),
                                                   quiet);
    // What the memory API sends goes over the cable.
    transport->setWriteHook([this](const QByteArray& message) {
      link->write(reinterpret_cast<const uint8_t*>(message.constData()), size_t(message.size()));
    });
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
    // The console holds the same room effect in the unit.
    link->withConsole([](console::CConsoleSim& c) {
      mem::CElement* effect = c.memory().GetElement(mem::kEffect);
      ASSERT_EQ(effect->SetIndParamCoreComp(kUnit, mem::kEffectType, kRoomEffectType, false), 0);
      for (auto [param, value] : {std::pair{16, 63}, {17, 63}, {18, 180}, {28, 1}})
        ASSERT_EQ(effect->SetIndParamCoreComp(kUnit, uint32_t(param), value, false), 0);
    });
    sceneEffect(28, 1);  // the source in forward mode
  }
  void TearDown() override {
    view.reset();
    runPosted();
    link->settle();
    link->setReceiver({});
    link->settle();
    api.reset();
    link.reset();
    RoomFixture::TearDown();
  }
  int32_t consoleParam(int param) {
    link->settle();
    return link->withConsole([&](console::CConsoleSim& c) {
      return c.memory().GetElement(mem::kEffect)->GetIndParam(kUnit, uint32_t(param));
    });
  }
  void consolePings() {
    link->withConsole([](console::CConsoleSim& c) { c.sendPing(); });
    link->settle();
    ASSERT_TRUE(runUntil([&] { return api->hardOnline(); }));
  }

  std::unique_ptr<console::CConsoleLink> link;
  std::unique_ptr<CRoomERPositionView> view;
};

TEST_F(ConsoleDirection, OnlineTheConsoleTurnsTheHead) {
  consolePings();
  view = std::make_unique<CRoomERPositionView>();
  bind(view.get());
  editEffect(16, 73);
  ASSERT_TRUE(runUntil([&] { return consoleParam(16) == 73; })) << "the move reaches the console";
  EXPECT_EQ(effectValue(18), 180) << "the view leaves the turn to the console";
  EXPECT_EQ(consoleParam(18), 180);

  link->withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.setParam(mem::kEffect, 18, kUnit, 202), 0);
  });
  link->settle();
  ASSERT_TRUE(runUntil([&] { return view->model().sourceDeg == 202; }))
      << "the console's direction is shown";
}

// The same move while the console does not answer: the view turns the source itself and the
// direction it writes goes to the console like any change.
TEST_F(ConsoleDirection, WithoutTheConsolesAnswerTheViewTurnsTheHead) {
  ASSERT_FALSE(api->hardOnline());
  view = std::make_unique<CRoomERPositionView>();
  bind(view.get());
  editEffect(16, 73);
  EXPECT_EQ(effectValue(18), 202);
  EXPECT_TRUE(runUntil([&] { return consoleParam(18) == 202; }));
}

}  // namespace
}  // namespace roomtest
