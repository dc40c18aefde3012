// The deliver filter a scene recall installs so that the channels marked recall safe keep their
// values. The recall-safe selection is not part of the memory model yet; until it is, this seam
// answers a filter that delivers every value.
#pragma once

#include <memory/collection.h>

namespace mem {

DeliverFilterProc SceneRecallSafeSeam();

}  // namespace mem
