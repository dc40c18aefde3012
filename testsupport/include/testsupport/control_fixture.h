// The live-model fixture of the controls' and the windows' tests: a live memory API with its
// change dispatch and a capturing transport, the binding of a window's controls to a channel in
// the passes the memory API's channel assignment runs, the event filter's default clicks, and
// small drivers for the mouse and the wheel.
#pragma once

#include <testsupport/gui_pump.h>
#include <testsupport/printers.h>

#include <memapi/mem_api.h>
#include <memapi/mem_api_task.h>
#include <memapi/mem_proxy.h>
#include <memapi/prompter.h>
#include <memapi/transport.h>

#include <memory/element.h>
#include <memory/mixer_memory.h>

#include <guiserver/app_server.h>
#include <imagepack/image_server.h>

#include <QApplication>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace controltest {

// Delivers everything posted to the GUI thread so far.
using testsupport::runPosted;

// Runs posted work until done() holds, for ms at the most; answers done().
inline bool runUntil(const std::function<bool()>& done, int ms = 3000) {
  return testsupport::pumpUntil(done, std::chrono::milliseconds(ms));
}

// Every proxy below root, children before parents, root last.
inline void collectProxies(QObject* root, std::vector<TMemProxy*>& out) {
  for (QObject* child : root->children()) collectProxies(child, out);
  if (auto* proxy = dynamic_cast<TMemProxy*>(root)) out.push_back(proxy);
}

// Binds the controls below root to server channel w in the order the memory API's channel
// assignment gives them: under the model lock, signals blocked, assignServer, signals unblocked;
// then, without the lock, every control loads its value. The update counter is raised around each
// step. (The memory API's own assignServerChannel does this once the window commands land.)
inline void bindControls(TMemAPIBasic& api, QObject* root, int w) {
  std::vector<TMemProxy*> proxies;
  collectProxies(root, proxies);
  {
    QMutexLocker guard(&api.modelLock());
    for (TMemProxy* p : proxies) {
      TMemProxy::TUpdateBlock block(*p);
      dynamic_cast<QObject*>(p)->blockSignals(true);
    }
    for (TMemProxy* p : proxies) {
      TMemProxy::TUpdateBlock block(*p);
      p->assignServer(&api, w);
    }
    for (TMemProxy* p : proxies) {
      TMemProxy::TUpdateBlock block(*p);
      dynamic_cast<QObject*>(p)->blockSignals(false);
    }
  }
  for (TMemProxy* p : proxies) {
    TMemProxy::TUpdateBlock block(*p);
    p->process(nullptr, TMemProxyBasic::kRefresh, 0);
  }
}

// The default clicks of the memory API's event filter: a left press with Control on a proxy
// whose numDefaultKind is above 0 sets the alternative default (with Shift, kind above 1) or the
// default, and is consumed. Installed on a control in place of the memory API's own filter.
class DefaultClickFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return false;
    auto* press = static_cast<QMouseEvent*>(event);
    auto* proxy = dynamic_cast<TMemProxy*>(watched);
    if (!proxy || proxy->disabledUI() || press->button() != Qt::LeftButton) return false;
    if (!(press->modifiers() & Qt::ControlModifier) || proxy->numDefaultKind() <= 0) return false;
    if ((press->modifiers() & Qt::ShiftModifier) && proxy->numDefaultKind() > 1)
      proxy->reset2AltDefaults(0);
    else
      proxy->reset2defaults(0);
    return true;
  }
};

// Mouse events sent straight to a widget, with global positions of the widget's own mapping.
inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, modifiers);
  QApplication::sendEvent(w, &event);
}
inline void press(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  sendMouse(w, QEvent::MouseButtonPress, pos, button, button, modifiers);
}
inline void move(QWidget* w, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}
inline void release(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}
inline void doubleClick(QWidget* w, QPoint pos) {
  sendMouse(w, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
}
inline void wheel(QWidget* w, int delta, Qt::Orientation orientation = Qt::Vertical,
                  QPoint pos = QPoint(1, 1)) {
  const QPoint angle = orientation == Qt::Vertical ? QPoint(0, delta) : QPoint(delta, 0);
  QWheelEvent event(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), angle, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
}

// The GUI server (which names the GUI thread the controls draw on) and the image library, one
// reference each for the whole run.
inline void ensureGuiServerAndImages() {
  static CAppServer* server = CAppServer::Instance();
  static CImageServer* images = CImageServer::Instance();
  (void)server;
  (void)images;
}

// A live memory API: its change dispatch runs, its transport captures what would reach the
// console, and the image library serves the controls' images.
class ControlFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGuiServerAndImages(); }

  void SetUp() override {
    api.reset(static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr)));
    transport = new TCapturingTransport;
    api->assignTransport(transport);
    ASSERT_TRUE(runUntil([&] { return api->memApiTask() != nullptr; }));
    settle();
    transport->clear();
  }
  void TearDown() override {
    api.reset();
    runPosted();
  }

  // Waits until the change dispatch has scanned every element once more; what it posted to the
  // GUI thread runs too.
  void settle() {
    MemAPITask* task = api->memApiTask();
    ASSERT_NE(task, nullptr);
    const int before = task->scanCount();
    task->wake();
    ASSERT_TRUE(runUntil([&] { return task->scanCount() > before; }));
    runPosted();
  }

  long stored(int global, int param, int channel) const {
    return api->getIndParam(static_cast<unsigned long>(global), static_cast<unsigned long>(param),
                            channel, 0);
  }
  // A value stored as the console link stores what the console reports: from another thread,
  // without the send mark.
  void consoleStores(int global, int param, int channel, long value) {
    std::thread link([&] {
      QMutexLocker guard(&api->modelLock());
      (void)api->setIndParamAndDirty(static_cast<unsigned long>(global),
                                     static_cast<unsigned long>(param), ~channel, value,
                                     api->dirtyAllWOmdFlags());
    });
    link.join();
  }
  // A value stored as a scene brings it: past the rules of the editor's own writes (patches,
  // modes), nothing sent and nothing reported.
  void sceneStores(int global, int param, int channel, long value) {
    QMutexLocker guard(&api->modelLock());
    ASSERT_EQ(api->mixerMemory()
                  ->GetElement(uint32_t(global))
                  ->SetIndParamCoreComp(uint32_t(channel), uint32_t(param), int32_t(value), false),
              0)
        << global << "/" << param;
  }
  // A new scripted prompter in the memory API, holding only the questions from now on.
  TScriptedPrompter* scriptPrompter() {
    auto scripted = std::make_unique<TScriptedPrompter>();
    TScriptedPrompter* prompter = scripted.get();
    api->setPrompter(std::move(scripted));
    return prompter;
  }
  // A value stored from the editor's side, sent to the console.
  void editorStores(int global, int param, int channel, long value) {
    (void)api->setIndParam(global, param, channel, value, api->dirtyAllFlags(), kPostToConsole);
  }

  std::unique_ptr<TMemAPI> api;
  TCapturingTransport* transport = nullptr;  // owned by the memory API
};

}  // namespace controltest
