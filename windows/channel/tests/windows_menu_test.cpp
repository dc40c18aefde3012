// The channel windows from the Windows menu: once registered, its items open the windows
// themselves, bound and initialised, in place of their stand-ins.
#include "selected_channel.h"

#include "workspace_fixture.h"

#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>

#include <widgets/hardware_widget.h>

#include <QMenu>
#include <QMenuBar>

namespace channeltest {
namespace {

// Drives the window commands through the menu bar's own actions, so a test passes only if the
// inserted items lead to the registered windows.
class WindowsMenu : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    // Needs the page, which the base SetUp creates.
    api->insertMenuBarElements(page->menuBar());
  }
  // The item at path below the menu bar ("&Windows", a submenu, an item); null when missing.
  QAction* item(std::initializer_list<const char*> path) const {
    QList<QAction*> actions = page->menuBar()->actions();
    QAction* found = nullptr;
    for (const char* text : path) {
      // Reset at each level, so a missing text gives null and not the parent item found just
      // before.
      found = nullptr;
      for (QAction* a : actions)
        if (a->text() == QLatin1String(text)) found = a;
      if (!found) return nullptr;
      // An item without a submenu leaves the list as it is, so only the last text of a path may
      // name one.
      if (found->menu()) actions = found->menu()->actions();
    }
    return found;
  }
  QWidget* activeWindow() const {
    QMdiSubWindow* sub = area->activeSubWindow();
    return sub ? sub->widget() : nullptr;
  }
  void choose(std::initializer_list<const char*> path) {
    QAction* a = item(path);
    // A fatal assertion leaves only this helper; the calling test goes on and has to check the
    // active window itself.
    ASSERT_NE(a, nullptr) << *path.begin();
    a->trigger();
    controltest::runPosted();
  }
};

TEST_F(WindowsMenu, TheSelectedChannelItemsOpenTheWindowAndItsViews) {
  EXPECT_TRUE(memapi::hasRegisteredEditorWindow("SelectedChannel"));
  api->setCurrentChannel(12);
  choose({"&Windows", "Selected Channel", "Main View"});
  auto* main = qobject_cast<SelectedChannel*>(activeWindow());
  ASSERT_NE(main, nullptr) << "the window itself, not its stand-in";
  EXPECT_EQ(main->memAPI(), api.get());
  EXPECT_EQ(main->channel(), 12);
  EXPECT_EQ(main->assignmentCount(), 1);
  // The main window carries no channelId, while the additional view below has 12 there.
  EXPECT_FALSE(main->property("channelId").isValid());

  choose({"&Windows", "Selected Channel", "Additional View"});
  auto* view = qobject_cast<SelectedChannel*>(activeWindow());
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view, main);
  EXPECT_EQ(view->property("channelId"), QVariant(12));

  // The console's next selection moves the main window only.
  api->setCurrentChannel(20);
  // Waiting for the main window first means the view is checked after the new selection has
  // arrived, not before it could have moved anything.
  ASSERT_TRUE(controltest::runUntil([&] { return main->channel() == 20; }));
  EXPECT_EQ(view->channel(), 12);
}

TEST_F(WindowsMenu, TheSurroundEditorItemOpensTheEditor) {
  EXPECT_TRUE(memapi::hasRegisteredEditorWindow("SurroundEditor"));
  api->setCurrentChannel(6);
  choose({"&Windows", "Surround Editor"});
  QWidget* editor = activeWindow();
  ASSERT_NE(editor, nullptr);
  // Compares by class name, which needs no declaration of the editor here.
  EXPECT_TRUE(editor->inherits("SurroundEditor")) << "the editor itself, not its stand-in";
  auto* follower = qobject_cast<CHardwareWidget*>(TMemAPIBasic::Server(editor));
  ASSERT_NE(follower, nullptr);
  EXPECT_EQ(follower->memAPI(), api.get());
  EXPECT_EQ(follower->ownChannel(), 6);
  EXPECT_EQ(editor->size(), QSize(431, 483));
}

}  // namespace
}  // namespace channeltest
