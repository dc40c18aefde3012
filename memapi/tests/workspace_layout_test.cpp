// Where the workspace's windows go: inside the view when they open or come back at a recorded
// place, Cascade and Tile with windows of a fixed size among them, the scroll bars of a workspace
// whose windows closed, and what every window's frame carries (its buttons and icon).
#include "window_fixture.h"

#include "windows/workspace_layout.h"

#include <imagepack/image_server.h>
#include <imagepack/image_source.h>

#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Api = TMemAPIBasic;

// The surround editor as its form makes it: of a fixed size.
class ScopedFixedSurroundEditor {
 public:
  static constexpr QSize kSize{430, 482};
  ScopedFixedSurroundEditor() {
    memapi::registerEditorWindow("SurroundEditor", [](QWidget* parent, Qt::WindowFlags f) {
      auto* w = new memapi::TStandInWindow(*memapi::editorClass("SurroundEditor"), parent, f);
      w->setFixedSize(kSize);
      return w;
    });
  }
  ~ScopedFixedSurroundEditor() { memapi::registerEditorWindow("SurroundEditor", {}); }
  ScopedFixedSurroundEditor(const ScopedFixedSurroundEditor&) = delete;
  ScopedFixedSurroundEditor& operator=(const ScopedFixedSurroundEditor&) = delete;
};

class WorkspaceLayoutTest : public windowtest::WindowFixture {
 protected:
  QRect view() const { return memapi::visibleWorkspace(*area); }
  static QMdiSubWindow* frameOf(QWidget* w) {
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
  }
  ScopedFixedSurroundEditor fixed;
};

// A window opened at a place recorded in a larger workspace lands inside the view: moved in, a
// resizable one made to fit, a fixed one at its own size.
TEST_F(WorkspaceLayoutTest, AWindowAtARecordedPlaceOffTheViewLandsInsideIt) {
  // A host page may frame its workspace: the view lies inside the frame.
  area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  area->setLineWidth(3);
  hubtest::runPosted();
  ASSERT_GT(area->frameWidth(), 0);
  ASSERT_EQ(view().size(), area->contentsRect().size());
  const QRect v = view();
  const struct {
    const char* what;
    Api::EEditorIdentifier id;
    QRect recorded;
  } cases[] = {
      {"past the right edge", Api::kEditorPatch, QRect(v.width() - 100, 40, 500, 300)},
      {"past the bottom edge", Api::kEditorMeterWindow, QRect(30, v.height() - 50, 600, 300)},
      {"above and left of it", Api::kEditorSceneLibrary, QRect(-300, -200, 500, 400)},
      {"larger than the view", Api::kEditorGeneric, QRect(0, 0, v.width() + 400, v.height() + 300)},
      {"fixed, past the corner", Api::kEditorSurround,
       QRect(v.width() - 10, v.height() - 10, 10, 10)},
  };
  for (const auto& c : cases) {
    QWidget* w = api->open_any_editor(c.id, &c.recorded, -1);
    QMdiSubWindow* frame = frameOf(w);
    ASSERT_NE(frame, nullptr) << c.what;
    EXPECT_TRUE(v.contains(frame->geometry())) << c.what << ": " << frame->x() << "," << frame->y()
                                               << " " << frame->width() << "x" << frame->height();
  }
  EXPECT_EQ(frameOf(api->editor_surround_helper(-1))->widget()->size(),
            ScopedFixedSurroundEditor::kSize)
      << "a fixed window keeps its size";
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

// Cascade offsets every window from the one below it at its own size; the active window stays
// active, on top.
TEST_F(WorkspaceLayoutTest, CascadeKeepsSizesAndOffsetsEachWindow) {
  std::vector<QMdiSubWindow*> frames;
  for (QWidget* w : {api->editor_patch_helper(-1), api->editor_surround_helper(-1),
                     api->editor_meterWindow_helper(-1)})
    frames.push_back(frameOf(w));
  for (QMdiSubWindow* f : frames) ASSERT_NE(f, nullptr);
  area->setActiveSubWindow(frames[1]);
  std::vector<QSize> sizes;
  for (QMdiSubWindow* f : frames) sizes.push_back(f->size());

  api->doCascade();
  const QList<QMdiSubWindow*> stacking = area->subWindowList(QMdiArea::StackingOrder);
  ASSERT_EQ(stacking.size(), 3);
  EXPECT_EQ(stacking.last(), frames[1]) << "the active window on top";
  EXPECT_EQ(area->activeSubWindow(), frames[1]);
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i]->size(), sizes[i]) << "window " << i;
    EXPECT_TRUE(view().contains(frames[i]->geometry())) << "window " << i;
  }
  for (qsizetype i = 1; i < stacking.size(); ++i) {
    const QPoint step = stacking[i]->pos() - stacking[i - 1]->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y()) << "one title bar down and right";
    EXPECT_EQ(step.y(), std::max(stacking[i]->style()->pixelMetric(QStyle::PM_TitleBarHeight,
                                                                    nullptr, stacking[i]),
                                 8));
  }
  EXPECT_EQ(stacking.first()->pos(), view().topLeft());
}

