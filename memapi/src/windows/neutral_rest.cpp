// The dialog flows that are not built yet: no dialog is shown.
#include <memapi/mem_api_basic.h>

void TMemAPIBasic::toggleAutomixOnOffState() {}
void TMemAPIBasic::doPairingDialog(int, QWidget*) {}
void TMemAPIBasic::askUser2systemSetup() {}
void TMemAPIBasic::askUser2consoleSetup() {}
void TMemAPIBasic::emitChannelChanged() {}
void TMemAPIBasic::deliverChannelChanged() {}
