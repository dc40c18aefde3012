// The module's factory behind its exported entry.
#pragma once

#include <platform/module_interfaces.h>

// A new component for the type: IID_IPropertyPage gives a property page, IID_IMPInitialise the
// main component, as an IUnknown* with one reference; any other type (or a failure while the
// component is set up) gives null. The allocator is not used.
void* MyFactoryFunction(CFAllocatorRef allocator, CFUUIDRef typeId);
