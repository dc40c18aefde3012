// What a user sees after deskhost started: the window as a picture in the build folder
// (deskhost-startup.png), taken on the test run's X server when it has one, else offscreen.
#include "com/plugin_factory.h"
#include "host_window.h"
#include "marshall/simple_marshaller.h"

#include <memapi/channel_group.h>
#include <memapi/editor_windows.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace {

TEST(DeskHostScreenshot, TheWindowAfterStartUp) {
  deskhost::CHostWindow::Options options;
  options.factory = &MyFactoryFunction;
  options.midiSystem = [] { return deskhost::makeMissingMidiSystem("none in the test"); };
  auto window = std::make_unique<deskhost::CHostWindow>(std::move(options));
  ASSERT_TRUE(window->started());
  window->show();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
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
  // Something is drawn: the menu bar, the workspace and the status bar differ in colour.
  std::set<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 7)
    for (int x = 0; x < picture.width(); x += 7) colours.insert(picture.pixel(x, y));
  EXPECT_GT(colours.size(), 2u);
  const QString path = QStringLiteral(DESKHOST_SCREENSHOT);
  EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
  window.reset();
  TSimpleMarshaller::setDeleteDelay(std::chrono::milliseconds(0));
  QCoreApplication::processEvents();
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
