// Conversion suites of the stored-data versions.
#include <memory/conversion_suites.h>

#include <memory/element_ids.h>
#include <memory/element_table.h>
#include <memory/param_ids.h>

namespace mem {
namespace {

int PassValue(int32_t value, int32_t& out) {
  out = value;
  return 0;
}

constexpr ConvSuiteEntry kTovimV1ToTovimV2[] = {
    {kSceneRecallSafeEnable, kRecallSafeIndMode, kParamKindU8, PassValue},
    {kGlobalRecallSafeEnable, kRecallSafeIndMode, kParamKindU8, PassValue},
};

}  // namespace

const ConvSuite ConvSuitTovimV1ToTovimV2{2, kTovimV1ToTovimV2};

}  // namespace mem
