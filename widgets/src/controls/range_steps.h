// The keys of the range controls (the dial, the text slider and the slider engine under the
// faders) and the step each one asks for, one map for all of them, and the step of a delay
// stored in samples.
#pragma once

#include <widgets/range_control.h>

#include <optional>

class TMemAPIBasic;

namespace rangesteps {

// The keys a range control takes: those along its axes.
enum Axes : unsigned { kVerticalKeys = 1, kHorizontalKeys = 2, kBothAxes = 3 };

// The step of a key: Up and Right a line up, Down and Left a line down, Page Up and Page Down a
// page, Home the minimum, End the maximum. A control whose values grow downward (the slider
// engine: its positions run from the top) has the vertical and the page keys turned round. None
// for a key along another axis, or a key that is not a step: the control leaves it to its window.
std::optional<RangeStep> stepOfKey(int key, unsigned axes, bool growsDownward);

// The value a delay stored in samples comes to by step tenths of a millisecond at the console's
// sampling rate; without a memory API (no rate known) it stays.
long long sampleTimeStepTarget(int value, long long step, const TMemAPIBasic* api);

}  // namespace rangesteps
