// CompIMPEventFilter: the main component's inner object that takes the console's messages out of
// the host's event queue.
#pragma once

#include "com/component.h"

class CompIMPEventFilter : public TComponent<CompIMPEventFilter, IMPEventFilter> {
 public:
  static constexpr const char* kClassName = "CompIMPEventFilter";
  static constexpr CFUUIDBytes kInterfaceId = IID_IMPEventFilter;

  explicit CompIMPEventFilter(IUnknown* outer);
  ~CompIMPEventFilter() override;

  HRESULT MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) override;
  HRESULT MPGetSupportedTimeFormats(_MPTIME_FORMAT* a, _MPTIME_FORMAT* b, ULONG* c) override;
  HRESULT MPSetTimeFormat(_MPTIME_FORMAT format) override;

 private:
  HRESULT Init_CompIMPEventFilter();
};
