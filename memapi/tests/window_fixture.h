// A host page for the window tests: a main window holding the workspace, shown offscreen, and a
// memory API attached to it, whose window lists and protected operations the tests reach.
#pragma once

#include "hub_fixture.h"

#include <memapi/editor_windows.h>
#include <memapi/notifiers.h>
#include <memapi/prompter.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

namespace windowtest {

class WindowAPI : public hubtest::TestMemAPI {
 public:
  using TMemAPIBasic::handleGenericWexlActions;
  using TMemAPIBasic::m_editorList;
  using TMemAPIBasic::m_lockedList;
  using TMemAPIBasic::m_undoStack;
  using TMemAPIBasic::m_workspace;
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
