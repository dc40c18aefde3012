// The stereo master panel's rules as plain functions: the scene display's text and the bus that
// carries each surround channel. Any thread.
#pragma once

#include <array>
#include <span>

#include <QString>

namespace mixer {

// The scene display: the last recalled scene's number counted from 0 in two digits (" 05 "),
// " Ud " before any recall (last scene 0), a point in place of the last blank while the scene is
// edited (" 05.").
QString sceneDisplayText(long lastScene, bool edited);

// The bus (0-7) that shows each surround channel number (0-7): its own number, unless a bus of
// assignments (bus b assigned to channel assignments[b]) carries it, the later bus winning.
// Values outside 0-7 are ignored.
std::array<int, 8> surroundBusTable(std::span<const long> assignments);

}  // namespace mixer
