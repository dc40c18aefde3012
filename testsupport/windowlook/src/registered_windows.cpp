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
#include <utility>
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

// The effect type a unit editor is made for (the window commands open it on a unit holding that
// type); -1 for an editor of every type.
int ownEffectType(TMemAPIBasic::EEditorIdentifier id) {
  for (int type = 0; type < 256; ++type)
    if (TMemAPIBasic::effectEditorForType(type, true) == id) return type;
  return -1;
}

struct Shot {
  QString name;
  QImage image;
};

QImage contactSheet(const std::vector<Shot>& shots) {
  constexpr int kGap = 12, kCaption = 18, kWidth = 1600;
  std::vector<QPoint> places;
  int x = kGap, y = kGap, rowHeight = 0, width = 0;
  for (const Shot& s : shots) {
    if (x > kGap && x + s.image.width() > kWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    places.push_back(QPoint(x, y));
    x += s.image.width() + kGap;
    width = qMax(width, x);
    rowHeight = qMax(rowHeight, s.image.height() + kCaption);
  }
  QImage sheet(qMax(width, 1), y + rowHeight + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 44));
  QPainter p(&sheet);
  p.setPen(Qt::white);
  for (size_t i = 0; i < shots.size(); ++i) {
    p.drawText(QRect(places[i], QSize(shots[i].image.width(), kCaption)),
               Qt::AlignLeft | Qt::AlignVCenter, shots[i].name);
    p.drawImage(places[i] + QPoint(0, kCaption), shots[i].image);
  }
  return sheet;
}

// Checks the windows open in every model state; the first state's pictures join shots.
QList<Finding> checkInEveryState(TMemAPIBasic& api, const std::vector<OpenWindow>& windows,
                                 std::vector<Shot>* shots) {
  QList<Finding> findings;
  for (const OpenWindow& w : windows)
    if (!w.window) findings.append({w.name, QString(), QStringLiteral("the window did not open")});
  bool first = true;
  for (const ModelState& state : kStates) {
    consoleStores(api, mem::kSceneSurroundMode, mem::kSurroundMode, 0, state.surroundMode);
    api.setCurrentChannel(state.channel);
    settle(api);
    for (const OpenWindow& w : windows) {
      if (!w.window) continue;
      if (first && shots) shots->push_back({w.name, w.window->grab().toImage()});
      findings += checkWindow(*w.window,
                              w.name + QLatin1String(" on ") + QString::fromLatin1(state.name));
    }
    first = false;
  }
  return findings;
}

}  // namespace

QList<Finding> checkRegisteredWindows(TMemAPIBasic& api, QImage* sheet) {
  std::vector<OpenWindow> windows;
  // The editors of one effect type each: opened on a unit holding their type, at most one per
  // unit at a time (a unit's editor of another type closes as the type changes).
  std::vector<std::pair<QString, TMemAPIBasic::EEditorIdentifier>> dedicated;
  for (const memapi::EditorClass& c : memapi::editorClasses()) {
    if (!memapi::hasRegisteredEditorWindow(c.name)) continue;
    const QString name = QString::fromLatin1(c.name);
    if (c.kind == memapi::EditorKind::kDialog) {
      OpenWindow d{nullptr, name, std::unique_ptr<QWidget>(memapi::makeEditorWindow(c.name))};
      d.window = d.owned.get();
      if (d.window) d.window->show();
      windows.push_back(std::move(d));
      continue;
    }
    const auto id = TMemAPIBasic::EEditorIdentifier(c.identifier);
    if (c.kind == memapi::EditorKind::kUnitEditor && ownEffectType(id) >= 0) {
      dedicated.emplace_back(name, id);
    } else if (c.kind == memapi::EditorKind::kUnitEditor) {
      for (int unit = 0; unit < kUnits; ++unit)
        windows.push_back({api.open_any_editor(id, nullptr, unit),
                           QStringLiteral("%1 unit %2").arg(name).arg(unit + 1), nullptr});
    } else {
      windows.push_back({api.open_any_editor(id, nullptr, -1), name, nullptr});
    }
  }

  std::vector<Shot> shots;
  QList<Finding> findings = checkInEveryState(api, windows, &shots);
  for (OpenWindow& w : windows) {
    if (w.owned) w.owned.reset();
  }
  api.window_closeAllAlsoDelete(false, true);
  QCoreApplication::sendPostedEvents();

  // The unit's type and utility as the factory left them, put back after each round.
  long types[kUnits], utilities[kUnits];
  for (int unit = 0; unit < kUnits; ++unit) {
    types[unit] = api.getIndParam(mem::kEffect, mem::kEffectType, unit, 0);
    utilities[unit] = api.getIndParam(mem::kEffect, mem::kEffectUtility, unit, 0);
  }
  for (size_t next = 0; next < dedicated.size(); next += kUnits) {
    std::vector<OpenWindow> round;
    for (int unit = 0; unit < kUnits && next + size_t(unit) < dedicated.size(); ++unit) {
      const auto& [name, id] = dedicated[next + size_t(unit)];
      consoleStores(api, mem::kEffect, mem::kEffectType, unit, ownEffectType(id));
      consoleStores(api, mem::kEffect, mem::kEffectUtility, unit, 1);
      settle(api);
      const QString shown = QStringLiteral("%1 unit %2").arg(name).arg(unit + 1);
      if ((api.getIndParam(mem::kEffect, mem::kEffectType, unit, 0) & 0xFF) != ownEffectType(id)) {
        findings.append({shown, QString(), QStringLiteral("the unit does not take the type")});
        continue;
      }
      round.push_back({api.open_any_editor(id, nullptr, unit), shown, nullptr});
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    findings += checkInEveryState(api, round, &shots);
    for (int unit = 0; unit < kUnits; ++unit) {
      consoleStores(api, mem::kEffect, mem::kEffectType, unit, types[unit]);
      consoleStores(api, mem::kEffect, mem::kEffectUtility, unit, utilities[unit]);
    }
    settle(api);
    api.window_closeAllAlsoDelete(false, true);
    QCoreApplication::sendPostedEvents();
  }
  if (sheet) *sheet = contactSheet(shots);
  return findings;
}

}  // namespace windowlook
