// deskhost: a Qt host for the deskedit plug-in. It owns the application object and the event
// loop, loads the plug-in, and shows the editor in its main window, connected to the built-in
// simulated console or to the computer's MIDI ports.
#include "src/command_line.h"
#include "src/host_window.h"

#include <guiserver/app_server.h>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

#include <dlfcn.h>

namespace {

QString pluginPath() {
  const QString besideHost = QCoreApplication::applicationDirPath() + "/deskedit.so";
  if (QFileInfo::exists(besideHost)) return besideHost;
  return QStringLiteral(DESKEDIT_PLUGIN_PATH);
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Read before the application object exists, so that the options need no display.
  const deskhost::CommandLine line = deskhost::parseCommandLine(arguments);
  if (!line.error.isEmpty()) {
    std::fprintf(stderr, "%s\n\n%s", qPrintable(line.error), qPrintable(line.usage));
    return 2;
  }
  if (line.help) {
    std::fputs(qPrintable(line.usage), stdout);
    return 0;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("deskhost");

  // The plug-in stays loaded until the process ends: its services live that long.
  const QByteArray path = QFile::encodeName(pluginPath());
  void* plugin = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (!plugin) {
    QMessageBox::critical(nullptr, QStringLiteral("deskhost"),
                          QObject::tr("The deskedit plug-in could not be loaded: %1")
                              .arg(QString::fromLocal8Bit(dlerror())));
    return 1;
  }
  auto factory = reinterpret_cast<MacLoaderFactoryProc>(dlsym(plugin, "MacLoaderFactory"));

  // The host's application object stays the one: the GUI server only records it.
  CAppServer* server = CAppServer::Instance();
  int rc = 0;
  {
    deskhost::CHostWindow::Options options;
    options.factory = factory;
    options.offline = line.offline;
    options.document = line.document;
    options.consoleBytesPerSecond = line.consoleBytesPerSecond;
    deskhost::CHostWindow window(std::move(options));
    window.show();
    rc = QApplication::exec();
  }
  server->release();
  return rc;
}
