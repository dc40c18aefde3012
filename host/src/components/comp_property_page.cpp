#include "components/comp_property_page.h"

#include "components/comp_initialise.h"
#include "marshall/simple_marshaller.h"

#include <memapi/mem_api_basic.h>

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

HRESULT CompIPropertyPage::SetPageSite(IPropertyPageSite*) {
  return E_NOTIMPL;
}

HRESULT CompIPropertyPage::Activate(void** parent, const tagRECT* rect, bool modal) {
  if (!rect) return m_workspace ? S_OK : E_UNEXPECTED;
  if (!mainThreadRunning())
    return TSimpleMarshaller::post(new IPropertyPage_Activate_params(this, parent, *rect, modal));
  return m_workspace ? S_OK : E_UNEXPECTED;
}

HRESULT CompIPropertyPage::Deactivate() {
  return E_NOTIMPL;
}

HRESULT CompIPropertyPage::GetPageInfo(tagPROPPAGEINFO*) {
  return E_NOTIMPL;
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
  return E_NOTIMPL;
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

HRESULT CompIPropertyPage::TranslateAccelerator(void**) {
  return S_FALSE;
}

void CompIPropertyPage::removeUI() {
  if (!mainThreadRunning()) {
    (void)TSimpleMarshaller::post(new IPropertyPage_removeUI_params(this, m_component.get()));
    return;
  }
  // On the GUI thread: nothing of the page's is open yet that would have to close.
}
