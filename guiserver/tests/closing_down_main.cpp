// A busy call made while the application object is being destroyed changes no cursor and posts
// nothing. The probe is a child of the application, so it dies inside the application's
// destructor, when the toolkit reports that it is closing down.
#include <guiserver/app_server.h>

#include <QApplication>
#include <QCursor>

#include <cstdio>

namespace {

bool s_closing = false;
bool s_cursorSet = true;

class Probe : public QObject {
 public:
  using QObject::QObject;
  ~Probe() override {
    s_closing = QCoreApplication::closingDown();
    CAppServer::PrepareForBusyAction(nullptr);
    s_cursorSet = QGuiApplication::overrideCursor() != nullptr;
  }
};

}  // namespace

int main(int argc, char** argv) {
  CAppServer* server = nullptr;
  {
    QApplication app(argc, argv);
    server = CAppServer::Instance();
    new Probe(&app);
  }
  server->release();
  if (!s_closing) {
    std::puts("FAIL: the probe did not die while closing down");
    return 1;
  }
  if (s_cursorSet) {
    std::puts("FAIL: a wait cursor was pushed while closing down");
    return 1;
  }
  std::puts("ok");
  return 0;
}
