// The stereo tool: the master panel docked beside the workspace, and its dock layout in the
// session.
#include "stereo_tool.h"

#include <widgets/on_off_button.h>

#include <memapi/mem_api_basic.h>

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

constexpr char kContainer[] = "m_container";

}  // namespace

CDockWindow::CDockWindow(QWidget* parent) : QDockWidget(parent) {
  setObjectName(QString::fromLatin1(kObjectName));
  setAttribute(Qt::WA_DeleteOnClose);
}

void CDockWindow::handle_visibilityChanged(bool visible) {
  if (visible) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (isHidden()) deleteLater();
      },
      Qt::QueuedConnection);
}

StereoTool::StereoTool(QWidget* parent, const char*, Qt::WindowFlags) : SorvikStereoPanel(parent) {}

StereoTool::~StereoTool() = default;

QSize StereoTool::sizeHint() const {
  const QWidget* container = widget(QLatin1String(kContainer));
  return container ? container->size() : SorvikStereoPanel::sizeHint();
}

QSize StereoTool::minimumSizeHint() const {
  return sizeHint();
}

void StereoTool::postInitialize(TMemAPIBasic& api) {
  if (m_toolApi) return;
  m_toolApi = &api;
  SorvikStereoPanel::postInitialize(api);
  m_mainWindow = nullptr;
  for (QWidget* w = api.workspace(); w; w = w->parentWidget()) {
    if (auto* main = qobject_cast<QMainWindow*>(w)) {
      m_mainWindow = main;
      break;
    }
  }
  if (m_mainWindow) dock(*m_mainWindow);
  connect(&api, &TMemAPIBasic::surroundModeChanged, this, &StereoTool::setSoundMode);
  if (auto* indicator = widgetAs<COnOffButton>("master_online_indicator")) indicator->setOn(false);
}

void StereoTool::dock(QMainWindow& main) {
  auto* dock = new CDockWindow;
  m_dock = dock;
  connect(dock, &QDockWidget::visibilityChanged, dock, &CDockWindow::handle_visibilityChanged);
  // Movable and floatable, always with its close button; the panel keeps its size, so the dock
  // window cannot be resized.
  dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                    QDockWidget::DockWidgetFloatable);
  setFixedSize(sizeHint());
  setParent(dock);
  move(0, 0);
  dock->setWidget(this);
  main.addDockWidget(Qt::RightDockWidgetArea, dock);
  dock->setWindowTitle(tr("Master"));
  // The main window offers no menu of its dock windows.
  main.setContextMenuPolicy(Qt::NoContextMenu);
  dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
}

void StereoTool::setSoundMode(ESoundSelector mode) {
  checkSoundModeButton(mode == kSoundSurround ? kSurroundButton : kStereoButton);
}

void StereoTool::kill() {
  if (m_dock) {
    delete m_dock.data();  // the tool goes with it
    return;
  }
  // Never docked: the tool's window in the workspace goes the way the other windows go.
  QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  QWidget* target = frame ? frame : static_cast<QWidget*>(this);
  target->hide();
  target->deleteLater();
}

int StereoTool::ppd_save(QVariant& value) {
  // Without a main window there is no dock layout: nothing is kept.
  if (m_mainWindow) value = m_mainWindow->saveState();
  return 0;
}

int StereoTool::ppd_load(const QVariant& value) {
  m_dockLayout = value.toByteArray();
  if (CMarshallDispatcher* dispatcher = CAppServer::MS())
    QCoreApplication::postEvent(dispatcher, new TMarshallEvent(this, undockit_bridge));
  else
    QMetaObject::invokeMethod(
        this, [this] { try2undock(); }, Qt::QueuedConnection);
  return 0;
}

void StereoTool::try2undock() const {
  if (!m_dock || !m_mainWindow) return;
  // The dock window may be hidden and shown again on its way to its place: the keyboard focus
  // leaves it first, so that it does not pass on to (and raise) a window of the workspace.
  if (QWidget* focus = QApplication::focusWidget(); focus && m_dock->isAncestorOf(focus))
    focus->clearFocus();
  m_mainWindow->restoreState(m_dockLayout);
}

void undockit_bridge(QObject* tool) {
  if (auto* t = qobject_cast<StereoTool*>(tool)) t->try2undock();
}
