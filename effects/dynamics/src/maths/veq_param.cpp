/*
 * Converts parameter values between stored integers and the floats the EQ works with. paramRanges
 * gives each parameter its limits and a kind, and createParam turns a kind into the converter that
 * carries out toEffect and toMem. The converters differ in their curve: linear, logarithmic,
 * unchanged, or a lookup in eq_freq_tbl, which rises by 40 steps per decade. Apart from that,
 * s_indexMap ties storage positions to the parameter numbers that also index paramRanges, so the
 * order of both tables matters.
 */
#include "veq_param.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Toward zero, held at the ends of int; a value that is not a number gives 0.
int truncateToInt(double v) {
  // NaN fails both range tests below, and casting it to int would be undefined, so it is handled
  // first.
  if (std::isnan(v)) return 0;
  // A double holds both ends of int exactly, so the limits compare without rounding. In range the
  // fraction is dropped: 2.9 gives 2 and -2.9 gives -2.
  if (v >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

// clang-format off
const std::array<double, 137> eq_freq_tbl = {
    15.848931924611133, 16.788040181225597, 17.78279410038923, 18.836490894898002,
    19.952623149688797, 21.134890398366466, 22.38721138568339, 23.71373705661655,
    25.118864315095795, 26.6072505979881, 28.183829312644534, 29.853826189179603,
    31.622776601683793, 33.49654391578276, 35.481338923357534, 37.583740428844415,
    39.810717055349734, 42.169650342858226, 44.6683592150963, 47.315125896148025,
    50.11872336272722, 53.08844442309885, 56.23413251903491, 59.566214352901035,
    63.0957344480193, 66.83439175686145, 70.79457843841381, 74.98942093324558,
    79.43282347242814, 84.13951416451947, 89.12509381337455, 94.40608762859236,
    100.0, 105.92537251772886, 112.2018454301963, 118.85022274370189,
    125.89254117941675, 133.3521432163324, 141.2537544622754, 149.6235656094433,
    158.48931924611142, 167.88040181225588, 177.82794100389228, 188.36490894898,
    199.52623149688787, 211.34890398366477, 223.87211385683378, 237.13737056616552,
    251.18864315095797, 266.0725059798809, 281.8382931264455, 298.53826189179574,
    316.22776601683796, 334.9654391578276, 354.8133892335753, 375.8374042884443,
    398.1071705534969, 421.6965034285823, 446.683592150963, 473.15125896148027,
    501.18723362727246, 530.8844442309879, 562.341325190349, 595.6621435290103,
    630.957344480193, 668.3439175686149, 707.9457843841374, 749.8942093324558,
    794.3282347242813, 841.3951416451947, 891.2509381337459, 944.0608762859226,
    1000.0, 1059.2537251772887, 1122.018454301963, 1188.502227437019,
    1258.9254117941662, 1333.521432163324, 1412.537544622754, 1496.235656094433,
    1584.893192461114, 1678.804018122559, 1778.2794100389228, 1883.649089489802,
    1995.2623149688789, 2113.489039836648, 2238.7211385683377, 2371.373705661655,
    2511.886431509582, 2660.7250597988086, 2818.382931264455, 2985.382618917957,
    3162.2776601683795, 3349.6543915782795, 3548.133892335753, 3758.374042884443,
    3981.071705534969, 4216.965034285822, 4466.835921509635, 4731.512589614803,
    5011.872336272725, 5308.844442309879, 5623.413251903491, 5956.62143529011,
    6309.57344480193, 6683.439175686149, 7079.457843841374, 7498.942093324558,
    7943.282347242822, 8413.951416451948, 8912.509381337459, 9440.608762859227,
    10000.0, 10592.537251772897, 11220.18454301963, 11885.022274370189,
    12589.254117941662, 13335.21432163324, 14125.375446227554, 14962.356560944329,
    15848.93192461114, 16788.040181225588, 17782.794100389227, 18836.49089489802,
    19952.62314968879, 21134.890398366475, 22387.21138568338, 23713.737056616552,
    25118.864315095823, 26607.250597988084, 28183.82931264455, 29853.82618917957,
    31622.776601683792, 33496.54391578279, 35481.33892335753, 37583.74042884443,
    39810.71705534969,
};
// clang-format on

const std::array<int, 26> s_indexMap = {3,  6,  5,  4,  9,  10, 8,  7,  13, 14, 12, 11, 17,
                                        18, 16, 15, 21, 22, 20, 19, 23, 26, 25, 24, 2,  27};

// The row position is the parameter number used by CVEQ::setParameter, so a row inserted in the
// middle would shift every later parameter. The limits of kNull and kFreqTable rows do not affect
// their conversions, which ignore them.
const std::array<VEQParam::Range, 38> paramRanges = {{
    {0.0f, 1.0f, VEQParam::kLinear},            // 0 processing mode
    {0.0f, 1.0f, VEQParam::kLinear},            // 1 flat / reset command
    {-18.0f, 18.0f, VEQParam::kLinear},         // 2 input level
    {0.0f, 1.0f, VEQParam::kNull},              // 3 first filter type
    {0.0f, 1.0f, VEQParam::kLinear},            // 4 band 1 switch
    {-18.0f, 18.0f, VEQParam::kLinear},         // 5 band 1 gain
    {16.0f, 20000.0f, VEQParam::kFreqTable},    // 6 band 1 frequency
    {0.0f, 1.0f, VEQParam::kLinear},            // 7 band 2 switch
    {-18.0f, 18.0f, VEQParam::kLinear},         // 8 band 2 gain
    {0.5f, 16.0f, VEQParam::kLog},              // 9 band 2 Q
    {16.0f, 20000.0f, VEQParam::kFreqTable},    // 10 band 2 frequency
    {0.0f, 1.0f, VEQParam::kLinear},            // 11 band 3 switch
    {-18.0f, 18.0f, VEQParam::kLinear},         // 12 band 3 gain
    {0.5f, 16.0f, VEQParam::kLog},              // 13 band 3 Q
    {16.0f, 20000.0f, VEQParam::kFreqTable},    // 14 band 3 frequency
    {0.0f, 1.0f, VEQParam::kLinear},            // 15 band 4 switch
    {-18.0f, 18.0f, VEQParam::kLinear},         // 16 band 4 gain
    {0.5f, 16.0f, VEQParam::kLog},              // 17 band 4 Q
    {16.0f, 20000.0f, VEQParam::kFreqTable},    // 18 band 4 frequency
    {0.0f, 1.0f, VEQParam::kLinear},            // 19 band 5 switch
    {-18.0f, 18.0f, VEQParam::kLinear},         // 20 band 5 gain
    {0.5f, 16.0f, VEQParam::kLog},              // 21 band 5 Q
    {16.0f, 20000.0f, VEQParam::kFreqTable},    // 22 band 5 frequency
    {0.0f, 1.0f, VEQParam::kNull},              // 23 last filter type
    {0.0f, 1.0f, VEQParam::kLinear},            // 24 band 6 switch
    {-18.0f, 18.0f, VEQParam::kLinear},         // 25 band 6 gain
    {16.0f, 20000.0f, VEQParam::kFreqTable},    // 26 band 6 frequency
    {-18.0f, 18.0f, VEQParam::kLinear},         // 27 output level
    {0.0f, 1.0f, VEQParam::kLinear},            // 28 class-A routing
    {16.0f, 20000.0f, VEQParam::kLog},          // 29 class-A shelf frequency
    {0.0f, 20.0f, VEQParam::kLinear},           // 30 class-A shelf gain
    {0.0f, 0.1f, VEQParam::kLinear},            // 31 square-law mix
    {-20.0f, 20.0f, VEQParam::kLinear},         // 32 class-A input gain
    {-20.0f, 20.0f, VEQParam::kLinear},         // 33 class-A output gain
    {0.0f, 1.0f, VEQParam::kLinear},            // 34 tape switch
    {0.0f, 1.0f, VEQParam::kLinear},            // 35 transformer switch
    {44100.0f, 96000.0f, VEQParam::kLog},       // 36 sampling rate
    {0.0f, 0.0f, 0},
}};

// The caller owns the converter. An unknown kind gives a null pointer, so test the result before
// use.
std::unique_ptr<VEQParam> VEQParam::createParam(int kind, int memMin, int memMax, float effMin,
                                                float effMax) {
  switch (kind) {
    case kLinear: return std::make_unique<LinearVEQParam>(memMin, memMax, effMin, effMax);
    case kLog: return std::make_unique<LogVEQParam>(memMin, memMax, effMin, effMax);
    case kNull: return std::make_unique<NullVEQParam>(memMin, memMax, effMin, effMax);
    case kFreqTable: return std::make_unique<FreqTblVEQParam>(memMin, memMax, effMin, effMax);
    default: return nullptr;
  }
}

// With memory 0 to 36 and effect -18 to 18, 27 gives t = 0.75 and so 9. m is not clamped: 40 would
// continue the line to 22.
float LinearVEQParam::toEffect(int m) const {
  // An empty memory range would divide by zero below.
  if (memMax_ == memMin_) return effMin_;
  const float t = static_cast<float>(m - memMin_) / static_cast<float>(memMax_ - memMin_);
  return effMin_ + t * (effMax_ - effMin_);
}

int LinearVEQParam::toMem(float e) const {
  if (effMax_ == effMin_) return memMin_;
  // The inverse line: with the same ranges, 9 gives 0 + 27 / 36 * 36 = 27. Values outside the
  // effect range are not held to the memory range.
  const float v = static_cast<float>(memMin_) +
                  (e - effMin_) / (effMax_ - effMin_) * static_cast<float>(memMax_ - memMin_);
  // Truncates instead of rounding, so 8.9 gives 26.9 and is stored as 26. Below zero this moves
  // up: -2.5 becomes -2.
  return truncateToInt(v);
}

// Equal memory steps multiply the value by equal factors. With memory 0 to 100 and effect 0.5 to
// 16, the ratio is 32, so 50 gives 0.5 times the square root of 32, about 2.83.
float LogVEQParam::toEffect(int m) const {
  const float ratio = effMax_ / effMin_;
  // The logarithm needs a positive ratio and the division a memory range that is not empty;
  // otherwise the lower effect limit is returned. The negated tests also catch NaN.
  if (memMax_ == memMin_ || !(effMin_ > 0.0f) || !(ratio > 0.0f)) return effMin_;
  const float t = static_cast<float>(m - memMin_) / static_cast<float>(memMax_ - memMin_);
  const float l = std::log(ratio);
  // The product in single precision, the exponential and the scaling in double.
  return static_cast<float>(static_cast<double>(effMin_) * std::exp(static_cast<double>(t * l)));
}

// Finds how far e lies along the range in logarithms. With the same ranges, 3 gives ln 6 / ln 32 =
// 0.517, so 51.7, stored as 51.
int LogVEQParam::toMem(float e) const {
  const float ratio = effMax_ / effMin_;
  const float quotient = e / effMin_;
  // Zero, negative or NaN input has no usable logarithm and maps to the lower memory end.
  if (!(effMin_ > 0.0f) || !(ratio > 0.0f) || !(quotient > 0.0f)) return memMin_;
  const float l = std::log(ratio);
  // Equal effect limits make the logarithm 0, which would be a division by zero below.
  if (l == 0.0f) return memMin_;
  const float q = static_cast<float>(std::log(static_cast<double>(quotient)) /
                                     static_cast<double>(l));
  return truncateToInt(q * static_cast<float>(memMax_ - memMin_) + static_cast<float>(memMin_));
}

// Passes the number through with no scaling or limits, which suits a value that is a choice, such
// as a filter type.
float NullVEQParam::toEffect(int m) const { return static_cast<float>(m); }

// Drops any fraction, so 1.9 gives 1.
int NullVEQParam::toMem(float e) const { return truncateToInt(e); }

// The stored value is itself the table index: 32 gives 100 Hz and 72 gives 1000 Hz.
float FreqTblVEQParam::toEffect(int m) const {
  const int last = static_cast<int>(eq_freq_tbl.size()) - 1;
  // Holds the index inside the table, so -5 reads the first entry and 200 reads entry 136, about
  // 39811 Hz.
  const int k = m < 0 ? 0 : (m > last ? last : m);
  return static_cast<float>(eq_freq_tbl[static_cast<std::size_t>(k)]);
}

// Returns the first entry that is not below e, so a frequency between two entries goes to the
// higher one: 1000 gives 72 and 1001 gives 73. This relies on the table being in ascending order.
int FreqTblVEQParam::toMem(float e) const {
  const std::size_t last = eq_freq_tbl.size() - 1;
  // Input below the table, or NaN, stops at index 0 at once; input above it stops at the last
  // index.
  std::size_t k = 0;
  while (static_cast<double>(e) > eq_freq_tbl[k] && k < last) ++k;
  return static_cast<int>(k);
}

// Storage keeps another order than the effect, with the input and output levels last: position 4
// is parameter 9, the band 2 Q, and position 24 is parameter 2. Positions outside 0 to 25 give -1.
int memAPI2Effect(int i) {
  if (i < 0 || i >= static_cast<int>(s_indexMap.size())) return -1;
  return s_indexMap[static_cast<std::size_t>(i)];
}

// Searches the same map backwards, so the two directions cannot disagree: 9 gives 4. The map holds
// each of 2 to 27 once, so the match is unique.
int effect2MemAPI(int t) {
  for (std::size_t i = 0; i < s_indexMap.size(); ++i)
    if (s_indexMap[i] == t) return static_cast<int>(i);
  // Parameters with no storage position, such as the mode, the command and the class-A settings
  // from 28 on, end here.
  return -1;
}
