// The messages of the library window's lists: the texts of refused operations and of failed
// library operations, and which operation result shows which of them.
//
// Results (the memory model's codes, <memory/result_codes.h>): kNoData gives "No Data to be
// stored." when storing, else "Selected Library is empty."; kNotEnoughMemory, the two effect
// codes, kProtected, kDifferentKind and kReadOnly their own texts; 0 and every positive result no
// message; every other negative result the general failure message, so that no failed operation
// passes in silence.
#pragma once

#include <QString>

namespace librarywindow {

// The numbers of the messages (libErrMessage).
enum ELibMessage : int {
  kMsgReadOnly = 0,
  kMsgEmpty = 1,
  kMsgProtected = 2,
  kMsgReadOnlyOrProtected = 3,
  kMsgEmptyOrReadOnly = 4,  // used by no operation
  kMsgDifferentKind = 5,
  kMsgNoGate = 6,
  kMsgNoComp = 7,
  kMsgEffectUnavailable = 8,
  kMsgMultipleSwap = 9,
  kMsgSeparatedInsert = 10,
  kMsgNoMemory = 11,
  kMsgNothingToStore = 12,
  kMsgOperationFailed = 13,  // any other failure of a library operation
  kNumLibMessages = 14,
  kNoLibMessage = -1,
};

// The text of message n; empty outside 0-13.
QString libErrMessage(int n);

// The message of an operation's result; kNoLibMessage for success and positive results.
int libErrMessageOf(int result, bool storing);

}  // namespace librarywindow
