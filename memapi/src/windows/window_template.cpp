// The window template: one window command for one window class (find, create, bind, initialise,
// register, show, or close the window), the construction of a window in the workspace, and the
// window-command notifiers.
#include "windows/window_template.h"

#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_basic_state.h>
#include <memapi/module_utilities.h>
#include <memapi/notifiers.h>

#include "core/gui_thread.h"
#include "windows/editor_registry.h"
#include "windows/workspace_layout.h"

#include <guiserver/app_server.h>

#include <QAction>
#include <QDialog>
#include <QDockWidget>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaObject>
#include <QMutexLocker>

namespace memapi {

// A window's frame: title, system menu, minimise and maximise buttons. The system menu's close
// button is a hint of its own here: without it a customised frame has no close button.
constexpr Qt::WindowFlags kMainWindowFlags =
    Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

static bool masterPanelOpen(QWidget* panel) {
  QWidget* frame = editorFrame(panel);
  return panel->isVisible() && (!frame || frame->isVisible());
}

static bool isActive(QWidget* editor, QWidget* workspace) {
  auto* area = qobject_cast<QMdiArea*>(workspace);
  if (!area || isMasterPanel(editor) || !qobject_cast<QMdiSubWindow*>(editor->parentWidget()))
    return editor->isVisible() && editor->isActiveWindow();
  QMdiSubWindow* active = area->activeSubWindow();
  return active && active->widget() == editor && active->isVisible() && editor->isVisible();
}

// Holds the effect unit override while a bound window initialises.
class TUnitOverride {
 public:
  TUnitOverride(TMemAPIBasic& api, bool on, int unit) : m_api(api), m_on(on) {
    if (m_on) m_api.setEffectUnitOverride(unit);
  }
  ~TUnitOverride() {
    if (m_on) m_api.setEffectUnitOverride(-1);
  }
  TUnitOverride(const TUnitOverride&) = delete;
  TUnitOverride& operator=(const TUnitOverride&) = delete;

 private:
  TMemAPIBasic& m_api;
  bool m_on;
};

bool hasMethod(const QObject* o, const char* signature) {
  return o && o->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature)) >= 0;
}

int wexlCommandFromEditorState(int command, QWidget* editor, QWidget* workspace) {
  if (command == -1) return -1;
  if (!editor) return 0;
  return isActive(editor, workspace) ? 2 : 1;
}

bool isMasterPanel(const QWidget* w) {
  return w && (isEditorOfClass(w, "StereoTool") || w->inherits("SorvikStereoPanel"));
}

QWidget* editorFrame(QWidget* w) {
  if (!w) return nullptr;
  if (auto* dock = qobject_cast<QDockWidget*>(w)) return dock;
  QWidget* parent = w->parentWidget();
  if (qobject_cast<QMdiSubWindow*>(parent) || qobject_cast<QDockWidget*>(parent)) return parent;
  return nullptr;
}

void closeEditorWindow(QWidget* w, bool alsoDelete) {
  if (!w) return;
  QWidget* frame = editorFrame(w);
  QWidget* target = frame ? frame : w;
  if (!alsoDelete) {
    // A window without deletion on close hides and stays listed; a bound view goes.
    target->close();
    return;
  }
  target->hide();
  target->deleteLater();
}

}  // namespace memapi

using memapi::EditorKind;

QWidget* TMemAPIBasic::findEditor(const QWidgetList& list, const char* windowClass) {
  for (QWidget* w : list)
    if (w && memapi::isEditorOfClass(w, windowClass)) return w;
  return nullptr;
}

