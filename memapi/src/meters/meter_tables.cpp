/*
 * Holds the threshold tables of the meters and finds them by kind. Some tables are written out in
 * full, others are computed at compile time by filled() from a few given points, and the kind 2
 * table joins the lower part of kind 1 to a top of its own. s_tables ties each kind to its values
 * and length. Callers receive pointers into this constant static data, so they have nothing to
 * free.
 */
#include <memapi/meter_tables.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace memapi::meters {

namespace {

// The largest quint16, so a table never descends at its end mark.
constexpr quint16 kEnd = 0xFFFF;

// ---- Tables the console gives entry by entry ------------------------------------------------

// clang-format off
constexpr quint16 s_db48gr[] = {
    3331, 3586, 3756, 3799, 3842, 3883, 3926, 3969, 4012, 4055, 4095, kEnd, kEnd};
// Has 13 entries like s_db48gr, which reaches that length with a second kEnd where this one has
// 8191.
constexpr quint16 s_db48[] = {
    2052, 2563, 2819, 3074, 3329, 3436, 3585, 3691, 3840, 3946, 4095, 8191, kEnd};
constexpr quint16 s_db72[] = {
    1031, 1542, 1695, 1865, 2052, 2160, 2308, 2415, 2563, 2670, 2819, 2925, 3074, 3181, 3329,
    3396, 3480, 3530, 3585, 3616, 3651, 3691, 3735, 3785, 3840, 3871, 3907, 3946, 3990, 4040,
    4095, 8191, kEnd};
constexpr quint16 s_tblGrenlLvl[] = {
    1797, 1905, 2052, 2160, 2308, 2415, 2563, 2670, 2818, 2925, 3074, 3180, 3329, 3435, 3585,
    3690, 3840, 3946, 4095, kEnd};
constexpr quint16 s_tblRaskelLvl[] = {
    2715, 2818, 2885, 2970, 3074, 3141, 3225, 3329, 3396, 3480, 3585, 3651, 3735, 3840, 3906,
    3990, 4095, kEnd};
constexpr quint16 s_tblVeqLvl[] = {
    2818, 2925, 3074, 3180, 3329, 3435, 3585, 3690, 3840, 3946, 4095, kEnd};
// clang-format on

// ---- Tables known by their ends -------------------------------------------------------------
// The console gives the first and last thresholds of these tables and their lengths. Between
// two given thresholds the steps are even on the meter scale (rounded to whole steps), the rule
// the given parts follow: the level tables step about one decibel (some 42 steps of the scale)
// at a time.

struct Anchor {
  int index;
  int value;
};

// The anchors must begin at index 0, end at N - 1 and rise strictly: an index outside them would
// stay 0, and two equal indices would divide by zero.
template <size_t N, size_t A>
constexpr std::array<quint16, N> filled(const Anchor (&anchors)[A]) {
  std::array<quint16, N> out{};
  for (size_t a = 0; a + 1 < A; ++a) {
    const Anchor lo = anchors[a], hi = anchors[a + 1];
    const int span = hi.index - lo.index;
    // Both ends are included, so neighbouring spans write their common anchor twice, with the same
    // value.
    for (int i = lo.index; i <= hi.index; ++i) {
      const int rise = (hi.value - lo.value) * (i - lo.index);
      // Adding span before dividing by 2 * span rounds to the nearest step. For index 5 between
      // {4, 210} and {77, 3275}, rise is 3065 and span 73: 6203 / 146 gives 42, hence 252, where
      // plain division would give 251. The anchors themselves come out exactly.
      out[size_t(i)] = static_cast<quint16>(lo.value + (2 * rise + span) / (2 * span));
    }
  }
  return out;
}

// Kind 1 and kind 2 share their entries up to 3275, the 78th.
constexpr int kSharedLevelEntries = 78;
constexpr Anchor s_meterValueAnchors[] = {{0, 132},   {1, 149},   {2, 167},   {3, 187},
                                          {4, 210},   {77, 3275}, {93, 3946}, {94, 3990},
                                          {95, 4040}, {96, 4095}, {97, 8191}, {98, kEnd}};
constexpr auto s_meter_values = filled<99>(s_meterValueAnchors);

constexpr std::array<quint16, 99> grmeterValues() {
  constexpr quint16 top[] = {3331, 3371, 3414, 3457, 3500, 3543, 3586, 3627, 3670, 3713, 3756,
                             3799, 3842, 3883, 3926, 3969, 4012, 4055, 4095, 8191, kEnd};
  std::array<quint16, 99> out{};
  std::copy_n(s_meter_values.begin(), kSharedLevelEntries, out.begin());
  // The 21 values of top follow the 78 shared ones and fill the 99 entries exactly; changing
  // either count means changing the array size too.
  std::copy(std::begin(top), std::end(top), out.begin() + kSharedLevelEntries);
  return out;
}
constexpr auto s_grmeter_values = grmeterValues();

constexpr Anchor s_ssCompVUGRAnchors[] = {{0, 2595},  {1, 2765},  {2, 2893}, {37, 4050},
                                          {38, 4072}, {39, 4095}, {40, kEnd}};
constexpr auto s_tblSSCompVUGR = filled<41>(s_ssCompVUGRAnchors);

constexpr Anchor s_ssCompVULvlAnchors[] = {{0, 2339},  {1, 2510},  {2, 2638}, {48, 4083},
                                           {49, 4095}, {50, 8191}, {51, kEnd}};
constexpr auto s_tblSSCompVULvl = filled<52>(s_ssCompVULvlAnchors);

constexpr Anchor s_raskelVULvlAnchors[] = {{0, 959},   {1, 1026},  {2, 1070},
                                           {3, 1548},  {55, 4061}, {56, 4077},
                                           {57, 4095}, {58, 8191}, {59, kEnd}};
constexpr auto s_tblRaskelVULvl = filled<60>(s_raskelVULvlAnchors);

constexpr Anchor s_revLvlAnchors[] = {{0, 2001},  {1, 2052},  {2, 2084},  {46, 3946},
                                      {47, 3990}, {48, 4040}, {49, 4095}, {50, kEnd}};
constexpr auto s_tblRevLvl = filled<51>(s_revLvlAnchors);

template <size_t N>
constexpr TMeterTable entry(int kind, const quint16 (&values)[N]) {
  return {kind, values, int(N)};
}
template <size_t N>
constexpr TMeterTable entry(int kind, const std::array<quint16, N>& values) {
  return {kind, values.data(), int(N)};
}

// Each kind appears once; meterTable takes the first match, so a repeated kind would stay hidden.
constexpr TMeterTable s_tables[] = {
    entry(1, s_meter_values),
    entry(2, s_grmeter_values),
    entry(11, s_db48gr),
    entry(12, s_db48),
    entry(32, s_db72),
    entry(1100, s_tblSSCompVUGR),
    entry(1101, s_tblSSCompVULvl),
    entry(1110, s_tblGrenlLvl),
    entry(1120, s_tblRaskelLvl),
    entry(1121, s_tblRaskelVULvl),
    entry(1130, s_tblVeqLvl),
    entry(1140, s_tblRevLvl),
};

}  // namespace

std::span<const TMeterTable> meterTables() {
  return s_tables;
}

// Sets last to the index of the final entry, the end mark, not to the length: kind 1 has 99
// entries and gives 98. An unknown kind gives nullptr and 0, so callers should test the pointer.
const quint16* meterTable(int kind, int& last) {
  const auto found = std::find_if(std::begin(s_tables), std::end(s_tables),
                                  [kind](const TMeterTable& t) { return t.kind == kind; });
  if (found == std::end(s_tables)) {
    last = 0;
    return nullptr;
  }
  last = found->count - 1;
  return found->values;
}

}  // namespace memapi::meters
