// A host page for the window tests: a main window holding the workspace, shown offscreen, and a
// memory API attached to it, whose window lists and protected operations the tests reach.
#pragma once

#include "hub_fixture.h"

#include "windows/stand_in_windows.h"

#include <memapi/channel_group.h>
#include <memapi/editor_windows.h>
#include <memapi/notifiers.h>
#include <memapi/prompter.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>
#include <vector>

namespace windowtest {

class WindowAPI : public hubtest::TestMemAPI {
 public:
  using TMemAPIBasic::handleGenericWexlActions;
  // The hub's state by its members' names.
  decltype(State::m_lockedList)& m_lockedList = m_d->m_lockedList;
  decltype(State::m_undoStack)& m_undoStack = m_d->m_undoStack;
  decltype(State::m_workspace)& m_workspace = m_d->m_workspace;
  using TMemAPIBasic::openEffectEditor;
};

// The window-command notifiers of the memory API on one address.
inline int wexlNotifiers(const TMemAPIBasic& api, const QString& address) {
  int n = 0;
  for (CWexlnNotifier* w : api.findChildren<CWexlnNotifier*>(Qt::FindDirectChildrenOnly))
    if (w->namedAddress() == address) ++n;
  return n;
}

// Whether a window shows in the workspace (its frame and itself visible).
inline bool shown(QWidget* w) {
  if (!w || !w->isVisible()) return false;
  QWidget* frame = w->parentWidget();
  return !frame || frame->isVisible();
}

// A channel strip of a test mixer window: a channel and hideable sections.
class TestStrip : public QWidget, public IChannelStrip {
 public:
  TestStrip(QWidget* parent, int channel, QStringList sections)
      : QWidget(parent), m_channel(channel), m_sections(std::move(sections)),
        m_hidden(m_sections.size(), false) {}
  int channel() const override { return m_channel; }
  int getNumLayers() const override { return int(m_sections.size()); }
  QString GetLayerName(int section) const override { return m_sections.value(section); }
  bool isLayerHidden(int section) const override {
    return section >= 0 && section < int(m_hidden.size()) && m_hidden[size_t(section)];
  }
  void collapseLayer(int section, bool hide) override {
    asked.push_back(section);
    if (section >= 0 && section < int(m_hidden.size())) m_hidden[size_t(section)] = hide;
  }
  // The sections the strip was asked to collapse or show, in order.
  std::vector<int> asked;

 private:
  int m_channel;
  QStringList m_sections;
  std::vector<bool> m_hidden;
};

// A mixer window with its channel group of strips for channels 0, 1 and 2; as the stand-in it
// switches layers (currentLayer).
class TestMixer : public memapi::TStandInWindow {
 public:
  TestMixer(QWidget* parent, Qt::WindowFlags flags)
      : TStandInWindow(*memapi::editorClass("MainMixerLayerWindow"), parent, flags) {
    resize(600, 400);
    setProperty("currentLayer", 0);
    group = new ChannelGroup(this);
    for (int ch = 0; ch < 3; ++ch) {
      auto* strip = new TestStrip(group, ch, {"Source", "Phase", "AUX_1_4"});
      strips.push_back(strip);
      group->addStrip(strip);
    }
  }
  ChannelGroup* group = nullptr;
  std::vector<TestStrip*> strips;
};

// Registers the test mixer window for its lifetime, the stand-in back afterwards.
class ScopedTestMixer {
 public:
  ScopedTestMixer() {
    memapi::registerEditorWindow("MainMixerLayerWindow", [](QWidget* parent, Qt::WindowFlags f) {
      return new TestMixer(parent, f);
    });
  }
  ~ScopedTestMixer() { memapi::registerEditorWindow("MainMixerLayerWindow", {}); }
  ScopedTestMixer(const ScopedTestMixer&) = delete;
  ScopedTestMixer& operator=(const ScopedTestMixer&) = delete;
};

class WindowFixture : public hubtest::HubFixture {
 protected:
  void SetUp() override {
    page = std::make_unique<QMainWindow>();
    area = new QMdiArea(page.get());
    page->setCentralWidget(area);
    page->setWindowTitle(QStringLiteral("Host Page"));
    page->resize(1600, 1000);
    page->show();
    page->activateWindow();
    api = std::make_unique<WindowAPI>();
    auto scripted = std::make_unique<TScriptedPrompter>();
    prompter = scripted.get();
    api->setPrompter(std::move(scripted));
    api->assignContext(area);
  }
  void TearDown() override {
    api.reset();
    hubtest::runPosted();
    page.reset();
    hubtest::runPosted();
  }
  // The window that is the workspace's active one.
  QWidget* activeWindow() const {
    QMdiSubWindow* sub = area->activeSubWindow();
    return sub ? sub->widget() : nullptr;
  }

  std::unique_ptr<QMainWindow> page;
  QMdiArea* area = nullptr;
  std::unique_ptr<WindowAPI> api;
  TScriptedPrompter* prompter = nullptr;
};

}  // namespace windowtest
