// How the simulated console writes into its own memory.
#pragma once

#include <cstdint>

#include <memory/element.h>

namespace mem {
class CMixerMemory;
}

namespace console {

// What the console takes from the editor is stored without the send mark: it goes nowhere.
inline constexpr uint32_t kConsoleApplyFlags = mem::kDirtyAllButSend;
// What the console's own surface changes carries it: those values go to the editor.
inline constexpr uint32_t kConsoleSurfaceFlags = mem::kDirtyAll;

// Clears the send mark of every parameter (after the power-on reset nothing is to be sent).
void clearSendMarks(mem::CMixerMemory& memory);

}  // namespace console
