// Conversion suites of the stored-data versions: for every parameter whose older layout differs,
// the kind it was stored with (a byte in all of them) and its converter.
#include "libraries/conversion_suites.h"

#include <iterator>

#include <memory/element_ids.h>
#include <memory/element_table.h>
#include <memory/fader_law.h>
#include <memory/param_ids.h>

#include "libraries/mem_convert.h"

namespace mem {
namespace {

constexpr uint32_t kU8 = kParamKindU8;

// The two recall-safe modes.
constexpr ConvSuiteEntry kTovimV1ToTovimV2[] = {
    {kSceneRecallSafeEnable, kRecallSafeIndMode, kU8, noNeedToConvert},
    {kGlobalRecallSafeEnable, kRecallSafeIndMode, kU8, noNeedToConvert},
};

// The plug-in target.
constexpr ConvSuiteEntry kQuessaV2ToTovimV2[] = {
    {kPlugin, kPluginTarget, kU8, convertPlugInTarget},
};

// The recall-safe mode; the fader levels of 256-step faders, sends, matrix sends and group
// masters as positions of their laws (input side +10 dB, output side 0 dB); the plug-in target.
// The AUX sends are parameters 2, 5, ... 35 of kInputAUX, the matrix send levels parameters 1,
// 3, ... 15 of the matrix-send elements.
constexpr ConvSuiteEntry kQuessaV1ToTovimV2[] = {
    {kSceneRecallSafeEnable, kRecallSafeIndMode, kU8, noNeedToConvert},
    {kSceneInputGroup, kInGroupLevelIndex, kU8, mem_upConvertFader10dB},
    {kInputFader, kFader, kU8, mem_upConvertFader10dB},
    {kInputAUX, 2, kU8, mem_upConvertFader10dB},
    {kInputAUX, 5, kU8, mem_upConvertFader10dB},
    {kInputAUX, 8, kU8, mem_upConvertFader10dB},
    {kInputAUX, 11, kU8, mem_upConvertFader10dB},
    {kInputAUX, 14, kU8, mem_upConvertFader10dB},
    {kInputAUX, 17, kU8, mem_upConvertFader10dB},
    {kInputAUX, 20, kU8, mem_upConvertFader10dB},
    {kInputAUX, 23, kU8, mem_upConvertFader10dB},
    {kInputAUX, 26, kU8, mem_upConvertFader10dB},
    {kInputAUX, 29, kU8, mem_upConvertFader10dB},
    {kInputAUX, 32, kU8, mem_upConvertFader10dB},
    {kInputAUX, 35, kU8, mem_upConvertFader10dB},
    {kInputGroup, kInGroupLevel, kU8, mem_upConvertFader10dB},
    {kBusToMatrix, 1, kU8, mem_upConvertFader10dB},
    {kBusToMatrix, 3, kU8, mem_upConvertFader10dB},
    {kBusToMatrix, 5, kU8, mem_upConvertFader10dB},
    {kBusToMatrix, 7, kU8, mem_upConvertFader10dB},
    {kBusToMatrix, 9, kU8, mem_upConvertFader10dB},
    {kBusToMatrix, 11, kU8, mem_upConvertFader10dB},
    {kBusToMatrix, 13, kU8, mem_upConvertFader10dB},
    {kBusToMatrix, 15, kU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 1, kU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 3, kU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 5, kU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 7, kU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 9, kU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 11, kU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 13, kU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 15, kU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 1, kU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 3, kU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 5, kU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 7, kU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 9, kU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 11, kU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 13, kU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 15, kU8, mem_upConvertFader10dB},
    {kBusFader, kFader, kU8, mem_upConvertFader00dB},
    {kAUXFader, kFader, kU8, mem_upConvertFader00dB},
    {kMatrixFader, kFader, kU8, mem_upConvertFader00dB},
    {kStereoFader, kFader, kU8, mem_upConvertFader00dB},
    {kBusToStereo, kBusToStereoLevel, kU8, mem_upConvertFader00dB},
    {kSceneOutputGroup, kBusGroupLevel, kU8, mem_upConvertFader00dB},
    {kBusOutGroup, kBusGroupLevel, kU8, mem_upConvertFader00dB},
    {kAUXOutGroup, kBusGroupLevel, kU8, mem_upConvertFader00dB},
    {kMatrixOutGroup, kBusGroupLevel, kU8, mem_upConvertFader00dB},
    {kStereoOutGroup, kBusGroupLevel, kU8, mem_upConvertFader00dB},
    {kPlugin, kPluginTarget, kU8, convertPlugInTarget},
};

}  // namespace

const ConvSuite ConvSuitTovimV1ToTovimV2{std::size(kTovimV1ToTovimV2), kTovimV1ToTovimV2};
const ConvSuite ConvSuitQuessaV2ToTovimV2{std::size(kQuessaV2ToTovimV2), kQuessaV2ToTovimV2};
const ConvSuite ConvSuitQuessaV1ToTovimV2{std::size(kQuessaV1ToTovimV2), kQuessaV1ToTovimV2};

}  // namespace mem
