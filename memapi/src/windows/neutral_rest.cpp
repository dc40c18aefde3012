// The event filter and the dialog flows that are not built yet: every event passes on, no
// dialog is shown.
#include <memapi/mem_api_basic.h>

ChannelGroup* TMemAPIBasic::findChannelGroup(QObject*) {
  return nullptr;
}
bool TMemAPIBasic::doEventFilter(QObject*, QEvent*, unsigned long) {
  return false;
}
bool TMemAPIBasic::eventFilter(QObject* watched, QEvent* event) {
  return QObject::eventFilter(watched, event);
}
void TMemAPIBasic::toggleAutomixOnOffState() {}
void TMemAPIBasic::doPairingDialog(int, QWidget*) {}
void TMemAPIBasic::askUser2systemSetup() {}
void TMemAPIBasic::askUser2consoleSetup() {}
void TMemAPIBasic::emitChannelChanged() {}
void TMemAPIBasic::deliverChannelChanged() {}
