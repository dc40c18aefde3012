#include <memory/fader_law.h>

#include <cstddef>

#include <memory/result_codes.h>

namespace mem {
namespace {

// A breakpoint of a law or scale: index (position or step) and level in hundredths of a dB.
// Between two breakpoints the level is linear in dB.
struct Point {
  int32_t index;
  int32_t level;
};

// Positions 1-1023 of each law. The levels fall on whole hundredths at every position.
constexpr Point kLaw10dB[] = {{1, -13800},  {15, -9600},  {33, -7800},
                              {223, -4000}, {423, -2000}, {1023, 1000}};
constexpr Point kLaw00dB[] = {{1, -13800},  {3, -13400},  {35, -10200}, {83, -7800},
                              {223, -5000}, {423, -3000}, {1023, 0}};

// Steps 2-255 of each scale.
constexpr Point kScale10dB[] = {{2, -9600},  {3, -9000},  {11, -5000},  {23, -4000},
                                {43, -3000}, {79, -2000}, {105, -1500}, {143, -1000},
                                {179, -500}, {207, 0},    {255, 1000}};
constexpr Point kScale00dB[] = {{2, -13000},  {3, -12000},  {21, -7000},  {29, -6000},
                                {47, -5000},  {75, -4000},  {105, -3000}, {147, -2000},
                                {177, -1500}, {203, -1000}, {233, -500},  {255, 0}};

constexpr int32_t FloorDiv(int32_t a, int32_t b) {  // b > 0
  return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}

// a / b rounded to the nearest whole number, an exact half downwards (b > 0).
constexpr int32_t RoundHalfDown(int32_t a, int32_t b) {
  // ceil(a/b - 1/2) = -floor((b - 2a) / 2b)
  return -FloorDiv(b - 2 * a, 2 * b);
}

template <size_t N, size_t P>
constexpr std::array<int16_t, N> Interpolate(const Point (&points)[P]) {
  std::array<int16_t, N> table{};
  for (auto& level : table) level = kFaderMinusInfinity;
  for (size_t k = 0; k + 1 < P; ++k) {
    const Point a = points[k], b = points[k + 1];
    for (int32_t i = a.index; i <= b.index; ++i) {
      const int32_t span = b.index - a.index;
      const int32_t rise = (b.level - a.level) * (i - a.index) + a.level * span;
      table[static_cast<size_t>(i)] = static_cast<int16_t>(RoundHalfDown(rise, span));
    }
  }
  return table;
}

// The index in [first, N) whose level is nearest to `level`; of two equally near the higher.
// The levels rise strictly over that range.
template <size_t N>
constexpr int32_t Nearest(const std::array<int16_t, N>& levels, int32_t first, int32_t level) {
  int32_t lo = first, hi = static_cast<int32_t>(N) - 1;
  // The first index whose level is at least `level` (or the last index).
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    if (levels[static_cast<size_t>(mid)] < level) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  if (lo > first) {
    const int32_t below = level - levels[static_cast<size_t>(lo - 1)];
    const int32_t above = levels[static_cast<size_t>(lo)] - level;
    if (below < above) return lo - 1;
  }
  return lo;
}

constexpr std::array<uint16_t, kNumFaderSteps> UpTable(
    const std::array<int16_t, kNumFaderPositions>& law,
    const std::array<int16_t, kNumFaderSteps>& scale) {
  std::array<uint16_t, kNumFaderSteps> table{};
  for (size_t s = 2; s < kNumFaderSteps; ++s) {
    table[s] = static_cast<uint16_t>(Nearest(law, 1, scale[s]));
  }
  return table;
}

constexpr std::array<uint8_t, kNumFaderPositions> DownTable(
    const std::array<int16_t, kNumFaderPositions>& law,
    const std::array<int16_t, kNumFaderSteps>& scale) {
  std::array<uint8_t, kNumFaderPositions> table{};
  table[0] = 1;
  for (size_t p = 1; p < kNumFaderPositions; ++p) {
    table[p] = static_cast<uint8_t>(Nearest(scale, 2, law[p]));
  }
  return table;
}

constexpr auto kP10 = Interpolate<kNumFaderPositions>(kLaw10dB);
constexpr auto kP00 = Interpolate<kNumFaderPositions>(kLaw00dB);
constexpr auto kS10 = Interpolate<kNumFaderSteps>(kScale10dB);
constexpr auto kS00 = Interpolate<kNumFaderSteps>(kScale00dB);
constexpr auto kUp10 = UpTable(kP10, kS10);
constexpr auto kUp00 = UpTable(kP00, kS00);
constexpr auto kDown10 = DownTable(kP10, kS10);
constexpr auto kDown00 = DownTable(kP00, kS00);

// The fixed points of the two laws.
static_assert(kP10[823] == 0 && kP10[1023] == 1000 && kP00[1023] == 0);
static_assert(kUp10[207] == 823 && kUp10[255] == 1023 && kUp00[203] == 823);

template <typename Table>
int Convert(const Table& table, int32_t value, int32_t& out) {
  if (value < 0 || static_cast<uint32_t>(value) >= table.size()) return kOutOfRange;
  out = table[static_cast<size_t>(value)];
  return kOk;
}

}  // namespace

const std::array<int16_t, kNumFaderPositions> fad_p10dB = kP10;
const std::array<int16_t, kNumFaderPositions> fad_p00dB = kP00;
const std::array<int16_t, kNumFaderSteps> FaderStepLevel10dB = kS10;
const std::array<int16_t, kNumFaderSteps> FaderStepLevel00dB = kS00;
const std::array<uint16_t, kNumFaderSteps> UpConvertFader10dB = kUp10;
const std::array<uint16_t, kNumFaderSteps> UpConvertFader00dB = kUp00;
const std::array<uint8_t, kNumFaderPositions> DownConvertFader10dB = kDown10;
const std::array<uint8_t, kNumFaderPositions> DownConvertFader00dB = kDown00;

int mem_upConvertFader10dB(int32_t step, int32_t& out) {
  return Convert(UpConvertFader10dB, step, out);
}

int mem_upConvertFader00dB(int32_t step, int32_t& out) {
  return Convert(UpConvertFader00dB, step, out);
}

int mem_downConvertFader10dB(int32_t position, int32_t& out) {
  return Convert(DownConvertFader10dB, position, out);
}

int mem_downConvertFader00dB(int32_t position, int32_t& out) {
  return Convert(DownConvertFader00dB, position, out);
}

}  // namespace mem
