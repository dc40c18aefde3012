// The selected-channel window online: the editor at one end of the cable, the simulated console
// at the other.
#include <channel/selected_channel.h>

#include "control_fixture.h"

#include <console/console_link.h>
#include <console/console_sim.h>

#include <widgets/fader.h>
#include <widgets/hardware_widget.h>

#include <imagepack/image_server.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QImage>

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

class LiveWindow : public controltest::ControlFixture {
 protected:
  void SetUp() override {
    controltest::ControlFixture::SetUp();
    link = std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(),
                                                   quietConsole());
    api->assignTransport(new LinkTransport(*link));
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }
  void TearDown() override {
    window.reset();
    link->settle();
    link->setReceiver({});
    link->settle();
    api.reset();
    link.reset();
    controltest::ControlFixture::TearDown();
  }
  SelectedChannel& open(int channel) {
    api->setCurrentChannel(channel);
    link->settle();
    window = std::make_unique<SelectedChannel>();
    controltest::bindControls(*api, window.get(), channel);
    window->postInitialize(*api);
    return *window;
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
  std::unique_ptr<SelectedChannel> window;
};

TEST_F(LiveWindow, TheWindowsFaderAndTheConsolesMoveEachOther) {
  SelectedChannel& w = open(5);
  auto* fader = w.widgetAs<CFader>("Fader");
  ASSERT_NE(fader, nullptr);
  const int32_t before = consoleFader(5);
  const int32_t neighbour = consoleFader(6);
  controltest::wheel(fader, 120);
  controltest::wheel(fader, 120);
  ASSERT_TRUE(controltest::runUntil([&] { return consoleFader(5) != before; }));
  EXPECT_EQ(consoleFader(6), neighbour) << "only the window's channel";
  EXPECT_EQ(consoleFader(5), stored(mem::kInputFader, mem::kFader, 5));

  const int shown = fader->value();
  link->withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.setParam(mem::kInputFader, mem::kFader, 5, 300), 0);
  });
  link->settle();
  ASSERT_TRUE(controltest::runUntil([&] { return fader->value() != shown; }));
  EXPECT_EQ(stored(mem::kInputFader, mem::kFader, 5), 300);
}

// Waits for the memory API to report the console's own selection (its channelChanged for a
// selection the console sends); until then the window hears only the editor's selections.
TEST_F(LiveWindow, DISABLED_SelectingAChannelOnTheConsoleSwitchesTheWindow) {
  SelectedChannel& w = open(5);
  link->withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.setParam(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, 44), 0);
  });
  link->settle();
  ASSERT_TRUE(controltest::runUntil([&] { return w.channel() == 44; }));
  ASSERT_TRUE(controltest::runUntil([&] { return w.minimumWidth() == 614; }));
}

// A picture of the window on an input channel, saved in the build folder to be looked at.
TEST_F(LiveWindow, PictureOnAnInputChannel) {
  SelectedChannel& w = open(3);
  w.show();
  controltest::runPosted();
  const QImage image = w.grab().toImage();
  EXPECT_EQ(image.size(), QSize(720, 578));
  EXPECT_TRUE(image.save(QStringLiteral(CHANNEL_WINDOW_SHOT_PATH)));
}

}  // namespace
}  // namespace channeltest
