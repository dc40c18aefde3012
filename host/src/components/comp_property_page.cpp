#include "components/comp_property_page.h"

#include "com/ole_string.h"
#include "components/comp_initialise.h"
#include "components/module_windows.h"
#include "marshall/simple_marshaller.h"

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>
#include <memapi/foreign_window_wrapper.h>
#include <memapi/mem_api_basic.h>

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

TMemAPIBasic* memAPIOf(const TCOMPtr<CompIMPInitialise>& component) {
  return component ? component->memAPI() : nullptr;
}

}  // namespace

void createDefaultWindow_bridge(QObject* object) {
  if (auto* api = qobject_cast<TMemAPIBasic*>(object))
    if (!api->terminating()) (void)api->editor_defaultWindow();
}

CompIPropertyPage::CompIPropertyPage(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIPropertyPage();
}

HRESULT CompIPropertyPage::Init_CompIPropertyPage() {
  g_cComponents.fetch_add(1);
  return S_OK;
}

CompIPropertyPage::~CompIPropertyPage() {
  COMPRINTF("CompIPropertyPage::~CompIPropertyPage() destructor called");
  m_pageSite.clear();
  g_cComponents.fetch_sub(1);
  m_component.clear();
}

HRESULT CompIPropertyPage::SetPageSite(IPropertyPageSite* site) {
  if (site && !m_pageSite) {
    m_pageSite = site;  // a reference of the page's own
    return S_OK;
  }
  if (!site && m_pageSite) {
    m_pageSite.clear();
    return S_OK;
  }
  return E_UNEXPECTED;
}

HRESULT CompIPropertyPage::Activate(void** parent, const tagRECT* rect, bool modal) {
  if (!rect) return m_workspace ? S_OK : E_UNEXPECTED;
  if (!mainThreadRunning())
    return TSimpleMarshaller::post(new IPropertyPage_Activate_params(this, parent, *rect, modal));
  // The workspace is the memory API's: a component not connected yet has none to give it, and
  // nothing is built.
  TMemAPIBasic* api = memAPIOf(m_component);
  if (!api) return m_workspace ? S_OK : E_UNEXPECTED;
  if (m_workspace) return S_OK;
  // No window can open before the memory API has a workspace: the module's own window classes
  // take their stand-ins' places here.
  registerModuleWindows();

  if (!m_mainWindow) {
    const WId handle = parent ? reinterpret_cast<WId>(*parent) : 0;
    if (auto* host = qobject_cast<QMainWindow*>(handle ? QWidget::find(handle) : nullptr))
      m_mainWindow = host;
    else
      m_mainWindow = new CForeignWindowWrapper(handle, rect->right - rect->left,
                                               rect->bottom - rect->top);
  }

  auto* workspace = new QMdiArea(m_mainWindow);
  workspace->setObjectName(QString::fromLatin1(kWorkspaceName));
  workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_mainWindow->setCentralWidget(workspace);
  m_workspace = workspace;

  api->assignContext(workspace);
  QMenuBar* menuBar = m_mainWindow->menuBar();
  const QList<QAction*> before = menuBar->actions();
  api->insertMenuBarElements(menuBar);
  m_moduleMenus.clear();
  for (QAction* action : menuBar->actions())
    if (!before.contains(action)) m_moduleMenus.append(action);

  // The saved windows reopen through a posted call; without any, the mixer window opens once
  // this activation has returned.
  if (!api->triggerSavedUILoading()) {
    if (CMarshallDispatcher* dispatcher = CAppServer::MS())
      QCoreApplication::postEvent(dispatcher, new TMarshallEvent(api, createDefaultWindow_bridge));
  }

  workspace->show();
  m_mainWindow->show();
  return S_OK;
}

HRESULT CompIPropertyPage::Deactivate() {
  // Recording the windows reads their geometry: on the GUI thread only. From elsewhere the GUI
  // thread's part of removeUI records them.
  if (TMemAPIBasic* api = memAPIOf(m_component); api && mainThreadRunning())
    (void)api->updateUIState();
  removeUI();
  return S_OK;
}

