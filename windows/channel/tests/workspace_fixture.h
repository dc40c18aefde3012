// A live memory API with a workspace on a host page, shown offscreen, and the channel windows
// registered with its window commands: windows open here the way the module opens them.
#pragma once

#include <channel/channel_windows.h>

#include <testsupport/control_fixture.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>
#include <stdexcept>

namespace channeltest {

class WorkspaceFixture : public controltest::ControlFixture {
 protected:
  static void SetUpTestSuite() {
    controltest::ControlFixture::SetUpTestSuite();
    channelwindow::registerWindows();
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
    controltest::runPosted();
    controltest::ControlFixture::TearDown();
  }

  // The window a window command answered, as its class; a test ends when it is not one.
  template <typename T>
  static T& made(QWidget* window) {
    auto* w = qobject_cast<T*>(window);
    if (!w) throw std::runtime_error("the window command made no window of the class");
    return *w;
  }
  // Deletes a window of the workspace with its frame.
  static void closeWindow(QWidget* w) {
    if (!w) return;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    delete (frame ? frame : w);
    controltest::runPosted();
  }

  std::unique_ptr<QMainWindow> page;
  QMdiArea* area = nullptr;
};

}  // namespace channeltest
