/*
 * Holds the lookup tables that tie effect outputs, effect inputs and routing parameters together,
 * and turns a running destination number into an element, parameter and channel. The rows of a
 * route table are numbered on without gaps, so resizing one renumbers the destinations after it.
 */
#include "effect_tables.h"

#include <memory/element_ids.h>

namespace effectpage {

// clang-format off
const std::array<int, kEffectOutputs> table_index2fxout = {
    0, 1, -1, -1, -1, -1, -1, -1,
    2, 3, -1, -1, -1, -1, -1, -1,
    4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

const std::array<int, kFxInSources> table_fxout2index = {
    0, 1, 8, 9, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};

const std::array<int, kEffectOutputs> table_ConfirmId = {
    0, 1, -1, -1, -1, -1, -1, -1,
    10, 11, -1, -1, -1, -1, -1, -1,
    20, 21, 30, 31, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

constexpr TEffectRouteRow s_effOut[] = {
    //count first  channels  element                   param  params
    {96,    0,     96,       mem::kChannelInput,       0,     1},
    {96,    0,     96,       mem::kChannelInsertInput, 0,     1},
    {8,     0,     8,        mem::kBusInsertInput,     0,     1},
    {12,    0,     12,       mem::kAUXInsertInput,     0,     1},
    {8,     0,     8,        mem::kMatrixInsertInput,  0,     1},
    {2,     0,     2,        mem::kStereoInsertInput,  0,     1},
};

constexpr TEffectRouteRow s_effIn[] = {
    {16,    0,     2,        mem::kEffectInput,        0,     8},
    {12,    2,     6,        mem::kEffectInput,        0,     2},
};
// clang-format on

}  // namespace

std::span<const TEffectRouteRow> table_effOut_element() {
  return s_effOut;
}

std::span<const TEffectRouteRow> table_effIn_element() {
  return s_effIn;
}

// Walks the rows while start holds the first number of the current one. For the effect inputs from
// base 222, d = 239 passes the first row (222 to 237); then 239 - 238 = 1 gives channel 1 / 2 + 2
// = 2 and parameter 1 % 2 = 1. On false, route is left unchanged.
bool routeOf(std::span<const TEffectRouteRow> rows, int base, int d, TRoute& route) {
  int start = base;
  for (const TEffectRouteRow& r : rows) {
    if (d >= start && d < start + r.count) {
      route.channel = (d - start) / r.paramCount + r.firstChannel;
      route.param = (d - start) % r.paramCount + r.firstParam;
      route.element = r.element;
      return true;
    }
    start += r.count;
  }
  return false;
}

}  // namespace effectpage
