// manualpdf: renders the user manual from its Markdown into the help document the editor's
// Help > Manual opens (a PDF), at build time. The file is written whole or not at all.
//
//   manualpdf MANUAL.md OUTPUT.pdf
#include "manual_render.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
  // Text layout needs the GUI application; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: manualpdf MANUAL.md OUTPUT.pdf\n");
    return 2;
  }
  const QString problem = manualpdf::renderManual(arguments[1], arguments[2]);
  if (!problem.isEmpty()) {
    std::fprintf(stderr, "manualpdf: %s\n", qPrintable(problem));
    return 1;
  }
  return 0;
}
