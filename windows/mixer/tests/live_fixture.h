// The mixer windows online: the editor at one end of the cable, the simulated console at the
// other, with the memory API's meter renewal and the console's meter timing shortened. Pictures
// of the windows are written to the build folder, to be looked at.
#pragma once

#include "mixer_fixture.h"

#include <testsupport/live_console.h>

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memory/result_codes.h>

#include <QDir>
#include <QImage>

#include <chrono>

namespace mixertest {

using namespace std::chrono_literals;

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

class LiveMixer : public MixerFixture {
 protected:
  void SetUp() override {
    saved = TMemAPIBasic::durations();
    TMemAPIBasic::TDurations quick = saved;
    quick.meterRenewal = 150;
    TMemAPIBasic::setDurations(quick);
    MixerFixture::SetUp();
    console::CConsoleSim::Timing timing;
    timing.pingInterval = console::SimDuration::zero();
    timing.meterInterval = 20ms;
    timing.meterTimeout = 600ms;
    link =
        std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(), timing);
    api->assignTransport(std::make_unique<LinkTransport>(*link));
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }
  void TearDown() override {
    page.reset();
    runPosted();
    link->settle();
    link->setReceiver({});
    link->settle();
    api.reset();
    link.reset();
    MixerFixture::TearDown();
    TMemAPIBasic::setDurations(saved);
  }
  // The console's own surface: its layer key.
  void pressLayerKey(int layer) {
    link->withConsole([layer](console::CConsoleSim& c) {
      const int result = c.setParam(mem::kBackupKeySelect, mem::kKeySelectLayer, 0, layer);
      EXPECT_TRUE(result == 0 || result == mem::kUnchanged) << result;
    });
    link->settle();
  }
  MainMixerLayerWindow& openOnline(int layer) {
    pressLayerKey(layer);
    if (!runUntil([&] { return stored(mem::kBackupKeySelect, mem::kKeySelectLayer, 0) == layer; }))
      throw std::runtime_error("the console's layer did not arrive");
    return opened(api->editor_mixer_helper(-1, nullptr));
  }
  int32_t consoleValue(int element, int param, int channel) {
    return testsupport::consoleValue(*link, element, param, channel);
  }

 public:
  // A window's frame as the user sees it, saved under the build folder; answers the picture.
  static QImage savePicture(QWidget& w, const char* name) {
    QWidget* frame = w.parentWidget() ? w.parentWidget() : &w;
    frame->show();
    runPosted();
    const QImage image = frame->grab().toImage();
    QDir().mkpath(QStringLiteral(MIXER_WINDOW_PICTURES_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(MIXER_WINDOW_PICTURES_DIR "/") + QLatin1String(name)));
    return image;
  }

 protected:
  TMemAPIBasic::TDurations saved;
  std::unique_ptr<console::CConsoleLink> link;
};

}  // namespace mixertest
