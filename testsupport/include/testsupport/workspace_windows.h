// The windows of the module's workspace as a user sees them, for the tests that compare what is
// open before and after a deactivation, a document or a restart; and a host page with a
// workspace on it, for the tests that open windows as the window commands do.
#pragma once

#include <memapi/editor_windows.h>

#include <QByteArray>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>

#include <memory>
#include <ostream>
#include <vector>

// An open window: its class and its frame's place in the workspace.
struct OpenWindow {
  QByteArray windowClass;
  QRect frame;
  bool operator==(const OpenWindow&) const = default;
};

inline void PrintTo(const OpenWindow& w, std::ostream* os) {
  *os << w.windowClass.constData() << " at " << w.frame.x() << "," << w.frame.y() << " "
      << w.frame.width() << "x" << w.frame.height();
}

// The workspace's shown windows, bottom first.
inline std::vector<OpenWindow> openWindows(const QMdiArea* workspace) {
  std::vector<OpenWindow> out;
  if (!workspace) return out;
  for (QMdiSubWindow* frame : workspace->subWindowList(QMdiArea::StackingOrder)) {
    if (!frame->widget() || !frame->isVisible()) continue;
    QByteArray windowClass;
    for (const memapi::EditorClass& c : memapi::editorClasses())
      if (memapi::isEditorOfClass(frame->widget(), c.name)) windowClass = c.name;
    out.push_back({windowClass, frame->geometry()});
  }
  return out;
}

// A host page, shown at 1600 x 1000, whose central widget is the workspace the memory API's
// window commands open windows in (assignContext(page.area)). Deleting it deletes the windows.
struct WorkspacePage {
  WorkspacePage() : window(std::make_unique<QMainWindow>()), area(new QMdiArea(window.get())) {
    window->setCentralWidget(area);
    window->resize(1600, 1000);
    window->show();
  }
  std::unique_ptr<QMainWindow> window;
  QMdiArea* area;  // owned by window
};
