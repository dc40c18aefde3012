// The stereo tool: the master panel opened by the window command, docked in the workspace's main
// window, closed with its dock window, and its dock layout kept in the session.
#include "mixer_fixture.h"

#include "stereo_tool.h"

#include <widgets/on_off_button.h>
#include <widgets/radio_button.h>

#include <memapi/editor_windows.h>

#include <QDockWidget>
#include <QMdiSubWindow>

namespace mixertest {
namespace {

// Opens the stereo tool through the memory API's window command and checks how it docks, dies,
// saves its layout and shows the sound mode. Tests get the panel from openTool, which lets queued
// work finish before handing it over. After closing, hiding, floating or moving the dock window
// they call runDeletions, because part of the effect arrives by posted calls and deferred
// deletions. The pointers that must outlive a deletion are QPointers, so they read as null once
// the object is gone.
class StereoToolDock : public MixerFixture {
 protected:
  StereoTool* openTool() {
    // With -1 the command shows the panel and hands back the one already open, if there is one.
    // The cast gives null when no StereoTool came back, so callers assert on the result before
    // using it.
    auto* tool = qobject_cast<StereoTool*>(api->editor_stereo_helper(-1));
    settle();
    runPosted();
    return tool;
  }
  // Runs what was posted, deferred deletions included.
  static void runDeletions() {
    runPosted();
    // Deferred deletions are asked for by type, since Qt holds them back when events are processed
    // outside a running event loop. The pass before lets queued calls request their deletions; the
    // pass after runs whatever the destructors posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runPosted();
  }
};

TEST_F(StereoToolDock, DocksOnTheRightOfTheMainWindow) {
  StereoTool* tool = openTool();
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(memapi::isEditorOfClass(tool, "StereoTool"));
  EXPECT_TRUE(tool->buildProblems().isEmpty()) << tool->buildProblems().join(QLatin1Char('\n'));
  CDockWindow* dock = tool->dockWindow();
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(tool->mainWindow(), page.get());
  EXPECT_EQ(dock->widget(), tool);
  EXPECT_EQ(dock->parentWidget(), page.get());
  EXPECT_EQ(dock->objectName(), QStringLiteral("Stereo Dock Window"));
  EXPECT_EQ(dock->windowTitle(), QStringLiteral("Master"));
  EXPECT_EQ(page->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_TRUE(dock->isVisible());
  EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
  EXPECT_EQ(tool->size(), QSize(77, 650)) << "the panel's face, fixed";
  EXPECT_EQ(tool->sizeHint(), QSize(77, 650));
  EXPECT_EQ(tool->minimumSizeHint(), QSize(77, 650));
  EXPECT_EQ(page->contextMenuPolicy(), Qt::NoContextMenu) << "no dock menu";
  EXPECT_FALSE(tool->widgetAs<COnOffButton>("master_online_indicator")->isOn())
      << "no console heard from yet";
  // The left and right areas take it, the top and bottom do not.
  const struct {
    Qt::DockWidgetArea area;
    bool allowed;
  } areas[] = {{Qt::LeftDockWidgetArea, true},
               {Qt::RightDockWidgetArea, true},
               {Qt::TopDockWidgetArea, false},
               {Qt::BottomDockWidgetArea, false}};
  for (const auto& a : areas) EXPECT_EQ(dock->isAreaAllowed(a.area), a.allowed) << a.area;
  // The panel opened on the right, so the left area is a real move, and the dock window has to
  // come through it as the same object.
  page->addDockWidget(Qt::LeftDockWidgetArea, dock);
  runDeletions();
  EXPECT_EQ(page->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
  EXPECT_EQ(tool->dockWindow(), dock) << "moving it keeps it";
  // Floating hides the dock window for a moment: it stays.
  dock->setFloating(true);
  runDeletions();
  ASSERT_EQ(tool->dockWindow(), dock);
  EXPECT_TRUE(dock->isFloating());
  EXPECT_TRUE(dock->isVisible());
}

TEST_F(StereoToolDock, ClosingDeletesThePanelAndTheCommandMakesANewOne) {
  // A QPointer turns null when its object is destroyed, which lets the checks below tell a deleted
  // panel from one that is merely hidden.
  QPointer<StereoTool> first = openTool();
  ASSERT_FALSE(first.isNull());
  QPointer<CDockWindow> dock = first->dockWindow();
  dock->close();
  runDeletions();
  EXPECT_TRUE(dock.isNull());
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(TMemAPIBasic::findEditor(api->editorList(), "StereoTool"), nullptr);
  QPointer<StereoTool> second = openTool();
  ASSERT_FALSE(second.isNull());
  ASSERT_NE(second->dockWindow(), nullptr);
  EXPECT_TRUE(second->dockWindow()->isVisible());
  // The console's window command on the open panel closes it (the menu's only shows it);
  // hiding the dock window deletes it too.
  EXPECT_EQ(api->editor_stereo_helper(-1), second.data());
  // The argument 1 closes an open panel and returns null, where -1 just above returned the same
  // panel untouched.
  EXPECT_EQ(api->editor_stereo_helper(1), nullptr);
  runDeletions();
  EXPECT_TRUE(second.isNull());
  QPointer<StereoTool> third = openTool();
  ASSERT_FALSE(third.isNull());
  third->dockWindow()->hide();
  runDeletions();
  EXPECT_TRUE(third.isNull());
  // Closing every window kills it at once.
  QPointer<StereoTool> fourth = openTool();
  ASSERT_FALSE(fourth.isNull());
  api->window_closeAllAlsoDelete(false, true);
  // Checked before runDeletions, so a deletion that was only deferred would still leave the
  // pointer set and fail here.
  EXPECT_TRUE(fourth.isNull());
  runDeletions();
}

TEST_F(StereoToolDock, TheFloatingStateSurvivesTheSession) {
  StereoTool* tool = openTool();
  ASSERT_NE(tool, nullptr);
  tool->dockWindow()->setFloating(true);
  runDeletions();
  QVariant saved;
  // Zero means success. A docked panel fills the variant with a byte array; a panel without a dock
  // window also returns zero but leaves the variant invalid.
  ASSERT_EQ(tool->ppd_save(saved), 0);
  EXPECT_EQ(saved.typeId(), QMetaType::QByteArray);
  EXPECT_FALSE(saved.toByteArray().isEmpty());
  tool->kill();
  runDeletions();

  // Windows of the workspace opened before it keep their order.
  openMain(0);
  ASSERT_NE(api->editor_meterWindow_helper(-1), nullptr);
  // Taken before the panel opens and compared again after its layout is restored, so neither
  // opening, focusing nor floating the panel may reorder the workspace's windows.
  const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::StackingOrder);
  StereoTool* fresh = openTool();
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh, tool);
  // A new panel starts docked, so the floating state seen later can come only from ppd_load.
  ASSERT_FALSE(fresh->dockWindow()->isFloating());
  // The panel has the keyboard focus, as the window command leaves it.
  QApplication::setActiveWindow(page.get());
  fresh->setFocusPolicy(Qt::StrongFocus);
  fresh->setFocus();
  runPosted();
  ASSERT_TRUE(fresh->hasFocus());
  ASSERT_EQ(fresh->ppd_load(saved), 0);
  EXPECT_FALSE(fresh->dockWindow()->isFloating()) << "restored by a posted call";
  runDeletions();
  ASSERT_NE(fresh->dockWindow(), nullptr);
  EXPECT_TRUE(fresh->dockWindow()->isFloating());
  EXPECT_TRUE(fresh->dockWindow()->isVisible());
  EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder), order);

