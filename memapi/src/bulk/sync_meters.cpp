// What a synchronisation asks of the meters: their traffic halted while it runs (the console's
// meter data would share the cable with the bulk dumps), and the peak hold taken from the model
// again after the synchronisation dialog's run. The meter proxy's halt, resume and peak-hold
// handling come with the meters; until they do, a synchronisation leaves the meters as they are.
#include <memapi/mem_api.h>

void TMemAPI::haltMeterTraffic() {}

void TMemAPI::resumeMeterTraffic() {}

void TMemAPI::resetMeterPeakHold() {}
