// CompIMPNotificationSink: the main component's inner object that follows the host's
// notifications: when the host's port list changes, the port object reads it again and selects
// its ports again, so that a port that vanished is released and the cookies follow the list.
//
// Threads: MPNotify on any thread; the work runs on the GUI thread (posted there, with a
// reference on the component that the posted call gives back once it ran).
#pragma once

#include "com/component.h"

class QObject;

class CompIMPNotificationSink : public TComponent<CompIMPNotificationSink, IMPNotificationSink> {
 public:
  static constexpr const char* kClassName = "CompIMPNotificationSink";
  static constexpr CFUUIDBytes kInterfaceId = IID_IMPNotificationSink;

  explicit CompIMPNotificationSink(IUnknown* outer);
  ~CompIMPNotificationSink() override;

  // The ports-changed message: handled at once on the GUI thread (its result), else posted there
  // (S_FALSE). Any other message: S_FALSE.
  HRESULT MPNotify(const tagMPMSG& message) override;

  // On the GUI thread: the port object reads the host's lists and selects its ports again;
  // S_FALSE when there is no main component or no port object.
  HRESULT doPortsChanged();

 private:
  HRESULT Init_CompIMPNotificationSink();
};

// On the GUI thread: runs the wrapped sink's doPortsChanged and deletes the wrapper.
void doPortsChanged_bridge(QObject* object);