  // Through the session's window list: docked again, saved, reopened docked.
  fresh->dockWindow()->setFloating(false);
  runDeletions();
  // The state has to be recorded while the panel is still open; after closeAllEditors there would
  // be no panel left to describe.
  api->updateUIState();
  api->closeAllEditors();
  runDeletions();
  ASSERT_TRUE(api->reopenSavedEditorWindows());
  runDeletions();
  // Reopening builds a new panel, so it is looked up in the editor list; the earlier pointer
  // belongs to the closed one.
  auto* reopened =
      qobject_cast<StereoTool*>(TMemAPIBasic::findEditor(api->editorList(), "StereoTool"));
  ASSERT_NE(reopened, nullptr);
  ASSERT_NE(reopened->dockWindow(), nullptr);
  EXPECT_FALSE(reopened->dockWindow()->isFloating());
  EXPECT_EQ(page->dockWidgetArea(reopened->dockWindow()), Qt::RightDockWidgetArea);
  // A layout that is no layout changes nothing.
  ASSERT_EQ(reopened->ppd_load(QVariant(QByteArray("no layout"))), 0);
  runDeletions();
  EXPECT_FALSE(reopened->dockWindow()->isFloating());
}

TEST_F(StereoToolDock, TheSoundModeKeysShowTheModulesSoundMode) {
  // The console is put in 5.1 before the panel opens, because a console in stereo takes the
  // surround key away and sets the module back to stereo.
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 2);
  StereoTool* tool = openTool();
  ASSERT_NE(tool, nullptr);
  auto* stereo = tool->widgetAs<CRadioButton>("stereoRadioButton");
  auto* surround = tool->widgetAs<CRadioButton>("surrRadioButton");
  EXPECT_TRUE(stereo->isChecked()) << "the preference, stereo, right after opening";
  const struct {
    ESoundSelector mode;
    bool surround;
  } modes[] = {{kSoundSurround, true}, {kSoundStereo, false}, {ESoundSelector(7), false}};
  for (const auto& m : modes) {
    tool->setSoundMode(m.mode);
    EXPECT_EQ(surround->isChecked(), m.surround) << m.mode;
    EXPECT_EQ(stereo->isChecked(), !m.surround) << m.mode;
  }
  api->setSoundMode(kSoundSurround);
  EXPECT_TRUE(surround->isChecked()) << "the memory API's sound mode signal";
}

TEST_F(StereoToolDock, WithoutAMainWindowItStaysInTheWorkspace) {
  // A plain QWidget is no main window, so the panel finds nothing to dock in and becomes an
  // ordinary subwindow of the workspace.
  QWidget plain;
  auto* workspace = new QMdiArea(&plain);
  plain.resize(800, 700);
  workspace->resize(800, 700);
  plain.show();
  api->assignContext(workspace);
  StereoTool* tool = openTool();
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->dockWindow(), nullptr);
  EXPECT_EQ(tool->mainWindow(), nullptr);
  QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(tool->parentWidget());
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(frame->mdiArea(), workspace);
  QVariant saved;
  ASSERT_EQ(tool->ppd_save(saved), 0);
  EXPECT_FALSE(saved.isValid()) << "no dock layout to keep";
  // There is no dock window to undock here, and the call has to get through that case.
  tool->try2undock();
  api->window_closeAllAlsoDelete(false, true);
  runDeletions();
  EXPECT_TRUE(frame.isNull()) << "its window goes with the others";
  // The local workspace dies with plain at the end of the test, so the API is pointed back at the
  // fixture's own area first.
  api->assignContext(area);
}

}  // namespace
}  // namespace mixertest
