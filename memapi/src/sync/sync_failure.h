// What the re-synchronisation command tells the user when a synchronisation ended: a warning
// text for a failure, none for success or a cancel in the progress dialog.
#pragma once

#include <QString>

namespace memapi {

// The warning of a synchronisation result: empty for success and for a cancel by the user;
// the automix text when the console has not enough automix memory; else the cables text.
QString syncFailureText(long result);

}  // namespace memapi
