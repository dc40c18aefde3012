// The window template's pieces other parts of the memory API share: the state of a window as a
// window command sees it, and what a window is.
#pragma once

#include <QMetaObject>
#include <QObject>

class QWidget;

namespace memapi {

// The editor's own picture in the image library: the icon of its windows, the About box's.
inline constexpr char kEditorIconImage[] = "sorvik_32_256.png";

// The window command's reading of a window: -1 for the command -1; 0 without a window; 2 when
// it is the active window (the workspace's active window; the master panel, docked outside the
// workspace, and any window without a workspace by its own activation), else 1.
int wexlCommandFromEditorState(int command, QWidget* editor, QWidget* workspace);

// The master panel (the window of class StereoTool or its SorvikStereoPanel).
bool isMasterPanel(const QWidget* w);
// The frame a window has in the workspace (its QMdiSubWindow), or its dock window; null for a
// window that has neither.
QWidget* editorFrame(QWidget* w);
// Closes a window as a close command does: the frame or dock window hides, or, with
// alsoDelete, goes with the window (later, on the GUI thread's events).
void closeEditorWindow(QWidget* w, bool alsoDelete);

// Calls a window's operation by name when the window has it (a slot or Q_INVOKABLE of that
// signature); answers whether it did.
bool hasMethod(const QObject* o, const char* signature);
template <class... Args>
bool invokeIfPresent(QObject* o, const char* name, const char* signature, Args&&... args) {
  if (!o || !hasMethod(o, signature)) return false;
  return QMetaObject::invokeMethod(o, name, Qt::DirectConnection, std::forward<Args>(args)...);
}

}  // namespace memapi
