// What a user sees after deskhost started, after Windows > Cascade with windows open, and with
// the master panel docked: the window as pictures in the build folder (deskhost-startup.png,
// deskhost-cascade.png, deskhost-master.png), taken on the test run's X server when it has one,
// else offscreen.
#include "com/plugin_factory.h"
#include "host_window.h"
#include "marshall/simple_marshaller.h"

#include <memapi/channel_group.h>
#include <memapi/editor_windows.h>

#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace {

void settle(std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::unique_ptr<deskhost::CHostWindow> startedWindow() {
  deskhost::CHostWindow::Options options;
  options.factory = &MyFactoryFunction;
  options.midiSystem = [] { return deskhost::makeMissingMidiSystem("none in the test"); };
  auto window = std::make_unique<deskhost::CHostWindow>(std::move(options));
  if (!window->started()) return nullptr;
  window->show();
  settle(std::chrono::seconds(2));
  return window;
}

// The item of that text in the menu of that title, anywhere in the menu bar.
QAction* menuItem(QMainWindow& window, const QString& menuTitle, const QString& text) {
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
    if (menu->title().remove(QLatin1Char('&')) == menuTitle)
      for (QAction* a : menu->actions())
        if (a->text() == text) return a;
  return nullptr;
}

// Something is drawn: the menu bar, the workspace and the status bar differ in colour.
int colours(const QImage& picture) {
  std::set<QRgb> seen;
  for (int y = 0; y < picture.height(); y += 7)
    for (int x = 0; x < picture.width(); x += 7) seen.insert(picture.pixel(x, y));
  return int(seen.size());
}

void finish(std::unique_ptr<deskhost::CHostWindow> window) {
  window.reset();
  TSimpleMarshaller::setDeleteDelay(std::chrono::milliseconds(0));
  QCoreApplication::processEvents();
}

TEST(DeskHostScreenshot, TheWindowAfterStartUp) {
  auto window = startedWindow();
  ASSERT_NE(window, nullptr);
  // What the picture must show: the host's menu and the module's six in the menu bar, and the
  // mixer window with its strips in the workspace.
  QStringList titles;
  for (QAction* a : window->menuBar()->actions())
    if (a->menu() && a->isVisible()) titles << a->text().remove(QLatin1Char('&'));
  EXPECT_EQ(titles,
            (QStringList{"Host", "File", "Edit", "Windows", "Synchronization", "View", "Help"}));
  EXPECT_TRUE(window->menuBar()->isVisible());
  auto* workspace = qobject_cast<QMdiArea*>(window->centralWidget());
  ASSERT_NE(workspace, nullptr);
  ASSERT_EQ(workspace->subWindowList().size(), 1);
  QWidget* mixer = workspace->subWindowList()[0]->widget();
  EXPECT_TRUE(memapi::isEditorOfClass(mixer, "MainMixerLayerWindow"));
  // The mixer window itself, not its stand-in: its row of 20 strips, shown.
  auto* strips = mixer->findChild<ChannelGroup*>(QString::fromLatin1(ChannelGroup::kObjectName));
  ASSERT_NE(strips, nullptr);
  EXPECT_EQ(strips->strips().size(), 20);
  EXPECT_TRUE(strips->isVisible());
  const QImage picture = window->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  EXPECT_GE(picture.width(), 640);
  EXPECT_GT(colours(picture), 2);
  const QString path = QStringLiteral(DESKHOST_SCREENSHOT_FOLDER "/deskhost-startup.png");
  EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
  finish(std::move(window));
}

// The selected-channel window and the surround editor (both of a fixed size) and the patch
// editor over the mixer window, cascaded from the Windows menu.
TEST(DeskHostScreenshot, TheWindowAfterCascade) {
  auto window = startedWindow();
  ASSERT_NE(window, nullptr);
  for (const auto& [menu, item] :
       {std::pair{"Selected Channel", "Main View"}, std::pair{"Windows", "Patch Editor"},
        std::pair{"Windows", "Surround Editor"}}) {
    QAction* a = menuItem(*window, QString::fromLatin1(menu), QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
  }
  settle(std::chrono::milliseconds(500));
  QAction* cascade = menuItem(*window, QStringLiteral("Windows"), QStringLiteral("Cascade"));
  ASSERT_NE(cascade, nullptr);
  cascade->trigger();
  settle(std::chrono::milliseconds(500));
  auto* workspace = qobject_cast<QMdiArea*>(window->centralWidget());
  ASSERT_EQ(workspace->subWindowList().size(), 4);
  const QImage picture = window->grab().toImage();
  EXPECT_GT(colours(picture), 2);
  const QString path = QStringLiteral(DESKHOST_SCREENSHOT_FOLDER "/deskhost-cascade.png");
  EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
  finish(std::move(window));
}

// Windows > Master docks the master panel on the right of deskhost's window, beside the
// workspace, and the meter window opens in the workspace.
TEST(DeskHostScreenshot, TheMasterPanelDockedBesideTheWorkspace) {
  auto window = startedWindow();
  ASSERT_NE(window, nullptr);
  for (const char* item : {"Master", "Meter"}) {
    QAction* a = menuItem(*window, QStringLiteral("Windows"), QString::fromLatin1(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
  }
  settle(std::chrono::milliseconds(800));
  QDockWidget* dock = nullptr;
  for (QDockWidget* d : window->findChildren<QDockWidget*>())
    if (d->isVisible() && d->widget() && memapi::isEditorOfClass(d->widget(), "StereoTool"))
      dock = d;
  ASSERT_NE(dock, nullptr) << "the master panel, docked";
  EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  EXPECT_EQ(dock->windowTitle(), QStringLiteral("Master"));
  EXPECT_EQ(dock->widget()->width(), 77);
  auto* workspace = qobject_cast<QMdiArea*>(window->centralWidget());
  ASSERT_NE(workspace, nullptr);
  EXPECT_LE(workspace->geometry().right(), dock->geometry().left()) << "beside the workspace";
  bool meters = false;
  for (QMdiSubWindow* frame : workspace->subWindowList())
    meters = meters || memapi::isEditorOfClass(frame->widget(), "MeterWindowHelper");
  EXPECT_TRUE(meters);
  const QImage picture = window->grab().toImage();
  EXPECT_GT(colours(picture), 2);
  const QString path = QStringLiteral(DESKHOST_SCREENSHOT_FOLDER "/deskhost-master.png");
  EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
  finish(std::move(window));
}

// True when DISPLAY names a local X server whose socket exists.
bool xServerRunning() {
  const QString display = qEnvironmentVariable("DISPLAY");
  if (!display.startsWith(QLatin1Char(':'))) return false;
  const QString number = display.mid(1).section(QLatin1Char('.'), 0, 0);
  return !number.isEmpty() && QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + number);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // On the X server of the test run when there is one, else offscreen. Under the address
  // sanitizer offscreen always: the X keyboard library reads past its own buffers there, which
  // says nothing of ours (the release run takes the picture on the X server).
#if defined(__SANITIZE_ADDRESS__)
  constexpr bool kSanitized = true;
#else
  constexpr bool kSanitized = false;
#endif
  const bool onX = !kSanitized && xServerRunning();
  qputenv("QT_QPA_PLATFORM", onX ? "xcb" : "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
