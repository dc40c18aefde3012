// The insert-output destinations of the selected-channel window's insert-out selector, and the
// source code a channel's insert output leaves in them.
//
// The insert output is not one parameter: the console stores it as a source value in the output
// or effect input the insert feeds. The selector's menu values 1-38 name those destinations
// (slot outputs, omni outputs, two-track outputs, effect inputs) in the order they are searched.
#pragma once

namespace channel {

// The highest menu value of the insert-out selector; the destinations are 1 up to it.
inline constexpr int kInsertOutDestinations = 38;
// What an output destination and an effect input hold for a channel's insert output, added to
// the channel's source code.
inline constexpr int kOutputSourceOffset = 31;
inline constexpr int kEffectInputSourceOffset = 13;

// The destination of a menu value: its global element index, and channel and parameter within
// it; 0 (channel and parameter 0) for value 0 and for values past the defined destinations.
int getAddr(int value, long& channel, long& parameter);

// The source code of a server channel's insert output: buses and AUX sends and the stereo out
// count after the inputs; -1 for no channel.
int insertOutSourceCode(int channel);

}  // namespace channel
