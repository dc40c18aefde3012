/*
 * Hands out one shared CEmptySceneMemoryServices, built on the first call.
 */
#include <memory/mixer_memory.h>

namespace mem {

CSceneMemoryServices& EmptySceneMemoryServices() {
  static CEmptySceneMemoryServices empty;
  return empty;
}

}  // namespace mem
