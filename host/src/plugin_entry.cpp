// The plug-in's one exported entry. The host calls it with the type id of the component it
// wants; the module answers a new component for the types it serves, null for any other.
// No component type is served yet: every request answers null.

extern "C" __attribute__((visibility("default"))) void* MacLoaderFactory(const void* allocator,
                                                                         const void* typeId) {
  (void)allocator;
  (void)typeId;
  return nullptr;
}
