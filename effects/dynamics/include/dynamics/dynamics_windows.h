// The registration of the dynamics, EQ and tape effect editors with the memory API's window
// commands (the vintage EQ's VeqHelper so far), in place of their stand-ins. Called once, on
// the GUI thread, before the first window opens.
#pragma once

namespace dynamics {

void registerWindows();

}  // namespace dynamics
