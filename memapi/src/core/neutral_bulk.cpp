// Operations of the bulk synchronisation and the library data that are not built yet. They
// answer their neutral result: no transfer runs (kResultFailure), no data (the model's
// kNotAvailable), a selection handed over is taken and freed.
#include <memapi/mem_api.h>

#include <memory/result_codes.h>

long TMemAPIBasic::selectiveSync(bool, TSyncSelection* selection) {
  delete selection;
  return memapi::kResultFailure;
}

long TMemAPIBasic::syncCurrentData(bool, int, unsigned short, unsigned short, bool) {
  return memapi::kResultFailure;
}

long TMemAPIBasic::spawnSyncJob(bool, bool, TSyncSelection* selection) {
  delete selection;
  return memapi::kResultFailure;
}

void TMemAPIBasic::askUser2sync() {}

int TMemAPI::getIndexForCurrentDataBulk(int, unsigned short, unsigned short, bool) const {
  return 0;
}

bool TMemAPI::bulkTaskRunning() const {
  return false;
}

void TMemAPI::pushSelectiveDesc(TSyncSelection* selection) {
  delete selection;
}

long TMemAPI::syncConsoleWithPc(bool, IMPClientProgressHandler*, TSyncSelection* selection) {
  delete selection;
  return memapi::kResultFailure;
}

long TMemAPI::syncPcWithConsole(bool, IMPClientProgressHandler*, TSyncSelection* selection) {
  delete selection;
  return memapi::kResultFailure;
}

long TMemAPI::sync(bool, bool, IMPClientProgressHandler*, TSyncSelection* selection) {
  delete selection;
  return memapi::kResultFailure;
}

int TMemAPI::getData(int, unsigned short, void*, unsigned long) {
  return mem::kNotAvailable;
}

int TMemAPI::setData(int, unsigned short, const void*, unsigned long, unsigned long, unsigned char,
                     unsigned char) {
  return mem::kNotAvailable;
}

int TMemAPI::clear(int, unsigned short, unsigned long) {
  return mem::kNotAvailable;
}

bool TMemAPI::hasValidData(int, unsigned short) const {
  return false;
}

void TMemAPI::terminateBulkTask(long) {}

void TMemAPI::pushSelectiveGroupElement(int, unsigned short) {}

void TMemAPI::externStoreProcess() {}
