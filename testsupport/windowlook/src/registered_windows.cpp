// Every registered window class opened over a live model and checked in a few model states.
#include <windowlook/window_look.h>

#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_task.h>

#include <memory/effect_types.h>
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

// One window of the contact sheet, as it looked in its first state.
struct Shot {
  QString name;
  QImage image;
};

QImage contactSheet(const std::vector<Shot>& shots) {
  constexpr int kGap = 12, kCaption = 18, kWidth = 1600;
  std::vector<QPoint> at;
  int x = kGap, y = kGap, rowHeight = 0, width = 0;
  for (const Shot& s : shots) {
    if (x > kGap && x + s.image.width() > kWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    at.push_back(QPoint(x, y));
    x += s.image.width() + kGap;
    width = qMax(width, x);
    rowHeight = qMax(rowHeight, s.image.height() + kCaption);
  }
  QImage sheet(qMax(width, 1), y + rowHeight + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 44));
  QPainter p(&sheet);
  p.setPen(Qt::white);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    p.drawText(QRect(at[i], QSize(shots[i].image.width(), kCaption)),
               Qt::AlignLeft | Qt::AlignVCenter, shots[i].name);
    p.drawImage(at[i] + QPoint(0, kCaption), shots[i].image);
  }
  return sheet;
}

// The effect type a unit editor edits: the type whose units open it. -1 for a window that edits
// any type.
int effectTypeOpening(TMemAPIBasic::EEditorIdentifier id) {
  for (int type = 0; type < mem::kFxTypeCount; ++type)
    if (TMemAPIBasic::effectEditorForType(type, true) == id) return type;
  return -1;
}

// Walks the model states, checking each open window in each; the windows as they look in the
// first state go to the shots.
void walkStates(TMemAPIBasic& api, const std::vector<OpenWindow>& windows,
                QList<Finding>& findings, std::vector<Shot>* shots) {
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
}

}  // namespace

QList<Finding> checkRegisteredWindows(TMemAPIBasic& api, QImage* sheet) {
  std::vector<OpenWindow> windows;
  // The editors of one effect type: checked afterwards, with their type in every unit (a unit
  // holds one type, and such an editor closes on a unit of another).
  std::vector<std::pair<const memapi::EditorClass*, int>> typed;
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
      if (const int type = effectTypeOpening(id); type >= 0) {
        typed.emplace_back(&c, type);
        continue;
      }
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
  std::vector<Shot> shots;
  walkStates(api, windows, findings, &shots);

  if (!typed.empty()) {
    long types[kUnits];
    for (int unit = 0; unit < kUnits; ++unit)
      types[unit] = api.getIndParam(mem::kEffect, mem::kEffectType, unit, 0);
    for (const auto& [c, type] : typed) {
      for (int unit = 0; unit < kUnits; ++unit)
        consoleStores(api, mem::kEffect, mem::kEffectType, unit, type);
      settle(api);
      std::vector<OpenWindow> views;
      const auto id = TMemAPIBasic::EEditorIdentifier(c->identifier);
      for (int unit = 0; unit < kUnits; ++unit) {
        const QString name = QStringLiteral("%1 unit %2").arg(QLatin1String(c->name)).arg(unit + 1);
        views.push_back({api.open_any_editor(id, nullptr, unit), name, nullptr});
        if (!views.back().window)
          findings.append({name, QString(), QStringLiteral("the window did not open")});
      }
      settle(api);
      for (const OpenWindow& v : views)
        if (!v.window)
          findings.append({v.name, QString(), QStringLiteral("the window closed on its own type")});
      walkStates(api, views, findings, &shots);
      for (const OpenWindow& v : views) {
        if (!v.window) continue;
        QWidget* frame = v.window->parentWidget();
        QWidget* target = frame ? frame : v.window.data();
        target->hide();
        target->deleteLater();
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (int unit = 0; unit < kUnits; ++unit)
      consoleStores(api, mem::kEffect, mem::kEffectType, unit, types[unit]);
    settle(api);
  }
  if (sheet) *sheet = contactSheet(shots);

  for (OpenWindow& w : windows) {
    if (w.owned) w.owned.reset();
  }
  api.window_closeAllAlsoDelete(false, true);
  QCoreApplication::sendPostedEvents();
  return findings;
}

}  // namespace windowlook
