// The plug-in's one exported entry. The host calls it with the type id of the component it
// wants; the module answers a new component for the types it serves, null for any other.
#include "com/plugin_factory.h"

extern "C" __attribute__((visibility("default"))) void* MacLoaderFactory(CFAllocatorRef allocator,
                                                                         CFUUIDRef typeId) {
  return MyFactoryFunction(allocator, typeId);
}
