// The GUI thread of the module and the posting of calls into it.
#pragma once

class QThread;
class TMarshallEvent;

namespace memapi {

// The GUI thread: the GUI server's when one exists, else the thread remembered first.
QThread* guiThread();
// Remembers the calling thread as the GUI thread when none is known yet.
void rememberGuiThread();
// Posts a marshalled call to the GUI thread. Without a GUI server nothing can carry it: the
// event is deleted and false answered.
bool postToGuiThread(TMarshallEvent* call);

}  // namespace memapi
