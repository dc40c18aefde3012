// The room editor over a live memory API in a workspace, online with the simulated console at
// the other end of the cable: the editor is opened as the module opens it (the memory API's
// window command: made, bound to the unit, initialised, shown, told the unit's state), on a unit
// that holds the room effect on both sides.
#pragma once

#include "room_fixture.h"

#include "position_mark.h"
#include "room_er.h"

#include <room/room_windows.h>

#include <testsupport/link_transport.h>
#include <testsupport/live_console.h>
#include <testsupport/workspace_windows.h>

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memory/element.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

#include <QMdiArea>
#include <QPointer>

#include <memory>
#include <vector>

namespace roomtest {

class RoomEditorFixture : public RoomFixture {
 protected:
  static void SetUpTestSuite() {
    RoomFixture::SetUpTestSuite();
    room::registerWindows();
  }
  void SetUp() override {
    RoomFixture::SetUp();
    for (int m = 0; m < roomgeo::kMarkCount; ++m) m_positionMark.clearMark(m);
    page = std::make_unique<WorkspacePage>();
    api->assignContext(page->area);
    console::CConsoleSim::Timing timing;
    timing.pingInterval = console::SimDuration::zero();
    link =
        std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(), timing);
    api->assignTransport(new testsupport::LinkTransport(*link));
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }
  void TearDown() override {
    RoomER::setMarkBlinkMs(RoomER::kMarkBlinkMs);
    page.reset();
    pump();
    link->settle();
    link->setReceiver({});
    link->settle();
    api->assignContext(nullptr);
    api.reset();
    link.reset();
    for (int m = 0; m < roomgeo::kMarkCount; ++m) m_positionMark.clearMark(m);
    RoomFixture::TearDown();
  }

  // The unit holds the room effect on the console too; the editor opens on it.
  RoomER* openOn(int unit) {
    loadRoomEffect(unit);
    link->withConsole([&](console::CConsoleSim& c) {
      auto* effect = c.memory().GetElement(mem::kEffect);
      std::vector<int> params{mem::kEffectType};
      for (int n = 1; n <= 32; ++n) params.push_back(mem::kEffectParam1 + n - 1);
      for (int p : params)
        (void)effect->SetIndParamCoreComp(uint32_t(unit), uint32_t(p),
                                          int32_t(stored(mem::kEffect, p, unit)), false);
    });
    QPointer<QWidget> w = api->editor_roomer_helper(-1, unit);
    EXPECT_NE(w.data(), nullptr) << "no window made";
    pump();
    return qobject_cast<RoomER*>(w.data());
  }
  // The memory API online with the console present.
  void consolePresent() {
    api->setOnline(true);
    api->setHardOnline();
    pump();
  }
  // A parameter set on the console's surface, and the editor told.
  void consoleSets(int global, int param, int channel, int value) {
    testsupport::consoleSets(*link, global, param, channel, value);
    delivered();
  }
  void delivered() {
    link->settle();
    settle();
    pump();
  }
  int32_t consoleValue(int global, int param, int channel) {
    return testsupport::consoleValue(*link, global, param, channel);
  }
  // Delivers what was posted to the GUI thread, the deferred deletions too.
  static void pump() {
    runPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::unique_ptr<WorkspacePage> page;
  std::unique_ptr<console::CConsoleLink> link;
};

}  // namespace roomtest
