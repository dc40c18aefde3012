#include "com/plugin_factory.h"

#include "components/comp_initialise.h"
#include "components/comp_property_page.h"

void* MyFactoryFunction(CFAllocatorRef, CFUUIDRef typeId) {
  if (!typeId) return nullptr;
  const CFUUIDBytes type = CFUUIDGetUUIDBytes(typeId);
  // Nothing thrown while a component is set up may cross into the host.
  try {
    if (IsEqualIID(type, IID_IPropertyPage))
      return static_cast<IUnknown*>(new CompIPropertyPage(nullptr));
    if (IsEqualIID(type, IID_IMPInitialise))
      return static_cast<IUnknown*>(new CompIMPInitialise(nullptr));
  } catch (...) {
  }
  return nullptr;
}
