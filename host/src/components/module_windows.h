// The module's own window classes, made known to the memory API's window commands in place of
// their stand-ins.
#pragma once

// Registers every window class the module builds, once per process; later calls do nothing. GUI
// thread, before the memory API gets a workspace to open windows in.
void registerModuleWindows();
