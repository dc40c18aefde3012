// A live memory API with a workspace on a host page, shown offscreen, and the patch editor
// registered with its window commands: the editor opens here the way the module opens it.
#pragma once

#include <patch/patch_windows.h>

#include "matrix_canvas.h"
#include "patch_editor.h"
#include "patch_matrix.h"

#include <testsupport/control_fixture.h>

#include <widgets/tab_widget.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <memory>
#include <stdexcept>

namespace patchtest {

class PatchFixture : public controltest::ControlFixture {
 protected:
  static void SetUpTestSuite() {
    controltest::ControlFixture::SetUpTestSuite();
    patchwindow::registerWindows();
    // The pointer is sampled only where a test asks (hoverTick), never by a stray timer tick.
    CMatrixCanvas::setCursorFollowInterval(kNoFollow);
  }
  static constexpr int kNoFollow = 3600 * 1000;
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

  // Opens the patch editor through the memory API's window command.
  PatchMatrix& open() {
    auto* w = qobject_cast<PatchMatrix*>(api->editor_patch_helper(-1));
    if (!w) throw std::runtime_error("the window command made no patch editor");
    editor = w;
    controltest::runPosted();
    return *w;
  }
  CPatchMatrix& grid(int n) { return *editor->grid(n); }
  // Shows page n (0-4) as a tab click does.
  void showPage(int n) {
    editor->tabWidget()->changeTab(n);
    controltest::runPosted();
  }

  std::unique_ptr<QMainWindow> page;
  QMdiArea* area = nullptr;
  QPointer<PatchMatrix> editor;
};

}  // namespace patchtest
