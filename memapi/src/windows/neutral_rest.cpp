// The menus, the event filter and the dialog flows that are not built yet: no menu is built,
// every event passes on, no dialog is shown.
#include <memapi/mem_api_basic.h>

QString TMemAPIBasic::effectTypeName(int) const {
  return QString();
}
void TMemAPIBasic::insertMenuBarElements(QWidget*) {}
void TMemAPIBasic::effectMenuActivated() {}
void TMemAPIBasic::syncMenuActivated() {}
void TMemAPIBasic::viewMenuActivated() {}
void TMemAPIBasic::populateViewMenu(ChannelGroup*, QMenu&) {}
void TMemAPIBasic::changeLayer(int) {}
void TMemAPIBasic::doAbout() {}
void TMemAPIBasic::doHelp() {}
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
