/*
 * Supplies the property-pages object as a plain stub: set-up has nothing to do, and GetPages
 * answers E_NOTIMPL without touching its argument.
 */
#include "components/comp_specify_pages.h"

CompISpecifyPropertyPages::CompISpecifyPropertyPages(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompISpecifyPropertyPages();
}

CompISpecifyPropertyPages::~CompISpecifyPropertyPages() = default;

HRESULT CompISpecifyPropertyPages::Init_CompISpecifyPropertyPages() {
  return S_OK;
}

HRESULT CompISpecifyPropertyPages::GetPages(tagCAUUID*) {
  return E_NOTIMPL;
}
