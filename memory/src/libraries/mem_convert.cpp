/*
 * Converts single stored values and supplies blank names; each function answers kOk whatever it is
 * given, so none can reject a value.
 */
#include "libraries/mem_convert.h"

#include <cstring>

#include <memory/result_codes.h>

namespace mem {

int noNeedToConvert(int32_t value, int32_t& out) {
  out = value;
  return kOk;
}

int convertPlugInTarget(int32_t value, int32_t& out) {
  out = value == 2 ? 0 : value;
  return kOk;
}

int GetIndString(uint32_t /*index*/, char* buffer) {
  std::memset(buffer, ' ', 8);
  buffer[8] = '\0';
  return kOk;
}

}  // namespace mem
