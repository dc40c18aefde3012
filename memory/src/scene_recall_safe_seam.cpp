#include "scene_recall_safe_seam.h"

namespace mem {
namespace {

int DeliverEveryValue(CElement** /*elements*/, uint32_t /*element*/, uint32_t /*param*/,
                      uint32_t /*channel*/, int32_t /*value*/, uint32_t /*flags*/) {
  return 1;
}

}  // namespace

DeliverFilterProc SceneRecallSafeSeam() {
  return DeliverEveryValue;
}

}  // namespace mem
