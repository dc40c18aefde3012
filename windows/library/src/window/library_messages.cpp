/*
 * Turns message numbers into translated texts and operation results into message numbers. A caller
 * passes a result to libErrMessageOf() and the number it gets to libErrMessage(); kNoLibMessage is
 * out of range there and gives an empty string. Some refusals, such as a swap of several rows,
 * match no result and are named directly by the list.
 */
#include "window/library_messages.h"

#include <memory/result_codes.h>

#include <QCoreApplication>

namespace librarywindow {

namespace {

// The second code the console gives for an effect it cannot load.
constexpr int kEffectNotLoadable = -13;

// Indexed by ELibMessage, so the order must match the enum.
constexpr const char* kTexts[kNumLibMessages] = {
    "Read only.",
    "Selected Library is empty.",
    "Protected.",
    "Read only  or  Protected.",
    "Selected Library is empty or Read only.",
    "Different kinds of data.",
    "This channel has no Gate data.",
    "This channel has no Comp data.",
    "Effect is unavailable.",
    "Unsupported Operation : multiple selection swap.",
    "Unsupported Operation : Separated rows cannot be inserted.",
    "Insufficient memory capacity.",
    "No Data to be stored.",
    "An error occurred by this library operation.",
};

}  // namespace

QString libErrMessage(int n) {
  if (n < 0 || n >= kNumLibMessages) return QString();
  // Translated at each call, so the text follows the translator installed at that moment.
  return QCoreApplication::translate("CLibraryList", kTexts[n]);
}

int libErrMessageOf(int result, bool storing) {
  switch (result) {
    // The only result whose message depends on storing.
    case mem::kNoData:
      return storing ? kMsgNothingToStore : kMsgEmpty;
    case mem::kNotEnoughMemory:
      return kMsgNoMemory;
    case kEffectNotLoadable:
    case mem::kEffectNotAvailable:
      return kMsgEffectUnavailable;
    case mem::kProtected:
      return kMsgProtected;
    case mem::kDifferentKind:
      return kMsgDifferentKind;
    case mem::kReadOnly:
      return kMsgReadOnly;
    default:
      return result < 0 ? kMsgOperationFailed : kNoLibMessage;
  }
}

}  // namespace librarywindow
