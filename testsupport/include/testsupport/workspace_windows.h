// The windows of the module's workspace as a user sees them, for the tests that compare what is
// open before and after a deactivation, a document or a restart.
#pragma once

#include <memapi/editor_windows.h>

#include <QByteArray>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>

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
