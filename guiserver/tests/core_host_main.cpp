// A host whose application object has no GUI: busy calls still post their pop, and neither the
// push nor the pop touches a cursor there is no GUI application for.
#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>

#include <QCoreApplication>

#include <cstdio>

namespace {

bool s_delivered = false;

void markDelivered(QObject*) {
  s_delivered = true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  CAppServer* server = CAppServer::Instance();
  if (!server) {
    std::puts("FAIL: no server in a host without a GUI");
    return 1;
  }
  for (int i = 0; i < 2; ++i) CAppServer::PrepareForBusyAction(nullptr);
  QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, markDelivered));
  QCoreApplication::sendPostedEvents();
  server->release();
  if (!s_delivered) {
    std::puts("FAIL: the calls behind the busy pops were not delivered");
    return 1;
  }
  std::puts("ok");
  return 0;
}
