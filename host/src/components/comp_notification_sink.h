// CompIMPNotificationSink: the main component's inner object that follows the host's
// notifications (changes of its port list).
#pragma once

#include "com/component.h"

class CompIMPNotificationSink : public TComponent<CompIMPNotificationSink, IMPNotificationSink> {
 public:
  static constexpr const char* kClassName = "CompIMPNotificationSink";
  static constexpr CFUUIDBytes kInterfaceId = IID_IMPNotificationSink;

  explicit CompIMPNotificationSink(IUnknown* outer);
  ~CompIMPNotificationSink() override;

  // S_FALSE: the message was not handled at once.
  HRESULT MPNotify(const tagMPMSG& message) override;

 private:
  HRESULT Init_CompIMPNotificationSink();
};
