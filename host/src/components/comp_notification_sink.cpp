#include "components/comp_notification_sink.h"

CompIMPNotificationSink::CompIMPNotificationSink(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIMPNotificationSink();
}

CompIMPNotificationSink::~CompIMPNotificationSink() = default;

HRESULT CompIMPNotificationSink::Init_CompIMPNotificationSink() {
  return S_OK;
}

HRESULT CompIMPNotificationSink::MPNotify(const tagMPMSG&) {
  return S_FALSE;
}
