// deskhost: a small host for the deskedit plug-in. It owns the application object and the event
// loop, loads the plug-in and checks that its factory gives the module's main component.
#include <guiserver/app_server.h>
#include <host/module_interfaces.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QMainWindow>
#include <QStatusBar>

namespace {

QString pluginPath() {
  const QString besideHost = QCoreApplication::applicationDirPath() + "/deskedit.so";
  if (QFileInfo::exists(besideHost)) return besideHost;
  return QStringLiteral(DESKEDIT_PLUGIN_PATH);
}

// True when the plug-in's factory gives the module's main component.
bool answersMainComponent(MacLoaderFactoryProc factory) {
  if (!factory) return false;
  const CFUUID type{IID_IMPInitialise};
  auto* component = static_cast<IUnknown*>(factory(kCFAllocatorDefault, &type));
  if (!component) return false;
  component->Release();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("deskhost");

  QLibrary plugin(pluginPath());
  QString status;
  if (!plugin.load()) {
    status = QObject::tr("The deskedit plug-in could not be loaded: %1").arg(plugin.errorString());
  } else if (!answersMainComponent(
                 reinterpret_cast<MacLoaderFactoryProc>(plugin.resolve("MacLoaderFactory")))) {
    status = QObject::tr("%1 is not a deskedit plug-in.").arg(plugin.fileName());
  } else {
    status = QObject::tr("deskedit plug-in loaded from %1").arg(plugin.fileName());
  }

  // The host's application object stays the one: the GUI server only records it.
  CAppServer* server = CAppServer::Instance();

  QMainWindow window;
  window.setWindowTitle("deskhost");
  auto* label = new QLabel(status);
  label->setAlignment(Qt::AlignCenter);
  label->setMargin(24);
  window.setCentralWidget(label);
  window.statusBar()->showMessage(QObject::tr("Offline"));
  window.resize(640, 360);
  window.show();
  const int rc = app.exec();
  server->release();
  return rc;
}
