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

  HRESULT GetPages(tagCAUUID* pages) override;

 private:
  HRESULT Init_CompISpecifyPropertyPages();
};
