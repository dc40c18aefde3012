// A selected-channel window over a live memory API, opened as the module opens it: through the
// memory API's window command (the Windows menu's), which makes the window in the workspace,
// binds it and initialises it.
#pragma once

#include "selected_channel.h"

#include "workspace_fixture.h"

#include <widgets/hardware_widget.h>

#include <QPointer>
#include <QSet>

namespace channeltest {

class WindowFixture : public WorkspaceFixture {
 protected:
  void TearDown() override {
    closeWindow(window);
    WorkspaceFixture::TearDown();
  }

  // Opens the window with the console on channel: its main view, or an additional view of that
  // channel.
  SelectedChannel& open(int channel, bool slave = false) {
    api->setCurrentChannel(channel);
    QWidget* opened = slave ? api->editor_selectedChannel_additionalView_helper(-1, &channel)
                            : api->editor_selectedChannel_helper(-1);
    window = &made<SelectedChannel>(opened);
    return *window;
  }
  // Closes the window the test opened.
  void close() {
    closeWindow(window);
    window = nullptr;
  }
  // Binds every control of the window to channel through the memory API's channel assignment.
  void bind(int channel) { (void)api->assignServerChannel(window.data(), channel); }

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

  QPointer<SelectedChannel> window;
};

}  // namespace channeltest
