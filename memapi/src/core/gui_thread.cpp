/*
 * Determines which thread counts as the GUI thread and hands marshalled calls to the GUI server's
 * dispatcher, which is looked up anew for each call.
 */
#include "core/gui_thread.h"

#include <memapi/mem_api_basic.h>

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace memapi {

namespace {
std::atomic<QThread*> s_rememberedGuiThread{nullptr};
}

QThread* guiThread() {
  if (CAppServer::CurrentInstance()) return CAppServer::CurrentInstance()->guiQThread();
  return s_rememberedGuiThread.load();
}

void rememberGuiThread() {
  QThread* none = nullptr;
  // Succeeds only while the pointer is still null, so a later caller cannot displace the first
  // thread.
  s_rememberedGuiThread.compare_exchange_strong(none, QThread::currentThread());
}

bool postToGuiThread(TMarshallEvent* call) {
  CMarshallDispatcher* dispatcher = CAppServer::MS();
  if (!dispatcher) {
    // The call is owned here from entry; once posted, Qt's event queue deletes it.
    delete call;
    return false;
  }
  QCoreApplication::postEvent(dispatcher, call);
  return true;
}

}  // namespace memapi

bool mainThreadRunning() {
  QThread* gui = memapi::guiThread();
  return gui && QThread::currentThread() == gui;
}
