/*
 * Turns a recall's result code into a sentence for the user. Success and cancelling get sentences
 * of their own; any other code is put into a failure sentence, with a reason and the number.
 */
#include "result_texts.h"

#include <QObject>

namespace deskhost {

namespace {

// The console memory's refusal that reaches a recall: its automix memory is too small.
constexpr HRESULT kNotEnoughAutomixMemory = -15;

}  // namespace

// The texts start in lower case and have no final full stop because they are placed inside a
// longer sentence. Codes without a case get the general text.
QString failureReason(HRESULT result) {
  switch (result) {
    case E_FAIL:
      return QObject::tr(
          "the editor could not exchange data with the console. Check that the editor is online "
          "(Synchronization > Offline Edit unchecked) and that its MIDI ports are connected");
    case E_UNEXPECTED:
      return QObject::tr("the editor has no connection to the console");
    case E_OUTOFMEMORY:
      return QObject::tr("there was not enough memory");
    case E_INVALIDARG:
      return QObject::tr("the editor refused the request");
    case E_NOTIMPL:
    case E_NOINTERFACE:
      return QObject::tr("the editor does not offer this");
    case E_ABORT:
    case kRecallCancelled:
      return QObject::tr("it was cancelled");
    case kRecallNoReply:
      return QObject::tr(
          "the console did not answer in time. Check the MIDI cables and that the console is "
          "switched on");
    case kNotEnoughAutomixMemory:
      return QObject::tr(
          "the console has not enough automix memory. Clear some automix data in the Library "
          "window and try again");
    default:
      return QObject::tr("the editor reported a failure");
  }
}

QString recallResultText(HRESULT result) {
  if (result == S_OK) return QObject::tr("The recall is done.");
  if (result == kRecallCancelled || result == E_ABORT)
    return QObject::tr("The recall was cancelled.");
  // For -15 this gives the automix memory reason followed by "(code -15)". The reason is inserted
  // first, so it must not contain a marker such as %1, which the second arg() would fill instead.
  return QObject::tr("The recall failed: %1 (code %2).").arg(failureReason(result)).arg(result);
}

}  // namespace deskhost
