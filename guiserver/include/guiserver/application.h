// The toolkit application object the GUI server creates when the host has none.
//
// It hangs a 1 ms timer on the host's main event loop; each tick delivers every posted event
// (marshalled calls and deferred deletions included) and fires the toolkit timers that are due,
// which is the whole event pump of the toolkit inside a host that runs its own loop.
#pragma once

#include <guiserver/guiserver_export.h>

#include <QApplication>

#include <platform/event_loop.h>
#include <platform/host_events.h>

class GUISERVER_EXPORT CApplication : public QApplication {
  Q_OBJECT
 public:
  CApplication();
  ~CApplication() override;

  // Decides, for an event of the host's event system, whether the host's handlers get it first.
  // Answers true when the event was passed on and handled there (the toolkit must not process
  // it), false when the toolkit processes it. Open pop-ups close before a menu event is passed
  // on, so a click into the host's menu bar dismisses the module's menus first.
  bool macEventFilter(platform::EventHandlerCallRef next, platform::EventRef event);

  // One tick of the pump; also what a host calls that drives the toolkit by hand.
  static void TimerAction(platform::EventLoopTimerRef timer, void* userData);

 private:
  static int s_argc;
  platform::EventLoopTimerUPP m_timerProc = nullptr;
  platform::EventLoopTimerRef m_timer = nullptr;
};
