/*
 * Binds six collections to their version tables: each Initialize passes its table and numbers to
 * the shared base, and constructors and destructors keep the class count. The setup collection
 * goes further, giving the base a filter for deliveries and importing its data without regard to
 * the bank.
 */
#include <memory/collections.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

namespace mem {

// Answers 0 for the chosen parameters and 1 for the rest, including those of elements without a
// case. Only element and parameter decide; channel, value and flags play no part.
int setup_DeliverFilter(CElement** /*elements*/, uint32_t element, uint32_t param,
                        uint32_t /*channel*/, int32_t /*value*/, uint32_t /*flags*/) {
  switch (element) {
    case kSetupMeterSetup:
      return param == kMeterSetupLayerSwMB ? 0 : 1;
    case kSetupRemote:
      return param == kSetupRemoteSwLatch ? 0 : 1;
    case kSetupDIOParam:
      // A range test, so it relies on the ids between the two ends being consecutive: a parameter
      // id inserted there is answered 0 as well.
      return (param >= kDIOSL1SRC12Fs && param <= kDIOSL6SRC78Fs) ? 0 : 1;
    case kSetupSoloChOn:
      return (param == kSoloChOn || param == kSoloChTotalOn) ? 0 : 1;
    case kSetupAutomixSetup:
      return param == kAutomixAmixEnable ? 0 : 1;
    case kBackupMonitor: {
      // Monitor parameters 0-3, 8-13, 15-19 and 21.
      constexpr uint32_t kKept = 0x2FBF0F;
      // The bound comes first because shifting a 32-bit value by 32 or more is undefined.
      // Parameter 15 finds its bit set and gives 0; parameter 14 finds it clear and gives 1.
      return (param < 32 && ((kKept >> param) & 1)) ? 0 : 1;
    }
    default:
      return 1;
  }
}

CProgramCollection::CProgramCollection(CMixerMemory& mixer) : CCollectionBase(mixer) {
  ++sNumAllocatedForClass;
}
CProgramCollection::~CProgramCollection() {
  --sNumAllocatedForClass;
}
int CProgramCollection::Initialize() {
  return InitializeCollection(ProgramVerTable, 0, 0, 1);
}

CControlCollection::CControlCollection(CMixerMemory& mixer) : CCollectionBase(mixer) {
  ++sNumAllocatedForClass;
}
CControlCollection::~CControlCollection() {
  --sNumAllocatedForClass;
}
int CControlCollection::Initialize() {
  return InitializeCollection(ControlVerTable, 2, 4, 1);
}

CUdefKeyCollection::CUdefKeyCollection(CMixerMemory& mixer) : CCollectionBase(mixer) {
  ++sNumAllocatedForClass;
}
CUdefKeyCollection::~CUdefKeyCollection() {
  --sNumAllocatedForClass;
}
int CUdefKeyCollection::Initialize() {
  return InitializeCollection(UdefKeyVerTable, 2, 3, 8);
}

CAsgnLayerCollection::CAsgnLayerCollection(CMixerMemory& mixer) : CCollectionBase(mixer) {
  ++sNumAllocatedForClass;
}
CAsgnLayerCollection::~CAsgnLayerCollection() {
  --sNumAllocatedForClass;
}
int CAsgnLayerCollection::Initialize() {
  return InitializeCollection(AsgnLayerVerTable, 0, 1, 4);
}

CUdefLayerCollection::CUdefLayerCollection(CMixerMemory& mixer) : CCollectionBase(mixer) {
  ++sNumAllocatedForClass;
}
CUdefLayerCollection::~CUdefLayerCollection() {
  --sNumAllocatedForClass;
}
int CUdefLayerCollection::Initialize() {
  return InitializeCollection(UdefRmtVerTable, 1, 1, 4);
}

CSetupCollection::CSetupCollection(CMixerMemory& mixer) : CCollectionBase(mixer) {
  ++sNumAllocatedForClass;
}
CSetupCollection::~CSetupCollection() {
  --sNumAllocatedForClass;
}
int CSetupCollection::Initialize() {
  const int result = InitializeCollection(SetUpVerTable, 7, 7, 1);
  // The filter is set only once the base has initialized; a failure is passed on with no filter
  // set here.
  if (result == kOk) SetDeliverFilter(setup_DeliverFilter);
  return result;
}

int CSetupCollection::ImportData(const void* data, uint32_t size, uint8_t* dest, uint32_t destSize,
                                 uint16_t /*bank*/, bool& converted) {
  // Bank 0 is passed whatever the caller named.
  return CCollectionBase::ImportData(data, size, dest, destSize, 0, converted);
}

}  // namespace mem
