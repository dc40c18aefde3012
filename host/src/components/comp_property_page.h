// CompIPropertyPage: the page through which the host shows the module's user interface. The host
// creates it through the factory, tells it which main component it shows (SetObjects) and
// activates it inside one of its windows.
//
// Threads: Activate, Show, Move and removeUI act on the GUI thread; called elsewhere they post
// their call there and return at once. The other operations run on the calling thread.
#pragma once

#include "com/com_ptr.h"
#include "com/component.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

class CompIMPInitialise;

class CompIPropertyPage : public TComponent<CompIPropertyPage, IPropertyPage> {
 public:
  static constexpr const char* kClassName = "CompIPropertyPage";
  static constexpr CFUUIDBytes kInterfaceId = IID_IPropertyPage;
  static constexpr CFUUIDBytes guid = CLSID_CompIPropertyPage;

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

  // Takes the page's windows away.
  void removeUI();

  // The main component the page shows, or null.
  CompIMPInitialise* component() const { return m_component.get(); }

 private:
  friend struct CompIPropertyPagePeer;  // tests give the page a main window

  HRESULT Init_CompIPropertyPage();

  QPointer<QMdiArea> m_workspace;
  QPointer<QMainWindow> m_mainWindow;  // the window that holds the workspace
  TCOMPtr<CompIMPInitialise> m_component;
  TCOMPtr<IPropertyPageSite> m_pageSite;
};
