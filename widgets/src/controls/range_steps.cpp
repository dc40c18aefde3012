/*
 * Finds the step a key asks for in one table and computes where a step takes a delay held in
 * samples. The table is written for values that grow upward; for the other direction stepOfKey()
 * swaps up and down through turned(), but only for keys marked turnsDownward.
 */
#include "range_steps.h"

#include <widgets/dial_maths.h>

#include <memapi/mem_api_basic.h>

#include <Qt>

namespace rangesteps {

namespace {

struct KeyStep {
  int key;
  unsigned axes;
  RangeStep step;
  bool turnsDownward;
};

// key, the axes whose controls take it, its step where values grow upward, and whether it is
// turned round where they grow downward.
constexpr KeyStep kKeys[] = {
    {Qt::Key_Up, kVerticalKeys, RangeStep::kLineUp, true},
    {Qt::Key_Down, kVerticalKeys, RangeStep::kLineDown, true},
    {Qt::Key_Right, kHorizontalKeys, RangeStep::kLineUp, false},
    {Qt::Key_Left, kHorizontalKeys, RangeStep::kLineDown, false},
    {Qt::Key_PageUp, kBothAxes, RangeStep::kPageUp, true},
    {Qt::Key_PageDown, kBothAxes, RangeStep::kPageDown, true},
    {Qt::Key_Home, kBothAxes, RangeStep::kToMinimum, false},
    {Qt::Key_End, kBothAxes, RangeStep::kToMaximum, false},
};

RangeStep turned(RangeStep step) {
  switch (step) {
    case RangeStep::kLineUp:
      return RangeStep::kLineDown;
    case RangeStep::kLineDown:
      return RangeStep::kLineUp;
    case RangeStep::kPageUp:
      return RangeStep::kPageDown;
    case RangeStep::kPageDown:
      return RangeStep::kPageUp;
    case RangeStep::kToMinimum:
    case RangeStep::kToMaximum:
      break;
  }
  return step;
}

}  // namespace

std::optional<RangeStep> stepOfKey(int key, unsigned axes, bool growsDownward) {
  for (const KeyStep& k : kKeys) {
    if (k.key != key) continue;
    // Axes are bits and one in common is enough: Page Up (3) passes for a vertical control (1),
    // while Up (1) against a horizontal one (2) gives 0.
    if ((k.axes & axes) == 0) return std::nullopt;
    // On a control that grows downward, Up becomes kLineDown, while Left stays kLineDown because
    // its direction does not depend on the vertical layout.
    return growsDownward && k.turnsDownward ? turned(k.step) : k.step;
  }
  return std::nullopt;
}

long long sampleTimeStepTarget(int value, long long step, const TMemAPIBasic* api) {
  if (!api) return value;
  return dialmaths::addTimeScaleSample(value, step, api->frequency());
}

}  // namespace rangesteps
