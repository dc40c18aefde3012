// What the editors with time-code automation (the auto doppler's, the room effect's) show alike:
// the surround-mode dependent widgets and the console's time code. Both find the widgets by
// object name among the form's children (SurroundPanel, SurroundLink, DivRDial, DivREdit;
// CurrentH, CurrentM, CurrentS, CurrentF); a widget the form lacks is left out.
// GUI thread only.
#pragma once

#include <effectcontrols/automation_time.h>

class QObject;
class QWidget;
class TMemAPIBasic;

namespace effectcontrols {

// Notifiers on the surround mode and on the 3-1, 5.1 and 6.1 bus assignments of channels 00 to
// 07, all calling slot (a SLOT() string) of receiver, which owns them.
void followSurroundMode(TMemAPIBasic& api, QObject* receiver, const char* slot);
// The scene's surround mode to the panel; the link and the rear divergence shown in 6.1 (mode
// 3) only, hidden in modes 0 to 2, left as they are for any other value.
void showSurroundMode(const TMemAPIBasic& api, QWidget& form);
// The packed time code (hours in the top byte, each byte unsigned) shown in the four current
// time fields, hours first; answers the time.
automation_time::TimeFields showTimeCode(int packed, QWidget& form);

}  // namespace effectcontrols
