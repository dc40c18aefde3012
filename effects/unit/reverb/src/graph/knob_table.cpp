#include "graph_tables.h"

// The time knobs (ids 1, 3, 6, 9) slide under the box, the ratio and diffusion knobs (7, 8, 2)
// above it along the back edge, the frequency knobs (12, 4, 5) along diagonals parallel to the
// depth direction. Each image is one frame of 10 rows; its pointer marks where the knob's value
// lies: 3 px from the left (the time knobs at the top, the ratio, diffusion and HPF knobs at the
// bottom), 6 px from the right (LPF, at the bottom), the top-left corner (low frequency).
// clang-format off
const std::array<ReverbKnobSpec, 10> kReverbKnobTable = {{
//  id  object name                image                               a           b           c         d  3 frames min max  formatter
  { 1, "ReverbTineKnob",          "ReverbTimeKnobWithAlpha.png",      {36, 317},  {316, 317}, {89, 0},  36, false, 0,  69,  ReverbUtils::Float2RevTimeStr},
  { 3, "ReverbInitialDelayKnob",  "ReverbInitialDelayWithAlpha.png",  {36, 331},  {316, 331}, {83, 0},  42, false, 0,  1250, ReverbUtils::Float2InitDlyStr},
  { 7, "ReverbHiRatioKnob",       "ReverbHiRatioWithAlpha.png",       {126, 94},  {406, 94},  {61, 0},  18, true,  1,  10,  ReverbUtils::Float2RatioStr},
  { 8, "ReverbLowRatioKnob",      "ReverbLowRatioWithAlpha.png",      {126, 108}, {406, 108}, {73, 0},  18, true,  1,  14,  ReverbUtils::Float2RatioStr},
  { 2, "ReverbDiffusionKnob",     "ReverbDiffusionWithAlpha.png",     {126, 122}, {406, 122}, {71, 0},  12, false, 0,  10,  ReverbUtils::Float2StrShort},
  { 6, "ReverbRoomSizeKnob",      "ReverbRoomSizeWithAlpha.png",      {36, 359},  {316, 359}, {75, 0},  12, true,  0,  31,  ReverbUtils::Float2StrShort},
  { 9, "ReverbDelayKnob",         "ReverbDelayWithAlpha.png",         {36, 345},  {316, 345}, {54, 0},  12, false, 0,  63,  ReverbUtils::Float2StrShort},
  {12, "ReverbLowFreqKnob",       "ReverbLowFreqWithAlpha.png",       {320, 294}, {410, 204}, {30, 10}, 36, false, 1,  59,  ReverbUtils::Float2LowFreqStr},
  { 4, "ReverbHPFKnob",           "ReverbHPFWithAlpha.png",           {36, 125},  {126, 35},  {4, 10},  36, false, 0,  52,  ReverbUtils::Float2HPFStr},
  { 5, "ReverbLPFKnob",           "ReverbLPFWithAlpha.png",           {0, 90},    {90, 0},    {4, 10},  36, false, 34, 60,  ReverbUtils::Float2LPFStr},
}};
// clang-format on
