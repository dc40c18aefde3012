// The constant tables of the effect patching page: the 28 effect outputs by position k (units 1
// and 2 eight each, units 3 to 8 two each; as a routing source output k is code 121 + k, and the
// 16 outputs that can feed an effect input are code 139 + f there), the destinations an effect
// output is patched into through their input routing, and the effect inputs.
#pragma once

#include <array>
#include <span>

namespace effectpage {

inline constexpr int kEffectOutputs = 28;
inline constexpr int kFirstOutputCode = 121;  // output k as a routing source: 121 + k
inline constexpr int kLastOutputCode = 148;
inline constexpr int kFirstFxInCode = 139;  // output f as an effect-input source: 139 + f
inline constexpr int kLastFxInCode = 154;
inline constexpr int kFxInSources = 16;

// By position k: the output's effect-input index f, −1 when it cannot feed an effect input.
extern const std::array<int, kEffectOutputs> table_index2fxout;
// By effect-input index f: the output's position k.
extern const std::array<int, kFxInSources> table_fxout2index;
// By position k: 10 × unit + port of the confirmation ids, −1 for none.
extern const std::array<int, kEffectOutputs> table_ConfirmId;

// One row of destinations: count, first channel, channel count, global element, first
// parameter, parameter count. Destinations are numbered in row order, channel by channel, each
// channel's parameters in order.
struct TEffectRouteRow {
  int count;
  int firstChannel;
  int channelCount;
  int element;
  int firstParam;
  int paramCount;
};

// The 222 destinations 0-221 that take an effect output through their input routing.
std::span<const TEffectRouteRow> table_effOut_element();
// The 28 effect inputs, numbered on from 222.
std::span<const TEffectRouteRow> table_effIn_element();
inline constexpr int kEffectInFirstNumber = 222;

// The (element, parameter, channel) of destination number d within rows numbered from base;
// false when d lies beyond the rows.
struct TRoute {
  int element;
  int param;
  int channel;
};
bool routeOf(std::span<const TEffectRouteRow> rows, int base, int d, TRoute& route);

}  // namespace effectpage
