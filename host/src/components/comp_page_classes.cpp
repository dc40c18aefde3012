/*
 * Answers the host's question for property pages with a single class id, in a malloc'ed array that
 * passes to the caller.
 */
#include "components/comp_page_classes.h"

#include "components/comp_property_page.h"

#include <cstdlib>

CompISpecifyPropertyPages::CompISpecifyPropertyPages(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompISpecifyPropertyPages();
}

CompISpecifyPropertyPages::~CompISpecifyPropertyPages() = default;

HRESULT CompISpecifyPropertyPages::Init_CompISpecifyPropertyPages() {
  return S_OK;
}

HRESULT CompISpecifyPropertyPages::GetPages(tagCAUUID* pages) {
  if (!pages) return E_OUTOFMEMORY;
  // Zero until the array exists, so a failed allocation leaves no count for a null array.
  pages->count = 0;
  pages->elements = static_cast<CFUUIDBytes*>(std::malloc(sizeof(CFUUIDBytes)));
  if (!pages->elements) return E_OUTOFMEMORY;
  pages->elements[0] = CompIPropertyPage::guid;
  pages->count = 1;
  return S_OK;
}
