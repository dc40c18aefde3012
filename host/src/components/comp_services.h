// CompIMPServices: the main component's inner object for the host's recall feature and its
// questions for the module's pictures and error texts.
#pragma once

#include "com/component.h"

class CompIMPServices : public TComponent<CompIMPServices, IMPServices> {
 public:
  static constexpr const char* kClassName = "CompIMPServices";
  static constexpr CFUUIDBytes kInterfaceId = IID_IMPServices;

  explicit CompIMPServices(IUnknown* outer);
  ~CompIMPServices() override;

  HRESULT MPRecall(bool toConsole, IMPClientProgressHandler* progress, ULONG flags) override;
  HRESULT MPTranslateErrorCode(std::int32_t code, unsigned short** text) override;
  HRESULT MPTerminateRecall() override;
  HRESULT MPImageURL(unsigned short** first, unsigned short** second) override;
  HRESULT MPRecallFeatureSet(ULONG* first, unsigned short** features, ULONG* third, bool* offline,
                             ULONG* fifth) override;

 private:
  HRESULT Init_CompIMPServices();
};
