// The element-name lookup until the name table is built in: the use count works, and no name
// is known, so lookups answer false and named addresses stay unresolved.
#include <memapi/lookup_utility.h>

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex s_countMutex;
int s_useCount = 0;
}  // namespace

int NS_LookupUtility::AddRef() {
  QMutexLocker guard(&s_countMutex);
  return ++s_useCount;
}

int NS_LookupUtility::Release() {
  QMutexLocker guard(&s_countMutex);
  if (s_useCount > 0) --s_useCount;
  return s_useCount;
}

int NS_LookupUtility::useCount() {
  QMutexLocker guard(&s_countMutex);
  return s_useCount;
}

bool NS_LookupUtility::lookup(element_s&, const char*, const char*) {
  return false;
}

bool NS_LookupUtility::reverselookup(element_s&, QString&, QString&) {
  return false;
}