QWidget* TMemAPIBasic::createEditor(const char* windowClass, QWidget* parent, bool slave) {
  const memapi::EditorClass* c = memapi::editorClass(windowClass);
  QMdiArea* area = m_d->m_workspace.data();
  if (!c) return nullptr;
  if (c->kind == EditorKind::kDialog) {
    QWidget* dialogParent = parent ? parent : static_cast<QWidget*>(area);
    QWidget* dialog = memapi::constructEditor(*c, dialogParent, memapi::kDialogFlags);
    if (auto* d = qobject_cast<QDialog*>(dialog)) d->setModal(true);
    return dialog;
  }
  QWidget* window = memapi::constructEditor(*c, parent, Qt::Widget);
  if (!window) return nullptr;
  if (slave) {
    // A view's channel-follow widget keeps the channel its first binding gives it.
    if (QWidget* server = Server(window))
      memapi::invokeIfPresent(server, "setSlave", "setSlave(bool)", Q_ARG(bool, true));
  }
  if (parent || !area) return window;
  if (c->kind == EditorKind::kMasterPanel) {
    // The master panel docks beside the workspace when the host page is a main window. A
    // panel of its own docks itself when it initialises; the stand-in is docked here.
    if (auto* main = qobject_cast<QMainWindow*>(area->window())) {
      if (memapi::hasRegisteredEditorWindow(c->name)) return window;
      auto* dock = qobject_cast<QDockWidget*>(window);
      if (!dock) {
        dock = new QDockWidget(window->windowTitle(), main);
        dock->setObjectName(QStringLiteral("Master Panel Dock"));
        dock->setWidget(window);
      }
      main->addDockWidget(Qt::RightDockWidgetArea, dock);
      return window;
    }
  }
  const QSize size = window->size();
  auto* frame = new QMdiSubWindow(nullptr, memapi::kMainWindowFlags);
  // The frame's own menu gives no keys: every frame's Close would give Ctrl+F4 and Ctrl+W once
  // more in the page's window, and a key given twice there does nothing. Windows > Close closes
  // the active window.
  if (QMenu* system = frame->systemMenu())
    for (QAction* action : system->actions()) action->setShortcuts({});
  frame->setWidget(window);
  frame->setWindowIcon(
      QIcon(NS_Utilities::loadPixmap(QString::fromLatin1(memapi::kEditorIconImage))));
  if (slave) {
    frame->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  area->addSubWindow(frame);
  memapi::followHiding(*frame);
  frame->ensurePolished();
  frame->resize(size.grownBy(frame->contentsMargins()));
  return window;
}

void TMemAPIBasic::bindWexlNotifier(const QString& address, const char* slot) {
  if (terminating()) return;
  const auto existing = findChildren<CWexlnNotifier*>(QString::fromLatin1(CWexlnNotifier::kObjectName),
                                                      Qt::FindDirectChildrenOnly);
  for (CWexlnNotifier* n : existing)
    if (n->namedAddress() == address) return;
  auto* notifier = new CWexlnNotifier(this);
  notifier->setNamedAddress(address);
  {
    // Binding reads the parameter's value, which must not act as a command.
    TModalDialog blocked(*this);
    assignServerChannel(notifier, 0);
  }
  if (slot) connect(notifier, SIGNAL(valueChanged(int)), this, slot);
}

QWidget* TMemAPIBasic::handleGenericWexlActions(const char* windowClass, int* tag,
                                                EEditorIdentifier id, int command,
                                                QWidget* parent, const QString* address,
                                                const char* slot, bool keepHidden) {
  QMutexLocker guard(&m_d->m_modelLock);
  if (wexlnCommandsBlocked() || !mainThreadRunning() || !m_d->m_workspace) return nullptr;
  const memapi::EditorClass* c = memapi::editorClass(windowClass);
  if (!c) return nullptr;
  const bool slave = tag && *tag < 0;
  QWidget* existing = slave ? nullptr : findEditor(m_d->m_editorList, windowClass);
  const int state = memapi::wexlCommandFromEditorState(command, existing, m_d->m_workspace.data());
  // The master panel closes whenever it is open; a hidden one is shown again.
  const bool close =
      state == 2 || (state == 1 && memapi::isMasterPanel(existing) && memapi::masterPanelOpen(existing));
  if (close) {
    if (!existing || !NS_Utilities::cancelPopupWidgets()) return nullptr;
    memapi::closeEditorWindow(existing, false);
    return nullptr;
  }
  QWidget* window = (state == 1 || state == -1) ? existing : nullptr;
  if (!window && slave) {
    // An effect editor of the unit asked for is reused; other views are always new.
    const int unit = ~*tag;
    for (const QWidgetList* list : {&m_d->m_editorList, &m_d->m_lockedList}) {
      for (QWidget* w : *list) {
        if (!w || !memapi::isEditorOfClass(w, windowClass)) continue;
        const QVariant bound = w->property("effectUnitId");
        if (bound.isValid() && bound.toInt() == unit) {
          window = w;
          break;
        }
      }
      if (window) break;
    }
  }
  const bool created = !window;
  if (!window) {
    CAppServer::PrepareForBusyAction(nullptr);
    window = createEditor(windowClass, parent, slave);
    if (!window) return nullptr;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (QWidget* frame = memapi::editorFrame(window))
      frame->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    const int channel = tag ? (slave ? ~*tag : *tag) : 0;
    const bool generic = qstrcmp(windowClass, "genericEditor") == 0;
    const bool mixer = qstrcmp(windowClass, "MainMixerLayerWindow") == 0;
    if (slave && !generic && window->property("effectUnitId").isValid())
      window->setWindowTitle(window->windowTitle() + tr(" [Unit %1]").arg(channel + 1));
    if (mixer) {
      if (slave)
        memapi::invokeIfPresent(window, "setSlaveWindow", "setSlaveWindow(bool)",
                                Q_ARG(bool, true));
    } else {
      assignServerChannel(window, channel);
    }
    if (slave && generic)
      memapi::invokeIfPresent(window, "setSlaveWindow", "setSlaveWindow(bool)", Q_ARG(bool, true));
    {
      QMutexLocker again(&m_d->m_modelLock);
      memapi::TUnitOverride unit(*this, slave, channel);
      if (auto* init = dynamic_cast<IEditorWindow*>(window)) init->postInitialize(*this);
    }
    NS_Utilities::changeFontPointSize(8, 10, window);
    NS_Utilities::changeFontPointSize(14, 20, window);
    if (slave && generic)
      memapi::invokeIfPresent(window, "handle_unitChange", "handle_unitChange(int)",
                              Q_ARG(int, channel));
    justBornHelper(window, slave);
    window->installEventFilter(this);
    window->setObjectName(QStringLiteral("Sorvik;%1").arg(int(id)));
    const QByteArray name = componentName().toUtf8();
    window = NS_Utilities::checkForSystemLimit(window, name.constData());
    if (!window) return nullptr;
    forceSurroundModeChange();
  }
  if (tag && *tag >= 0 && memapi::isEditorOfClass(window, "SelectedChannel"))
    setCurrentChannel(*tag);
  if (slave && memapi::isEditorOfClass(window, "MainMixerLayerWindow"))
    memapi::invokeIfPresent(window, "setLayer", "setLayer(int)", Q_ARG(int, ~*tag));
  if (!keepHidden && !qobject_cast<QDialog*>(window)) {
    QWidget* frame = memapi::editorFrame(window);
    if (frame) {
      frame->show();
      frame->showNormal();
    }
    window->show();
    if (!frame) window->showNormal();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
      // A new window opens where the user sees all of it.
      if (created) memapi::keepInside(*sub);
      m_d->m_workspace->setActiveSubWindow(sub);
    }
    window->setFocus();
  }
  if (address && slot) bindWexlNotifier(*address, slot);
  return window;
}

void TMemAPIBasic::justBornHelper(QWidget* window, bool locked) {
  baptise(window, m_d->m_workspace.data(), locked);
}

void TMemAPIBasic::baptise(QWidget* window, QWidget*, bool locked) {
  if (!window) return;
  QMutexLocker guard(&m_d->m_modelLock);
  if (locked) {
    if (QWidget* server = Server(window))
      memapi::invokeIfPresent(server, "setConnectionState", "setConnectionState(bool)",
                              Q_ARG(bool, false));
  }
  QWidgetList& list = locked ? m_d->m_lockedList : m_d->m_editorList;
  if (!list.contains(window)) list.append(window);
  connect(window, &QObject::destroyed, this, &TMemAPIBasic::removeEditor, Qt::UniqueConnection);
  if (locked) window->setWindowTitle(window->windowTitle() + tr(" [Locked]"));
}
