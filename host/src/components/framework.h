// The module-wide services every main component holds while it lives: the GUI server (and with
// it the toolkit's application object and the GUI thread), the image server and the element-name
// lookup. InitializeFramework takes one use of each, TerminateFramework gives one back.
//
// A main component takes two uses at its set-up and gives one back at its destruction, so the
// services, and the application object the GUI server may have created, stay until the process
// ends: a host may load and unload the module's components many times, but the toolkit's
// application object can be made only once.
//
// Threads: the thread that creates the main component, which the GUI server takes for the GUI
// thread when it is the first; not to be raced with another component's set-up or destruction.
#pragma once

void InitializeFramework();
void TerminateFramework();
