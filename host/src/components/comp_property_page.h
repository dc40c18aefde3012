// CompIPropertyPage: the page through which the host shows the module's user interface. The host
// creates it through the factory, tells it which main component it shows (SetObjects) and
// activates it inside one of its windows.
//
// Activation puts a workspace named "Sorvik" into a main window (the host's own, when the parent
// is a toolkit main window, else a wrapper window), hands it to the memory API, which adds its
// menus and opens its windows there, and deactivation takes it all away again: the editors close,
// and in a host main window the workspace and the module's menus go, so that the next activation
// builds them afresh and reopens the windows recorded meanwhile.
//
// Threads: Activate, Show, Move and removeUI act on the GUI thread; called elsewhere they post
// their call there and return at once. The other operations run on the calling thread.
#pragma once

#include "com/com_ptr.h"
#include "com/component.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QAction>
#include <QList>
#include <QPointer>
#include <QSize>

class CompIMPInitialise;

class CompIPropertyPage : public TComponent<CompIPropertyPage, IPropertyPage> {
 public:
  static constexpr const char* kClassName = "CompIPropertyPage";
  static constexpr CFUUIDBytes kInterfaceId = IID_IPropertyPage;
  static constexpr CFUUIDBytes guid = CLSID_CompIPropertyPage;

  // The page's title and the workspace's name.
  static constexpr const char* kPageTitle = "Sorvik";
  static constexpr const char* kWorkspaceName = "Sorvik";
  // The page's size while no memory API remembers the mixer window's.
  static constexpr QSize kDefaultPageSize{996, 716};

  // Show commands.
  static constexpr unsigned int kShowHide = 0;
  static constexpr unsigned int kShowNormal = 1;
  static constexpr unsigned int kShow = 5;

  explicit CompIPropertyPage(IUnknown* outer);
  ~CompIPropertyPage() override;

  HRESULT SetPageSite(IPropertyPageSite* site) override;
  HRESULT Activate(void** parent, const tagRECT* rect, bool modal) override;
  HRESULT Deactivate() override;
  HRESULT GetPageInfo(tagPROPPAGEINFO* info) override;
  HRESULT SetObjects(ULONG count, IUnknown** objects) override;
  HRESULT Show(unsigned int command) override;
  HRESULT Move(const tagRECT* rect) override;
  HRESULT IsPageDirty() override;
  HRESULT Apply() override;
  HRESULT Help(const unsigned short* helpDir) override;
  HRESULT TranslateAccelerator(void** message) override;

  // Takes the page's windows away. Off the GUI thread it only posts itself there (touching no
  // widget); on the GUI thread it tells the open editors, records them in the UI state, closes
  // them and closes the main window.
  void removeUI();

  // The workspace and its main window while active, else null. GUI thread.
  QMdiArea* workspace() const { return m_workspace.data(); }
  QMainWindow* mainWindow() const { return m_mainWindow.data(); }

  // The main component the page shows, or null.
  CompIMPInitialise* component() const { return m_component.get(); }

 private:
  friend struct CompIPropertyPagePeer;  // tests give the page a main window

  HRESULT Init_CompIPropertyPage();

  QPointer<QMdiArea> m_workspace;
  QPointer<QMainWindow> m_mainWindow;  // the window that holds the workspace
  TCOMPtr<CompIMPInitialise> m_component;
  TCOMPtr<IPropertyPageSite> m_pageSite;
  // The menus the memory API put into a host main window's menu bar; they go with the
  // workspace.
  QList<QPointer<QAction>> m_moduleMenus;
};

// In the GUI thread: opens the memory API's default window (the mixer window); nothing when the
// object is not a memory API or it is ending.
void createDefaultWindow_bridge(QObject* object);
