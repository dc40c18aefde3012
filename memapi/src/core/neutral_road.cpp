// Operations of the observer registry, the dispatch of one element, the binding of proxies and
// the display strings and effect services that are not built yet. They answer their neutral
// result: no observer registered or found, nothing alerted, no binding, no display text, no
// effect parameter; the fader laws pass values unchanged.
#include <memapi/mem_api.h>
#include <memapi/mem_api_task.h>
#include <memapi/mem_proxy.h>
#include <memapi/notifiers.h>

#include <QPixmap>

// ---- Observers ---------------------------------------------------------------------------

void TMemAPIBasic::registerObserver(TMemProxyBasic*, unsigned long, TObserverProxy*, bool) {}

void TMemAPIBasic::unregisterObserver(TMemProxyBasic*, unsigned long) {}

TObserverProxy* TMemAPIBasic::findObserver(unsigned long) const {
  return nullptr;
}

CSimpleNotifier* TMemAPIBasic::layerNotifier() const {
  return nullptr;
}

CSimpleNotifier* TMemAPIBasic::fsNotifier() const {
  return nullptr;
}

void MemAPITask::processSingleElement(int) {}

bool MemAPITask::alertProxy(int, int, int) {
  return false;
}

// ---- Binding -------------------------------------------------------------------------------

void TMemProxy::assignServer(TMemAPIBasic* api, int) {
  m_memAPI = api;
}

void TMemProxy::disconnectMemAPI() {
  setProxyFlag(kBound, false);
}

bool TMemProxy::getInformation(double&, double&, double&, bool&) {
  return false;
}

void TMemProxy::setInformation(const double&) {}

void TMemProxy::applyConnection(int) {}

void TMemProxy::setNamedAddress(const QString& address) {
  m_namedAddress = address;
  disconnectMemAPI();
}

bool TMemProxy::parseSymbolicAddress() const {
  return false;
}

// ---- Display strings and effect services ----------------------------------------------------

void TMemAPI::fillDisplayTables() {}

double TMemAPI::frequency() const {
  return 48.0;
}

const char* const* TMemAPI::stringTable(int) const {
  return nullptr;
}

int TMemAPI::maxStringIndex(int) const {
  return 0;
}

int TMemAPI::getDisplayStringForValue(int, int, QString& text, QPixmap&, int, unsigned long) const {
  text.clear();
  return 1;
}

int TMemAPI::getDisplayStringForEffectValue(int, int, QString& text, QPixmap&, int) const {
  text = QStringLiteral("INF");
  return 1;
}

int TMemAPI::getDisplayStringForEffectValue(unsigned long, unsigned long, int, QString& text,
                                            QPixmap&, int) const {
  text = QStringLiteral("None");
  return 1;
}

long TMemAPI::FaderConvertLinearToNonLinear(short, short, long value) {
  return value;
}

long TMemAPI::FaderConvertNonLinearToLinear(short, short, long value) {
  return value;
}

bool TMemAPI::getIndParamAltDefault(unsigned long, unsigned long, int, long* value) const {
  if (value) *value = 0;
  return false;
}

bool TMemAPI::getIndParamDefaultFromPreset(unsigned long, unsigned long, int, long* value) const {
  if (value) *value = 0;
  return false;
}

bool TMemAPI::getFxParam(mem::FX_PRMINFO&, unsigned long, unsigned long, int, int) const {
  return false;
}

bool TMemAPI::setFxParam(unsigned long, unsigned long, int, long, unsigned long) {
  return false;
}

bool TMemAPI::isHiddenFxParam(int, int) const {
  return false;
}

int TMemAPI::getFxConfirm(int, int, int, int, signed char*) {
  return 1;
}

int TMemAPI::chkHugeFxType(unsigned char, unsigned char) {
  return 0;
}

void TMemAPI::inPatchAutoSetup() {}

void TMemAPI::outPatchAutoSetup() {}
