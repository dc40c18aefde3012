// Operations of the console link that are not built yet: the messages, the receiver, the
// online state and presence, and the blink timer. They answer their neutral result: nothing is
// sent, a received message is taken and ignored, the switches keep their state.
#include <memapi/mem_api.h>

#include <QTimer>

unsigned char TMemAPIBasic::calcChecksum(const unsigned char*, long) const {
  return 0;
}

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

void TMemAPI::reqTimeCodeCounter(bool, TMemProxyBasic*) {}

void TMemAPI::broadcastOnlineStateTransition() {}

int TMemAPI::convertChToParamChng(int, unsigned short, unsigned short) const {
  return 0;
}

int TMemAPI::convertIndexToParamChng(int, unsigned short index) const {
  return index;
}

void TMemAPI::convertChFromParamChng(int, unsigned short* kind, unsigned short* number) const {
  if (kind) *kind = 0;
  if (number) *number = 0;
}

int TMemAPI::convertIndexFromParamChng(int, unsigned short index) const {
  return index;
}

long TMemAPI::postSetLibIndexTable(int) const {
  return 0;
}

long TMemAPI::postPairMessage(int, unsigned short, unsigned short, unsigned char) const {
  return 0;
}

long TMemAPI::postFunctionRequest(int, unsigned short, unsigned short, unsigned short,
                                  unsigned short) const {
  return 0;
}

char TMemAPI::getBulkCategoryID(int) const {
  return 'm';
}
