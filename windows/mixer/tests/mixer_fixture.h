// A live memory API with a workspace on a host page, shown offscreen, and the mixer window
// registered with its window commands: windows open here the way the module opens them.
#pragma once

#include <mixer/mixer_windows.h>

#include "channel_strip.h"
#include "main_mixer_layer_window.h"
#include "mixer_channel_group.h"

#include <testsupport/control_fixture.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <memory>
#include <stdexcept>

namespace mixertest {

using controltest::runPosted;
using controltest::runUntil;

class MixerFixture : public controltest::ControlFixture {
 protected:
  static void SetUpTestSuite() {
    controltest::ControlFixture::SetUpTestSuite();
    mixerwindow::registerWindows();
  }
  void SetUp() override {
    controltest::ControlFixture::SetUp();
    page = std::make_unique<QMainWindow>();
    area = new QMdiArea(page.get());
    page->setCentralWidget(area);
    page->resize(1600, 1000);
    page->show();
    api->assignContext(area);
  }
  void TearDown() override {
    page.reset();
    runPosted();
    controltest::ControlFixture::TearDown();
  }

  // The main mixer window, opened from the Windows menu's window command with the console on
  // layer; its strips have rebound.
  MainMixerLayerWindow& openMain(int layer = 0) {
    consoleLayer(layer);
    return opened(api->editor_mixer_helper(-1, nullptr));
  }
  // An additional view of a layer.
  MainMixerLayerWindow& openView(int layer) {
    return opened(api->editor_mixer_additionalView_helper(-1, &layer));
  }
  MainMixerLayerWindow& opened(QWidget* made) {
    auto* w = qobject_cast<MainMixerLayerWindow*>(made);
    if (!w) throw std::runtime_error("the window command made no mixer window");
    settle();
    runPosted();
    return *w;
  }
  // The console's layer key, as the console reports it.
  void consoleLayer(int layer) {
    consoleStores(mem::kBackupKeySelect, mem::kKeySelectLayer, 0, layer);
  }

  static ChannelStrip& strip(MainMixerLayerWindow& w, int position) {
    auto* s = w.findChild<ChannelStrip*>(QStringLiteral("ChannelStrip%1").arg(position));
    if (!s) throw std::runtime_error("no such strip");
    return *s;
  }
  static QList<ChannelStrip*> strips(MainMixerLayerWindow& w) {
    QList<ChannelStrip*> out;
    for (int i = 0; i < MainMixerLayerWindow::kStrips; ++i) out << &strip(w, i);
    return out;
  }
  static std::vector<int> channels(MainMixerLayerWindow& w) {
    std::vector<int> out;
    for (ChannelStrip* s : strips(w)) out.push_back(s->channel());
    return out;
  }
  // Deletes a window of the workspace with its frame.
  static void closeWindow(QWidget* w) {
    if (!w) return;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    delete (frame ? frame : w);
    runPosted();
  }

  std::unique_ptr<QMainWindow> page;
  QMdiArea* area = nullptr;
};

// A strip of its own, bound to the live memory API without a window: the group's steps.
class StripFixture : public MixerFixture {
 protected:
  void SetUp() override {
    MixerFixture::SetUp();
    holder = std::make_unique<QWidget>();
    own = new ChannelStrip(holder.get());
    own->setStripType(ChannelStrip::kMixerStripType);
    own->postInitialize(*api);
  }
  void TearDown() override {
    holder.reset();
    MixerFixture::TearDown();
  }
  // The strip at position on layer, rebound.
  ChannelStrip& show(int layer, int position) {
    own->setPosition(position);
    own->layerChanged(-3);  // a layer the strip never had: the next request goes through
    own->layerChanged(layer);
    runPosted();
    return *own;
  }

  std::unique_ptr<QWidget> holder;
  ChannelStrip* own = nullptr;
};

}  // namespace mixertest
