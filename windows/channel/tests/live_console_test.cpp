// The selected-channel window online: the editor at one end of the cable, the simulated console
// at the other.
#include "selected_channel.h"

#include "workspace_fixture.h"

#include <console/console_link.h>
#include <console/console_sim.h>

#include <widgets/fader.h>
#include <widgets/hardware_widget.h>

#include <imagepack/image_server.h>
#include <memapi/system_preferences.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QImage>
#include <QMenuBar>

namespace channeltest {
namespace {

// The memory API's transport over the cable to the simulated console.
class LinkTransport : public TMIDIProxyInOut {
 public:
  explicit LinkTransport(console::CConsoleLink& link) : m_link(link) {}
  bool write(int length, const void* bytes) override {
    return length > 0 && m_link.write(static_cast<const uint8_t*>(bytes), size_t(length));
  }

 private:
  console::CConsoleLink& m_link;
};

console::CConsoleSim::Timing quietConsole() {
  console::CConsoleSim::Timing t;
  t.pingInterval = console::SimDuration::zero();
  return t;
}

class LiveWindow : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    link = std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(),
                                                   quietConsole());
    api->assignTransport(new LinkTransport(*link));
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }
  void TearDown() override {
    page.reset();
    controltest::runPosted();
    link->settle();
    link->setReceiver({});
    link->settle();
    api.reset();
    link.reset();
    WorkspaceFixture::TearDown();
  }
  // Opens the window from the Windows menu's window command with the console on channel.
  SelectedChannel& open(int channel) {
    api->setCurrentChannel(channel);
    link->settle();
    return made<SelectedChannel>(api->editor_selectedChannel_helper(-1));
  }
  int32_t consoleFader(int channel) {
    int32_t v = 0;
    link->settle();
    link->withConsole([&](console::CConsoleSim& c) {
      v = c.memory().GetElement(mem::kInputFader)->GetIndParam(uint32_t(channel), mem::kFader);
    });
    return v;
  }

  std::unique_ptr<console::CConsoleLink> link;
};

TEST_F(LiveWindow, TheWindowsFaderAndTheConsolesMoveEachOther) {
  SelectedChannel& w = open(5);
  auto* fader = w.widgetAs<CFader>("Fader");
  ASSERT_NE(fader, nullptr);
  const int32_t before = consoleFader(5);
  const int32_t neighbour = consoleFader(6);
  controltest::wheel(fader, 120);
  controltest::wheel(fader, 120);
  // Both steps reach the console (one after the other: wait for the last).
  const long edited = stored(mem::kInputFader, mem::kFader, 5);
  ASSERT_NE(edited, before);
  ASSERT_TRUE(controltest::runUntil([&] { return consoleFader(5) == edited; }))
      << consoleFader(5) << " on the console, " << edited << " in the editor";
  EXPECT_EQ(consoleFader(6), neighbour) << "only the window's channel";

  const int shown = fader->value();
  link->withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.setParam(mem::kInputFader, mem::kFader, 5, 300), 0);
  });
  link->settle();
  ASSERT_TRUE(controltest::runUntil([&] { return fader->value() != shown; }));
  EXPECT_EQ(stored(mem::kInputFader, mem::kFader, 5), 300);
}

// A channel selected on the console's surface reaches the window through the memory API's
// channelChanged, and the window lays itself out for that channel.
TEST_F(LiveWindow, SelectingAChannelOnTheConsoleSwitchesTheWindow) {
  SelectedChannel& w = open(5);
  link->withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.setParam(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, 44), 0);
  });
  link->settle();
  ASSERT_TRUE(controltest::runUntil([&] { return w.channel() == 44; }));
  ASSERT_TRUE(controltest::runUntil([&] { return w.minimumWidth() == 615; }));
  EXPECT_NE(w.coverOf(QStringLiteral("gateBlankGroup")), nullptr) << "an AUX has no gate";
  EXPECT_EQ(dynamic_cast<TMemProxy*>(w.widget(QStringLiteral("Fader")))->globalIndex(),
            int(mem::kAUXFader));
}

// The console's window command opens the window in the workspace: the selected-channel window
// itself, bound to the console's channel.
TEST_F(LiveWindow, TheConsolesWindowCommandOpensTheWindow) {
  api->setCurrentChannel(7);
  api->insertMenuBarElements(page->menuBar());  // with the window commands' notifiers
  QVariant on(true);
  (void)api->preferences().setProperty(TSystemPreferences::kWindowControlFromConsole, on);
  link->settle();
  link->withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.setParam(mem::kWexlWindow, mem::kWexlWinSelCh, 0, 1), 0);
  });
  link->settle();
  SelectedChannel* w = nullptr;
  ASSERT_TRUE(controltest::runUntil([&] {
    for (QMdiSubWindow* sub : area->subWindowList())
      if ((w = qobject_cast<SelectedChannel*>(sub->widget()))) return true;
    return false;
  }));
  EXPECT_EQ(w->memAPI(), api.get());
  EXPECT_EQ(w->channel(), 7);
  EXPECT_TRUE(w->isVisible());
}

// A picture of the window on an input channel, saved in the build folder to be looked at.
TEST_F(LiveWindow, PictureOnAnInputChannel) {
  SelectedChannel& w = open(3);
  w.show();
  controltest::runPosted();
  const QImage image = w.grab().toImage();
  EXPECT_EQ(image.size(), QSize(721, 580));
  EXPECT_TRUE(image.save(QStringLiteral(CHANNEL_WINDOW_SHOT_PATH)));
}

}  // namespace
}  // namespace channeltest
