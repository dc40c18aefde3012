/*
 * Returns one shared services object, constructed on the first call.
 */
#include <memory/scene_memory_services.h>

namespace mem {

CSceneMemoryServices& EmptySceneMemoryServices() {
  static CEmptySceneMemoryServices empty;
  return empty;
}

}  // namespace mem