// A minimised window stays minimised and takes no cell of a tile.
TEST_F(WorkspaceLayoutTest, AMinimisedWindowIsLeftOutOfATile) {
  QWidget* windows[] = {api->editor_patch_helper(-1), api->editor_meterWindow_helper(-1),
                        api->editor_SceneLibrary_helper(-1)};
  frameOf(windows[2])->showMinimized();
  api->doTile();
  EXPECT_TRUE(frameOf(windows[2])->isMinimized());
  for (QWidget* w : {windows[0], windows[1]})
    EXPECT_EQ(frameOf(w)->size(), QSize(view().width() / 2, view().height()))
        << "two windows in two columns";
}

// Three windows tile in two columns of two rows.
TEST_F(WorkspaceLayoutTest, ThreeWindowsTileInTwoColumns) {
  QWidget* windows[] = {api->editor_patch_helper(-1), api->editor_meterWindow_helper(-1),
                        api->editor_SceneLibrary_helper(-1)};
  api->doTile();
  for (QWidget* w : windows)
    EXPECT_EQ(frameOf(w)->size(), QSize(view().width() / 2, view().height() / 2))
        << w->windowTitle().toStdString();
}

// Tile: the resizable windows fill cells of the view without overlapping, the fixed one keeps
// its size; none reaches past the view.
TEST_F(WorkspaceLayoutTest, TilePlacesWithoutEnlargingPastTheView) {
  QWidget* resizable[] = {api->editor_patch_helper(-1), api->editor_meterWindow_helper(-1),
                          api->editor_SceneLibrary_helper(-1)};
  QWidget* surround = api->editor_surround_helper(-1);
  frameOf(resizable[1])->showMaximized();  // a maximised window comes back to be tiled
  const QSize fixedFrame = frameOf(surround)->size();
  api->doTile();
  for (QWidget* w : resizable) {
    QMdiSubWindow* f = frameOf(w);
    EXPECT_FALSE(f->isMaximized()) << w->windowTitle().toStdString();
    EXPECT_TRUE(view().contains(f->geometry())) << w->windowTitle().toStdString();
    EXPECT_EQ(f->size(), QSize(view().width() / 2, view().height() / 2)) << "four cells";
    for (QWidget* other : resizable)
      EXPECT_TRUE(other == w || !f->geometry().intersects(frameOf(other)->geometry()));
  }
  EXPECT_EQ(surround->size(), ScopedFixedSurroundEditor::kSize);
  EXPECT_EQ(frameOf(surround)->size(), fixedFrame) << "its frame is not resized around it";
  EXPECT_TRUE(view().contains(frameOf(surround)->geometry()));
}

// Windows closed one by one (hidden, not deleted) leave an empty workspace without scroll bars,
// though they reached past the view before.
TEST_F(WorkspaceLayoutTest, AnEmptyWorkspaceHasNoScrollBars) {
  // As the host page's workspace has them.
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QWidget* windows[] = {api->editor_patch_helper(-1), api->editor_meterWindow_helper(-1)};
  for (QWidget* w : windows) frameOf(w)->move(view().width() - 50, view().height() - 50);
  hubtest::runPosted();
  ASSERT_TRUE(area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible());
  for (QWidget* w : windows) {
    area->setActiveSubWindow(frameOf(w));
    api->doCloseWindow();
  }
  hubtest::runPosted();
  for (QWidget* w : windows) ASSERT_FALSE(windowtest::shown(w)) << "closed, kept";
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

// Every window's frame: title, close, minimise and maximise buttons, and the editor's icon.
TEST_F(WorkspaceLayoutTest, EveryFrameHasItsButtonsAndTheEditorsIcon) {
  // The icon is the image library's: held here as the module's framework holds it, whatever
  // the tests before this one took and gave back.
  const std::unique_ptr<CImageServer, void (*)(CImageServer*)> images(
      CImageServer::Instance(), [](CImageServer* server) { server->release(); });
  const QImage icon = imagepack::imageFromSource(QStringLiteral("sorvik_32_256.png"));
  ASSERT_FALSE(icon.isNull());
  int layer = 1;
  for (QWidget* w :
       {api->editor_mixer_helper(-1, nullptr), api->editor_mixer_additionalView_helper(-1, &layer),
        api->editor_surround_helper(-1), api->editor_generic_helper(-1, 2)}) {
    QMdiSubWindow* f = frameOf(w);
    ASSERT_NE(f, nullptr);
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowCloseButtonHint,
                                Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
      EXPECT_TRUE(f->windowFlags().testFlag(hint)) << w->windowTitle().toStdString() << " " << hint;
    const QImage shown = f->windowIcon().pixmap(icon.size()).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              icon.convertToFormat(QImage::Format_ARGB32))
        << w->windowTitle().toStdString();
  }
}

}  // namespace
