// Operations of the console link that are not built yet: the receiver, the online state and
// presence, and the blink timer. They answer their neutral result: nothing is
// sent, a received message is taken and ignored, the switches keep their state.
#include <memapi/mem_api.h>

#include <QTimer>

void TMemAPIBasic::setOnline(bool) {}

void TMemAPIBasic::broadcastOnlineStateTransition() {}

void TMemAPIBasic::toggleOnlineState() {}

void TMemAPIBasic::setHardOnline() {}

void TMemAPIBasic::setHardOffline() {}

void TMemAPIBasic::connectOnlineOfflineMenuItem(QObject*, const char*) {}

QTimer* TMemAPIBasic::blinkingTimer() {
  return nullptr;
}

void TMemAPIBasic::setSysexInterval(int) {}

int TMemAPI::read(int length, const void*) {
  return length;
}

void TMemAPI::broadcastOnlineStateTransition() {}
