// CompIMPServices: the main component's inner object for the host's recall feature (a bulk
// synchronisation of the whole console memory between the editor and the console, on the host's
// command), the host's questions for the module's pictures and error texts, and the folder where
// the module's files lie.
//
// Threads: the host's; MPRecall runs the synchronisation on the calling thread and returns when
// it ended, MPTerminateRecall comes on another thread meanwhile.
#pragma once

#include "com/component.h"

#include <QString>

class TMemAPIBasic;

class CompIMPServices : public TComponent<CompIMPServices, IMPServices> {
 public:
  static constexpr const char* kClassName = "CompIMPServices";
  static constexpr CFUUIDBytes kInterfaceId = IID_IMPServices;

  // The recall features: bit 0 of MPRecall's flags picks the second.
  static constexpr const char* kRecallFeatures = "All;Current";
  static constexpr ULONG kRecallCurrent = 0x1;
  // The module's two pictures, in the module's folder.
  static constexpr const char* kFirstImage = "Sorvik_01.png";
  static constexpr const char* kSecondImage = "Sorvik_02.png";

  explicit CompIMPServices(IUnknown* outer);
  ~CompIMPServices() override;

  // toConsole: the editor's memory to the console, else the console's into the editor; all
  // libraries unless flags has kRecallCurrent. The synchronisation's result.
  HRESULT MPRecall(bool toConsole, IMPClientProgressHandler* progress, ULONG flags) override;
  // The code in decimal, as a new wide string.
  HRESULT MPTranslateErrorCode(std::int32_t code, unsigned short** text) override;
  // Cancels a running synchronisation; E_ABORT.
  HRESULT MPTerminateRecall() override;
  // File URLs of the two pictures, as new wide strings.
  HRESULT MPImageURL(unsigned short** first, unsigned short** second) override;
  // 1, the feature list, 0, whether recalls cannot run now (offline, or no memory API yet), 0.
  HRESULT MPRecallFeatureSet(ULONG* first, unsigned short** features, ULONG* third, bool* offline,
                             ULONG* fifth) override;

  // The folder that holds the module's resources folder.
  QString moduleLocation() const;

 private:
  HRESULT Init_CompIMPServices();
  TMemAPIBasic* memAPI() const;
};