HRESULT CompIPropertyPage::GetPageInfo(tagPROPPAGEINFO* info) {
  if (!info) return E_INVALIDARG;
  info->size = 28;
  info->title = CreateOLEString(QString::fromLatin1(kPageTitle));
  info->docString = CreateOLEString(QString());
  info->helpFile = CreateOLEString(QString());
  const TMemAPIBasic* api = memAPIOf(m_component);
  const QSize size = api ? const_cast<TMemAPIBasic*>(api)->editor_mixer_size() : kDefaultPageSize;
  info->width = size.width();
  info->height = size.height();
  info->helpContext = 0;
  return S_OK;
}

HRESULT CompIPropertyPage::SetObjects(ULONG count, IUnknown** objects) {
  if (count > 1) return S_OK;
  // Only the module's own main component can be shown: whatever else the host passes is
  // dropped, since the page reaches into the component's insides.
  if (count == 1 && objects && objects[0]) {
    LPVOID found = nullptr;
    if (objects[0]->QueryInterface(IID_IMPInitialise, &found) == S_OK && found) {
      auto* initialise = static_cast<IMPInitialise*>(found);
      if (auto* ours = dynamic_cast<CompIMPInitialise*>(initialise)) {
        m_component.attach(ours);
        return S_OK;
      }
      initialise->Release();
    }
  }
  m_component.clear();
  return S_OK;
}

HRESULT CompIPropertyPage::Show(unsigned int command) {
  if (!mainThreadRunning())
    return TSimpleMarshaller::post(new IPropertyPage_Show_params(this, command));
  if (!m_mainWindow) return E_UNEXPECTED;
  switch (command) {
    case kShow:
    case kShowNormal:
      m_mainWindow->show();
      return S_OK;
    case kShowHide:
      m_mainWindow->hide();
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

HRESULT CompIPropertyPage::Move(const tagRECT* rect) {
  if (!rect) return E_FAIL;  // the record needs a copy of the rectangle
  if (!mainThreadRunning())
    return TSimpleMarshaller::post(new IPropertyPage_Move_params(this, *rect));
  const QSize size(rect->right - rect->left, rect->bottom - rect->top);
  if (TMemAPIBasic* api = memAPIOf(m_component)) api->change_editor_mixer_size(size);
  if (m_mainWindow) m_mainWindow->resize(size);
  return S_OK;
}

HRESULT CompIPropertyPage::IsPageDirty() {
  return S_OK;
}

HRESULT CompIPropertyPage::Apply() {
  return S_OK;
}

HRESULT CompIPropertyPage::Help(const unsigned short*) {
  return E_NOTIMPL;
}

HRESULT CompIPropertyPage::TranslateAccelerator(void** message) {
  if (!m_component) return S_FALSE;
  return m_component->key(message) ? S_OK : S_FALSE;
}

void CompIPropertyPage::removeUI() {
  if (!mainThreadRunning()) {
    // Every widget, the editors' included, is touched on the GUI thread only.
    (void)TSimpleMarshaller::post(new IPropertyPage_removeUI_params(this, m_component.get()));
    return;
  }
  if (TMemAPIBasic* api = memAPIOf(m_component)) {
    (void)api->checkForPageDeactivate();
    (void)api->updateUIState();
    api->closeAllEditors();
    api->assignContext(nullptr);
  }
  if (!m_mainWindow) return;
  if (!qobject_cast<CForeignWindowWrapper*>(m_mainWindow.data())) {
    // A host main window stays: the module takes back what it put in.
    for (const QPointer<QAction>& menu : std::as_const(m_moduleMenus))
      if (menu) {
        m_mainWindow->menuBar()->removeAction(menu);
        if (menu->menu() && menu->menu()->parent() == m_mainWindow->menuBar())
          menu->menu()->deleteLater();
      }
    if (m_workspace && m_mainWindow->centralWidget() == m_workspace.data())
      delete m_mainWindow->takeCentralWidget();
    delete m_workspace.data();
  }
  m_moduleMenus.clear();
  // A wrapper deletes itself, and the workspace with it, when it closes; the next activation
  // makes a new one.
  QPointer<QMainWindow> window = m_mainWindow;
  if (qobject_cast<CForeignWindowWrapper*>(window.data())) {
    m_mainWindow.clear();
    m_workspace.clear();
  }
  window->close();
}
