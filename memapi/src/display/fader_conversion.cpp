// TMemAPI: the fader laws between a stored fader position and the linear travel of a fader
// control. The travel is the law's 256-step scale spread over the 1,024 positions, so that equal
// movements of the control make equal steps of level.
#include <memapi/mem_api.h>

#include <memory/element_ids.h>
#include <memory/fader_law.h>

#include <algorithm>

namespace {

enum class TFaderLaw { kNone, kPlus10dB, kZeroDB };

// The inputs and the group masters end at +10 dB; the outputs at 0 dB.
TFaderLaw lawOf(short element) {
  switch (element) {
    case mem::kInputFader:
    case mem::kInFaderGrpMaster:
    case mem::kOutFaderGrpMaster:
      return TFaderLaw::kPlus10dB;
    case mem::kBusFader:
    case mem::kAUXFader:
    case mem::kMatrixFader:
    case mem::kStereoFader:
      return TFaderLaw::kZeroDB;
    default:
      return TFaderLaw::kNone;
  }
}

// Element 90 holds the fader of the group masters' own kind, whose values are already linear.
constexpr short kLinearFaderElement = 90;
constexpr long kTop = 1023;
constexpr long kLastStep = 255;
constexpr long kPositionsPerStep = 4;

}  // namespace

long TMemAPI::FaderConvertNonLinearToLinear(short element, short, long value) {
  const TFaderLaw law = lawOf(element);
  if (element == kLinearFaderElement || value == 0 || law == TFaderLaw::kNone) return value;
  int32_t step = 0;
  const auto position = static_cast<int32_t>(std::clamp(value, 0L, kTop));
  (void)(law == TFaderLaw::kPlus10dB ? mem::mem_downConvertFader10dB(position, step)
                                     : mem::mem_downConvertFader00dB(position, step));
  const long s = std::clamp(long{step}, 0L, kLastStep);
  return s == kLastStep ? kTop : s * kPositionsPerStep;
}

long TMemAPI::FaderConvertLinearToNonLinear(short element, short, long value) {
  if (element == kLinearFaderElement || value == 0) return value;
  if (value == kTop) return kTop;
  const TFaderLaw law = lawOf(element);
  if (law == TFaderLaw::kNone) return value;
  int32_t position = 0;
  const auto step = static_cast<int32_t>(std::clamp(value / kPositionsPerStep, 0L, kLastStep));
  (void)(law == TFaderLaw::kPlus10dB ? mem::mem_upConvertFader10dB(step, position)
                                     : mem::mem_upConvertFader00dB(step, position));
  return std::clamp(long{position}, 0L, kTop);
}
