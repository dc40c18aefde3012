// Where the workspace's windows go: every window fully inside the part of the workspace a user
// sees when it opens or is placed at a recorded place, and the Cascade and Tile arrangements.
// Windows of a fixed size (their form fixes it) keep it; a window a user can resize is made to
// fit where it would not, never smaller than its minimum.
//
// Threads: the GUI thread.
#pragma once

#include <QRect>

class QMdiArea;
class QMdiSubWindow;

namespace memapi {

// The part of the workspace a user sees without scrolling, in its frames' coordinates; empty
// while the workspace is not shown.
QRect visibleWorkspace(const QMdiArea& area);

// Whether the frame's window can be resized (its form does not fix its size).
bool isResizable(const QMdiSubWindow& frame);

// Moves the frame fully inside the visible workspace. A resizable frame larger than the view is
// made to fit it; a fixed one that is larger keeps its size with its top-left corner, and so its
// title bar, in view. Nothing while the workspace is not shown.
void keepInside(QMdiSubWindow& frame);

// Keeps the workspace's scroll bars to the windows that show: once the frame hides (a window
// closed without being deleted), the scroll range is worked out again, so that an empty
// workspace has none.
void followHiding(QMdiSubWindow& frame);

// The shown windows, bottom first, offset one title bar from the previous, each at its own size
// (a resizable one made to fit the view where it would not); a window that would reach past the
// view starts a new round at the top-left corner. The active window stays active, on top.
void cascadeWindows(QMdiArea& area);

// The shown windows in a grid of equal cells over the view, in the order they were opened: a
// resizable window fills its cell (not below its minimum), a fixed one keeps its size at the
// cell's corner, moved in where it would reach past the view.
void tileWindows(QMdiArea& area);

}  // namespace memapi
