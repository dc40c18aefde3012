// The window-look check over every window class the module registers: each is opened in a
// workspace over a live model, walked in a few model states (windows/…, effects/… join by
// registering in components/module_windows.cpp), and must show no picture of another size than
// its widget, no text outside its place and no child outside its parent. A contact sheet of
// the windows is written beside the build's other pictures.
#include "components/module_windows.h"

#include <windowlook/window_look.h>

#include <guiserver/app_server.h>
#include <imagepack/image_server.h>
#include <memapi/editor_windows.h>
#include <memapi/mem_api.h>
#include <memapi/mem_api_task.h>
#include <memapi/transport.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(WindowLook, EveryRegisteredWindowLooksRight) {
  (void)CAppServer::Instance();
  (void)CImageServer::Instance();
  registerModuleWindows();
  int registered = 0;
  for (const memapi::EditorClass& c : memapi::editorClasses())
    registered += memapi::hasRegisteredEditorWindow(c.name) ? 1 : 0;
  ASSERT_GE(registered, 2) << "the selected-channel window and the surround editor at least";

  std::unique_ptr<TMemAPIBasic> api(MemAPIBasicInstance(nullptr));
  api->assignTransport(new TCapturingTransport);
  QElapsedTimer clock;
  clock.start();
  while (!api->memApiTask() && clock.elapsed() < 3000) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  ASSERT_NE(api->memApiTask(), nullptr);
  QMainWindow page;
  auto* area = new QMdiArea(&page);
  page.setCentralWidget(area);
  page.resize(1600, 1000);
  page.show();
  api->assignContext(area);

  QImage sheet;
  const QList<windowlook::Finding> findings = windowlook::checkRegisteredWindows(*api, &sheet);
  EXPECT_FALSE(sheet.isNull());
  EXPECT_TRUE(sheet.save(QStringLiteral(WINDOW_LOOK_SHEET_PATH)));
  EXPECT_TRUE(findings.isEmpty()) << findings.size() << " faults:\n"
                                  << windowlook::report(findings).toStdString();
  api->assignContext(nullptr);
  api.reset();
  QCoreApplication::sendPostedEvents();
}

}  // namespace
