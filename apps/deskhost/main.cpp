// deskhost: a Qt host for the deskedit plug-in. It owns the application object and the event
// loop, loads the plug-in, and shows the editor in its main window, connected to the built-in
// simulated console or to the computer's MIDI ports.
#include "src/host_window.h"

#include <guiserver/app_server.h>

#include <QApplication>
#include <QCommandLineParser>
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
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QObject::tr("Shows the deskedit editor, connected to the built-in simulated console or to "
                  "a MIDI port."));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                QObject::tr("Shows these options."));
  const QCommandLineOption document(QStringLiteral("document"),
                                    QObject::tr("Opens the host document <file>."),
                                    QObject::tr("file"));
  const QCommandLineOption offline(QStringLiteral("offline"),
                                   QObject::tr("Opens no MIDI port, not even the simulated "
                                               "console's."));
  parser.addOption(help);
  parser.addOption(document);
  parser.addOption(offline);
  // Read before the application object exists, so that the options need no display.
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "%s\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
    return 2;
  }
  if (parser.isSet(help)) {
    std::fputs(qPrintable(parser.helpText()), stdout);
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
    options.offline = parser.isSet(offline);
    options.document = parser.value(document);
    deskhost::CHostWindow window(std::move(options));
    window.show();
    rc = QApplication::exec();
  }
  server->release();
  return rc;
}
