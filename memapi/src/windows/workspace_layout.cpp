#include "windows/workspace_layout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace memapi {

namespace {

// The frames a user sees, in the order asked for; a maximised one comes back to its normal size
// first, since an arrangement places normal windows.
std::vector<QMdiSubWindow*> shownFrames(QMdiArea& area, QMdiArea::WindowOrder order) {
  std::vector<QMdiSubWindow*> frames;
  for (QMdiSubWindow* frame : area.subWindowList(order)) {
    if (!frame->widget() || !frame->isVisible() || frame->isMinimized()) continue;
    if (frame->isMaximized()) frame->showNormal();
    frames.push_back(frame);
  }
  return frames;
}

// The size the frame takes when asked for wanted: within its minimum and maximum.
QSize allowedSize(const QMdiSubWindow& frame, const QSize& wanted) {
  const QSize least = frame.minimumSizeHint().expandedTo(frame.minimumSize());
  return wanted.expandedTo(least).boundedTo(frame.maximumSize());
}

// A resizable frame no larger than room (nor smaller than its minimum); a fixed one as it is.
void fitInto(QMdiSubWindow& frame, const QSize& room) {
  if (!isResizable(frame)) return;
  const QSize size = frame.size();
  if (size.width() <= room.width() && size.height() <= room.height()) return;
  frame.resize(allowedSize(frame, size.boundedTo(room)));
}

// The top-left corner nearest to wanted at which the frame lies inside view; where it cannot,
// the view's own corner on that axis.
QPoint insidePlace(const QRect& view, const QSize& size, const QPoint& wanted) {
  const int x =
      std::clamp(wanted.x(), view.left(), std::max(view.left(), view.right() + 1 - size.width()));
  const int y =
      std::clamp(wanted.y(), view.top(), std::max(view.top(), view.bottom() + 1 - size.height()));
  return {x, y};
}

// The workspace works its scroll range out again when its view is resized (and when a window
// moves or is resized), not when a window hides: a resize of the view to its own size asks.
void refreshScrollBars(QMdiArea& area) {
  QWidget* view = area.viewport();
  QResizeEvent resized(view->size(), view->size());
  QCoreApplication::sendEvent(view, &resized);
}

class THidingFollower final : public QObject {
 public:
  explicit THidingFollower(QMdiSubWindow& frame) : QObject(&frame) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      auto* frame = qobject_cast<QMdiSubWindow*>(watched);
      QPointer<QMdiArea> area = frame ? frame->mdiArea() : nullptr;
      // After the hiding is done: the frame no longer counts among the shown children then.
      if (area)
        QTimer::singleShot(0, area, [area] {
          if (area) refreshScrollBars(*area);
        });
    }
    return false;
  }
};

}  // namespace

void followHiding(QMdiSubWindow& frame) {
  frame.installEventFilter(new THidingFollower(frame));
}

QRect visibleWorkspace(const QMdiArea& area) {
  if (!area.isVisible()) return {};
  // The view without scroll bars: once every window lies inside it, none are needed.
  return QRect(QPoint(0, 0), area.contentsRect().size());
}

bool isResizable(const QMdiSubWindow& frame) {
  if (frame.minimumSize() == frame.maximumSize()) return false;
  const QWidget* window = frame.widget();
  return !window || window->minimumSize() != window->maximumSize();
}

void keepInside(QMdiSubWindow& frame) {
  QMdiArea* area = frame.mdiArea();
  const QRect view = area ? visibleWorkspace(*area) : QRect();
  if (view.isEmpty() || frame.isMaximized() || frame.isMinimized()) return;
  fitInto(frame, view.size());
  frame.move(insidePlace(view, frame.size(), frame.pos()));
}

void cascadeWindows(QMdiArea& area) {
  const QRect view = visibleWorkspace(area);
  if (view.isEmpty()) return;
  QMdiSubWindow* active = area.activeSubWindow();
  std::vector<QMdiSubWindow*> frames = shownFrames(area, QMdiArea::StackingOrder);
  // The active window last, so that it ends on top.
  if (const auto it = std::find(frames.begin(), frames.end(), active); it != frames.end())
    std::rotate(it, it + 1, frames.end());
  int round = 0;
  for (QMdiSubWindow* frame : frames) {
    const int step =
        std::max(frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame), 8);
    QPoint place(view.left() + round * step, view.top() + round * step);
    fitInto(*frame, QSize(view.right() + 1 - place.x(), view.bottom() + 1 - place.y()));
    if (round > 0 && !view.contains(QRect(place, frame->size()))) {
      round = 0;
      place = view.topLeft();
      fitInto(*frame, view.size());
    }
    frame->move(place);
    frame->raise();
    ++round;
  }
  if (active && active->isVisible()) area.setActiveSubWindow(active);
}

void tileWindows(QMdiArea& area) {
  const QRect view = visibleWorkspace(area);
  if (view.isEmpty()) return;
  QMdiSubWindow* active = area.activeSubWindow();
  const std::vector<QMdiSubWindow*> frames = shownFrames(area, QMdiArea::CreationOrder);
  if (frames.empty()) return;
  const int count = static_cast<int>(frames.size());
  const int columns = static_cast<int>(std::ceil(std::sqrt(double(count))));
  const int rows = (count + columns - 1) / columns;
  const QSize cell(view.width() / columns, view.height() / rows);
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* frame = frames[size_t(i)];
    const QPoint corner(view.left() + (i % columns) * cell.width(),
                        view.top() + (i / columns) * cell.height());
    if (isResizable(*frame)) frame->resize(allowedSize(*frame, cell).boundedTo(view.size()));
    frame->move(insidePlace(view, frame->size(), corner));
  }
  if (active && active->isVisible()) area.setActiveSubWindow(active);
}

}  // namespace memapi
