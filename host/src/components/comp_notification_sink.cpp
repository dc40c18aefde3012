/*
 * Turns the host's ports-changed message into a fresh selection on the port object. MPNotify
 * filters the message, then calls doPortsChanged directly or wraps the sink and posts it to the
 * dispatcher, where doPortsChanged_bridge unwraps it and makes the same call.
 */
#include "components/comp_notification_sink.h"

#include "com/obj_wrapper.h"
#include "components/comp_initialise.h"
#include "ports/input_output.h"

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>
#include <memapi/mem_api_basic.h>

#include <QCoreApplication>

CompIMPNotificationSink::CompIMPNotificationSink(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIMPNotificationSink();
}

CompIMPNotificationSink::~CompIMPNotificationSink() = default;

HRESULT CompIMPNotificationSink::Init_CompIMPNotificationSink() {
  return S_OK;
}

HRESULT CompIMPNotificationSink::MPNotify(const tagMPMSG& message) {
  if (!IsEqualIID(message.id, kMPPortsChangedMessage)) return S_FALSE;
  if (mainThreadRunning()) return doPortsChanged();
  CMarshallDispatcher* dispatcher = CAppServer::MS();
  if (!dispatcher) return S_FALSE;
  auto* wrapper = new TObjWrapper<CompIMPNotificationSink>(this);
  // The wrapper is deleted on the GUI thread: it lives there.
  wrapper->moveToThread(dispatcher->thread());
  // Posted last: the GUI thread may run the bridge and delete the wrapper before postEvent
  // returns, so nothing here may touch it afterwards. Qt owns the event.
  QCoreApplication::postEvent(dispatcher, new TMarshallEvent(wrapper, doPortsChanged_bridge));
  return S_FALSE;
}

HRESULT CompIMPNotificationSink::doPortsChanged() {
  auto* main = dynamic_cast<CompIMPInitialise*>(m_outer);
  TInputOutput* port = main ? main->inputOutput() : nullptr;
  if (!port) return S_FALSE;
  // Refreshed first, so that selecting the same two identities again works on the new lists.
  port->updatePortInformation();
  (void)port->selectPorts(port->portIdentity(0), port->portIdentity(1));
  return S_OK;
}

void doPortsChanged_bridge(QObject* object) {
  auto* wrapper = dynamic_cast<TObjWrapper<CompIMPNotificationSink>*>(object);
  if (!wrapper) return;
  if (CompIMPNotificationSink* sink = wrapper->object()) (void)sink->doPortsChanged();
  delete wrapper;  // gives the component back; it may be its last reference
}
