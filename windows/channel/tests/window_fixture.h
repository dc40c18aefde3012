// A selected-channel window over a live memory API, opened as the window path opens it: made,
// bound to the console's current channel, initialised.
#pragma once

#include <channel/selected_channel.h>

#include "control_fixture.h"

#include <widgets/hardware_widget.h>

#include <QSet>

#include <memory>

namespace channeltest {

class WindowFixture : public controltest::ControlFixture {
 protected:
  void TearDown() override {
    window.reset();
    controltest::ControlFixture::TearDown();
  }

  // Opens the window on channel (the console's current channel when it opens).
  SelectedChannel& open(int channel, bool slave = false) {
    api->setCurrentChannel(channel);
    window = std::make_unique<SelectedChannel>();
    if (slave) window->widgetAs<CHardwareWidget>("HARDWARE")->setSlave(true);
    bind(channel);
    window->postInitialize(*api);
    return *window;
  }
  // Binds every control of the window to channel, as the memory API's channel assignment does.
  void bind(int channel) { controltest::bindControls(*api, window.get(), channel); }

  // The panels under a cover now.
  QSet<QString> covered() const {
    QSet<QString> names;
    const char* const panels[] = {
        "gateBlankGroup",   "compBlankGroup",  "insBlankGroup",       "linkGroup",
        "pairBlank",        "pairBlank01",     "gainMixGroup",        "delayBlankGroup",
        "delayTimeGroup",   "phaseBlankGroup", "inputPatchBlank",     "blankSoloGroup",
        "faderPanelSmall",  "directBlankGroup", "autoBlankGroup",     "auxBlankGroup"};
    for (const char* p : panels)
      if (window->coverOf(QLatin1String(p))) names.insert(QLatin1String(p));
    return names;
  }

  std::unique_ptr<SelectedChannel> window;
};

}  // namespace channeltest
