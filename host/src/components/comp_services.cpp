/*
 * Hands the host's recall requests to the memory API's bulk synchronisation and answers its
 * questions about features, pictures and error texts with new wide strings. The memory API is
 * looked up through the outer component on each call, so one that appears later is found without
 * any registration here.
 */
#include "components/comp_services.h"

#include "com/ole_string.h"
#include "components/comp_initialise.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_types.h>
#include <memapi/module_utilities.h>

#include <QDir>
#include <QUrl>

CompIMPServices::CompIMPServices(IUnknown* outer) : TComponent(outer) {
  (void)Init_CompIMPServices();
}

CompIMPServices::~CompIMPServices() = default;

HRESULT CompIMPServices::Init_CompIMPServices() {
  return S_OK;
}

TMemAPIBasic* CompIMPServices::memAPI() const {
  auto* main = dynamic_cast<CompIMPInitialise*>(m_outer);
  return main ? main->memAPI() : nullptr;
}

HRESULT CompIMPServices::MPRecall(bool toConsole, IMPClientProgressHandler* progress, ULONG flags) {
  TMemAPIBasic* api = memAPI();
  if (!api) return E_UNEXPECTED;
  // Only bit 0 counts: flags 0 or 2 mean all libraries, 1 or 3 the current one.
  const bool all = (flags & kRecallCurrent) == 0;
  const long rc = toConsole ? api->syncConsoleWithPc(all, progress, nullptr)
                            : api->syncPcWithConsole(all, progress, nullptr);
  return static_cast<HRESULT>(rc);
}

HRESULT CompIMPServices::MPTerminateRecall() {
  TMemAPIBasic* api = memAPI();
  if (!api) return E_UNEXPECTED;
  api->terminateBulkTask(memapi::kResultCancelled);
  // The fixed answer once the cancel request is made, whether or not a synchronisation was
  // running.
  return E_ABORT;
}

HRESULT CompIMPServices::MPRecallFeatureSet(ULONG* first, unsigned short** features, ULONG* third,
                                            bool* offline, ULONG* fifth) {
  // Each out pointer is optional; a null one is skipped.
  if (first) *first = 1;
  if (features) {
    *features = CreateOLEString(QString::fromLatin1(kRecallFeatures));
    if (!*features) return E_OUTOFMEMORY;
  }
  if (third) *third = 0;
  if (offline) {
    // Without a memory API nothing could be recalled either.
    TMemAPIBasic* api = memAPI();
    *offline = !api || !api->online();
  }
  if (fifth) *fifth = 0;
  return S_OK;
}

HRESULT CompIMPServices::MPImageURL(unsigned short** first, unsigned short** second) {
  const QString folder = moduleLocation();
  // Fully encoded, so a space in the folder's path reaches the host as %20.
  const auto urlOf = [&folder](const char* file) {
    return CreateOLEString(QUrl::fromLocalFile(folder + QLatin1Char('/') + QLatin1String(file))
                               .toString(QUrl::FullyEncoded));
  };
  if (first) *first = urlOf(kFirstImage);
  if (second) *second = urlOf(kSecondImage);
  return S_OK;
}

HRESULT CompIMPServices::MPTranslateErrorCode(std::int32_t code, unsigned short** text) {
  if (!text || !memAPI()) return E_UNEXPECTED;
  *text = CreateOLEString(QString::number(code));
  return *text ? S_OK : E_OUTOFMEMORY;
}

QString CompIMPServices::moduleLocation() const {
  // The module's shared object stands in its bundle's resources folder.
  const QString resources = NS_Utilities::moduleLocation();
  // Kept empty, since appending "/.." to nothing would name the file system's root. Otherwise the
  // parent results: "/M/Contents/Resources" gives "/M/Contents".
  if (resources.isEmpty()) return QString();
  return QDir::cleanPath(resources + QStringLiteral("/.."));
}
