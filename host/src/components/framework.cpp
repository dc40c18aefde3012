#include "components/framework.h"

#include <guiserver/app_server.h>
#include <imagepack/image_server.h>
#include <memapi/name_lookup.h>

namespace {

// The services InitializeFramework obtained, and how many uses of them it took.
CAppServer* s_appServer = nullptr;
CImageServer* s_imageServer = nullptr;
int s_frameworkUses = 0;

}  // namespace

void InitializeFramework() {
  s_appServer = CAppServer::Instance();
  s_imageServer = CImageServer::Instance();
  memapi::NS_LookupUtility::AddRef();
  ++s_frameworkUses;
}

void TerminateFramework() {
  if (s_frameworkUses == 0) return;  // nothing taken that could be given back
  --s_frameworkUses;
  memapi::NS_LookupUtility::Release();
  s_imageServer->release();
  s_appServer->release();
  if (s_frameworkUses == 0) {
    s_appServer = nullptr;
    s_imageServer = nullptr;
  }
}
