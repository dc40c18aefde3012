// Every registered window class opened over a live model and checked in a few model states.
#include <windowlook/window_look.h>

#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_task.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <memory>
#include <thread>
#include <vector>

namespace windowlook {

namespace {

// How long a model change is given to reach the windows: the change dispatch's scans and the
// windows' own settling delays, which are far shorter.
constexpr int kSettleTime = 150;

// A model state: the channel the console selects and its surround mode. Together they show
// every kind of channel and every surround layout.
struct ModelState {
  const char* name;
  int channel;
  int surroundMode;
};
constexpr ModelState kStates[] = {
    {"mono input 4, 6.1", 3, 3},   {"stereo input 2, 5.1", 33, 2}, {"AUX 3, 3-1", 42, 1},
    {"bus 3, stereo", 50, 0},      {"stereo out, 6.1", 56, 3},     {"remote 5, 5.1", 60, 2},
};
constexpr int kUnits = 4;

void settle(TMemAPIBasic& api) {
  QElapsedTimer clock;
  clock.start();
  MemAPITask* task = api.memApiTask();
  const int scans = task ? task->scanCount() : 0;
  if (task) task->wake();
  while (clock.elapsed() < kSettleTime || (task && task->scanCount() < scans + 2 &&
                                           clock.elapsed() < 20 * kSettleTime)) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (task) task->wake();
    QThread::msleep(2);
  }
}

// A value stored as the console link stores one: from another thread, under the model lock.
void consoleStores(TMemAPIBasic& api, unsigned long global, unsigned long param, int channel,
                   long value) {
  std::thread link([&] {
    QMutexLocker guard(&api.modelLock());
    (void)api.setIndParamAndDirty(global, param, ~channel, value, api.dirtyAllWOmdFlags());
  });
  link.join();
}

struct OpenWindow {
  QPointer<QWidget> window;
  QString name;
  std::unique_ptr<QWidget> owned;  // a dialog, made alone
};

QImage contactSheet(const std::vector<OpenWindow>& windows) {
  constexpr int kGap = 12, kCaption = 18, kWidth = 1600;
  struct Shot {
    QString name;
    QImage image;
    QPoint at;
  };
  std::vector<Shot> shots;
  int x = kGap, y = kGap, rowHeight = 0, width = 0;
  for (const OpenWindow& w : windows) {
    if (!w.window) continue;
    QImage image = w.window->grab().toImage();
    if (x > kGap && x + image.width() > kWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    shots.push_back({w.name, image, QPoint(x, y)});
    x += image.width() + kGap;
    width = qMax(width, x);
    rowHeight = qMax(rowHeight, image.height() + kCaption);
  }
  QImage sheet(qMax(width, 1), y + rowHeight + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 44));
  QPainter p(&sheet);
  p.setPen(Qt::white);
  for (const Shot& s : shots) {
    p.drawText(QRect(s.at, QSize(s.image.width(), kCaption)), Qt::AlignLeft | Qt::AlignVCenter,
               s.name);
    p.drawImage(s.at + QPoint(0, kCaption), s.image);
  }
  return sheet;
}

}  // namespace

QList<Finding> checkRegisteredWindows(TMemAPIBasic& api, QImage* sheet) {
  std::vector<OpenWindow> windows;
  for (const memapi::EditorClass& c : memapi::editorClasses()) {
    if (!memapi::hasRegisteredEditorWindow(c.name)) continue;
    const QString name = QString::fromLatin1(c.name);
    if (c.kind == memapi::EditorKind::kDialog) {
      // Made alone and shown without its modal run, initialised as its command initialises it.
      OpenWindow d{nullptr, name, std::unique_ptr<QWidget>(memapi::makeEditorWindow(c.name))};
      d.window = d.owned.get();
      if (auto* init = dynamic_cast<IEditorWindow*>(d.window.data())) init->postInitialize(api);
      if (d.window) d.window->show();
      windows.push_back(std::move(d));
      continue;
    }
    const auto id = TMemAPIBasic::EEditorIdentifier(c.identifier);
    if (c.kind == memapi::EditorKind::kUnitEditor) {
      for (int unit = 0; unit < kUnits; ++unit)
        windows.push_back({api.open_any_editor(id, nullptr, unit),
                           QStringLiteral("%1 unit %2").arg(name).arg(unit + 1), nullptr});
    } else {
      windows.push_back({api.open_any_editor(id, nullptr, -1), name, nullptr});
    }
  }

  QList<Finding> findings;
  for (const OpenWindow& w : windows)
    if (!w.window) findings.append({w.name, QString(), QStringLiteral("the window did not open")});
  bool first = true;
  for (const ModelState& state : kStates) {
    consoleStores(api, mem::kSceneSurroundMode, mem::kSurroundMode, 0, state.surroundMode);
    api.setCurrentChannel(state.channel);
    settle(api);
    if (first && sheet) *sheet = contactSheet(windows);
    first = false;
    for (const OpenWindow& w : windows) {
      if (w.window)
        findings += checkWindow(*w.window,
                                w.name + QLatin1String(" on ") + QString::fromLatin1(state.name));
    }
  }
  for (OpenWindow& w : windows) {
    if (w.owned) w.owned.reset();
  }
  api.window_closeAllAlsoDelete(false, true);
  QCoreApplication::sendPostedEvents();
  return findings;
}

}  // namespace windowlook
