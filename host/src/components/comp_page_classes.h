// CompISpecifyPropertyPages: the main component's inner object that names the class of its
// property page.
#pragma once

#include "com/component.h"

class CompISpecifyPropertyPages
    : public TComponent<CompISpecifyPropertyPages, ISpecifyPropertyPages> {
 public:
  static constexpr const char* kClassName = "CompISpecifyPropertyPages";
  static constexpr CFUUIDBytes kInterfaceId = IID_ISpecifyPropertyPages;

  explicit CompISpecifyPropertyPages(IUnknown* outer);
  ~CompISpecifyPropertyPages() override;

  // One page, the property page's class, in an array the host frees with free. E_OUTOFMEMORY
  // for a null record or when the array cannot be made.
  HRESULT GetPages(tagCAUUID* pages) override;

 private:
  HRESULT Init_CompISpecifyPropertyPages();
};
